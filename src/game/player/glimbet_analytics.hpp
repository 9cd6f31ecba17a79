#pragma once
// The one way the game sends analytics: it turns game facts (a level started, won or lost;
// coins or items earned and spent; a bonus-rush or season-pass step passed or claimed; the game
// started) into standard and custom events of the platform's analytics service, and keeps a
// small counter of level attempts in the store. Events that carry a level take it, and the level
// time and win streak, from the app manager, which must exist. Main thread only.

#include <functional>
#include <map>
#include <string_view>

#include "engine/platform/analytics_service.hpp"
#include "game/model/enumerations.hpp"

namespace Palvenor::Game {

// How often each booster was used in a level; the board's map holds every booster.
using BoosterUsage = std::map<Common::BoosterType, int>;

class GlimbetAnalytics {
 public:
  // Transaction contexts, the "location" of currency events.
  static constexpr std::string_view TCBuyItem = "BuyItem";
  static constexpr std::string_view TCOutOfMoves = "OutOfMoves";
  static constexpr std::string_view TCDuringGameplay = "DuringGameplay";
  static constexpr std::string_view TCLevelChest = "LevelChest";

  static void SendStart();
  static void LevelStart();
  static void LevelPassed(int moves, int stars, const BoosterUsage& boosters);
  static void LevelFailed(const BoosterUsage& boosters);
  static void ItemAcquired(Common::DailyBonusType item, int itemAmount,
                           std::string_view transactionContext);
  static void ItemSpent(Common::SinkResourceType itemId, int itemAmount,
                        std::string_view transactionContext);
  static void BonusRushStepPassed(int rushStep);
  static void PassStepPassed(int passStep, int passIndex);
  static void PassStepClaimed(int passStep, int passIndex);

  static void IncLevelAttempts();
  static void ResetLevelAttempts();
  static int GetLevelAttempts();

  // Hooks that send nothing.
  static void AdStart(bool isRewarded, std::string_view network, std::string_view placement,
                      std::string_view location) {}
  static void AdComplete(bool isRewarded, std::string_view network, std::string_view placement,
                         std::string_view location) {}
  static void AdSkip(bool isRewarded, std::string_view network, std::string_view placement,
                     std::string_view location) {}
  static void SpinData(int tryIndex) {}
  static void SendBackToMenu(std::string_view location) {}
  static void SendUserBalance() {}

  static std::string_view CurrencyName(Common::DailyBonusType item);
  static std::string_view CurrencyName(Common::SinkResourceType itemId);

  // Sees every event sent on this thread, as sent: the test driver reports them.
  using Listener = std::function<void(const Engine::AnalyticsEvent&)>;
  static void SetListener(Listener listener);

 private:
  static void Send(const Engine::AnalyticsEvent& event);
};

}  // namespace Palvenor::Game
