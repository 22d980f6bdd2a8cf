/*
 * Checks the camera's arithmetic: world points to screen and back, rays through pixels, viewport
 * rectangles and frustum tests. Screen points count pixels from the bottom left in x and y and
 * carry the distance in front of the camera in z, which is what makes the way back to the world
 * possible. Expected values are either worked out by hand from simple placements or come from a
 * round trip.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace clay::render {
namespace {

TEST(Camera, ScreenAndWorldAreInverses) {
  const glm::ivec2 target(800, 600);
  for (bool ortho : {false, true}) {
    Camera camera;
    camera.cameraToWorld = CameraLookAt({3, 4, -6}, {0, 1, 0});
    camera.orthographic = ortho;
    // Fractions of the target as x, y, width and height: on 800 by 600 this is a 400 by 480
    // rectangle starting at (200, 60).
    camera.viewport = {0.25f, 0.1f, 0.5f, 0.8f};
    for (glm::vec3 p : {glm::vec3(0, 1, 0), glm::vec3(1, 2, -1), glm::vec3(-2, 0, 3)}) {
      glm::vec3 s = WorldToScreen(camera, target, p);
      glm::vec3 back = ScreenToWorld(camera, target, s);
      EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f) << (ortho ? "ortho " : "perspective ") << p.x;
    }
    // The point looked at is the viewport's centre, in pixels from the bottom left.
    glm::vec3 center = WorldToScreen(camera, target, {0, 1, 0});
    // The left edge plus half the width, 200 + 400 / 2; the next line does the same for the
    // height, 60 + 480 / 2.
    EXPECT_NEAR(center.x, 200 + 200, 1e-2f);
    EXPECT_NEAR(center.y, 60 + 240, 1e-2f);
    // The vector between the eye (3, 4, -6) and the target (0, 1, 0), about 7.35 long.
    EXPECT_NEAR(center.z, glm::length(glm::vec3(3, 3, -6)), 1e-3f);
    // Up in the world is up on the screen; the camera's right is right.
    EXPECT_GT(WorldToScreen(camera, target, {0, 2, 0}).y, center.y);
    // The first column of cameraToWorld is the camera's right axis in world space.
    glm::vec3 right = glm::vec3(camera.cameraToWorld[0]);
    EXPECT_GT(WorldToScreen(camera, target, glm::vec3(0, 1, 0) + right).x, center.x);
  }
}

TEST(Camera, ANarrowerTargetThanTheKeptShapeSeesAsMuchAcrossAndMoreUpAndDown) {
  // A point at the right edge of a 16:9 view stays at the right edge on 4:3 and on a square target;
  // on a wider one (21:9) nothing changes and the height seen is the same.
  for (bool ortho : {false, true}) {
    Camera camera;
    camera.cameraToWorld = CameraLookAt({0, 0, -10}, {0, 0, 0});
    camera.orthographic = ortho;
    camera.fieldOfView = 24;
    camera.orthographicSize = 3;
    camera.keepWidthAspect = 16.f / 9;
    // Taken on a target of exactly 16:9, where keeping the width changes nothing: the middle of
    // the right edge, and below it the middle of the top edge, both at distance 10.
    glm::vec3 edge = ScreenToWorld(camera, {1600, 900}, {1600, 450, 10});
    glm::vec3 top = ScreenToWorld(camera, {1600, 900}, {800, 900, 10});
    for (glm::ivec2 target : {glm::ivec2(1024, 768), glm::ivec2(600, 600)}) {
      glm::vec3 s = WorldToScreen(camera, target, edge);
      EXPECT_NEAR(s.x, float(target.x), 0.05f) << (ortho ? "ortho " : "perspective ") << target.x;
      // On 1024 by 768 the picture shrinks by 1024 / 1600 = 0.64, so the old top edge lands at 384
      // + 450 * 0.64 = 672 instead of 768.
      EXPECT_LT(WorldToScreen(camera, target, top).y, float(target.y) - 1) << "more is seen above";
      glm::vec3 back = ScreenToWorld(camera, target, s);
      EXPECT_NEAR(glm::distance(back, edge), 0, 1e-3f);
    }
    glm::vec3 wide = WorldToScreen(camera, {2100, 900}, top);
    EXPECT_NEAR(wide.y, 900, 0.05f) << "a wider target keeps the height";
    camera.keepWidthAspect = 0;
    EXPECT_NEAR(WorldToScreen(camera, {1024, 768}, top).y, 768, 0.05f) << "off: the height is kept";
  }
}

TEST(Camera, RaysStartAtTheNearPlaneAndPassThroughThePixel) {
  Camera camera;
  camera.cameraToWorld = CameraLookAt({0, 0, -10}, {0, 0, 0});
  camera.nearClip = 0.5f;
  // The middle of the target, so the ray runs straight along +z and starts 0.5 in front of the eye
  // at z = -10.
  Ray ray = ScreenPointToRay(camera, {640, 480}, {320, 240});
  EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0, 0, -9.5f)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, 0, 1)), 0, 1e-5f);
  glm::vec3 hit = WorldToScreen(camera, {640, 480}, {1, 1, 0});
  Ray toHit = ScreenPointToRay(camera, {640, 480}, glm::vec2(hit));
  // The point of the ray nearest to (1, 1, 0). The dot product is the distance along the ray,
  // which holds because the direction has unit length.
  glm::vec3 closest =
      toHit.origin + toHit.direction * glm::dot(glm::vec3(1, 1, 0) - toHit.origin, toHit.direction);
  EXPECT_NEAR(glm::distance(closest, glm::vec3(1, 1, 0)), 0, 1e-3f);
}

TEST(Camera, ViewportsAreClippedToTheTarget) {
  Camera camera;
  struct Case {
    glm::vec4 viewport;
    PixelRect expected;
  };
  // On 200 by 100 the second case would span x 100 to 300 and is cut to 100 wide. The third starts
  // at -100 and keeps only its right half. The last starts past the right edge and ends up at x =
  // 200 with width 0, not a negative one.
  for (auto [viewport, expected] :
       {Case{{0, 0, 1, 1}, {0, 0, 200, 100}}, Case{{0.5f, 0.5f, 1, 1}, {100, 50, 100, 50}},
        Case{{-0.5f, 0, 1, 0.5f}, {0, 0, 100, 50}}, Case{{1.2f, 0, 0.5f, 1}, {200, 0, 0, 100}}}) {
    camera.viewport = viewport;
    PixelRect r = ViewportPixels(camera, {200, 100});
    EXPECT_EQ(std::tie(r.x, r.y, r.width, r.height),
              std::tie(expected.x, expected.y, expected.width, expected.height))
        << viewport.x << "," << viewport.y;
  }
}

TEST(Camera, FrustumKeepsWhatIsInFrontAndDropsWhatIsBehind) {
  Camera camera;
  camera.cameraToWorld = CameraLookAt({0, 0, -5}, {0, 0, 0});
  Frustum f(ViewProjection(camera, {100, 100}));
  EXPECT_TRUE(f.Intersects({-1, -1, -1}, {1, 1, 1}));
  // The camera is at z = -5 and looks towards +z, so a box from z = -9 to -7 is entirely behind
  // it.
  EXPECT_FALSE(f.Intersects({-1, -1, -9}, {1, 1, -7}));
  EXPECT_FALSE(f.Intersects({50, -1, -1}, {52, 1, 1}));
  EXPECT_TRUE(f.Intersects({-100, -100, 50}, {100, 100, 60}));  // big and far, still inside
}

}  // namespace
}  // namespace clay::render
