/*
 * Builds the menu scene's object tree in code and wires it to its controllers. BuildMenuCanvas
 * lays a pager with two pages over a tab bar, and small builders each add one block of the home
 * page, storing the widgets the home screen updates later in its public fields. The home page
 * stays inactive through all of this and is switched on as the last step, because its OnEnable
 * starts the start-up sequence, which reads those fields. RegisterMenuTemplates separately
 * registers the popups that are opened by name.
 */
#include "game/menus/menu_templates.hpp"

#include <string>

#include "engine/anim/loop_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/paged_view.hpp"
#include "engine/ui/safe_area.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/core/sound/play_sound.hpp"
#include "game/core/texts.hpp"
#include "game/menus/bonus_rush/bonus_rush_templates.hpp"
#include "game/menus/buy_coins_bar.hpp"
#include "game/menus/consent_popup.hpp"
#include "game/menus/daily_bonus/daily_bonus_popup.hpp"
#include "game/menus/girl.hpp"
#include "game/menus/level_map.hpp"
#include "game/menus/level_scene.hpp"
#include "game/menus/main_menu_controller.hpp"
#include "game/menus/menu_scene.hpp"
#include "game/menus/menu_scene_home_screen.hpp"
#include "game/menus/rate_us_popup.hpp"
#include "game/menus/rewarded_ads/rewarded_ads_popup.hpp"
#include "game/menus/season_pass/season_pass_button.hpp"
#include "game/menus/season_pass/season_pass_popup.hpp"
#include "game/menus/settings_popup.hpp"
#include "game/menus/spin_wheel/spin_wheel_popup.hpp"
#include "game/menus/tutorials/home_tours.hpp"
#include "game/skin/arrange.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
namespace palette = skin::palette;

constexpr const char* kGlideSound = "BigWoosh";
constexpr float kPillArtHeight = 150;

// The home screen, top to bottom, in units of a 1080-wide canvas of any height.
constexpr float kEdge = 30;
// The positions down to the columns follow from one another, measured from the page's top. The
// settings button ends at 86 + 65 = 151, the rush panel covers 168 to 260, the logo 262 to 522,
// and the columns start at 540. Changing one height means moving everything below it.
constexpr float kTopBarCentre = 86;
constexpr float kCoinPillWidth = 330;
constexpr float kSettingsSize = 130;
constexpr float kRushPanelTop = 168;
constexpr float kRushPanelHeight = 92;
constexpr float kLogoTop = 262;
constexpr float kLogoHeight = 260;
constexpr float kColumnsTop = 540;
constexpr float kColumnWidth = 200;
// 1080 - 60 - 400 = 620 units.
constexpr float kRushPanelWidth = 1080 - 2 * kEdge - 2 * kColumnWidth;
constexpr float kSideButtonSize = 160;
constexpr float kSideCaptionSize = 38;
constexpr float kSideSpacing = 70;  // room for the caption under each button
constexpr float kStageTop = 540;
// Must clear the play block below: button and level tag reach up to 80 + 176 + 24 + 96 = 376,
// which leaves 4 units.
constexpr float kStageBottom = 380;
constexpr float kGirlMaxScale = 1.0f;
constexpr glm::vec2 kGirlArt{520, 780};
constexpr glm::vec2 kWandStar{438.f / 520, 1 - 176.f / 780};  // on the art, from its lower left
constexpr glm::vec2 kPlaySize{580, 176};
constexpr float kPlayBottom = 80;
constexpr glm::vec2 kLevelTagSize{400, 96};
constexpr float kLevelTagGap = 24;
constexpr float kTabBarHeight = 170;
constexpr float kTabInset = 14;
constexpr float kTabIconSize = 84;
constexpr float kTabTextSize = 38;

// The girl's idle: she sways and breathes, and every few seconds her wand sparkles.
constexpr float kIdleSeconds = 5;
// Seconds into the idle cycle; it has to stay below kIdleSeconds to fall inside the clip.
constexpr float kSparkleAt = 1.8f;

using skin::Place;

// A glossy pill without a button: a tag that shows a value.
Engine::Image& Tag(GameObject& node, const char* sprite) {
  auto& image = node.AddComponent<Engine::Image>(sprite);
  image.type = Engine::Image::Type::Sliced;
  // Scales the sliced borders to the node's height, so a tag 96 high gets 150 / 96, about 1.56.
  // The node needs its real, non-zero height in SizeDelta before this call; with vertically
  // stretched anchors SizeDelta would not be the height.
  image.pixelsPerUnitMultiplier = kPillArtHeight / node.GetTransform().SizeDelta().y;
  // A tag lets touches through by default; a caller that makes it a button turns this back on, as
  // RushPanel does.
  image.raycastTarget = false;
  return image;
}

void TopBar(GameObject& page, MenuSceneHomeScreen& home) {
  auto& amount = skin::CoinPill(page, "Coins", kCoinPillWidth);
  // CoinPill hands back the amount's label, so the pill to be placed is that label's parent.
  auto& pill = *amount.GetGameObject().Parent();
  // The x is 30 + 60 + 165 = 255 from the left edge, half the pill's width included because the
  // position is that of its centre.
  Place(pill, {0, 1}, {kEdge + 60 + kCoinPillWidth / 2, -kTopBarCentre});
  pill.AddComponent<UI::BuyCoinsBar>().numCoinsText = amount;

  auto& settings = skin::RoundButton(page, "Settings", "Home/Settings", kSettingsSize);
  Place(settings.GetGameObject(), {1, 1}, {-kEdge - kSettingsSize / 2, -kTopBarCentre});
  skin::OnClick(settings, home, &MenuSceneHomeScreen::OpenSettings);
}

void Logo(GameObject& page) {
  auto& logo = skin::Picture(page, "Logo", "Home/Logo");
  auto& t = logo.GetTransform();
  t.SetAnchors({0, 1}, {1, 1});
  t.SetPivot({0.5f, 1});
  // The anchors span the page's width, so the negative width is a margin: 120 less than the page,
  // 960 on a 1080-wide one.
  t.SetSizeDelta({-2 * kEdge - 60, kLogoHeight});
  t.SetAnchoredPosition({0, -kLogoTop});
  auto& breathe = logo.GetGameObject().AddComponent<Engine::Breathe>();
  breathe.period = 4;
  breathe.amount = 0.015f;
}

void RushPanel(GameObject& page, MenuSceneHomeScreen& home) {
  auto& panel = skin::Node(page, "BonusRush");
  auto& t = panel.GetTransform();
  // As wide as between the side columns of a phone, also on a tablet's wider canvas.
  t.SetAnchors({0.5f, 1}, {0.5f, 1});
  t.SetPivot({0.5f, 1});
  // The size has to be set before Tag below, which divides by the height.
  t.SetSizeDelta({kRushPanelWidth, kRushPanelHeight});
  t.SetAnchoredPosition({0, -kRushPanelTop});
  Tag(panel, "Ui/ButtonPurple").raycastTarget = true;
  skin::OnClick(skin::ClickingButton(panel), home, &MenuSceneHomeScreen::OnBonusRushPanelTap);
  auto& icon = skin::Picture(panel, "Icon", "Home/Rush", {110, 110});
  Place(icon.GetGameObject(), {0, 0.5f}, {40, 4});
  auto bar = skin::ProgressBar(panel, "Bar", {300, 40});
  Place(*bar.root, {1, 0.5f}, {-180, -14});
  home.bonusRushFill = *bar.fill;
  auto& count = skin::Label(*bar.root, "Count", "", 30);
  home.bonusRushCount = count;
  auto& title =
      skin::Label(panel, "Title", Tr(texts::BonusRush), 36, palette::kWhite, palette::kPurpleLip);
  title.GetTransform().Stretch(100, 8, 30, kRushPanelHeight * 0.5f);
  home.bonusRushPanel = panel;
  AddHomeScalePanel(panel);
  // Hidden until the home screen finds a rush running and shows it through bonusRushPanel.
  panel.SetActive(false);
}

// Makes one side column, with side 0 for the left edge and 1 for the right. The same number serves
// as anchor and pivot, so the column grows inwards from its edge.
Engine::VerticalLayoutGroup& Column(GameObject& page, const char* name, float side) {
  auto& column = skin::Node(page, name);
  auto& t = column.GetTransform();
  t.SetAnchors({side, 0}, {side, 1});
  t.SetPivot({side, 0.5f});  // the position below is the middle of the column's span
  t.SetSizeDelta({kColumnWidth, -kColumnsTop - kStageBottom});
  // The vertical shift is -270 + 190 = -80, which turns the shortened span into margins of 540
  // above and 380 below. On a page 1920 high the column is 1000 high with its middle at 880, so it
  // runs from 380 to 1380.
  t.SetAnchoredPosition({side > 0.5f ? -kEdge : kEdge, -kColumnsTop / 2 + kStageBottom / 2});
  auto& group = column.AddComponent<Engine::VerticalLayoutGroup>();
  group.spacing = kSideSpacing;
  group.childAlignment = Engine::ChildAlignment::UpperCenter;
  // The group only positions the buttons; they keep the size they were built with and are not
  // stretched to fill the column.
  group.controlChildWidth = false;
  group.controlChildHeight = false;
  group.childForceExpandWidth = false;
  group.childForceExpandHeight = false;
  return group;
}

// Adds a round button with icon and caption to a column and connects its press to a method of the
// home screen. The returned object is the whole button, so hiding it hides the caption too.
GameObject& SideButton(Engine::VerticalLayoutGroup& column, const char* name, const char* icon,
                       const Translations& caption, MenuSceneHomeScreen& home,
                       void (MenuSceneHomeScreen::*press)()) {
  auto& button = skin::RoundButton(column.GetGameObject(), name, "Ui/Bubble", kSideButtonSize);
  skin::OnClick(button, home, press);
  auto& picture = skin::Picture(button.GetGameObject(), "Icon", icon,
                                {kSideButtonSize * 0.66f, kSideButtonSize * 0.66f});
  picture.GetTransform().SetAnchoredPosition({0, 4});
  auto& label = skin::Label(button.GetGameObject(), "Caption", Tr(caption), kSideCaptionSize,
                            palette::kWhite, palette::kPurpleLip);
  auto& t = label.GetTransform();
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  // Hung by its top edge from the button's bottom, the caption is 53.2 high and overlaps the
  // button by 8. It therefore needs about 45 of the 70 units of spacing below.
  t.SetPivot({0.5f, 1});
  t.SetSizeDelta({kColumnWidth, kSideCaptionSize * 1.4f});
  t.SetAnchoredPosition({0, 8});
  // The icon bobs inside its button: the column's layout places the button itself.
  auto& bob = picture.GetGameObject().AddComponent<Engine::Bob>();
  bob.height = 4;
  bob.period = 2.6f;
  // The phase grows by 0.3 with the column's child count, so buttons added here to the same column
  // do not bob in step.
  bob.phase = static_cast<float>(column.GetGameObject().ChildCount()) * 0.3f;
  return button.GetGameObject();
}

void SideButtons(GameObject& page, MenuSceneHomeScreen& home) {
  auto& left = Column(page, "LeftButtons", 0);
  auto& right = Column(page, "RightButtons", 1);
  home.leftButtonsGroup = left;
  home.rightButtonsGroup = right;
  home.spinWheelButton = SideButton(left, "SpinWheel", "Home/Wheel", texts::SpinWheel, home,
                                    &MenuSceneHomeScreen::OnSpinWheelButtonPressed);
  home.seasonPassButton = SideButton(right, "SeasonPass", "Home/Crown", texts::SeasonPass, home,
                                     &MenuSceneHomeScreen::OnSeasonPassButtonPressed);
  // Needs home.scene, which HomePage sets before it calls this function.
  if (auto* scene = home.scene.TryGet())
    Popups::BuildSeasonPassButton(*home.seasonPassButton, *scene);
  // Both start hidden, and the home screen shows them through the two fields when their features
  // are available.
  for (auto* button : {&*home.spinWheelButton, &*home.seasonPassButton}) button->SetActive(false);
  AddRewardedAdButton(right.GetGameObject(), home.scene);
}

// Builds the controller on the first call and returns the same one afterwards; it is const because
// every animator that uses it shares it.
std::shared_ptr<const Engine::AnimatorController> GirlIdle() {
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    // Scale and rotation end on the values they start with, so the loop has no jump. The tilt
    // peaks at 1.2 after 1.25 seconds and at -1.2 after 3.75, while the breath peaks at 2.5,
    // between the two.
    c->AddState("Idle", Engine::AnimationClip("GirlIdle", kIdleSeconds, true)
                            .Scale("", {{0, {1, 1}, Engine::kSmooth},
                                        {kIdleSeconds * 0.5f, {1.012f, 0.992f}, Engine::kSmooth},
                                        {kIdleSeconds, {1, 1}}})
                            .Rotate("", {{0, 0, Engine::kSmooth},
                                         {kIdleSeconds * 0.25f, 1.2f, Engine::kSmooth},
                                         {kIdleSeconds * 0.75f, -1.2f, Engine::kSmooth},
                                         {kIdleSeconds, 0}})
                            .Event(kSparkleAt, UI::Girl::kParticlesEvent));
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

Engine::ParticleSettings WandSparkles() {
  Engine::ParticleSettings s;
  s.duration = 1;
  // The idle clip's event starts the particles, not the waking of the node.
  s.playOnEnable = false;
  // Each sparkle emits 18 particles. The last are born at 0.15 seconds and live at most 1.4, so
  // they are gone long before the next event, 5 seconds after the previous one.
  s.bursts = {{0, 12}, {0.15f, 6}};
  s.lifetime = {0.8f, 1.4f};
  s.speed = {50, 170};
  s.size = {16, 34};
  s.rotation = {0, 90};
  s.shape = Engine::EmitShape::Circle;
  s.radius = 16;
  s.gravity = {0, -90};
  s.drag = 0.8f;
  s.sizeOverLifetime = Engine::AnimationCurve{{0, 0.4f}, {0.2f, 1}, {1, 0.2f}};
  s.colorOverLifetime = {{0, Engine::Color::FromHex(0xfffbd0)},
                         {0.5f, palette::kGold},
                         {1, palette::kGold.WithAlpha(0)}};
  s.sprite = "Ui/Sparkle";
  s.additive = true;
  return s;
}

// Fills the space between the side columns with the girl and the glow behind her, and connects the
// idle clip's event to her wand.
void Stage(GameObject& page) {
  auto& stage = skin::Node(page, "Stage");
  stage.GetTransform().Stretch(kColumnWidth, kStageBottom, kColumnWidth, kStageTop);
  auto& glow = skin::Glow(stage, "Glow", {900, 900}, 0.18f);
  glow.GetTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto& image = skin::Picture(stage, "Girl", "Home/Girl", kGirlArt);
  auto& node = image.GetGameObject();
  node.AddComponent<UI::FitInParent>(kGirlArt, kGirlMaxScale);
  auto& girl = node.AddComponent<UI::Girl>();
  auto& sparkles = skin::Node(node, "Sparkles");
  // A child of the girl anchored at a fraction of her art, about 0.84 across and 0.77 up, so the
  // sparkles stay on the wand's star as she sways and is resized.
  Place(sparkles, kWandStar, {0, 0});
  girl.particles = sparkles.AddComponent<Engine::UiParticles>(WandSparkles());
  auto& animator = node.AddComponent<Engine::Animator>(GirlIdle());
  animator.BindEvent(UI::Girl::kParticlesEvent, girl, &UI::Girl::PlayParticles);
}

void PlayBlock(GameObject& page, MenuSceneHomeScreen& home) {
  auto& block = skin::Node(page, "PlayBlock", kPlaySize);
  block.GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
  block.GetTransform().SetPivot({0.5f, 0});
  block.GetTransform().SetAnchoredPosition({0, kPlayBottom});
  // The pulse is on the wrapping block, which leaves the button's own scale alone. The level tag
  // is a sibling of the block, so it stands still.
  auto& breathe = block.AddComponent<Engine::Breathe>();
  breathe.period = 1.8f;
  breathe.amount = 0.03f;
  auto& play = skin::PillButton(block, "Play", Tr(texts::Play), skin::Tone::Green, kPlaySize);
  play.GetTransform().Stretch();
  skin::OnClick(play, home, &MenuSceneHomeScreen::StartNextLevel);

  auto& tag = skin::Node(page, "LevelTag", kLevelTagSize);
  tag.GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
  tag.GetTransform().SetPivot({0.5f, 0});
  tag.GetTransform().SetAnchoredPosition({0, kPlayBottom + kPlaySize.y + kLevelTagGap});
  Tag(tag, "Ui/ButtonPurple");
  auto& label = skin::Label(tag, "Text", "", 50, palette::kWhite, palette::kPurpleLip);
  label.GetTransform().Stretch(36, 18, 36, 6);
  // Empty until the home screen's UpdateNextLevel writes the level.
  home.nextLevelText = label;
}

// Builds the home page in the left half of the pages' node and returns it still inactive.
// BuildMenuCanvas has more fields to set before it switches the page on.
GameObject& HomePage(GameObject& pages, MenuScene& scene) {
  auto& page = skin::Node(pages, "HomeScreen");
  auto& t = page.GetTransform();
  t.SetAnchors({0, 0}, {0.5f, 1});
  t.SetSizeDelta({0, 0});
  page.SetActive(false);  // it wakes with its fields set
  auto& home = page.AddComponent<MenuSceneHomeScreen>();
  // Set before the blocks are built, since SideButtons passes the scene on.
  home.scene = scene;
  Stage(page);
  Logo(page);
  SideButtons(page, home);
  RushPanel(page, home);
  PlayBlock(page, home);
  TopBar(page, home);
  return page;
}

// Takes the right half of the pages' node, one viewport wide like the home page.
GameObject& LevelMapPage(GameObject& pages) {
  auto& page = skin::Node(pages, "MapPage");
  page.GetTransform().SetAnchors({0.5f, 0}, {1, 1});
  page.GetTransform().SetSizeDelta({0, 0});
  BuildLevelMapPage(page);
  // A developer build's level-skip panel; it hides itself at its first frame, as in normal play.
  if (page.GetWorld().HasTemplate(kLevelSkipPanelTemplate))
    page.GetWorld().Instantiate(kLevelSkipPanelTemplate, &page);
  return page;
}

void Tab(GameObject& bar, Engine::TabBar& tabs, MainMenuController& menu, int page,
         const char* icon, const Translations& caption) {
  auto& tab = skin::Node(bar, page == kHomePage ? "HomeTab" : "MapTab");
  // Page 0 gets the left half of the bar and page 1 the right half; a third page would need other
  // fractions here and in the pages' anchors.
  tab.GetTransform().SetAnchors({0.5f * page, 0}, {0.5f * (page + 1), 1});
  tab.GetTransform().SetSizeDelta({-2 * kTabInset, -kTabInset});
  // Together with the size above, this leaves a gap of 14 at the left, right and top, while the
  // tab stays flush with the bar's bottom.
  tab.GetTransform().SetAnchoredPosition({0, -kTabInset / 2});
  auto& hit = tab.AddComponent<Engine::Image>();
  // This invisible image gives the whole tab its touch area, since both background pictures below
  // ignore touches.
  hit.color = palette::kWhite.WithAlpha(0);
  auto& button = tab.AddComponent<Core::AnimatedButton>();
  button.onClick.AddPersistent(menu, &MainMenuController::ChangePage, page);
  auto& sound = tab.AddComponent<Core::PlaySound>();
  button.onClick.AddPersistent(sound, &Core::PlaySound::Play, std::string("Button"));
  auto& chosen = skin::Node(tab, "Chosen");
  chosen.GetTransform().Stretch();
  auto& chosenImage = chosen.AddComponent<Engine::Image>("Ui/Tab");
  chosenImage.type = Engine::Image::Type::Sliced;
  chosenImage.raycastTarget = false;
  auto& idle = skin::Node(tab, "Idle");
  idle.GetTransform().Stretch();
  auto& idleImage = idle.AddComponent<Engine::Image>("Ui/TabIdle");
  idleImage.type = Engine::Image::Type::Sliced;
  idleImage.raycastTarget = false;
  auto& picture = skin::Picture(tab, "Icon", icon, {kTabIconSize * 1.1f, kTabIconSize});
  Place(picture.GetGameObject(), {0.5f, 1}, {0, -kTabIconSize / 2 - 14});
  auto& label =
      skin::Label(tab, "Caption", Tr(caption), kTabTextSize, palette::kWhite, palette::kPurpleLip);
  // The tab is 156 high and the icon covers 14 to 98 from its top. The caption starts at 102 and
  // ends 8 above the bottom, which leaves 46 for text of size 38.
  label.GetTransform().Stretch(20, 8, 20, kTabIconSize + 18);
  // A tab's place in this list has to equal its page's index, so the tabs must be added in page
  // order.
  tabs.tabs.push_back({{}, chosen, idle});
}

void TabBar(GameObject& area, Engine::PagedView& pager, MainMenuController& menu) {
  auto& bar = skin::Node(area, "TabBar");
  auto& t = bar.GetTransform();
  t.SetAnchors({0, 0}, {1, 0});
  t.SetPivot({0.5f, 0});
  t.SetSizeDelta({0, kTabBarHeight});
  auto& back = bar.AddComponent<Engine::Image>("Ui/TabBar");
  back.type = Engine::Image::Type::Sliced;
  auto& tabs = bar.AddComponent<Engine::TabBar>();
  tabs.pager = pager;
  Tab(bar, tabs, menu, kHomePage, "Home/House", texts::HomeTab);
  Tab(bar, tabs, menu, kLevelMapPage, "Home/Map", texts::MapTab);
}

}  // namespace

// Has to run before the first of these popups is opened, as they are found by template name.
// Registering builds no popup: a builder such as the rate-us popup's runs on the root of each new
// instance.
void RegisterMenuTemplates(Engine::World& world) {
  RegisterRewardedAdsTemplates(world);
  RegisterBonusRushTemplates(world);
  Popups::RegisterConsentPopupTemplate(world);
  Popups::RegisterSettingsPopupTemplate(world);
  Popups::RegisterRateUsPopupTemplate(world);
  Popups::RegisterSeasonPassTemplates(world);
  Popups::RegisterDailyBonusPopupTemplate(world);
  Popups::RegisterSpinWheelTemplates(world);
  RegisterLevelSceneTemplate(world);
}

GameObject& BuildMenuCanvas(GameObject& canvas, MenuScene& scene) {
  // The background goes on the canvas itself, so it also fills the screen outside the safe area.
  skin::Background(canvas);
  auto& area = skin::Node(canvas, "SafeArea");
  area.GetTransform().Stretch();
  area.AddComponent<Engine::SafeArea>();

  auto& view = skin::Node(area, "Pager");
  // The view ends 156 above the bottom, so the pages reach 14 units behind the top of the 170-high
  // tab bar.
  view.GetTransform().Stretch(0, kTabBarHeight - kTabInset, 0, 0);
  view.AddComponent<Engine::RectMask>();
  auto& pager = view.AddComponent<Engine::PagedView>();
  pager.vertical = false;
  pager.startingPage = kHomePage;
  auto& glideSound = view.AddComponent<Core::PlaySound>();
  auto& pages = skin::Node(view, "Pages");
  // Twice the viewport's width, one width for each page; the pages' own anchors split it at 0.5.
  pages.GetTransform().SetAnchors({0, 0}, {2, 1});
  pages.GetTransform().SetSizeDelta({0, 0});
  pager.content = pages;
  pager.viewport = view;

  auto& menu = view.AddComponent<MainMenuController>();
  menu.scrollSnapBehaviour = pager;
  auto& home = HomePage(pages, scene);
  // The home screen locks this pager while the rewarded-ad tutorial runs.
  home.GetComponent<MenuSceneHomeScreen>()->mainMenuScrollRect = pager;
  auto& map = LevelMapPage(pages);
  pager.onGlideStarted.AddPersistent(glideSound, &Core::PlaySound::Play, std::string(kGlideSound));
  TabBar(area, pager, menu);
  auto& homeScreen = *home.GetComponent<MenuSceneHomeScreen>();
  // The tours need the ad widget that SideButtons added. The home page is still inactive, hence
  // the true, which includes inactive objects in the search. Without a widget no tours are built
  // and the sequence skips them.
  if (auto* ads = home.GetComponentInChildren<RewardedAdWidget>(true))
    BuildHomeTours(area, homeScreen, *ads);
  // Must stay after all the wiring above: it triggers OnEnable, and the first UpdateState begins
  // at once.
  home.SetActive(true);
  return map;
}

}  // namespace Palvenor::Game
