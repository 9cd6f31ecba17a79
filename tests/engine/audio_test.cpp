/*
 * Runs audio sources and the sound bank against an in-memory device. Each test builds a Rig: a
 * temporary folder of sound files, the silent device, and a world whose bank looks names up in
 * that folder. Sources ask for sounds by name, the device answers with voices, and the tests read
 * the result from two sides: the device's map of running voices and the list of played sounds that
 * the bank's listener fills.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

using namespace Palvenor::Engine;

namespace {

// A device that plays nothing but keeps track of its voices.
class SilentAudio final : public IAudio {
 public:
  std::map<std::string, double> lengths;  // by file name
  std::map<VoiceId, float> playing;       // voice -> volume

  // Fails for a file without an entry in lengths. An id is the file's position in files_ plus one,
  // so the first sound loaded is 1, and Length subtracts the one again.
  std::optional<SoundId> LoadSound(const std::string& path) override {
    std::string file = std::filesystem::path(path).filename().string();
    if (!lengths.count(file)) return std::nullopt;
    files_.push_back(file);
    return static_cast<SoundId>(files_.size());
  }
  double Length(SoundId sound) const override { return lengths.at(files_.at(sound - 1)); }
  VoiceId Play(SoundId, float volume, bool) override {
    // The counter rises before use, so kNoVoice itself is not handed out. A voice stays in the map
    // until Stop, however short its sound, which lets the tests count voices without any passing
    // of time.
    playing[++lastVoice_] = volume;
    return lastVoice_;
  }
  void Stop(VoiceId voice) override { playing.erase(voice); }
  void SetVolume(VoiceId voice, float volume) override {
    // Without the check, operator[] would insert a stopped voice and IsPlaying would report it as
    // running.
    if (playing.count(voice)) playing[voice] = volume;
  }
  bool IsPlaying(VoiceId voice) const override { return playing.count(voice) > 0; }

 private:
  std::vector<std::string> files_;
  VoiceId lastVoice_ = kNoVoice;
};

// A sound folder with empty files of the given names; the silent device never reads them.
struct SoundFolder {
  std::filesystem::path path;
  explicit SoundFolder(std::initializer_list<const char*> files)
      : path(std::filesystem::temp_directory_path() /
             ("lumiradel-sounds-" + std::to_string(std::random_device{}()))) {
    // The folder has to exist first, since opening a stream creates a file but not its directory.
    std::filesystem::create_directories(path);
    for (const char* file : files) std::ofstream(path / file).put('\0');
  }
  ~SoundFolder() { std::filesystem::remove_all(path); }
};

// The folder and the device are declared before the world, so they are destroyed after it; the
// world and the bank hold a pointer to the device.
struct Rig {
  SoundFolder folder{"Button.wav",  "Music.ogg",   "Coins.wav",
                     "Coins.2.wav", "Coins.3.ogg", "Coins.5.wav"};
  SilentAudio audio;
  World world{DeviceServices{.audio = &audio}};
  std::vector<std::string> heard;
  Rig() {
    audio.lengths = {{"Button.wav", 0.25}, {"Music.ogg", 64}, {"Coins.wav", 0.5}};
    world.AddSystem<SoundBank>(&audio, folder.path).SetListener([this](const SoundPlayed& s) {
      // A looping sound at volume 0 is written as "Music looped muted".
      heard.push_back(std::string(s.name) + (s.loop ? " looped" : "") +
                      (s.volume == 0 ? " muted" : ""));
    });
  }
};

}  // namespace

TEST(Audio, SourcesPlayLoopMuteAndStopByName) {
  Rig rig;
  auto& music = rig.world.CreateObject("BackgroundMusic").AddComponent<AudioSource>("Music");
  music.loop = true;
  music.SetMute(true);
  music.Play();
  EXPECT_TRUE(music.IsPlaying()) << "muted music still plays";
  EXPECT_DOUBLE_EQ(music.ClipLength(), 64) << "the .ogg is found when there is no .wav";
  // Unmuting raises the volume of the voice that already runs; a restart that left the old voice
  // behind would show as two.
  music.SetMute(false);
  ASSERT_EQ(rig.audio.playing.size(), 1u);
  EXPECT_EQ(rig.audio.playing.begin()->second, 1.f);

  auto& fx = rig.world.CreateObject("Fx").AddComponent<AudioSource>("Button");
  fx.SetVolume(0.5f);
  fx.Play();
  fx.PlayOneShot("Coins");
  fx.PlayOneShot("Coins");
  // Four voices: the music, the button and two coins.
  EXPECT_EQ(rig.audio.playing.size(), 4u) << "one-shots overlap the clip and each other";
  EXPECT_EQ(rig.heard,
            (std::vector<std::string>{"Music looped muted", "Button", "Coins", "Coins"}));
  fx.Stop();
  EXPECT_FALSE(fx.IsPlaying());
  // Stop ended the one-shots along with the clip, three voices in all, and left the other object's
  // music alone.
  EXPECT_EQ(rig.audio.playing.size(), 1u);
}

TEST(Audio, ASourceFallsSilentWhenSwitchedOffOrDestroyedButNotWhenCopied) {
  Rig rig;
  auto& player = rig.world.CreateObject("Player");
  auto& source = player.AddComponent<AudioSource>("Button");
  source.Play();
  GameObject& copy = rig.world.Instantiate(player);
  rig.world.Destroy(copy);
  EXPECT_TRUE(source.IsPlaying()) << "the copy owned none of the original's voices";

  player.SetActive(false);  // back to its pool
  EXPECT_TRUE(rig.audio.playing.empty());
  player.SetActive(true);
  // A one-shot and a clip both run here, so destroying the object has to end two voices.
  source.PlayOneShot("Coins");
  source.Play();
  rig.world.Destroy(player);
  EXPECT_TRUE(rig.audio.playing.empty());
}

TEST(Audio, AMissingSoundIsLoggedOnceAndPlaysNothing) {
  Rig rig;
  std::vector<std::string> errors;
  Log::SetErrorListener([&](const std::string& e) { errors.push_back(e); });
  auto& source = rig.world.CreateObject("Fx").AddComponent<AudioSource>("Marshmallow3");
  source.Play();
  source.Play();
  source.PlayOneShot("Marshmallow3");
  // The listener refers to the local vector, so it is removed before the vector goes away.
  Log::SetErrorListener(nullptr);
  EXPECT_EQ(errors, (std::vector<std::string>{"Missing sound Marshmallow3"}));
  EXPECT_TRUE(rig.audio.playing.empty());
  EXPECT_TRUE(rig.heard.empty());
  EXPECT_EQ(source.ClipLength(), 0);
}

TEST(Audio, ATakeOfASoundIsItsOwnFileAndOneItLacksPlaysItsLast) {
  Rig rig;
  SoundBank& bank = SoundBank::Of(rig.world);
  // Takes count from 0 but file numbers from 2, so take 1 is Coins.2 and take 2 is Coins.3. The
  // missing Coins.4 ends the run: take 3 stays at Coins.3 although Coins.5 exists. A negative take
  // gives the plain name.
  const std::pair<int, const char*> coins[] = {{0, "Coins"},   {1, "Coins.2"}, {2, "Coins.3"},
                                               {3, "Coins.3"}, {9, "Coins.3"}, {-1, "Coins"}};
  for (const auto& [take, name] : coins) EXPECT_EQ(bank.Take("Coins", take), name) << take;
  EXPECT_EQ(bank.Take("Button", 4), "Button") << "a sound of one take";
}
