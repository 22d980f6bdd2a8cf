#pragma once
// Chooses the one back-key handler by distribution channel on its first frame and adds it to its own
// object (the child "AndroidEscape" of the product's persistent root): the phone's exit dialog on
// domestic Android channels, the game's handler named "GoogleChannelBack" on international ones, or a
// developer warning when the game has none. On iOS there is no handler.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "product/escape/nilo_escape_module_base.h"

namespace Tovaro::Product {

class NiloAndroidEscapeController : public clay::Component {
 public:
  static constexpr const char* kGameHandlerName = "GoogleChannelBack";

  /// The handler it added; null until then, and on iOS for good.
  static NiloEscapeModuleBase* CurrentInstance() { return _current.Get(); }

  void Start() override;
  /// The handler for this platform and channel, added to `object` and activated; null on iOS.
  static NiloEscapeModuleBase* SelectChaneelBack(clay::Object& object);
  /// Forgets the handler (tests and between runs).
  static void Reset() { _current = nullptr; }

 private:
  static inline clay::Ref<NiloEscapeModuleBase> _current;
};

BOOST_DESCRIBE_STRUCT(NiloAndroidEscapeController, (clay::Component), ())

}  // namespace Tovaro::Product
