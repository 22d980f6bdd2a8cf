/*
 * Routes static calls on native classes through one replaceable platform object. NativeClass::Find
 * takes the current platform from a mutex-guarded slot and asks it whether the class exists; later
 * calls go to that same platform. The typed calls check what kind of value came back and throw
 * NativeError on a mismatch.
 */
#include "product/native/native_bridge.h"

#include <fmt/format.h>

namespace Tovaro::Product {
namespace {

struct PlatformSlot {
  std::mutex mutex;
  std::shared_ptr<INativePlatform> platform;
};

// A function-local static is built on first use, and the language makes that thread-safe, so the
// slot is ready even for code that runs during static initialisation.
PlatformSlot& Slot() {
  static PlatformSlot slot;
  return slot;
}

// Indexed by the variant's active alternative, so the names must keep the order of NativeValue's
// types or errors report the wrong kind.
const char* TypeName(const NativeValue& v) {
  static constexpr const char* kNames[] = {"null",   "string", "int",      "boolean", "float",
                                           "byte[]", "int[]",  "listener", "object"};
  return kNames[v.index()];
}

// Nothing is converted: an int where a float is wanted throws. The reference points into v, so
// callers copy the value out while v still lives.
template <typename T>
const T& Expect(const NativeValue& v, const std::string& cls, const std::string& method, const char* want) {
  if (auto* p = std::get_if<T>(&v)) return *p;
  throw NativeError(fmt::format("{}.{} returned {} where {} was expected", cls, method, TypeName(v), want));
}

}  // namespace

// Returns a shared copy, so a platform in use survives a concurrent Set.
std::shared_ptr<INativePlatform> NativePlatform::Get() {
  std::lock_guard lock(Slot().mutex);
  return Slot().platform;
}

void NativePlatform::Set(std::shared_ptr<INativePlatform> platform) {
  std::lock_guard lock(Slot().mutex);
  Slot().platform = std::move(platform);
}

// None means that no platform is set or that it lacks the class.
std::optional<NativeClass> NativeClass::Find(const std::string& className) {
  auto platform = NativePlatform::Get();
  if (!platform || !platform->HasClass(className)) return std::nullopt;
  return NativeClass(std::move(platform), className);
}

NativeValue NativeClass::Call(const std::string& method, const NativeArgs& args, NativeType type) const {
  return _platform->CallStatic(_name, method, args, type);
}

void NativeClass::CallStatic(const std::string& method, const NativeArgs& args) const {
  Call(method, args, NativeType::Void);
}

// Null becomes none, distinct from an empty string.
std::optional<std::string> NativeClass::CallText(const std::string& method, const NativeArgs& args) const {
  auto v = Call(method, args, NativeType::Text);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return Expect<std::string>(v, _name, method, "string");
}

// Null is not accepted here and throws like any other non-boolean.
bool NativeClass::CallBool(const std::string& method, const NativeArgs& args) const {
  return Expect<bool>(Call(method, args, NativeType::Bool), _name, method, "boolean");
}

int32_t NativeClass::CallInt(const std::string& method, const NativeArgs& args) const {
  return Expect<int32_t>(Call(method, args, NativeType::Int), _name, method, "int");
}

float NativeClass::CallFloat(const std::string& method, const NativeArgs& args) const {
  return Expect<float>(Call(method, args, NativeType::Float), _name, method, "float");
}

std::optional<NativeBytes> NativeClass::CallBytes(const std::string& method, const NativeArgs& args) const {
  auto v = Call(method, args, NativeType::Bytes);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  return Expect<NativeBytes>(v, _name, method, "byte[]");
}

std::shared_ptr<NativeObject> NativeClass::CallObject(const std::string& method,
                                                      const NativeArgs& args) const {
  auto v = Call(method, args, NativeType::Object);
  if (std::holds_alternative<std::monostate>(v)) return nullptr;
  return Expect<std::shared_ptr<NativeObject>>(v, _name, method, "object");
}

// The reverse of CallText: none is passed as null, an empty string as a string.
NativeValue NativeText(const std::optional<std::string>& text) {
  if (!text) return std::monostate{};
  return *text;
}

}  // namespace Tovaro::Product
