#pragma once
// A job kind turns one source file under content/ into output files under the bake's output folder.
// Kinds register with the Baker; models, templates, scenes, data, sounds and UI art are all kinds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/worker_pool.h"

namespace bake {

struct JobOutput {
  std::string path;  // relative to the output folder
  std::vector<uint8_t> bytes;
};

struct JobDependency {
  std::string path;  // as read, relative to the working folder
  uint64_t hash;
};

/// What a running job sees, and what it hands back.
class JobContext {
 public:
  JobContext(std::filesystem::path contentRoot, std::filesystem::path source, std::string assetPath,
             WorkerPool& pool, std::filesystem::path outRoot = {})
      : _root(std::move(contentRoot)),
        _out(std::move(outRoot)),
        _source(std::move(source)),
        _asset(std::move(assetPath)),
        _pool(pool) {}

  const std::filesystem::path& ContentRoot() const { return _root; }
  /// The bake's output folder: jobs of a later phase read what earlier phases wrote there.
  const std::filesystem::path& OutRoot() const { return _out; }
  /// Reads a file an earlier phase wrote (a path below the output folder) and depends on it; empty
  /// when there is none.
  std::string ReadOutput(const std::string& relativePath);
  const std::filesystem::path& Source() const { return _source; }
  /// The source's path below the content folder without its kind's suffix: "food/tomato".
  const std::string& AssetPath() const { return _asset; }
  WorkerPool& Pool() const { return _pool; }

  /// Records a file the job read besides its source: when it changes, the job runs again.
  void Depend(const std::filesystem::path& path, std::string_view bytes);
  /// Queues an output file; it is written when the job succeeds.
  void Write(std::string relativePath, std::vector<uint8_t> bytes);

  /// A short line for the bake's report ("5,120 triangles").
  void Note(std::string note) { _note = std::move(note); }

  const std::vector<JobDependency>& Dependencies() const { return _dependencies; }
  const std::string& Notes() const { return _note; }
  std::vector<JobOutput>& Outputs() { return _outputs; }

 private:
  std::filesystem::path _root, _out, _source;
  std::string _asset, _note;
  WorkerPool& _pool;
  std::vector<JobDependency> _dependencies;
  std::vector<JobOutput> _outputs;
};

struct JobKind {
  std::string name;                      // "model"
  std::string suffix;                    // the sources it takes: ".model.lua"
  int version = 1;                       // raise it when the same input should give different output
  std::function<void(JobContext&)> run;  // throws std::exception with the file and line on bad content
  /// Jobs run phase by phase, so a later phase can read what an earlier one wrote: models and UI art
  /// (0), pictures rendered from models (1), then templates and scenes that refer to them (2).
  int phase = 0;
};

namespace phase {
inline constexpr int kMeshes = 0, kPictures = 1, kReferences = 2;
}

/// A kind that takes a whole folder at once and keeps its own cache (sounds: one list of clips from
/// many files). It runs after the file jobs; `run` returns its errors, each naming its file.
struct StepKind {
  std::string name;    // "sound"
  std::string folder;  // below the content folder; the step runs only when it exists
  std::function<std::vector<std::string>(const std::filesystem::path& content,
                                         const std::filesystem::path& out, int threads,
                                         const std::string& only, std::string& note)>
      run;
};

}  // namespace bake
