#pragma once
// The tap target of a map building or of the airship: a click runs the action bound now, if any.
#include <boost/describe.hpp>

#include <functional>

#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Pantrovia::MapChoice {

class MapChoiceClickItem : public clay::Component, public clay::IPointerClickHandler {
 public:
  void SetClickCallback(clay::OwnedCallback<> callback) { _clickCallback = std::move(callback); }
  bool HasCallback() const { return bool(_clickCallback); }
  void OnPointerClick(clay::PointerEventData&) override {
    // The action may bind another in its place.
    if (auto action = _clickCallback) action();
  }

 private:
  clay::OwnedCallback<> _clickCallback;
};

BOOST_DESCRIBE_STRUCT(MapChoiceClickItem, (clay::Component), ())

}  // namespace Pantrovia::MapChoice
