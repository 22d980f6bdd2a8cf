/*
 * Dresses the restaurant from its saved decoration record and carries changes made in the editor
 * back into it. InitData runs once and must come first: it points CurrentDecorateData at the day's
 * own record, loads the catalogues, fills the panel, then places tables, floor, wallpaper and
 * ornaments. Later choices go through the same setters, which update the record and the room
 * together. Leaving the editor rebuilds the ornament list from the slots, saves, scores the room
 * and hides the panel, after which the tables go to the service floor. The _isTakeNew flag decides
 * whether that handover waits for an effect.
 */
#include "game/decorate/decorate_manager.h"

#include "engine/assets/read_ahead.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_desk_control.h"
#include "game/decorate/decorate_obj_drag_control.h"
#include "game/decorate/decorate_popup.h"
#include "game/decorate/decorate_pos_control.h"
#include "game/decorate/decorate_scene_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/util/utility.h"
#include "game/restaurant/camera/restaurant_camera_control.h"
#include "game/restaurant/day/restaurant_manager.h"
#include "game/restaurant/flow/order_customer_manager.h"
#include "game/restaurant/ui/restaurant_common_ui_manager.h"

namespace Pantrovia {
namespace {

// Turns an enumeration value into its member name, which serves as catalogue key and template
// name. It works for enumerations described to Boost.Describe, so renaming a member also changes
// which row and template are looked up.
template <typename E>
std::string MemberName(E value) {
  const char* name = "";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto e) {
    if (e.value == value) name = e.name;
  });
  return name;
}

}  // namespace

// Loads by the same names that InitData and SetSitData use later. The returned shared pointers
// keep the assets alive for as long as the caller holds them; loads that gave nothing are removed
// at the end.
std::vector<std::shared_ptr<void>> DecorateManager::ReadRoom(
    RestaurantType type, const Data::Restaurant::RestaurantDecorateData& data) {
  std::vector<std::shared_ptr<void>> read;
  // Each kind's catalogue and the atlas of its cards' pictures, which the panel's lists are built from.
  for (int i = 0; i < 4; ++i) {
    read.push_back(
        ResourcesLoader::LoadDecorateScriptsObject<DecorateItemScriptsObject>(type, DecorateType(i)));
    read.push_back(ResourcesLoader::LoadDecorateUIAtlas(type, DecorateType(i)));
  }
  // The assets the table set names are collected before the set itself is moved into the list,
  // because the move empties the pointer they are read through.
  if (auto set = ResourcesLoader::LoadDecorateTemplate(type, DecorateType::桌椅, MemberName(data.Chair))) {
    for (auto& asset : clay::ReadAheadNamedBy(*set)) read.push_back(std::move(asset));
    read.push_back(std::move(set));
  }
  std::erase(read, nullptr);
  return read;
}

void DecorateManager::InitData() {
  if (_isInit) return;
  auto* day = RestaurantManager::Instance();
  if (!day || !day->RestaurantData) return;
  // Set after the guards, so a call made before the day has its data changes nothing and can be
  // repeated. From here on a second call returns at once, which also keeps the button callback
  // from being added twice.
  _isInit = true;
  // A pointer into the day's data, not a copy: the setters edit the live record directly, and it
  // must not outlive that data.
  CurrentDecorateData = &day->RestaurantData->DecorateData;
  _currentRestaurantType = day->RestaurantType;
  ItemScriptsObjects.clear();
  for (int i = 0; i < 4; ++i) {
    auto catalogue = ResourcesLoader::LoadDecorateScriptsObject<DecorateItemScriptsObject>(
        _currentRestaurantType, DecorateType(i));
    if (!catalogue) clay::LogError("装饰目录不存在: no catalogue for {}", MemberName(DecorateType(i)));
    // A missing catalogue is stored as null, which keeps position i matched to DecorateType(i).
    // Code that walks the list has to test for null, as SetCurrentDecorateData does.
    ItemScriptsObjects.push_back(catalogue);
  }
  _decoratePosCtl = day->DecoratePosControl;
  if (CompleteButtonTrans && CompleteButtonTrans->GetObject().ChildCount() > 0)
    if (auto* face = CompleteButtonTrans->GetObject().Child(0).GetComponent<clay::RectTransform>())
      face->SetSizeDelta({320, 115});
  if (ButtonManager)
    ButtonManager->InitDecotateData(ItemScriptsObjects, MemberName(CurrentDecorateData->Floor),
                                    MemberName(CurrentDecorateData->Wall),
                                    MemberName(CurrentDecorateData->Chair), CurrentDecorateData->UnlockFloors,
                                    CurrentDecorateData->UnlockWalls, CurrentDecorateData->UnlockChairs,
                                    CurrentDecorateData->UnlockDecorations);
  if (CompleteButton) {
    CompleteButton->onClick.Add(clay::Owned(this, [this] { OnClickCompleteButtonCallback(); }));
  }
  // The room is dressed after the slot registry and the panel are ready: the tables need seats
  // from the registry, and the ornaments need both their slots and their cards.
  SetSitData(CurrentDecorateData->Chair, false);
  SetFloorData(CurrentDecorateData->Floor);
  SetWallData(CurrentDecorateData->Wall);
  RestoreDecorations();
}

void DecorateManager::OnStartDecorate() {
  // The hidden position is taken from wherever the panel stands at the first opening. Zero means
  // not recorded yet, so the panel has to start away from the origin.
  if (UIContainer && _oriUIContainerPos == glm::vec2(0)) _oriUIContainerPos = UIContainer->AnchoredPosition();
  if (ButtonManager) ButtonManager->ResetStateInTopLevel();
  ShowUIContainer(0.3f);
}

// Slides the panel in after the delay, and the complete button one second later. With the 0.3 from
// OnStartDecorate the panel moves from 0.3 to 0.65 s and the button from 1.3 to 1.65 s, its sound
// starting with it.
void DecorateManager::ShowUIContainer(float delay) {
  if (_isUIContainerShow) return;
  if (auto* corner = RestaurantCommonUIManager::Instance()) corner->ShowPauseConatrol();
  _isUIContainerShow = true;
  if (CompleteButtonTrans) {
    _buttonTween.Kill();
    CompleteButtonTrans->SetAnchoredPosition({CompleteButtonTrans->AnchoredPosition().x, kCompleteHiddenY});
    _CompleteButtonTween.Kill();
    _CompleteButtonTween = clay::DelayedCall(
        this, delay + 1, [] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17008); });
    _buttonTween = clay::Tween::AnchorPosAxis(*CompleteButtonTrans, 1, kCompleteShownY, kShowSeconds)
                       .SetDelay(delay + 1)
                       .SetEase(clay::Ease::OutBack);
  }
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS17001);
  if (UIContainer) {
    _panelTween.Kill();
    // A panel caught halfway through hiding is put back at its hidden height first, so the slide
    // covers the full distance.
    if (UIContainer->AnchoredPosition().y != 0)
      UIContainer->SetAnchoredPosition({UIContainer->AnchoredPosition().x, _oriUIContainerPos.y});
    _panelTween = clay::Tween::AnchorPosAxis(*UIContainer, 1, 0, kShowSeconds)
                      .SetDelay(delay)
                      .SetEase(clay::Ease::OutBack);
  }
}

// With isEndHide false the panel only makes way during editing: this counts as a change for
// _isTakeNew and the pause control is hidden too. With true the editor is closing, and both are
// left as they are.
void DecorateManager::HideUIContainer(bool isEndHide) {
  if (!_isUIContainerShow) return;
  _isUIContainerShow = false;
  if (!isEndHide) {
    _isTakeNew = true;
    if (auto* corner = RestaurantCommonUIManager::Instance()) corner->HidePauseControl();
  }
  if (CompleteButtonTrans) {
    _buttonTween.Kill();
    // Cancels the button's delayed sound as well, or it would play after a panel that was closed
    // within the delay.
    _CompleteButtonTween.Kill();
    _buttonTween = clay::Tween::AnchorPosAxis(*CompleteButtonTrans, 1, kCompleteHiddenY, kHideButtonSeconds);
  }
  if (UIContainer) {
    _panelTween.Kill();
    if (UIContainer->AnchoredPosition().y != _oriUIContainerPos.y)
      UIContainer->SetAnchoredPosition({UIContainer->AnchoredPosition().x, 0});
    _panelTween = clay::Tween::AnchorPosAxis(*UIContainer, 1, _oriUIContainerPos.y, kHidePanelSeconds);
  }
}

// The slots are the authority on which ornaments stand where, so the list is rebuilt from them
// rather than kept up to date at each drop. Without a slot registry the old list is saved
// unchanged.
void DecorateManager::SaveDecorationData() {
  if (CurrentDecorateData && _decoratePosCtl)
    CurrentDecorateData->decorationItemInfos =
        _decoratePosCtl->OnGetCurrentDecorateItemInPos(_decorateObjDragControl);
  SaveDecorateData();
}

void DecorateManager::SaveDecorateData() {
  auto* day = RestaurantManager::Instance();
  if (!day || !day->RestaurantData || !CurrentDecorateData) return;
  // After InitData the pointer already refers to this record and no copy is needed; the copy
  // covers a pointer that was set to another record.
  if (&day->RestaurantData->DecorateData != CurrentDecorateData)
    day->RestaurantData->DecorateData = *CurrentDecorateData;
  day->SaveData(false);
}

void DecorateManager::StarDecoratetionCanDrag() {
  for (auto& drag : _decorateObjDragControl)
    if (drag) drag->isCanDrag = true;
}

void DecorateManager::StopDecoratetionCanDrag() {
  for (auto& drag : _decorateObjDragControl)
    if (drag) drag->isCanDrag = false;
}

// Counts as a change, so completing afterwards plays the effect and delays the handover.
void DecorateManager::ShowDeskMaterial() {
  _isTakeNew = true;
  for (auto& desk : _currentDeskControlLists)
    if (desk) desk->ShowDeskMaterial();
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->HideCutFloorMeshrender();
}

// Adds the points of the floor, wallpaper, table set and each recorded ornament. With 2, 3 and 4
// points and two ornaments of 1 and 2, the total is 12. A name without a row, or a missing
// catalogue, adds 0.
int DecorateManager::SetCurrentDecorateData() {
  int total = 0;
  if (!CurrentDecorateData) return total;
  auto levelOf = [](const DecorateItemScriptsObject& c, const std::string& name) {
    for (const auto& row : c.Items)
      if (row.ItemName == name) return row.ItemLevel;
    return 0;
  };
  for (const auto& c : ItemScriptsObjects) {
    if (!c) continue;
    switch (c->Type) {
      case DecorateType::地板:
        total += levelOf(*c, MemberName(CurrentDecorateData->Floor));
        break;
      case DecorateType::墙纸:
        total += levelOf(*c, MemberName(CurrentDecorateData->Wall));
        break;
      case DecorateType::桌椅:
        total += levelOf(*c, MemberName(CurrentDecorateData->Chair));
        break;
      case DecorateType::摆件装饰:
        for (const auto& info : CurrentDecorateData->decorationItemInfos)
          total += levelOf(*c, MemberName(info.DecorationType));
        break;
    }
  }
  if (auto* day = RestaurantManager::Instance()) day->SetAddDecorateCount(total);
  clay::LogInfo("当前分数！！{}", total);
  return total;
}

void DecorateManager::LeaveEditor() {
  // A placement still waiting for its answer when the editor closes is withdrawn.
  if (auto* popup = DecorateUIContainControl::Instance(); popup && popup->IsOpen()) popup->Abandon();
  SaveDecorationData();
  SaveDecorateData();
  StopDecoratetionCanDrag();
  // Scoring reads the ornament list that SaveDecorationData has just rebuilt, so it has to follow
  // the save; earlier it would count the ornaments as they were before this session.
  SetCurrentDecorateData();
  clay::LogInfo("完成装饰环节");
  if (_decoratePosCtl) {
    _decoratePosCtl->OnChangeAllDecorationLayer(true);
    _decoratePosCtl->OnHideIdleEffect();
    _decoratePosCtl->OnClearingAllItemPosEffect();
  }
  if (auto* rig = clay::Object::FindObjectOfType<RestaurantCameraControl>()) rig->ShutPropCamera();
  HideUIContainer(true);
}

// After a change the completion effect gets 2.5 seconds before the handover; with nothing changed
// the handover is immediate. The flag is cleared here, so the next visit starts as unchanged.
void DecorateManager::OnClickCompleteButtonCallback() {
  LeaveEditor();
  if (_isTakeNew) {
    _isTakeNew = false;
    if (auto* dressing = DecorateSceneManager::Instance()) dressing->ShowConpleteDecorateEffect();
    _handOver.Kill();
    _handOver = clay::DelayedCall(this, kHandOverDelay, [this] { HandOver(); });
  } else {
    HandOver();
  }
}

// The service floor receives the current tables before the day is told that decorating is over, so
// it does not start on table sets SetSitData has already destroyed.
void DecorateManager::HandOver() {
  if (auto* flow = OrderCustomerManager::Instance()) flow->OnSetDeskControlLists(CurrentDesks());
  if (auto* day = RestaurantManager::Instance()) day->CompleteDecorate();
}

void DecorateManager::SkipDecorateCallback() {
  // Before InitData there is no record to save or score, so only the handover takes place.
  if (_isInit) LeaveEditor();
  HandOver();
}

void DecorateManager::SetTopLevelComplete() {
  if (auto* flow = OrderCustomerManager::Instance()) flow->OnSetDeskControlLists(CurrentDesks());
}

// Drops null entries, which stand for table sets without a desk component or desks that have since
// been destroyed. Positions here can therefore differ from those in the stored list.
std::vector<DecorateDeskControl*> DecorateManager::CurrentDesks() const {
  std::vector<DecorateDeskControl*> desks;
  for (auto& d : _currentDeskControlLists)
    if (d) desks.push_back(d.Get());
  return desks;
}

// Puts the recorded ornaments back and reduces the record to those that really stand. A record is
// kept if it has a slot, a card, free space, a template and no earlier ornament of its type. For
// A, B, A with both slots free, the second A is dropped.
void DecorateManager::RestoreDecorations() {
  if (!CurrentDecorateData) return;
  std::vector<Data::Restaurant::DecorationItemInfo> kept;
  for (const auto& info : CurrentDecorateData->decorationItemInfos) {
    DecoratePosItemControl* slot =
        _decoratePosCtl ? _decoratePosCtl->GetTargetPosItemName(info.ItemName) : nullptr;
    DecorateDecorationScrollItem* card =
        ButtonManager ? ButtonManager->InitDecoratetionItemData(info.DecorationType) : nullptr;
    bool twice = false;
    for (const auto& k : kept) twice = twice || k.DecorationType == info.DecorationType;
    // A record that names no slot or no card of this room cannot stand anywhere: it is left out.
    if (!slot || !card) {
      if (card && !twice) card->OnSetUnUsed();
      clay::LogError("装饰摆件无法恢复: {} at {}", MemberName(info.DecorationType), info.ItemName);
      continue;
    }
    // The room holds one of each ornament, and an ornament only where its slots are free.
    if (twice || !slot->CanRestore(info.PutType)) {
      // For a repeated ornament the card stays as it is, because the earlier one of the same type
      // is standing and still uses it.
      if (!twice) card->OnSetUnUsed();
      clay::LogError("装饰摆件无法恢复: {} at {} has no room there", MemberName(info.DecorationType),
                     info.ItemName);
      continue;
    }
    auto tpl = ResourcesLoader::LoadDecorateTemplate(_currentRestaurantType, DecorateType::摆件装饰,
                                                     card->DecorateItem.ItemName);
    clay::Object* object =
        tpl ? Utility::InstantiateGO(tpl.get(), &slot->GetTransform(), glm::vec3(0), true, false) : nullptr;
    if (!object) {
      card->OnSetUnUsed();
      continue;
    }
    auto* drag = DecorateObjDragControl::AddTo(*object, _decoratePosCtl.Get(), slot, card);
    // Restored ornaments stay fixed until StarDecoratetionCanDrag releases them.
    drag->isCanDrag = false;
    _decorateObjDragControl.push_back(drag);
    object->SetActive(true);
    // The callback holds a Ref rather than a bare pointer, so it does nothing if the card has been
    // destroyed by the time it runs.
    clay::Ref<DecorateDecorationScrollItem> c = card;
    slot->OnNormalInitData(info.PutType, info.DecorationType, object, [c] {
      if (c) c->OnSetUnUsed();
    });
    // The ornament belongs to the slot it is aimed at, which may be a neighbour of the one recorded.
    if (auto* anchor = object->Parent() ? object->Parent()->GetComponent<DecoratePosItemControl>() : nullptr)
      drag->SetPosItemCcontrol(anchor);
    drag->SetOriPos();
    kept.push_back(info);
  }
  // From here the score and the card marks below rest on the same list of ornaments that are
  // really in the room.
  CurrentDecorateData->decorationItemInfos = kept;
  // A card is marked in the room exactly when one of the placed ornaments is its own.
  if (auto* tab = ButtonManager ? ButtonManager->Tab(DecorateType::摆件装饰) : nullptr)
    if (tab->CurrentUIContainer)
      for (auto& card : tab->CurrentUIContainer->itemBase)
        if (card) {
          bool placed = false;
          for (const auto& info : kept) placed = placed || int(info.DecorationType) == card->Value();
          card->IsUnlockInScene = placed;
        }
}

void DecorateManager::ShowDeskByIndex(int index) {
  if (index >= 0 && size_t(index) < _currentSitLists.size() && _currentSitLists[size_t(index)])
    _currentSitLists[size_t(index)]->SetActive(true);
}

void DecorateManager::HideDeskByIndex(int index) {
  if (index >= 0 && size_t(index) < _currentSitLists.size() && _currentSitLists[size_t(index)])
    _currentSitLists[size_t(index)]->SetActive(false);
}

// The record is changed even when no scene manager is there to show it. The member name chooses
// the floor, so the same call serves set-up and a new choice.
void DecorateManager::SetFloorData(FloorType floor) {
  if (CurrentDecorateData) CurrentDecorateData->Floor = floor;
  if (auto* dressing = DecorateSceneManager::Instance()) dressing->OnSetFloorSuccess(MemberName(floor));
}

void DecorateManager::SetWallData(WallType wall) {
  if (CurrentDecorateData) CurrentDecorateData->Wall = wall;
  if (auto* dressing = DecorateSceneManager::Instance())
    dressing->OnSetWallPutSuccess(MemberName(wall), false);
}

// Replaces all tables with the chosen set, one for each open seat. The old sets are destroyed and
// both lists emptied before new ones are built, so no entry refers to a set on its way out.
void DecorateManager::SetSitData(ChairType chair, bool isPutNew) {
  if (CurrentDecorateData) CurrentDecorateData->Chair = chair;
  auto tpl =
      ResourcesLoader::LoadDecorateTemplate(_currentRestaurantType, DecorateType::桌椅, MemberName(chair));
  auto* day = RestaurantManager::Instance();
  int open = day ? day->tempUnluckCount : 1;
  std::vector<clay::Transform*> seats;
  if (_decoratePosCtl) seats = _decoratePosCtl->OnTakeSitPos(open);
  for (auto& set : _currentSitLists)
    if (set) clay::Object::Destroy(set.Get());
  _currentSitLists.clear();
  _currentDeskControlLists.clear();
  if (!tpl) {
    clay::LogError("桌椅模板不存在: no template for the table set {}", MemberName(chair));
    return;
  }
  // Bounded by both counts: with 3 open and 4 seats returned, sets 0 to 2 are built; with 3 open
  // and 2 seats, only 0 and 1. The position also becomes the desk's index.
  for (int i = 0; i < open && size_t(i) < seats.size(); ++i) {
    if (!seats[size_t(i)]) continue;
    clay::Object* set = Utility::InstantiateGO(tpl.get(), seats[size_t(i)], glm::vec3(0), true, false);
    if (!set) continue;
    auto* desk = set->GetComponent<DecorateDeskControl>();
    if (desk) {
      desk->Index = DeskIndex(i);
      if (isPutNew) desk->ShowDeskInitEffect();
    }
    _currentSitLists.push_back(set);
    // Pushed even when null, so both lists keep the same length and order.
    _currentDeskControlLists.push_back(desk);
  }
}

}  // namespace Pantrovia
