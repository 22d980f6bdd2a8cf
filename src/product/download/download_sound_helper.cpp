/*
 * Asks the platform entry for the language on each call and keeps no copy.
 */
#include "product/download/download_sound_helper.h"

#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Product {

std::string DownLoadSoundHelper::GetLanguage() { return Orn::BasicEntryInternalExt::GetLanguage(); }

}  // namespace Tovaro::Product
