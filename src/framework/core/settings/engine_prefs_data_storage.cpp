/*
 * Maps the store interface onto the engine's preferences, so loading does nothing and the back end
 * passed to Load or Save is ignored. The PrefsKind in the Reader or Writer selects the preference
 * call, and the value crosses as a box through fromPrefs or toPrefs.
 */
#include "framework/core/settings/engine_prefs_data_storage.h"

#include "engine/assets/app_folders.h"
#include "framework/core/json/json_text.h"

namespace Tovaro::Orn {

clay::Preferences& EnginePrefsDataStorage::Prefs() const {
  // An instance given to the constructor is used as it is; otherwise the main one is fetched once
  // and kept, which is why the field is mutable.
  if (!_prefs) _prefs = clay::Preferences::Main();
  return *_prefs;
}

bool EnginePrefsDataStorage::HasKey(std::string_view key) const { return Prefs().HasKey(key); }

void EnginePrefsDataStorage::DeleteKey(std::string_view key) {
  Prefs().DeleteKey(key);
  RaiseOnSave();
}

bool EnginePrefsDataStorage::Save(AppSettingsPersistantProvider&) {
  Prefs().Save();
  return true;
}

bool EnginePrefsDataStorage::Read(std::string_view key, const Reader& reader) const {
  // Checked before the key, so an unsupported type throws even when the key is absent. GetObject
  // leaves fromPrefs unset for such a type, and calling it would fail.
  if (reader.prefs == PrefsKind::None) NotSupported("engine preferences", reader.typeName);
  auto& prefs = Prefs();
  if (!prefs.HasKey(key)) return false;
  switch (reader.prefs) {
    case PrefsKind::String:
      reader.fromPrefs(clay::Box(prefs.GetString(key)));
      break;
    case PrefsKind::Int:
      reader.fromPrefs(clay::Box(prefs.GetInt(key)));
      break;
    case PrefsKind::Float:
      reader.fromPrefs(clay::Box(prefs.GetFloat(key)));
      break;
    case PrefsKind::Bool: {
      // Case and surrounding blanks are ignored: " TRUE " reads as true, while "1" throws. The
      // cast to unsigned char matters because tolower is undefined for negative char values.
      std::string text = prefs.GetString(key);
      auto t = json_detail::Trim(text);
      std::string lower(t);
      for (auto& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (lower != "true" && lower != "false")
        throw InvalidCastError(
            fmt::format("the preference '{}' holds \"{}\", which is not True or False", key, text));
      reader.fromPrefs(clay::Box(lower == "true"));
      break;
    }
    case PrefsKind::None:
      break;
  }
  return true;
}

void EnginePrefsDataStorage::Write(std::string_view key, const Writer& writer) {
  if (writer.prefs == PrefsKind::None) NotSupported("engine preferences", writer.typeName);
  auto& prefs = Prefs();
  clay::Box value = writer.toPrefs();
  switch (writer.prefs) {
    case PrefsKind::String:
      prefs.SetString(key, value.AsString());
      break;
    case PrefsKind::Int:
      prefs.SetInt(key, int32_t(value.AsInt()));
      break;
    case PrefsKind::Float:
      prefs.SetFloat(key, value.AsFloat());
      break;
    case PrefsKind::Bool:
      // Stored as text because Read parses booleans from a string.
      prefs.SetString(key, value.AsBool() ? "True" : "False");
      break;
    case PrefsKind::None:
      break;
  }
  RaiseOnSave();
}

}  // namespace Tovaro::Orn
