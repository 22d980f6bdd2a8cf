#pragma once
// Walks content/, runs a registered kind for every source it claims, in parallel, and writes the
// outputs. A cache beside the outputs remembers a hash of each job's inputs (its source, what it
// required, the baker's and the kind's versions), so a second bake redoes only what changed.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "jobs/job.h"

namespace bake {

struct BakeOptions {
  std::filesystem::path content = "content";
  std::filesystem::path out = "build/baked";
  int threads = 0;     // 0: one a core
  bool force = false;  // ignore the cache
  std::string only;    // run only sources whose asset path starts with this
};

struct JobResult {
  std::string source;
  std::string kind;
  bool ran = false;  // false: the cache had it
  bool failed = false;
  std::string error;
  std::string note;
  double seconds = 0;
};

struct BakeReport {
  std::vector<JobResult> jobs;  // in source order
  double seconds = 0;
  int Ran() const;
  int Failed() const;
};

class Baker {
 public:
  void Register(JobKind kind);
  void Register(StepKind step);
  BakeReport Run(const BakeOptions& options) const;
  /// The kind that takes `source`, or null.
  const JobKind* KindFor(const std::filesystem::path& source) const;

 private:
  std::vector<JobKind> _kinds;
  std::vector<StepKind> _steps;
};

/// Changes whenever the baker's own code would give different output for the same content.
extern const char* const kBakerVersion;

}  // namespace bake
