// The cook challenge's fire on the small kitchen: a station's alarm, its fire and its burn-out, and a
// second station that catches fire while the first burns, which waits and burns after it, so both end.
// The kitchen's developer key for the cooker drawer does nothing in a challenge, which has no drawer.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/cook/challenge/challenge_fire.h"
#include "kitchen_fixture.h"

using Pantrovia::Cook::CookChallengeFireControl;

namespace {

class ChallengeFireTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    cook->SetCookChallengeMode();
    clay::Object* o = clay::Object::Create("FireControl");
    block = clay::Object::Create("Block", o);
    shine = clay::Object::Create("Shine", o);
    clay::Object* flames = clay::Object::Create("Fire", o);
    clay::Object::Create("Flames", flames)->AddComponent<clay::ParticleSystem>();
    block->SetActive(false);
    shine->SetActive(false);
    fire = o->AddComponent<CookChallengeFireControl>();
    fire->BlockBoard = block;
    fire->ShineRedEffect = shine;
    fire->FireEffect = &flames->GetTransform();
    for (auto* s : stations)
      s->FirePoint = &clay::Object::Create("FirePoint", &s->GetObject())->GetTransform();
    Frames(1);
  }
  /// Steps until the fire has gone quiet, at most `seconds`; whether it did.
  bool UntilQuiet(float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (!fire->IsCaughtFire) return true;
      Frames(1);
    }
    return !fire->IsCaughtFire;
  }
  CookChallengeFireControl* fire = nullptr;
  clay::Object *block = nullptr, *shine = nullptr;
};

TEST_F(ChallengeFireTest, AStationRaisesTheAlarmBurnsAndClears) {
  Place* pot = stations[2];
  pot->AlmostGetOnFire();
  EXPECT_EQ(fire->FireHintCount(), 1);
  EXPECT_TRUE(shine->ActiveSelf());
  pot->GetOnFire();
  EXPECT_TRUE(fire->IsCaughtFire);
  EXPECT_EQ(fire->FireHintCount(), 0) << "the alarm ends in the fire";
  EXPECT_FALSE(shine->ActiveSelf());
  EXPECT_TRUE(block->ActiveSelf()) << "input is held while it burns";
  ASSERT_TRUE(UntilQuiet(4));
  EXPECT_FALSE(pot->IsOnFire);
  EXPECT_FALSE(pot->IsFireFree) << "the challenge's fire leaves no fire-free pause";
  EXPECT_FALSE(bool(cook->IsOnFire));
  EXPECT_FALSE(block->ActiveSelf());
  // The station can burn again: the challenge costs a step, not the station.
  pot->GetOnFire();
  EXPECT_TRUE(fire->IsCaughtFire);
  EXPECT_TRUE(UntilQuiet(4));
}

TEST_F(ChallengeFireTest, ASecondFireWhileOneBurnsBurnsAfterItAndBothEnd) {
  Place* pot = stations[2];
  Place* plate = stations[3];
  pot->GetOnFire();
  ASSERT_TRUE(fire->IsCaughtFire);
  Frames(20);
  plate->GetOnFire();
  EXPECT_EQ(fire->BurningPlace(), pot) << "the first fire keeps its station";
  EXPECT_EQ(fire->QueuedFires(), 1);
  // The first burns out and the second takes its turn, still holding the input.
  for (int i = 0; i < 60 * 4 && fire->BurningPlace() == pot; ++i) Frames(1);
  EXPECT_FALSE(pot->IsOnFire);
  EXPECT_EQ(fire->BurningPlace(), plate);
  EXPECT_TRUE(fire->IsCaughtFire);
  EXPECT_TRUE(block->ActiveSelf());
  ASSERT_TRUE(UntilQuiet(4));
  EXPECT_FALSE(plate->IsOnFire);
  EXPECT_EQ(fire->QueuedFires(), 0);
  EXPECT_FALSE(bool(cook->IsOnFire));
  EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(ChallengeFireTest, TheDrawerKeyDoesNothingInAChallenge) {
  clay::Input::Install();
  clay::Input::Reset();
  cook->ArrangeLessons().IsNeedChooseCookerGuide = true;
  clay::Input::QueueKey("m");
  Frames(2);
  EXPECT_TRUE(cook->Lessons().IsNeedChooseCookerGuide)
      << "the cooker lesson was ended by a key for a drawer the challenge lacks";
  cook->SetMode(Pantrovia::Cook::KitchenMode::RestaurantDay);
  clay::Input::QueueKey("m");
  Frames(2);
  EXPECT_FALSE(cook->Lessons().IsNeedChooseCookerGuide);
  clay::Input::Reset();
}

}  // namespace
