#pragma once
// The key of every sound the game plays, one namespace per audio bundle of the product "pantrovia":
// AudioKeys::Effect::CTXS13001 is "am://pantrovia/Effect/ctxs13001". A key is its bundle's BASE_PATH and
// the constant's name in lower case, which is the clip's name in its bundle. The list itself is
// audio_key_list.inc; kAll holds every key with its bundle and name.
#include <cstddef>
#include <string_view>

namespace Pantrovia::AudioKeys {

namespace BGM {
inline constexpr char BASE_PATH[] = "am://pantrovia/BGM/";
}
namespace Effect {
inline constexpr char BASE_PATH[] = "am://pantrovia/Effect/";
}
namespace Voice {
inline constexpr char BASE_PATH[] = "am://pantrovia/Voice/";
}

#define PANTROVIA_AUDIO_KEY(bundle, name, file)                      \
  namespace bundle {                                                 \
  inline constexpr char name[] = "am://pantrovia/" #bundle "/" file; \
  }
#include "game/foundation/audio/audio_key_list.inc"
#undef PANTROVIA_AUDIO_KEY

struct Entry {
  const char* bundle;
  const char* name;
  const char* key;
};

inline constexpr Entry kAll[] = {
#define PANTROVIA_AUDIO_KEY(bundle, name, file) {#bundle, #name, bundle::name},
#include "game/foundation/audio/audio_key_list.inc"
#undef PANTROVIA_AUDIO_KEY
};

/// The key of the clip `clip` of `bundle` ("Voice", "v01009"), or null when the list has no such sound:
/// for names that arrive as data, which the caller then reports.
inline const char* Find(std::string_view bundle, std::string_view clip) {
  for (const Entry& e : kAll) {
    std::string_view key = e.key;
    if (bundle == e.bundle && key.ends_with(clip) && key.size() > clip.size() &&
        key[key.size() - clip.size() - 1] == '/')
      return e.key;
  }
  return nullptr;
}

}  // namespace Pantrovia::AudioKeys
