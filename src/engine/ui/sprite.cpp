/*
 * Turns baked atlases into sprites that share one texture page, and uploads that page when its
 * texture is first asked for. The loader reads the JSON, decodes the PNG it names and checks both
 * against each other before handing out any sprite. Sprites hold their page by shared pointer, so
 * a page outlives its atlas while a sprite is in use, and the cache rule at the end counts those
 * holds to decide whether the atlas stays.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/graphics/graphics.h"
#include "engine/render/texture.h"

namespace clay {

std::shared_ptr<TexturePage> TexturePage::FromImage(render::Image image, std::string name, bool crisp) {
  auto page = std::make_shared<TexturePage>();
  page->_crisp = crisp;
  // The size is read before the image is moved away, and is kept apart from the pixels so that it
  // stays known once they are released.
  page->_size = {image.width, image.height};
  page->_pixels = std::move(image);
  page->_name = std::move(name);
  return page;
}

std::shared_ptr<TexturePage> TexturePage::FromTexture(std::shared_ptr<render::Texture> texture) {
  auto page = std::make_shared<TexturePage>();
  page->_size = {texture->Width(), texture->Height()};
  page->_name = texture->Name();
  // The pixels stay empty here, so Texture() has nothing to upload and hands back this texture.
  page->_texture = std::move(texture);
  return page;
}

std::shared_ptr<TexturePage> TexturePage::Editable(render::Image image, std::string name) {
  auto page = FromImage(std::move(image), std::move(name));
  page->_editable = true;
  return page;
}

void TexturePage::MarkChanged() {
  // Size() follows the new pixels at once, while the texture waits for the next call of Texture().
  _size = {_pixels.width, _pixels.height};
  _changed = true;
}

std::shared_ptr<TexturePage> TexturePage::Placeholder(glm::ivec2 size, std::string name) {
  auto page = std::make_shared<TexturePage>();
  page->_size = size;
  page->_name = std::move(name);
  page->_placeholder = true;
  return page;
}

const std::shared_ptr<render::Texture>& TexturePage::Texture() {
  // Same size: the existing texture is refilled. Another size: it is dropped and the code below
  // makes a new one, so callers should ask again for the texture rather than hold on to an old
  // one.
  if (_editable && _changed && _texture) {
    if (_texture->Width() == _pixels.width && _texture->Height() == _pixels.height)
      _texture->Update(_pixels.rgba);
    else
      _texture.reset();
  }
  // Also right before the first upload, since that reads the pixels as they are now.
  _changed = false;
  if (!_texture && !_placeholder && !_pixels.rgba.empty()) {
    // Atlas pages are drawn at about their own size: linear filtering, no mipmaps, no wrapping.
    _texture = render::Texture::FromPixels(
        _pixels.rgba, _pixels.width, _pixels.height,
        _crisp ? render::TextureFilter::Nearest : render::TextureFilter::Linear, render::TextureWrap::Clamp);
    _texture->SetName(_name);
    // A fixed page needs its pixels only once; an editable one keeps them for the next change.
    if (!_editable) _pixels = {};
  }
  return _texture;
}

glm::vec2 Sprite::TexCoord(glm::vec2 n) const {
  glm::vec2 size = page ? glm::vec2(page->Size()) : glm::vec2(1);
  if (!page) return n;
  float u = (rect.x + n.x * rect.width) / size.x;
  // The page counts rows downwards while n.y counts upwards. On a 100 x 200 page, a rect at (10,
  // 20) of 30 x 40 has its lower left at row 20 + 40 = 60, which gives u = 0.1 and v = 1 - 60 /
  // 200 = 0.7.
  float rowFromTop = rect.y + (1 - n.y) * rect.height;
  // Textures hold their bottom row at v = 0 (uploads flip the picture's rows), as render textures do.
  float v = 1 - rowFromTop / size.y;
  return {u, v};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(
    std::span<const uint8_t> bytes, const std::string& path,
    const std::function<std::vector<uint8_t>(const std::string&)>& loadPage) {
  // Parsing is told not to throw; broken JSON comes back as a discarded value, tested next.
  auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object())
    throw std::runtime_error(fmt::format("atlas '{}' is not a JSON object; bake it again", path));
  auto atlas = std::make_shared<SpriteAtlas>();
  try {
    std::string image = json.at("image").get<std::string>();
    std::vector<uint8_t> png = loadPage(image);
    if (png.empty()) throw std::runtime_error(fmt::format("its page '{}' is missing", image));
    render::Image decoded = render::DecodePng(png, image);
    int width = json.at("width").get<int>(), height = json.at("height").get<int>();
    // The rects below are in pixels of the page the JSON describes, so a picture of another size
    // would show the wrong parts.
    if (decoded.width != width || decoded.height != height)
      throw std::runtime_error(fmt::format("page '{}' is {}x{}, the atlas says {}x{}", image, decoded.width,
                                           decoded.height, width, height));
    atlas->_page = TexturePage::FromImage(std::move(decoded), path);
    float density = json.value("pixelsPerUnit", 1.f);
    for (const auto& entry : json.at("sprites")) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = entry.at("name").get<std::string>();
      sprite->path = path + "/" + sprite->name;
      auto r = entry.at("rect");
      sprite->rect = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
      // Touching the edge is allowed: x = 96 with width 32 fits a page 128 wide, x = 97 does not.
      if (sprite->rect.x < 0 || sprite->rect.y < 0 || sprite->rect.x + sprite->rect.width > width ||
          sprite->rect.y + sprite->rect.height > height)
        throw std::runtime_error(
            fmt::format("sprite '{}' reaches outside the {}x{} page", sprite->name, width, height));
      if (auto b = entry.find("border"); b != entry.end())
        sprite->border = {b->at(0).get<float>(), b->at(1).get<float>(), b->at(2).get<float>(),
                          b->at(3).get<float>()};
      if (auto p = entry.find("pivot"); p != entry.end())
        sprite->pivot = {p->at(0).get<float>(), p->at(1).get<float>()};
      // A sprite's own density wins over the atlas's, which is 1 when not given.
      sprite->pixelsPerUnit = entry.value("pixelsPerUnit", density);
      sprite->page = atlas->_page;
      // Sprites are stored by name, so a later entry with the same name replaces the earlier one.
      atlas->Add(std::move(sprite));
    }
  } catch (const nlohmann::json::exception& e) {
    // Missing keys and wrong types end up here. This handler must stay ahead of the general one,
    // which would catch these as well and leave out the advice to bake again.
    throw std::runtime_error(fmt::format("atlas '{}': {}; bake it again", path, e.what()));
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("atlas '{}': {}", path, e.what()));
  }
  return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view name) const {
  auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : it->second;
}

void RegisterSpriteAtlasLoader() {
  Resources::RegisterLoader<SpriteAtlas>(
      {".atlas"}, [](std::span<const uint8_t> bytes, const std::string& path) {
        std::string folder;
        // The page is looked up beside the atlas: "ui/theme" gives the folder "ui/", and a path
        // without a slash gives an empty one.
        if (auto slash = path.rfind('/'); slash != std::string::npos) folder = path.substr(0, slash + 1);
        auto atlas = SpriteAtlas::Parse(bytes, path, [&](const std::string& image) {
          return Resources::ReadBuiltinFile(folder + image);
        });
        // The page goes up as the atlas is read, as a mesh does, rather than in the frame that first
        // draws one of its sprites: a scene's atlases are read behind its loading screen, and a 2048 x 2640
        // page took 70 ms of the drawing thread in the first frame after it.
        if (Graphics::Attached() && atlas->Page()) atlas->Page()->Texture();
        return atlas;
      });
  // A screen keeps sprites, not their atlas: while one of them (or the page) is still shown, the atlas
  // stays cached rather than being decoded and uploaded again beside the page already in memory.
  Resources::KeepWhileInUse<SpriteAtlas>([](const SpriteAtlas& atlas) {
    long ownHolds = 1;  // the atlas's own
    for (auto& [name, sprite] : atlas.Sprites()) {
      // The map holds each sprite once, so a higher count means someone outside the atlas has it.
      if (sprite.use_count() > 1) return true;
      if (sprite->page == atlas.Page()) ++ownHolds;
    }
    // With three sprites on the page the atlas accounts for four holds; a fifth means the page
    // itself is in use elsewhere. A new member that stores the page must be counted here too, or
    // the atlas would look used for ever.
    return atlas.Page() && atlas.Page().use_count() > ownHolds;
  });
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view path) {
  auto slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    LogError("sprite '{}': name it as '<atlas path>/<sprite name>'", path);
    return nullptr;
  }
  auto atlas = Resources::Load<SpriteAtlas>(path.substr(0, slash));
  if (!atlas) return nullptr;
  auto sprite = atlas->Find(path.substr(slash + 1));
  if (!sprite)
    LogError("sprite '{}': atlas '{}' has no sprite '{}'", path, path.substr(0, slash),
             path.substr(slash + 1));
  // The caller's copy is what marks the atlas as in use for the rule above.
  return sprite;
}

}  // namespace clay
