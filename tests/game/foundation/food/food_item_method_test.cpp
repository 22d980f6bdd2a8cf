/*
 * Table checks of the food rules: what a customer pays in time and overtime, and how sheet texts
 * turn into a level or a drink flag.
 */
#include "game/foundation/food/food_item_method.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Pantrovia::FoodItemMethod;
using Pantrovia::FoodLevel;

TEST(FoodItemMethod, ACustomerPaysATenthOfPriceTimesScoreRoundedUp) {
  // 15 at score 7 comes to 10.5, so 11 in time and 8 overtime. A score below 1 pays a flat 1: 99
  // at 0.5 would otherwise come to 4.95 and round up to 5. The lowest price is 1 in both columns.
  for (auto [price, score, inTime, overTime] : {std::tuple{10, 10.0f, 10, 8},
                                                {15, 7.0f, 11, 8},
                                                {7, 3.0f, 3, 2},
                                                {10, 1.0f, 1, 1},
                                                {99, 0.5f, 1, 1},
                                                {99, 0.0f, 1, 1},
                                                {12, 9.5f, 12, 9}}) {
    EXPECT_EQ(FoodItemMethod::OnTakeEndSailPrice(false, score, price), inTime) << price << " x " << score;
    EXPECT_EQ(FoodItemMethod::OnTakeEndSailPrice(true, score, price), overTime) << price << " x " << score;
  }
}

TEST(FoodItemMethod, SheetTextsBecomeFieldValues) {
  // The match is case sensitive: "free" in small letters does not give FREE but lands on C.
  for (auto [text, level] : {std::pair{"Free", FoodLevel::FREE},
                             {"A", FoodLevel::A},
                             {"B", FoodLevel::B},
                             {"free", FoodLevel::C},
                             {"", FoodLevel::C},
                             {"C", FoodLevel::C}})
    EXPECT_EQ(FoodItemMethod::OnTakeFoodLevel(text), level) << text;
  EXPECT_TRUE(FoodItemMethod::OnTakeIsDrink("是"));
  EXPECT_FALSE(FoodItemMethod::OnTakeIsDrink("否"));
  EXPECT_FALSE(FoodItemMethod::OnTakeIsDrink(""));
  EXPECT_EQ(FoodItemMethod::OnTakeOriPriceSum(3, 7), 21);
}

}  // namespace
