#pragma once
// The seam to an analytics service: events with ordered, typed parameters, sent on the main
// thread. A vendor's service or the game's own stand-in implements it; the game speaks to it only
// through its analytics facade.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Palvenor::Engine {

// Analytics services type their parameters; the game sends whole numbers and texts.
using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> params;  // in the order they were given
  bool operator==(const AnalyticsEvent&) const = default;
};

// The usual names of the standard events and parameters, so that any service's dashboards
// recognise them.
namespace AnalyticsNames {
inline constexpr std::string_view kGameStart = "game_start";
inline constexpr std::string_view kLevelStart = "level_start";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kLevelEnd = "level_end";
inline constexpr std::string_view kEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";

inline constexpr std::string_view kLevelName = "level_name";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kSuccess = "success";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kItemName = "item_name";
inline constexpr std::string_view kVirtualCurrencyName = "virtual_currency_name";
}  // namespace AnalyticsNames

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  // Never fails towards the game: a service that cannot send or keep an event drops it.
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// {"name":"level_start","params":{"level_name":"18"}}, parameters in their order: the form the
// test driver reports and the stand-in service writes.
std::string AnalyticsEventJson(const AnalyticsEvent& event);

}  // namespace Palvenor::Engine
