#pragma once
// Keeps a UI panel to a centred 2:1 column on screens wider than 2:1, so nothing stretches to the far
// edges of a very wide phone; on other screens it covers its canvas.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace Tovaro::Orn {

class UIScreenBoundary : public clay::Component {
 public:
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  /// Lays the rectangle out again when the canvas size changed.
  void Refresh();

 private:
  glm::vec2 _cachedSize{0};
};

BOOST_DESCRIBE_STRUCT(UIScreenBoundary, (clay::Component), ())

}  // namespace Tovaro::Orn
