/*
 * Ties a button's click to Cheer, which looks its targets up by path at each tap, and registers
 * the showcase's components with the engine.
 */
#include "game/showcase/cheer_button.h"

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/showcase/diner.h"

namespace Pantrovia::Showcase {

void CheerButton::Start() {
  auto* button = GetComponent<clay::Button>();
  if (!button) {
    clay::LogError("CheerButton on '{}' needs a Button on its object", GetObject().Path());
    return;
  }
  // The id is kept for OnDestroy to take the listener off again; it stays 0 when there is no
  // button.
  _listener = button->onClick.Add(clay::Owned(this, [this] { Cheer(); }));
}

void CheerButton::OnDestroy() {
  if (auto* button = GetComponent<clay::Button>(); button && _listener) button->onClick.Remove(_listener);
}

void CheerButton::Cheer() {
  for (const std::string& path : cheerers) {
    clay::Object* o = clay::Object::Find(path);
    auto* animator = o ? o->GetComponent<clay::Animator>() : nullptr;
    if (!animator) {
      clay::LogWarning("CheerButton on '{}': '{}' has no Animator to cheer with", GetObject().Path(), path);
      // One bad path costs only that guest's cheer: the others and the confetti still follow.
      continue;
    }
    animator->SetTrigger("Cheer");
  }
  if (confetti.empty()) return;
  // Starts the particle systems found from this object down; a path that finds nothing is passed
  // over without a warning.
  if (clay::Object* o = clay::Object::Find(confetti))
    for (auto* burst : o->GetComponentsInChildren<clay::ParticleSystem>()) burst->Play();
}

void RegisterShowcaseTypes(clay::ModuleInfo& m) {
  clay::RegisterComponent<Diner>(m, "Pantrovia.Showcase.Diner");
  clay::RegisterComponent<CheerButton>(m, "Pantrovia.Showcase.CheerButton");
}

}  // namespace Pantrovia::Showcase
