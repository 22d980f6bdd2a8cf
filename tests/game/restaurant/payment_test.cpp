/*
 * Pays desks of customers and checks the coin balance, the price labels and the end callback as
 * time runs. A test registers a price and a callback with OnPayMoney, then calls an
 * InitCoinTemplate_ method on a body with the same CustomerName. The registration comes first,
 * since it holds the price and callback that the coins act on. The waits follow the flight: 0.5 s
 * of pause, 0.8 s in the air, and 0.2 s allowed for each coin of the group.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "folk_fixture.h"

using Pantrovia::CustomerName;
using Pantrovia::OrderCustomerPayControl;

namespace {

/// A customer body that makes its coins as its pay clip would.
OrderCustomerPayControl* Payer(CustomerName name, glm::vec3 at) {
  clay::Object* body = clay::Object::Create("客人");
  body->GetTransform().SetPosition(at);
  auto* p = body->AddComponent<OrderCustomerPayControl>();
  p->CustomerName = name;
  // The four group sizes differ, so the number of coins made tells which pay method ran.
  p->CoinTemplate_Happy = CoinGroup(9);
  p->CoinTemplate_Normal = CoinGroup(6);
  p->CoinTemplate_Unpalatable = CoinGroup(3);
  p->CoinTemplate_Angry = CoinGroup(1);
  return p;
}

// A control without a text is left out, so it shows as a missing entry when the lists are
// compared.
std::vector<std::string> Labels(const clay::Object& manager) {
  std::vector<std::string> out;
  for (auto* l : manager.GetComponentsInChildren<Pantrovia::OrderPayMoneyControl>(true))
    if (l->text) out.push_back(l->text->text);
  return out;
}

}  // namespace

TEST_F(FolkTest, ADeskOfFourIsCreditedAtEachFirstCoinAndEndsOnceAfterTheLastCoin) {
  struct Guest {
    CustomerName name;
    int price;
    void (OrderCustomerPayControl::*pay)();
    int coins;
  };
  const Guest guests[] = {
      {CustomerName::客人2女, 12, &OrderCustomerPayControl::InitCoinTemplate_Happy, 9},
      {CustomerName::客人3男, 9, &OrderCustomerPayControl::InitCoinTemplate_Normal, 6},
      {CustomerName::客人5男, 5, &OrderCustomerPayControl::InitCoinTemplate_Unpalatable, 3},
      {CustomerName::客人7男, 1, &OrderCustomerPayControl::InitCoinTemplate_Angry, 1}};
  int ended = 0;
  std::vector<OrderCustomerPayControl*> payers;
  for (int i = 0; i < 4; ++i) {
    payers.push_back(Payer(guests[i].name, {float(i), 0, 0}));
    // All four are registered before the first one pays, and their callbacks share one counter, so
    // a final count of 1 shows that the desk ended once and not once per customer.
    pay->OnPayMoney(guests[i].name, guests[i].price, {0, 0, 0}, {float(i), .5f, 0}, [&] { ++ended; });
  }
  EXPECT_EQ(Labels(pay->GetObject()), (std::vector<std::string>{"+ 12", "+ 9", "+ 5", "+ 1"}));

  std::vector<int> creditsSeen;
  int before = 0;
  for (int i = 0; i < 4; ++i) {
    (payers[i]->*guests[i].pay)();
    Frames(1);
    ASSERT_TRUE(payers[i]->CurrentCoinControl());
    EXPECT_EQ(payers[i]->CurrentCoinControl()->CoinCount(), guests[i].coins);
    // Half a second of pause, then the first coin's 0.8 s flight.
    Seconds(.5f + .8f + .05f);
    EXPECT_EQ(coins->Balance() - before, guests[i].price) << "the whole price with the first coin";
    before = coins->Balance();
    // The angry customer's one coin is both its first and its last.
    EXPECT_EQ(ended, i == 3 ? 1 : 0) << "not before every coin of every customer has landed";
    // Long enough for the rest of the group to land: 1.9 s for nine coins, 0.3 s for one.
    Seconds(.2f * guests[i].coins + .1f);
    EXPECT_EQ(coins->Balance(), before) << "later coins add nothing";
  }
  EXPECT_EQ(coins->Balance(), 27);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(pay->RegisteredCount(), 0) << "the batch is empty for the next desk";
  EXPECT_EQ(Pantrovia::Data::StorageData::PlayerStorageData::CoinCount(), 27);
}

TEST_F(FolkTest, ASlowEaterKeepsTheDeskFromEndingUntilItHasPaidToo) {
  int ended = 0;
  auto* quick = Payer(CustomerName::客人2女, {0, 0, 0});
  auto* slow = Payer(CustomerName::客人6女, {1, 0, 0});
  // The closing 2 is the desk's headcount. It keeps the batch open while fewer have registered,
  // even when everyone registered so far has paid.
  pay->OnPayMoney(
      CustomerName::客人2女, 4, {}, {0, .5f, 0}, [&] { ++ended; }, 2);
  quick->InitCoinTemplate_Angry();
  Seconds(2);
  EXPECT_EQ(ended, 0) << "one of the desk's two customers is still eating";
  pay->OnPayMoney(
      CustomerName::客人6女, 6, {}, {1, .5f, 0}, [&] { ++ended; }, 2);
  slow->InitCoinTemplate_Unpalatable();
  // Three coins need about 0.5 + 0.8 + 2 * 0.2 = 1.7 s, so the last one has landed by now.
  Seconds(2.5f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(coins->Balance(), 10);
}

TEST_F(FolkTest, AnUnknownCustomerIsReportedAndPaysNothing) {
  EXPECT_EQ(pay->GetPrice(CustomerName::客人9男), 0);
  EXPECT_TRUE(Logged("客人9男识别不到！！！"));
}

TEST_F(FolkTest, CoinsFlyingToABarPutAwayForTheOrderBoardBringItIntoViewUntilTheyAreCounted) {
  auto* rect = coins->GetObject().GetComponent<clay::RectTransform>();
  ASSERT_TRUE(rect);
  coins->ThisTrans = rect;
  coins->HideCoinContainer();  // the next order waits on the board
  Seconds(.4f);
  ASSERT_FLOAT_EQ(rect->AnchoredPosition().y, coins->_hidePosY);

  auto* payer = Payer(CustomerName::客人2女, {0, 0, 0});
  pay->OnPayMoney(CustomerName::客人2女, 12, {0, 0, 0}, {0, .5f, 0}, [] {});
  payer->InitCoinTemplate_Happy();
  Seconds(.5f + .4f);  // launched: the bar slides in while the first coins fly
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, coins->_showPosY) << "the coins fly to a bar in view";
  coins->HideCoinContainer();  // the board asks again while the coins are on their way
  Seconds(.2f * 9 + .8f);
  EXPECT_EQ(coins->Balance(), 12);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, coins->_showPosY) << "still in view as the last coin lands";
  // No new hide call is made: the one made during the flight is remembered and carried out after
  // the counting.
  Seconds(1 + .6f + .4f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, coins->_hidePosY)
      << "back where the board wants it, once counted";

  coins->ShowCoinContainer();
  payer = Payer(CustomerName::客人3男, {1, 0, 0});
  pay->OnPayMoney(CustomerName::客人3男, 9, {0, 0, 0}, {1, .5f, 0}, [] {});
  payer->InitCoinTemplate_Normal();
  // Six coins are down after about 2.3 s; the rest of the wait would show a bar that slid away
  // afterwards.
  Seconds(5);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, coins->_showPosY) << "a bar in view stays there";
}
