#pragma once
// A cooked dish ready to serve: its name and its score from 0 to 10.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"

namespace Pantrovia::Cook {

class FinishedDishBase : public clay::Component {
 public:
  std::string DishName;
  float Score = 0;

  BOOST_DESCRIBE_CLASS(FinishedDishBase, (clay::Component), (DishName, Score), (), ())
};

}  // namespace Pantrovia::Cook
