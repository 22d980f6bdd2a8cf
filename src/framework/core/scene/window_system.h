#pragma once
// A stack of windows, bottom to top, that callers keep themselves; it can close them all and check that
// they are really shown. Destroyed windows drop out of it.
#include <vector>

#include "engine/scene/ref.h"
#include "framework/core/scene/orn_window.h"
#include "framework/core/singleton/lazy_easy_access.h"

namespace Tovaro::Orn {

class WindowSystem : public LazyEasyAccess<WindowSystem> {
 public:
  /// The live windows, bottom first.
  std::vector<OrnWindow*> WindowStack();
  /// The top window, or null.
  OrnWindow* TopWindow();
  bool HasWindow(const OrnWindow* window);
  /// Puts the window on top, moving it there when it is already in the stack.
  void AddToStack(OrnWindow* window);
  /// Removes the window's first occurrence.
  void RemoveFromStack(const OrnWindow* window);
  /// Asks every window to close, top first; each window in the stack at the start is asked once.
  void CloseAll();
  /// Logs each window of the stack that is closed or not active in the hierarchy.
  void CheckWindowsValidity();

 private:
  void DropDestroyed();
  std::vector<clay::Ref<OrnWindow>> _windowStack;
};

}  // namespace Tovaro::Orn
