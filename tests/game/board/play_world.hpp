/*
 * Lets a test play the board with pointer input and read back what came of it. The constructor
 * wires the views and timings into the board; Build then draws a level, which has to come before
 * any touch because cells are turned into pixels through the board's own positions. Each touch
 * helper runs whole engine frames, in which the screen's Update passes the input on to the board.
 * Results are read from the recorded lists and counters, which pile up until the test clears them.
 */
#pragma once
// A board world that is played: a camera to touch it through, a level-play screen that routes
// each frame's touch to the board as the real one does (normal, booster or switch mode) and
// records what the board asks of it, a HUD and a booster button that record what they show,
// the app manager for analytics, and ears for the board's sounds.

#include <memory>
#include <string>
#include <vector>

#include "../support/board_world.hpp"
#include "../support/sound_world.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer2d.hpp"
#include "game/board/pieces/special_block.hpp"
#include "game/core/sound/sound_templates.hpp"

namespace Palvenor::Game::Testing {

// Booster mode is a plain flag here: Arm turns it on, and it stays on until something calls
// DisableBoosterMode.
class StandInScreen final : public Engine::Component, public Common::IBoardScreen {
  LUMI_COMPONENT(StandInScreen)
 public:
  Engine::Ref<Common::GameBoard> board;
  // Not owned. Update reads it without a check in booster mode, so the mode is entered through
  // Arm, which sets both. It keeps its value after the mode ends.
  Common::IBoosterButton* button = nullptr;
  bool boosterMode = false;
  int disabled = 0;
  int winPopups = 0;
  std::vector<std::string> popups;

  void Arm(Common::IBoosterButton& armed) {
    button = &armed;
    boosterMode = true;
  }
  Engine::Task<> CheckEndGame(int) override { co_return; }
  Engine::Task<> OpenWinPopup() override {
    ++winPopups;
    co_return;
  }
  bool IsBoosterMode() const override { return boosterMode; }
  // Counts every call, even one made when the mode is already off, so a test can tell one call
  // from two.
  void DisableBoosterMode() override {
    boosterMode = false;
    ++disabled;
  }
  Engine::Task<> OpenPopup(std::string name) override {
    popups.push_back(std::move(name));
    co_return;
  }

 protected:
  void Awake() override { SetUpdating(true); }
  // The mode is looked at once for each frame, so exactly one of the three handlers runs. A board
  // that is gone is skipped.
  void Update() override {
    auto* live = board.TryGet();
    if (!live) return;
    // The press that ends the awarding is not used up: the same frame still goes on to the handler
    // below, which sees it too.
    if (live->CanSkipAwarding() && GetWorld().Input().pressed) live->EndAwardingSpecialCandies();
    if (!boosterMode)
      live->HandleInput();
    else if (button->GetBoosterType() == Common::BoosterType::Switch)
      live->HandleSwitchBoosterInput(*button);
    else
      live->HandleBoosterInput(*button);
  }
};

class PlayHud final : public Engine::Component, public Common::IBoardHud {
  LUMI_COMPONENT(PlayHud)
 public:
  // Keeps each limit shown, in order, so a test can follow the countdown; the score keeps just the
  // latest value.
  std::vector<int> limits;
  int score = 0;
  void SetLimitType(Common::LimitType) override {}
  void SetLimit(int limit) override { limits.push_back(limit); }
  void SetLevel(int) override {}
  void SetScore(int value) override { score = value; }
  void SetGoals(const Common::Level&, bool) override {}
  void InitializeProgressBar(int, int, int) override {}
  void SetProgressBar(int) override {}
  void UpdateGoals(const Common::GameState&) override {}
  // The HUD's own object stands in for the goal group, so the board gets a real object. The screen
  // and the button sit on that same object.
  Engine::GameObject* GoalGroup() override { return &GetGameObject(); }
};

class PlayButton final : public Engine::Component, public Common::IBoosterButton {
  LUMI_COMPONENT(PlayButton)
 public:
  // Lollipop goes through the general booster handler; set this to Switch to have the screen use
  // the switch handler instead.
  Common::BoosterType type = Common::BoosterType::Lollipop;
  std::vector<int> amounts;
  Common::BoosterType GetBoosterType() const override { return type; }
  void UpdateAmount(int amount) override { amounts.push_back(amount); }
};

class PlayWorld {
 public:
  explicit PlayWorld(Common::MechanicFactory mechanics = {}) : world(std::move(mechanics)) {
    Engine::World& w = world.game.world;
    // Called from the body because the audio needs a finished engine world, although the audio
    // member is declared ahead of it. Until this call the pointer is null.
    ListenForSounds(w);
    auto& camera = w.CreateObject("Camera").AddComponent<Engine::Camera>();
    // Half the height of the view, so the camera shows 1920 units from top to bottom.
    camera.orthographicSize = kCameraHalfHeight;
    Common::GameBoard& board = world.Board();
    board.mainCamera = camera;
    auto& views = w.CreateObject("Views");
    screen = &views.AddComponent<StandInScreen>();
    hud = &views.AddComponent<PlayHud>();
    button = &views.AddComponent<PlayButton>();
    screen->board = board;
    board.gameScene = *screen;
    board.gameUi = *hud;
    world.game.StartManager();
    // Taken by reference, so the timings below change the board's own configuration and tests can
    // wait by the constants.
    auto& config = board.gameConfig;
    config.swapSpeed = kSwap;
    config.wrongSwapSpeed = kWrongSwap;
    config.gravityFallSpeed = kFall;
    config.applyGravityDelay = kFall;
    config.explodeGeneratedTilesDelayBefore = kFall;
  }

  Common::GameBoard& Board() { return world.Board(); }
  void Build(const std::vector<std::string>& pieces, const std::vector<std::string>& elements = {},
             std::vector<Common::CandyColor> colors = {}) {
    world.Build(pieces, elements, std::move(colors));
  }
  std::vector<std::string> Rows() const { return world.Rows(); }

  // The screen pixel over the centre of a cell.
  glm::vec2 Pixel(int x, int y) const {
    // Goes through the world's board reference because this method is const and Board() is not.
    const Common::GameBoard& board = *world.board;
    return board.mainCamera->WorldToScreen(board.tilePositions[board.CellIndex(x, y)],
                                           world.game.device.screen);
  }
  // Advances the world by one fixed frame with this input, so every touch helper also moves time
  // on: a Press followed by a Release costs two frames.
  void Frame(const Engine::InputFrame& input) { world.game.world.Frame(GameWorld::kFrame, input); }
  // Sets both flags: pressed marks the frame in which the touch begins, and down says that it is
  // held. Hold repeats down alone, so it does not begin a second touch.
  void Press(int x, int y) { Frame({.pointer = Pixel(x, y), .down = true, .pressed = true}); }
  void Hold(int x, int y) { Frame({.pointer = Pixel(x, y), .down = true}); }
  void Release(int x, int y) { Frame({.pointer = Pixel(x, y), .released = true}); }
  void Tap(int x, int y) {
    // The touch begins and ends inside a single frame, so it is already up when the frame is read.
    Frame({.pointer = Pixel(x, y), .down = false, .pressed = true, .released = true});
  }
  // Press on one cell and move onto the next, still held.
  void Drag(int fromX, int fromY, int toX, int toY) {
    // Takes two frames and leaves the pointer down; the caller follows with Release when the
    // gesture should end.
    Press(fromX, fromY);
    Hold(toX, toY);
  }
  void Step(int frames = 1) { world.Step(frames); }
  void Run(double seconds) { world.Run(seconds); }

  // A block or collectable standing in a cell, as its mechanic would place it.
  template <class Kind = Common::SpecialBlock>
  Kind& PlaceBlock(int x, int y) {
    // The tag, renderer and collider are put on before the piece component, so they are already
    // there when it is added.
    auto& object = world.game.world.CreateObject("Block");
    object.SetTag(Common::Tile::kTag);
    object.AddComponent<Engine::SpriteRenderer>();
    object.AddComponent<Engine::BoxCollider2D>().size = {kCell, kCell};
    auto& block = object.AddComponent<Kind>();
    Common::GameBoard& board = Board();
    // The former piece is switched off but neither destroyed nor given back to a pool. A cell that
    // holds nothing has no piece to hide.
    if (auto* old = board.GetTile(x, y)) old->SetActive(false);
    board.SetTile(&object, x, y);
    // Filling the slot does not by itself show where the block stands, so the object is also moved
    // to the cell's centre.
    object.GetTransform().SetPosition(board.tilePositions[board.CellIndex(x, y)]);
    return block;
  }

  std::vector<std::string> Sounds() const { return audio->Started(); }
  int Played(const std::string& name) const {
    const auto started = Sounds();
    // Counts whole names: "Trellowin" does not include "Trellowin.2" or "Trellowin.3".
    return static_cast<int>(std::count(started.begin(), started.end(), name));
  }

  static constexpr float kCameraHalfHeight = 960;
  static constexpr float kCell = 112;
  static constexpr float kSwap = 0.2f;
  static constexpr float kWrongSwap = 0.15f;
  static constexpr float kFall = 0.1f;

  // Before the world, which stops its voices as it is torn down.
  std::unique_ptr<TimedSilentAudio> audio;
  BoardWorld world;
  // These three point at components that the world owns, so they are valid for as long as it
  // lives.
  StandInScreen* screen = nullptr;
  PlayHud* hud = nullptr;
  PlayButton* button = nullptr;

 private:
  void ListenForSounds(Engine::World& w) {
    audio = std::make_unique<TimedSilentAudio>(w);
    const auto& folder = world.game.folder;
    // The clips are empty files: each gives the bank a name to find and no sound data. A clip that
    // a test wants to hear needs its name in this list.
    for (const char* clip :
         {"Error", "woosh", "Trellowin", "Trellowin.2", "Trellowin.3", "CandyFalling",
          "BoosterCreated", "BoosterAward", "Win", "ColorBomb", "LineVerticalHorizontal",
          "CandyWrap", "BombBooster", "LollipopBooster", "ColorBombBooster"})
      folder.Write(std::string("sounds/") + clip + ".wav", "");
    w.AddSystem<Engine::SoundBank>(audio.get(), folder.Path() / "sounds");
    // Set before the sound manager is created, so sound is already on when it starts.
    Engine::Prefs().SetInt("sound_enabled", 1);
    // The templates have to be registered first, since the next line creates the manager from one
    // of them.
    Core::RegisterSoundTemplates(w);
    w.Instantiate(Core::kSoundManagerTemplate);
  }
};

}  // namespace Palvenor::Game::Testing
