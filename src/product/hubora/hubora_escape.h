#pragma once
// The container app's exit window. A back press toggles it. With a recommended app and its picture
// (fetched from the maker's exit-image service, kept in the settings store and a file, fetched again
// every 30 seconds until both are there) it shows the picture with "马上玩" and exit; without them it is
// a plain exit confirmation with "再玩玩" and exit.
#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/flow/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/json/kq_json_object.h"
#include "framework/core/scene/orn_window.h"
#include "framework/core/singleton/legit_singleton.h"
#include "framework/core/util/anti_spam_clicker.h"
#include "product/components/image_animation.h"
#include "product/escape/nilo_escape_module_base.h"

namespace clay {
class WebRequest;
}
namespace clay::render {
class Texture;
}

namespace Tovaro::Product {

class KQServerDataExchange;

/// The recommended app.
struct HuboraEscapeData {
  std::string image, vertical_image, open_url, logo, app_name, app_key, app_a005_key, oppo_app_key;
  /// The app key of this channel: the store's own on A016 and A005 when given.
  std::string AppKey() const;
};
BOOST_DESCRIBE_STRUCT(HuboraEscapeData, (),
                      (image, vertical_image, open_url, logo, app_name, app_key, app_a005_key, oppo_app_key))

/// The back-key handler that toggles the exit window.
class HuboraEscape : public NiloEscapeModuleBase {
 public:
  static constexpr const char* kSettingsKey = "HuboraEscape";
  static constexpr float kRetrySeconds = 30;
  static constexpr float kFetchTimeout = 10;
  static constexpr float kImageTimeout = 30;
  static constexpr const char* kApi = "api.php/v4/getCloseImage";

  std::optional<HuboraEscapeData> escapeData;
  std::shared_ptr<clay::render::Texture> escapeImage;
  /// The exit-image service's address; empty: the data server of this build.
  std::string serverBaseUrl;

  static std::string EscapeImagePath();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  /// A reply's first record: kept, stored, and its picture fetched.
  void HandleEscapeData(const std::vector<Orn::KQJsonPtr>& list);

 protected:
  void OnEscapeClick() override;

 private:
  void GetEscapeData();
  void SaveEscapeImage(const std::string& url);
  std::shared_ptr<KQServerDataExchange> _sde;
  /// The picture on its way; its end is taken in Update.
  std::shared_ptr<clay::WebRequest> _imageDownload;
};

/// The window; the live one is the registered singleton.
class HuboraEscapeWindow : public Orn::LegitSingletonBase<HuboraEscapeWindow> {
 public:
  static constexpr const char* kTemplate = "HuboraEscape/HuboraEscape";
  static constexpr const char* kPictureName = "ShowImg";
  static constexpr const char* kMascot = "小帕";
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr const char* kWindowEvent = "15b24024-7956-4025-8e88-6fe23b561cb3";

  static inline double _startTime = 0;

  clay::Ref<clay::RectTransform> selfWin;
  clay::Ref<clay::Text> titleLabel;
  clay::Ref<clay::Object> confirmBtn, exitBtn;
  clay::Ref<Orn::AntiSpamClicker> closeBtn;
  clay::Ref<clay::RawImage> contentImg;
  clay::Ref<clay::RectTransform> seperator;
  int currentMode = 0;
  bool isAnimating = false;
  std::optional<HuboraEscapeData> data;
  bool lastWelcomeSceneState = false;

  static bool IsOpen();
  static void Open();
  static void Close();
  static HuboraEscapeWindow* Ins() { return Registered(); }

  bool isOpen() const { return _isOpen; }
  void SetInfo(const HuboraEscapeData& info, std::shared_ptr<clay::render::Texture> image);
  void ChangeToNoInfoMode();
  void OpenWindow();
  void CloseWindow();
  void OnConfirm(const clay::Object& sender);
  void OnExit();

 protected:
  void OnAwake() override;
  void OnDestroying() override;

 private:
  void Fade(float to, std::function<void()> done);
  void SetButtonText(const char* text);
  bool _isOpen = false;
  clay::Ref<clay::CanvasGroup> _cg;
};

/// The tap hint inside the window: plays "click" once, rests three seconds, and again.
class HuboraEscapeClicker : public clay::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  clay::Routine Loop();
  clay::Ref<ImageAnimation> _ia;
};

/// A window that scales its content in and out.
class ProductBasicWindow : public Orn::OrnWindow {
 public:
  clay::Ref<clay::Transform> windowContent;

 protected:
  void PlayOpenAnimation(std::function<void()> complete) override;
  void PlayCloseAnimation(std::function<void()> complete) override;
};

BOOST_DESCRIBE_STRUCT(HuboraEscape, (NiloEscapeModuleBase), ())
BOOST_DESCRIBE_STRUCT(HuboraEscapeWindow, (clay::Component),
                      (selfWin, titleLabel, confirmBtn, exitBtn, closeBtn, contentImg, seperator,
                       currentMode))
BOOST_DESCRIBE_STRUCT(HuboraEscapeClicker, (clay::Component), ())
BOOST_DESCRIBE_STRUCT(ProductBasicWindow, (Orn::OrnWindow), (windowContent))

}  // namespace Tovaro::Product
