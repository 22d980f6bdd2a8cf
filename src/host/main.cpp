// pantrovia: the game in a desktop window that stands in for a phone.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/scene/engine.h"
#include "host/options.h"
#include "host/runtime.h"
#include "host/window.h"

int main(int argc, char** argv) {
  using namespace Pantrovia::Host;
  Options options;
  // Exit status 2 means a wrong command line; 1 means that the start failed or an exception ended
  // the run.
  if (auto error = ParseOptions(argc, argv, false, options)) {
    std::fprintf(stderr, "pantrovia: %s\n", error->c_str());
    return 2;
  }
  // Looked at after the whole command line has parsed, so a wrong option beside --help still gives
  // the error.
  if (options.help) {
    std::fputs(HelpText(false).c_str(), stdout);
    return 0;
  }
  ResolveDefaults(options, argv[0]);
  try {
    Runtime runtime(options);
    std::string error;
    if (!runtime.Start(error)) {
      std::fprintf(stderr, "pantrovia: %s\n", error.c_str());
      return 1;
    }
    clay::render::Device::PrepareWindow();
    Window window("Pantrovia", options.width, options.height);
    // Declared after the runtime and the window, so it is destroyed before them, on an exception
    // too; the handle it draws to outlives it.
    auto device = clay::render::Device::CreateForWindow(window.Handle());
    clay::Graphics::Attach(*device);
    clay::Graphics::InstallRenderPhase(true);
    // Without a sound device the game still runs: the mixer stays headless and logs why.
    clay::AudioMixer::Main().OpenDevice();
    WindowEvents events;
    events.close = [&] { runtime.RequestQuit(); };
    events.focus = [](bool focused) { clay::Engine::SendApplicationFocus(focused); };
    events.touch = [](int id, int phase, float x, float y) {
      auto p = phase == 0   ? clay::TouchPhase::Began
               : phase == 1 ? clay::TouchPhase::Moved
                            : clay::TouchPhase::Ended;
      // The y axis is turned over: in a screen 720 high, a touch at y 100 is queued at 620.
      clay::Input::QueueTouch(id, p, x, float(clay::Screen::Height()) - y);
    };
    events.key = [](const std::string& key) { clay::Input::QueueKey(key); };
    events.resized = [](int w, int h) { clay::Screen::SetSize(w, h); };
    // The first frame needs a size before a resize event has come; this takes the drawable's size,
    // not the one the options asked for.
    clay::Screen::SetSize(window.DrawableWidth(), window.DrawableHeight());
    using Clock = std::chrono::steady_clock;
    // A steady clock never runs backwards, so dt cannot be negative when the system time is
    // changed.
    auto last = Clock::now();
    while (!runtime.QuitRequested()) {
      window.Pump(events);
      auto now = Clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      // A long stall (a dragged window, a debugger) counts as one slow frame, not a burst of catch-up.
      runtime.Frame(dt > 0.1 ? 0.1 : dt);
      // Gives up the processor for at least a millisecond a pass, so the loop does not spin.
      SDL_Delay(1);
    }
    // The game quits and its assets go while the device is still attached.
    runtime.Quit();
    clay::Resources::UnloadUnusedAssets();
    clay::Graphics::Detach();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pantrovia: %s\n", e.what());
    return 1;
  }
  return 0;
}
