#include "game/frontend/common/model_view.h"

#include "engine/graphics/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"

namespace Pantrovia {

void ModelView::Awake() {
  auto* picture = GetComponent<clay::RawImage>();
  // Without a drawing device (tests) there is nothing to draw into.
  if (!Camera || !picture || !clay::Graphics::Attached()) return;
  auto target = clay::render::RenderTexture::Create(width, height, true);
  Camera->targetTexture = target;
  Camera->shownOnly = true;  // the picture is only shown
  picture->texture = target;
}

}  // namespace Pantrovia
