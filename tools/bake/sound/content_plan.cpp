/*
 * Turns the Lua files under the content's sound folder into a sorted list of clips to bake, each
 * with a level, quality and hash. The keys are read first because a clip is accepted only if its
 * bundle lists its name, and speakers come before the lines that refer to them. Bad content is
 * collected in the plan's errors instead of stopping the read, so one run can report many
 * mistakes. Hashes come last, once each clip's level and recipe are settled.
 */
#include "content_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "sound_font.h"

namespace Pantrovia::SoundBake {
namespace {

// Bump when a change to the baker changes its output, so every clip is made again.
constexpr const char* kBakerVersion = "sound-4";

// Mixes in one byte at a time, relying on unsigned overflow wrapping. Reading bytes as unsigned
// char gives the same hash whether or not char is signed. Changing either constant changes every
// clip's hash.
uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Hex(uint64_t v) {
  // Sixteen digits and the terminator. Zero padding keeps the length fixed: 255 becomes
  // "00000000000000ff".
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

// Looks at one folder without descending, and a missing folder counts as empty. Sorting keeps the
// order of errors, and which of two duplicates is kept, the same on every run.
std::vector<std::filesystem::path> LuaFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".lua") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Identifies the font by file name and size without reading its contents. If the size cannot be
// read it counts as 0, and nothing is thrown.
std::string SoundFontIdentity() {
  std::filesystem::path font = DefaultSoundFont();
  std::error_code error;
  auto size = std::filesystem::file_size(font, error);
  return font.filename().string() + ":" + std::to_string(error ? 0 : size);
}

}  // namespace

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, so the cast matters for bytes above
  // 127.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Only voices get a language folder: "audio/Voice/en/hello.ogg" but "audio/BGM/hello.ogg".
std::string ClipPlan::RelativeFile() const {
  return "audio/" + bundle + (bundle == "Voice" ? "/en/" : "/") + name + ".ogg";
}

// The level is a base to which ReadContent adds the clip's own: music with a level of 2 ends at
// -20 + 2 = -18. Anything that is not BGM or Voice takes the last pair.
ClipCategory CategoryOf(const std::string& bundle) {
  if (bundle == "BGM") return {-20.f, 0.1f};
  if (bundle == "Voice") return {-16.f, 0.3f};
  return {-17.f, 0.3f};
}

ContentPlan ReadContent(const std::filesystem::path& contentDir) {
  ContentPlan plan;
  const std::filesystem::path root = contentDir / "sound";
  // A file that fails to load is recorded and becomes an empty value, so the code after it carries
  // on and finds nothing in it.
  auto load = [&](const std::filesystem::path& file) -> LuaValue {
    try {
      return LoadLuaFile(file, root);
    } catch (const std::exception& e) {
      plan.errors.push_back(e.what());
      return {};
    }
  };

  // The keys the game plays; every one needs a clip and every clip a key.
  std::map<std::string, std::set<std::string>> wanted;
  LuaValue keys = load(root / "keys.lua");
  for (const char* bundle : {"BGM", "Effect", "Voice"}) {
    const LuaValue* list = keys.Find(bundle);
    if (!list) {
      plan.errors.push_back((root / "keys.lua").string() + ": lists no '" + bundle + "' keys");
      continue;
    }
    // Keys are lowered here and clip names before they reach `add`, so the two match whatever
    // their case.
    for (const auto& key : list->items) wanted[bundle].insert(Lower(key.text));
  }
  std::map<std::string, std::set<std::string>> made;
  // The one way into plan.clips. A rejected clip leaves an error and nothing else.
  auto add = [&](ClipPlan clip) {
    if (!wanted[clip.bundle].count(clip.name)) {
      plan.errors.push_back(clip.source.string() + ": '" + clip.name + "' is no " + clip.bundle +
                            " key (keys.lua lists them)");
      return;
    }
    // Insertion fails if the name is already there, so the first description wins. It comes after
    // the key check, so `made` holds only accepted names.
    if (!made[clip.bundle].insert(clip.name).second) {
      plan.errors.push_back(clip.source.string() + ": '" + clip.name + "' is described twice");
      return;
    }
    ClipCategory category = CategoryOf(clip.bundle);
    clip.quality = category.quality;
    // Adds to the level the caller set: a voice line whose speaker has a gain of 1.5 ends at
    // -14.5.
    clip.levelDb += category.levelDb;
    plan.clips.push_back(std::move(clip));
  };

  // Speakers and voice lines.
  const std::filesystem::path voicesFile = root / "voices.lua";
  LuaValue voices = load(voicesFile);
  if (const LuaValue* speakers = voices.Find("speakers"))
    for (const auto& [name, table] : speakers->fields) {
      try {
        // A speaker that cannot be read is left out of the map, so each line naming it reports an
        // error as well.
        plan.speakers[name] = std::make_unique<Speaker>(ReadSpeaker(name, table));
      } catch (const std::exception& e) {
        plan.errors.push_back(voicesFile.string() + ": " + e.what());
      }
    }
  auto speakerOf = [&](const std::string& name, const std::filesystem::path& file,
                       const std::string& clip) -> const Speaker* {
    auto it = plan.speakers.find(name);
    // The plan owns the speakers and clips only borrow this pointer, so the clips must not outlive
    // them.
    if (it != plan.speakers.end()) return it->second.get();
    plan.errors.push_back(file.string() + ": '" + clip + "' names speaker '" + name +
                          "', which voices.lua does not define");
    return nullptr;
  };
  // Serves both voice lines and spoken effects. The bundle decides the category, so a spoken
  // effect gets the level and quality of an effect.
  auto speechClip = [&](const std::string& bundle, const std::string& name, const std::string& speaker,
                        const std::string& text, const std::filesystem::path& file, float gain) {
    const Speaker* who = speakerOf(speaker, file, name);
    if (!who) return;
    if (text.find_first_not_of(" \t") == std::string::npos) {
      plan.errors.push_back(file.string() + ": '" + name + "' has no words");
      return;
    }
    ClipPlan clip;
    clip.bundle = bundle;
    clip.name = name;
    clip.source = file;
    clip.kind = ClipKind::Speech;
    clip.line = {name, text, who};
    clip.levelDb = gain + static_cast<float>(who->gain);
    // Speech has no table of its own, so its recipe is a string that feeds the hash the way a
    // score or effect table does.
    clip.recipe.kind = LuaValue::Kind::String;
    // The hash covers the words and everything about the voice that speaks them.
    clip.recipe.text = text + "|" + who->engine + "|" + who->voice + "|" + std::to_string(who->f0) + "|" +
                       std::to_string(who->f0Spread) + "|" + std::to_string(who->stretch) + "|" +
                       std::to_string(who->pitch) + "|" + std::to_string(who->gain);
    add(std::move(clip));
  };
  if (const LuaValue* lines = voices.Find("lines"))
    for (const auto& line : lines->items) {
      if (line.items.size() != 3) {
        plan.errors.push_back(voicesFile.string() + ": a line is { key, speaker, words }");
        continue;
      }
      speechClip("Voice", Lower(line.items[0].text), line.items[1].text, line.items[2].text, voicesFile, 0);
    }

  // Music: one score a file.
  for (const auto& file : LuaFiles(root / "music")) {
    LuaValue score = load(file);
    // A score that failed to load arrives here as an empty value, with its error already recorded.
    if (!score.IsTable()) continue;
    ClipPlan clip;
    clip.bundle = "BGM";
    clip.name = Lower(file.stem().string());
    clip.source = file;
    clip.kind = ClipKind::Music;
    // Read before the score is moved into the recipe on the next line.
    clip.levelDb = static_cast<float>(score.Number("level", 0));
    clip.recipe = std::move(score);
    add(std::move(clip));
  }

  // Effects: tables of recipes, keyed by clip name.
  for (const auto& file : LuaFiles(root / "effects")) {
    LuaValue table = load(file);
    for (const auto& [key, recipe] : table.fields) {
      std::string name = Lower(key);
      float level = static_cast<float>(recipe.Number("level", 0));
      // An effect with `say` is spoken rather than synthesised.
      if (const LuaValue* say = recipe.Find("say")) {
        speechClip("Effect", name, recipe.String("speaker", ""), say->text, file, level);
        continue;
      }
      ClipPlan clip;
      clip.bundle = "Effect";
      clip.name = name;
      clip.source = file;
      clip.kind = ClipKind::Synth;
      clip.levelDb = level;
      clip.recipe = recipe;
      add(std::move(clip));
    }
  }

  // Catches keys without an accepted clip, so a clip rejected earlier for having no words or an
  // unknown speaker shows up here too.
  for (const auto& [bundle, names] : wanted)
    for (const auto& name : names)
      if (!made[bundle].count(name))
        plan.errors.push_back(root.string() + ": the " + bundle + " key '" + name + "' has no clip");

  const std::string font = SoundFontIdentity();
  for (auto& clip : plan.clips) {
    // The separators keep neighbouring fields from running together. The level and quality already
    // include the category, so changing CategoryOf changes the hashes it affects.
    std::string input = std::string(kBakerVersion) + "|" + clip.bundle + "|" + clip.name + "|" +
                        std::to_string(clip.levelDb) + "|" + std::to_string(clip.quality) + "|" +
                        clip.recipe.Canonical();
    // Speech leaves the font out, so a new font does not change the hash of spoken clips.
    if (clip.kind != ClipKind::Speech) input += "|" + font;
    clip.hash = Hex(Fnv1a(input));
  }
  // Bundle and name together are unique after `add`, so the order is fully determined.
  std::sort(plan.clips.begin(), plan.clips.end(), [](const ClipPlan& a, const ClipPlan& b) {
    return a.bundle != b.bundle ? a.bundle < b.bundle : a.name < b.name;
  });
  return plan;
}

}  // namespace Pantrovia::SoundBake
