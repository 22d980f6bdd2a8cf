// Per-language layout: a text's and an element's records by language code (the first of a code wins, a
// missing code logs and changes nothing), the picture per language with its English fall-back, and the
// Arabic alignment.
#include "ui/ktr/international_layout.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/core/console_capture.h"
#include "framework/core/platform/localizer.h"

namespace PantroviaTools::KTR {
namespace {

// Answers every question about the language with one fixed code and claims to support all codes,
// so a test can also ask for a language that has no record.
class Speaks : public Tovaro::Orn::ILocalization {
 public:
  explicit Speaks(std::string code) : code(std::move(code)) {}
  std::string GetLanguageString() override { return code; }
  bool IsLanguageSupported(const std::string&) override { return true; }
  std::string code;
};

class InternationalLayoutTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Both sets of types are registered before a test body adds their components.
    Tovaro::KTRTools::RegisterTransformSnapshotTypes(clay::TypeRegistry::Module("app-main"));
    RegisterInternationalLayoutTypes(clay::TypeRegistry::Module("app-main"));
  }
  void TearDown() override {
    // The localizer set by Speak is shared state outside the fixture, so it is dropped here or the
    // next test would start in this one's language.
    Tovaro::Orn::Localizer::Reset();
    SceneTest::TearDown();
  }
  // Replaces the current localizer. Call it before adding a component that reads the language as
  // it wakes, since a later change is not applied by anything here.
  static void Speak(std::string code) { Tovaro::Orn::Localizer::SetLocalier(std::make_shared<Speaks>(code)); }

  /// A label authored in English, with records for en, zh (twice) and ar.
  clay::Object* Label(bool fixArabic = true) {
    auto* o = clay::Object::Create("Label");
    o->AddComponent<clay::RectTransform>();
    o->AddComponent<clay::Text>()->text = "Best";
    auto* t = o->AddComponent<InternationalText>();
    t->fixArabic = fixArabic;
    // The fields run code, text, font size, position, size, scale. Position comes before size, the
    // reverse of the order in the Case struct below.
    auto& list = t->List();
    list.push_back({{"en"}, "Best", 60, {0, 10}, {200, 80}, {1, 1, 1}});
    list.push_back({{"zh"}, "最好", 72, {-20, 12}, {160, 90}, {1.2f, 1.2f, 1}});
    // Differs from the first zh record in every value, so a lookup that took the last match would
    // show up as font size 10 and a 1 by 1 rectangle.
    list.push_back({{"zh"}, "不用", 10, {0, 0}, {1, 1}, {1, 1, 1}});
    list.push_back({{"ar"}, "الأفضل", 64, {30, 10}, {220, 80}, {1, 1, 1}});
    auto* info = o->AddComponent<InternationalUIInfo>();
    // Only the size differs from the zh text record: 170 by 95 here against 160 by 90 there. The
    // size left on the label therefore tells which of the two was applied last. There is no en or
    // ar entry, so those languages get their rectangle from the text record alone.
    info->List().push_back({{"zh"}, {-20, 12}, {170, 95}, {1.2f, 1.2f, 1}});
    return o;
  }
};

TEST_F(InternationalLayoutTest, TheControlAppliesTheLanguagesRectangleThenItsText) {
  struct Case {
    const char* language;
    const char* text;
    float fontSize;
    glm::vec2 size, position;
    glm::vec3 scale;
  };
  const Case cases[] = {
      {"zh", "最好", 72, {160, 90}, {-20, 12}, {1.2f, 1.2f, 1}},  // the first zh record, over the rectangle's
      {"en", "Best", 60, {200, 80}, {0, 10}, {1, 1, 1}},
      {"ar", "الأفضل", 64, {220, 80}, {30, 10}, {1, 1, 1}},
  };
  // Each case builds a new label after setting its language, so no values carry over from the case
  // before.
  for (auto& c : cases) {
    SCOPED_TRACE(c.language);
    Speak(c.language);
    auto* o = Label();
    // Adding the control is enough to apply the layout; the checks follow with no further call.
    o->AddComponent<InternationalUIControl>();
    auto* text = o->GetComponent<clay::Text>();
    auto* rt = dynamic_cast<clay::RectTransform*>(&o->GetTransform());
    EXPECT_EQ(o->GetComponent<InternationalUIControl>()->systemLang, c.language);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->fontSize, c.fontSize);
    EXPECT_EQ(rt->SizeDelta(), c.size);
    EXPECT_EQ(rt->AnchoredPosition(), c.position);
    EXPECT_EQ(rt->LocalScale(), c.scale);
  }
}

TEST_F(InternationalLayoutTest, ALanguageWithoutARecordLogsAndLeavesTheLabelAsAuthored) {
  auto* o = Label();
  auto* text = o->GetComponent<InternationalText>();
  ConsoleCapture console;
  text->SetText("pt-BR");
  EXPECT_EQ(o->GetComponent<clay::Text>()->text, "Best");
  EXPECT_TRUE(console.Contains("取Text异常:pt-BR"));
  o->GetComponent<InternationalUIInfo>()->SetInfo("fr");
  EXPECT_TRUE(console.Contains("fr"));
  // The label never sets a size, so 100 by 100 is what its rectangle started with. The zh records
  // would have left 160 by 90 or 170 by 95.
  EXPECT_EQ(dynamic_cast<clay::RectTransform*>(&o->GetTransform())->SizeDelta(), glm::vec2(100));

  // Save and Switch: a record taken from the label and put back, with no Arabic step.
  o->GetComponent<clay::Text>()->text = "Meilleur";
  text->Add();
  EXPECT_EQ(text->List().back().desc, "初始");
  EXPECT_EQ(text->List().back().text, "Meilleur");
  // Switch picks by position in the list, not by language: entry 0 is the en record, so "Meilleur"
  // gives way to "Best".
  text->Switch(0);
  EXPECT_EQ(o->GetComponent<clay::Text>()->text, "Best");
}

TEST_F(InternationalLayoutTest, EachLanguageGetsItsOwnPictureOrTheEnglishOne) {
  auto* o = clay::Object::Create("Badge");
  o->AddComponent<clay::RectTransform>();
  auto* image = o->AddComponent<clay::Image>();
  auto* sprites = o->AddComponent<InternationalSprites>();
  // Each sprite gets its own width, so a rectangle sized from the wrong one would not match.
  auto make = [](float w) {
    auto s = std::make_shared<clay::Sprite>();
    s->rect = clay::Rect{0, 0, w, 50};
    return s;
  };
  sprites->zhSprite = make(100);
  sprites->zhtSprite = make(110);
  sprites->enSprite = make(120);
  sprites->arSprite = make(130);
  struct Case {
    const char* language;
    std::shared_ptr<const clay::Sprite> expected;
  };
  // The English fall-back is for codes without a field of their own: pt-BR has none and gets
  // enSprite, while ja has one and gets its null.
  const Case cases[] = {{"zh", sprites->zhSprite},    {"zht", sprites->zhtSprite},
                        {"ar", sprites->arSprite},    {"en", sprites->enSprite},
                        {"pt-BR", sprites->enSprite}, {"ja", nullptr}};  // its own field, left empty
  for (auto& c : cases) EXPECT_EQ(sprites->SpriteFor(c.language), c.expected) << c.language;

  Speak("zht");
  auto* auto_ = clay::Object::Create("Auto");
  auto_->AddComponent<clay::RectTransform>();
  auto* autoImage = auto_->AddComponent<clay::Image>();
  auto* own = auto_->AddComponent<InternationalSprites>();  // woke without a picture: nothing set
  EXPECT_EQ(autoImage->sprite, nullptr);
  own->zhtSprite = sprites->zhtSprite;
  own->autoChangeSprite = true;
  // The component already woke when it was added, before its fields were filled, so Awake is run
  // again by hand to pick the zht picture.
  own->Awake();
  EXPECT_EQ(autoImage->sprite, sprites->zhtSprite);
  EXPECT_EQ(dynamic_cast<clay::RectTransform*>(&auto_->GetTransform())->SizeDelta(),
            sprites->zhtSprite->NativeSize());
  EXPECT_EQ(image->sprite, nullptr) << "a component without autoChangeSprite leaves its image alone";
}

TEST_F(InternationalLayoutTest, ArabicMovesAlignmentToTheRightOfItsRow) {
  using A = clay::TextAnchor;
  // The row stays and only the column moves, so UpperCenter becomes UpperRight. An anchor already
  // on the right, such as MiddleRight, maps to itself.
  const std::pair<A, A> rows[] = {{A::UpperLeft, A::UpperRight},     {A::UpperCenter, A::UpperRight},
                                  {A::MiddleCenter, A::MiddleRight}, {A::MiddleRight, A::MiddleRight},
                                  {A::LowerLeft, A::LowerRight},     {A::LowerCenter, A::LowerRight}};
  for (auto [before, after] : rows) EXPECT_EQ(ArabianAlignmentControl::RightOf(before), after);

  for (const char* language : {"ar", "en"}) {
    Speak(language);
    auto* o = clay::Object::Create("Line");
    o->AddComponent<clay::Text>()->alignment = A::MiddleCenter;
    auto* control = o->AddComponent<ArabianAlignmentControl>();
    // Start is called directly, after the language and the authored alignment are both in place,
    // because it reads the one to change the other.
    control->Start();
    // One side is made a std::string so that the characters are compared and not two pointers.
    EXPECT_EQ(o->GetComponent<clay::Text>()->alignment,
              language == std::string("ar") ? A::MiddleRight : A::MiddleCenter);
  }
  // With fixArabic off the Arabic record's text is shown exactly as stored.
  Speak("ar");
  // The flag has to be set while the label is built, because the control writes the text as soon
  // as it is added.
  auto* o = Label(false);
  o->AddComponent<InternationalUIControl>();
  EXPECT_EQ(o->GetComponent<clay::Text>()->text, "الأفضل");
}

}  // namespace
}  // namespace PantroviaTools::KTR
