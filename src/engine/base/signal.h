#pragma once
// A listener list: duplicates allowed, removal by the id Add returned, and safe changes during dispatch
// (a listener added while dispatching is not called this time; one removed is not called any more).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/fault.h"

namespace clay {

using ListenerId = uint64_t;

template <typename... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId Add(Fn fn) {
    auto id = ++_nextId;
    _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
    return id;
  }
  /// Removes the first listener with that id; returns whether one was there.
  bool Remove(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
      if ((*it)->id == id) {
        (*it)->alive = false;
        _listeners.erase(it);
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& e : _listeners) e->alive = false;
    _listeners.clear();
  }
  size_t Count() const { return _listeners.size(); }
  bool Empty() const { return _listeners.empty(); }

  /// Calls every listener; an exception in one is reported and the others still run.
  void Emit(Args... args) const {
    auto snapshot = _listeners;
    for (auto& e : snapshot)
      if (e->alive) Guard(_name, [&] { e->fn(args...); });
  }
  void SetName(std::string_view name) { _name = name; }

 private:
  struct Entry {
    ListenerId id;
    Fn fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> _listeners;
  ListenerId _nextId = 0;
  std::string_view _name = "listener";
};

}  // namespace clay
