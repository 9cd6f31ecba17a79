/*
 * Plays sounds through the sound manager in a SoundWorld, whose audio records the voices started
 * and still playing with their volume and start time. StartSound builds the manager and the music
 * object from their templates and runs one frame. From then on a play passes the stored sound
 * switch and the manager's table of names, and gets a SoundFx player that goes back to the pool
 * after its clip and a margin. Music obeys a switch of its own, which changes only its volume.
 * Switches that matter at the start must be stored before StartSound is called.
 */
#include "game/core/sound/sound_manager.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "../support/sound_world.hpp"
#include "engine/core/log.hpp"
#include "game/core/sound/play_sound.hpp"
#include "game/core/sound/sound_fx.hpp"
#include "game/core/sound/sound_switches.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/sound/sprite_swapper.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Core {
namespace {

using Game::Testing::SoundWorld;

constexpr double kButton = 0.25;
constexpr double kLong = 1.0;
// Clip names with their lengths in seconds, from which the tests work out when a player is due
// back. "Long" and "Trellowin" have a clip but no place in the manager's own table, so a test must
// pass them to AddSounds before they can be heard.
const std::map<std::string, double> kClips = {
    {"Button", kButton}, {"GetCoins", 0.5}, {"Music", 60}, {"Long", kLong}, {"Trellowin", 0.3}};

// The boot's two sound objects, from their templates, after their first frame.
SoundManager& StartSound(SoundWorld& w) {
  RegisterSoundTemplates(w.world);
  w.world.Instantiate(kSoundManagerTemplate);
  w.world.Instantiate(kBackgroundMusicTemplate);
  // The music voice is there after this frame, and tests read it straight away.
  w.Step();
  return *SoundManager::instance;
}

std::vector<Engine::GameObject*> Players(const SoundManager& manager, bool activeOnly) {
  std::vector<Engine::GameObject*> players;
  // The true includes inactive objects. Players waiting in the pool are inactive, so without it
  // the full count would miss them.
  for (SoundFx* fx : manager.GetGameObject().GetComponentsInChildren<SoundFx>(true))
    if (fx->GetGameObject().ActiveSelf() || !activeOnly) players.push_back(&fx->GetGameObject());
  return players;
}

TEST(SoundManager, AnEffectPlaysOnlyWhileTheSwitchIsExactlyOneAndMusicPlaysAnyway) {
  struct Case {
    std::optional<int> stored;
    bool heard;
  };
  // The 2 is here to show that the switch is compared with one: a test for non-zero would let it
  // through.
  for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{2, false}, Case{1, true}}) {
    SoundWorld w(kClips);
    if (c.stored) w.Store().SetInt(kSoundEnabledKey, *c.stored);
    w.Store().SetInt(kMusicEnabledKey, 1);
    StartSound(w).PlaySound("Button");
    EXPECT_EQ(w.audio.Playing("Button").size(), c.heard ? 1u : 0u) << c.stored.value_or(-1);
    ASSERT_EQ(w.audio.Playing("Music").size(), 1u);
    EXPECT_EQ(w.audio.Playing("Music")[0]->volume, 1);
  }
}

TEST(SoundManager, TheSoundSwitchIsStoredAndTheNextPlayObeysIt) {
  SoundWorld w(kClips);
  auto& manager = StartSound(w);
  manager.ToggleSound();
  EXPECT_EQ(w.Store().GetInt(kSoundEnabledKey), 1) << "a missing switch counts as off";
  manager.PlaySound("Long");
  manager.SetSoundEnabled(false);
  EXPECT_EQ(w.Store().GetInt(kSoundEnabledKey), 0);
  manager.PlaySound("Button");  // not in the table yet either way
  // "Long" is in the table from here on, so only the switch can keep the next play silent.
  manager.AddSounds({"Long"});
  manager.PlaySound("Long");
  EXPECT_TRUE(w.audio.Playing("Button").empty());
  EXPECT_TRUE(w.audio.Playing("Long").empty()) << "nothing plays while sound is off";

  manager.ToggleSound();
  EXPECT_EQ(w.Store().GetInt(kSoundEnabledKey), 1);
  manager.PlaySound("Long");
  EXPECT_EQ(w.audio.Playing("Long").size(), 1u);
  manager.SetSoundEnabled(false);
  EXPECT_EQ(w.audio.Playing("Long").size(), 1u) << "a sound already playing goes on";
}

TEST(SoundManager, TheMusicSwitchMutesAndUnmutesTheLoopWhereItIs) {
  SoundWorld w(kClips);
  auto& manager = StartSound(w);
  // Asks for the voices anew at each use, so a check sees the volume of that moment.
  auto music = [&] { return w.audio.Playing("Music"); };
  ASSERT_EQ(music().size(), 1u);
  EXPECT_EQ(music()[0]->volume, 0) << "a missing music switch starts the music muted";
  const double started = music()[0]->start;

  // Written straight to the store, which leaves the music muted. The toggle goes by the stored 1
  // and not by the loudness, so it stores 0 and the music stays silent.
  w.Store().SetInt(kMusicEnabledKey, 1);
  manager.ToggleMusic();
  EXPECT_EQ(w.Store().GetInt(kMusicEnabledKey), 0);
  EXPECT_EQ(music()[0]->volume, 0);
  // Time passes while the music is muted, so a loop that was stopped and started again would show
  // a later start.
  w.Run(2);
  manager.ToggleMusic();
  EXPECT_EQ(w.Store().GetInt(kMusicEnabledKey), 1);
  EXPECT_EQ(music()[0]->volume, 1);
  manager.SetMusicEnabled(false);
  EXPECT_EQ(music()[0]->volume, 0);
  manager.SetMusicEnabled(true);
  EXPECT_EQ(w.Store().GetInt(kMusicEnabledKey), 1);

  ASSERT_EQ(music().size(), 1u);
  EXPECT_EQ(music()[0]->volume, 1);
  EXPECT_EQ(music()[0]->start, started) << "the loop was never restarted";
  const auto voices = w.audio.Started();
  EXPECT_EQ(std::count(voices.begin(), voices.end(), "Music"), 1);
}

TEST(SoundManager, OnlyNamesInTheTablePlayAndTheBoardsNamesComeAndGo) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  std::vector<std::string> errors;
  // The listener outlives this test unless it is removed, and it writes into a local vector, so it
  // has to be cleared before the end.
  Engine::Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
  auto& manager = StartSound(w);

  // "Long" has a clip and "NoSuchSound" has none, but both are missing from the table and each
  // logs one error.
  manager.PlaySound("Long");
  manager.PlaySound("NoSuchSound");
  EXPECT_EQ(w.audio.Started(), std::vector<std::string>{"Music"});
  ASSERT_EQ(errors.size(), 2u) << "a name not in the table would never be heard: it is logged";
  EXPECT_NE(errors[1].find("NoSuchSound"), std::string::npos) << errors[1];

  manager.AddSounds({"Long", "Trellowin"});
  manager.PlaySound("Long");
  EXPECT_EQ(w.audio.Playing("Long").size(), 1u);
  manager.AddSounds({"Long"});
  EXPECT_EQ(errors.size(), 3u) << "adding a name twice is the caller's fault";

  // A name that was never added may stand in the list; the ones before it are removed all the
  // same.
  manager.RemoveSounds({"Long", "Trellowin", "NeverAdded"});
  EXPECT_FALSE(manager.HasSound("Long"));
  EXPECT_TRUE(manager.HasSound("Button")) << "the base sounds stay";
  Engine::Log::SetErrorListener(nullptr);
}

TEST(SoundManager, PlayersOverlapAndGoBackToThePoolAfterTheirClipAndAMargin) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  auto& manager = StartSound(w);
  manager.PlaySound("Button");
  w.Step();
  manager.PlaySound("Button");
  EXPECT_EQ(w.audio.Playing("Button").size(), 2u);
  EXPECT_EQ(Players(manager, true).size(), 2u) << "each play has a player of its own";

  w.Run(kButton + SoundFx::kReturnMargin + 0.05);
  EXPECT_TRUE(Players(manager, true).empty());
  const auto made = Players(manager, false).size();
  manager.PlaySound("Button", true);
  EXPECT_EQ(Players(manager, false).size(), made) << "a returned player is reused";

  // The clip is over but its margin is not, so the player is still out. Running the margin as well
  // takes it 0.05 s past its return.
  w.Run(kButton + 0.05);
  EXPECT_EQ(Players(manager, true).size(), 1u);
  w.Run(SoundFx::kReturnMargin);
  EXPECT_TRUE(Players(manager, true).empty()) << "a looped play ends after its first pass";
  EXPECT_TRUE(w.audio.Playing("Button").empty());
}

TEST(SoundManager, AStoppedSoundsTimerDoesNotCutOffTheNextSoundOnTheSamePlayer) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  auto& manager = StartSound(w);
  manager.AddSounds({"Long"});
  manager.PlaySound("Long");
  Engine::GameObject* player = Players(manager, true).at(0);

  // The first play starts at 0 and would return its player at 1.0 s plus the margin. It is stopped
  // at 0.5 s and the second play begins there, due back at 1.5 s plus the margin. The runs below
  // stop 0.1 s after each of these moments.
  w.Run(kLong / 2);
  manager.StopSound("Long");
  EXPECT_TRUE(w.audio.Playing("Long").empty());
  EXPECT_FALSE(player->ActiveSelf());
  manager.PlaySound("Long");
  // Both plays must share one player, or the old timer would have nothing to cut off and the test
  // would prove nothing.
  ASSERT_EQ(Players(manager, true), std::vector{player});

  // Past the moment the first play's return was due.
  w.Run(kLong / 2 + SoundFx::kReturnMargin + 0.1);
  EXPECT_TRUE(player->ActiveSelf());
  EXPECT_EQ(w.audio.Playing("Long").size(), 1u);
  w.Run(kLong / 2);
  EXPECT_FALSE(player->ActiveSelf()) << "the second play's own timer still returns it";
}

TEST(SoundManager, CopiesStartedInOneFrameShareOneCopysLoudness) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  auto& manager = StartSound(w);
  manager.AddSounds({"Trellowin"});
  constexpr int kMatchedPieces = 4;
  for (int i = 0; i < kMatchedPieces; ++i) manager.PlaySound("Trellowin");
  manager.PlaySound("Button");
  ASSERT_EQ(w.audio.Playing("Trellowin").size(), 4u);
  // All four have a quarter of the volume, so the copies that began first were turned down as the
  // later ones joined them.
  for (const auto* voice : w.audio.Playing("Trellowin")) EXPECT_FLOAT_EQ(voice->volume, 0.25f);
  EXPECT_EQ(w.audio.Playing("Button")[0]->volume, 1) << "other sounds keep their own loudness";

  w.Step();
  // The four earlier copies last 0.3 s and are still playing, but only copies begun in the same
  // frame share the loudness.
  manager.PlaySound("Trellowin");
  EXPECT_EQ(w.audio.Playing("Trellowin").back()->volume, 1) << "a later frame starts afresh";
}

TEST(SoundManager, LaterCopiesDestroyThemselvesAndTheFirstOnesLiveAcrossScenes) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  w.Store().SetInt(kMusicEnabledKey, 1);
  auto& manager = StartSound(w);
  // Held as Refs because the copies destroy themselves: a Ref then turns false, where a plain
  // pointer would dangle.
  Engine::Ref<Engine::GameObject> secondManager = w.world.Instantiate(kSoundManagerTemplate);
  Engine::Ref<Engine::GameObject> secondMusic = w.world.Instantiate(kBackgroundMusicTemplate);
  // The next scene builds nothing, so any sound object found after the load has survived it.
  w.world.RegisterScene("Next", [](Engine::World&) {});
  w.world.LoadSceneNow("Next");
  w.Step();

  EXPECT_FALSE(secondManager);
  EXPECT_FALSE(secondMusic);
  EXPECT_EQ(SoundManager::instance.Get(), &manager);
  EXPECT_EQ(w.audio.Playing("Music").size(), 1u);
  manager.PlaySound("Button");
  EXPECT_EQ(w.audio.Playing("Button").size(), 1u);
  manager.SetMusicEnabled(false);
  EXPECT_EQ(w.audio.Playing("Music")[0]->volume, 0) << "the manager still reaches the music";
}

TEST(SoundManager, EveryCoinCreditOfTheAppManagerSoundsOnce) {
  SoundWorld w(kClips);
  StartSound(w);
  auto& object = w.world.CreateObject("PuzzleMatchManager");
  object.AddComponent<Game::Common::CoinsSystem>();
  auto& appManager = object.AddComponent<Game::Common::PuzzleMatchManager>();
  // One credit and one debit: a single GetCoins voice shows that buying sounds and spending does
  // not.
  appManager.coinsSystem->BuyCoins(20);
  appManager.coinsSystem->SpendCoins(5);
  EXPECT_EQ(w.audio.Playing("GetCoins").size(), 1u) << "the first start switched sound on";
}

TEST(SoundControls, PlaySoundPlaysAndStopsByNameAndTheSwapperShowsTheSwitch) {
  SoundWorld w(kClips);
  w.Store().SetInt(kSoundEnabledKey, 1);
  StartSound(w);
  auto& control = w.world.CreateObject("SoundButton");
  auto& image = control.AddComponent<Engine::Image>();
  auto& swapper = control.AddComponent<SpriteSwapper>("Ui/SoundOn", "Ui/SoundOff");
  auto& sound = control.AddComponent<PlaySound>();

  sound.Play("Button");
  sound.PlayLooped("Button");
  EXPECT_EQ(w.audio.Playing("Button").size(), 2u);
  // One Stop by name ends both voices, the looped one and the plain one.
  sound.Stop("Button");
  EXPECT_TRUE(w.audio.Playing("Button").empty());

  // SetEnabled sets the picture outright, while SwapSprite turns over whichever one is showing.
  swapper.SetEnabled(false);
  EXPECT_EQ(image.SpriteName(), "Ui/SoundOff");
  swapper.SwapSprite();
  EXPECT_EQ(image.SpriteName(), "Ui/SoundOn");
  swapper.SwapSprite();
  EXPECT_EQ(image.SpriteName(), "Ui/SoundOff");
}

}  // namespace
}  // namespace Palvenor::Core
