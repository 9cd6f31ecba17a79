// Every kind a level's goal can ask for has its picture in the shipped atlases, so the goal panel,
// the goals popup and the flight of a collected piece never show an empty frame; and each picture
// stands out from the cream panel and the tan well it is shown on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/test_support.hpp"
#include "app/headless_game.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/model/goals.hpp"
#include "game/play/goal_ui_element.hpp"

namespace Palvenor::App {
namespace {

using namespace Game::Common;

std::vector<std::unique_ptr<Goal>> EveryGoalKind() {
  std::vector<std::unique_ptr<Goal>> goals;
  for (const CandyColor color : Engine::EnumValues<CandyColor>()) {
    auto goal = std::make_unique<CollectCandyGoal>();
    goal->candyType = color;
    goals.push_back(std::move(goal));
  }
  for (const ElementType element : Engine::EnumValues<ElementType>()) {
    // No goal counts an empty cell or a belt.
    if (element == ElementType::None || element == ElementType::TransporterClockwise ||
        element == ElementType::TransporterAnticlockwise)
      continue;
    auto goal = std::make_unique<CollectElementGoal>();
    goal->elementType = element;
    goals.push_back(std::move(goal));
  }
  for (const SpecialBlockType block : Engine::EnumValues<SpecialBlockType>()) {
    auto goal = std::make_unique<CollectSpecialBlockGoal>();
    goal->specialBlockType = block;
    goals.push_back(std::move(goal));
  }
  for (const CollectableType item : Engine::EnumValues<CollectableType>()) {
    auto goal = std::make_unique<CollectCollectableGoal>();
    goal->collectableType = item;
    goals.push_back(std::move(goal));
  }
  goals.push_back(std::make_unique<DestroyAllChocolateGoal>());
  goals.push_back(std::make_unique<DestroyAllPoisonedIceGoal>());
  goals.push_back(std::make_unique<CollectCandyFromLampGoal>());
  goals.push_back(std::make_unique<CollectScarabsGoal>());
  return goals;
}

TEST(GoalIcons, EveryKindAGoalCanAskForHasItsPicture) {
  DriverOptions options;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  HeadlessGame game(options);
  const auto& sprites = game.GetWorld().GetSystem<Engine::RenderSystem>()->Sprites();
  int checked = 0;
  for (const auto& goal : EveryGoalKind()) {
    const std::string icon = Game::GoalUiElement::IconOf(*goal);
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(sprites.Has(icon)) << icon;
    ++checked;
  }
  EXPECT_GT(checked, 120);
}

// The pictures of the built atlases, read back pixel by pixel.
class Atlases {
 public:
  struct Rgba {
    double r, g, b, a;
  };

  explicit Atlases(const std::filesystem::path& folder) {
    const auto index = nlohmann::json::parse(std::ifstream(folder / "index.json"));
    for (const auto& page : index["pages"]) {
      const auto meta = nlohmann::json::parse(std::ifstream(folder / page.get<std::string>()));
      auto picture =
          Platform::Testing::LoadPng((folder / meta["texture"].get<std::string>()).string());
      Platform::SurfaceHandle rgba(
          SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
      pages_.push_back(std::move(rgba));
      for (const auto& [name, rect] : meta["sprites"].items())
        sprites_[name] = {pages_.back().get(), rect["x"], rect["y"], rect["w"], rect["h"]};
    }
  }
  int Width(const std::string& name) const { return sprites_.at(name).w; }
  int Height(const std::string& name) const { return sprites_.at(name).h; }
  Rgba At(const std::string& name, int x, int y) const {
    const Sprite& s = sprites_.at(name);
    const auto* row = static_cast<const std::uint8_t*>(s.page->pixels) + (s.y + y) * s.page->pitch;
    const std::uint8_t* p = row + (s.x + x) * 4;
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
  }
  Rgba Centre(const std::string& name) const { return At(name, Width(name) / 2, Height(name) / 2); }

 private:
  struct Sprite {
    SDL_Surface* page;
    int x, y, w, h;
  };
  std::vector<Platform::SurfaceHandle> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

double Luminance(const Atlases::Rgba& c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The contrast of two colours as the accessibility guidelines reckon it, from 1 to 21.
double Contrast(const Atlases::Rgba& a, const Atlases::Rgba& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How the icon's outline stands out from a background: the median contrast of the pixels along
// its silhouette (the solid pixels next to the outside), drawn over that background.
double OutlineContrast(const Atlases& atlases, const std::string& icon,
                       const Atlases::Rgba& background) {
  constexpr double kSolid = 0.75;  // an edge pixel half covered is the silhouette's soft rim
  const int w = atlases.Width(icon), h = atlases.Height(icon);
  const auto solid = [&](int x, int y) { return atlases.At(icon, x, y).a >= kSolid; };
  // The outside: what the clear pixels of the border reach through clear pixels.
  std::vector<char> outside(static_cast<std::size_t>(w * h), 0);
  std::vector<std::pair<int, int>> open;
  for (int x = 0; x < w; ++x) open.insert(open.end(), {{x, 0}, {x, h - 1}});
  for (int y = 0; y < h; ++y) open.insert(open.end(), {{0, y}, {w - 1, y}});
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h) continue;
    char& seen = outside[static_cast<std::size_t>(y * w + x)];
    if (seen || solid(x, y)) continue;
    seen = 1;
    open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  const auto isOutside = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h || outside[static_cast<std::size_t>(y * w + x)];
  };
  std::vector<double> edge;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y) || !(isOutside(x + 1, y) || isOutside(x - 1, y) || isOutside(x, y + 1) ||
                            isOutside(x, y - 1)))
        continue;
      const Atlases::Rgba c = atlases.At(icon, x, y);
      const auto over = [&](double fore, double back) { return fore * c.a + back * (1 - c.a); };
      edge.push_back(
          Contrast({over(c.r, background.r), over(c.g, background.g), over(c.b, background.b), 1},
                   background));
    }
  if (edge.empty()) return 1;
  std::nth_element(edge.begin(), edge.begin() + static_cast<std::ptrdiff_t>(edge.size() / 2),
                   edge.end());
  return edge[edge.size() / 2];
}

// The HUD's goal panel is the cream card; the goals popup and the end popups show the goals in
// the tan well. On both an icon's outline stands out at least as the guidelines ask of a graphic.
TEST(GoalIcons, EveryPictureStandsOutFromThePanelsItIsShownOn) {
  constexpr double kLeastContrast = 3;
  const Atlases atlases(std::filesystem::path(LUMIRADEL_RESOURCES_DIR) / "atlases");
  const std::pair<const char*, Atlases::Rgba> backgrounds[] = {
      {"panel", atlases.Centre("Ui/Panel")}, {"well", atlases.Centre("Ui/Inset")}};
  std::set<std::string> icons;
  for (const auto& goal : EveryGoalKind()) icons.insert(Game::GoalUiElement::IconOf(*goal));
  for (const auto& icon : icons)
    for (const auto& [where, colour] : backgrounds)
      EXPECT_GE(OutlineContrast(atlases, icon, colour), kLeastContrast)
          << icon << " on the " << where;
}

}  // namespace
}  // namespace Palvenor::App
