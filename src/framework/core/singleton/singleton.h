#pragma once
// The bases of the game's managers. Both keep one instance per T: the component that woke last, or, when
// none is registered, the first active T the loaded scenes hold.
//
//   class CookManager : public Singleton<CookManager> { ... };
//   if (auto* cook = CookManager::Instance()) cook->AddOrder(names);
//
// Singleton<T> answers null (and logs) when the scenes hold no T: managers live with their scene and
// callers must cope. HelperSingleton<T> never answers null: it adds a T to the shared "[Helper]" object.
// A subclass that overrides Awake or OnDestroy calls the base's, so registration still happens.
// A destroyed instance counts as absent, exactly like none.
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton_names.h"

namespace Tovaro::Orn::singleton_detail {

/// An active T in the loaded scenes, or null. Which of several is the engine's choice.
template <typename T>
T* FindActive() {
  if (auto* exact = clay::Object::FindObjectOfType<T>()) return exact;
  // Subclasses of T count too, also when the registry does not know their base.
  for (auto* c : clay::Object::FindObjectsOfType(clay::ObjectType()))
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

}  // namespace Tovaro::Orn::singleton_detail

template <typename T>
class Singleton : public clay::Component {
 public:
  /// The registered instance, else the one a search of the loaded scenes finds; null, with an error
  /// logged, when there is none (every access then searches and logs again).
  static T* Instance() {
    if (T* registered = _instance.Get()) return registered;
    _instance = Tovaro::Orn::singleton_detail::FindActive<T>();
    if (!_instance) Tovaro::Orn::singleton_detail::LogMissing();
    return _instance.Get();
  }

 protected:
  /// Registers this component; one that is not itself a T registers null.
  void Awake() override { _instance = dynamic_cast<T*>(this); }
  void OnDestroy() override {
    if (static_cast<clay::Component*>(_instance.Get()) == this) _instance = nullptr;
  }

 private:
  static inline clay::Ref<T> _instance;
};

template <typename T>
class HelperSingleton : public clay::Component {
 public:
  static constexpr const char* kHelperObjectName = "[Helper]";

  /// The registered instance, else one found in the loaded scenes, else a new T on the active "[Helper]"
  /// object (made when there is none). Never null.
  static T* Instance() {
    if (T* registered = _instance.Get()) return registered;
    _instance = Tovaro::Orn::singleton_detail::FindActive<T>();
    if (!_instance) {
      clay::Object* helper = clay::Object::Find(kHelperObjectName);
      // Find sees only active objects, so an inactive "[Helper]" is passed over like a missing one.
      if (!helper) helper = clay::Object::Create(kHelperObjectName);
      // The component registers itself as it wakes; keep it also when it does not.
      T* added = helper->AddComponent<T>();
      if (!_instance) _instance = added;
    }
    return _instance.Get();
  }

 protected:
  void Awake() override { _instance = dynamic_cast<T*>(this); }
  void OnDestroy() override {
    if (static_cast<clay::Component*>(_instance.Get()) == this) _instance = nullptr;
  }

 private:
  static inline clay::Ref<T> _instance;
};
