#pragma once
// The one store of the player's whole progress: a dictionary from text keys to values, kept in the
// engine's preferences under one key as Base64 of the dictionary in the MS-NRBF binary format (a
// Dictionary<String, Object>). It loads on first use; every change writes the whole store at once.
// Game code goes through PlayerStorageData; only the piece collection deletes keys here directly.
//
// A damaged save (text that is not Base64 of such a dictionary) is copied aside next to the preferences
// file, logged, and the run starts from an empty store. A value that cannot be serialised is refused: the
// key gets its previous value back, the save on disk stays as it was, and the error reaches the caller.
//
// The server copy is a second dictionary read from the server's JSON text, which a transport hands in
// through SetServerSource; without one, the server copy stays absent and server reads give defaults.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/codec_error.h"
#include "engine/codec/nrbf_value.h"
#include "engine/reflect/box.h"

namespace clay {
class Preferences;
}

namespace Pantrovia::Data::StorageData {

class StorageDataTool {
 public:
  /// The preferences key of the store.
  static constexpr std::string_view kStorageName = "PantroviaStorageData";

  /// Loads the store once from the application's preferences; later calls do nothing.
  static void Load();
  /// Writes the whole store and has the preferences write their file. Returns false, with the reason
  /// logged, when the file could not be written (the next save tries again). Throws clay::CodecError when a
  /// value cannot be serialised.
  static bool Save();

  /// While a hold lives, every change stays in memory; when the last hold goes, they are written in one
  /// save, so a game killed in between keeps all of them or none (a star and the end of the lessons that
  /// earned it, say). Nested holds write once, at the outermost.
  class SaveHold {
   public:
    SaveHold();
    ~SaveHold();
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;
  };

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  /// A null array (nullopt) is stored as null.
  static void SetByteArray(std::string_view key, std::optional<clay::Bytes> value);
  /// Any value of the format; a container that holds what its type does not allow throws
  /// clay::CodecError and leaves the store as it was.
  static void SetObject(std::string_view key, clay::NrbfValue value);

  /// The text form of the stored value: text itself, numbers in decimal, booleans "True" or "False".
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  /// The value of exactly that type; the default when absent, and also (with an error logged) when the
  /// key holds another type.
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static std::optional<clay::Bytes> GetByteArray(std::string_view key,
                                                 std::optional<clay::Bytes> defaultValue);
  static clay::NrbfValue GetObject(std::string_view key, clay::NrbfValue defaultValue);

  static bool HasKey(std::string_view key);
  /// Removes the key and saves, also when it was absent.
  static void DeleteKey(std::string_view key);
  /// Empties the store and saves the empty dictionary.
  static void DeleteAll();

  /// The server copy's value as text; the default when there is no server copy or it lacks the key.
  static std::string GetServeString(std::string_view key, std::string_view defaultValue);
  static int32_t GetServeInt(std::string_view key, int32_t defaultValue);
  /// With isChangeServeToLocal, takes the server copy's value for the key into the store, in memory only.
  static void OnChageData(std::string_view key, bool isChangeServeToLocal);
  /// The whole store as JSON text, for the server.
  static std::string SendStorageDataToServe();

  /// Where the server's JSON text comes from; empty text means there is none yet.
  static void SetServerSource(std::function<std::string()> source);
  /// Forgets the loaded store, the server copy and its source, so the next use loads afresh (a new run in
  /// the same process: tests and the driver).
  static void Reset();

  /// The dictionary that a stored text holds. Throws clay::CodecError naming what is wrong.
  static clay::NrbfDictionaryPtr Decode(std::string_view text);
  /// A dictionary as JSON text: texts as strings (records stay their JSON text), numbers, booleans, byte
  /// arrays as arrays of numbers.
  static std::string RenderJson(const clay::NrbfDictionary& dictionary);
  /// Copies text that could not be read into a new file beside the preferences file and logs where it is
  /// and why. Returns false (also logged) when the copy could not be written.
  static bool KeepDamagedText(std::string_view what, std::string_view text, std::string_view reason);

 private:
  static void Put(std::string_view key, clay::NrbfValue value);
  static const clay::NrbfValue* Find(std::string_view key);
  static void PullServerCopy();
  template <typename T>
  static T GetTyped(std::string_view key, T defaultValue, const char* typeName);
};

}  // namespace Pantrovia::Data::StorageData
