#include "framework/content/server/domain_json_data.h"

#include "engine/base/log.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::Orn {

DomainJsonData::DomainJsonData(std::string_view json) {
  try {
    auto root = KQJson::Deserialize(json);
    const KQJsonObject* data = root ? root->Find("data") : nullptr;
    const KQJsonList* entries = data ? data->AsList() : nullptr;
    if (!entries || entries->empty() || !entries->front()) return;
    datas = std::make_shared<DomainItemData>();
    if (const KQJsonObject* domains = entries->front()->Find("domian"))
      if (const KQJsonList* list = domains->AsList())
        for (const auto& d : *list)
          if (d) datas->domains.push_back(d->AsText());
  } catch (const std::exception& e) {
    clay::LogWarning("the domain list does not read: {}", e.what());
    datas.reset();
  }
}

}  // namespace Tovaro::Orn
