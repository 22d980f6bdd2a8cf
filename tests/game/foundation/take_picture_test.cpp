/*
 * Checks the head photos that the game takes of a chef and writes as PNG files. A request moves
 * the chef onto a point of a camera rig at once, the picture is written as the frame runs, and the
 * chef is then put back where it stood. Each test therefore makes a request, runs frames and only
 * then looks for files. The rig lives in the scene, is shared by requests close together and goes
 * away by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "chef_fixture.h"
#include "engine/assets/app_folders.h"
#include "engine/graphics/camera.h"
#include "game/foundation/character/take_picture.h"

using namespace Pantrovia;
using Pantrovia::Character::CharacterControl;

namespace {

class PhotoTest : public ChefTest {
 protected:
  void SetUp() override {
    ChefTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the rest
    // would run on a fixture that is not ready.
    if (IsSkipped()) return;
    clay::Graphics::InstallRenderPhase(false);
    // Photos go to the persistent data folder; pointing it at _root puts them where File looks.
    clay::AppFolders::SetPersistentDataPath(_root.string());
  }
  void TearDown() override {
    // This runs after a skipped SetUp too, when no path had been set.
    clay::AppFolders::Reset();
    ChefTest::TearDown();
  }
  /// The rig as its template builds it: a camera that sees only the photo layer, looking at the points.
  TakePictureTool* MakeRig() {
    auto* rig = clay::Object::Create("[拍摄主角头像]");
    // The rig stays inactive until its camera and both points are set, so the tool is never active
    // with these fields empty.
    rig->SetActive(false);
    rig->GetTransform().SetPosition({50, 0, 0});
    auto* cam = clay::Object::Create("Camera", rig)->AddComponent<clay::Camera>();
    cam->GetTransform().SetLocalPosition({0, 0.5f, -2});
    cam->fieldOfView = 30;
    // The mask has the photo layer's bit alone, so the chef must change layers to be seen.
    cam->cullingMask = 1u << TakePictureTool::kPhotoLayer;
    cam->background = {0.2f, 0.6f, 0.9f, 1};
    auto* tool = rig->AddComponent<TakePictureTool>();
    tool->Cam = cam;
    tool->PlayerPoint = &clay::Object::Create("PlayerPoint", rig)->GetTransform();
    tool->OpponentPoint = &clay::Object::Create("OpponentPoint", rig)->GetTransform();
    rig->SetActive(true);
    return tool;
  }
  std::filesystem::path File(const char* name) { return _root / name; }
};

}  // namespace

TEST_F(PhotoTest, AnOpponentPhotoWritesOnlyItsPictureAndPutsTheChefBack) {
  MakeRig();
  auto* holder = clay::Object::Create("Stage");
  auto* chef = MakeChef(Sex::女);
  chef->GetObject().SetParent(holder, false);
  chef->GetTransform().SetPosition({3, 0, 4});
  chef->GetTransform().SetEulerAngles({0, 30, 0});
  chef->GetTransform().SetLocalScale(glm::vec3(0.7f));
  // Any layer but the default would do: it shows that the chef comes back on layer 0 and not on
  // the one it had.
  chef->GetObject().SetLayer(5);

  TakePicture::TakePictureOfRole(*chef, false);
  // Checked before any frame runs, since the move happens within the request itself.
  EXPECT_EQ(chef->GetObject().Parent(), &TakePictureTool::Instance()->OpponentPoint->GetObject())
      << "on the opponent's point for the rest of the frame";
  EXPECT_EQ(chef->GetObject().Layer(), TakePictureTool::kPhotoLayer);
  Frames(1);

  ASSERT_TRUE(std::filesystem::exists(File("OpponentHead.png")));
  EXPECT_FALSE(std::filesystem::exists(File("PlayerHead.png")));
  auto image = clay::render::ReadPng(File("OpponentHead.png").string());
  EXPECT_EQ(image.width, 256);
  EXPECT_EQ(image.height, 256);
  EXPECT_EQ(chef->GetObject().Parent(), holder);
  EXPECT_NEAR(glm::length(chef->GetTransform().Position() - glm::vec3(3, 0, 4)), 0, 1e-4);
  EXPECT_NEAR(chef->GetTransform().EulerAngles().y, 30, 1e-3);
  EXPECT_FLOAT_EQ(chef->GetTransform().LocalScale().x, 0.7f);
  EXPECT_EQ(chef->GetObject().Layer(), 0) << "back on the default layer, whatever it stood on";
}

TEST_F(PhotoTest, PhotosOneFrameApartShareARigAndLaterOnesMakeANewOne) {
  auto rigs = [] { return clay::Object::FindObjectsOfType<TakePictureTool>().size(); };
  auto* chef = MakeChef(Sex::男);
  // No rig in the scene and no template on disk: the request is refused with a line, not a fault.
  TakePicture::TakePictureOfRole(*chef, true);
  Frames(1);
  EXPECT_FALSE(std::filesystem::exists(File("PlayerHead.png")));

  MakeRig();
  TakePicture::TakePictureOfRole(*chef, true);
  Frames(1);
  // The earlier request was one frame ago, so its rig is still there and is used again.
  TakePicture::TakePictureOfRole(*chef, false);
  Frames(1);
  EXPECT_TRUE(std::filesystem::exists(File("PlayerHead.png")));
  EXPECT_TRUE(std::filesystem::exists(File("OpponentHead.png")));
  EXPECT_EQ(rigs(), 1u);
  // Long enough for the rig's second to run out.
  Frames(70);
  EXPECT_EQ(rigs(), 0u) << "a rig lives one second after the request that found it";
  // Covers the whole test, including the request refused for want of a rig.
  EXPECT_EQ(clay::Faults::Count(), 0);
}
