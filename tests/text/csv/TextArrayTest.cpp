#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/localization/TextArray.h"

namespace {

class Keys3 : public Tarnwick::Localization::TextArray {
 public:
  const std::vector<std::string>& Array() const override { return keys; }
  std::vector<std::string> keys{"a", "b", "c"};
};

TEST(TextArray, EachKeyOncePerRoundThenANewRound) {
  Keys3 array;
  EXPECT_EQ(array.Count(), 3);
  for (int round = 0; round < 50; ++round) {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) seen.insert(array.RandomNextKey());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"})) << "round " << round;
  }
}

TEST(TextArray, OrdersVaryBetweenRounds) {
  Keys3 array;
  std::set<std::string> orders;
  for (int round = 0; round < 60; ++round) {
    std::string order;
    for (int i = 0; i < 3; ++i) order += array.RandomNextKey();
    orders.insert(order);
  }
  // Sixty rounds of a uniform shuffle of three keys miss one of the six orders
  // with a probability far below one in a million.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(TextArray, EmptyOrResizedKeyListIsSafe) {
  Keys3 array;
  array.keys.clear();
  EXPECT_EQ(array.RandomNextKey(), "");
  array.keys = {"x", "y"};
  std::set<std::string> seen{array.RandomNextKey(), array.RandomNextKey()};
  EXPECT_EQ(seen, (std::set<std::string>{"x", "y"}));
}

}  // namespace
