#pragma once
// The small popup beside an ornament waiting in its new place: Yes makes the placement final and saves
// the room, No withdraws it. While it is open the panel stays away; it takes one press per opening, and
// none in its first quarter second.
#include <boost/describe.hpp>

#include "engine/flow/tween.h"
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/ui/common_ui_button_base.h"

namespace Pantrovia {

class DecorateDecorationScrollItem;
class DecoratePosControl;
class DecoratePosItemControl;

class DecorateUIContainButton : public CommonUIButtonBase {
 public:
  bool isYes = false;

 protected:
  const char* PressSound() const override {
    return isYes ? AudioKeys::Effect::CTXS17002 : AudioKeys::Effect::CTXS13001;
  }

 public:
  BOOST_DESCRIBE_CLASS(DecorateUIContainButton, (CommonUIButtonBase), (isYes), (), ())
};

class DecorateUIContainControl : public Singleton<DecorateUIContainControl> {
 public:
  static constexpr float kClickDelay = 0.25f;

  clay::Ref<clay::Transform> DecorationAll;
  clay::Ref<DecorateUIContainButton> NormalYesButton;
  clay::Ref<DecorateUIContainButton> NoButton;
  /// A second Yes, kept hidden here.
  clay::Ref<DecorateUIContainButton> YesButton;

  void Start() override;
  void OnSetPos(clay::Object* object, DecorateDecorationScrollItem* card, DecoratePosItemControl* slot,
                bool isFromScene);
  void ShowTrans();
  void HideTrans(bool showPanel);
  void OnClickYesCallback();
  void OnClickNoCallback();
  /// What No does, without waiting for a press: the editor closing withdraws a waiting placement.
  void Withdraw();
  /// The editor closing with the popup open: a new placement is withdrawn, an ornament that went back
  /// after a drag stays where it stands.
  void Abandon();
  bool IsOpen() const { return _isOpen; }
  clay::Object* CurrentObject() const { return _currentObj.Get(); }
  DecoratePosItemControl* CurrentSlot() const { return _currentPosItemControl.Get(); }

 private:
  /// How far the popup keeps from the screen's edges, in canvas units.
  static constexpr float kMargin = 12;
  DecoratePosControl* Registry() const;
  clay::Ref<clay::Object> _currentObj;
  clay::Ref<DecorateDecorationScrollItem> _currentDecorationScrollItem;
  clay::Ref<DecoratePosItemControl> _currentPosItemControl;
  bool _isCanClick = false;
  bool _isOpen = false;
  bool _isStarted = false;
  clay::Tween _clickDelay;

 public:
  BOOST_DESCRIBE_CLASS(DecorateUIContainControl, (Singleton<DecorateUIContainControl>),
                       (DecorationAll, NormalYesButton, NoButton, YesButton), (), ())
};

}  // namespace Pantrovia
