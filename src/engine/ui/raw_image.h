#pragma once
// Any texture on the canvas (a render texture a camera draws into, a picture made at run time), showing
// the part `uvRect` picks: x, y, width, height in 0..1 of the picture as seen, from its lower left.
#include <boost/describe.hpp>

#include <memory>

#include "engine/ui/graphic.h"

namespace clay {

class RawImage : public Graphic {
 public:
  std::shared_ptr<render::Texture> texture;
  glm::vec4 uvRect{0, 0, 1, 1};

  void PopulateMesh(UIMesh& mesh) const override;
  std::shared_ptr<TexturePage> Page() const override;
  glm::vec2 PreferredSize() const override;
  void SetNativeSize();

 private:
  mutable std::shared_ptr<TexturePage> _page;
};

BOOST_DESCRIBE_STRUCT(RawImage, (Graphic), (texture, uvRect))

}  // namespace clay
