/*
 * Drags and taps a three-page view and checks where it comes to rest and what it announces. The
 * pager moves one wide content object, so the page shown is read from that object's left edge.
 * CurrentPage changes when a turn is decided, while the picture follows during the glide; tests
 * therefore wait out kGlideSeconds before they compare positions.
 */
#include <gtest/gtest.h>

#include "engine/ui/paged_view.hpp"
#include "ui_screen.hpp"

using namespace Palvenor::Engine;
using namespace Palvenor::Engine::Testing;

namespace {

constexpr int kPages = 3;
constexpr float kPageWidth = 1080;
constexpr glm::vec2 kMiddle{540, 900};
constexpr float kTabsTop = 1700;

// Three screen-wide pages over a tab bar of three tabs.
struct Home : Screen {
  explicit Home(int startingPage = 0) {
    GameObject& view = Area("Pager", {0, 200, kPageWidth, 1400});
    view.AddComponent<RectMask>();
    pager = &view.AddComponent<PagedView>();
    // The starting page, content and tabs are all set before the constructor's Frame call, so the
    // first frame already shows the chosen page.
    pager->startingPage = startingPage;
    content = &Area("Pages", {0, 200, kPageWidth * kPages, 1400}, &view, false, {0, 0.5f});
    pager->content = content;
    auto& bar = Area("Tabs", {0, kTabsTop, 1080, 220}, nullptr, false);
    tabBar = &bar.AddComponent<TabBar>();
    tabBar->pager = pager;
    for (int i = 0; i < kPages; ++i) {
      Area("Page" + std::to_string(i), {kPageWidth * i, 200, kPageWidth, 1400}, content);
      auto& tab = Area("Tab" + std::to_string(i), {360.f * i, kTabsTop, 360, 220}, &bar);
      auto& chosen = Area("Chosen", {360.f * i, kTabsTop, 360, 220}, &tab, false);
      tabBar->tabs.push_back({&tab.AddComponent<Button>(), &chosen, {}});
    }
    pager->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    pager->onGlideStarted.AddListener([this](int) { ++glides; });
    Frame();
  }
  // The page whose left edge is at the screen's left edge, as a fraction.
  float Shown() const { return -content->GetTransform().WorldRect().x / kPageWidth; }
  glm::vec2 TabCentre(int i) const { return {360.f * i + 180, kTabsTop + 110}; }

  PagedView* pager;
  GameObject* content;
  TabBar* tabBar;
  std::vector<int> changes;
  int glides = 0;
};

}  // namespace

TEST(PagedView, ReleasedItSettlesOnTheNearestPageOrFlicksToTheNext) {
  struct Case {
    const char* name;
    int from;
    float fingerMove;  // pixels, positive right
    int frames;
    int page;
  };
  // Speed counts as well as distance. 300 pixels in 60 frames are 5 a frame and 0.28 of a page, so
  // it falls back; 700 is 0.65 of a page and settles on the next. 150 in 2 frames is just 0.14 of
  // a page, but at 75 a frame it still turns one.
  const Case cases[] = {
      {"a short slow drag goes back", 0, -300, 60, 0},
      {"a long slow drag settles on the nearest", 0, -700, 90, 1},
      {"a short flick turns one page", 0, -150, 2, 1},
      {"a flick back", 1, 150, 2, 0},
      {"a flick past the last page stays there", 2, -150, 2, 2},
      {"pulled past the first page it springs back", 0, 300, 30, 0},
  };
  for (const Case& c : cases) {
    Home home(c.from);
    EXPECT_FLOAT_EQ(home.Shown(), c.from) << c.name << ": the starting page is shown";
    // Drops anything reported while the starting page was set up, so that changes holds the drag's
    // result alone.
    home.changes.clear();
    home.Drag(kMiddle, kMiddle + glm::vec2{c.fingerMove, 0}, c.frames);
    home.Wait(PagedView::kGlideSeconds + 0.1);
    EXPECT_EQ(home.pager->CurrentPage(), c.page) << c.name;
    EXPECT_NEAR(home.Shown(), c.page, 1e-4) << c.name;
    // One entry if the page turned and none if it came back, so settling on the same page must
    // stay silent.
    EXPECT_EQ(home.changes, c.page == c.from ? std::vector<int>{} : std::vector<int>{c.page})
        << c.name;
    EXPECT_FALSE(home.pager->IsMoving()) << c.name;
  }
}

TEST(PagedView, TabsFollowThePageAndTurnItWhenTapped) {
  Home home;
  // Reads the state through the object tree: child i of the bar is the tab, and its first child is
  // the Chosen marker.
  auto chosen = [&](int i) {
    return home.content->GetWorld().Find("Tabs")->Child(i).Child(0).ActiveSelf();
  };
  EXPECT_TRUE(chosen(0));
  EXPECT_FALSE(chosen(2));
  home.Tap(home.TabCentre(2));
  EXPECT_EQ(home.pager->CurrentPage(), 2) << "the tab bar knows at once";
  EXPECT_TRUE(chosen(2));
  EXPECT_FALSE(chosen(0));
  home.Wait(PagedView::kGlideSeconds + 0.1);
  EXPECT_NEAR(home.Shown(), 2, 1e-4);
  EXPECT_EQ(home.glides, 1);

  home.Tap(home.TabCentre(2));
  EXPECT_EQ(home.glides, 1) << "already there: no glide";
  home.Drag(kMiddle, kMiddle + glm::vec2{150, 0}, 2);
  EXPECT_EQ(home.tabBar->ChosenTab(), 1);
  EXPECT_TRUE(chosen(1));

  // An index past the end is held to the last page, 2. With false there is no glide, so the
  // position is checked without waiting.
  home.pager->GoToPage(7, false);
  EXPECT_EQ(home.pager->CurrentPage(), kPages - 1);
  EXPECT_NEAR(home.Shown(), kPages - 1, 1e-4);
}

TEST(PagedView, AListOnAPageScrollsUpAndDownAndLeavesSidewaysDragsToThePager) {
  Home home;
  GameObject& page = *home.content->FindChild("Page0");
  GameObject& map = home.Area("Map", {90, 300, 900, 1200}, &page);
  auto& list = map.AddComponent<ScrollRect>();
  list.horizontal = false;
  GameObject& rows = home.Area("Rows", {90, 300, 900, 4000}, &map, false, {0.5f, 1});
  list.content = rows;
  // Without inertia the rows stop where the finger does: their top starts at pixel 300 and a drag
  // of 300 upwards brings it to exactly 0.
  list.inertia = false;

  home.Drag(kMiddle, kMiddle - glm::vec2{0, 300});
  EXPECT_FLOAT_EQ(Screen::TopPixel(rows), 0) << "up and down: the list";
  EXPECT_EQ(home.pager->CurrentPage(), 0);
  // Goes 150 sideways and 20 up. The larger direction gives the whole drag to the pager, so the
  // rows do not take even the 20.
  home.Drag(kMiddle, kMiddle - glm::vec2{150, 20}, 2);
  home.Wait(PagedView::kGlideSeconds + 0.1);
  EXPECT_EQ(home.pager->CurrentPage(), 1) << "sideways: the pager";
  EXPECT_FLOAT_EQ(Screen::TopPixel(rows), 0);
}
