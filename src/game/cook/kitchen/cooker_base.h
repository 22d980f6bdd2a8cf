#pragma once
// The appliance on a cooker station (pot, iron plate, deep-fry basket, oven) or the drink station's
// machine: its grade, its remaining uses and the rust that shows how worn it is. The station counts the
// uses and sets the rust; the steps drive the subclasses' moving parts.
#include <boost/describe.hpp>

#include <memory>

#include "engine/graphics/renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/foundation/data/cooker_level.h"

namespace Pantrovia::Cook {

class CookerBase : public clay::Component {
 public:
  Pantrovia::CookerLevel CookerLevel = Pantrovia::CookerLevel::A;
  /// Remaining uses; -1 for a cooker without a limit.
  int32_t LifeTime = -1;
  /// The cooker's model: the object's first child unless the template names it.
  clay::Ref<clay::Object> Cooker;
  /// The renderer whose worn material shows the rust (its blend "_Transitions", 0 clean to 1 fully rusted).
  clay::Ref<clay::MeshRenderer> CookerRenderer;
  /// Shown while a newly got cooker is presented.
  clay::Ref<clay::Object> GetEffect;

  void Awake() override;
  void PlayGetEffect();
  void StopGetEffect();
  /// Shows wear from the remaining uses: half rusted at 2, fully at 1 or 0; grade A and the drink
  /// machines never rust.
  virtual void SetRustLevel(int level, bool isSnap);
  /// The rust value the material shows (or is heading for).
  float RustValue() const;

 protected:
  virtual void OnAwake();
  virtual void SetCookerMat();
  std::shared_ptr<clay::render::Material> _cookerMat;

 public:
  BOOST_DESCRIBE_CLASS(CookerBase, (clay::Component),
                       (CookerLevel, LifeTime, Cooker, CookerRenderer, GetEffect), (), ())
};

/// The iron plate: where its step is made and where the station's cooking and burn effects attach.
class IronPlateCooker : public CookerBase {
 public:
  clay::Ref<clay::Transform> StepPoint;
  clay::Ref<clay::Transform> EffectPoint;
  BOOST_DESCRIBE_CLASS(IronPlateCooker, (CookerBase), (StepPoint, EffectPoint), (), ())
};

}  // namespace Pantrovia::Cook
