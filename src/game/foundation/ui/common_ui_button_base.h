#pragma once
// The button the game's screens use instead of the plain engine button: a click sound on every press, a
// guard against a second finger while one holds it, a quick grow while pressed and a shrink on release,
// press and release callbacks, and an optional endless breathing pulse that draws the eye.
//
//   button->SetDownCallback([this] { HideHint(); });
//   button->onClick.Connect([this] { OpenShop(); });
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>

#include "engine/flow/tween.h"
#include "engine/ui/button.h"
#include "game/foundation/audio/audio_keys.h"

namespace Pantrovia {

class CommonUIButtonBase : public clay::Button {
 public:
  static constexpr const char* kClickSound = AudioKeys::Effect::CTXS13001;
  static constexpr float kPressSeconds = 0.1f;
  static constexpr float kBreathScale = 1.1f;
  static constexpr float kBreathSeconds = 0.3f;

  /// Factor applied to the resting scale while pressed.
  float PressScale = 1.1f;

  CommonUIButtonBase();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;

  virtual void SetUpCallback(std::function<void()> clickUp) { _onClickUp = std::move(clickUp); }
  virtual void SetDownCallback(std::function<void()> clickDown) { _onClickDown = std::move(clickDown); }
  /// For buttons whose authored scale is not their resting one; before waking it replaces the authored one.
  virtual void SetOriginalScale(glm::vec3 originalScale) { _oriScale = originalScale; }

  /// Pulses between the absolute scales 1.1 and 1 until StopBreath.
  void SetBreath();
  void StopBreath();

  glm::vec3 OriginalScale() const { return _oriScale; }
  bool IsClicked() const { return _isClicked; }

 protected:
  /// What a press sounds like; a button of a screen of its own may have another.
  virtual const char* PressSound() const { return kClickSound; }

 private:
  bool BeingDestroyed() const;
  void BreathStep(float scale);

  std::function<void()> _onClickDown, _onClickUp;
  glm::vec3 _oriScale{0};
  bool _isClicked = false;
  clay::Tween _scaleTween;
  /// The running step of the breathing pulse.
  clay::Tween t;

 public:
  BOOST_DESCRIBE_CLASS(CommonUIButtonBase, (clay::Button), (PressScale), (), (_oriScale, _isClicked))
};

}  // namespace Pantrovia
