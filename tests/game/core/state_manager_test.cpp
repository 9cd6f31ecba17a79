/*
 * Switches the menu scene between its levels and gameplay states and checks what is shown,
 * announced and heard on the way. ChangeState is a task that covers the screen with the loading
 * overlay, swaps the states under it and ends when the overlay is hidden again, so it needs
 * frames: Switch starts it and Run steps the world until it is done. Listeners on both states
 * write their on and off events to log in order. The fixture finishes the overlay's first reveal,
 * so each test starts with levels showing on a clear screen.
 */
#include <gtest/gtest.h>

#include "../support/level_states.hpp"
#include "../support/sound_world.hpp"
#include "engine/core/world.hpp"
#include "game/board/board_templates.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/state_loader.hpp"
#include "game/core/state_manager.hpp"
#include "game/play/core_gameplay_template.hpp"
#include "game/skin/templates/framework_templates.hpp"

namespace Palvenor::Game {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPatience = 600;

// The menu scene's switcher over the real overlay and level-play template: "levels" shows, and
// every enable and disable event is written down.
class StateSwitchTest : public ::testing::Test {
 protected:
  StateSwitchTest() {
    RegisterLoadingOverlayTemplate(world);
    Common::RegisterBoardTemplates(world, {});
    RegisterCoreGameplayTemplate(world);
    Core::RegisterSoundTemplates(world);
    // Effects play only while this switch is 1, and the tests need to hear the loading sound.
    Engine::Prefs().SetInt(Core::kSoundEnabledKey, 1);
    world.Instantiate(Core::kSoundManagerTemplate);
    loader = world.Instantiate(StateLoader::kTemplate).GetComponent<StateLoader>();
    auto& levels = world.CreateObject("Levels");
    auto& levelsCamera = world.CreateObject("Camera", &levels).AddComponent<Engine::Camera>();
    manager = &Testing::AddLevelStates(world, levels, levelsCamera);
    for (auto& state : manager->States) {
      // The name is copied into each listener, which may run long after this loop has moved on.
      std::string name = state.name;
      state.onEnable.AddListener([this, name] { log.push_back(name + " on"); });
      state.onDisable.AddListener([this, name] { log.push_back(name + " off"); });
    }
    auto reveal = loader->CompleteLoadingAnimation();  // the overlay starts covered
    Run(reveal);
  }

  void Run(Engine::Task<>& task) {
    for (int frame = 0; frame < kPatience && !task.IsDone(); ++frame) world.Frame(kFrame, {});
    // A failed ASSERT only leaves Run, not the test that called it.
    ASSERT_TRUE(task.IsDone());
  }
  void Switch(const char* state) {
    auto change = manager->ChangeState(state);
    Run(change);
    // Run is content with a task that has failed, since that is done too. Result throws the error,
    // so a failed switch does not pass unnoticed.
    change.Result();
  }
  // The order is the one in which AddLevelStates lists the states: levels first, then gameplay.
  StateManager::StateConfig& Levels() { return manager->States[0]; }
  StateManager::StateConfig& Gameplay() { return manager->States[1]; }
  int GameplayRoots() const {
    int count = 0;
    // The comparison adds 1 for a root with the template's name and 0 for the others.
    for (auto* root : world.Roots()) count += root->Name() == StateManager::kGameplayTemplate;
    return count;
  }

  // What the world hears lives longer than the world, which speaks to it as it is torn down.
  std::vector<std::string> log;
  std::vector<bool> heard;
  Testing::SoundWorld ears{{{StateLoader::kLoadingSound, 0.5}}};
  Engine::World& world = ears.world;
  std::vector<std::string> Sounds() const { return ears.audio.Started(); }
  StateLoader* loader = nullptr;
  StateManager* manager = nullptr;
};

TEST_F(StateSwitchTest, TheLevelPlayRootIsMadeOnceAndTellsWhenItGoesOnAndOff) {
  Switch(StateManager::kGameplay);
  ASSERT_TRUE(Gameplay().root);
  EXPECT_TRUE(Gameplay().camera && Gameplay().camera->Enabled());
  EXPECT_FALSE(Levels().camera->Enabled());
  EXPECT_FALSE(Levels().root->ActiveSelf());
  EXPECT_FALSE(manager->tempCamera->GetGameObject().ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"levels off", "gameplay on"}));
  EXPECT_EQ(Sounds(), std::vector<std::string>{StateLoader::kLoadingSound});

  // The level-play root only exists after the first switch, so the listener misses that one and
  // hears just the next two: off for levels, on for gameplay.
  Gameplay().root->GetComponent<LifecycleEvents>()->OnStateChanged().Subscribe(
      nullptr, [this](bool on) { heard.push_back(on); });
  Switch(StateManager::kLevels);
  Switch(StateManager::kGameplay);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(GameplayRoots(), 1);
  EXPECT_EQ(Gameplay().root->GetComponentsInChildren<LifecycleEvents>(true).size(), 1u);
}

TEST_F(StateSwitchTest, TheNewStateIsAnnouncedUnderTheCoverOnceItHasSettled) {
  // Below zero means not seen yet, as world time does not run below zero.
  double coveredAt = -1, announcedAt = -1;
  bool coveredWhenAnnounced = false;
  Gameplay().onEnable.AddListener([&] {
    announcedAt = world.Time();
    coveredWhenAnnounced = loader->animator->IsInState("Covered");
  });
  auto change = manager->ChangeState(StateManager::kGameplay);
  for (int frame = 0; frame < kPatience && !change.IsDone(); ++frame) {
    world.Frame(kFrame, {});
    // The first frame that finds the flag down counts as the moment of cover, and later frames
    // leave it alone.
    if (coveredAt < 0 && !loader->loadingStarting) coveredAt = world.Time();
  }
  ASSERT_TRUE(change.IsDone());
  EXPECT_TRUE(coveredWhenAnnounced);
  // The small allowance is for rounding in the summed frame times. The upper limit leaves three
  // frames, 0.05 s, for steps that each wait for the next frame.
  EXPECT_GE(announcedAt - coveredAt, StateManager::kSettleSeconds - 1e-9);
  EXPECT_LE(announcedAt - coveredAt, StateManager::kSettleSeconds + 3 * kFrame);
  EXPECT_TRUE(loader->animator->IsInState("Hidden")) << "the switch ends once the screen is clear";
}

TEST_F(StateSwitchTest, SwitchingToTheShowingStateRaisesItsDisableThenItsEnable) {
  // Levels is showing already, so the switch has to put the same state off and on again and leave
  // its root and camera working.
  Switch(StateManager::kLevels);
  EXPECT_EQ(log, (std::vector<std::string>{"levels off", "levels on"}));
  EXPECT_TRUE(Levels().root->ActiveInHierarchy());
  EXPECT_TRUE(Levels().camera->Enabled());
  EXPECT_EQ(manager->ShowingState(), &Levels());
}

TEST_F(StateSwitchTest, AnUnknownStateIsAnErrorThatChangesNothing) {
  auto change = manager->ChangeState("shop");
  ASSERT_TRUE(change.IsFaulted()) << "before the overlay starts";
  EXPECT_THROW(change.Result(), std::runtime_error);
  // One second of frames gives anything that was started by mistake time to show up as an event, a
  // sound or a moving overlay.
  for (int frame = 0; frame < 60; ++frame) world.Frame(kFrame, {});
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(loader->animator->IsInState("Hidden"));
  EXPECT_EQ(manager->ShowingState(), &Levels());
}

}  // namespace
}  // namespace Palvenor::Game
