/*
 * Runs a short coin rain against the fixture's coin bar and checks what reaches the balance, and
 * when. The rain is started in SetUp, so a test's clock begins there: spawning lasts 1 s,
 * untouched coins lie for another 2 s, and the sweep begins at about 3 s. The tests let this run
 * through, catch coins by hand or disable the generator part way, and expect the balance to grow
 * by the reward once.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "folk_fixture.h"
#include "game/restaurant/economy/coin_generator.h"

using Pantrovia::CoinGenerator;
using Pantrovia::CoinItem;

class CoinRainTest : public FolkTest {
 protected:
  void SetUp() override {
    FolkTest::SetUp();
    clay::RegisterPhysicsTypes();
    clay::Physics::Install();
    clay::Object* coin = clay::Object::Create("Coin");
    coin->AddComponent<clay::SphereCollider>();
    coin->AddComponent<clay::Rigidbody>();
    coin->AddComponent<CoinItem>();
    WriteObject("金币/雨金币", coin);
    clay::Object* effect = clay::Object::Create("Effect1");
    effect->AddComponent<clay::RectTransform>();
    WriteObject("金币/收金币1", effect);
    Frames(1);
    rain = clay::Object::Create("Rain")->AddComponent<CoinGenerator>();
    rain->OriCoinObj = "金币/雨金币";
    rain->CoinEffectList = {"金币/收金币1"};
    rain->TotalCoinNum = 50;
    rain->Duration = 1;
    rain->CollectDuration = 2;
    // Started last, when the template, reward and durations are set. The 50 is the reward in
    // coins, not the number of objects that fall, which kMaxCoins bounds separately.
    rain->Generate([this] { ++done; });
  }
  std::vector<CoinItem*> Coins() { return clay::Object::FindObjectsOfType<CoinItem>(); }

  CoinGenerator* rain = nullptr;
  int done = 0;
};

TEST_F(CoinRainTest, UntouchedCoinsAreSweptUpAndTheWholeRewardIsCreditedOnce) {
  Seconds(.5f);
  EXPECT_NEAR(clay::Physics::Gravity().y, -1.5f, 1e-4) << "coins fall slowly";
  Seconds(.6f);
  EXPECT_NEAR(clay::Physics::Gravity().y, -9.81f, 1e-4) << "gravity comes back when spawning ends";
  int spawned = rain->SpawnedCount();
  EXPECT_GT(spawned, 5);
  EXPECT_LE(spawned, CoinGenerator::kMaxCoins);
  // 1.1 + 2.2 = 3.3 s: the sweep is running but has credited nothing yet. The next check, at 3.7
  // s, is past the 3.5 s mark.
  Seconds(2.2f);
  EXPECT_TRUE(rain->IsAutoCollecting());
  EXPECT_EQ(coins->Balance(), 0);
  Seconds(.4f);
  EXPECT_EQ(coins->Balance(), 50) << "the remainder at once, 0.5 s into the sweep";
  Seconds(.08f * spawned + 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(coins->Balance(), 50);
}

TEST_F(CoinRainTest, HandCollectedCoinsCountOnceAndTheRestMakesUpTheReward) {
  Seconds(.6f);
  auto coinsNow = Coins();
  ASSERT_GE(coinsNow.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    coinsNow[i]->GetCollected();
    coinsNow[i]->GetCollected();  // a second tap or swipe changes nothing
  }
  Seconds(.6f);
  EXPECT_EQ(coins->Balance(), 3) << "one coin each, half a second after it was caught";
  // At 4.2 s the sweep has added the other 50 - 3 = 47.
  Seconds(3);
  EXPECT_EQ(coins->Balance(), 50);
  EXPECT_EQ(rain->CreditedCount(), 50);
}

TEST_F(CoinRainTest, LeavingEarlyPaysWhatIsStillOwedAndNothingTwice) {
  Seconds(3.6f);  // the remainder is credited and the bar is still counting it
  ASSERT_EQ(coins->Balance(), 50);
  ASSERT_LT(coins->CoinNum(), 50);
  rain->SetEnabled(false);
  Seconds(2);
  EXPECT_EQ(coins->Balance(), 50) << "the reward once, although the shown number lagged behind";

  // A rain left before its sweep is paid in full on leaving.
  clay::Object::Destroy(&rain->GetObject());
  Frames(1);
  auto* early = clay::Object::Create("Rain2")->AddComponent<CoinGenerator>();
  early->OriCoinObj = "金币/雨金币";
  early->TotalCoinNum = 30;
  early->Generate(nullptr);
  Seconds(.3f);
  // Disabling pays the 30 within the call, with no tick before the check: 50 + 30 = 80.
  early->SetEnabled(false);
  EXPECT_EQ(coins->Balance(), 80);
}
