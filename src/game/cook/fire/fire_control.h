#pragma once
// Fires in the restaurant kitchen. A heat step left too long on a station whose cooker is not of the best
// grade raises the alarm (a red shine and a siren) and then catches fire: the kitchen stops, the other
// steps wait, the burnt step is lost, and a panel offers the chef to put it out, or the player fights it
// with the extinguisher while it spreads from station to station. When every station burns at once the
// guests run out, the firemen come and the day ends with its settlement.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <utility>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/audio/audio_keys.h"

namespace Pantrovia {
class CommonUIButtonBase;
}

namespace Pantrovia::Cook {

class CookPlaceBase;
class FireExtinguisher;
class FireProgressBar;

class FireControl : public Singleton<FireControl> {
 public:
  static constexpr const char* kAlarmLoop = AudioKeys::Effect::CTXS14001;
  static constexpr const char* kBurningLoop = AudioKeys::Effect::CTXS14003;

  clay::Ref<clay::Object> CaughtFireHintPanel;
  clay::Ref<CommonUIButtonBase> PutOutFireForFreeBtn, SkipFreeBtn, PutOutFireForFreeGuideBtn;
  clay::Ref<clay::Image> BackPanelImg;
  clay::Ref<clay::Object> ShineRedEffect, BlockBoard;
  /// Template of the big-fire look while the guests run away.
  std::string BigFireAtmosphere;
  /// Screen strips (pixels) that scroll the camera while the extinguisher is dragged into them.
  float Left = 200, Right = 150;

  // ---- what the stations tell ----
  void StartFireAlarm(CookPlaceBase* cookPlace);
  void AllClear(CookPlaceBase* cookPlace);
  void StopCheckCookPlace(CookPlaceBase* cp);
  void GetOnFire(CookPlaceBase* cookPlace);
  int FireHintCount() const { return int(_almostGetFirePlaceList.size()); }
  /// Hands out the extinguisher under the prop camera.
  void GetFireExtinguisher();

  bool IsCaughtFire() const { return _isCaughtFire; }
  bool IsPutOutBySelf() const { return _isPutOutBySelf; }
  /// A station burning in hand mode and its fire-out bar.
  using BurningStation = std::pair<clay::Ref<CookPlaceBase>, clay::Ref<FireProgressBar>>;
  /// The stations burning in hand mode, in the order they caught fire (so whatever is done to each in
  /// turn is done in the same order in every run).
  const std::vector<BurningStation>& BurningStations() const { return _fireDic; }
  FireExtinguisher* Extinguisher() const;

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCaughtFireHintPanel();
  void ShowCaughtFireHintPanelWithGuid();
  void HideCaughtFireHintPanel();
  void RemoveAllbuttonClick();
  void OnClickPutOutFireForFreeBtn();
  void OnClickSkipBtn();
  void PutFireBySelf();
  void InitFireBar(bool isFirst);
  void OnFireExtinguisherDrag(float screenPosX, float deltaX);
  void OnFireExtinguisherSprayOnCookPlace(CookPlaceBase* cp);
  void OnFireExtinguisherUp();
  void OnPutOutFire(FireProgressBar* bar);
  void FinishPuttingOutFire();
  void PutOutFireCookTalk(std::function<void()> callback);
  void AfterFireMan();
  void DoneRepair();
  void ShowPanelAfterPause();
  clay::Routine CookPutOutFire();
  clay::Routine WaitForFireMan();
  clay::Routine CustomerRunAway();
  clay::Routine FireManPutOutFire();

  bool _isCaughtFire = false;
  bool _isPutOutBySelf = false;
  bool _isPutOutFreeGuide = false;
  std::vector<clay::Ref<CookPlaceBase>> _almostGetFirePlaceList;
  std::vector<BurningStation> _fireDic;
  std::vector<BurningStation>::iterator FindBurning(CookPlaceBase* station);
  clay::Ref<CookPlaceBase> _currentGetOnFirePlace, _currentPuttingOutPlace;
  clay::Ref<clay::Object> _currentFire, _atmosphere;
  clay::Ref<FireExtinguisher> _fireExtinguisher;
  clay::Ref<clay::Camera> _worldCamera;
  glm::vec2 _cameraRange{0};
  std::vector<clay::ListenerId> _listeners;

 public:
  BOOST_DESCRIBE_CLASS(FireControl, (clay::Component),
                       (CaughtFireHintPanel, PutOutFireForFreeBtn, SkipFreeBtn, PutOutFireForFreeGuideBtn,
                        BackPanelImg, ShineRedEffect, BlockBoard, BigFireAtmosphere, Left, Right),
                       (), ())
};

}  // namespace Pantrovia::Cook
