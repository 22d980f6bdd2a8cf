// The masked screen blur's values are shared: every instance takes those of the one that started or was
// edited last, and the effect it hands its camera carries them.
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/render/image_effect.h"
#include "engine/scene/object.h"
#include "ui/components/mask_blur_effect.h"

namespace {

class MaskBlur : public SceneTest {
 protected:
  static MaskBlurEffect* Blur(const char* name, int down, float spread, int iterations) {
    auto* blur = clay::Object::Create(name)->AddComponent<MaskBlurEffect>();
    blur->DownSampleNum = down;
    blur->BlurSpreadSize = spread;
    blur->BlurIterations = iterations;
    return blur;
  }
  static void Expect(const MaskBlurEffect& blur, int down, float spread, int iterations, const char* why) {
    EXPECT_EQ(blur.DownSampleNum, down) << why;
    EXPECT_EQ(blur.BlurSpreadSize, spread) << why;
    EXPECT_EQ(blur.BlurIterations, iterations) << why;
  }
};

TEST_F(MaskBlur, EveryInstanceTakesTheValuesLastStartedOrEdited) {
  clay::ModuleInfo& m = clay::TypeRegistry::Module("mask-blur-test");
  RegisterMaskBlurTypes(m);
  MaskBlurEffect* a = Blur("A", 1, 1, 1);
  Frames(1);
  MaskBlurEffect* b = Blur("B", 2, 3, 4);
  Frames(2);
  Expect(*a, 2, 3, 4, "the later start wins");
  Expect(*b, 2, 3, 4, "");
  a->DownSampleNum = 3;
  a->BlurIterations = 2;
  a->OnValidate();
  Frames(1);
  Expect(*b, 3, 3, 2, "an edit is shared too");
  EXPECT_EQ(a->BlurShader, MaskBlurEffect::kShader) << "its shader is there on every device";
  EXPECT_TRUE(a->CameraImageEffect());
  EXPECT_TRUE(a->BlurMaterial()) << "made on first use";
  a->SetEnabled(false);
  EXPECT_FALSE(a->BlurMaterial()) << "and dropped when disabled";
}

}  // namespace
