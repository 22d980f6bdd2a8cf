#pragma once
// The product's language for the spoken download tips: the game language, whose code names their folder.
#include "framework/content/package/download_sound_manager.h"

namespace Tovaro::Product {

class DownLoadSoundHelper : public Orn::LanguageHelper {
 public:
  std::string GetLanguage() override;
};

}  // namespace Tovaro::Product
