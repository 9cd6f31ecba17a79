/*
 * Collects what two listeners hear between answers and turns it into one JSON object. Errors and
 * events are moved out as they are told, so none is told twice, while sounds and links stay with
 * the caller and are tracked by how many were already told.
 */
#include "app/answer_log.hpp"

#include <algorithm>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/game_report.hpp"
#include "engine/core/log.hpp"
#include "engine/core/services.hpp"
#include "game/player/glimbet_analytics.hpp"

namespace Palvenor::App {

struct AnswerLog::Heard {
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<nlohmann::ordered_json> events;
};

namespace {
// With reported at 3 and five entries, returns the last two and moves reported to 5. If the list
// has become shorter than reported, the min gives an empty result instead of a range starting past
// the end.
std::vector<std::string> After(const std::vector<std::string>& all, std::size_t& reported) {
  std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(reported, all.size())),
                                 all.end());
  reported = all.size();
  return fresh;
}
}  // namespace

AnswerLog::AnswerLog() : heard_(std::make_shared<Heard>()) {
  Engine::Log::SetErrorListener([heard = heard_](const std::string& message) {
    std::lock_guard lock(heard->errorsMutex);
    heard->errors.push_back(message);
  });
}

AnswerLog::~AnswerLog() {
  Game::GlimbetAnalytics::SetListener(nullptr);
  Engine::Log::SetErrorListener(nullptr);
}

void AnswerLog::ListenForEvents() {
  Game::GlimbetAnalytics::SetListener([heard = heard_](const Engine::AnalyticsEvent& event) {
    heard->events.push_back(nlohmann::ordered_json::parse(Engine::AnalyticsEventJson(event)));
  });
}

std::vector<std::string> AnswerLog::TakeErrors() {
  std::lock_guard lock(heard_->errorsMutex);
  return std::exchange(heard_->errors, {});
}

std::string AnswerLog::Answer(Engine::World& world, const std::vector<std::string>& sounds,
                              const std::vector<std::string>& urls) {
  nlohmann::ordered_json answer;
  ReportGame(world, answer);
  answer["events"] = std::exchange(heard_->events, {});

  nlohmann::ordered_json store = nlohmann::ordered_json::object();
  Engine::Prefs().ForEach([&](std::string_view key, const std::int64_t* i, const std::string* s) {
    if (i) store[std::string(key)] = *i;
    if (s) store[std::string(key)] = *s;
  });
  answer["store"] = std::move(store);
  answer["sounds"] = After(sounds, soundsReported_);
  answer["urls"] = After(urls, urlsReported_);
  // Taken last, so errors logged while the report above was built are in this answer too.
  answer["errors"] = TakeErrors();
  // Replaces invalid UTF-8, on which dump would otherwise throw.
  return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Palvenor::App
