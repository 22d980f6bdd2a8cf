#pragma once
// Native callbacks from the phone arrive as named messages on the scene object "NativePluginEventHandler",
// which the product layer creates. The framework adds its dispatcher beside the product's own callback
// component at start-up; the dispatcher calls a static method of a registered handler type by name.
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Orn {

struct NativeMessageHandlerConsts {
  static constexpr const char* GAME_OBJECT_NAME = "NativePluginEventHandler";
};

class NativeMessageHandler : public clay::Component {
 public:
  /// Lets messages reach the static methods of `type`.
  void AddHandlerType(const clay::TypeInfo& type) { typesDict[type.fullName] = &type; }
  /// Calls the static method `methodName` declared by the handler type `typeName`, with `data` as its one
  /// argument or with none when `data` is null. Unknown types and methods do nothing; a failure is logged
  /// at exception level.
  void InvokeMessageHandler(const std::string& typeName, const std::string& methodName,
                            const clay::Box& data);

 private:
  std::map<std::string, const clay::TypeInfo*> typesDict;
  std::map<std::string, const clay::MethodInfo*> methodsDict;
};

BOOST_DESCRIBE_STRUCT(NativeMessageHandler, (clay::Component), ())

/// Start-up step (no order): adds the dispatcher to "NativePluginEventHandler", creating that object,
/// kept across scene loads, when the product layer has not.
class NativeMesasgeHandlerInitializer : public IAppInitializer {
 public:
  void Initialize() override;
};

}  // namespace Tovaro::Orn
