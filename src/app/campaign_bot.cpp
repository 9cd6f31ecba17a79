#include "app/campaign_bot.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/autoplay_bots.hpp"
#include "app/board_view.hpp"
#include "app/headless_game.hpp"
#include "app/window_game.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/ui/canvas.hpp"
#include "game/board/game_board.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/sound/sound_templates.hpp"
#include "game/core/texts.hpp"
#include "game/play/booster_bar.hpp"
#include "game/tutorials/tutorial_base.hpp"
#include "game/tutorials/tutorial_manager.hpp"

namespace Palvenor::App {
namespace {

using Json = nlohmann::json;
using Game::Common::GameBoard;

constexpr double kFrame = 1.0 / 60;
// A frame that took as long as two at the display's rate stalled the picture.
constexpr double kSlowFrame = 2 * kFrame;
// How often the player looks at the screen while nothing asks for a hand.
constexpr double kGlance = 0.25;
// A popup or screen is looked at for this long before its buttons are pressed.
constexpr double kRead = 1.2;
// The season pass starts its tour a second after it opens: the player waits for it.
constexpr double kReadSeasonPass = 2.5;
// The same button of the same popup is not pressed again sooner.
constexpr double kRetap = 2;
// A tutorial that shows words and no hand for this long while the board takes moves is waiting
// for a move of the player's own.
constexpr double kTutorialPatience = 10;
// A popup on top for this long with nothing to press cannot be got past.
constexpr double kPopupPatience = 40;
// The stand-in advert's card and its panel, shown while an advert plays.
constexpr const char* kAdCard = "AdCard";
constexpr const char* kAdCardPanel = "Card";
constexpr const char* kGoalsPopup = "LevelGoalsPopup";
constexpr std::uint64_t kBotSeedSalt = 0x9e3779b97f4a7c15ull;

// What each popup asks of the player, in order of preference: the first of these buttons that
// can be pressed is pressed. A popup missing here is got past by the fallback below.
struct PopupRoute {
  const char* popup;
  std::vector<const char*> buttons;
};
const PopupRoute kRoutes[] = {
    {"StartLevelPopup", {"Play"}},
    {"WinPopup", {"Next"}},
    {"LosePopup", {"Repeat"}},
    // An ad for more moves is taken when offered; moves for coins are declined.
    {"NoMovesOrTimePopup", {"WatchAd", "Exit"}},
    {"ExitGamePopup", {"Exit"}},
    {"DailyBonusPopup", {"Collect"}},
    {"RewardPopup", {"Continue"}},
    {"RateUsPopup", {"Close"}},
    {"SeasonPassPopup", {"Close"}},
    {"RewardedAdsPopup", {"Close"}},
    {"SpinWheelPopup", {"Close"}},
    {"WinStreakPopup", {"Close"}},
    {"AlertPopup", {"Close", "Continue"}},
};
// Popups that close by themselves.
const char* const kSelfClosing[] = {"LevelGoalsPopup", "RegenLevelPopup",
                                    "SpecialCandiesAwardPopup"};
// Any other popup: its way on, or its way out.
const char* const kFallback[] = {"Continue", "Collect", "Claim", "Play", "Next", "Close", "Back"};

std::string Top(const Json& answer) {
  return answer["popups"].empty() ? "" : answer["popups"].back().get<std::string>();
}

const Json* FindButton(const Json& answer, std::string_view name) {
  for (const auto& b : answer["buttons"])
    if (b["name"] == name) return &b;
  return nullptr;
}

bool ShowsText(const Json& answer, std::string_view text) {
  return std::ranges::any_of(answer["texts"], [&](const Json& t) { return t["text"] == text; });
}

class CampaignRun {
 public:
  explicit CampaignRun(const CampaignOptions& options)
      : options_(options), game_(Start(options)), random_(options.seed ^ kBotSeedSalt) {}

  CampaignReport Play() {
    const auto started = std::chrono::steady_clock::now();
    Look();
    while (report_.failure.empty() && !report_.finished) Step();
    if (!report_.failure.empty() && !options_.failureShot.empty())
      game_->Shot(options_.failureShot.string());
    report_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report_;
  }

 private:
  static DriverOptions Driver(const CampaignOptions& options) {
    DriverOptions driver;
    driver.seed = options.seed;
    // A fixed first day, so that a seed tells the whole run.
    driver.now = options.now.value_or(std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} +
                                      std::chrono::hours{10});
    driver.resourcesOverride = options.resourcesOverride;
    driver.resourceFolders = options.resourceFolders;
    driver.language = options.language;
    driver.size = options.size;
    return driver;
  }
  static std::unique_ptr<PlayedGame> Start(const CampaignOptions& options) {
    if (options.window) return std::make_unique<WindowGame>(Driver(options));
    return std::make_unique<HeadlessGame>(Driver(options));
  }

  Engine::World& World() { return game_->GetWorld(); }

  // Time passes: frames run, one at least, and every error logged meanwhile ends the run. The
  // window's frames take as long as they take, so the last one may end a little late.
  void Wait(double seconds) {
    const double until = game_->FrameTime() + std::max(seconds, kFrame) - kFrame / 2;
    while (report_.failure.empty()) {
      const double before = game_->FrameTime();
      game_->Frame();
      const double frame = game_->FrameTime() - before;
      report_.longestFrame = std::max(report_.longestFrame, frame);
      if (frame >= kSlowFrame) ++report_.slowFrames;
      Passed();
      if (game_->FrameTime() >= until) break;
    }
  }
  // Counts the frame time that ran since the last call.
  void Passed() {
    const double seconds = game_->FrameTime() - frameTimeSeen_;
    frameTimeSeen_ += seconds;
    report_.frameSeconds += seconds;
    sinceChange_ += seconds;
    onTop_ += seconds;
    onView_ += seconds;
    for (auto& error : game_->TakeErrors()) Fail("an error was logged: " + error);
  }

  void Fail(std::string why) {
    if (report_.failure.empty())
      report_.failure = fmt::format("{} (level {}, popups {}, state {})", why, NextLevel(),
                                    answer_["popups"].dump(), answer_.value("state", "?"));
  }

  // Reads the screen, and notes what changed since the last look.
  void Look() {
    answer_ = Json::parse(game_->Answer());
    for (const auto& error : answer_["errors"]) Fail("an error was logged: " + error.dump());
    for (const auto& event : answer_["events"]) {
      const std::string name = event.value("name", "");
      if (name == "level_up") ++report_.levelsWon;
    }
    for (const auto& sound : answer_["sounds"]) {
      ++report_.soundsStarted[sound.get<std::string>()];
      ++report_.soundsByLevel[LevelShown()];
    }
    for (const auto& [key, value] : answer_["store"].items())
      if (key.starts_with(Game::Tutorials::TutorialBase::kKeyPrefix) ||
          key.ends_with("_Tutorial_Completed") || key.starts_with("RewardedAdTutorial_"))
        if (std::ranges::find(report_.tutorialsDone, key) == report_.tutorialsDone.end())
          report_.tutorialsDone.push_back(key);

    // A popup opened when it is open more often than at the last look.
    std::map<std::string, int> open;
    for (const auto& popup : answer_["popups"]) ++open[popup.get<std::string>()];
    for (const auto& [name, count] : open)
      for (int more = count - openPopups_[name]; more > 0; --more) {
        ++report_.popupsSeen[name];
        // Every start of a level, a repeat too, shows its goals first.
        if (name == kGoalsPopup && !answer_["board"].is_null()) {
          ++report_.attempts;
          ++report_.attemptsByLevel[answer_["board"]["level"].get<int>()];
        }
      }
    openPopups_ = std::move(open);
    const std::string top = Top(answer_);
    if (top != top_) {
      top_ = top;
      onTop_ = 0;
    }
    const auto& board = answer_["board"];
    const std::string signature =
        fmt::format("{}|{}|{}|{}|{}|{}", answer_["state"].dump(), answer_["popups"].dump(),
                    board.is_null() ? -1 : board["level"].get<int>(),
                    board.is_null() ? -1 : board["limit"].get<int>(),
                    board.is_null() ? -1 : board["score"].get<int>(), answer_["store"].dump());
    if (signature != signature_) {
      signature_ = signature;
      sinceChange_ = 0;
    }
  }

  // The level on the board, or else the next to win.
  int LevelShown() const {
    const auto& board = answer_["board"];
    return board.is_null() ? NextLevel() : board["level"].get<int>();
  }

  int NextLevel() const {
    if (!answer_.is_object() || !answer_.contains("store")) return 1;
    return std::max(1, answer_["store"].value("next_level", 1));
  }

  bool Tap(std::string_view name) {
    const Json* b = FindButton(answer_, name);
    if (!b) return false;
    game_->Tap((*b)["x"].get<float>(), (*b)["y"].get<float>());
    Passed();
    lastTap_ = fmt::format("{}/{}", top_, name);
    if (options_.trace)
      fmt::print(stderr, "{:.1f} s, level {}: tap {}\n", report_.frameSeconds, NextLevel(),
                 lastTap_);
    lastTapAt_ = report_.frameSeconds;
    return true;
  }
  bool TapFresh(std::string_view name) {
    if (fmt::format("{}/{}", top_, name) == lastTap_ && report_.frameSeconds - lastTapAt_ < kRetap)
      return false;
    return Tap(name);
  }

  void Step() {
    Wait(kGlance);
    Look();
    if (!report_.failure.empty()) return;
    Picture();
    if (options_.lastLevel && NextLevel() > *options_.lastLevel) {
      // What the last win set going runs out without errors: the finale that turns its moves
      // left into special pieces, then its win popup.
      for (double waited = 0; waited < kPopupPatience && Top(answer_) != "WinPopup";
           waited += kGlance) {
        Wait(kGlance);
        Look();
      }
      Wait(1);
      Look();
      report_.finished = report_.failure.empty();
      return;
    }
    if (sinceChange_ > options_.stallSeconds)
      return Fail(fmt::format("nothing moved on for {:.0f} s of frame time", sinceChange_));
    // An advert plays to its end; closing it early would forfeit what it pays.
    if (AdShowing()) return;
    const std::string top = Top(answer_);
    if (!top.empty()) return OnPopup(top);
    if (answer_["state"] == "levels") return OnHome();
    if (!answer_["board"].is_null()) return OnBoard();
  }

  // A closed popup's backdrop still fades out over the board.
  bool ShadeShown() {
    for (auto* scene : World().FindObjectsOfType<Core::BaseScene>())
      if (auto* canvas = scene->canvas.TryGet())
        for (const auto& child : canvas->GetGameObject().Children())
          if (child->IsAlive() && child->Name() == Core::BaseScene::kBackdropName) return true;
    return false;
  }

  bool AdShowing() {
    const Engine::GameObject* holder = World().Find(kAdCard);
    const Engine::GameObject* card = holder ? holder->FindChild(kAdCardPanel) : nullptr;
    return card && card->ActiveInHierarchy();
  }

  // The popup on top, once it has been looked at.
  void OnPopup(const std::string& top) {
    if (onTop_ < (top == "SeasonPassPopup" ? kReadSeasonPass : kRead)) return;
    if (std::ranges::find(kSelfClosing, top) != std::end(kSelfClosing)) return;
    if (top == "ConsentPopup") {
      if (!FindButton(answer_, "Continue"))
        TapFresh("Agree");
      else
        TapFresh("Continue");
      return;
    }
    // The alert after the last level, titled "Good job!" in the device's language.
    if (top == "AlertPopup" && ShowsText(answer_, Game::Tr(Game::texts::GoodJob)))
      return FinishCampaign();
    if (top == "WinPopup" || top == "LosePopup") NoteLevelEnd();
    for (const auto& route : kRoutes)
      if (top == route.popup)
        for (const char* button : route.buttons)
          if (FindButton(answer_, button)) {
            TapFresh(button);
            return;
          }
    // A tour or a tutorial on the popup leaves only the control it points at.
    if (answer_["buttons"].size() == 1) {
      TapFresh(answer_["buttons"][0]["name"].get<std::string>());
      return;
    }
    for (const char* button : kFallback)
      if (FindButton(answer_, button)) {
        TapFresh(button);
        return;
      }
    if (onTop_ > kPopupPatience)
      Fail(fmt::format("no way past {}: its buttons are {}", top, answer_["buttons"].dump()));
  }

  // A level played moves the day on a little, once a level.
  void NoteLevelEnd() {
    if (clockMovedFor_ == report_.attempts) return;
    clockMovedFor_ = report_.attempts;
    if (options_.clockStepSeconds > 0) game_->MoveClock(options_.clockStepSeconds);
    if (options_.verbose && top_ == "WinPopup")
      fmt::print(stderr, "level {} won after {} attempt(s), {} moves so far\n", NextLevel() - 1,
                 report_.attemptsByLevel[NextLevel() - 1], report_.moves);
  }

  void FinishCampaign() {
    // The alert closes, and the map follows without an error.
    TapFresh("Close") || TapFresh("Continue");
    Wait(3);
    Look();
    if (!report_.failure.empty()) return;
    if (answer_["state"] != "levels") return Fail("the map did not follow the last alert");
    report_.finished = true;
  }

  // The home screen: a tour points at one control; otherwise the map leads to the next level.
  void OnHome() {
    if (sinceChange_ < kRead) return;
    const auto& buttons = answer_["buttons"];
    if (buttons.size() == 1 && buttons[0]["name"] != "Play") {
      TapFresh(buttons[0]["name"].get<std::string>());
      return;
    }
    if (TapFresh(fmt::format("Level{}", NextLevel()))) return;
    if (!onMap_ && TapFresh("MapTab")) {
      onMap_ = true;
      return;
    }
    if (TapFresh("Play")) return;
    if (sinceChange_ > kPopupPatience)
      Fail(fmt::format("no way into a level from {}", buttons.dump()));
  }

  Game::Tutorials::TutorialManager* Tutorials() {
    return World().FindObjectOfType<Game::Tutorials::TutorialManager>(true);
  }
  Engine::GameObject* Hand(Game::Tutorials::TutorialManager& manager) {
    auto* hand = manager.Handle.TryGet();
    return hand && hand->ActiveInHierarchy() ? hand : nullptr;
  }

  void OnBoard() {
    onMap_ = false;
    GameBoard* board = PlayedBoard(World());
    if (!board || !HoldsLevel(*board)) return;
    auto* manager = Tutorials();
    if (auto* running = manager ? manager->Running() : nullptr) {
      if (running != tutorial_) {
        tutorial_ = running;
        tutorialQuiet_ = 0;
      }
      if (Engine::GameObject* hand = Hand(*manager)) {
        tutorialQuiet_ = 0;
        return FollowHand(*board, *manager, *hand);
      }
      tutorialQuiet_ += kGlance;
      if (tutorialQuiet_ < kTutorialPatience) return;
    }
    if (ShadeShown() || !answer_["board"]["ready"].get<bool>() || answer_["board"]["swaps"].empty())
      return;
    // The pieces come to rest before the player looks for a move.
    Wait(0.3);
    if (!IsBoardReady(*board)) return;
    const BoardView view = ReadBoard(*board);
    if (view.swaps.empty()) return;
    const auto [from, to] = ChooseMove(BotKind::Greedy, view, random_);
    DragCells(view, from, to);
  }

  void DragCells(const BoardView& view, int from, int to) {
    const glm::vec2 a = view.cells[from].pixel, b = view.cells[to].pixel;
    game_->Drag(a.x, a.y, b.x, b.y);
    Passed();
    ++report_.moves;
  }

  // The cell whose centre lies within half a cell of a point of the world, or -1.
  static int CellAt(const GameBoard& board, glm::vec2 at) {
    for (int i = 0; i < static_cast<int>(board.tilePositions.size()); ++i) {
      const glm::vec2 d = board.tilePositions[i] - at;
      if (std::abs(d.x) < board.tileW / 2 && std::abs(d.y) < board.tileH / 2) return i;
    }
    return -1;
  }
  static bool Raised(GameBoard& board, int cell) {
    if (cell < 0) return false;
    auto* piece = board.GetTile(cell % board.level.width, cell / board.level.width);
    auto* sprite = piece ? piece->GetComponent<Engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->SortingOrder() > 0;
  }

  void FollowHand(GameBoard& board, Game::Tutorials::TutorialManager& manager,
                  Engine::GameObject& hand) {
    // A booster's button, lifted above the cover, is pressed first; then its target cell.
    if (!board.BoosterMode()) {
      for (auto* button : World().FindObjectsOfType<Game::UI::BuyBoosterButton>())
        if (button->GetGameObject().GetComponent<Engine::Canvas>()) {
          Wait(0.8);
          Look();
          if (!TapFresh(Engine::EnumName(button->boosterType)))
            NoteOnce(fmt::format("the hand points at the {} button, which takes no tap",
                                 Engine::EnumName(button->boosterType)));
          return;
        }
    } else {
      Wait(0.8);
      if (!Hand(manager)) return;
      const int target = CellAt(board, hand.GetTransform().Position());
      if (target < 0) return NoteOnce("the hand points off the board");
      const BoardView view = ReadBoard(board);
      game_->Tap(view.cells[target].pixel.x, view.cells[target].pixel.y);
      Passed();
      return;
    }
    if (!IsBoardReady(board)) return;
    // One stroke of the hand: where a cycle puts it, and where its travel ends.
    glm::vec2 last = hand.GetTransform().Position();
    for (int frame = 0; frame < 90; ++frame) {
      Wait(kFrame);
      if (!Hand(manager)) return;
      const glm::vec2 now = hand.GetTransform().Position();
      const bool jumped = glm::length(now - last) > board.tileW / 3;
      last = now;
      if (jumped) break;
    }
    const glm::vec2 from = last;
    Wait(0.75);
    if (!Hand(manager) || !IsBoardReady(board)) return;
    const glm::vec2 to = hand.GetTransform().Position();
    const BoardView view = ReadBoard(board);
    const auto accepted = [&](int a, int b) {
      return std::ranges::any_of(view.swaps, [&](const BoardView::Move& m) {
        return (m[0] == a && m[1] == b) || (m[0] == b && m[1] == a);
      });
    };
    // The hand stands on the piece to move, or a column beside it (off the board, at an
    // edge) pointing at it; the lit piece tells which.
    const glm::vec2 column{board.tileW, 0};
    const std::pair<int, int> on{CellAt(board, from), CellAt(board, to)};
    const std::pair<int, int> left{CellAt(board, from - column), CellAt(board, to - column)};
    const std::pair<int, int> right{CellAt(board, from + column), CellAt(board, to + column)};
    std::vector<std::pair<int, int>> shown;
    for (const auto& cells : {left, right, on})
      if (Raised(board, cells.first)) shown.push_back(cells);
    for (const auto& cells : {on, left, right}) shown.push_back(cells);
    for (const auto& [a, b] : shown)
      if (a >= 0 && b >= 0 && a != b && accepted(a, b)) return DragCells(view, a, b);
    NoteOnce(fmt::format("level {}: the hand shows no move the board takes", view.level));
    if (!view.swaps.empty()) {
      const auto [a, b] = ChooseMove(BotKind::Greedy, view, random_);
      DragCells(view, a, b);
    }
  }

  // The screen is pictured once each new view of it has been looked at: the home screen or the
  // map, a tutorial over a level, each popup on top, an advert; and a level's board once it first
  // takes a move and its shade has gone, before the player makes one, so that the board pictured is
  // the same however long the player's hand took before.
  void Picture() {
    if (options_.pictures.empty()) return;
    const auto& board = answer_["board"];
    const bool tutorial = !board.is_null() && board["tutorial"].get<bool>();
    const bool advert = AdShowing();
    const bool play = top_.empty() && !board.is_null() && !tutorial && !advert;
    const std::string what =
        advert ? kAdCard
               : fmt::format("{}{}", top_.empty() ? answer_["state"].get<std::string>() : top_,
                             tutorial ? "_tutorial" : "");
    const std::string view = fmt::format("{}|{}", LevelShown(), what);
    if (view != view_) {
      view_ = view;
      onView_ = 0;
      pictured_ = false;
    }
    if (pictured_ || (play ? ShadeShown() || !board["ready"].get<bool>() : onView_ < kRead)) return;
    pictured_ = true;
    const std::filesystem::path file =
        options_.pictures /
        fmt::format("{:04}_level{:03}_{}.png", report_.pictures.size() + 1, LevelShown(), what);
    if (!game_->Shot(file.string()))
      return Fail("the screen could not be pictured in " + file.string());
    report_.pictures.push_back(file);
  }

  void NoteOnce(std::string note) {
    if (std::ranges::find(report_.notes, note) == report_.notes.end())
      report_.notes.push_back(std::move(note));
  }

  const CampaignOptions& options_;
  std::unique_ptr<PlayedGame> game_;
  std::mt19937_64 random_;
  CampaignReport report_;
  Json answer_;
  std::string signature_;
  std::string top_;
  std::map<std::string, int> openPopups_;
  double sinceChange_ = 0;
  double onTop_ = 0;
  double frameTimeSeen_ = 0;
  std::string view_;
  double onView_ = 0;
  bool pictured_ = false;
  std::string lastTap_;
  double lastTapAt_ = -100;
  int clockMovedFor_ = -1;
  bool onMap_ = false;
  const void* tutorial_ = nullptr;
  double tutorialQuiet_ = 0;
};

}  // namespace

std::string CampaignReport::Text() const {
  std::string text;
  text += finished ? "The campaign was played to its end.\n"
                   : fmt::format("The campaign stopped: {}\n", failure);
  text += fmt::format("levels won {}, levels started {}, moves {}\n", levelsWon, attempts, moves);
  text += fmt::format("frame time {:.0f} s ({:.1f} h), run time {:.1f} s\n", frameSeconds,
                      frameSeconds / 3600, wallSeconds);
  text += fmt::format("longest frame {:.0f} ms, {} frames of two or more at 60 Hz\n",
                      longestFrame * 1000, slowFrames);
  std::vector<std::pair<int, int>> hardest(attemptsByLevel.begin(), attemptsByLevel.end());
  std::ranges::stable_sort(hardest,
                           [](const auto& a, const auto& b) { return a.second > b.second; });
  if (hardest.size() > 8) hardest.resize(8);
  std::string list;
  for (const auto& [level, starts] : hardest) list += fmt::format(" {}:{}", level, starts);
  text += fmt::format("most starts (level:starts):{}\n", list);
  std::string popups;
  for (const auto& [name, count] : popupsSeen) popups += fmt::format(" {}:{}", name, count);
  text += fmt::format("popups opened:{}\n", popups);
  text += fmt::format("tutorials done: {}\n", tutorialsDone.size());
  int started = 0;
  for (const auto& [name, count] : soundsStarted) started += count;
  const auto music = soundsStarted.find(std::string(Core::kMusicClip));
  text += fmt::format("sounds started: {} of {} kinds, the music {} times\n", started,
                      soundsStarted.size(), music == soundsStarted.end() ? 0 : music->second);
  std::string byName;
  for (const auto& [name, count] : soundsStarted) byName += fmt::format(" {}:{}", name, count);
  text += fmt::format("sounds (name:starts):{}\n", byName);
  std::string byLevel;
  for (const auto& [level, count] : soundsByLevel) byLevel += fmt::format(" {}:{}", level, count);
  text += fmt::format("sounds by level (level:sounds):{}\n", byLevel);
  if (!pictures.empty())
    text += fmt::format("pictures: {} in {}\n", pictures.size(),
                        pictures.front().parent_path().string());
  for (const auto& note : notes) text += fmt::format("note: {}\n", note);
  return text;
}

CampaignReport PlayCampaign(const CampaignOptions& options) {
  CampaignRun run(options);
  return run.Play();
}

}  // namespace Palvenor::App
