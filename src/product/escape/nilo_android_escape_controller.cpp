/*
 * Picks one back-key handler class on the first frame, adds it to the object and remembers it for
 * CurrentInstance. The platform is tested first, then the channel.
 */
#include "product/escape/nilo_android_escape_controller.h"

#include "engine/scene/object.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/reflect/reflection_util.h"
#include "product/escape/nilo_escape_handlers.h"

namespace Tovaro::Product {

NiloEscapeModuleBase* NiloAndroidEscapeController::SelectChaneelBack(clay::Object& object) {
  if (Orn::BasicEntry::Ins().IsIOSPlatform()) return nullptr;
  NiloEscapeModuleBase* handler = nullptr;
  if (Orn::BasicEntryInternalExt::IsChannelInternational()) {
    for (const clay::TypeInfo* type :
         Orn::ReflectionUtil::FindSubTypesInAllAssemblies<NiloEscapeModuleBase>()) {
      // Matched by short name, so the game may declare the class in any namespace; an abstract
      // match is passed over and the first concrete one ends the search.
      if (type->shortName != kGameHandlerName || type->isAbstract) continue;
      handler = static_cast<NiloEscapeModuleBase*>(object.AddComponent(*type));
      break;
    }
    if (!handler) handler = object.AddComponent<NiloEscapeEmpty>();
  } else {
    handler = object.AddComponent<NiloEscapeAndroid>();
  }
  _current = handler;
  // EscapeHandler ignores presses while this flag is false, which is how a handler starts out.
  handler->IsActive = true;
  return handler;
}

void NiloAndroidEscapeController::Start() {
  SelectChaneelBack(GetObject());
  // Under the product's root the object is kept already; only a root can be kept by itself.
  if (!GetObject().Parent()) clay::Object::DontDestroyOnLoad(&GetObject());
}

}  // namespace Tovaro::Product
