#pragma once
// The running game, shared by the window program and the driver: registers every layer's types and
// scenes, opens the baked content, and runs frames.
#include <functional>
#include <string>

#include "host/options.h"

namespace Pantrovia::Host {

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

 private:
  Options _options;
  bool _started = false;
  bool _quitRequested = false;
  bool _quit = false;
};

/// Registers the types of every layer, in the fixed order engine, framework, product, ui, game.
void RegisterAllTypes();

}  // namespace Pantrovia::Host
