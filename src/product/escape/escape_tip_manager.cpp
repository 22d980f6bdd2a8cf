/*
 * Looks up the back-key tip by language code in a list that is parsed on first need and then kept
 * in one static. FindTip goes through Plist, which fills that cache, and Reset empties it so that
 * the next lookup reads the resource again. A missing or unreadable resource leaves the list
 * empty, which a caller sees as an empty tip.
 */
#include "product/escape/escape_tip_manager.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Product {
namespace {

std::unique_ptr<PropertyListEntries>& Cache() {
  static std::unique_ptr<PropertyListEntries> cache;
  return cache;
}

}  // namespace

const PropertyListEntries& EscapeTipManager::Plist() {
  auto& cache = Cache();
  if (!cache) {
    // Stored before the read, so a failed read still leaves a cache and is not repeated until
    // Reset.
    cache = std::make_unique<PropertyListEntries>();
    std::string path = std::string(kTipsResource) + ".plist";
    std::vector<uint8_t> bytes = clay::Resources::ReadBuiltinFile(path);
    if (bytes.empty()) {
      clay::LogError("EscapeTipManager: the built-in tips '{}' are missing; bake them from content/config",
                     path);
    } else {
      try {
        *cache = PropertyList::ParseDictionary(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      } catch (const PropertyListError& e) {
        clay::LogError("EscapeTipManager: '{}' is unreadable, so the back key shows no tip: {}", path,
                       e.what());
      }
    }
  }
  return *cache;
}

std::optional<std::string> EscapeTipManager::FindTip() {
  std::string language = Orn::BasicEntryInternalExt::GetLanguage();
  // The first entry with the code wins if a key is repeated.
  for (const auto& [key, value] : Plist())
    if (key == language) return value;
  return std::string();
}

void EscapeTipManager::Reset() { Cache().reset(); }

}  // namespace Tovaro::Product
