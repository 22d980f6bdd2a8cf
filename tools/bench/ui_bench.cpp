// What a busy screen of UI costs each frame on the CPU: a shop of 60 cards (a sliced card, a picture, a
// price pill, a coin and a filled bar each) laid out on a grid inside a masked scroll view, turned
// into batched runs; and one touch cast through it.
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/sample_room.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_types.h"

namespace {

using namespace clay;

// Creates a child with a RectTransform and an Image. The Image is returned, and its GetObject()
// serves as the parent for nested parts. Sprites are shared, so many images can hold the same one.
Image* Add(Object* parent, std::shared_ptr<const Sprite> sprite, glm::vec2 size, ImageType type) {
  auto* o = Object::Create("Part", parent);
  o->AddComponent<RectTransform>()->SetSizeDelta(size);
  auto* image = o->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->type = type;
  return image;
}

// Registers the types, resets the engine and sets the screen size before it creates anything, so
// each call starts from an empty scene. Callers don't delete the canvas; they finish with
// Engine::Reset().
Canvas* BuildShop() {
  RegisterBuiltinTypes();
  RegisterSceneTypes();
  RegisterUITypes();
  Engine::Reset();
  Screen::SetSize(1280, 720);
  auto page = TexturePage::Placeholder({1024, 1024}, "atlas");
  // All sprites made here share one page, and their rects lie side by side on it without
  // overlapping.
  auto sprite = [&](float x, float y, float w, float h, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->page = page;
    s->rect = {x, y, w, h};
    s->border = border;
    s->pixelsPerUnit = 2;
    return std::shared_ptr<const Sprite>(s);
  };
  auto card = sprite(0, 0, 96, 96, glm::vec4(40));
  // The two 37-pixel borders leave 6 of the pill's 80 pixels between them.
  auto pill = sprite(100, 0, 80, 50, {37, 0, 37, 0});
  auto icon = sprite(200, 0, 128, 128, glm::vec4(0));
  auto coin = sprite(340, 0, 100, 100, glm::vec4(0));
  auto* canvasObject = Object::Create("Shop");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  auto* view = Add(canvasObject, card, {1000, 600}, ImageType::Sliced);
  view->GetObject().AddComponent<Mask>();
  auto* content = Object::Create("Content", &view->GetObject());
  content->AddComponent<RectTransform>()->SetSizeDelta({1000, 1800});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  // Five cards fit across the 1000 units: 5 x 180 + 4 x 16 = 964, while a sixth would need 1160.
  // At five a row, 60 cards make 12 rows, many more than the 600-unit view can show.
  grid->cellSize = {180, 220};
  grid->spacing = {16, 16};
  // Every pass adds five images, a card with four parts on it, so the shop has 301 with the view's
  // own.
  for (int i = 0; i < 60; ++i) {
    auto* c = Add(content, card, {180, 220}, ImageType::Sliced);
    Add(&c->GetObject(), icon, {120, 120}, ImageType::Simple);
    Add(&c->GetObject(), pill, {140, 50}, ImageType::Sliced);
    Add(&c->GetObject(), coin, {40, 40}, ImageType::Simple);
    auto* bar = Add(&c->GetObject(), pill, {140, 20}, ImageType::Filled);
    bar->fillMethod = FillMethod::Horizontal;
    // Fills run from 0 to 0.9 in tenths: card 37 gets 0.7, and every tenth card has an empty bar.
    bar->fillAmount = float(i % 10) / 10;
  }
  // One full update here keeps the first layout of the new objects out of the callers' timed
  // loops.
  Canvas::ForceUpdateCanvases();
  return canvas;
}

// Times the layout update together with the building of steps. CanvasLayout times the update alone
// on the same shop, so the difference between them is roughly the cost of the batching.
void CanvasBatching(benchmark::State& state) {
  Canvas* canvas = BuildShop();
  size_t vertices = 0;
  for (auto _ : state) {
    Canvas::ForceUpdateCanvases();
    auto steps = BuildCanvasSteps(*canvas);
    // Set to zero in every pass, so the counter reports the vertices of one frame and not a total
    // over all iterations.
    vertices = 0;
    for (auto& s : steps) vertices += s.mesh.vertices.size();
    benchmark::DoNotOptimize(steps.data());
  }
  state.counters["vertices"] = double(vertices);
  Engine::Reset();
}
BENCHMARK(CanvasBatching)->Unit(benchmark::kMicrosecond);

void CanvasLayout(benchmark::State& state) {
  BuildShop();
  // Nothing changes between the calls, so this is the cost of updating a canvas that is already
  // laid out.
  for (auto _ : state) Canvas::ForceUpdateCanvases();
  Engine::Reset();
}
BENCHMARK(CanvasLayout)->Unit(benchmark::kMicrosecond);

void CanvasTouch(benchmark::State& state) {
  BuildShop();
  for (auto _ : state) {
    // The point is the middle of the 1280x720 screen set in BuildShop.
    auto hits = GraphicRaycaster::RaycastAll({640, 360});
    benchmark::DoNotOptimize(hits.data());
  }
  Engine::Reset();
}
BENCHMARK(CanvasTouch)->Unit(benchmark::kMicrosecond);

// The dining room at 1280x720 with a HUD of 24 pictures from one atlas page (counters, bars, buttons and
// a full-width panel), against the room alone: what drawing the UI adds to a frame, upload included.
void DiningRoomWithHud(benchmark::State& state, bool hud) {
  SetTerminalLog(false);
  auto device = render::Device::CreateHeadless(1280, 720);
  render::Renderer renderer(*device);
  auto room = render::BuildSampleRoom();
  RegisterBuiltinTypes();
  RegisterSceneTypes();
  RegisterUITypes();
  Engine::Reset();
  Screen::SetSize(1280, 720);
  // This is the renderer's pixel image, not the UI component that Add creates.
  render::Image art;
  art.width = art.height = 256;
  art.rgba.assign(size_t(256) * 256 * 4, 255);
  // Index 3 is the alpha byte of the first pixel, and a stride of 16 bytes is four pixels, so
  // every fourth pixel becomes half transparent and the rest stay opaque.
  for (size_t i = 3; i < art.rgba.size(); i += 16) art.rgba[i] = 128;  // some see-through pixels
  auto page = TexturePage::FromImage(std::move(art), "hud");
  auto piece = std::make_shared<Sprite>();
  piece->page = page;
  piece->rect = {0, 0, 96, 96};
  piece->border = glm::vec4(40);
  piece->pixelsPerUnit = 2;
  auto* canvasObject = Object::Create("HUD");
  // The canvas is there in both variants, so the room alone also goes through Collect; only the
  // pictures differ.
  canvasObject->AddComponent<Canvas>();
  if (hud)
    for (int i = 0; i < 24; ++i) {
      // Image 0 is the big panel. Every third image is sliced, 8 of the 24, so both kinds of mesh
      // are in the mix.
      auto* image = Add(canvasObject, piece, i == 0 ? glm::vec2(1200, 200) : glm::vec2(110, 110),
                        i % 3 == 0 ? ImageType::Sliced : ImageType::Simple);
      // Images step 52 units to the right from -600 to 596 and alternate between two rows, so
      // neighbours in a row are 104 apart.
      image->GetRectTransform().SetAnchoredPosition({-600 + 52.f * i, i % 2 ? 300.f : -300.f});
    }
  CanvasRenderer ui;
  render::Frame frame;
  render::FrameStats stats;
  // Two untimed frames take the costs of first use, such as compiling shaders, before the
  // measurement begins.
  for (int warm = 0; warm < 2; ++warm) {
    frame.Clear();
    room->Fill(frame);
    ui.Collect(frame);
    stats = renderer.Render(frame);
  }
  device->Finish();
  for (auto _ : state) {
    // One Frame object is reused, so it has to be cleared before the room and then the UI are
    // added again.
    frame.Clear();
    room->Fill(frame);
    ui.Collect(frame);
    stats = renderer.Render(frame);
    // Finish belongs inside the loop, so that each pass is charged for the drawing it issued.
    device->Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["ui_draws"] = ui.RunCount();
  state.SetLabel(device->RendererName());
  Engine::Reset();
}
void DiningRoomAlone(benchmark::State& state) { DiningRoomWithHud(state, false); }
void DiningRoomAndHud(benchmark::State& state) { DiningRoomWithHud(state, true); }
// Wall-clock time is used because work done by the GPU or by other threads doesn't show in this
// thread's CPU time.
BENCHMARK(DiningRoomAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DiningRoomAndHud)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
