#pragma once
// The fixed object forms of the engine's value types. Each serializer writes exactly one type (no derived
// or converted one) as an object of its components in a fixed order, and binds it back from an object by
// the same member names:
//
//   quaternion, 4-vector  {x, y, z, w}      3-vectors (float, int)  {x, y, z}
//   2-vectors (float, int) {x, y}           rectangles (float, int) {x, y, width, height}
//   float box              {center, size}   integer box             {position, size}
//
// Float components carry ".0" when whole and integer ones stay integers, so a value written and read
// again is the same to the last bit. A member that is absent keeps the type's default; a member that
// cannot be taken as its component raises KQJsonError naming the type and the member, and the caller's
// binding reports it (KQJsonObject::To gives the default, a list binding an empty list).
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/ui/rect.h"
#include "framework/core/json/kq_json_object.h"

namespace Tovaro::Orn {

class IKQJsonCustomSerializer {
 public:
  virtual ~IKQJsonCustomSerializer() = default;
  /// The exact type this serializer writes.
  virtual std::type_index TargetType() const = 0;
  /// The complete JSON text of `obj`, which must hold a value of exactly TargetType() (else KQJsonError).
  virtual std::string Serialize(const std::any& obj) const = 0;
};

namespace KQJsonCustomSerializers {
namespace detail {

std::string Write(const KQJsonPtr& tree);
[[noreturn]] void WrongType(std::string_view serializer, const std::type_info& held);

/// One named component of a value, for writing and reading.
template <typename S>
struct Component {
  const char* name;
  S* value;
};

template <typename S>
KQJsonPtr Members(std::initializer_list<Component<const S>> components) {
  json_detail::DictBuilder members;
  for (auto& c : components) members.Set(c.name, KQJsonTraits<S>::Tree(*c.value));
  return members.Make();
}

/// Reads the components present in the object `v` (by exact name, then with the first letter lower-cased);
/// a component that does not fit raises KQJsonError naming `type` and the member.
void RethrowFor(std::string_view type, const char* member, const std::exception& e);
template <typename S>
void ReadMembers(const KQJsonObject& v, std::string_view type,
                 std::initializer_list<Component<S>> components) {
  for (auto& c : components) {
    bool found = false;
    auto* e = json_detail::FindMember(v, c.name, &found);
    if (!found) continue;
    try {
      *c.value = KQJsonTraits<S>::Bind(json_detail::Deref(e));
    } catch (const std::exception& error) {
      RethrowFor(type, c.name, error);
    }
  }
}

/// What the ten serializers share: the target type.
template <typename T>
class SerializerOf : public IKQJsonCustomSerializer {
 public:
  using Target = T;
  std::type_index TargetType() const override { return _targetType; }

 protected:
  std::type_index _targetType{typeid(T)};
};

}  // namespace detail

#define PANTROVIA_KQJSON_SERIALIZER(Name, Type)                      \
  class Name final : public detail::SerializerOf<Type> {             \
   public:                                                           \
    std::string Serialize(const std::any& obj) const override;       \
    static KQJsonPtr Tree(const Type& value);                        \
    /** The value of an object; any other JSON gives the default. */ \
    static Type Bind(const KQJsonObject& v);                         \
  };

PANTROVIA_KQJSON_SERIALIZER(QuaternionSerializer, glm::quat)
PANTROVIA_KQJSON_SERIALIZER(Vector4Serializer, glm::vec4)
PANTROVIA_KQJSON_SERIALIZER(Vector3Serializer, glm::vec3)
PANTROVIA_KQJSON_SERIALIZER(Vector3IntSerializer, glm::ivec3)
PANTROVIA_KQJSON_SERIALIZER(Vector2Serializer, glm::vec2)
PANTROVIA_KQJSON_SERIALIZER(Vector2IntSerializer, glm::ivec2)
PANTROVIA_KQJSON_SERIALIZER(RectSerializer, clay::Rect)
PANTROVIA_KQJSON_SERIALIZER(RectIntSerializer, clay::RectInt)
PANTROVIA_KQJSON_SERIALIZER(BoundsSerializer, clay::Bounds)
PANTROVIA_KQJSON_SERIALIZER(BoundsIntSerializer, clay::BoundsInt)
#undef PANTROVIA_KQJSON_SERIALIZER

}  // namespace KQJsonCustomSerializers

// The binding of the ten types goes through their serializers.
#define PANTROVIA_KQJSON_CUSTOM_TRAITS(Serializer)                                                \
  template <>                                                                                     \
  struct KQJsonTraits<KQJsonCustomSerializers::Serializer::Target> {                              \
    using T = KQJsonCustomSerializers::Serializer::Target;                                        \
    static T Bind(const KQJsonObject& v) { return KQJsonCustomSerializers::Serializer::Bind(v); } \
    static KQJsonPtr Tree(const T& v) { return KQJsonCustomSerializers::Serializer::Tree(v); }    \
  };
PANTROVIA_KQJSON_CUSTOM_TRAITS(QuaternionSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(Vector4Serializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(Vector3Serializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(Vector3IntSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(Vector2Serializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(Vector2IntSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(RectSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(RectIntSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(BoundsSerializer)
PANTROVIA_KQJSON_CUSTOM_TRAITS(BoundsIntSerializer)
#undef PANTROVIA_KQJSON_CUSTOM_TRAITS

}  // namespace Tovaro::Orn
