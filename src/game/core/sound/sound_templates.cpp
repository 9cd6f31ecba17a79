/*
 * Hooks two object builders up to the world's templates: one makes the sound manager with its
 * pool, the other the looping music source. Registering only hands over the functions; a builder
 * then fills in the root object it is given.
 */
#include "game/core/sound/sound_templates.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/core/object_pool.hpp"
#include "game/core/sound/background_music.hpp"
#include "game/core/sound/sound_fx.hpp"
#include "game/core/sound/sound_manager.hpp"

namespace Palvenor::Core {

std::vector<std::string> BaseSounds() {
  return {"Button", "GetCoins", "coin_drop", "PopupOpenWhoosh", "BigWoosh", "ShowTargets",
          "WinPopup", "Lose", "ReachedGoal", "StarProgressBar", "ComplimentText",
          // The home screen's meta features: the season pass's help, the bonus rush's scale,
          // the daily gift and the lucky wheel.
          "SeasonPassStep", "RushFly", "RushLand", "DailyBonusCollect", "SpinWheelTurn",
          "SpinWheelStop"};
}

namespace {

void BuildSoundManager(Engine::GameObject& root) {
  Engine::GameObject& player = root.GetWorld().CreateObject("SoundFx", &root);
  player.AddComponent<Engine::AudioSource>();
  player.AddComponent<SoundFx>();
  // This player serves only as the pool's original, so it is switched off once both its components
  // are on it.
  player.SetActive(false);
  root.AddComponent<ObjectPool>().original = player;
  // The manager is given the shell's sound names when it is made, and its pool is already on the
  // same object by then.
  root.AddComponent<SoundManager>(BaseSounds());
}

void BuildBackgroundMusic(Engine::GameObject& root) {
  auto& source = root.AddComponent<Engine::AudioSource>(std::string(kMusicClip));
  source.loop = true;
  root.AddComponent<BackgroundMusic>();
}

}  // namespace

void RegisterSoundTemplates(Engine::World& world) {
  world.RegisterTemplate(std::string(kSoundManagerTemplate), BuildSoundManager);
  world.RegisterTemplate(std::string(kBackgroundMusicTemplate), BuildBackgroundMusic);
}

}  // namespace Palvenor::Core
