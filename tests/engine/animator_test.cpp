/*
 * Checks the Animator through small controllers built in code. A test either steps a World frame
 * by frame, to see transitions, events and sleeping, or calls Play with a normalized time and
 * reads the pose at once. Results are read from transforms, colours, group alphas and the
 * listeners' own records. Each test makes its own World, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/ui/canvas.hpp"

using namespace Palvenor::Engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs whole frames until the time is covered, so a length that is no multiple of the frame
// overshoots by less than one frame. The 1e-9 keeps rounding in the sum from adding an extra
// frame: 0.2 at 1/60 gives 12 frames, not 13.
void Step(World& world, double seconds, double frame = kFrame) {
  for (double t = 0; t < seconds - 1e-9; t += frame) world.Frame(frame, {});
}

// A plain picture on a canvas, enough to be tinted.
class Patch : public Graphic {
  LUMI_COMPONENT(Patch)
 public:
  // Draws nothing, since the tests read only the colour the animator writes.
  void Populate(DrawContext&) override {}
};

// Counts the events it hears, by name, with their arguments.
class Ears : public Component, public IAnimationEventListener {
  LUMI_COMPONENT(Ears)
 public:
  std::vector<std::string> heard;
  int pings = 0;
  // Keeps the name alone; an argument reaches the list only through Say, when that is bound to the
  // event.
  void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event.name); }
  // Leaves no trace in heard, so bound calls can be counted apart from what the listener interface
  // receives.
  void Ping() { ++pings; }
  void Say(const std::string& argument) { heard.push_back("said " + argument); }
};

// A popup's animator: it opens with an overshoot, breathes while open, and closes on "Close".
std::shared_ptr<AnimatorController> PopupController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Open", AnimationClip("Open", 0.3f).Scale("", {{0, 0, Ease::OutBack}, {0.3f, 1}}));
  c->AddState(
      "Idle",
      AnimationClip("Idle", 2, true).Scale("", {{0, 1, kSmooth}, {1, 1.02f, kSmooth}, {2, 1}}));
  c->AddState("Close", AnimationClip("Close", 0.2f).Scale("", {{0, 1}, {0.2f, 0}}));
  c->AddTrigger("Close");
  // With no condition, this transition is taken when the Open clip ends.
  c->AddTransition("Open", "Idle");
  // Reachable from Open as well as Idle, so a popup can be closed before it has finished opening.
  c->AddAnyStateTransition("Close").When("Close").CanTransitionToSelf(false);
  return c;
}

}  // namespace

TEST(Animator, OpensBreathesAndClosesOnTrigger) {
  World world;
  auto& popup = world.CreateObject("Popup");
  auto& animator = popup.AddComponent<Animator>(PopupController());
  EXPECT_TRUE(animator.IsInState("Open"));
  Step(world, 0.2);
  EXPECT_TRUE(animator.IsInState("Open"));
  // 0.4 seconds in all, past the 0.3 of the opening clip.
  Step(world, 0.2);
  EXPECT_TRUE(animator.IsInState("Idle")) << "the opening clip hands over when it ends";

  animator.SetTrigger("Close");
  // A trigger is acted on during a frame, so one is run before the state is read.
  Step(world, kFrame);
  EXPECT_TRUE(animator.IsInState("Close"));
  animator.SetTrigger("Close");  // a second tap while closing does not restart the close
  Step(world, 0.1);
  // Halfway through the 0.2 second close the scale is near 0.5. One frame moves it by about 0.083,
  // which the tolerance of 0.1 takes in.
  EXPECT_NEAR(popup.GetTransform().LocalScale().x, 0.5f, 0.1f);
  Step(world, 0.2);
  EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 0);
  EXPECT_FALSE(animator.IsPlaying()) << "a finished close is no longer visited";
  // The system's own count must drop too, which shows that the finished animator has left its list
  // of those to update.
  EXPECT_EQ(AnimatorSystem::Of(world).PlayingCount(), 0u);
}

TEST(Animator, PlayEntersAStateAtOnce) {
  World world;
  auto& popup = world.CreateObject("Popup");
  auto& animator = popup.AddComponent<Animator>(PopupController());
  // The second argument is a share of the clip, not seconds: 0.5 of 0.2 seconds is 0.1, where a
  // scale going from 1 to 0 stands at 0.5. No frame is run in this test.
  animator.Play("Close", 0.5f);
  EXPECT_TRUE(animator.IsInState("Close"));
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, 0.5f) << "the pose shows before any frame";
  EXPECT_FLOAT_EQ(animator.GetClipLength("Close"), 0.2f);
  EXPECT_EQ(animator.CurrentStateName(), "Close");
}

TEST(Animator, SamplesPositionAndAlphaOfTheObjectAndADescendant) {
  auto c = std::make_shared<AnimatorController>();
  // An empty path means the animator's own object and "Panel" its child of that name. Fade drives
  // the graphic's colour alpha and FadeGroup the CanvasGroup's, so both can run on one object
  // without overwriting each other.
  c->AddState("Show", AnimationClip("Show", 1)
                          .Move("", {{0, {0, 0}}, {1, {100, 50}}})
                          .Fade("Panel", {{0, 0, kSmooth}, {1, 1}})
                          .FadeGroup("Panel", {{0, 1}, {0.5f, 0}}));
  World world;
  auto& root = world.CreateObject("root");
  auto& panel = world.CreateObject("Panel", &root);
  auto& patch = panel.AddComponent<Patch>();
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& animator = root.AddComponent<Animator>(c);
  struct Case {
    float time, x, alpha, groupAlpha;
  };
  // At 0.25 the move is a quarter done, x = 25 and y = 12.5. The smooth fade has reached only
  // 0.1464, while the group, fading over half a second, is at 0.5. From 0.5 on the group keeps its
  // last key, 0.
  const Case cases[] = {
      {0, 0, 0, 1}, {0.25f, 25, 0.1464f, 0.5f}, {0.5f, 50, 0.5f, 0}, {1, 100, 1, 0}};
  for (const Case& k : cases) {
    // The clip is one second long, so the normalized time and the key times are the same numbers.
    animator.Play("Show", k.time);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().x, k.x) << k.time;
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, k.x / 2) << k.time;
    EXPECT_NEAR(patch.color.a, k.alpha, 1e-3) << k.time;
    EXPECT_FLOAT_EQ(group.alpha, k.groupAlpha) << k.time;
  }
  Step(world, 2);
  EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().x, 100) << "the last key holds";
}

TEST(Animator, TintsSpritesAndSwitchesObjects) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Flash", AnimationClip("Flash", 1)
                           .Tint("", {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 0}}})
                           .SetActive("Spark", {{0, 0}, {0.9f, 1}}));
  World world;
  auto& gem = world.CreateObject("gem");
  auto& spark = world.CreateObject("Spark", &gem);
  auto& sprite = gem.AddComponent<SpriteRenderer>();
  auto& animator = gem.AddComponent<Animator>(c);
  animator.Play("Flash", 0.5f);
  // Halfway between red at alpha 1 and blue at alpha 0, each changing channel is exactly 0.5, so
  // plain equality will do.
  EXPECT_EQ(sprite.GetColor(), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_FALSE(spark.ActiveSelf()) << "switches step rather than blend";
  // 0.95 lies past the key at 0.9 that switches the spark on.
  animator.Play("Flash", 0.95f);
  EXPECT_TRUE(spark.ActiveSelf());
}

TEST(Animator, EventsFireOncePerPassEvenWhenAFrameJumpsPastThem) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Loop", AnimationClip("Loop", 1, true).Event(0, "start").Event(0.5f, "half"));
  c->AddState("Once", AnimationClip("Once", 1).Event(1, "end"));
  struct Case {
    const char* state;
    std::vector<double> frames;
    int starts, halves, ends;
  };
  // Frames of 0.7 and 0.7 reach 1.4: the loop wraps at 1 and gives a second start, but the second
  // half, due at 1.5, is not reached. With 0.7 and 0.9 the total is 1.6 and it is. Five frames of
  // 0.1 land on 0.5 itself, which counts as reached.
  const Case cases[] = {
      {"Loop", {0.1, 0.1, 0.1, 0.1}, 1, 0, 0},
      {"Loop", {0.1, 0.1, 0.1, 0.1, 0.1}, 1, 1, 0},
      {"Loop", {0.7}, 1, 1, 0},
      {"Loop", {0.7, 0.7}, 2, 1, 0},
      {"Loop", {0.7, 0.9}, 2, 2, 0},
      {"Once", {0.4, 0.4, 0.4, 0.4, 0.4}, 0, 0, 1},
      {"Once", {5}, 0, 0, 1},
  };
  for (const Case& k : cases) {
    // A new world for each row, so that the listener starts with an empty list.
    World world;
    auto& object = world.CreateObject("o");
    auto& ears = object.AddComponent<Ears>();
    auto& animator = object.AddComponent<Animator>(c);
    // Loop is the first state added, yet the Once rows expect no start: an event at time 0 waits
    // for a frame to run, and entering the state is not enough.
    animator.Play(k.state);
    for (double frame : k.frames) world.Frame(frame, {});
    auto count = [&](const char* name) {
      return std::count(ears.heard.begin(), ears.heard.end(), name);
    };
    EXPECT_EQ(count("start"), k.starts) << k.state << " after " << k.frames.size() << " frames";
    EXPECT_EQ(count("half"), k.halves) << k.state << " after " << k.frames.size() << " frames";
    EXPECT_EQ(count("end"), k.ends) << k.state << " after " << k.frames.size() << " frames";
  }
}

TEST(Animator, BoundEventsFollowCopiesAndForgetDestroyedListeners) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Cover",
              AnimationClip("Cover", 0.5f).Event(0.25f, "OnCovered").Event(0.5f, "Say", "done"));
  World world;
  auto& overlay = world.CreateObject("Overlay");
  auto& ears = overlay.AddComponent<Ears>();
  auto& animator = overlay.AddComponent<Animator>(c);
  animator.BindEvent("OnCovered", ears, &Ears::Ping);
  animator.BindEvent("Say", ears, &Ears::Say);

  // Copied after the bindings are made and before any frame, so the copy has to bring them along
  // and plays the whole clip itself.
  GameObject& copy = world.Instantiate(overlay);
  auto& copyEars = *copy.GetComponent<Ears>();
  Step(world, 0.6);
  EXPECT_EQ(ears.pings, 1);
  EXPECT_EQ(copyEars.pings, 1) << "the copy calls its own listener, not the original's";
  // Ping writes nothing here, so OnCovered appears once. For Say the interface is told first and
  // the bound method after it.
  EXPECT_EQ(copyEars.heard, (std::vector<std::string>{"OnCovered", "Say", "said done"}));

  // A listener elsewhere that is destroyed before the event is simply no longer called.
  auto& other = world.CreateObject("Other");
  auto& far = other.AddComponent<Ears>();
  // A second binding under the same name adds to the first: ears must still be called below.
  animator.BindEvent("OnCovered", far, &Ears::Ping);
  world.Destroy(other);
  Step(world, kFrame);  // the destroyed listener's memory goes
  // The clip has already finished, so it is played again. The 0.3 seconds that follow pass the
  // event at 0.25 but not the one at 0.5.
  animator.Play("Cover");
  Step(world, 0.3);
  EXPECT_EQ(ears.pings, 2);
}

TEST(Animator, SleepsWhenFinishedHoldsStillWhenOffAndRestartsWhenBackOn) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", AnimationClip("Idle", 0.5f).Move("", {{0, {0, 0}}, {0.5f, {10, 0}}}));
  c->AddState("Kill", AnimationClip("Kill", 0.5f).Scale("", {{0, 1}, {0.5f, 0}}));
  c->AddTrigger("Kill");
  c->AddTransition("Idle", "Kill").When("Kill");
  World world;
  auto& gem = world.CreateObject("gem");
  auto& animator = gem.AddComponent<Animator>(c);
  // Idle's only way out needs the trigger, so when its clip ends the animator stays there and
  // sleeps.
  Step(world, 1);
  EXPECT_FALSE(animator.IsPlaying());
  animator.SetTrigger("Kill");
  EXPECT_TRUE(animator.IsPlaying()) << "a parameter wakes it";
  Step(world, 0.25);
  EXPECT_TRUE(animator.IsInState("Kill"));

  animator.SetEnabled(false);
  // The scale is kept as found rather than worked out, because the check is only that a second
  // spent disabled does not change it.
  float scale = gem.GetTransform().LocalScale().x;
  Step(world, 1);
  EXPECT_FLOAT_EQ(gem.GetTransform().LocalScale().x, scale);
  EXPECT_TRUE(animator.IsInState("Kill"));

  gem.SetActive(false);  // back to its pool and out again
  // Enabled while the object is still inactive, so activating it is the last step. That brings the
  // animator back in its first state, not in Kill where it stopped.
  animator.SetEnabled(true);
  gem.SetActive(true);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_TRUE(animator.IsPlaying());
}

TEST(Animator, ALoadingOverlayCoversAndUncoversOnItsTriggers) {
  // Each animation tells the overlay through an event when the screen is covered or clear.
  struct Overlay : Component {
    LUMI_COMPONENT(Overlay)
   public:
    // The test raises a flag before it sets the trigger and the clip's last event lowers it, so a
    // raised flag means the animation is still under way.
    bool starting = false, ending = false;
    void OnLoadingStart() { starting = false; }
    void OnLoadingEnd() { ending = false; }
  };
  auto c = std::make_shared<AnimatorController>();
  // A state with no clip: nothing moves in it, so the animator can rest there.
  c->AddState("Hidden");
  c->AddState("Cover", AnimationClip("Cover", 0.4f)
                           .FadeGroup("", {{0, 0}, {0.4f, 1}})
                           .Event(0.4f, "OnLoadingStart"));
  c->AddState("Uncover", AnimationClip("Uncover", 0.4f)
                             .FadeGroup("", {{0, 1}, {0.4f, 0}})
                             .Event(0.4f, "OnLoadingEnd"));
  c->AddTrigger("loading").AddTrigger("complete-loading");
  c->AddAnyStateTransition("Cover").When("loading");
  // Cover is held after its clip ends until the trigger comes, whereas Uncover below moves on to
  // Hidden by itself.
  c->AddTransition("Cover", "Uncover").When("complete-loading");
  c->AddTransition("Uncover", "Hidden");

  World world;
  auto& object = world.CreateObject("Loader");
  auto& group = object.AddComponent<CanvasGroup>();
  auto& overlay = object.AddComponent<Overlay>();
  auto& animator = object.AddComponent<Animator>(c);
  animator.BindEvent("OnLoadingStart", overlay, &Overlay::OnLoadingStart);
  animator.BindEvent("OnLoadingEnd", overlay, &Overlay::OnLoadingEnd);
  // No transition out of Hidden uses this trigger, so it would stay set.
  animator.SetTrigger("complete-loading");  // left over from an earlier reveal

  overlay.starting = true;
  // Cleared before loading is set; otherwise Cover would find it waiting and go on to Uncover
  // unasked.
  animator.ResetTrigger("complete-loading");
  animator.SetTrigger("loading");
  Step(world, 0.3);
  EXPECT_TRUE(overlay.starting);
  // 0.5 seconds in all, past the event at 0.4 that ends the cover.
  Step(world, 0.2);
  EXPECT_FALSE(overlay.starting);
  EXPECT_TRUE(animator.IsInState("Cover")) << "the stale trigger was cleared, so it stays covered";
  EXPECT_FLOAT_EQ(group.alpha, 1);

  // Cover can be entered from any state, so a loading trigger still set could pull the overlay
  // back while it uncovers.
  animator.ResetTrigger("loading");
  animator.SetTrigger("complete-loading");
  overlay.ending = true;
  // Long enough for the 0.4 second clip, its closing event and the step into Hidden, which leaves
  // the alpha at the clip's last value, 0.
  Step(world, 0.5);
  EXPECT_FALSE(overlay.ending);
  EXPECT_TRUE(animator.IsInState("Hidden"));
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FALSE(animator.IsPlaying());
}
