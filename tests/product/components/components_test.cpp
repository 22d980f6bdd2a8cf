/*
 * Runs the small UI components frame by frame and compares what ends up on screen: sprite names,
 * alignment and whether an object is active. The fixture builds an animated image and keeps a
 * pointer to it, which the sampling helper reads after each frame, so an animation has to be built
 * before anything is sampled. Line wrapping and the wide-screen shift are plain calculations and
 * are checked without the fixture. The bundle path check scripts the fake phone's file listing.
 * Durations are counted in engine frames, sixty to the second.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "product/components/google_bundle_extension_helper.h"
#include "product/components/image_animation.h"
#include "product/components/nilo_arabian_text_support.h"
#include "product/components/small_components.h"
#include "product/product_fixture.h"

namespace Tovaro::Product {
namespace {

using ProductTesting::FakePhone;
using ProductTesting::ProductTest;

class ComponentsTest : public ProductTest {
 protected:
  /// An image with an animation of `frames` sprites named "f0", "f1", ... at 30 frames a second.
  ImageAnimation* Animated(int frames) {
    clay::Object* o = clay::Object::Create("Anim");
    // Each call points image at the newest object, so the sampling helper follows only the
    // animation built last.
    image = o->AddComponent<clay::Image>();
    auto* anim = o->AddComponent<ImageAnimation>();
    ImageAnimation::Data data{"click", {}, 30};
    for (int i = 0; i < frames; ++i) {
      auto sprite = std::make_shared<clay::Sprite>();
      sprite->name = "f" + std::to_string(i);
      data.sprites.push_back(sprite);
    }
    anim->dataList.push_back(data);
    return anim;
  }
  /// The frames shown over `n` engine frames, each change once.
  std::vector<std::string> Shown(int n) {
    // The list starts with the sprite visible before the first frame, which is how the immediate
    // first picture of Play is caught. A dash stands for no sprite.
    std::vector<std::string> out{image->sprite ? image->sprite->name : "-"};
    for (int i = 0; i < n; ++i) {
      Frames(1);
      std::string name = image->sprite ? image->sprite->name : "-";
      // Only changes are kept, so a sprite that stays for three frames appears once.
      if (name != out.back()) out.push_back(name);
    }
    return out;
  }
  clay::Image* image = nullptr;
};

TEST_F(ComponentsTest, AnimationsPlayOnceOrLoopFromTheirOwnFirstFrame) {
  struct Case {
    bool reverse, loop;
    std::vector<std::string> frames;
  };
  // With a step every third frame, 26 frames hold 8 steps. A loop therefore shows its first sprite
  // and 8 more, nine names in all, while a single run stops after the fourth.
  const Case cases[] = {
      {false, false, {"f0", "f1", "f2", "f3"}},
      {false, true, {"f0", "f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0"}},
      {true, true, {"f3", "f2", "f1", "f0", "f3", "f2", "f1", "f0", "f3"}},
      {true, false, {"f3", "f2", "f1", "f0"}},
  };
  for (const Case& c : cases) {
    // The engine is reset for each case, and Animated then sets image to the new object's
    // component.
    clay::Engine::Reset();
    auto* anim = Animated(4);
    anim->Play("click", c.reverse, c.loop);
    // A step every third engine frame: the time left reaches zero on the second, the step comes on the third.
    EXPECT_EQ(Shown(26), c.frames) << "reverse " << c.reverse << " loop " << c.loop;
  }
  auto* once = Animated(4);
  once->Play("click", false, false);
  Shown(30);
  EXPECT_TRUE(once->IsEndOfCurAnimation());
  // Thirty frames are far more than the three steps need; the index must rest on the last sprite
  // and neither wrap nor run past it.
  EXPECT_EQ(once->CurrentSpriteIndex(), 3);
}

TEST_F(ComponentsTest, AnimationsPauseResumeJumpAndIgnoreUnknownNames) {
  auto* anim = Animated(4);
  anim->Play("click", false, false);
  // Three frames are exactly one step, from f0 to f1.
  Frames(3);
  ASSERT_EQ(anim->CurrentSpriteIndex(), 1);
  anim->Play("no such", false, true);
  EXPECT_EQ(anim->CurAnimation()->name, "click") << "an unknown name changes nothing";
  // With false the animation and its index are kept, so Play without arguments can go on from
  // there.
  anim->Stop(false);
  EXPECT_EQ(Shown(20), (std::vector<std::string>{"f1"})) << "paused";
  anim->Play();
  // Steps are three frames apart, so two of them fit in four frames only if the first comes on the
  // first frame after resuming: f2 on frame one and f3 on frame four.
  EXPECT_EQ(Shown(4), (std::vector<std::string>{"f1", "f2", "f3"})) << "resumes from the same frame";
  anim->Goto("click", 1);
  EXPECT_EQ(image->sprite->name, "f1");
  EXPECT_EQ(anim->CurrentSpriteIndex(), 3) << "a jump leaves the index";
  // The animation has four sprites, 0 to 3. An index past the end or below zero is ignored and the
  // picture stays.
  anim->Goto("click", 9);
  anim->Goto("click", -1);
  EXPECT_EQ(image->sprite->name, "f1");
  // With true the current animation is forgotten, and having none counts as being at the end.
  anim->Stop(true);
  EXPECT_EQ(anim->CurAnimation(), nullptr);
  EXPECT_TRUE(anim->IsEndOfCurAnimation());
}

TEST(ArabicWrap, LinesTakeTheLongestRunThatFitsFromTheStartOfTheReading) {
  // Each character is one unit wide, so the limits below can be read as numbers of characters.
  auto chars = [](const std::string& s) { return float(s.size()); };
  struct Case {
    std::string text;
    float limit;
    std::vector<std::string> lines;
  };
  // The whole text may be exactly as wide as the limit: 9 characters at limit 9 stay on one line.
  // A part of it must be narrower, so "aaa bb" with 6 characters fits limit 7 but not limit 6.
  const Case cases[] = {
      {"aaa bb cc", 9, {"aaa bb cc"}},              // fits: left as set
      {"aaa bb cc", 7, {"aaa bb", "cc"}},           // the first two fit, the last goes below
      {"aaa bb cc", 6, {"aaa", "bb cc"}},           // strictly below the limit
      {"wordtoowide", 3, {"wordtoowide"}},          // one word, too wide: unchanged
      {"a bbbbbbbb c", 4, {"a", "bbbbbbbb", "c"}},  // a too-wide word takes a line of its own
      {"", 1, {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NiloArabianTextSupport::WrapLines(c.text, c.limit, chars), c.lines)
        << c.text << " / " << c.limit;
}

TEST_F(ComponentsTest, TheArabicCompanionLeavesOtherLanguagesAlone) {
  language->code = "en";
  clay::Object* o = clay::Object::Create("Label");
  auto* text = o->AddComponent<clay::Text>();
  text->text = "left as it is";
  text->alignment = clay::TextAnchor::UpperLeft;
  o->AddComponent<NiloArabianTextSupport>();
  // The companion is gone after one frame in a language it does not serve, and the label keeps its
  // alignment.
  Frames(1);
  EXPECT_EQ(o->GetComponent<NiloArabianTextSupport>(), nullptr);
  EXPECT_EQ(text->alignment, clay::TextAnchor::UpperLeft);

  language->code = "ar";
  clay::Object* ar = clay::Object::Create("Arabic");
  auto* label = ar->AddComponent<clay::Text>();
  label->alignment = clay::TextAnchor::MiddleLeft;
  ar->AddComponent<NiloArabianTextSupport>();
  // No frame runs before these checks: for Arabic, adding the component mirrors the alignment and
  // turns wrapping off at once. The text has to be there first.
  EXPECT_EQ(label->alignment, clay::TextAnchor::MiddleRight);
  EXPECT_FALSE(label->wrap);
}

TEST_F(ComponentsTest, AutoHideDeactivatesALittleAfterFiveSecondsEachTime) {
  clay::Object* o = clay::Object::Create("Hint");
  o->AddComponent<Pantrovia::AutoHide>();
  // 298 frames end just before five seconds and four more pass the mark, which leaves room for the
  // component to act a little late.
  Frames(5 * 60 - 2);
  EXPECT_TRUE(o->ActiveSelf());
  Frames(4);
  EXPECT_FALSE(o->ActiveSelf());
  // After activation the full five seconds run again; a timer that went on from its old value
  // would hide the object early.
  o->SetActive(true);
  Frames(5 * 60 - 2);
  EXPECT_TRUE(o->ActiveSelf()) << "the timer starts again on activation";
}

TEST(WideScreen, ElementsMoveInOnlyBeyondTwoToOne) {
  struct Case {
    float aspect;
    bool isRight, isLerp;
    float shift;
  };
  // 2340 / 1080 is about 2.17, beyond two to one, so the full 80 applies, negative for an element
  // on the right. With isLerp the shift grows with the ratio: 0 at 2.0, 40 at 2.1 and capped at 80
  // by 2.3.
  const Case cases[] = {{2340.0f / 1080, true, false, -80},
                        {1920.0f / 1080, true, false, 0},
                        {2340.0f / 1080, false, false, 80},
                        {2.0f, false, true, 0},
                        {2.1f, false, true, 40},
                        {2.3f, true, true, -80}};
  for (const Case& c : cases)
    EXPECT_NEAR(Pantrovia::IPhoneXUIX::WideScreenShift(c.aspect, c.isRight, 80, c.isLerp), c.shift, 0.01f)
        << c.aspect;
}

TEST_F(ComponentsTest, TheFirstLanguagePackOfThePackageNamesTheBundlePath) {
  GoogleBundleExtensionHelper helper;
  EXPECT_EQ(helper.GetFirstLangPath("audio_master/voice/$talk/en"), "") << "no reply, no path";
  // The plain pack comes first in the listing but has no language, so the French one is chosen;
  // the Japanese one after it is not looked at for the path.
  phone->replies["file/assetsPathFiles"] = [](auto&) {
    return FakePhone::Reply(1, {"gbundle/audio_master/am_bundle", "gbundle#lang_fr/audio_master/am_bundle",
                                "gbundle#lang_ja/audio_master/am_bundle"});
  };
  std::string path = helper.GetFirstLangPath("audio_master/voice/$talk/en");
  // The result joins the chosen pack, the folders from the argument and the file name of the
  // bundle.
  EXPECT_NE(path.find("gbundle#lang_fr/audio_master/voice/"), std::string::npos) << path;
  EXPECT_TRUE(path.ends_with("/am_bundle")) << path;
  EXPECT_EQ(helper.GetFirstLangPath(""), "");
  phone->replies["file/assetsPathFiles"] = [](auto&) { return FakePhone::Reply(1, {"gbundle/am_bundle"}); };
  EXPECT_EQ(helper.GetFirstLangPath("audio_master/voice/$talk/en"), "") << "no language pack";
}

}  // namespace
}  // namespace Tovaro::Product
