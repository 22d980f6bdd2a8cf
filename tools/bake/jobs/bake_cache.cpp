/*
 * Keeps the bake's records as lines of text and turns them back into a map keyed by source. Load
 * wraps Read so that an exception becomes an empty cache, while Save writes a header and then one
 * block per record, from its `job` line to `end`. Read and Save must agree on that layout, and a
 * change to it needs a new number in the header so that older files read as empty.
 */
#include "jobs/bake_cache.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bake {

namespace {

constexpr const char* kHeader = "pantrovia-bake-cache 2";  // 2: paths below the content and output folders

// "tag rest of line": paths may hold spaces, so the rest is taken whole.
bool Split(const std::string& line, std::string& tag, std::string& rest) {
  // Cuts at the first space only: `out food/red plate.mesh` gives `out` and `food/red plate.mesh`.
  size_t space = line.find(' ');
  if (space == std::string::npos) return false;
  tag = line.substr(0, space);
  rest = line.substr(space + 1);
  return true;
}

}  // namespace

BakeCache BakeCache::Load(const std::filesystem::path& file) {
  try {
    return Read(file);
  } catch (const std::exception&) {
    return {};
  }
}

BakeCache BakeCache::Read(const std::filesystem::path& file) {
  BakeCache cache;
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || line != kHeader) return cache;
  std::string source, tag, rest;
  CacheRecord record;
  while (std::getline(in, line)) {
    if (line == "end") {
      // A record counts only once its `end` is read, so a block cut short by the end of the file
      // is dropped.
      if (!source.empty()) cache._records[source] = std::move(record);
      source.clear();
      record = {};
      continue;
    }
    if (!Split(line, tag, rest)) return {};
    if (tag == "job") {
      // job <kind> <key> <source>
      std::istringstream fields(rest);
      // These reads stop at whitespace, so kind and key must hold none; the source comes last and
      // may.
      fields >> record.kind >> record.key;
      std::getline(fields >> std::ws, source);
    } else if (tag == "dep") {
      // dep <hash> <path>
      size_t space = rest.find(' ');
      if (space == std::string::npos) return {};
      record.dependencies.push_back(
          {rest.substr(space + 1), std::stoull(rest.substr(0, space), nullptr, 16)});
    } else if (tag == "out") {
      record.outputs.push_back(rest);
    } else {
      return {};
    }
  }
  return cache;
}

void BakeCache::Save(const std::filesystem::path& file) const {
  std::ostringstream out;
  out << kHeader << "\n";
  for (const auto& [source, r] : _records) {
    out << "job " << r.kind << " " << r.key << " " << source << "\n";
    for (const JobDependency& d : r.dependencies) out << fmt::format("dep {:016x} {}\n", d.hash, d.path);
    for (const std::string& o : r.outputs) out << "out " << o << "\n";
    out << "end\n";
  }
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    // The stream closes with this block, flushing it before the rename.
    std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
    f << out.str();
    if (!f) throw std::runtime_error(fmt::format("cannot write the bake cache {}", temporary.string()));
  }
  std::filesystem::rename(temporary, file);
}

const CacheRecord* BakeCache::Find(const std::string& source) const {
  auto it = _records.find(source);
  return it == _records.end() ? nullptr : &it->second;
}

}  // namespace bake
