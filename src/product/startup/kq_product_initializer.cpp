#include "product/startup/kq_product_initializer.h"
#include "product/download/download_sound_helper.h"

#include "engine/base/log.h"
#include "framework/audio/resource_audio_loader.h"
#include "framework/content/asset_bundle_manager.h"
#include "framework/content/google_bundle_extension.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings.h"
#include "product/callback/native_plugin_event_handler.h"
#include "product/components/google_bundle_extension_helper.h"
#include "product/crash/kq_crash_report.h"
#include "product/escape/nilo_android_escape_controller.h"
#include "product/native/nilo_android.h"
#include "product/services/kq_audio.h"
#include "product/services/nilo_localizer.h"
#include "product/settings/product_settings_provider.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product {
namespace {

/// A new object holding `T` (or nothing), made a child of `root` with its world pose kept.
template <typename T = void>
clay::Object* AddChild(clay::Object* root, const char* name) {
  clay::Object* child = clay::Object::Create(name);
  if constexpr (!std::is_void_v<T>) child->AddComponent<T>();
  child->SetParent(root, true);
  return child;
}

}  // namespace

clay::Object* KQProductEntry::GlobalObj() {
  if (!_globalObj) {
    clay::Object* root = clay::Object::Create(kGlobalObjectName);
    clay::Object::DontDestroyOnLoad(root);
    _globalObj = root;
  }
  return _globalObj.Get();
}

void KQProductIntializerInternal::Initialize() {
  clay::LogInfo("KQProductIntializerInternal 被执行到了!");
  Orn::Localizer::SetLocalier(std::make_shared<NiloLocalizer>());
  KQAudio::Init(std::make_shared<Orn::Internal::ResourceAudioLoader>());
  // Store asset packs serve the audio bundles only on the store channel that ships them.
  Orn::AssetBundleManager::EnableGoogleBundle =
      Orn::GoogleBundleExtension::GBundleEnabled(Orn::OrnCfg::App()) &&
      Orn::BasicEntryInternalExt::Channel() == Orn::Internal::NiloChannel::A005;
  Orn::GoogleBundleExtension::Helper = std::make_shared<GoogleBundleExtensionHelper>();
  Orn::DownloadSoundManager::languageHelper = std::make_shared<DownLoadSoundHelper>();
  Orn::AppSettings::SetPersistProvider(std::make_shared<KQProductAppSettingsPersistantProvider>());
  auto& entry = Orn::BasicEntry::Ins();
  if (entry.IsAndroidPlatform() && !Orn::BasicEntryInternalExt::IsChannelInternational() &&
      SharedPreferences::GetPushState())
    NiloAndroid::CreateNotification();
  // The crash-report agent's start component and the back-key and crash-report components join the root
  // and its children where their services are built.
  clay::Object* root = KQProductEntry::Ins().GlobalObj();
  AddChild<NiloAndroidEscapeController>(root, KQProductEntry::kEscapeObjectName);
  AddChild<NativePluginEventHandler>(root, NativePluginEventHandler::kObjectName);
  AddChild<KQCrashReportScript>(root, KQProductEntry::kCrashReporterObjectName);
  clay::LogInfo("KQProductIntializerInternal 执行完成!");
}

}  // namespace Tovaro::Product
