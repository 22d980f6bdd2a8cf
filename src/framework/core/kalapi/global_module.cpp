#include "framework/core/kalapi/global_module.h"

#include "framework/core/json/kq_json_bind.h"
#include "framework/core/thread/thread_helper.h"

namespace Tovaro::Orn {

bool GlobalModule::IsInMainThread() { return ThreadHelper::IsMainThread(); }

std::string GlobalModule::ToJson(const clay::Box& obj) {
  return KQJson::Serialize(KQJsonObject::FromBox(obj));
}

KQJsonPtr GlobalModule::FromJson(std::string_view jsonStr) { return KQJson::Deserialize(jsonStr); }

clay::Box GlobalModule::FromJson(std::string_view jsonStr, const clay::TypeInfo& type) {
  KQJsonPtr tree = KQJson::Deserialize(jsonStr);
  return tree ? tree->To(type) : clay::Box();
}

}  // namespace Tovaro::Orn
