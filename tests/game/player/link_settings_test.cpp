/*
 * Checks that rating the game opens a store page through the test device, and that a
 * link_settings.json in the resources folder takes the place of the default links. Both tests
 * create a GameWorld first, because RateHelper and LinkSettings::Load are given no device or
 * folder and reach them through the world's services.
 */
#include "game/player/link_settings.hpp"

#include <gtest/gtest.h>

#include "../support/game_world.hpp"
#include "game/player/rate_helper.hpp"

namespace Palvenor::Game {
namespace {

TEST(RateHelper, RatingOpensTheStorePageThroughTheDevicesOwnCall) {
  Testing::GameWorld game;
  auto& first = game.world.CreateObject("Rate").AddComponent<RateHelper>();
  // A later copy takes only itself away, not the services it shares its object with.
  Engine::Ref<Engine::GameObject> services = &game.world.CreateObject("Services");
  services->AddComponent<RateHelper>();
  game.Step();
  ASSERT_EQ(RateHelper::Instance(), &first);
  // ASSERT and not EXPECT, because the next line goes through this Ref.
  ASSERT_TRUE(services);
  EXPECT_EQ(services->GetComponent<RateHelper>(), nullptr);
  RateHelper::Instance()->RateUs();
  EXPECT_EQ(game.device.openedUrls,
            std::vector<std::string>{
                "https://store.lumiradel.example/apps/details?id=example.lumiradel"});
}

TEST(LinkSettings, AResourceReplacesTheSettingsAndTheirValuesCannotAddToTheQuery) {
  Testing::GameWorld game;
  game.folder.Write("link_settings.json", R"({"storeAddress": "https://store.example/app",
      "packageId": "example.game&ref=1#top", "helpHost": "https://help.example"})");
  const auto links = LinkSettings::Load();
  // The &, = and # become %26, %3D and %23, so the whole package id stays one query value.
  EXPECT_EQ(links.StorePageUrl(), "https://store.example/app?id=example.game%26ref%3D1%23top");
  EXPECT_EQ(links.BugReportUrl("0.1.0 (7)"),
            "https://help.example/BugReport.html?game=Lumiradel0.1.0%20%287%29");
}

}  // namespace
}  // namespace Palvenor::Game
