/*
 * Plays an animator controller on an object and writes the blended pose to transforms, active
 * flags and component values. Build turns the controller into a Runtime, with many name lookups
 * done ahead as indexes. Step then works on it: queued fades first, then each layer's clock,
 * events, callbacks and transitions, and the pose last. A callback may destroy the animator or
 * swap its controller, so the stepping code holds a Ref to itself and rechecks it after calling
 * out. Parameters are floats shared by the layers; a trigger is one that a firing transition sets
 * back to 0.
 */
#include "engine/anim/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {

int StringToHash(std::string_view text) {
  // CRC-32 (IEEE), as a signed 32-bit value.
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : text) {
    crc ^= c;
    // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is mixed in without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return int(~crc);
}

// Matches the full path with the layer in front, or the last segment alone. State "Combat.Slash"
// in layer "Base" answers to "Base.Combat.Slash" and "Slash", but not to "Combat.Slash".
bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = StringToHash(name);
  return h == fullPathHash || h == shortNameHash;
}

namespace {

// Made on the first call, so registration works even while other files' globals are still being
// initialized.
std::map<std::string, std::function<std::unique_ptr<StateBehaviour>()>, std::less<>>& BehaviourTypes() {
  static std::map<std::string, std::function<std::unique_ptr<StateBehaviour>()>, std::less<>> types;
  return types;
}

// The enabled animators, in the order they were enabled: OnEnable appends, OnDisable removes, and
// the animation system walks a copy.
std::vector<Ref<Animator>>& LiveAnimators() {
  static std::vector<Ref<Animator>> live;
  return live;
}

// Transform channels of one object, by index: position xyz, rotation xyz, scale xyz.
constexpr int kChannels = 9;
// The index goes straight into ObjectBinding::channel, and SamplePose reads the groups as 0-2, 3-5
// and 6-8, so the order of the names must not change. Returns -1 for "active" and for component
// properties.
int ChannelOf(std::string_view property) {
  static const char* names[kChannels] = {"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                         "rotation.z", "scale.x",    "scale.y",    "scale.z"};
  for (int i = 0; i < kChannels; ++i)
    if (property == names[i]) return i;
  return -1;
}

// "Combat.Sword.Slash" gives "Slash"; a name without a dot is returned whole. The view points into
// the argument.
std::string_view ShortName(std::string_view path) {
  auto dot = path.rfind('.');
  return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

// "Combat.Sword.Slash" gives "Combat.Sword". A state directly in the layer gives an empty view,
// which NotifyMachines takes as being in no machine.
std::string_view MachineOf(std::string_view stateName) {
  auto dot = stateName.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : stateName.substr(0, dot);
}

}  // namespace

// Registering a name again replaces its factory. Animators already built keep the instances they
// have until their next Build.
void RegisterStateBehaviour(std::string name, std::function<std::unique_ptr<StateBehaviour>()> make) {
  BehaviourTypes()[std::move(name)] = std::move(make);
}

// One play head. Time is counted in state lengths and is not wrapped, so 2.25 is a quarter into
// the third loop. The span from previous to normalized is what the last step covered; events and
// exit times are tested against it. State -1 means nothing is playing.
struct AnimatorPlaying {
  int state = -1;
  float normalized = 0;
  float previous = 0;
};

// One layer's playback state beside lookups made by Build. A fade is running exactly while
// next.state is 0 or more.
struct AnimatorLayerRuntime {
  // Points into the controller, which the animator's _controller keeps alive as long as this
  // runtime is in use.
  const AnimatorLayer* data;
  std::vector<std::shared_ptr<const AnimationClip>> clips;  // one per state (null for blends)
  std::vector<std::vector<std::shared_ptr<const AnimationClip>>> blendClips;
  int defaultState = 0;
  AnimatorPlaying current, next;
  // Both in seconds, unlike the play heads.
  float fadeDuration = 0, fadeElapsed = 0;
  // Per state, its names as a state's information gives them, worked out once: the information is built
  // every frame for each state a behaviour sits on.
  struct Names {
    std::string fullPath;
    int fullPathHash = 0, shortNameHash = 0, tagHash = 0;
  };
  std::vector<Names> names;
  std::vector<std::vector<size_t>> behaviours;  // per state, the behaviours on it, in the animator's order
  // The transitions, found once by their states' names: those from any state and, per state, those
  // leaving it, each list in the controller's order; per transition, each condition's parameter.
  std::vector<size_t> fromAny;
  std::vector<std::vector<size_t>> fromState;
  std::vector<std::vector<int>> conditionParams;  // index into the animator's parameters, -1 for none
  std::vector<int> speedParams, blendParams;      // per state, or -1
};

// Everything derived from one controller. Build replaces it as a whole, so code that kept the old
// pointer can tell after a callback that its references into layers are gone.
struct Animator::Runtime {
  struct Param {
    std::string name;
    ParameterType type;
    float value = 0;
    float defaultValue = 0;
  };
  // One animated property of one object.
  struct ObjectBinding {
    // The rest pose is what the object had when its first curve was bound, and it stands in
    // wherever the clips leave weight unfilled.
    Ref<Object> object;
    glm::vec3 restPosition{0}, restEuler{0}, restScale{1};
    bool restActive = true;
    // Binding index per transform channel, -1 for none. There is no initializer here, so whoever
    // makes an ObjectBinding must fill it, as CurveBindings does.
    int channel[kChannels];
    int active = -1;
  };
  struct FloatBinding {
    Ref<Object> object;
    std::string property;
    float rest = 0;
  };
  // A binding is either an object with a channel or the active flag, or a floatBinding index into
  // floats; the unused indexes stay -1.
  struct Binding {
    int object = -1;  // index into objects, for transform channels and the active flag
    int channel = -1;
    bool isActive = false;
    int floatBinding = -1;
  };
  using Playing = AnimatorPlaying;
  using Layer = AnimatorLayerRuntime;

  std::vector<Param> params;
  std::vector<Layer> layers;
  std::vector<ObjectBinding> objects;
  std::vector<FloatBinding> floats;
  // Keyed by path and property, so curves of different clips that drive the same thing share one
  // slot and can be blended there.
  std::map<std::pair<std::string, std::string>, int> bindingIndex;
  std::vector<Binding> bindings;
  // Keyed by the clip's address. The layers hold the clips by shared_ptr, so an address cannot be
  // reused by another clip during this runtime's life.
  std::unordered_map<const AnimationClip*, std::vector<int>> curveBindings;
  // Per binding, the weighted sum of sampled values and the sum of their weights; SamplePose
  // clears both at its start.
  std::vector<float> acc, weight;

  Param* FindParam(std::string_view name) {
    int i = ParamIndex(name);
    return i < 0 ? nullptr : &params[size_t(i)];
  }
  // With duplicate names the first parameter wins.
  int ParamIndex(std::string_view name) const {
    for (size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name) return int(i);
    return -1;
  }
  // Takes the -1 of an absent parameter and reads it as 0.
  float Value(int index) const { return index < 0 ? 0 : params[size_t(index)].value; }
};

Animator::Animator() = default;
Animator::~Animator() = default;

// Before Awake this only stores the controller and the clip source, and Awake builds from them.
// Afterwards it rebuilds at once, which drops the playing states, parameter values and behaviour
// instances.
void Animator::SetController(std::shared_ptr<const AnimatorController> c,
                             std::function<std::shared_ptr<const AnimationClip>(const std::string&)> clips) {
  _controller = std::move(c);
  _clipSource = std::move(clips);
  if (Awoken()) Build();
}

void Animator::Awake() {
  // A controller handed over through SetController takes precedence over the asset name.
  if (!_controller && !controller.empty()) _controller = Resources::Load<AnimatorController>(controller);
  Build();
}

// Without a controller the runtime is left empty, not null, so parameter and layer queries still
// run and find nothing.
void Animator::Build() {
  _rt = std::make_unique<Runtime>();
  _behaviours.clear();
  if (!_controller) return;
  // A clip source, when given, answers for all non-empty paths and Resources is not asked.
  auto loadClip = [this](const std::string& path) -> std::shared_ptr<const AnimationClip> {
    if (path.empty()) return nullptr;
    if (_clipSource) return _clipSource(path);
    return Resources::Load<AnimationClip>(path);
  };
  // The value is set here as well as the default because Reset, called at the end, leaves triggers
  // alone.
  for (auto& p : _controller->parameters)
    _rt->params.push_back({p.name, p.type, p.defaultValue, p.defaultValue});
  for (auto& ld : _controller->layers) {
    // Positional initialization: the values follow the order of AnimatorLayerRuntime's fields, so
    // a field added or moved there needs the same change here.
    Runtime::Layer layer{&ld, {}, {}, 0, {}, {}, 0, 0, {}, {}, {}, {}, {}, {}, {}};
    for (size_t i = 0; i < ld.states.size(); ++i) {
      auto& st = ld.states[i];
      std::string fullPath = ld.name + "." + st.name;
      layer.names.push_back(
          {fullPath, StringToHash(fullPath), StringToHash(ShortName(st.name)), StringToHash(st.tag)});
      layer.speedParams.push_back(st.speedParameter.empty() ? -1 : _rt->ParamIndex(st.speedParameter));
      layer.blendParams.push_back(_rt->ParamIndex(st.blendParameter));
      layer.clips.push_back(loadClip(st.clip));
      // Children without a clip still get a null entry, which keeps the positions equal to those
      // in BlendWeights.
      std::vector<std::shared_ptr<const AnimationClip>> blend;
      for (auto& child : st.blend) blend.push_back(loadClip(child.clip));
      layer.blendClips.push_back(std::move(blend));
      // If no state has the default's name, index 0 stays the default.
      if (st.name == ld.defaultState) layer.defaultState = int(i);
      for (auto& b : st.behaviours) {
        auto it = BehaviourTypes().find(b);
        if (it == BehaviourTypes().end()) {
          LogError("Animator on '{}': state '{}' names an unknown behaviour '{}'", GetObject().Path(),
                   st.name, b);
          continue;
        }
        // Each use of a behaviour on a state gets its own instance, owned by this animator and
        // tagged with the state's full path.
        _behaviours.push_back({ld.name + "." + st.name, it->second()});
      }
    }
    // Machine behaviours go into the same list under "layer.machine", the form that NotifyMachines
    // compares with.
    for (auto& m : ld.machines)
      for (auto& b : m.behaviours)
        if (auto it = BehaviourTypes().find(b); it != BehaviourTypes().end())
          _behaviours.push_back({ld.name + "." + m.path, it->second()});
    layer.fromState.resize(ld.states.size());
    for (size_t t = 0; t < ld.transitions.size(); ++t) {
      auto& tr = ld.transitions[t];
      // An empty source means any state. A source that names no state of the layer lands in
      // neither list, so that transition is not tried.
      if (tr.from.empty()) layer.fromAny.push_back(t);
      for (size_t i = 0; i < ld.states.size() && !tr.from.empty(); ++i)
        if (ld.states[i].name == tr.from) layer.fromState[i].push_back(t);
      std::vector<int> params;
      for (auto& c : tr.conditions) params.push_back(_rt->ParamIndex(c.parameter));
      // Pushed for each transition, whether or not it was listed above, because StepLayer indexes
      // this by the transition's position in the controller.
      layer.conditionParams.push_back(std::move(params));
    }
    _rt->layers.push_back(std::move(layer));
  }
  // A state's behaviours are those whose owner is its full path, whichever layer added them.
  for (auto& l : _rt->layers) {
    // Done in a second pass because the indexes refer to the animator's whole behaviour list,
    // which is complete only once the loop over the layers has ended.
    l.behaviours.resize(l.names.size());
    for (size_t s = 0; s < l.names.size(); ++s)
      for (size_t b = 0; b < _behaviours.size(); ++b)
        if (_behaviours[b].owner == l.names[s].fullPath) l.behaviours[s].push_back(b);
  }
  Reset();
}

// Puts the layers back in their default states at time 0 without calling behaviours. Bindings and
// the rest pose are kept, as are queued fades.
void Animator::Reset() {
  if (!_rt) return;
  for (auto& p : _rt->params)
    if (p.type != ParameterType::Trigger) p.value = p.defaultValue;  // triggers stay set until consumed
  for (auto& l : _rt->layers) {
    // A layer without states gets -1, which StepLayer and SamplePose skip.
    l.current = {l.data->states.empty() ? -1 : l.defaultState, 0, 0};
    l.next = {};
    l.fadeDuration = l.fadeElapsed = 0;
  }
}

namespace {
float ParamValue(Animator::Runtime* rt, std::string_view name) {
  auto* p = rt->FindParam(name);
  return p ? p->value : 0;
}
}  // namespace

// Helpers over one layer's runtime. Those that take a state index expect a valid one; only Info
// accepts a play head with state -1.
struct AnimatorAccess {
  using RT = Animator::Runtime;

  // Seconds that one unit of normalized time lasts. For a blend it is the weighted mean of the
  // child lengths: weights 0.25 and 0.75 on clips of 1 s and 2 s give 1.75 s. A missing clip or a
  // length of 0 falls back to 1, so callers can divide by the result.
  static float StateLength(RT::Layer& l, int s, RT* rt) {
    auto& st = l.data->states[size_t(s)];
    if (!st.blend.empty()) {
      auto w = BlendWeights(l, s, rt);
      float len = 0;
      for (size_t i = 0; i < w.size(); ++i)
        if (auto& c = l.blendClips[size_t(s)][i]) len += w[i] * c->length;
      return len > 0 ? len : 1;
    }
    auto& c = l.clips[size_t(s)];
    return c && c->length > 0 ? c->length : 1;
  }

  static bool Loops(RT::Layer& l, int s) {
    auto& st = l.data->states[size_t(s)];
    if (!st.blend.empty()) {
      for (auto& c : l.blendClips[size_t(s)])
        if (c && c->loop) return true;
      return false;
    }
    auto& c = l.clips[size_t(s)];
    return c && c->loop;
  }

  // One weight per child, with at most two neighbours above zero. The thresholds must ascend. With
  // thresholds 0, 2, 6 and a parameter of 3, the pair 2 to 6 matches and u is 0.25, so the weights
  // are 0, 0.75, 0.25. Below the first or above the last threshold, the end child takes it all.
  static std::vector<float> BlendWeights(RT::Layer& l, int s, RT* rt) {
    auto& st = l.data->states[size_t(s)];
    std::vector<float> w(st.blend.size(), 0.f);
    if (w.empty()) return w;
    float v = rt->Value(l.blendParams[size_t(s)]);
    if (v <= st.blend.front().threshold) {
      w.front() = 1;
      return w;
    }
    if (v >= st.blend.back().threshold) {
      w.back() = 1;
      return w;
    }
    for (size_t i = 0; i + 1 < st.blend.size(); ++i) {
      float a = st.blend[i].threshold, b = st.blend[i + 1].threshold;
      if (v >= a && v <= b) {
        // Guards the division when two neighbours have the same threshold.
        float u = b > a ? (v - a) / (b - a) : 0;
        w[i] = 1 - u;
        w[i + 1] = u;
        break;
      }
    }
    return w;
  }

  // The state's speed, the animator's speed and the optional parameter multiply; a negative
  // product plays the state backwards.
  static float StateSpeed(RT::Layer& l, int s, RT* rt, float animatorSpeed) {
    auto& st = l.data->states[size_t(s)];
    float v = st.speed * animatorSpeed;
    // The name is tested rather than the index, so an unnamed parameter leaves the speed as it is,
    // while a name the controller lacks reads as 0 and holds the state still.
    if (!st.speedParameter.empty()) v *= rt->Value(l.speedParams[size_t(s)]);
    return v;
  }

  // Length and speed are worked out from the parameters as they are now; the names come from
  // Build's cache. With no state the default info is returned.
  static AnimatorStateInfo Info(RT::Layer& l, const RT::Playing& p, RT* rt, float animatorSpeed) {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    auto& names = l.names[size_t(p.state)];
    info.fullPath = names.fullPath;
    info.fullPathHash = names.fullPathHash;
    info.shortNameHash = names.shortNameHash;
    info.tagHash = names.tagHash;
    info.normalizedTime = p.normalized;
    info.length = StateLength(l, p.state, rt);
    info.speed = StateSpeed(l, p.state, rt, animatorSpeed);
    return info;
  }

  // Resolves a name from most to least specific: exact state name, sub-machine, then short name,
  // with the layer's own prefix optional. The first state in the controller's order wins, so an
  // ambiguous short name such as "Idle" depends on that order.
  static int FindState(RT::Layer& l, std::string_view name) {
    std::string_view local = name;
    std::string prefix = l.data->name + ".";
    if (local.substr(0, prefix.size()) == prefix) local.remove_prefix(prefix.size());
    for (size_t i = 0; i < l.data->states.size(); ++i)
      if (l.data->states[i].name == local) return int(i);
    // A sub-machine: its default state, else its first.
    for (auto& m : l.data->machines)
      if (m.path == local && !m.defaultState.empty()) return FindState(l, m.defaultState);
    // The added dot keeps a machine "Run" from matching a state "Runner.Fast".
    std::string machinePrefix = std::string(local) + ".";
    for (size_t i = 0; i < l.data->states.size(); ++i)
      if (l.data->states[i].name.rfind(machinePrefix, 0) == 0) return int(i);
    // A short name alone.
    for (size_t i = 0; i < l.data->states.size(); ++i)
      if (ShortName(l.data->states[i].name) == local) return int(i);
    return -1;
  }
};

// ---- parameters ----

void Animator::SetTrigger(std::string_view name) {
  // There is no runtime before Awake, so values set earlier are dropped; the other setters do the
  // same. A trigger set here stays at 1 until a transition conditioned on it fires or ResetTrigger
  // clears it.
  if (!_rt) return;
  if (auto* p = _rt->FindParam(name)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (!_rt) return;
  if (auto* p = _rt->FindParam(name)) p->value = 0;
}
void Animator::SetBool(std::string_view name, bool v) {
  if (_rt)
    if (auto* p = _rt->FindParam(name)) p->value = v ? 1.f : 0.f;
}
// Stored as a float, so whole numbers are exact up to 16777216 in size and may be rounded beyond
// that.
void Animator::SetInteger(std::string_view name, int v) {
  if (_rt)
    if (auto* p = _rt->FindParam(name)) p->value = float(v);
}
void Animator::SetFloat(std::string_view name, float v) {
  if (_rt)
    if (auto* p = _rt->FindParam(name)) p->value = v;
}
bool Animator::GetBool(std::string_view name) const { return _rt && ParamValue(_rt.get(), name) != 0; }
// Converting back cuts toward zero, so a float parameter of 2.9 reads as 2.
int Animator::GetInteger(std::string_view name) const { return _rt ? int(ParamValue(_rt.get(), name)) : 0; }
float Animator::GetFloat(std::string_view name) const { return _rt ? ParamValue(_rt.get(), name) : 0; }
bool Animator::HasParameter(std::string_view name) const { return _rt && _rt->FindParam(name); }

// Hashes the names one by one until one matches. The overloads that take an id go through this, so
// an unknown id is ignored without a message.
std::string Animator::ParameterName(int id) const {
  if (_rt)
    for (auto& p : _rt->params)
      if (StringToHash(p.name) == id) return p.name;
  return {};
}
void Animator::SetTrigger(int id) {
  if (auto name = ParameterName(id); !name.empty()) SetTrigger(name);
}
void Animator::ResetTrigger(int id) {
  if (auto name = ParameterName(id); !name.empty()) ResetTrigger(name);
}
void Animator::SetBool(int id, bool v) {
  if (auto name = ParameterName(id); !name.empty()) SetBool(name, v);
}
void Animator::SetInteger(int id, int v) {
  if (auto name = ParameterName(id); !name.empty()) SetInteger(name, v);
}
void Animator::SetFloat(int id, float v) {
  if (auto name = ParameterName(id); !name.empty()) SetFloat(name, v);
}

int Animator::LayerCount() const { return _rt ? int(_rt->layers.size()) : 0; }

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return {};
  auto& l = _rt->layers[size_t(layer)];
  return AnimatorAccess::Info(l, l.current, _rt.get(), speed);
}

// Outside a cross-fade next.state is -1, so this gives the default info.
AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return {};
  auto& l = _rt->layers[size_t(layer)];
  return AnimatorAccess::Info(l, l.next, _rt.get(), speed);
}

bool Animator::IsInTransition(int layer) const {
  return _rt && layer >= 0 && layer < int(_rt->layers.size()) && _rt->layers[size_t(layer)].next.state >= 0;
}

}  // namespace clay

namespace clay {
namespace {

using RT = Animator::Runtime;

bool ConditionHolds(RT& rt, const AnimatorCondition& c, int param) {
  // An unknown parameter fails the condition in all modes, including IfNot, although it would read
  // as 0 elsewhere.
  if (param < 0) return false;
  auto* p = &rt.params[size_t(param)];
  switch (c.mode) {
    case ConditionMode::If:
      return p->value != 0;
    case ConditionMode::IfNot:
      return p->value == 0;
    case ConditionMode::Greater:
      return p->value > c.threshold;
    case ConditionMode::Less:
      return p->value < c.threshold;
    case ConditionMode::Equals:
      // An exact float comparison: dependable for bools and integers, but a computed float has to
      // hit the threshold exactly.
      return p->value == c.threshold;
    case ConditionMode::NotEqual:
      return p->value != c.threshold;
  }
  return false;
}

// Tells whether the last step reached the exit time. From 1 up it is an absolute time, which stays
// reached once passed: 2.5 means two and a half loops. Below 1 it holds just for the step that
// crosses it, so with 0.75 a step from 1.7 to 1.8 passes and the next, from 1.8 to 1.9, does not.
bool ExitTimeReached(const AnimatorTransition& t, const RT::Playing& p) {
  if (!t.hasExitTime) return true;
  if (t.exitTime >= 1) return p.normalized >= t.exitTime;
  // Below one, the exit time recurs in every loop.
  float prevLoop = std::floor(p.previous), loop = std::floor(p.normalized);
  float prevFrac = p.previous - prevLoop, frac = p.normalized - loop;
  // The step went over a loop boundary. With exit time 0.75, a step from 0.7 to 1.1 passed it
  // before the boundary, while one from 0.9 to 1.1 did not meet it.
  if (loop > prevLoop) return prevFrac < t.exitTime || frac >= t.exitTime;
  return prevFrac < t.exitTime && frac >= t.exitTime;
}

}  // namespace

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return;
  auto& l = _rt->layers[size_t(layer)];
  int s = AnimatorAccess::FindState(l, state);
  // ApplyPendingFades skips an unknown name silently, so the warning has to be given here.
  if (s < 0) {
    LogWarning("Animator on '{}' has no state '{}'", GetObject().Path(), state);
    return;
  }
  CrossFade(state, 0, layer);
  auto& target = l.next.state >= 0 ? l.next : l.current;
  target.normalized = target.previous = normalizedTime;
}

// Turns a hash of a full path or a short name back into the state's name without the layer.
// Sub-machines are not looked at, so the hash overloads reach states alone. When states share a
// short name, the first one wins.
std::string Animator::StateName(int stateHash, int layer) const {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return {};
  auto& l = _rt->layers[size_t(layer)];
  for (auto& st : l.data->states)
    if (StringToHash(l.data->name + "." + st.name) == stateHash ||
        StringToHash(ShortName(st.name)) == stateHash)
      return st.name;
  return {};
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  std::string name = StateName(stateHash, layer);
  if (name.empty()) {
    if (_rt) LogWarning("Animator on '{}' has no state with hash {}", GetObject().Path(), stateHash);
    return;
  }
  Play(name, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float seconds, int layer) {
  std::string name = StateName(stateHash, layer);
  if (name.empty()) {
    if (_rt) LogWarning("Animator on '{}' has no state with hash {}", GetObject().Path(), stateHash);
    return;
  }
  CrossFade(name, seconds, layer);
}

// Converts seconds to normalized time through the state's length, so 0.5 s into a 2 s state
// becomes 0.25. For a blend the length follows the parameter's value at this moment.
void Animator::PlayInFixedTime(std::string_view state, int layer, float fixedTime) {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return;
  auto& l = _rt->layers[size_t(layer)];
  int s = AnimatorAccess::FindState(l, state);
  if (s < 0) {
    LogWarning("Animator on '{}' has no state '{}'", GetObject().Path(), state);
    return;
  }
  float length = AnimatorAccess::StateLength(l, s, _rt.get());
  Play(state, layer, length > 0 ? fixedTime / length : 0);
}

void Animator::PlayInFixedTime(int stateHash, int layer, float fixedTime) {
  std::string name = StateName(stateHash, layer);
  if (name.empty()) {
    if (_rt) LogWarning("Animator on '{}' has no state with hash {}", GetObject().Path(), stateHash);
    return;
  }
  PlayInFixedTime(name, layer, fixedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  if (!_rt || layer < 0 || layer >= int(_rt->layers.size())) return;
  // The request is queued by name, not index, since the controller may be another one by the time
  // it is applied.
  _pendingFades.push_back({std::string(state), seconds, layer});
  // During a frame the fade waits for the next Step, which keeps a callback from changing a
  // layer's states in the middle of StepLayer. Outside a frame it takes effect at once.
  if (!Engine::InFrame() || !Awoken()) ApplyPendingFades();
}

// One layer's frame: move the play heads, fire the events they passed, update behaviours, finish a
// fade that is due, and only then look for a transition.
void Animator::StepLayer(size_t li, float dt, const Ref<Animator>& self) {
  auto* rt = _rt.get();
  auto& l = rt->layers[li];
  if (l.current.state < 0) return;
  auto advance = [&](RT::Playing& p) {
    float len = AnimatorAccess::StateLength(l, p.state, rt);
    p.previous = p.normalized;
    // A step of 0.1 s at speed 2 in a state of 0.5 s adds 0.4. The result may go past 1 even for a
    // clip that does not loop, as exit times count on it.
    p.normalized += dt * AnimatorAccess::StateSpeed(l, p.state, rt, speed) / len;
  };
  advance(l.current);
  if (l.next.state >= 0) {
    advance(l.next);
    l.fadeElapsed += dt;
  }
  FireEvents(l, l.current, self);
  // An event handler may have destroyed the animator or rebuilt the runtime, and then l refers to
  // freed memory. The same check follows the later calls for this reason.
  if (!self || _rt.get() != rt) return;
  if (l.next.state >= 0) FireEvents(l, l.next, self);
  if (!self || _rt.get() != rt) return;
  // During a fade the updates go to the state being left; the new one gets them after it has
  // become current.
  Notify(li, l.current, NotifyKind::Update, self);
  if (!self || _rt.get() != rt) return;

  if (l.next.state >= 0 && l.fadeElapsed >= l.fadeDuration) {
    // The layer is switched before the calls, so behaviours that ask for the current state already
    // see the new one. Its Enter was sent when the fade began, so just Exit and the machine
    // changes remain.
    RT::Playing old = l.current;
    l.current = l.next;
    l.next = {};
    Notify(li, old, NotifyKind::Exit, self);
    if (!self || _rt.get() != rt) return;
    NotifyMachines(li, old.state, l.current.state, self);
    if (!self || _rt.get() != rt) return;
  }
  // No transition is tried during a fade; Play and CrossFade can still cut it short through
  // ApplyPendingFades.
  if (l.next.state >= 0) return;

  for (int pass = 0; pass < 2; ++pass) {
    // Transitions from any state first.
    const std::vector<size_t>& candidates = pass == 0 ? l.fromAny : l.fromState[size_t(l.current.state)];
    for (size_t ti : candidates) {
      auto& t = l.data->transitions[ti];
      bool fromAny = pass == 0;
      // With neither a condition nor an exit time it would fire at once on each step, so it is
      // passed over.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      const std::vector<int>& params = l.conditionParams[ti];
      bool ok = ExitTimeReached(t, l.current);
      for (size_t c = 0; c < t.conditions.size(); ++c)
        ok = ok && ConditionHolds(*rt, t.conditions[c], params[c]);
      if (!ok) continue;
      // The target is looked up only for a transition that would fire.
      int to = AnimatorAccess::FindState(l, t.to);
      if (to < 0) continue;
      // Without this, a condition that stays true, such as a bool, would restart the target again
      // and again. A transition listed under the state itself may lead back to it freely.
      if (fromAny && to == l.current.state && !t.canTransitionToSelf) continue;
      // Triggers are spent only here, once the transition is certain, so one that fails on another
      // condition leaves them set. Layers step in order, so a trigger used in two layers goes to
      // the first whose transition fires.
      for (int p : params)
        if (p >= 0 && rt->params[size_t(p)].type == ParameterType::Trigger) rt->params[size_t(p)].value = 0;
      // A duration that is not fixed is a share of the state being left: 0.25 of a 2 s state fades
      // for 0.5 s.
      float len = AnimatorAccess::StateLength(l, l.current.state, rt);
      StartTransition(li, to, t.fixedDuration ? t.duration : t.duration * len, self);
      return;
    }
  }
}

// With no duration the change is a cut: Exit, machine callbacks and Enter run here in that order.
// With one, only Enter runs now and StepLayer sends the rest when the fade is over.
void Animator::StartTransition(size_t li, int to, float seconds, const Ref<Animator>& self) {
  auto* rt = _rt.get();
  auto& l = rt->layers[li];
  if (seconds <= 0) {
    RT::Playing old = l.current;
    // Set before the calls so that callbacks see the new state; the old play head is kept aside
    // for the Exit info.
    l.current = {to, 0, 0};
    l.next = {};
    if (old.state >= 0) Notify(li, old, NotifyKind::Exit, self);
    if (!self || _rt.get() != rt) return;
    NotifyMachines(li, old.state, to, self);
    if (!self || _rt.get() != rt) return;
    Notify(li, l.current, NotifyKind::Enter, self);
    return;
  }
  l.next = {to, 0, 0};
  l.fadeDuration = seconds;
  l.fadeElapsed = 0;
  Notify(li, l.next, NotifyKind::Enter, self);
}

// Carries out queued requests in order, so with several cuts for one layer the last one stands.
void Animator::ApplyPendingFades() {
  if (!_rt) return;
  Ref<Animator> self(this);
  // The queue is emptied before working through it because callbacks may queue more requests,
  // which would otherwise change the list under this loop.
  auto fades = std::move(_pendingFades);
  _pendingFades.clear();
  for (auto& f : fades) {
    // CrossFade checked the layer when queuing, but a controller set since then may have fewer
    // layers.
    if (f.layer >= int(_rt->layers.size())) continue;
    auto& l = _rt->layers[size_t(f.layer)];
    int s = AnimatorAccess::FindState(l, f.state);
    if (s < 0) continue;
    if (l.next.state >= 0) {
      // A jump during a cross-fade completes the fade first.
      RT::Playing old = l.current;
      l.current = l.next;
      l.next = {};
      Notify(size_t(f.layer), old, NotifyKind::Exit, self);
      if (!self) return;
    }
    StartTransition(size_t(f.layer), s, f.seconds, self);
    if (!self) return;
  }
}

// Tells the behaviours on one state, then the StateExited listeners if it is an exit. It does
// nothing for a play head without a state.
void Animator::Notify(size_t li, const RT::Playing& p, NotifyKind kind, const Ref<Animator>& self) {
  bool tellExit = kind == NotifyKind::Exit && !StateExited.Empty();
  if (p.state < 0 || (_behaviours.empty() && !tellExit)) return;
  auto* rt = _rt.get();
  auto& l = rt->layers[li];
  // Called for every layer every frame: the state's info is built only when a behaviour sits on it, or
  // when someone listens for its exit.
  static const std::vector<size_t> kNone;
  const std::vector<size_t>& on =
      size_t(p.state) < l.behaviours.size() ? l.behaviours[size_t(p.state)] : kNone;
  if (on.empty() && !tellExit) return;
  // Worked out once before the calls, so a parameter set by one behaviour does not alter the
  // length or speed given to the next.
  AnimatorStateInfo info = AnimatorAccess::Info(l, p, rt, speed);
  // A behaviour that gives the animator another controller ends the calls to the old one's behaviours.
  for (size_t k = 0; k < on.size() && self && _rt.get() == rt; ++k) {
    auto& b = _behaviours[on[k]];
    Guard([&] { return fmt::format("state behaviour of '{}' on '{}'", info.fullPath, GetObject().Path()); },
          [&] {
            if (kind == NotifyKind::Enter) b.instance->OnStateEnter(*this, info, int(li));
            if (kind == NotifyKind::Update) b.instance->OnStateUpdate(*this, info, int(li));
            if (kind == NotifyKind::Exit) b.instance->OnStateExit(*this, info, int(li));
          });
  }
  if (tellExit && self && _rt.get() == rt) StateExited.Emit(info, int(li));
}

// Compares the innermost machines of the two states. "Combat.Slash" to "Combat.Stab" stays in
// "Combat" and calls nothing; "Combat.Slash" to "Idle" calls the exit of "Combat" and no enter,
// since "Idle" is in no machine.
void Animator::NotifyMachines(size_t li, int from, int to, const Ref<Animator>& self) {
  auto& l = _rt->layers[li];
  std::string_view a = from >= 0 ? MachineOf(l.data->states[size_t(from)].name) : std::string_view();
  std::string_view b = to >= 0 ? MachineOf(l.data->states[size_t(to)].name) : std::string_view();
  if (a == b) return;
  std::string layerPrefix = l.data->name + ".";
  for (size_t i = 0; i < _behaviours.size() && self; ++i) {
    auto& beh = _behaviours[i];
    if (!a.empty() && beh.owner == layerPrefix + std::string(a))
      Guard("state machine exit", [&] { beh.instance->OnStateMachineExit(*this, StringToHash(beh.owner)); });
    if (!self) return;
    if (!b.empty() && beh.owner == layerPrefix + std::string(b))
      Guard("state machine enter",
            [&] { beh.instance->OnStateMachineEnter(*this, StringToHash(beh.owner)); });
  }
}

// Sends the clip events between the play head's last two positions to the object. Blend states
// fire none, and neither does a step that did not move.
void Animator::FireEvents(RT::Layer& l, const RT::Playing& p, const Ref<Animator>& self) {
  auto& st = l.data->states[size_t(p.state)];
  const AnimationClip* clip = st.blend.empty() ? l.clips[size_t(p.state)].get() : nullptr;
  if (!clip || clip->events.empty() || p.normalized == p.previous) return;
  float len = clip->length > 0 ? clip->length : 1;
  float lo = std::min(p.previous, p.normalized), hi = std::max(p.previous, p.normalized);
  bool loops = clip->loop;
  // Each event fires once for every loop whose instant the play head crossed this step.
  for (float loop = loops ? std::floor(lo) : 0; loop <= (loops ? std::floor(hi) : 0); ++loop) {
    for (auto& e : clip->events) {
      // In a 2 s looping clip, an event at 0.5 s sits at 0.25. A step from 0.9 to 1.3 tries loop 0
      // at 0.25, which is outside, and loop 1 at 1.25, which fires.
      float at = loop + e.time / len;
      // The span leaves out its start and includes its end, in the direction of play, so an event
      // exactly where one step ends is not fired again by the next.
      bool crossed = p.normalized > p.previous ? (at > lo && at <= hi) : (at >= lo && at < hi);
      // The open start would miss an event at time 0 when the state begins playing, so that case
      // is let in here.
      if (p.previous == 0 && p.normalized > 0 && at == 0) crossed = true;
      if (!crossed) continue;
      // A copy for the listeners: one of them may change the controller and free the clip.
      AnimationEvent fired = EventFired.Empty() ? AnimationEvent{} : e;
      GetObject().SendMessage(e.function, e.parameter);
      if (!self) return;
      if (!fired.function.empty()) {
        EventFired.Emit(fired);
        if (!self) return;
      }
    }
  }
}

// Gathers weighted samples from all layers first and writes to the objects afterwards, so a
// property driven by several clips is set once per frame.
void Animator::SamplePose() {
  auto* rt = _rt.get();
  rt->acc.assign(rt->bindings.size(), 0.f);
  rt->weight.assign(rt->bindings.size(), 0.f);
  auto sampleClip = [&](const std::shared_ptr<const AnimationClip>& clip, float normalized, float w) {
    if (!clip || w <= 0) return;
    auto& idx = CurveBindings(*clip);
    // Bindings are made the first time a clip plays; make room for new ones.
    rt->acc.resize(rt->bindings.size(), 0.f);
    rt->weight.resize(rt->bindings.size(), 0.f);
    float len = clip->length > 0 ? clip->length : 1;
    // Subtracting the floor also wraps backward play: -0.25 becomes 0.75. A clip that does not
    // loop holds its first or last pose outside the range.
    float t =
        clip->loop ? (normalized - std::floor(normalized)) * len : std::clamp(normalized, 0.f, 1.f) * len;
    for (size_t i = 0; i < clip->curves.size(); ++i) {
      int b = idx[i];
      // The curve's target object was not found.
      if (b < 0) continue;
      rt->acc[size_t(b)] += w * clip->curves[i].Evaluate(t);
      rt->weight[size_t(b)] += w;
    }
  };
  for (auto& l : rt->layers) {
    if (l.current.state < 0) continue;
    // Goes from 0 to 1 over the fade: 0.1 s into 0.4 s gives 0.25, so the current state counts
    // 0.75 and the next one 0.25.
    float fade =
        l.next.state >= 0 && l.fadeDuration > 0 ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.f, 1.f) : 0;
    auto samplePlaying = [&](const RT::Playing& p, float w) {
      auto& st = l.data->states[size_t(p.state)];
      if (st.blend.empty()) {
        sampleClip(l.clips[size_t(p.state)], p.normalized, w);
      } else {
        // The children are sampled at the same normalized time, so clips of different lengths stay
        // in phase.
        auto weights = AnimatorAccess::BlendWeights(l, p.state, rt);
        for (size_t i = 0; i < weights.size(); ++i)
          sampleClip(l.blendClips[size_t(p.state)][i], p.normalized, w * weights[i]);
      }
    };
    samplePlaying(l.current, 1 - fade);
    if (l.next.state >= 0) samplePlaying(l.next, fade);
  }
  // Apply: unanimated channels keep the rest pose.
  for (auto& ob : rt->objects) {
    Object* o = ob.object.Get();
    if (!o) continue;
    auto value = [&](int channel, float rest) {
      int b = ob.channel[channel];
      if (b < 0) return rest;
      float w = rt->weight[size_t(b)];
      // The rest value fills the weight that is missing. A sum of 2.5 at weight 0.25 with rest 2
      // gives 2.5 + 1.5 = 4. At full weight the rest has no part.
      return w <= 0 ? rest : rt->acc[size_t(b)] + rest * std::max(0.f, 1 - w);
    };
    Transform& t = o->GetTransform();
    // The setters take whole vectors, so one bound axis makes its group be written and the other
    // axes go back to rest, over changes made elsewhere. A group without bound curves is left to
    // other code.
    bool anyPos = ob.channel[0] >= 0 || ob.channel[1] >= 0 || ob.channel[2] >= 0;
    bool anyRot = ob.channel[3] >= 0 || ob.channel[4] >= 0 || ob.channel[5] >= 0;
    bool anyScale = ob.channel[6] >= 0 || ob.channel[7] >= 0 || ob.channel[8] >= 0;
    if (anyPos)
      t.SetLocalPosition(
          {value(0, ob.restPosition.x), value(1, ob.restPosition.y), value(2, ob.restPosition.z)});
    if (anyRot)
      t.SetLocalEulerAngles({value(3, ob.restEuler.x), value(4, ob.restEuler.y), value(5, ob.restEuler.z)});
    if (anyScale)
      t.SetLocalScale({value(6, ob.restScale.x), value(7, ob.restScale.y), value(8, ob.restScale.z)});
    // A flag cannot be mixed, so the weighted mean decides: on at weight 0.6 against off at 0.4
    // gives 0.6, which is active. With no weight the flag is left as it is.
    if (ob.active >= 0 && rt->weight[size_t(ob.active)] > 0)
      o->SetActive(rt->acc[size_t(ob.active)] / rt->weight[size_t(ob.active)] > 0.5f);
  }
  for (size_t bi = 0; bi < rt->bindings.size(); ++bi) {
    auto& b = rt->bindings[bi];
    // Transform and active bindings were handled above. Unlike a transform channel, a component
    // value that nothing drives this frame is not set back to rest.
    if (b.floatBinding < 0 || rt->weight[bi] <= 0) continue;
    auto& fb = rt->floats[size_t(b.floatBinding)];
    Object* o = fb.object.Get();
    if (!o) continue;
    float v = rt->acc[bi] + fb.rest * std::max(0.f, 1 - rt->weight[bi]);
    // The first component that accepts the property gets the value, and the search ends there.
    for (auto& c : o->Components())
      if (auto* target = ComponentAs<IAnimatedFloat>(c.get());
          target && target->SetAnimatedFloat(fb.property, v))
        break;
  }
}

// Gives, for each curve of the clip in order, its binding index or -1. The work is done at the
// clip's first sampling and then reused for as long as this runtime lives.
const std::vector<int>& Animator::CurveBindings(const AnimationClip& clip) {
  auto* rt = _rt.get();
  auto it = rt->curveBindings.find(&clip);
  if (it != rt->curveBindings.end()) return it->second;
  std::vector<int> idx;
  for (auto& curve : clip.curves) {
    auto key = std::make_pair(curve.path, curve.property);
    if (auto found = rt->bindingIndex.find(key); found != rt->bindingIndex.end()) {
      idx.push_back(found->second);
      continue;
    }
    Object* target = curve.path.empty() ? &GetObject() : GetObject().FindChild(curve.path);
    // The -1 is cached with the clip, so a child added later under this path is not picked up for
    // it until the runtime is rebuilt.
    if (!target) {
      idx.push_back(-1);
      continue;
    }
    RT::Binding binding;
    int channel = ChannelOf(curve.property);
    if (channel >= 0 || curve.property == "active") {
      int oi = -1;
      for (size_t i = 0; i < rt->objects.size(); ++i)
        if (rt->objects[i].object.Get() == target) oi = int(i);
      // The first curve on this object: the rest pose is read before this runtime has written to
      // its transform, and later curves on it reuse the entry.
      if (oi < 0) {
        RT::ObjectBinding ob;
        ob.object = target;
        Transform& t = target->GetTransform();
        ob.restPosition = t.LocalPosition();
        ob.restEuler = t.LocalEulerAngles();
        ob.restScale = t.LocalScale();
        ob.restActive = target->ActiveSelf();
        std::fill(std::begin(ob.channel), std::end(ob.channel), -1);
        rt->objects.push_back(ob);
        oi = int(rt->objects.size()) - 1;
      }
      binding.object = oi;
      binding.channel = channel;
      binding.isActive = channel < 0;
      // The index the binding will have once it is pushed below, so nothing else may be added to
      // bindings in between.
      int bi = int(rt->bindings.size());
      if (channel >= 0)
        rt->objects[size_t(oi)].channel[channel] = bi;
      else
        rt->objects[size_t(oi)].active = bi;
    } else {
      // The rest value comes from the first component that knows the property and stays 0 if none
      // does.
      RT::FloatBinding fb{target, curve.property, 0};
      for (auto& c : target->Components())
        if (auto* a = dynamic_cast<IAnimatedFloat*>(c.get());
            a && a->GetAnimatedFloat(curve.property, fb.rest))
          break;
      rt->floats.push_back(fb);
      binding.floatBinding = int(rt->floats.size()) - 1;
    }
    rt->bindings.push_back(binding);
    rt->bindingIndex[key] = int(rt->bindings.size()) - 1;
    idx.push_back(int(rt->bindings.size()) - 1);
  }
  // References to unordered_map elements survive later insertions, so the caller may keep using
  // this one.
  return rt->curveBindings.emplace(&clip, std::move(idx)).first->second;
}

// Fades requested since the last step start first, so their states advance in this same step. The
// pose comes last and reflects what callbacks and transitions changed.
void Animator::Step(float dt) {
  if (!_rt || _rt->layers.empty()) return;
  Ref<Animator> self(this);
  ApplyPendingFades();
  if (!self) return;
  // The layer count is read again on each turn because a callback may have put in a controller
  // with fewer layers.
  for (size_t li = 0; li < _rt->layers.size(); ++li) {
    StepLayer(li, dt, self);
    if (!self || !_rt) return;
  }
  SamplePose();
}

void Animator::OnEnable() {
  // Before the first Build there is no runtime and Reset does nothing.
  if (_wasDeactivated) Reset();
  _wasDeactivated = false;
  LiveAnimators().emplace_back(this);
}

void Animator::OnDisable() {
  // Disabling holds the pose; the object going inactive resets the state when it comes back.
  if (!GetObject().ActiveInHierarchy()) _wasDeactivated = true;
  auto& live = LiveAnimators();
  // Also clears out entries whose animator no longer exists.
  std::erase_if(live, [this](const Ref<Animator>& r) { return r.Get() == this || !r; });
}

void RegisterAnimationTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterEnum<KeyInterpolation>(m, "Clay.KeyInterpolation");
  RegisterEnum<ParameterType>(m, "Clay.AnimatorParameterType");
  RegisterEnum<ConditionMode>(m, "Clay.AnimatorConditionMode");
  Register<Keyframe>(m, "Clay.Keyframe");
  Register<AnimationCurve>(m, "Clay.AnimationCurve");
  Register<AnimationEvent>(m, "Clay.AnimationEvent");
  Register<AnimationClip>(m, "Clay.AnimationClip");
  Register<AnimatorParameter>(m, "Clay.AnimatorParameter");
  Register<AnimatorCondition>(m, "Clay.AnimatorCondition");
  Register<AnimatorTransition>(m, "Clay.AnimatorTransition");
  Register<BlendChild>(m, "Clay.BlendChild");
  Register<AnimatorState>(m, "Clay.AnimatorState");
  Register<AnimatorSubMachine>(m, "Clay.AnimatorSubMachine");
  Register<AnimatorLayer>(m, "Clay.AnimatorLayer");
  Register<AnimatorController>(m, "Clay.AnimatorController");
  RegisterComponent<Animator>(m, "Clay.Animator");
  RegisterDataAssetType<AnimationClip>();
  RegisterDataAssetType<AnimatorController>();
  // An animator's controller and the clips of its states are read ahead with the templates that hold it.
  RegisterNamedAssetField("Clay.Animator", "controller", typeid(AnimatorController), [](const void* asset) {
    std::vector<NamedAsset> clips;
    for (const AnimatorLayer& layer : static_cast<const AnimatorController*>(asset)->layers)
      for (const AnimatorState& state : layer.states) {
        if (!state.clip.empty()) clips.push_back({typeid(AnimationClip), state.clip});
        for (const BlendChild& child : state.blend)
          if (!child.clip.empty()) clips.push_back({typeid(AnimationClip), child.clip});
      }
    return clips;
  });
  // Calling the function again must not add a second system, which would step each animator twice
  // a frame.
  static bool stepping = false;
  if (!stepping) {
    stepping = true;
    Engine::AddSystem(FramePhase::Animation, [] {
      auto live = LiveAnimators();  // a callback may enable or disable animators
      for (auto& ref : live) {
        Animator* a = ref.Get();
        // Checked just before the animator's turn, since a callback of an earlier one may have
        // destroyed or disabled it after the copy was made.
        if (!a || !a->IsActiveAndEnabled()) continue;
        float dt = a->unscaledTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        Guard([&] { return fmt::format("Animator on '{}'", a->GetObject().Path()); }, [&] { a->Step(dt); });
      }
    });
  }
}

}  // namespace clay
