#pragma once
// Run-time type information for registered types: fields (from one BOOST_DESCRIBE line), enumerators,
// static methods with boxed invokers, named messages, construction and assignability. Types register
// explicitly, module by module in a fixed order (see registry.h); nothing registers itself.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/box.h"

namespace clay {

struct TypeInfo;
class SlotOwner;

/// Base of polymorphic reflected types (scene objects and components). Field accessors and message
/// invokers of such types take a `Reflectable*` passed as void*; those of plain records take the record.
class Reflectable {
 public:
  virtual ~Reflectable() = default;
};

/// How a field refers to scene objects, for cloning and template loading.
enum class FieldRefKind { None, Ref, RefList };

struct FieldInfo {
  std::string name;
  std::string typeName;            // as shown to people: "float", "Pantrovia.CookType", "List<int>"
  const TypeInfo* type = nullptr;  // for enumerations, records and referenced components
  FieldRefKind refKind = FieldRefKind::None;
  std::function<Box(const void*)> get;
  /// Throws std::runtime_error naming the field and the expected kind when the value does not fit.
  std::function<void(void*, const Box&)> set;
  std::function<void(void* dst, const void* src)> copy;
  /// For Ref fields: rewrites each referenced object (the callback maps an object to its clone, or
  /// returns it unchanged for a reference that leaves the cloned tree).
  std::function<void(void*, const std::function<SlotOwner*(SlotOwner*)>&)> remap;
  /// For Ref fields: points the reference at `target` (an object, or the component of the field's type on
  /// it).
  std::function<void(void*, SlotOwner* target)> setRef;
};

struct MethodInfo {
  std::string name;
  std::vector<const TypeInfo*> params;
  std::vector<bool> paramIsGeneric;  // a position that takes one of the method's type arguments
  int genericArity = 0;
  const TypeInfo* result = nullptr;  // null for a method without a result
  /// Calls the method. `typeArgs` has genericArity entries. Throws when an argument does not fit.
  std::function<Box(std::span<const TypeInfo* const> typeArgs, std::span<const Box> args)> invoke;
  /// Named marks declared on this method, each with an optional value (a debug command's name).
  std::vector<std::pair<std::string, Box>> attributes;
};

struct MessageInfo {
  std::string name;
  std::function<void(void* self, const Box& arg)> invoke;  // the argument may be null
};

struct TypeInfo {
  std::string fullName;  // namespace-qualified with dots, nested types after "+"
  std::string shortName;
  std::string module;  // simple name of the module that declares it
  std::type_index cppType = typeid(void);
  const TypeInfo* base = nullptr;
  std::vector<const TypeInfo*> interfaces;
  bool isInterface = false, isAbstract = false, isEnum = false, isComponent = false, registered = false;
  int executionOrder = 0;  // components: lower runs first within each frame phase
  /// Components: the frame callbacks (FrameCallback bits) the type declares, itself or through a base
  /// below Component; the frame loop passes the others by. All of them for a type not registered as a
  /// component, whose callbacks are not known.
  uint8_t frameCallbacks = 0xff;

  std::vector<FieldInfo> fields;  // declared by this type; see AllFields
  std::vector<std::pair<std::string, int64_t>> enumerators;
  std::vector<MethodInfo> staticMethods;  // in declaration order, overloads included
  std::vector<MessageInfo> messages;
  /// Named marks declared on this type itself (not inherited), each with an optional value: what the
  /// framework's discovery reads (an execution order, a replaced type, a facade endpoint).
  std::vector<std::pair<std::string, Box>> attributes;
  /// The value of the attribute declared on this type; null when it has none.
  const Box* FindAttribute(std::string_view name) const;
  /// For Upcast: each registered base and interface with the pointer conversion to it.
  std::vector<std::pair<const TypeInfo*, void* (*)(void*)>> upcasts;

  /// Constructs a plain instance through the parameterless constructor (null when there is none).
  std::function<std::shared_ptr<void>()> make;
  /// Components: constructs one, returned as Component* cast to void*.
  std::function<void*()> makeComponent;

  bool IsAssignableTo(const TypeInfo& other) const;
  /// Turns a pointer to an instance of this type (as `make` gives it) into a pointer to `target`, a base
  /// or interface it registered, directly or through its bases; null when it is neither. Multiple
  /// inheritance moves the address, so a plain cast of the void* would be wrong.
  void* Upcast(void* self, const TypeInfo& target) const;
  template <typename T>
  bool Is() const;
  /// Fields of the base types first, then this type's.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MessageInfo* FindMessage(std::string_view name) const;
  std::optional<std::string_view> EnumeratorName(int64_t value) const;
  std::optional<int64_t> EnumeratorValue(std::string_view name) const;
};

/// The TypeInfo of T. It is filled in when T is registered; before that only its C++ identity is known.
template <typename T>
TypeInfo& TypeOf() {
  static TypeInfo info = [] {
    TypeInfo t;
    t.cppType = typeid(T);
    return t;
  }();
  return info;
}

template <typename T>
bool TypeInfo::Is() const {
  return IsAssignableTo(TypeOf<T>());
}

/// The root type every type is assignable to.
struct AnyObject {};
const TypeInfo& ObjectType();

}  // namespace clay
