/*
 * Plays a voice line and replays it from a named coroutine until that name is stopped.
 */
#include "game/foundation/audio/character_loop_ins.h"

#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia {

float CharacterLoopIns::PlayHumanVoiveLoop(const std::string& audioKeys, float duraTime) {
  _isLoop = true;
  float voiceTime = AudioPlayManager::PlayHumanVoiceSound(audioKeys, true);
  // The wait covers the line itself: a 3 second line with a pause of 5 starts again every 8
  // seconds.
  _currentRoutine = StartCoroutine(Repeat(audioKeys, voiceTime + duraTime), kRoutineName);
  return voiceTime;
}

void CharacterLoopIns::StopHumanVoiveLoop() {
  _isLoop = false;
  StopCoroutine(kRoutineName);
  _currentRoutine = {};
}

clay::Routine CharacterLoopIns::Repeat(std::string key, float period) {
  while (_isLoop) {
    co_await clay::Seconds(period);
    AudioPlayManager::PlayHumanVoiceSound(key, true);
  }
}

}  // namespace Pantrovia
