#pragma once
// What the keyframe player animates, one small strategy a property: it reads a key's text (an
// arithmetic expression over the animation's variables, "x|y|z" for a vector), blends two values, writes
// the result to an object and reads the current value back. `SimpleAnimationCurveGen` samples the Bezier
// easing between two keys once, so that easing at play time is a table look-up.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Tovaro::Orn {

enum class SimpleAnimationProps : int32_t { Position = 0, Rotation = 1, Scale = 2, Alpha = 3 };
BOOST_DESCRIBE_ENUM(SimpleAnimationProps, Position, Rotation, Scale, Alpha)
enum class SimpleAnimationPropValType : int32_t { Vector3 = 0, Float = 1, Int = 2, String = 3 };
BOOST_DESCRIBE_ENUM(SimpleAnimationPropValType, Vector3, Float, Int, String)

struct SimpleAnimationDataPair {
  std::string key;
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(SimpleAnimationDataPair, (), (key, value))

/// One key: its value's text, its frame, and the easing handles towards its neighbours.
struct SimpleAnimationFrame {
  std::string rawValue;
  int frameIndex = 0;
  glm::vec2 curveHandleLeft{-0.5f, 0};
  glm::vec2 curveHandleRight{0.5f, 0};
};
BOOST_DESCRIBE_STRUCT(SimpleAnimationFrame, (), (rawValue, frameIndex, curveHandleLeft, curveHandleRight))

/// A value as a property yields it: a vector, or a float in x.
struct SimpleAnimationValue {
  SimpleAnimationPropValType type = SimpleAnimationPropValType::Float;
  glm::vec3 v{0};
  static SimpleAnimationValue Float(float f) { return {SimpleAnimationPropValType::Float, {f, 0, 0}}; }
  static SimpleAnimationValue Vector(glm::vec3 v) { return {SimpleAnimationPropValType::Vector3, v}; }
};

/// A component that takes alpha itself.
class ISimpleAnimiationAlphaAdaptor {
 public:
  virtual ~ISimpleAnimiationAlphaAdaptor() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

class ISimpleAnimationProperty {
 public:
  virtual ~ISimpleAnimationProperty() = default;
  /// The key text for component values (for authoring).
  virtual std::string GetRawValue(const std::vector<std::string>& values) const = 0;
  virtual std::vector<std::string> ExtractRawValues(const std::string& rawValue) const = 0;
  virtual SimpleAnimationValue GetValue(const std::string& rawValue,
                                        const std::vector<SimpleAnimationDataPair>& vars) const = 0;
  virtual SimpleAnimationPropValType ValueType() const = 0;
  virtual void ApplyTo(clay::Object& go, const SimpleAnimationValue& val) const = 0;
  /// val0 + (val1 - val0) x t, not clamped.
  virtual void ApplyTo(clay::Object& go, const SimpleAnimationValue& val0, const SimpleAnimationValue& val1,
                       float t) const = 0;
  virtual std::vector<float> ReadFrom(clay::Object& go) const = 0;
};

struct SimpleAnimationPropertyMapping {
  /// The shared strategy of each property.
  static const ISimpleAnimationProperty& Of(SimpleAnimationProps prop);
};

struct SimpleAnimationPropertyUtil {
  /// The expression's value with these variables; 0, logged, when it cannot be evaluated. Two
  /// variables of one name are an error of the data and throw.
  static float Evaluate(const std::string& exp, const std::vector<SimpleAnimationDataPair>& vars);
  /// A digit followed by digits and points, anywhere in `val`.
  static bool IsNumber(const std::string& val);
  static bool TryGetVal(const std::string& key, const std::vector<SimpleAnimationDataPair>& vars, float& val);
};

/// Easing samples of one property: for each key's frame, (time, eased) pairs up to the next key.
using SimpleAnimationCurves = std::map<int, std::vector<glm::vec2>>;
using SimpleAnimationCurveCache = std::map<SimpleAnimationProps, SimpleAnimationCurves>;

struct SimpleAnimationData;
struct SimpleAnimationCurveGen {
  /// The full cache of `data`; throws on a second track of one property or two key pairs of one frame.
  static SimpleAnimationCurveCache Generate(const SimpleAnimationData& data);
  /// Two samples a frame of the gap between `a` and `b`; empty when they are less than a frame apart.
  static std::vector<glm::vec2> GeneratePartial(const SimpleAnimationFrame& a, const SimpleAnimationFrame& b);
  static glm::vec2 CalcBezier(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);
  static float CubicBezier(float a, float b, float c, float d, float t);
};

}  // namespace Tovaro::Orn
