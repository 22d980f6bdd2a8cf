/*
 * Opens a bundled page in a native web view, fits it over a UI panel, and closes both when a
 * button is clicked. `LoadWebView` finds the two sibling components once, asks the fit helper for
 * margins and hands them to the web view before showing it. `IsFirstRead` carries the kind of
 * opening over to `ClickButton`, which uses it to pick the panel to hide and then runs the return
 * callback. Declining goes to the exit protocol instead.
 */
#include "ui/privacy/web_view_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/screen.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Orn {

// Half the leftover width goes to each side, while `y` raises the area by taking from the top and
// giving to the bottom, so its height is kept. On a 1024x768 screen at scale 1, an 800x600 area at
// y 10 gets 112 on both sides, 74 above and 94 below.
glm::vec4 NativeUIFitHelper::Margins(glm::vec2 screen, glm::vec2 size, float y, float s) {
  float side = std::trunc((screen.x - s * size.x) / 2);
  float top = (screen.y - s * size.y) / 2 - s * y;
  float bottom = (screen.y - s * size.y) / 2 + s * y;
  return {side, top, side, bottom};
}

float NativeUIFitHelper::UIScale(const clay::RectTransform& area, glm::vec2 screen) {
  // A 4:3 screen's canvas fits its width and draws the UI smaller than the height rule would.
  if (auto* canvas = area.GetObject().GetComponentInParent<clay::Canvas>())
    if (float scale = canvas->ScaleFactor(); scale > 0) return scale;
  // Reached without a canvas, or when its scale is not above 0; a screen 1536 pixels high then
  // gives 2.
  return screen.y / kReferenceHeight;
}

glm::vec4 NativeUIFitHelper::GetNativeUIFit(bool isFirstRead) {
  clay::LogError("------ KeepData  isFirstRead{}", isFirstRead ? "True" : "False");
  referenceRectTransform = GetCurrentRectTransform(isFirstRead);
  glm::vec2 screen(float(clay::Screen::Width()), float(clay::Screen::Height()));
  float s = referenceRectTransform ? UIScale(*referenceRectTransform, screen) : screen.y / kReferenceHeight;
  clay::LogError("-------Screen Width {} -- {}----{}", s, screen.x, screen.y);
  glm::vec4 margins(0);
  if (referenceRectTransform) {
    glm::vec2 size = referenceRectTransform->Size();
    margins = Margins(screen, size, referenceRectTransform->AnchoredPosition().y, s);
  }
  clay::LogError("-----({}, {}, {}, {})", margins.x, margins.y, margins.z, margins.w);
  return margins;
}

void WebViewManager::Start() {
  if (privateButton) privateButton->onClick.Add(clay::Owned(this, &WebViewManager::ClickButton));
  if (readButton) readButton->onClick.Add(clay::Owned(this, &WebViewManager::ClickButton));
  if (disagreenButton) disagreenButton->onClick.Add(clay::Owned(this, &WebViewManager::ExitGame));
}

void WebViewManager::LoadWebView(bool isFirst) {
  if (!isInitialOver) {
    screenRect = glm::vec4(0);
    std::string page = kPage;
    clay::LogError("------------------{}", page);
    m_callback = std::make_shared<Tovaro::Product::WebViewLoadListener>();
    m_callback->onPageFinished = clay::Owned(this, [this](const std::string&) { _pageFinished = true; });
    webViewBehaviour = GetObject().GetComponent<Tovaro::Product::NativeWebView>();
    NativeUIFitHelper = GetObject().GetComponent<Tovaro::Orn::NativeUIFitHelper>();
    if (webViewBehaviour) webViewBehaviour->Prepare(page, m_callback);
    // Set even when no web view was found, so later calls skip the lookup and stop at the check
    // below.
    isInitialOver = true;
  }
  if (!webViewBehaviour) {
    clay::LogError("WebViewManager: no web view on '{}'", GetObject().Name());
    return;
  }
  webViewBehaviour->Init();
  webViewBehaviour->SetVisibility(true);
  glm::vec4 margins(0);
  if (isFirst) {
    IsFirstRead = true;
    if (NativeUIFitHelper) margins = NativeUIFitHelper->GetNativeUIFit(true);
    if (firstReadPrivacy) firstReadPrivacy->SetActive(true);
  } else {
    if (NativeUIFitHelper) margins = NativeUIFitHelper->GetNativeUIFit(false);
    if (peopleReadPrivacy) peopleReadPrivacy->SetActive(true);
  }
  screenRect = margins;
  // The casts drop fractions of a pixel. Without a fit helper or a page area the margins are all
  // 0.
  webViewBehaviour->SetMargins(int(margins.x), int(margins.y), int(margins.z), int(margins.w));
  webViewBehaviour->Show();
}

void WebViewManager::ClickButton() {
  if (webViewBehaviour) webViewBehaviour->Hide();
  if (IsFirstRead) {
    if (firstReadPrivacy) firstReadPrivacy->SetActive(false);
    IsFirstRead = false;
  } else if (peopleReadPrivacy) {
    peopleReadPrivacy->SetActive(false);
  }
  if (callBack) callBack();
}

void WebViewManager::ExitGame() {
  Tovaro::Product::OpenProtocol::Invoke("base/exit");
  clay::LogError("-----用户不同意隐私协议，退出游戏------");
}

void RegisterPrivacyTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<NativeUIFitHelper>(m, "NativeUIFitHelper");
  clay::RegisterComponent<WebViewManager>(m, "WebViewManager");
}

}  // namespace Tovaro::Orn
