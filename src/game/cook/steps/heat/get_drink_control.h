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

}  // namespace Pantrovia::Cook
