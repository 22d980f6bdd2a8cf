#pragma once
// A listener list: duplicates allowed, removal by the id Add returned, and safe changes during dispatch
// (a listener added while dispatching is not called this time; one removed is not called any more).
// Connect returns a SignalConnection instead, which may outlive the signal: disconnecting it after the
// signal is gone does nothing, so a listener whose signal may die first is dropped safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/fault.h"

namespace clay {

using ListenerId = uint64_t;

/// A listener added with Signal::Connect. Copies refer to the same listener.
class SignalConnection {
 public:
  SignalConnection() = default;
  explicit SignalConnection(std::weak_ptr<bool> alive) : _alive(std::move(alive)) {}
  /// Stops the listener being called; harmless once the signal is gone or when done twice.
  void Disconnect() {
    if (auto a = _alive.lock()) *a = false;
    _alive.reset();
  }
  /// The signal still lives and the listener is still on it.
  bool Connected() const {
    auto a = _alive.lock();
    return a && *a;
  }

 private:
  std::weak_ptr<bool> _alive;
};

template <typename... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId Add(Fn fn) {
    auto id = ++_nextId;
    Prune();
    _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), std::make_shared<bool>(true)}));
    return id;
  }
  /// Adds a listener that is removed through the connection it returns.
  SignalConnection Connect(Fn fn) {
    Add(std::move(fn));
    return SignalConnection(_listeners.back()->alive);
  }
  /// Removes the first listener with that id; returns whether one was there.
  bool Remove(ListenerId id) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
      if ((*it)->id == id && *(*it)->alive) {
        *(*it)->alive = false;
        _listeners.erase(it);
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& e : _listeners) *e->alive = false;
    _listeners.clear();
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : _listeners) n += *e->alive;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  /// Calls every listener; an exception in one is reported and the others still run.
  void Emit(Args... args) const {
    auto snapshot = _listeners;
    for (auto& e : snapshot)
      if (*e->alive) Guard(_name, [&] { e->fn(args...); });
  }
  void SetName(std::string_view name) { _name = name; }

 private:
  struct Entry {
    ListenerId id;
    Fn fn;
    std::shared_ptr<bool> alive;  // shared with the listener's connection, which holds it weakly
  };
  /// Drops the listeners disconnected through their connections.
  void Prune() {
    std::erase_if(_listeners, [](const std::shared_ptr<Entry>& e) { return !*e->alive; });
  }
  std::vector<std::shared_ptr<Entry>> _listeners;
  ListenerId _nextId = 0;
  std::string_view _name = "listener";
};

}  // namespace clay
