#pragma once
// The capsule machine, shared by the mini-game lottery and the appliance lottery: it drops into view,
// its handle turns while the capsules tumble, one capsule rolls out to the front and shakes until it is
// tapped, then opens on what was drawn and puts itself back for the next draw. A tap is reported once a
// capsule (the gesture is off from the tap until the next capsule is armed) to the mini-game lottery,
// and 1.4 s later the opening: in a mini-game scene as the in-game opening, elsewhere as the select
// screen's, which does nothing.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/foundation/gesture/gesture_event.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Draw {

class EggMachineController : public clay::Component {
 public:
  /// How far the machine is lifted out of view, in its parent's units.
  static constexpr float kLift = 5;
  static constexpr float kDropSeconds = .5f;
  static constexpr float kSpinSeconds = 3.6f;
  static constexpr float kPresentSeconds = .5f;
  static constexpr float kOpenAfterTap = 1.4f;
  static constexpr glm::vec3 kShownPosition{0, -.61f, 0};

  clay::Ref<clay::Transform> EggMachineTransform;
  clay::Ref<clay::Animator> EggMachineAnim;
  std::vector<clay::Ref<clay::Object>> OutEggs;
  std::vector<clay::Ref<clay::Object>> PickedEggs;
  clay::Ref<clay::Transform> EggTrasform;
  clay::Ref<clay::Animator> EggAnim;
  clay::Ref<clay::Transform> OriEggParent;
  clay::Ref<clay::Transform> ShowEggPoint;
  clay::Ref<clay::Object> Mask, PreMask;
  clay::Ref<clay::ParticleSystem> EggMachineWorkEffect, OpenEggGetToolEffect, OpenEggGetEmptyEffect;

  void Awake() override;

  /// Brings the machine into view; `callback` runs once, when it has landed.
  void Show(std::function<void()> callback);
  /// Turns the handle and presents one capsule, armed for a tap 4.1 s later.
  void StartDraw();
  void OnClickEgg(clay::PointerEventData& e);
  void PlayGetSomethingEffect();
  void PlayGetEmptyEffect();
  void SwitchToUIMask();
  /// Takes the machine (or, with `onlyMachine`, only its first child) out of view at once.
  void HideMachine(bool onlyMachine);
  void RandomEgg();

  bool IsArmed() const { return _gesture && _gesture->Enabled(); }
  bool IsShown() const { return _shown; }

 private:
  clay::Routine DrawEgg();
  void ReportOpen();

  glm::vec3 _oriLocalPos{0};
  glm::vec3 _oriLocalRot{0};
  clay::Ref<GestureEvent> _gesture;
  clay::Ref<ShakeHint> _shakeEggHint;
  bool onliHideMachine = false;
  bool _shown = false;

 public:
  BOOST_DESCRIBE_CLASS(EggMachineController, (clay::Component),
                       (EggMachineTransform, EggMachineAnim, OutEggs, PickedEggs, EggTrasform, EggAnim,
                        OriEggParent, ShowEggPoint, Mask, PreMask, EggMachineWorkEffect, OpenEggGetToolEffect,
                        OpenEggGetEmptyEffect),
                       (), (onliHideMachine, _shown))
};

}  // namespace Pantrovia::Draw
