// The full five-star room in service draws nothing it does not show: the chef, who waits out of sight
// while the guests are served, costs no triangle and no draw call of any camera or of the light's map, at
// 16:9, 4:3 and 21:9; and the furniture's cached shadows are not drawn again from one frame to the next.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "driven_scene.h"
#include "engine/graphics/graphics.h"
#include "game/foundation/character/character_control.h"
#include "game/restaurant/day/restaurant_manager.h"

namespace {

struct Screen {
  int w, h;
  const char* name;
};

class RoomDrawingPlay : public DrivenFixture<::testing::TestWithParam<Screen>> {};

TEST_P(RoomDrawingPlay, TheWaitingChefCostsNothingAndTheFurnituresShadowsStayCached) {
  Start(kRestaurant, fmt::format("room-drawing-{}", GetParam().name));
  Run(fmt::format("size {} {}", GetParam().w, GetParam().h));
  WaitForTitle();
  PastTheTutorials(Pantrovia::RestaurantLevel::五星);
  auto* day = OpenTheDay(1, GuestsAtEveryTable(2));
  ASSERT_TRUE(day);
  auto* flow = day->OrderCustomerManager.Get();
  ASSERT_TRUE(flow);
  Run("step 600");  // the guests walk in and sit down
  ASSERT_TRUE(day->CharacterControl && day->CharacterPosControl && day->CharacterPosControl->OutPoint);
  clay::Object& chef = day->CharacterControl->GetObject();
  ASSERT_LT(glm::distance(chef.GetTransform().Position(), day->CharacterPosControl->OutPoint->Position()),
            .01f)
      << "the chef waits at his point while the guests are served";
  // Drawn three times in the same frame: once to fill the light's cached map, then with and without him.
  clay::Graphics::Draw(true);
  clay::GraphicsStats with = clay::Graphics::Draw(true);
  chef.SetActive(false);
  clay::GraphicsStats without = clay::Graphics::Draw(true);
  chef.SetActive(true);
  EXPECT_GT(with.triangles, 0);
  EXPECT_EQ(with.triangles, without.triangles) << "a camera draws the waiting chef";
  EXPECT_EQ(with.drawCalls, without.drawCalls) << "the waiting chef costs draw calls";
  // The guests breathe and look about from frame to frame; the room's furniture stays: a frame's first
  // drawing makes no more draw calls than a second drawing of it, which finds the furniture's shadows in
  // the cached map for certain.
  for (int i = 0; i < 6; ++i) {
    Run("step 1");
    int first = clay::Graphics::Draw(true).drawCalls;
    EXPECT_EQ(first, clay::Graphics::Draw(true).drawCalls)
        << "frame " << i << " drew the cached shadows again";
  }
  EXPECT_EQ(Run("step 1")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomDrawingPlay,
                         ::testing::Values(Screen{1280, 720, "16x9"}, Screen{960, 720, "4x3"},
                                           Screen{1680, 720, "21x9"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
