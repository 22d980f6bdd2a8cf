// bake.shape: distance-shape constructors, and the methods every shape has.
#include <fmt/format.h>

#include <new>

#include "geometry/projection.h"
#include "lua/bindings.h"
#include "lua/lua_read.h"
#include "lua/shape_bindings.h"

namespace bake {

namespace {

// Lets scripts build distance shapes by wrapping Sdf values as Lua userdata. The constructors read
// their arguments from the Lua stack, build an Sdf and hand it to PushShape; the methods and
// operators first fetch their operands through CheckShape and then push a new shape, so the
// operands stay as they were. Hit and bounds instead give plain tables of three numbers. The
// metatable named here ties it together, so PushShapeModule has to run in a Lua state before the
// first shape is pushed there.
constexpr const char* kShapeType = "bake.Shape";

// Both missing radii fall back to x, not to the one before: ellipsoid(2, 1) gives the radii 2, 1,
// 2.
int Ellipsoid(lua_State* L) {
  float x = read::Number(L, 1, "the x radius");
  float y = read::OptNumber(L, 2, "the y radius").value_or(x);
  float z = read::OptNumber(L, 3, "the z radius").value_or(x);
  PushShape(L, Sdf::Ellipsoid({x, y, z}));
  return 1;
}

int Sphere(lua_State* L) {
  PushShape(L, Sdf::Sphere(read::Number(L, 1, "the radius")));
  return 1;
}

int Box(lua_State* L) {
  glm::vec3 half(read::Number(L, 1, "the x half size"), read::Number(L, 2, "the y half size"),
                 read::Number(L, 3, "the z half size"));
  PushShape(L, Sdf::RoundedBox(half, read::OptNumber(L, 4, "the rounding").value_or(0)));
  return 1;
}

// Without an end radius the start radius serves both ends.
int Capsule(lua_State* L) {
  glm::vec3 a = read::Vec3(L, 1, "the capsule's start"), b = read::Vec3(L, 2, "the capsule's end");
  float ra = read::Number(L, 3, "the start radius");
  PushShape(L, Sdf::Capsule(a, b, ra, read::OptNumber(L, 4, "the end radius").value_or(ra)));
  return 1;
}

int Cylinder(lua_State* L) {
  PushShape(L, Sdf::RoundedCylinder(read::Number(L, 1, "the radius"), read::Number(L, 2, "the half height"),
                                    read::OptNumber(L, 3, "the rounding").value_or(0)));
  return 1;
}

int Torus(lua_State* L) {
  PushShape(L, Sdf::Torus(read::Number(L, 1, "the ring radius"), read::Number(L, 2, "the tube radius")));
  return 1;
}

// Points come back as vec4; building each vec2 from one keeps x and y and drops the rest.
std::vector<glm::vec2> Outline(lua_State* L, int index, const char* what) {
  std::vector<glm::vec2> out;
  for (glm::vec4 p : read::Points(L, index, what, 3, 2)) out.emplace_back(p);
  return out;
}

int Lathe(lua_State* L) {
  PushShape(L,
            Sdf::Lathe(Outline(L, 1, "a lathe profile"), read::OptNumber(L, 2, "the rounding").value_or(0)));
  return 1;
}

int Extrude(lua_State* L) {
  PushShape(L, Sdf::Extrusion(Outline(L, 1, "an outline"), read::Number(L, 2, "the half depth"),
                              read::OptNumber(L, 3, "the rounding").value_or(0)));
  return 1;
}

int Half(lua_State* L) {
  PushShape(L,
            Sdf::HalfSpace(read::Vec3(L, 1, "the half-space's direction"), read::Number(L, 2, "the offset")));
  return 1;
}

int Worm(lua_State* L) {
  std::vector<glm::vec4> points = read::Points(L, 1, "a worm", 2, 4);
  for (size_t i = 0; i < points.size(); ++i) {
    // The radius travels in w. The message adds 1 to i because Lua counts from 1, so a bad first
    // entry is reported as worm point 1.
    if (points[i].w <= 0)
      throw ContentError(fmt::format("worm point {} needs a radius as its fourth number", i + 1));
  }
  PushShape(L, Sdf::Tube(points));
  return 1;
}

// union(blend, a, b, ...) or union(blend, {a, b, ...})
int Union(lua_State* L) {
  float blend = read::Number(L, 1, "the blend radius");
  std::vector<Sdf> shapes;
  if (lua_istable(L, 2) && !luaL_testudata(L, 2, kShapeType)) {
    int n = int(lua_rawlen(L, 2));
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(L, 2, i);
      // push_back copies the Sdf out of the userdata, so the vector no longer depends on the stack
      // slot popped next. A nil or other non-shape entry throws here.
      shapes.push_back(CheckShape(L, -1, "a union's shape"));
      lua_pop(L, 1);
    }
  } else {
    // The blend sits at index 1, so union(0.1, a, b) has a stack top of 3 and collects indices 2
    // and 3.
    for (int i = 2; i <= lua_gettop(L); ++i) shapes.push_back(CheckShape(L, i, "a union's shape"));
  }
  // Reached with nothing collected by both union(0.1) and union(0.1, {}).
  if (shapes.empty()) throw ContentError("a union needs at least one shape");
  PushShape(L, Sdf::Union(blend, std::move(shapes)));
  return 1;
}

int At(lua_State* L) {
  const Sdf& s = CheckShape(L, 1, "the shape");
  // Takes one table or loose numbers, where y and z may be left out: s:at(1) moves by 1, 0, 0.
  glm::vec3 offset = lua_istable(L, 2)
                         ? read::Vec3(L, 2, "the offset")
                         : glm::vec3(read::Number(L, 2, "x"), read::OptNumber(L, 3, "y").value_or(0),
                                     read::OptNumber(L, 4, "z").value_or(0));
  PushShape(L, s.At(offset));
  return 1;
}

int Place(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape").Transformed(read::Placement(L, 2)));
  return 1;
}

int Mirror(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape").Mirrored());
  return 1;
}

int Cut(lua_State* L) {
  PushShape(
      L, CheckShape(L, 1, "the shape")
             .Cut(CheckShape(L, 2, "the shape to cut away"), read::OptNumber(L, 3, "the blend").value_or(0)));
  return 1;
}

int Clip(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape")
                   .Clip(CheckShape(L, 2, "the shape to keep within"),
                         read::OptNumber(L, 3, "the blend").value_or(0)));
  return 1;
}

int Grow(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape").Grown(read::Number(L, 2, "the amount")));
  return 1;
}

int Noise(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape")
                   .Noisy(read::Number(L, 2, "the frequency"), read::Number(L, 3, "the amplitude")));
  return 1;
}

int Ripple(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "the shape")
                   .Rippled(read::Integer(L, 2, "the lobe count"), read::Number(L, 3, "the lift"),
                            read::OptNumber(L, 4, "the radial push").value_or(0)));
  return 1;
}

// Lua calls this when either operand is a shape, so both need checking: 1 + s arrives with the
// number at index 1 and throws.
int Add(lua_State* L) {
  PushShape(L, Sdf::Union(0, {CheckShape(L, 1, "a shape"), CheckShape(L, 2, "a shape")}));
  return 1;
}

// The left operand is kept and the right one cut away, the same as a:cut(b) with no blend given.
int Subtract(lua_State* L) {
  PushShape(L, CheckShape(L, 1, "a shape").Cut(CheckShape(L, 2, "a shape"), 0));
  return 1;
}

// shape:hit(from, direction) -> {x, y, z}, {nx, ny, nz}, or nil when the ray misses.
int HitShape(lua_State* L) {
  const Sdf& s = CheckShape(L, 1, "the shape");
  std::optional<SurfaceHit> h =
      Hit(s, read::Vec3(L, 2, "the ray's start"), read::Vec3(L, 3, "the ray's direction"));
  if (!h) {
    lua_pushnil(L);
    return 1;
  }
  // Position goes first, so it is the first of the two results. Each pass leaves its table on the
  // stack, and component i lands at Lua index i + 1.
  for (glm::vec3 v : {h->position, h->normal}) {
    lua_createtable(L, 3, 0);
    for (int i = 0; i < 3; ++i) {
      lua_pushnumber(L, v[i]);
      lua_rawseti(L, -2, i + 1);
    }
  }
  return 2;
}

int ShapeBounds(lua_State* L) {
  const bake::Bounds& b = CheckShape(L, 1, "the shape").Box();
  // The low corner is returned before the high one.
  for (glm::vec3 v : {b.lo, b.hi}) {
    lua_createtable(L, 3, 0);
    for (int i = 0; i < 3; ++i) {
      lua_pushnumber(L, v[i]);
      lua_rawseti(L, -2, i + 1);
    }
  }
  return 2;
}

// Runs only the destructor, since the Sdf was built in place inside memory that Lua owns and frees
// itself.
int Collect(lua_State* L) {
  static_cast<Sdf*>(lua_touserdata(L, 1))->~Sdf();
  return 0;
}

int ToString(lua_State* L) {
  lua_pushliteral(L, "shape");
  return 1;
}

}  // namespace

// The metatable goes on last, so Lua cannot run Collect on memory that does not hold a constructed
// Sdf yet.
void PushShape(lua_State* L, Sdf shape) {
  void* memory = lua_newuserdatauv(L, sizeof(Sdf), 0);
  new (memory) Sdf(std::move(shape));
  luaL_setmetatable(L, kShapeType);
}

// The reference points into the userdata, so it holds only while Lua can still reach that value;
// copy the Sdf to keep it longer. luaL_testudata returns null on a mismatch where luaL_checkudata
// would raise a Lua error, which lets the failure leave as a ContentError such as "the shape must
// be a shape, not nil".
const Sdf& CheckShape(lua_State* L, int index, const char* what) {
  auto* s = static_cast<Sdf*>(luaL_testudata(L, index, kShapeType));
  if (!s) throw ContentError(fmt::format("{} must be a shape, not {}", what, luaL_typename(L, index)));
  return *s;
}

bool IsShape(lua_State* L, int index) { return luaL_testudata(L, index, kShapeType) != nullptr; }

void PushShapeModule(lua_State* L) {
  const luaL_Reg methods[] = {
      {"at", Guarded<At>},         {"place", Guarded<Place>},
      {"mirror", Guarded<Mirror>}, {"cut", Guarded<Cut>},
      {"clip", Guarded<Clip>},     {"grow", Guarded<Grow>},
      {"noise", Guarded<Noise>},   {"ripple", Guarded<Ripple>},
      {"hit", Guarded<HitShape>},  {"bounds", Guarded<ShapeBounds>},
      {nullptr, nullptr},
  };
  // Stores the metatable in the registry under the type name, where PushShape and CheckShape look
  // it up.
  luaL_newmetatable(L, kShapeType);
  luaL_newlib(L, methods);
  // With the method table as __index, s:cut(t) finds its function without each shape carrying
  // fields.
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, Collect);
  // Lua marks a value for finalization when its metatable is set, so __gc must be in place before
  // any shape gets this one; otherwise its Sdf would never be destroyed.
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, Guarded<Add>);
  lua_setfield(L, -2, "__add");
  lua_pushcfunction(L, Guarded<Subtract>);
  lua_setfield(L, -2, "__sub");
  lua_pushcfunction(L, ToString);
  lua_setfield(L, -2, "__tostring");
  // The registry keeps the metatable alive, and popping it leaves the constructor table as the one
  // value this function adds to the stack.
  lua_pop(L, 1);

  const luaL_Reg constructors[] = {
      {"ellipsoid", Guarded<Ellipsoid>}, {"sphere", Guarded<Sphere>},     {"box", Guarded<Box>},
      {"capsule", Guarded<Capsule>},     {"cylinder", Guarded<Cylinder>}, {"torus", Guarded<Torus>},
      {"lathe", Guarded<Lathe>},         {"extrude", Guarded<Extrude>},   {"half", Guarded<Half>},
      {"worm", Guarded<Worm>},           {"union", Guarded<Union>},       {nullptr, nullptr},
  };
  luaL_newlib(L, constructors);
}

}  // namespace bake
