#pragma once
// Animation clips: curves that drive properties of objects below the animator, and named events.
// Properties: "position.x|y|z", "rotation.x|y|z" (Euler degrees), "scale.x|y|z", "active", and any other
// name that a component on the target takes through IAnimatedFloat ("blend.Blink", "material._Transition",
// "fov"). Clips are data assets, written in content as short descriptions and baked.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/box.h"

namespace clay {

enum class KeyInterpolation { Smooth, Linear, Constant };
BOOST_DESCRIBE_ENUM(KeyInterpolation, Smooth, Linear, Constant)

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  KeyInterpolation interpolation = KeyInterpolation::Smooth;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent, interpolation))

struct AnimationCurve {
  std::string path;      // object below the animator ("" is the animator's own object)
  std::string property;  // see above
  std::vector<Keyframe> keys;
  float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(AnimationCurve, (), (path, property, keys))

struct AnimationEvent {
  float time = 0;
  std::string function;  // a message of a component on the animator's object
  Box parameter;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (time, function, parameter))

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // sorted by time
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (name, length, loop, curves, events))

/// A component that takes animated values other than its transform (renderers, cameras, lights).
class IAnimatedFloat {
 public:
  virtual ~IAnimatedFloat() = default;
  /// Applies the value; returns false when the property is not one of its own.
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
  /// The current value, used as the rest pose when a clip starts driving it.
  virtual bool GetAnimatedFloat(std::string_view property, float& value) const = 0;
};

}  // namespace clay
