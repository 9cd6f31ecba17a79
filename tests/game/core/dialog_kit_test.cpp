/*
 * Drives the dialog widgets by calling their public handlers and reading back what they leave:
 * active flags, sprites, sibling order, animator states, started clips and error lines. The
 * widgets are wired by hand through public fields that hold objects and clip names. Sounds obey a
 * switch in the store, which tests that expect a clip turn on first. Timed steps run on the
 * world's clock, so checks sit just before and just after the moment something is due.
 */
#include <gtest/gtest.h>

#include "../support/sound_world.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/core/dialog_kit/dialog_window.hpp"
#include "game/core/dialog_kit/result_effect.hpp"
#include "game/core/dialog_kit/switch_toggle.hpp"
#include "game/core/dialog_kit/window_page.hpp"
#include "game/core/sound/sound_switches.hpp"

namespace Veltrana {
namespace {

using Palvenor::Game::Testing::SoundWorld;
namespace Core = Palvenor::Core;

const std::map<std::string, double> kClips = {{"Button", 0.2}, {"PopupOpenWhoosh", 0.4}};

// An animator whose states are named after their clips; "Idle", the default, plays none.
Engine::Animator& Animated(Engine::GameObject& object,
                           std::initializer_list<std::pair<const char*, float>> clips) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState("Idle");
  for (auto [name, length] : clips) controller->AddState(name, Engine::AnimationClip(name, length));
  return object.AddComponent<Engine::Animator>(std::move(controller));
}

// Collects error lines while it is alive. The listener holds a pointer to this object, so the
// destructor must take it off before lines is gone, and the object must not be copied.
struct ErrorLog {
  std::vector<std::string> lines;
  ErrorLog() {
    Engine::Log::SetErrorListener([this](const std::string& e) { lines.push_back(e); });
  }
  ~ErrorLog() { Engine::Log::SetErrorListener(nullptr); }
};

TEST(DialogKit, PagesTurnBothWaysAndTheButtonsStopAtTheEnds) {
  SoundWorld w(kClips);
  auto& window = w.world.CreateObject("Help");
  auto& pager = window.AddComponent<WindowPage>();
  for (const char* name : {"Page0", "Page1", "Page2"}) {
    auto& page = w.world.CreateObject(name, &window);
    // True only for the first page, as the list is still empty then; the pager starts with that
    // page shown.
    page.SetActive(pager.windowPage.empty());
    pager.windowPage.emplace_back(&page);
  }
  pager.buttonNext = w.world.CreateObject("Next", &window).AddComponent<Engine::Button>();
  pager.buttonBack = w.world.CreateObject("Back", &window).AddComponent<Engine::Button>();
  w.Step();
  // Packs the page number, one mark per page and both buttons into one string, so "1 .#. back:true
  // next:true" is the middle page with both ways open.
  auto state = [&] {
    std::string shown;
    for (auto& page : pager.windowPage) shown += page->ActiveSelf() ? "#" : ".";
    return fmt::format("{} {} back:{} next:{}", pager.nowPageNumber, shown,
                       pager.buttonBack->interactable, pager.buttonNext->interactable);
  };
  EXPECT_EQ(state(), "0 #.. back:false next:true");

  struct Step {
    const char* turn;
    const char* after;
  };
  // The list pushes once past each end: Plus on page 2 stays at 2 and Minus on page 0 stays at 0,
  // with the button for that way off.
  for (const Step& step :
       {Step{"Plus", "1 .#. back:true next:true"}, Step{"Plus", "2 ..# back:true next:false"},
        Step{"Plus", "2 ..# back:true next:false"}, Step{"Minus", "1 .#. back:true next:true"},
        Step{"Minus", "0 #.. back:false next:true"}, Step{"Minus", "0 #.. back:false next:true"}}) {
    pager.TurnAPage(step.turn);
    EXPECT_EQ(state(), step.after) << step.turn;
  }
  ErrorLog errors;
  pager.TurnAPage("Sideways");
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Argument error"});
  EXPECT_EQ(state(), "0 #.. back:false next:true");
}

TEST(DialogKit, ChoosingTheOtherTabBringsItToTheFrontWithAChime) {
  SoundWorld w(kClips);
  auto& bar = w.world.CreateObject("Tabs");
  auto& first = w.world.CreateObject("Rewards", &bar);
  auto& second = w.world.CreateObject("Rules", &bar);
  first.AddComponent<Engine::Image>("Ui/TabOn");
  second.AddComponent<Engine::Image>("Ui/TabOff");
  first.GetTransform().SetLocalPosition({-200, 10});
  second.GetTransform().SetLocalPosition({200, 0});
  // Each tab needs its partner, since a click changes both: sprites, order and height. The audio
  // source is on the object before the tab.
  auto make = [&](Engine::GameObject& self, Engine::GameObject& other) -> TabUI& {
    self.AddComponent<Engine::AudioSource>();
    auto& tab = self.AddComponent<TabUI>();
    tab.anotherGameObj00 = &other;
    tab.activeButtonSprite = "Ui/TabOn";
    tab.disableButtonSprite = "Ui/TabOff";
    tab.audioClip = "Button";
    return tab;
  };
  TabUI& firstTab = make(first, second);
  TabUI& secondTab = make(second, first);
  w.Store().SetInt(Core::kSoundEnabledKey, Core::kSwitchOn);
  w.Step();

  // The first tab carries the active sprite from the start, so clicking it changes nothing and
  // starts no clip.
  firstTab.ClickTabActiveChange();
  EXPECT_EQ(first.SiblingIndex(), 0) << "the chosen tab answers nothing";
  EXPECT_TRUE(w.audio.Started().empty());

  secondTab.ClickTabActiveChange();
  EXPECT_EQ(first.GetComponent<Engine::Image>()->SpriteName(), "Ui/TabOff");
  EXPECT_EQ(second.GetComponent<Engine::Image>()->SpriteName(), "Ui/TabOn");
  EXPECT_EQ(second.SiblingIndex(), 1) << "drawn over the other";
  EXPECT_EQ(first.SiblingIndex(), 0);
  // The tabs trade only their y: 10 goes to the second and 0 to the first, while x stays at 200
  // and -200, so the height goes with the chosen tab.
  EXPECT_EQ(second.GetTransform().LocalPosition(), glm::vec2(200, 10));
  EXPECT_EQ(first.GetTransform().LocalPosition(), glm::vec2(-200, 0));
  EXPECT_EQ(w.audio.Started(), std::vector<std::string>{"Button"});

  w.Store().SetInt(Core::kSoundEnabledKey, Core::kSwitchOff);
  firstTab.ClickTabActiveChange();
  EXPECT_EQ(first.SiblingIndex(), 1);
  EXPECT_EQ(w.audio.Started().size(), 1u) << "the sound switch silences the kit too";
}

TEST(DialogKit, TheStarsLightInTurnEachJustBeforeTheLastEndsAndAReplayStartsOver) {
  SoundWorld w(kClips);
  auto& result = w.world.CreateObject("Result");
  auto& effect = result.AddComponent<ResultEffectManager>();
  const std::vector<std::pair<const char*, float>> stars = {
      {"Star0", 0.4f}, {"Star1", 0.6f}, {"Star2", 0.8f}};
  std::vector<Engine::Animator*> animators;
  for (auto [clip, length] : stars) {
    auto& star = w.world.CreateObject(clip, &result);
    // Stay is the unlit pose and the second state lights the star. Its clip's length also sets
    // when the next star starts: 0.5, then 0.5 + 0.4 - 0.1 = 0.8, then 0.8 + 0.6 - 0.1 = 1.3, and
    // the radiance at 1.3 + 0.8 - 0.1 = 2.0.
    animators.push_back(&Animated(star, {{"Stay", 1.0f}, {clip, length}}));
  }
  effect.animator_Stars00 = animators[0];
  effect.animator_Stars01 = animators[1];
  effect.animator_Stars02 = animators[2];
  effect.starAnimClip00 = "Star0";
  effect.starAnimClip01 = "Star1";
  effect.starAnimClip02 = "Star2";
  auto& radiation = w.world.CreateObject("Radiation", &result);
  effect.gameobj_Radiation = &radiation;

  // With the default overlap of 0.1 s: stars at 0.5, 0.8 and 1.3 s, the radiance at 2.0 s.
  auto lit = [&] {
    std::string s;
    // Whatever is not Stay counts as lit, Idle included. The dots expected after the first step
    // thus also show that the effect has put each star into Stay.
    for (auto* a : animators) s += a->IsInState("Stay") ? "." : "*";
    return s + (radiation.ActiveSelf() ? " radiance" : "");
  };
  const double start = w.world.Time();
  // Goes to a moment counted from start by running only what is left, so calls must come in rising
  // order: after 0.45, at(0.55) runs 0.1 s.
  auto at = [&](double t) { w.Run(start + t - w.world.Time()); };
  w.Step();
  EXPECT_EQ(lit(), "...");
  struct Moment {
    double time;
    const char* shows;
  };
  for (const Moment& m : {Moment{0.45, "..."}, Moment{0.55, "*.."}, Moment{0.75, "*.."},
                          Moment{0.85, "**."}, Moment{1.25, "**."}, Moment{1.35, "***"},
                          Moment{1.95, "***"}, Moment{2.05, "*** radiance"}}) {
    at(m.time);
    EXPECT_EQ(lit(), m.shows) << m.time;
  }

  auto& replay = w.world.CreateObject("Replay").AddComponent<ResultEffectReplayButton>();
  replay.resultEffect = &effect;
  at(2.2);
  replay.ReplayEffect();
  EXPECT_EQ(lit(), "...");
  at(2.2 + 0.55);
  replay.ReplayEffect();  // under way: the first run's pending steps are dropped
  // This is 3.60 s, which is 0.85 s into the second replay and 1.40 s into the first. Had the
  // first gone on, its third star, due at 1.3 s, would be lit.
  at(2.75 + 0.85);
  EXPECT_EQ(lit(), "**.") << "timed from the last replay";
  at(2.75 + 2.05);
  EXPECT_EQ(lit(), "*** radiance");
}

TEST(DialogKit, WindowsOpenPopCloseAfterTheirAnimationAndSoundTheirMoments) {
  SoundWorld w(kClips);
  w.Store().SetInt(Core::kSoundEnabledKey, Core::kSwitchOn);
  auto& window = w.world.CreateObject("Window");
  // Starts hidden so that DialogOpen has something to show. The buttons sit on an object of their
  // own, which stays active while the window is off.
  window.SetActive(false);
  auto& animator = Animated(window, {{"WindowPop", 0.3f}, {"WindowClose", 0.5f}});
  auto& pop = window.AddComponent<DialogWindow>();
  pop.popAnimator = &animator;
  pop.popAnimationclip = "WindowPop";
  window.AddComponent<Engine::AudioSource>();
  auto& sounds = window.AddComponent<DialogAnimator>();
  sounds.clip_WindowPop = "PopupOpenWhoosh";
  sounds.clip_WindowClose = "Button";

  auto& buttons = w.world.CreateObject("Buttons");
  auto& open = buttons.AddComponent<DialogOpenButton>();
  open.dialogWindow = &window;
  auto& close = buttons.AddComponent<CloseButton>();
  close.closeObject = &window;
  close.closeAnimator = &animator;
  close.closeAnimationClip = "WindowClose";

  open.DialogOpen();
  w.Step();
  EXPECT_TRUE(window.ActiveSelf());
  EXPECT_TRUE(animator.IsInState("WindowPop"));
  sounds.PlayWindowAudio("Pop");
  // Starts the 0.5 s closing clip; the window is still on at 0.45 s and off at 0.55 s.
  close.GetCloseAnimation();
  EXPECT_TRUE(animator.IsInState("WindowClose"));
  w.Run(0.45);
  EXPECT_TRUE(window.ActiveSelf()) << "hidden only once the closing clip has run";
  sounds.PlayWindowAudio("Close");
  ErrorLog errors;
  sounds.PlayWindowAudio("Wobble");
  EXPECT_EQ(errors.lines, std::vector<std::string>{"No hit string of argument"});
  EXPECT_EQ(w.audio.Started(), (std::vector<std::string>{"PopupOpenWhoosh", "Button", "Button"}))
      << "an unknown moment replays the last clip";
  w.Run(0.1);
  EXPECT_FALSE(window.ActiveSelf());
}

TEST(DialogKit, SceneExitAndScaleButtonsDoWhatTheySay) {
  SoundWorld w(kClips);
  bool loaded = false;
  w.world.RegisterScene("Garden", [&](Engine::World&) { loaded = true; });
  auto& panel = w.world.CreateObject("Panel");
  auto& scroll = w.world.CreateObject("Scroll", &panel);
  panel.AddComponent<ScaleDownSlider>().ScrollView = &scroll;
  panel.GetComponent<ScaleDownSlider>()->ChangeScrollViewSize(0.75f);
  EXPECT_EQ(scroll.GetTransform().LocalScale(), glm::vec2(0.75f, 0.75f));

  auto& mover = panel.AddComponent<SceneMoveButton>();
  {
    ErrorLog errors;
    mover.SceneMove("");
    EXPECT_EQ(errors.lines, std::vector<std::string>{"No arguments"});
  }
  EXPECT_FALSE(loaded);
  Engine::Ref<Engine::GameObject> quit = w.world.CreateObject("Quit");
  quit->AddComponent<AppExitButton>().OnCallExit();
  EXPECT_TRUE(w.world.WantsToQuit());
  // The scene change comes last, so the checks above still run with the panel and the quit button
  // in place.
  mover.SceneMove("Garden");
  EXPECT_TRUE(loaded);
  EXPECT_EQ(w.world.ActiveScene(), "Garden");
}

TEST(DialogKit, TheSwitchAnimatesAwayFromItsSideAndTheToggleChimesWhenTurnedOn) {
  SoundWorld w(kClips);
  w.Store().SetInt(Core::kSoundEnabledKey, Core::kSwitchOn);
  auto& object = w.world.CreateObject("Switch");
  auto& toggle = object.AddComponent<Engine::Toggle>();
  auto& source = object.AddComponent<Engine::AudioSource>();
  auto& animator = Animated(object, {{"OnToOff", 0.2f}, {"OffToOn", 0.2f}});
  auto& slide = object.AddComponent<SwitchToggleBtn>();
  slide.switchAnimator = &animator;
  slide.animClip_PressedOnToOff = "OnToOff";
  slide.animClip_PressedOffTo0n = "OffToOn";
  auto& chime = object.AddComponent<ToggleUI>();
  chime.audioClip = "Button";
  chime.audioSource = &source;
  chime.toggle = &toggle;
  w.Step();

  // The toggle starts off, so the push plays the way from off to on; once it is on, the same call
  // plays the way back. The push does not flip the toggle, which is why the test sets it by hand.
  slide.OnSwitchButtonPush();
  EXPECT_TRUE(animator.IsInState("OffToOn"));
  // Sound is switched on in the store, so the silence here comes from the toggle alone.
  chime.ToggleisOnPlaySoundEffect();
  EXPECT_TRUE(w.audio.Started().empty()) << "no chime while off";
  toggle.SetIsOn(true);
  slide.OnSwitchButtonPush();
  EXPECT_TRUE(animator.IsInState("OnToOff"));
  chime.ToggleisOnPlaySoundEffect();
  EXPECT_EQ(w.audio.Started(), std::vector<std::string>{"Button"});
}

}  // namespace
}  // namespace Veltrana
