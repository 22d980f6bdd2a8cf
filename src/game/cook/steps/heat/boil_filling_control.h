#pragma once
// Pot steps that need something put in before the dial runs: the player drags a container (a box of
// cream, a can of salt) over the pot and holds it there for three seconds in all; then the container
// rises away and the pot cooks as any other. Held outside the pot it stops pouring; let go too early it
// flies back and waits, wiggling, and the pouring already done counts.
#include <boost/describe.hpp>

#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "game/cook/steps/heat/boil_control.h"
#include "game/foundation/gesture/drag_object_gesture.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {

class BoilWithFillingControl : public BoilControl {
 public:
  static constexpr float kPourSeconds = 3;
  static constexpr float kRise = 1;
  /// The layer the dragged container is on while held.
  static constexpr int kDragLayer = 4;

  clay::Ref<clay::Transform> CircleCenter;
  /// How far (across the worktop) the container may be from CircleCenter and still pour.
  float Radius = 0.1f;

  void OnAwake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void SetDone(float score) override;
  void DestroyStep() override;
  void GetInPot() override;
  void ShowGestureHint() override;
  /// Before the pour, the container dragged over the pot (or held there); then the stirring.
  bool ShowIdleHint() override;

  void OnDownContainer();
  void OnDragContainer();
  void OnDropContainer();

  float PourTime() const { return _pourTime; }
  bool IsPouring() const { return _isPouring; }
  bool IsDonePour() const { return _isDonePour; }
  bool IsContainerGone() const { return !Container(); }
  clay::Transform* Container() const;

 protected:
  virtual clay::Ref<clay::Transform>& ContainerRef() = 0;
  virtual void OnStartPour() {}
  /// Every frame of pouring, after the time is counted.
  virtual void OnPourProgress() {}
  virtual void OnStopPour(bool /*dropped*/) {}
  virtual void OnPourDone() {}
  virtual void OnContainerLanded() {}
  virtual const char* ShakeSound() const { return nullptr; }
  void OnStepEnded() override;
  void RemoveContainer();
  void StartShake(bool withSound);

  clay::Ref<DragObjectGesture> _dragObjGesture;
  clay::Ref<ShakeHint> _shakeHint;
  glm::vec3 _oriPos{0};
  glm::vec3 _oriRot{0};
  float _pourTime = 0;
  bool _isPouring = false;
  bool _isDonePour = false;
  bool _isLanded = false;

 public:
  BOOST_DESCRIBE_CLASS(BoilWithFillingControl, (BoilControl), (CircleCenter, Radius), (), ())
};

/// Cream poured into the potato soup; the soup turns creamy as it pours and, when it burns, the creamy
/// soup browns on its own burn look.
class BoilWithCreamControl : public BoilWithFillingControl {
 public:
  clay::Ref<clay::Transform> CreamBox;
  std::shared_ptr<clay::render::Material> MilkPotatoToBurnMat;
  clay::Ref<clay::ParticleSystem> PourEffect;
  /// The box's tilt while it pours.
  glm::vec3 PourAngles{50, 78, -21};

  void OnStartColor(BarBlockColor color) override;
  void UpdateMat(float percent);
  clay::render::Material* CurrentMat() const { return _currentMat.get(); }

 protected:
  clay::Ref<clay::Transform>& ContainerRef() override { return CreamBox; }
  void OnAwake() override;
  void OnStartPour() override;
  void OnStopPour(bool dropped) override;
  void OnPourDone() override;
  void OnPourProgress() override { OnDragProgress(); }
  const char* ShakeSound() const override;
  void OnDragProgress();

  std::shared_ptr<clay::render::Material> _currentMat;
  float _matFactorStart = 0;
  bool _isBurnStage = false;

 public:
  BOOST_DESCRIBE_CLASS(BoilWithCreamControl, (BoilWithFillingControl),
                       (CreamBox, MilkPotatoToBurnMat, PourEffect, PourAngles), (), ())
};

/// Salt shaken into the stew from a can.
class BoilWithSaltControl : public BoilWithFillingControl {
 public:
  clay::Ref<clay::Transform> SaltCan;
  clay::Ref<clay::Animator> SaltCanAnim;
  clay::Ref<clay::ParticleSystem> SaltEffect;
  /// The can's tilt while it shakes salt out.
  glm::vec3 PourAngles{0, 0, 115};

 protected:
  clay::Ref<clay::Transform>& ContainerRef() override { return SaltCan; }
  void OnStartPour() override;
  void OnStopPour(bool dropped) override;
  void PlaySaltSound();

  clay::Tween _saltSound;

 public:
  BOOST_DESCRIBE_CLASS(BoilWithSaltControl, (BoilWithFillingControl),
                       (SaltCan, SaltCanAnim, SaltEffect, PourAngles), (), ())
};

/// Rice in a steamer over the pot: the steamer's lid waits above it, wiggling, and must be dragged onto
/// the steamer first; once it sits the rice steams, the steamer rattles on the pot and pressing the pot
/// speeds the dial. There is no stirring and no stir hint. A lid dropped anywhere but on the steamer flies
/// back and waits again.
class BoilRiceControl : public BoilControl {
 public:
  /// The layer of the steamer's seat for the lid: a drop on a collider there seats the lid.
  static constexpr int kLidSeatLayer = 31;
  static constexpr int kDragLayer = 4;
  static constexpr float kRise = 1, kSlideSeconds = 0.3f, kSeatSeconds = 0.3f, kBackSeconds = 0.3f;
  static constexpr float kRattleEvery = 0.04f;

  clay::Ref<clay::Transform> Steamer;
  clay::Ref<clay::Transform> SteamerLid;
  /// Where the lid sits on the steamer (a child of the steamer).
  clay::Ref<clay::Transform> LidSeat;
  /// The lid's attention shake.
  clay::Ref<ShakeHint> _shakeHint;
  /// The steam over the steamer once its lid sits.
  clay::Ref<clay::ParticleSystem> SteamEffect;
  /// The rattle's largest hop (cm) of the steamer on the pot.
  float ShakeStrength = 0.25f;

  void OnAwake() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void ReStart() override;
  void Suspend() override;
  void GoOn() override;
  void GetFocus() override;
  void ShowGestureHint() override {}
  void HideGestureHint() override {}
  /// Before the lid sits, the lid dragged onto the steamer.
  bool ShowIdleHint() override;

  bool IsLidOn() const { return _isLidOn; }
  /// The lid has come down and waits to be carried onto the steamer.
  bool IsLidWaiting() const { return _isLidReady && !_isLidOn; }
  bool IsRattling() const { return _isRattling; }
  int LidReturns() const { return _lidReturns; }

 protected:
  void OnStepEnded() override;

 private:
  void OnDownLid();
  void OnDropSteamerLid(glm::vec2 screen);
  void SeatLid();
  clay::Routine ShakerSteamer();
  void StartLidShake();

  clay::Ref<DragObjectGesture> _dragObjGesture;
  glm::vec3 _oriPos{0};
  glm::vec3 _steamerRest{0};
  bool _isLidReady = false;
  bool _isLidOn = false;
  bool _isRattling = false;
  int _lidReturns = 0;

 public:
  BOOST_DESCRIBE_CLASS(BoilRiceControl, (BoilControl),
                       (Steamer, SteamerLid, LidSeat, _shakeHint, SteamEffect, ShakeStrength), (), ())
};

}  // namespace Pantrovia::Cook
