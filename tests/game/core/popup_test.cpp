/*
 * Opens popups through a scene and checks their backdrops, taps, closing, dialogs and fades. The
 * fixture puts a screen-wide button under everything, so a tap that no backdrop catches is counted
 * in tapsThrough. Opening is a task that needs frames: Open starts it, Run steps the screen until
 * it is done, and the result is a Ref that turns false once the popup is destroyed. One popup kind
 * has the kit's motion and takes time to close, the other has no animator and goes at once, and
 * several tests rest on that difference.
 */
#include <gtest/gtest.h>

#include "../../engine/ui_screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/skin/motion.hpp"

namespace Palvenor::Core {
namespace {

using Engine::Testing::Screen;

class TestScene : public BaseScene {
  LUMI_COMPONENT(TestScene)
};

// Closes instantly: no animator.
class PlainPopup : public Popup {
  LUMI_COMPONENT(PlainPopup)
};

// Closes with the kit's animation, and on a tap of its backdrop.
class DismissablePopup : public Popup {
  LUMI_COMPONENT(DismissablePopup)
 public:
  int backgroundTaps = 0;
  void OnBackgroundClick() override {
    ++backgroundTaps;
    Close();
  }
};

constexpr glm::vec2 kMiddle{540, 960};

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    // Under the popups lies a screen-wide button that counts the taps that reach it.
    auto& under = screen.Area("Under", {0, 0, Screen::kWidth, Screen::kHeight});
    under.AddComponent<Engine::Button>().onClick.AddListener([this] { ++tapsThrough; });
    scene = &screen.world.CreateObject("Scene").AddComponent<TestScene>();
    // Backdrops are counted among the children of screen.root, so the scene has to open its popups
    // on that object's canvas.
    scene->canvas = screen.root->GetComponent<Engine::Canvas>();
    screen.world.RegisterTemplate(
        "Popups/Plain", [](Engine::GameObject& root) { root.AddComponent<PlainPopup>(); });
    screen.world.RegisterTemplate("Popups/Dismissable", [](Engine::GameObject& root) {
      root.GetTransform().MakeRect();
      Game::skin::PopupMotion(root);
      root.AddComponent<DismissablePopup>();
    });
  }

  template <class T>
  Engine::Ref<T> Open(const char* name) {
    // Result throws if the opening failed, so a wrong name ends the test here and does not hand on
    // an empty Ref.
    auto opening = scene->OpenPopupAsync<T>(name);
    Run(opening);
    return opening.Result();
  }
  template <class T>
  void Run(Engine::Task<T>& task) {
    // The limit of 600 frames, 10 s at 1/60 s each, keeps a task that never ends from hanging the
    // test. Run itself reports nothing then: the caller meets the unfinished task.
    for (int frame = 0; frame < kPatience && !task.IsDone(); ++frame) screen.Frame();
  }
  int Backdrops() const {
    int count = 0;
    for (const auto& child : screen.root->Children())
      count += child->IsAlive() && child->Name() == BaseScene::kBackdropName;
    return count;
  }

  static constexpr int kPatience = 600;
  Screen screen;
  TestScene* scene = nullptr;
  int tapsThrough = 0;
};

TEST_F(PopupTest, EachCloseTakesItsOwnBackdropWhicheverClosesFirst) {
  auto lower = Open<DismissablePopup>("Popups/Dismissable");
  auto upper = Open<PlainPopup>("Popups/Plain");
  EXPECT_EQ(Backdrops(), 2);
  EXPECT_EQ(scene->PopupNames(), (std::vector<std::string>{"Popups/Dismissable", "Popups/Plain"}));

  lower->Close();  // the lower one first, as a reshuffle notice does under an out-of-moves popup
  lower->Close();  // and again while it animates away: nothing more goes
  // The extra 0.05 s is three frames, so that the check does not fall on the very frame at which
  // the fade ends.
  screen.Wait(BaseScene::kBackdropFadeOutSeconds + 0.05);
  EXPECT_EQ(Backdrops(), 1);
  EXPECT_EQ(scene->PopupNames(), std::vector<std::string>{"Popups/Plain"});
  // The tap must reach neither the lower popup nor the button underneath. The first would mean
  // that the wrong backdrop was taken away, the second that both were.
  screen.Tap(kMiddle);
  EXPECT_EQ(lower->backgroundTaps, 0) << "the backdrop left is the upper popup's own";
  EXPECT_EQ(tapsThrough, 0);

  upper->Close();
  screen.Wait(BaseScene::kBackdropFadeOutSeconds + 0.05);
  EXPECT_EQ(Backdrops(), 0);
  EXPECT_TRUE(scene->OpenPopups().empty());
  screen.Tap(kMiddle);
  EXPECT_EQ(tapsThrough, 1) << "nothing blocks the screen once both have closed";
}

TEST_F(PopupTest, ABackdropTapReachesItsPopup) {
  auto popup = Open<DismissablePopup>("Popups/Dismissable");
  screen.Tap(kMiddle);
  EXPECT_EQ(popup->backgroundTaps, 1);
  // The scene's list drops the popup as soon as it closes, while the object lives on until its
  // close animation is over. That is why the Ref is only checked after the wait.
  EXPECT_TRUE(scene->OpenPopups().empty()) << "it closed itself";
  screen.Wait(Popup::kCloseAnimationSeconds + 0.05);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Backdrops(), 0);
}

TEST_F(PopupTest, ABackdropTapDoesNothingUnlessThePopupAsksForIt) {
  auto popup = Open<PlainPopup>("Popups/Plain");
  screen.Tap(kMiddle);
  EXPECT_TRUE(popup);
  EXPECT_EQ(scene->PopupNames().size(), 1u);
  EXPECT_EQ(tapsThrough, 0) << "the backdrop catches the tap";
  popup->Close();
  EXPECT_FALSE(popup) << "a popup without animator goes at once";
}

TEST_F(PopupTest, ExecuteDialogResumesAfterTheCloseHasFinished) {
  struct Case {
    const char* name;
    bool animated;
    double seconds;  // from Close to the awaiting caller resuming
  };
  for (const Case c : {Case{"Popups/Plain", false, Screen::kFrameSeconds},
                       Case{"Popups/Dismissable", true, Popup::kCloseAnimationSeconds}}) {
    SCOPED_TRACE(c.name);
    // Both branches are turned into Ref<Popup> because the conditional needs one common type.
    auto popup = c.animated ? Engine::Ref<Popup>(Open<DismissablePopup>(c.name))
                            : Engine::Ref<Popup>(Open<PlainPopup>(c.name));
    auto dialog = popup->ExecuteDialog();
    screen.Wait(0.3);
    EXPECT_FALSE(dialog.IsDone()) << "the dialog waits for its answer";
    popup->Close();
    if (c.animated) EXPECT_TRUE(popup->animator->IsInState(Popup::kCloseState));
    // Frames are counted from Close until the dialog task is done. The result may be one frame
    // off, as the end of an animation need not fall exactly on a frame.
    int frames = 0;
    while (!dialog.IsDone() && frames < kPatience) {
      screen.Frame();
      ++frames;
    }
    EXPECT_NEAR(frames * Screen::kFrameSeconds, c.seconds, Screen::kFrameSeconds);
    // The plain popup is already destroyed here and cannot be asked, so a finished task takes its
    // place. A popup that still exists has to answer a second ExecuteDialog within one frame.
    auto late = popup.TryGet() ? popup->ExecuteDialog() : Engine::CompletedTask();
    screen.Frame();
    EXPECT_TRUE(late.IsDone()) << "asking a closed popup does not hang";
  }
}

TEST_F(PopupTest, AFadeStepsOnceAFrameAndStopsWhenItsTimeIsUp) {
  auto& image =
      screen.Area("Shade", {0, 0, 100, 100}, nullptr, false).AddComponent<Engine::Image>();
  image.color = image.color.WithAlpha(0);
  auto fade = BaseScene::FadeIn(image, BaseScene::kBackdropFadeInSeconds);
  constexpr int kSteps = 6;  // 0.1 s at 1/60 s
  for (int step = 0; step < kSteps; ++step) {
    // Checked before the frame runs, so step 0 sees alpha 0 and step 3 sees half of
    // kBackdropAlpha. The sixth frame only ends the fade, which leaves the image at five sixths.
    EXPECT_NEAR(image.color.a, BaseScene::kBackdropAlpha * step / kSteps, 1e-5) << step;
    EXPECT_FALSE(fade.IsDone());
    screen.Frame();
  }
  EXPECT_TRUE(fade.IsDone());
  EXPECT_NEAR(image.color.a, BaseScene::kBackdropAlpha * (kSteps - 1) / kSteps, 1e-5)
      << "the step at which the time is up sets nothing";
}

TEST_F(PopupTest, ASlowFrameDoesNotEndAFadeBeforeItHasDarkened) {
  auto& image =
      screen.Area("Shade", {0, 0, 100, 100}, nullptr, false).AddComponent<Engine::Image>();
  image.color = image.color.WithAlpha(0);
  auto fade = BaseScene::FadeIn(image, BaseScene::kBackdropFadeInSeconds);
  constexpr double kStall = 0.1;  // a frame that reads pictures takes this long, or more
  constexpr int kSteps = 6;
  for (int step = 0; step < kSteps; ++step) {
    EXPECT_FALSE(fade.IsDone()) << step;
    // Stalled and steady frames take turns, 0.35 s in all. By the clock alone the first stall of
    // 0.1 s would use up the whole fade, so a long frame may count for no more than one steady
    // step.
    screen.world.Frame(step % 2 == 0 ? kStall : Screen::kFrameSeconds, {});
  }
  EXPECT_TRUE(fade.IsDone());
  EXPECT_NEAR(image.color.a, BaseScene::kBackdropAlpha * (kSteps - 1) / kSteps, 1e-5)
      << "slow frames darken as far as steady ones";
}

// A popup comes as its backdrop's fade ends, after that frame's animations: the frame drawn
// next shows it clear and small, as its opening begins, not whole as it was built.
TEST_F(PopupTest, APopupIsFirstDrawnAsItsOpeningBegins) {
  auto popup = Open<DismissablePopup>("Popups/Dismissable");
  ASSERT_TRUE(popup);
  Engine::GameObject& object = popup->GetGameObject();
  // Open stops stepping at the frame that finishes the task, so these values are what that frame
  // leaves to be drawn.
  EXPECT_FLOAT_EQ(object.GetComponent<Engine::CanvasGroup>()->alpha, 0);
  EXPECT_LT(object.GetTransform().LocalScale().x, 1);
  screen.Frame();
  EXPECT_GT(object.GetComponent<Engine::CanvasGroup>()->alpha, 0) << "and opens from there";
}

TEST_F(PopupTest, AMissingTemplateIsAnErrorAndLeavesNoBackdrop) {
  // The unknown name fails before any frame has run. The wrong kind below only shows once the
  // template has been built, so that task needs Run, and the backdrop put up meanwhile has to be
  // cleared away again.
  auto opening = scene->OpenPopupAsync<PlainPopup>("Popups/Nowhere");
  ASSERT_TRUE(opening.IsFaulted());
  EXPECT_THROW(opening.Result(), std::runtime_error);
  screen.world.RegisterTemplate("Popups/Empty", [](Engine::GameObject&) {});
  auto wrongKind = scene->OpenPopupAsync<PlainPopup>("Popups/Empty");
  Run(wrongKind);
  EXPECT_THROW(wrongKind.Result(), std::runtime_error) << "a template without a popup of that kind";
  screen.Frame();
  EXPECT_EQ(Backdrops(), 0);
  EXPECT_TRUE(scene->OpenPopups().empty());
}

}  // namespace
}  // namespace Palvenor::Core
