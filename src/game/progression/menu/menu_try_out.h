#pragma once
// Opens the daily menu of a scene without a restaurant day, as a new day would: the menu object is shown
// and planned for the saved Western restaurant.
#include <boost/describe.hpp>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace Pantrovia::Menu {

class MenuTryOut : public clay::Component {
 public:
  clay::Ref<clay::Object> Menu;
  void Start() override;

  BOOST_DESCRIBE_CLASS(MenuTryOut, (clay::Component), (Menu), (), ())
};

}  // namespace Pantrovia::Menu
