#pragma once
// A recycling scroll list. The panel's rectangle is the viewport; its `container` child moves, and holds
// a small pool of items, just enough to cover the viewport and one more. As the container moves, every
// pooled item is placed at the slot it now covers and refilled from the data source by data index.
// Lists run across or down, end or wrap around, may rest on item positions, may be pulled past their
// ends by a bounded elastic range, and report the selection of an item.
//
// The panel moves nothing itself: its controllers do (scroll_panel_controllers.h), each holding control
// through `ScrollManager` first.
//
//   panel->SetDataSource(std::make_shared<MyCards>());   // before the panel starts
//   panel->OnItemSelect.Add([](ScrollPanelItem* item) { Open(item->DataIndex()); });
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/scroll/scroll_controller.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn::Lib {

/// Put on every pooled item: the data index it shows now.
class ScrollPanelItem : public clay::Component {
 public:
  int DataIndex() const { return _dataIndex; }
  void SetDataIndex(int index) { _dataIndex = index; }

 private:
  int _dataIndex = 0;
};

/// What one list shows: every entry is `itemSize` long along the axis and drawn by a clone of
/// `itemTemplate`.
BOOST_DESCRIBE_STRUCT(ScrollPanelItem, (clay::Component), ())

class ScrollDataSourceBase {
 public:
  virtual ~ScrollDataSourceBase() = default;
  float itemSize = 100;
  /// The template cloned for every pooled item (an asset path).
  std::string itemTemplate;

  virtual int DataLength() const { return 0; }
  /// The template to clone: `itemTemplate` loaded, unless a source builds its own.
  virtual std::shared_ptr<const clay::Object> ItemTemplate() const;
  /// Makes the pooled item show data entry `index`.
  virtual void SetData(clay::Object& /*scrollItem*/, int /*index*/) {}
};
BOOST_DESCRIBE_STRUCT(ScrollDataSourceBase, (), (itemSize, itemTemplate))

class ScrollPanel : public clay::Component {
 public:
  enum class ScrollMode { Horizontal = 0, Vertical = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(ScrollMode, Horizontal, Vertical)
  /// Where the list starts and what its snap positions line up with.
  enum class ScrollPivot { TopOrLeft = 0, Center = 1, BottomOrRight = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(ScrollPivot, TopOrLeft, Center, BottomOrRight)
  enum class DataArrangeMode { Ascend = 0, Descend = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(DataArrangeMode, Ascend, Descend)
  enum class ItemSelectionMode { Click = 0, Drag = 1, Custom = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(ItemSelectionMode, Click, Drag, Custom)
  enum class CoordType { UI = 0, World = 1 };

  clay::Signal<ScrollPanelItem*> OnItemSelect;
  clay::Ref<clay::RectTransform> container;
  ScrollMode scrollMode = ScrollMode::Horizontal;
  ScrollPivot scrollPivotMode = ScrollPivot::TopOrLeft;
  DataArrangeMode dataArrangeMode = DataArrangeMode::Ascend;
  bool isInfiniteScroll = false;
  /// Glides come to rest on item positions.
  bool doSnapPosition = false;
  /// Overscroll allowed past each end, as a share of the viewport; 0 is not elastic.
  float elasticRange = 0.2f;
  ItemSelectionMode itemSelectionMode = ItemSelectionMode::Click;
  /// Clamp a finite list's scroll value into its range at every layout.
  bool HardLimitScrollRange = false;
  float ViewportSize = 0;

  /// The data source; set it before the panel starts (a later one is laid out at once).
  void SetDataSource(std::shared_ptr<ScrollDataSourceBase> source);
  ScrollDataSourceBase* DataSource() const { return _dataSource.get(); }
  ScrollContrllerManager& ScrollManager() { return _scrollManager; }
  clay::RectTransform* Container() const { return container.Get(); }

  ScrollMode ScrollModeValue() const { return scrollMode; }
  void SetScrollModeValue(ScrollMode mode);
  ScrollPivot ScrollPivotValue() const { return scrollPivotMode; }
  void SetScrollPivotValue(ScrollPivot pivot);
  DataArrangeMode DataArrangeModeValue() const { return dataArrangeMode; }
  void SetDataArrangeModeValue(DataArrangeMode mode);
  float ElasticRange() const { return elasticRange; }
  void SetElasticRange(float range);
  bool Elastic() const { return elasticRange > 0; }

  int DataLength() const { return _dataSource ? _dataSource->DataLength() : 0; }
  /// The data source's item size; 0 without one.
  float ItemSize() const { return _dataSource ? _dataSource->itemSize : 0; }
  /// The data index at the pivot's reference point; 0 for an empty list.
  int ItemIndex() const;
  /// The container's anchored x + y.
  float CurrentScrollVal() const;
  float MinScrollVal() const { return isInfiniteScroll ? 0 : _minScrollVal; }
  float MaxScrollVal() const { return isInfiniteScroll ? 0 : _maxScrollVal; }
  /// The range, widened by the elastic range when asked and elastic.
  float GetMinScrollVal(bool includeOtherFactors) const;
  float GetMaxScrollVal(bool includeOtherFactors) const;
  float ScrollOffset() const { return _scrollOffset; }

  float GetScrollValue(CoordType type) const;
  /// Moves the container, only for the controller in charge; no clamping.
  void SetScrollValue(IScrollController* controller, float val, CoordType type);
  void MoveScrollValue(IScrollController* controller, float delta, CoordType type);
  float ConvertWorld2UIValue(float v) const;
  float ConvertUI2WorldValue(float v) const;
  /// The nearest snap position; a finite list's value outside its range stays as it is.
  float GetSnappedUIValue(float v) const;

  /// Re-reads the viewport, recomputes the range and lays the items out again.
  void ForceUpdate();
  /// Swaps the item selector (`Click` or `Drag`); `Custom` is refused.
  void ChangeItemSelectionMode(ItemSelectionMode mode);
  /// Raised by the selectors.
  void FireSelectEvent(ScrollPanelItem* item);
  /// The pooled items, in slot order.
  const std::vector<clay::Ref<ScrollPanelItem>>& Items() const { return _items; }
  /// -1 across, +1 down: the sign that turns a scroll value into slots.
  float ScrollDirectionFlag() const { return scrollMode == ScrollMode::Horizontal ? -1.f : 1.f; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  glm::vec2 MovingVector() const { return _movingVector; }
  /// Returns the far edge's scroll value.
  float InvalidateScrollRange();
  void RecalculateScrollOffset(float edgeOtherSide);
  void UpdateItemPositions();
  float ReadViewportSize() const;
  template <typename Selector>
  void SwapSelector();

  std::shared_ptr<ScrollDataSourceBase> _dataSource;
  ScrollContrllerManager _scrollManager;
  std::vector<clay::Ref<ScrollPanelItem>> _items;
  glm::vec2 _movingVector{1, 0};
  mutable std::array<float, 3> _snapCandidates{};
  float _scrollPivot = 0, _scrollOffset = 0;
  glm::vec2 _lastPosition{0};
  float _minScrollVal = 0, _maxScrollVal = 0;
  float _lastItemSize = 0;
  int _lastDataLength = 0;
  bool _started = false;

 public:
  BOOST_DESCRIBE_CLASS(ScrollPanel, (clay::Component),
                       (container, scrollMode, scrollPivotMode, dataArrangeMode, isInfiniteScroll,
                        doSnapPosition, elasticRange, itemSelectionMode, HardLimitScrollRange),
                       (), ())
};

void RegisterScrollTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn::Lib
