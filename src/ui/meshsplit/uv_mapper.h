#pragma once
// What a cut face looks like. Food meshes are coloured per vertex, so the mapper gives the new face's
// colours: the rim of the cut and its core (a tomato's flesh and its pale heart). TargetUvMapper also
// names the texture region that painted food maps onto its cut faces.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/scene/component.h"

class UvMapper : public clay::Component {
 public:
  /// sRGB colours of the cut face at its rim, half way in and at its centre.
  glm::vec4 rimColor{1, 0.39f, 0.28f, 1};
  glm::vec4 ringColor{0.85f, 0.16f, 0.12f, 1};
  glm::vec4 coreColor{1, 0.63f, 0.49f, 1};
  /// Texture coordinate of a cut-face point, 0..1 across the face.
  virtual glm::vec2 Map(glm::vec2 facePoint) const { return facePoint; }

  BOOST_DESCRIBE_CLASS(UvMapper, (clay::Component), (rimColor, ringColor, coreColor), (), ())
};

class TargetUvMapper : public UvMapper {
 public:
  glm::vec2 targetStart{0};
  glm::vec2 targetSize{1};
  bool square = false;
  bool centerMeshOrigo = false;
  glm::vec2 Map(glm::vec2 facePoint) const override { return targetStart + facePoint * targetSize; }

  BOOST_DESCRIBE_CLASS(TargetUvMapper, (UvMapper), (targetStart, targetSize, square, centerMeshOrigo), (), ())
};
