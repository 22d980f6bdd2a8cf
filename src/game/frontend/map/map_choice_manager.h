#pragma once
// The world map, the hub between restaurant days: it shows the screen panel, brings the airship in,
// runs the building-material tutorial on the Japanese building, and leads to the mini-games through the
// airship once their package is on the device.
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include "engine/flow/routine.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/guid_data.h"
#include "game/frontend/map/map_choice_click_item.h"
#include "game/frontend/map/map_choice_scene_manager.h"
#include "game/frontend/map/mapchoice_down_control.h"
#include "game/littlegame/little_game_start_manager.h"

namespace Pantrovia::MapChoice {

class MapChoiceManager : public Singleton<MapChoiceManager> {
 public:
  clay::Ref<LittleGameStartManager> StartUIManamer;
  clay::Ref<MapChoiceSceneManager> SceneManager;
  /// The airship's tap target; rebound as the entrance changes state.
  clay::Ref<MapChoiceClickItem> LittleGameClickItem;
  /// The airship's download badge.
  clay::Ref<MapchoiceDownControl> littlegameDownLoadControl;

  /// The tutorial record, read from the save at the first frame.
  std::shared_ptr<Data::Guid::MaterialGuidData> MaterialGuidData =
      std::make_shared<Data::Guid::MaterialGuidData>();
  bool _isCanClickFly = false;
  bool _isClickGuid = false;
  bool _isAutoEnterLittlegame = false;
  /// The parental gate's show operation (a success and a failure action), bound on first need.
  std::function<void(std::function<void()>, std::function<void()>)> Verification;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void InitMaterialGuid();
  void OnJudgeNormalStar();
  void SetIsCanClickFly(bool value) { _isCanClickFly = value; }
  void InitVerificationData();
  void SetLittlegameGuid();
  void SetLittlegameEnterWithNoGuid();
  void OnClickLittleGameItemNormal();
  void OnClickLittlegameItemInGuid();
  void OnClickLittlegameItemInDownloading();
  void StartLittlegameDownLoad();
  void CompleteLittlegameDownload();
  void AutoShowLittlegameEnter();

 private:
  clay::Routine ShowScreenPanel();
  /// Binds the airship's tap to one of the three handlers.
  void BindAirship(void (MapChoiceManager::*handler)());
  void EntranceAtStart();
  void AllBuildingsTappable(bool value);
  bool _isInitVerication = false;

 public:
  BOOST_DESCRIBE_CLASS(MapChoiceManager, (clay::Component),
                       (StartUIManamer, SceneManager, LittleGameClickItem, littlegameDownLoadControl), (), ())
};

}  // namespace Pantrovia::MapChoice
