/*
 * Turns an audio bundle name with a "$" section into the path of a pack file and opens that file.
 * IsPathValid checks the name and splits it into sections, StitchPath builds a file path from
 * them, and LoadAssetBundleFromPath tries its candidates in turn until one opens. StitchPath
 * changes the list it is given, so the loader hands each attempt its own copy. Helper is the only
 * shared state; while it is unset, the step for the first language pack is skipped.
 */
#include "framework/content/google_bundle_extension.h"

#include "framework/content/bundle_file.h"
#include "framework/content/platform.h"
#include "framework/core/io/path_util.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

// Empty sections are kept, so Join restores the text exactly: "a//b" splits into "a", "" and "b".
// For the last section the count passed to substr is far too large, and substr cuts it at the end
// of the text.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return out;
}

// An empty path means there is no such candidate and is not passed on to be opened.
std::shared_ptr<clay::Bundle> TryLoad(const std::string& file, const std::string& name) {
  if (file.empty()) return nullptr;
  return OpenBundleFile(file, name);
}

}  // namespace

bool GoogleBundleExtension::GBundleEnabled(const OrnCfg::AppClass& app) {
  return app.GetBool("am_google_bundle_enabled");
}

std::string GoogleBundleExtension::LocalizedPrefix() {
  return OrnCfg::App().GetString("am_google_bundle_lang_prefix").value_or("$");
}

bool GoogleBundleExtension::IsPathValid(const std::string& path) {
  std::vector<std::string> sections;
  return IsPathValid(path, sections);
}

bool GoogleBundleExtension::IsPathValid(const std::string& path, std::vector<std::string>& sections) {
  sections.clear();
  if (path.rfind("audio_master", 0) != 0) {
    ULog::Error("GoogleBundle目前只支持AudioMaster资源加载");
    return false;
  }
  // A name without "/$" is not meant for the packs, so it is refused without an error line, unlike
  // the other two refusals.
  if (path.find("/$") == std::string::npos) return false;
  auto parts = Split(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    // Skips the second-to-last section, the one place where "$" may lead: in
    // "audio_master/bgm/$main/en" that is index 2 of 4 sections.
    if (i + 2 == parts.size()) continue;
    if (!parts[i].empty() && parts[i][0] == '$') {
      ULog::Error("GoogleBundle加载错误--非法路径：" + path);
      return false;
    }
  }
  sections = std::move(parts);
  return true;
}

std::string GoogleBundleExtension::ConvertLang(const std::string& lang) {
  if (lang == "zht") return "zh";
  if (lang == "id") return "in";
  return lang;
}

std::string GoogleBundleExtension::ReverseConvertLang(const std::string& lang) {
  return lang == "zh" ? "zht" : lang;
}

// With the prefix "$", the sections of "audio_master/bgm/$main/zht" give
// "gbundle#lang_zh/audio_master/bgm/$main/am_bundle", and with useDefault
// "gbundle/audio_master/bgm/$main/am_bundle". Unless editor is set, the streaming-assets folder
// goes in front.
std::string GoogleBundleExtension::StitchPath(std::vector<std::string>& sections, bool useDefault,
                                              bool editor) {
  if (sections.empty()) return {};
  std::string language = ConvertLang(sections.back());
  if (sections.size() >= 2) {
    std::string& localized = sections[sections.size() - 2];
    std::string prefix = LocalizedPrefix();
    std::string replaced;
    for (char c : localized) replaced += c == '$' ? prefix : std::string(1, c);
    localized = replaced;
  }
  // The file name replaces the language in a copy, so the caller's list keeps its language section
  // and shows only the changed prefix.
  std::vector<std::string> copy = sections;
  copy.back() = std::string(kBundleFileName);
  std::string pack(BUNDLE_NAME);
  if (!useDefault && !language.empty()) pack += "#lang_" + language;
  if (!editor) pack = PathUtil::Build(Platform::STREAMING_ASSETS_PATH(), pack);
  return PathUtil::Build(pack, Join(copy));
}

std::string GoogleBundleExtension::StitchPath(std::vector<std::string>& sections, bool useDefault) {
  return StitchPath(sections, useDefault, false);
}

std::string GoogleBundleExtension::GetEditorPath(std::vector<std::string>& sections) {
  return StitchPath(sections, false, true);
}

std::string GoogleBundleExtension::ConvertPath(const std::string& path) {
  std::vector<std::string> sections;
  if (!IsPathValid(path, sections)) return {};
  return StitchPath(sections, false, false);
}

std::shared_ptr<clay::Bundle> GoogleBundleExtension::LoadAssetBundleFromPath(const std::string& path) {
  std::vector<std::string> sections;
  if (path.empty() || !IsPathValid(path, sections)) return nullptr;
  std::vector<std::string> own = sections;
  std::string ownFile = StitchPath(own, false, false);
  if (auto bundle = TryLoad(ownFile, path)) return bundle;
  ULog::Error("GoogleBundleExtension无法加载目标资源：", path);
  if (Helper) {
    // The helper gets the original name and returns a finished file path, so StitchPath is not
    // used for this attempt.
    std::string first = Helper->GetFirstLangPath(path);
    if (auto bundle = TryLoad(first, path)) return bundle;
    ULog::Error("GoogleBundleExtension无法加载首语言目标资源：", first);
  }
  std::vector<std::string> fallback = sections;
  std::string defaultFile = StitchPath(fallback, true, false);
  if (auto bundle = TryLoad(defaultFile, path)) return bundle;
  ULog::Error("GoogleBundleExtension无法加载默认资源：", defaultFile);
  return nullptr;
}

// "audio_master/bgm/zh/a.wav" becomes "audio_master/bgm/zht/a.wav". A path of fewer than three
// sections comes back unchanged.
std::string GoogleBundleExtension::ConvertLangByPath(const std::string& path) {
  auto parts = Split(path);
  if (parts.size() < 3) return path;
  parts[parts.size() - 2] = ReverseConvertLang(parts[parts.size() - 2]);
  return Join(parts);
}

}  // namespace Tovaro::Orn
