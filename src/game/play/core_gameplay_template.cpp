// The level-play screen as the player sees it: the dusk garden, the board in the middle, the HUD
// above it (the moves bubble, the goals panel under the level's pill, the score bar with its
// stars) and the booster bar's row below it with the pause button, each in the band the board
// keeps free. Positions are given in a HUD drawn 1080 x 470 and a booster row 1080 x 330, from
// their top left, and the layout scales them into their bands.

#include "game/play/core_gameplay_template.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "game/board/board_templates.hpp"
#include "game/board/gameplay_suggestions.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/texts.hpp"
#include "game/core/translated_text.hpp"
#include "game/play/bomb_helper_text.hpp"
#include "game/play/booster_bar.hpp"
#include "game/play/compliment_text.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/game_ui.hpp"
#include "game/play/goal_ui_element.hpp"
#include "game/play/hud_motion.hpp"
#include "game/play/play_layout.hpp"
#include "game/play/popups/in_game_settings_popup.hpp"
#include "game/player/adjust_canvas_to_resolution.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Game {
namespace {

using Engine::GameObject;
using Engine::Text;

constexpr glm::vec2 kHudSize{PlayLayout::kCanvasWidth, PlayLayout::kHudHeight};
constexpr glm::vec2 kBoosterSize{PlayLayout::kCanvasWidth, PlayLayout::kBoosterHeight};

// The moves bubble.
constexpr glm::vec2 kBubbleAt{168, 205};
constexpr glm::vec2 kBubbleSize{250, 265};
constexpr float kMovesTitleSize = 46;
constexpr float kMovesTitleMinSize = 28;
constexpr float kMovesSize = 112;
// The goals panel and the level's pill on its top rim.
constexpr glm::vec2 kPanelAt{690, 215};
constexpr glm::vec2 kPanelSize{710, 240};
constexpr glm::vec2 kPillAt{690, 92};
constexpr glm::vec2 kPillSize{390, 100};
constexpr float kPillTextSize = 50;
constexpr glm::vec2 kPillCaptionSize{350, 80};
constexpr float kPillWordGap = 14;
constexpr float kGoalSpacing = 14;
constexpr float kGoalsTopPadding = 46;
constexpr float kGoalWidgetHeight = 150;
// The score goal beside the others is the size of their icons and amounts; alone it is larger.
constexpr float kScoreStarSize = 112;
constexpr float kScoreTextSize = 54;
constexpr float kScoreOnlyStarSize = 120;
constexpr float kScoreOnlyTextSize = 72;
// The score bar.
constexpr glm::vec2 kBarAt{540, 400};
constexpr glm::vec2 kBarSize{940, 52};
constexpr float kBarScoreTextSize = 38;
constexpr glm::vec2 kStarSize{104, 104};
// The booster row: the bar's place on the left, the pause button on the right.
constexpr glm::vec2 kBoosterSlotAt{400, 165};
constexpr glm::vec2 kBoosterSlotSize{800, 300};
constexpr glm::vec2 kPauseAt{900, 165};
constexpr float kPauseSize = 150;
// A developer build's win cheat, above the pause button.
constexpr glm::vec2 kWinCheatAt{900, 40};
// The booster prompt over the goals, and the bomb-gem hint and tap-to-skip label over the board.
constexpr glm::vec2 kPromptSize{900, 130};
constexpr float kPromptTextSize = 50;
constexpr glm::vec2 kHintSize{960, 120};
constexpr float kHintTextSize = 44;
constexpr float kBombHintSeconds = 3;
constexpr float kOverlayDarkness = 0.62f;
// Compliment banners.
constexpr int kBanners = 2;
constexpr float kBannerTextSize = 84;
constexpr float kBannerSeconds = 1.3f;
constexpr float kBannerInSeconds = 0.28f;
constexpr float kBannerOutFrom = 0.95f;
constexpr float kBannerPeakScale = 1.12f;
constexpr float kBannerRise = 90;

// A point of a drawn box (from its top left, y down) as a child's position about its centre.
glm::vec2 At(glm::vec2 drawn, glm::vec2 box) {
  return {drawn.x - box.x / 2, box.y / 2 - drawn.y};
}

GameObject& Placed(GameObject& parent, std::string name, glm::vec2 at, glm::vec2 size,
                   glm::vec2 box) {
  auto& node = skin::Node(parent, std::move(name), size);
  node.GetTransform().SetAnchoredPosition(At(at, box));
  return node;
}

Text& AlignedLabel(GameObject& parent, std::string name, std::string_view text, float size,
                   Engine::HorizontalAlign align) {
  auto& label = skin::Label(parent, std::move(name), text, size);
  label.Style().horizontal = align;
  return label;
}

void BuildMovesBubble(GameObject& hud, GameUi& ui) {
  auto& bubble = skin::Picture(hud, "MovesBubble", "Ui/Bubble", kBubbleSize);
  bubble.GetTransform().SetAnchoredPosition(At(kBubbleAt, kHudSize));
  auto& title = skin::Node(bubble.GetGameObject(), "Title", {200, 60});
  // High enough that the tails of its letters clear the count below.
  title.GetTransform().SetAnchoredPosition({0, 72});
  ui.limitTitleText = skin::Label(title, "Text", Tr(texts::Moves), kMovesTitleSize);
  // One word on one line: a long one shrinks rather than breaking.
  ui.limitTitleText->Style().wrap = false;
  ui.limitTitleText->Style().minSize = kMovesTitleMinSize;
  auto& moves = skin::Node(bubble.GetGameObject(), "Limit", {210, 130});
  moves.GetTransform().SetAnchoredPosition({0, -18});
  ui.limitText = skin::Label(moves, "Text", "0", kMovesSize);
  PopMotion(moves, kStarPopTrigger);
}

void BuildGoalsPanel(GameObject& hud, GameUi& ui) {
  auto& panel = Placed(hud, "GoalsPanel", kPanelAt, kPanelSize, kHudSize);
  skin::Panel(panel);
  // The goal widgets in a row, and the score to reach after them, drawn as the score alone is.
  auto& goals = skin::Node(panel, "Goals");
  goals.GetTransform().Stretch(20, 16, 20, kGoalsTopPadding);
  skin::CentredRow(goals, kGoalSpacing);
  auto& group = skin::Node(goals, "GoalGroup", {0, kGoalWidgetHeight});
  auto& row = group.AddComponent<Engine::HorizontalLayoutGroup>();
  row.spacing = kGoalSpacing;
  row.childAlignment = Engine::ChildAlignment::MiddleCenter;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  group.AddComponent<Engine::ContentSizeFitter>().horizontalFit =
      Engine::ContentSizeFitter::Fit::PreferredSize;
  ui.goalGroup = group;
  ui.goalPrefab = kGoalWidgetTemplate;

  ui.scoreGoalItemText = BuildScoreGoal(goals, "ScoreGoal", kScoreStarSize, kScoreTextSize);
  ui.scoreGoalItem = *ui.scoreGoalItemText->GetGameObject().Parent();
  ui.scoreGoalItem->SetActive(false);
  ui.scoreGoalOnlyItemText =
      BuildScoreGoal(panel, "ScoreGoalOnly", kScoreOnlyStarSize, kScoreOnlyTextSize);
  ui.scoreGoalOnlyItem = *ui.scoreGoalOnlyItemText->GetGameObject().Parent();
  ui.scoreGoalOnlyItem->GetTransform().SetAnchoredPosition({0, -14});
  ui.scoreGoalOnlyItem->SetActive(false);
}

void BuildLevelPill(GameObject& hud, GameUi& ui) {
  auto& pill = Placed(hud, "LevelPill", kPillAt, kPillSize, kHudSize);
  auto& face = pill.AddComponent<Engine::Image>("Ui/ButtonPurple");
  face.type = Engine::Image::Type::Sliced;
  face.raycastTarget = false;
  // The word and the number, each as wide as it reads, centred together on the pill.
  auto& caption = skin::Node(pill, "Caption", kPillCaptionSize);
  caption.GetTransform().SetAnchoredPosition({0, 4});
  auto& row = skin::CentredRow(caption, kPillWordGap);
  row.controlChildWidth = row.controlChildHeight = row.childForceExpandHeight = true;
  auto& word = skin::Label(caption, "Word", TranslatedText::GetLevelText(), kPillTextSize);
  auto& number = skin::Label(caption, "Number", "1", kPillTextSize);
  // Each is as wide as it reads on one line.
  word.Style().wrap = number.Style().wrap = false;
  ui.levelText = number;
}

ProgressStar& BuildStar(GameObject& bar, std::string name) {
  auto& image = skin::Picture(bar, std::move(name), "Ui/StarEmpty", kStarSize);
  auto& star = image.GetGameObject().AddComponent<ProgressStar>();
  star.image = image;
  star.onSprite = "Ui/Star";
  star.offSprite = "Ui/StarEmpty";
  star.animator = PopMotion(image.GetGameObject(), kStarPopTrigger);
  return star;
}

void BuildScoreBar(GameObject& hud, GameUi& ui) {
  const skin::Bar bar = skin::ProgressBar(hud, "ScoreBar", kBarSize);
  bar.root->GetTransform().SetAnchoredPosition(At(kBarAt, kHudSize));
  auto& progress = bar.root->AddComponent<ProgressBar>();
  progress.progressBarImage = *bar.root->GetComponent<Engine::Image>();
  progress.progressSlider = *bar.fill;
  auto& score = skin::Node(*bar.root, "Score", {300, 56});
  score.GetTransform().SetAnchoredPosition({-kBarSize.x / 2 + 180, 2});
  ui.scoreText = AlignedLabel(score, "Text", "0", kBarScoreTextSize, Engine::HorizontalAlign::Left);
  progress.star1Image = BuildStar(*bar.root, "Star1");
  progress.star2Image = BuildStar(*bar.root, "Star2");
  progress.star3Image = BuildStar(*bar.root, "Star3");
  ui.progressBar = progress;
}

GameUi& BuildHud(GameObject& area) {
  auto& ui = area.AddComponent<GameUi>();
  BuildMovesBubble(area, ui);
  BuildGoalsPanel(area, ui);
  BuildLevelPill(area, ui);
  BuildScoreBar(area, ui);
  return ui;
}

void BuildBoosterRow(GameObject& area, GameScene& scene) {
  auto& slot = Placed(area, "BoosterBarSlot", kBoosterSlotAt, kBoosterSlotSize, kBoosterSize);
  scene.gameBoard->boosterBar = UI::BuildBoosterBar(slot, scene);
  auto& pause =
      skin::RoundButton(area, InGameSettingsPopup::kSettingsButtonName, "Ui/Pause", kPauseSize);
  pause.GetTransform().SetAnchoredPosition(At(kPauseAt, kBoosterSize));
  skin::OnClick(pause, scene, &GameScene::OnPauseButtonPressed);
  if (area.GetWorld().HasTemplate(kWinButtonTemplate)) {
    auto& cheat = area.GetWorld().Instantiate(kWinButtonTemplate, &area);
    cheat.GetTransform().SetAnchoredPosition(At(kWinCheatAt, kBoosterSize));
  }
}

// A dark navy pill with a white line of text, hidden or faded until it is wanted.
Text& Notice(GameObject& canvas, std::string name, std::string_view text, glm::vec2 size,
             float textSize) {
  auto& node = skin::Node(canvas, std::move(name), size);
  auto& back = node.AddComponent<Engine::Image>("Ui/CoinBar");
  back.type = Engine::Image::Type::Sliced;
  back.raycastTarget = false;
  auto& inner = skin::Node(node, "Text");
  inner.GetTransform().Stretch(40, 10, 40, 10);
  return skin::Label(inner, "Label", text, textSize, skin::palette::kWhite);
}

void BuildOverlays(GameObject& backCanvas, GameObject& canvas, GameObject& hud, GameScene& scene,
                   Common::GameBoard& board) {
  // The booster overlay darkens the garden behind the board, so the board stands out.
  auto& overlay = skin::Node(backCanvas, "BoosterOverlay");
  overlay.GetTransform().Stretch();
  auto& dark = overlay.AddComponent<Engine::Image>();
  dark.color = skin::palette::kBackdrop.WithAlpha(kOverlayDarkness);
  auto& overlayGroup = overlay.AddComponent<Engine::CanvasGroup>();
  overlayGroup.alpha = 0;
  overlayGroup.blocksRaycasts = false;
  scene.ingameBoosterPanel = dark;

  // The prompt sits on the HUD, which darkens under it with the garden: only the board and the
  // booster bar stay bright.
  auto& promptNode = skin::Node(hud, "BoosterPrompt");
  promptNode.GetTransform().Stretch();
  auto& hudDark = promptNode.AddComponent<Engine::Image>();
  hudDark.color = skin::palette::kBackdrop.WithAlpha(kOverlayDarkness);
  hudDark.raycastTarget = false;
  auto& promptGroup = promptNode.AddComponent<Engine::CanvasGroup>();
  promptGroup.alpha = 0;
  promptGroup.blocksRaycasts = false;
  promptNode.SetActive(false);
  auto& prompt =
      Notice(promptNode, "Prompt", Tr(texts::SwitchPrompt), kPromptSize, kPromptTextSize);
  scene.ingameBoosterText = prompt;

  auto& hint = Notice(canvas, "BombHelper", Tr(texts::BombGemHint), kHintSize, kHintTextSize);
  auto& hintNode = *hint.GetGameObject().Parent()->Parent();
  auto& helper = canvas.AddComponent<BombHelperText>();
  helper.ShowTime = kBombHintSeconds;
  helper.bombHelperText = hintNode;
  hintNode.SetActive(false);

  auto& skip = Notice(canvas, "TapToSkip", Tr(texts::TapToSkip), kHintSize, kHintTextSize);
  auto& skipNode = *skip.GetGameObject().Parent()->Parent();
  skipNode.SetActive(false);
  board.tapToSkipText = skipNode;
}

void BuildBanner(GameObject& root) {
  root.GetTransform().MakeRect();
  auto& banner = root.AddComponent<ComplimentText>();
  auto& image = root.AddComponent<Engine::Image>("Ui/ComplimentGood");
  image.raycastTarget = false;
  image.SetNativeSize();
  banner.complimentImage = image;
  banner.goodSprite = "Ui/ComplimentGood";
  banner.superSprite = "Ui/ComplimentSuper";
  banner.yummySprite = "Ui/ComplimentYummy";
  auto& word = skin::Node(root, "Word");
  word.GetTransform().Stretch(70, 46, 70, 36);
  banner.complimentLabel = skin::Label(word, "Text", Tr(texts::ComplimentGood), kBannerTextSize,
                                       skin::palette::kWhite, skin::palette::kPurpleLip);
  root.AddComponent<Engine::CanvasGroup>();
  static const auto controller = [] {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->AddState("Show", Engine::AnimationClip("ComplimentShow", kBannerSeconds)
                            .Scale("", {{0, 0.3f, Engine::Ease::OutBack},
                                        {kBannerInSeconds, kBannerPeakScale, Engine::kSmooth},
                                        {kBannerInSeconds * 2, 1}})
                            .MoveAnchored("", {{0, {0, 0}},
                                               {kBannerOutFrom, {0, 0}, Engine::Ease::InQuad},
                                               {kBannerSeconds, {0, kBannerRise}}})
                            .FadeGroup("", {{0, 0, Engine::Ease::OutQuad},
                                            {kBannerInSeconds / 2, 1},
                                            {kBannerOutFrom, 1, Engine::Ease::InQuad},
                                            {kBannerSeconds, 0}}));
    return std::shared_ptr<const Engine::AnimatorController>(std::move(c));
  }();
  root.AddComponent<Engine::Animator>(controller);
  root.AddComponent<Core::AutoKillPooled>().time = kBannerSeconds + 0.05f;
}

// A canvas over the whole screen on the UI layer, fitted as the board's camera sees it.
Engine::Canvas& ScreenCanvas(GameObject& object, Engine::Camera& camera, int order) {
  object.GetTransform().MakeRect();
  auto& canvas = object.AddComponent<Engine::Canvas>();
  canvas.worldCamera = camera;
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = order;
  object.AddComponent<UI::AdjustCanvasToResolution>();
  return canvas;
}

void BuildCoreGameplay(GameObject& root) {
  Engine::World& world = root.GetWorld();
  auto& camera = world.CreateObject("Camera", &root).AddComponent<Engine::Camera>();

  auto& backObject = world.CreateObject("BackCanvas", &root);
  backObject.GetTransform().MakeRect();
  auto& back = backObject.AddComponent<Engine::Canvas>();
  back.worldCamera = camera;
  back.sortingLayer = "Background";
  backObject.AddComponent<UI::AdjustCanvasToResolution>();
  skin::Background(backObject);

  auto& board =
      *world.Instantiate(Common::kGameBoardTemplate, &root).GetComponent<Common::GameBoard>();
  board.mainCamera = camera;

  auto& canvasObject = world.CreateObject("GameUICanvas", &root);
  Engine::Canvas& canvas = ScreenCanvas(canvasObject, camera, 0);
  // The popups stand on a canvas of their own, over the HUD's and over a tutorial's veil.
  auto& popupObject = world.CreateObject("Canvas", &root);
  Engine::Canvas& popups = ScreenCanvas(popupObject, camera, GameScene::kPopupCanvasOrder);

  auto& scene = root.AddComponent<GameScene>();
  scene.canvas = popups;
  scene.hudCanvas = canvas;
  scene.gameBoard = board;
  scene.fxPool = board.fxPool;

  auto& hudArea = skin::Node(canvasObject, "Hud", kHudSize);
  GameUi& ui = BuildHud(hudArea);
  scene.gameUi = ui;
  auto& boosterArea = skin::Node(canvasObject, "BoosterRow", kBoosterSize);
  BuildBoosterRow(boosterArea, scene);
  auto& layout = canvasObject.AddComponent<PlayLayout>();
  layout.board = board;
  layout.hudArea = hudArea;
  layout.boosterArea = boosterArea;
  BuildOverlays(backObject, canvasObject, hudArea, scene, board);

  board.gameScene = scene;
  board.gameUi = ui;
  // The hint of a possible move after a while without one.
  root.AddComponent<GameplaySuggestions>().gameBoard = board;

  // The banners come from the board's effects, so a level reset takes them back.
  auto& pool = world.CreateObject("ComplimentText Pool", &board.fxPool->GetGameObject())
                   .AddComponent<Core::ObjectPool>();
  pool.templateName = kComplimentTextTemplate;
  pool.initialSize = kBanners;
  board.fxPool->complimentTextPool = pool;
  if (world.HasTemplate(kLevelTutorialsTemplate)) world.Instantiate(kLevelTutorialsTemplate, &root);
}

}  // namespace

void RegisterCoreGameplayTemplate(Engine::World& world) {
  RegisterGoalWidgetTemplate(world);
  world.RegisterTemplate(kComplimentTextTemplate, BuildBanner);
  world.RegisterTemplate(StateManager::kGameplayTemplate, BuildCoreGameplay);
}

}  // namespace Palvenor::Game
