// The monkey's short seeded runs: a careless player from a fresh start, from the middle of the
// campaign and from near its end, acting also in the middle of switches and turns. Nothing may be
// logged as an error, no count may fall below zero, and a plain player must then still get into
// a level and make a move. The long runs are `make soak`.

#include <gtest/gtest.h>

#include <ostream>

#include "app/monkey.hpp"

namespace Palvenor::Testing {
namespace {

struct MonkeyCase {
  App::MonkeyStage stage;
  std::uint64_t seed;
  long actions;
};

void PrintTo(const MonkeyCase& run, std::ostream* out) {
  *out << App::MonkeyStageName(run.stage) << " seed " << run.seed << ", " << run.actions
       << " actions";
}

class MonkeyRuns : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyRuns, LeaveNoErrorNoNegativeCountAndAPlayableGame) {
  App::MonkeyOptions options;
  options.stage = GetParam().stage;
  options.seed = GetParam().seed;
  options.actions = GetParam().actions;
  options.resourceFolders = {LUMIRADEL_RESOURCES_DIR};
  const auto report = App::RunMonkey(options);
  EXPECT_TRUE(report.Passed()) << report.Summary();
  EXPECT_EQ(report.actions, options.actions);
}

INSTANTIATE_TEST_SUITE_P(Stages, MonkeyRuns,
                         ::testing::Values(MonkeyCase{App::MonkeyStage::Fresh, 1, 1200},
                                           MonkeyCase{App::MonkeyStage::MidCampaign, 2, 1200},
                                           MonkeyCase{App::MonkeyStage::Late, 3, 1200}),
                         [](const auto& info) {
                           return std::string(App::MonkeyStageName(info.param.stage));
                         });

}  // namespace
}  // namespace Palvenor::Testing
