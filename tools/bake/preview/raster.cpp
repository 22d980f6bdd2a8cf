/*
 * Draws a mesh on the CPU and saves it as a PNG. DrawClay projects the vertices once, fills
 * triangles into colour, depth and coverage buffers that are `ss` times larger each way, then
 * averages those samples onto the image it was given. The image therefore needs its background
 * first, which Backdrop supplies, and the view needs to keep the whole mesh in front of the eye,
 * which FramedView does. Colours stay display values from Shade to WritePng, which only clamps and
 * rounds them.
 */
#include "preview/raster.h"

#include <fmt/format.h>
#include <png.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bake {

namespace {

// The clay lighting recipe, per pixel; c is the sRGB colour, ao the baked occlusion.
glm::vec3 Shade(glm::vec3 c, glm::vec3 n, glm::vec3 toEye, glm::vec3 light, float ao, float gloss,
                float emit) {
  using glm::vec3;
  // Squaring is a cheap sRGB decode that the square root at the end undoes: 0.5 becomes 0.25 for
  // the lighting and returns as 0.5.
  const vec3 alb = c * c;
  const float nv = std::max(glm::dot(n, toEye), 0.f), nl = glm::dot(n, light);
  const float nh = std::max(glm::dot(n, glm::normalize(light + toEye)), 0.f);
  // Full `ao` gives 1 and leaves the light alone; at 0 the light is multiplied by a tinted albedo,
  // so creases go coloured rather than grey.
  const vec3 occ = glm::mix(alb * vec3(0.42f, 0.30f, 0.34f), vec3(1), ao);
  const vec3 amb =
      glm::mix(vec3(0.58f, 0.47f, 0.42f), vec3(0.63f, 0.62f, 0.70f), n.y * 0.5f + 0.5f) + 0.12f * nv;
  const vec3 rim =
      vec3(1, 0.95f, 0.88f) * glm::mix(alb, vec3(1), 0.35f) * std::pow(1 - nv, 4.f) * 0.22f * ao * ao;
  const vec3 a = alb * glm::mix(vec3(1), c, 0.22f) * occ * amb + rim;
  // Light wraps past the edge of the lit side: it reaches 0 at nl = -0.3, not 0, and a surface
  // side-on to the light still gets 0.3 / 1.3 = 0.23.
  const float wrap = glm::clamp((nl + 0.3f) / 1.3f, 0.f, 1.f);
  const float e = glm::mix(14.f, 90.f, gloss);
  // The highlight peaks at 1 when nh is 1, and gloss narrows it: at nh = 0.9, e = 14 gives 0.39
  // while e = 90 gives 0.09.
  const float s = nh / (e - e * nh + nh);
  const float spec = s * s * gloss * 0.75f * ao;
  const vec3 b =
      alb * (vec3(0.50f, 0.46f, 0.36f) + 0.14f * (vec3(1) - c)) * wrap * glm::mix(occ, vec3(1), 0.5f) + spec;
  const float shadow = 1;
  const vec3 col = glm::mix(a + b * glm::mix(0.12f, 1.f, shadow), alb, emit);
  // A soft shoulder above 0.8: the curve bends until an input of 1.2 gives 1.2 - 1.25 * 0.16 = 1,
  // so bright areas ease into white without a hard edge.
  const vec3 x = glm::clamp(col - 0.8f, 0.f, 0.4f);
  return glm::sqrt(glm::max(glm::min(col, vec3(1.2f)) - 1.25f * x * x, vec3(0)));
}

struct Projected {
  glm::vec3 screen;  // pixels, depth
  float invW;
};

}  // namespace

View FramedView(const clay::MeshData& mesh, float aspect) {
  View v;
  const glm::vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  // The floor keeps the eye off the target when the bounds are a single point, where lookAt would
  // have no direction.
  const float radius = std::max(glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f, 1e-3f);
  const float azimuth = glm::radians(28.f), elevation = glm::radians(24.f);
  const glm::vec3 dir(std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                      std::cos(azimuth) * std::cos(elevation));
  // A frame narrower than it is tall is limited by its width, so the half angle shrinks with the
  // aspect: 11 degrees becomes 5.5 at 0.5. The field of view is the View's own, so changing it
  // afterwards undoes the framing.
  const float half = glm::radians(v.fovDegrees * 0.5f) * std::min(aspect, 1.f);
  v.target = centre;
  v.eye = centre + dir * (radius / std::sin(half) * 0.92f);
  return v;
}

void DrawClay(Image& image, const clay::MeshData& mesh, const View& view, int ss) {
  const int w = image.width * ss, h = image.height * ss;
  std::vector<glm::vec3> color(size_t(w) * size_t(h));
  std::vector<float> depth(color.size(), 1e30f);
  std::vector<uint8_t> covered(color.size(), 0);
  const glm::mat4 viewM = glm::lookAt(view.eye, view.target, {0, 1, 0});
  const glm::mat4 proj = glm::perspective(glm::radians(view.fovDegrees), float(w) / float(h), 0.01f, 100.f);
  const glm::mat4 mvp = proj * viewM;
  const glm::vec3 light = glm::normalize(view.light);

  std::vector<Projected> p(mesh.positions.size());
  for (size_t i = 0; i < p.size(); ++i) {
    glm::vec4 c = mvp * glm::vec4(mesh.positions[i], 1);
    // The floor keeps the division finite for a vertex level with or behind the eye. Nothing is
    // clipped here.
    float iw = 1.f / std::max(c.w, 1e-6f);
    // Maps -1..1 to pixels and flips y so that row 0 is the top. 1/w is kept for weighting the
    // attributes later.
    p[i] = {{(c.x * iw * 0.5f + 0.5f) * w, (0.5f - c.y * iw * 0.5f) * h, c.z * iw}, iw};
  }
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
    const glm::vec3 a = p[i0].screen, b = p[i1].screen, c = p[i2].screen;
    // Screen y points down, so outward (counter-clockwise) faces have a negative area here.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // This also drops triangles of zero area, so the divisions by `area` below are never by zero.
    if (area >= 0) continue;
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x})))),
              x1 = std::min(w - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y})))),
              y1 = std::min(h - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        // Both the edge terms and `area` are negative inside the triangle, so the weights come out
        // positive. Points on an edge count as inside.
        float l0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        float l1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        float l2 = 1 - l0 - l1;
        if (l0 < 0 || l1 < 0 || l2 < 0) continue;
        // Depth after the divide is linear across the screen, so the plain weights are right for
        // it, unlike for the attributes.
        const float z = l0 * a.z + l1 * b.z + l2 * c.z;
        const size_t at = size_t(y) * size_t(w) + size_t(x);
        if (z >= depth[at]) continue;
        depth[at] = z;
        // Perspective-correct weights.
        float q0 = l0 * p[i0].invW, q1 = l1 * p[i1].invW, q2 = l2 * p[i2].invW, sum = q0 + q1 + q2;
        // With l0 = l1 = 0.5 and 1/w of 1 and 0.5, the weights become 0.67 and 0.33: the nearer
        // vertex counts double.
        q0 /= sum, q1 /= sum, q2 /= sum;
        auto lerp3 = [&](const auto& v) {
          return glm::vec3(v[i0]) * q0 + glm::vec3(v[i1]) * q1 + glm::vec3(v[i2]) * q2;
        };
        const glm::vec3 pos = lerp3(mesh.positions);
        // The tiny offset stops normals that cancel out from turning into NaN.
        const glm::vec3 n = glm::normalize(lerp3(mesh.normals) + 1e-9f);
        const glm::vec3 col = lerp3(mesh.colors) / 255.f;
        const glm::vec3 surf = (glm::vec3(mesh.surface[i0]) * q0 + glm::vec3(mesh.surface[i1]) * q1 +
                                glm::vec3(mesh.surface[i2]) * q2) /
                               255.f;
        color[at] = Shade(col, n, glm::normalize(view.eye - pos), light, surf.x, surf.y, surf.z);
        covered[at] = 1;
      }
    }
  }
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      glm::vec3 sum(0);
      int hits = 0;
      for (int k = 0; k < ss * ss; ++k) {
        size_t at = size_t(y * ss + k / ss) * size_t(w) + size_t(x * ss + k % ss);
        if (covered[at]) sum += color[at], ++hits;
      }
      if (hits) {
        // The average is over the covered samples only, and coverage sets the blend: 3 hits of 4
        // mix 75% of their mean colour with 25% of the background. Dividing by all the samples
        // would darken the edges.
        float cover = float(hits) / float(ss * ss);
        image.At(x, y) = glm::mix(image.At(x, y), sum / float(hits), cover);
      }
    }
  }
}

Image Backdrop(int width, int height) {
  Image img{width, height, std::vector<glm::vec3>(size_t(width) * size_t(height))};
  for (int y = 0; y < height; ++y) {
    glm::vec3 c =
        glm::mix(glm::vec3(0.76f, 0.91f, 0.93f), glm::vec3(1.f, 0.95f, 0.85f), float(y) / float(height));
    for (int x = 0; x < width; ++x) img.At(x, y) = c;
  }
  return img;
}

void WritePng(const Image& image, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error(fmt::format("cannot write {}", path));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Allocated before setjmp, so a jump back from libpng skips no constructor or destructor and the
  // throw frees it.
  std::vector<uint8_t> row(size_t(image.width) * 3);
  // setjmp returns 0 at first; a libpng error in any later call comes back here with a nonzero
  // value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error(fmt::format("libpng failed writing {}", path));
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, uint32_t(image.width), uint32_t(image.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      glm::vec3 c = glm::clamp(image.pixels[size_t(y) * size_t(image.width) + size_t(x)], 0.f, 1.f);
      for (int k = 0; k < 3; ++k) row[size_t(x) * 3 + size_t(k)] = uint8_t(std::lround(c[k] * 255));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace bake
