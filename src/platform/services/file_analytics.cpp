/*
 * Appends events to a file and counts its bytes in size_, so the cap is checked without asking the
 * file system for each event. The file is opened by the first event that fits the cap, not by the
 * constructor. Each line is flushed at once, so it does not wait in the stream's buffer for the
 * next. After a failed open or write, failed_ ends logging for the life of the object.
 */
#include "platform/services/file_analytics.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Palvenor::Platform {

FileAnalyticsService::FileAnalyticsService(std::filesystem::path file, Clock now,
                                           std::uintmax_t capBytes)
    : file_(std::move(file)), now_(std::move(now)), capBytes_(capBytes) {}

std::filesystem::path FileAnalyticsService::RotatedFile() const {
  auto rotated = file_;
  rotated += ".1";
  return rotated;
}

void FileAnalyticsService::LogEvent(const Engine::AnalyticsEvent& event) {
  const auto body = Engine::AnalyticsEventJson(event);
  // The event's own JSON object, with the time put in front.
  const auto line = fmt::format("{{\"time\":\"{:%FT%T}\",{}\n",
                                std::chrono::floor<std::chrono::seconds>(now_()), body.substr(1));
  if (line.size() > capBytes_) {
    Engine::Log::Warning("analytics: {} is too long for its file and is dropped", event.name);
    return;
  }
  if (!out_.is_open() && !Open()) return;
  // With a cap of 100 and size_ at 80, a line of 20 still fits, while one of 21 goes to a new
  // file.
  if (size_ > 0 && size_ + line.size() > capBytes_) Rotate();
  if (!out_.is_open()) return;
  out_ << line << std::flush;
  if (!out_) {
    Engine::Log::Warning("analytics: cannot write {}", file_.string());
    out_.close();
    failed_ = true;
    return;
  }
  size_ += line.size();
}

bool FileAnalyticsService::Open() {
  if (failed_) return false;
  out_.open(file_, std::ios::binary | std::ios::app);
  if (!out_) {
    Engine::Log::Warning("analytics: cannot open {}", file_.string());
    failed_ = true;
    return false;
  }
  // Append mode keeps an earlier run's lines, so the count starts from their size.
  std::error_code error;
  const auto existing = std::filesystem::file_size(file_, error);
  size_ = error ? 0 : existing;
  return true;
}

void FileAnalyticsService::Rotate() {
  out_.close();
  std::error_code error;
  std::filesystem::rename(file_, RotatedFile(), error);
  if (error)
    Engine::Log::Warning("analytics: cannot rotate {}: {}", file_.string(), error.message());
  out_.open(file_, std::ios::binary | std::ios::trunc);
  size_ = 0;
  if (!out_) {
    Engine::Log::Warning("analytics: cannot open {}", file_.string());
    failed_ = true;
  }
}

}  // namespace Palvenor::Platform
