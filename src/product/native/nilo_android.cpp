// The call frame and the system, storage, file, key-store, lifecycle and toast calls of PlatformSystem.
#include "product/native/nilo_android.h"

#include <charconv>

#include "engine/assets/app_folders.h"
#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "framework/core/log/ulog.h"
#include "product/native/nilo_android_expand.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

// In MiB this is 1 TiB, used for both the free and the total size.
constexpr int kEditorFreeMiB = 1048576;
constexpr int64_t kBytesPerMiB = 1048576;
constexpr int kEditorAppAge = 5;

/// The protocol's byte count in MiB; -1 without one.
int SizeInMiB(const char* path) {
  // No reply, a null reply and a reply that is not a number all end as -1, so callers must test
  // for it before doing arithmetic.
  auto data = OpenProtocol::InvokeDirectly(path);
  if (!data || data->IsNull()) return -1;
  int64_t bytes = 0;
  try {
    bytes = data->AsLong();
  } catch (const std::exception& e) {
    clay::LogError("{}: the byte count is not a number: {}", path, e.what());
    return -1;
  }
  ULog::Info("obj.to<long>" + std::to_string(bytes));
  // Whole MiB only, with the rest cut off: 5000000000 bytes give 4768.
  return int(bytes / kBytesPerMiB);
}

}  // namespace

bool NiloAndroid::InEditor() { return clay::Platform::Current() == clay::RuntimePlatform::Editor; }
bool NiloAndroid::IsAndroidDevice() { return clay::Platform::Current() == clay::RuntimePlatform::Android; }

std::optional<NativeClass> NiloAndroid::PlatformSystemClass() {
  // The gate for the direct class calls here: the editor and iOS get no class even if a platform
  // is installed. The class is looked up afresh each time, so a platform installed later is picked
  // up by the next call.
  if (!IsAndroidDevice()) return std::nullopt;
  return NativeClass::Find(kPlatformSystemClass);
}

void NiloAndroid::CallStatic(const std::string& method, const NativeArgs& args) {
  // A missing class drops the call silently, but nothing raised by a call that is made gets caught
  // here.
  if (auto cls = PlatformSystemClass()) cls->CallStatic(method, args);
}

bool NiloAndroid::CallStaticBool(const std::string& method, const NativeArgs& args) {
  auto cls = PlatformSystemClass();
  // False means either that the native side said no or that there was no class to ask.
  return cls ? cls->CallBool(method, args) : false;
}

NativeTextResult NiloAndroid::CallStaticText(const std::string& method, const NativeArgs& args) {
  auto cls = PlatformSystemClass();
  // Null likewise covers both a missing class and a null text from the native method.
  return cls ? cls->CallText(method, args) : std::nullopt;
}

std::shared_ptr<NativeObject> NiloAndroid::CallStaticObject(const std::string& method,
                                                            const NativeArgs& args) {
  auto cls = PlatformSystemClass();
  return cls ? cls->CallObject(method, args) : nullptr;
}

NativeTextResult NiloAndroid::OpenProtocol(const std::string& protocol) {
  return CallStaticText("openProtocol", {protocol});
}

/// A text call that answers the empty text in the editor and null with the class missing.
#define KQ_TEXT_CALL(Name, method)                               \
  NativeTextResult NiloAndroid::Name() {                         \
    if (InEditor()) return std::string();                        \
    auto cls = PlatformSystemClass();                            \
    return cls ? cls->CallText(method, {}) : NativeTextResult(); \
  }
// In these calls the editor test has to come before the class lookup, since the lookup finds
// nothing in the editor and the answer would turn from empty text into null.
KQ_TEXT_CALL(GetDeviceModel, "getDeviceModel")
KQ_TEXT_CALL(GetDeviceManufacturer, "getDeviceManufacturer")
KQ_TEXT_CALL(GetDeviceID, "getDeviceId")
KQ_TEXT_CALL(GetAge4Umeng, "getAge4Umeng")
KQ_TEXT_CALL(GetBoxChannelData, "getBoxChannelData")
KQ_TEXT_CALL(GetSDAvailableSize, "getSDAvailableSize")
KQ_TEXT_CALL(GetSDTotalSize, "getSDTotalSize")
#undef KQ_TEXT_CALL

NativeTextResult NiloAndroid::GetAndroidID() {
  if (InEditor()) return std::string("editor");
  return CallStaticText("getAndroidID");
}

float NiloAndroid::GetScreenSizeOfDevice() {
  auto cls = PlatformSystemClass();
  return cls ? cls->CallFloat("getScreenSizeOfDevice", {}) : 0.0f;
}

int NiloAndroid::GetAppAge() {
  if (InEditor()) return kEditorAppAge;
  auto cls = PlatformSystemClass();
  if (!cls) return 0;
  std::string text = cls->CallText("getAppAge", {}).value_or("");
  int age = 0;
  // The whole text must be a number, so the end pointer is checked as well as the error code: "12"
  // gives 12, while "12 days" and an empty text give 0.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), age);
  if (ec != std::errc() || end != text.data() + text.size()) age = 0;
  clay::LogInfo("GetAppAge:{}, result: {}", text, age);
  return age;
}

int NiloAndroid::GetSDCardAvailableSizeInMB() {
  if (InEditor()) return kEditorFreeMiB;
  // This goes through the protocol text "util/getSDAvailableSizeByte" and not through a named
  // method of the class; -1 means that no usable count came back.
  return SizeInMiB("util/getSDAvailableSizeByte");
}

int NiloAndroid::GetSDTotalSizeInMB() {
  if (InEditor()) return kEditorFreeMiB;
  return SizeInMiB("util/getSDTotalSizeByte");
}

bool NiloAndroid::GetSDCardPermission() {
  // The editor counts as having permission; other places without the native class answer false.
  if (InEditor()) return true;
  return CallStaticBool("getSDCardPermission");
}

NativeTextResult NiloAndroid::GetSDCardPath() {
  if (InEditor()) return std::nullopt;
  auto cls = PlatformSystemClass();
  if (!cls) return std::nullopt;
  // An answer of -1 from the permission check selects the app's own persistent folder, so the
  // card's path is not requested at all in that case.
  if (NiloAndroidExpand::CheckExternalStoragePermission() == -1)
    return clay::AppFolders::PersistentDataPath();
  return cls->CallText("getSDCardPath", {});
}

std::string NiloAndroid::GetSDCardTovaroPath() {
  std::string persistent = clay::AppFolders::PersistentDataPath();
  if (InEditor()) return persistent;
  auto cls = PlatformSystemClass();
  // The card is used only when three tests pass: the class exists, the permission check is not -1,
  // and getSDCardPermission answers true. Failing one of them gives the persistent folder, so
  // callers get a path either way. With a card path of "/sdcard" the result is
  // "/sdcard/com.kelmor.tovaro/", with the closing slash included.
  if (!cls || NiloAndroidExpand::CheckExternalStoragePermission() == -1) return persistent;
  if (!cls->CallBool("getSDCardPermission", {})) return persistent;
  return cls->CallText("getSDCardPath", {}).value_or("") + "/com.kelmor.tovaro/";
}

bool NiloAndroid::IsExistInSDCard(const std::string& path) {
  // False can also mean that there was no native class to look with.
  return CallStaticBool("checkFileInSdcardDir", {path});
}

std::optional<NativeBytes> NiloAndroid::ReadFromSdcardDir(const std::string& path) {
  auto cls = PlatformSystemClass();
  // Null when the class is missing, which is distinct from present but empty bytes.
  return cls ? cls->CallBytes("readFromSdcardDir", {path}) : std::nullopt;
}

std::optional<NativeBytes> NiloAndroid::ReadFromAssets(const std::string& path) {
  auto cls = PlatformSystemClass();
  return cls ? cls->CallBytes("readFromAssets", {path}) : std::nullopt;
}

bool NiloAndroid::IsExistInFilesDir(const std::string& path) {
  return CallStaticBool("checkFileInFilesDir", {path});
}

std::optional<NativeBytes> NiloAndroid::ReadFromFilesDir(const std::string& path) {
  auto cls = PlatformSystemClass();
  return cls ? cls->CallBytes("readFromFilesDir", {path}) : std::nullopt;
}

void NiloAndroid::WriteToFilesDir(const std::string& path, const NativeBytes& bytes) {
  CallStatic("writeToFilesDir", {path, bytes});
}

void NiloAndroid::SetKeyChain(const std::string& key, const std::string& value) {
  // The key store is reached through protocol requests with typed arguments. NiloAndroid also has
  // a method named OpenProtocol, but C++ ignores functions when looking up a name before "::", so
  // this finds the other one.
  OpenProtocol::Invoke("base/setKeyChain", ProtocolKeyValueArgs{key, value});
}

std::string NiloAndroid::GetKeyChain(const std::string& key) {
  clay::LogError("GetKeyChain:{}", key);
  Orn::KQJsonPtr data;
  // A failed request and a reply without data both give the empty text.
  if (!OpenProtocol::Invoke("base/getKeyChain", ProtocolKeyArgs{key}, &data) || !data) return {};
  return data->AsText();
}

bool NiloAndroid::DeleteKeyChain(const std::string& key) {
  clay::LogError("DeleteKeyChain:{}", key);
  // The answer follows the request: a store that could not delete says so.
  return OpenProtocol::Invoke("base/deleteKeyChain", ProtocolKeyArgs{key});
}

void NiloAndroid::CreateNotification() { CallStatic("createNotification"); }
void NiloAndroid::RemoveSplashView() { CallStatic("removeSplashView"); }
void NiloAndroid::SetApplicationBroughtToBackground(bool isForeground) {
  // The flag is passed on as it is, not inverted, although the method's name speaks of the
  // background.
  CallStatic("setApplicationBroughtToBackground", {isForeground});
}
void NiloAndroid::ExitGameEvents() { CallStatic("exitGameEvents"); }
void NiloAndroid::ShowClosingAdvertisement() {
  clay::LogInfo("showExitGameDialog");
  CallStatic("showExitGameDialog");
}
void NiloAndroid::OnGamePlayScene() { CallStatic("onGameplayScene"); }

void NiloAndroid::ShowToast(const std::string& str) {
  CallStatic("showToast", {str});
  // Logged on every platform, so the text can still be seen where the call above does nothing.
  clay::LogInfo("TOAST: {}", str);
}

}  // namespace Tovaro::Product
