/*
 * Turns a sprite into triangles in the graphic's own space, by image type. PopulateMesh picks the
 * builder: Simple and Filled draw inside DrawingRect, which may be fitted to the sprite's shape,
 * while Sliced takes the whole rectangle. Positions and texture coordinates both start from
 * fractions of the picture, so a partial fill crops it rather than squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/object.h"

namespace clay {

namespace {

glm::vec2 Uv(const Sprite* sprite, glm::vec2 n) { return sprite ? sprite->TexCoord(n) : n; }

}  // namespace

// A 100 by 100 sprite in a 200 by 100 rectangle gets a width of 100; with pivot 0.5 the spare 100
// moves x by 50. Empty sizes return early, before the aspect divisions.
Rect Image::DrawingRect() const {
  Rect r = GetRectTransform().GetRect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced) return r;
  glm::vec2 native = sprite->NativeSize();
  if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = native.x / native.y, rectAspect = r.width / r.height;
  glm::vec2 pivot = GetRectTransform().Pivot();
  // Shrink the long side and keep the pivot where it was, as the rectangle's own pivot would.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
  switch (type) {
    case ImageType::Simple:
      Simple(mesh);
      break;
    case ImageType::Sliced:
      // Sliced dereferences the sprite, so a null one must go to Simple. A sprite without borders
      // goes there too, and is then drawn whole even with fillCenter off.
      if (sprite && sprite->border != glm::vec4(0))
        Sliced(mesh);
      else
        Simple(mesh);
      break;
    case ImageType::Filled:
      Filled(mesh);
      break;
  }
}

void Image::Simple(UIMesh& mesh) const {
  Rect r = DrawingRect();
  mesh.AddQuad(r.Min(), r.Max(), Uv(sprite.get(), {0, 0}), Uv(sprite.get(), {1, 1}), DrawColor());
}

void Image::Sliced(UIMesh& mesh) const {
  Rect r = GetRectTransform().GetRect();
  const Sprite& s = *sprite;
  // Sprite pixels per canvas unit: at 100 pixels per unit a 20 pixel border is 0.2 units wide, or
  // 0.1 with a multiplier of 2. The floor keeps the division below away from zero.
  float density = s.pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-4f);
  // Borders in canvas units: left, bottom, right, top.
  glm::vec4 b = s.border / density;
  // A rectangle smaller than its borders shrinks them in proportion, so the corners never overlap.
  float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
  // Bottom and top borders of 30 each in a height of 40 scale by 40/60 to 20 each, leaving no
  // middle.
  float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
  b *= glm::vec4(sx, sy, sx, sy);
  std::array<float, 4> xs = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
  std::array<float, 4> ys = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
  glm::vec2 px = s.rect.Size();
  // Texture cuts use the unscaled pixel borders, so shrunken corners still show their whole art. A
  // left border of 16 on a sprite 64 wide cuts at 0.25.
  std::array<float, 4> us = {0, s.border.x / px.x, 1 - s.border.z / px.x, 1};
  std::array<float, 4> vs = {0, s.border.y / px.y, 1 - s.border.w / px.y, 1};
  glm::vec4 c = DrawColor();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, Uv(&s, {us[i], vs[j]}),
                   Uv(&s, {us[i + 1], vs[j + 1]}), c);
    }
}

void Image::Filled(UIMesh& mesh) const {
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  if (amount <= 0) return;
  Rect r = DrawingRect();
  const Sprite* s = sprite.get();
  glm::vec4 c = DrawColor();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 n0(0), n1(1);
    // Origin 1 grows from the far edge: an amount of 0.3 covers 0.7 to 1 along the axis.
    if (fillOrigin == 1)
      n0[axis] = 1 - amount;
    else
      n1[axis] = amount;
    mesh.AddQuad(r.PointAt(n0), r.PointAt(n1), Uv(s, n0), Uv(s, n1), c);
    return;
  }
  // Radial: sweep round the centre in the square [-1, 1]^2 (so a quarter fill is a quarter of the
  // picture whatever its shape), in pieces of at most 90 degrees, each a convex wedge of the square.
  static constexpr float kOriginAngles[] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
  // Angles run anticlockwise from the right, so clockwise is negative: a quarter from the bottom
  // goes from -90 to -180, the left side.
  float sweep = 360 * amount * (fillClockwise ? -1.f : 1.f);
  std::array<UIVertex, 4> square;
  std::array<glm::vec2, 4> corners = {glm::vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}};
  for (int i = 0; i < 4; ++i) {
    glm::vec2 n = corners[i] * 0.5f + 0.5f;
    square[i] = {{corners[i], 0}, Uv(s, n), c};
  }
  // A sweep of 120 degrees makes two pieces of 60. The small subtraction keeps rounding from
  // adding a sliver piece to an exact multiple of 90.
  int pieces = int(std::ceil(std::abs(sweep) / 90.f - 1e-4f));
  for (int k = 0; k < pieces; ++k) {
    float a = start + sweep * float(k) / float(pieces);
    float b = start + sweep * float(k + 1) / float(pieces);
    if (b < a) std::swap(a, b);  // the wedge from a anticlockwise to b
    glm::vec2 da(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
    glm::vec2 db(std::cos(glm::radians(b)), std::sin(glm::radians(b)));
    // Two cuts through the centre leave the wedge: one along a, facing anticlockwise, one along b,
    // facing clockwise. For 0 to 90 degrees the normals are (0, 1) and (1, 0), the top right
    // quarter.
    auto wedge = ClipPolygon(square, {0, 0}, {-da.y, da.x});
    wedge = ClipPolygon(wedge, {0, 0}, {db.y, -db.x});
    // Only now is the square stretched to the rectangle; the texture coordinates were set in the
    // square and stay matched.
    for (UIVertex& v : wedge) v.position = glm::vec3(r.PointAt(glm::vec2(v.position) * 0.5f + 0.5f), 0);
    mesh.AddPolygon(wedge);
  }
}

glm::vec2 Image::PreferredSize() const { return sprite ? sprite->NativeSize() : glm::vec2(-1); }

void Image::SetNativeSize() {
  // Without a sprite the rectangle keeps its size.
  if (!sprite) return;
  glm::vec2 size = sprite->NativeSize();
  RectTransform& rt = GetRectTransform();
  rt.SetSizeWithCurrentAnchors(0, size.x);
  rt.SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace clay
