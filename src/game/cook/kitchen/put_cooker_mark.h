#pragma once
// The floating button over a station that lacks its cooker: it turns to face the camera (without
// leaning sideways), pops in when shown, and a tap asks the kitchen to open the cooker drawer.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/owned_callback.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/foundation/ui/object_button.h"

namespace Pantrovia::Cook {

class PutCookerMark : public clay::Component {
 public:
  static constexpr float kShowSeconds = 0.3f;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void SetClickCallback(clay::OwnedCallback<> callback) { _clickCallback = std::move(callback); }
  void SetIsCanClick(bool canClick) { _isCanClick = canClick; }
  void Show();
  void Hide();
  bool IsShow() const { return _isShow; }
  /// The button answers or not (while a cooker's use circle shows). A hidden mark's collider is off, so
  /// touches aimed at the food behind it reach the food.
  void SetEnable(bool enable);
  /// The button answers exactly when the mark is shown.
  void ResetEnable() { SetEnable(_isShow); }
  /// A tap on the mark (the button's click).
  void OnClick();

 private:
  clay::Ref<Pantrovia::ObjectButton> _btn;
  clay::Ref<clay::Collider> _collider;
  clay::OwnedCallback<> _clickCallback;
  bool _isCanClick = true;
  bool _isShow = false;

 public:
  BOOST_DESCRIBE_CLASS(PutCookerMark, (clay::Component), (), (), (_isCanClick, _isShow))
};

}  // namespace Pantrovia::Cook
