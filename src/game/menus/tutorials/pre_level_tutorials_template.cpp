// The pre-level tutorials' props: a dusk veil over the whole popup, a cream text card over the
// stars while the bonus buttons are lifted, and one under the win-streak block over the Play
// button, with the gold arrow bobbing above the block's info button. The cards draw above the
// veil on canvases of their own and never over what they speak of.

#include "game/menus/tutorials/pre_level_tutorials_template.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/menus/start_level_popup.hpp"
#include "game/menus/tutorials/pre_level_tutorial_texts.hpp"
#include "game/menus/tutorials/pre_level_tutorials.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Engine::GameObject;

// Far enough past the window to darken the whole screen.
constexpr float kCoverReach = 3000;
constexpr float kVeilDarkness = 0.62f;
// Above the lifted controls, which draw at order 1 and 2.
constexpr int kCardOrder = 3;
constexpr glm::vec2 kCardSize{780, 190};
constexpr float kCardTextSize = 44;
constexpr float kCardGap = 14;
// The bonus row and the win-streak block, as the popup's template sizes them.
constexpr float kBonusRowHalfHeight = 120;
constexpr float kStreakRowHalfHeight = 105;
constexpr float kInfoHalfSize = 55;
// Small enough to stand clear of the bonus badges above the block.
constexpr glm::vec2 kArrowSize{80, 91};

void LeftOutOfLayout(GameObject& object) {
  object.AddComponent<Engine::LayoutElement>().ignoreLayout = true;
}

GameObject& Cover(GameObject& window) {
  auto& cover = skin::Node(window, "TutorialCover");
  LeftOutOfLayout(cover);
  cover.GetTransform().Stretch(-kCoverReach, -kCoverReach, -kCoverReach, -kCoverReach);
  auto& veil = cover.AddComponent<Engine::Image>();
  veil.color = skin::palette::kBackdrop.WithAlpha(kVeilDarkness);
  // The veil takes the taps meant for what it darkens.
  veil.raycastTarget = true;
  cover.SetActive(false);
  return cover;
}

GameObject& Card(GameObject& parent, std::string name, const Translations& text, float y) {
  auto& card = skin::Node(parent, std::move(name), kCardSize);
  LeftOutOfLayout(card);
  card.GetTransform().SetAnchoredPosition({0, y});
  // Words, read and not tapped.
  Core::RaisedControl().Raise(card, Core::RaisedControl::DrawingOrder(card) + kCardOrder,
                              Core::RaisedControl::Touch::FallsThrough);
  auto& back = card.AddComponent<Engine::Image>("Tutorial/Label");
  back.type = Engine::Image::Type::Sliced;
  back.raycastTarget = false;
  auto& inner = skin::Node(card, "Text");
  inner.GetTransform().Stretch(60, 34, 60, 26);
  skin::InkLabel(inner, "Label", Tr(text), kCardTextSize).raycastTarget = false;
  card.SetActive(false);
  return card;
}

GameObject& Arrow(GameObject& block, GameObject& info) {
  auto& arrow = skin::Picture(block, "TutorialArrow", "Tutorial/Arrow", kArrowSize);
  arrow.raycastTarget = false;
  const glm::vec2 at = info.GetTransform().AnchoredPosition();
  arrow.GetTransform().SetAnchoredPosition(
      {at.x, at.y + kInfoHalfSize + kCardGap + kArrowSize.y / 2});
  arrow.GetGameObject().SetActive(false);
  return arrow.GetGameObject();
}

}  // namespace

void AddPreLevelTutorials(skin::Dialog& dialog, StartLevelPopup& popup) {
  GameObject& root = popup.GetGameObject();
  GameObject& cover = Cover(dialog.Window());

  auto* colorBomb =
      popup.bonusSelectionButtons.empty() ? nullptr : popup.bonusSelectionButtons.back().TryGet();
  GameObject* bonusRow = colorBomb ? colorBomb->GetGameObject().Parent() : nullptr;
  if (bonusRow) {
    auto& bonuses = root.AddComponent<BonusesTutorial>();
    bonuses.popup = popup;
    bonuses.panel = cover;
    bonuses._bonusesPanel = *bonusRow;
    bonuses._colorBomb = colorBomb->GetGameObject();
    const float aboveRow = kBonusRowHalfHeight + kCardGap + kCardSize.y / 2;
    bonuses.textLabelStep1 = Card(*bonusRow, "TutorialTextStep1", texts::BonusesIntro, aboveRow);
    bonuses.textLabelStep2 =
        Card(*bonusRow, "TutorialTextStep2", texts::ColorBombBonusIntro, aboveRow);
  }

  GameObject* block = popup.winStreakRoot.TryGet();
  GameObject* info = block ? block->FindChild("Info") : nullptr;
  auto* button = info ? info->GetComponent<Core::AnimatedButton>() : nullptr;
  if (button) {
    auto& streak = root.AddComponent<WinStreakTutorial>();
    streak.panel = cover;
    streak._winStreakPanel = *block;
    streak.winStreakInfoButton = *button;
    streak.tutorialArrow = Arrow(*block, *info);
    streak.textLabelStep1 = Card(*block, "TutorialTextStep1", texts::WinStreakIntro,
                                 -(kStreakRowHalfHeight + kCardGap + kCardSize.y / 2));
  }
}

}  // namespace Palvenor::Game::Popups
