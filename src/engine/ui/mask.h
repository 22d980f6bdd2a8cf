#pragma once
// Clips everything below it to its rectangle. The mask's own graphic draws unless showMaskGraphic is
// off; touches outside the rectangle do not reach what lies below it. Clipping cuts the triangles
// themselves, so it needs no stencil and rotated masks clip exactly; 3D models below are not cut.
#include <boost/describe.hpp>

#include "engine/scene/component.h"

namespace clay {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

BOOST_DESCRIBE_STRUCT(Mask, (Component), (showMaskGraphic))

}  // namespace clay
