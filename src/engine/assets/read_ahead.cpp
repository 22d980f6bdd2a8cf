#include "engine/assets/read_ahead.h"

#include "engine/assets/resources.h"
#include "engine/scene/object.h"

namespace clay {

void ReadAhead::Awake() {
  _kept.clear();
  for (const std::string& path : assets)
    if (Resources::Exists(typeid(Object), path))
      if (auto tmpl = Resources::Load<Object>(path)) _kept.push_back(std::move(tmpl));
}

}  // namespace clay
