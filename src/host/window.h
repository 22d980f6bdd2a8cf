#pragma once
// The desktop window: resizable, landscape, sharp at high DPI. The mouse is a touch, real touches are
// touches, Escape is the back key, and closing the window quits cleanly.
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace Pantrovia::Host {

struct WindowEvents {
  /// phase: 0 down, 1 move, 2 up; positions in drawable pixels from the top left.
  std::function<void(int id, int phase, float x, float y)> touch;
  std::function<void(const std::string& key)> key;
  std::function<void(int width, int height)> resized;
  std::function<void(bool focused)> focus;
  std::function<void()> close;
};

class Window {
 public:
  /// Opens the window; throws std::runtime_error with SDL's reason when it cannot.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Handles pending events.
  void Pump(const WindowEvents& events);
  /// Size of the drawable surface in pixels (larger than the window on high-DPI screens).
  int DrawableWidth() const;
  int DrawableHeight() const;
  SDL_Window* Handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  bool _mouseDown = false;
};

}  // namespace Pantrovia::Host
