/*
 * Keeps two process-wide folder paths behind one mutex and hands them out as copies. Each getter
 * locks the shared state and passes the held lock on to Read, which may release it early to log
 * that a path is unset, once until Reset. The setters and Reset change the same state under the
 * same lock.
 */
#include "engine/assets/app_folders.h"

#include <mutex>

#include "engine/base/log.h"

namespace clay {
namespace {

struct Folders {
  std::mutex mutex;
  std::string persistent, streaming;
  bool persistentSet = false, streamingSet = false;
  bool persistentWarned = false, streamingWarned = false;
};

Folders& State() {
  static Folders folders;
  return folders;
}

std::string Read(const std::string& path, bool set, bool& warned, const char* name, const char* setter,
                 std::unique_lock<std::mutex>& lock) {
  // The copy and the flag are both settled before the unlock: `path` refers to shared state that
  // another thread may then change, and a log sink asking for the same folder finds the warning
  // already given, so it does not recurse.
  std::string copy = path;
  if (!set && !warned) {
    warned = true;
    lock.unlock();  // a log sink may ask for a folder itself
    LogWarning(
        "the {} folder is not set, so its files go to the working directory; the host calls "
        "clay::AppFolders::{} at start-up",
        name, setter);
  }
  return copy;
}

}  // namespace

std::string AppFolders::PersistentDataPath() {
  auto& s = State();
  std::unique_lock lock(s.mutex);
  return Read(s.persistent, s.persistentSet, s.persistentWarned, "persistent data", "SetPersistentDataPath",
              lock);
}

void AppFolders::SetPersistentDataPath(std::string path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent = std::move(path);
  s.persistentSet = true;
}

std::string AppFolders::StreamingAssetsPath() {
  auto& s = State();
  std::unique_lock lock(s.mutex);
  return Read(s.streaming, s.streamingSet, s.streamingWarned, "streaming-assets", "SetStreamingAssetsPath",
              lock);
}

void AppFolders::SetStreamingAssetsPath(std::string path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.streaming = std::move(path);
  s.streamingSet = true;
}

void AppFolders::Reset() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.persistent.clear();
  s.streaming.clear();
  s.persistentSet = s.streamingSet = s.persistentWarned = s.streamingWarned = false;
}

}  // namespace clay
