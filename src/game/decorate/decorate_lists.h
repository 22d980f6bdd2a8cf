#pragma once
// The decoration editor's catalogue lists: one sideways-scrolling list of cards for each tab.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/decorate/decorate_cards.h"
#include "game/decorate/decorate_item.h"
#include "game/foundation/data/decoration_types.h"

namespace Pantrovia {

/// One catalogue list: its scroll view and its cards.
class DecorateScrollUIBase : public clay::Component {
 public:
  static constexpr float kMoveTime = 0.5f;

  clay::Ref<clay::ScrollRect> ScrollView;
  std::vector<clay::Ref<DecorateScrollItemBase>> itemBase;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Every card available; the one named `name` used.
  virtual void OnFirstInit(const std::string& name);
  void OnFirstInitWithDecoration();
  void OnInitScriptsObjectData(const DecorateItemScriptsObject& catalogue);
  /// Applies `value` through the editor and marks its card the used one.
  virtual void OnPutSuccess(int value) { (void)value; }
  void OnStartDragItem();
  void OnEndDragItem();

 protected:
  void MarkUsed(int value);
  clay::Tween _t;
  bool _isStarted = false;

 public:
  BOOST_DESCRIBE_CLASS(DecorateScrollUIBase, (clay::Component), (ScrollView, itemBase), (), ())
};

class DecorateFloorScrollUI : public DecorateScrollUIBase {
 public:
  void OnPutSuccess(int value) override;
  BOOST_DESCRIBE_CLASS(DecorateFloorScrollUI, (DecorateScrollUIBase), (), (), ())
};
class DecorateWallScrollUI : public DecorateScrollUIBase {
 public:
  void OnPutSuccess(int value) override;
  BOOST_DESCRIBE_CLASS(DecorateWallScrollUI, (DecorateScrollUIBase), (), (), ())
};
class DecorateChairScrollUI : public DecorateScrollUIBase {
 public:
  void OnPutSuccess(int value) override;
  BOOST_DESCRIBE_CLASS(DecorateChairScrollUI, (DecorateScrollUIBase), (), (), ())
};
class DecorateDecorationlScrollUI : public DecorateScrollUIBase {
 public:
  BOOST_DESCRIBE_CLASS(DecorateDecorationlScrollUI, (DecorateScrollUIBase), (), (), ())
};

}  // namespace Pantrovia
