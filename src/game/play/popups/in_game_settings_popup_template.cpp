// The pause popup's look: two round switches side by side on a tan well, green with their
// picture while on and grey and struck through while off, each named beneath; a green button
// plays on and a purple one leaves the level.

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/sound/sprite_swapper.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/in_game_settings_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

constexpr float kWellHeight = 290;
constexpr float kSwitchSize = 150;
constexpr glm::vec2 kColumnSize{260, 250};
constexpr float kCaptionHeight = 60;
constexpr glm::vec2 kLeaveButtonSize{520, 130};

// A switch and its caption; a press flips the stored switch, then the picture.
Core::AnimatedButton& Switch(Engine::GameObject& well, const char* name, std::string_view caption,
                             InGameSettingsPopup& popup, void (InGameSettingsPopup::*toggle)()) {
  auto& column = skin::Node(well, name, kColumnSize);
  const std::string on = fmt::format("Ui/{}On", name);
  auto& button = skin::RoundButton(column, name, on, kSwitchSize);
  button.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  button.GetTransform().SetPivot({0.5f, 1});
  auto& swapper =
      button.GetGameObject().AddComponent<Core::SpriteSwapper>(on, fmt::format("Ui/{}Off", name));
  skin::OnClick(button, popup, toggle);
  skin::OnClick(button, swapper, &Core::SpriteSwapper::SwapSprite);
  auto& label = skin::InkLabel(column, "Caption", caption, skin::kBodyTextSize);
  label.GetTransform().SetAnchors({0, 0}, {1, 0});
  label.GetTransform().SetPivot({0.5f, 0});
  label.GetTransform().SetSizeDelta({0, kCaptionHeight});
  return button;
}

}  // namespace

void RegisterInGameSettingsPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(InGameSettingsPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<InGameSettingsPopup>();
    skin::Dialog dialog(root, Tr(texts::PausedTitle));
    auto& well = dialog.Row("Switches", kWellHeight);
    skin::CentredRow(well, 60);
    popup.soundButton =
        Switch(well, "Sound", Tr(texts::Sound), popup, &InGameSettingsPopup::OnSoundButtonPressed);
    popup.musicButton =
        Switch(well, "Music", Tr(texts::Music), popup, &InGameSettingsPopup::OnMusicButtonPressed);
    dialog.MainButton("Continue", Tr(texts::Continue), popup,
                      &InGameSettingsPopup::OnBackgroundClick);
    dialog.Button("Exit", Tr(texts::LeaveLevel), popup, &InGameSettingsPopup::OnExitButtonPressed,
                  skin::Tone::Purple, kLeaveButtonSize);
  });
}

}  // namespace Palvenor::Game
