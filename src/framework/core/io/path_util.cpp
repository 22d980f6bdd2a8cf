#include "framework/core/io/path_util.h"

#include <algorithm>
#include <stdexcept>

namespace Tovaro::Orn {
namespace {

std::string CombinePathNoCheck(std::string_view path1, std::string_view path2) {
  if (path2.front() == '/') return std::string(path2);
  std::string out(path1);
  if (out.back() != '/') out += '/';
  out += path2;
  return out;
}

}  // namespace

std::string PathUtil::Combine(std::string_view path1, std::string_view path2) {
  if (path1.empty()) return std::string(path2);
  if (path2.empty()) return std::string(path1);
  // The device forbids only the NUL character in paths.
  if (path1.find('\0') != std::string_view::npos) throw std::invalid_argument("Illegal characters in path1.");
  if (path2.find('\0') != std::string_view::npos) throw std::invalid_argument("Illegal characters in path2.");
  return CombinePathNoCheck(path1, path2);
}

std::string PathUtil::Build(std::string_view path, std::initializer_list<std::string_view> paths) {
  if (paths.size() == 0) return std::string(path);
  std::string out(path);
  for (auto part : paths) out = Combine(out, part);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

}  // namespace Tovaro::Orn
