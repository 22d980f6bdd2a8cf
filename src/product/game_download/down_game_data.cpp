/*
 * Loads the completion record on waking and writes the whole map back after each new entry, on
 * pause and on quit.
 */
#include "product/game_download/down_game_data.h"

#include "framework/core/settings/app_settings.h"

namespace Tovaro::GameDownload {

void DownGameData::OnAwake() {
  PlayDownComplete =
      Tovaro::Orn::AppSettings::Current().GetObject(kSettingsKey, std::map<std::string, bool>{});
}

// Looks up with find, so asking about an unknown name gives false and adds no entry.
bool DownGameData::GetIsPlayComplete(const std::string& name) const {
  auto it = PlayDownComplete.find(name);
  return it != PlayDownComplete.end() && it->second;
}

void DownGameData::SetPlayComplete(const std::string& name) {
  PlayDownComplete[name] = true;
  Save();
}

void DownGameData::Save() { Tovaro::Orn::AppSettings::Current().SetValue(kSettingsKey, PlayDownComplete); }

// Only going into pause saves; resuming does not.
void DownGameData::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DownGameData::OnApplicationQuit() { Save(); }

}  // namespace Tovaro::GameDownload
