#pragma once
// The base of everything a canvas draws: a coloured rectangle unless a subclass makes other triangles.
// Subclasses fill a UIMesh in their own space; the canvas clips it to masks, fades it by canvas groups
// and batches it with its neighbours.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace clay {

class Graphic : public Component {
 public:
  /// sRGB colour and alpha, multiplied into the picture.
  glm::vec4 color{1};
  /// Whether touches stop here; decorations turn it off so touches reach what lies below.
  bool raycastTarget = true;
  /// A material of the graphic's own in place of the canvas's unlit one. The canvas draws a copy that
  /// gets the graphic's texture as _MainTex unless the material has one.
  std::shared_ptr<render::Material> material;
  /// A second colour multiplier that buttons animate, so the authored colour stays as it was.
  glm::vec4 tint{1};

  void Awake() override;
  RectTransform& GetRectTransform() const;
  glm::vec4 DrawColor() const { return color * tint; }

  /// Appends this graphic's triangles in its own space.
  virtual void PopulateMesh(UIMesh& mesh) const;
  /// The material the canvas draws it with: `material`, unless the graphic needs a shader of its own.
  virtual std::shared_ptr<render::Material> DrawMaterial() const { return material; }
  /// The texture the triangles sample; null draws white.
  virtual std::shared_ptr<TexturePage> Page() const { return nullptr; }
  /// Whether a point in the graphic's own space takes a touch (anywhere in its rectangle by default).
  virtual bool IsRaycastLocationValid(glm::vec2 local) const;
  /// The size the graphic would like for layouts, or a negative value for "none".
  virtual glm::vec2 PreferredSize() const { return glm::vec2(-1); }
};

BOOST_DESCRIBE_STRUCT(Graphic, (Component), (color, raycastTarget, material))

}  // namespace clay
