/*
 * Opens and closes windows and maintains the stack they may be listed in. Open and Close take the
 * same path: a check of the current state, a cancelable event, the flag, then an animation whose
 * completion raises the final event. The stack holds references that turn null when a window is
 * destroyed, so its readers drop those entries first.
 */
#include "framework/core/scene/orn_window.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "framework/core/scene/window_system.h"
#include "framework/core/type_name.h"

namespace Tovaro::Orn {

void OrnWindow::Open() {
  if (_isOpen) return;
  // Only logs, and runs before this window counts as open, so a window stacked before its Open
  // call is reported too.
  WindowSystem::Ins().CheckWindowsValidity();
  if (!OnOpen.Empty()) {
    CancelableEventArgs args;
    OnOpen.Emit(*this, args);
    if (args.Canceled) return;
  }
  // Set before the animation, so a second Open during it returns at the first check.
  _isOpen = true;
  GetObject().SetActive(true);
  // The animation may end frames later, after the window is gone.
  PlayOpenAnimation(clay::Owned(this, [this] {
    if (!OnOpenComplete.Empty()) OnOpenComplete.Emit(*this);
  }));
}

void OrnWindow::Close() {
  if (!_isOpen) return;
  if (!OnClose.Empty()) {
    CancelableEventArgs args;
    OnClose.Emit(*this, args);
    if (args.Canceled) return;
  }
  _isOpen = false;
  PlayCloseAnimation(clay::Owned(this, [this] {
    // A listener may destroy the window.
    clay::Ref<OrnWindow> window(this);
    if (!OnCloseComplete.Empty()) OnCloseComplete.Emit(*this);
    if (window) GetObject().SetActive(false);
  }));
}

void WindowSystem::DropDestroyed() {
  std::erase_if(_windowStack, [](const clay::Ref<OrnWindow>& w) { return !w; });
}

std::vector<OrnWindow*> WindowSystem::WindowStack() {
  DropDestroyed();
  std::vector<OrnWindow*> out;
  for (auto& w : _windowStack) out.push_back(w.Get());
  return out;
}

OrnWindow* WindowSystem::TopWindow() {
  DropDestroyed();
  return _windowStack.empty() ? nullptr : _windowStack.back().Get();
}

bool WindowSystem::HasWindow(const OrnWindow* window) {
  DropDestroyed();
  return window && std::any_of(_windowStack.begin(), _windowStack.end(),
                               [&](const clay::Ref<OrnWindow>& w) { return w.Get() == window; });
}

void WindowSystem::AddToStack(OrnWindow* window) {
  if (!window) return;
  // Removing first keeps a window in the stack only once: adding A to [A, B] gives [B, A].
  RemoveFromStack(window);
  _windowStack.emplace_back(window);
}

void WindowSystem::RemoveFromStack(const OrnWindow* window) {
  DropDestroyed();
  auto it = std::find_if(_windowStack.begin(), _windowStack.end(),
                         [&](const clay::Ref<OrnWindow>& w) { return w.Get() == window; });
  if (it != _windowStack.end()) _windowStack.erase(it);
}

void WindowSystem::CloseAll() {
  // Close runs listeners that may destroy windows or change the stack, so the loop walks a copy
  // made of references and skips those that have turned null.
  auto windows = WindowStack();
  std::vector<clay::Ref<OrnWindow>> asked(windows.begin(), windows.end());
  for (auto it = asked.rbegin(); it != asked.rend(); ++it)
    if (*it) (*it)->Close();
}

void WindowSystem::CheckWindowsValidity() {
  for (OrnWindow* w : WindowStack())
    if (!w->IsOpen() || !w->GetObject().ActiveInHierarchy())
      clay::LogError("window:{}is wrongly closed, please check!.",
                     w->Type().fullName.empty() ? CppTypeName(typeid(*w)) : w->Type().fullName);
}

}  // namespace Tovaro::Orn
