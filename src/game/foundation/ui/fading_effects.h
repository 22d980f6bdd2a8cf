#pragma once
// Small companions of effects and props: a marker for what floats on stirred water, an effect that
// shrinks away after a delay, and one whose material fades out after a delay.
#include <boost/describe.hpp>

#include <memory>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"

namespace clay::render {
class Material;
}

namespace Pantrovia {

/// Marks an item that stirring pushes around; it has no behaviour of its own.
class MoveWithWater : public clay::Component {};
BOOST_DESCRIBE_STRUCT(MoveWithWater, (clay::Component), ())

/// Shrinks the object to nothing `Delay` seconds after its first frame; it is not destroyed.
class GoDisappear : public clay::Component {
 public:
  float Delay = 3;
  void Start() override;

 private:
  clay::Routine Disappear();

 public:
  BOOST_DESCRIBE_CLASS(GoDisappear, (clay::Component), (Delay), (), ())
};

/// Fades the alpha of the object's own material copy to 0 over `FadeDuratioan` seconds, `Delay` seconds
/// after its first frame; the copy keeps the fade to this object.
class GoFade : public clay::Component {
 public:
  float FadeDuratioan = 2;
  float Delay = 1;
  void Awake() override;
  void Start() override;
  const std::shared_ptr<clay::render::Material>& Material() const { return _mat; }

 private:
  std::shared_ptr<clay::render::Material> _mat;

 public:
  BOOST_DESCRIBE_CLASS(GoFade, (clay::Component), (FadeDuratioan, Delay), (), ())
};

}  // namespace Pantrovia
