/*
 * Holds typed values in a map in memory and moves them to and from one JSON file. The constructor
 * calls Load; after that the getters, setters and deletes touch only the map, and nothing reaches
 * the disk until Save. Load treats damage in two ways: a file that is unusable as a whole is moved
 * away and the map starts empty, while single bad keys are skipped after the file has been copied.
 * The setters go through Put, and their checks keep out values that could not be written as JSON
 * and read back.
 */
#include "engine/assets/preferences.h"

#include "engine/assets/app_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/codec/utf8.h"

namespace clay {
namespace {

namespace fs = std::filesystem;

// Load and Save must build the same temporary name, because Load deletes an unfinished save by it.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kDamagedSuffix = ".damaged-";

std::string ErrnoText() { return std::strerror(errno); }

// Floats are written in their shortest form ("0.1", "10.0") rather than as the double they widen to
// ("0.10000000149011612"); the text round-trips to the same float.
double FloatToJson(float value) {
  // 32 characters are ample for the shortest form of a float ("-1.1754944e-38" takes 14), so the
  // conversion's error code is not looked at.
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

// Goes back through text, the reverse of FloatToJson: 0.1 becomes "0.1" and then the float nearest
// to it. A number such as 1e300 is out of a float's range, so the parse reports an error and the
// result is false.
bool FloatFromJson(double value, float& out) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && std::isfinite(out);
}

/// Closes a descriptor on every path.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Gives the descriptor up and leaves -1 behind, so the destructor does not close it a second
  // time. Save needs this to see the result of close itself.
  int Release() { return std::exchange(fd, -1); }
};

}  // namespace

Preferences::Preferences(fs::path folder)
    : _folder(std::move(folder)),
      _write([](int fd, const void* data, size_t size) { return std::ptrdiff_t(::write(fd, data, size)); }) {
  Load();
}

// Runs once, from the constructor, on an empty map.
void Preferences::Load() {
  std::error_code ec;
  fs::path file = File();
  // A temporary file is only ever a save that did not finish; the real file is still whole.
  fs::remove(fs::path(file.string() + std::string(kTempSuffix)), ec);
  // No file is the normal first run: the store is empty and nothing is logged.
  if (!fs::exists(file, ec)) return;

  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return SetAside(fmt::format("it cannot be opened ({})", ErrnoText()));
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return SetAside(fmt::format("it cannot be read ({})", ErrnoText()));
  // The last argument turns exceptions off, so bad text comes back as a discarded value, tested on
  // the next line.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return SetAside("it is not valid JSON");
  if (!json.is_object()) return SetAside("it is not a JSON object");
  // A key this store cannot hold is dropped alone: the rest of the file is kept, and the file as it was
  // is copied aside first.
  std::vector<std::string> dropped;
  for (auto& [key, value] : json.items()) {
    // The way a number is written decides its type: 10 loads as an integer and 10.0 as a float. A
    // float key edited by hand to 10 therefore makes GetFloat return its fallback.
    if (value.is_number_integer()) {
      // JSON readers keep non-negative numbers unsigned; either kind must fit 32 bits.
      bool fits = value.is_number_unsigned()
                      ? value.get<uint64_t>() <= uint64_t(INT32_MAX)
                      : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
      // 2147483647 fits; 2147483648 is dropped rather than wrapped to a negative number.
      if (!fits) {
        dropped.push_back(fmt::format("key \"{}\" holds {}, beyond a 32-bit integer", key, value.dump()));
        continue;
      }
      _values.emplace(key, int32_t(value.get<int64_t>()));
    } else if (value.is_number_float()) {
      float f = 0;
      if (!FloatFromJson(value.get<double>(), f)) {
        dropped.push_back(fmt::format("key \"{}\" holds {}, beyond a float", key, value.dump()));
        continue;
      }
      _values.emplace(key, f);
    } else if (value.is_string()) {
      _values.emplace(key, value.get<std::string>());
    } else {
      dropped.push_back(
          fmt::format("key \"{}\" holds {}, which is not a number or text", key, value.type_name()));
    }
  }
  if (!dropped.empty()) {
    std::string reasons;
    for (auto& d : dropped) reasons += (reasons.empty() ? "" : "; ") + d;
    CopyAside(reasons);
  }
}

// The original stays in place, since its good keys are in use; the copy matters because the next
// Save writes the file without the dropped keys.
void Preferences::CopyAside(const std::string& reason) {
  fs::path file = File();
  std::error_code ec;
  // Takes the first free number, so an earlier copy is not overwritten. When the loop ends with no
  // error in `ec`, all 9999 names were taken, which is what the last message tells.
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = file.string() + std::string(kDamagedSuffix) + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::copy_file(file, aside, ec);
    if (ec) break;
    LogWarning(
        "Preferences: {}: {}. The file was copied to {}; those keys are left out and the rest is kept.",
        file.string(), reason, aside.filename().string());
    return;
  }
  LogError(
      "Preferences: {}: {}; those keys are left out and the rest is kept, but no copy could be made ({})",
      file.string(), reason, ec ? ec.message() : "too many damaged copies");
}

// Moves the file instead of copying it, since nothing in it is kept; the next start then finds no
// file.
void Preferences::SetAside(const std::string& reason) {
  _values.clear();
  fs::path file = File();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = file.string() + std::string(kDamagedSuffix) + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec) break;
    LogWarning("Preferences: {} is damaged: {}. It was set aside as {} and the store starts empty.",
               file.string(), reason, aside.filename().string());
    return;
  }
  LogError(
      "Preferences: {} is damaged: {}, and it could not be set aside ({}); the store starts empty and "
      "the next save replaces it. Move the file away to keep it.",
      file.string(), reason, ec ? ec.message() : "too many damaged copies");
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  auto it = _values.find(key);
  auto* v = it == _values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v ? *v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = _values.find(key);
  auto* v = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = _values.find(key);
  auto* v = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

// Replaces whatever the key held, its type included: SetInt followed by SetFloat leaves a float.
// The key is checked here because the JSON writer throws on text that is not UTF-8, which would
// otherwise surface only in Save.
void Preferences::Put(std::string_view key, Value value) {
  if (!IsValidUtf8(key)) throw std::invalid_argument("Preferences: a key is not valid UTF-8 text");
  auto it = _values.find(key);
  if (it == _values.end())
    _values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int32_t value) { Put(key, value); }

// The JSON writer turns NaN and infinities into null, which Load would drop as neither number nor
// text.
void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value))
    throw std::invalid_argument(
        fmt::format("Preferences: key \"{}\" was given {}; store a finite float", key, value));
  Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
  if (!IsValidUtf8(value))
    throw std::invalid_argument(fmt::format("Preferences: the text for key \"{}\" is not valid UTF-8", key));
  Put(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it != _values.end()) _values.erase(it);
}

void Preferences::DeleteAll() { _values.clear(); }

bool Preferences::Save() {
  nlohmann::json json = nlohmann::json::object();
  for (auto& [key, value] : _values) {
    if (auto* i = std::get_if<int32_t>(&value)) json[key] = *i;
    if (auto* f = std::get_if<float>(&value)) json[key] = FloatToJson(*f);
    if (auto* s = std::get_if<std::string>(&value)) json[key] = *s;
  }
  std::string text = json.dump(2) + "\n";

  fs::path file = File();
  fs::path temp = file.string() + std::string(kTempSuffix);
  // Callers build `what` first, so ErrnoText reads errno before the logging and removal here can
  // change it.
  auto fail = [&](std::string_view what) {
    LogError(
        "Preferences: cannot save {}: {}. The previous file is kept and the changes stay in memory "
        "for the next save; check that the disk has room and the folder is writable.",
        file.string(), what);
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };

  std::error_code ec;
  fs::create_directories(_folder, ec);
  if (ec) return fail(fmt::format("creating the folder failed ({})", ec.message()));
  Descriptor out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (out.fd < 0) return fail(fmt::format("creating {} failed ({})", temp.filename().string(), ErrnoText()));
  // A write may take only part of the data: of 100 bytes the first call may take 60, and the next
  // then starts at 60 and asks for 40. An interrupted call is repeated; a result of 0 counts as
  // failure, or the loop might never end.
  for (size_t done = 0; done < text.size();) {
    std::ptrdiff_t n = _write(out.fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(fmt::format("writing failed ({})", n < 0 ? ErrnoText() : "nothing was written"));
    done += size_t(n);
  }
  // The data must be on disk before the rename, or a power cut could leave the real name on a file
  // whose content never arrived.
  if (::fsync(out.fd) != 0) return fail(fmt::format("syncing failed ({})", ErrnoText()));
  // Closing can report a late write error, so it is checked while the old file is still in place.
  if (::close(out.Release()) != 0) return fail(fmt::format("closing failed ({})", ErrnoText()));
  if (::rename(temp.c_str(), file.c_str()) != 0)
    return fail(fmt::format("renaming failed ({})", ErrnoText()));
  // The rename is durable only once the folder's entry is on disk.
  Descriptor folder{::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // The new file already has its name here, so a failure is only a warning and Save still returns
  // true.
  if (folder.fd < 0 || ::fsync(folder.fd) != 0)
    LogWarning("Preferences: saved {}, but syncing its folder failed ({}); a power cut may undo the save.",
               file.string(), ErrnoText());
  return true;
}

namespace {
std::shared_ptr<Preferences>& MainStore() {
  static std::shared_ptr<Preferences> store;
  return store;
}
}  // namespace

// The reference is to the shared slot itself, so it follows OpenMain and CloseMain; copy the
// pointer to hold on to one particular store.
const std::shared_ptr<Preferences>& Preferences::Main() {
  // Opened on first use in the application's data folder when the host has not opened it already.
  if (!MainStore()) MainStore() = std::make_shared<Preferences>(AppFolders::PersistentDataPath());
  return MainStore();
}

void Preferences::OpenMain(std::filesystem::path folder) {
  MainStore() = std::make_shared<Preferences>(std::move(folder));
}

// Does not save: changes since the last Save are lost unless someone else still holds the store.
// The next Main opens it again from the file.
void Preferences::CloseMain() { MainStore().reset(); }

}  // namespace clay
