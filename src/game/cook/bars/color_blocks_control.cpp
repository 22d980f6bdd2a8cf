/*
 * Colours, sizes and flashes a bar's blocks through one of two stores that Awake picks: a list of
 * child images, or a private copy of the mesh renderer's material. SetBlockColor and BlockColor
 * hide which store is in use, so painting by type and flashing share the same path. Awake has to
 * run before the other calls, since until then there is nothing to paint or size.
 */
#include "game/cook/bars/color_blocks_control.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/bars/bar_rules.h"

namespace Pantrovia::Cook {
namespace {
constexpr const char* kDialColorKeys[4] = {"_FirstColor", "_SecondColor", "_ThirdColor", "_FourthColor"};
constexpr float kShineLift = 0.2f;
// Red flashes quicker, to alarm.
constexpr float kRedChange = 0.04f, kRedPause = 0.18f, kChange = 0.08f, kPause = 0.25f;
}  // namespace

void ColorBlocksControl::Awake() {
  if (BarDirection == ProgressBarDirection::竖 || DialUnitsPerDegree > 0) {
    for (size_t i = 0; i < GetObject().ChildCount(); ++i) {
      auto* image = GetObject().Child(i).GetComponent<clay::Image>();
      // A child without an image takes no slot, so block indices count images, not children.
      if (!image) continue;
      _colorBlocks.emplace_back(image);
      if (ImgMat) {
        // SetBlockColor writes "_Color" per block; with one shared material, colouring a block
        // would recolour its neighbours too.
        auto copy = std::make_shared<clay::render::Material>(*ImgMat);
        image->material = copy;
        _imgMatList.push_back(copy);
      }
    }
  } else if (auto* renderer = GetComponent<clay::MeshRenderer>()) {
    // A private copy, so each dial paints its own sectors.
    auto copy = std::make_shared<clay::render::Material>(renderer->GetMaterial(0));
    renderer->SetSharedMaterial(copy, 0);
    _colorBlocksMat = copy;
  }
}

glm::vec4 ColorBlocksControl::Paint(BarBlockColor painted) const {
  switch (painted) {
    case BarBlockColor::绿:
      return Green;
    case BarBlockColor::黄:
      return Yellow;
    case BarBlockColor::蓝:
      return Blue;
    default:
      return Red;
  }
}

void ColorBlocksControl::SetBlockColor(int index, glm::vec4 color) {
  // The material path clamps the index to 0..3, while the image path below ignores an index
  // outside its list.
  if (_colorBlocksMat) _colorBlocksMat->SetColor(kDialColorKeys[std::clamp(index, 0, 3)], color);
  if (index < 0 || index >= int(_colorBlocks.size())) return;
  if (auto* image = _colorBlocks[size_t(index)].Get()) image->color = color;
  if (size_t(index) < _imgMatList.size()) _imgMatList[size_t(index)]->SetColor("_Color", color);
}

glm::vec4 ColorBlocksControl::BlockColor(int index) const {
  if (_colorBlocksMat) return _colorBlocksMat->GetColor(kDialColorKeys[std::clamp(index, 0, 3)]);
  if (_colorBlocks.empty()) return glm::vec4(1);
  auto* image = _colorBlocks[size_t(std::clamp(index, 0, int(_colorBlocks.size()) - 1))].Get();
  return image ? image->color : glm::vec4(1);
}

void ColorBlocksControl::SetColorTpye(CookProgressBarColorType type) {
  _colorType = type;
  if (int(type) < 0 || int(type) > 3) return;
  for (int k = 0; k < 4; ++k) SetBlockColor(k, Paint(PaintedColor(type, k)));
}

// The weights are running totals, so a block's length is its total minus the one before. With c =
// (0.4, 0.6, 0.9, 1) and a range of -100, the lengths are 40, 20, 30 and 10.
void ColorBlocksControl::SetColorBlocks(glm::vec4 c, float rangeLength) {
  if (_colorBlocksMat) _colorBlocksMat->SetVector("_Layer", c);
  float previous = 0;
  bool across = BarDirection == ProgressBarDirection::横;
  for (size_t k = 0; k < _colorBlocks.size() && k < 4; ++k) {
    auto* image = _colorBlocks[k].Get();
    if (!image) continue;
    auto& rect = image->GetRectTransform();
    float length = (c[int(k)] - previous) * std::abs(rangeLength);
    if (across)
      rect.SetSizeDelta({length * DialUnitsPerDegree, rect.SizeDelta().y});
    else
      rect.SetSizeDelta({rect.SizeDelta().x, length});
    previous = c[int(k)];
  }
}

BarBlockColor ColorBlocksControl::GetColor(int index) const { return ScoringColor(_colorType, index); }

int ColorBlocksControl::GetColorIndex(BarBlockColor color) const {
  return ColorStartIndex(_colorType, color);
}

void ColorBlocksControl::ShineColor(int index) {
  // The old flash must end before BlockColor is read, or a lifted colour would be taken as the
  // resting one and the block would grow brighter with repeated calls.
  StopShineColor();
  if (BarDirection == ProgressBarDirection::竖 && !_colorBlocks.empty())
    index = std::min(index, int(_colorBlocks.size()) - 1);
  index = std::clamp(index, 0, 3);
  glm::vec4 from = BlockColor(index);
  glm::vec4 to{from.x + kShineLift, from.y + kShineLift, from.z + kShineLift, 1};
  // The tempo follows the scoring colour, which comes from a different rule than the painted one.
  bool red = GetColor(index) == BarBlockColor::红;
  float change = red ? kRedChange : kChange, pause = red ? kRedPause : kPause;
  auto tween = [this, index](glm::vec4 a, glm::vec4 b, float d) {
    return clay::Tween::To<glm::vec4>(
               this, [a] { return a; }, [this, index](glm::vec4 c) { SetBlockColor(index, c); }, b, d)
        .SetEase(clay::Ease::Linear);
  };
  _shineIndex = index;
  _shineFrom = from;
  _shineTween = clay::Sequence::Create(this);
  // One cycle lasts 0.04 + 0.18 + 0.04 + 0.18 = 0.44 s on red and 0.66 s on the other colours.
  _shineTween.Append(tween(from, to, change))
      .AppendInterval(pause)
      .Append(tween(to, from, change))
      .AppendInterval(pause);
  _shineTween.SetLoops(-1, clay::LoopType::Restart);
}

void ColorBlocksControl::StopShineColor() {
  if (!_shineTween.IsActive()) return;
  // Killed before the colour is restored, so no later tween step can overwrite it.
  _shineTween.Kill();
  // Back to the block's own colour.
  if (_shineIndex >= 0) SetBlockColor(_shineIndex, _shineFrom);
  _shineIndex = -1;
}

}  // namespace Pantrovia::Cook
