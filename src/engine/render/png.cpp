/*
 * Reads and writes PNG pictures through libpng, with an optional in-memory store of decoded
 * results. ReadPng loads a file's bytes and passes them to DecodePng, which looks in the store
 * first, runs the actual decoder on a miss and then offers the result to the store. The store is
 * shared by the whole process and guarded by its own mutex, which its methods expect the caller to
 * hold. Errors from libpng surface as exceptions, so both the writer and the decoder free libpng's
 * structures before passing one on.
 */
#include "engine/render/png.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace clay::render {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// libpng requires that an error handler never returns; throwing meets that and lands in the catch
// blocks below. The error pointer is the string given when the structure was created, so that
// string has to outlive the structure.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
  auto* what = static_cast<std::string*>(png_get_error_ptr(png));
  throw std::runtime_error(fmt::format("{}: {}", *what, message));
}

// Replaces libpng's default handler, which would print warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

/// Decoded pictures by their file's bytes (see KeepDecodedPictures).
struct Decoded {
  std::mutex lock;
  size_t limit = 0, used = 0;
  struct Entry {
    std::vector<uint8_t> file;
    Image image;
  };
  std::unordered_multimap<size_t, std::shared_ptr<const Entry>> byHash;
  // Insertion order, with plain pointers into entries that byHash owns. Both containers must
  // change together, or a pointer here would dangle.
  std::deque<std::pair<size_t, const Entry*>> oldestFirst;

  static size_t Hash(std::span<const uint8_t> bytes) {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  std::shared_ptr<const Entry> Find(size_t hash, std::span<const uint8_t> bytes) {
    auto [from, to] = byHash.equal_range(hash);
    // Different files can share a hash, so only a full comparison of the bytes counts as a match.
    for (auto it = from; it != to; ++it)
      if (it->second->file.size() == bytes.size() &&
          std::memcmp(it->second->file.data(), bytes.data(), bytes.size()) == 0)
        return it->second;
    return nullptr;
  }
  void Add(size_t hash, std::span<const uint8_t> bytes, const Image& image) {
    size_t size = bytes.size() + image.rgba.size();
    // The second lookup matters because decoding runs outside the lock: two threads may miss on
    // the same file, and the later one must not store it twice.
    if (size > limit || Find(hash, bytes)) return;
    auto entry = std::make_shared<Entry>(Entry{{bytes.begin(), bytes.end()}, image});
    byHash.emplace(hash, entry);
    oldestFirst.emplace_back(hash, entry.get());
    // The new entry fits the limit by itself and stands last in the queue, so the loop stops
    // before dropping it. With limit 100 and 80 used, adding 30 makes 110; dropping an oldest
    // entry of 40 leaves 70.
    used += size;
    while (used > limit && !oldestFirst.empty()) Drop();
  }
  void Drop() {
    auto [hash, entry] = oldestFirst.front();
    oldestFirst.pop_front();
    auto [from, to] = byHash.equal_range(hash);
    for (auto it = from; it != to; ++it)
      if (it->second.get() == entry) {
        // The sizes are read before the erase, which may free the entry. They must match what Add
        // counted, or `used` would drift.
        used -= entry->file.size() + entry->image.rgba.size();
        byHash.erase(it);
        break;
      }
  }
};

Decoded& Kept() {
  static Decoded decoded;
  return decoded;
}

Image Decode(std::span<const uint8_t> bytes, const std::string& what);

}  // namespace

void KeepDecodedPictures(size_t bytes) {
  auto& kept = Kept();
  std::lock_guard guard(kept.lock);
  // Lowering the limit takes effect at once: the oldest entries go until the rest fit, and 0
  // empties the store.
  kept.limit = bytes;
  while (kept.used > kept.limit && !kept.oldestFirst.empty()) kept.Drop();
}

Image DecodePng(std::span<const uint8_t> bytes, const std::string& what) {
  auto& kept = Kept();
  bool keep = false;
  size_t hash = 0;
  {
    // The lock covers the lookup and the copy of a found picture but not the decoding, so threads
    // can decode different files at the same time.
    std::lock_guard guard(kept.lock);
    keep = kept.limit > 0;
    if (keep) {
      hash = Decoded::Hash(bytes);
      if (auto entry = kept.Find(hash, bytes)) return entry->image;
    }
  }
  Image image = Decode(bytes, what);
  if (keep) {
    std::lock_guard guard(kept.lock);
    kept.Add(hash, bytes, image);
  }
  return image;
}

void WritePng(const std::string& path, std::span<const uint8_t> rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4)
    throw std::invalid_argument(fmt::format("WritePng {}: {} bytes do not make a {}x{} RGBA picture", path,
                                            rgba.size(), width, height));
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error(fmt::format("cannot write {}: does its folder exist?", path));
  std::string what = "writing " + path;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &what, PngError, PngWarning);
  png_infop info = png_create_info_struct(png);
  try {
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written often by tests and the driver; fast compression keeps that cheap.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, rgba.data() + size_t(y) * width * 4);
    png_write_end(png, nullptr);
  } catch (...) {
    // Reached for libpng errors thrown by PngError; the file itself is closed by its unique_ptr.
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
}

namespace {

Image Decode(std::span<const uint8_t> bytes, const std::string& what) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
    throw std::runtime_error(fmt::format("{} is not a PNG picture", what));
  std::string context = "decoding " + what;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, PngError, PngWarning);
  png_infop info = png_create_info_struct(png);
  struct Reader {
    std::span<const uint8_t> bytes;
    size_t offset = 0;
  } reader{bytes};
  Image image;
  try {
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t count) {
      auto* r = static_cast<Reader*>(png_get_io_ptr(p));
      // png_error does not return, so the copy below never runs past the end of the data.
      if (r->offset + count > r->bytes.size()) png_error(p, "the data ends early");
      std::copy_n(r->bytes.data() + r->offset, count, out);
      r->offset += count;
    });
    png_read_info(png, info);
    // Whatever the file holds (palette, grey, 16 bits, no alpha) becomes RGBA8.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha byte only where the picture has no alpha; transparency that
    // png_set_expand made from the file is kept.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the transformations above take effect, so it must follow them and precede reading the
    // rows, which are then four bytes per pixel.
    png_read_update_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    image.rgba.resize(size_t(image.width) * image.height * 4);
    // libpng writes through these pointers into image.rgba, possibly in several passes for an
    // interlaced file, so the pixel vector must not be resized from here on.
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.rgba.data() + size_t(y) * image.width * 4;
    png_read_image(png, rows.data());
  } catch (...) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

}  // namespace

Image ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("cannot open {}", path));
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes, path);
}

}  // namespace clay::render
