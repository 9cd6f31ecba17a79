/*
 * Names the files kept beside the store and replaces files whole. WriteFileAtomically fills a
 * temporary file next to the target, so the rename stays within one directory. If writing or
 * renaming fails, it removes the temporary and the target keeps its old contents. Two writes to
 * the same target must not overlap, since they would share that temporary.
 */
#include "platform/services/service_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {
namespace {

// Adds to the full name, extension included: game.json becomes game.json.tmp.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  auto name = file;
  name += suffix;
  return name;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ServiceFiles ServiceFiles::Beside(const std::filesystem::path& storeFile) {
  return {WithSuffix(storeFile, ".analytics.jsonl"), WithSuffix(storeFile, ".notifications.json"),
          WithSuffix(storeFile, ".crash.txt")};
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  const auto temporary = WithSuffix(file, ".tmp");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Engine::Log::Warning("cannot write {}: {}", temporary.string(), std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // close may change errno, so the write's error is saved first.
  const int writeError = errno;
  ::close(fd);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    Engine::Log::Warning("cannot write {}: {}", file.string(),
                         std::strerror(written ? errno : writeError));
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace Palvenor::Platform
