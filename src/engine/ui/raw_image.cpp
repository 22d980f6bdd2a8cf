/*
 * Draws a texture, or the part of it that uvRect picks, as one quad over the object's rectangle,
 * and can size that rectangle to the picture.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace clay {

std::shared_ptr<TexturePage> RawImage::Page() const {
  if (!texture) return nullptr;
  // The cached page is rebuilt once a different texture has been assigned.
  if (!_page || _page->Texture() != texture) _page = TexturePage::FromTexture(texture);
  return _page;
}

void RawImage::PopulateMesh(UIMesh& mesh) const {
  Rect r = GetRectTransform().GetRect();
  glm::vec2 uvMin(uvRect.x, uvRect.y), uvMax(uvRect.x + uvRect.z, uvRect.y + uvRect.w);
  mesh.AddQuad(r.Min(), r.Max(), uvMin, uvMax, DrawColor());
}

glm::vec2 RawImage::PreferredSize() const {
  // A negative size means none is given; SetNativeSize and SizesOf both test for it.
  if (!texture) return glm::vec2(-1);
  return glm::vec2(texture->Width() * uvRect.z, texture->Height() * uvRect.w);
}

void RawImage::SetNativeSize() {
  glm::vec2 size = PreferredSize();
  if (size.x < 0) return;
  GetRectTransform().SetSizeWithCurrentAnchors(0, size.x);
  GetRectTransform().SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace clay
