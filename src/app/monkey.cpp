/*
 * Plays the headless game with seeded random taps, drags, waits and clock jumps, then judges the
 * state they leave behind. RunMonkey fixes the start time, prepares the store and boots the game;
 * Monkey::Run loops over the actions and gathers errors and negative counts into one report.
 * Reading errors from the game also clears them, so they are collected right after an action,
 * while the newest note still names their cause. ReachLevelAndMove then takes over the same game
 * and works from its JSON answers alone, apart from a subscription that counts turns.
 */
#include "app/monkey.hpp"

#include <charconv>
#include <deque>
#include <fstream>
#include <map>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/services.hpp"
#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "game/board/game_board.hpp"
#include "game/core/base_scene.hpp"
#include "platform/sdl/sdl_device.hpp"

namespace Palvenor::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr float kWidth = 1080, kHeight = 1920;
constexpr std::size_t kKeptActions = 24;
// Actions between full answers: they drain the driver's events and read the store whole.
constexpr long kAnswerEvery = 100;
// The scripted player's patience, in steps of a tap or a short wait.
constexpr int kScriptSteps = 400;
// The scripted player's preferences among a popup's or a screen's controls, best first. "Exit"
// is left out: it leaves a level for the map.
constexpr std::string_view kScriptButtons[] = {"Play",   "Continue", "Collect", "Next",
                                               "Repeat", "Agree",    "Close",   "Back"};
// A preferred button is passed over once its name has had this many taps, so that one which leads
// nowhere cannot hold the script. Three times this number, 12, is where even the least tapped
// control counts as exhausted.
constexpr int kTapsPerButton = 4;
// Taps between two looks at the controls on screen.
constexpr long kControlsKeptFor = 3;

// Keys holding text that is a count.
constexpr std::string_view kTextCounters[] = {"RewardedAdsCountKey"};

}  // namespace

std::optional<MonkeyStage> MonkeyStageFromName(std::string_view name) {
  if (name == "fresh") return MonkeyStage::Fresh;
  if (name == "mid") return MonkeyStage::MidCampaign;
  if (name == "late") return MonkeyStage::Late;
  return std::nullopt;
}

std::string_view MonkeyStageName(MonkeyStage stage) {
  switch (stage) {
    case MonkeyStage::Fresh:
      return "fresh";
    case MonkeyStage::MidCampaign:
      return "mid";
    case MonkeyStage::Late:
      return "late";
  }
  return "fresh";
}

// Keys and values go into the game's store as they stand, integers as numbers and the rest as
// text, so a value of another JSON type would not fit RunMonkey's loop.
Json MonkeyStore(MonkeyStage stage) {
  Json store = Json::object();
  if (stage == MonkeyStage::Fresh) return store;
  const bool late = stage == MonkeyStage::Late;
  const int next = late ? 112 : 25;
  store["AgreeWithPrivacyPolicy"] = 1;
  store["next_level"] = next;
  // Levels below the next one have been won, with one to three stars in turn: level 1 gets 2,
  // level 2 gets 3, level 3 gets 1. At mid campaign that covers levels 1 to 24.
  for (int level = 1; level < next; ++level)
    store[fmt::format("level_stars_{}", level)] = 1 + level % 3;
  store["num_coins"] = late ? 4800 : 350;
  store["num_lives"] = late ? 5 : 3;
  for (int booster = 0; booster < 5; ++booster)
    store[fmt::format("num_boosters_{}", booster)] = late ? 3 : booster % 2;
  for (int bonus = 0; bonus < 3; ++bonus)
    store[fmt::format("num_bonuses_{}", bonus)] = late ? 2 : 0;
  store["win_streak_step_key"] = late ? 2 : 0;
  store["Tutorial_CrossHelperTutorial"] = "completed";
  if (late) {
    for (const char* key : {"Bonuses_Tutorial_Completed", "WinStreak_Tutorial_Completed",
                            "SeasonPass_Tutorial_Completed", "RewardedAdTutorial_has_not_booster",
                            "RewardedAdTutorial_on_start_after"})
      store[key] = 1;
    store["daily_bonus_day"] = 3;
    store["SeasonPass_Progress"] = 17;
    store["SeasonPass_ReceivedFreeReward"] = "[0,1]";
  }
  return store;
}

std::string MonkeyReport::Summary() const {
  std::string text = fmt::format(
      "{} actions from {}, {} errors, {} negative counters, {}", actions, start, errors.size(),
      negativeCounters.size(), reachedMove ? "a move was made after" : "no move after: " + stuckAt);
  for (const auto& error : errors) text += "\n  error: " + error;
  for (const auto& counter : negativeCounters) text += "\n  below zero: " + counter;
  if (!Passed())
    for (const auto& action : lastActions) text += "\n  did: " + action;
  return text;
}

// An entry comes with a number or a text, and the pointer for the other kind is null. Text is read
// only for the keys in kTextCounters; one that does not start with a number is passed over, while
// "-2" is reported.
std::vector<std::string> NegativeCounters() {
  std::vector<std::string> found;
  Engine::Prefs().ForEach([&](std::string_view key, const std::int64_t* number,
                              const std::string* text) {
    if (number && *number < 0) found.push_back(fmt::format("{}={}", key, *number));
    if (text && std::ranges::find(kTextCounters, key) != std::end(kTextCounters)) {
      long long value = 0;
      const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
      if (error == std::errc() && value < 0) found.push_back(fmt::format("{}={}", key, *text));
    }
  });
  return found;
}

namespace {

class Monkey {
 public:
  // The product wraps modulo 2^64, which is well defined for unsigned values, and spreads
  // neighbouring seeds far apart. Seed 0 still gives the generator a seed of 1.
  explicit Monkey(const MonkeyOptions& options)
      : options_(options),
        game_(Driver(options)),
        random_(options.seed * 0x9e3779b97f4a7c15ull + 1) {}

  // The report is moved out at the end, so a Monkey is good for one run.
  MonkeyReport Run() {
    for (report_.actions = 0; report_.actions < options_.actions; ++report_.actions) {
      Act();
      Collect(game_.TakeErrors());
      // Counted from one: with 100 actions between answers, the first is read after the action
      // with index 99.
      if ((report_.actions + 1) % kAnswerEvery == 0) DrainAnswer();
    }
    DrainAnswer();
    if (options_.checkAfter) {
      // The counters are read before the scripted player goes on, since its play may change them,
      // and again afterwards. Duplicates are matched on the whole "key=value" text, so a counter
      // that went from -1 to -2 is listed twice.
      for (auto& counter : NegativeCounters())
        report_.negativeCounters.push_back(std::move(counter));
      std::vector<std::string> errors;
      report_.reachedMove = ReachLevelAndMove(game_, report_.stuckAt, &errors);
      for (auto& error : errors) report_.errors.push_back("on the way to a move: " + error);
      for (auto& counter : NegativeCounters())
        if (std::ranges::find(report_.negativeCounters, counter) == report_.negativeCounters.end())
          report_.negativeCounters.push_back(std::move(counter));
    }
    report_.lastActions.assign(last_.begin(), last_.end());
    return std::move(report_);
  }

  HeadlessGame& Game() { return game_; }

 private:
  // Runs in the constructor's initialiser list, before game_ exists, hence static. The temporary
  // stream closes at the end of its statement, so the store is wholly written before the driver is
  // built with that path. A file that already exists is left as it is, and the stage then has no
  // effect.
  static DriverOptions Driver(const MonkeyOptions& options) {
    if (options.saveFile && !fs::exists(*options.saveFile))
      std::ofstream(*options.saveFile) << MonkeyStore(options.stage).dump(1);
    DriverOptions driver;
    driver.seed = options.seed;
    driver.now = options.now;
    driver.saveFile = options.saveFile;
    driver.resourceFolders = options.resourceFolders;
    if (!options.saveFile) {
      // A store in memory starts empty: the stage's values go in before the game boots.
      driver.startScene = std::nullopt;
    }
    return driver;
  }

  double Uniform(double from, double to) {
    return std::uniform_real_distribution<>(from, to)(random_);
  }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    // Needs a list with at least one item: for an empty one, size() - 1 would wrap round to a huge
    // index. Both callers check first.
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }

  void Act() {
    // One roll splits into 42% taps, 30% drags, 24% waits and 4% clock jumps. With clock jumps off
    // their share goes to waiting, which then has 28%.
    const double roll = Uniform(0, 1);
    if (roll < 0.42)
      TapSomewhere();
    else if (roll < 0.72)
      DragSomewhere();
    else if (roll < 0.96 || !options_.clockJumps)
      WaitAWhile();
    else
      JumpClock();
  }

  void TapSomewhere() {
    // Finding the controls casts a ray per control, which on a long map costs more than the
    // tap: the list is looked up afresh only every few taps. A control that has gone meanwhile
    // is one more tap where nothing is, as a hasty finger makes.
    if (controlsAge_++ % kControlsKeptFor == 0) {
      // Emptied even when the world has no event system, so that the tap falls to a random point
      // instead of an outdated control. The backdrop is left out of the list, though a random tap
      // can still hit it.
      controls_.clear();
      if (auto* events = game_.GetWorld().GetSystem<Engine::EventSystem>())
        for (auto& control : events->ReachableControls())
          if (control.name != Core::BaseScene::kBackdropName)
            controls_.push_back({control.name, control.pixel});
    }
    if (!controls_.empty() && Chance(0.8)) {
      const auto& control = Pick(controls_);
      Note(fmt::format("tap {} {} ({})", control.pixel.x, control.pixel.y, control.name));
      game_.Tap(control.pixel.x, control.pixel.y);
      return;
    }
    const float x = static_cast<float>(Uniform(0, kWidth)),
                y = static_cast<float>(Uniform(0, kHeight));
    Note(fmt::format("tap {} {}", x, y));
    game_.Tap(x, y);
  }

  void DragSomewhere() {
    Game::Common::GameBoard* board = PlayedBoard(game_.GetWorld());
    // A board that holds a level gets one of its valid swaps 85% of the time, if it has any.
    // Otherwise the drag is a random one, which may also run across the board.
    if (board && HoldsLevel(*board) && Chance(0.85)) {
      const BoardView view = ReadBoard(*board);
      if (!view.swaps.empty()) {
        // The pair is a copy, so exchanging its ends below leaves the view alone. Half the swaps
        // are thus dragged from the second cell to the first.
        auto [from, to] = Pick(view.swaps);
        if (Chance(0.5)) std::swap(from, to);
        const glm::vec2 a = view.cells[from].pixel, b = view.cells[to].pixel;
        Note(fmt::format("drag {} {} {} {} (swap {} {})", a.x, a.y, b.x, b.y, from, to));
        game_.Drag(a.x, a.y, b.x, b.y);
        return;
      }
    }
    const float x1 = static_cast<float>(Uniform(0, kWidth)),
                y1 = static_cast<float>(Uniform(0, kHeight));
    // The end point is not clamped: from x = 10 a slide of -300 ends at -290, off the screen.
    const float x2 = x1 + static_cast<float>(Uniform(-300, 300)),
                y2 = y1 + static_cast<float>(Uniform(-300, 300));
    Note(fmt::format("drag {} {} {} {}", x1, y1, x2, y2));
    game_.Drag(x1, y1, x2, y2);
  }

  void WaitAWhile() {
    // Mostly a few frames, so that the next action lands mid-animation; now and then long enough
    // for a level's turn, a popup or a scene switch to finish.
    const double seconds = Chance(0.75) ? Uniform(0, 0.4) : Uniform(0.4, 4);
    Note(fmt::format("wait {:.3f}", seconds));
    game_.Wait(seconds);
  }

  void JumpClock() {
    static constexpr double kJumps[] = {-86400 * 3, -3600,    -60,   30,
                                        600,        3600 * 5, 86400, 86400 * 8};
    // The factor stretches the chosen jump, so that -3600 moves the clock back by 30 to 90 minutes
    // and eight days become four to twelve.
    const double seconds =
        kJumps[std::uniform_int_distribution<std::size_t>(0, std::size(kJumps) - 1)(random_)] *
        Uniform(0.5, 1.5);
    Note(fmt::format("clock {:.0f}", seconds));
    game_.MoveClock(seconds);
  }

  // Called before the action is carried out, because Collect blames the last note for the errors
  // it finds. The number is the loop's index, so the first action is #0.
  void Note(std::string action) {
    last_.push_back(fmt::format("#{} {}", report_.actions, std::move(action)));
    if (last_.size() > kKeptActions) last_.pop_front();
  }

  void Collect(std::vector<std::string> errors) {
    for (auto& error : errors)
      report_.errors.push_back(
          fmt::format("after {}: {}", last_.empty() ? "start" : last_.back(), std::move(error)));
  }

  void DrainAnswer() {
    // An answer also hands over the errors logged since they were last taken, so they must be
    // collected even when there is no board and the function returns early.
    const Json answer = Json::parse(game_.Answer());
    Collect(answer["errors"].get<std::vector<std::string>>());
    // The level's counts on screen: the moves or seconds left and what has been collected.
    const Json& board = answer["board"];
    if (board.is_null()) return;
    std::vector<std::pair<std::string, int>> counts{{"board limit", board["limit"].get<int>()}};
    for (const auto& [name, value] : board["collected"].items())
      counts.emplace_back("collected " + name, value.get<int>());
    for (const auto& [name, value] : counts)
      if (value < 0)
        report_.negativeCounters.push_back(
            fmt::format("{}={} after {}", name, value, last_.empty() ? "start" : last_.back()));
  }

  // Name and position are copied, so an entry stays readable after the control it came from is
  // gone.
  struct Control {
    std::string name;
    glm::vec2 pixel;
  };

  // Only a reference: the options must outlive the monkey.
  const MonkeyOptions& options_;
  HeadlessGame game_;
  std::mt19937_64 random_;
  std::vector<Control> controls_;
  long controlsAge_ = 0;
  std::deque<std::string> last_;
  MonkeyReport report_;
};

Json ButtonNamed(const Json& answer, std::string_view name) {
  for (const auto& button : answer["buttons"])
    if (button["name"] == name) return button;
  return nullptr;
}

}  // namespace

// Each step acts on the latest answer in one way: drag a swap, wait for the board, tap a control
// or move the clock. `where` is rewritten as a step begins, so after a failure it describes the
// screen before the last step's action.
bool ReachLevelAndMove(HeadlessGame& game, std::string& where, std::vector<std::string>* errors) {
  // Counted by name, not by control: buttons of the same name on different screens share a count
  // until it is cleared.
  std::map<std::string, int> taps;
  const auto look = [&] {
    Json seen = Json::parse(game.Answer());
    if (errors)
      for (const auto& error : seen["errors"]) errors->push_back(error.get<std::string>());
    return seen;
  };
  Json answer = look();
  double unready = 0;
  for (int step = 0; step < kScriptSteps; ++step) {
    where = fmt::format("{} {} {}", answer["state"].dump(), answer["popups"].dump(),
                        answer["buttons"].dump());
    const Json& board = answer["board"];
    // The null check comes first because the fields of a missing board cannot be read. An open
    // popup also rules out a drag and is dealt with through its buttons below.
    if (!board.is_null() && board["ready"].get<bool>() && !board["swaps"].empty() &&
        answer["popups"].empty()) {
      const int before = board["limit"].get<int>();
      const auto& swap = board["swaps"][0];
      const auto& a = board["cells"][swap[0].get<int>()];
      const auto& b = board["cells"][swap[1].get<int>()];
      Game::Common::GameBoard* played = PlayedBoard(game.GetWorld());
      // Either sign proves the move: a turn reported during the drag, or a limit that differs
      // afterwards. The handler refers to this local, so the subscription is disposed of before
      // the local goes out of scope.
      int turns = 0;
      Engine::Subscription counting;
      if (played) counting = played->OnTurn.Subscribe(nullptr, [&turns] { ++turns; });
      game.Drag(a["x"].get<float>(), a["y"].get<float>(), b["x"].get<float>(), b["y"].get<float>());
      answer = look();
      counting.Dispose();
      if (turns > 0 ||
          (!answer["board"].is_null() && answer["board"]["limit"].get<int>() != before))
        return true;
      // The swap was not taken; the next step tries again with the fresh answer, and the step
      // limit bounds the attempts.
      continue;
    }
    // In level play the board needs time: the goals, the pre-level bonuses, a turn.
    if (answer["state"] == "gameplay" && answer["popups"].empty() && unready < 20) {
      // Quarter seconds add up to 20 after 80 waits. Then the script turns to the buttons, which
      // resets the sum and allows another such wait.
      unready += 0.25;
      game.Wait(0.25);
      answer = look();
      continue;
    }
    unready = 0;
    Json chosen = nullptr;
    for (std::string_view name : kScriptButtons) {
      Json button = ButtonNamed(answer, name);
      if (!button.is_null() && taps[std::string(name)] < kTapsPerButton) {
        chosen = std::move(button);
        break;
      }
    }
    if (chosen.is_null()) {
      // Nothing the script knows: the least tapped control, or time for the screen to change.
      for (const auto& button : answer["buttons"])
        if (chosen.is_null() ||
            taps[button["name"].get<std::string>()] < taps[chosen["name"].get<std::string>()])
          chosen = button;
    }
    // The fallback picks the lowest count, so if that one has reached 12 the others have too. A
    // screen without buttons also ends up here.
    if (chosen.is_null() || taps[chosen["name"].get<std::string>()] >= 3 * kTapsPerButton) {
      // Every control tried over and over: time heals (lives refill, timers run out).
      taps.clear();
      game.MoveClock(3600);
      game.Wait(1);
    } else {
      ++taps[chosen["name"].get<std::string>()];
      game.Tap(chosen["x"].get<float>(), chosen["y"].get<float>());
      game.Wait(0.6);
    }
    answer = look();
  }
  return false;
}

MonkeyReport RunMonkey(const MonkeyOptions& given) {
  MonkeyOptions options = given;
  // Whole seconds, because the report prints the start without fractions and a run repeated from
  // that text must begin at the same time.
  if (!options.now) options.now = std::chrono::floor<std::chrono::seconds>(Platform::LocalNow());
  // Built before the store is filled: without a save file its driver has no start scene, so the
  // game boots only with the explicit load below.
  Monkey monkey(options);
  if (!options.saveFile) {
    // The stage's values into the store in memory, then the game boots on them.
    const Json store = MonkeyStore(options.stage);
    for (const auto& [key, value] : store.items()) {
      if (value.is_string())
        Engine::Prefs().SetString(key, value.get<std::string>());
      else
        Engine::Prefs().SetInt(key, value.get<std::int64_t>());
    }
    monkey.Game().GetWorld().LoadSceneNow("Boot");
  }
  MonkeyReport report = monkey.Run();
  report.start = Engine::LocalTimeText(*options.now);
  return report;
}

}  // namespace Palvenor::App
