#pragma once
// Pictures for the UI: a sprite is a rectangle of a texture page (usually one page of a baked atlas),
// with 9-slice borders and the density it was drawn at. Pages keep their pixels and upload themselves on
// first use, so atlases load without a drawing context and tests can measure sprites without one.
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/png.h"
#include "engine/ui/rect.h"

namespace clay {

namespace render {
class Texture;
}

class TexturePage {
 public:
  /// Pixels to upload on first use; `crisp` samples the nearest pixel (pixel fonts) instead of blending.
  static std::shared_ptr<TexturePage> FromImage(render::Image image, std::string name, bool crisp = false);
  /// A texture that already exists (a render texture, a picture made at run time).
  static std::shared_ptr<TexturePage> FromTexture(std::shared_ptr<render::Texture> texture);
  /// Pixels that change after upload (a font atlas gaining glyphs): the page keeps them, and the texture
  /// follows on its first use after each MarkChanged.
  static std::shared_ptr<TexturePage> Editable(render::Image image, std::string name);
  /// Only the size, for measuring; it draws white.
  static std::shared_ptr<TexturePage> Placeholder(glm::ivec2 size, std::string name);

  glm::ivec2 Size() const { return _size; }
  const std::string& Name() const { return _name; }
  /// The GPU texture, uploaded now if need be (a drawing context must be current); null for a placeholder.
  const std::shared_ptr<render::Texture>& Texture();

  /// An editable page's pixels, to change in place (the size may change too); call MarkChanged after.
  render::Image& Pixels() { return _pixels; }
  void MarkChanged();

 private:
  std::string _name;
  glm::ivec2 _size{0};
  render::Image _pixels;
  std::shared_ptr<render::Texture> _texture;
  bool _placeholder = false;
  bool _crisp = false;
  bool _editable = false, _changed = false;
};

struct Sprite {
  std::string name;
  /// "<atlas path>/<name>", as templates name it; empty for sprites made in code.
  std::string path;
  std::shared_ptr<TexturePage> page;  // null: plain white
  /// The sprite's pixels on the page: x, y is its upper left corner counted from the page's upper left.
  Rect rect;
  /// 9-slice borders in pixels: left, bottom, right, top.
  glm::vec4 border{0};
  glm::vec2 pivot{0.5f};
  /// Pixels per canvas unit (art is drawn at twice its size on screen for sharp edges).
  float pixelsPerUnit = 1;

  glm::vec2 NativeSize() const { return rect.Size() / pixelsPerUnit; }
  /// Texture coordinates of a point of the sprite, (0,0) its lower left and (1,1) its upper right as seen.
  glm::vec2 TexCoord(glm::vec2 normalized) const;
};

/// Sprites packed onto one page, as the bake writes them: "<path>.atlas" (JSON) beside "<path>.png".
class SpriteAtlas {
 public:
  /// Reads the JSON; `loadPage` returns the PNG bytes of the page it names. Throws std::runtime_error
  /// naming the atlas and the entry on bad input.
  static std::shared_ptr<SpriteAtlas> Parse(
      std::span<const uint8_t> json, const std::string& path,
      const std::function<std::vector<uint8_t>(const std::string&)>& loadPage);
  /// The sprite of that name, or null.
  std::shared_ptr<const Sprite> Find(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites() const {
    return _sprites;
  }
  const std::shared_ptr<TexturePage>& Page() const { return _page; }

  void Add(std::shared_ptr<const Sprite> sprite) { _sprites[sprite->name] = std::move(sprite); }

 private:
  std::shared_ptr<TexturePage> _page;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

/// Registers the ".atlas" loader with Resources.
void RegisterSpriteAtlasLoader();
/// A sprite by "<atlas path>/<sprite name>" ("ui/theme/button_green"), through Resources; null (logged)
/// when the atlas or the sprite is missing.
std::shared_ptr<const Sprite> LoadSprite(std::string_view path);

}  // namespace clay
