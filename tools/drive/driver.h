#pragma once
// The driver: the whole game with no window, a fixed 1/60 s clock and a seeded random source, steered one
// command a line. Every answer is one line of JSON with ok, frame, scene and faults.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/options.h"
#include "host/runtime.h"

namespace clay::render {
class Device;
}
namespace Pantrovia::Host {
class Window;
}

namespace Pantrovia::Drive {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// A refused command: its text becomes the answer's `error`.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  explicit Driver(Host::Options options);
  ~Driver();

  /// Starts the game; false with `error` set when it cannot.
  bool Start(std::string& error);
  /// Runs one command line and returns its answer (one line of JSON, no newline).
  std::string Execute(std::string_view line);
  bool QuitRequested() const { return _quit; }

  /// Runs `frames` frames at the fixed step.
  void Step(int frames);
  /// Queues a touch for the next frame ("down", "move" or "up"; pixels from the top left) and records it.
  void QueueTouch(const std::string& phase, int id, int x, int y);
  /// Records an event for the next `events` command.
  void AddEvent(nlohmann::json event);

  Host::Runtime& GetRuntime() { return *_runtime; }

 private:
  using Args = std::vector<std::string>;
  using Handler = std::function<void(const Args&, nlohmann::json& answer)>;
  void RegisterCommands();
  void Touch(const std::string& phase, const Args& args);

  std::unique_ptr<Host::Window> _window;  // with --window: every frame is drawn and shown in it
  std::unique_ptr<clay::render::Device> _device;
  std::unique_ptr<Host::Runtime> _runtime;
  Host::Options _options;
  std::map<std::string, Handler, std::less<>> _commands;
  nlohmann::json _events = nlohmann::json::array();
  std::vector<int> _hookIds;
  uint64_t _missingId = 0;
  uint64_t _soundIds[2] = {0, 0};
  bool _quit = false;
  std::string _line;  // the command being run, as typed
};

}  // namespace Pantrovia::Drive
