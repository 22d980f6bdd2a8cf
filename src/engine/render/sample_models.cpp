/*
 * Builds the sample room's props and characters as merged meshes and paints its floor, wallpaper
 * and gingham pictures on the CPU. A maker opens a Model, adds primitives through Add or Limb with
 * transforms from Place, and ends with Take, which moves the mesh out. GroundOcclusion, where
 * used, comes just before Take, since it darkens only vertices already in the mesh. Pictures start
 * as a Canvas of one flat colour; Paint calls lay shapes over it in order and Bytes converts the
 * result. The functions share nothing but constant paints, so they can be called in any order.
 */
#include "engine/render/sample_models.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace clay::render::sample {

namespace {

const Paint kInk = PaintOf("3A2226", 0.1f);
const Paint kWhite = PaintOf("FFFAF2");
const Paint kWood = PaintOf("E9A85C", 0.3f);
const Paint kDarkWood = PaintOf("B86F3C", 0.3f);
const Paint kRed = PaintOf("F0483E", 0.4f);
const Paint kYellow = PaintOf("FFC83A", 0.5f);
const Paint kTeal = PaintOf("2FB9B0", 0.4f);
const Paint kGreen = PaintOf("6CC644", 0.35f);

// Takes the paint by value, so a shared constant such as kWhite can glow in one place and stay as
// it is elsewhere.
Paint Glowing(Paint paint, float emission) {
  paint.emission = emission;
  return paint;
}

// Rotates +y onto `direction`.
glm::mat4 AlignY(glm::vec3 direction) {
  glm::vec3 y = glm::normalize(direction);
  // The helper must not be parallel to y, or the cross product below shrinks to zero and cannot be
  // normalised. Directions within about 26 degrees of vertical switch to the x axis: (0, -1, 0)
  // then gives x = (0, 0, -1) and z = (-1, 0, 0).
  glm::vec3 helper = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  glm::vec3 x = glm::normalize(glm::cross(helper, y));
  glm::vec3 z = glm::cross(x, y);
  // x cross y equals z, so this is a pure rotation and keeps the winding of triangles.
  return glm::mat4(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(0, 0, 0, 1));
}

// sRGB picture helpers: coverage is supersampled so edges stay smooth at any size.
struct Canvas {
  int size;
  std::vector<glm::vec4> pixels;
  explicit Canvas(int s, glm::vec4 fill) : size(s), pixels(size_t(s) * s, fill) {}
  // `inside` takes coordinates in a 256-unit square.
  template <typename F>
  void Paint(glm::vec4 color, F inside) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        int hits = 0;
        // The samples sit at the centres of a 4 by 4 grid inside the pixel. At size 64 a pixel
        // spans 4 units, so the first one is tested at 0.5, 1.5, 2.5 and 3.5 along each axis.
        for (int k = 0; k < 16; ++k) {
          glm::vec2 p((float(x) + (float(k % 4) + 0.5f) / 4.f) * 256.f / float(size),
                      (float(y) + (float(k / 4) + 0.5f) / 4.f) * 256.f / float(size));
          hits += inside(p) ? 1 : 0;
        }
        // Coverage scales the colour's own alpha: 8 hits of 16 with an alpha of 0.55 blend in
        // 0.275 of the colour. The pixel itself stays opaque.
        float a = color.w * float(hits) / 16.f;
        glm::vec4& dst = pixels[size_t(y) * size + x];
        dst = glm::vec4(glm::mix(glm::vec3(dst), glm::vec3(color), a), 1);
      }
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    out.reserve(pixels.size() * 4);
    // Rounding instead of truncating returns a channel to the byte it came from, even if dividing
    // by 255 left it a hair low, such as 249.9999 for 250.
    for (const auto& p : pixels)
      for (int c = 0; c < 4; ++c) out.push_back(uint8_t(std::lround(std::clamp(p[c], 0.f, 1.f) * 255)));
    return out;
  }
};

glm::vec4 Hex(std::string_view hex, float alpha = 1) {
  Paint p = PaintOf(hex);
  // The paint's colour counts in bytes while the canvas works in 0 to 1. Alpha comes from the
  // argument alone.
  return glm::vec4(glm::vec3(p.color) / 255.f, alpha);
}

// Shrinks the rectangle by the radius, measures how far p lies from that core and accepts
// distances up to the radius. With size 124 and radius 9 the core reaches 53 from the centre: the
// middle of an edge, at 62, gives exactly 9 and is inside, while the sharp corner at (62, 62)
// gives 12.7 and is cut off. The radius must not exceed half the shorter side.
bool InRoundRect(glm::vec2 p, glm::vec2 lo, glm::vec2 size, float radius) {
  glm::vec2 c = lo + size * 0.5f;
  glm::vec2 d = glm::abs(p - c) - (size * 0.5f - radius);
  return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.f) <= radius;
}

}  // namespace

// Each call multiplies on the right, so the last one written acts first on a vertex, and scale
// works along the part's own axes before any turn. A turn of -90 about x tips +y to -z, which is
// how discs are made to face the front.
glm::mat4 Place(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = glm::rotate(m, glm::radians(degrees.y), glm::vec3(0, 1, 0));
  m = glm::rotate(m, glm::radians(degrees.x), glm::vec3(1, 0, 0));
  m = glm::rotate(m, glm::radians(degrees.z), glm::vec3(0, 0, 1));
  return glm::scale(m, scale);
}

// Returns the model for chaining. The part is only read, so one mesh can be added several times.
Model& Model::Add(const MeshData& part, const glm::mat4& transform) {
  Append(_mesh, part, transform);
  return *this;
}

// The ends a and b are the centres of the round caps, so the capsule is made longer by two radii
// and starts one radius before a. A standing leg from y = 0.25 to 0.1 with radius 0.075 becomes
// 0.3 long and reaches down to y = 0.025.
Model& Model::Limb(glm::vec3 a, glm::vec3 b, float radius, const Paint& paint, int segments) {
  float length = glm::length(b - a);
  MeshData capsule = Capsule(radius, length + 2 * radius, segments, paint);
  glm::vec3 dir = (b - a) / std::max(length, 1e-6f);
  return Add(capsule, glm::translate(glm::mat4(1), a - dir * radius) * AlignY(dir));
}

// Works on height in the model's own space, not in the room. It multiplies what is stored, so a
// second call would darken again, and parts added afterwards stay untouched. The height must be
// above zero.
Model& Model::GroundOcclusion(float height, float darkest) {
  for (size_t i = 0; i < _mesh.positions.size(); ++i) {
    float t = std::clamp(_mesh.positions[i].y / height, 0.f, 1.f);
    // The curve t * (2 - t) flattens out at t = 1, so no edge shows where the darkening ends. With
    // the defaults, y = 0.125 gives t = 0.5 and open = 0.55 + 0.45 * 0.75 = 0.8875, which turns
    // 255 into 226.
    float open = darkest + (1 - darkest) * t * (2 - t);
    _mesh.surface[i].x = uint8_t(std::lround(float(_mesh.surface[i].x) * open));
  }
  return *this;
}

// Assembles body, head, limbs and face in one space with the front at -z. Paired parts are built
// in a loop over d = -1 and 1, which mirrors them in x, and the options of `look` only choose or
// add parts.
MeshData MakeCharacter(const Character& look) {
  Model m("character");
  float lift = look.seated ? 0.f : 0.f;
  // Body: a soft pear of two ellipsoids, no neck.
  m.Add(Ellipsoid({0.235f, 0.2f, 0.205f}, 24, look.body), Place({0, 0.355f + lift, 0}));
  m.Add(Ellipsoid({0.175f, 0.16f, 0.155f}, 20, look.body), Place({0, 0.53f + lift, 0}));
  // Head: half the height, with fuller cheeks below.
  const float hy = 0.93f;
  // The face and headgear are placed relative to hy, so they follow if the head is moved; the body
  // and limbs use heights of their own.
  m.Add(Ellipsoid({0.35f, 0.33f, 0.32f}, 32, look.skin), Place({0, hy, 0}));
  m.Add(Ellipsoid({0.375f, 0.23f, 0.30f}, 28, look.skin), Place({0, hy - 0.09f, -0.025f}));
  for (float d : {-1.f, 1.f}) {
    // A positive x gets a negative yaw, which turns the eye outwards along the curve of the head.
    float x = d * 0.155f, turn = -d * 24.f;
    m.Add(Ellipsoid({0.066f, 0.080f, 0.018f}, 12, Glowing(kWhite, 0.7f)),
          Place({x, hy - 0.01f, -0.283f}, {0, turn, 0}));
    // Each eye layer reaches further to the front than the one below, or it would be hidden: the
    // white to z = -0.301, the ink to -0.308 and the large glint to -0.314. The ink also shifts
    // 0.008 towards the nose.
    m.Add(Ellipsoid({0.055f, 0.070f, 0.02f}, 12, kInk),
          Place({x - d * 0.008f, hy - 0.012f, -0.288f}, {0, turn, 0}));
    // The glint offsets do not use d, so both eyes carry their glints on the same side, as under
    // one light.
    m.Add(Ellipsoid({0.02f, 0.02f, 0.008f}, 6, Glowing(kWhite, 1)),
          Place({x - d * 0.008f - 0.018f, hy + 0.018f, -0.306f}, {0, turn, 0}));
    m.Add(Ellipsoid({0.009f, 0.009f, 0.006f}, 6, Glowing(kWhite, 1)),
          Place({x - d * 0.008f + 0.022f, hy - 0.038f, -0.306f}, {0, turn, 0}));
    m.Add(Ellipsoid({0.062f, 0.044f, 0.012f}, 10, PaintOf("FF8F8F", 0.1f)),
          Place({d * 0.245f, hy - 0.115f, -0.232f}, {0, -d * 42.f, 0}));
    // Mitten arms and short legs.
    glm::vec3 shoulder(d * 0.16f, 0.55f, 0), hand(d * 0.40f, 0.43f + look.armAngle.z * 0.004f, -0.06f);
    // Of armAngle only z is read, and it raises the hand rather than turning the arm: a value of
    // 25 lifts it by 0.1, and the limb stretches to follow.
    m.Limb(shoulder, hand, 0.062f, look.body, 12);
    m.Add(Ellipsoid({0.07f, 0.062f, 0.06f}, 12, look.skin), Place(hand + glm::vec3(d * 0.03f, -0.01f, 0)));
    // Seated legs run forwards along -z and the shoes are tall instead of long, as feet hanging
    // from a chair; standing legs go straight down.
    if (look.seated) {
      m.Limb({d * 0.105f, 0.22f, 0}, {d * 0.11f, 0.2f, -0.24f}, 0.075f, look.legs, 12);
      m.Add(Ellipsoid({0.083f, 0.11f, 0.072f}, 12, look.shoes), Place({d * 0.11f, 0.16f, -0.31f}));
    } else {
      m.Limb({d * 0.105f, 0.25f, 0}, {d * 0.105f, 0.1f, 0}, 0.075f, look.legs, 12);
      m.Add(Ellipsoid({0.083f, 0.072f, 0.12f}, 12, look.shoes), Place({d * 0.108f, 0.045f, -0.035f}));
    }
    switch (look.ears) {
      case Character::Bear:
        m.Add(Ellipsoid({0.1f, 0.1f, 0.06f}, 14, look.skin), Place({d * 0.25f, hy + 0.27f, 0.02f}));
        break;
      case Character::Bunny:
        // A negative turn about z for d = 1 leans the ear outwards. The pink ellipsoid shares that
        // turn and sits 0.05 further forward, so it shows at the front.
        m.Add(Ellipsoid({0.075f, 0.24f, 0.05f}, 16, look.skin),
              Place({d * 0.13f, hy + 0.45f, 0.03f}, {0, 0, -d * 10.f}));
        m.Add(Ellipsoid({0.04f, 0.18f, 0.02f}, 12, PaintOf("FF9AA8")),
              Place({d * 0.13f, hy + 0.45f, -0.02f}, {0, 0, -d * 10.f}));
        break;
      case Character::Pig:
        m.Add(Ellipsoid({0.09f, 0.08f, 0.03f}, 12, look.skin),
              Place({d * 0.24f, hy + 0.27f, 0}, {20, 0, -d * 30.f}));
        break;
      case Character::Cat:
        m.Add(Ellipsoid({0.08f, 0.12f, 0.04f}, 12, look.skin),
              Place({d * 0.22f, hy + 0.28f, 0}, {0, 0, -d * 18.f}));
        break;
      case Character::None:
        break;
    }
  }
  if (look.hair) {
    // A cap of hair set back and up, so the face stays clear below the hairline.
    m.Add(Ellipsoid({0.365f, 0.315f, 0.325f}, 30, *look.hair), Place({0, hy + 0.065f, 0.05f}));
    // Side locks at the height of the eyes, set back to z = 0.06 so they frame the face without
    // covering it.
    for (float d : {-1.f, 1.f})
      m.Add(Ellipsoid({0.09f, 0.12f, 0.1f}, 12, *look.hair), Place({d * 0.3f, hy + 0.02f, 0.06f}));
  }
  if (look.chefHat) {
    m.Add(RoundedDisc(0.25f, 0.11f, 0.03f, 24, kWhite), Place({0, hy + 0.22f, 0.02f}, {8, 0, 0}));
    m.Add(RoundedBox({0.5f, 0.025f, 0.05f}, 0.012f, kRed, 0.2f), Place({0, hy + 0.27f, -0.205f}, {8, 0, 0}));
    // Six puffs at 60 degree steps on a ring of radius 0.17 lie 0.17 apart, and each is 0.3 wide,
    // so they overlap into a closed crown. The larger puff after the loop fills the middle.
    for (int i = 0; i < 6; ++i) {
      float a = glm::radians(float(i) * 60.f);
      m.Add(Ellipsoid({0.15f, 0.14f, 0.15f}, 14, kWhite),
            Place({0.17f * std::sin(a), hy + 0.45f, 0.02f + 0.17f * std::cos(a)}));
    }
    m.Add(Ellipsoid({0.22f, 0.16f, 0.22f}, 16, kWhite), Place({0, hy + 0.52f, 0.02f}));
  }
  // Half-ellipse mouth with a tongue.
  m.Add(Ellipsoid({0.068f, 0.05f, 0.02f}, 14, PaintOf("8E2630", 0.1f)),
        Place({0, hy - 0.15f, -0.292f}, {-10, 0, 0}));
  m.Add(Ellipsoid({0.04f, 0.022f, 0.012f}, 10, PaintOf("FF7F88", 0.1f)),
        Place({0, hy - 0.175f, -0.303f}, {-10, 0, 0}));
  // The snout is a single part, so it stands outside the mirrored loop that makes the ears.
  if (look.ears == Character::Pig)
    m.Add(Ellipsoid({0.085f, 0.06f, 0.04f}, 14, PaintOf("FF8FA0", 0.3f)), Place({0, hy - 0.07f, -0.31f}));
  // The darkening reaches y = 0.25 in character space, so the legs of a seated guest are shaded
  // too, although the room places the guest above the floor.
  return m.GroundOcclusion().Take();
}

MeshData MakeTableBase() {
  Model m("table");
  const glm::vec2 foot[] = {{0, 0},        {0.34f, 0},    {0.34f, 0},     {0.34f, 0.05f},
                            {0.2f, 0.08f}, {0.08f, 0.1f}, {0.07f, 0.55f}, {0, 0.56f}};
  // Profile points are radius and height. The foot ends at 0.56, inside the skirt that spans 0.5
  // to 0.6, so no gap shows between them.
  m.Add(Lathe(foot, 20, kDarkWood));
  // The cloth's white skirt hangs from the top's rim.
  const glm::vec2 skirt[] = {{0, 0.5f}, {0.7f, 0.5f}, {0.7f, 0.5f}, {0.702f, 0.6f}, {0.68f, 0.6f}, {0, 0.6f}};
  m.Add(Lathe(skirt, 44, PaintOf("FFFAF2", 0)));
  // Scallops along the hem. Position and yaw use the same angle, which keeps the thin side of each
  // facing outwards. The ring is about 4.37 round, so 22 of them sit 0.199 apart and, being 0.2
  // wide, just meet.
  for (int i = 0; i < 22; ++i) {
    float a = glm::radians(float(i) * 360.f / 22.f);
    m.Add(Ellipsoid({0.1f, 0.085f, 0.016f}, 10, PaintOf("FFFAF2", 0)),
          Place({0.695f * std::sin(a), 0.51f, 0.695f * std::cos(a)}, {0, glm::degrees(a), 0}));
  }
  // Darkening stops at 0.3, below the lowest scallop at 0.425, so the white cloth keeps its
  // colour.
  return m.GroundOcclusion(0.3f, 0.6f).Take();
}

// A mesh apart from the base because the room draws it with the gingham material. It starts at
// 0.6, where the skirt ends.
MeshData MakeTableCloth() {
  MeshData cloth = RoundedDisc(0.7f, 0.03f, 0.015f, 44, PaintOf("FFFFFF", 0.05f));
  Model m("cloth");
  m.Add(cloth, Place({0, 0.6f, 0}));
  return m.Take();
}

// The cushion colour is baked into the vertices, so each colour needs a mesh of its own.
MeshData MakeChair(const Paint& cushion) {
  Model m("chair");
  m.Add(RoundedDisc(0.28f, 0.06f, 0.025f, 22, kWood), Place({0, 0.24f, 0}));
  m.Add(RoundedDisc(0.255f, 0.06f, 0.03f, 22, cushion), Place({0, 0.295f, 0}));
  for (float d : {-1.f, 1.f}) {
    m.Limb({d * 0.19f, 0.03f, -0.19f}, {d * 0.16f, 0.26f, -0.15f}, 0.036f, kWood, 8);
    m.Limb({d * 0.2f, 0.03f, 0.22f}, {d * 0.17f, 0.3f, 0.2f}, 0.036f, kWood, 8);
    m.Limb({d * 0.17f, 0.3f, 0.2f}, {d * 0.17f, 0.66f, 0.28f}, 0.036f, kWood, 8);
  }
  m.Add(RoundedBox({0.54f, 0.3f, 0.08f}, 0.035f, kWood, 0.2f), Place({0, 0.74f, 0.29f}, {-10, 0, 0}));
  m.Add(RoundedBox({0.4f, 0.19f, 0.05f}, 0.02f, cushion, 0.2f), Place({0, 0.74f, 0.255f}, {-10, 0, 0}));
  return m.GroundOcclusion().Take();
}

MeshData MakeCounter() {
  Model m("counter");
  m.Add(RoundedBox({3.1f, 0.72f, 0.62f}, 0.05f, PaintOf("F2604C", 0.3f), 0.25f), Place({0, 0.36f, 0}));
  m.Add(RoundedBox({3.3f, 0.1f, 0.84f}, 0.045f, PaintOf("D98E4E", 0.35f), 0.16f), Place({0, 0.755f, 0}));
  m.Add(RoundedBox({3.14f, 0.1f, 0.66f}, 0.03f, PaintOf("C8443A"), 0.4f), Place({0, 0.05f, 0}));
  // Five panels 0.59 apart and 0.47 wide leave gaps of 0.12. They are centred on the body's front
  // face at z = -0.31, half sunk into it, and the studs stand in front of them.
  for (int i = -2; i <= 2; ++i) {
    m.Add(RoundedBox({0.47f, 0.44f, 0.05f}, 0.024f, PaintOf("FFF0D8")),
          Place({float(i) * 0.59f, 0.4f, -0.31f}));
    m.Add(Ellipsoid({0.07f, 0.07f, 0.02f}, 12, i % 2 == 0 ? kYellow : kTeal),
          Place({float(i) * 0.59f, 0.4f, -0.335f}));
  }
  // A till on the top.
  m.Add(RoundedBox({0.52f, 0.16f, 0.44f}, 0.04f, PaintOf("2F9AD8", 0.5f)),
        Place({1.15f, 0.88f, 0}, {0, 10, 0}));
  m.Add(RoundedBox({0.46f, 0.18f, 0.36f}, 0.05f, PaintOf("5CC0F4", 0.5f)),
        Place({1.15f, 1.0f, 0.02f}, {-22, 10, 0}));
  return m.GroundOcclusion().Take();
}

MeshData MakeAwning() {
  Model m("awning");
  for (int i = -4; i <= 4; ++i) {
    // Comparing with 0 also works for negative i, where i % 2 is -1. Both end stripes come out
    // red.
    const Paint& c = i % 2 == 0 ? kRed : kWhite;
    m.Add(RoundedBox({0.385f, 0.05f, 0.66f}, 0.02f, c, 0.3f), Place({float(i) * 0.38f, 0, 0}, {-40, 0, 0}));
    // The flap hangs at the stripe's lower edge: tilting a half depth of 0.33 by 40 degrees brings
    // it to about y = -0.21, z = -0.25. The scale acts before the turn, so 0.75 on z shortens the
    // flap's height, not its thickness.
    m.Add(RoundedDisc(0.19f, 0.04f, 0.012f, 20, c),
          Place({float(i) * 0.38f, -0.215f, -0.23f}, {-90, 0, 0}, {1, 1, 0.75f}));
  }
  return m.Take();
}

// The relief stands out towards +z, unlike the other models, so it needs a half turn to face -z.
MeshData MakePanelling(float length) {
  Model m("panelling");
  m.Add(RoundedBox({length, 0.8f, 0.04f}, 0.01f, PaintOf("FFF2DA"), 0.27f), Place({0, 0.4f, 0.02f}));
  m.Add(RoundedBox({length, 0.09f, 0.14f}, 0.035f, PaintOf("F08A5C"), 0.6f), Place({0, 0.83f, 0.04f}));
  m.Add(RoundedBox({length, 0.16f, 0.11f}, 0.03f, PaintOf("F08A5C"), 0.4f), Place({0, 0.07f, 0.04f}));
  // Panels repeat at a fixed pitch whatever the length. For 7.2 the centres run from -3.18 to
  // 3.12, ten panels, and the last ends at 3.38, inside the 3.6 edge.
  for (float x = -length / 2 + 0.42f; x < length / 2; x += 0.7f)
    m.Add(RoundedBox({0.52f, 0.44f, 0.04f}, 0.02f, PaintOf("FFE2B4")), Place({x, 0.47f, 0.045f}));
  return m.Take();
}

MeshData MakeWindow() {
  Model m("window");
  m.Add(RoundedBox({1.55f, 0.1f, 0.26f}, 0.04f, kWhite), Place({0, 0, -0.08f}));
  for (float d : {-1.f, 1.f})
    m.Add(RoundedBox({0.1f, 1.2f, 0.1f}, 0.03f, kWhite), Place({d * 0.64f, 0.6f, -0.04f}));
  m.Add(RoundedBox({1.38f, 0.1f, 0.1f}, 0.03f, kWhite), Place({0, 1.2f, -0.04f}));
  m.Add(RoundedBox({0.055f, 1.2f, 0.06f}, 0.02f, kWhite), Place({0, 0.6f, -0.03f}));
  m.Add(RoundedBox({1.25f, 0.055f, 0.06f}, 0.02f, kWhite), Place({0, 0.62f, -0.03f}));
  // The view: sky over green hills, glowing so it reads as daylight.
  MeshData sky = Plane({1.26f, 1.2f}, 0.1f, Glowing(PaintOf("8ED8FF"), 1));
  // Colours are set per vertex, so the hill line is only as fine as the plane's grid. Its z of
  // -0.6 to 0.6 becomes a height of 0 to 1.2; the hills top out between 0.23 and 0.47 and the
  // paler sky begins at 0.8.
  for (size_t i = 0; i < sky.positions.size(); ++i) {
    float z = sky.positions[i].z;  // becomes height
    float hill = 0.12f * std::sin(sky.positions[i].x * 3.f + 1.f) - 0.25f;
    Paint p = z < hill ? PaintOf("8AD860") : PaintOf(z > 0.2f ? "BDEBFF" : "8ED8FF");
    sky.colors[i] = p.color;
  }
  // The columns send x to x, the normal to -z and z to +y, which stands the flat plane upright
  // facing the room.
  m.Add(sky, glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, -1, 0), glm::vec4(0, 1, 0, 0),
                       glm::vec4(0, 0.6f, -0.012f, 1)));
  m.Limb({-0.98f, 1.34f, -0.14f}, {0.98f, 1.34f, -0.14f}, 0.028f, kDarkWood, 8);
  for (float d : {-1.f, 1.f})
    for (int i = 0; i < 4; ++i) {
      float x = d * (0.93f - float(i) * 0.1f);
      // Four folds a side, spread over 0.3 at the rod and 0.15 at the hem, so the curtain looks
      // gathered. At the top they lie 0.1 apart and are 0.11 wide, which leaves no gaps.
      m.Limb({x, 1.3f, -0.15f}, {d * (0.86f - float(i) * 0.05f), 0.15f, -0.15f}, 0.055f,
             PaintOf("FFCF4A", 0.2f), 10);
    }
  return m.Take();
}

MeshData MakeDoor() {
  Model m("door");
  m.Add(RoundedBox({1.2f, 2.1f, 0.15f}, 0.05f, kWhite), Place({0, 1.05f, 0}));
  // The leaf is narrower than the white frame but deeper, 0.2 against 0.15, so it stands 0.025
  // proud of it on both faces.
  m.Add(RoundedBox({1.06f, 1.98f, 0.2f}, 0.04f, PaintOf("F2604C", 0.3f)), Place({0, 1.0f, 0}));
  m.Add(RoundedDisc(0.25f, 0.06f, 0.03f, 24, kWhite), Place({0, 1.45f, -0.1f}, {-90, 0, 0}));
  m.Add(RoundedDisc(0.2f, 0.02f, 0.01f, 24, Glowing(PaintOf("A8E4FF"), 0.3f)),
        Place({0, 1.45f, -0.13f}, {-90, 0, 0}));
  m.Add(Ellipsoid({0.06f, 0.06f, 0.06f}, 12, kYellow), Place({0.4f, 0.9f, -0.14f}));
  return m.Take();
}

MeshData MakePlant() {
  Model m("plant");
  const glm::vec2 pot[] = {{0, 0},         {0.15f, 0},    {0.15f, 0},    {0.22f, 0.3f}, {0.25f, 0.3f},
                           {0.25f, 0.39f}, {0.2f, 0.39f}, {0.2f, 0.35f}, {0, 0.35f}};
  m.Add(Lathe(pot, 20, PaintOf("F08A4C", 0.3f)));
  // Steps of 137.5 degrees keep leaves from lining up above each other. The pitch falls from 51.4
  // degrees to 5.4, so the first leaves spread wide and the last stand nearly upright.
  for (int i = 1; i <= 11; ++i) {
    float length = 0.5f - float(i) * 0.012f, yaw = float(i) * 137.5f, pitch = 56.f - float(i) * 4.6f;
    // A frame only, no geometry: its origin is the mouth of the pot and its +y points along the
    // leaf.
    glm::mat4 stem = Place({0, 0.36f, 0}, {pitch, yaw, 0});
    Paint leaf = PaintOf(i % 2 ? "35A84C" : "8ADE54", 0.35f);
    m.Add(Ellipsoid({0.13f, 0.25f, 0.03f}, 14, leaf), stem * Place({0, length + 0.04f, 0.02f}, {16, 0, 0}));
  }
  return m.GroundOcclusion().Take();
}

MeshData MakeClock() {
  Model m("clock");
  m.Add(RoundedDisc(0.29f, 0.08f, 0.035f, 28, PaintOf("FF9A3C", 0.5f)), Place({0, 0, 0}, {-90, 0, 0}));
  m.Add(RoundedDisc(0.22f, 0.03f, 0.01f, 28, kWhite), Place({0, 0, -0.06f}, {-90, 0, 0}));
  for (int i = 0; i < 12; ++i) {
    float a = glm::radians(float(i) * 30.f);
    m.Add(Ellipsoid({0.014f, 0.014f, 0.006f}, 6, kInk),
          Place({0.18f * std::sin(a), 0.18f * std::cos(a), -0.09f}));
  }
  // The hands lie at z = -0.095 and -0.1, in front of the marks at -0.09 and of each other, so
  // none of them cut through.
  m.Limb({0, 0, -0.095f}, {0.1f, 0.1f, -0.095f}, 0.013f, kInk, 6);
  m.Limb({0, 0, -0.1f}, {-0.085f, 0.045f, -0.1f}, 0.016f, kRed, 6);
  return m.Take();
}

namespace {
// Made at a radius of 0.66 and scaled by each dish: 0.4 gives a plate of 0.264, 0.42 one of 0.277.
MeshData Plate() {
  const glm::vec2 plate[] = {{0, 0},        {0.3f, 0},      {0.42f, 0},     {0.66f, 0.07f},
                             {0.65f, 0.1f}, {0.58f, 0.08f}, {0.45f, 0.04f}, {0, 0.04f}};
  return Lathe(plate, 36, PaintOf("FFFFFF", 0.5f));
}
}  // namespace

MeshData MakeTomatoPlate() {
  Model m("tomato plate");
  m.Add(Plate(), Place({0, 0, 0}, {}, glm::vec3(0.4f)));
  for (float x : {-0.08f, 0.09f}) {
    m.Add(Ellipsoid({0.09f, 0.077f, 0.086f}, 20, PaintOf("F23526", 0.8f)), Place({x, 0.09f, x * 0.3f}));
    // Each sepal is pushed 0.02 along its own length after the turn, so the five fan out from the
    // stalk like a star.
    for (int k = 0; k < 5; ++k)
      m.Add(Ellipsoid({0.012f, 0.006f, 0.04f}, 8, PaintOf("4CB03C", 0.3f)),
            Place({x, 0.165f, x * 0.3f}, {0, float(k) * 72.f, 0}) * Place({0, 0, 0.02f}));
    m.Limb({x, 0.16f, x * 0.3f}, {x - 0.01f, 0.2f, x * 0.3f}, 0.008f, PaintOf("4CB03C", 0.3f), 6);
  }
  return m.Take();
}

MeshData MakeBurgerPlate() {
  Model m("burger plate");
  m.Add(Plate(), Place({0, 0, 0}, {}, glm::vec3(0.42f)));
  // Each layer begins slightly below the top of the one under it, such as the patty at 0.075 on a
  // bun that ends at 0.08, so no gaps open in the stack.
  m.Add(RoundedDisc(0.14f, 0.05f, 0.022f, 24, PaintOf("E9A040", 0.4f)), Place({0, 0.03f, 0}));
  m.Add(RoundedDisc(0.15f, 0.04f, 0.018f, 24, PaintOf("7A3A22", 0.3f)), Place({0, 0.075f, 0}));
  m.Add(RoundedDisc(0.155f, 0.012f, 0.006f, 24, PaintOf("FFC83A", 0.5f)), Place({0, 0.113f, 0}));
  m.Add(RoundedDisc(0.155f, 0.014f, 0.007f, 24, kGreen), Place({0, 0.123f, 0}));
  const glm::vec2 bun[] = {{0, 0}, {0.14f, 0}, {0.145f, 0.03f}, {0.13f, 0.07f}, {0.09f, 0.1f}, {0, 0.11f}};
  m.Add(Lathe(bun, 24, PaintOf("F2A848", 0.5f)), Place({0, 0.135f, 0}));
  return m.Take();
}

MeshData MakeDrink() {
  Model m("drink");
  const glm::vec2 glass[] = {{0, 0},        {0.2f, 0},       {0.205f, 0.06f}, {0.235f, 0.3f},
                             {0.27f, 0.6f}, {0.285f, 0.72f}, {0.255f, 0.72f}, {0, 0.64f}};
  m.Add(Lathe(glass, 24, Glowing(PaintOf("FFB040", 0.9f), 0.2f)), Place({0, 0, 0}, {}, glm::vec3(0.3f)));
  // The scaled glass is 0.216 high, so the upper part of the straw rises clear of its rim.
  m.Limb({0.02f, 0.15f, 0}, {0.06f, 0.3f, 0.02f}, 0.008f, kRed, 6);
  return m.Take();
}

std::vector<uint8_t> FloorTiles(int size) {
  Canvas c(size, Hex("E0AA78"));
  for (int k = 0; k < 4; ++k) {
    // k % 2 is the column and k / 2 the row, so tiles 0 and 3 lie on a diagonal and make a
    // checkerboard.
    glm::vec2 o(float(k % 2) * 128, float(k / 2) * 128);
    bool cream = k == 0 || k == 3;
    // A 124 square in a 128 cell leaves 2 units free on each side. Neighbours are 4 apart, also
    // across the picture's edges, so the joints stay even when it repeats.
    c.Paint(Hex(cream ? "FFEFD2" : "F5B878"), [&](glm::vec2 p) {
      return InRoundRect(p, o + 2.f, {124, 124}, 9);
    });
    c.Paint(Hex(cream ? "FFF6E4" : "F8C68E"), [&](glm::vec2 p) {
      return InRoundRect(p, o + 10.5f, {107, 107}, 7.5f) && !InRoundRect(p, o + 13.5f, {101, 101}, 4.5f);
    });
  }
  return c.Bytes();
}

std::vector<uint8_t> Wallpaper(int size) {
  Canvas c(size, Hex("8FDFD2"));
  c.Paint(Hex("A9EBDE"), [](glm::vec2 p) { return p.x < 128; });
  // The two half lines at the edges join into one 6 units wide when the picture repeats, matching
  // the line at 128.
  c.Paint(Hex("D8FAF0"), [](glm::vec2 p) { return std::abs(p.x - 128) < 3 || p.x < 3 || p.x > 253; });
  // Flowers at opposite quarters appear staggered once the paper repeats. The yellow centre is
  // painted after the petals because it overlaps them.
  for (glm::vec2 f : {glm::vec2(64, 64), glm::vec2(192, 192)}) {
    c.Paint(Hex("FFFFFF"), [&](glm::vec2 p) {
      for (int i = 0; i < 5; ++i) {
        float a = glm::radians(float(i) * 72.f);
        if (glm::length(p - f - 11.f * glm::vec2(std::sin(a), std::cos(a))) < 8) return true;
      }
      return false;
    });
    c.Paint(Hex("FFD24A"), [&](glm::vec2 p) { return glm::length(p - f) < 6; });
  }
  return c.Bytes();
}

// Two half-transparent bands cross, which gives three tones: bare cloth, 0.55 red where one lies,
// and 1 - 0.45 * 0.45 = 0.80 where both do.
std::vector<uint8_t> Gingham(int size) {
  Canvas c(size, Hex("FFFAF2"));
  c.Paint(Hex("F4483E", 0.55f), [](glm::vec2 p) { return p.x < 128; });
  c.Paint(Hex("F4483E", 0.55f), [](glm::vec2 p) { return p.y < 128; });
  return c.Bytes();
}

}  // namespace clay::render::sample
