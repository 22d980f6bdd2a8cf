#pragma once
// A restaurant on the world map. It mirrors the restaurant's record: a locked plot, a building site with
// its material bar, or the finished restaurant at its star level. Material in hand is poured in with a
// tap; the Japanese restaurant, once built, first fetches its content package behind a badge; a tap on
// a finished restaurant glides the camera to its door and goes in (at night while it rests).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/time/date_time.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/frontend/map/map_choice_click_item.h"
#include "game/frontend/map/mapchoice_down_control.h"

namespace Pantrovia::MapChoice {

class MapChoiceBuildingControl : public clay::Component {
 public:
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  Pantrovia::BuildingState BuildingState = Pantrovia::BuildingState::未解锁;
  Pantrovia::RestaurantLevel RestaurantLevel = Pantrovia::RestaurantLevel::零星;
  clay::Ref<clay::Object> LockBuildingObj;
  clay::Ref<clay::Object> BuildingObj;
  clay::Ref<clay::Object> UnLockBuildingObj;
  /// The finished restaurant at star levels 0 to 5.
  std::vector<clay::Ref<clay::Object>> BuildingImageObj;
  std::shared_ptr<clay::render::Material> GrayMat;
  clay::Ref<clay::Object> MaterialDoneEffect;
  clay::Ref<clay::Object> ToBuildingEffect;
  clay::Ref<clay::Object> ToCompleteEffect;
  /// Where the map's tutorial pointer goes.
  clay::Ref<clay::Transform> GuidEffectPoint;
  clay::Ref<MapChoiceClickItem> ClickItem;
  /// Where the camera glides when the restaurant is entered.
  glm::vec3 CameraTargetPoint{0};
  clay::Ref<MapchoiceDownControl> BuildingDownloadControl;
  clay::Ref<clay::Object> LockObj;
  clay::Ref<clay::Object> MatObj;
  clay::Ref<clay::Object> StarObj;
  clay::Ref<clay::Button> MatButton;
  clay::Ref<clay::Button> LockButton;
  std::vector<clay::Ref<clay::Image>> StarImages;
  clay::Ref<clay::Image> FillProgress;
  clay::Ref<clay::Text> FillText;
  /// Where the flying material icon lands.
  clay::Ref<clay::Transform> MatIconMoveTarget;
  int TargetCount = 51;

  // Run-time state the map reads and writes.
  bool _isCanClick = false;
  bool _isForceCancleClick = false;
  bool _isInDwonloadingState = false;
  bool _isInDownloadState = true;
  bool _isAutoEnter = false;
  int _currentCount = 0;

  void OnDestroy() override;

  void InitBuildingData();
  void Init();
  void OnClickItemCallback();
  void SetIsCanClick(bool value) { _isCanClick = value; }
  void SetClickCallback(clay::OwnedCallback<> callback) { _clickCallback = std::move(callback); }
  void RemoveClickCallback() { _clickCallback = nullptr; }
  bool HasClickCallback() const { return bool(_clickCallback); }
  void SetStarState(Pantrovia::RestaurantLevel level);
  void InitFillProgress();
  void SetFillProgress();
  void SetBuildingData();
  void SetDownStateAfterUnlockBuilding();
  void OnClickBuildingDownLoad();
  void OnClickDownloading();
  void StartBuildingDownload();
  void CompleteBuildingDownload();

  /// Whether the restaurant of `record` still rests: more than 10 s of its rest are left today.
  static bool OnJudgeIsInResting(const Data::Restaurant::RestaurantData& record);
  /// Seconds from `old` to `now`; -1 when `now` is on a later day, month or year.
  static int GetDeltaTime(const Tovaro::DateTime& old, const Tovaro::DateTime& now);

 private:
  void EnterRestaurant(bool checkRest);
  void GlideAndEnter(float duration, bool linear, std::function<void()> then);
  void BindButton(const clay::Ref<clay::Button>& button, clay::ListenerId& id);

  std::shared_ptr<Data::Restaurant::RestaurantData> _restaurantData;
  clay::OwnedCallback<> _clickCallback;
  clay::ListenerId _matListener = 0, _lockListener = 0;

 public:
  BOOST_DESCRIBE_CLASS(MapChoiceBuildingControl, (clay::Component),
                       (RestaurantType, BuildingState, RestaurantLevel, LockBuildingObj, BuildingObj,
                        UnLockBuildingObj, BuildingImageObj, GrayMat, MaterialDoneEffect, ToBuildingEffect,
                        ToCompleteEffect, GuidEffectPoint, ClickItem, CameraTargetPoint,
                        BuildingDownloadControl, LockObj, MatObj, StarObj, MatButton, LockButton, StarImages,
                        FillProgress, FillText, MatIconMoveTarget, TargetCount),
                       (), ())
};

}  // namespace Pantrovia::MapChoice
