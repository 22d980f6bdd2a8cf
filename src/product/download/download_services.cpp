/*
 * Fills a table of replaceable functions with calls into the native bridge and shares it through
 * Current().
 */
#include "product/download/download_services.h"

#include "product/native/nilo_android.h"
#include "product/native/nilo_android_expand.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

DownloadServices Bridge() {
  DownloadServices s;
  s.freeSpaceMB = [] { return int32_t(NiloAndroid::GetSDCardAvailableSizeInMB()); };
  s.makeText = [](const std::string& text, int duration) { NiloAndroidExpand::MakeText(text, duration); };
  s.verify = [](VerifyType type, std::function<void()> onComplete, std::function<void()> onCancel) {
    ParentVerification::Ins()->Show(type, std::move(onComplete), std::move(onCancel));
  };
  s.getSharedPreference = [](const std::string& key) -> std::optional<std::string> {
    Orn::KQJsonPtr data;
    // A failed call and a null reply both give nullopt, which keeps them apart from a reply with
    // empty text.
    if (!OpenProtocol::Invoke("base/getSharedPreferences", ProtocolKeyArgs{key}, &data) || !data)
      return std::nullopt;
    return data->AsText();
  };
  s.setSharedPreference = [](const std::string& key, const std::string& value) {
    OpenProtocol::Invoke("base/setSharedPreferences", ProtocolKeyValueArgs{key, value});
  };
  return s;
}

}  // namespace

DownloadServices& DownloadServices::Current() {
  static DownloadServices services = Bridge();
  return services;
}

// Assigning into the same instance keeps references from Current() valid, while replaced functions
// go back to the bridge.
void DownloadServices::Reset() { Current() = Bridge(); }

int32_t GetSDCardAvailableSizeInMB() {
  auto& s = DownloadServices::Current();
  // An unset function gives -1, which cannot be mistaken for the 0 of a full card.
  return s.freeSpaceMB ? s.freeSpaceMB() : -1;
}

}  // namespace Tovaro::Product
