/*
 * Plays keyframed property tracks on the object that carries the component. Awake must come first:
 * it merges the variables, collects the frame events and builds the easing curves, without which
 * DoUpdate does nothing. DoPlay shows the first frame, then the update callback chosen by
 * updateType feeds elapsed time to DoUpdate, which turns it into whole steps and hands each to
 * ApplyAnimation. _currentIndex counts steps in both directions, and PlayFrame turns it into a
 * frame of the data.
 */
#include "ui/animation/simple_animation.h"

#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/reflect/box_convert.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {

// Rounded rather than cut, so a product just under a whole number loses no frame; 0.5 s at 30
// gives 15.
int SimpleAnimationData::FramesTotal() const { return int(std::nearbyint(length * float(frameRate))); }

SimpleAnimationData SimpleAnimationData::DeepClone() const {
  SimpleAnimationData copy;
  clay::FromBox(clay::ToBox(*this), copy);
  return copy;
}

// Counts steps, so it rises in reverse play too. With length 0.5 and rate 30, step 14 gives about
// 0.93.
float SimpleAnimation::NormalizedTime() const {
  if (_data.length <= 0 || _data.frameRate <= 0) return 0;
  return float(_currentIndex) / _data.length / float(_data.frameRate);
}

void SimpleAnimation::Awake() {
  _combinedVars = _data.varList;
  for (const auto& custom : customVars) {
    // A custom value replaces each pair with its key; a key the data lacks is added to
    // _combinedVars only.
    bool found = false;
    for (auto& pair : _combinedVars)
      if (pair.key == custom.key) pair.value = custom.value, found = true;
    // The data's own pair takes the custom value too.
    for (auto& pair : _data.varList)
      if (pair.key == custom.key) pair.value = custom.value;
    if (!found) _combinedVars.push_back(custom);
  }
  _events.clear();
  for (const auto& pair : _combinedVars) {
    // A variable "@hit" with value 12 becomes event "hit" at frame 12; the first pair of a name
    // wins.
    if (pair.key.size() < 2 || pair.key[0] != '@') continue;
    std::string name = pair.key.substr(1);
    bool known = false;
    for (auto& [n, f] : _events) known |= n == name;
    if (!known) _events.emplace_back(name, int(pair.value));
  }
  BuildCurves();
  if (playOnAwake == PlayOnAwakeType::Yes) DoPlay(false);
  if (playOnAwake == PlayOnAwakeType::ReversePlay) DoPlay(true);
}

// A failure leaves _hasCache false, which stops DoUpdate; DoPlay can still show its first frame.
void SimpleAnimation::BuildCurves() {
  _curveCache.clear();
  _hasCache = false;
  try {
    _curveCache = SimpleAnimationCurveGen::Generate(_data);
    _hasCache = true;
  } catch (...) {
    // A track twice, or two keys at one frame: the animation has no easing and does not play.
    ULog::Exception(std::current_exception());
  }
}

void SimpleAnimation::Play(std::function<void()> onComplete) {
  _simpleComplete = std::move(onComplete);
  DoPlay(false);
}

void SimpleAnimation::ReversePlay(std::function<void()> onComplete) {
  _simpleComplete = std::move(onComplete);
  DoPlay(true);
}

void SimpleAnimation::Stop(bool callCompleteEvent) {
  if (callCompleteEvent) OnComplete();
  _isPlaying = false;
  _currentIndex = 0;
}

void SimpleAnimation::ReStart(bool callCompleteEvent) {
  if (callCompleteEvent) OnComplete();
  _isPlaying = false;
  _currentIndex = 0;
  _simpleComplete = nullptr;
  DoPlay(false);
}

int SimpleAnimation::GetEventFrameIndex(const std::string& eventName) const {
  for (const auto& [name, frame] : _events)
    if (name == eventName) return frame;
  return -1;
}

// With originOnly, keys that exist in the data still carry custom values, since Awake writes them
// there too. The pointer leads into the member list and must not outlive a change to it.
const SimpleAnimationDataPair* SimpleAnimation::GetVariable(const std::string& key, bool originOnly) const {
  for (const auto& pair : originOnly ? _data.varList : _combinedVars)
    if (pair.key == key) return &pair;
  return nullptr;
}

// Callers clear the play state afterwards, so handlers still see the last index. Exceptions end
// here, so that clearing still happens.
void SimpleAnimation::OnComplete() {
  // A copy, so that a handler that assigns _simpleComplete does not destroy the function while it
  // runs.
  auto callback = _simpleComplete;
  try {
    if (!Complete.Empty()) Complete.Emit(this);
    if (callback) callback();
    _simpleComplete = nullptr;
  } catch (...) {
    ULog::Exception(std::current_exception());
  }
}

void SimpleAnimation::DoPlay(bool reverse) {
  _isPlaying = true;
  _isReversePlay = reverse;
  _nextFrameTimeLeft = _data.frameRate > 0 ? 1.f / float(_data.frameRate) : 0;
  ApplyAnimation(PlayFrame());
}

// With 15 frames, reverse play maps step 0 to frame 14 and step 14 to frame 0.
int SimpleAnimation::PlayFrame() const {
  return _isReversePlay ? _data.FramesTotal() - 1 - _currentIndex : _currentIndex;
}

void SimpleAnimation::Update() {
  if (updateType == UpdateType::NormalUpdate)
    DoUpdate(ignoreTimeScale ? clay::Clock::UnscaledDeltaTime() : clay::Clock::DeltaTime());
}

void SimpleAnimation::FixedUpdate() {
  // ignoreTimeScale has no effect in this mode.
  if (updateType == UpdateType::PhysicsStepUpdate) DoUpdate(clay::Clock::FixedDeltaTime());
}

void SimpleAnimation::LateUpdate() {
  if (updateType == UpdateType::LateFrameUpdate)
    DoUpdate(ignoreTimeScale ? clay::Clock::UnscaledDeltaTime() : clay::Clock::DeltaTime());
}

void SimpleAnimation::DoUpdate(float deltaTime) {
  if (!_isPlaying || !_hasCache || _data.frameRate <= 0) return;
  int total = _data.FramesTotal();
  _nextFrameTimeLeft -= speedOverride * deltaTime;
  // A long delta takes several steps, each applied so that its events fire: rate 10, 0.1 s left
  // and a delta of 0.25 give two steps and leave 0.05.
  while (_isPlaying && _nextFrameTimeLeft <= 0) {
    _nextFrameTimeLeft += 1.f / float(_data.frameRate);
    ++_currentIndex;
    ApplyAnimation(PlayFrame());
    if (_currentIndex >= total - 1) {
      // Looping raises no completion. The next step applies index 1, so index 0 shows only when
      // play starts.
      if (loop) {
        _currentIndex = 0;
      } else {
        OnComplete();
        _currentIndex = 0;
        _isPlaying = false;
      }
    }
  }
}

void SimpleAnimation::ApplyAnimation(int frame) {
  clay::Object& go = GetObject();
  for (const auto& track : _data.frames) {
    const ISimpleAnimationProperty& property = SimpleAnimationPropertyMapping::Of(track.propName);
    const SimpleAnimationFrame *prev = nullptr, *next = nullptr;
    bool applied = false;
    // Relies on keys sorted by frameIndex: the search ends at the first key at or past the frame.
    for (const auto& key : track.Items) {
      if (key.frameIndex < frame) {
        prev = &key;
      } else if (key.frameIndex == frame) {
        property.ApplyTo(go, property.GetValue(key.rawValue, _combinedVars));
        applied = true;
        break;
      } else {
        next = &key;
        break;
      }
    }
    if (applied) continue;
    if (prev && next) {
      const std::vector<glm::vec2>* samples = nullptr;
      if (auto curves = _curveCache.find(track.propName); curves != _curveCache.end()) {
        // A span missing from the cache makes it rebuild for later frames; this frame uses plain
        // linear t.
        auto it = curves->second.find(prev->frameIndex);
        if (it != curves->second.end())
          samples = &it->second;
        else
          BuildCurves();
      }
      auto v0 = property.GetValue(prev->rawValue, _combinedVars);
      auto v1 = property.GetValue(next->rawValue, _combinedVars);
      // Keys at 10 and 20 with frame 15 give 0.5.
      float t = float(frame - prev->frameIndex) / float(next->frameIndex - prev->frameIndex);
      float y = t;
      // A single sample is a constant: its y holds over the whole span between the two keys.
      if (samples && samples->size() == 1) {
        y = samples->front().y;
      } else if (samples) {
        // The sample nearest in time; none nearer than 1 leaves t as it is.
        float best = 1;
        // With samples at 0, 0.5 and 1, a t of 0.6 takes the y of 0.5; nothing is blended between
        // samples.
        for (const glm::vec2& s : *samples)
          if (std::abs(s.x - t) < best) best = std::abs(s.x - t), y = s.y;
      }
      property.ApplyTo(go, v0, v1, y);
    } else if (prev) {
      property.ApplyTo(go, property.GetValue(prev->rawValue, _combinedVars));
    } else if (next) {
      property.ApplyTo(go, property.GetValue(next->rawValue, _combinedVars));
    }
  }
  // Fired after all tracks are applied, so handlers see the finished pose of the frame.
  for (const auto& [name, at] : _events)
    if (at == frame && !FrameEvent.Empty()) FrameEvent.Emit(this, name, frame);
}

SimpleAnimation* SimpleAnimation::Play(clay::Object& go, const std::string& animationName, bool reversePlay,
                                       std::function<void()> onComplete) {
  return Play(go.GetComponents<SimpleAnimation>(), animationName, reversePlay, std::move(onComplete));
}

// Every animation with the name starts with its own copy of onComplete, and the last one is
// returned. Others that are playing are completed and stopped, even when no name matches and the
// result is null.
SimpleAnimation* SimpleAnimation::Play(const std::vector<SimpleAnimation*>& anims,
                                       const std::string& animationName, bool reversePlay,
                                       std::function<void()> onComplete) {
  SimpleAnimation* started = nullptr;
  for (SimpleAnimation* anim : anims) {
    if (!anim) continue;
    if (anim->_data.name == animationName) {
      anim->_simpleComplete = onComplete;
      anim->DoPlay(reversePlay);
      started = anim;
    } else if (anim->_isPlaying) {
      anim->OnComplete();
      anim->_isPlaying = false;
      anim->_currentIndex = 0;
    }
  }
  return started;
}

SimpleAnimation* SimpleAnimation::Get(clay::Object& go, const std::string& animationName) {
  return Get(go.GetComponents<SimpleAnimation>(), animationName);
}

SimpleAnimation* SimpleAnimation::Get(const std::vector<SimpleAnimation*>& anims,
                                      const std::string& animationName) {
  for (SimpleAnimation* anim : anims)
    if (anim && anim->_data.name == animationName) return anim;
  return nullptr;
}

void RegisterSimpleAnimationTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<SimpleAnimationProps>(m, "Tovaro.Orn.SimpleAnimationProps");
  clay::RegisterEnum<SimpleAnimationPropValType>(m, "Tovaro.Orn.SimpleAnimationPropValType");
  clay::RegisterEnum<SimpleAnimation::PlayOnAwakeType>(m, "Tovaro.Orn.SimpleAnimation+PlayOnAwakeType");
  clay::RegisterEnum<SimpleAnimation::UpdateType>(m, "Tovaro.Orn.SimpleAnimation+UpdateType");
  clay::Register<SimpleAnimationDataPair>(m, "Tovaro.Orn.SimpleAnimationDataPair");
  clay::Register<SimpleAnimationFrame>(m, "Tovaro.Orn.SimpleAnimationFrame");
  clay::Register<SimpleAnimationFrameList>(m, "Tovaro.Orn.SimpleAnimationFrameList");
  clay::Register<SimpleAnimationData>(m, "Tovaro.Orn.SimpleAnimationData");
  clay::RegisterComponent<SimpleAnimation>(m, "Tovaro.Orn.SimpleAnimation");
}

}  // namespace Tovaro::Orn
