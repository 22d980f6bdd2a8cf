/*
 * Reads, writes and lists files for the phone's folders. A name from the game goes through Inside
 * first, and the path it gives is what Read and Write take; they do not check the path again.
 */
#include "host/phone/phone_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Pantrovia::Host {

std::optional<std::filesystem::path> PhoneFiles::Inside(const std::filesystem::path& root,
                                                        const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::filesystem::path relative(name);
  if (relative.is_absolute()) return std::nullopt;
  // The check works on the normalised text, so the file need not exist: "a/../b" becomes "b" and
  // passes, while "a/../../b" becomes "../b" and is refused.
  for (auto& part : relative.lexically_normal())
    if (part == "..") return std::nullopt;
  return root / relative.lexically_normal();
}

Tovaro::Product::NativeValue PhoneFiles::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Opening a folder can succeed on Linux, hence the second test. An empty file gives empty bytes,
  // not null.
  if (!in || !std::filesystem::is_regular_file(file)) return {};
  return Tovaro::Product::NativeBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PhoneFiles::Write(const std::filesystem::path& file, const Tovaro::Product::NativeBytes& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  // The temporary file lies in the same folder, so the rename stays within one file system and
  // replaces the old file in one step.
  temp += ".writing";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    // write may take fewer bytes than it was offered; the loop goes on from `done`.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      ok = false;
    else
      done += size_t(n);
  }
  // The sync comes before the rename, so the final name does not point at data that is still
  // unwritten. The descriptor is closed whether or not the sync worked.
  if (fd >= 0) ok = ::fsync(fd) == 0 && ok, ::close(fd);
  if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    throw Tovaro::Product::NativeError("writeToFilesDir: cannot write " + file.filename().string() +
                                       "; the old file is kept (is the disk full?)");
  }
}

nlohmann::json PhoneFiles::List(const std::filesystem::path& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code a missing root gives an empty list instead of an exception.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::end(it); it.increment(ec))
    if (it->is_regular_file()) names.push_back(std::filesystem::relative(it->path(), root).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Pantrovia::Host
