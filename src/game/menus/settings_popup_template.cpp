/*
 * Registers the recipe that builds the settings popup under its template name. The lambda adds the
 * component first, then builds the dialog around it, wiring each button to a popup method and
 * storing references to the pictures and the version label that the popup uses later. The switch
 * pictures it places are provisional until the popup starts.
 */
#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/menus/settings_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

// The build number that the version label shows beside the app version.
constexpr const char* kBundleVersion = "1";
constexpr float kSwitchSize = 150;
constexpr float kSwitchRowHeight = 270;
constexpr float kSwitchSpacing = 260;
constexpr float kLinkWidth = 560;
constexpr float kLinkHeight = 130;
constexpr float kVersionTextSize = 34;

// A round switch with its name under it; returns the switch's picture.
Engine::Image& Switch(Engine::GameObject& row, std::string name, std::string sprite,
                      std::string_view caption, SettingsPopup& popup,
                      void (SettingsPopup::*press)()) {
  // The column is 80 wider than the round button and 30 lower than the row: 230 by 240.
  auto& column = skin::Node(row, name + "Column", {kSwitchSize + 80, kSwitchRowHeight - 30});
  auto& button = skin::RoundButton(column, std::move(name), std::move(sprite), kSwitchSize);
  skin::OnClick(button, popup, press);
  button.GetTransform().SetAnchoredPosition({0, 36});
  auto& label = skin::InkLabel(column, "Caption", caption, skin::kBodyTextSize);
  // Anchored to both bottom corners of the column, the label takes its full width, so the zero in
  // the size below means no extra width and not an empty label.
  label.GetTransform().SetAnchors({0, 0}, {1, 0});
  label.GetTransform().SetPivot({0.5f, 0});
  label.GetTransform().SetSizeDelta({0, 56});
  label.GetTransform().SetAnchoredPosition({0, 0});
  // The button's object must carry an image, since the result is dereferenced without a test.
  return *button.GetGameObject().GetComponent<Engine::Image>();
}

}  // namespace

void RegisterSettingsPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(SettingsPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<SettingsPopup>();
    // These names have to be set before the switches are built below, as the off pictures are read
    // from the popup there.
    popup.soundOnImage = "Home/SoundOn";
    popup.soundOffImage = "Home/SoundOff";
    popup.musicOnImage = "Home/MusicOn";
    popup.musicOffImage = "Home/MusicOff";
    skin::Dialog dialog(root, Tr(texts::SettingsTitle));

    auto& row = dialog.Row("Switches", kSwitchRowHeight);
    auto& line = row.AddComponent<Engine::HorizontalLayoutGroup>();
    // The layout wants the gap between columns: 260 - 150 = 110.
    line.spacing = kSwitchSpacing - kSwitchSize;
    line.childAlignment = Engine::ChildAlignment::MiddleCenter;
    // With control and expansion turned off, the columns keep the size that Switch gave them.
    line.controlChildWidth = false;
    line.controlChildHeight = false;
    line.childForceExpandWidth = false;
    line.childForceExpandHeight = false;
    // Starts with the off picture; the popup's Start replaces it with the one that matches the
    // stored choice.
    popup.soundButtonImage = Switch(row, "Sound", popup.soundOffImage, Tr(texts::Sound), popup,
                                    &SettingsPopup::OnSoundButtonPressed);
    popup.musicButtonImage = Switch(row, "Music", popup.musicOffImage, Tr(texts::Music), popup,
                                    &SettingsPopup::OnMusicButtonPressed);

    dialog.Button("Help", Tr(texts::Help), popup, &SettingsPopup::OnHelpButtonPressed,
                  skin::Tone::Blue, {kLinkWidth, kLinkHeight});
    dialog.Button("RateUs", Tr(texts::RateUs), popup, &SettingsPopup::RateUs, skin::Tone::Green,
                  {kLinkWidth, kLinkHeight});

    auto& versionNode = skin::Node(dialog.Body(), "Version", {kLinkWidth, kVersionTextSize * 1.4f});
    auto& version = skin::InkLabel(versionNode, "Text", "", kVersionTextSize);
    version.color = skin::palette::kInk.WithAlpha(0.6f);
    // The popup keeps this reference because its help link takes the version from the label's
    // component.
    popup.versionNumber = version.GetGameObject().AddComponent<VersionNumberText>(kBundleVersion);

    dialog.CloseButton(popup, &SettingsPopup::OnCloseButtonPressed);
  });
}

}  // namespace Palvenor::Game::Popups
