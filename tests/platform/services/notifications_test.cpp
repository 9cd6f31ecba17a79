/*
 * Starts a small game world at chosen times and checks the notification schedule that it leaves in
 * a JSON file. A test writes the configuration, runs one or more starts on the same folder and
 * reads the file after each. The folder is what carries state from one start to the next, since
 * every start builds a new world and device. The last test uses the file service alone.
 */
#include "platform/services/file_notifications.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../engine/support/temp_folder.hpp"
#include "../../engine/support/test_device.hpp"
#include "../../game/support/game_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "game/player/notification_manager.hpp"
#include "platform/services/service_files.hpp"
#include "platform/services/stand_in_services.hpp"

namespace Palvenor::Platform {
namespace {

using namespace std::chrono;
using Engine::Testing::TempFolder;
using nlohmann::json;

constexpr auto kDay0 = sys_days{year{2027} / 3 / 10};

// A configuration the game can play, with these notification fields.
std::string Configuration(const char* notifications) {
  // The given fields overwrite those of the same name at the top level; the rest stays playable.
  auto configuration = Game::Testing::PlayableConfiguration();
  configuration.update(json::parse(notifications));
  return configuration.dump();
}

const std::string kThreeReminders = Configuration(R"({"notifications": [
    {"Days": 1, "Title": "Come back", "Message": "Gems are waiting"},
    {"Days": 3, "Title": "Miss you", "Message": "A new level"},
    {"Days": 7, "Title": "One week", "Message": "Your streak"}]})");

// One start of the game: a world whose notification manager takes its first frame.
class GameStart {
 public:
  GameStart(const TempFolder& folder, system_clock::time_point now) {
    // The clock is set before the first frame, because the fire times count from it.
    device.now = now;
    world.AddSystem<Engine::GameServices>(std::make_unique<Engine::KeyValueStore>(),
                                          Engine::Resources({folder / "resources"}), device, 1);
    // The services go into the world before the manager that schedules through them. The
    // notification file takes its name from the store file, with a suffix added.
    InstallStandInServices(world, {.storeFile = folder / "save.json"});
    world.CreateObject("Notifications").AddComponent<Game::NotificationManager>();
    world.Frame(1.0 / 60, {});
  }

 private:
  // The world keeps a pointer to the device, so the device is declared first and destroyed last.
  Engine::Testing::TestDevice device;
  Engine::World world{Engine::DeviceServices{.device = &device}};
};

class NotificationsTest : public ::testing::Test {
 protected:
  void Configure(const std::string& text) {
    folder.Write("resources/game_configuration.json", text);
  }
  json File() const { return json::parse(folder.Read("save.json.notifications.json")); }
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> times;
    const auto file = File();
    for (const auto& n : file["scheduled"]) times.push_back(n["fireTime"]);
    return times;
  }

  TempFolder folder;
};

TEST_F(NotificationsTest, EveryStartReplacesTheScheduleCountingFromThatStart) {
  Configure(kThreeReminders);
  // The start is a temporary: the world is already gone on the next line, and the file holds what
  // survives the game.
  GameStart(folder, kDay0 + 18h);
  const auto file = File();
  EXPECT_EQ(file["channels"], json::parse(R"([{"id": "glimbet_gems_notifications",
      "name": "Default Channel", "description": "Game notifications", "importance": 4}])"));
  EXPECT_EQ(file["scheduled"][0], json::parse(R"({"channel": "glimbet_gems_notifications",
      "title": "Come back", "text": "Gems are waiting", "fireTime": "2027-03-11T18:00:00"})"));
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2027-03-11T18:00:00", "2027-03-13T18:00:00",
                                                   "2027-03-17T18:00:00"}));

  // This start is on 12 March at 09:00, so one day later is 13 March at 09:00. Three entries, not
  // six, show that the first schedule was cancelled.
  GameStart(folder, kDay0 + days(2) + 9h);
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2027-03-13T09:00:00", "2027-03-15T09:00:00",
                                                   "2027-03-19T09:00:00"}));
}

TEST_F(NotificationsTest, InTestModeDaysCountMinutes) {
  Configure(Configuration(
      R"({"notificationsTestMode": true, "notifications": [{"Days": 1}, {"Days": 7}]})"));
  GameStart(folder, kDay0 + 18h);
  // One and seven minutes after 18:00. The entries have no title or message and are scheduled all
  // the same.
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2027-03-10T18:01:00", "2027-03-10T18:07:00"}));
}

TEST_F(NotificationsTest, TheChannelIsRegisteredOnlyWhenTheDeviceLacksIt) {
  Configure(kThreeReminders);
  GameStart(folder, kDay0);
  // A device keeps a channel as the player left it; a later start must not register it again.
  auto file = File();
  // Editing the file between starts plays the part of the player. Registering again would bring
  // back the default name or add a second channel.
  file["channels"][0]["name"] = "Renamed by the player";
  folder.Write("save.json.notifications.json", file.dump());
  GameStart(folder, kDay0 + days(1));
  EXPECT_EQ(File()["channels"].size(), 1u);
  EXPECT_EQ(File()["channels"][0]["name"], "Renamed by the player");
}

TEST_F(NotificationsTest, AStartWithoutEntriesOrWithoutAConfigurationOnlyCancels) {
  struct Case {
    const char* name;
    std::string configuration;
  } cases[] = {{"no entries", Configuration(R"({"notifications": []})")},
               {"a configuration that does not parse", R"({"notifications": [)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(kThreeReminders);
    GameStart(folder, kDay0);
    // Three reminders must be pending first, or the empty list at the end would prove nothing.
    ASSERT_EQ(FireTimes().size(), 3u);
    Configure(c.configuration);
    // Even with a configuration that cannot be parsed, this start has to remove the reminders of
    // the one before.
    GameStart(folder, kDay0 + days(1));
    EXPECT_TRUE(FireTimes().empty());
  }
}

TEST(FileNotifications, ADamagedFileStartsEmptyAndIsReplaced) {
  TempFolder folder;
  // The id is a number where text belongs, so the file is valid JSON with the wrong content.
  folder.Write("n.json", R"({"channels": [{"id": 3}], "scheduled": []})");
  FileNotificationService service(folder / "n.json");
  EXPECT_TRUE(service.Channels().empty());
  service.Schedule({"c", "t", "x", kDay0});
  // A second service reads the file afresh, which shows that the damaged content was replaced by a
  // readable one.
  EXPECT_EQ(FileNotificationService(folder / "n.json").Scheduled().size(), 1u);
}

}  // namespace
}  // namespace Palvenor::Platform
