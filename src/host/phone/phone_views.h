#pragma once
// What the phone draws over the game: its splash, short toasts, and its own panels (the parental gate,
// the exit dialog, the parent centre and the privacy page), each a plain panel that closes. They sit on
// a canvas of their own above every game canvas, kept across scene loads.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/ref.h"
#include "host/phone/phone_web_page.h"

namespace clay {
class Object;
}

namespace Pantrovia::Host {

class PhoneViews {
 public:
  struct Choice {
    std::string label;
    std::function<void()> action;
    /// A round picture button in place of the label (a sprite path), for a choice a child must see
    /// without reading; the label is drawn when the sprite is missing.
    std::string sprite = {};
  };

  /// How long a toast stays up.
  static constexpr double kToastSeconds = 2.5;
  static constexpr int kSortingOrder = 30000;

  void ShowSplash();
  void HideSplash();
  bool SplashShown() const;
  void Toast(const std::string& text);
  /// A panel with a title, a line and its buttons; a choice closes the panel, then runs its action.
  /// The back key chooses `backChoice` (by default the last one).
  void Panel(const std::string& name, const std::string& title, const std::string& line,
             std::vector<Choice> choices, int backChoice = -1);
  bool PanelShown(const std::string& name) const;
  bool AnyPanelShown() const;
  /// The back key over the topmost panel: it closes as its back choice does. False when none is shown.
  bool Back();
  /// The toast's time passes.
  void Advance(double unscaledDelta);
  /// The web view: a white page of `page`'s blocks within margins in screen pixels (left, top, right,
  /// bottom), over the game; shown again it replaces the last. Hidden, nothing is drawn.
  void WebView(const WebPage& page, int left, int top, int right, int bottom);
  void HideWebView();
  bool WebViewShown() const;

 private:
  clay::Object* Root();
  clay::Object* Full(const std::string& name, glm::vec4 color);
  clay::Ref<clay::Object> _root;
  clay::Ref<clay::Object> _splash;
  clay::Ref<clay::Object> _toast;
  clay::Ref<clay::Object> _webView;
  struct Shown {
    clay::Ref<clay::Object> panel;
    std::function<void()> back;
  };
  std::vector<Shown> _panels;
  double _toastLeft = 0;
};

}  // namespace Pantrovia::Host
