#pragma once
// What every heat step shares (pot, pan, deep fryer, iron plate, oven): the food sits on a cooker and the
// dial's needle runs by itself from raw through ripe to burnt; while the player acts (presses the pot,
// shakes the basket, holds the oven button) the needle runs faster; the food's looks follow the needle;
// and the step ends only by the dial's Done, scored by the colour under the needle.
//
// The looks run in three stretches. From 0 to G (where the green block begins) the food goes from raw to
// ripe in proportion to p / G; once ripe the looks hold until the needle enters the red block at R; from
// there the food burns in proportion to (p - R) / (1 - R) and is fully burnt at the end of the dial. A step
// says how its food shows each stretch (CookLook, BurnLook) and what the moments do (OnRipe, OnBurnStart,
// OnBurnt); the base does the bookkeeping.
//
// Also shared: the 2 s wait before the hint comes back, interaction sounds that play one at a time (two
// clips in turn), the loop sound that plays while the step has the camera, and the driven materials: each
// is a renderer's own copy, so what the step sets is what the food shows.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/cook_step_control_base.h"

namespace Pantrovia::Cook {

class HeatStepControl : public CookStepControlBase {
 public:
  /// The player's touch layer for cooking, as on the board.
  static constexpr int kCookingLayer = 16;
  /// Seconds after the player lets go before the hint comes back.
  static constexpr float kHintDelay = 2;

  /// The raw value of "_Transition"; ripe is TransitionEnd.
  float TransitionStart = -0.5f;
  float TransitionEnd = 1;
  /// The food has reached its ripe look.
  bool IsRipe = false;

  /// Where the green and the red block begin, as fractions of the dial (read when the dial is wired).
  float GreenStart() const { return _greenStartPercent; }
  float RedStart() const { return _redStartPercent; }
  bool IsBurning() const { return _isBurning; }
  bool IsInRed() const { return _isBurn; }
  /// The looks follow the needle now.
  bool IsFollowing() const { return _isNeedUpdate; }
  bool IsSpeeding() const { return _isSpeeding; }
  /// The hand hint shows this step's gesture.
  bool IsHintShown() const { return _hintShown; }
  HorizontalProgressBar* HBar() const;
  const std::vector<std::shared_ptr<clay::render::Material>>& DrivenMaterials() const {
    return _drivenMaterials;
  }

  /// The dial's colour report: entering red starts the burn stage (the looks follow again).
  virtual void OnStartColor(BarBlockColor color);
  /// The dial's movement report: the looks of the current stretch.
  virtual void UpdateMaterial(float percent);

  void GetFocus() override;
  void LoseFocus() override;

 protected:
  /// After the contract's Init: reads G and R and routes the dial's colour and movement reports here.
  /// False (and logged) when the step has no dial.
  bool WireHeatBar();
  /// The looks follow the needle and the needle runs by time.
  void StartHeat();

  /// Raw to ripe: `cook` is p / G, 0 at the start, 1 at the green block (it may pass 1 on a big frame).
  /// Returns true once the food is ripe. The default drives "_Transition" from TransitionStart towards
  /// TransitionEnd on every driven material and is ripe at TransitionEnd.
  virtual bool CookLook(float cook);
  /// Ripe to burnt: `unburnt` is 1 at R and 0 at the end of the dial. The default sets "_A".
  virtual void BurnLook(float unburnt);
  virtual void OnRipe() {}
  virtual void OnBurnStart() {}
  virtual void OnBurnt() {}

  /// The player may speed the needle now: not once the tutorial has held it at half green, except on the
  /// second day's first dish, where it is not held.
  bool MaySpeedUp() const;
  /// The player acts: the needle runs fast (when allowed). SlowDown undoes a speed-up, and only that.
  void SpeedUp();
  void SlowDown();

  /// Shows the hint `kHintDelay` seconds from now (a pending wait is dropped first).
  void WaitToShowHint();
  void CancelHintWait();
  virtual void ShowGestureHint() {}
  virtual void HideGestureHint() {}
  /// An idle child is shown the step's own hint.
  bool ShowIdleHint() override;
  /// The circling hand over `at` (stirring, shaking), or the arrow hand pointing along `direction`
  /// over `at`, kept over it on screen; HideHint takes either away.
  void ShowRotateHint(clay::Transform* at);
  void ShowDirectionHint(glm::vec3 direction, clay::Transform* at);
  void HideHint();

  /// Plays the next of two interaction clips unless one still sounds; they alternate, `first` first.
  /// Returns whether a clip started.
  bool PlayInTurn(const std::string& first, const std::string& second);
  /// The loop sound that plays while the step has the camera (and has not ended).
  void SetFocusLoop(std::string key, float fadeIn, float fadeOut);
  void StartFocusLoop();
  void StopFocusLoop();

  /// Makes the renderer's sub-mesh material the step's own copy and drives it with the looks.
  std::shared_ptr<clay::render::Material> Drive(clay::MeshRenderer& renderer, int index = 0);
  /// Drives a material the step holds (already bound to what shows it).
  void Drive(std::shared_ptr<clay::render::Material> material);
  void SetDriven(const std::string& property, float value);
  /// Sets "_Transition" and "_Transition2" on every driven material, as at wake-up.
  void SetRawLooks();

  void OnStepEnded() override;

  float _greenStartPercent = 0.4f, _redStartPercent = 0.8f;
  float _currentFryState = -0.5f;
  bool _isNeedUpdate = false;
  bool _isBurn = false;     // the needle has entered red
  bool _isBurning = false;  // fully burnt
  bool _isSpeeding = false;
  bool _isNeedHint = true;
  std::vector<std::shared_ptr<clay::render::Material>> _drivenMaterials;

 private:
  clay::Tween _hintWait;
  bool _hintShown = false;
  bool _isPlayingSound = false;
  int _soundIndex = 1;
  std::string _focusLoop;
  float _focusLoopIn = 0, _focusLoopOut = 0;

 public:
  BOOST_DESCRIBE_CLASS(HeatStepControl, (CookStepControlBase), (TransitionStart, TransitionEnd, IsRipe), (),
                       ())
};

}  // namespace Pantrovia::Cook
