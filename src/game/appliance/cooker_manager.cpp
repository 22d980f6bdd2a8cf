/*
 * Runs the appliance drawer. InitData loads the catalogues, retires spent cookers, fills the cards
 * and gives the kitchen those in use; StartCooker then slides the tab bar in. A tap, or a later
 * choice by code, marks a tab with IsClick; the tab bar turns the mark into an index, passes the
 * kind to kitchen and drawer, and OnJudgeIndex swaps the lists. Drawer and bar slide on separate
 * tweens with separate flags: _isOpening means the drawer is out or on its way, _isWork that the
 * bar may be used. Kitchen and shell are looked up at use, and their steps are skipped when
 * absent.
 */
#include "game/appliance/cooker_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/appliance/cooker_shop_item.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/audio/character_sound_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/restaurant/ui/restaurant_ui_manager.h"

namespace Pantrovia::Appliance {
namespace {
using Data::StorageData::PlayerStorageData;

constexpr const char* kTabSound = AudioKeys::Effect::CTXS13024;

void PlayTabSound() { AudioPlayManager::PlayEffectSound(kTabSound, 1, true); }

RestaurantUIManager* Shell() { return clay::Object::FindObjectOfType<RestaurantUIManager>(); }

// Gives the enumerator's identifier as text, which is how a saved GuoType or KaoXiangType value is
// matched to a card's ItemName. Renaming an enumerator therefore breaks the match. A value with no
// described enumerator gives an empty string.
template <typename E>
std::string NameOf(E value) {
  return boost::describe::enum_to_string(value, "");
}

// Without a kitchen the day counts as 西式, so InitData still has a restaurant whose record it can
// read.
Pantrovia::RestaurantType DayType() {
  auto* kitchen = Cook::CookManager::Current();
  return kitchen ? kitchen->RestaurantType : Pantrovia::RestaurantType::西式;
}

// A restaurant with pictures of its own cookers shows them on the drawer's cards, each its cooker's,
// and on the tabs, the kind's grade A.
void ShowOwnPictures(CookerButtonManager& tabs, Pantrovia::RestaurantType type) {
  const std::string& folder = RestaurantProfile::Of(type).CookerPictures;
  if (folder.empty()) return;
  auto show = [&](clay::Object* at, const std::string& cooker) {
    auto* image = at ? at->GetComponent<clay::Image>() : nullptr;
    if (!image) return;
    // A cooker with no picture in the folder keeps the sprite it already has.
    if (auto picture = ResourcesLoader::LoadPicture(folder, cooker)) image->sprite = picture;
  };
  for (auto& tab : tabs.ButtonControls) {
    if (!tab || !tab->CurrentUIBase) continue;
    for (auto& card : tab->CurrentUIBase->itemBase)
      if (card && card->IconTransform)
        show(&card->IconTransform->GetObject(), card->CurrentCookerItem.ItemName);
    // The name is built from the list's kind: for 锅 it is "A级锅", looked up in the same folder as
    // the cards' pictures.
    const std::string gradeA = "A级" + NameOf(tab->CurrentUIBase->CookerType);
    show(tab->IconTrans.Get(), gradeA);
    if (tab->OpenLook && tab->OpenLook->ChildCount() > 0) show(&tab->OpenLook->Child(0), gradeA);
  }
}
}  // namespace

// Text that matches none of the three names gives 烤箱, so a misspelt kind is not reported but read
// as an oven.
Pantrovia::CookerType CookerItemMethod::OnGetCookerType(const std::string& text) {
  if (text == "锅") return Pantrovia::CookerType::锅;
  if (text == "铁板锅") return Pantrovia::CookerType::铁板锅;
  if (text == "油炸沙漏") return Pantrovia::CookerType::油炸沙漏;
  return Pantrovia::CookerType::烤箱;
}

// Anything other than A, B or C, empty text included, becomes grade D.
Pantrovia::CookerLevel CookerItemMethod::OnGetCookerLevel(const std::string& text) {
  if (text == "A") return Pantrovia::CookerLevel::A;
  if (text == "B") return Pantrovia::CookerLevel::B;
  if (text == "C") return Pantrovia::CookerLevel::C;
  return Pantrovia::CookerLevel::D;
}

// ---- one tab ----

void CookerButtonControl::OnPointerDown(clay::PointerEventData& e) {
  // The open tab ignores presses: its list is already showing.
  if (!_isShow) CommonUIButtonBase::OnPointerDown(e);
}

void CookerButtonControl::OnPointerUp(clay::PointerEventData& e) {
  if (_isShow) return;
  // The mark is set before the base class handles the release, because the tab bar's callback
  // finds the tapped tab by looking for it.
  IsClick = true;
  CommonUIButtonBase::OnPointerUp(e);
}

void CookerButtonControl::OnResetTransState(bool isOpen) {
  if (IconTrans) IconTrans->SetActive(!isOpen);
  if (OpenLook) OpenLook->SetActive(isOpen);
}

// Clears the tap mark and sets _isShow, which makes the tab deaf to further presses until
// OnHideButton opens it to them again.
void CookerButtonControl::OnShowButton() {
  IsClick = false;
  _isShow = true;
  OnResetTransState(true);
  if (CurrentUIBase) CurrentUIBase->GetObject().SetActive(true);
}

void CookerButtonControl::OnHideButton() {
  _isShow = false;
  OnResetTransState(false);
  if (CurrentUIBase) CurrentUIBase->GetObject().SetActive(false);
}

// ---- the tab bar ----

CookerButtonControl* CookerButtonManager::Tab(int i) const {
  return i >= 0 && i < int(ButtonControls.size()) ? ButtonControls[size_t(i)].Get() : nullptr;
}

// A kind outside 0 to 3 is logged and replaced by 0, so a caller passing 7 ends up on the first
// tab instead of indexing past the end.
int CookerButtonManager::Checked(Pantrovia::CookerType type) const {
  int i = int(type);
  if (i < 0 || i > 3) {
    clay::LogError("{}传入错误", i);
    return 0;
  }
  return i;
}

// Wires and fills the tabs once; later calls return at _isFirst, so the cards are not dealt a
// second time. Tabs left empty in the scene are skipped, and so is the filling of a tab without a
// list.
void CookerButtonManager::OnInitData(
    const std::array<std::shared_ptr<CookerItemScriptsObject>, 4>& catalogues) {
  if (!_isFirst) return;
  for (auto& ref : ButtonControls) {
    CookerButtonControl* tab = ref.Get();
    if (!tab) continue;
    tab->SetUpCallback(clay::Owned(this, [this] { OnClickUpCallback(); }));
    tab->OnHideButton();
    CookerScrollUIBase* list = tab->CurrentUIBase.Get();
    if (!list) continue;
    list->InitUIBaseData();
    // The catalogue is picked by its own CookerType, not by its place in the array. The first
    // match fills the list, and a list whose kind has no loaded catalogue gets no rows.
    for (const auto& catalogue : catalogues)
      if (catalogue && catalogue->CookerType == list->CookerType) {
        list->OnInitItemDataWithCookerItems(catalogue->CookerItems);
        break;
      }
  }
  _isFirst = false;
}

void CookerButtonManager::ClearClicks() {
  for (auto& tab : ButtonControls)
    if (tab) tab->IsClick = false;
}

// The first call lays out the whole bar; from then on, until OnResetState, calls are treated as a
// change of tab. In that later case a true isEnable leaves the tabs as they are and only the sound
// is played.
void CookerButtonManager::OnOpenButton(Pantrovia::CookerType type, bool isEnable) {
  PlayTabSound();
  if (_isOpening)
    OnOpenButtonByIndexDuringOpening(type, isEnable);
  else
    OnOpenButtonByIndex(type);
}

// Sets every tab's state afresh, without comparing to an earlier choice. For index 2, tabs 0 to 2
// get 向左移动 and tab 3 gets 静止; only tab 2 shows its list. Kitchen and drawer are not told of the
// kind here.
void CookerButtonManager::OnOpenButtonByIndex(Pantrovia::CookerType type) {
  int index = Checked(type);
  _isOpening = true;
  for (int i = 0; i < int(ButtonControls.size()); ++i) {
    CookerButtonControl* tab = Tab(i);
    if (!tab) continue;
    if (i == index) {
      // Old and current index are made equal, so the next OnJudgeIndex measures its movement from
      // this tab and does nothing if the same tab is chosen again.
      _oldOpenIndex = _currentOpenIndex = i;
      tab->state = CookerButtonState::向左移动;
      tab->OnShowButton();
    } else {
      tab->state = i < index ? CookerButtonState::向左移动 : CookerButtonState::静止;
      tab->OnHideButton();
    }
  }
  ClearClicks();
}

void CookerButtonManager::OnOpenButtonByIndexDuringOpening(Pantrovia::CookerType type, bool isEnable) {
  if (isEnable) return;
  int index = Checked(type);
  // Marks the tab as a tap would, so the shared search in OnClickUpCallback(bool) finds it.
  if (auto* tab = Tab(index)) tab->IsClick = true;
  OnClickUpCallback(false);
}

// Handles a tap, then refuses further ones for kTapBlockSeconds. The first marked tab wins; with
// none marked the current index stays, and OnJudgeIndex finds nothing to change.
void CookerButtonManager::OnClickUpCallback() {
  if (!_isCanClick) return;
  PlayTabSound();
  _isCanClick = false;
  // The earlier timer is stopped before a new one takes its place, so an old one cannot end the
  // new block early.
  _clickBlock.Kill();
  _clickBlock = clay::DelayedCall(this, kTapBlockSeconds, [this] { _isCanClick = true; });
  for (int i = 0; i < int(ButtonControls.size()); ++i)
    if (CookerButtonControl* tab = Tab(i); tab && tab->IsClick) {
      // The tab's position is taken as the cooker kind, so the order of ButtonControls must follow
      // the numbering of CookerType.
      auto kind = Pantrovia::CookerType(i);
      if (auto* kitchen = Cook::CookManager::Current()) kitchen->OnChooseCookerType(kind);
      if (auto* drawer = CookerManager::Current()) drawer->CurrentOpenCookerType = kind;
      _currentOpenIndex = i;
      break;
    }
  OnJudgeIndex();
}

void CookerButtonManager::OnClickUpCallback(bool isEnable) {
  PlayTabSound();
  for (int i = 0; i < int(ButtonControls.size()); ++i)
    if (CookerButtonControl* tab = Tab(i); tab && tab->IsClick) {
      auto kind = Pantrovia::CookerType(i);
      if (!isEnable) {
        if (auto* kitchen = Cook::CookManager::Current()) kitchen->OnChooseCookerType(kind);
        if (auto* drawer = CookerManager::Current()) drawer->CurrentOpenCookerType = kind;
      }
      _currentOpenIndex = i;
      auto* drawer = CookerManager::Current();
      // The lesson points at the tab's grade-D cards and locks the others.
      if (drawer && drawer->IsCookerGuiding && tab->CurrentUIBase)
        for (auto& card : tab->CurrentUIBase->itemBase)
          if (card) {
            bool pointed = card->CurrentCookerItem.ItemLevel == Pantrovia::CookerLevel::D;
            card->IsInGuidToLockItemCanClick = !pointed;
            if (pointed) card->SetGuidState();
          }
      break;
    }
  OnJudgeIndex();
}

// Swaps the lists from the old tab to the current one and gives each tab the direction it moves
// in. Going from 3 to 1, tabs 1, 2 and 3 get 向右移动 and tab 0 rests; going from 1 to 3, tabs 1, 2
// and 3 get 向左移动 and tab 0 rests again.
void CookerButtonManager::OnJudgeIndex() {
  int old = _oldOpenIndex, cur = _currentOpenIndex;
  // A choice made by code leaves no tab marked as tapped, so the next tap is read afresh.
  ClearClicks();
  // A current index of -1 means that no tab has been chosen yet.
  if (cur < 0 || cur == old) return;
  for (int i = 0; i < int(ButtonControls.size()); ++i) {
    CookerButtonControl* tab = Tab(i);
    if (!tab) continue;
    if (i == cur) {
      tab->state = cur < old ? CookerButtonState::向右移动 : CookerButtonState::向左移动;
      tab->OnShowButton();
    } else {
      // The range takes in the old tab but not the new one, which the branch above has dealt with.
      bool between = cur < old ? (i > cur && i <= old) : (i >= old && i < cur);
      tab->state = !between ? CookerButtonState::静止
                            : (cur < old ? CookerButtonState::向右移动 : CookerButtonState::向左移动);
      tab->OnHideButton();
    }
  }
  _oldOpenIndex = cur;
}

// Opens the last tab and gives all tabs the state 向左移动, as if the bar had moved right through to
// its end. With no tabs both indices become -1, which OnJudgeIndex reads as nothing chosen.
void CookerButtonManager::OnFirstInit() {
  int last = int(ButtonControls.size()) - 1;
  for (int i = 0; i <= last; ++i)
    if (auto* tab = Tab(i)) {
      tab->state = CookerButtonState::向左移动;
      if (i == last)
        tab->OnShowButton();
      else
        tab->OnHideButton();
    }
  _oldOpenIndex = _currentOpenIndex = last;
}

// Closes all lists and clears _isOpening, so the next OnOpenButton lays out the bar from scratch
// and shows a list even for the tab that was open last.
void CookerButtonManager::OnResetState() {
  _isOpening = false;
  for (auto& tab : ButtonControls)
    if (tab) tab->OnHideButton();
}

// ---- the open button ----

void CookerOpenButton::SetOpenState() {
  if (Image && OpenSprite) Image->sprite = OpenSprite;
}
void CookerOpenButton::SetCloseState() {
  if (Image && CloseSprite) Image->sprite = CloseSprite;
}

// ---- the drawer ----

CookerManager* CookerManager::Current() {
  // Searches the scene on each call and passes over a manager already marked for destruction, so
  // callers don't get one that is on its way out. The result may be null.
  for (auto* c : clay::Object::FindObjectsOfType<CookerManager>())
    if (c && !c->DestroyPending()) return c;
  return nullptr;
}

void CookerManager::Awake() {
  Singleton<CookerManager>::Awake();
  if (ButtonManager) _buttonManagerTransform = ButtonManager->GetObject().GetComponent<clay::RectTransform>();
}

void CookerManager::OnEnable() {
  // Each enabling starts with the drawer at its closed position, without a slide.
  if (MoveTrans) MoveTrans->SetAnchoredPosition({_closePosX, 0});
  if (_isGuidEnd && ButtonManager && !ButtonManager->GetObject().ActiveSelf())
    ButtonManager->GetObject().SetActive(true);
}

void CookerManager::OnDestroy() {
  // The kitchen holds a pointer to this drawer since InitData, so it is taken back before the
  // object goes.
  if (auto* kitchen = Cook::CookManager::Current()) kitchen->SetCookerDrawer(nullptr);
  _drawerTween.Kill();
  _barTween.Kill();
  Singleton<CookerManager>::OnDestroy();
}

// Clears both traces of a spent cooker: its entry in UnLockCookers and the station field naming
// it. If Guo names a cooker with lifeTime 0, the entry is erased and Guo becomes 无; with lifeTime
// 1 both stay. A name without an entry does not count as used up. The data is changed in place,
// and saving it is left to the caller.
void CookerManager::RetireUsedOutCookers(Data::Restaurant::RestaurantCookerData& cookers) {
  auto usedOut = [&](const std::string& name) {
    for (const auto& c : cookers.UnLockCookers)
      if (c.name == name) return c.lifeTime <= 0;
    return false;
  };
  auto retire = [&](auto& field, auto none) {
    // The name is taken before the field is reset, since both the log and the erasing still need
    // it.
    std::string name = NameOf(field);
    if (field == none || !usedOut(name)) return;
    clay::LogInfo("{}消耗完成，重置回未购买状态！", name);
    std::erase_if(cookers.UnLockCookers, [&](const auto& c) { return c.name == name; });
    field = none;
  };
  retire(cookers.Guo, GuoType::无);
  retire(cookers.TieBanGuo, TieBanGuoType::无);
  retire(cookers.YouZhaShaLo, YouZhaShaLouType::无);
  retire(cookers.KaoXiang, KaoXiangType::无);
}

// Runs once for each manager. The order matters: spent cookers leave the record before the station
// cards are chosen from it, and cards learn their restaurant before OnInitData gives them their
// rows.
void CookerManager::InitData() {
  if (_isInit) return;
  _isInit = true;
  Pantrovia::RestaurantType type = DayType();
  for (int i = 0; i < 4; ++i)
    _cookerItemScriptsObjects[size_t(i)] =
        ResourcesLoader::LoadCookerScriptsObject<CookerItemScriptsObject>(Pantrovia::CookerType(i));
  // A cooker whose last use was spent before a quit never reached its used-out step: it is gone now.
  if (auto record = Cook::CookerScrollItemBase::Record(type)) {
    RetireUsedOutCookers(record->CookerData);
    Cook::CookerScrollItemBase::Store(type, record);
  }
  if (ButtonManager && !_buttonManagerTransform)
    _buttonManagerTransform = ButtonManager->GetObject().GetComponent<clay::RectTransform>();
  if (ButtonManager) {
    for (auto& tab : ButtonManager->ButtonControls)
      if (tab && tab->CurrentUIBase)
        for (auto& card : tab->CurrentUIBase->itemBase)
          if (card) card->RestaurantType = type;
    ButtonManager->OnInitData(_cookerItemScriptsObjects);
    // The pictures are found by ItemName, so this has to wait until OnInitData has filled the
    // cards.
    ShowOwnPictures(*ButtonManager, type);
  }
  std::vector<Cook::CookerScrollItemBase*> cards;
  if (auto record = Cook::CookerScrollItemBase::Record(type)) {
    const auto& c = record->CookerData;
    // With a record there are four entries in the fixed order pot, iron plate, fryer, oven, and a
    // name that matches no card leaves a null in its place. Without a record the list stays empty.
    for (const std::string& name :
         {NameOf(c.Guo), NameOf(c.TieBanGuo), NameOf(c.YouZhaShaLo), NameOf(c.KaoXiang)})
      cards.push_back(OnGetTargetCookerItem(name, false));
  }
  if (auto* kitchen = Cook::CookManager::Current()) {
    kitchen->SetCookerDrawer(this);
    kitchen->InitCooker(cards, false);
  }
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  // The bar stays hidden until the choose-a-cooker lesson brings it out or SetCookerOutGuid ends
  // that lesson.
  if (ButtonManager && guide && !guide->IsGetCookerGuide) ButtonManager->GetObject().SetActive(false);
  clay::LogInfo("厨具抽屉: {} cards dealt", cards.size());
}

// Not a plain lookup: the card found is also told through OnPutSuccess that its cooker is placed.
// Card finds the same card without that step.
CookerShopItem* CookerManager::OnGetTargetCookerItem(const std::string& targetName, bool isForce) {
  if (!ButtonManager) return nullptr;
  for (auto& tab : ButtonManager->ButtonControls)
    if (tab && tab->CurrentUIBase)
      for (auto& card : tab->CurrentUIBase->itemBase)
        if (card && card->CurrentCookerItem.ItemName == targetName) {
          card->OnPutSuccess(true, isForce);
          return card.Get();
        }
  return nullptr;
}

CookerShopItem* CookerManager::Card(const std::string& name) const {
  if (!ButtonManager) return nullptr;
  for (auto& tab : ButtonManager->ButtonControls)
    if (tab && tab->CurrentUIBase)
      for (auto& card : tab->CurrentUIBase->itemBase)
        if (card && card->CurrentCookerItem.ItemName == name) return card.Get();
  return nullptr;
}

void CookerManager::StartCooker() {
  if (OpenButton) OpenButton->GetObject().SetActive(true);
  // This must come before HideCooker, which clears _isWork and would make OpenButtonContainer
  // return at once. With isForceOpen false only the tab is set; the final true does not move the
  // drawer.
  OpenButtonContainer(CurrentOpenCookerType, false, true, true);
  if (OpenButton)
    OpenButton->SetUpCallback(clay::Owned(this, &CookerManager::OnClickOpenButtonCallbackByHand));
  HideCooker();
  // Puts the bar straight at its hidden place, so that ShowCooker slides it in from there, from x
  // 447 to -447 with the default values.
  if (_buttonManagerTransform)
    _buttonManagerTransform->SetAnchoredPosition(
        {_cookerHidePosX, _buttonManagerTransform->AnchoredPosition().y});
  ShowCooker();
}

// Starts a slide in place of the one under way. Without MoveTrans there is nothing to move, and
// onArrive runs at once so that the steps tied to arrival still happen.
void CookerManager::SlideDrawer(float x, std::function<void()> onArrive) {
  _drawerTween.Kill();
  if (!MoveTrans) {
    if (onArrive) onArrive();
    return;
  }
  _drawerTween = clay::Tween::AnchorPosAxis(*MoveTrans, 0, x, kSlideSeconds);
  // The drawer's tween belongs to the drawer; its end runs only while this manager lives.
  if (onArrive) _drawerTween.OnComplete(clay::Owned(this, std::move(onArrive)));
}

// Toggles the drawer. Closing this way does not tell the kitchen that choosing has ended, unlike
// the toggle by hand. After ForceQuit one opening is swallowed: if a drag has shut the drawer and
// ForceQuit comes before it ends, the toggle at the drag's end clears _isForceQuit and the drawer
// stays shut.
void CookerManager::OnClickOpenButtonCallback() {
  if (_isOpening) {
    _isOpening = false;
    SlideDrawer(_closePosX, nullptr);
    if (OpenButton) OpenButton->SetCloseState();
    if (auto* shell = Shell()) shell->OnRemoveScreenButtonClickCallback();
  } else if (!_isForceQuit) {
    _isOpening = true;
    SlideDrawer(_openPosX, [this] {
      // Read on arrival, not when the slide starts. During the lesson a tap on the screen gets no
      // callback that would shut the drawer.
      if (!IsCookerGuiding)
        if (auto* shell = Shell())
          shell->OnSetScreenButtonClickCallback({this, &CookerManager::OnClickOpenButtonCallbackByHand});
    });
    if (OpenButton) OpenButton->SetOpenState();
    if (auto* kitchen = Cook::CookManager::Current()) {
      kitchen->OnOpenCookerChooser(false);
      kitchen->OnChooseCookerType(CurrentOpenCookerType);
    }
  } else {
    _isForceQuit = false;
  }
}

// The player's toggle does not look at _isForceQuit, so a tap opens the drawer even right after a
// forced close. Closing also ends the kitchen's choosing.
void CookerManager::OnClickOpenButtonCallbackByHand() {
  PlayTabSound();
  auto* kitchen = Cook::CookManager::Current();
  if (_isOpening) {
    _isOpening = false;
    SlideDrawer(_closePosX, nullptr);
    if (OpenButton) OpenButton->SetCloseState();
    if (kitchen) kitchen->OnCloseCookerChooser();
    if (auto* shell = Shell()) shell->OnRemoveScreenButtonClickCallback();
    if (kitchen) kitchen->EndChooseCooker();
    clay::LogInfo("这个是手动关闭啊啊啊");
  } else {
    _isOpening = true;
    SlideDrawer(_openPosX, [this] {
      if (!IsCookerGuiding)
        if (auto* shell = Shell())
          shell->OnSetScreenButtonClickCallback({this, &CookerManager::OnClickOpenButtonCallbackByHand});
    });
    if (OpenButton) OpenButton->SetOpenState();
    if (kitchen) {
      kitchen->OnOpenCookerChooser(true);
      kitchen->OnChooseCookerType(CurrentOpenCookerType);
    }
  }
}

void CookerManager::ForceQuit() {
  _isForceQuit = true;
  _isOpening = false;
  _drawerTween.Kill();
  // The drawer jumps shut without a slide and keeps its y.
  if (MoveTrans) MoveTrans->SetAnchoredPosition({_closePosX, MoveTrans->AnchoredPosition().y});
  if (OpenButton) OpenButton->SetCloseState();
  auto* kitchen = Cook::CookManager::Current();
  if (kitchen) kitchen->OnCloseCookerChooser();
  if (auto* shell = Shell()) shell->OnRemoveScreenButtonClickCallback();
  if (kitchen) kitchen->EndChooseCooker();
  clay::LogError("这个是强制关闭啊啊啊");
}

// Does nothing while the bar is out of work. Without isForceOpen the tab is set and isOpen is
// ignored. With it, the tab changes only for a kind other than the current one, and isOpen toggles
// the drawer, so a drawer that is already out would slide shut.
void CookerManager::OpenButtonContainer(Pantrovia::CookerType type, bool isForceOpen, bool isEnable,
                                        bool isOpen) {
  if (!_isWork) return;
  if (!isForceOpen) {
    if (ButtonManager) ButtonManager->OnOpenButton(type, isEnable);
    return;
  }
  if (type != CurrentOpenCookerType && ButtonManager) ButtonManager->OnOpenButton(type, isEnable);
  if (isOpen) OnClickOpenButtonCallback();
}

// Work stops as the slide begins, whereas ShowCooker allows it again only once the bar has
// arrived.
void CookerManager::HideCooker() {
  SetWorkable(false);
  _barTween.Kill(true);
  if (_buttonManagerTransform)
    _barTween = clay::Tween::AnchorPosAxis(*_buttonManagerTransform, 0, _cookerHidePosX, kSlideSeconds);
}

void CookerManager::ShowCooker() {
  _barTween.Kill(true);
  if (!_buttonManagerTransform) {
    SetWorkable(true);
    return;
  }
  _barTween = clay::Tween::AnchorPosAxis(*_buttonManagerTransform, 0, _cookerShowPosX, kSlideSeconds);
  // The callback holds a bare this, so OnDestroy has to go on killing _barTween.
  _barTween.OnComplete([this] { SetWorkable(true); });
}

void CookerManager::SetWorkable(bool isWork) {
  if (OpenButton) OpenButton->interactable = isWork;
  _isWork = isWork;
}

// Missing progress data counts as done, so no lesson starts without a place to record its end.
bool CookerManager::IsGuideDone() const {
  auto guide = PlayerStorageData::RestaurantProgressGuidData();
  return !guide || guide->IsGetCookerGuide;
}

void CookerManager::OpenCookerContainerInGuid(Pantrovia::CookerType type) {
  if (IsGuideDone()) return;
  if (auto* shell = Shell()) {
    shell->OnRemoveScreenButtonClickCallback();
    shell->ShowUnclockPanel();
  }
  // Set before the tab and the drawer are opened: the tab change reads it to lock cards, and the
  // drawer's arrival reads it to leave the screen tap unhooked.
  IsCookerGuiding = true;
  if (ButtonManager) {
    ButtonManager->GetObject().SetActive(true);
    // Goes to the tab bar directly, since OpenButtonContainer would refuse while _isWork is false.
    ButtonManager->OnOpenButton(type, false);
  }
  ShowCooker();
  // The call is a toggle, so a drawer that is already out must be left alone.
  if (!_isOpening) OnClickOpenButtonCallback();
  if (auto* kitchen = Cook::CookManager::Current())
    CharacterSoundControl::PlayClickCookerGuid(kitchen->ChefSex);
  if (auto* shell = Shell()) shell->HideUnclickPanel();
}

void CookerManager::ShowContainerInGuid() {
  if (ButtonManager) ButtonManager->GetObject().SetActive(true);
}

void CookerManager::SetContainerOutGuid(Pantrovia::CookerType cookerType) {
  if (ButtonManager)
    if (auto* tab = ButtonManager->Tab(int(cookerType)); tab && tab->CurrentUIBase)
      for (auto& card : tab->CurrentUIBase->itemBase)
        if (card) card->IsInGuidToLockItemCanClick = false;
  SetCookerGuidEnd();
}

// Ends the lesson for good: once the saved flag is set, IsGuideDone keeps
// OpenCookerContainerInGuid from starting it again. Cards are unlocked on all tabs, because each
// tab opened by code during the lesson had its own cards locked.
void CookerManager::SetCookerGuidEnd() {
  IsCookerGuiding = false;
  if (auto guide = PlayerStorageData::RestaurantProgressGuidData()) {
    guide->IsGetCookerGuide = true;
    PlayerStorageData::SetRestaurantProgressGuidData(guide);
  }
  if (ButtonManager)
    for (auto& tab : ButtonManager->ButtonControls)
      if (tab && tab->CurrentUIBase)
        for (auto& card : tab->CurrentUIBase->itemBase)
          if (card) card->IsInGuidToLockItemCanClick = false;
  CharacterSoundControl::StopHumanVoiceLoop();
  if (auto* kitchen = Cook::CookManager::Current()) kitchen->StopGuideChooseCooker();
}

void CookerManager::SetCookerOutGuid() {
  if (IsGuideDone()) return;
  // Lets OnEnable bring the tab bar back if it is found inactive when the drawer is next enabled.
  _isGuidEnd = true;
  SetCookerGuidEnd();
  if (ButtonManager) ButtonManager->GetObject().SetActive(true);
}

}  // namespace Pantrovia::Appliance
