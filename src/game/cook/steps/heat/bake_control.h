#pragma once
// Baking in the oven: the oven opens and offers the tray at its door; one upward swipe on the oven slides
// the tray in and shuts the door; only then does the dial run. Holding the oven's button bakes faster.
// The food turns golden until green and burns in red. At Done the door opens (a puff of smoke when it
// burnt), the tray comes out and goes, the door shuts, and only then is the step reported finished.
//
// The tray's journeys take no dial time, and their clocks stand still while the kitchen suspends the
// step.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "game/cook/cookers/oven_cooker.h"
#include "game/cook/steps/heat/heat_step_control.h"
#include "game/foundation/gesture/swipe_gestures.h"

namespace Pantrovia::Cook {

class BakeControl : public HeatStepControl {
 public:
  clay::Ref<clay::Transform> BakingTray;
  bool _isMultiMaterial = false;
  std::shared_ptr<clay::render::Material> _ingredientMat;

  void Awake() override;
  void Update() override;
  void Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
            CookStepItemBarControl* uiBar) override;
  void OnBaseDown(clay::PointerEventData* eventData) override;
  void OnBaseUp(clay::PointerEventData* eventData) override;
  void SetDone(float score) override;
  void Suspend() override;
  void GoOn() override;
  void DestroyStep() override;
  void GetFocus() override;
  void LoseFocus() override;

  virtual void OnAwake();
  void ShowGestureHint() override;
  /// The swipe that slides the tray in, then the held button that bakes faster.
  bool ShowIdleHint() override;
  void HideGestureHint() override;
  void OnStartColor(BarBlockColor color) override;

  void OnDragUp();
  void StartBaking();
  void StopBaking();
  void OnPressButton();
  void OnUpButton();

  OvenCooker* Oven() const { return _oven.Get(); }
  bool IsStartBaking() const { return _isStartBaking; }
  bool IsOvenPlaying() const { return _isOvenPlaying; }
  bool IsWaitingForSwipe() const { return _isNeedShowGestureHint; }

 protected:
  void OnRipe() override;
  void OnStepEnded() override;
  /// A timed run of actions whose clock advances by the frame time only while the step is not
  /// suspended (the tray's trips).
  void RunTimeline(std::vector<std::pair<float, std::function<void()>>> steps);
  void DoneStep();

  clay::Ref<OvenCooker> _oven;
  clay::Ref<DirectionGesture> _dragGesture;
  bool _isNeedShowGestureHint = false;
  bool _isOvenPlaying = false;
  bool _isStartBaking = false;
  bool _isGoOnStart = false;
  bool _isBoy = true;
  bool _isFinishing = false;

 private:
  std::vector<std::pair<float, std::function<void()>>> _timeline;
  float _timelineClock = 0;

 public:
  BOOST_DESCRIBE_CLASS(BakeControl, (HeatStepControl), (BakingTray, _isMultiMaterial, _ingredientMat), (), ())
};

/// Baked pasta: the raw cheese and meat sauce melt away as the golden baked top comes through, and the
/// dish, the pasta and the basil char together in red.
class BakePastaControl : public BakeControl {
 public:
  clay::Ref<clay::Transform> RipeIngredientParent;
  clay::Ref<clay::MeshRenderer> Cheese, MeatPaste, Pasta, Ornament;
  std::shared_ptr<clay::render::Material> BurnMat;

  void OnAwake() override;
  float RipeAlpha() const { return _ripeMat ? _ripeMat->GetColor("_Color").w : 0; }
  float RawAlpha() const { return _rawCheeseMat ? _rawCheeseMat->GetColor("_Color").w : 0; }

 protected:
  bool CookLook(float cook) override;
  void BurnLook(float unburnt) override;
  void OnRipe() override;

  std::shared_ptr<clay::render::Material> _ripeMat, _rawCheeseMat, _rawMeatPasteMat, _burnMat, _pastaBurnMat,
      _ornamentBurnMat;

 public:
  BOOST_DESCRIBE_CLASS(BakePastaControl, (BakeControl),
                       (RipeIngredientParent, Cheese, MeatPaste, Pasta, Ornament, BurnMat), (), ())
};

}  // namespace Pantrovia::Cook
