// bake.part, bake.place and bake.model: parts are immutable values; placing one makes a moved copy.
#include <fmt/format.h>

#include <memory>
#include <new>

#include "lua/bindings.h"
#include "lua/lua_read.h"
#include "lua/shape_bindings.h"

namespace bake {

namespace {

constexpr const char* kPartType = "bake.Part";
constexpr const char* kModelType = "bake.Model";

using PartRef = std::shared_ptr<const Part>;

// Fields every part takes, besides its own.
#define BAKE_COMMON_FIELDS "place", "gloss", "emit", "material", "uv", "occludes", "bone", "joint"

// Lua owns the memory, C++ the object in it: the reference is constructed in place and destroyed
// by the metatable's __gc. The metatable comes last, so the collector cannot run the destructor on
// memory that holds no object yet.
void PushPart(lua_State* L, Part part) {
  void* memory = lua_newuserdatauv(L, sizeof(PartRef), 0);
  new (memory) PartRef(std::make_shared<const Part>(std::move(part)));
  luaL_setmetatable(L, kPartType);
}

// Null when the value is something else, which lets Gather tell a part from a list. The pointer is
// into Lua's userdata and holds only while Lua keeps the value.
const PartRef* TestPart(lua_State* L, int index) {
  return static_cast<PartRef*>(luaL_testudata(L, index, kPartType));
}

// On success the field's value is left on top of the stack for the caller to read and pop. When it
// is missing, the nil is popped before the throw.
void Need(lua_State* L, int table, const char* field, const char* what) {
  if (!read::Field(L, table, field)) {
    lua_pop(L, 1);
    throw ContentError(fmt::format("{} needs `{}`", what, field));
  }
}

// Reads the field when present and pops it either way, so the stack ends as it began. `read` gets
// index -1 and must leave the stack balanced, or the pop removes the wrong value.
template <typename T, typename F>
T Optional(lua_State* L, int table, const char* field, T fallback, F&& read) {
  T value = fallback;
  // A field set to false counts as present, so `occludes = false` overrides a fallback of true.
  if (read::Field(L, table, field)) value = read(-1);
  lua_pop(L, 1);
  return value;
}

float OptField(lua_State* L, int table, const char* field, float fallback) {
  return Optional(L, table, field, fallback, [&](int i) { return read::Number(L, i, field); });
}

glm::vec3 ColorField(lua_State* L, int table, const char* field, glm::vec3 fallback) {
  return Optional(L, table, field, fallback, [&](int i) { return read::Color(L, i, field); });
}

glm::vec4 UvAxis(lua_State* L, int table, const char* field) {
  Need(L, table, field, "a planar mapping");
  auto v = read::Numbers(L, -1, field, 3, 4);
  lua_pop(L, 1);
  v.resize(4, 0.f);
  return {v[0], v[1], v[2], v[3]};
}

// Fills the fields that the part functions share and leaves `shape` to the caller. The functions
// below call it after CheckKeys, so a misspelt field is reported before a bad value.
Part Common(lua_State* L, int t) {
  Part p;
  p.where = ScriptWhere(L);
  if (read::Field(L, t, "place")) p.place = read::Placement(L, -1);
  lua_pop(L, 1);
  p.look.gloss = OptField(L, t, "gloss", p.look.gloss);
  p.look.emit = OptField(L, t, "emit", 0);
  if (p.look.gloss < 0 || p.look.gloss > 1 || p.look.emit < 0 || p.look.emit > 1) {
    throw ContentError("gloss and emit go from 0 to 1");
  }
  p.look.material =
      Optional(L, t, "material", std::string(), [&](int i) { return read::String(L, i, "material"); });
  if (read::Field(L, t, "uv")) {
    int uv = lua_gettop(L);
    p.look.uv = PlanarUv{UvAxis(L, uv, "u"), UvAxis(L, uv, "v")};
  }
  lua_pop(L, 1);
  p.look.occludes = Optional(L, t, "occludes", true, [&](int i) { return read::Boolean(L, i); });
  p.binding.bone = Optional(L, t, "bone", std::string(), [&](int i) { return read::String(L, i, "bone"); });
  p.binding.joint = OptField(L, t, "joint", 0);
  return p;
}

void CheckTable(lua_State* L, const char* what) {
  if (!lua_istable(L, 1))
    throw ContentError(fmt::format("{} takes a table of fields: {}{{...}}", what, what));
}

int ClayPart(lua_State* L) {
  CheckTable(L, "part.clay");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "shape", "color", "paints", "cells", "error"}, "part.clay");
  Part p = Common(L, 1);
  ClayShape c;
  Need(L, 1, "shape", "part.clay");
  c.shape = CheckShape(L, -1, "shape");
  lua_pop(L, 1);
  c.color = ColorField(L, 1, "color", c.color);
  c.cells = int(OptField(L, 1, "cells", float(c.cells)));
  c.error = OptField(L, 1, "error", c.error);
  // The limits apply to the cast value: 8 and 160 pass, 7.9 becomes 7 and is refused.
  if (c.cells < 8 || c.cells > 160) throw ContentError(fmt::format("cells is {}; use 8 to 160", c.cells));
  if (!(c.error > 0)) throw ContentError("error must be above 0");
  if (read::Field(L, 1, "paints")) {
    int paints = lua_gettop(L);
    int n = int(lua_rawlen(L, paints));
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(L, paints, i);
      // An absolute index, because the colour is fetched from the paint's table while the shape is
      // still on the stack.
      int item = lua_gettop(L);
      std::string what = fmt::format("paint {}", i);
      if (!lua_istable(L, item))
        throw ContentError(fmt::format("{} must be {{shape, colour, soft = ...}}", what));
      // The shape and the colour are items 1 and 2, whose integer keys CheckKeys passes over;
      // `soft` is the one name allowed.
      read::CheckKeys(L, item, {"soft"}, what.c_str());
      Paint paint;
      lua_rawgeti(L, item, 1);
      paint.shape = CheckShape(L, -1, (what + "'s shape").c_str());
      lua_rawgeti(L, item, 2);
      paint.color = read::Color(L, -1, (what + "'s colour").c_str());
      lua_pop(L, 2);
      paint.soft = OptField(L, item, "soft", 0);
      c.paints.push_back(std::move(paint));
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  p.shape = std::move(c);
  PushPart(L, std::move(p));
  return 1;
}

int BoxPart(lua_State* L) {
  CheckTable(L, "part.box");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "size", "round", "step", "color"}, "part.box");
  Part p = Common(L, 1);
  BoxShape b;
  Need(L, 1, "size", "part.box");
  b.size = read::Vec3(L, -1, "size");
  lua_pop(L, 1);
  b.round = OptField(L, 1, "round", b.round);
  b.step = OptField(L, 1, "step", b.step);
  b.color = ColorField(L, 1, "color", b.color);
  p.shape = b;
  PushPart(L, std::move(p));
  return 1;
}

// Reads the profile row by row, in script order. A row is {radius, y} or {radius, y, fillet}: {.5,
// 1} gets a fillet of 0. A row that names no colour keeps its `color` empty; the part's colour is
// not copied into it.
int LathePart(lua_State* L) {
  CheckTable(L, "part.lathe");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "profile", "segments", "color"}, "part.lathe");
  Part p = Common(L, 1);
  LatheShape s;
  s.color = ColorField(L, 1, "color", s.color);
  s.segments = int(OptField(L, 1, "segments", float(s.segments)));
  Need(L, 1, "profile", "part.lathe");
  int profile = lua_gettop(L);
  int n = int(lua_rawlen(L, profile));
  if (n < 2) throw ContentError("a lathe profile needs at least two rows {radius, y[, fillet]}");
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, profile, i);
    int row = lua_gettop(L);
    std::string what = fmt::format("profile row {}", i);
    read::CheckKeys(L, row, {"color"}, what.c_str());
    auto v = read::Numbers(L, row, what.c_str(), 2, 3);
    ProfileRow r{v[0], v[1], v.size() > 2 ? v[2] : 0.f, std::nullopt};
    if (read::Field(L, row, "color")) r.color = read::Color(L, -1, (what + "'s colour").c_str());
    // Pops the colour, or the nil that Field left in its place, and then the row.
    lua_pop(L, 2);
    s.rows.push_back(r);
  }
  lua_pop(L, 1);
  p.shape = std::move(s);
  PushPart(L, std::move(p));
  return 1;
}

int TubePart(lua_State* L) {
  CheckTable(L, "part.tube");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "path", "radius", "segments", "smooth", "color"}, "part.tube");
  Part p = Common(L, 1);
  TubeShape s;
  Need(L, 1, "path", "part.tube");
  s.path = read::Points(L, -1, "path", 2, 4);
  lua_pop(L, 1);
  s.radius = OptField(L, 1, "radius", s.radius);
  s.segments = int(OptField(L, 1, "segments", float(s.segments)));
  s.smooth = Optional(L, 1, "smooth", true, [&](int i) { return read::Boolean(L, i); });
  s.color = ColorField(L, 1, "color", s.color);
  p.shape = std::move(s);
  PushPart(L, std::move(p));
  return 1;
}

int BallPart(lua_State* L) {
  CheckTable(L, "part.ball");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "radii", "radius", "segments", "color"}, "part.ball");
  Part p = Common(L, 1);
  BallShape s;
  // `radii` wins when both are given. Otherwise `radius` fills all three axes: .3 gives (.3, .3,
  // .3).
  if (read::Field(L, 1, "radii")) {
    s.radii = read::Vec3(L, -1, "radii");
  } else {
    s.radii = glm::vec3(OptField(L, 1, "radius", s.radii.x));
  }
  // Field pushed something in either branch, the radii or nil, and this removes it.
  lua_pop(L, 1);
  s.segments = int(OptField(L, 1, "segments", float(s.segments)));
  s.color = ColorField(L, 1, "color", s.color);
  p.shape = s;
  PushPart(L, std::move(p));
  return 1;
}

int PlanePart(lua_State* L) {
  CheckTable(L, "part.plane");
  read::CheckKeys(L, 1, {BAKE_COMMON_FIELDS, "size", "step", "color"}, "part.plane");
  Part p = Common(L, 1);
  PlaneShape s;
  Need(L, 1, "size", "part.plane");
  s.size = read::Vec2(L, -1, "size");
  lua_pop(L, 1);
  s.step = OptField(L, 1, "step", s.step);
  s.color = ColorField(L, 1, "color", s.color);
  p.shape = s;
  PushPart(L, std::move(p));
  return 1;
}

Projection ReadProjection(lua_State* L, int t, const char* what) {
  Projection pr;
  Need(L, t, "onto", what);
  pr.onto = CheckShape(L, -1, "onto");
  lua_pop(L, 1);
  pr.origin = Optional(L, t, "origin", pr.origin, [&](int i) { return read::Vec3(L, i, "origin"); });
  pr.direction =
      Optional(L, t, "direction", pr.direction, [&](int i) { return read::Vec3(L, i, "direction"); });
  pr.liftScale = OptField(L, t, "lift", 1);
  return pr;
}

// Keeps x and y. The callers read their points with at most two numbers, so z and w are 0 and
// nothing is lost.
std::vector<glm::vec2> Flat(const std::vector<glm::vec4>& points) {
  std::vector<glm::vec2> out;
  for (glm::vec4 p : points) out.emplace_back(p);
  return out;
}

// Maps each blend shape's name to its own points; no `targets` field gives an empty map. `least`
// is the fewest points each one may have, the same as for the base line: 3 for a decal, 2 for a
// stroke.
OutlineTargets ReadTargets(lua_State* L, int t, int least) {
  OutlineTargets targets;
  if (read::Field(L, t, "targets")) {
    int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table)) {
      // The key is read with String, which refuses a number without converting it; a key changed
      // in place would derail lua_next.
      std::string name = read::String(L, -2, "a blend shape's name");
      targets[name] = Flat(read::Points(L, -1, ("blend shape " + name).c_str(), least, 2));
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
  return targets;
}

int DecalPart(lua_State* L) {
  CheckTable(L, "part.decal");
  read::CheckKeys(L, 1,
                  {BAKE_COMMON_FIELDS, "onto", "origin", "direction", "lift", "outline", "layer", "color",
                   "edge", "rings", "targets"},
                  "part.decal");
  Part p = Common(L, 1);
  // Set after Common, so it holds whatever the table says in `occludes`.
  p.look.occludes = false;
  DecalShape s;
  s.projection = ReadProjection(L, 1, "part.decal");
  Need(L, 1, "outline", "part.decal");
  s.outline = Flat(read::Points(L, -1, "outline", 3, 2));
  lua_pop(L, 1);
  s.style.layer = int(OptField(L, 1, "layer", 0));
  s.style.color = ColorField(L, 1, "color", s.style.color);
  if (read::Field(L, 1, "edge")) s.style.edge = read::Color(L, -1, "edge");
  lua_pop(L, 1);
  s.style.rings = int(OptField(L, 1, "rings", 0));
  s.targets = ReadTargets(L, 1, 3);
  p.shape = std::move(s);
  PushPart(L, std::move(p));
  return 1;
}

int StrokePart(lua_State* L) {
  CheckTable(L, "part.stroke");
  read::CheckKeys(
      L, 1, {BAKE_COMMON_FIELDS, "onto", "origin", "direction", "lift", "path", "radius", "color", "targets"},
      "part.stroke");
  Part p = Common(L, 1);
  p.look.occludes = false;
  StrokeShape s;
  s.projection = ReadProjection(L, 1, "part.stroke");
  Need(L, 1, "path", "part.stroke");
  s.path = Flat(read::Points(L, -1, "path", 2, 2));
  lua_pop(L, 1);
  s.radius = OptField(L, 1, "radius", s.radius);
  if (!(s.radius > 0)) throw ContentError("a stroke's radius must be above 0");
  s.color = ColorField(L, 1, "color", s.color);
  s.targets = ReadTargets(L, 1, 2);
  p.shape = std::move(s);
  PushPart(L, std::move(p));
  return 1;
}

// Appends every part in the value at `index` (a part or nested lists of parts) to `out`.
void Gather(lua_State* L, int index, const glm::mat4& place, std::vector<Part>& out, int depth = 0) {
  index = lua_absindex(L, index);
  if (const PartRef* p = TestPart(L, index)) {
    // Works on a copy: the original is shared and const, and the script may use it again
    // elsewhere.
    Part moved = **p;
    // The outer placement goes on the left and so acts last: a part at {2, 0, 0} placed by {ry =
    // 90} ends at (0, 0, -2), turned about the outer origin. Nested places combine in the same
    // way.
    moved.place = place * moved.place;
    out.push_back(std::move(moved));
    return;
  }
  if (!lua_istable(L, index) || luaL_testudata(L, index, kModelType)) {
    throw ContentError(fmt::format("expected parts or lists of parts, found {}", luaL_typename(L, index)));
  }
  // A list that contains itself would recurse without end; the throw comes at level 33.
  if (depth > 32) throw ContentError("parts are nested too deeply (a list inside itself?)");
  int n = int(lua_rawlen(L, index));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    Gather(L, -1, place, out, depth + 1);
    lua_pop(L, 1);
  }
}

// bake.place(placement, parts...) -> a list of moved copies
int PlaceParts(lua_State* L) {
  glm::mat4 m = read::Placement(L, 1);
  std::vector<Part> parts;
  // Nested lists come out as one flat list, in order. Gather leaves the stack as it found it, so
  // lua_gettop still counts just the arguments.
  for (int i = 2; i <= lua_gettop(L); ++i) Gather(L, i, m, parts);
  lua_createtable(L, int(parts.size()), 0);
  for (size_t i = 0; i < parts.size(); ++i) {
    PushPart(L, std::move(parts[i]));
    lua_rawseti(L, -2, int(i + 1));
  }
  return 1;
}

// bake.bind(bone, parts...) -> copies bound rigidly to `bone`, keeping any binding they already have.
int BindParts(lua_State* L) {
  std::string bone = read::String(L, 1, "the bone's name");
  std::vector<Part> parts;
  for (int i = 2; i <= lua_gettop(L); ++i) Gather(L, i, glm::mat4(1), parts);
  lua_createtable(L, int(parts.size()), 0);
  for (size_t i = 0; i < parts.size(); ++i) {
    // The innermost bind wins: bind("arm", bind("hand", p), q) leaves p on hand and puts q on arm.
    // A `bone` field in the part's own table wins likewise.
    if (parts[i].binding.bone.empty()) parts[i].binding.bone = bone;
    PushPart(L, std::move(parts[i]));
    lua_rawseti(L, -2, int(i + 1));
  }
  return 1;
}

// Appends the bones in list order. Only the name is required: no `parent` gives an empty string,
// no `pivot` the origin, and no `tail` leaves the default. Parent names are stored as text and not
// looked up here.
void ReadSkeleton(lua_State* L, int t, Model& m) {
  int n = int(lua_rawlen(L, t));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, t, i);
    int b = lua_gettop(L);
    std::string what = fmt::format("bone {}", i);
    read::CheckKeys(L, b, {"name", "parent", "pivot", "tail"}, what.c_str());
    Bone bone;
    Need(L, b, "name", what.c_str());
    bone.name = read::String(L, -1, "a bone's name");
    lua_pop(L, 1);
    bone.parent =
        Optional(L, b, "parent", std::string(), [&](int k) { return read::String(L, k, "parent"); });
    bone.pivot = Optional(L, b, "pivot", glm::vec3(0), [&](int k) { return read::Vec3(L, k, "pivot"); });
    if (read::Field(L, b, "tail")) bone.tail = read::Vec3(L, -1, "tail");
    lua_pop(L, 2);
    m.bones.push_back(std::move(bone));
  }
}

// bake.model{parts..., skeleton = {...}, quality = q, ao = false | {radius =, ground =, rays =},
//            far = {quality = q, below = pixels, made = error}}
int MakeModel(lua_State* L) {
  CheckTable(L, "bake.model");
  read::CheckKeys(L, 1, {"skeleton", "quality", "ao", "far"}, "bake.model");
  Model m;
  m.where = ScriptWhere(L);
  // Gather follows the list part alone, so the named fields in the same table are not taken for
  // parts.
  Gather(L, 1, glm::mat4(1), m.parts);
  m.quality = OptField(L, 1, "quality", 1);
  if (read::Field(L, 1, "far")) {
    int far = lua_gettop(L);
    read::CheckKeys(L, far, {"quality", "below", "made"}, "far");
    FarLevel level;
    level.quality = OptField(L, far, "quality", level.quality);
    // A fallback of 0 fails the test below, which makes `below` required whenever `far` is given;
    // `quality` has a default.
    level.below = OptField(L, far, "below", 0);
    if (!(level.quality > 0) || !(level.below > 0))
      throw ContentError("far needs a quality and a height in pixels (below), both above 0");
    // Absent and 0 mean the same here and leave `level.made` alone; a negative value is refused.
    if (float made = OptField(L, far, "made", 0); made != 0) {
      if (!(made > 0)) throw ContentError("far's made (the error of parts meshed directly) must be above 0");
      level.made = made;
    }
    m.far = level;
  }
  lua_pop(L, 1);
  if (read::Field(L, 1, "skeleton")) ReadSkeleton(L, lua_gettop(L), m);
  lua_pop(L, 1);
  if (read::Field(L, 1, "ao")) {
    int ao = lua_gettop(L);
    // `ao = false` does reach this branch, as Field treats just nil as missing. A table changes
    // only the settings it names and leaves `enabled` at its default.
    if (lua_isboolean(L, ao)) {
      m.occlusion.enabled = lua_toboolean(L, ao);
    } else {
      read::CheckKeys(L, ao, {"radius", "ground", "rays"}, "ao");
      if (read::Field(L, ao, "radius")) m.occlusion.radius = read::Number(L, -1, "ao.radius");
      lua_pop(L, 1);
      if (read::Field(L, ao, "ground")) m.occlusion.ground = read::Boolean(L, -1);
      lua_pop(L, 1);
      m.occlusion.rays = int(OptField(L, ao, "rays", float(m.occlusion.rays)));
    }
  }
  lua_pop(L, 1);
  void* memory = lua_newuserdatauv(L, sizeof(Model), 0);
  new (memory) Model(std::move(m));
  luaL_setmetatable(L, kModelType);
  return 1;
}

// Runs the destructor alone; Lua frees the memory itself. `T` must be the type that was
// constructed under this metatable.
template <typename T>
int Collect(lua_State* L) {
  static_cast<T*>(lua_touserdata(L, 1))->~T();
  return 0;
}

// Registers a metatable and leaves the stack as it was. __gc has to be in it before a value
// receives it: Lua marks an object for finalisation when the metatable is set.
void NewType(lua_State* L, const char* name, lua_CFunction gc) {
  luaL_newmetatable(L, name);
  lua_pushcfunction(L, gc);
  lua_setfield(L, -2, "__gc");
  lua_pushstring(L, name);
  lua_setfield(L, -2, "__name");
  lua_pop(L, 1);
}

}  // namespace

Model ToModel(lua_State* L, int index) {
  auto* m = static_cast<Model*>(luaL_testudata(L, index, kModelType));
  if (!m) {
    throw ContentError(
        fmt::format("the script must return a model (kit.model{{...}}), not {}", luaL_typename(L, index)));
  }
  // A copy, so the model outlives the script's own value and the Lua state.
  return *m;
}

// Registers both types before the functions that create them can be called, as luaL_setmetatable
// only looks a name up. Each lua_setfield pops what was pushed for it, so the module table is what
// remains.
void PushBakeModule(lua_State* L) {
  NewType(L, kPartType, Collect<PartRef>);
  NewType(L, kModelType, Collect<Model>);
  lua_newtable(L);
  PushShapeModule(L);
  lua_setfield(L, -2, "shape");
  // Guarded wraps each function, so a thrown exception becomes a Lua error and does not cross
  // Lua's own frames. The null pair ends the list.
  const luaL_Reg parts[] = {
      {"clay", Guarded<ClayPart>},   {"box", Guarded<BoxPart>},       {"lathe", Guarded<LathePart>},
      {"tube", Guarded<TubePart>},   {"ball", Guarded<BallPart>},     {"plane", Guarded<PlanePart>},
      {"decal", Guarded<DecalPart>}, {"stroke", Guarded<StrokePart>}, {nullptr, nullptr},
  };
  luaL_newlib(L, parts);
  lua_setfield(L, -2, "part");
  lua_pushcfunction(L, Guarded<PlaceParts>);
  lua_setfield(L, -2, "place");
  lua_pushcfunction(L, Guarded<BindParts>);
  lua_setfield(L, -2, "bind");
  lua_pushcfunction(L, Guarded<MakeModel>);
  lua_setfield(L, -2, "model");
}

}  // namespace bake
