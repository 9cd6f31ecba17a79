#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/menus/consent_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {

void RegisterConsentPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(ConsentPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<ConsentPopup>();
    skin::Dialog dialog(root, Tr(texts::ConsentTitle));
    dialog.Picture("Ui/Star", {150, 150});
    dialog.Paragraph(Tr(texts::ConsentBody));
    dialog.MainButton("Terms", Tr(texts::ConsentLink), popup, &ConsentPopup::OpenLinks,
                      skin::Tone::Blue);
    popup.toggle = dialog.Checkbox("Agree", Tr(texts::ConsentAgree));
    popup.button =
        dialog.MainButton("Continue", Tr(texts::Continue), popup, &ConsentPopup::OnContinuePressed);
  });
}

}  // namespace Palvenor::Game::Popups
