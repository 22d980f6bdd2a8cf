/*
 * Fetches a recommended app and its picture, keeps both across runs, and offers them in a window
 * when the back key is pressed. Awake sends a request and loads the kept record and picture; a
 * reply replaces the record and starts the picture download, which Update finishes. OnEscapeClick
 * opens or closes the window and chooses its mode by whether record and picture are both there.
 * The window guards its fades with isAnimating and _isOpen, and its buttons act through
 * OpenProtocol or CloseWindow.
 */
#include "product/hubora/hubora_escape.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "framework/core/io/path_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "framework/core/platform/basic_entry.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/timer/timer_system.h"
#include "product/ads/banner_ad.h"
#include "product/analytics/analytics.h"
#include "product/events/umeng_string_helper.h"
#include "product/native/native_entry.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"
#include "product/server/kq_server_data_exchange.h"
#include "product/services/kq_audio.h"
#include "product/settings/shared_preferences.h"
#include "product/welcome/kq_product_app_control.h"

namespace Tovaro::Product {
namespace {

using Orn::Internal::NiloChannel;

constexpr const char* kShowEvent = "3b255564-14c0-4120-a193-36f9dcef0f86";
constexpr const char* kInstalledEvent = "51689a68-e384-48bc-b5c9-32e1169f6e3f";
constexpr const char* kIntroVoice = "HuboraEscape/intro";
constexpr const char* kNoNetworkVoice = "HuboraEscape/no_network";

// A channel lookup that throws invalid_argument is logged and becomes None. The callers then take
// their general branch: AppKey returns app_key, and GetEscapeData sends platform 2 unless the
// platform is iOS.
NiloChannel ChannelOrNone() {
  try {
    return Orn::BasicEntryInternalExt::Channel();
  } catch (const std::invalid_argument& e) {
    ULog::Exception(e);
    return NiloChannel::None;
  }
}

struct EscapeImageArgs {
  std::string app_key;
  int platform = 2;
  std::string lang;
};
BOOST_DESCRIBE_STRUCT(EscapeImageArgs, (), (app_key, platform, lang))

struct AppKeyArgs {
  std::string appKey;
};
BOOST_DESCRIBE_STRUCT(AppKeyArgs, (), (appKey))

struct MarketArgs {
  std::string appKey, appName, type, adType;
};
BOOST_DESCRIBE_STRUCT(MarketArgs, (), (appKey, appName, type, adType))

struct LinkArgs {
  std::string appKey, url;
};
BOOST_DESCRIBE_STRUCT(LinkArgs, (), (appKey, url))

struct MetaArgs {
  std::string key;
};
BOOST_DESCRIBE_STRUCT(MetaArgs, (), (key))

/// How long the window took to show, in the report's buckets.
std::string Bucket(double seconds) {
  // The upper bounds are inclusive and tested in rising order: 0.5 gives "0-0.5s", 0.55 gives
  // "0.6-1s" and 4.2 falls through to the last bucket.
  if (seconds <= 0.5) return "0-0.5s";
  if (seconds <= 1) return "0.6-1s";
  if (seconds <= 2) return "1-2s";
  if (seconds <= 3) return "2-3s";
  if (seconds <= 4) return "3-4s";
  return "4s以上";
}

void StopVoices() {
  if (auto voice = KQAudio::Voice()) voice->StopAll(false, true);
}

}  // namespace

std::string HuboraEscapeData::AppKey() const {
  NiloChannel c = ChannelOrNone();
  // A store's own key counts only when the record carries one; an empty one falls through to the
  // general key.
  if (c == NiloChannel::A016 && !oppo_app_key.empty()) return oppo_app_key;
  if (c == NiloChannel::A005 && !app_a005_key.empty()) return app_a005_key;
  return app_key;
}

// ---- the handler ----

std::string HuboraEscape::EscapeImagePath() {
  return Orn::PathUtil::Build(clay::AppFolders::PersistentDataPath(), {"kq-product/hubora-escape-image.png"});
}

void HuboraEscape::Awake() {
  // When one of these tests fails, nothing is requested or loaded and no retry timer starts, so
  // record and picture stay empty and a back press opens the plain confirmation.
  if (ChannelOrNone() == NiloChannel::A000 || !SharedPreferences::GetShutdownState()) return;
  Orn::KQJsonPtr meta;
  if (!OpenProtocol::Invoke("base/getMetaData", MetaArgs{"plugin_admanager"}, &meta) || !meta ||
      meta->AsText().empty())
    return;
  // Sent even when a kept copy exists, so that a reply can renew it; the copy read below serves in
  // the meantime.
  GetEscapeData();
  std::string stored = Orn::AppSettings::Current().GetString(kSettingsKey);
  if (!stored.empty()) {
    try {
      Orn::KQJsonPtr json = Orn::KQJson::Deserialize(stored);
      if (json && json->IsDictionary()) escapeData = json->To<HuboraEscapeData>();
    } catch (const std::exception& e) {
      // Unreadable settings are only logged. escapeData stays empty, which makes the timer below
      // ask again.
      ULog::Exception(e);
    }
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(EscapeImagePath(), ec)) {
    std::ifstream in(EscapeImagePath(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      escapeImage = clay::render::Texture::FromPng(bytes, EscapeImagePath());
    } catch (const std::exception& e) {
      clay::LogError("HuboraEscape: the kept picture '{}' is unreadable: {}", EscapeImagePath(), e.what());
    }
  }
  // The timer starts only when the record or the picture is missing. A tick with one still missing
  // repeats the whole request, because the picture's address comes with the record. The first tick
  // that finds both removes the timer, using the same object that was passed to Interval as its
  // owner.
  if (!escapeData || !escapeImage)
    Orn::TimerSystem::Interval(
        kRetrySeconds,
        [this](int) {
          if (escapeData && escapeImage)
            Orn::TimerSystem::RemoveTimer(Orn::RefObject(this));
          else
            GetEscapeData();
        },
        this);
}

void HuboraEscape::OnDestroy() {
  // The reply handler captures this, so the exchange is aborted before the component goes away.
  if (_sde) _sde->Abort();
  NiloEscapeModuleBase::OnDestroy();
}

void HuboraEscape::GetEscapeData() {
  // One exchange at a time: a retry aborts the one before it, so an older reply does not arrive
  // after a newer request.
  if (_sde) _sde->Abort();
  // iOS is tested first and gives 1, whatever the channel; otherwise A005 gives 3 and the rest,
  // None included, gives 2.
  EscapeImageArgs args{Orn::BasicEntry::Ins().Identifier(),
                       Orn::BasicEntry::Ins().IsIOSPlatform() ? 1
                       : ChannelOrNone() == NiloChannel::A005 ? 3
                                                              : 2,
                       Orn::BasicEntryInternalExt::GetLanguage()};
  // Polled in Update until it ends.
  _sde = std::make_shared<KQServerDataExchange>(
      serverBaseUrl.empty() ? KQServerDataExchange::ServerBaseUrl() : serverBaseUrl, kApi,
      Orn::KQJson::Serialize(args),
      [this](const std::vector<Orn::KQJsonPtr>& list) { HandleEscapeData(list); }, nullptr, kFetchTimeout);
}

void HuboraEscape::HandleEscapeData(const std::vector<Orn::KQJsonPtr>& list) {
  _sde.reset();
  // An empty list, a null entry or a record that is no JSON object leaves the former record, the
  // settings and the picture as they were; the exchange is over all the same.
  if (list.empty() || !list[0] || !list[0]->IsDictionary()) return;
  escapeData = list[0]->To<HuboraEscapeData>();
  Orn::AppSettings::Current().SetValue(kSettingsKey, Orn::KQJson::Serialize(*escapeData));
  SaveEscapeImage(escapeData->image);
}

void HuboraEscape::SaveEscapeImage(const std::string& url) {
  clay::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = kImageTimeout;
  // Assigning the field drops a former download, so Update sees only the latest one.
  _imageDownload = clay::WebRequest::Send(std::move(request));
}

// Finishes both polled jobs. The exchange is held in a local copy because HandleEscapeData may
// clear _sde while it is being polled, and the pointer is compared again so that a newer exchange
// put into the field meanwhile is not dropped.
void HuboraEscape::Update() {
  NiloEscapeModuleBase::Update();
  // The exchange is kept while it reports: its reply handler clears the field.
  if (auto exchange = _sde; exchange && !exchange->keepWaiting() && _sde == exchange) _sde.reset();
  if (!_imageDownload || !_imageDownload->IsDone()) return;
  // Taking the download out of the field makes its end count once; a failed one is dropped here
  // too, and not polled again in the next frame.
  auto download = std::move(_imageDownload);
  if (!download->Response().Ok()) return;
  try {
    const std::string& body = download->Text();
    // Decoding comes before writing: if the body cannot be decoded, the exception skips the write,
    // and the former file and escapeImage stay.
    auto texture = clay::render::Texture::FromPng(
        std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()), download->Url());
    std::filesystem::path path = EscapeImagePath();
    // An output stream does not create folders, so the picture's folder has to exist before the
    // file is opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(body.data(), std::streamsize(body.size()));
    clay::LogInfo("File Saved to: {}", path.string());
    escapeImage = texture;
  } catch (const std::exception& e) {
    clay::LogError("HuboraEscape: the picture from '{}' was not kept: {}", download->Url(), e.what());
  }
}

void HuboraEscape::OnEscapeClick() {
  if (HuboraEscapeWindow::IsOpen()) {
    HuboraEscapeWindow::Close();
    return;
  }
  HuboraEscapeWindow::Open();
  // Open can end without a window, when the template does not load, so the registered one is
  // looked up and tested before its mode is set.
  HuboraEscapeWindow* window = HuboraEscapeWindow::Ins();
  if (!window) return;
  if (escapeImage && escapeData)
    window->SetInfo(*escapeData, escapeImage);
  else
    window->ChangeToNoInfoMode();
}

// ---- the window ----

bool HuboraEscapeWindow::IsOpen() {
  HuboraEscapeWindow* window = Registered();
  return window && window->_isOpen;
}

void HuboraEscapeWindow::Open() {
  // Taken before the template is loaded, so the time reported in OpenWindow includes loading and
  // instantiating.
  _startTime = clay::Clock::RealtimeSinceStartup();
  if (!Registered()) {
    auto source = clay::Resources::Load<clay::Object>(kTemplate);
    if (!source) return;
    clay::Object::Instantiate(*source);
  }
  // The window is taken from the registry both for a fresh instance and for one already there, and
  // OpenWindow itself ignores a call when it is open or fading.
  if (HuboraEscapeWindow* window = Registered()) window->OpenWindow();
}

void HuboraEscapeWindow::Close() {
  if (HuboraEscapeWindow* window = Registered()) window->CloseWindow();
}

void HuboraEscapeWindow::OnAwake() {
  clay::Object& object = GetObject();
  if (!object.Parent()) clay::Object::DontDestroyOnLoad(&object);
  _cg = object.GetOrAddComponent<clay::CanvasGroup>();
  // Stays inactive until OpenWindow activates it.
  object.SetActive(false);
  // A button that is not set, or has no AntiSpamClicker, is passed over, so a template may do
  // without it.
  auto subscribe = [](clay::Object* o, std::function<void(Orn::AntiSpamClicker&)> f) {
    if (!o) return;
    if (auto* clicker = o->GetComponent<Orn::AntiSpamClicker>()) clicker->Click.Add(std::move(f));
  };
  subscribe(confirmBtn.Get(), [this](Orn::AntiSpamClicker& c) { OnConfirm(c.GetObject()); });
  if (contentImg)
    subscribe(&contentImg->GetObject(), [this](Orn::AntiSpamClicker& c) { OnConfirm(c.GetObject()); });
  subscribe(exitBtn.Get(), [this](Orn::AntiSpamClicker&) { OnExit(); });
  if (closeBtn) closeBtn->Click.Add(clay::Owned(this, [this](Orn::AntiSpamClicker&) { CloseWindow(); }));
}

void HuboraEscapeWindow::OnDestroying() { StopVoices(); }

// The tween starts from the group's present alpha, which is why OpenWindow sets it to 0 first. The
// done callback is where isAnimating must be cleared; until then neither OpenWindow nor
// CloseWindow acts.
void HuboraEscapeWindow::Fade(float to, std::function<void()> done) {
  clay::CanvasGroup* group = _cg.Get();
  clay::Tween::To<float>(
      this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, kFadeSeconds)
      .SetUpdate(true)
      .OnComplete(std::move(done));
}

void HuboraEscapeWindow::OpenWindow() {
  // _isOpen changes at the start of a fade and isAnimating at both ends. A second press within the
  // 0.25 s of opening therefore reaches CloseWindow but is ignored there.
  if (isAnimating || _isOpen) return;
  isAnimating = _isOpen = true;
  GetObject().SetActive(true);
  _cg->alpha = 0;
  _cg->interactable = false;
  Fade(1, [this] {
    isAnimating = false;
    _cg->interactable = true;
  });
  // Remembered so that CloseWindow brings the welcome scene back only if it was showing before.
  lastWelcomeSceneState = KQProductAppControl::Ins().WelcomeSceneStarted();
  if (lastWelcomeSceneState) KQProductAppControl::Ins().Hide();
  // The suppression lasts until the closing fade completes, where CloseWindow lifts it.
  BannerAD::SuppressADFromShowing(true);
  BannerAD::Hide(false);
  Analytics::onEvent4Vantis(kShowEvent, UmengStringHelper::internetStateValue(),
                            Bucket(clay::Clock::RealtimeSinceStartup() - _startTime));
}

void HuboraEscapeWindow::CloseWindow() {
  if (isAnimating || !_isOpen) return;
  isAnimating = true;
  _isOpen = false;
  _cg->interactable = false;
  // The object is destroyed rather than hidden, so the next Open loads the template again and
  // starts with empty data. The welcome scene and the banners come back only now, after the window
  // has faded out.
  Fade(0, [this] {
    isAnimating = false;
    clay::Object::Destroy(&GetObject());
    if (lastWelcomeSceneState) KQProductAppControl::Ins().Show();
    BannerAD::SuppressADFromShowing(false);
  });
  Analytics::onEvent4Vantis(kWindowEvent, "关闭");
}

void HuboraEscapeWindow::SetButtonText(const char* text) {
  if (!confirmBtn) return;
  if (auto* label = confirmBtn->GetComponentInChildren<clay::Text>(true)) label->text = text;
}

void HuboraEscapeWindow::SetInfo(const HuboraEscapeData& info, std::shared_ptr<clay::render::Texture> image) {
  // SetInfo and ChangeToNoInfoMode set the same widgets, each to its own values, so either can
  // follow the other on one window. A widget changed in one must be changed in the other as well.
  currentMode = 0;
  data = info;
  if (closeBtn) closeBtn->GetObject().SetActive(true);
  if (selfWin) selfWin->SetSizeDelta({1122, 900});
  if (titleLabel) {
    titleLabel->GetObject().GetComponent<clay::RectTransform>()->SetAnchoredPosition({0, -90});
    titleLabel->text = std::string(kMascot) + "猜你喜欢";
  }
  SetButtonText("马上玩");
  if (seperator) seperator->SetAnchoredPosition({0, -158});
  if (contentImg) {
    contentImg->GetObject().SetActive(true);
    contentImg->texture = std::move(image);
  }
  if (auto voice = KQAudio::Voice()) voice->Play(kIntroVoice, false);
  Analytics::onEvent4Vantis(kInstalledEvent,
                            NativeEntry::IsAppInstalled(info.AppKey()) ? "已安装" : "未安装");
}

void HuboraEscapeWindow::ChangeToNoInfoMode() {
  currentMode = 1;
  if (closeBtn) closeBtn->GetObject().SetActive(false);
  if (selfWin) selfWin->SetSizeDelta({984, 500});
  if (titleLabel) {
    titleLabel->GetObject().GetComponent<clay::RectTransform>()->SetAnchoredPosition({0, -140});
    titleLabel->text = "确定要退出吗?";
  }
  SetButtonText("再玩玩");
  if (seperator) seperator->SetAnchoredPosition({0, -246});
  if (contentImg) contentImg->GetObject().SetActive(false);
}

void HuboraEscapeWindow::OnConfirm(const clay::Object& sender) {
  // Button and picture share this handler. The sender's name only chooses the label in the report;
  // the action is the same.
  bool picture = sender.Name() == kPictureName;
  StopVoices();
  // In the plain confirmation this button means staying, so it closes the window and no app is
  // looked up.
  if (currentMode == 1) {
    CloseWindow();
    return;
  }
  if (currentMode != 0) return;
  clay::LogInfo("OnConfirm1");
  if (!data) return;
  clay::LogInfo("OnConfirm2");
  Analytics::onEvent4Vantis(kWindowEvent, picture ? "图标" : "马上玩");
  std::string key = data->AppKey();
  clay::Reachability net = Orn::BasicEntry::Ins().InternetReachability();
  // The order decides. An installed app is opened even without a network; without one, the child
  // gets a toast and a voice. Next comes the market, if CheckDownloadMarket agrees. Only then does
  // the kind of network matter: carrier data goes to another market, while the other networks open
  // the record's own link.
  if (NativeEntry::IsAppInstalled(key)) {
    clay::LogInfo("OnConfirm31");
    OpenProtocol::Invoke("apk/openLink", AppKeyArgs{key});
  } else if (net == clay::Reachability::None) {
    clay::LogInfo("OnConfirm35");
    NiloAndroid::ShowToast("不能下载了，请爸爸妈妈帮帮忙哦！");
    if (auto voice = KQAudio::Voice()) voice->Play(kNoNetworkVoice, false);
  } else if (NiloAndroid::CheckDownloadMarket()) {
    clay::LogInfo("OnConfirm32");
    OpenProtocol::Invoke("apk/openMarketOrTip", MarketArgs{key, data->app_name, "2", "selfad"});
  } else if (net == clay::Reachability::Carrier) {
    clay::LogInfo("OnConfirm33");
    OpenProtocol::Invoke("apk/openOtherMarket", AppKeyArgs{key});
  } else {
    clay::LogInfo("OnConfirm34");
    OpenProtocol::Invoke("apk/openLink", LinkArgs{key, data->open_url});
  }
}

void HuboraEscapeWindow::OnExit() {
  // Reported before the exit request, which may leave no later chance.
  Analytics::onEvent4Vantis(kWindowEvent, "退出");
  OpenProtocol::Invoke("base/exitGameForHubora");
}

// ---- the tap hint ----

void HuboraEscapeClicker::Awake() { _ia = GetObject().GetComponent<ImageAnimation>(); }

void HuboraEscapeClicker::OnEnable() {
  if (_ia) StartCoroutine(Loop(), "Loop");
}

// The name must match the one given to StartCoroutine in OnEnable, or the loop would run on while
// disabled.
void HuboraEscapeClicker::OnDisable() { StopCoroutine("Loop"); }

clay::Routine HuboraEscapeClicker::Loop() {
  for (;;) {
    // The animation may be destroyed while the loop is suspended, so the reference is tested again
    // after a wait.
    ImageAnimation* ia = _ia.Get();
    if (!ia) co_return;
    ia->Play("click", false, false);
    while (_ia && !_ia->IsEndOfCurAnimation()) co_await clay::NextFrame();
    if (!_ia) co_return;
    // Back to the first frame, so that the rest shows the hint's starting pose and not its last
    // one.
    _ia->Goto("click", 0);
    co_await clay::RealSeconds(3);
  }
}

// ---- the scaling window ----

void ProductBasicWindow::PlayOpenAnimation(std::function<void()> complete) {
  clay::Transform* content = windowContent.Get();
  if (!content) {
    // With nothing to scale, complete is still called, or the caller would wait for an end that
    // never comes.
    complete();
    return;
  }
  clay::Tween::Scale(*content, 1.0f, 0.35f).OnComplete(std::move(complete));
}

void ProductBasicWindow::PlayCloseAnimation(std::function<void()> complete) {
  clay::Transform* content = windowContent.Get();
  if (!content) {
    complete();
    return;
  }
  // An opening tween may still be running; left alive, it would work against this one on the same
  // scale.
  clay::Tweens::Kill(content, false);
  clay::Tween::Scale(*content, 0.0f, 0.25f).OnComplete(std::move(complete));
}

}  // namespace Tovaro::Product
