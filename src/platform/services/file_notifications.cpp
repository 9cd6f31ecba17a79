/*
 * Keeps the channels and scheduled notifications in memory and mirrors them in a JSON file. The
 * constructor loads the file once; after that the lists in memory lead, and each change writes
 * both out whole through Save. TimeText and ParseTime are a pair: a format that one writes and the
 * other refuses would make the next start drop both lists.
 */
#include "platform/services/file_notifications.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/services/service_files.hpp"

namespace Palvenor::Platform {
namespace {

using nlohmann::json;
using std::chrono::system_clock;

// Fractions of a second are dropped: 18:00:00.750 is read back as 18:00:00.
std::string TimeText(system_clock::time_point time) {
  return fmt::format("{:%FT%T}", std::chrono::floor<std::chrono::seconds>(time));
}

// "2027-01-16T18:00:00", as TimeText writes it.
system_clock::time_point ParseTime(const std::string& text) {
  int year = 0;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char rest = 0;
  // The last %c catches anything after the time: "2027-01-16T18:00:00Z" yields 7 fields and is
  // refused, as is "2027-01-16T18:00" with 5.
  const int fields = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &year, &month, &day,
                                 &hour, &minute, &second, &rest);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  constexpr unsigned kHoursPerDay = 24, kMinutesPerHour = 60, kSecondsPerMinute = 60;
  // sscanf limits only the width of the numbers, so their ranges are checked here; date.ok()
  // refuses 30 February, for example.
  if (fields != 6 || !date.ok() || hour >= kHoursPerDay || minute >= kMinutesPerHour ||
      second >= kSecondsPerMinute) {
    throw std::runtime_error("not a time: " + text);
  }
  // No time zone is applied, just as in TimeText, so a wall time comes back unchanged.
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

json ChannelJson(const Engine::NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", static_cast<int>(c.importance)}};
}

json NotificationJson(const Engine::ScheduledNotification& n) {
  return {{"channel", n.channelId},
          {"title", n.title},
          {"text", n.text},
          {"fireTime", TimeText(n.fireTime)}};
}

}  // namespace

FileNotificationService::FileNotificationService(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {
  if (file_) Load();
}

void FileNotificationService::CancelAllScheduled() {
  scheduled_.clear();
  Save();
}

void FileNotificationService::RegisterChannel(const Engine::NotificationChannel& channel) {
  // Registering a channel again updates it, as a device does.
  auto same = std::ranges::find(channels_, channel.id, &Engine::NotificationChannel::id);
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Save();
}

void FileNotificationService::Schedule(const Engine::ScheduledNotification& notification) {
  // Entries are not compared, so scheduling the same notification twice keeps both until
  // CancelAllScheduled.
  scheduled_.push_back(notification);
  Save();
}

void FileNotificationService::Load() {
  // A missing file is normal on a first run and gives no warning.
  if (!file_ || !std::filesystem::exists(*file_)) return;
  std::ifstream in(*file_, std::ios::binary);
  try {
    const auto root = json::parse(in);
    for (const auto& c : root.at("channels")) {
      channels_.push_back(
          {c.at("id"), c.at("name"), c.at("description"),
           static_cast<Engine::NotificationImportance>(c.at("importance").get<int>())});
    }
    for (const auto& n : root.at("scheduled")) {
      scheduled_.push_back(
          {n.at("channel"), n.at("title"), n.at("text"), ParseTime(n.at("fireTime"))});
    }
  } catch (const std::exception& error) {
    Engine::Log::Warning("notifications: {} cannot be read and starts empty: {}", file_->string(),
                         error.what());
    // Reading may fail midway, say at the third notification with all channels already stored, so
    // both lists are cleared rather than left half filled.
    channels_.clear();
    scheduled_.clear();
  }
}

void FileNotificationService::Save() const {
  if (!file_) return;
  // Both arrays are written even when empty, because at() in Load throws on a missing key.
  json root{{"channels", json::array()}, {"scheduled", json::array()}};
  for (const auto& c : channels_) root["channels"].push_back(ChannelJson(c));
  for (const auto& n : scheduled_) root["scheduled"].push_back(NotificationJson(n));
  // With replace, invalid UTF-8 in a title becomes a replacement character; the default handler
  // would make dump throw.
  WriteFileAtomically(*file_, root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace Palvenor::Platform
