/*
 * Keeps a material's named values in maps, picks the blend mode that goes with its shader, and
 * parses hexadecimal colours. Nothing here touches GL: the values are read out by name when
 * something is drawn.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/render/texture.h"

namespace clay::render {

namespace {
BlendMode DefaultBlend(const std::string& shaderName) {
  return shaderName == shader::kUnlit || shaderName == shader::kText || shaderName == shader::kUIWave
             ? BlendMode::Alpha
             : BlendMode::Opaque;
}
}  // namespace

// _blend is worked out from _shader, not from the moved-from argument, which relies on _shader
// being declared before _blend.
Material::Material(std::string shaderName, std::string name)
    : _shader(std::move(shaderName)), _name(std::move(name)), _blend(DefaultBlend(_shader)) {}

void Material::SetShader(std::string shaderName) {
  _shader = std::move(shaderName);
  _blend = DefaultBlend(_shader);
}

// Null removes the entry, so HasTexture turns false instead of finding an empty pointer.
void Material::SetTexture(const std::string& key, std::shared_ptr<Texture> texture) {
  if (texture)
    _textures[key] = std::move(texture);
  else
    _textures.erase(key);
}

float Material::GetFloat(const std::string& key, float fallback) const {
  auto it = _floats.find(key);
  return it == _floats.end() ? fallback : it->second;
}

glm::vec4 Material::GetVector(const std::string& key, glm::vec4 fallback) const {
  auto it = _vectors.find(key);
  return it == _vectors.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& key) const {
  auto it = _textures.find(key);
  return it == _textures.end() ? nullptr : it->second;
}

glm::vec4 ColorFromHex(std::string_view hex) {
  std::string_view digits = hex.starts_with('#') ? hex.substr(1) : hex;
  if (digits.size() != 6 && digits.size() != 8)
    throw std::invalid_argument(fmt::format("colour '{}': write it as RRGGBB or RRGGBBAA", hex));
  // Alpha starts at 1 and stays so for six digits: "#FF8000" gives about (1, 0.502, 0, 1).
  glm::vec4 color(1);
  for (size_t i = 0; i < digits.size() / 2; ++i) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data() + i * 2, digits.data() + i * 2 + 2, value, 16);
    // from_chars stops quietly at the first bad character, so "1G" would read as 1; comparing the
    // end catches it.
    if (error != std::errc() || end != digits.data() + i * 2 + 2)
      throw std::invalid_argument(
          fmt::format("colour '{}': '{}' is not a hexadecimal pair", hex, digits.substr(i * 2, 2)));
    color[int(i)] = float(value) / 255.f;
  }
  return color;
}

}  // namespace clay::render
