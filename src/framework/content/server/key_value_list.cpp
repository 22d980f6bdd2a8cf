#include "framework/content/server/key_value_list.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "framework/content/server/tovaro_signer.h"

namespace Tovaro::Orn {

std::shared_ptr<std::map<std::string, std::string>> KeyValueList::dictionary;

void KeyValueList::Awake() {
  auto map = std::make_shared<std::map<std::string, std::string>>();
  for (const auto& item : items) (*map)[item.key] = item.value;
  dictionary = map;
}

std::string KeyValueList::GetValue(const std::string& key, const std::string& defaultValue) {
  if (key == "accessKey" || key == "secretKey") {
    SigningKeys keys = TovaroSigner::CurrentKeys();
    const std::string& value = key == "accessKey" ? keys.accessKey : keys.secretKey;
    return value.empty() ? defaultValue : value;
  }
  if (!dictionary) {
    if (clay::Resources::Exists(typeid(clay::Object), kTemplatePath)) {
      if (auto tpl = clay::Resources::Load<clay::Object>(kTemplatePath)) {
        clay::Object* made = clay::Object::Instantiate(*tpl);
        if (made) clay::Object::Destroy(made);
      }
    }
    if (!dictionary) dictionary = std::make_shared<std::map<std::string, std::string>>();
  }
  auto it = dictionary->find(key);
  return it == dictionary->end() ? defaultValue : it->second;
}

}  // namespace Tovaro::Orn
