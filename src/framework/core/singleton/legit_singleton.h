#pragma once
// The framework's component singletons. LegitSingletonBase<T> registers the first T that wakes and refuses
// later ones; MonoSingleton<T> only looks the instance up, LazyMonoSingleton<T> creates it on first use.
//
//   class TimerSystem : public LazyMonoSingleton<TimerSystem> {
//     void OnAwake() override;  // wake-up work goes here, tear-down in OnDestroying
//   };
//   TimerSystem::Ins()->...
//
// None of them keeps its object across scene loads: a subclass that must outlive its scene says so in
// OnAwake. A destroyed instance counts as absent.
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton_names.h"

namespace Tovaro::Orn {

template <typename T>
class LegitSingletonBase : public clay::Component {
 protected:
  LegitSingletonBase() = default;

  /// A refused second instance destroys its own object.
  virtual bool DestroyWhenMultiple() const { return true; }
  /// A second instance replaces the first (whose object is destroyed) instead of being refused.
  virtual bool OverrideWhenMultiple() const { return false; }
  /// Runs once this instance is registered; never for a refused one.
  virtual void OnAwake() {}
  /// Runs for every instance that is destroyed, a refused one included.
  virtual void OnDestroying() {}

  /// The instance as registered (never created here), for the lookups of the two ready forms and for
  /// calls that must not create one.
  static T* Registered() { return _instance.Get(); }

 private:
  void Awake() final {
    if (T* old = _instance.Get()) {
      std::string fullName = singleton_detail::FullName(Type(), typeid(*this));
      if (OverrideWhenMultiple()) {
        singleton_detail::LogReplacing(fullName);
        clay::Object::Destroy(&old->GetObject());
      } else {
        singleton_detail::LogDuplicate(fullName);
        if (DestroyWhenMultiple()) clay::Object::Destroy(&GetObject());
        return;
      }
    }
    _instance = dynamic_cast<T*>(this);
    OnAwake();
  }
  void OnDestroy() final {
    OnDestroying();
    if (static_cast<clay::Component*>(_instance.Get()) == this) _instance = nullptr;
  }

  static inline clay::Ref<T> _instance;
};

/// A singleton placed in a scene by hand: Ins() is the registered instance or null, never searched for.
template <typename T>
class MonoSingleton : public LegitSingletonBase<T> {
 public:
  static T* Ins() { return LegitSingletonBase<T>::Registered(); }

 protected:
  MonoSingleton() = default;
};

/// A singleton made on first use: Ins() creates the object "<ShortName>(LazyMonoSingleton)" holding a T
/// when none is registered. Never null (the engine has no edit mode in which creation is refused).
template <typename T>
class LazyMonoSingleton : public LegitSingletonBase<T> {
 public:
  static T* Ins() {
    if (T* registered = LegitSingletonBase<T>::Registered()) return registered;
    std::string name = singleton_detail::ShortName(clay::TypeOf<T>(), typeid(T)) + "(LazyMonoSingleton)";
    // The component registers itself as it wakes.
    T* added = clay::Object::Create(std::move(name))->template AddComponent<T>();
    T* registered = LegitSingletonBase<T>::Registered();
    return registered ? registered : added;
  }

 protected:
  LazyMonoSingleton() = default;
};

}  // namespace Tovaro::Orn
