/*
 * Shows a rewarded ad in a headless game and checks its card through the JSON answers the game
 * gives to text commands. AdScene brings the ads service to a ready ad; the test then shows it,
 * waits a second and taps where the answer places the Close button. The helpers search a single
 * answer, so they see the screen as that command left it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/headless_game.hpp"
#include "engine/platform/platform_services.hpp"
#include "platform/services/stand_in_ads.hpp"

namespace Palvenor::Testing {
namespace {

// A copy of the first entry with that name, or a JSON null, which the caller must rule out before
// reading x and y.
nlohmann::json Named(const nlohmann::json& list, const std::string& name) {
  for (const auto& b : list)
    if (b["name"] == name) return b;
  return nullptr;
}

bool ShowsText(const nlohmann::json& answer, const std::string& text) {
  for (const auto& t : answer["texts"])
    if (t["text"] == text) return true;
  return false;
}

struct AdScene {
  App::HeadlessGame game{[] {
    App::DriverOptions options;
    options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
    options.size = {540, 960};
    options.startScene.reset();
    return options;
  }()};
  // Held by the world's services, so it must not be used once game is gone.
  Platform::StandInAdsService* ads = nullptr;

  AdScene() {
    auto* services = game.GetWorld().GetSystem<Engine::PlatformServices>();
    ads = dynamic_cast<Platform::StandInAdsService*>(services->ads.get());
    ads->Init("key", {Platform::StandInAdsService::kAdUnit});
    // A tenth of a second past the ready time, so the ad is available when the test body starts.
    game.Wait(Platform::StandInAdsService::kReadySeconds + 0.1);
  }
};

}  // namespace

TEST(AdCard, CoversTheScreenCountsDownAndClosesWithoutReward) {
  AdScene scene;
  ASSERT_TRUE(scene.ads->IsRewardedVideoAvailable());
  scene.ads->ShowRewardedVideo("");
  auto answer = nlohmann::json::parse(scene.game.Execute("wait 1"));
  EXPECT_TRUE(ShowsText(answer, "Advertisement")) << answer["texts"].dump();
  EXPECT_TRUE(ShowsText(answer, "Reward in 4 s")) << answer["texts"].dump();
  auto close = Named(answer["buttons"], "Close");
  ASSERT_FALSE(close.is_null()) << answer["buttons"].dump();
  EXPECT_EQ(answer["buttons"].size(), 1u) << "the card takes every touch";
  scene.game.Shot(::testing::TempDir() + "/ad_card.png");

  answer = nlohmann::json::parse(
      scene.game.Execute(fmt::format("tap {} {}", close["x"].get<int>(), close["y"].get<int>())));
  EXPECT_FALSE(scene.ads->IsShowing());
  EXPECT_FALSE(ShowsText(answer, "Advertisement"));
  EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

}  // namespace Palvenor::Testing
