// The framework's audio types, in the order discovery lists them.
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "framework/audio/audio_dataset.h"
#include "framework/audio/audio_environment.h"
#include "framework/audio/audio_manifest_loader.h"
#include "framework/audio/audio_master.h"
#include "framework/audio/audio_master_initializer.h"
#include "framework/audio/audio_monitor.h"
#include "framework/audio/audio_sequence.h"
#include "framework/audio/audio_tempo.h"
#include "framework/audio/bgm_player.h"
#include "framework/audio/multi_track_audio.h"
#include "framework/audio/subtitles.h"
#include "framework/core/startup/execution_order.h"
#include "framework/framework_types.h"

namespace Tovaro::Orn {

// Fills two registry modules with the audio types: "kq-orn" takes the enums, components, settings
// and loader types, and "kq-orn-internal" takes the types of the Internal namespace. Each type
// goes in under a dotted string name, which is separate from its C++ name, so renaming a class
// here leaves its registered name as it was. The configuration switches are added as named
// methods; the plus sign before each lambda turns it into a plain function pointer.
void RegisterAudioTypes() {
  auto& m = clay::TypeRegistry::Module("kq-orn");
  clay::RegisterEnum<AudioPlayMode>(m, "Tovaro.Orn.AudioPlayMode");
  clay::RegisterEnum<AudioMaxNumPlayStrategy>(m, "Tovaro.Orn.AudioMaxNumPlayStrategy");
  clay::Register<AudioSpatialSettings>(m, "Tovaro.Orn.AudioSpatialSettings");
  clay::RegisterComponent<AudioMasterHost>(m, "Tovaro.Orn.AudioMasterHost");
  clay::RegisterComponent<AudioMasterDestroyHost>(m, "Tovaro.Orn.AudioMasterDestroyHost");
  clay::RegisterComponent<AudioMonitor>(m, "Tovaro.Orn.AudioMonitor");
  // The nested enum goes in just before its component, with the owner's name as part of its own.
  clay::RegisterEnum<AudioSequence::StopStrategy>(m, "Tovaro.Orn.AudioSequence.StopStrategy");
  clay::RegisterComponent<AudioSequence>(m, "Tovaro.Orn.AudioSequence");
  // In C++ this enum stands at namespace level and AudioTempo only aliases it, yet it is
  // registered as if nested in AudioTempo. A lookup by name has to use the dotted form.
  clay::RegisterEnum<AudioTempoTriggerMode>(m, "Tovaro.Orn.AudioTempo.TriggerMode");
  clay::RegisterComponent<AudioTempo>(m, "Tovaro.Orn.AudioTempo");
  clay::RegisterComponent<MultiTrackAudio>(m, "Tovaro.Orn.MultiTrackAudio");
  clay::RegisterComponent<BGMPlayer>(m, "Tovaro.Orn.BGMPlayer");
  clay::RegisterComponent<AudioMasterConfigLoader>(m, "Tovaro.Orn.AudioMasterConfigLoader");
  clay::RegisterComponent<ShowSubtitles>(m, "Tovaro.Orn.ShowSubtitles");
  clay::RegisterComponent<Subtitles>(m, "Tovaro.Orn.Subtitles");
  // The interface is entered ahead of the class that lists it as implemented.
  clay::RegisterInterface<IAudioManifestLoader>(m, "Tovaro.Orn.IAudioManifestLoader");
  clay::Register<DefaultAudioManifestLoader>(m, "Tovaro.Orn.DefaultAudioManifestLoader")
      .Interface<IAudioManifestLoader>();
  // The [app] switches, as the facade reads them by name.
  clay::Register<OrnCfgAudioMasterExt>(m, "Tovaro.Orn.OrnCfgAudioMasterExt")
      .Method(
          "AudioMasterResourcesModeEnabled",
          +[] { return OrnCfgAudioMasterExt::AudioMasterResourcesModeEnabled(); })
      .Method(
          "DisableAudioMasterV2", +[] { return OrnCfgAudioMasterExt::DisableAudioMasterV2(); })
      .Method(
          "DisplayAudioSubtitles", +[] { return OrnCfgAudioMasterExt::DisplayAudioSubtitles(); });

  auto& internal = clay::TypeRegistry::Module("kq-orn-internal");
  // Both the base class and the interface are stated here, although the base is registered with
  // that same interface above.
  clay::Register<Internal::AudioManifestLoaderInternal>(internal,
                                                        "Tovaro.Orn.Internal.AudioManifestLoaderInternal")
      .Base<DefaultAudioManifestLoader>()
      .Interface<IAudioManifestLoader>();
  // The execution order travels as an attribute, stored under the kOrnExecutionOrderAttribute key,
  // so it can be read from the registry entry without creating the initializer.
  clay::Register<Internal::AudioMasterInitializer>(internal, "Tovaro.Orn.Internal.AudioMasterInitializer")
      .Interface<IAppInitializer>()
      .Attribute(std::string(kOrnExecutionOrderAttribute), Internal::AudioMasterInitializer::kExecutionOrder);
}

}  // namespace Tovaro::Orn
