#pragma once
// A station of the kitchen: the cutting board, the drink station, or a cooker station (pot, iron plate,
// deep fryer, oven). It tells a tap from a drag of the camera row, holds the cooker that stands on it,
// runs one step at a time, counts a use of its cooker when a step ends, and holds its fire state.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/cook/cook_type.h"
#include "game/cook/kitchen/cooker_base.h"
#include "game/cook/kitchen/put_cooker_mark.h"

namespace Pantrovia::Cook {

class CookStepControlBase;
class CookerScrollItemBase;

// Usable, lacks its cooker, working.
enum class CookPlaceState : int32_t { 可用 = 0, 缺少厨具 = 1, 正在工作 = 2 };
BOOST_DESCRIBE_ENUM(CookPlaceState, 可用, 缺少厨具, 正在工作)

class CookPlaceBase : public clay::Component,
                      public clay::IPointerDownHandler,
                      public clay::IDragHandler,
                      public clay::IPointerUpHandler {
 public:
  /// A sideways movement above this many pixels is a drag of the camera row, not a tap.
  static constexpr float kTapSlop = 2;

  CookPlaceState CurrentState = CookPlaceState::可用;
  Pantrovia::CookType CookPlaceCookType = Pantrovia::CookType::切;
  /// Where the kitchen camera stands to look at this station closely.
  clay::Ref<clay::Transform> CameraPoint;
  /// On a screen narrower than the scenes are made for, the share of its widening that the close view
  /// takes back by coming nearer (KitchenCamera::FramedForScreen): the station stands larger, with less
  /// bare worktop above and below it, while its dial and bar beside it stay in the picture.
  float NarrowScreenZoom = .5f;
  /// On such a screen, the share of the height it still sees beyond the made-for shape that goes above
  /// the station rather than half above and half below: the close view turns up, so at 1 no more bare
  /// worktop shows below the station's front than on the made-for shape (0, the default, keeps the
  /// station in the middle of the extra height).
  float NarrowScreenLift = 0;
  /// Parent of the cooker and of the two put hints.
  clay::Ref<clay::Transform> CookerPoint;
  clay::Ref<clay::Transform> HProgressBarPoint;
  clay::Ref<clay::Transform> VProgressBarPoint;
  /// Where the dial stands instead on a screen narrower than kNarrowScreenAspect, where a wide station's
  /// near view leaves no room for it beside the station (optional: the oven's goes before its door).
  clay::Ref<clay::Transform> NarrowHProgressBarPoint;
  /// Where the vertical bar stands instead on such a screen (optional: the board's comes nearer in, or
  /// its pointer stands off the screen's edge).
  clay::Ref<clay::Transform> NarrowVProgressBarPoint;
  /// Width over height below which a screen is narrow for the narrow bar points: 3:2 and 4:3 are, 16:10
  /// is not.
  static constexpr float kNarrowScreenAspect = 1.55f;
  clay::Ref<clay::Transform> FirePoint;
  clay::Ref<clay::Transform> CookPutOutFirePoint;
  clay::Ref<clay::Collider> FireTestColl;
  /// Played where a used-up cooker vanishes, and shown on a cooker with few uses left (templates).
  std::string DispearEffect, UseTimeHintEffectTemplate;
  /// Shown while a step runs on the station (optional).
  clay::Ref<clay::Object> CookEffect;
  /// The floating put-cooker button (optional).
  clay::Ref<PutCookerMark> PutMark;
  clay::Ref<CookerBase> Cooker;
  /// The green "can be put" and red "cannot be put" hints under the cooker point, found on waking.
  clay::Ref<clay::Object> PutableEffect, InputableEffect;
  bool IsOnFire = false;
  bool IsFireFree = false;
  bool IsFireUrgent = false;

  void Awake() override;
  void Start() override;
  void OnPointerDown(clay::PointerEventData& e) final;
  void OnDrag(clay::PointerEventData& e) final;
  void OnPointerUp(clay::PointerEventData& e) final;

  virtual void SetDone();
  /// A dragged cooker would not fit: the red hint in the look of the station's cooker.
  virtual void ShowRed();
  /// A dragged cooker fits: the green hint in the look of `cooker`.
  virtual void ShowGreen(clay::Object* cooker);
  virtual void HideHintCooker();
  /// Shows the hint a dragged cooker of kind `ct` gets here.
  void CheckAndShowPutEffect(clay::Object* cooker, Pantrovia::CookType ct);
  void StartCook() { ShowPutMark(); }
  void ShowPutMark();
  void HidePutMark();
  bool IsPutMarkShowing() const { return _isPutMarkShowing; }

  void SetClickCallback(clay::OwnedCallback<CookPlaceBase*> callback) {
    _clickCallback = std::move(callback);
  }
  void SetPutCookerCallback(clay::OwnedCallback<CookPlaceBase*> callback) {
    _putCookerCallback = std::move(callback);
  }
  bool IsCameraFocus() const { return _isCameraFocus; }
  /// Tells the running step that it gained or lost the camera.
  void SetCameraFocus(bool focus);
  /// A step starts here.
  void SetUsing();
  /// The station's collider, except that a working station that does not burn keeps it off unless forced.
  void SetCollider(bool isCollider, bool isForce);
  bool ColliderEnabled() const;
  void ShowCooker();
  void HideCooker();
  void FixCookerPointRot();
  void ResetCookerPointRot();
  /// Where a step's object is made: the iron plate's step point on its station, else the station.
  clay::Transform& CookStepPoint() const;
  void SetCookStepControl(CookStepControlBase* step);
  CookStepControlBase* CurrentStep() const;
  clay::Transform& GetCookerPoint() const;
  clay::Transform& GetProgressBarPoint(ProgressBarDirection direction) const;
  /// Puts a cooker: the given object, or one made from the cooker template `cookerName`.
  void PutCooker(const std::string& cookerName, clay::Object* cooker);
  /// The template of the cooker `cookerName` for this station: the drink station's from the built-in
  /// cookers, another station's from where the kitchen's restaurant keeps its cookers.
  std::shared_ptr<clay::Object> LoadCooker(const std::string& cookerName) const;
  /// Puts a drawer card's cooker: the given object, or (with `isChangeCooker`) one made from the card's
  /// cooker template. A working station refuses it: the object is destroyed and the chef says so.
  virtual bool PutCooker(CookerScrollItemBase* itemBase, clay::Object* cooker, bool isChangeCooker);
  /// The drawer card whose cooker stands here, if any.
  CookerScrollItemBase* CurrentCard() const;

  // Fire (the kitchen's fire control takes it from here).
  void AlmostGetOnFire();
  void AllClear();
  void GetOnFire();
  void PutOutFire(bool isSetFireFree);
  /// While burning: after the spread time the fire reaches station `target` (-1: nowhere).
  void SetInfectTarget(int target);
  /// Seconds a burning station waits before its fire spreads.
  /// Seconds a burning station takes to set its neighbour alight: long enough for a child to win.
  float _overTime = 8;

 protected:
  /// Shows one use of the cooker spent, then frees the station.
  void ShowCookerUseOnce(bool isDrinkMachine);
  void BecomeUsable();
  void OnClickPutCookerMark();
  /// One cup from a drink machine bought by uses, counted in the record.
  void SpendDrinkMachineUse();
  clay::Routine CountFireUrgent();
  clay::Routine CountOnFireTime(int target);
  bool _isPutMarkShowing = false;
  int _infectRoutines = 0;

  bool _isCameraFocus = false;
  bool _isPointerDown = false;
  glm::vec2 _delta{0};
  clay::Ref<clay::Collider> _collider;
  clay::OwnedCallback<CookPlaceBase*> _clickCallback, _putCookerCallback;
  clay::Ref<CookStepControlBase> _currentCookStepControl;
  clay::Ref<CookerScrollItemBase> _currentItemBase;
  glm::vec3 _oriCookerPointRot{0};
  float _oriSelfY = 0;

 public:
  BOOST_DESCRIBE_CLASS(CookPlaceBase, (clay::Component),
                       (CurrentState, CookPlaceCookType, CameraPoint, NarrowScreenZoom, NarrowScreenLift,
                        CookerPoint, HProgressBarPoint, VProgressBarPoint, NarrowHProgressBarPoint,
                        NarrowVProgressBarPoint, FirePoint, CookPutOutFirePoint, FireTestColl, DispearEffect,
                        UseTimeHintEffectTemplate, CookEffect, PutMark, Cooker, IsOnFire, IsFireFree,
                        IsFireUrgent, _overTime),
                       (), ())
};

/// The iron-plate station: its step is made on the plate itself, where its burn effect and smoke go.
class IronPlateFryCookPlace : public CookPlaceBase {
 public:
  clay::Ref<clay::Object> BurnEffect;
  std::vector<clay::Ref<clay::ParticleSystem>> SmokeParticlesList;

  void SetDone() override;
  /// Moves the burn effect onto the plate's effect point.
  void InitBurnEffect();
  void StartBurnEffect();
  void ShowSmoke();
  void HideSmoke();

  BOOST_DESCRIBE_CLASS(IronPlateFryCookPlace, (CookPlaceBase), (BurnEffect, SmokeParticlesList), (), ())
};

/// The deep-fry station: splashing and burning oil, bubbles and smoke over the fryer.
class DeepFryCookPlace : public CookPlaceBase {
 public:
  clay::Ref<clay::Object> OilFlowerEffect, OilBurnEffect;
  clay::Ref<clay::ParticleSystem> BubbleEffect, SmokeEffect;

  void Start() override;
  void SetDone() override;
  void ShowOilFlower();
  void ShowBurnEffect();
  void ShowBubbleAndSmoeke();
  void StopBubbleAndSmoke();

  BOOST_DESCRIBE_CLASS(DeepFryCookPlace, (CookPlaceBase),
                       (OilFlowerEffect, OilBurnEffect, BubbleEffect, SmokeEffect), (), ())
};

/// The pot station: its red hint sits in the pot itself.
class PotCookPlace : public CookPlaceBase {
 public:
  void ShowRed() override;
  void HideHintCooker() override;
  BOOST_DESCRIBE_CLASS(PotCookPlace, (CookPlaceBase), (), (), ())
};

/// The oven station: its red hint is a red copy of the oven.
class OvenCookPlace : public CookPlaceBase {
 public:
  void ShowRed() override;
  void HideHintCooker() override;

 private:
  clay::Ref<clay::Object> _redOven;

 public:
  BOOST_DESCRIBE_CLASS(OvenCookPlace, (CookPlaceBase), (), (), ())
};

}  // namespace Pantrovia::Cook
