#pragma once
// What a timer or a routine of the framework is bound to, so that it goes away with its owner:
//   - an engine object or component: the work ends once it is destroyed;
//   - a plain object, held by shared_ptr: it never ends the work by itself (timers keep it alive,
//     routines end once nothing else keeps it);
//   - nothing: the service binds the work to its general reference object instead.
// Two RefObjects are equal when they name the same object.
#include <memory>
#include <type_traits>

#include "engine/scene/ref.h"

namespace Tovaro::Orn {

class WeakRefObject;

class RefObject {
 public:
  RefObject() = default;
  RefObject(std::nullptr_t) {}
  /// An object or a component; a null pointer is no object.
  template <typename T>
  requires std::is_base_of_v<clay::SlotOwner, T> RefObject(T* engineObject) : _engine(engineObject) {
    _identity = engineObject;
  }
  template <typename T>
  requires std::is_base_of_v<clay::SlotOwner, T> RefObject(const clay::Ref<T>& ref) : RefObject(ref.Get()) {}
  /// A plain object, kept alive by this RefObject.
  template <typename T>
  requires(!std::is_base_of_v<clay::SlotOwner, T>) RefObject(std::shared_ptr<T> plain)
      : _plain(std::move(plain)) {
    _identity = _plain.get();
  }

  bool IsNull() const { return _identity == nullptr; }
  bool IsEngineObject() const { return !_engine.IsEmpty(); }
  /// An engine object that has been destroyed.
  bool IsDestroyed() const { return IsEngineObject() && !_engine; }
  /// The engine object while it lives, else null.
  clay::SlotOwner* EngineObject() const { return _engine.Get(); }

  bool operator==(const RefObject& o) const {
    if (IsEngineObject() || o.IsEngineObject()) return _engine == o._engine;
    return _identity == o._identity;
  }

  WeakRefObject Weak() const;

 private:
  friend class WeakRefObject;
  clay::Ref<clay::SlotOwner> _engine;
  std::shared_ptr<const void> _plain;
  const void* _identity = nullptr;  // only compared, never dereferenced
};

/// A RefObject that does not keep a plain object alive.
class WeakRefObject {
 public:
  WeakRefObject() = default;
  /// The object still exists: an engine object not destroyed, a plain object still held elsewhere.
  bool IsAlive() const {
    if (_isEngine) return bool(_engine);
    return !_plain.expired();
  }
  bool Refers(const RefObject& o) const {
    if (_isEngine || o.IsEngineObject()) return _isEngine && _engine == o._engine;
    return _identity && _identity == o._identity;
  }

 private:
  friend class RefObject;
  clay::Ref<clay::SlotOwner> _engine;
  std::weak_ptr<const void> _plain;
  const void* _identity = nullptr;
  bool _isEngine = false;
};

inline WeakRefObject RefObject::Weak() const {
  WeakRefObject w;
  w._engine = _engine;
  w._plain = _plain;
  w._identity = _identity;
  w._isEngine = IsEngineObject();
  return w;
}

}  // namespace Tovaro::Orn
