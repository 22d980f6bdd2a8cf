// What text costs: a glyph's distance field (paid once per glyph and page), shaping and laying out a
// label the first time, and the cached layout the canvas asks for every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/text/font_library.h"
#include "engine/text/font_text_layout.h"

namespace {

clay::FontLibrary& Fonts() {
  static clay::FontLibrary fonts;
  return fonts;
}

std::shared_ptr<clay::FontLibrary> Shared() {
  return {&Fonts(), [](clay::FontLibrary*) {}};
}

void BM_DistanceField(benchmark::State& state, const char* font, char32_t character) {
  clay::Font* f = Fonts().Find(font);
  uint32_t glyph = f->GlyphIndex(character);
  for (auto _ : state) benchmark::DoNotOptimize(f->RenderDistanceField(glyph));
}
BENCHMARK_CAPTURE(BM_DistanceField, LatinA, "quicksand", U'a')->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DistanceField, Chinese, "wqy-microhei", U'薯')->Unit(benchmark::kMicrosecond);

clay::TextRequest Label(std::string text) {
  clay::TextRequest r;
  r.text = std::move(text);
  r.fontSize = 36;
  r.size = {600, 200};
  return r;
}

const char* const kMixed = "The bear orders 汉堡薯条 and a drink, مرحبا, then waits by the window.";

// A new label: shaping, breaking and placing; its glyphs are in the atlas already.
void BM_LayoutFirstTime(benchmark::State& state) {
  clay::FontTextLayout layout(Shared());
  layout.Layout(Label(kMixed));
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(layout.Layout(Label(kMixed + std::to_string(n++))));
}
BENCHMARK(BM_LayoutFirstTime)->Unit(benchmark::kMicrosecond);

// The same label again, as each frame asks for it.
void BM_LayoutCached(benchmark::State& state) {
  clay::FontTextLayout layout(Shared());
  clay::TextRequest r = Label(kMixed);
  layout.Layout(r);
  for (auto _ : state) benchmark::DoNotOptimize(layout.Layout(r));
}
BENCHMARK(BM_LayoutCached)->Unit(benchmark::kMicrosecond);

// Best fit tries sizes by halving, each a full line breaking.
void BM_LayoutBestFit(benchmark::State& state) {
  clay::FontTextLayout layout(Shared());
  clay::TextRequest r = Label(kMixed);
  r.bestFit = true;
  r.minSize = 10;
  r.maxSize = 80;
  layout.Layout(r);
  int n = 0;
  for (auto _ : state) {
    r.size.x = 400 + float(n++ % 100000) * 0.002f;  // a new width each time: nothing cached
    benchmark::DoNotOptimize(layout.Layout(r));
  }
}
BENCHMARK(BM_LayoutBestFit)->Unit(benchmark::kMicrosecond);

}  // namespace
