/*
 * Gives fixed answers in place of native iOS calls, telling the editor from a device through
 * NiloAndroid::InEditor; asking for a video list plays nothing here and only mutes the sound.
 */
#include "product/native/nilo_ios.h"

#include "engine/base/log.h"
#include "product/native/nilo_android.h"
#include "product/services/kq_audio.h"

namespace Tovaro::Product {

std::string NiloIOS::GetKQAdStateForKey(const std::string& key) {
  clay::LogError("_getKQAdStateForKey返回的是空 {}", key);
  return "1";
}

std::optional<std::string> NiloIOS::GetAdvertisementData(int) {
  if (NiloAndroid::InEditor()) return std::nullopt;
  return std::string();
}

bool NiloIOS::IsAppInstalled(const std::string&) { return !NiloAndroid::InEditor(); }

void NiloIOS::PlayVideoList(const std::string&) { KQAudio::SetMuteAll(true, false); }

}  // namespace Tovaro::Product
