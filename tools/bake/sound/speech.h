#pragma once
// Spoken lines: festival (with the HTS voice) and flite, run at bake time, then shaped per speaker.
#include <filesystem>
#include <string>
#include <vector>

#include "lua_table.h"
#include "wave.h"

namespace Pantrovia::SoundBake {

constexpr int kVoiceRate = 32000;

struct Speaker {
  std::string name;
  std::string engine = "festival";  // "festival" or "flite"
  std::string voice;                // flite voice name (kal16, rms, awb, slt); festival uses its HTS voice
  double f0 = 0;                    // flite's target mean pitch in Hz; 0 keeps the voice's own
  double f0Spread = 0;              // flite's pitch variation in Hz; 0 keeps the voice's own
  double stretch = 1;               // duration stretch (flite's, or festival's speed rate): above 1 is slower
  double pitch = 1;  // resampling factor after synthesis: above 1 is higher, shorter and younger
  double gain = 0;   // dB relative to the category's level
};

struct SpeechLine {
  std::string name;  // the clip's file name
  std::string text;
  const Speaker* speaker = nullptr;
};

Speaker ReadSpeaker(const std::string& name, const LuaValue& table);

/// Speaks every line of one speaker (one program run for festival) in `workDir`, and returns the waves
/// in order, trimmed, shaped and at kVoiceRate. Throws std::runtime_error naming the line that failed.
std::vector<Wave> Speak(const std::vector<SpeechLine>& lines, const std::filesystem::path& workDir);

}  // namespace Pantrovia::SoundBake
