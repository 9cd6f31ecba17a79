#include "engine/platform/analytics_service.hpp"

#include <nlohmann/json.hpp>

namespace Palvenor::Engine {

std::string AnalyticsEventJson(const AnalyticsEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& p : event.params) {
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  nlohmann::ordered_json line{{"name", event.name}, {"params", std::move(params)}};
  // Texts come from the game and the configuration; a broken UTF-8 sequence must not make the
  // line unreadable or throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Palvenor::Engine
