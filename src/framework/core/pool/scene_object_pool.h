#pragma once
// A pool of scene objects that are deactivated and parked while idle. A cross-scene pool parks them under
// a container kept across scene loads (made on demand, named after the pool); any other pool leaves them
// inactive at the scene root, where they are destroyed with their scene, so it serves one scene only.
#include <string>

#include "engine/scene/object.h"
#include "framework/core/pool/object_pool.h"

namespace Tovaro::Orn {

class SceneObjectPool : public ObjectPool<clay::Ref<clay::Object>> {
 public:
  /// `name` names the container; empty gives "[SceneObjectPool]".
  SceneObjectPool(bool crossScenePool, std::string name, int capacity, int maxCapacity);

  bool CrossScenePool() const { return _crossScenePool; }
  /// Adopts `container` for the idle objects; ignored unless the pool is cross-scene.
  void SetContainer(clay::Object* container);

  /// Pools the object (deactivated, under the container or at the scene root); false when it was
  /// disposed of instead.
  bool Set(clay::Ref<clay::Object> obj) override;
  /// An idle object, activated and without a parent, or a new one. Idle objects destroyed meanwhile
  /// (with their scene) are passed over.
  clay::Ref<clay::Object> Get() override;

 protected:
  virtual clay::Ref<clay::Object> CreateSceneObject();
  virtual void DestroySceneObject(clay::Ref<clay::Object> obj);

 private:
  /// The container, made when missing for a cross-scene pool; null for the others.
  clay::Object* Container();

  bool _crossScenePool;
  std::string _name;
  clay::Ref<clay::Object> _containerObj;
};

}  // namespace Tovaro::Orn
