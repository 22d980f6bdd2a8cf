/*
 * Checks the coin bar's three numbers against each other: the balance, the saved count and the
 * number shown on screen. Balance and save change within the call, while the shown number follows
 * over up to a second, so the tests look both before and after that count. A reservation stands
 * between them, held by the coin control until it is confirmed or dropped.
 */
#include <gtest/gtest.h>

#include "folk_fixture.h"

using Pantrovia::Data::StorageData::PlayerStorageData;

TEST_F(FolkTest, SpendsAreCheckedAgainstTheBalanceAndSavedAtOnce) {
  struct Case {
    int balance, price;
    bool paid;
    int left;
  };
  // A price equal to the balance is paid, and so is 0 from 0; a negative price is refused and must
  // not add coins.
  for (auto c : {Case{50, 50, true, 0}, Case{50, 51, false, 50}, Case{50, -1, false, 50}, Case{0, 0, true, 0},
                 Case{80, 30, true, 50}}) {
    bar->InitEconomyData(c.balance, false);
    PlayerStorageData::SetCoinCount(c.balance);
    EXPECT_EQ(bar->SetReduceCoin(c.price, false), c.paid) << c.balance << " - " << c.price;
    EXPECT_EQ(coins->Balance(), c.left);
    EXPECT_EQ(PlayerStorageData::CoinCount(), c.left) << "saved before the count ends";
    Seconds(1.1f);
    EXPECT_EQ(coins->CoinNum(), c.left);
    EXPECT_EQ(coins->PriceText->text, "      " + std::to_string(c.left) + "   ");
  }
}

TEST_F(FolkTest, TheShownNumberCountsAtFiftyASecondForASecondAtMost) {
  // 25 / 50 gives 0.5 s. 100 would need 2 s and 400 would need 8 s, so both are capped at 1 s.
  for (auto [add, seconds] : {std::pair{25, .5f}, {100, 1.f}, {400, 1.f}, {0, 0.f}}) {
    bar->InitEconomyData(0, false);
    bar->SetAddCoin(add);
    EXPECT_EQ(PlayerStorageData::CoinCount(), add) << "the save has the new balance while the number counts";
    EXPECT_NEAR(coins->DefaultCountSeconds(), seconds, 1e-4) << add;
    if (add > 0) {
      Seconds(seconds * .5f);
      EXPECT_GT(coins->CoinNum(), 0);
      EXPECT_LT(coins->CoinNum(), add) << add << " coins are still counting half-way";
    }
    Seconds(seconds + .05f);
    EXPECT_EQ(coins->CoinNum(), add);
  }
}

TEST_F(FolkTest, AReservationNeedsTheShownNumberAndTheBalanceAndIsSpentOnlyOnConfirm) {
  bar->InitEconomyData(10, false);
  bar->SetAddCoin(90);  // balance 100, the number still counting up from 10
  Frames(1);
  // The limit is the lower of the two numbers. Here the shown one, just above 10, refuses 60
  // although the balance is 100; after the spend below, the balance of 20 refuses 50 although
  // nearly 100 is shown.
  EXPECT_FALSE(coins->OnTempReduceCoin(60, false)) << "compared with the lower number shown";
  Seconds(1.2f);
  ASSERT_EQ(coins->CoinNum(), 100);
  EXPECT_TRUE(coins->OnTempReduceCoin(60, false));
  EXPECT_EQ(coins->Balance(), 100) << "a reservation spends nothing yet";
  // Passing false drops the reservation; true, further down, spends it and saves.
  coins->OnClickContainButon(false);
  EXPECT_EQ(coins->Balance(), 100);
  EXPECT_EQ(coins->Reserved(), 0);

  // Counting down after a spend, the number shown is above the balance: a reservation it allows must not
  // take the balance below zero when it is confirmed.
  ASSERT_TRUE(bar->SetReduceCoin(80, false));  // balance 20, number counting down from 100
  Frames(1);
  EXPECT_FALSE(coins->OnTempReduceCoin(50, false));
  EXPECT_TRUE(coins->OnTempReduceCoin(20, false));
  coins->OnClickContainButon(true);
  EXPECT_EQ(coins->Balance(), 0);
  EXPECT_EQ(PlayerStorageData::CoinCount(), 0);
  EXPECT_FALSE(coins->OnTempReduceCoin(-1, false));
}

TEST_F(FolkTest, TheBarSlidesInFourAboveItsHeightAndSnapsAway) {
  auto* rect = coins->GetObject().GetComponent<clay::RectTransform>();
  bar->InitEconomyData(5, true);
  Seconds(.4f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 324);
  bar->HideEconomy(true);
  // Checked without a tick in between: the bar leaves at once, with no slide back.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 450);
}
