/*
 * Logs events through the file analytics service with a fixed clock, then reads the files back as
 * JSON, one object per line. The tests cover the line format and appending, the size cap with its
 * one older file, and a path that cannot be written.
 */
#include "platform/services/file_analytics.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "../../engine/support/temp_folder.hpp"

namespace Palvenor::Platform {
namespace {

using Engine::AnalyticsEvent;
using std::chrono::sys_days;
using namespace std::chrono_literals;

// A line cut in half makes parse throw, so reading a file this way also proves that its lines are
// whole.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The 250 ms must vanish from the written time, which ends in 10:30:05.
const auto kNow = sys_days{std::chrono::year{2027} / 1 / 15} + 10h + 30min + 5s + 250ms;

TEST(FileAnalytics, EachEventIsOneJsonLineWithItsTimeNameAndParameters) {
  Engine::Testing::TempFolder folder;
  const auto file = folder / "save.json.analytics.jsonl";
  {
    FileAnalyticsService analytics(file, [] { return kNow; });
    analytics.LogEvent({"level_start", {{"level_name", "18"}}});
    analytics.LogEvent({"earn_virtual_currency",
                        {{"value", 2}, {"virtual_currency_name", "Mallet"}, {"note", "a\"b\nc"}}});
  }
  FileAnalyticsService reopened(file, [] { return kNow; });
  reopened.LogEvent({"game_start", {}});

  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u) << "a reopened file is appended to";
  // The JSON library sorts object keys, so the text is stable whatever order the service sets them
  // in.
  EXPECT_EQ(lines[0].dump(),
            R"({"name":"level_start","params":{"level_name":"18"},"time":"2027-01-15T10:30:05"})");
  EXPECT_EQ(lines[1]["params"]["value"], 2) << "numbers stay numbers";
  EXPECT_EQ(lines[1]["params"]["note"], "a\"b\nc");
  EXPECT_EQ(lines[2]["params"], nlohmann::json::object());
}

TEST(FileAnalytics, TheFileIsCappedAndTheNewestEventsAreKept) {
  constexpr std::uintmax_t kCap = 1000;
  constexpr int kEvents = 200;
  Engine::Testing::TempFolder folder;
  const auto file = folder / "events.jsonl";
  FileAnalyticsService analytics(
      file, [] { return kNow; }, kCap);
  for (int i = 0; i < kEvents; ++i) analytics.LogEvent({"level_start", {{"n", i}}});
  // The text alone fills the cap, so this event can fit in neither file and is dropped; the newest
  // event kept is still number 199.
  analytics.LogEvent({"too_long", {{"text", std::string(kCap, 'x')}}});

  for (const auto& f : {file, analytics.RotatedFile()}) {
    EXPECT_LE(std::filesystem::file_size(f), kCap) << f;
    EXPECT_FALSE(Lines(f).empty()) << "every line is whole JSON";
  }
  EXPECT_EQ(folder.Files().size(), 2u) << "one older generation is kept, no more";
  const auto newest = Lines(file);
  EXPECT_EQ(newest.back()["params"]["n"], kEvents - 1);
  const auto older = Lines(analytics.RotatedFile());
  // The older file ends right before the newer one begins, so no event is lost where the files
  // change over.
  EXPECT_EQ(older.back()["params"]["n"].get<int>() + 1, newest.front()["params"]["n"].get<int>());
}

TEST(FileAnalytics, AFileThatCannotBeWrittenLosesTheEventsButNotTheGame) {
  Engine::Testing::TempFolder folder;
  // The parent folder does not exist, and the last check shows that logging does not create it.
  FileAnalyticsService analytics(folder / "missing-folder" / "events.jsonl", [] { return kNow; });
  analytics.LogEvent({"level_start", {}});
  analytics.LogEvent({"level_start", {}});
  EXPECT_TRUE(folder.Files().empty());
}

}  // namespace
}  // namespace Palvenor::Platform
