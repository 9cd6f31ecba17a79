// The lose popup's look: the level on the ribbon, the verdict, the score, the goals marked in a
// tan well, the streak that starts again, the bonuses to take into the replay, and a green
// button to try again; the round close button goes back to the map.

#include "engine/core/world.hpp"
#include "game/core/texts.hpp"
#include "game/play/popups/end_popup_parts.hpp"
#include "game/play/popups/lose_popup.hpp"
#include "game/play/popups/lose_popup_bonuses.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Game::Popups {
namespace {

constexpr float kVerdictHeight = 90;
constexpr float kStreakRowHeight = 130;
constexpr glm::vec2 kStreakIcon{110, 110};
constexpr float kBonusRowHeight = 290;

void EmptyStreak(skin::Dialog& dialog, LosePopup& popup) {
  auto& row = skin::Node(dialog.Body(), "EmptyWinStreak", {740, kStreakRowHeight});
  auto& medal = skin::Picture(row, "Medal", "Ui/StreakMedal1", kStreakIcon);
  medal.color = skin::palette::kWhite.WithAlpha(0.45f);
  medal.GetTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
  medal.GetTransform().SetAnchoredPosition({kStreakIcon.x / 2, 0});
  auto& text = skin::InkLabel(row, "Text", Tr(texts::StreakLost), skin::kBodyTextSize);
  text.GetTransform().Stretch(kStreakIcon.x + 20, 0, 0, 0);
  popup.emptyWinStreak = row;
}

void Bonuses(skin::Dialog& dialog, LosePopup& popup) {
  auto& row = dialog.Row("Bonuses", kBonusRowHeight);
  auto& caption = skin::InkLabel(row, "Caption", Tr(texts::TakeBonuses), 38);
  caption.GetTransform().SetAnchors({0, 1}, {1, 1});
  caption.GetTransform().SetPivot({0.5f, 1});
  caption.GetTransform().SetSizeDelta({-40, 96});
  caption.GetTransform().SetAnchoredPosition({0, -10});
  auto& buttons = skin::Node(row, "Buttons");
  buttons.GetTransform().Stretch(20, 10, 20, 100);
  CentredRow(buttons, 40);
  for (auto* button : BuildBonusButtons(buttons)) popup.bonusSelectionButtons.emplace_back(*button);
  if (popup.bonusSelectionButtons.empty()) row.SetActive(false);
}

}  // namespace

void RegisterLosePopupTemplate(Engine::World& world) {
  world.RegisterTemplate(LosePopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<LosePopup>();
    skin::Dialog dialog(root, "Level");
    popup.levelText = dialog.Title();
    auto& verdict = skin::Node(dialog.Body(), "Verdict", {740, kVerdictHeight});
    skin::InkLabel(verdict, "Text", Tr(texts::LevelFailed), skin::kTitleTextSize).Style().wrap =
        false;
    popup.scoreText = ScoreLine(dialog);
    GoalsWell(dialog, popup, Tr(texts::ScoreNotReached));
    EmptyStreak(dialog, popup);
    Bonuses(dialog, popup);
    dialog.MainButton("Repeat", Tr(texts::TryAgain), popup, &LosePopup::OnRepeatButtonPressed);
    dialog.CloseButton(popup, &LosePopup::CloseButtonPressed).GetGameObject().SetName("Back");
  });
}

}  // namespace Palvenor::Game::Popups
