#pragma once
// A sprite on the canvas: stretched to its rectangle (simple), with fixed corners (sliced: the 9-slice
// borders keep their size while the middle stretches), or partly shown (filled: a bar growing from one
// edge, or a ring or pie swept round from one side).
#include <boost/describe.hpp>

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace clay {

enum class ImageType { Simple, Sliced, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Sliced, Filled)

enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

/// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
/// 1 right, 2 top, 3 left.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

class Image : public Graphic {
 public:
  /// Null draws a plain rectangle of `color`.
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  /// Simple and filled: fit the sprite's shape inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Sliced: draw the middle (off leaves a frame).
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  /// 0 shows nothing, 1 everything.
  float fillAmount = 1;
  bool fillClockwise = true;
  /// Sliced: scales the borders down (2 halves them).
  float pixelsPerUnitMultiplier = 1;

  void PopulateMesh(UIMesh& mesh) const override;
  std::shared_ptr<TexturePage> Page() const override { return sprite ? sprite->page : nullptr; }
  glm::vec2 PreferredSize() const override;
  /// Sizes the rectangle to the sprite's own size in canvas units.
  void SetNativeSize();

 private:
  Rect DrawingRect() const;
  void Simple(UIMesh& mesh) const;
  void Sliced(UIMesh& mesh) const;
  void Filled(UIMesh& mesh) const;
};

BOOST_DESCRIBE_STRUCT(Image, (Graphic),
                      (sprite, type, preserveAspect, fillCenter, fillMethod, fillOrigin, fillAmount,
                       fillClockwise, pixelsPerUnitMultiplier))

}  // namespace clay
