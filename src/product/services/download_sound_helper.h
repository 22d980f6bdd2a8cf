#pragma once
// Tells the spoken download tips which language folder to use: the game's current language.
#include "framework/content/google_bundle_extension.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Product {

class DownLoadSoundHelper : public Orn::LanguageHelper {
 public:
  std::string GetLanguage() override { return Orn::BasicEntryInternalExt::GetLanguage(); }
};

}  // namespace Tovaro::Product
