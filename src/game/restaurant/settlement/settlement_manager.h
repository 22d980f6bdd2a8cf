#pragma once
// The day's settlement, the last step of a restaurant day. A copy of the chef presents two bars, the
// cleaned days and the customers served (both counted over the restaurant's life against the star
// level's target), over live views of the day's cleaning and of the customers lined up; then the star
// row plays and, with both bars full, the restaurant rises a star with a medal flying from the row into
// the room, or closes for the night. Either way it leaves for the restaurant's outside scene.
#include <boost/describe.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/raw_image.h"
#include "game/clean/cleaner_split_screen_control.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/restaurant/settlement/settlement_progress_control.h"
#include "game/restaurant/settlement/settlement_star_control.h"

namespace Pantrovia {

class SettlementManager : public clay::Component {
 public:
  static constexpr const char* kMusic = AudioKeys::BGM::BGM24;
  /// Cleaning tasks a day has.
  static constexpr int kCleanTasks = 5;

  clay::Ref<SettlementProgressControl> CustomerProgressCtrl;
  clay::Ref<SettlementProgressControl> ClearningProgressCtrl;
  clay::Ref<SettlementStarControl> StarControl;
  clay::Ref<SettlementCoinControl> CoinControl;
  clay::Ref<clay::Object> StarMoveEffect;
  clay::Ref<clay::Object> MedalMoveEffect;
  clay::Ref<Clean::CleanSettlementPanelControl> CleanSettlementPanel;
  clay::Ref<clay::Transform> CharacterShowPoint;
  /// The picture the presenter's stage is filmed into. The stage (a camera and the CharacterShowPoint,
  /// when the panel names none) is made far from the room when the panel wakes, outside the canvas.
  clay::Ref<clay::RawImage> PresenterView;
  clay::Ref<clay::Transform> ProgreeeShowPoint;
  clay::Ref<clay::Transform> MedalShowPoint;
  clay::Ref<clay::Transform> MedalMovePoint;
  clay::Ref<clay::Object> MaskImage;
  /// The medal's flight scales (200 at the star, 1500 at the top, 850 on landing) are for a medal a
  /// tenth of a metre across; this scales them to the medal models'.
  float MedalScale = .25f;
  clay::AnimationCurve Curve{"", "", {{0, 0, 0, 0}, {1, 1, 0, 0}}};

  /// Runs the whole settlement once; `isForceEnd` when a kitchen fire ended the day.
  void StartSettlement(bool isForceEnd);
  void ShowUI();
  void PlayNormalEnd();

  void Awake() override;
  void OnDestroy() override;

  /// What the run reached, for tests and the driver: "开始", "展示", "星星", "升星", "歇业", "离开".
  const std::string& Stage() const { return _stageName; }
  int CompleteCount() const { return _CompleteCount; }
  /// The scene the settlement left for ("" before it left, or for a type without an outside scene).
  const std::string& LeftFor() const { return _leftFor; }

 private:
  clay::Routine Presentation();
  void OnSettlementCallback();
  void StarRise();
  clay::Routine MedalFlight();
  clay::Routine NightClose();
  /// After a day without a star the restaurant rests before the next one (never on a lesson day).
  void BeginRest();
  void ChangeScene(bool isAscend);
  void SetStage(const char* stage);
  Configs::Character::CharacterSex Sex() const;
  Character::CharacterControl* SceneChef() const;
  SettlementProgressControl* Bar(SettlementProgressType type) const;

  RestaurantType _restaurantType = RestaurantType::西式;
  RestaurantLevel _currentRestaurantLevel = RestaurantLevel::零星;
  float _endCameraMoveDeltaZ = 0;
  int _CompleteCount = 0;
  bool _isForceEnd = false;
  int _currentTarget = 2;
  int _tempCount = 0;
  clay::Ref<SettlementProgressControl> _tempSettlementProgressControl;
  clay::Ref<Character::CharacterControl> _presenter;
  std::string _stageName;
  std::string _leftFor;
  clay::Ref<clay::Object> _stage;

 public:
  BOOST_DESCRIBE_CLASS(SettlementManager, (clay::Component),
                       (CustomerProgressCtrl, ClearningProgressCtrl, StarControl, CoinControl, StarMoveEffect,
                        MedalMoveEffect, CleanSettlementPanel, CharacterShowPoint, PresenterView,
                        ProgreeeShowPoint, MedalShowPoint, MedalMovePoint, MaskImage, MedalScale, Curve),
                       (), ())
};

}  // namespace Pantrovia
