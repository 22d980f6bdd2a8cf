#pragma once
// Runs an AnimatorController on the object's hierarchy. It steps in the frame's animation phase whether or
// not anything is drawn, so the game can advance on state exits and clip events. Disabling holds the pose;
// re-activating the object resets it to the default state.
#include <boost/describe.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace clay {

class Animator;
class Transform;
struct AnimatorPlaying;
struct AnimatorLayerRuntime;

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // whole loops count up
  float length = 0;          // seconds of one loop
  float speed = 1;
  std::string fullPath;
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const { return tagHash == StringToHash(tag); }
};

/// Attached to states and sub-machines of a controller; each animator gets its own instances.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateMachineEnter(Animator&, int /*pathHash*/) {}
  virtual void OnStateMachineExit(Animator&, int /*pathHash*/) {}
};

/// Makes a state behaviour type nameable in controllers.
void RegisterStateBehaviour(std::string name, std::function<std::unique_ptr<StateBehaviour>()> make);

class Animator : public Component {
 public:
  /// Asset path of the controller; loaded when the animator wakes.
  std::string controller;
  float speed = 1;
  bool unscaledTime = false;
  /// A state of a layer was left (after the behaviours on it were told). What StateExit awaits.
  Signal<const AnimatorStateInfo&, int /*layer*/> StateExited;
  /// A clip's event fired (after its message was sent to the object). What ClipEvent awaits.
  Signal<const AnimationEvent&> EventFired;

  Animator();
  ~Animator() override;

  /// Uses a controller directly (tests, code-built characters).
  void SetController(std::shared_ptr<const AnimatorController> controller,
                     std::function<std::shared_ptr<const AnimationClip>(const std::string&)> clips = {});

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool v);
  void SetInteger(std::string_view name, int v);
  void SetFloat(std::string_view name, float v);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  // The same by parameter id (StringToHash of the name); an unknown id is ignored.
  void SetTrigger(int id);
  void ResetTrigger(int id);
  void SetBool(int id, bool v);
  void SetInteger(int id, int v);
  void SetFloat(int id, float v);
  /// The parameter's name for an id, or empty.
  std::string ParameterName(int id) const;

  /// Jumps to a state (by name within the layer or full path), at a normalised time.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  /// By state hash: the full path's ("Base Layer.Walk") or the short name's.
  void Play(int stateHash, int layer = 0, float normalizedTime = 0);
  void CrossFade(int stateHash, float seconds, int layer = 0);
  /// Jumps to a state at a time in seconds from its start.
  void PlayInFixedTime(std::string_view state, int layer = 0, float fixedTime = 0);
  void PlayInFixedTime(int stateHash, int layer = 0, float fixedTime = 0);
  /// The state's name within its layer for a hash, or empty.
  std::string StateName(int stateHash, int layer = 0) const;
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  int LayerCount() const;

  /// The behaviours of type T attached anywhere in the controller.
  template <typename T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (auto& b : _behaviours)
      if (auto* t = dynamic_cast<T*>(b.instance.get())) out.push_back(t);
    return out;
  }
  template <typename T>
  T* GetBehaviour() const {
    auto all = GetBehaviours<T>();
    return all.empty() ? nullptr : all.front();
  }

  /// Advances by `delta` seconds and applies the pose (the frame loop calls it; tests may too).
  void Step(float delta);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  struct Runtime;

 private:
  enum class NotifyKind { Enter, Update, Exit };
  struct PendingFade {
    std::string state;
    float seconds;
    int layer;
  };
  struct BehaviourSlot {
    std::string owner;  // state full path or sub-machine path
    std::unique_ptr<StateBehaviour> instance;
  };
  void Build();
  void Reset();
  void ApplyPendingFades();
  void StepLayer(size_t layer, float dt, const Ref<Animator>& self);
  void StartTransition(size_t layer, int to, float seconds, const Ref<Animator>& self);
  void Notify(size_t layer, const AnimatorPlaying& p, NotifyKind kind, const Ref<Animator>& self);
  void NotifyMachines(size_t layer, int from, int to, const Ref<Animator>& self);
  void FireEvents(AnimatorLayerRuntime& l, const AnimatorPlaying& p, const Ref<Animator>& self);
  void SamplePose();
  const std::vector<int>& CurveBindings(const AnimationClip& clip);
  std::vector<PendingFade> _pendingFades;
  std::unique_ptr<Runtime> _rt;
  std::vector<BehaviourSlot> _behaviours;
  std::shared_ptr<const AnimatorController> _controller;
  std::function<std::shared_ptr<const AnimationClip>(const std::string&)> _clipSource;
  bool _wasDeactivated = false;
  friend struct AnimatorAccess;
};

BOOST_DESCRIBE_STRUCT(Animator, (Component), (controller, speed, unscaledTime))

/// Registers the animation types and adds the animation step to the frame loop (once).
void RegisterAnimationTypes();

}  // namespace clay
