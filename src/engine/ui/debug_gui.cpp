#include "engine/ui/debug_gui.h"

#include <limits>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"

namespace clay {

namespace {

struct LabelRequest {
  Rect rect;
  std::string text;
  glm::vec4 color;
  float size;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool backing = true;
  bool box = false;  // a filled rectangle, no text
};

struct State {
  std::vector<LabelRequest> asked, shown;
  std::vector<DebugGui::Run> runs;
  UIMesh mesh;
  bool meshStale = true;
};

State& S() {
  static State state;
  return state;
}

// A lit texel of the pixel font's page for the backing, so labels and backings are one draw: the middle
// of the '|' glyph's bar.
glm::vec2 SolidTexel() {
  TextRequest bar;
  bar.text = "|";
  bar.fontSize = 8;
  bar.wrap = false;
  auto layout = PixelFontLayout().Layout(bar);
  const GlyphQuad& q = layout.glyphs.at(0);
  return {q.uvMin.x + (q.uvMax.x - q.uvMin.x) * (2.5f / 6), (q.uvMin.y + q.uvMax.y) * 0.5f};
}

}  // namespace

void DebugGui::Label(Rect rect, std::string text, glm::vec4 color, float size, TextAnchor alignment,
                     bool backing) {
  S().asked.push_back({rect, std::move(text), color, size, alignment, backing});
}

void DebugGui::Box(Rect rect, glm::vec4 color) {
  S().asked.push_back({rect, {}, color, 0, TextAnchor::UpperLeft, true, true});
}

bool DebugGui::Button(Rect rect, std::string text, float size) {
  Box(rect, {0.227f, 0.133f, 0.149f, 0.85f});
  Label(rect, std::move(text), glm::vec4(1), size);
  for (const Touch& t : Input::Touches())
    if (t.phase == TouchPhase::Ended && rect.Contains(t.position)) return true;
  return false;
}

void DebugGui::EndFrame() {
  auto& s = S();
  s.shown = std::move(s.asked);
  s.asked.clear();
  s.meshStale = true;
}

namespace {

bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

/// The run that the next quads of `page` and `material` go to: the last one when it draws the same.
UIMesh& RunFor(std::vector<DebugGui::Run>& runs, const std::shared_ptr<TexturePage>& page,
               const std::shared_ptr<render::Material>& material) {
  if (runs.empty() || runs.back().page != page || runs.back().material != material)
    runs.push_back({page, material, {}});
  return runs.back().mesh;
}

void BuildRuns(std::vector<DebugGui::Run>& runs, const std::vector<LabelRequest>& shown) {
  runs.clear();
  auto pixelPage = DebugGui::Page();
  glm::vec2 solid = SolidTexel();
  glm::vec4 dark{0.227f, 0.133f, 0.149f, 0.7f};
  for (const LabelRequest& label : shown) {
    if (label.box) {
      RunFor(runs, pixelPage, nullptr).AddQuad(label.rect.Min(), label.rect.Max(), solid, solid, label.color);
      continue;
    }
    TextRequest request;
    request.text = label.text;
    request.fontSize = label.size;
    request.alignment = label.alignment;
    request.size = label.rect.Size();
    // The pixel font has ASCII only; other text takes the UI's fonts when they are installed.
    TextLayout& fonts = CurrentTextLayout();
    bool ownFont = !IsAscii(label.text) && &fonts != &PixelFontLayout();
    auto layout = (ownFont ? fonts : PixelFontLayout()).Layout(request);
    std::shared_ptr<render::Material> material;
    if (ownFont) {
      material = fonts.MaterialFor(label.size, glm::vec4(0), 0);
      if (!layout.page) continue;
    }
    // Lines that would stand above the rectangle are left out: text laid from its foot upwards (a
    // lower alignment) would otherwise climb over whatever lies above it, its oldest lines first.
    std::vector<const GlyphQuad*> kept;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const GlyphQuad& g : layout.glyphs) {
      if (g.rect.y + g.rect.height > label.rect.height + 0.5f) continue;
      kept.push_back(&g);
      lo = glm::min(lo, g.rect.Min());
      hi = glm::max(hi, g.rect.Max());
    }
    if (kept.empty()) continue;
    float pad = label.size / 8;
    if (label.backing)
      // A dark backing just larger than the text keeps it readable over any scene.
      RunFor(runs, pixelPage, nullptr)
          .AddQuad(label.rect.Min() + lo - pad, label.rect.Min() + hi + pad, solid, solid, dark);
    UIMesh& glyphs = RunFor(runs, layout.page, material);
    if (!label.backing) {
      glm::vec2 shadow(pad / 2, -pad / 2);
      for (const GlyphQuad* g : kept)
        glyphs.AddQuad(label.rect.Min() + g->rect.Min() + shadow, label.rect.Min() + g->rect.Max() + shadow,
                       g->uvMin, g->uvMax, glm::vec4(glm::vec3(dark), 1));
    }
    for (const GlyphQuad* g : kept)
      glyphs.AddQuad(label.rect.Min() + g->rect.Min(), label.rect.Min() + g->rect.Max(), g->uvMin, g->uvMax,
                     label.color);
  }
}

}  // namespace

const std::vector<DebugGui::Run>& DebugGui::ShownRuns() {
  auto& s = S();
  if (s.meshStale) {
    BuildRuns(s.runs, s.shown);
    s.mesh.Clear();
    for (const Run& run : s.runs) s.mesh.Append(run.mesh);
    s.meshStale = false;
  }
  return s.runs;
}

const UIMesh& DebugGui::ShownMesh() {
  ShownRuns();
  return S().mesh;
}

std::shared_ptr<TexturePage> DebugGui::Page() { return PixelFontLayout().PageFor({}); }

size_t DebugGui::ShownCount() { return S().shown.size(); }

void DebugGui::Reset() { S() = State(); }

}  // namespace clay
