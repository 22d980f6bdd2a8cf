/*
 * Registers the core, audio and content types, in that order.
 */
#include "framework/framework_types.h"

namespace Tovaro::Orn {

void RegisterFrameworkTypes() {
  RegisterCoreTypes();
  RegisterAudioTypes();
  RegisterContentTypes();
}

}  // namespace Tovaro::Orn
