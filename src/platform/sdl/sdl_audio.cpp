#include "platform/sdl/sdl_audio.hpp"

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixerChannels = 32;
constexpr int kChannelBits = 6;  // enough for kMixerChannels
constexpr Engine::VoiceId kChannelMask = (1u << kChannelBits) - 1;
constexpr int kBitsPerByte = 8;
static_assert(kMixerChannels <= static_cast<int>(kChannelMask));

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int MixerVolume(float volume) {
  // Never negative after the clamp, so adding a half rounds to nearest.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
#if defined(__linux__)
// ALSA writes its own errors on standard error as SDL looks for a sound card: on a machine
// without one that is eight lines before the game's own line that it plays in silence. They go
// to the debug log instead.
extern "C" void AlsaErrorToLog(const char* file, int line, const char* function, int error,
                               const char* format, ...) {
  constexpr std::size_t kLongest = 512;
  std::array<char, kLongest> text{};
  va_list arguments;
  va_start(arguments, format);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Engine::Log::Debug("ALSA {}:{} {}: {} ({})", file ? file : "", line, function ? function : "",
                     text.data(), error);
}

// SDL loads ALSA when it first looks for a card; loaded here first, the library stays loaded and
// SDL finds it with its error handler already set. A machine without ALSA has nothing to quiet.
void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void* const alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
    set(&AlsaErrorToLog);
}
#else
void QuietAlsa() {}
#endif

}  // namespace

SdlAudio::SdlAudio() {
  if (!OpenMixer()) silent_ = std::make_unique<SilentAudio>(SteadySeconds);
}

bool SdlAudio::OpenMixer() {
  QuietAlsa();
  if (!subsystem_.Init(SDL_INIT_AUDIO)) {
    Engine::Log::Info("No sound ({}); playing in silence", SDL_GetError());
    return false;
  }
  // The dummy driver mixes into nothing; silence costs less and keeps the same timing.
  if (std::string_view(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "") == "dummy") {
    Engine::Log::Info("Dummy sound driver; playing in silence");
    return false;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    Engine::Log::Info("No sound device ({}); playing in silence", Mix_GetError());
    return false;
  }
  mixerOpen_ = true;
  Mix_Init(MIX_INIT_OGG);
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  bytesPerFrame_ = channels * SDL_AUDIO_BITSIZE(format) / kBitsPerByte;
  generations_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)), 0);
  starts_.assign(generations_.size(), {});
  return true;
}

SdlAudio::~SdlAudio() {
  if (!mixerOpen_) return;
  Mix_HaltChannel(-1);
  sounds_.clear();  // chunks go before the device they were converted for
  Mix_CloseAudio();
  Mix_Quit();
}

std::optional<Engine::SoundId> SdlAudio::LoadSound(const std::string& path) {
  if (silent_) return silent_->LoadSound(path);
  ChunkHandle chunk(Mix_LoadWAV(path.c_str()));
  if (!chunk) {
    Engine::Log::Error("Cannot load sound {}: {}", path, Mix_GetError());
    return std::nullopt;
  }
  const double length =
      bytesPerFrame_ > 0 ? static_cast<double>(chunk->alen) / (frequency_ * bytesPerFrame_) : 0;
  sounds_.push_back({std::move(chunk), length, SoundName(path)});
  return static_cast<Engine::SoundId>(sounds_.size());
}

double SdlAudio::Length(Engine::SoundId sound) const {
  if (silent_) return silent_->Length(sound);
  if (sound == 0 || sound > sounds_.size()) return 0;
  return sounds_[sound - 1].length;
}

Engine::VoiceId SdlAudio::Play(Engine::SoundId sound, float volume, bool loop) {
  if (silent_) return silent_->Play(sound, volume, loop);
  if (sound == 0 || sound > sounds_.size()) return Engine::kNoVoice;
  const auto channels = static_cast<int>(generations_.size());
  int channel = 0;
  while (channel < channels && Mix_Playing(channel)) ++channel;
  if (channel == channels) {
    // A burst of pops at a level's end fills every channel just as its win sounds: the oldest
    // sound that plays once gives way to the newest, and a looping one (the music) keeps its own.
    channel = OldestOnce();
    if (channel < 0) {
      Engine::Log::Debug("All {} sound channels loop; a sound is dropped", channels);
      return Engine::kNoVoice;
    }
    Mix_HaltChannel(channel);
  }
  // The volume is set before the sound starts, so it never sounds at the previous voice's.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, sounds_[sound - 1].chunk.get(), loop ? -1 : 0) < 0) {
    Engine::Log::Error("Cannot play a sound: {}", Mix_GetError());
    return Engine::kNoVoice;
  }
  if (keepNames_) played_.push_back(sounds_[sound - 1].name);
  starts_[static_cast<std::size_t>(channel)] = {++startCount_, loop};
  std::uint32_t& generation = generations_[static_cast<std::size_t>(channel)];
  generation = (generation + 1) & (~Engine::VoiceId{0} >> kChannelBits);
  if (generation == 0) generation = 1;  // keeps every voice id apart from kNoVoice
  return (generation << kChannelBits) | static_cast<Engine::VoiceId>(channel);
}

void SdlAudio::KeepPlayedNames() {
  keepNames_ = true;
  if (silent_) silent_->KeepPlayedNames();
}

int SdlAudio::OldestOnce() const {
  int oldest = -1;
  for (int channel = 0; channel < static_cast<int>(starts_.size()); ++channel) {
    const Start& start = starts_[static_cast<std::size_t>(channel)];
    if (start.loop || !Mix_Playing(channel)) continue;
    if (oldest < 0 || start.order < starts_[static_cast<std::size_t>(oldest)].order)
      oldest = channel;
  }
  return oldest;
}

int SdlAudio::Channel(Engine::VoiceId voice) const {
  const auto channel = static_cast<std::size_t>(voice & kChannelMask);
  if (voice == Engine::kNoVoice || channel >= generations_.size()) return -1;
  if (generations_[channel] != voice >> kChannelBits) return -1;
  return static_cast<int>(channel);
}

void SdlAudio::Stop(Engine::VoiceId voice) {
  if (silent_) return silent_->Stop(voice);
  if (const int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(Engine::VoiceId voice, float volume) {
  if (silent_) return silent_->SetVolume(voice, volume);
  if (const int channel = Channel(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(Engine::VoiceId voice) const {
  if (silent_) return silent_->IsPlaying(voice);
  const int channel = Channel(voice);
  return channel >= 0 && Mix_Playing(channel);
}

}  // namespace Palvenor::Platform
