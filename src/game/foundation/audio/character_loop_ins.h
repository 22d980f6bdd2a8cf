#pragma once
// Repeats a tutorial hint: the line plays, then again every (its length + a pause) seconds of game time,
// until stopped. Lives on the looping voice controller object of the active scene.
#include <boost/describe.hpp>

#include <string>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"

namespace Pantrovia {

class CharacterLoopIns : public clay::Component {
 public:
  /// Plays `audioKeys` now and starts repeating it; the first play's length (0 when refused). A hint that
  /// is repeating already goes on beside the new one.
  float PlayHumanVoiveLoop(const std::string& audioKeys, float duraTime);
  /// Ends every repetition, also those a later hint replaced.
  void StopHumanVoiveLoop();

  bool IsLooping() const { return _isLoop; }

 private:
  static constexpr const char* kRoutineName = "HumanVoiceLoop";
  clay::Routine Repeat(std::string key, float period);

  clay::RoutineHandle _currentRoutine;
  bool _isLoop = false;
};
BOOST_DESCRIBE_STRUCT(CharacterLoopIns, (clay::Component), ())

}  // namespace Pantrovia
