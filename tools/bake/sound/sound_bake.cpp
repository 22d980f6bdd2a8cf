#include "sound_bake.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "content_plan.h"
#include "effect_synth.h"
#include "music.h"
#include "score.h"
#include "sound_font.h"
#include "vorbis_io.h"

namespace Pantrovia::SoundBake {
namespace {

constexpr float kPeakPromiseDb = -1.0f;  // no decoded sample goes above this
constexpr float kPeakCeilingDb =
    -1.5f;  // the limiter's ceiling, below the promise for the encoder's overshoot
constexpr size_t kSpeechBatch = 16;
constexpr double kShortestSeconds = 0.05;  // shorter clips are heard as clicks

std::filesystem::path HashFile(const std::filesystem::path& out, const ClipPlan& clip) {
  return out / "cache" / "sound" / clip.bundle / (clip.name + ".txt");
}

void WriteAtomically(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string() + ": is the disk full or read-only?");
  }
  std::filesystem::rename(temp, file);
}

/// The record of a baked clip: its input hash first, then what the list needs.
std::string Record(const std::string& hash, const ClipInfo& info) {
  std::ostringstream s;
  s << hash << ' ' << info.seconds << ' ' << info.peakDb << ' ' << info.rmsDb << ' ' << info.bytes << ' '
    << (info.loop ? 1 : 0) << '\n';
  return s.str();
}

bool ReadRecord(const std::filesystem::path& file, std::string& hash, ClipInfo& info) {
  std::ifstream in(file);
  int loop = 0;
  if (!(in >> hash >> info.seconds >> info.peakDb >> info.rmsDb >> info.bytes >> loop)) return false;
  info.loop = loop != 0;
  return true;
}

uint32_t Serial(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

class Baker {
 public:
  Baker(const std::filesystem::path& out, BakeResult& result) : _out(out), _result(result) {}

  /// Levels, encodes and writes one finished wave.
  void Finish(const ClipPlan& clip, Wave wave, bool loop) {
    if (wave.Seconds() < kShortestSeconds)
      throw std::runtime_error("lasts " + std::to_string(wave.Seconds()) + " s, under " +
                               std::to_string(kShortestSeconds) + " s; lengthen it");
    Level(wave, clip.levelDb, kPeakCeilingDb);
    // Vorbis may overshoot sharp peaks (crackle, clicks) by a few decibels: measure what a player will decode
    // and turn the clip down until that stays under the promise.
    std::string bytes;
    Levels levels;
    for (int attempt = 0;; ++attempt) {
      bytes = EncodeVorbis(wave, clip.quality, Serial(clip.bundle + clip.name));
      levels = Measure(DecodeVorbis(bytes));
      float over = GainToDb(levels.peak) - kPeakPromiseDb;
      if (over <= 0 || attempt == 4) break;
      float gain = DbToGain(-over - 0.3f);
      for (float& sample : wave.samples) sample *= gain;
    }
    if (GainToDb(levels.peak) > kPeakPromiseDb)
      throw std::runtime_error("still peaks at " + std::to_string(GainToDb(levels.peak)) +
                               " dBFS after encoding");
    WriteAtomically(_out / kClipFolder / clip.RelativeFile(), bytes);
    ClipInfo info{clip.bundle,
                  clip.name,
                  clip.RelativeFile(),
                  wave.Seconds(),
                  GainToDb(levels.peak),
                  GainToDb(levels.gatedRms),
                  bytes.size(),
                  loop,
                  true};
    WriteAtomically(HashFile(_out, clip), Record(clip.hash, info));
    std::lock_guard lock(_mutex);
    _result.clips.push_back(info);
    ++_result.baked;
  }

  void Fail(const ClipPlan& clip, const std::string& why) {
    std::lock_guard lock(_mutex);
    _result.errors.push_back(clip.source.string() + ": " + clip.bundle + " '" + clip.name + "': " + why);
  }

  void Music(const ClipPlan& clip) {
    Score score = ParseScore(clip.recipe);
    Finish(clip, RenderMusic(score, DefaultSoundFont()), score.loop);
  }

  void Synth(const ClipPlan& clip) {
    // Each clip gets a synthesiser of its own (half a second to load the font): a reused one keeps traces of
    // earlier notes in its voices, and the bytes would then depend on which clips were baked before.
    std::unique_ptr<SoundFontSynth> synth;
    if (UsesSoundFont(clip.recipe))
      synth = std::make_unique<SoundFontSynth>(DefaultSoundFont(), kEffectRate, false);
    Wave wave = RenderEffect(clip.recipe, Serial(clip.name), synth.get());
    Finish(clip, std::move(wave), clip.recipe.Bool("loop", false));
  }

  void Speech(const std::vector<const ClipPlan*>& batch, int index) {
    std::vector<SpeechLine> lines;
    for (const ClipPlan* clip : batch) lines.push_back(clip->line);
    std::filesystem::path work = _out / "cache" / "sound" / "speech" / std::to_string(index);
    std::filesystem::remove_all(work);
    std::vector<Wave> waves;
    try {
      waves = Speak(lines, work);
    } catch (const std::exception& e) {
      for (const ClipPlan* clip : batch) Fail(*clip, e.what());
      return;
    }
    std::filesystem::remove_all(work);
    for (size_t i = 0; i < batch.size(); ++i) {
      try {
        Finish(*batch[i], std::move(waves[i]), false);
      } catch (const std::exception& e) {
        Fail(*batch[i], e.what());
      }
    }
  }

 private:
  std::filesystem::path _out;
  BakeResult& _result;
  std::mutex _mutex;
};

void RunTasks(std::vector<std::function<void()>>& tasks, int jobs) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < tasks.size();) tasks[i]();
  };
  std::vector<std::thread> threads;
  for (int i = 1; i < std::max(1, jobs); ++i) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();
}

/// Removes clips that content no longer describes, so a renamed key leaves no stale file behind.
void RemoveStale(const std::filesystem::path& out, const std::vector<ClipPlan>& clips) {
  std::set<std::filesystem::path> keep;
  for (const auto& clip : clips) keep.insert(out / kClipFolder / clip.RelativeFile());
  for (const char* dir : {"audio/BGM", "audio/Effect", "audio/Voice/en"}) {
    std::filesystem::path folder = out / kClipFolder / dir;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".ogg" && !keep.count(entry.path()))
        std::filesystem::remove(entry.path());
  }
}

/// An output baked before the clips moved to the clip folder kept them loose in <out>/audio, where they
/// shipped beside the bundles made of them: they move to the clip folder (so they are not made again),
/// and the loose folder goes.
void MoveLooseClips(const std::filesystem::path& out) {
  const std::filesystem::path loose = out / "audio";
  std::error_code ec;
  if (!std::filesystem::is_directory(loose, ec)) return;
  const std::filesystem::path moved = out / kClipFolder / "audio";
  if (!std::filesystem::exists(moved, ec)) {
    std::filesystem::create_directories(moved.parent_path());
    std::filesystem::rename(loose, moved, ec);
  }
  std::filesystem::remove_all(loose, ec);
}

void WriteList(const std::filesystem::path& out, const std::vector<ClipInfo>& clips) {
  nlohmann::ordered_json list;
  list["clips"] = nlohmann::ordered_json::array();
  for (const auto& c : clips) {
    nlohmann::ordered_json entry;
    entry["bundle"] = c.bundle;
    entry["name"] = c.name;
    entry["file"] = c.file;
    entry["seconds"] = std::round(c.seconds * 1000) / 1000;
    entry["loop"] = c.loop;
    entry["bytes"] = c.bytes;
    list["clips"].push_back(entry);
  }
  WriteAtomically(out / kClipFolder / "audio" / "sound_clips.json", list.dump(1) + "\n");
}

}  // namespace

BakeResult BakeSounds(const std::filesystem::path& contentDir, const std::filesystem::path& outDir,
                      const BakeSettings& settings) {
  BakeResult result;
  // A content tree without a sound folder simply has no sounds (the other bakers' small test trees).
  if (!std::filesystem::is_directory(contentDir / "sound")) return result;
  MoveLooseClips(outDir);
  ContentPlan plan = ReadContent(contentDir);
  result.errors = plan.errors;
  Baker baker(outDir, result);

  // Music takes longest, then festival batches: start them first so the threads finish together.
  std::vector<std::function<void()>> music, synth, tasks;
  std::map<const Speaker*, std::vector<const ClipPlan*>> speech;
  bool needsFont = false;
  for (const auto& clip : plan.clips) {
    if (!settings.only.empty() && clip.name.find(settings.only) == std::string::npos) continue;
    std::string hash;
    ClipInfo info{clip.bundle, clip.name, clip.RelativeFile()};
    if (ReadRecord(HashFile(outDir, clip), hash, info) && hash == clip.hash &&
        std::filesystem::exists(outDir / kClipFolder / clip.RelativeFile())) {
      result.clips.push_back(info);
      ++result.upToDate;
      continue;
    }
    const ClipPlan* c = &clip;
    auto guarded = [&baker, c](auto body) {
      return [&baker, c, body] {
        try {
          body();
        } catch (const std::exception& e) {
          baker.Fail(*c, e.what());
        }
      };
    };
    switch (clip.kind) {
      case ClipKind::Music:
        needsFont = true;
        music.push_back(guarded([&baker, c] { baker.Music(*c); }));
        break;
      case ClipKind::Synth:
        needsFont = needsFont || UsesSoundFont(clip.recipe);
        synth.push_back(guarded([&baker, c] { baker.Synth(*c); }));
        break;
      case ClipKind::Speech:
        speech[clip.line.speaker].push_back(c);
        break;
    }
  }
  // FluidSynth keeps the decoded samples of a font while any synthesiser holds it: one held for the whole
  // bake makes every per-clip synthesiser load in a tenth of a second instead of half a second, and loads
  // the font once, before the threads start.
  std::unique_ptr<SoundFontSynth> fontHolder;
  if (needsFont) {
    try {
      fontHolder = std::make_unique<SoundFontSynth>(DefaultSoundFont(), kEffectRate, false);
    } catch (const std::exception& e) {
      result.errors.push_back(e.what());  // the clips that need it will say so too
    }
  }
  tasks = std::move(music);
  int batchIndex = 0;
  for (auto& [speaker, clips] : speech)
    for (size_t at = 0; at < clips.size(); at += kSpeechBatch) {
      std::vector<const ClipPlan*> batch(clips.begin() + at,
                                         clips.begin() + std::min(clips.size(), at + kSpeechBatch));
      int index = batchIndex++;
      tasks.push_back([&baker, batch, index] { baker.Speech(batch, index); });
    }
  for (auto& task : synth) tasks.push_back(std::move(task));
  RunTasks(tasks, settings.jobs);

  std::sort(result.clips.begin(), result.clips.end(), [](const ClipInfo& a, const ClipInfo& b) {
    return a.bundle != b.bundle ? a.bundle < b.bundle : a.name < b.name;
  });
  std::sort(result.errors.begin(), result.errors.end());
  if (settings.only.empty() && result.errors.empty()) {
    RemoveStale(outDir, plan.clips);
    WriteList(outDir, result.clips);
  }
  return result;
}

}  // namespace Pantrovia::SoundBake
