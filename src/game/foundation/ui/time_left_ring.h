#pragma once
// The time left as a picture a child reads without numbers: a disc that empties like a clock's hand
// sweeping round as the time runs out, beside the timer's own numbers. It follows the timer's bar (the
// bar's length between its empty and its full length), so whatever runs the bar runs the disc too.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {

class TimeLeftRing : public clay::Component {
 public:
  /// The disc or ring, a radially filled image: full while all the time is left.
  clay::Ref<clay::Image> Ring;
  /// The timer's bar that it follows.
  clay::Ref<clay::RectTransform> Bar;
  /// The bar's length with no time left (x) and with all of it (y).
  glm::vec2 BarRange{0, 100};

  void LateUpdate() override;
  /// The share of the time left for a bar `length` long.
  float ShareLeft(float length) const;

  BOOST_DESCRIBE_CLASS(TimeLeftRing, (clay::Component), (Ring, Bar, BarRange), (), ())
};

}  // namespace Pantrovia
