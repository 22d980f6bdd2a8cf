#pragma once
// A pool of script components that all sit on one container object: making one adds a T to the
// container, disposing of one destroys that component (the container stays).
#include "engine/scene/object.h"
#include "framework/core/pool/object_pool.h"

namespace Tovaro::Orn {

template <typename T>
class BehaviourPool : public ObjectPool<clay::Ref<T>> {
 public:
  using Action = typename ObjectPool<clay::Ref<T>>::Action;

  BehaviourPool(clay::Object& container, Action inPoolFn, Action outPoolFn, int capacity, int maxCapacity)
      : ObjectPool<clay::Ref<T>>(capacity, maxCapacity), _container(&container) {
    this->instantiateFn = [this] { return clay::Ref<T>(_container->template AddComponent<T>()); };
    this->disposeFn = [](clay::Ref<T> c) {
      if (T* alive = c.Get()) clay::Object::Destroy(alive);
    };
    this->inPoolFn = std::move(inPoolFn);
    this->outPoolFn = std::move(outPoolFn);
  }

  clay::Object* Container() const { return _container.Get(); }

 private:
  clay::Ref<clay::Object> _container;
};

}  // namespace Tovaro::Orn
