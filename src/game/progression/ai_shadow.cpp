/*
 * Places the shadow at each Update, provided following is on and both references are set.
 */
#include "game/progression/ai_shadow.h"

namespace Pantrovia {

void AIShadow::Update() {
  if (!IsFollow || !Target || !Shadow) return;
  glm::vec3 at = Target->Position();
  Shadow->SetPosition({at.x + _delta.x, Shadow->Position().y, at.z + _delta.z});
}

}  // namespace Pantrovia
