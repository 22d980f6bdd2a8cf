#pragma once
// A single callback slot bound to an owner, for one component to call back into another:
//
//   desk->OnSetClickCallback({this, [this] { OnClickDeskCallback(); }});
//   button->SetClickCallback({this, &Menu::Open});
//
// The owner (the component or object the callback works on, named like a routine's owner) is tested
// before every call: once it is gone the callback is skipped and cleared, so its captures are freed and
// `this` in it is never a destroyed component. That is what lets the callback capture `this` plainly.
// Work that must outlive every component names the scene or the application as its owner.
#include <functional>
#include <memory>
#include <utility>

#include "engine/flow/owner.h"

namespace clay {

template <typename F>
struct OwnedFn;

template <typename... Args>
class OwnedCallback {
 public:
  using Fn = std::function<void(Args...)>;

  OwnedCallback() = default;
  OwnedCallback(std::nullptr_t) {}
  OwnedCallback(FlowOwner owner, Fn fn) { Set(owner, std::move(fn)); }
  template <typename F>
  OwnedCallback(OwnedFn<F> owned) : OwnedCallback(owned.owner, std::move(owned.fn)) {}
  /// Calls `method` on `owner`.
  template <typename T>
  OwnedCallback(T* owner, void (T::*method)(Args...))
      : OwnedCallback(FlowOwner(owner), [owner, method](Args... args) { (owner->*method)(args...); }) {}

  void Set(FlowOwner owner, Fn fn) {
    _owner = owner;
    _fn = fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr;
  }
  void Clear() {
    _owner = {};
    _fn = nullptr;
  }
  /// A callback is set and its owner lives.
  bool IsSet() const { return _fn && _owner.Alive(); }
  explicit operator bool() const { return IsSet(); }
  const FlowOwner& Owner() const { return _owner; }

  /// Runs the callback when its owner lives and returns true. A callback whose owner is gone is cleared
  /// instead. The callback may replace or clear this slot while it runs.
  bool operator()(Args... args) const {
    if (!_fn) return false;
    if (!_owner.Alive()) {
      // Dropping the function frees its captures, which may hold other components' handles.
      _fn = nullptr;
      _owner = {};
      return false;
    }
    std::shared_ptr<const Fn> running = _fn;
    (*running)(args...);
    return true;
  }

  /// Runs it once and empties the slot first, for a callback that answers one event only.
  bool Take(Args... args) {
    OwnedCallback once = std::move(*this);
    Clear();
    return once(args...);
  }

 private:
  // A call through a const slot may still clear it: a dead owner's callback is gone either way.
  mutable FlowOwner _owner;
  mutable std::shared_ptr<const Fn> _fn;
};

/// A function that runs only while its owner lives, for a listener list (a button's click, a signal)
/// or any parameter that takes a plain function. Made by `Owned`; an OwnedCallback takes it as well.
template <typename F>
struct OwnedFn {
  FlowOwner owner;
  F fn;
  template <typename... A>
  void operator()(A&&... args) const {
    if (owner.Alive()) fn(std::forward<A>(args)...);
  }
};

///   button->onClick.Add(clay::Owned(this, [this] { Close(); }));
template <typename F>
OwnedFn<F> Owned(FlowOwner owner, F fn) {
  return {owner, std::move(fn)};
}
template <typename T, typename... Args>
auto Owned(T* owner, void (T::*method)(Args...)) {
  return Owned(FlowOwner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
}

}  // namespace clay
