// The props the in-level tutorials share: a dark veil over the whole screen, three text panels
// and the pointing hand; and the shipped list of tutorials, in priority order, with the levels
// they run on.

#include "game/tutorials/tutorials_template.hpp"

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/play/game_scene.hpp"
#include "game/play/play_layout.hpp"
#include "game/skin/skin.hpp"
#include "game/tutorials/element_tutorials.hpp"
#include "game/tutorials/level_tutorials.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::Game::Tutorials {
namespace {

using Engine::GameObject;

// The veil's order is the base of every raise; raised pieces draw at base + 1 on its layer. It
// lies on the HUD's layer, above the HUD's canvas, so that one veil darkens the board, the
// garden around it, the HUD and the booster row alike: the pieces' layer is cut to the board
// and would leave the bands between the board and the HUD bright.
constexpr int kCoverBase = 5;
constexpr const char* kCoverLayer = "UI";
constexpr glm::vec2 kCoverSize{6000, 6000};
// The texts stand above everything they could point at.
constexpr int kLabelOrder = 40;
constexpr glm::vec2 kLabelSize{980, 190};
constexpr float kLabelTextSize = 48;
// Below the HUD (over the board's top two rows), above the booster row (over the board's last
// two and a half rows, clear of the sixth row that tutorials light up), and in the middle of the
// screen, raised clear of the goals popup and the ribbon on its top edge: a level's first text
// shows as that popup starts to close, and it shrinks where it stood, in the middle.
constexpr float kTopLabelBelowHud = 10;
constexpr float kBottomLabelAboveBoosters = 285;
constexpr float kMiddleLabelAboveCentre = 380;
// The hand is drawn in cells: its picture one cell wide, the fingertip at its lower edge,
// 0.42 cells from the pivot. Unrotated it points down; at rest it is turned to point left.
constexpr glm::vec2 kHandSize{0.95f, 1.2f};
constexpr float kFingertipFromPivot = 0.42f;
constexpr float kHandRestRotation = -90;
constexpr int kHandOrder = 50;
// The hand stands above the texts, and the popups above them all: a popup opened during a
// tutorial is drawn over its veil, raised pieces, texts and hand.
static_assert(kLabelOrder < kHandOrder && kHandOrder < GameScene::kPopupCanvasOrder);

struct Shipped {
  int level;
  Engine::Ref<TutorialBase> (*add)(GameObject& root, int level);
};

template <class T>
Engine::Ref<TutorialBase> Add(GameObject& root, int level) {
  auto& object = root.GetWorld().CreateObject("", &root);
  auto& tutorial = object.AddComponent<T>();
  tutorial.TutorialKey = std::string(tutorial.TypeName());
  object.SetName(tutorial.TutorialKey);
  tutorial.TutorialLevel = level;
  return Engine::Ref<TutorialBase>(&tutorial);
}

// In priority order. The Cross tutorial runs on the Cross booster's start level, which the data
// migration of old players also reads.
constexpr Shipped kShipped[] = {
    {1, &Add<StartTutorial>},
    {4, &Add<LineBonusTutorial>},
    {5, &Add<BombBonusTutorial>},
    {6, &Add<LollipopHelperTutorial>},
    {8, &Add<ColorBombBonusTutorial>},
    {11, &Add<BombHelperTutorial>},
    {21, &Add<CrossHelperTutorial>},
    // The board elements, each on the first level that has it.
    {13, &Add<UnderLayerTutorial>},
    {17, &Add<LayerBlockTutorial>},
    {23, &Add<DropTutorial>},
    {26, &Add<CrystalUnderGemTutorial>},
    {29, &Add<BallTutorial>},
    {32, &Add<AmberTutorial>},
    {35, &Add<MulticolorBoxTutorial>},
    {38, &Add<WaterLillyTutorial>},
    {41, &Add<DropGeneratorTutorial>},
    {44, &Add<LampTutorial>},
    {47, &Add<PoisonedIceTutorial>},
    {50, &Add<ItemsGeneratorTutorial>},
    {53, &Add<ColorfulDropTutorial>},
    {56, &Add<GemBombTutorial>},
    {59, &Add<ColorGenTutorial>},
    {62, &Add<KeyPathTutorial>},
    {65, &Add<LampGeneratorTutorial>},
    {68, &Add<ScarabsTutorial>},
    {71, &Add<ConnectedObsTutorial>},
    {74, &Add<SyrupGeneratorTutorial>},
    {77, &Add<LinkedObsTutorial>},
    {80, &Add<RBGenTutorial>},
    {83, &Add<NMGeneratorTutorial>},
    {86, &Add<MovablelillyTutorial>},
};

GameObject& LabelPanel(GameObject& parent, std::string name, glm::vec2 at) {
  auto& label = skin::Node(parent, std::move(name), kLabelSize);
  label.GetTransform().SetAnchoredPosition(at);
  auto& canvas = label.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = kLabelOrder;
  auto& back = label.AddComponent<Engine::Image>("Tutorial/Label");
  back.type = Engine::Image::Type::Sliced;
  back.raycastTarget = false;
  auto& inner = skin::Node(label, "Text");
  inner.GetTransform().Stretch(60, 30, 60, 30);
  skin::InkLabel(inner, "Label", "", kLabelTextSize);
  label.SetActive(false);
  return label;
}

GameObject& BuildHand(GameObject& root) {
  Engine::World& world = root.GetWorld();
  auto& hand = world.CreateObject("Handle", &root);
  hand.GetTransform().SetLocalRotation(kHandRestRotation);
  auto& picture = world.CreateObject("Picture", &hand);
  picture.GetTransform().SetLocalPosition({0, kHandSize.y / 2 - kFingertipFromPivot});
  auto& sprite = picture.AddComponent<Engine::SpriteRenderer>("Tutorial/Hand");
  sprite.SetSize(kHandSize);
  sprite.SetSortingLayer(kCoverLayer);
  sprite.SetSortingOrder(kHandOrder);
  hand.SetActive(false);
  return hand;
}

void BuildTutorials(GameObject& root) {
  Engine::World& world = root.GetWorld();
  GameObject* screenRoot = root.Parent();
  auto* scene = screenRoot ? screenRoot->GetComponent<GameScene>() : nullptr;
  auto* layout = screenRoot ? screenRoot->GetComponentInChildren<PlayLayout>(true) : nullptr;
  if (!scene || !layout) return;
  Common::GameBoard& board = *scene->gameBoard;

  auto& manager = root.AddComponent<TutorialManager>();
  manager.Board = board;
  manager.gameUi = scene->gameUi;

  auto& cover = world.CreateObject("GameFieldCover", &root);
  auto& veil = cover.AddComponent<Engine::SpriteRenderer>("Tutorial/Cover");
  veil.SetSize(kCoverSize);
  veil.SetSortingLayer(kCoverLayer);
  veil.SetSortingOrder(kCoverBase);
  manager.GameFieldCover = cover;
  GameObject& hud = *layout->hudArea;
  GameObject& boosters = *layout->boosterArea;

  manager.TextTop =
      LabelPanel(hud, "TutorialTextTop",
                 {0, -PlayLayout::kHudHeight / 2 - kTopLabelBelowHud - kLabelSize.y / 2});
  manager.MiddleBottom =
      LabelPanel(boosters, "TutorialTextMiddleBottom",
                 {0, PlayLayout::kBoosterHeight / 2 + kBottomLabelAboveBoosters});
  GameObject* canvas = hud.Parent();
  manager.MiddleCenter =
      LabelPanel(canvas ? *canvas : hud, "TutorialTextMiddleCenter", {0, kMiddleLabelAboveCentre});
  manager.Handle = BuildHand(root);

  for (const Shipped& shipped : kShipped)
    manager.Tutorials.push_back(shipped.add(root, shipped.level));
  board.tutorialManager = manager;
  manager.ShowCover(false);
}

}  // namespace

void RegisterTutorialTemplates(Engine::World& world) {
  world.RegisterTemplate(kLevelTutorialsTemplate, BuildTutorials);
}

}  // namespace Palvenor::Game::Tutorials
