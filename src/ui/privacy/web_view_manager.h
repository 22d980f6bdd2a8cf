#pragma once
// The privacy agreement page from the app's own assets in the phone's web view, laid over a frame of the
// game's UI: the first-read screen with accept and decline, or the re-read screen with a close button.
// `NativeUIFitHelper` turns the frame's page area into the web view's margins in screen pixels. Declining
// ends the app.
//
//   manager->SetReturnCallBack([] { StartTheTitle(); });
//   manager->LoadWebView(true);
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "product/native/native_web_view.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

class NativeUIFitHelper : public clay::Component {
 public:
  /// The UI is laid out for this screen height.
  static constexpr float kReferenceHeight = 768;

  clay::Ref<clay::RectTransform> firstRead;
  clay::Ref<clay::RectTransform> secondRead;
  clay::Ref<clay::RectTransform> referenceRectTransform;

  /// Left, top, right and bottom margins in pixels around the first-read or the re-read page area.
  glm::vec4 GetNativeUIFit(bool isFirstRead);
  clay::Ref<clay::RectTransform> GetCurrentRectTransform(bool isFirstRead) const {
    return isFirstRead ? firstRead : secondRead;
  }
  /// The margins around an area of `size` at anchored y `y` on a screen of `screen` pixels, the UI drawn
  /// at `scale` pixels a unit.
  static glm::vec4 Margins(glm::vec2 screen, glm::vec2 size, float y, float scale);
  /// Pixels a UI unit for `area`: its canvas's scale (the screen's height over 768 on a screen as wide as
  /// the layout or wider; on a narrower one the canvas fits the width), or that height rule without one.
  static float UIScale(const clay::RectTransform& area, glm::vec2 screen);

  BOOST_DESCRIBE_CLASS(NativeUIFitHelper, (clay::Component), (firstRead, secondRead, referenceRectTransform),
                       (), ())
};

class WebViewManager : public clay::Component {
 public:
  static constexpr const char* kPage = "file:///android_asset/web/privacy_agreement.html";

  bool isInitialOver = false;
  clay::Ref<Tovaro::Product::NativeWebView> webViewBehaviour;
  bool IsFirstRead = false;
  clay::Ref<clay::Button> privateButton;
  clay::Ref<clay::Button> readButton;
  clay::Ref<clay::Button> disagreenButton;
  clay::Ref<clay::Object> firstReadPrivacy;
  clay::Ref<clay::Object> peopleReadPrivacy;
  std::shared_ptr<Tovaro::Product::WebViewLoadListener> m_callback;
  std::function<void()> callBack;
  clay::Ref<Tovaro::Orn::NativeUIFitHelper> NativeUIFitHelper;
  glm::vec4 screenRect{0};

  void LoadWebView(bool isFirst);
  void SetReturnCallBack(std::function<void()> action) { callBack = std::move(action); }
  /// Accept or close.
  void ClickButton();
  /// Decline: the app ends.
  void ExitGame();
  /// Whether the page has told its listener it is drawn.
  bool PageFinished() const { return _pageFinished; }

  void Start() override;

 private:
  bool _pageFinished = false;

 public:
  BOOST_DESCRIBE_CLASS(WebViewManager, (clay::Component),
                       (IsFirstRead, privateButton, readButton, disagreenButton, firstReadPrivacy,
                        peopleReadPrivacy, screenRect),
                       (), ())
};

void RegisterPrivacyTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn
