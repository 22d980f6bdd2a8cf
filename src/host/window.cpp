/*
 * Opens an SDL window prepared for OpenGL ES 3.0 and turns SDL's event queue into the callbacks of
 * WindowEvents. Pump empties the queue and runs the callbacks before it returns, so their code
 * runs in the middle of the event loop. Mouse positions arrive in window units and finger
 * positions as fractions of the window; both leave as drawable pixels. The mouse press is
 * remembered between calls, so a drag may span many of them.
 */
#include "host/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Pantrovia::Host {
namespace {

// Touch ids from the touch screen start above the mouse's, which is finger 0.
constexpr int kFirstFingerId = 1;

}  // namespace

Window::Window(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a finger is a touch, not also a mouse
  // The reverse also stays off, or a click would arrive twice, as touch 0 and as a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  // SDL reads these attributes when it creates an OpenGL window, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  // Landscape: never narrower than it is high.
  SDL_SetWindowMinimumSize(_window, 480, 320);
}

Window::~Window() {
  // The window goes before the video subsystem that it belongs to.
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::DrawableWidth() const {
  int w, h;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w, h;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return h;
}

void Window::Pump(const WindowEvents& events) {
  int winW, winH;
  SDL_GetWindowSize(_window, &winW, &winH);
  // With a window 1280 wide and a drawable 2560 wide, sx is 2 and a click at x 100 is reported at
  // 200. A window of size zero gets scale 1 instead of a division by zero.
  float sx = winW > 0 ? float(DrawableWidth()) / float(winW) : 1.f;
  float sy = winH > 0 ? float(DrawableHeight()) / float(winH) : 1.f;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (events.close) events.close();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && events.touch) {
          _mouseDown = true;
          events.touch(0, 0, float(e.button.x) * sx, float(e.button.y) * sy);
        }
        break;
      case SDL_MOUSEMOTION:
        // Movement without a reported press is hovering, which a touch screen does not have, so it
        // is dropped.
        if (_mouseDown && events.touch) events.touch(0, 1, float(e.motion.x) * sx, float(e.motion.y) * sy);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && _mouseDown && events.touch) {
          _mouseDown = false;
          events.touch(0, 2, float(e.button.x) * sx, float(e.button.y) * sy);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (events.touch) {
          int phase = e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2;
          // The remainder keeps the id small and the offset keeps it off the mouse's 0: SDL finger
          // 2005 becomes 5, then id 6.
          events.touch(kFirstFingerId + int(e.tfinger.fingerId % 1000), phase,
                       e.tfinger.x * float(DrawableWidth()), e.tfinger.y * float(DrawableHeight()));
        }
        break;
      case SDL_KEYDOWN:
        // A held key is reported once, as its repeats are skipped.
        if (events.key && !e.key.repeat) {
          const char* name = SDL_GetKeyName(e.key.keysym.sym);
          events.key(e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ? "Escape" : name);
        }
        break;
      case SDL_WINDOWEVENT:
        // The event itself carries window units, so the drawable size is asked for anew.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && events.resized)
          events.resized(DrawableWidth(), DrawableHeight());
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && events.focus) events.focus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && events.focus) events.focus(false);
        break;
      default:
        break;
    }
  }
}

}  // namespace Pantrovia::Host
