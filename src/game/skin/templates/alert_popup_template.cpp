/*
 * Registers the builder that puts the motion, the popup component and its dialog on a given root.
 */
#include "engine/core/world.hpp"
#include "game/core/alert_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game::Popups {

void RegisterAlertPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(AlertPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<AlertPopup>();
    auto dialog = skin::Dialog(root, "Notice");
    popup.titleText = dialog.Title();
    // Starts empty; the popup keeps this label and the one above so that its texts can be set
    // later.
    popup.bodyText = dialog.Paragraph("");
    dialog.MainButton("Continue", "OK", popup, &AlertPopup::OnButtonPressed);
    dialog.CloseButton(popup, &AlertPopup::OnCloseButtonPressed);
  });
}

}  // namespace Palvenor::Game::Popups
