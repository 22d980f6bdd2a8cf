#pragma once
// The oven on the oven station: a door that opens and closes, a baking tray that slides from outside to
// the door and inside, a button the player holds to bake faster, and the effects a baking step shows
// (baking glow, burning smoke, the puff when the door opens on good or burnt food).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/foundation/gesture/gesture_event.h"

namespace Pantrovia::Cook {

class OvenCooker : public CookerBase {
 public:
  clay::Ref<clay::Transform> GestureHintPoint;
  clay::Ref<clay::Transform> BakingTrayParent;
  /// Local z of the tray holder: outside and hidden, at the door, inside.
  glm::vec3 BakingTrayParentZValues{1, 0.264f, -0.011f};
  clay::Ref<clay::Object> WorkEffect, BurnEffect, NormalOpenEffect, BurnOpenEffect;
  std::vector<clay::Ref<clay::Collider>> OvenColls;
  clay::Ref<GestureEvent> Button;
  /// Shown while the player should hold the button.
  clay::Ref<clay::Object> ButtonHintEffect;
  /// The door, hinged at its bottom edge, and how far it falls open (degrees about its x axis).
  clay::Ref<clay::Transform> Door;
  float DoorOpenAngle = 80;
  /// The button's cap, pressed in along its local z.
  clay::Ref<clay::Transform> ButtonCap;
  clay::Ref<clay::Object> Mesh;
  bool IsWorking = false;

  void Awake() override;
  void Start() override;

  void ResetOven();
  void SetButtonEventCallback(std::function<void()> pressCallback, std::function<void()> upCallback);
  void SetBakingTray(clay::Transform& tray);
  void OpenOven();
  void CloseOven(bool isDone);
  /// Opens, shows the holder outside and after 0.5 s slides it to the door in 0.4 s, then calls back.
  void GetReadyToBake(std::function<void()> callback);
  void PutBakingTrayIn();
  void GetBakingTrayOut();
  void PauseMove();
  void PlayMove();
  void UseCollider(bool isUse);
  void SetWorkState(bool isWork);
  void ShowButtonHint();
  void HideButtonHint();

  bool IsPressing() const { return _isPressing; }
  bool IsDoorOpen() const { return _isDoorOpen; }

 protected:
  void SetCookerMat() override;

 private:
  void OnButtonDown();
  void OnButtonUp();
  void MoveTray(float z, float seconds, float delay = 0);
  void TurnDoor(bool open);
  void PressCap(bool in);

  clay::Ref<clay::Animator> _ovenAnim;
  clay::Tween _bakeTrayTween, _doorTween, _readyCall, _closeSound;
  std::function<void()> _pressCallback, _upCallback;
  bool _isPressing = false;
  bool _isDoorOpen = false;
  bool _isPaused = false;

 public:
  BOOST_DESCRIBE_CLASS(OvenCooker, (CookerBase),
                       (GestureHintPoint, BakingTrayParent, BakingTrayParentZValues, WorkEffect, BurnEffect,
                        NormalOpenEffect, BurnOpenEffect, OvenColls, Button, ButtonHintEffect, Door,
                        DoorOpenAngle, ButtonCap, Mesh, IsWorking),
                       (), ())
};

}  // namespace Pantrovia::Cook
