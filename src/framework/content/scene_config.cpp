#include "framework/content/scene_config.h"

#include "framework/content/asset_bundle_json.h"

namespace Tovaro::Orn {

bool SceneConfig::Load(const std::string& fileName) {
  return AssetBundleJsonReader::ReadFromFile(Data, fileName);
}

bool SceneConfig::LoadFromString(const std::string& str) {
  return AssetBundleJsonReader::ReadFromString(Data, str, "scene configuration");
}

bool SceneConfig::Save(const std::string& fileName) const {
  return AssetBundleJsonWriter::WriteToFile(Data, fileName);
}

}  // namespace Tovaro::Orn
