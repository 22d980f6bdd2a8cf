/*
 * Runs two delayed effects on their own objects. One waits in a coroutine and then sets the scale
 * to zero in a single step; the other copies the renderer's material in Awake, so that Start can
 * tween the copy's alpha.
 */
#include "game/foundation/ui/fading_effects.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia {

void GoDisappear::Start() { StartCoroutine(Disappear(), "Disappear"); }

clay::Routine GoDisappear::Disappear() {
  co_await clay::Seconds(Delay);
  GetTransform().SetLocalScale(glm::vec3(0));
}

void GoFade::Awake() {
  auto* renderer = GetComponent<clay::MeshRenderer>();
  if (!renderer) {
    clay::LogWarning("GoFade on '{}' has no renderer to fade; give the object a mesh renderer",
                     GetObject().Name());
    return;
  }
  _mat = std::make_shared<clay::render::Material>(renderer->GetMaterial());
  renderer->SetSharedMaterial(_mat);
}

void GoFade::Start() {
  if (!_mat) return;
  // Only alpha is meant to move, so the target repeats the current red, green and blue: (0.2, 0.5,
  // 1, 0.8) goes to (0.2, 0.5, 1, 0).
  glm::vec4 c = _mat->GetColor("_Color");
  clay::Tween::MaterialColor(this, _mat, "_Color", clay::Color(c.x, c.y, c.z, 0), FadeDuratioan)
      .SetDelay(Delay);
}

}  // namespace Pantrovia
