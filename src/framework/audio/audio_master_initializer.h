#pragma once
// Before any game code plays a sound, start-up installs the default loader that every later channel gets
// and the provider of the current language. By default the loader is the bundle loader over the second
// audio index; "am_resources_mode" picks the built-in resources, "disable_audio_master_v2" the first
// manifest version. AudioChannelHelper makes channels for a product's own audio bundles.
#include <memory>
#include <string>

#include "framework/audio/audio_channel.h"
#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Orn::Internal {

class AudioMasterInitializer : public IAppInitializer {
 public:
  static constexpr int kExecutionOrder = -10;
  /// The defaults are in place before the switches are read, so a switch that is not a boolean fails
  /// the step (logged by start-up) and still leaves a working loader and language provider.
  void Initialize() override;
};

struct AudioChannelHelper {
  /// A channel "<code name>.<id>"; an empty code name takes "code_name" of the configuration, and a null
  /// loader a bundle loader for that code name.
  static AudioChannelPtr CreateAssetBundleChannel(const std::string& id, AudioPlayMode mode,
                                                  std::string codeName,
                                                  std::shared_ptr<IAudioLoader> audioLoader);
};

}  // namespace Tovaro::Orn::Internal
