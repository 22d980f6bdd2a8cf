#pragma once
// A blob shadow that can follow a character across the floor: while following it takes the target's x
// and z (plus an offset) and keeps its own height.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

class AIShadow : public clay::Component {
 public:
  clay::Ref<clay::Transform> Target;
  bool IsFollow = false;
  clay::Ref<clay::Transform> Shadow;

  void ChangeDelta(glm::vec3 delta) { _delta = delta; }
  void Update() override;

 protected:
  glm::vec3 _delta{0};

 public:
  BOOST_DESCRIBE_CLASS(AIShadow, (clay::Component), (Target, IsFollow, Shadow), (_delta), ())
};

}  // namespace Pantrovia
