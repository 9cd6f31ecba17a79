/*
 * Drives toggles and a slider with simulated touches and checks both what they show and what they
 * report. The Screen base supplies the areas and the finger; listeners write each change into a
 * list, so a missing, extra or misordered notification shows up in the comparison. Values set
 * without notification must change the display and leave that list alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_screen.hpp"

using namespace Palvenor::Engine;
using namespace Palvenor::Engine::Testing;

namespace {

// Three toggles side by side; the first is on.
struct Switches : Screen {
  Switches() {
    auto& row = Area("Row", {0, 800, 1080, 200}, nullptr, false);
    for (int i = 0; i < 3; ++i) {
      auto& object = Area(std::string(1, char('A' + i)), {360.f * i, 800, 360, 200}, &row);
      auto& mark = Area("Check", {360.f * i, 800, 100, 100}, &object, false);
      auto& toggle = object.AddComponent<Toggle>();
      toggle.checkmark = mark;
      // Captures i by value because the loop variable is gone by the time a tap arrives, and this
      // because heard belongs to the fixture.
      toggle.onValueChanged.AddListener([this, i](bool on) {
        heard.push_back(std::string(1, char('A' + i)) + (on ? "+" : "-"));
      });
      toggles.push_back(&toggle);
    }
    // The listeners are already attached, so a notifying setter would put "A+" into heard before
    // the test begins.
    toggles[0]->SetIsOnWithoutNotify(true);
  }
  std::string States() const {
    std::string s;
    // Gives 1 only if the toggle is on and its mark is active, so a toggle that is on without its
    // mark reads as 0.
    for (Toggle* t : toggles) s += t->IsOn() && t->checkmark->ActiveSelf() ? '1' : '0';
    return s;
  }
  static glm::vec2 At(int i) { return {360.f * i + 180, 900}; }

  std::vector<Toggle*> toggles;
  std::vector<std::string> heard;
};

}  // namespace

TEST(Toggle, FlipsAtEachTapAndShowsItsMark) {
  Switches s;
  s.Tap(Switches::At(2));
  s.Tap(Switches::At(2));
  s.Tap(Switches::At(2));
  s.Tap(Switches::At(0));
  EXPECT_EQ(s.States(), "001");
  EXPECT_EQ(s.heard, (std::vector<std::string>{"C+", "C-", "C+", "A-"}));
}

TEST(Slider, FollowsTheFingerAlongItsTrackInsideAScrollView) {
  Screen screen;
  auto& view = screen.Area("Settings", {0, 400, 1080, 1000});
  auto& scroll = view.AddComponent<ScrollRect>();
  // At 2000 wide in a view of 1080 the content has room to scroll sideways, so the slider really
  // competes with the view for the drag.
  auto& content = screen.Area("Content", {0, 400, 2000, 1000}, &view, false);
  scroll.content = content;
  auto& track = screen.Area("Volume", {140, 800, 800, 80}, &content);
  auto& fill = screen.Area("Fill", {140, 800, 800, 80}, &track, false);
  fill.GetTransform().Stretch();
  auto& slider = track.AddComponent<Slider>();
  slider.fill = fill;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  // The track is 800 wide from x = 140. 200 / 800 of 10 is 2.5, 600 / 800 is 7.5 and becomes 8,
  // and 900 / 800 is held to 10. The release at the same point adds no fourth entry.
  screen.Press({140 + 200, 840});
  EXPECT_FLOAT_EQ(slider.Value(), 3) << "2.5 rounds to a whole step";
  screen.Hold({140 + 600, 840});
  screen.Hold({140 + 900, 840});
  screen.Release({140 + 900, 840});
  EXPECT_FLOAT_EQ(slider.Value(), 10) << "past the end it stays at the maximum";
  EXPECT_EQ(heard, (std::vector<float>{3, 8, 10}));
  EXPECT_FLOAT_EQ(fill.GetTransform().AnchorMax().x, 1);
  EXPECT_FLOAT_EQ(content.GetTransform().WorldRect().x, 0) << "the scroll view did not move";
  slider.SetValueWithoutNotify(5);
  EXPECT_FLOAT_EQ(fill.GetTransform().WorldRect().width, 400);
  EXPECT_EQ(heard.size(), 3u);
}
