#pragma once
// A game world with ears: its audio plays nothing but keeps every voice, with the volume it was
// given, and ends each voice when its clip's length of frame time has passed. The sounds folder
// holds an empty file for every clip a test names.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.hpp"
#include "game_world.hpp"

namespace Palvenor::Game::Testing {

class TimedSilentAudio final : public Engine::IAudio {
 public:
  struct Voice {
    std::string name;
    double start = 0;
    double length = 0;
    float volume = 1;
    bool loop = false;
    bool stopped = false;
  };

  explicit TimedSilentAudio(const Engine::World& world) : world_(world) {}

  std::map<std::string, double> lengths;  // seconds, by clip name
  std::map<Engine::VoiceId, Voice> voices;

  // Voices go by their file's name, so that a test tells the takes of a sound apart.
  std::optional<Engine::SoundId> LoadSound(const std::string& path) override {
    names_.push_back(std::filesystem::path(path).stem().string());
    return static_cast<Engine::SoundId>(names_.size());
  }
  double Length(Engine::SoundId sound) const override {
    auto it = lengths.find(names_.at(sound - 1));
    return it == lengths.end() ? 0 : it->second;
  }
  Engine::VoiceId Play(Engine::SoundId sound, float volume, bool loop) override {
    voices[++last_] = {names_.at(sound - 1), world_.Time(), Length(sound), volume, loop};
    return last_;
  }
  void Stop(Engine::VoiceId voice) override { voices.at(voice).stopped = true; }
  void SetVolume(Engine::VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
  bool IsPlaying(Engine::VoiceId voice) const override {
    auto it = voices.find(voice);
    if (it == voices.end() || it->second.stopped) return false;
    return it->second.loop || world_.Time() - it->second.start < it->second.length;
  }

  // The names of the voices started so far, in order.
  std::vector<std::string> Started() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : voices) names.push_back(voice.name);
    return names;
  }
  std::vector<const Voice*> Playing(const std::string& name) const {
    std::vector<const Voice*> found;
    for (const auto& [id, voice] : voices)
      if (voice.name == name && IsPlaying(id)) found.push_back(&voice);
    return found;
  }

 private:
  const Engine::World& world_;
  std::vector<std::string> names_;
  Engine::VoiceId last_ = Engine::kNoVoice;
};

class SoundWorld {
 public:
  // clips: name and length in seconds of every sound the sounds folder holds.
  explicit SoundWorld(std::map<std::string, double> clips,
                      const nlohmann::json& configuration = PlayableConfiguration()) {
    folder.Write("game_configuration.json", configuration.dump());
    for (const auto& [name, length] : clips) folder.Write("sounds/" + name + ".wav", "");
    audio.lengths = std::move(clips);
    world.AddSystem<Engine::GameServices>(std::make_unique<Engine::KeyValueStore>(),
                                          Engine::Resources({folder.Path()}), device,
                                          GameWorld::kSeed);
    world.AddSystem<Engine::SoundBank>(&audio, folder / "sounds");
  }

  Engine::KeyValueStore& Store() { return Engine::Prefs(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(GameWorld::kFrame, {});
  }
  // Runs frames until the given frame time has passed.
  void Run(double seconds) { Step(static_cast<int>(seconds / GameWorld::kFrame + 0.5)); }

  Engine::Testing::TempFolder folder;
  Engine::Testing::TestDevice device;
  // Before the world, which stops its voices as it is torn down.
  TimedSilentAudio audio{world};
  Engine::World world{{.audio = &audio, .device = &device}};
};

}  // namespace Palvenor::Game::Testing
