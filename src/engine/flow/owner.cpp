/*
 * Identifies an owner by kind and numbers instead of a pointer, so a handle can outlast what it
 * names. Every question about the owner looks it up afresh, through the slot table or the scene
 * manager, and nothing about its life is cached.
 */
#include "engine/flow/owner.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace clay {

FlowOwner::FlowOwner(SlotOwner* target) {
  // A null target leaves the owner empty, which Alive reports as not living.
  if (!target) return;
  _kind = Kind::Slot;
  _slot = target->Slot();
  _generation = target->Generation();
}

FlowOwner FlowOwner::Application() {
  FlowOwner o;
  o._kind = Kind::Application;
  return o;
}

FlowOwner FlowOwner::OfScene(const Scene& scene) {
  FlowOwner o;
  o._kind = Kind::Scene;
  o._slot = uint32_t(scene.Handle());
  return o;
}

SlotOwner* FlowOwner::Target() const {
  return _kind == Kind::Slot ? SlotOwner::Lookup(_slot, _generation) : nullptr;
}

bool FlowOwner::Alive() const {
  switch (_kind) {
    case Kind::None:
      return false;
    case Kind::Slot:
      return Target() != nullptr;
    case Kind::Application:
      return true;
    case Kind::Scene:
      // The kept scene is tested apart from the loaded list. Handles are stored unsigned and cast
      // back to int for comparing.
      if (SceneManager::KeptScene().Handle() == int(_slot)) return true;
      for (Scene* s : SceneManager::LoadedScenes())
        if (s->Handle() == int(_slot)) return true;
      return false;
  }
  return false;
}

Object* FlowOwner::OwnerObject() const {
  SlotOwner* t = Target();
  // Scenes and the application have no Target, so they give null here, as a destroyed object does.
  return t ? t->OwnerObject() : nullptr;
}

std::string FlowOwner::Describe() const {
  switch (_kind) {
    case Kind::None:
      return "no owner";
    case Kind::Application:
      return "the application";
    case Kind::Scene:
      for (Scene* s : SceneManager::LoadedScenes())
        if (s->Handle() == int(_slot)) return fmt::format("scene '{}'", s->Name());
      return "an unloaded scene";
    case Kind::Slot:
      if (Object* o = OwnerObject()) return fmt::format("'{}'", o->Path());
      return "a destroyed object";
  }
  return {};
}

}  // namespace clay
