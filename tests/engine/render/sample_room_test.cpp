/*
 * Renders the sample room once at 1280 by 720, saves the picture as a PNG, holds the frame to its
 * draw call limit and checks that the file reads back to the same pixels.
 */
#include "engine/render/sample_room.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/png.h"
#include "engine/render/render_fixture.h"

namespace clay::render::testing {

namespace {
std::filesystem::path OutputFolder() {
  const char* build = std::getenv("PANTROVIA_BUILD");
  // With the variable set to /b this gives /b/render; unset, the folder goes under the system's
  // temporary directory.
  std::filesystem::path folder =
      std::filesystem::path(build ? build : std::filesystem::temp_directory_path().string()) / "render";
  // A folder left by an earlier run is no error.
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

using SampleRoomTest = RenderTest;

// The full room at the game's size with the software renderer's settings, written out for looking at.
TEST_F(SampleRoomTest, DrawsTheDiningRoomWithinTheDrawCallBudget) {
  GetDevice().ResizeHeadless(1280, 720);
  GetDevice().SetQuality(Quality{
      .msaaSamples = 0, .fxaa = true, .shadowMapSize = 1024, .shadowTaps = 4, .filteredShadowTaps = false});
  auto room = BuildSampleRoom();
  Frame frame;
  room->Fill(frame);
  FrameStats stats = Draw(frame);
  auto path = OutputFolder() / "dining_room.png";
  // Written ahead of the checks, so a frame over the limit still leaves its picture.
  WritePng(path.string(), _pixels, 1280, 720);
  std::cout << "dining room: " << stats.drawCalls << " draw calls (" << stats.shadowDrawCalls << " shadow), "
            << stats.triangles << " triangles, written to " << path << "\n";
  EXPECT_LE(stats.drawCalls, 200);
  EXPECT_EQ(stats.itemsRejected, 0);
  Image back = ReadPng(path.string());
  EXPECT_EQ(back.width, 1280);
  // PNG is lossless, so the bytes must match exactly.
  EXPECT_EQ(back.rgba, _pixels);
}

}  // namespace clay::render::testing
