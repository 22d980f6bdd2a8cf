#pragma once
// Orders one dish in a kitchen that has no restaurant day around it, as if a table had ordered it: the
// kitchen puts up its order board with the dish's slip and starts to cook. The stand-alone kitchen scene
// uses it so that a dish can be tried on its own.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Pantrovia::Cook {

class KitchenTryOut : public clay::Component {
 public:
  /// The dishes, by their names in the restaurant's dish folder.
  std::vector<std::string> DishNames{"汉堡薯条"};

  void Start() override;
  /// Orders these dishes (the scene's own order when it starts).
  void Order(const std::vector<std::string>& dishes);

 public:
  BOOST_DESCRIBE_CLASS(KitchenTryOut, (clay::Component), (DishNames), (), ())
};

}  // namespace Pantrovia::Cook
