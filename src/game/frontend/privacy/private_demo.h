#pragma once
// The privacy screens. `PrivateDemo` asks the phone for its own privacy screens: the short agreement once
// per installation when it starts, the full agreement page when its button is pressed. `PrivacyBench`
// is the testers' stage for both ways of showing the agreement: it opens the web view's first-read screen,
// and once that is accepted offers the re-read screen, the phone's own page and a close; a debug build's
// log console opens it (`PrivacyBenchOpener`), and the console's window closes while it stands.
#include <boost/describe.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "ui/logcat/log_console.h"
#include "ui/privacy/web_view_manager.h"

namespace clay {
struct ModuleInfo;
}

namespace Pantrovia {

class PrivateDemo : public clay::Component {
 public:
  /// Set once the short agreement was asked for.
  static constexpr const char* kReadKey = "HasReadFocePrivateAgreenMent";

  std::string privateAgreenMentKey;
  clay::Ref<CommonUIButtonBase> PrivateButton;

  void ClickPrivateAgreenMentManual();
  void OnNativePause(bool) {}
  void Start() override;

  BOOST_DESCRIBE_CLASS(PrivateDemo, (clay::Component), (privateAgreenMentKey, PrivateButton), (), ())
};

class PrivacyBench : public clay::Component {
 public:
  static constexpr const char* kTemplatePath = "privacy/隐私协议";

  clay::Ref<Tovaro::Orn::WebViewManager> Manager;
  clay::Ref<clay::Object> Options;
  clay::Ref<clay::Button> ReadAgain;
  clay::Ref<clay::Button> Close;

  /// The bench, made from its template (one at a time).
  static PrivacyBench* Open();
  void Start() override;
  /// Opens the console's window again when the stage closed it.
  void OnDestroy() override;

 private:
  // The console whose window the stage closed, so that the window does not lie over the stage.
  clay::Ref<Tovaro::Orn::LogCat::LogProcessController> _closedConsole;

 public:
  BOOST_DESCRIBE_CLASS(PrivacyBench, (clay::Component), (Manager, Options, ReadAgain, Close), (), ())
};

/// A button that opens the privacy bench.
class PrivacyBenchOpener : public clay::Component {
 public:
  void Start() override;
  BOOST_DESCRIBE_CLASS(PrivacyBenchOpener, (clay::Component), (), (), ())
};

void RegisterPrivacyBenchTypes(clay::ModuleInfo& module);

}  // namespace Pantrovia
