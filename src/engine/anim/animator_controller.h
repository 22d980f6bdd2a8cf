#pragma once
// The state machine an Animator runs: parameters, layers of states with clips or a one-dimensional blend,
// sub-machines (a state named "待机.呼吸" lies in the sub-machine "待机"), and transitions with
// conditions, exit times and cross-fades. A data asset, baked from a short description.
#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace clay {

enum class ParameterType { Float, Int, Bool, Trigger };
BOOST_DESCRIBE_ENUM(ParameterType, Float, Int, Bool, Trigger)

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
BOOST_DESCRIBE_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float defaultValue = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (name, type, defaultValue))

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (parameter, mode, threshold))

struct AnimatorTransition {
  std::string from;  // a state, or "" for any state
  std::string to;    // a state, or a sub-machine (its default state)
  bool hasExitTime = false;
  float exitTime = 1;  // normalised
  float duration = 0.1f;
  bool fixedDuration = true;         // seconds; otherwise a fraction of the source state's length
  bool canTransitionToSelf = false;  // for transitions from any state
  std::vector<AnimatorCondition> conditions;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (),
                      (from, to, hasExitTime, exitTime, duration, fixedDuration, canTransitionToSelf,
                       conditions))

struct BlendChild {
  std::string clip;
  float threshold = 0;
};
BOOST_DESCRIBE_STRUCT(BlendChild, (), (clip, threshold))

struct AnimatorState {
  std::string name;  // path within the layer, sub-machines joined by '.'
  std::string clip;  // asset path of the clip
  std::string blendParameter;
  std::vector<BlendChild> blend;  // a one-dimensional blend, when not empty
  float speed = 1;
  std::string speedParameter;
  std::string tag;
  std::vector<std::string> behaviours;  // state behaviour types attached to this state
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (),
                      (name, clip, blendParameter, blend, speed, speedParameter, tag, behaviours))

struct AnimatorSubMachine {
  std::string path;          // within the layer ("待机")
  std::string defaultState;  // full state name; empty: its first state
  std::vector<std::string> behaviours;
};
BOOST_DESCRIBE_STRUCT(AnimatorSubMachine, (), (path, defaultState, behaviours))

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  float weight = 1;
  std::vector<AnimatorState> states;
  std::vector<AnimatorSubMachine> machines;
  std::vector<AnimatorTransition> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimatorLayer, (), (name, defaultState, weight, states, machines, transitions))

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (name, parameters, layers))

/// The hash of a state's full path, as callbacks and comparisons use it.
int StringToHash(std::string_view text);

}  // namespace clay
