#pragma once
// Reads content/sound into one plan entry per clip, checked against the key list.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lua_table.h"
#include "speech.h"

namespace Pantrovia::SoundBake {

enum class ClipKind { Music, Synth, Speech };

struct ClipCategory {
  float levelDb;  // gated RMS target
  float quality;  // Vorbis VBR quality
};

struct ClipPlan {
  std::string bundle;
  std::string name;
  std::filesystem::path source;  // the content file that describes it, for messages
  ClipKind kind = ClipKind::Synth;
  LuaValue recipe;  // a score or an effect recipe
  SpeechLine line;  // for speech
  float levelDb = 0;
  float quality = 0.3f;
  std::string hash;

  std::string RelativeFile() const;
};

struct ContentPlan {
  std::map<std::string, std::unique_ptr<Speaker>> speakers;
  std::vector<ClipPlan> clips;
  std::vector<std::string> errors;
};

/// Levels and quality of each bundle.
ClipCategory CategoryOf(const std::string& bundle);
ContentPlan ReadContent(const std::filesystem::path& contentDir);
std::string Lower(std::string text);

}  // namespace Pantrovia::SoundBake
