// The season pass's looks: the screen with its emblem, bar, timer and list of steps; a step's
// row with the path through its medallion and its garden and crown cells; the help popup's five
// pictures; and the home-screen button's time, bar, badge and claim marker.

#include <string>

#include <fmt/format.h>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/sound/play_sound.hpp"
#include "game/menus/season_pass/season_pass_button.hpp"
#include "game/menus/season_pass/season_pass_help_popup.hpp"
#include "game/menus/season_pass/season_pass_popup.hpp"
#include "game/menus/season_pass/season_pass_texts.hpp"
#include "game/skin/arrange.hpp"
#include "game/skin/motion.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game::Popups {
namespace {

using Engine::GameObject;
using Trellowin::Scripts::Game::Popups::SeasonPass::SeasonPassHelpPopup;
namespace palette = skin::palette;

// The widths depend on each other: the window leaves 50 on either side of the inner width, which
// the header, the track titles and the rows share.
constexpr float kWindowWidth = 980;
constexpr float kInnerWidth = 880;
constexpr float kHeaderHeight = 200;
constexpr float kEmblemSize = 196;
constexpr glm::vec2 kBarSize{560, 60};
constexpr float kBarX = 110;
constexpr float kTracksHeight = 64;
constexpr float kListHeight = 1000;
constexpr float kRowHeight = 200;
// Cells stand this far left and right of the row's middle. A cell 250 wide spans 130 to 380, which
// clears the medallion's edge at 58 and stays inside the row's edge at 440. Changing one of these
// sizes means checking the others.
constexpr float kCellX = 255;
constexpr glm::vec2 kCellSize{250, 172};
constexpr float kPrizeSize = 124;
constexpr float kNodeSize = 116;
constexpr float kBorderThickness = 12;
constexpr float kHelpWidth = 900;
constexpr glm::vec2 kHelpStepSize{780, 140};
constexpr float kHelpPicture = 150;
// The home screen button's star bar.
constexpr float kButtonBarHeight = 44;
constexpr float kButtonBarTextSize = 32;

using skin::Place;

// A bar the code fills through a slider: a dark track and its green fill.
Engine::Slider& StarBar(GameObject& parent, std::string name, glm::vec2 size) {
  auto bar = skin::ProgressBar(parent, std::move(name), size);
  bar.fill->type = Engine::Image::Type::Sliced;
  auto& area = skin::Node(*bar.root, "FillArea");
  // The rim grows with the bar: a height of 60 gives 8.4 on each side, and the button's 44 gives
  // about 6.2.
  const float inset = size.y * 0.14f;
  area.GetTransform().Stretch(inset, inset, inset, inset);
  // The fill moves under the inset area, so that even a full bar leaves the dark rim of the track
  // visible.
  bar.fill->GetGameObject().SetParent(&area);
  bar.fill->GetTransform().Stretch();
  auto& slider = bar.root->AddComponent<Engine::Slider>();
  slider.fill = bar.fill->GetGameObject();
  // The slider only displays a value; the player cannot drag it.
  slider.interactable = false;
  return slider;
}

// The meaning of origin depends on the fill method, which is why it is a plain int: the same
// number names a side for a horizontal fill and a starting point on the circle for a radial one.
Engine::Image& Filled(GameObject& parent, std::string name, const char* sprite, glm::vec2 size,
                      Engine::Image::FillMethod method, int origin) {
  auto& image = skin::Picture(parent, std::move(name), sprite, size);
  image.type = Engine::Image::Type::Filled;
  image.fillMethod = method;
  image.fillOrigin = origin;
  image.raycastTarget = false;
  return image;
}

// A panel of words for the tour, over its dark cover.
GameObject& TourStep(GameObject& root, std::string name, const Translations& words, float y) {
  // The step itself is the cover, stretched over the whole popup, and the words are its child, so
  // one SetActive shows or hides both. It starts hidden until the tour reaches it.
  auto& step = skin::Node(root, std::move(name));
  step.GetTransform().Stretch();
  auto& cover = step.AddComponent<Engine::Image>();
  cover.color = palette::kBackdrop.WithAlpha(0.72f);
  auto& panel = skin::Node(step, "Words", {820, 200});
  Place(panel, {0.5f, 0.5f}, {0, y});
  skin::Panel(panel);
  auto& label = skin::InkLabel(panel, "Text", Tr(words), 44);
  label.GetTransform().Stretch(40, 20, 40, 20);
  step.SetActive(false);
  return step;
}

// The holder carries the position and the active state, while the picture inside it carries the
// turn and the bobbing. The motion therefore never disturbs the place set here, and callers switch
// the holder alone.
GameObject& Arrow(GameObject& parent, glm::vec2 at, float turn) {
  auto& holder = skin::Node(parent, "TutorArrow", {96, 110});
  holder.GetTransform().SetAnchoredPosition(at);
  auto& arrow = skin::Picture(holder, "Arrow", "Season/Arrow", {96, 110});
  arrow.GetTransform().SetLocalRotation(turn);
  auto& bob = arrow.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 12;
  bob.period = 0.9f;
  holder.SetActive(false);
  return holder;
}

TooltipBase& LockedTooltip(GameObject& cell, std::string name, glm::vec2 at) {
  auto& root = skin::Node(cell, std::move(name), {560, 150});
  root.GetTransform().SetAnchoredPosition(at);
  auto& tooltip = root.AddComponent<TooltipBase>();
  auto& content = skin::Node(root, "Content", {560, 150});
  skin::Panel(content);
  auto& lock = skin::Picture(content, "Lock", "Season/Lock", {84, 96});
  Place(lock.GetGameObject(), {0, 0.5f}, {72, 0});
  auto& label = skin::InkLabel(content, "Text", Tr(texts::SeasonPassLocked), 36);
  // The left margin of 130 keeps the words off the lock, which is 84 wide, centred at 72, and so
  // ends at 114.
  label.GetTransform().Stretch(130, 14, 30, 14);
  tooltip.tooltipContent = content;
  return tooltip;
}

// Builds the cell for either track; the flag picks the card's picture and mirrors the offsets.
// Nothing here depends on a particular step: the references are stored in the component, and its
// SetInfo later fills in the prizes and decides which parts show.
SeasonPassRewardIcon& Cell(GameObject& row, bool free) {
  auto& cell = skin::Node(row, free ? "FreeReward" : "PassReward", kCellSize);
  cell.GetTransform().SetAnchoredPosition({free ? -kCellX : kCellX, 0});
  auto& card = cell.AddComponent<Engine::Image>(free ? "Season/CellFree" : "Season/CellPass");
  auto& button = cell.AddComponent<Core::AnimatedButton>();
  button.targetGraphic = &card;
  auto& sound = cell.AddComponent<Core::PlaySound>();
  // The sound and the cell's own handler are separate listeners on one button, so a press on a
  // locked or already received cell sounds too.
  button.onClick.AddPersistent(sound, &Core::PlaySound::Play, std::string("Button"));
  skin::ButtonMotion(cell);
  auto& icon = cell.AddComponent<SeasonPassRewardIcon>();
  button.onClick.AddPersistent(icon, &SeasonPassRewardIcon::ButtonPressed);
  icon.UseStandardPrizeIcons();
  icon.openedChestIcon = "Ui/ChestOpen";

  // Despite the field's name this is a light and a bead rather than a button; the press is taken
  // by the card. Both hang under one node so that ShowClaimState can switch them together.
  auto& claim = skin::Node(cell, "Claim", kCellSize);
  auto& glow = skin::Glow(claim, "Glow", {kCellSize.x * 1.1f, kCellSize.x * 1.1f}, 0.55f);
  glow.GetTransform().SetAnchoredPosition({0, 10});
  glow.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.08f;
  icon.claimButton = claim;

  // The coin picture is a placeholder that SetInfo replaces, or hides when the track pays nothing
  // at this step. It ignores raycasts so that a press on the prize reaches the card.
  auto& prize = skin::Picture(cell, "Icon", "Ui/PrizeCoins", {kPrizeSize, kPrizeSize});
  prize.preserveAspect = true;
  prize.raycastTarget = false;
  prize.GetTransform().SetAnchoredPosition({0, 12});
  icon.icon = prize;
  auto& count = skin::Label(cell, "Count", "", 44, palette::kWhite, palette::kPinkLip);
  count.GetTransform().SetSizeDelta({150, 56});
  Place(count.GetGameObject(), {1, 0}, {-62, 34});
  icon.countLabel = count;

  // A bead in the card's free corner: words would not fit every language there.
  auto& bead = skin::Picture(claim, "Mark", "Season/ClaimMark", {58, 58});
  bead.raycastTarget = false;
  Place(bead.GetGameObject(), {0, 1}, {36, -34});
  bead.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.1f;

  auto& received = skin::Node(cell, "Received", kCellSize);
  // The veil repeats the card's own picture in translucent white, so it fades the prize and still
  // matches the card's outline.
  auto& veil = received.AddComponent<Engine::Image>(free ? "Season/CellFree" : "Season/CellPass");
  veil.color = palette::kWhite.WithAlpha(0.55f);
  veil.raycastTarget = false;
  auto& tick = skin::Picture(received, "Tick", "Ui/Tick", {96, 86});
  Place(tick.GetGameObject(), {1, 0}, {-50, 46});
  received.SetActive(false);
  icon.receivedRewardIcon = received;

  // The arrow's centre lies at -150, below the card's edge at -86, so it reaches over the row
  // beneath and points back up at the cell.
  icon.tutorArrow = Arrow(cell, {0, -kCellSize.y / 2 - 64}, 180);
  // The tooltips lean toward the middle of the screen, so they stay on it.
  const glm::vec2 tipAt{free ? 150.f : -150.f, -kCellSize.y / 2 - 100};
  auto& contents = cell.GetWorld().Instantiate(TooltipReward::kTemplate, &cell);
  contents.GetTransform().SetAnchoredPosition(tipAt);
  icon.rewardTooltip = contents.GetComponent<TooltipReward>();
  // A free cell sits at -255, and the lean of 150 puts the tooltip's middle at -105. Being 560
  // wide, it spans -385 to 175; without the lean it would begin at -535, past the window's edge at
  // -490.
  icon.freeLockedTooltip = LockedTooltip(cell, "FreeLocked", tipAt);
  icon.passLockedTooltip = LockedTooltip(cell, "PassLocked", tipAt);
  return icon;
}

// Builds the pattern row: the path behind, a seam at either edge, the medallion with its number,
// then the two cells. The parts that change are stored in the panel, whose methods later fill,
// light or animate them.
SeasonPassLevelPanel& Row(GameObject& content) {
  auto& row = skin::Node(content, "Step", {kInnerWidth, kRowHeight});
  auto& panel = row.AddComponent<SeasonPassLevelPanel>();
  skin::Picture(row, "Path", "Season/Path", {30, kRowHeight}).raycastTarget = false;
  auto& lit = skin::Picture(row, "PathLit", "Season/PathLit", {30, kRowHeight});
  lit.raycastTarget = false;
  auto& glow = skin::Glow(row, "Glow", {kRowHeight * 1.5f, kRowHeight * 1.5f}, 0.5f);
  glow.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.06f;
  panel.glow = glow.GetGameObject();

  // The edge doubles as the vertical anchor, 0 for the bottom and 1 for the top. Each pass lays a
  // dim seam that stays and a lit border over it, then stores the lit one in the matching field.
  for (auto edge : {0.f, 1.f}) {
    auto& dim = skin::Picture(row, "Seam", "Season/BorderDim", {kInnerWidth, kBorderThickness});
    Place(dim.GetGameObject(), {0.5f, edge}, {0, 0})
        .GetTransform()
        .SetSizeDelta({kInnerWidth - 40, kBorderThickness});
    dim.type = Engine::Image::Type::Sliced;
    dim.raycastTarget = false;
    // At 19.2 thick against the seam's 12, the lit border covers the dim one fully where it is
    // filled. The origin of 0 is only a start, since FillBorder sets it anew before each
    // animation.
    auto& active = Filled(row, edge > 0.5f ? "TopBorder" : "BottomBorder", "Season/Border",
                          {kInnerWidth - 40, kBorderThickness * 1.6f},
                          Engine::Image::FillMethod::Horizontal, 0);
    Place(active.GetGameObject(), {0.5f, edge}, {0, 0});
    active.fillAmount = 0;
    (edge > 0.5f ? panel.topBreakActive : panel.bottomBreakActive) = active;
  }

  skin::Picture(row, "Node", "Season/Node", {kNodeSize, kNodeSize}).raycastTarget = false;
  // The lit medallion sweeps round as the step is cleared.
  auto& mask =
      Filled(row, "Cleared", "Season/NodeLit", {kNodeSize, kNodeSize},
             Engine::Image::FillMethod::Radial360, static_cast<int>(Engine::Image::Origin360::Top));
  // The order matters: GetClearedMask takes the first mark, and only the medallion was built as a
  // filled image. The lit path is simply shown or hidden along with it.
  panel.clearedMarks = {mask.GetGameObject(), lit.GetGameObject()};
  auto& number = skin::Label(row, "Number", "0", 52, palette::kWhite, palette::kPurpleLip);
  number.GetTransform().SetSizeDelta({kNodeSize, kNodeSize * 0.8f});
  panel.levelNumber = number;

  panel.freeReward = Cell(row, true);
  panel.passReward = Cell(row, false);
  return panel;
}

void Header(skin::Dialog& dialog, SeasonPassPopup& popup) {
  auto& header = skin::Node(dialog.Body(), "Header", {kInnerWidth, kHeaderHeight});
  auto& emblem = skin::Picture(header, "Emblem", "Season/Emblem", {kEmblemSize, kEmblemSize});
  // Half the emblem's width is added back so that its left edge meets the header's: -440 plus 98
  // puts its centre at -342.
  emblem.GetTransform().SetAnchoredPosition({-kInnerWidth / 2 + kEmblemSize / 2, 0});
  emblem.GetGameObject().AddComponent<Engine::Breathe>().amount = 0.02f;
  auto& cleared =
      skin::Label(emblem.GetGameObject(), "Cleared", "0", 60, palette::kWhite, palette::kPurpleLip);
  cleared.GetTransform().SetSizeDelta({110, 80});
  cleared.GetTransform().SetAnchoredPosition({0, -6});
  popup.levelNumber = cleared;

  auto& barHolder = skin::Node(header, "ProgressBar", {kBarSize.x + 120, kBarSize.y + 50});
  // At 680 wide the holder starts at -230, just clear of the emblem, whose right edge is at -244.
  barHolder.GetTransform().SetAnchoredPosition({kBarX, 40});
  auto& hit = barHolder.AddComponent<Engine::Image>();
  // A fully transparent image gives the whole holder a surface to press, so the star, the bar and
  // the help sign act as one button that opens the help. The slider inside takes no input of its
  // own.
  hit.color = palette::kWhite.WithAlpha(0);
  auto& button = barHolder.AddComponent<Core::AnimatedButton>();
  auto& sound = barHolder.AddComponent<Core::PlaySound>();
  button.onClick.AddPersistent(sound, &Core::PlaySound::Play, std::string("Button"));
  skin::OnClick(button, popup, &SeasonPassPopup::OnHelpButtonPressed);
  popup.progressSliderButton = button;
  auto& bar = StarBar(barHolder, "Bar", kBarSize);
  bar.GetTransform().SetAnchoredPosition({10, 0});
  popup.progressSlider = bar;
  auto& count = skin::Label(bar.GetGameObject(), "Count", "0/0", 38);
  count.GetTransform().Stretch(40, 0, 40, 0);
  popup.currentProgressLabel = count;
  auto& star = skin::Picture(barHolder, "Star", "Ui/Star", {96, 96});
  Place(star.GetGameObject(), {0, 0.5f}, {40, 2});
  auto& help = skin::Picture(barHolder, "Help", "Season/Help", {78, 78});
  Place(help.GetGameObject(), {1, 0.5f}, {-34, 0});
  // Under the bar's right end, clear of the season's timer below its middle.
  popup.tutorialStep3Arrow = Arrow(barHolder, {kBarSize.x / 2 - 40, -kBarSize.y / 2 - 70}, 180);

  auto& timer = skin::Node(header, "Timer", {360, 64});
  // The timer spans -90 to -26, below the bar's holder, which ends at -15, and inside the header's
  // lower edge at -100.
  timer.GetTransform().SetAnchoredPosition({kBarX, -58});
  auto& back = timer.AddComponent<Engine::Image>("Ui/CoinBar");
  back.type = Engine::Image::Type::Sliced;
  back.pixelsPerUnitMultiplier = 84.f / 64;
  back.raycastTarget = false;
  auto& clock = skin::Picture(timer, "Clock", "Season/Clock", {58, 58});
  Place(clock.GetGameObject(), {0, 0.5f}, {36, 0});
  auto& left = skin::Label(timer, "TimeLeft", "", 36);
  left.GetTransform().Stretch(70, 4, 20, 4);
  popup.timerText = left;
}

void Tracks(skin::Dialog& dialog) {
  auto& tracks = skin::Node(dialog.Body(), "Tracks", {kInnerWidth, kTracksHeight});
  // The titles use the same offset as the cells, so each stands over its own column. Moving the
  // cells through kCellX moves the titles with them.
  const struct {
    float x;
    const char* icon;
    const Translations* words;
  } heads[] = {{-kCellX, "Season/TrackFree", &texts::SeasonPassFreeTrack},
               {kCellX, "Home/Crown", &texts::SeasonPassStarTrack}};
  for (const auto& head : heads) {
    auto& node = skin::Node(tracks, "Track", {kCellSize.x + 40, kTracksHeight});
    node.GetTransform().SetAnchoredPosition({head.x, 0});
    auto& icon = skin::Picture(node, "Icon", head.icon, {64, 60});
    Place(icon.GetGameObject(), {0, 0.5f}, {36, 0});
    auto& label =
        skin::Label(node, "Name", Tr(*head.words), 40, palette::kWhite, palette::kPinkLip);
    label.GetTransform().Stretch(72, 0, 0, 0);
  }
}

void List(skin::Dialog& dialog, SeasonPassPopup& popup) {
  // The extra 20 is taken back by the viewport's margins of 10, which leaves exactly the 880 that
  // a row needs.
  auto& frame = skin::Node(dialog.Body(), "List", {kInnerWidth + 20, kListHeight});
  skin::Inset(frame).raycastTarget = false;
  auto& viewport = skin::Node(frame, "Viewport");
  viewport.GetTransform().Stretch(10, 10, 10, 10);
  auto list = skin::VerticalScrollList(viewport);
  auto& content = list.content;
  content.GetTransform().SetSizeDelta({0, 0});
  list.column.padding = {0, 0, 24, 80};
  popup.scrollRect = list.scroll;
  // The field receives the content node, the parent of the rows, and not the viewport that clips
  // them.
  popup.scrollView = content;
  auto& row = Row(content);
  // This row serves as the pattern for the real ones and holds no step, so it stays hidden. A row
  // made from it has to be switched on.
  row.GetGameObject().SetActive(false);
  popup.levelTemplate = row;
}

void BuildSeasonPassPopup(GameObject& root) {
  skin::PopupMotion(root);
  // The component comes before the parts because the helpers below write their references straight
  // into its fields.
  auto& popup = root.AddComponent<SeasonPassPopup>();
  skin::Dialog dialog(root, Tr(texts::SeasonPassTitle), kWindowWidth);
  Header(dialog, popup);
  Tracks(dialog);
  List(dialog, popup);
  dialog.CloseButton(popup, &SeasonPassPopup::OnCloseButtonPressed);
  // The tour's panels are children of the root rather than of the dialog, so their covers stretch
  // over the whole popup and not just the window.
  popup.tutorialStep2 = TourStep(root, "TourClaim", texts::SeasonPassTourClaim, -700);
  popup.tutorialStep3 = TourStep(root, "TourBar", texts::SeasonPassTourBar, -700);
  popup.tutorialStep4 = TourStep(root, "TourCrown", texts::SeasonPassTourCrown, -700);
}

// The index only names the node; the field passed in is what ties the picture and its words to the
// popup. The step starts hidden, so the popup has to switch it on.
void HelpStep(skin::Dialog& dialog, Engine::Ref<GameObject>& field, int index, const char* sprite,
              const Translations& words) {
  auto& step = skin::Node(dialog.Body(), fmt::format("Step{}", index), kHelpStepSize);
  auto& picture = skin::Picture(step, "Picture", sprite, {kHelpPicture, kHelpPicture * 0.86f});
  picture.preserveAspect = true;
  // Half the picture's width puts its left edge on the step's: centred at 75, it spans 0 to 150,
  // and the words begin at 180.
  Place(picture.GetGameObject(), {0, 0.5f}, {kHelpPicture / 2, 0});
  auto& label = skin::InkLabel(step, "Text", Tr(words), 40);
  label.Style().horizontal = Engine::HorizontalAlign::Left;
  label.GetTransform().Stretch(kHelpPicture + 30, 0, 0, 0);
  step.SetActive(false);
  field = step;
}

void BuildHelpPopup(GameObject& root) {
  skin::PopupMotion(root);
  auto& popup = root.AddComponent<SeasonPassHelpPopup>();
  skin::Dialog dialog(root, Tr(texts::SeasonPassHelpTitle), kHelpWidth);
  HelpStep(dialog, popup.step1, 1, "Season/HelpStars", texts::SeasonPassHelpStars);
  HelpStep(dialog, popup.step2, 2, "Season/HelpBar", texts::SeasonPassHelpBar);
  HelpStep(dialog, popup.step3, 3, "Season/HelpSteps", texts::SeasonPassHelpSteps);
  HelpStep(dialog, popup.step4, 4, "Season/HelpClaim", texts::SeasonPassHelpClaim);
  HelpStep(dialog, popup.step5, 5, "Season/HelpEnd", texts::SeasonPassHelpEnd);
  // The main button and the close button share one handler, so both ways out behave the same.
  dialog.MainButton("Continue", Tr(texts::SeasonPassGotIt), popup,
                    &SeasonPassHelpPopup::OnCloseButtonPressed);
  dialog.CloseButton(popup, &SeasonPassHelpPopup::OnCloseButtonPressed);
}

}  // namespace

// Only the builders are handed over here, so this has to run before either popup is opened by its
// template name.
void RegisterSeasonPassTemplates(Engine::World& world) {
  world.RegisterTemplate(SeasonPassPopup::kTemplate, BuildSeasonPassPopup);
  world.RegisterTemplate(SeasonPassHelpPopup::kTemplate, BuildHelpPopup);
}

// Dresses a button that already exists instead of making one. It finds the icon and the caption by
// their child names, adds the light, the bar and the badge, and stores what changes in the
// component. If those children are renamed, the emblem and the time are left out without an error.
SeasonPassButton& BuildSeasonPassButton(GameObject& button, Core::BaseScene& scene) {
  auto& component = button.AddComponent<SeasonPassButton>();
  component.parentScene = scene;
  GameObject* emblem = nullptr;
  for (const auto& child : button.Children()) {
    if (child->Name() == "Icon") {
      emblem = child.get();
      if (auto* icon = child->GetComponent<Engine::Image>()) icon->SetSprite("Season/Emblem");
    }
    // The caption tells the time left in the season.
    if (child->Name() == "Caption") component.leftTimeLabel = child->GetComponent<Engine::Text>();
  }
  // The added parts take their measures from the button's width: at 200 the star bar is 180 wide
  // and sits 60 below the middle. Only the bar's height and the text size are fixed.
  const float size = button.GetTransform().SizeDelta().x;

  // While prizes wait, the emblem shines: a light behind it rather than a second badge, so the
  // count badge stays the button's one badge.
  auto& claim = skin::Node(button, "ClaimMark", {size, size});
  // Taking the emblem's place among the children pushes the emblem one further, which puts the
  // light behind it. Without an icon the light stays where it was added.
  if (emblem) claim.SetSiblingIndex(emblem->SiblingIndex());
  auto& rays = skin::Picture(claim, "Rays", "Ui/Sparkle", {size * 0.95f, size * 0.95f});
  rays.color = palette::kGold.WithAlpha(0.7f);
  rays.additive = true;
  rays.GetGameObject().AddComponent<Engine::Spin>().degreesPerSecond = 30;
  skin::Glow(claim, "Glow", {size * 0.8f, size * 0.8f}, 0.6f);
  claim.AddComponent<Engine::Breathe>().amount = 0.08f;
  claim.SetActive(false);
  component.claimButton = claim;

  // The stars inside the step, counted on the bar, so it reads as progress even while empty.
  auto& bar = StarBar(button, "Stars", {size * 0.9f, kButtonBarHeight});
  bar.GetTransform().SetAnchoredPosition({size * 0.04f, -size * 0.3f});
  component.progressSlider = bar;
  auto& count = skin::Label(bar.GetGameObject(), "Count", "", kButtonBarTextSize);
  // The left margin, 30.8 for a height of 44, shifts the count to the right to make room for the
  // star at the bar's end.
  count.GetTransform().Stretch(kButtonBarHeight * 0.7f, 0, 8, 0);
  component.progressLabel = count;
  auto& star = skin::Picture(bar.GetGameObject(), "Star", "Ui/Star",
                             {kButtonBarHeight * 1.3f, kButtonBarHeight * 1.3f});
  Place(star.GetGameObject(), {0, 0.5f}, {4, 2});

  auto* badgeCount = skin::Badge(button, "Count", "1");
  // The helper returns the badge's label, so the badge itself is the label's parent. The parent is
  // what gets placed and hidden, while the label is kept apart for changing the number.
  auto& badge = *badgeCount->GetGameObject().Parent();
  Place(badge, {1, 1}, {-12, -12});
  badge.SetActive(false);
  component.notificationCounter = badge;
  component.notificationCountLabel = *badgeCount;
  return component;
}

}  // namespace Palvenor::Game::Popups
