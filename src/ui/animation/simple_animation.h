#pragma once
// A small keyframe player: tracks for an object's local position, rotation, scale and alpha, each a list
// of keys whose values are expressions over named variables, played frame by frame at a fixed rate,
// forwards or backwards, once or looping, eased between keys, with named frame events (variables
// called "@name", whose value is the frame) and completion callbacks. Several players on one object are
// a set of named animations the static `Play` picks from by name.
//
//   SimpleAnimation::Play(holder, "pop", false, [] { ShowTitle(); });
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/animation/simple_animation_property.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

struct SimpleAnimationFrameList {
  SimpleAnimationProps propName = SimpleAnimationProps::Position;
  std::vector<SimpleAnimationFrame> Items;
};
BOOST_DESCRIBE_STRUCT(SimpleAnimationFrameList, (), (propName, Items))

struct SimpleAnimationData {
  std::string guid;
  std::string name;
  /// Seconds.
  float length = 1;
  int frameRate = 24;
  std::string modifyToken;
  std::vector<SimpleAnimationDataPair> varList;
  std::vector<SimpleAnimationFrameList> frames;
  bool isChanged = false, isRemote = false;

  /// length x frameRate, rounded (halves to even).
  int FramesTotal() const;
  SimpleAnimationData DeepClone() const;
};
BOOST_DESCRIBE_STRUCT(SimpleAnimationData, (),
                      (guid, name, length, frameRate, modifyToken, varList, frames, isChanged, isRemote))

class SimpleAnimation : public clay::Component {
 public:
  enum class PlayOnAwakeType { No = 0, Yes = 1, ReversePlay = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(PlayOnAwakeType, No, Yes, ReversePlay)
  enum class UpdateType { NormalUpdate = 0, PhysicsStepUpdate = 1, LateFrameUpdate = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(UpdateType, NormalUpdate, PhysicsStepUpdate, LateFrameUpdate)

  clay::Signal<SimpleAnimation*> Complete;
  clay::Signal<SimpleAnimation*, const std::string&, int> FrameEvent;

  SimpleAnimationData _data;
  PlayOnAwakeType playOnAwake = PlayOnAwakeType::No;
  bool loop = false;
  UpdateType updateType = UpdateType::NormalUpdate;
  bool ignoreTimeScale = false;
  float speedOverride = 1;
  /// Overrides or adds to the data's variables.
  std::vector<SimpleAnimationDataPair> customVars;

  /// Plays `animationName` among `go`'s players and completes any other one playing there.
  static SimpleAnimation* Play(clay::Object& go, const std::string& animationName, bool reversePlay,
                               std::function<void()> onComplete);
  static SimpleAnimation* Play(const std::vector<SimpleAnimation*>& anims, const std::string& animationName,
                               bool reversePlay, std::function<void()> onComplete);
  static SimpleAnimation* Get(clay::Object& go, const std::string& animationName);
  static SimpleAnimation* Get(const std::vector<SimpleAnimation*>& anims, const std::string& animationName);

  const SimpleAnimationData& Data() const { return _data; }
  const std::string& AnimName() const { return _data.name; }
  bool IsPlaying() const { return _isPlaying; }
  int CurrentFrameIndex() const { return _currentIndex; }
  float NormalizedTime() const;

  void Play(std::function<void()> onComplete = {});
  void ReversePlay(std::function<void()> onComplete = {});
  void Pause() { _isPlaying = false; }
  void Stop(bool callCompleteEvent);
  void ReStart(bool callCompleteEvent);
  /// The first event's frame by that name; -1 when there is none.
  int GetEventFrameIndex(const std::string& eventName) const;
  const SimpleAnimationDataPair* GetVariable(const std::string& key, bool originOnly) const;
  virtual void OnComplete();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void DoPlay(bool reverse);
  void DoUpdate(float deltaTime);
  int PlayFrame() const;
  void ApplyAnimation(int frame);
  void BuildCurves();

  int _currentIndex = 0;
  float _nextFrameTimeLeft = 0;
  bool _isReversePlay = false;
  bool _isPlaying = false;
  bool _hasCache = false;
  std::vector<SimpleAnimationDataPair> _combinedVars;
  std::vector<std::pair<std::string, int>> _events;
  SimpleAnimationCurveCache _curveCache;
  std::function<void()> _simpleComplete;

 public:
  BOOST_DESCRIBE_CLASS(SimpleAnimation, (clay::Component),
                       (_data, playOnAwake, loop, updateType, ignoreTimeScale, speedOverride, customVars), (),
                       ())
};

void RegisterSimpleAnimationTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn
