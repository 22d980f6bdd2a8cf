/*
 * Runs one card of the menu grid, branching on ItemType between a dish, a reward with a cool-down
 * and a plain callback. A tap goes from OnPointerClick through Click to the branch for the type,
 * and the owner hears of it through the callbacks it has set. The dish branch moves coins through
 * MenuWallet as the dish is chosen or released. The reward branch keeps a start stamp and a length
 * in the restaurant record, so Start can resume the wait while a tween drives the bar and the
 * text. SetCdState only enters the cool-down; StartCdCount has to follow for it to count down.
 */
#include "game/progression/menu/new_food_menu_item.h"

#include "game/progression/menu/menu_day.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/transform.h"
#include "framework/core/log/ulog.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/data/character_data.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/progression/menu/menu_wallet.h"
#include "game/progression/menu/new_food_menu_manager.h"
#include "game/progression/restaurant_record.h"

namespace Pantrovia::Menu {

using Data::StorageData::PlayerStorageData;

namespace {

int32_t NowStamp() { return Utility::ConvertDateTimeStamp(Tovaro::DateTime::Now()); }

void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void NewFoodMenuItem::Awake() {}

RestaurantType NewFoodMenuItem::MenuRestaurant() const {
  // The restaurant whose day the menu plans: the card wakes before the menu has opened and read it, and
  // the menu's own field is only its template's.
  auto* menu = GetObject().GetComponentInParent<NewFoodMenuManager>();
  return MenuDay::Restaurant(menu ? menu->RestaurantType : RestaurantType::西式);
}

// A dish card is left alone here and keeps its lock until SetNormalData or SetLock changes it.
void NewFoodMenuItem::Start() {
  if (ItemType == Menu::ItemType::奖励)
    InitRewardCard();
  else if (ItemType == Menu::ItemType::礼物)
    _isLock = false;
}

void NewFoodMenuItem::OnDestroy() { _timeTtween.Kill(); }

// The fraction is dropped and negatives become zero: 125.9 gives 02:05 and -3 gives 00:00. Minutes
// don't roll over into hours, so 3600 gives 60:00.
std::string NewFoodMenuItem::FormatLeft(float secondsLeft) {
  int whole = std::max(0, int(secondsLeft));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void NewFoodMenuItem::InitRewardCard() {
  auto record = Progression::RestaurantRecord(MenuRestaurant());
  _targetTime = record->LastTargetCDTime;
  if (record->FoodMenuTimeADCount != 0) {
    int elapsed = NowStamp() - record->FoodMenuTimeADCount;
    // A start stamp 200 seconds old with a saved length of 600 resumes with 400 seconds left. At
    // exactly 600 this test fails and the record is cleared below.
    if (elapsed < _targetTime) {
      SetActive(ActiveGameobject, false);
      SetActive(CDGameobject, true);
      _targetTime = kCoolDownSeconds;
      _isCdEnd = false;
      // A clock set back makes the elapsed time negative: the wait never grows beyond the cool-down.
      _deltaTime = float(std::clamp(kCoolDownSeconds - elapsed, 0, kCoolDownSeconds));
      // A delta of 0 takes no time off; it only draws the bar and the text before the tween's
      // first update.
      OnChangeDateTimeProgreess(0);
      StartCdCount();
      return;
    }
    record->FoodMenuTimeADCount = 0;
    record->LastTargetCDTime = 0;
    Progression::SaveRestaurantRecord(MenuRestaurant());
  }
  SetActive(ActiveGameobject, true);
  SetActive(CDGameobject, false);
  _isLock = false;
}

// The stamp is saved before any countdown runs, so leaving the menu during the coin show still
// keeps the cool-down. The card stands at 10:00 until StartCdCount is called.
void NewFoodMenuItem::SetCdState() {
  _isCdEnd = false;
  SetActive(ActiveGameobject, false);
  SetActive(CDGameobject, true);
  _targetTime = kCoolDownSeconds;
  auto record = Progression::RestaurantRecord(MenuRestaurant());
  record->FoodMenuTimeADCount = NowStamp();
  record->LastTargetCDTime = kCoolDownSeconds;
  Progression::SaveRestaurantRecord(MenuRestaurant());
  _deltaTime = float(kCoolDownSeconds);
  OnChangeDateTimeProgreess(0);
}

void NewFoodMenuItem::StartCdCount() {
  // The earlier countdown has to go first, or two tweens would both take time off _deltaTime.
  _timeTtween.Kill();
  // A delayed call of the seconds left, on the scaled clock, that updates the card every frame.
  _timeTtween = clay::DelayedCall(this, _deltaTime, [this] { ProgressEndCallback(); });
  _timeTtween.OnUpdate([this] { OnChangeDateTimeProgreess(clay::Clock::DeltaTime()); });
}

// _deltaTime holds the seconds left, not the step. With a target of 600 and 300 left, a delta of
// 1.5 leaves 298.5: the fill is 0.4975 and the text 04:58.
void NewFoodMenuItem::OnChangeDateTimeProgreess(float delta) {
  _deltaTime = std::max(0.f, _deltaTime - delta);
  if (FillProgressImage)
    FillProgressImage->fillAmount = _targetTime > 0 ? _deltaTime / float(_targetTime) : 0;
  if (FillPregressText) FillPregressText->text = FormatLeft(_deltaTime);
}

// Clearing the stamp makes the next InitRewardCard show the card ready, and _isCdEnd lets
// ClickReward through again.
void NewFoodMenuItem::ProgressEndCallback() {
  SetActive(ActiveGameobject, true);
  SetActive(CDGameobject, false);
  _isCdEnd = true;
  _isLock = false;
  auto record = Progression::RestaurantRecord(MenuRestaurant());
  record->FoodMenuTimeADCount = 0;
  record->LastTargetCDTime = 0;
  Progression::SaveRestaurantRecord(MenuRestaurant());
}

void NewFoodMenuItem::SetNormalData(const FoodItem& item, std::shared_ptr<const clay::Sprite> background,
                                    bool isLock, std::function<void(bool, const FoodItem&)> onClickFoodItem) {
  _isInit = true;
  CurrentFoodItem = item;
  if (Background) {
    if (background) Background->sprite = std::move(background);
    Background->SetNativeSize();
  }
  if (Icon) {
    Icon->sprite = ResourcesLoader::GeFoodSprite(item.ItemName);
    Icon->SetNativeSize();
    Icon->GetObject().GetTransform().SetLocalScale(glm::vec3(0.6f));
    Icon->material = nullptr;
  }
  // The hand markers are made once, when the card is first filled.
  if (_handCount == 0 && FoodLevelHandGameobject) {
    clay::Object* parent = FoodLevelHandGameobject->Parent();
    // The template counts as the first marker, so 3 hands need 2 copies. With 0 hands the template
    // is hidden, yet _handCount becomes 1, which keeps this block from running again.
    for (int i = 1; i < item.ItemHnadNum; ++i) clay::Object::Instantiate(*FoodLevelHandGameobject, parent);
    _handCount = std::max(1, item.ItemHnadNum);
    FoodLevelHandGameobject->SetActive(item.ItemHnadNum > 0);
  }
  _isLock = isLock;
  _onClickFoodItemCallback = std::move(onClickFoodItem);
  if (SailPriceText) {
    // The text's parent is the price tag, hidden for a dish that costs nothing.
    if (auto* tag = SailPriceText->GetObject().Parent()) tag->SetActive(item.ItemOriPrice != 0);
    SailPriceText->text = std::to_string(item.ItemOriPrice);
  }
  SetActive(UnLockGameobject, true);
  SetActive(LockGameobject, false);
}

void NewFoodMenuItem::ShowEffectGameobject() { SetActive(EffectGameobject, true); }
void NewFoodMenuItem::HideEffectGameobject() { SetActive(EffectGameobject, false); }

void NewFoodMenuItem::OnPointerDown(clay::PointerEventData&) {
  if (_isLock || !_isCanClick) return;
  auto& t = GetObject().GetTransform();
  clay::Tweens::Kill(&t);
  clay::Tween::Scale(t, kPressedScale, 0.3f);
}

void NewFoodMenuItem::OnPointerUp(clay::PointerEventData&) {
  if (_isLock || !_isCanClick) return;
  auto& t = GetObject().GetTransform();
  clay::Tweens::Kill(&t);
  clay::Tween::Scale(t, 1.f, 0.3f);
}

void NewFoodMenuItem::OnPointerClick(clay::PointerEventData&) { Click(); }

// Only _isCanClick is tested here; ClickFood looks at the lock itself. The sound comes before the
// branch, so it is also heard when the reward is cooling down or a dish can't be paid.
void NewFoodMenuItem::Click() {
  if (!_isCanClick) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13001);
  switch (ItemType) {
    case Menu::ItemType::奖励:
      ClickReward();
      break;
    case Menu::ItemType::食物:
      ClickFood();
      break;
    case Menu::ItemType::礼物:
      if (_onClickCallback) _onClickCallback();
      break;
  }
}

// During the cool-down the tap ends in a voice line and the owner isn't told, so no second reward
// starts.
void NewFoodMenuItem::ClickReward() {
  if (!_isCdEnd) {
    auto chef = PlayerStorageData::PlayerCharacterData();
    CharacterSoundControl::PlayClickCoinFoodItemInCD(chef ? chef->Sex : Configs::Character::CharacterSex::男);
    Tovaro::ULog::Error("冷却时间！！！");
    return;
  }
  if (_onClickCallback) _onClickCallback();
}

void NewFoodMenuItem::ClickFood() {
  if (_isLock && _isGuid) return;
  // The guide hears of the tap before any payment. Its handler locks the card, so a further tap
  // stops at the test above.
  if (_onClickFoodItemCallbackInGuid) _onClickFoodItemCallbackInGuid(*this);
  if (_isChoose) {
    _isChoose = false;
    SetActive(ChooseStateGameobject, false);
    if (_onClickFoodItemCallback) _onClickFoodItemCallback(false, CurrentFoodItem);
    MenuWallet::Refund(CurrentFoodItem.ItemOriPrice);
    return;
  }
  // Payment comes before the choice: if it fails, the card stays unchosen and the owner's list and
  // total don't change.
  if (!MenuWallet::Pay(CurrentFoodItem.ItemOriPrice)) return;
  _isChoose = true;
  SetActive(ChooseStateGameobject, true);
  if (_onClickFoodItemCallback) _onClickFoodItemCallback(true, CurrentFoodItem);
}

}  // namespace Pantrovia::Menu
