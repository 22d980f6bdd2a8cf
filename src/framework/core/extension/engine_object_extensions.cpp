/*
 * Sorts a target into component or object before destroying it, and copies objects under their
 * source's name.
 */
#include "framework/core/extension/engine_object_extensions.h"

namespace Tovaro {

void EngineObjectExtensions::Destroy(clay::SlotOwner* target) {
  if (!target) return;
  // A target that is neither kind is left alone.
  if (auto* c = dynamic_cast<clay::Component*>(target))
    clay::Object::Destroy(c);
  else if (auto* o = dynamic_cast<clay::Object*>(target))
    clay::Object::Destroy(o);
}

void EngineObjectExtensions::DestroySceneObject(clay::SlotOwner* object) {
  // A null argument fails this cast and ends in Destroy, which ignores it.
  if (auto* c = dynamic_cast<clay::Component*>(object))
    Destroy(&c->GetObject());
  else
    Destroy(object);
}

clay::Object* EngineObjectExtensions::Instantiate(const clay::Object& source, clay::Object* parent,
                                                  bool worldPositionStays) {
  clay::Object* copy = clay::Object::Instantiate(source, parent, worldPositionStays);
  // Set explicitly, so the copy's name does not depend on what the engine call assigns.
  if (copy) copy->SetName(source.Name());
  return copy;
}

}  // namespace Tovaro
