#pragma once
// A settings store: a small persistent key-value store for framework and product data that must survive
// restarts but is not the player's progress. Every change is written at once (AppSettings subscribes
// OnSave to a save). Values go through SettingsValue (settings_value.h) in the binary store and through
// the JSON binding in the JSON store.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "framework/core/settings/settings_value.h"

namespace Tovaro::Orn {

class AppSettingsPersistantProvider;

class IAppSettingsProvider {
 public:
  virtual ~IAppSettingsProvider() = default;

  /// Raised after every change.
  clay::Signal<IAppSettingsProvider&>& OnSave() { return _onSave; }

  virtual bool Load(AppSettingsPersistantProvider& provider) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual bool Save(AppSettingsPersistantProvider& provider) = 0;

  /// The stored value as T, or `defaultValue` when the key is not held. The binary store raises
  /// InvalidCastError for a value of another type (an Int32 is no Single); the JSON store converts, or
  /// reports and gives T's default.
  template <typename T>
  T GetObject(std::string_view key, T defaultValue) const;
  /// Stores or replaces the value, then raises OnSave.
  template <typename T>
  void SetValue(std::string_view key, const T& val);

  std::string GetString(std::string_view key, std::string defaultValue = {}) const {
    return GetObject<std::string>(key, std::move(defaultValue));
  }
  bool GetBool(std::string_view key, bool defaultValue = false) const { return GetObject(key, defaultValue); }
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const {
    return GetObject(key, defaultValue);
  }
  float GetFloat(std::string_view key, float defaultValue = 0) const { return GetObject(key, defaultValue); }

  /// The same for a type known by its registry handle: bool, int, int64, float, double, text, a described
  /// enumeration, or any value (clay::Box); the result is boxed.
  clay::Box GetObject(std::string_view key, const clay::TypeInfo& type, clay::Box defaultValue) const;
  void SetValue(std::string_view key, const clay::TypeInfo& type, const clay::Box& val);

 protected:
  /// What a read hands the store: one way in for each kind of store.
  struct Reader {
    std::string typeName;
    PrefsKind prefs = PrefsKind::None;
    std::function<void(const clay::NrbfValue&)> fromNrbf;
    std::function<void(const KQJsonObject&)> fromJson;
    std::function<void(const clay::Box&)> fromPrefs;
  };
  struct Writer {
    std::string typeName;
    PrefsKind prefs = PrefsKind::None;
    std::function<clay::NrbfValue()> toNrbf;
    std::function<KQJsonPtr()> toJson;
    std::function<clay::Box()> toPrefs;
  };
  /// Hands the value under `key` to the reader; false when the key is not held.
  virtual bool Read(std::string_view key, const Reader& reader) const = 0;
  virtual void Write(std::string_view key, const Writer& writer) = 0;
  void RaiseOnSave() { _onSave.Emit(*this); }

  [[noreturn]] static void NotSupported(std::string_view store, std::string_view typeName);

 private:
  clay::Signal<IAppSettingsProvider&> _onSave;
};

template <typename T>
T IAppSettingsProvider::GetObject(std::string_view key, T defaultValue) const {
  using S = SettingsValue<T>;
  T out = defaultValue;
  Reader r;
  r.typeName = json_detail::TypeName<T>();
  r.fromNrbf = [&](const clay::NrbfValue& v) {
    if constexpr (S::kSupported)
      out = S::FromNrbf(v);
    else
      NotSupported("binary", r.typeName);
  };
  r.fromJson = [&](const KQJsonObject& v) { out = v.To<T>(); };
  if constexpr (S::kSupported) {
    r.prefs = S::kPrefs;
    if constexpr (S::kPrefs != PrefsKind::None)
      r.fromPrefs = [&](const clay::Box& b) { out = clay::FromBox<T>(b); };
  }
  return Read(key, r) ? out : defaultValue;
}

template <typename T>
void IAppSettingsProvider::SetValue(std::string_view key, const T& val) {
  using S = SettingsValue<T>;
  Writer w;
  w.typeName = json_detail::TypeName<T>();
  w.toNrbf = [&]() -> clay::NrbfValue {
    if constexpr (S::kSupported)
      return S::ToNrbf(val);
    else
      NotSupported("binary", w.typeName);
  };
  w.toJson = [&] { return KQJsonObject::From(val); };
  if constexpr (S::kSupported) {
    w.prefs = S::kPrefs;
    if constexpr (S::kPrefs != PrefsKind::None) w.toPrefs = [&] { return clay::ToBox(val); };
  }
  Write(key, w);
}

}  // namespace Tovaro::Orn
