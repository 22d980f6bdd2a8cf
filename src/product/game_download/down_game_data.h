#pragma once
// Which packages have had their completion shown to the player, kept in the settings store under
// "PlayDownComplete".
#include <map>
#include <string>

#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::GameDownload {

class DownGameData : public Tovaro::Orn::MonoSingleton<DownGameData> {
 public:
  static constexpr const char* kSettingsKey = "PlayDownComplete";

  std::map<std::string, bool> PlayDownComplete;

  bool GetIsPlayComplete(const std::string& name) const;
  /// Records the completion as shown and saves.
  void SetPlayComplete(const std::string& name);
  void Save();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void OnAwake() override;
};

BOOST_DESCRIBE_STRUCT(DownGameData, (clay::Component), ())

}  // namespace Tovaro::GameDownload
