#pragma once
// The record of the last bake: for each job, the key of its inputs, what else it read, and what it
// wrote. Stored as text in <out>/.bake-cache, rewritten whole after each bake; a file of another
// version reads as empty.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "jobs/job.h"

namespace bake {

struct CacheRecord {
  std::string kind;
  std::string key;
  std::vector<JobDependency> dependencies;
  std::vector<std::string> outputs;
};

class BakeCache {
 public:
  /// Reads the cache; a missing or damaged file is an empty cache (everything rebakes).
  static BakeCache Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;

  const CacheRecord* Find(const std::string& source) const;
  void Put(const std::string& source, CacheRecord record) { _records[source] = std::move(record); }
  void Erase(const std::string& source) { _records.erase(source); }
  const std::map<std::string, CacheRecord>& Records() const { return _records; }

 private:
  static BakeCache Read(const std::filesystem::path& file);
  std::map<std::string, CacheRecord> _records;  // by source path
};

}  // namespace bake
