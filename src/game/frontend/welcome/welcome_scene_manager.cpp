/*
 * Runs one scene in two modes, picked in StartMode from a flag in RestaurantCommonData: the title
 * with its start button, or the chef editor opened directly. The title plays as a timed chain of
 * tweens, and ClickPanel swallows touches until the chain ends. The start button grants the
 * cookers earned by full collections, then routes by the saved progress to the chef choice here or
 * to another scene. CurrentSceneType follows the page on view so that leaving can end the matching
 * analytics event. Button listeners are bound per mode and dropped in OnDisable.
 */
#include "game/frontend/welcome/welcome_scene_manager.h"

#include <boost/describe.hpp>

#include <array>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/scene/transform.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/app/dont_destory_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/frontend/chef/customization_select.h"
#include "game/frontend/download/yumbria_downloader.h"
#include "game/progression/collect_draw_piece_control.h"
#include "product/native/open_protocol.h"
#include "product/parent/plugin_game_center.h"
#include "product/welcome/kq_product_app_control.h"
#include "ui/math_validation/math_validation.h"

namespace Pantrovia {

using Data::StorageData::PlayerStorageData;

namespace {

struct PrivacyArgs {
  bool isVertical = false;
};
BOOST_DESCRIBE_STRUCT(PrivacyArgs, (), (isVertical))

void SetShown(const clay::Ref<clay::Button>& b, bool shown) {
  if (b) b->GetObject().SetActive(shown);
}

// The prizes whose complete collection gives cookers for good, with the report of each and whether
// the cooker is the Western (0), the Japanese (1) or both restaurants' (2).
struct CollectionGrant {
  DrawItemType type;
  EventCollectType report;
  const char* cooker;
  // For 0 and 1 the value is also the index into `records` in GrantCollectedCookers, so the two
  // orders must stay the same.
  int restaurants;
};
constexpr std::array<CollectionGrant, 6> kGrants{{
    {DrawItemType::高级锅, EventCollectType::高级锅集满情况, "A级锅", 2},
    {DrawItemType::高级烤箱, EventCollectType::高级烤箱集满情况, "A级烤箱", 2},
    {DrawItemType::高级铁板, EventCollectType::高级铁板集满情况, "A级铁板锅", 2},
    {DrawItemType::高级炸篮, EventCollectType::高级炸篮集满情况, "A级油炸沙漏", 2},
    {DrawItemType::西式可乐机, EventCollectType::西式可乐机集满情况, "饮料机", 0},
    {DrawItemType::日式清酒壶, EventCollectType::日式清酒壶集满情况, "饮料机", 1},
}};

}  // namespace

void WelcomeSceneManager::Awake() {
  Singleton<WelcomeSceneManager>::Awake();
  if (ClickPanel) ClickPanel->SetActive(true);
}

void WelcomeSceneManager::OnEnable() {
  // Without the Started test the first enabling would run the mode twice, once here and once from
  // Start.
  if (Started()) StartMode();
}

void WelcomeSceneManager::Start() { StartMode(); }

void WelcomeSceneManager::StartMode() {
  clay::Input::SetMultiTouchEnabled(false);
  if (RestaurantCommonData::IsToCharacterChooseScene)
    StartCharacterChoose();
  else
    StartNormalWelcomeScene();
}

// Only one mode's buttons are bound at a time; the others still have id 0, for which Unbind
// removes nothing. The start button is not in the list because it takes a single callback instead
// of a listener.
void WelcomeSceneManager::OnDisable() {
  Unbind(HomeUIButton, _home);
  Unbind(CountUIButton, _count);
  Unbind(AgreenMentButton, _agreement);
  Unbind(ReturnUIButton, _return);
}

void WelcomeSceneManager::Bind(const clay::Ref<clay::Button>& button, clay::ListenerId& id,
                               void (WelcomeSceneManager::*action)()) {
  if (!button) return;
  // Removing the old listener first lets a mode start again without a press firing the action
  // twice.
  Unbind(button, id);
  id = button->onClick.Add(clay::Owned(this, action));
}

void WelcomeSceneManager::Unbind(const clay::Ref<clay::Button>& button, clay::ListenerId& id) {
  if (button && id) button->onClick.Remove(id);
  // Zero marks the slot as unbound, so a second Unbind does nothing.
  id = 0;
}

void WelcomeSceneManager::StartNormalWelcomeScene() {
  Tovaro::Product::KQProductAppControl::Ins().StartWelcomeScene();
  DontDestoryManager::Instance()->Init();
  YumbriaDownloader::Instance()->Init();
  // Once a run, so the Japanese restaurant can always be built from what the player holds.
  RestaurantCommonData::CheckData();
  // Cleared before the event goes out, so running this mode again does not begin the page a second
  // time while the flag stays false.
  if (RestaurantCommonData::isFirstEnterWelcomeScene) {
    RestaurantCommonData::isFirstEnterWelcomeScene = false;
    CollectingManager::SendEventBegin(EventCollectType::play页面);
  }
  CurrentSceneType = EventCollectType::play页面;
  if (StarButton) {
    StarButton->SetClickCallback(clay::Owned(this, &WelcomeSceneManager::StartButtonOnClick));
    StarButton->SetOriScale(glm::vec3(1));
    _startShakeHint = StarButton->GetObject().GetOrAddComponent<ShakeHint>();
  }
  SetShown(HomeUIButton, true);
  Bind(HomeUIButton, _home, &WelcomeSceneManager::HomeOnClick);
  SetShown(CountUIButton, true);
  Bind(CountUIButton, _count, &WelcomeSceneManager::CountOnClick);
  // Emptied before refilling: after a second enabling the list would otherwise hold each item
  // twice, and the last-item test in SetItemShow counts on its size.
  _itemTrans.clear();
  if (ItemAll)
    for (size_t i = 0; i < ItemAll->GetObject().ChildCount(); ++i)
      _itemTrans.emplace_back(&ItemAll->GetObject().Child(i).GetTransform());
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM05);
  StartGame();
  if (auto* gate = Tovaro::Orn::MathValidation::Ins()) {
    clay::Ref<Tovaro::Orn::MathValidation> held(gate);
    // The gate is held by reference and tested at each call, so an operation kept past the gate's
    // life does nothing.
    Verification = [held](std::function<void()> success, std::function<void()> failed) {
      if (held) held->Show(std::move(success), std::move(failed));
    };
    gate->InitTitle(Tovaro::Orn::ValidationType::通用);
  }
}

void WelcomeSceneManager::StartGame() {
  Bind(AgreenMentButton, _agreement, &WelcomeSceneManager::ClickPrivateAgreenMentManual);
  SetShown(AgreenMentButton, true);
  // The button, the items and the logo all shrink to nothing first, since the tweens only grow
  // them from there to full size.
  if (StarButton) StarButton->GetTransform().SetLocalScale(glm::vec3(0));
  for (auto& item : _itemTrans)
    if (item) item->SetLocalScale(glm::vec3(0));
  if (LogalTrans) {
    LogalTrans->SetLocalScale(glm::vec3(0));
    clay::Tween::Scale(*LogalTrans, 1, 0.5f).SetEase(clay::Ease::OutBounce).SetDelay(0.5f);
  }
  // The logo's own tween waits 0.5 s, so the items leave it 0.1 s after it begins to grow.
  clay::DelayedCall(this, 0.6f, [this] {
    for (size_t i = 0; i < _itemTrans.size(); ++i)
      if (_itemTrans[i]) SetItemShow(*_itemTrans[i], int(i));
  });
}

void WelcomeSceneManager::SetItemShow(clay::Transform& item, int index) {
  // The resting place must be read before the item is moved onto the logo, as it is the target of
  // the flight back.
  glm::vec3 own = item.Position();
  if (LogalTrans) item.SetPosition(LogalTrans->Position());
  // Each item starts 0.03 s after the one before: index 4 waits 0.12 s and lands 0.62 s after the
  // burst begins.
  float delay = float(index) * 0.03f;
  clay::Tween::Move(item, own, 0.5f).SetEase(clay::Ease::OutBounce).SetDelay(delay);
  auto grow = clay::Tween::Scale(item, 1, 0.5f).SetEase(clay::Ease::OutBounce).SetDelay(delay);
  // Only the highest index goes on. With five items that is index 4, whose delay is the longest,
  // so the button appears when the others are already down.
  if (index + 1 != int(_itemTrans.size())) return;
  // The last item down brings the start button in.
  grow.SetOwner(this).OnComplete([this] {
    if (!StarButton) return;
    clay::Tween::Scale(StarButton->GetTransform(), 1, 0.3f)
        .SetEase(clay::Ease::OutBounce)
        .SetDelay(0.3f)
        .SetOwner(this)
        .OnComplete([this] {
          // The wiggle and the release of input wait for the button's full size, 0.6 s after the
          // last item has grown.
          if (_startShakeHint) _startShakeHint->StartShakeLoop({});
          if (ClickPanel) ClickPanel->SetActive(false);
        });
  });
}

void WelcomeSceneManager::ClickPrivateAgreenMentManual() {
  Tovaro::Product::OpenProtocol::Invoke("business/showWebPrivacyAgreement", PrivacyArgs{});
}

void WelcomeSceneManager::CountOnClick() {
  if (auto* gate = Tovaro::Orn::MathValidation::Ins()) gate->SetIsCanClickFromOut(false);
  // Verification is filled by the title mode only when a gate exists; calling the empty function
  // would throw std::bad_function_call.
  if (!Verification) {
    clay::LogError("验证失败啊");
    return;
  }
  Verification([] { Tovaro::Product::PluginGameCenter::ShowUserInfo(); },
               [] { clay::LogError("验证失败啊"); });
}

// Adds each complete collection's cooker to the records it belongs to, then sorts out and stores
// both records, even when nothing was complete. With 高级锅 and 西式可乐机 complete, "A级锅" goes to both
// restaurants, "饮料机" to the Western one alone, and the result is 2.
int WelcomeSceneManager::GrantCollectedCookers() {
  std::shared_ptr<Data::Restaurant::RestaurantData> records[] = {PlayerStorageData::WesternRestaurantData(),
                                                                 PlayerStorageData::JapaneseRestaurantData()};
  int complete = 0;
  for (const CollectionGrant& g : kGrants) {
    if (!CollectDrawPieceControl::IsItemCollectAll(g.type)) continue;
    CollectingManager::SendEvent(g.report);
    ++complete;
    for (int r = 0; r < 2; ++r)
      if (g.restaurants == 2 || g.restaurants == r)
        records[r]->CookerData.UnLockUseForeverCookerNameList.push_back(g.cooker);
  }
  for (auto& record : records) record->CookerData.SortOutUnlockSeniorCookerList();
  PlayerStorageData::SetWesternRestaurantData(records[0]);
  PlayerStorageData::SetJapaneseRestaurantData(records[1]);
  return complete;
}

void WelcomeSceneManager::StartButtonOnClick() {
  CollectingManager::SendEvent(EventCollectType::play按钮_点击);
  CollectingManager::SendEventEnd(EventCollectType::play页面);
  std::string network;
  switch (clay::Network::Reachability()) {
    case clay::Reachability::Wifi:
      network = "wifi";
      break;
    case clay::Reachability::Carrier:
      network = "移动数据";
      break;
    case clay::Reachability::None:
      network = "无网络";
      break;
  }
  CollectingManager::SendEvent(EventCollectType::进入游戏时_玩家网络状态, network);
  // The grant runs while the argument is built, so the reports of the single collections go out
  // before this total. It also has to come before the routing below, which may leave the scene.
  CollectingManager::SendEvent(EventCollectType::碎片道具集满, std::to_string(GrantCollectedCookers()));
  if (ClickPanel) ClickPanel->SetActive(true);
  if (_startShakeHint) _startShakeHint->StopShakeLoop();

  // A new player stays in this scene: the chefs are shown and the camera moves to them in 0.5 s,
  // with touches swallowed until it arrives.
  if (PlayerStorageData::IsFirstEnterGame()) {
    CollectingManager::SendEventBegin(EventCollectType::角色选择页面);
    CurrentSceneType = EventCollectType::角色选择页面;
    SetShown(CountUIButton, false);
    SetShown(AgreenMentButton, false);
    ShowSelectCharacter();
    if (MainCamera) {
      clay::Tween::LocalMoveY(*MainCamera, kSelectHeight, 0.5f).SetOwner(this).OnComplete([this] {
        AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09032);
        if (ClickPanel) ClickPanel->SetActive(false);
      });
    }
  } else if (PlayerStorageData::WesternRestaurantData()->RestaurantLevel != RestaurantLevel::零星) {
    RestaurantCommonData::ChangeSceneToMaoChoice();
  } else {
    CollectingManager::SendEventBegin(EventCollectType::西餐厅);
    RestaurantCommonData::ChangeSceneToWesternInside();
  }
  // Reached from all three branches, including the one that stays here for the chef choice.
  Tovaro::Product::KQProductAppControl::Ins().EndWelcomeScene();
}

void WelcomeSceneManager::StartCharacterChoose() {
  AudioPlayManager::PlayBackGround(AudioKeys::BGM::BGM05);
  // The request is used up here, so the next enabling falls back to the title unless the flag is
  // set again.
  RestaurantCommonData::IsToCharacterChooseScene = false;
  SetShown(CountUIButton, false);
  SetShown(AgreenMentButton, false);
  if (ClickPanel) ClickPanel->SetActive(false);
  SetShown(ReturnUIButton, true);
  Bind(ReturnUIButton, _return, &WelcomeSceneManager::BackOnClickToMapChoice);
  CurrentSceneType = EventCollectType::角色编辑页面;
  if (MainCamera) {
    glm::vec3 at = MainCamera->LocalPosition();
    // Only the height changes, and at once: this mode has no title to travel from, so it skips the
    // camera tween of StartButtonOnClick.
    MainCamera->SetLocalPosition({at.x, kSelectHeight, at.z});
  }
  ShowSelectCharacter();
  if (SelectCharacter)
    SelectCharacter->SelectCharacterInMaochoice(PlayerStorageData::PlayerCharacterData()->Sex);
}

// The panel goes up first so that further presses are swallowed while the scene is being left. The
// event ended is the title's or, after the start button led to the chef choice, that page's.
void WelcomeSceneManager::HomeOnClick() {
  if (ClickPanel) ClickPanel->SetActive(true);
  CollectingManager::SendEventEnd(CurrentSceneType);
  RestaurantCommonData::OnClickHomeButton();
}

void WelcomeSceneManager::BackOnClickToMapChoice() {
  if (ClickPanel) ClickPanel->SetActive(true);
  CollectingManager::SendEventEnd(CurrentSceneType);
  RestaurantCommonData::OnClickReturnButton();
}

void WelcomeSceneManager::ShowSelectCharacter() {
  for (auto& o : SelectCharacterObj)
    if (o) o->SetActive(true);
}

}  // namespace Pantrovia
