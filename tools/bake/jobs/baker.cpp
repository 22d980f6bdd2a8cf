/*
 * Run collects a job for each content file and each script-made source that a registered kind
 * claims, sorts them by source and runs them phase by phase on a worker pool. A job is skipped
 * when its recomputed key equals the cached one and its outputs still exist; otherwise its kind
 * fills a JobContext, whose outputs are then written and recorded. Jobs share the cache and the
 * file hashes under one mutex, while each fills its own slot of the report. After the phases,
 * outputs of vanished sources are removed, the cache is saved and the folder steps run, without
 * any cache check.
 */
#include "jobs/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "base/hash.h"
#include "engine/base/clock.h"
#include "jobs/bake_cache.h"
#include "jobs/made_sources.h"

namespace bake {

const char* const kBakerVersion = "clay-1";

namespace {

constexpr const char* kCacheFile = ".bake-cache";

// A file that cannot be opened gives empty text, so a dependency that has vanished hashes as empty
// input instead of stopping the bake.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Makes both the key that is stored and the one compared with it later. `source` is the source's
// text, not its path, and the dependencies enter by portable name and content hash.
std::string KeyOf(const JobKind& kind, const std::string& source, const std::vector<JobDependency>& deps) {
  Hasher h;
  h.Add(kBakerVersion).Add(kind.name).Add(uint64_t(kind.version)).Add(source);
  for (const JobDependency& d : deps) h.Add(d.path).Add(d.hash);
  return h.Hex();
}

void WriteAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temporary = path;
  // The bytes go to a neighbour ending in `.new` and take the real name by a rename, so a write
  // that fails here leaves the earlier output in place.
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(fmt::format("cannot write {}: is the disk full?", path.string()));
  }
  std::filesystem::rename(temporary, path);
}

struct Job {
  const JobKind* kind;
  std::filesystem::path source;
  std::string assetPath;
  const std::string* made = nullptr;  // the text of a source the bake made, which no file holds
};

/// The cache names files below the content and output folders relative to those folders ("content:
/// food/tomato.model.lua", "out:food/tomato.mesh"), so a bake given the same folders by another path
/// (relative or absolute, through a link, from another working folder) finds its records; anything
/// else keeps its absolute path.
class CachePaths {
 public:
  CachePaths(const std::filesystem::path& content, const std::filesystem::path& out)
      : _content(Absolute(content)), _out(Absolute(out)) {}

  std::string Portable(const std::filesystem::path& path) const {
    std::lock_guard lock(_mutex);
    // Results are remembered by the path as it was given, which spares repeated disk lookups. Pool
    // threads share the map, so the lock is held for the whole call and a copy is returned.
    auto [it, added] = _portable.try_emplace(path.generic_string());
    if (!added) return it->second;
    std::filesystem::path p = Absolute(path);
    for (auto [root, tag] : {std::pair{&_content, "content:"}, {&_out, "out:"}}) {
      std::filesystem::path below = p.lexically_relative(*root);
      // With roots /w/content and /w/out, /w/out/food/a.mesh is ../out/food/a.mesh from the first,
      // so the leading `..` rejects it, and food/a.mesh from the second, giving `out:food/a.mesh`.
      // An empty result means that no relative form exists.
      if (!below.empty() && *below.begin() != "..") return it->second = tag + below.generic_string();
    }
    return it->second = p.generic_string();
  }
  std::filesystem::path Resolve(const std::string& portable) const {
    // Undoes Portable: a tag is swapped for its root, and a name without one is already an
    // absolute path.
    for (auto [root, tag] : {std::pair{&_content, std::string_view("content:")}, {&_out, "out:"}})
      if (portable.starts_with(tag)) return *root / portable.substr(tag.size());
    return portable;
  }

 private:
  static std::filesystem::path Absolute(const std::filesystem::path& p) {
    std::error_code error;
    // Links are resolved in the part of the path that exists, and a missing tail is accepted,
    // which made sources need because no file holds them. If the lookup reports an error, the path
    // is only tidied as text.
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(p), error);
    return error ? std::filesystem::absolute(p).lexically_normal() : full;
  }
  std::filesystem::path _content, _out;
  mutable std::mutex _mutex;
  mutable std::map<std::string, std::string> _portable;
};

}  // namespace

void JobContext::Depend(const std::filesystem::path& path, std::string_view bytes) {
  std::string p = path.generic_string();
  // The first bytes recorded for a path win. The hash is of the bytes the job was given, not of a
  // second read, and Run turns the path into its portable name before storing it.
  for (const JobDependency& d : _dependencies) {
    if (d.path == p) return;
  }
  _dependencies.push_back({p, HashBytes(bytes)});
}

std::string JobContext::ReadOutput(const std::string& relativePath) {
  std::filesystem::path file = _out / relativePath;
  std::string bytes = ReadFile(file);
  // A missing or empty output comes back as empty text and records no dependency.
  if (!bytes.empty()) Depend(file, bytes);
  return bytes;
}

void JobContext::Write(std::string relativePath, std::vector<uint8_t> bytes) {
  // Outputs only queue in memory. Run writes them after the kind returns, so a kind that throws
  // leaves the files on disk untouched.
  _outputs.push_back({std::move(relativePath), std::move(bytes)});
}

int BakeReport::Ran() const {
  return int(std::count_if(jobs.begin(), jobs.end(), [](const JobResult& j) { return j.ran; }));
}

int BakeReport::Failed() const {
  return int(std::count_if(jobs.begin(), jobs.end(), [](const JobResult& j) { return j.failed; }));
}

void Baker::Register(JobKind kind) {
  for (const JobKind& k : _kinds) {
    if (k.name == kind.name || k.suffix == kind.suffix) {
      throw std::logic_error(fmt::format("job kind '{}' ({}) registered twice", kind.name, kind.suffix));
    }
  }
  _kinds.push_back(std::move(kind));
}

void Baker::Register(StepKind step) { _steps.push_back(std::move(step)); }

const JobKind* Baker::KindFor(const std::filesystem::path& source) const {
  const std::string name = source.filename().string();
  // The first registered match wins, so where one suffix ends in another, such as `.tpl.lua` and
  // `.lua`, the longer has to be registered first to be found.
  for (const JobKind& k : _kinds) {
    if (EndsWith(name, k.suffix)) return &k;
  }
  return nullptr;
}

BakeReport Baker::Run(const BakeOptions& options) const {
  const double start = clay::Clock::WallClock();
  if (!std::filesystem::is_directory(options.content)) {
    throw std::runtime_error(
        fmt::format("no content folder at {}: pass --content DIR", options.content.string()));
  }
  // Every source a kind claims, in path order so reports and outputs do not depend on the file system.
  std::vector<Job> jobs;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.content)) {
    if (!entry.is_regular_file()) continue;
    const JobKind* kind = KindFor(entry.path());
    if (!kind) continue;
    std::string relative = std::filesystem::relative(entry.path(), options.content).generic_string();
    // With the suffix `.model.lua`, `food/tomato.model.lua` becomes the asset path `food/tomato`,
    // which `only` is matched against as a prefix.
    std::string asset = relative.substr(0, relative.size() - kind->suffix.size());
    if (!options.only.empty() && asset.rfind(options.only, 0) != 0) continue;
    jobs.push_back({kind, entry.path(), asset});
  }
  // And every source the `.sources.lua` scripts make, read by the jobs' scripts as if it were a file.
  const MadeSources made = MakeSources(options.content);
  const ProvidedSources provided(made);
  std::vector<JobResult> madeErrors;
  for (const std::string& e : made.errors)
    madeErrors.push_back({.kind = "sources", .ran = true, .failed = true, .error = e});
  const std::filesystem::path contentRoot = options.content.lexically_normal();
  for (const auto& [path, source] : made.sources) {
    const std::string relative = path.lexically_relative(contentRoot).generic_string();
    const JobKind* kind = KindFor(path);
    if (!kind) {
      madeErrors.push_back({.source = source.script.generic_string(),
                            .kind = "sources",
                            .ran = true,
                            .failed = true,
                            .error = fmt::format("{}: makes '{}', which no kind bakes (see the suffixes)",
                                                 source.script.string(), relative)});
      continue;
    }
    std::string asset = relative.substr(0, relative.size() - kind->suffix.size());
    if (!options.only.empty() && asset.rfind(options.only, 0) != 0) continue;
    // The job points at text owned by `made`, which must outlive the phases.
    jobs.push_back({kind, path, asset, &source.text});
  }
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.source < b.source; });
  std::vector<int> phases;
  for (const Job& j : jobs)
    if (std::find(phases.begin(), phases.end(), j.kind->phase) == phases.end())
      phases.push_back(j.kind->phase);
  std::sort(phases.begin(), phases.end());

  const std::filesystem::path cacheFile = options.out / kCacheFile;
  BakeCache cache = options.force ? BakeCache() : BakeCache::Load(cacheFile);
  std::mutex cacheMutex;
  const CachePaths paths(options.content, options.out);
  std::set<std::string> madeNames;  // as the cache names them
  for (const auto& [path, source] : made.sources) madeNames.insert(paths.Portable(path));
  // Kit files are shared by most jobs: hash each once.
  std::map<std::string, uint64_t> hashes;
  // A hash stays fixed for the whole run, so a job that depends on another's output must belong to
  // a later phase than the job that writes it.
  auto hashOf = [&](const std::string& portable) {
    std::lock_guard lock(cacheMutex);
    auto it = hashes.find(portable);
    if (it == hashes.end()) it = hashes.emplace(portable, HashBytes(ReadFile(paths.Resolve(portable)))).first;
    return it->second;
  };

  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  int threads =
      options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));
  WorkerPool pool(threads);
  BakeReport report;
  // One slot per job, sized before the pool starts. Each job holds a reference into this vector,
  // so nothing may be appended until the phases are over.
  report.jobs.resize(jobs.size());
  auto runJob = [&](size_t i) {
    const Job& job = jobs[i];
    JobResult& result = report.jobs[i];
    result.source = job.source.generic_string();
    result.kind = job.kind->name;
    const std::string sourceText = job.made ? *job.made : ReadFile(job.source);
    const std::string cacheName = paths.Portable(job.source);

    CacheRecord old;
    {
      std::lock_guard lock(cacheMutex);
      if (const CacheRecord* r = cache.Find(cacheName)) old = *r;
    }
    if (!old.key.empty()) {
      // What the job would read now is unknown until it runs, so last time's dependencies are
      // hashed with their present contents. If that gives the old key and every output is there,
      // `ran` stays false.
      std::vector<JobDependency> now;
      for (const JobDependency& d : old.dependencies) now.push_back({d.path, hashOf(d.path)});
      bool outputsThere = std::all_of(old.outputs.begin(), old.outputs.end(), [&](const std::string& o) {
        return std::filesystem::exists(options.out / o);
      });
      if (outputsThere && KeyOf(*job.kind, sourceText, now) == old.key) return;
    }

    const double jobStart = clay::Clock::WallClock();
    result.ran = true;
    JobContext context(options.content, job.source, job.assetPath, pool, options.out);
    try {
      job.kind->run(context);
      result.note = context.Notes();
      std::vector<JobDependency> dependencies = context.Dependencies();
      // The names must be portable before KeyOf sees them, because the check on the next bake
      // builds its key from the names stored in the record.
      for (JobDependency& d : dependencies) d.path = paths.Portable(d.path);
      CacheRecord record{job.kind->name, KeyOf(*job.kind, sourceText, dependencies), dependencies, {}};
      for (const JobOutput& o : context.Outputs()) {
        WriteAtomically(options.out / o.path, o.bytes);
        record.outputs.push_back(o.path);
      }
      // The record goes in only after every output is written, so a failed write never leaves a
      // key that would let the next bake skip the job.
      std::lock_guard lock(cacheMutex);
      cache.Put(cacheName, std::move(record));
    } catch (const std::exception& e) {
      result.failed = true;
      result.error = e.what();
      std::lock_guard lock(cacheMutex);
      // Without a record the job runs again next time, even if its inputs have not changed.
      cache.Erase(cacheName);
    }
    result.seconds = clay::Clock::WallClock() - jobStart;
  };
  for (int p : phases) {
    std::vector<size_t> mine;
    for (size_t i = 0; i < jobs.size(); ++i)
      if (jobs[i].kind->phase == p) mine.push_back(i);
    // This has to finish before the loop moves on: later phases read the files written here, and
    // the lambda refers to the local `mine`.
    pool.ParallelFor(mine.size(), [&](size_t k) { runJob(mine[k]); });
  }

  // Outputs of sources that are gone go too, so a deleted model does not linger in the game.
  if (options.only.empty()) {
    // Names are gathered first because erasing a record while walking the map would invalidate the
    // loop's iterator.
    std::vector<std::string> gone;
    for (const auto& [source, record] : cache.Records()) {
      if (std::filesystem::exists(paths.Resolve(source)) || madeNames.count(source)) continue;
      for (const std::string& o : record.outputs) std::filesystem::remove(options.out / o);
      gone.push_back(source);
    }
    for (const std::string& s : gone) cache.Erase(s);
  }
  // An exception that leaves Run before this point keeps the previous cache file as it was.
  cache.Save(cacheFile);
  for (JobResult& e : madeErrors) report.jobs.push_back(std::move(e));

  for (const StepKind& step : _steps) {
    if (!std::filesystem::is_directory(options.content / step.folder)) continue;
    const double stepStart = clay::Clock::WallClock();
    JobResult result{
        .source = (options.content / step.folder).generic_string(), .kind = step.name, .ran = true};
    try {
      std::vector<std::string> errors =
          step.run(options.content, options.out, threads, options.only, result.note);
      // Errors `a` and `b` become `a`, then `error: b` on a new line; the first gets no prefix.
      for (const std::string& e : errors) result.error += (result.error.empty() ? "" : "\nerror: ") + e;
      result.failed = !errors.empty();
    } catch (const std::exception& e) {
      result.failed = true;
      result.error = fmt::format("{}: {}", result.source, e.what());
    }
    result.seconds = clay::Clock::WallClock() - stepStart;
    report.jobs.push_back(std::move(result));
  }
  report.seconds = clay::Clock::WallClock() - start;
  return report;
}

}  // namespace bake
