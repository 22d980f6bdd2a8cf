#pragma once
// A plate on the table beside the hotpot: eight slots that fished slices land on in order. The plates
// fill one after the other; a full one slides aside, and in the arcade all empty again when the last is
// full.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Pantrovia::LittleGame::HuoGuo {

class HuoGuoPlate : public clay::Component {
 public:
  /// Slices a plate holds in the arcade, whatever its slots.
  static constexpr int kArcadeSlices = 8;

  /// Its children are the slots, in filling order.
  clay::Ref<clay::Transform> TargetPoint;
  /// The last slot handed out; -1 for none.
  int _currentIndex = -1;
  glm::vec3 initPos{0};

  void Start() override;
  /// The next slot, or null, logged, when every slot is taken.
  clay::Transform* GetTarget();
  /// The plate is full: eight slices in the arcade, every slot otherwise.
  bool OnJudeIsOver(bool arcade) const;
  int SlotCount() const { return int(_targetLists.size()); }
  /// Empties the plate and puts it back.
  void ResetPlate();
  /// As ResetPlate, for the tutorial's plate: its slice is taken away.
  void ResetAll();
  /// Every slice leaves the plate.
  void ClearMeat();

 private:
  void TakeSlots();
  std::vector<clay::Ref<clay::Transform>> _targetLists;
};

BOOST_DESCRIBE_STRUCT(HuoGuoPlate, (clay::Component), (TargetPoint, _currentIndex))

}  // namespace Pantrovia::LittleGame::HuoGuo
