#pragma once
// Where the stand-in services keep their files: beside the player's store file F, as
// F.analytics.jsonl, F.notifications.json and F.crash.txt, so that every saved game carries
// its own and a folder of saves never mixes them up.

#include <filesystem>
#include <string_view>

namespace Palvenor::Platform {

struct ServiceFiles {
  std::filesystem::path analytics;
  std::filesystem::path notifications;
  std::filesystem::path crashReport;

  static ServiceFiles Beside(const std::filesystem::path& storeFile);
};

// Writes the whole file through a temporary file, fsync and rename, so that a crash leaves the
// old or the new contents. False (and logged) when it could not.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace Palvenor::Platform
