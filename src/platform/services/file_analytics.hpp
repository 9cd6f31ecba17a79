#pragma once
// The game's own analytics service: each event becomes one JSON line in a file beside the store,
// {"time":"2027-01-15T10:00:00","name":"level_start","params":{"level_name":"18"}}, so that a
// developer can read what a player did without any network.
//
// The file never grows past its cap: when the next line would pass it, the file becomes F.1
// (replacing the older one) and a new file starts, so at most twice the cap is kept on disk.
// Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/analytics_service.hpp"

namespace Palvenor::Platform {

class FileAnalyticsService final : public Engine::IAnalyticsService {
 public:
  static constexpr std::uintmax_t kDefaultCapBytes = std::uintmax_t{1024} * 1024;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  FileAnalyticsService(std::filesystem::path file, Clock now,
                       std::uintmax_t capBytes = kDefaultCapBytes);

  void LogEvent(const Engine::AnalyticsEvent& event) override;

  std::filesystem::path RotatedFile() const;

 private:
  bool Open();
  void Rotate();

  std::filesystem::path file_;
  Clock now_;
  std::uintmax_t capBytes_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
  bool failed_ = false;  // logged once; later events are dropped quietly
};

}  // namespace Palvenor::Platform
