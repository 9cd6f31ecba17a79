/*
 * Registers the builder that assembles the consent popup on a root object: the motion, the
 * component, then the dialog's parts, with the toggle and the continue button handed back to the
 * component.
 */
#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/menus/consent_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {
// The link names the terms in full, which takes a wider, lower pill than the main button.
constexpr float kLinkWidth = 720;
constexpr float kLinkHeight = 120;
}  // namespace

void RegisterConsentPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(ConsentPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    // Added before the dialog's buttons, because they bind to its methods.
    auto& popup = root.AddComponent<ConsentPopup>();
    skin::Dialog dialog(root, Tr(texts::ConsentTitle));
    dialog.Picture("Ui/Star", {150, 150});
    dialog.Paragraph(Tr(texts::ConsentBody));
    dialog.Button("Terms", Tr(texts::ConsentLink), popup, &ConsentPopup::OpenLinks,
                  skin::Tone::Blue, {kLinkWidth, kLinkHeight});
    // ConsentPopup::Start reads the toggle and the button, so both references must be set by the
    // time it runs.
    popup.toggle = dialog.Checkbox("Agree", Tr(texts::ConsentAgree));
    popup.button =
        dialog.MainButton("Continue", Tr(texts::Continue), popup, &ConsentPopup::OnContinuePressed);
  });
}

}  // namespace Palvenor::Game::Popups
