#include "framework/core/pool/scene_object_pool.h"

namespace Tovaro::Orn {

SceneObjectPool::SceneObjectPool(bool crossScenePool, std::string name, int capacity, int maxCapacity)
    : ObjectPool(capacity, maxCapacity), _crossScenePool(crossScenePool), _name(std::move(name)) {
  // Bound to the virtual operations, so that subclasses can replace them.
  instantiateFn = [this] { return CreateSceneObject(); };
  disposeFn = [this](clay::Ref<clay::Object> obj) { DestroySceneObject(std::move(obj)); };
}

void SceneObjectPool::SetContainer(clay::Object* container) {
  if (_crossScenePool) _containerObj = container;
}

bool SceneObjectPool::Set(clay::Ref<clay::Object> obj) {
  if (!ObjectPool::Set(obj)) return false;
  if (clay::Object* o = obj.Get()) {
    o->SetActive(false);
    o->SetParent(Container());
  }
  return true;
}

clay::Ref<clay::Object> SceneObjectPool::Get() {
  clay::Ref<clay::Object> obj;
  do {
    obj = ObjectPool::Get();
  } while (!obj && !obj.IsEmpty());
  if (clay::Object* o = obj.Get()) {
    o->SetActive(true);
    if (Container()) o->SetParent(nullptr);
  }
  return obj;
}

clay::Ref<clay::Object> SceneObjectPool::CreateSceneObject() { return clay::Object::Create("Pooled"); }

void SceneObjectPool::DestroySceneObject(clay::Ref<clay::Object> obj) {
  if (clay::Object* o = obj.Get()) clay::Object::Destroy(o);
}

clay::Object* SceneObjectPool::Container() {
  if (clay::Object* existing = _containerObj.Get()) return existing;
  if (!_crossScenePool) return nullptr;
  auto* container = clay::Object::Create(_name.empty() ? "[SceneObjectPool]" : _name);
  clay::Object::DontDestroyOnLoad(container);
  _containerObj = container;
  return container;
}

}  // namespace Tovaro::Orn
