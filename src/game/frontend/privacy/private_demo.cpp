/*
 * Asks the phone for its privacy screens and runs the bench that shows the agreement in a web
 * view. Requests leave through OpenProtocol with a PrivacyArgs payload, and a saved preference
 * keeps the first-run request from repeating. The bench has one shared reference, filled by Open
 * and consulted on the next Open, while its buttons and the web view's return callback switch the
 * options on and off.
 */
#include "game/frontend/privacy/private_demo.h"

#include <stdexcept>

#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "framework/core/platform/basic_entry.h"
#include "product/native/open_protocol.h"

namespace Pantrovia {
namespace {

struct PrivacyArgs {
  bool isVertical = true;
};
BOOST_DESCRIBE_STRUCT(PrivacyArgs, (), (isVertical))

clay::Ref<PrivacyBench>& OpenBench() {
  static clay::Ref<PrivacyBench> bench;
  return bench;
}

}  // namespace

void PrivateDemo::Start() {
  try {
    // On this channel nothing below runs, so the button gets no listener and no request goes out.
    // If the lookup throws, the error is logged and the start goes on as for the other channels.
    if (Tovaro::Orn::BasicEntryInternalExt::Channel() == Tovaro::Orn::Internal::NiloChannel::A005) return;
  } catch (const std::invalid_argument& e) {
    clay::LogError("PrivateDemo: {}", e.what());
  }
  if (PrivateButton)
    PrivateButton->onClick.Add(clay::Owned(this, &PrivateDemo::ClickPrivateAgreenMentManual));
  auto& prefs = clay::Preferences::Main();
  if (prefs && !prefs->HasKey(kReadKey)) {
    // The key is written and saved before the request, so a restart does not ask again even if the
    // phone never showed the page.
    prefs->SetInt(kReadKey, 1);
    prefs->Save();
    Tovaro::Product::OpenProtocol::Invoke("business/showSmallPrivacyAgreement", PrivacyArgs{});
  }
}

void PrivateDemo::ClickPrivateAgreenMentManual() {
  clay::LogError("打开隐私政策！");
  Tovaro::Product::OpenProtocol::Invoke("business/showWebPrivacyAgreement", PrivacyArgs{});
}

PrivacyBench* PrivacyBench::Open() {
  // A bench already marked for destruction counts as gone, so opening again straight after Close
  // makes a new one.
  if (auto& open = OpenBench(); open && !open->GetObject().DestroyPending()) return open.Get();
  auto made = clay::Resources::Load<clay::Object>(kTemplatePath);
  if (!made) {
    clay::LogError("PrivacyBench: the template '{}' is missing; bake the content again", kTemplatePath);
    return nullptr;
  }
  clay::Object* bench = clay::Object::Instantiate(*made);
  bench->SetName(made->Name());
  OpenBench() = bench->GetComponent<PrivacyBench>();
  return OpenBench().Get();
}

void PrivacyBench::Start() {
  _closedConsole = Tovaro::Orn::LogCat::LogProcessController::StepAside();
  if (Options) Options->SetActive(false);
  if (ReadAgain)
    ReadAgain->onClick.Add(clay::Owned(this, [this] {
      if (Options) Options->SetActive(false);
      if (Manager) Manager->LoadWebView(false);
    }));
  if (Close) Close->onClick.Add(clay::Owned(this, [this] { clay::Object::Destroy(&GetObject()); }));
  if (!Manager) Manager = GetObject().GetComponent<Tovaro::Orn::WebViewManager>();
  if (!Manager) return;
  // The callback has to be in place before the first-read screen loads, or an early return would
  // leave the options hidden.
  Manager->SetReturnCallBack(clay::Owned(this, [this] {
    if (Options) Options->SetActive(true);
  }));
  Manager->LoadWebView(true);
}

void PrivacyBench::OnDestroy() {
  if (_closedConsole) _closedConsole->ShowConsole(true);
}

void PrivacyBenchOpener::Start() {
  if (auto* button = GetObject().GetComponent<clay::Button>())
    button->onClick.Add(clay::Owned(this, [] { PrivacyBench::Open(); }));
}

void RegisterPrivacyBenchTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<PrivateDemo>(m, "PrivateDemo");
  clay::RegisterComponent<PrivacyBench>(m, "Pantrovia.PrivacyBench");
  clay::RegisterComponent<PrivacyBenchOpener>(m, "Pantrovia.PrivacyBenchOpener");
}

}  // namespace Pantrovia
