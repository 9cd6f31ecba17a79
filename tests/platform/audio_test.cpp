/*
 * Checks how long sounds are said to last and how voices behave while they play. The length tests
 * feed hand-built WAV and Ogg bytes to the readers, some of them damaged. SilentAudio runs on a
 * clock the test moves itself, while SdlAudio is opened on SDL's dummy and disk drivers, chosen
 * through environment variables that must be set before the object is built. A rule shared by both
 * players is that the id of an ended voice has no effect on a newer one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/silent_audio.hpp"
#include "platform/sdl/sound_length.hpp"
#include "test_support.hpp"

namespace Palvenor::Platform {
namespace {

// Builds two bare Ogg pages, just enough to work out a length: the Vorbis header in the first
// gives the rate, at byte 40, and the second, at byte 200, gives the final sample count from byte
// 206 on. Both numbers are little-endian. 96000 samples at a rate of 48000 make 2 seconds.
std::vector<std::uint8_t> OggVorbis(std::uint32_t rate, std::uint64_t samples) {
  std::vector<std::uint8_t> bytes = {'O', 'g', 'g', 'S'};
  bytes.resize(28, 0);
  for (char c : std::string("\x01vorbis", 7)) bytes.push_back(static_cast<std::uint8_t>(c));
  bytes.insert(bytes.end(), {0, 0, 0, 0, 2});  // version, channels
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
  bytes.resize(200, 0);
  const std::size_t last = bytes.size();
  bytes.insert(bytes.end(), {'O', 'g', 'g', 'S', 0, 4});
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(samples >> (8 * i)));
  bytes.resize(last + 40, 0);
  return bytes;
}

TEST(SoundLength, ReadsWavAndOggHeadersAndRejectsDamage) {
  Testing::TempDir dir;
  Testing::WriteWav(dir / "half.wav", 22050, 1, 0.5);
  Testing::WriteWav(dir / "stereo.wav", 44100, 2, 1.25);
  // value_or(-1) turns a missing length into a failed comparison, where reading an empty optional
  // would be undefined.
  EXPECT_DOUBLE_EQ(SoundFileLength(dir / "half.wav").value_or(-1), 0.5);
  EXPECT_DOUBLE_EQ(SoundFileLength(dir / "stereo.wav").value_or(-1), 1.25);
  EXPECT_DOUBLE_EQ(SoundLength(OggVorbis(48000, 96000)).value_or(-1), 2.0);

  // Long files: an Ogg stream whose last page is far from its first, and a WAV whose format
  // and data come after a large block of notes.
  auto longOgg = OggVorbis(48000, 0);
  // Pushes the last page from byte 200 to byte 300200, so its sample count has to be written at
  // 300206 further down.
  longOgg.insert(longOgg.begin() + 200, 300000, 0);
  // The LIST size bytes 0, 0, 2, 0 are 0x20000 = 131072, the amount of filler added next. The RIFF
  // size stays 0, so the length has to come from the chunks.
  auto longWav =
      std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0,   0,   0, 0, 'W', 'A',
                                'V', 'E', 'L', 'I', 'S', 'T', 0, 0, 2,   0};  // 128 KiB of notes
  longWav.resize(longWav.size() + (128u << 10), 0);
  // Little-endian fields: 0x1f40 is 8000 samples a second and 0x3e80 is 16000 bytes a second, for
  // one channel of 16 bits. The data size is 16000 bytes too, hence one second.
  const std::vector<std::uint8_t> format = {
      'f',  'm',  't', ' ', 16, 0, 0,  0, 1,   0,   1,   0,   0x40, 0x1f, 0, 0,
      0x80, 0x3e, 0,   0,   2,  0, 16, 0, 'd', 'a', 't', 'a', 0x80, 0x3e, 0, 0};  // a second
  longWav.insert(longWav.end(), format.begin(), format.end());
  longWav.resize(longWav.size() + 16000, 0);
  for (int i = 0; i < 8; ++i) longOgg[200 + 300000 + 6 + i] = i == 1 ? 1 : 0;  // 256 samples
  for (const auto& [name, bytes, seconds] :
       {std::tuple{"long.ogg", longOgg, 256.0 / 48000}, std::tuple{"long.wav", longWav, 1.0}}) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before it is read back.
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    EXPECT_DOUBLE_EQ(SoundFileLength(dir / name).value_or(-1), seconds) << name;
  }

  EXPECT_FALSE(SoundFileLength(dir / "missing.wav"));
  const std::vector<std::uint8_t> junk(64, 'x');
  EXPECT_FALSE(SoundLength(junk));
  // Without a format there is no byte rate to divide the 8 data bytes by.
  std::vector<std::uint8_t> cut = {'R', 'I', 'F', 'F', 0,   0, 0, 0, 'W', 'A', 'V',
                                   'E', 'd', 'a', 't', 'a', 8, 0, 0, 0};  // data before any format
  EXPECT_FALSE(SoundLength(cut));
  auto ogg = OggVorbis(0, 100);  // no sample rate
  EXPECT_FALSE(SoundLength(ogg));
}

TEST(SilentAudio, VoicesEndAfterTheirLengthAndStaleIdsAreHarmless) {
  Testing::TempDir dir;
  Testing::WriteWav(dir / "pop.wav", 8000, 1, 0.5);
  Testing::WriteWav(dir / "pop.2.wav", 8000, 1, 0.5);
  double now = 100;
  // The clock reads now by reference, so adding to it moves the player's time without waiting. The
  // half-second voice still plays at 100.4 and is over at 100.6, while the looped one goes on
  // until it is stopped.
  SilentAudio audio([&] { return now; });
  audio.KeepPlayedNames();
  const auto pop = audio.LoadSound(dir / "pop.wav");
  ASSERT_TRUE(pop);
  EXPECT_FALSE(audio.LoadSound(dir / "missing.wav"));
  EXPECT_DOUBLE_EQ(audio.Length(*pop), 0.5);

  const Engine::VoiceId once = audio.Play(*pop, 1, false);
  const Engine::VoiceId looped = audio.Play(*pop, 0.5f, true);
  now += 0.4;
  EXPECT_TRUE(audio.IsPlaying(once));
  now += 0.2;
  EXPECT_FALSE(audio.IsPlaying(once));
  EXPECT_TRUE(audio.IsPlaying(looped));

  const Engine::VoiceId next = audio.Play(*pop, 1, false);
  audio.Stop(once);  // stale: must not touch the newer voice
  EXPECT_TRUE(audio.IsPlaying(next));
  audio.Stop(looped);
  EXPECT_FALSE(audio.IsPlaying(looped));
  EXPECT_FALSE(audio.IsPlaying(Engine::kNoVoice));
  // An id the test never loaded starts nothing and leaves no name, so the list below has four
  // entries: once, looped, next and the take, with "pop.2" listed as "pop".
  EXPECT_EQ(audio.Play(99, 1, false), Engine::kNoVoice);
  const auto take = audio.LoadSound(dir / "pop.2.wav");
  ASSERT_TRUE(take);
  audio.Play(*take, 1, false);
  EXPECT_EQ(audio.Played(), (std::vector<std::string>{"pop", "pop", "pop", "pop"}))
      << "a take is heard by its sound's name";
}

// The tone lasts 2 seconds so that it doesn't run out while a test looks at its voices. The driver
// variable is removed afterwards to keep it from reaching later tests.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { Testing::WriteWav(dir / "tone.wav", 22050, 1, 2.0); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  Testing::TempDir dir;
};

TEST_F(SdlAudioTest, WithoutADevicePlaysInSilenceForTheSoundsLength) {
  // SDL's dummy driver opens without sound hardware, and the player is expected to count it as
  // silent.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio;
  EXPECT_TRUE(audio.Silent());
  const auto tone = audio.LoadSound(dir / "tone.wav");
  ASSERT_TRUE(tone);
  EXPECT_DOUBLE_EQ(audio.Length(*tone), 2.0);
  const Engine::VoiceId voice = audio.Play(*tone, 1, false);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

// The disk driver is a real device to SDL_mixer that writes its output to a file.
TEST_F(SdlAudioTest, MixerVoicesAreGenerationChecked) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  SdlAudio audio;
  if (audio.Silent()) GTEST_SKIP() << "SDL's disk sound driver is not available";
  const auto tone = audio.LoadSound(dir / "tone.wav");
  ASSERT_TRUE(tone);
  // The mixer converts samples to the device's format when loading, so the length may be off by a
  // few samples.
  EXPECT_NEAR(audio.Length(*tone), 2.0, 0.01);

  const Engine::VoiceId first = audio.Play(*tone, 1, false);
  EXPECT_TRUE(audio.IsPlaying(first));
  audio.Stop(first);
  EXPECT_FALSE(audio.IsPlaying(first));
  const Engine::VoiceId second = audio.Play(*tone, 1, true);  // takes the same channel
  EXPECT_NE(second, first);
  EXPECT_FALSE(audio.IsPlaying(first));
  // Both calls use the old id; they must not stop or mute the voice that now has the channel.
  audio.Stop(first);
  audio.SetVolume(first, 0);
  EXPECT_TRUE(audio.IsPlaying(second));
  audio.Stop(second);
  EXPECT_FALSE(audio.IsPlaying(second));
}

// With every channel busy, the newest sound is heard: the oldest that plays once gives way, and
// the looping one keeps playing.
TEST_F(SdlAudioTest, ANewSoundTakesTheOldestChannelThatDoesNotLoop) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  SdlAudio audio;
  if (audio.Silent()) GTEST_SKIP() << "SDL's disk sound driver is not available";
  audio.KeepPlayedNames();
  const auto tone = audio.LoadSound(dir / "tone.wav");
  ASSERT_TRUE(tone);
  // Started first, the music is the oldest voice of all, so it survives below because it loops and
  // not because of its age.
  const Engine::VoiceId music = audio.Play(*tone, 1, true);
  std::vector<Engine::VoiceId> once;
  // Plays until the first one-shot voice is pushed out. With 8 channels, the music takes one,
  // seven sounds fill the rest and the eighth replaces the first, so once ends with 8 ids and
  // Played() with 9 names. The limit of 100 stops the loop if nothing gives way.
  for (Engine::VoiceId voice = audio.Play(*tone, 1, false); voice != Engine::kNoVoice;
       voice = audio.Play(*tone, 1, false)) {
    once.push_back(voice);
    if (once.size() > 100) break;
    if (!audio.IsPlaying(once.front())) break;  // the channels are full: the oldest gave way
  }
  // With three voices, once[1] is neither the first nor the last, so the checks below look at
  // different voices.
  ASSERT_GE(once.size(), 3u);
  ASSERT_LE(once.size(), 100u) << "a channel was stolen";
  EXPECT_FALSE(audio.IsPlaying(once.front()));
  EXPECT_TRUE(audio.IsPlaying(once.back()));
  EXPECT_TRUE(audio.IsPlaying(once[1])) << "only the oldest gave way";
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_EQ(audio.Played().size(), once.size() + 1) << "every sound started";
}

}  // namespace
}  // namespace Palvenor::Platform
