#pragma once
// The framework's object pool: a first-in-first-out queue of idle objects driven by four pluggable
// actions (make, dispose, on entering the pool, on leaving it).
//
//   ObjectPool<Ref<Host>> pool(10, 20);   // capacity 10, at most 20 idle
//   auto host = pool.Get();                // the oldest idle one, or a new one
//   pool.Set(host);                        // back in; false when it was disposed of instead
//
// With AutoExpand on (the default) Capacity has no effect and at most MaxCapacity objects stay idle; one
// more is disposed of and logged as an overflow. The pool never fills itself in advance and never limits
// how many objects are out.
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/core/type_name.h"

namespace Tovaro::Orn {

/// Use of a pool after Dispose.
class ObjectDisposedError : public std::logic_error {
 public:
  explicit ObjectDisposedError(const std::string& typeName)
      : std::logic_error("the pool " + typeName + " is disposed; make a new pool instead of reusing it") {}
};

namespace pool_detail {
/// Logged each time an object comes back to a pool that already holds MaxCapacity idle ones.
void LogOverflow();
}  // namespace pool_detail

template <typename T>
class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  virtual T Get() = 0;
  virtual bool Set(T obj) = 0;
  virtual void Dispose() = 0;
  virtual void DisposeObject(T obj) = 0;
};

template <typename T>
class ObjectPool : public IObjectPool<T> {
 public:
  using Action = std::function<void(T)>;

  ObjectPool(int capacity, int maxCapacity) : _capacity(capacity), _maxCapacity(maxCapacity) {}
  ~ObjectPool() override = default;

  bool AutoExpand = true;

  int Capacity() const { return _capacity; }
  void SetCapacity(int capacity) { _capacity = capacity; }
  int MaxCapacity() const { return _maxCapacity; }
  void SetMaxCapacity(int maxCapacity) { _maxCapacity = maxCapacity; }
  /// Idle objects waiting in the pool.
  int IdleCount() const { return _pool ? int(_pool->size()) : 0; }
  bool IsDisposed() const { return _disposed; }

  /// Disposes of every idle object and shuts the pool down; a second call does nothing.
  void Dispose() override {
    if (_disposed) return;
    DisposeIdle();
    _pool.reset();
    _disposed = true;
  }

  /// Runs the dispose action on `obj` (also after Dispose).
  void DisposeObject(T obj) override {
    if (disposeFn) disposeFn(std::move(obj));
  }

  /// Offers `obj` back: true when it was pooled, false when it was disposed of.
  bool Set(T obj) override {
    ThrowIfDisposed();
    int idle = IdleCount();
    if (idle < _capacity || AutoExpand) {
      if (idle < _maxCapacity) {
        if (inPoolFn) inPoolFn(obj);
        _pool->push_back(std::move(obj));
        return true;
      }
      pool_detail::LogOverflow();
    }
    DisposeObject(std::move(obj));
    return false;
  }

  /// The oldest idle object (its out-pool action run), else a new one (without it), else T{} when the
  /// pool has no make action.
  T Get() override {
    ThrowIfDisposed();
    if (_pool->empty()) return instantiateFn ? instantiateFn() : T{};
    T obj = std::move(_pool->front());
    _pool->pop_front();
    if (outPoolFn) outPoolFn(obj);
    return obj;
  }

  /// Disposes of every idle object and starts with an empty queue.
  virtual void Purge() {
    ThrowIfDisposed();
    DisposeIdle();
    _pool.emplace();
  }

  std::function<T()> instantiateFn;
  Action disposeFn;
  Action inPoolFn;
  Action outPoolFn;

 protected:
  void ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedError(CppTypeName(typeid(*this)));
  }

 private:
  void DisposeIdle() {
    // Taken out first, so that a dispose action that touches the pool sees it empty.
    auto idle = std::exchange(*_pool, {});
    if (disposeFn)
      for (auto& obj : idle) disposeFn(std::move(obj));
  }

  std::optional<std::deque<T>> _pool{std::in_place};
  bool _disposed = false;
  int _capacity;
  int _maxCapacity;
};

}  // namespace Tovaro::Orn
