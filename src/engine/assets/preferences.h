#pragma once
// The engine's key-value store: whole numbers, floats and text under text keys, kept in memory and
// written by Save to `preferences.json` in the data folder as one JSON object.
//
// A save is all or nothing. The bytes go to a temporary file, which is synced and renamed over the old
// one, and the folder is synced, so a failed write, a full disk or a kill at any moment leaves the old
// content or the new, never a mix. A failed save is logged, keeps the old file and keeps the changes in
// memory for the next save. A file that does not read as such an object is set aside as
// `preferences.json.damaged-N`, logged, and the store starts empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace clay {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// How a save hands bytes to the file: POSIX write() by default. Tests replace it to fail part-way.
  using WriteFunction = std::function<std::ptrdiff_t(int fd, const void* data, size_t size)>;

  /// Loads the store of `folder`; the folder is created by the first save.
  explicit Preferences(std::filesystem::path folder);

  /// The application's one store, in its data folder (the host opens it at start-up; otherwise the
  /// first use opens it in clay::AppFolders' persistent data path). Everything that
  /// keeps preferences shares it, so two writers never race over one file.
  static const std::shared_ptr<Preferences>& Main();
  static void OpenMain(std::filesystem::path folder);
  static void CloseMain();

  bool HasKey(std::string_view key) const;
  /// A key that holds another type reads as the fallback, as it would when absent.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int32_t value);
  /// Throws std::invalid_argument for NaN and infinities, which JSON cannot hold.
  void SetFloat(std::string_view key, float value);
  /// Throws std::invalid_argument when the key or text is not valid UTF-8.
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the whole store. Returns false, with the reason logged, when the file could not be replaced.
  bool Save();

  std::filesystem::path File() const { return _folder / kFileName; }
  size_t Size() const { return _values.size(); }
  void SetWriteFunction(WriteFunction write) { _write = std::move(write); }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  void SetAside(const std::string& reason);
  /// Keeps a copy of the file as it was, beside it, when part of it cannot be read.
  void CopyAside(const std::string& reason);
  void Put(std::string_view key, Value value);

  std::filesystem::path _folder;
  std::map<std::string, Value, std::less<>> _values;
  WriteFunction _write;
};

}  // namespace clay
