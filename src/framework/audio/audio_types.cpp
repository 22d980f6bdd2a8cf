// The framework's audio types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/audio_monitor.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

void RegisterAudioTypes() {
  auto& m = clay::TypeRegistry::Module("kq-orn");
  clay::RegisterEnum<AudioPlayMode>(m, "Tovaro.Orn.AudioPlayMode");
  clay::RegisterEnum<AudioMaxNumPlayStrategy>(m, "Tovaro.Orn.AudioMaxNumPlayStrategy");
  clay::Register<AudioSpatialSettings>(m, "Tovaro.Orn.AudioSpatialSettings");
  clay::RegisterComponent<AudioMasterHost>(m, "Tovaro.Orn.AudioMasterHost");
  clay::RegisterComponent<AudioMasterDestroyHost>(m, "Tovaro.Orn.AudioMasterDestroyHost");
  clay::RegisterComponent<AudioMonitor>(m, "Tovaro.Orn.AudioMonitor");
}

}  // namespace Tovaro::Orn
