/*
 * Plays finger and wheel input into a scroll view frame by frame and checks where the top edge of
 * its content lands, in screen pixels. Each test, or each case of a table, builds a fresh List, so
 * no scroll position carries over. Scrolling up makes Top() smaller: 3000 pixels of content in the
 * 1200 pixel view may rest between 300 and 300 - 1800 = -1500. Glides and springs take time, so
 * frames must pass after a release before a resting place can be judged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "ui_screen.hpp"

using namespace Palvenor::Engine;
using namespace Palvenor::Engine::Testing;

namespace {

// A vertical list in a viewport of 900 x 1200 pixels whose top edge is at y = 300; the list's
// content is pinned by its top edge, and its first row is a button.
constexpr PixelRect kViewArea{90, 300, 900, 1200};
constexpr float kViewTop = 300;
// The middle of the view, 90 + 900 / 2 across and 300 + 1200 / 2 down. Before any scrolling it is
// also on the button row, which spans y = 800 to 1000.
constexpr glm::vec2 kInView{540, 900};
// y points up in a pivot, so 1 is the top edge.
constexpr glm::vec2 kTopPivot{0.5f, 1};

struct List : Screen {
  // The Screen base is built first, so the world and the canvas exist when Area makes the view.
  // The click listener holds this, so a List must stay where it was made.
  explicit List(float contentHeight = 3000) : view(Area("View", kViewArea)) {
    view.AddComponent<RectMask>();
    scroll = &view.AddComponent<ScrollRect>();
    // The content gets no Box, so a finger can hit only the view and the row.
    content = &Area("Content", {90, kViewTop, 900, contentHeight}, &view, false, kTopPivot);
    scroll->content = content;
    scroll->horizontal = false;
    auto& row = Area("Level1", {140, 800, 800, 200}, content);
    button = &row.AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  float Top() const { return TopPixel(*content); }

  GameObject& view;
  ScrollRect* scroll;
  GameObject* content;
  Button* button;
  int clicks = 0;
};

}  // namespace

TEST(ScrollRect, ADragOverAButtonScrollsAndDoesNotClick) {
  List list;
  list.scroll->inertia = false;  // the button stays in view
  list.Press(kInView);
  // The steps of Drag without its release, so that the button can be checked while the finger is
  // down.
  for (int i = 1; i <= 6; ++i) list.Hold(kInView - glm::vec2{0, 400.f * i / 6});
  EXPECT_FLOAT_EQ(list.Top(), kViewTop - 400) << "the content keeps under the finger";
  EXPECT_FALSE(list.button->IsPressed()) << "the scroll view took the press from the button";
  list.Release(kInView - glm::vec2{0, 400});
  EXPECT_EQ(list.clicks, 0);
  // The row's middle is 900 - 300 = 600 below the content's top, so the tap lands at y = -100 +
  // 600 = 500.
  list.Tap({540, list.Top() + 600});
  EXPECT_EQ(list.clicks, 1) << "the moved button still takes taps";
}

TEST(ScrollRect, ReleasedViewsComeToRestInsideTheirEnds) {
  constexpr float kBottomEnd = kViewTop - (3000 - 1200);
  struct Case {
    const char* name;
    float contentHeight;
    ScrollRect::Movement movement;
    bool inertia;
    float fingerMove;  // pixels, positive down
    int frames;
    float restLow, restHigh;  // where the content's top comes to rest, pixels
    float furthestTop;        // the lowest its top may go on the way
  };
  using M = ScrollRect::Movement;
  // For the flick of 300, a top no lower than 300 - 301 = -1 shows a glide beyond the finger, and
  // kBottomEnd + 1 keeps the rest short of the end.
  const Case cases[] = {
      {"pulled past the top, it stretches less and springs back", 3000, M::Elastic, true, 400, 6,
       kViewTop, kViewTop, kViewTop + 250},
      {"a flick glides on past the finger and stops inside", 3000, M::Elastic, true, -300, 3,
       kBottomEnd + 1, kViewTop - 301, kViewTop},
      {"a long flick stops at the bottom end", 3000, M::Elastic, true, -1500, 3, kBottomEnd,
       kBottomEnd, kViewTop},
      {"without inertia it stays where let go", 3000, M::Elastic, false, -300, 6, kViewTop - 300,
       kViewTop - 300, kViewTop},
      {"clamped, it never passes its end", 3000, M::Clamped, true, 400, 6, kViewTop, kViewTop,
       kViewTop},
      {"a short list returns to the top", 600, M::Elastic, true, -300, 6, kViewTop, kViewTop,
       kViewTop},
      {"a short list pulled down returns too", 600, M::Elastic, true, 300, 6, kViewTop, kViewTop,
       kViewTop + 250},
  };
  for (const Case& c : cases) {
    List list(c.contentHeight);
    list.scroll->movement = c.movement;
    list.scroll->inertia = c.inertia;
    float furthest = list.Top();
    // A larger y is lower on the screen, so the maximum keeps the deepest stretch, which has
    // sprung back by the time of the checks.
    list.scroll->onValueChanged.AddListener(
        [&](glm::vec2) { furthest = std::max(furthest, list.Top()); });
    list.Drag(kInView, kInView + glm::vec2{0, c.fingerMove}, c.frames);
    list.Wait(4);
    EXPECT_FALSE(list.scroll->IsMoving()) << c.name;
    EXPECT_GE(list.Top(), c.restLow - 0.05f) << c.name;
    EXPECT_LE(list.Top(), c.restHigh + 0.05f) << c.name;
    EXPECT_LE(furthest, c.furthestTop + 0.05f) << c.name;
  }
}

TEST(ScrollRect, ATouchStopsAGlide) {
  List list;
  list.Drag(kInView, kInView - glm::vec2{0, 300}, 3);
  list.Wait(0.1);
  ASSERT_TRUE(list.scroll->IsMoving());
  list.Press(kInView);
  // Read after the frame of the press, so only movement that follows the touch counts.
  float held = list.Top();
  list.Wait(0.5);
  EXPECT_FLOAT_EQ(list.Top(), held);
  EXPECT_FALSE(list.scroll->IsMoving());
}

TEST(ScrollRect, TheWheelAndTheNormalizedPositionMoveTheContent) {
  List list;
  std::vector<glm::vec2> told;
  list.scroll->onValueChanged.AddListener([&](glm::vec2 v) { told.push_back(v); });
  EXPECT_FLOAT_EQ(list.scroll->NormalizedPosition().y, 1) << "the top is shown";
  list.Wheel(kInView, -1);
  EXPECT_FLOAT_EQ(list.Top(), kViewTop - ScrollRect::kWheelStepUnits);
  // The content can travel 3000 - 1200 = 1800 pixels, so one half puts its top 900 above the
  // start.
  list.scroll->SetNormalizedPosition(1, 0.5f);
  EXPECT_FLOAT_EQ(list.Top(), kViewTop - 900);
  EXPECT_FLOAT_EQ(told.back().y, 0.5f);
  list.scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(list.Top(), kViewTop - 1800);
  list.Wheel(kInView, -2);  // past the bottom end: it springs back
  list.Wait(2);
  EXPECT_NEAR(list.scroll->NormalizedPosition().y, 0, 1e-4);
  EXPECT_FALSE(list.scroll->IsMoving());
}

TEST(ScrollRect, CenteringOnAnItemStopsAtTheEnds) {
  struct Case {
    float itemTop;  // below the content's top, pixels
    float contentTop;
  };
  const Case cases[] = {
      {1400, kViewTop - (1400 + 100 - 600)},  // the row's middle meets the view's middle
      {2800, kViewTop - 1800},                // near the bottom: the bottom end
      {100, kViewTop},                        // near the top: the top end
  };
  for (const Case& c : cases) {
    List list;
    auto& item = list.Area("Level", {140, kViewTop + c.itemTop, 800, 200}, list.content);
    // For 1400 the row's middle is 1500 below the content's top and the view's middle 600 below
    // its own, so the content moves up 900. For 2800 the same sum gives 2300, which is cut to
    // 1800.
    list.scroll->CenterOn(item);
    EXPECT_FLOAT_EQ(list.Top(), c.contentTop) << c.itemTop;
    // A row scrolled to a place below the view's top stops at the same ends.
    list.scroll->ScrollTo(item, 600);
    EXPECT_FLOAT_EQ(list.Top(), c.contentTop) << c.itemTop << ", 600 below the top";
    list.scroll->ScrollTo(item, 300);
    // For 1400 this is 300 - 1200 = -900; for 2800 the clamp raises -2300 to -1500, and for 100 it
    // lowers 400 to 300.
    const float belowTop =
        std::clamp(kViewTop - (c.itemTop + 100 - 300), kViewTop - 1800, kViewTop);
    EXPECT_FLOAT_EQ(list.Top(), belowTop) << c.itemTop << ", 300 below the top";
  }
}
