#pragma once
// Templates, scenes and data assets as the bake writes them (JSON). A template is a tree of objects with
// components and field values; references to its own objects are paths from its root ("" is the root,
// "Body/Head" a descendant), and asset fields hold asset paths.
//
//   {"name": "Tomato", "active": true, "layer": 0, "tag": "Untagged",
//    "transform": {"position": [0, 0.1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Pantrovia.Cook.CutFood", "enabled": true, "fields": {"Pieces": 4, "Knife":
//    "Knife"}}], "children": [ ... ]}
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/reflect/box.h"
#include "engine/reflect/registry.h"

namespace clay {

class Object;

/// Builds a template (an object tree in no scene). Throws std::runtime_error naming `source`, the object
/// and the field when something does not fit: an unknown component or field, a value of the wrong kind,
/// an unknown enumerator, a reference to a path that is not in the template.
std::unique_ptr<Object> ReadTemplate(std::string_view json, const std::string& source);
/// Writes an object tree in the same form.
std::string WriteTemplate(const Object& root);

/// A data asset: {"type": "Full.Name", "fields": {...}}.
BoxObject ReadDataAsset(std::string_view json, const std::string& source);

/// Makes the described record type T loadable as a data asset (".asset" files) by Resources::Load<T>.
template <typename T>
void RegisterDataAssetType() {
  Resources::RegisterLoader<T>({".asset"}, [](std::span<const uint8_t> bytes, const std::string& path) {
    BoxObject o =
        ReadDataAsset(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
    if (o.type != &TypeOf<T>())
      throw std::runtime_error(path + " holds a " + (o.type ? o.type->fullName : "?") + ", not a " +
                               TypeOf<T>().fullName);
    return std::static_pointer_cast<T>(o.ptr);
  });
}

/// Templates load with Resources::Load<Object>(path) from ".tpl" files.
void RegisterTemplateLoader();

/// An asset to read, by type and path.
struct NamedAsset {
  std::type_index type;
  std::string path;
};
/// Says that the text field `field` (or each text of a list) of the components registered as
/// `componentType` names a built-in asset of `assetType` (an animator's controller, a renderer's
/// materials; a field may name assets of several types), and what such an asset names in turn (the
/// controller's clips). A scene read ahead behind a loading screen, and a
/// ReadAhead component, read these too, while `when` (if given) holds: the frame that instantiates a
/// template then finds what its components load as they awake in memory.
void RegisterNamedAssetField(std::string componentType, std::string field, std::type_index assetType,
                             std::function<std::vector<NamedAsset>(const void* asset)> names = {},
                             std::function<bool()> when = {});
/// The assets the registered fields of the components in `tree` name (existing ones only).
std::vector<NamedAsset> AssetsNamedBy(const Object& tree);
/// What an asset of `type` names in turn, by its registration (existing ones only).
std::vector<NamedAsset> AssetsNamedBy(std::type_index type, const void* asset);

/// Registers every scene file ("*.scene") anywhere below `folder` with the scene manager, but those in the
/// package-only folders (Resources::SetPackageOnlyFolders); returns how many.
/// A scene file is {"name": ..., "buildIndex": n, "roots": [template, ...]}.
int RegisterSceneFiles(const std::filesystem::path& folder);
/// Registers one scene file's text (from a bundle, say) under its "name", or the stem of `source` when it
/// has none; returns that name, or empty with the error logged when the text is no scene file. With
/// `readAgain` the scene keeps no tree while it is not coming in: each load reads its text again by it (a
/// text that is no scene file then gives an empty scene, the error logged).
std::string RegisterSceneJson(std::string_view json, const std::string& source,
                              std::function<std::string()> readAgain = {});

/// Objects and arrays nest at most this deep in ParseJsonToBox: stored text is read with recursion, so a
/// deeper one is refused before it can exhaust the stack.
inline constexpr int kJsonBoxMaxDepth = 128;
/// Converts JSON text to a Box (objects keep their key order); throws on text that is no JSON or nests
/// deeper than kJsonBoxMaxDepth.
Box ParseJsonToBox(std::string_view json);

}  // namespace clay
