#pragma once
// One rank of the chef's rank strip on the mini-game panel: a medal with its number, a padlock over the
// ranks the chef has not reached, and, on the chef's own rank, the row of stars won there, which rises
// out from behind the medal and sinks back when hidden.
#include <boost/describe.hpp>

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace Pantrovia {

class LittleGameStartItem : public clay::Component {
 public:
  /// Where the star row stands shown, above the medal, and hidden, behind it (anchored y).
  static constexpr float kStarsShownY = 60, kStarsHiddenY = 0;

  clay::Ref<clay::Image> BgImage;
  /// The padlock over a rank above the chef's.
  clay::Ref<clay::Object> GlassObj;
  clay::Ref<clay::Image> IconImage;
  /// Five stars; without them `starCount` shows the number won.
  std::vector<clay::Ref<clay::Image>> StarImages;
  clay::Ref<clay::Text> starCount;
  clay::Ref<clay::RectTransform> StarImageRect;
  bool _isLock = true;
  bool isHide = true;

  /// A rank above the chef's: grey, under its padlock.
  void SetLockState(const std::shared_ptr<clay::render::Material>& greyMat);
  /// A rank below the chef's: every star lit.
  void SetUnLockState(const std::shared_ptr<const clay::Sprite>& unLockSprite);
  /// The chef's own rank: the first `index` stars lit, the others grey.
  void SetStarState(int index, const std::shared_ptr<const clay::Sprite>& unLockSprite,
                    const std::shared_ptr<clay::render::Material>& greyMat);
  void ShowStarImage();
  void HideStarImage();

 private:
  void MoveStars(float y);
};

BOOST_DESCRIBE_STRUCT(LittleGameStartItem, (clay::Component),
                      (BgImage, GlassObj, IconImage, StarImages, starCount, StarImageRect, _isLock, isHide))

}  // namespace Pantrovia
