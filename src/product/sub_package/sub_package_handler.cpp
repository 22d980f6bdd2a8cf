/*
 * Keeps a stored list of child packages in step with the list shipped in the resources. The
 * shipped list decides which packages exist and where their files lie; the stored one contributes
 * the id, play time and open mark of packages matched by name. GetData does this merge in memory
 * and stores nothing. Start-up, SetPlayTime and EndPlay each call it, change entries and hand the
 * whole list to SetData, the one writer of the preference.
 */
#include "product/sub_package/sub_package_handler.h"

#include <algorithm>

#include "engine/assets/app_folders.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "framework/content/common.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/config/orn_cfg_ext.h"
#include "framework/core/io/path_util.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "framework/core/time/time_util.h"
#include "product/download/download_services.h"

namespace Tovaro::Product {
namespace {

// Text that parses to anything but a list gives an empty result. GetData calls this inside try
// blocks, so an exception from the parser ends there.
std::vector<SubPackageHandlerData> ParseList(std::string_view text) {
  auto tree = Orn::KQJson::Deserialize(text);
  if (!tree || !tree->IsList()) return {};
  return tree->AsListOf<SubPackageHandlerData>();
}

// The first extension with a non-empty file wins, so a .json file hides a .txt one.
std::string ShippedText() {
  for (const char* extension : {".json", ".txt", ""}) {
    auto bytes = clay::Resources::ReadBuiltinFile(std::string(SubPackageHandler::kShippedList) + extension);
    if (!bytes.empty()) return std::string(bytes.begin(), bytes.end());
  }
  return {};
}

}  // namespace

const std::vector<std::string> SubPackageHandler::FIELDS_2_UPDATE = {"iconPath", "name", "subpkgPath"};

std::string OrnSubPackageData::GetPath() { return Orn::Common::PATH(); }

std::string SubPackagePathGetterExample::GetPath() {
  // The desktop has no external storage: both branches land in the data folder.
  return Orn::PathUtil::Build(clay::AppFolders::PersistentDataPath(), "subpkg");
}

void SubPackageHandler::Initialize() {
  if (Orn::OrnConfExtTovaroEntry::IsHubora()) {
    InitlializeStaticly();
    return;
  }
  ULog::Info("SPH Skip Initialize, Reason: Not Hubora");
}

void SubPackageHandler::InitlializeStaticly() {
  clay::LogInfo("SPH Initializing");
  auto list = GetData();
  // Clears marks left by a run that ended without EndPlay.
  for (auto& item : list) item.isOpen = "0";
  SetData(list);
  clay::LogInfo("SPH Initialized.");
}

std::vector<SubPackageHandlerData> SubPackageHandler::GetData() {
  std::vector<SubPackageHandlerData> list;
  auto& services = DownloadServices::Current();
  if (auto stored = services.getSharedPreference ? services.getSharedPreference(SP_KEY) : std::nullopt) {
    clay::LogInfo("SPH GetData: {}", *stored);
    try {
      list = ParseList(*stored);
    } catch (const std::exception& e) {
      ULog::Exception(e);
    }
  }
  std::string shippedText = ShippedText();
  if (shippedText.empty()) return list;
  try {
    auto shipped = ParseList(shippedText);
    // An empty shipped list must leave here, as the loop below would erase every stored package.
    if (shipped.empty()) return list;
    // Runs backwards so that an erase moves only entries already checked.
    for (size_t i = list.size(); i-- > 0;) {
      bool named =
          std::any_of(shipped.begin(), shipped.end(), [&](auto& s) { return s.name == list[i].name; });
      if (!named) list.erase(list.begin() + std::ptrdiff_t(i));
    }
    for (auto& item : shipped) {
      auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.name == item.name; });
      // id, timestamp and isOpen keep their stored values. A name shipped twice also lands here
      // the second time, since the first pass has pushed it.
      if (it != list.end()) {
        it->iconPath = item.iconPath;
        it->name = item.name;
        it->subpkgPath = item.subpkgPath;
        InitData(*it, false);
      } else {
        list.push_back(item);
        InitData(list.back(), true);
      }
    }
  } catch (const std::exception& e) {
    ULog::Exception(e);
  }
  return list;
}

// Paths that already contain the parent folder are left alone, so they are not prefixed twice:
// under parent "/data", "a/b" is joined to it and "/data/a/b" stays. An empty parent is found in
// every string, so then nothing is joined.
void SubPackageHandler::InitData(SubPackageHandlerData& item, bool resetTimestamp) {
  std::string parent = GetParentFolder();
  clay::LogInfo("SPH ParentFolder: {}", parent);
  if (item.subpkgPath.find(parent) == std::string::npos)
    item.subpkgPath = Orn::PathUtil::Build(parent, item.subpkgPath);
  if (item.iconPath.find(parent) == std::string::npos)
    item.iconPath = Orn::PathUtil::Build(parent, item.iconPath);
  if (resetTimestamp) item.timestamp = "-1";
}

std::string SubPackageHandler::GetParentFolder() {
  auto name = Orn::OrnCfg::App().GetString(ORN_CFG_KEY).value_or("");
  clay::LogInfo("SPH GetParentFolder: {}", name);
  // The folder providers this application knows, by their full type names.
  if (name == "Tovaro.Product.OrnSubPackageData") return OrnSubPackageData().GetPath();
  if (name == "Tovaro.Product.SubPackagePathGetterExample") return SubPackagePathGetterExample().GetPath();
  return clay::AppFolders::PersistentDataPath();
}

void SubPackageHandler::SetData(const std::vector<SubPackageHandlerData>& list) {
  std::string text = Orn::KQJson::Serialize(list);
  clay::LogInfo("SPH SetData: {}", text);
  auto& services = DownloadServices::Current();
  if (services.setSharedPreference) services.setSharedPreference(SP_KEY, text);
}

void SubPackageHandler::SetPlayTime(const std::string& name, SubPackageTimeSettings settings) {
  clay::LogInfo("SPH SetPlayTime: {}, settings:{}", name, boost::describe::enum_to_string(settings, "?"));
  auto list = GetData();
  auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.name == name; });
  if (it == list.end()) return;
  // Now is only a marker: its -1000 is replaced by the current time. The other settings are stored
  // as their own number, NotDeletable as "-1", and clear the open mark.
  if (settings == SubPackageTimeSettings::Now) {
    it->timestamp = std::to_string(TimeUtil::ToTimeStamp(DateTime::Now()));
    it->isOpen = "1";
  } else {
    it->timestamp = std::to_string(int(settings));
    it->isOpen = "0";
  }
  SetData(list);
  clay::LogInfo("SPH SetPlayTime Success.");
}

// Closes every package, since starting one does not close the others; the timestamps stay.
void SubPackageHandler::EndPlay() {
  auto list = GetData();
  for (auto& item : list) item.isOpen = "0";
  SetData(list);
}

}  // namespace Tovaro::Product
