/*
 * Turns the engine's quaternion, vectors, rectangles and boxes into JSON objects and back, and
 * keeps the table that finds a serializer by run-time type. Typed callers reach the static Tree
 * and Bind through KQJsonTraits, while type-erased callers look a serializer up and pass it a
 * std::any, which is unpacked and sent through the same Tree before it becomes text. Both routes
 * therefore give the same members in the same order. Reading starts from a default value and
 * overwrites just the components found.
 */
#include "framework/core/json/kq_json_custom_serializers.h"

#include <fmt/format.h>

#include "framework/core/json/kq_json_serializer.h"

namespace Tovaro::Orn {
namespace KQJsonCustomSerializers {
namespace detail {

std::string Write(const KQJsonPtr& tree) { return KQJsonSerializer::Serialize(tree.get()); }

// An empty std::any reports its type as void, which the message shows as "(none)".
void WrongType(std::string_view serializer, const std::type_info& held) {
  throw KQJsonError(fmt::format("{} cannot write a value of type {}", serializer,
                                held == typeid(void) ? "(none)" : held.name()));
}

// Prefixes add up through nested values: a box whose center has the text "abc" as x fails as
// "Bounds.center: Vector3.x: " followed by the message of the number conversion.
void RethrowFor(std::string_view type, const char* member, const std::exception& e) {
  throw KQJsonError(fmt::format("{}.{}: {}", type, member, e.what()));
}

}  // namespace detail

namespace {

// The order of the name table is the order of the written members; N may be at most 4, the number
// of names.
template <int N, typename S>
KQJsonPtr VectorTree(const glm::vec<N, S, glm::defaultp>& v) {
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  json_detail::DictBuilder members;
  for (int i = 0; i < N; ++i) members.Set(kNames[i], KQJsonTraits<S>::Tree(v[i]));
  return members.Make();
}

// Components start at 0, so {"x": 1, "z": 3} read as a 3-vector gives (1, 0, 3). Each one is read
// by its own ReadMembers call straight into its slot, and `type` serves only the error text.
template <int N, typename S>
glm::vec<N, S, glm::defaultp> VectorBind(const KQJsonObject& v, std::string_view type) {
  glm::vec<N, S, glm::defaultp> out(0);
  if (!v.IsDictionary()) return out;
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  for (int i = 0; i < N; ++i) detail::ReadMembers<S>(v, type, {{kNames[i], &out[i]}});
  return out;
}

template <typename Serializer>
std::string WriteHeld(const std::any& obj, std::string_view name) {
  // The pointer form of any_cast returns null on a mismatch instead of throwing, so the error can
  // name both the serializer and the type held. Nothing is converted: a float vector is refused by
  // the integer serializer.
  auto* value = std::any_cast<typename Serializer::Target>(&obj);
  if (!value) detail::WrongType(name, obj.type());
  return detail::Write(Serializer::Tree(*value));
}

}  // namespace

#define PANTROVIA_KQJSON_WRITE_HELD(Name) \
  std::string Name::Serialize(const std::any& obj) const { return WriteHeld<Name>(obj, #Name); }
PANTROVIA_KQJSON_WRITE_HELD(QuaternionSerializer)
PANTROVIA_KQJSON_WRITE_HELD(Vector4Serializer)
PANTROVIA_KQJSON_WRITE_HELD(Vector3Serializer)
PANTROVIA_KQJSON_WRITE_HELD(Vector3IntSerializer)
PANTROVIA_KQJSON_WRITE_HELD(Vector2Serializer)
PANTROVIA_KQJSON_WRITE_HELD(Vector2IntSerializer)
PANTROVIA_KQJSON_WRITE_HELD(RectSerializer)
PANTROVIA_KQJSON_WRITE_HELD(RectIntSerializer)
PANTROVIA_KQJSON_WRITE_HELD(BoundsSerializer)
PANTROVIA_KQJSON_WRITE_HELD(BoundsIntSerializer)
#undef PANTROVIA_KQJSON_WRITE_HELD

KQJsonPtr QuaternionSerializer::Tree(const glm::quat& q) { return VectorTree(glm::vec4(q.x, q.y, q.z, q.w)); }
glm::quat QuaternionSerializer::Bind(const KQJsonObject& v) {
  // A quaternion with no members is the default one, (0, 0, 0, 0), as for the other values.
  glm::vec4 c = VectorBind<4, float>(v, "Quaternion");
  // The constructor takes w first although the members are read as x, y, z, w. The identity {0, 0,
  // 0, 1} arrives as c.w = 1 and must be passed as (1, 0, 0, 0).
  return glm::quat(c.w, c.x, c.y, c.z);
}

KQJsonPtr Vector4Serializer::Tree(const glm::vec4& v) { return VectorTree(v); }
glm::vec4 Vector4Serializer::Bind(const KQJsonObject& v) { return VectorBind<4, float>(v, "Vector4"); }
KQJsonPtr Vector3Serializer::Tree(const glm::vec3& v) { return VectorTree(v); }
glm::vec3 Vector3Serializer::Bind(const KQJsonObject& v) { return VectorBind<3, float>(v, "Vector3"); }
KQJsonPtr Vector3IntSerializer::Tree(const glm::ivec3& v) { return VectorTree(v); }
glm::ivec3 Vector3IntSerializer::Bind(const KQJsonObject& v) { return VectorBind<3, int>(v, "Vector3Int"); }
KQJsonPtr Vector2Serializer::Tree(const glm::vec2& v) { return VectorTree(v); }
glm::vec2 Vector2Serializer::Bind(const KQJsonObject& v) { return VectorBind<2, float>(v, "Vector2"); }
KQJsonPtr Vector2IntSerializer::Tree(const glm::ivec2& v) { return VectorTree(v); }
glm::ivec2 Vector2IntSerializer::Bind(const KQJsonObject& v) { return VectorBind<2, int>(v, "Vector2Int"); }

KQJsonPtr RectSerializer::Tree(const clay::Rect& r) {
  return detail::Members<float>({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}
clay::Rect RectSerializer::Bind(const KQJsonObject& v) {
  clay::Rect r;
  // The component pointers lead into r itself, so a member that is missing leaves that field as
  // constructed.
  if (v.IsDictionary())
    detail::ReadMembers<float>(v, "Rect",
                               {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
  return r;
}

KQJsonPtr RectIntSerializer::Tree(const clay::RectInt& r) {
  return detail::Members<int>({{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
}
clay::RectInt RectIntSerializer::Bind(const KQJsonObject& v) {
  clay::RectInt r;
  if (v.IsDictionary())
    detail::ReadMembers<int>(v, "RectInt",
                             {{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}});
  return r;
}

KQJsonPtr BoundsSerializer::Tree(const clay::Bounds& b) {
  // The size is computed by a call, and Members takes addresses, so it needs a local that outlives
  // the call below.
  glm::vec3 size = b.size();
  return detail::Members<glm::vec3>({{"center", &b.center}, {"size", &size}});
}
clay::Bounds BoundsSerializer::Bind(const KQJsonObject& v) {
  // Both parts are gathered first because the box is constructed from the pair; a missing one
  // counts as zero.
  glm::vec3 center(0), size(0);
  if (v.IsDictionary()) detail::ReadMembers<glm::vec3>(v, "Bounds", {{"center", &center}, {"size", &size}});
  return clay::Bounds(center, size);
}

KQJsonPtr BoundsIntSerializer::Tree(const clay::BoundsInt& b) {
  // Position and size are both stored fields here, so their addresses can be used directly.
  return detail::Members<glm::ivec3>({{"position", &b.position}, {"size", &b.size}});
}
clay::BoundsInt BoundsIntSerializer::Bind(const KQJsonObject& v) {
  clay::BoundsInt b;
  if (v.IsDictionary())
    detail::ReadMembers<glm::ivec3>(v, "BoundsInt", {{"position", &b.position}, {"size", &b.size}});
  return b;
}

}  // namespace KQJsonCustomSerializers

const std::vector<std::unique_ptr<IKQJsonCustomSerializer>>& KQJsonSerializer::CustomSerializers() {
  using namespace KQJsonCustomSerializers;
  // Built on the first call, once even with several threads, and kept until the program ends. A
  // type added here is found by GetCustomSerializer only; typed binding also needs its
  // KQJsonTraits specialisation in the header.
  static const auto list = [] {
    std::vector<std::unique_ptr<IKQJsonCustomSerializer>> l;
    l.push_back(std::make_unique<QuaternionSerializer>());
    l.push_back(std::make_unique<Vector4Serializer>());
    l.push_back(std::make_unique<Vector3Serializer>());
    l.push_back(std::make_unique<Vector3IntSerializer>());
    l.push_back(std::make_unique<Vector2Serializer>());
    l.push_back(std::make_unique<Vector2IntSerializer>());
    l.push_back(std::make_unique<RectSerializer>());
    l.push_back(std::make_unique<RectIntSerializer>());
    l.push_back(std::make_unique<BoundsSerializer>());
    l.push_back(std::make_unique<BoundsIntSerializer>());
    return l;
  }();
  return list;
}

const IKQJsonCustomSerializer* KQJsonSerializer::GetCustomSerializer(std::type_index type) {
  // The ten target types are distinct, so at most one entry matches and the order of the list does
  // not matter. The returned pointer stays owned by the list, and null means the type has no fixed
  // form of its own.
  for (auto& s : CustomSerializers())
    if (s->TargetType() == type) return s.get();
  return nullptr;
}

}  // namespace Tovaro::Orn
