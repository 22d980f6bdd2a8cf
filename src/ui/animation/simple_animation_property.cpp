/*
 * Turns key text into values, blends them, writes them to an object or reads them back, and
 * prepares the easing samples between keys. The path runs from
 * `SimpleAnimationPropertyMapping::Of` to a strategy, whose `GetValue` sends text through
 * `Evaluate` and whose blending `ApplyTo` ends in the write for that property. The float and
 * vector bases own the text format and the blend, and the concrete classes do the reading and
 * writing. `Generate` stands apart from that path: it needs the key frames and handles, not the
 * key text.
 */
#include "ui/animation/simple_animation_property.h"

#include <memory>
#include <regex>
#include <stdexcept>

#include "engine/graphics/renderers.h"
#include "engine/ui/graphic.h"
#include "framework/core/expression/mathematical_expression.h"
#include "framework/core/log/ulog.h"
#include "ui/animation/simple_animation.h"

namespace Tovaro::Orn {

namespace {

// Picks the first component, in the object's order, that implements the adaptor interface and is
// not already due for destruction. Null tells the alpha property to try a graphic or a renderer
// instead.
ISimpleAnimiationAlphaAdaptor* AdaptorOf(clay::Object& go) {
  for (const auto& c : go.Components())
    if (auto* adaptor = dynamic_cast<ISimpleAnimiationAlphaAdaptor*>(c.get());
        adaptor && !c->DestroyPending())
      return adaptor;
  return nullptr;
}

// Each component moves in a straight line and t may leave 0 to 1, so an eased overshoot survives:
// 10 to 20 at t = 1.2 gives 22. The result takes its type from `a`, and `Take` later checks that
// type.
SimpleAnimationValue Blend(const SimpleAnimationValue& a, const SimpleAnimationValue& b, float t) {
  return {a.type, a.v + (b.v - a.v) * t};
}

class SimpleAnimationPropertyFloat : public ISimpleAnimationProperty {
 public:
  using ISimpleAnimationProperty::ApplyTo;
  std::string GetRawValue(const std::vector<std::string>& values) const override {
    if (values.size() != 1) throw std::out_of_range("values");
    return values[0];
  }
  // Exactly one part comes back, which is the count `GetRawValue` insists on.
  std::vector<std::string> ExtractRawValues(const std::string& raw) const override {
    return {raw.empty() ? std::string("0") : raw};
  }
  SimpleAnimationValue GetValue(const std::string& raw,
                                const std::vector<SimpleAnimationDataPair>& vars) const override {
    return SimpleAnimationValue::Float(SimpleAnimationPropertyUtil::Evaluate(raw, vars));
  }
  SimpleAnimationPropValType ValueType() const override { return SimpleAnimationPropValType::Float; }
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& a, const SimpleAnimationValue& b,
               float t) const override {
    // Calls the two-argument overload, which the using-declaration keeps visible beside this one;
    // virtual dispatch then reaches the concrete property's write.
    ApplyTo(go, Blend(a, b, t));
  }

 protected:
  // Checks the type first, so a vector handed to a float property throws instead of passing its x
  // off as the number.
  static float Take(const SimpleAnimationValue& val) {
    if (val.type != SimpleAnimationPropValType::Float) throw std::invalid_argument("val");
    return val.v.x;
  }
};

class SimpleAnimationPropertyVector3 : public ISimpleAnimationProperty {
 public:
  using ISimpleAnimationProperty::ApplyTo;
  std::string GetRawValue(const std::vector<std::string>& values) const override {
    if (values.size() != 3) throw std::out_of_range("values");
    return values[0] + "|" + values[1] + "|" + values[2];
  }
  std::vector<std::string> ExtractRawValues(const std::string& raw) const override {
    if (raw.empty()) return {"", "", ""};
    std::vector<std::string> parts;
    size_t start = 0;
    // Each bar closes one part and `start` moves past it; the text after the last bar is added
    // below. "1|a+2|3" gives "1", "a+2" and "3", while "1||3" keeps an empty middle part, so
    // positions do not shift.
    for (size_t bar; (bar = raw.find('|', start)) != std::string::npos; start = bar + 1)
      parts.push_back(raw.substr(start, bar - start));
    parts.push_back(raw.substr(start));
    // Any other count is refused here, which lets `GetValue` index 0 to 2 unchecked.
    if (parts.size() != 3) throw std::out_of_range("rawValue");
    return parts;
  }
  SimpleAnimationValue GetValue(const std::string& raw,
                                const std::vector<SimpleAnimationDataPair>& vars) const override {
    // Handled before splitting, because empty text would otherwise become three empty expressions
    // for `Evaluate`.
    if (raw.empty()) return SimpleAnimationValue::Vector(glm::vec3(0));
    auto parts = ExtractRawValues(raw);
    glm::vec3 v;
    // Parts are evaluated one by one, so a part that fails becomes 0 and the other two keep their
    // values.
    for (int i = 0; i < 3; ++i) v[i] = SimpleAnimationPropertyUtil::Evaluate(parts[i], vars);
    return SimpleAnimationValue::Vector(v);
  }
  SimpleAnimationPropValType ValueType() const override { return SimpleAnimationPropValType::Vector3; }
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& a, const SimpleAnimationValue& b,
               float t) const override {
    ApplyTo(go, Blend(a, b, t));
  }

 protected:
  static glm::vec3 Take(const SimpleAnimationValue& val) {
    if (val.type != SimpleAnimationPropValType::Vector3) throw std::invalid_argument("val");
    return val.v;
  }
  static std::vector<float> Floats(glm::vec3 v) { return {v.x, v.y, v.z}; }
};

class SimpleAnimationPropertyPosition : public SimpleAnimationPropertyVector3 {
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& val) const override {
    go.GetTransform().SetLocalPosition(Take(val));
  }
  using SimpleAnimationPropertyVector3::ApplyTo;
  std::vector<float> ReadFrom(clay::Object& go) const override {
    return Floats(go.GetTransform().LocalPosition());
  }
};

// Angles blend component by component, not along the shortest turn: halfway from 350 to 10 the
// angle written is 180.
class SimpleAnimationPropertyRotation : public SimpleAnimationPropertyVector3 {
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& val) const override {
    go.GetTransform().SetLocalEulerAngles(Take(val));
  }
  using SimpleAnimationPropertyVector3::ApplyTo;
  std::vector<float> ReadFrom(clay::Object& go) const override {
    return Floats(go.GetTransform().LocalEulerAngles());
  }
};

class SimpleAnimationPropertyScale : public SimpleAnimationPropertyVector3 {
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& val) const override {
    go.GetTransform().SetLocalScale(Take(val));
  }
  using SimpleAnimationPropertyVector3::ApplyTo;
  std::vector<float> ReadFrom(clay::Object& go) const override {
    return Floats(go.GetTransform().LocalScale());
  }
};

/// Alpha goes, in this order, to an adaptor, a UI graphic's colour, or a renderer's own material.
class SimpleAnimationPropertyAlpha : public SimpleAnimationPropertyFloat {
  void ApplyTo(clay::Object& go, const SimpleAnimationValue& val) const override {
    float alpha = Take(val);
    // The first target found wins and the rest are left alone, so an adaptor takes over even on an
    // object that also has a graphic.
    if (auto* adaptor = AdaptorOf(go)) return adaptor->SetAlpha(alpha);
    if (auto* graphic = go.GetComponent<clay::Graphic>()) {
      graphic->color.w = alpha;
      return;
    }
    if (auto* renderer = go.GetComponent<clay::MeshRenderer>()) {
      auto& material = renderer->GetMaterial();
      // Only w changes: red, green and blue are read and written back as they were. A material
      // with neither property falls through to the warning.
      if (material.HasVector("_Color")) {
        glm::vec4 c = material.GetColor("_Color");
        material.SetColor("_Color", glm::vec4(c.x, c.y, c.z, alpha));
        return;
      }
      if (material.HasFloat("_Alpha")) return material.SetFloat("_Alpha", alpha);
    }
    ULog::Warning("找不到可设置Alpha的组件！");
  }
  using SimpleAnimationPropertyFloat::ApplyTo;
  // Searches in the same order as `ApplyTo`, so it reads the value that a write would change. Keep
  // the two orders in step.
  std::vector<float> ReadFrom(clay::Object& go) const override {
    if (auto* adaptor = AdaptorOf(go)) return {adaptor->GetAlpha()};
    if (auto* graphic = go.GetComponent<clay::Graphic>()) return {graphic->color.w};
    if (auto* renderer = go.GetComponent<clay::MeshRenderer>()) {
      auto& material = renderer->GetMaterial();
      if (material.HasVector("_Color")) return {material.GetColor("_Color").w};
      if (material.HasFloat("_Alpha")) return {material.GetFloat("_Alpha")};
    }
    ULog::Error("找不到可读取Alpha的组件！");
    // Still one element, like the other branches, so a caller can read index 0 in each case.
    return {0};
  }
};

}  // namespace

// The instances are built on the first call and live until the program ends, so the returned
// reference stays valid. They have no fields, so players can share them.
const ISimpleAnimationProperty& SimpleAnimationPropertyMapping::Of(SimpleAnimationProps prop) {
  static const SimpleAnimationPropertyPosition position;
  static const SimpleAnimationPropertyRotation rotation;
  static const SimpleAnimationPropertyScale scale;
  static const SimpleAnimationPropertyAlpha alpha;
  switch (prop) {
    case SimpleAnimationProps::Position:
      return position;
    case SimpleAnimationProps::Rotation:
      return rotation;
    case SimpleAnimationProps::Scale:
      return scale;
    case SimpleAnimationProps::Alpha:
      return alpha;
  }
  // Reached by a number outside the enum, for example 7 cast to it.
  throw std::out_of_range("SimpleAnimationProps " + std::to_string(int(prop)));
}

float SimpleAnimationPropertyUtil::Evaluate(const std::string& exp,
                                            const std::vector<SimpleAnimationDataPair>& vars) {
  static MathematicalExpression expression(true);
  static MathematicalExpression::VarValues map;
  // The map outlives the call, so it is emptied first; otherwise variables of the previous call
  // would stay visible and repeated names would look like duplicates.
  map.clear();
  // This loop stands outside the try below, so a duplicate name reaches the caller, while an
  // evaluation error ends as a logged 0.
  for (const auto& pair : vars)
    if (!map.emplace(pair.key, pair.value).second)
      throw std::invalid_argument("the animation's variable " + pair.key + " is given twice; keep one");
  try {
    return expression.Evaluate(exp, map);
  } catch (...) {
    ULog::Exception(std::current_exception());
    return 0;
  }
}

bool SimpleAnimationPropertyUtil::IsNumber(const std::string& val) {
  static const std::regex number("[\\d][\\d\\.]*");
  // A search, not a full match: "x2" and "-3" both pass, "abc" does not.
  return std::regex_search(val, number);
}

bool SimpleAnimationPropertyUtil::TryGetVal(const std::string& key,
                                            const std::vector<SimpleAnimationDataPair>& vars, float& val) {
  // The first pair with the key wins; duplicates are not reported here as they are in `Evaluate`.
  for (const auto& pair : vars)
    if (pair.key == key) {
      val = pair.value;
      return true;
    }
  val = 0;
  return false;
}

float SimpleAnimationCurveGen::CubicBezier(float a, float b, float c, float d, float t) {
  // The four Bernstein weights add up to 1; at t = 0.5 the result is (a + 3b + 3c + d) / 8.
  return t * t * t * d + 3 * (1 - t) * t * t * c + 3 * (1 - t) * (1 - t) * t * b +
         (1 - t) * (1 - t) * (1 - t) * a;
}

glm::vec2 SimpleAnimationCurveGen::CalcBezier(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3,
                                              float t) {
  return {CubicBezier(p0.x, p1.x, p2.x, p3.x, t), CubicBezier(p0.y, p1.y, p2.y, p3.y, t)};
}

std::vector<glm::vec2> SimpleAnimationCurveGen::GeneratePartial(const SimpleAnimationFrame& a,
                                                                const SimpleAnimationFrame& b) {
  // Keys at frames 10 and 13 give 6 samples, at t = 1/6 up to 1. The start point (0, 0) is not
  // stored, the end point is. Equal or descending frames give n below 1.
  int n = 2 * (b.frameIndex - a.frameIndex);
  if (n < 1) return {};
  // The curve runs in a unit square, x for time and y for progress, with the left handle measured
  // back from (1, 1). The default handles give p1 = (0.5, 0) and p2 = (0.5, 1), a slow start and
  // end: at t = 0.25 the sample is about (0.297, 0.156). Samples are even in t, not in x, so the
  // time is stored too.
  glm::vec2 p0(0), p1 = a.curveHandleRight, p2 = glm::vec2(1) + b.curveHandleLeft, p3(1);
  std::vector<glm::vec2> samples(n);
  for (int i = 0; i < n; ++i)
    samples[i] = CalcBezier(p0, p1, p2, p3, std::clamp(float(i + 1) / float(n), 0.f, 1.f));
  return samples;
}

SimpleAnimationCurveCache SimpleAnimationCurveGen::Generate(const SimpleAnimationData& data) {
  SimpleAnimationCurveCache cache;
  for (const auto& track : data.frames) {
    SimpleAnimationCurves curves;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty track. A track of
    // one key gets an entry without curves.
    for (size_t i = 0; i + 1 < track.Items.size(); ++i) {
      auto samples = GeneratePartial(track.Items[i], track.Items[i + 1]);
      if (samples.empty()) continue;
      // Curves are stored under the frame of the pair's first key. Keys at 5, 5 and 8 store one
      // curve under 5, since the first pair has no samples; the throw needs two sampled pairs
      // starting at the same frame.
      if (!curves.emplace(track.Items[i].frameIndex, std::move(samples)).second)
        throw std::invalid_argument("two keys of one track at frame " +
                                    std::to_string(track.Items[i].frameIndex));
    }
    if (!cache.emplace(track.propName, std::move(curves)).second)
      throw std::invalid_argument("a second track of one property in animation " + data.name);
  }
  return cache;
}

}  // namespace Tovaro::Orn
