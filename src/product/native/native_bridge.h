#pragma once
// The bridge to the phone's native classes. A class is named by its full native name; its static methods
// are called by name with ordered, typed arguments and give a typed result; native objects are made by
// class name; listener proxies stand for named native interfaces that the native side calls back. The
// host installs the phone (or its stand-in) as the native platform. Without one every class is missing
// and the product layer's calls do nothing.
//
//   if (auto cls = NativeClass::Find(kPlatformSystemClass)) cls->CallStatic("startSplash", {});
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Tovaro::Product {

class NativeListener;
class NativeObject;

using NativeBytes = std::vector<uint8_t>;
using NativeInts = std::vector<int32_t>;

/// One argument or result of a native call, in its native type. A null text is the empty alternative.
using NativeValue = std::variant<std::monostate, std::string, int32_t, bool, float, NativeBytes, NativeInts,
                                 std::shared_ptr<NativeListener>, std::shared_ptr<NativeObject>>;
using NativeArgs = std::vector<NativeValue>;

/// The result type a call asks for.
enum class NativeType { Void, Text, Bool, Int, Float, Bytes, Object };

/// What the native side raises: no such method, wrong argument types, a failure inside the method.
class NativeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A proxy that implements the native interface `InterfaceName`; the native side calls Invoke on its own
/// thread, which need not be the engine's main thread.
class NativeListener {
 public:
  explicit NativeListener(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
  virtual ~NativeListener() = default;
  const std::string& InterfaceName() const { return _interfaceName; }
  virtual NativeValue Invoke(const std::string& method, const NativeArgs& args) = 0;

 private:
  std::string _interfaceName;
};

/// A native object made by class name (a hash map, a string).
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  virtual const std::string& ClassName() const = 0;
  /// Calls an instance method by name and native signature.
  virtual NativeValue Call(const std::string& method, const std::string& signature,
                           const NativeArgs& args) = 0;
  /// Frees the native reference early; later calls on it are the native side's error.
  virtual void Release() {}
};

/// The phone's native side.
class INativePlatform {
 public:
  virtual ~INativePlatform() = default;
  virtual bool HasClass(const std::string& className) = 0;
  /// Raises NativeError for an unknown method or wrong arguments.
  virtual NativeValue CallStatic(const std::string& className, const std::string& method,
                                 const NativeArgs& args, NativeType result) = 0;
  /// Null when the class cannot be made.
  virtual std::shared_ptr<NativeObject> NewObject(const std::string& className, const NativeArgs& args) = 0;
};

struct NativePlatform {
  /// The installed platform, or null.
  static std::shared_ptr<INativePlatform> Get();
  static void Set(std::shared_ptr<INativePlatform> platform);
};

/// A handle to one native class on the installed platform.
class NativeClass {
 public:
  /// Null when no platform is installed or it has no such class.
  static std::optional<NativeClass> Find(const std::string& className);

  const std::string& Name() const { return _name; }
  void CallStatic(const std::string& method, const NativeArgs& args) const;
  /// The native result in the asked type: a text result may be null; a wrong type raises NativeError.
  std::optional<std::string> CallText(const std::string& method, const NativeArgs& args) const;
  bool CallBool(const std::string& method, const NativeArgs& args) const;
  int32_t CallInt(const std::string& method, const NativeArgs& args) const;
  float CallFloat(const std::string& method, const NativeArgs& args) const;
  std::optional<NativeBytes> CallBytes(const std::string& method, const NativeArgs& args) const;
  std::shared_ptr<NativeObject> CallObject(const std::string& method, const NativeArgs& args) const;

 private:
  NativeClass(std::shared_ptr<INativePlatform> platform, std::string name)
      : _platform(std::move(platform)), _name(std::move(name)) {}
  NativeValue Call(const std::string& method, const NativeArgs& args, NativeType type) const;
  std::shared_ptr<INativePlatform> _platform;
  std::string _name;
};

/// A text argument, or the null string when absent.
NativeValue NativeText(const std::optional<std::string>& text);

}  // namespace Tovaro::Product
