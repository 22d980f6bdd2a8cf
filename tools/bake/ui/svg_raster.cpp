/*
 * Renders SVG text to straight RGBA pixels with librsvg and cairo, and turns RGBA pictures into
 * PNG bytes with libpng. RasterizeSvg draws on a cairo surface, undoes the premultiplied alpha and
 * finishes with BleedColour, so clear pixels near a shape already carry its colour. BleedColour
 * and EncodePng also work by themselves on an image whose buffer holds width * height * 4 bytes,
 * rows packed without gaps.
 */
#include "ui/svg_raster.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <memory>

#include "lua/lua_read.h"

namespace bake {

clay::render::Image RasterizeSvg(std::string_view svg, int width, int height, const std::string& what) {
  // Sides from 1 to 8192 pass, which bounds the pixel buffer at 8192 * 8192 * 4 = 268435456 bytes.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
    throw ContentError(fmt::format("{}: {} x {} pixels is not a drawable size", what, width, height));
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    // The text is copied first, since freeing the error frees its message.
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw ContentError(fmt::format("{}: the drawing is not valid SVG: {}", what, message));
  }
  // From here on the handle is released on every path, including the throws below.
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> owner(handle, g_object_unref);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface,
                                                                                  cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  // The context has no owner object, so it is destroyed before the result is checked; the surface
  // lives on through its own owner.
  cairo_destroy(cr);
  if (!drawn) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw ContentError(fmt::format("{}: librsvg could not draw it: {}", what, message));
  }
  // Cairo requires a flush before the pixels are read directly, so that pending drawing has
  // reached memory.
  cairo_surface_flush(surface);
  clay::render::Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(size_t(width) * height * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo chooses the stride, which may exceed width * 4, so source rows are found by stride and
  // output rows by width.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Cairo keeps premultiplied ARGB in native byte order (B, G, R, A on this machine).
      uint32_t p = *reinterpret_cast<const uint32_t*>(data + size_t(y) * stride + size_t(x) * 4);
      uint8_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      uint8_t* out = &image.rgba[(size_t(y) * width + x) * 4];
      // A clear pixel has no colour to recover, and dividing by its alpha would be a division by
      // zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: r = 64 at a = 128 gives (16320 + 64) / 128 = 128. A
      // premultiplied channel never exceeds alpha, so the result stays within 255.
      out[0] = uint8_t((r * 255 + a / 2) / a);
      out[1] = uint8_t((g * 255 + a / 2) / a);
      out[2] = uint8_t((b * 255 + a / 2) / a);
      out[3] = a;
    }
  BleedColour(image, 4);
  return image;
}

void BleedColour(clay::render::Image& image, int passes) {
  int w = image.width, h = image.height;
  std::vector<uint8_t> known(size_t(w) * h);
  // Even the faintest alpha makes a pixel a source, and a source's colour is never changed.
  for (size_t i = 0; i < known.size(); ++i) known[i] = image.rgba[i * 4 + 3] > 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Pixels filled in this pass are marked only in `next`, so they become sources one pass later.
    // The result does not depend on scan order, and each pass reaches one pixel further, diagonals
    // included.
    std::vector<uint8_t> next = known;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = size_t(y) * w + x;
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            size_t j = size_t(ny) * w + nx;
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += image.rgba[j * 4 + c];
            ++n;
          }
        if (n == 0) continue;
        // The plain average of one to eight known neighbours, rounded down: 10 and 13 give 11.
        for (int c = 0; c < 3; ++c) image.rgba[i * 4 + c] = uint8_t(sum[c] / n);
        next[i] = 1;
      }
    known = std::move(next);
  }
}

std::vector<uint8_t> EncodePng(const clay::render::Image& image) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, where both structs are freed before the exception
  // leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not encode the atlas page");
  }
  // Each piece of output is appended to `out`, reached through the io pointer; memory needs no
  // flush callback.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        bytes->insert(bytes->end(), data, data + length);
      },
      nullptr);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, const_cast<png_bytep>(image.rgba.data() + size_t(y) * image.width * 4));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace bake
