#include "framework/core/routine/easy_routine.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "framework/core/routine/general_ref_object.h"

namespace Tovaro::Orn {
namespace {
constexpr int kPoolCapacity = 10;
constexpr int kPoolMaxCapacity = 20;
}  // namespace

void EasyRoutine::OnAwake() {
  _sceneChanged = clay::SceneManager::ActiveSceneChanged().Add(
      [this](clay::Scene*, clay::Scene*) { MakeGeneralRefObject(); });
  MakeGeneralRefObject();
  _pool = std::make_unique<BehaviourPool<EasyRoutineHost>>(
      GetObject(), [](clay::Ref<EasyRoutineHost> h) { h->Disable(); },
      [](clay::Ref<EasyRoutineHost> h) { h->Enable(); }, kPoolCapacity, kPoolMaxCapacity);
  // The engine steps nested routines itself, so the runner also looks at the start of each frame (before
  // fixed-step waits) and after destruction (before end-of-frame waits): a routine whose reference
  // object has just been destroyed never takes another step.
  _frameStartSweep = clay::Engine::AddSystem(clay::FramePhase::Input, [this] { StopOrphans(); });
  _afterDestroySweep = clay::Engine::AddSystem(clay::FramePhase::Render, [this] { StopOrphans(); });
  GetObject().SetName("[EasyRoutine]");
  clay::Object::DontDestroyOnLoad(&GetObject());
}

void EasyRoutine::OnDestroying() {
  clay::SceneManager::ActiveSceneChanged().Remove(_sceneChanged);
  clay::Engine::RemoveSystem(clay::FramePhase::Input, _frameStartSweep);
  clay::Engine::RemoveSystem(clay::FramePhase::Render, _afterDestroySweep);
}

void EasyRoutine::MakeGeneralRefObject() { _generalRefObj = MakeGeneralReferenceObject(); }

uint32_t EasyRoutine::StartRoutine(clay::Routine routine, RefObject refObj) {
  if (refObj.IsNull()) refObj = RefObject(_generalRefObj);
  clay::Ref<EasyRoutineHost> host = _pool->Get();
  host->_targetRoutine = std::move(routine);
  host->_refObject = refObj.Weak();
  // Listed before it runs, so a routine that stops itself by id on its first step finds its host.
  _items.push_back(host);
  host->Run();
  return host->ID();
}

void EasyRoutine::StopRoutine(const RefObject& refObj) {
  for (size_t i = _items.size(); i-- > 0;)
    if (i < _items.size() && _items[i] && _items[i]->_refObject.Refers(refObj)) Recycle(i);
}

void EasyRoutine::StopRoutine(uint32_t id) {
  for (size_t i = _items.size(); i-- > 0;)
    if (i < _items.size() && _items[i] && _items[i]->ID() == id) Recycle(i);
}

void EasyRoutine::Update() {
  for (size_t i = _items.size(); i-- > 0;) {
    if (i >= _items.size()) continue;
    EasyRoutineHost* host = _items[i].Get();
    if (!host) {
      _items.erase(_items.begin() + i);
      continue;
    }
    if (!host->IsAlive() || !host->IsRunning()) Recycle(i);
  }
}

void EasyRoutine::Recycle(size_t index) {
  clay::Ref<EasyRoutineHost> host = _items[index];
  _items.erase(_items.begin() + index);
  // Over the pool's maximum the host is destroyed instead, which ends its routine too.
  if (host) _pool->Set(host);
}

void EasyRoutine::StopOrphans() {
  for (auto& host : _items)
    if (host) host->StopIfOrphaned();
}

}  // namespace Tovaro::Orn
