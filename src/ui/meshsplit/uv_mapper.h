#pragma once
// What a cut face looks like. Food meshes are coloured per vertex, so the mapper gives the new face's
// colours: the rim of the cut and its core (a tomato's flesh and its pale heart). With `faceTexture` the
// face is painted instead: its vertices are white and its texture coordinates lie flat over the cut's
// plane, across the face's outline, so the piece's texture (a picture of the food's inside) shows on
// every slice; the skin, which had no coordinates, is given `skinUv`, a white spot of that texture.
// TargetUvMapper also names the texture region the face maps onto (one food's picture in a sheet).
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cmath>

#include "engine/scene/component.h"

class UvMapper : public clay::Component {
 public:
  /// sRGB colours of the cut face at its rim, half way in and at its centre.
  glm::vec4 rimColor{1, 0.39f, 0.28f, 1};
  glm::vec4 ringColor{0.85f, 0.16f, 0.12f, 1};
  glm::vec4 coreColor{1, 0.63f, 0.49f, 1};
  bool faceTexture = false;
  glm::vec2 skinUv{0};
  /// Texture coordinate of a cut-face point, 0..1 across the face.
  virtual glm::vec2 Map(glm::vec2 facePoint) const { return facePoint; }
  /// Texture coordinate of a cut-face point given by its coordinates in the cut's plane, where the face's
  /// outline spans the box `min`..`max`.
  virtual glm::vec2 MapFace(glm::vec2 planePoint, glm::vec2 min, glm::vec2 max) const {
    return Map(Across(planePoint, min, max));
  }
  /// Where `p` lies across the box, 0..1 on each axis; along an axis the box has no extent, 0.
  static glm::vec2 Across(glm::vec2 p, glm::vec2 min, glm::vec2 max) {
    glm::vec2 size = max - min, at(0);
    for (int i = 0; i < 2; ++i)
      if (size[i] > 1e-7f) at[i] = (p[i] - min[i]) / size[i];
    return at;
  }

  BOOST_DESCRIBE_CLASS(UvMapper, (clay::Component), (rimColor, ringColor, coreColor, faceTexture, skinUv), (),
                       ())
};

class TargetUvMapper : public UvMapper {
 public:
  glm::vec2 targetStart{0};
  glm::vec2 targetSize{1};
  bool square = false;
  bool centerMeshOrigo = false;
  glm::vec2 Map(glm::vec2 facePoint) const override { return targetStart + facePoint * targetSize; }
  /// `square` grows the box's shorter side to its longer, half on each side; `centerMeshOrigo` centres it
  /// on the mesh's origin.
  glm::vec2 MapFace(glm::vec2 planePoint, glm::vec2 min, glm::vec2 max) const override {
    if (square) {
      glm::vec2 size = max - min;
      float grow = std::abs(size.x - size.y) / 2;
      int shorter = size.x < size.y ? 0 : 1;
      min[shorter] -= grow;
      max[shorter] += grow;
    }
    if (centerMeshOrigo) {
      max = glm::max(glm::abs(min), glm::abs(max));
      min = -max;
    }
    return Map(Across(planePoint, min, max));
  }

  BOOST_DESCRIBE_CLASS(TargetUvMapper, (UvMapper), (targetStart, targetSize, square, centerMeshOrigo), (), ())
};
