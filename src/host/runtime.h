#pragma once
// The running game, shared by the window program and the driver: registers every layer's types and
// scenes, opens the baked content, and runs frames.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/platform.h"
#include "host/options.h"
#include "host/package_service.h"

namespace Pantrovia::Host {

class PhoneStandIn;

class Runtime {
 public:
  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Registers types and scenes, opens content and loads build scene 0. On failure returns false with
  /// one line in `error` that names what is missing and the remedy.
  bool Start(std::string& error);
  /// Runs one frame of `unscaledDelta` real seconds.
  void Frame(double unscaledDelta);
  /// Quits as closing the window does: application-quit callbacks, then everything unloads.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }

  const Options& GetOptions() const { return _options; }
  /// The phone the game runs on; made by Start.
  PhoneStandIn& Phone() { return *_phone; }

 private:
  void SetUpPhone();

  Options _options;
  std::shared_ptr<PhoneStandIn> _phone;
  bool _started = false;
  bool _quitRequested = false;
  bool _quit = false;
  PackageService _packages;
};

/// The platform's language for a code such as "en", "zh_CN.UTF-8" or "zh-Hant"; empty: the user's locale.
clay::SystemLanguage LanguageOf(std::string code);

/// Registers the types of every layer, in the fixed order engine, framework, product, ui, game.
void RegisterAllTypes();

}  // namespace Pantrovia::Host
