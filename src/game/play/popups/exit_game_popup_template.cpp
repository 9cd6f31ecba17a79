// The leave popup's look: the plain question, or in its place a tan well with what leaving would
// lose (the streak's reward medal, the bonus-rush bolt and its points) over the warning sentence;
// a green button plays on and a purple one leaves.

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/exit_game_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

constexpr float kWarningHeight = 390;
constexpr float kIconsHeight = 170;
constexpr glm::vec2 kIconSize{150, 150};
constexpr float kPointsTextSize = 48;
constexpr glm::vec2 kPointsSize{130, 64};
constexpr float kSentenceHeight = 170;
constexpr glm::vec2 kLeaveButtonSize{460, 130};

void Warning(Engine::GameObject& well, ExitGamePopup& popup) {
  auto& icons = skin::Node(well, "Icons", {0, kIconsHeight});
  icons.GetTransform().SetAnchors({0, 1}, {1, 1});
  icons.GetTransform().SetPivot({0.5f, 1});
  icons.GetTransform().SetAnchoredPosition({0, -20});
  skin::CentredRow(icons, 50);
  popup.winStreakIcon = skin::Picture(icons, "WinStreak", "Ui/StreakStep1", kIconSize);
  auto& rush = skin::Picture(icons, "BonusRush", "Ui/RushBolt", kIconSize);
  popup.bonusRushIcon = rush;
  auto& points = skin::Label(rush.GetGameObject(), "Points", "0", kPointsTextSize);
  points.GetTransform().SetAnchors({1, 0}, {1, 0});
  points.GetTransform().SetSizeDelta(kPointsSize);
  points.GetTransform().SetAnchoredPosition({0, 10});
  popup.earnedBonusRushText = points;
  auto& sentence = skin::InkLabel(well, "Sentence", "", skin::kBodyTextSize);
  sentence.GetTransform().SetAnchors({0, 0}, {1, 0});
  sentence.GetTransform().SetPivot({0.5f, 0});
  sentence.GetTransform().SetSizeDelta({-60, kSentenceHeight});
  sentence.GetTransform().SetAnchoredPosition({0, 20});
  popup.warningLoseEventsText = sentence;
}

}  // namespace

void RegisterExitGamePopupTemplate(Engine::World& world) {
  world.RegisterTemplate(ExitGamePopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<ExitGamePopup>();
    popup.winStreakRewardIcons = {"Ui/StreakStep1", "Ui/StreakStep2", "Ui/StreakStep3"};
    skin::Dialog dialog(root, Tr(texts::LeaveTitle));
    popup.casualWarningTextObject = dialog.Paragraph(Tr(texts::LeaveQuestion)).GetGameObject();
    auto& well = dialog.Row("Warning", kWarningHeight);
    Warning(well, popup);
    // It pops in when there is something to warn of.
    well.GetTransform().SetLocalScale({0, 0});
    well.SetActive(false);
    popup.warningLoseEventsProgressPanel = well;
    dialog.MainButton("Continue", Tr(texts::Continue), popup,
                      &ExitGamePopup::OnResumeButtonPressed);
    dialog.Button("Exit", Tr(texts::Leave), popup, &ExitGamePopup::OnExitButtonPressed,
                  skin::Tone::Purple, kLeaveButtonSize);
    dialog.CloseButton(popup, &ExitGamePopup::OnCloseButtonPressed);
  });
}

}  // namespace Palvenor::Game
