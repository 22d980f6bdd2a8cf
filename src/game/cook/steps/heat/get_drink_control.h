#pragma once
// Pouring a cola at the cola machine: the player holds the machine's lever and the drink rises in the
// cup in equal portions, at a pace that fills the cup just as the dial's needle reaches red. The dial
// runs only while the drink flows; a released lever lets the current portion finish first. From red on
// the cup overflows while the player keeps pouring. Done scores the colour under the needle.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/cookers/drink_machine_cooker.h"
#include "game/cook/cookers/sake_pot_cooker.h"

namespace Pantrovia::Cook {

class GetDrinkControl : public CookStepControlBase {
 public:
  static constexpr int kCookingLayer = 16;

  clay::Ref<clay::Transform> Cup;
  clay::Ref<clay::ParticleSystem> PourEffect;
  clay::Ref<clay::Object> OverflowEffect;
  /// The drink in the cup, drawn full; it is shown filled to the cup's emptiness.
  clay::Ref<clay::MeshRenderer> LiquidRenderer;
  int32_t PressCount = 10;
  clay::Ref<clay::Transform> IceCubeParent;
  /// Ice templates (asset paths), chosen by the cup size at the end of the step's id.
  std::vector<std::string> IceCubesList;

  void Awake() override;
  void Update() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;

  void OnPointColor(BarBlockColor color);
  void StartPour();
  void StopPour();

  /// 100 for an empty cup, 0 for a full one.
  float Emptiness() const { return _currentHight; }
  bool IsOverflow() const { return _isOverflow; }
  bool IsPouring() const { return _isPouring; }
  bool IsProgressing() const { return _isProgressing; }
  float TotalTime() const { return _totalTime; }
  DrinkMachineCooker* Machine() const { return _dmCooker.Get(); }
  /// Holding the machine's lever until the cup is full.
  bool ShowIdleHint() override;

 protected:
  void OnStepEnded() override;
  void SetLiquid(float emptiness);

  float _riseFactor = 10;
  float _totalTime = 1;
  float _speed = 1;
  float _currentHight = 100;
  float _target = 100;
  clay::Ref<DrinkMachineCooker> _dmCooker;
  clay::Ref<clay::Transform> _cupPoint;
  bool _isPressing = false;
  bool _isPouring = false;
  bool _isProgressing = false;
  bool _isOverflow = false;
  bool _isPointGreen = false;
  float _iceTop = 0;  // the ice's height on a full cup

 public:
  BOOST_DESCRIBE_CLASS(GetDrinkControl, (CookStepControlBase),
                       (Cup, PourEffect, OverflowEffect, LiquidRenderer, PressCount, IceCubeParent,
                        IceCubesList),
                       (), ())
};

/// Pouring sake: the player picks the sake pot up and holds it tipped over the cup; the sake rises in
/// portions as the cola does, but only while the spout is over the cup. Let go, the pot goes home and
/// wiggles there again until the needle has been green.
class GetSakeControl : public GetDrinkControl {
 public:
  /// The box, about the cup (world), that the spout must be in for the pour to reach the cup.
  glm::vec3 MinLimit{-0.03f, 0.01f, -1}, MaxLimit{0.03f, 0.3f, 1};

  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  bool ShowIdleHint() override;

  SakePotCooker* SakePot() const { return _sakePot.Get(); }
  bool IsPourRight() const { return _isPourRight; }

 protected:
  void OnStepEnded() override;

 private:
  void OnDownSakePot();
  void OnDragSakePot(glm::vec3 spout);
  void OnUpSakePot();
  void OnBackToPlace();
  /// What ending the step leaves: the pot home, still and silent, its hands no longer this step's.
  void LeavePot();

  clay::Ref<SakePotCooker> _sakePot;
  bool _isPourRight = false;

 public:
  BOOST_DESCRIBE_CLASS(GetSakeControl, (GetDrinkControl), (MinLimit, MaxLimit), (), ())
};

}  // namespace Pantrovia::Cook
