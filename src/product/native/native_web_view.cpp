/*
 * Sends web-view operations as named static calls through NiloAndroid, which drops them off
 * Android or when the native class is absent. Page events come back through the listener's Invoke,
 * on the native side's thread.
 */
#include "product/native/native_web_view.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "product/native/nilo_android.h"

namespace Tovaro::Product {

NativeValue WebViewLoadListener::Invoke(const std::string& method, const NativeArgs& args) {
  if (method == "onPageFinished" && onPageFinished) {
    // A missing or non-text first argument becomes an empty address, so the callback still runs.
    const std::string* url = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    onPageFinished(url ? *url : std::string());
  }
  return {};
}

void NativeWebView::Prepare(const std::string& url, std::shared_ptr<NativeListener> listener) {
  _url = url;
  _prepared = true;
  NiloAndroid::CallStatic("webViewPrepare", {url, std::move(listener)});
}

void NativeWebView::Init() { NiloAndroid::CallStatic("webViewInit"); }

void NativeWebView::SetVisibility(bool visible) {
  NiloAndroid::CallStatic("webViewSetVisibility", {visible});
}

void NativeWebView::SetMargins(int left, int top, int right, int bottom) {
  NiloAndroid::CallStatic("webViewSetMargins",
                          {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)});
}

void NativeWebView::Show() { NiloAndroid::CallStatic("webViewShow"); }

void NativeWebView::Hide() { NiloAndroid::CallStatic("webViewHide"); }

void NativeWebView::OnDestroy() {
  // The call carries no handle to this component, so one that never prepared a page must stay
  // silent.
  if (_prepared) NiloAndroid::CallStatic("webViewDestroy");
}

void RegisterNativeWebViewTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<NativeWebView>(m, "Tovaro.Product.NativeWebView");
}

}  // namespace Tovaro::Product
