/*
 * Passes sets of facts about a run to GamePage::RouteDeath and checks the route it returns, with
 * no page or engine started. Each RouteCase becomes a test of its own, named after the case. The
 * cases go down the rules in order, from hard mode and tutorial through checkpoint and lives to
 * paid revival and the end of the level, so a case where several facts hold shows which rule comes
 * first.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screens/GamePage.h"

namespace {

struct RouteCase {
  std::string name;
  DeathFacts facts;
  DeathRoute route;
};
// Googletest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const RouteCase& c, std::ostream* os) {
  *os << c.name;
}

// The flags are passed on by position, so their order must match the fields of DeathFacts; two
// swapped bools would still compile.
DeathFacts Facts(bool hard, bool hardRestart, bool tutorialOver, bool checkpoint, bool lives, bool revival) {
  return DeathFacts{hard, hardRestart, tutorialOver, checkpoint, lives, revival};
}

class DeathRoutingTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DeathRoutingTest, TheFirstRuleThatHoldsDecides) {
  EXPECT_STREQ(ToString(GamePage::RouteDeath(GetParam().facts)), ToString(GetParam().route));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeathRoutingTest,
    ::testing::Values(
        // The hard mode wins over everything else the run says.
        RouteCase{"HardModeWithRestart", Facts(true, true, false, true, true, true),
                  DeathRoute::HardModeGameOver},
        RouteCase{"HardModeWithoutRestart", Facts(true, false, true, true, true, true),
                  DeathRoute::HardModeFinish},
        // The tutorial restarts for free, with or without a checkpoint or lives.
        RouteCase{"TutorialNoCheckpoint", Facts(false, false, false, false, false, false),
                  DeathRoute::RestartTutorial},
        RouteCase{"TutorialWithCheckpointAndLives", Facts(false, false, false, true, true, true),
                  DeathRoute::RestartTutorial},
        // Before any checkpoint nothing is spent.
        RouteCase{"NoCheckpointWithLives", Facts(false, false, true, false, true, true),
                  DeathRoute::RestartFromStart},
        RouteCase{"LivesLeft", Facts(false, false, true, true, true, true), DeathRoute::SpendLife},
        RouteCase{"RevivalAllowed", Facts(false, false, true, true, false, true), DeathRoute::PaidRevival},
        RouteCase{"Neither", Facts(false, false, true, true, false, false), DeathRoute::EndOfLevel}),
    [](const ::testing::TestParamInfo<RouteCase>& i) { return i.param.name; });

}  // namespace
