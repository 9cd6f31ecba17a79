/*
 * Sends a simulated finger through the event system and checks which control hears it. A press
 * picks a target, and a click follows if the release lands on that same target; canvas order,
 * groups, covers and input locks decide what can be picked. Most tests share a fixture with one
 * button and count its clicks. The others look at the raw pointer state, the stream of presses and
 * a coroutine waiting for a click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/selectable.hpp"
#include "ui_screen.hpp"

using namespace Palvenor::Engine;
using namespace Palvenor::Engine::Testing;

namespace {

constexpr PixelRect kButtonArea{340, 900, 400, 120};
// The centre of kButtonArea: 340 + 400 / 2 and 900 + 120 / 2. kOffButton lies below the area's
// bottom edge at 1020.
constexpr glm::vec2 kOnButton{540, 960};
constexpr glm::vec2 kOffButton{540, 1400};

// A screen with one button in its middle that counts its clicks.
struct OneButton : Screen {
  // The area must exist before the button is added to it. Members are initialised in declaration
  // order, so object has to stay declared ahead of button.
  OneButton() : object(Area("Play", kButtonArea)), button(object.AddComponent<Button>()) {
    button.onClick.AddListener([this] { ++clicks; });
  }
  GameObject& object;
  Button& button;
  int clicks = 0;
};

}  // namespace

TEST(EventSystem, ATapClicksOnceWhenItEndsOverTheSameControl) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> path;  // press at the first point, release at the last
    int clicks;
  };
  const Case cases[] = {
      {"a tap", {kOnButton, kOnButton}, 1},
      {"released elsewhere", {kOnButton, kOffButton}, 0},
      {"wandered off and came back", {kOnButton, kOffButton, kOnButton}, 1},
      {"pressed elsewhere, released on it", {kOffButton, kOnButton}, 0},
  };
  for (const Case& c : cases) {
    OneButton screen;
    screen.Press(c.path.front());
    // Visits just the points between the first and the last. A path of two points has none and
    // goes straight from press to release.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) screen.Hold(c.path[i]);
    // Checked after the moves and before the release: in the case that wanders off, the finger is
    // off the button at this moment and the button still counts as pressed.
    EXPECT_EQ(screen.button.IsPressed(), c.path.front() == kOnButton) << c.name;
    screen.Release(c.path.back());
    EXPECT_EQ(screen.clicks, c.clicks) << c.name;
    EXPECT_FALSE(screen.button.IsPressed()) << c.name;
  }
}

TEST(EventSystem, PressAndReleaseInOneFrameIsATap) {
  OneButton screen;
  // Both flags arrive in a single frame, so the release has to be matched to a press from that
  // same frame.
  screen.Frame({.pointer = kOnButton, .pressed = true, .released = true});
  EXPECT_EQ(screen.clicks, 1);
}

TEST(EventSystem, ControlsThatDoNotTakeInputOrLieUnderAnotherGetNoClick) {
  struct Case {
    const char* name;
    std::function<void(OneButton&)> setup;
    int clicks;
  };
  // Two group settings act differently: interactable = false keeps a control from reacting, while
  // blocksRaycasts = false lets the press pass by. Both reach down to child objects, even across a
  // nested canvas, until a group with ignoreParentGroups stops them. A cover needs no button of
  // its own to take a tap; being drawn on top as a raycast target is enough.
  const Case cases[] = {
      {"not interactable", [](OneButton& s) { s.button.interactable = false; }, 0},
      {"under a group that is not interactable",
       [](OneButton& s) { s.root->AddComponent<CanvasGroup>().interactable = false; }, 0},
      {"a group that ignores its parents allows it",
       [](OneButton& s) {
         s.root->AddComponent<CanvasGroup>().interactable = false;
         s.object.AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       1},
      {"its component disabled", [](OneButton& s) { s.button.SetEnabled(false); }, 0},
      {"its object inactive", [](OneButton& s) { s.object.SetActive(false); }, 0},
      {"a graphic drawn over it",
       [](OneButton& s) {
         s.Area("Blocker", {0, 0, 1080, 1920});
       },
       0},
      {"a cover that lets taps through",
       [](OneButton& s) {
         s.Area("Cover", {0, 0, 1080, 1920}).AddComponent<CanvasGroup>().blocksRaycasts = false;
       },
       1},
      {"on a canvas of its own under a group that lets taps through",
       [](OneButton& s) {
         s.root->AddComponent<CanvasGroup>().blocksRaycasts = false;
         s.object.AddComponent<Canvas>().overrideSorting = true;
       },
       0},
      {"on a canvas of its own whose group ignores its parents'",
       [](OneButton& s) {
         s.root->AddComponent<CanvasGroup>().blocksRaycasts = false;
         s.object.AddComponent<Canvas>().overrideSorting = true;
         s.object.AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       1},
      {"a cover that is not a raycast target",
       [](OneButton& s) {
         s.Area("Cover", {0, 0, 1080, 1920}).GetComponent<Box>()->raycastTarget = false;
       },
       1},
  };
  // Each case gets a fresh screen, because the setups disable, cover or regroup objects and would
  // otherwise add up.
  for (const Case& c : cases) {
    OneButton screen;
    c.setup(screen);
    screen.Tap(kOnButton);
    EXPECT_EQ(screen.clicks, c.clicks) << c.name;
  }
}

TEST(EventSystem, BlockingInputStopsClicksAndTheFingerUntilReleased) {
  OneButton screen;
  // Two locks are held at once, and they are given up in different ways: inner by Release, outer
  // by being overwritten with an empty lock.
  InputLock outer = screen.events.Block();
  InputLock inner = screen.events.Block();
  screen.Tap(kOnButton);
  EXPECT_EQ(screen.clicks, 0);
  EXPECT_TRUE(screen.events.ReachableControls().empty());
  // This press starts under the locks and ends after both are gone. Lifting a lock halfway must
  // not turn the rest of the gesture into a click.
  screen.Press(kOnButton);
  EXPECT_FALSE(screen.events.PointerPressed()) << "the board hears nothing either";
  inner.Release();
  outer = InputLock();
  screen.Release(kOnButton);
  EXPECT_EQ(screen.clicks, 0) << "a press made while blocked never clicks";
  screen.Press(kOnButton);
  EXPECT_TRUE(screen.events.PointerPressed());
  screen.Release(kOnButton);
  EXPECT_EQ(screen.clicks, 1);
}

TEST(EventSystem, ARaisedControlStaysTappableAboveADarkCover) {
  OneButton screen;
  GameObject& other = screen.Area("Settings", {340, 1300, 400, 120});
  other.AddComponent<Button>();
  GameObject& coverRoot = screen.AddCanvas("TutorialCover", 10);
  screen.Area("Dark", {0, 0, 1080, 1920}, &coverRoot);
  screen.Tap(kOnButton);
  EXPECT_EQ(screen.clicks, 0) << "the cover takes the tap";

  // A canvas on the button's own object with order 11 lifts it over the cover's 10. Settings stays
  // beneath the cover, so Play is the one reachable control, reported at its centre.
  auto& raised = screen.object.AddComponent<Canvas>();
  raised.overrideSorting = true;
  raised.sortingOrder = 11;
  screen.Tap(kOnButton);
  EXPECT_EQ(screen.clicks, 1);
  auto reachable = screen.events.ReachableControls();
  ASSERT_EQ(reachable.size(), 1u);
  EXPECT_EQ(reachable[0].name, "Play");
  EXPECT_FLOAT_EQ(reachable[0].pixel.x, kOnButton.x);
  EXPECT_FLOAT_EQ(reachable[0].pixel.y, kOnButton.y);

  // Removes the added canvas but not the button's object. With the cover gone as well, both Play
  // and Settings can be reached after the next frame.
  screen.world.Destroy(raised);  // the tutorial ends
  screen.world.Destroy(coverRoot);
  screen.Frame();
  EXPECT_EQ(screen.events.ReachableControls().size(), 2u);
}

TEST(EventSystem, WorldInputSeesTheFinger) {
  OneButton screen;
  screen.Press(kOffButton);
  EXPECT_TRUE(screen.events.PointerPressed());
  EXPECT_TRUE(screen.events.PointerHeld());
  // Pressed is true for the frame of the press alone, while held lasts from the press until the
  // release.
  screen.Hold(kOnButton);
  EXPECT_FALSE(screen.events.PointerPressed());
  screen.Release(kOnButton);
  EXPECT_TRUE(screen.events.PointerReleased());
  EXPECT_FALSE(screen.events.PointerHeld());
  EXPECT_EQ(screen.events.PointerPosition(), kOnButton);
}

TEST(EventSystem, EveryPressIsToldWhereItLandsAndStillReachesTheControl) {
  OneButton screen;
  std::vector<glm::vec2> presses;
  // Starts as true so that the check below also fails if the callback is never called.
  bool heldWhenTold = true;
  screen.events.Presses().Subscribe(nullptr, [&](glm::vec2 at) {
    presses.push_back(at);
    heldWhenTold = screen.button.IsPressed();
  });
  screen.Tap(kOnButton);
  EXPECT_FALSE(heldWhenTold) << "told before the control hears it";
  EXPECT_EQ(screen.clicks, 1) << "the press went on to the button";
  screen.Tap(kOffButton);
  {
    // The lock lives for this block, so the tap inside it is the one missing from presses. The tap
    // beside the button is listed, because a press is told whether or not it hits a control.
    InputLock lock = screen.events.Block();
    screen.Tap(kOnButton);
  }
  EXPECT_EQ(presses, (std::vector<glm::vec2>{kOnButton, kOffButton})) << "a blocked press is not";
}

TEST(EventSystem, APointIsInsideARectangleAsAPressWouldFindIt) {
  Screen screen;
  // Covers x from 100 to 400 and y from 200 to 300, in pixels counted from the top left.
  constexpr PixelRect kPanel{100, 200, 300, 100};
  GameObject& panel = screen.Area("Panel", kPanel);
  // Just inside its top left corner, and just below its bottom edge: a y axis turned the wrong
  // way would miss the first.
  EXPECT_TRUE(screen.events.IsInsideRect(panel, {kPanel.x + 5, kPanel.y + 5}));
  EXPECT_FALSE(screen.events.IsInsideRect(panel, {kPanel.x + 5, kPanel.y + kPanel.height + 5}));
  EXPECT_FALSE(screen.events.IsInsideRect(panel, {kPanel.x - 5, kPanel.y + 5}));
}

TEST(Button, WaitingForAClickResumesAtTheClickAndEndsWithTheButton) {
  OneButton screen;
  int resumed = 0;
  bool cancelled = false;
  // Takes its state as parameters and captures nothing. The lambda object dies at the end of this
  // statement while the coroutine is still suspended, so captures would dangle; the references
  // point at locals that live on.
  auto flow = [](Button& b, int& count, bool& c) -> Task<> {
    try {
      co_await b.WaitForClick();
      ++count;
      co_await b.WaitForClick();
      ++count;
    } catch (const OperationCancelled&) {
      c = true;
    }
  }(screen.button, resumed, cancelled);
  screen.Frame();
  EXPECT_EQ(resumed, 0);
  screen.Tap(kOnButton);
  EXPECT_EQ(resumed, 1);
  // A finished wait takes its listener away again; otherwise the first wait would make this three.
  EXPECT_EQ(screen.button.onClick.ListenerCount(), 2u) << "the counter and the second wait";
  // The second wait can no longer be met. It ends by throwing OperationCancelled inside the flow,
  // which catches it and runs to its end.
  screen.world.Destroy(screen.object);
  screen.Frame();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(flow.IsDone());
}
