/*
 * Turns the bundle table into bundle files, the manifests that describe them and a state file for
 * the next bake. PlanBundles resolves table entries to sorted source files, BakeOne hashes those
 * and either reuses the last result or writes a new one, and BakeBundles gathers the records,
 * deletes outputs that no longer apply and writes the configuration texts. The state read at the
 * start ties one bake to the next: its input hashes decide what is reused and its output paths
 * what is deleted.
 */
#include "bundles/bundle_step.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/hash.h"
#include "engine/assets/bundle.h"
#include "engine/codec/lzma.h"
#include "engine/codec/md5.h"
#include "framework/content/asset_bundle_json.h"
#include "framework/content/resources_manifest.h"
#include "framework/content/resources_packages.h"

namespace bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStateFile = "cache/bundles/state.json";
// Part of each bundle's input hash: raising it makes the next bake write all bundles again, as a
// change to the written format needs.
constexpr int kStepVersion = 1;

struct Source {
  std::string asset;  // lower-case, with the prefix
  fs::path file;
};

/// One bundle to write: a table entry, or one language of a per-language entry.
struct Plan {
  // Points into the BundleTable, which must outlive the plan and keep its bundles in place.
  const BundleSpec* spec;
  std::string name;
  std::vector<Source> files;
};

/// What a written bundle was, kept between bakes.
struct Written {
  std::string inputs;  // hash of everything that went in
  int32_t version = 0;
  // size counts the unpacked bundle; compressSize stays 0 for a native one, which is not packed.
  int64_t size = 0, compressSize = 0;
  std::string md5;
  std::vector<std::string> assets, scenes;
  std::vector<std::pair<std::string, std::string>> sceneNames;  // level name, scene path
  std::string output;                                           // relative to out
};

// A file that cannot be opened reads as empty text. ReadState relies on that: parsing the empty
// text throws, and the state starts empty.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bytes go to a .new file beside the target, which then takes the target's name, so a bake cut
// off while writing leaves the old file whole.
void WriteAtomically(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  fs::path temporary = path;
  temporary += ".new";
  {
    // The stream closes at the end of this block, so its buffer is flushed before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(fmt::format("cannot write {}: is the disk full?", path.string()));
  }
  fs::rename(temporary, path);
}

void WriteIfChanged(const fs::path& path, const std::string& text) {
  if (fs::exists(path) && ReadFile(path) == text) return;
  WriteAtomically(path, text);
}

/// The files below `base / folder`, each named by its path below `base`.
std::vector<Source> FilesBelow(const fs::path& base, const std::string& folder, const std::string& prefix) {
  std::vector<Source> files;
  fs::path root = base / folder;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return files;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string relative = fs::relative(entry.path(), base).generic_string();
    // Only the asset name is lower-cased: "Assets/Yumbria/" and "Bgm/A.ogg" give
    // "assets/yumbria/bgm/a.ogg". The disk path keeps its case for file systems that tell cases
    // apart.
    files.push_back({clay::ToLowerAscii(prefix + relative), entry.path()});
  }
  return files;
}

std::vector<Plan> PlanBundles(const BundleTable& table, const fs::path& out) {
  std::vector<Plan> plans;
  for (auto& spec : table.bundles) {
    const fs::path base = spec.from.empty() ? out : out / spec.from;
    if (spec.perLanguage) {
      // One bundle per language folder, in name order.
      std::map<std::string, Plan> languages;
      // Folders of one entry that hold the same language share a plan: "JP" under two folders
      // gives a single bundle ending in "/jp" with the files of both.
      for (auto& folder : spec.folders) {
        std::error_code ec;
        if (!fs::is_directory(base / folder, ec)) continue;
        for (auto& entry : fs::directory_iterator(base / folder)) {
          if (!entry.is_directory()) continue;
          std::string language = entry.path().filename().string();
          auto& plan =
              languages.try_emplace(language, Plan{&spec, spec.name + "/" + clay::ToLowerAscii(language), {}})
                  .first->second;
          auto files = FilesBelow(base, folder + "/" + language, spec.prefix);
          plan.files.insert(plan.files.end(), files.begin(), files.end());
        }
      }
      for (auto& [language, plan] : languages) plans.push_back(std::move(plan));
    } else {
      Plan plan{&spec, spec.name, {}};
      for (auto& folder : spec.folders) {
        auto files = FilesBelow(base, folder, spec.prefix);
        plan.files.insert(plan.files.end(), files.begin(), files.end());
      }
      plans.push_back(std::move(plan));
    }
  }
  // Directory iteration has no set order. Sorting by asset name keeps the input hash and the order
  // of entries equal from bake to bake; without it, unchanged files could hash differently.
  for (auto& plan : plans)
    std::sort(plan.files.begin(), plan.files.end(), [](auto& a, auto& b) { return a.asset < b.asset; });
  // A bundle left without files, for instance because its folders are missing, is not an error: it
  // gets no record, and its earlier output is deleted as gone.
  std::erase_if(plans, [](const Plan& p) { return p.files.empty(); });
  return plans;
}

// A scene goes by the "name" in its JSON; if the text does not parse or has no such string, by the
// file name without its extension, so "lobby.scene" becomes "lobby".
std::string SceneName(const std::string& text, const Source& source) {
  try {
    auto j = nlohmann::json::parse(text);
    if (j.is_object() && j.contains("name") && j["name"].is_string()) return j["name"].get<std::string>();
  } catch (const std::exception&) {
  }
  return source.file.stem().string();
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
  return s;
}

/// Writes one bundle, or reuses what the last bake wrote when nothing that goes in has changed.
Written BakeOne(const Plan& plan, const fs::path& out, const std::map<std::string, Written>& old,
                bool* reused) {
  Hasher inputs;
  // Package and native are hashed because they decide where the output goes. The permanent flag is
  // not: BakeBundles takes it fresh from the table, so changing it alters the manifest without
  // rewriting the bundle.
  inputs.Add(uint64_t(kStepVersion)).Add(plan.name).Add(plan.spec->package).Add(uint64_t(plan.spec->native));
  std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
  Written w;
  for (auto& source : plan.files) {
    std::string bytes = ReadFile(source.file);
    inputs.Add(source.asset).Add(bytes);
    if (source.asset.ends_with(".scene")) {
      w.scenes.push_back(source.asset);
      w.sceneNames.emplace_back(SceneName(bytes, source), source.asset);
    } else {
      w.assets.push_back(source.asset);
    }
    entries.emplace_back(source.asset, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  w.inputs = inputs.Hex();
  // The hash must match and the output must still exist, so an output deleted by hand comes back
  // on the next bake.
  if (auto it = old.find(plan.name);
      it != old.end() && it->second.inputs == w.inputs && fs::exists(out / it->second.output)) {
    *reused = true;
    return it->second;
  }
  *reused = false;
  // WriteBundle writes to a path, so the bundle passes through this scratch file to get at its
  // bytes. The path is fixed: two bundles must not be baked into the same out at once.
  fs::path scratch = out / "cache/bundles/scratch.bundle";
  fs::create_directories(scratch.parent_path());
  clay::WriteBundle(scratch, entries);
  std::string bytes = ReadFile(scratch);
  fs::remove(scratch);
  auto span = clay::ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  w.md5 = Upper(clay::Md5Hex(span));
  // The first eight hex digits, with the top bit cleared so the number fits a non-negative int32:
  // "80000005" becomes 5, and the file name ends in "_5".
  w.version = int32_t(std::stoul(w.md5.substr(0, 8), nullptr, 16) & 0x7fffffff);
  w.size = int64_t(bytes.size());
  std::string file = plan.name + "_" + std::to_string(w.version);
  if (plan.spec->native) {
    w.output = std::string(kBuiltinBundleFolder) + "/" + file;
    WriteAtomically(out / w.output, bytes);
  } else {
    // MD5, size and version were taken from the unpacked bytes above; compressSize alone describes
    // the .7z file.
    auto packed = clay::LzmaCompress(span);
    w.compressSize = int64_t(packed.size());
    w.output = std::string(kPackageBundleFolder) + "/" + file + ".7z";
    WriteAtomically(out / w.output,
                    std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size()));
  }
  return w;
}

nlohmann::json ToJson(const Written& w) {
  return {
      {"inputs", w.inputs}, {"version", w.version}, {"size", w.size},     {"compressSize", w.compressSize},
      {"md5", w.md5},       {"assets", w.assets},   {"scenes", w.scenes}, {"sceneNames", w.sceneNames},
      {"output", w.output}};
}

std::map<std::string, Written> ReadState(const fs::path& file) {
  std::map<std::string, Written> state;
  try {
    auto j = nlohmann::json::parse(ReadFile(file));
    for (auto& [name, e] : j.items())
      state[name] = {e.at("inputs"), e.at("version"), e.at("size"),       e.at("compressSize"), e.at("md5"),
                     e.at("assets"), e.at("scenes"),  e.at("sceneNames"), e.at("output")};
  } catch (const std::exception&) {
    state.clear();  // no state or an old one: everything is written again
  }
  return state;
}

}  // namespace

BundleBakeResult BakeBundles(const BundleTable& table, const fs::path& out) {
  BundleBakeResult result;
  auto old = ReadState(out / kStateFile);
  std::map<std::string, Written> now;
  Tovaro::Orn::ResourcesManifest manifest;
  manifest.Data.Version = table.version;
  Tovaro::Orn::ResourcesPackages packages;
  for (auto& name : table.packages) packages.Data.Packages.Set(name, {name, {}, false});

  for (auto& plan : PlanBundles(table, out)) {
    // Caught per bundle, so one failure is reported and the others are still baked.
    try {
      bool reused = false;
      Written w = BakeOne(plan, out, old, &reused);
      (reused ? result.upToDate : result.written)++;
      Tovaro::Orn::ResourcesManifestBundle record;
      record.AssetBundleName = plan.name;
      record.Assets = w.assets;
      record.Scenes = w.scenes;
      record.HashCode = w.md5;
      record.VersionCode = w.version;
      record.Size = w.size;
      record.CompressSize = w.compressSize;
      record.IsCompress = !plan.spec->native;
      record.IsNative = plan.spec->native;
      record.IsPermanent = plan.spec->permanent;
      record.Md5 = w.md5;
      manifest.Data.AssetBundles.Set(plan.name, record);
      for (auto& [level, path] : w.sceneNames) manifest.Data.Scenes.Set(level, {level, path, false});
      // The result of Find is used without a check: the package must be among table.packages, a
      // rule that ReadBundleTable enforces.
      if (!plan.spec->package.empty())
        packages.Data.Packages.Find(plan.spec->package)
            ->AssetsAndBundles.Set(plan.name, {plan.name, true, false,
                                               Tovaro::Orn::emPackAssetType::AssetBundle, w.compressSize});
      now[plan.name] = std::move(w);
    } catch (const std::exception& e) {
      result.errors.push_back(fmt::format("bundle '{}': {}", plan.name, e.what()));
    }
  }

  // What the last bake wrote for bundles that are gone, or that changed name, goes.
  for (auto& [name, w] : old) {
    auto it = now.find(name);
    // New bytes give a new version and so a new path, as does a move between native and package;
    // the old path is then deleted. A reused bundle has the same path and is kept.
    if (it == now.end() || it->second.output != w.output) fs::remove(out / w.output);
  }
  std::string manifestText, packagesText;
  Tovaro::Orn::AssetBundleJsonWriter::WriteToString(manifest.Data, manifestText);
  Tovaro::Orn::AssetBundleJsonWriter::WriteToString(packages.Data, packagesText);
  WriteIfChanged(out / kBuiltinBundleFolder / "ResourcesManifest.cfg", manifestText);
  WriteIfChanged(out / kBuiltinBundleFolder / "ResourcesPackage.cfg", packagesText);
  // Written after the bundles. If a bake stops before this, the old state may name deleted
  // outputs, and the existence check in BakeOne gets them written again.
  nlohmann::json state = nlohmann::json::object();
  for (auto& [name, w] : now) state[name] = ToJson(w);
  WriteIfChanged(out / kStateFile, state.dump(1));
  // A folder that a built-in bundle also takes ships, whatever a package takes of it. Each line gives the
  // folder and, after a tab, where its files lie in the package ("Assets/Yumbria/japaneserestaurant").
  std::map<std::string, std::string> packageOnly;
  std::set<std::string> builtIn;
  for (auto& spec : table.bundles)
    for (auto& folder : spec.folders) {
      std::string loose =
          (spec.from.empty() ? fs::path(folder) : fs::path(spec.from) / folder).generic_string();
      if (spec.package.empty())
        builtIn.insert(loose);
      else
        packageOnly.try_emplace(loose, spec.prefix + folder);
    }
  std::string sources;
  // Filtered only after the loop above, since a built-in entry may come later in the table than
  // the package entry that names the same folder.
  for (auto& [folder, inPackage] : packageOnly)
    if (!builtIn.contains(folder)) sources += folder + "\t" + inPackage + "\n";
  WriteIfChanged(out / kPackageSourcesFile, sources);
  return result;
}

StepKind BundleStep() {
  return {"bundles", "bundles",
          [](const fs::path& content, const fs::path& out, int, const std::string&, std::string& note) {
            BundleTable table = ReadBundleTable(content / "bundles" / "bundles.lua", content);
            // A faulty table throws out of the step; a single bundle's failure comes back in the
            // returned list instead.
            BundleBakeResult r = BakeBundles(table, out);
            note = fmt::format("{} bundles written, {} up to date", r.written, r.upToDate);
            return r.errors;
          }};
}

}  // namespace bake
