// A full dining-room frame at 1280x720 on whatever renderer the machine has (the software rasteriser
// without a GPU), with the quality the device picks for it.
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/sample_room.h"

namespace {

// `shadows`: the light casts them; `allMoving`: no caster keeps a cached shadow, as if everything moved.
void DiningRoomFrame(benchmark::State& state, bool shadows, bool allMoving) {
  clay::SetTerminalLog(false);
  auto device = clay::render::Device::CreateHeadless(1280, 720);
  clay::render::Renderer renderer(*device);
  auto room = clay::render::BuildSampleRoom();
  clay::render::Frame frame;
  room->Fill(frame);
  frame.light.shadows = shadows;
  if (allMoving)
    for (auto& item : frame.items) item.staticShadow = false;
  clay::render::FrameStats stats = renderer.Render(frame);  // compiles the shaders
  device->Finish();
  for (auto _ : state) {
    stats = renderer.Render(frame);
    device->Finish();
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
  state.counters["triangles"] = double(stats.triangles);
  state.SetLabel(device->RendererName());
}

void BM_DiningRoomFrame(benchmark::State& state) { DiningRoomFrame(state, true, false); }
void BM_DiningRoomFrameAllCastersMoving(benchmark::State& state) { DiningRoomFrame(state, true, true); }
void BM_DiningRoomFrameNoShadows(benchmark::State& state) { DiningRoomFrame(state, false, false); }

}  // namespace

BENCHMARK(BM_DiningRoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiningRoomFrameAllCastersMoving)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiningRoomFrameNoShadows)->Unit(benchmark::kMillisecond)->UseRealTime();
