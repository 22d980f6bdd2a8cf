/*
 * Runs the appliance drawer's cards, from filling them with catalogue rows to buying, dragging,
 * using up and cooling down a cooker. The list hands rows to its cards and grants a free grade-D
 * cooker when its kind has none left and coins are short. A card loads ownership from the
 * restaurant's stored record, and later changes write to that record before the card redraws.
 * Pointer events arrive as press, drag begin, drag moves and drag end, sharing one model that is
 * either handed to a station or destroyed. While the lesson runs, the same events hide and restore
 * its mask and hand.
 */
#include "game/appliance/cooker_shop_item.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/appliance/cooker_manager.h"
#include "game/cook/cook_resources.h"
#include "game/cook/guide/gesture_hint_control.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/food/food_item_method.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/ui/guide_manager.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

namespace Pantrovia::Appliance {
namespace {
using Data::Restaurant::CookerInfo;
using Data::StorageData::PlayerStorageData;

constexpr const char* kBuySound = AudioKeys::Effect::CTXS17002;
constexpr const char* kPutSound = AudioKeys::Effect::CTXS13026;

// An unset reference is skipped, so a card may leave out any of the pieces switched through here.
void SetActive(const clay::Ref<clay::Object>& o, bool active) {
  if (o) o->SetActive(active);
}

// With no kitchen running there is no chef to ask, so the voice lines fall back to the male one.
Configs::Character::CharacterSex ChefSex() {
  auto* kitchen = Cook::CookManager::Current();
  return kitchen ? kitchen->ChefSex : Configs::Character::CharacterSex::男;
}

// The field changes only when the name matches an enumerator exactly; an unknown name leaves the
// earlier value standing.
template <typename E>
void SetByName(E& field, const std::string& name) {
  E value{};
  if (boost::describe::enum_from_string(name.c_str(), value)) field = value;
}

/// Records `name` as the cooker standing on its kind's station.
void SetCurrent(Data::Restaurant::RestaurantCookerData& cookers, Pantrovia::CookerType kind,
                const std::string& name) {
  // The four kinds have separate fields, so placing a pan does not disturb the record of the oven.
  switch (kind) {
    case Pantrovia::CookerType::锅:
      SetByName(cookers.Guo, name);
      break;
    case Pantrovia::CookerType::铁板锅:
      SetByName(cookers.TieBanGuo, name);
      break;
    case Pantrovia::CookerType::油炸沙漏:
      SetByName(cookers.YouZhaShaLo, name);
      break;
    case Pantrovia::CookerType::烤箱:
      SetByName(cookers.KaoXiang, name);
      break;
  }
}

// SetLayer is applied object by object, so the walk goes down through the children to cover a
// model built of several parts.
void SetLayerDeep(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerDeep(o.Child(i), layer);
}
}  // namespace

// ---- the list ----

void CookerScrollUIBase::InitUIBaseData() {
  for (auto& card : itemBase)
    if (card) card->Init(clay::Owned(this, [this] { UsedOutCallback(); }));
}

// Matches by substring, so a target word finds the cookers of that kind whatever else their names
// contain. The text "null" as ignoreName means that nothing is excluded. An empty list gives
// false.
bool CookerScrollUIBase::JudgeUnlockCooker(const std::vector<CookerInfo>& infos,
                                           const std::string& targetName, const std::string& ignoreName) {
  for (const auto& c : infos)
    if (c.name.find(targetName) != std::string::npos &&
        (ignoreName == "null" || c.name.find(ignoreName) == std::string::npos))
      return true;
  return false;
}

// The restaurant is taken from the first card, or the western one when the list is empty or that
// card is gone. Without a stored record the answer is false, so nothing is granted for free.
bool CookerScrollUIBase::OnJudgeIsNeedSetBought() const {
  auto record = Cook::CookerScrollItemBase::Record(
      itemBase.empty() || !itemBase[0] ? Pantrovia::RestaurantType::西式 : itemBase[0]->RestaurantType);
  if (!record) return false;
  const auto& c = record->CookerData;
  switch (CookerType) {
    case Pantrovia::CookerType::锅:
      // The word for a pan is also the end of the word for a griddle pan, so griddle names must be
      // excluded here. Otherwise owning only a griddle would count as owning a pan.
      return c.Guo == GuoType::无 && !JudgeUnlockCooker(c.UnLockCookers, "锅", "铁板");
    case Pantrovia::CookerType::铁板锅:
      return c.TieBanGuo == TieBanGuoType::无 && !JudgeUnlockCooker(c.UnLockCookers, "铁板锅", "null");
    case Pantrovia::CookerType::油炸沙漏:
      return c.YouZhaShaLo == YouZhaShaLouType::无 && !JudgeUnlockCooker(c.UnLockCookers, "油炸沙漏", "null");
    case Pantrovia::CookerType::烤箱:
      return c.KaoXiang == KaoXiangType::无 && !JudgeUnlockCooker(c.UnLockCookers, "烤箱", "null");
  }
  return false;
}

void CookerScrollUIBase::OnInitItemDataWithCookerItems(const std::vector<Cook::CookerItem>& rows) {
  // Asked once before the loop, because a grant inside it adds to the stored list that this answer
  // is read from.
  bool needFree = OnJudgeIsNeedSetBought();
  size_t n = rows.size();
  // The rows run backwards: with four rows, card 0 gets rows[3] and card 3 gets rows[0]. Cards
  // beyond the number of rows keep what they had.
  for (size_t j = 0; j < itemBase.size() && j < n; ++j) {
    CookerShopItem* card = itemBase[j].Get();
    if (!card) continue;
    // The row must be loaded before the grade test below, which reads the card's
    // CurrentCookerItem.
    card->OnInitDataWithCookerItem(rows[n - 1 - j]);
    if (needFree && PlayerStorageData::CoinCount() < CookerManager::kFreeCookerCoins &&
        card->CurrentCookerItem.ItemLevel == Pantrovia::CookerLevel::D)
      card->SetCurrentItemBaught(true);
  }
}

void CookerScrollUIBase::UsedOutCallback() {
  // The rule is judged afresh, since the cooker just used up may have been the last of its kind. A
  // player holding exactly kFreeCookerCoins gets nothing; the balance must be below it.
  if (!OnJudgeIsNeedSetBought() || PlayerStorageData::CoinCount() >= CookerManager::kFreeCookerCoins) return;
  for (auto& card : itemBase)
    if (card && card->CurrentCookerItem.ItemLevel == Pantrovia::CookerLevel::D) {
      // Returns after the first grade-D card, so one used-out cooker leads to at most one grant.
      card->SetCurrentItemBaught(true);
      return;
    }
}

// ---- the card ----

int CookerShopItem::CdSeconds(Pantrovia::CookerLevel level) {
  // Each grade adds 40 seconds after the first: 1 * 40 - 20 = 20, 2 * 40 - 20 = 60, 3 * 40 - 20 =
  // 100. Grade value 0 returns early, as the formula would give -20.
  int grade = int(level);
  return grade <= 0 ? 0 : grade * 40 - 20;
}

void CookerShopItem::Awake() {
  // Remembers the icon's home before any drag or tween touches it. FinishDrag relies on the
  // parent, scale and sibling index saved here to put the icon back.
  if (IconTransform) {
    _iconOriginalParent = IconTransform->Parent();
    _iconScale = IconTransform->LocalScale();
    _iconSibling = IconTransform->GetObject().SiblingIndex();
  }
}

// The tween's callbacks capture this card, so it is stopped before the card goes away.
void CookerShopItem::OnDestroy() { _cdTween.Kill(); }

void CookerShopItem::Init(std::function<void()> usedOutCallback) {
  _usedOutCallback = std::move(usedOutCallback);
}

// The pan has no case of its own and takes the default.
std::string CookerShopItem::TargetTag() const {
  switch (CurrentCookerItem.ItemType) {
    case Pantrovia::CookerType::铁板锅:
      return FoodCommonData::Cooker_TieBanGuo_TargetName;
    case Pantrovia::CookerType::油炸沙漏:
      return FoodCommonData::Cooker_YouZha_TargetName;
    case Pantrovia::CookerType::烤箱:
      return FoodCommonData::Cooker_KaoXiang_TargetName;
    default:
      return FoodCommonData::Cooker_Guo_TargetName;
  }
}

void CookerShopItem::OnInitDataWithCookerItem(const Cook::CookerItem& row) {
  auto record = Record(RestaurantType);
  if (record) {
    const auto& cookers = record->CookerData;
    // Grade A is looked up in a separate list of names owned for good, which has no use count. The
    // other grades are looked up among the bought cookers, which are stored with their remaining
    // uses.
    if (row.ItemLevel == Pantrovia::CookerLevel::A) {
      const auto& forever = cookers.UnLockUseForeverCookerNameList;
      if (std::find(forever.begin(), forever.end(), row.ItemName) != forever.end())
        IsBoughtForever = IsBought = true;
    } else if (!IsBought) {
      // This search can only raise IsBought; it is OnSetUesdOut that lowers it. A card already
      // marked as bought skips the search.
      for (const auto& c : cookers.UnLockCookers)
        if (c.name == row.ItemName) IsBought = true;
    }
  }
  // Set before OnInitUIImageState, which reads the grade and life time from it.
  CurrentCookerItem = row;
  SailPrice = row.ItemPrice;
  bool gradeA = row.ItemLevel == Pantrovia::CookerLevel::A;
  SetActive(Image_White, !gradeA);
  SetActive(Image_Yellow, gradeA);
  SetActive(Image_NoFire, gradeA);
  if (PriceText) PriceText->text = std::to_string(row.ItemPrice);
  OnInitUIImageState();
}

void CookerShopItem::ShowUses(int left) {
  if (ProgressControl) {
    ProgressControl->GetObject().SetActive(true);
    // The total is held to at least 1 and the uses left to at least 0, so a bad row or a missing
    // stored count cannot pass a zero total or a negative amount to the bar.
    ProgressControl->InitLifeTime(std::max(1, CurrentCookerItem.ItemLifeTime), std::max(0, left));
  }
}

// Derives the card's look from IsBought, IsUsed and _isCdEnd, so callers change those flags first
// and then call this.
void CookerShopItem::OnInitUIImageState() {
  if (IsBought) {
    SetActive(Image_Coin, false);
    if (CurrentCookerItem.ItemLevel != Pantrovia::CookerLevel::A) {
      // A negative count means the store has no valid entry for a cooker the card believes is
      // owned. It is logged and then shown as 0 uses.
      int left = GetCurrentLifeTime();
      if (left < 0) clay::LogError("{}存储数据出错！！！", CurrentCookerItem.ItemName);
      ShowUses(left);
    }
    // A cooker standing on its station can't be dragged from the card, and the mask shows that.
    // OnPutReplace makes it available again.
    IsCanDrag = !IsUsed;
    SetActive(Image_UsedMask, IsUsed || !_isCdEnd);
  } else {
    IsCanDrag = false;
    SetActive(Image_UsedMask, !_isCdEnd);
    if (ProgressControl) {
      // The bar is refilled before it is hidden, so that it starts from full life when the cooker
      // is next bought.
      ProgressControl->InitLifeTime(std::max(1, CurrentCookerItem.ItemLifeTime),
                                    CurrentCookerItem.ItemLifeTime);
      ProgressControl->GetObject().SetActive(false);
    }
    SetActive(Image_Coin, true);
  }
}

// Only grants; passing false does nothing and does not take a cooker away.
void CookerShopItem::SetCurrentItemBaught(bool isBought) {
  if (!isBought) return;
  // A grant made through UsedOutCallback can reach a card whose cooldown has just begun. The timer
  // is stopped and the card reopened first, so an owned cooker is not left under the cooldown
  // mask.
  if (!_isCdEnd) {
    _cdTween.Kill();
    SetActiveState();
  }
  clay::LogError("金币不足，强制购买！！");
  IsBought = true;
  auto record = Record(RestaurantType);
  if (!record) return;
  record->CookerData.UnLockCookers.push_back({CurrentCookerItem.ItemName, CurrentCookerItem.ItemLifeTime});
  Store(RestaurantType, record);
  OnInitDataWithCookerItem(CurrentCookerItem);
}

// Records the ownership but takes no coins: OnPointerClick charges before calling this, while
// OnEndDrag settles the held price right after.
void CookerShopItem::BuySuccess(bool isPlayEffect) {
  AudioPlayManager::PlayEffectSound(kBuySound);
  if (isPlayEffect)
    if (auto tpl = ResourcesLoader::LoadUseCoinEffect()) {
      auto* fx = Utility::InstantiateGO(tpl.get(), &GetObject().GetTransform(), true, true);
      if (fx) {
        // The effect is shifted 30 units left and down from its anchor, and removed after 2
        // seconds.
        if (auto* rect = fx->GetComponent<clay::RectTransform>()) rect->SetAnchoredPosition({-30, -30});
        fx->SetActive(true);
        clay::Object::Destroy(fx, 2);
      }
    }
  IsBought = true;
  if (auto record = Record(RestaurantType)) {
    // A fresh cooker enters the store with its full life time.
    record->CookerData.UnLockCookers.push_back({CurrentCookerItem.ItemName, CurrentCookerItem.ItemLifeTime});
    Store(RestaurantType, record);
  }
  clay::LogInfo("厨具购买: '{}' for {} coins", CurrentCookerItem.ItemName, SailPrice);
  OnInitDataWithCookerItem(CurrentCookerItem);
}

// Called once the cooker stands on its station. During this card's lesson it ends the lesson;
// otherwise a placement by the player, not one made at start-up, closes a guide still open in the
// drawer.
void CookerShopItem::OnPutSuccess(bool isInit, bool isForceChange) {
  auto* drawer = CookerManager::Current();
  if (isInGuid) {
    // The lesson's cooker stands on its station: the pointer goes and the lesson ends.
    isInGuid = false;
    GuideManager::HideMask();
    HideLessonDragHint();
    if (drawer) drawer->SetContainerOutGuid(CurrentCookerItem.ItemType);
  } else if (!isInit && drawer && !drawer->IsGuideDone()) {
    drawer->SetCookerGuidEnd();
  }
  if (auto record = Record(RestaurantType)) {
    // Stored by name in the field of its kind, replacing whichever cooker was recorded there
    // before.
    SetCurrent(record->CookerData, CurrentCookerItem.ItemType, CurrentCookerItem.ItemName);
    Store(RestaurantType, record);
  }
  // Both flags are set before the redraw. A forced change reloads the whole row, otherwise only
  // the images are refreshed.
  IsCanDrag = false;
  IsUsed = true;
  if (isForceChange)
    OnInitDataWithCookerItem(CurrentCookerItem);
  else
    OnInitUIImageState();
}

void CookerShopItem::OnPutReplace() {
  IsUsed = false;
  OnInitUIImageState();
}

// A cooker owned for good is not counted down and answers -1. For the others the base class does
// the counting, and the bar is redrawn only when the result is not negative.
int32_t CookerShopItem::OnSetUseOnce() {
  if (IsBoughtForever) return -1;
  int32_t left = CookerScrollItemBase::OnSetUseOnce();
  if (left >= 0) ShowUses(left);
  return left;
}

// The order matters. The base class goes first, then the card returns to its unbought look, the
// cooldown starts, and the list is told last. If the list were told before SetCdState, a free
// cooker granted there would be put straight into cooldown.
void CookerShopItem::OnSetUesdOut() {
  if (IsBoughtForever) return;
  CookerScrollItemBase::OnSetUesdOut();
  clay::LogInfo("{}消耗完成，重置回未购买状态！", CurrentCookerItem.ItemName);
  IsBought = false;
  IsUsed = false;
  if (ProgressControl) ProgressControl->OnSetUsedOut();
  OnInitUIImageState();
  SetCdState();
  if (_usedOutCallback) _usedOutCallback();
}

void CookerShopItem::SetCdState() {
  _isCdEnd = false;
  _targetTime = CdSeconds(CurrentCookerItem.ItemLevel);
  // This countdown runs beside the tween and feeds the display; the tween's own end is what
  // reopens the card.
  _currentDeltaTime = float(_targetTime);
  if (ProgressControl) ProgressControl->GetObject().SetActive(false);
  SetActive(Image_UsedMask, true);
  SetActive(CdGameobject, true);
  if (CdProgressImage) CdProgressImage->fillAmount = 1;
  if (CdProgressText) CdProgressText->text = std::to_string(_targetTime);
  // An earlier timer is stopped first, so that it can't reopen the card before the new cooldown
  // has run out.
  _cdTween.Kill();
  _cdTween = clay::DelayedCall(this, float(_targetTime), [this] { SetActiveState(); });
  _cdTween.OnUpdate([this] {
    // Held at 0 so a long last frame can't show a negative time. With 45 of 60 seconds left the
    // image is filled to 0.75, and the text drops the fraction, so 44.9 reads 44.
    _currentDeltaTime = std::max(0.f, _currentDeltaTime - clay::Clock::DeltaTime());
    if (CdProgressImage)
      CdProgressImage->fillAmount = _targetTime > 0 ? _currentDeltaTime / float(_targetTime) : 0;
    if (CdProgressText) CdProgressText->text = std::to_string(int(_currentDeltaTime));
  });
}

void CookerShopItem::SetActiveState() {
  // A second call does nothing, so the end of the timer and an early grant can't reopen the card
  // twice.
  if (_isCdEnd) return;
  // Must be set before OnInitUIImageState, which would otherwise put the mask back on.
  _isCdEnd = true;
  SetActive(CdGameobject, false);
  if (CdProgressImage) CdProgressImage->fillAmount = 1;
  SetActive(Image_UsedMask, false);
  OnInitUIImageState();
}

// ---- the lesson's pointer ----

namespace {
// Starting and stopping share this name, which is how HideLessonDragHint finds the running loop.
constexpr const char* kLessonHint = "LessonDragHint";
constexpr float kLessonHintEvery = 0.25f;
}  // namespace

void CookerShopItem::SetGuidState() {
  clay::LogInfo("{}", CurrentCookerItem.ItemName);
  // Marked at once, although the mask appears only after the delay, so a press or a placement in
  // between is already treated as part of the lesson.
  isInGuid = true;
  isTempGuidEnd = false;
  clay::DelayedCall(this, kGuideDelay, [this] {
    // After the frame, so the hole finds the card where the drawer's layout has put it.
    clay::StartRoutine(this, [](clay::Ref<CookerShopItem> card) -> clay::Routine {
      // The card arrives as a parameter, not a capture, because a coroutine keeps its parameters
      // in its own frame, while a lambda's captures die with the temporary lambda.
      co_await clay::EndOfFrame{};
      // The card may have gone or the lesson may have ended during the wait; without this check
      // the mask would appear with nothing to end it.
      if (!card || !card->isInGuid) co_return;
      clay::Transform& t = card->GetTransform();
      glm::vec2 screen(t.Position());
      if (auto* canvas = clay::Canvas::Of(card->GetObject())) screen = canvas->WorldToScreen(t.Position());
      GuideManager::SetMask(screen, kGuideHoleSize.x, kGuideHoleSize.y, GuideMaskScaleType::中间, true,
                            GuideMaskType::实边);
      card->ShowLessonDragHint();
    }(this));
    if (auto* shell = clay::Object::FindObjectOfType<RestaurantUIManager>()) shell->HideUnclickPanel();
  });
}

void CookerShopItem::SetDragStateInGuid() {
  // A press and the drag that follows both call this; isTempGuidEnd makes the second call a no-op.
  // The same flag also ends the loop in AimLessonHint.
  if (!isInGuid || isTempGuidEnd) return;
  isTempGuidEnd = true;
  CharacterSoundControl::StopHumanVoiceLoop();
  if (GuideManager::Current()) GuideManager::HideMask();
  HideLessonDragHint();
}

void CookerShopItem::SetFailDragInGuid() {
  if (!isInGuid) return;
  // Cleared before ShowLessonDragHint, because the aiming loop runs only while this flag is false.
  isTempGuidEnd = false;
  if (GuideManager::Current()) GuideManager::ShowMask(false);
  ShowLessonDragHint();
}

std::optional<glm::vec2> CookerShopItem::LessonStationPoint() const {
  clay::Camera* cam = Cook::KitchenCamera::Main();
  if (!cam) cam = clay::Camera::Main();
  if (!cam) return std::nullopt;
  Pantrovia::CookType wanted = Cook::CookTypeFor(CurrentCookerItem.ItemType);
  for (auto* place : clay::Object::FindObjectsOfType<Cook::CookPlaceBase>())
    if (place->GetObject().ActiveInHierarchy() && place->CookPlaceCookType == wanted) {
      // A station's CookerPoint marks where the cooker sits; the station's own position stands in
      // when there is none.
      glm::vec3 at = place->CookerPoint ? place->CookerPoint->Position() : place->GetTransform().Position();
      glm::vec3 screen = cam->WorldToScreenPoint(at);
      // A depth of 0 or less lies at or behind the camera, where the projected point is
      // meaningless, so the search goes on.
      if (screen.z > 0) return glm::vec2(screen);
    }
  return std::nullopt;
}

void CookerShopItem::ShowLessonDragHint() {
  // The kitchen's camera may still be on its way to the station: the hand is aimed again while the lesson
  // waits, so it swipes towards where the station stands now.
  StopCoroutine(kLessonHint);
  // With the earlier loop stopped first, a single one aims the hand however often the pointer
  // comes back.
  StartCoroutine(AimLessonHint(), kLessonHint);
}

clay::Routine CookerShopItem::AimLessonHint() {
  // Repeats every quarter of a second until the lesson ends or is paused. If the hint control or
  // the station isn't there yet, this pass shows nothing and the next one tries again.
  while (isInGuid && !isTempGuidEnd) {
    auto* hints = Cook::GestureHintControl::Current();
    auto station = LessonStationPoint();
    if (hints && station) {
      glm::vec2 at(GetTransform().Position());
      if (auto* canvas = clay::Canvas::Of(GetObject())) at = canvas->WorldToScreen(GetTransform().Position());
      hints->ShowPanel();
      // The swipe is station minus card in screen pixels: a card at (200, 100) and a station at
      // (600, 400) give (400, 300, 0).
      hints->ShowDirectionGestureHint(glm::vec3(*station - at, 0), at);
    }
    co_await clay::Seconds(kLessonHintEvery);
  }
}

void CookerShopItem::HideLessonDragHint() {
  // The loop is stopped before the hand is hidden, or its next pass would show the hand again.
  StopCoroutine(kLessonHint);
  if (auto* hints = Cook::GestureHintControl::Current()) hints->HideGestureHint(false);
}

// ---- touches ----

void CookerShopItem::MakeModel() {
  // A model already made is kept, so a press and the drag after it share one. A press released
  // without a drag leaves it in place for the next press.
  if (_currentGameobject || !IconTransform) return;
  // The card lifts the kitchen's restaurant's own cooker of its name.
  auto* kitchen = Cook::CookManager::Current();
  auto tpl =
      kitchen ? Cook::CookResources::LoadCookerTemplate(kitchen->RestaurantType, CurrentCookerItem.ItemName)
              : Cook::CookResources::LoadCookerTemplate(CurrentCookerItem.ItemName);
  if (!tpl) return;
  _currentGameobject = Utility::InstantiateGO(tpl.get(), IconTransform.Get(), true, false);
  if (_currentGameobject) {
    _currentGameobject->GetTransform().SetLocalPosition({0, 0, -200});
    // Stays hidden until OnEndDrag finds a station under the finger.
    _currentGameobject->SetActive(false);
  }
}

void CookerShopItem::OnPointerDown(clay::PointerEventData&) {
  if (!_isCdEnd || IsInGuidToLockItemCanClick || IsUsed) return;
  isDown = true;
  // An unbought card swells as a whole and does nothing more on a press; its model is made when a
  // drag begins.
  if (!IsBought) {
    clay::Tween::Scale(GetObject().GetTransform(), kPressScale, kScaleSeconds);
    return;
  }
  if (IconTransform) clay::Tween::Scale(*IconTransform, _iconScale * kLiftScale, kScaleSeconds);
  MakeModel();
  SetDragStateInGuid();
  if (auto* kitchen = Cook::CookManager::Current(); kitchen && _currentGameobject)
    kitchen->OnSelectCooker(_currentGameobject.Get());
}

void CookerShopItem::OnPointerUp(clay::PointerEventData&) {
  // A release without a drag brings the lesson's pointer back. This runs before the checks below,
  // so a card that refuses the press still restores it. During a drag, OnEndDrag decides instead.
  if (!_isInDrag) SetFailDragInGuid();
  if (!_isCdEnd || IsInGuidToLockItemCanClick || IsUsed || !isDown) return;
  isDown = false;
  if (IsBought) {
    if (auto* kitchen = Cook::CookManager::Current()) kitchen->DropCooker();
    // While the icon is being carried, FinishDrag restores its scale, so no second scale tween is
    // started here.
    if (_isDragItem) return;
    if (IconTransform) clay::Tween::Scale(*IconTransform, _iconScale, kScaleSeconds);
  } else {
    clay::Tween::Scale(GetObject().GetTransform(), 1.f, kScaleSeconds);
  }
}

void CookerShopItem::OnPointerClick(clay::PointerEventData&) {
  if (!_isCdEnd) {
    CharacterSoundControl::PlayDragToolInCD(ChefSex());
    return;
  }
  if (IsInGuidToLockItemCanClick || IsBought || CurrentCookerItem.ItemLevel == Pantrovia::CookerLevel::A)
    return;
  auto* economy = EconomyManager::Instance();
  // Nothing is bought unless the charge succeeds. An unbought grade-A cooker has already been
  // turned away above.
  if (!economy || !economy->SetReduceCoin(SailPrice, true)) return;
  AudioPlayManager::PlayEffectSound(kBuySound);
  BuySuccess(true);
}

void CookerShopItem::ReleaseReservation() {
  // Acts only while a price is held for an unbought cooker, so ending the drag of an owned one
  // does not touch the coin bar.
  if (!IsDragBought) return;
  IsDragBought = false;
  if (auto* economy = EconomyManager::Instance(); economy && economy->CoinControl)
    economy->CoinControl->OnClickContainButon(false);
}

void CookerShopItem::OnBeginDrag(clay::PointerEventData&) {
  // Set under the same condition that clears it in OnEndDrag. It tells OnPointerUp that a drag is
  // under way, even one refused further down.
  if (_isCdEnd && !IsInGuidToLockItemCanClick) _isInDrag = true;
  if (!_isCdEnd) {
    CharacterSoundControl::PlayDragToolInCD(ChefSex());
    return;
  }
  if (IsInGuidToLockItemCanClick || IsUsed ||
      (CurrentCookerItem.ItemLevel == Pantrovia::CookerLevel::A && !IsBought))
    return;
  if (!IsBought) {
    auto* economy = EconomyManager::Instance();
    auto* coins = economy ? economy->CoinControl.Get() : nullptr;
    // The coin bar refuses a price beyond the balance or the number shown, and says so.
    if (!coins || !coins->OnTempReduceCoin(CurrentCookerItem.ItemPrice, true)) {
      clay::Tween::Scale(GetObject().GetTransform(), 1.f, kScaleSeconds);
      isDown = false;
      return;
    }
    // The price is held, not spent. OnEndDrag either turns it into a purchase or gives it up
    // through ReleaseReservation.
    IsDragBought = true;
  }
  SetDragStateInGuid();
  // Set only after all the refusals above; OnDrag and OnEndDrag ignore a drag without it.
  _isDragItem = true;
  if (auto* drawer = CookerManager::Current()) {
    _iconDragParent = &drawer->GetObject().GetTransform();
    if (IconTransform) IconTransform->GetObject().SetParent(&_iconDragParent->GetObject(), true);
  }
  clay::Tween::Scale(GetObject().GetTransform(), 1.f, kScaleSeconds);
  // FinishDrag makes the same call, so a carried drag calls the drawer once at its start and once
  // at its end. Keep the two paired.
  if (auto* drawer = CookerManager::Current()) drawer->OnClickOpenButtonCallback();
  // The cooker's picture follows the finger: the canvas draws no 3D model among its widgets, so the model
  // waits hidden under the icon until a station takes it.
  MakeModel();
  if (_currentGameobject) {
    _currentGameobject->SetActive(false);
    SetLayerDeep(*_currentGameobject, 5);
    auto& t = _currentGameobject->GetTransform();
    t.SetLocalScale(glm::vec3(kModelScale));
    t.SetLocalEulerAngles(DragEuler());
    if (auto* cooker = _currentGameobject->GetComponent<Cook::CookerBase>())
      cooker->SetRustLevel(IsBought ? GetCurrentLifeTime() : CurrentCookerItem.ItemLifeTime, true);
    if (LightsStations())
      if (auto* kitchen = Cook::CookManager::Current()) kitchen->OnSelectCooker(_currentGameobject.Get());
  }
}

void CookerShopItem::OnDrag(clay::PointerEventData& e) {
  if (!_isDragItem || !IconTransform) return;
  // Canvas units a screen pixel, whatever the screen's shape.
  clay::Canvas* canvas = clay::Canvas::Of(IconTransform->GetObject());
  // Pointer movement comes in pixels: at a scale factor of 2, a move of 10 pixels shifts the icon
  // 5 units. Without a canvas the screen counts as 768 units high, and the height is held to at
  // least 1 to avoid dividing by zero.
  float perPixel = canvas ? 1.f / canvas->ScaleFactor() : 768.f / float(std::max(1, clay::Screen::Height()));
  IconTransform->SetAnchoredPosition(IconTransform->AnchoredPosition() + e.delta * perPixel);
}

Cook::CookPlaceBase* CookerShopItem::StationUnder(glm::vec2 screen) const {
  clay::Camera* cam = Cook::KitchenCamera::Main();
  if (!cam) cam = clay::Camera::Main();
  if (!cam) return nullptr;
  Pantrovia::CookType wanted = Cook::CookTypeFor(CurrentCookerItem.ItemType);
  std::string tag = TargetTag();
  auto ray = cam->ScreenPointToRay(screen);
  // The ray may pass through several colliders, so those outside a station or on another kind of
  // station are skipped. A station matches by the tag in the struck object's name or by its own
  // cook type.
  for (const auto& hit : clay::Physics::RaycastAll(clay::Ray{ray.origin, ray.direction})) {
    if (!hit.collider) continue;
    clay::Object& o = hit.collider->GetObject();
    auto* place = o.GetComponentInParent<Cook::CookPlaceBase>();
    if (place && (o.Name().find(tag) != std::string::npos || place->CookPlaceCookType == wanted))
      return place;
  }
  return nullptr;
}

void CookerShopItem::OnEndDrag(clay::PointerEventData& e) {
  if (_isCdEnd && !IsInGuidToLockItemCanClick) _isInDrag = false;
  if (!_isDragItem) return;
  auto* kitchen = Cook::CookManager::Current();
  // Tested with the same LightsStations condition as in OnBeginDrag, so an oven card, which did
  // not select there, does not drop here.
  if (kitchen && LightsStations()) kitchen->DropCooker();
  Cook::CookPlaceBase* place = StationUnder(e.position);
  if (place) {
    // Shown before it is offered, as the model has been hidden under the icon for the whole drag.
    if (_currentGameobject) _currentGameobject->SetActive(true);
    bool accepted = place->PutCooker(this, _currentGameobject.Get(), true);
    if (accepted) {
      // The purchase comes before OnPutSuccess, which redraws from IsBought; the other way round
      // the card would show its price. It also puts the cooker's uses in the store before they are
      // read for the rust level.
      if (IsDragBought) {
        IsDragBought = false;
        BuySuccess(false);
        if (auto* economy = EconomyManager::Instance(); economy && economy->CoinControl)
          economy->CoinControl->OnClickContainButon(true);
      }
      OnPutSuccess(false, false);
      AudioPlayManager::PlayEffectSound(kPutSound);
      if (place->Cooker) place->Cooker->SetRustLevel(GetCurrentLifeTime(), true);
      clay::LogInfo("厨具放上: '{}' on {}", CurrentCookerItem.ItemName, place->GetObject().Name());
    } else {
      ReleaseReservation();
    }
    // A station that accepted the model owns it; one that refused destroyed it.
    _currentGameobject = nullptr;
  } else {
    // No station took the model, so the card still owns it and destroys it here.
    if (_currentGameobject) clay::Object::Destroy(_currentGameobject.Get());
    _currentGameobject = nullptr;
    ReleaseReservation();
    SetFailDragInGuid();
  }
  FinishDrag();
}

void CookerShopItem::FinishDrag() {
  if (IconTransform) {
    if (_iconOriginalParent) {
      // Back in its place among the card's pieces, under the mask and the cooldown.
      IconTransform->GetObject().SetParent(&_iconOriginalParent->GetObject(), false);
      // The index counts among the children of the current parent, so the icon must be back under
      // its own parent first.
      IconTransform->GetObject().SetSiblingIndex(_iconSibling);
    }
    IconTransform->SetAnchoredPosition({0, 0});
    // Starts from nothing, so the elastic tween makes the icon pop back to the scale saved in
    // Awake.
    IconTransform->SetLocalScale(glm::vec3(0));
    clay::Tween::Scale(*IconTransform, _iconScale, kScaleSeconds).SetEase(clay::Ease::OutElastic);
  }
  if (auto* drawer = CookerManager::Current()) drawer->OnClickOpenButtonCallback();
  _isDragItem = false;
  isDown = false;
}

}  // namespace Pantrovia::Appliance
