#include "engine/assets/read_ahead.h"

#include <set>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/scene/object.h"

namespace clay {

namespace {

// Loads what `named` lists and what each loaded asset names in turn, once each, into `kept`.
void LoadNamed(std::vector<NamedAsset> named, std::vector<std::shared_ptr<void>>& kept) {
  std::set<std::pair<std::type_index, std::string>> seen;
  for (size_t i = 0; i < named.size(); ++i) {
    if (!seen.emplace(named[i].type, named[i].path).second) continue;
    if (auto asset = Resources::Load(named[i].type, named[i].path)) {
      for (NamedAsset& a : AssetsNamedBy(named[i].type, asset.get())) named.push_back(std::move(a));
      kept.push_back(std::move(asset));
    }
  }
}

}  // namespace

std::vector<std::shared_ptr<void>> ReadAheadNamedBy(const Object& tmpl) {
  std::vector<std::shared_ptr<void>> kept;
  LoadNamed(AssetsNamedBy(tmpl), kept);
  return kept;
}

void ReadAhead::Awake() {
  _kept.clear();
  _keptAssets.clear();
  std::vector<NamedAsset> named;
  for (const std::string& path : assets)
    if (Resources::Exists(typeid(Object), path))
      if (auto tmpl = Resources::Load<Object>(path)) {
        for (NamedAsset& a : AssetsNamedBy(*tmpl)) named.push_back(std::move(a));
        _kept.push_back(std::move(tmpl));
      }
  // What the templates' components load as they awake (a guest's controller and its clips), kept too.
  LoadNamed(std::move(named), _keptAssets);
}

}  // namespace clay
