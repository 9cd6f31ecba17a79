// The pre-level popup's look: the level on the ribbon; three stars, the middle one larger and
// higher, lit for those the level has earned; the bonus buttons on a tan well under their
// heading; the win streak's well with its reward, its flame scale and count, and an info button;
// the green Play button. The win streak's explanation shows the ladder's three rewards with a
// gold ring about the step reached.

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/texts.hpp"
#include "game/menus/pre_level_popups.hpp"
#include "game/menus/start_level_popup.hpp"
#include "game/menus/tutorials/pre_level_tutorials_template.hpp"
#include "game/play/popups/buy_bonus_popup.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Common::BonusType;

// The pictures are drawn for a ladder of three steps, and one more for step 0.
constexpr int kStreakSteps = 3;

constexpr glm::vec2 kStarsSize{640, 210};
// A star's centre, measured from the row's centre, and the side of its square.
struct StarSlot {
  float x, y, size;
};
// Listed from left to right, which is also the order in which earned stars light up. The middle
// star spans -100 to 100 and the outer ones begin at 120 on either side, which leaves gaps of 20.
constexpr StarSlot kStarSlots[] = {{-200, -14, 160}, {0, 16, 200}, {200, -14, 160}};
constexpr glm::vec2 kStarGlowSize{420, 300};
constexpr float kStarGlowAlpha = 0.35f;

constexpr float kRowWidth = 740;
constexpr float kHeadingHeight = 60;
constexpr float kBonusRowHeight = 240;
constexpr float kBonusSpacing = 64;

constexpr float kStreakRowHeight = 210;
constexpr glm::vec2 kStreakRewardSize{140, 140};
// The row's parts are placed by hand from its centre and must not run into each other: the reward
// spans -350 to -210, the title -200 to 180, the scale -190 to 110, the count 120 to 220 and the
// info button 237 to 347. Widening one means moving its neighbours.
constexpr float kStreakRewardX = -280;
constexpr glm::vec2 kStreakTitleAt{-10, 46};
constexpr glm::vec2 kStreakTitleSize{380, 60};
constexpr glm::vec2 kStreakScaleAt{-40, -32};
constexpr glm::vec2 kStreakScaleSize{300, 51};
constexpr glm::vec2 kStreakCountAt{170, -32};
constexpr glm::vec2 kStreakCountSize{100, 60};
constexpr float kStreakCountTextSize = 44;
constexpr float kInfoX = 292;
constexpr float kInfoSize = 110;

constexpr float kLadderRowHeight = 270;
// Three columns take 660 units side by side.
constexpr float kLadderColumnWidth = 220;
constexpr glm::vec2 kLadderRewardSize{140, 140};
// Larger than the reward by 28 on each side, so the ring shows around the picture when both share
// a centre.
constexpr glm::vec2 kLadderRingSize{196, 196};
constexpr float kLadderLabelY = -92;
constexpr float kLadderLabelSize = 36;

void Place(Engine::GameObject& object, glm::vec2 at) {
  object.GetTransform().SetAnchoredPosition(at);
}

// Puts the text in a box of its own, which carries the place and the size. The returned reference
// is the text inside, so moving it shifts it within the box and does not move the box.
Engine::Text& RowLabel(Engine::GameObject& parent, std::string name, std::string_view text,
                       float size, glm::vec2 box, glm::vec2 at) {
  auto& node = skin::Node(parent, std::move(name), box);
  Place(node, at);
  return skin::InkLabel(node, "Text", text, size);
}

// Builds each star as an empty one that stays visible, with a lit one of the same size as its
// child.
void BuildStars(skin::Dialog& dialog, StartLevelPopup& popup) {
  auto& row = skin::Node(dialog.Body(), "Stars", kStarsSize);
  skin::Glow(row, "Glow", kStarGlowSize, kStarGlowAlpha);
  int index = 0;
  for (const StarSlot& slot : kStarSlots) {
    auto& empty =
        skin::Picture(row, fmt::format("Star{}", index++), "Ui/StarEmpty", {slot.size, slot.size});
    Place(empty.GetGameObject(), {slot.x, slot.y});
    auto& lit = skin::Picture(empty.GetGameObject(), "Lit", "Ui/Star", {slot.size, slot.size});
    // Only the lit star goes to the popup, so switching it off in Start uncovers the empty one
    // beneath. The order of insertion must stay that of the slots, since star i lights when i is
    // below the stars earned.
    popup.stars.emplace_back(lit.GetGameObject());
  }
}

void BuildBonuses(skin::Dialog& dialog, StartLevelPopup& popup) {
  auto& heading = skin::Node(dialog.Body(), "BonusesHeading", {kRowWidth, kHeadingHeight});
  skin::InkLabel(heading, "Text", Tr(texts::PreLevelBonuses), skin::kBodyTextSize);
  auto& row = dialog.Row("Bonuses", kBonusRowHeight);
  auto& line = row.AddComponent<Engine::HorizontalLayoutGroup>();
  line.spacing = kBonusSpacing;
  line.childAlignment = Engine::ChildAlignment::MiddleCenter;
  // With both expansions off, the buttons keep their own size and spacing and stand together in
  // the middle, rather than being spread over the row.
  line.childForceExpandWidth = false;
  line.childForceExpandHeight = false;
  // This order sets both the buttons' places in the row and their indices in the popup's list.
  for (auto type : {BonusType::Line, BonusType::Bomb, BonusType::ColorBomb})
    popup.bonusSelectionButtons.emplace_back(UI::BuildBonusSelectionButton(row, type));
}

void BuildWinStreak(skin::Dialog& dialog, StartLevelPopup& popup) {
  auto& row = dialog.Row("WinStreak", kStreakRowHeight);
  // The whole row is the root, so hiding it below the streak's starting level takes the pictures,
  // the count and the info button with it.
  popup.winStreakRoot = row;
  // Runs from 0 up to and including 3, which gives four pictures per list, so that a step can
  // serve directly as the index. A longer ladder needs more pictures as well as a larger
  // kStreakSteps.
  for (int step = 0; step <= kStreakSteps; ++step) {
    popup.winStreakRewardIcons.push_back(fmt::format("Ui/StreakReward{}", step));
    popup.winStreakScaleIcons.push_back(fmt::format("Ui/StreakScale{}", step));
  }
  // Reads the first entry of the list, so the lists must be filled before the pictures are built.
  auto& reward = skin::Picture(row, "Reward", popup.winStreakRewardIcons[0], kStreakRewardSize);
  Place(reward.GetGameObject(), {kStreakRewardX, 0});
  popup.winStreakRewardIcon = reward;
  RowLabel(row, "Title", Tr(texts::WinStreakTitle), skin::kBodyTextSize, kStreakTitleSize,
           kStreakTitleAt);
  auto& scale = skin::Picture(row, "Scale", popup.winStreakScaleIcons[0], kStreakScaleSize);
  Place(scale.GetGameObject(), kStreakScaleAt);
  popup.winStreakProgressScale = scale;
  // The count here only fills the space; SetUpWinStreak writes the real step and ladder length
  // when the streak is shown.
  popup.winStreakProgressText =
      RowLabel(row, "Count", "0/3", kStreakCountTextSize, kStreakCountSize, kStreakCountAt);
  auto& info = skin::RoundButton(row, "Info", "Ui/Info", kInfoSize);
  Place(info.GetGameObject(), {kInfoX, 0});
  skin::OnClick(info, popup, &StartLevelPopup::ShowWinStreakPopup);
}

void RegisterStartLevelPopupTemplate(Engine::World& world) {
  world.RegisterTemplate(StartLevelPopup::kTemplate, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<StartLevelPopup>();
    skin::Dialog dialog(root, "");
    // Start writes the level's number here, because the level is not known when the template is
    // registered.
    popup.titleText = dialog.Title();
    BuildStars(dialog, popup);
    BuildBonuses(dialog, popup);
    BuildWinStreak(dialog, popup);
    dialog.MainButton("Play", Tr(texts::PreLevelPlay), popup, &StartLevelPopup::Play);
    dialog.CloseButton(popup, &StartLevelPopup::Close);
    // Comes last, when the popup's fields already refer to the finished stars, bonus buttons and
    // streak row.
    AddPreLevelTutorials(dialog, popup);
  });
}

void RegisterWinStreakPopupTemplate(Engine::World& world) {
  // Registered under the same constant that OpenWinStreakPopup passes to the scene, so the two
  // cannot drift apart.
  world.RegisterTemplate(StartLevelPopup::kWinStreakPopup, [](Engine::GameObject& root) {
    skin::PopupMotion(root);
    auto& popup = root.AddComponent<WinStreakPopup>();
    skin::Dialog dialog(root, Tr(texts::WinStreakTitle));
    dialog.Paragraph(Tr(texts::WinStreakExplained));
    auto& ladder = dialog.Row("Ladder", kLadderRowHeight);
    // Starts at 1, as step 0 has no reward to show; the popup therefore finds the ring of a step
    // at index step - 1.
    for (int step = 1; step <= kStreakSteps; ++step) {
      auto& column =
          skin::Node(ladder, fmt::format("Step{}", step), {kLadderColumnWidth, kLadderRowHeight});
      // Centres the ladder on its middle step: the columns stand at -220, 0 and 220. The 2 holds
      // only for three steps.
      Place(column, {(step - 2) * kLadderColumnWidth, 0});
      auto& ring = skin::Picture(column, "Reached", "Ui/BonusRing", kLadderRingSize);
      Place(ring.GetGameObject(), {0, 22});
      popup.selectedRewardFlags.emplace_back(ring.GetGameObject());
      auto& reward = skin::Picture(column, "Reward", fmt::format("Ui/StreakReward{}", step),
                                   kLadderRewardSize);
      Place(reward.GetGameObject(), {0, 22});
      // The format comes from the translations and is not known at compile time, hence
      // fmt::runtime. A mistake in one language's placeholder would throw only when the popup is
      // built in that language.
      const std::string label = fmt::format(fmt::runtime(Tr(texts::WinStreakInARow)), step);
      RowLabel(column, "Label", label, kLadderLabelSize, {kLadderColumnWidth, 50},
               {0, kLadderLabelY});
    }
    dialog.MainButton("Continue", Tr(texts::WinStreakGotIt), popup,
                      &WinStreakPopup::OnContinuePressed);
    // Close is inherited from Core::Popup, so the popup is passed as that class to match the type
    // of the method pointer.
    dialog.CloseButton(static_cast<Core::Popup&>(popup), &Core::Popup::Close);
  });
}

}  // namespace

void RegisterPreLevelPopupTemplates(Engine::World& world) {
  RegisterStartLevelPopupTemplate(world);
  RegisterWinStreakPopupTemplate(world);
  RegisterBuyBonusPopupTemplate(world);
}

}  // namespace Palvenor::Game::Popups
