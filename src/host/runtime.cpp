#include "host/runtime.h"

#include <malloc.h>

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/assets/app_folders.h"
#include "engine/assets/bundle.h"
#include "engine/assets/package_assets.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/audio/audio_asset_loader.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/platform.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/screen.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/text/font_text_layout.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_types.h"
#include "framework/audio/audio_master.h"
#include "framework/content/resources_manager.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/platform/android_host.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/platform/localizer.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/startup/app_initializer.h"
#include "framework/core/thread/thread_helper.h"
#include "framework/framework_types.h"
#include "game/foundation/data/ad_available_times_data.h"
#include "game/foundation/rules/restaurant_common_data.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/game_types.h"
#include "host/phone/phone_stand_in.h"
#include "product/native/native_bridge.h"
#include "product/product_types.h"
#include "product/startup/kq_init_scene.h"

namespace Pantrovia::Host {

clay::SystemLanguage LanguageOf(std::string code) {
  if (code.empty()) {
    // The user's locale, as the phone reports its language: LC_ALL, LC_MESSAGES, then LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* v = std::getenv(var); v && *v) {
        code = v;
        break;
      }
  }
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  using L = clay::SystemLanguage;
  // "zht" is the game's own code for traditional Chinese, as the phone reports it.
  if (code.rfind("zh", 0) == 0)
    return code.rfind("zht", 0) == 0 || code.find("tw") != std::string::npos ||
                   code.find("hk") != std::string::npos || code.find("hant") != std::string::npos
               ? L::ChineseTraditional
               : L::ChineseSimplified;
  static const std::pair<const char*, L> kCodes[] = {
      {"en", L::English},    {"ja", L::Japanese},   {"ko", L::Korean},  {"fr", L::French},
      {"de", L::German},     {"es", L::Spanish},    {"it", L::Italian}, {"pt", L::Portuguese},
      {"ru", L::Russian},    {"ar", L::Arabic},     {"th", L::Thai},    {"tr", L::Turkish},
      {"vi", L::Vietnamese}, {"id", L::Indonesian}, {"nl", L::Dutch},   {"pl", L::Polish}};
  for (auto& [prefix, language] : kCodes)
    if (code.rfind(prefix, 0) == 0) return language;
  return L::English;
}

void RegisterAllTypes() {
  clay::RegisterBuiltinTypes();
  clay::RegisterSceneTypes();
  clay::RegisterInputTypes();
  clay::RegisterPhysicsTypes();
  clay::RegisterNavTypes();
  clay::RegisterAnimationTypes();
  clay::RegisterGraphicsTypes();
  clay::RegisterAudioTypes();
  clay::RegisterUITypes();
  // Discovery lists modules in this order: the framework, its internal part, the facade, the game.
  Tovaro::Orn::RegisterFrameworkTypes();
  Tovaro::Product::RegisterProductTypes();
  Pantrovia::RegisterGameTypes();
}

namespace {

// The application's package identifier on the phone.
constexpr const char* kIdentifier = "com.pantrovia.restaurant";

/// Start-up state that lives for the process: a second run in one process starts afresh.
void ResetProcessState() {
  Tovaro::Orn::AppInitializer::Reset();
  Tovaro::Orn::AudioMaster::Reset();
  Tovaro::Orn::Localizer::Reset();
  Tovaro::Orn::AppSettings::Reset();
  Tovaro::Orn::BasicEntryInternalExt::Reset();
  Tovaro::Orn::ThreadHelper::ResetMainThread();
  Tovaro::Product::ResetProductState();
  // The game's own state of a run: the check that tops up building material once a launch, the time of
  // the last interstitial.
  Pantrovia::RestaurantCommonData::Reset();
  Pantrovia::Data::ADAvaliableTimesDataTool::lastADTime = 0;
}

}  // namespace

Runtime::Runtime(Options options) : _options(std::move(options)) {}

Runtime::~Runtime() {
  if (_started && !_quit) Quit();
}

bool Runtime::Start(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(_options.contentDir, ec)) {
    error = fmt::format("no baked content at '{}': run ./play, or pass --content DIR", _options.contentDir);
    return false;
  }
  fs::create_directories(_options.dataDir, ec);
  if (ec) {
    error = fmt::format("cannot create the data folder '{}': {}; pass --data-dir DIR", _options.dataDir,
                        ec.message());
    return false;
  }
  // Blocks of a MiB and more (pictures as they are decoded, atlas pages, meshes' data) are mapped on
  // their own and given back when freed. Left to adapt, the allocator raises that bound to the largest
  // block freed so far (the front end's 20 MiB page, at the first change of scene) and carves every later
  // picture from its arena, which then keeps the holes they leave at each change of scene.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  ResetProcessState();
  RegisterAllTypes();
  // What a phone would tell the game about itself.
  clay::Platform::SetCurrent(clay::RuntimePlatform::Android);
  clay::Platform::SetDebugBuild(_options.debug);
  clay::Platform::SetLanguage(LanguageOf(_options.language));
  clay::AppFolders::SetPersistentDataPath(_options.dataDir);
  clay::AppFolders::SetStreamingAssetsPath(_options.contentDir);
  // The engine's preferences store: preferences.json in the data folder, shared by all that keeps data.
  clay::Preferences::OpenMain(_options.dataDir);
  // The save is read from these preferences afresh, also after an earlier run in this process.
  Pantrovia::Data::StorageData::PlayerStorageData::Reset();
  if (!_packages.Start(_options, error)) return false;
  SetUpPhone();
  clay::Resources::SetBuiltinRoot(_options.contentDir);
  clay::RegisterTemplateLoader();
  // Music streams from its file; effects and voices decode once. The audio bundles list their paths in
  // lower case ("audio/bgm/bgm01"), the built-in folder keeps the bake's ("audio/BGM/bgm01").
  clay::RegisterAudioClipLoader(
      [](std::string_view path) { return clay::ToLowerAscii(path.substr(0, 10)) == "audio/bgm/"; });
  // The folders the bake lists as a package's only are read through that package alone, at the place
  // each line gives after its tab.
  std::vector<std::string> packageOnly;
  std::vector<std::pair<std::string, std::string>> inPackage;
  if (std::ifstream list(std::filesystem::path(_options.contentDir) / "app/package_sources.txt"); list)
    for (std::string line; std::getline(list, line);) {
      size_t tab = line.find('\t');
      if (line.empty() || tab == 0 || tab == std::string::npos) continue;
      packageOnly.push_back(line.substr(0, tab));
      inPackage.emplace_back(line.substr(0, tab) + "/", line.substr(tab + 1) + "/");
    }
  clay::Resources::SetPackageOnlyFolders(std::move(packageOnly));
  clay::SetPackageAssetReader([inPackage](std::type_index type, const std::string& path) {
    for (const auto& [folder, place] : inPackage)
      if (path.starts_with(folder))
        return Tovaro::Orn::ResourcesManager::Load(place + path.substr(folder.size()), type);
    return std::shared_ptr<void>();
  });
  clay::RegisterSceneFiles(_options.contentDir);
  if (clay::SceneManager::NameOfBuildIndex(0).empty()) {
    error = fmt::format("the content in '{}' has no start scene (build scene 0); bake it again with ./play",
                        _options.contentDir);
    return false;
  }
  clay::Screen::SetSize(_options.width, _options.height);
  // The scenes are made for 16:9 and wider; a 4:3 tablet sees more above and below them, not less across.
  clay::Camera::SetKeepWidthAspect(16.f / 9.f);
  clay::Input::Install();
  clay::Physics::Install();
  clay::InstallUI();
  // Text draws with the baked fonts (or the system's), not the debug pixel font.
  clay::InstallFontText();
  clay::LogInfo("Pantrovia starts: data in {}, content in {}", _options.dataDir, _options.contentDir);
  Tovaro::Product::KQProductForceInitialize::StopEngineFromSendingData();
  clay::SceneManager::LoadScene(0);
  _started = true;
  return true;
}

void Runtime::SetUpPhone() {
  clay::Platform::SetIdentifier(kIdentifier);
  clay::Network::SetReachability(clay::Network::Parse(_options.network).value_or(clay::Reachability::Wifi));
  PhoneStandIn::Settings settings;
  settings.channel = _options.channel;
  // The phone names its language as the game's codes do ("en", "zh", "zht", "in").
  settings.language = Tovaro::Orn::DefaultLocalization::GetLanguageDescribe(clay::Platform::Language());
  settings.dataDir = _options.dataDir;
  settings.assetsDir = clay::AppFolders::StreamingAssetsPath();
  settings.identifier = kIdentifier;
  _phone = std::make_shared<PhoneStandIn>(std::move(settings));
  _phone->onQuit = [this] { RequestQuit(); };
  // The splash ends as soon as the start scene waits for nothing else.
  _phone->startupFinished = [] {
    auto* init = clay::Object::FindObjectOfType<Tovaro::Product::KQInitScene>();
    return init && init->StartUpFinished();
  };
  Tovaro::Product::NativePlatform::Set(_phone);
  Tovaro::Orn::Internal::AndroidHost::Set(_phone);
  Tovaro::Orn::OrnCfg::Reload();
}

void Runtime::Frame(double unscaledDelta) {
  // Work that other threads finished (downloads, loads) lands before this frame's callbacks, and so do
  // the phone's messages.
  clay::MainThread::Drain();
  _phone->BeforeFrame(unscaledDelta);
  clay::Engine::Tick(unscaledDelta);
  clay::AudioMixer::Main().Advance(clay::Clock::UnscaledDeltaTime());
}

void Runtime::Quit() {
  if (_quit) return;
  _quit = true;
  clay::Engine::SendApplicationQuit();
  clay::Engine::Reset();
  clay::Preferences::CloseMain();
  _packages.Stop();
  Tovaro::Product::NativePlatform::Set(nullptr);
  Tovaro::Orn::Internal::AndroidHost::Set(nullptr);
}

}  // namespace Pantrovia::Host
