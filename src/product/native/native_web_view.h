#pragma once
// The phone's web view over the game: a local page prepared with a load listener, then initialised,
// placed within margins in screen pixels, shown and hidden. Each operation is a static call on the native
// class; without the native side they do nothing.
//
//   web->Prepare("file:///android_asset/web/privacy_agreement.html", listener);
//   web->Init(); web->SetVisibility(true); web->SetMargins(212, 134, 212, 134); web->Show();
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "product/native/native_bridge.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Product {

/// What the page tells its listener: "onPageFinished" with the page's address once it is drawn.
class WebViewLoadListener : public NativeListener {
 public:
  static constexpr const char* kInterfaceName = "com.tovaro.listeners.WebViewLoadListener";
  WebViewLoadListener() : NativeListener(kInterfaceName) {}
  std::function<void(const std::string& url)> onPageFinished;
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;
};

class NativeWebView : public clay::Component {
 public:
  void Prepare(const std::string& url, std::shared_ptr<NativeListener> listener);
  void Init();
  void SetVisibility(bool visible);
  /// Left, top, right and bottom, in screen pixels.
  void SetMargins(int left, int top, int right, int bottom);
  void Show();
  void Hide();
  const std::string& Url() const { return _url; }

  void OnDestroy() override;

 private:
  std::string _url;
  bool _prepared = false;

 public:
  BOOST_DESCRIBE_CLASS(NativeWebView, (clay::Component), (), (), ())
};

void RegisterNativeWebViewTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Product
