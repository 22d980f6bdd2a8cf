#pragma once
// A bubble that points at a burning station: its mark blinks, faster while the station's fire is
// urgent, and a tap on it names the station to whoever listens.
#include <boost/describe.hpp>

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Pantrovia {
class CommonUIButtonBase;
}

namespace Pantrovia::Cook {

class CookPlaceBase;

class FireSignBubble : public clay::Component {
 public:
  clay::Ref<CookPlaceBase> PointCookPlace;
  bool IsShow = false;

  void Awake() override;
  void SetPointCookPlace(CookPlaceBase* cp) { PointCookPlace = cp; }
  void SetClickCallback(std::function<void(CookPlaceBase*)> callback) {
    _clickCallback = std::move(callback);
  }
  void Show();
  void Hide();

 private:
  clay::Routine Blink();
  clay::Ref<CommonUIButtonBase> _btn;
  clay::Ref<clay::Transform> mark;
  std::function<void(CookPlaceBase*)> _clickCallback;

 public:
  BOOST_DESCRIBE_CLASS(FireSignBubble, (clay::Component), (PointCookPlace, IsShow), (), ())
};

}  // namespace Pantrovia::Cook
