#pragma once
// Reads how long a sound file plays from its headers alone, so that a machine without a sound
// device still knows when each sound would have ended.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Palvenor::Platform {

// Seconds of sound in a WAV (PCM or float) or Ogg Vorbis file; nullopt when the bytes are
// neither or are damaged.
std::optional<double> SoundLength(std::span<const std::uint8_t> file);
std::optional<double> SoundFileLength(const std::string& path);

}  // namespace Palvenor::Platform
