#pragma once
// The four coloured blocks of a progress bar. On the vertical bar they are the object's children (UI
// images whose heights follow the block weights); on the dial they are sectors that the arc's material
// draws from the vector "_Layer" and four colour properties. The block under the pointer shines.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/flow/sequence.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/cook_type.h"

namespace Pantrovia::Cook {

class ColorBlocksControl : public clay::Component {
 public:
  // Template colours of the blocks (sRGB).
  glm::vec4 Blue{0.29f, 0.61f, 0.91f, 1};
  glm::vec4 Green{0.42f, 0.78f, 0.27f, 1};
  glm::vec4 Yellow{1, 0.78f, 0.23f, 1};
  glm::vec4 Red{0.94f, 0.28f, 0.24f, 1};
  ProgressBarDirection BarDirection = ProgressBarDirection::竖;
  /// Dial drawn as a strip of block images under the needle's tip: canvas units per degree of needle turn
  /// (0: the dial's arc material draws the sectors).
  float DialUnitsPerDegree = 0;
  /// Vertical bar: the material each block image gets a copy of (optional).
  std::shared_ptr<clay::render::Material> ImgMat;

  void Awake() override;

  /// Stores the type and paints the blocks in its layout; an unknown type paints nothing.
  void SetColorTpye(CookProgressBarColorType type);
  CookProgressBarColorType ColorType() const { return _colorType; }
  /// `cumulative` = (x, x+y, x+y+z, x+y+z+w) of the block weights; `rangeLength` the bar's range.
  void SetColorBlocks(glm::vec4 cumulative, float rangeLength);
  BarBlockColor GetColor(int index) const;
  int GetColorIndex(BarBlockColor color) const;
  /// Makes block `index` flash, one block at a time (an index past the last flashes the last).
  void ShineColor(int index);
  void StopShineColor();

  /// The painted colour of block `index` as it stands now (the dial's material property or the image).
  glm::vec4 BlockColor(int index) const;
  const std::vector<clay::Ref<clay::Image>>& Blocks() const { return _colorBlocks; }

 private:
  glm::vec4 Paint(BarBlockColor painted) const;
  void SetBlockColor(int index, glm::vec4 color);

  std::shared_ptr<clay::render::Material> _colorBlocksMat;
  std::vector<clay::Ref<clay::Image>> _colorBlocks;
  std::vector<std::shared_ptr<clay::render::Material>> _imgMatList;
  CookProgressBarColorType _colorType = CookProgressBarColorType::黄绿红;
  clay::Sequence _shineTween;
  int _shineIndex = -1;
  glm::vec4 _shineFrom{1};

 public:
  BOOST_DESCRIBE_CLASS(ColorBlocksControl, (clay::Component),
                       (Blue, Green, Yellow, Red, BarDirection, DialUnitsPerDegree, ImgMat), (), ())
};

}  // namespace Pantrovia::Cook
