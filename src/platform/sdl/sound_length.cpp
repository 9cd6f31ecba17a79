#include "platform/sdl/sound_length.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace Palvenor::Platform {
namespace {
constexpr std::size_t kRiffHeader = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeader = 8;  // id, size
constexpr std::size_t kFmtByteRate = 8;  // offset of the byte rate inside "fmt "
constexpr std::size_t kFmtMinimum = 16;
constexpr std::size_t kOggGranule = 6;  // offset of the granule position in a page header
constexpr std::size_t kOggPageHeader = 27;
constexpr std::size_t kVorbisRate = 12;  // offset of the sample rate after "\x01vorbis"
constexpr std::size_t kVorbisSearch = 256;
constexpr std::size_t kMaxFileSize = 256u << 20;
// Wider than the largest Ogg page (27 + 255 + 255 * 255 bytes).
constexpr std::size_t kHeaderWindow = 64u << 10;

std::uint64_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return at + tag.size() <= bytes.size() &&
         std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

// `bytes` is the file's start, `fileSize` its whole length. Where the chunks that matter run past
// a start shorter than the file, the answer is left to a reading of the whole file (nullopt).
std::optional<double> WavLength(std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  std::uint64_t byteRate = 0;
  for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
    const std::uint64_t size = ReadLittle(bytes, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (Tag(bytes, at, "fmt ") && size >= kFmtMinimum && body + size <= fileSize) {
      if (body + size > bytes.size()) return std::nullopt;
      byteRate = ReadLittle(bytes, body + kFmtByteRate, 4);
    } else if (Tag(bytes, at, "data")) {
      // Streamed files may leave the size unset (all ones): the data then runs to the end.
      const std::uint64_t present = std::min<std::uint64_t>(size, fileSize - body);
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(present) / static_cast<double>(byteRate);
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

// `head` and `tail` are the file's start and end, the whole file where it is short.
std::optional<double> OggVorbisLength(std::span<const std::uint8_t> head,
                                      std::span<const std::uint8_t> tail) {
  const std::string_view ident("\x01vorbis", 7);
  std::uint64_t rate = 0;
  for (std::size_t at = 0; at < std::min(head.size(), kVorbisSearch); ++at) {
    if (Tag(head, at, ident) && at + kVorbisRate + 4 <= head.size()) {
      rate = ReadLittle(head, at + kVorbisRate, 4);
      break;
    }
  }
  if (rate == 0) return std::nullopt;
  // The last page's granule position counts the samples of the whole stream.
  for (std::size_t at = tail.size() - kOggPageHeader + 1; at-- > 0;) {
    if (Tag(tail, at, "OggS")) {
      const std::uint64_t samples = ReadLittle(tail, at + kOggGranule, 8);
      return static_cast<double>(samples) / static_cast<double>(rate);
    }
  }
  return std::nullopt;
}
}  // namespace

std::optional<double> SoundLength(std::span<const std::uint8_t> file) {
  if (file.size() >= kRiffHeader && Tag(file, 0, "RIFF") && Tag(file, 8, "WAVE")) {
    return WavLength(file, file.size());
  }
  if (file.size() >= kOggPageHeader && Tag(file, 0, "OggS")) return OggVorbisLength(file, file);
  return std::nullopt;
}

std::optional<double> SoundFileLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
  if (size > kMaxFileSize) return std::nullopt;
  const auto read = [&](std::size_t from, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return bytes;
  };
  // A long file (the music) is read at its two ends, where the headers and the last Ogg page
  // are; only a file whose headers lie elsewhere is read whole.
  if (size > 2 * kHeaderWindow) {
    const std::vector<std::uint8_t> head = read(0, kHeaderWindow);
    std::optional<double> length;
    if (Tag(head, 0, "RIFF") && Tag(head, 8, "WAVE")) {
      length = WavLength(head, size);
    } else if (Tag(head, 0, "OggS")) {
      length = OggVorbisLength(head, read(size - kHeaderWindow, kHeaderWindow));
    }
    if (length) return length;
  }
  return SoundLength(read(0, size));
}

}  // namespace Palvenor::Platform
