/*
 * Speaks lines of text by running festival or flite, which write WAV files into a work folder, and
 * then reads those files back as shaped waves. The first line's speaker picks the engine and its
 * settings for the whole call, so a batch must hold one speaker's lines, as BakeSounds groups
 * them. Waves come back in the order of the lines, and one failed line throws for the entire
 * batch.
 */
#include "speech.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "process.h"

namespace Pantrovia::SoundBake {
namespace {

constexpr const char* kFestivalVoice = "voice_cmu_us_slt_arctic_hts";

// Quotes and backslashes are escaped so that a line or path containing them stays one Scheme
// string in the festival script.
std::string SchemeString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Keeps the last 400 bytes, so an error message shows how the log ends. A log that cannot be
// opened gives empty text.
std::string ReadLog(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  return text.size() > 400 ? text.substr(text.size() - 400) : text;
}

// The change to kVoiceRate comes last, so waves from either engine leave at one rate, whether or
// not the pitch was shifted.
Wave Shape(Wave wave, const Speaker& speaker) {
  TrimSilence(wave, 0.01f, 0.03);
  if (speaker.pitch != 1) wave = ShiftPitch(wave, speaker.pitch);
  return Resample(wave, kVoiceRate);
}

}  // namespace

// Absent keys get neutral values: Speak passes on f0 and its spread only above 0, and the stretch
// only when it is not 1.
Speaker ReadSpeaker(const std::string& name, const LuaValue& table) {
  Speaker s;
  s.name = name;
  s.engine = table.String("engine", "festival");
  s.voice = table.String("voice", "");
  s.f0 = table.Number("f0", 0);
  s.f0Spread = table.Number("f0_spread", 0);
  s.stretch = table.Number("stretch", 1);
  s.pitch = table.Number("pitch", 1);
  s.gain = table.Number("gain", 0);
  if (s.engine != "festival" && s.engine != "flite")
    throw std::runtime_error("speaker '" + name + "': engine must be festival or flite");
  if (s.engine == "flite" && s.voice.empty())
    throw std::runtime_error("speaker '" + name +
                             "': a flite speaker names its voice (kal16, rms, awb, slt)");
  if (s.pitch < 0.5 || s.pitch > 2)
    throw std::runtime_error("speaker '" + name + "': pitch must be 0.5 to 2");
  return s;
}

std::vector<Wave> Speak(const std::vector<SpeechLine>& lines, const std::filesystem::path& workDir) {
  std::filesystem::create_directories(workDir);
  const std::filesystem::path log = workDir / "speech.log";
  std::vector<std::filesystem::path> files;
  for (size_t i = 0; i < lines.size(); ++i) files.push_back(workDir / ("line" + std::to_string(i) + ".wav"));
  if (lines.empty()) return {};
  // Must stay below the check for an empty batch, since it reads the first line.
  const Speaker& speaker = *lines[0].speaker;
  // Festival uses the fixed voice above and takes just the stretch from the speaker; voice, f0 and
  // f0Spread reach flite alone.
  if (speaker.engine == "festival") {
    // One festival run speaks the whole batch: starting it costs more than a line.
    std::filesystem::path script = workDir / "lines.scm";
    {
      // The inner block closes the stream, so the whole script is on disk before festival opens
      // it.
      std::ofstream out(script);
      // The rate is the inverse of the stretch: 1.25 becomes 0.8.
      out << "(" << kFestivalVoice << ")\n";
      // The HTS engine's speed rate: below 1 is slower, so a voice lifted by resampling keeps a calm pace.
      if (speaker.stretch != 1)
        out << "(set! hts_engine_params (cons '(\"-r\" " << 1.0 / speaker.stretch
            << ") hts_engine_params))\n";
      for (size_t i = 0; i < lines.size(); ++i)
        out << "(utt.save.wave (utt.synth (Utterance Text " << SchemeString(lines[i].text) << ")) "
            << SchemeString(files[i].string()) << " 'riff)\n";
    }
    int status = RunProgram({"festival", "--batch", script.string()}, log);
    if (status != 0)
      throw std::runtime_error("festival failed (status " + std::to_string(status) +
                               "; install festival and festvox-us-slt-hts): " + ReadLog(log));
  } else {
    // Flite runs once per line, and the first failure ends the batch.
    for (size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> args = {"flite", "-voice", speaker.voice};
      if (speaker.f0 > 0)
        args.insert(args.end(), {"--setf", "int_f0_target_mean=" + std::to_string(speaker.f0)});
      if (speaker.f0Spread > 0)
        args.insert(args.end(), {"--setf", "int_f0_target_stddev=" + std::to_string(speaker.f0Spread)});
      if (speaker.stretch != 1)
        args.insert(args.end(), {"--setf", "duration_stretch=" + std::to_string(speaker.stretch)});
      args.insert(args.end(), {"-t", lines[i].text, "-o", files[i].string()});
      int status = RunProgram(args, log);
      if (status != 0)
        throw std::runtime_error("flite failed on '" + lines[i].name + "' (status " + std::to_string(status) +
                                 "; install flite): " + ReadLog(log));
    }
  }
  std::vector<Wave> waves;
  for (size_t i = 0; i < lines.size(); ++i) {
    // A zero exit status does not prove that each line produced its file, so every one is checked.
    if (!std::filesystem::exists(files[i]))
      throw std::runtime_error("'" + lines[i].name + "' was not spoken: " + ReadLog(log));
    Wave wave = Shape(ReadWav(files[i]), *lines[i].speaker);
    // The length is measured after trimming and pitch shifting, so it is the clip's final length
    // that counts.
    if (wave.Seconds() < 0.05)
      throw std::runtime_error("'" + lines[i].name + "' came out silent; give it words the voice can say");
    waves.push_back(std::move(wave));
  }
  return waves;
}

}  // namespace Pantrovia::SoundBake
