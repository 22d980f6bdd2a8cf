#pragma once
// One bar of the day's settlement: the cleaned days or the customers served, counted over the
// restaurant's whole life against the star level's target. Showing it commits today's count to the
// saved record, pops the bar up large, fills today's part over the earlier one and flashes it.
#include <boost/describe.hpp>

#include <functional>
#include <memory>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/restaurant_data.h"
#include "game/foundation/data/settlement_progress_type.h"

namespace Pantrovia {

class SettlementProgressControl : public clay::Component {
 public:
  /// Seconds to wait after showing a bar that today raised, and one it did not.
  static constexpr float kRaisedWait = 2.2f, kPlainWait = 1.2f;
  static constexpr float kFillSeconds = .8f;

  SettlementProgressType Type = SettlementProgressType::服务客人;
  clay::Ref<clay::Image> OldProgressImage;
  clay::Ref<clay::Image> ProgressImage;
  clay::Ref<clay::Text> ProgressText;
  clay::Ref<clay::Object> ShowEffect;

  /// Commits the counts of the running restaurant and shows the bar at `showPoint`; gives how long to
  /// wait. `isADD`: the bar is at or over its target; `isAddSpeak`: today added to it.
  float Show(clay::Transform* showPoint, bool& isADD, bool& isAddSpeak);
  /// The same for a given record and level; `save` stores the record.
  float Show(clay::Transform* showPoint, Data::Restaurant::RestaurantData& record, RestaurantLevel level,
             const std::function<void()>& save, bool& isADD, bool& isAddSpeak);
  /// Before its turn the bar stands in the panel with what the record held before today, against its
  /// target at `level`: the panel never shows a count nobody made while the presenter speaks.
  void ShowStanding(const Data::Restaurant::RestaurantData& record, RestaurantLevel level);
  /// Fills today's part over `time`; gives `time`, or 0 when nothing fills.
  float SetProgress(float time);
  void SetNormanHide();
  void SetNormalEndShow();
  void SetProgressBreath(float delayTime);
  void StoptProgressBreath();

  int OldCount() const { return _oldCount; }
  int CurrentCount() const { return _currentCount; }
  int MaxCount() const { return _maxCount; }
  bool IsFlashing() const { return _isFlashing; }

 private:
  clay::Routine Flash();

  int _oldCount = 0;
  int _currentCount = 0;
  int _maxCount = 1;
  bool _isFlashing = false;
  glm::vec3 _oriPos{0};
  clay::Ref<clay::Transform> _oriParent;

 public:
  BOOST_DESCRIBE_CLASS(SettlementProgressControl, (clay::Component),
                       (Type, OldProgressImage, ProgressImage, ProgressText, ShowEffect), (), ())
};

}  // namespace Pantrovia
