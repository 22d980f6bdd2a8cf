// The start-up steps of the thread bridge and the native message dispatcher.
#include "engine/scene/object.h"
#include "framework/core/log/ulog.h"
#include "framework/core/reflect/reflection_util.h"
#include "framework/core/thread/native_message_handler.h"
#include "framework/core/thread/thread_helper.h"
#include "framework/core/thread/thread_helper_initializer.h"

namespace Tovaro::Orn {

// Sets up two named scene objects with their components at start-up, and passes native messages on
// to static methods found by type and method name. A message is looked up in typesDict first, then
// in methodsDict, which keeps each resolved method so that the search by name runs once per type
// and method.
void ThreadHelperInitializer::Initialize() {
  clay::Object::Create(kObjectName)->AddComponent<ThreadHelper>();
}

void NativeMesasgeHandlerInitializer::Initialize() {
  if (!ReflectionUtil::FindType("", "Tovaro.Orn.NativeMessageHandler")) return;
  auto* target = clay::Object::Find(NativeMessageHandlerConsts::GAME_OBJECT_NAME);
  if (!target) {
    target = clay::Object::Create(NativeMessageHandlerConsts::GAME_OBJECT_NAME);
    // Only an object created here is marked to outlive scene loads; one that was found keeps its
    // own lifetime.
    clay::Object::DontDestroyOnLoad(target);
  }
  target->AddComponent<NativeMessageHandler>();
}

void NativeMessageHandler::InvokeMessageHandler(const std::string& typeName, const std::string& methodName,
                                                const clay::Box& data) {
  auto type = typesDict.find(typeName);
  if (type == typesDict.end()) return;
  std::string key = typeName + "|" + methodName;
  auto cached = methodsDict.find(key);
  const clay::MethodInfo* method = cached != methodsDict.end() ? cached->second : nullptr;
  if (!method) {
    // The first static method with the name wins, whatever its parameters.
    for (auto& m : type->second->staticMethods)
      if (m.name == methodName) {
        method = &m;
        break;
      }
    if (!method) return;
    // The cached pointer refers into staticMethods, so those entries must stay in place while the
    // cache is used.
    methodsDict[key] = method;
  }
  try {
    // A null box means a call without arguments; otherwise the box is passed as a span of one.
    if (data.IsNull())
      method->invoke({}, {});
    else
      method->invoke({}, std::span<const clay::Box>(&data, 1));
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
}

}  // namespace Tovaro::Orn
