/*
 * Covers the helper functions layered over engine objects and standard containers. The fixture
 * registers a small component type so that searches, copies and clones have something to find; the
 * plain tests need no scene. Two transform helpers are in play: the one aliased as GameTransform
 * changes local values, while the other sets world positions. Random helpers are checked by what
 * must hold for any draw, with a fixed seed where the order itself matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/array_extension.h"
#include "framework/core/extension/audio_clip_extension.h"
#include "framework/core/extension/component_extension.h"
#include "framework/core/extension/engine_object_extensions.h"
#include "framework/core/extension/enum_extension.h"
#include "framework/core/extension/string_extension.h"
#include "framework/core/extension/transform_extension.h"

namespace Tovaro {
namespace {

using clay::Object;
using GameTransform = MVTools::Extension::TransformExtension;

// Compares axis by axis within 1e-4, as transforms calculate in floats; the message gives the
// label and the index of the axis that differs.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

struct Marker : clay::Component {
  int value = 0;
};
// GetCopyOf works from this description, so a field added to Marker must be listed here as well to
// be copied.
BOOST_DESCRIBE_STRUCT(Marker, (clay::Component), (value))

class ExtensionTest : public SceneTest {
 protected:
  void SetUp() override {
    // The base scene is set up first, then Marker is registered under its type name.
    SceneTest::SetUp();
    clay::RegisterComponent<Marker>(clay::TypeRegistry::Module("tests"), "Tests.Marker");
  }
};

TEST_F(ExtensionTest, SettersReplaceOneComponentAndResetRestoresTheRestPose) {
  auto& t = Object::Create("T")->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalEulerAngles({0, 90, 0});
  t.SetLocalScale({2, 2, 2});
  GameTransform::SetSelfPosZ(t, 5);
  ExpectVec(t.LocalPosition(), {1, 2, 5}, "position");
  ExpectVec(t.LocalEulerAngles(), {0, 90, 0}, "angles untouched");
  GameTransform::SetSizeX(t, 4);
  ExpectVec(t.LocalScale(), {4, 2, 2}, "scale");
  GameTransform::SetSelfRotZ(t, 30);
  ExpectVec(t.LocalEulerAngles(), {0, 90, 30}, "angles");
  GameTransform::Reset(t);
  ExpectVec(t.LocalPosition(), {0, 0, 0}, "reset position");
  ExpectVec(t.LocalEulerAngles(), {0, 0, 0}, "reset angles");
  ExpectVec(t.LocalScale(), {1, 1, 1}, "reset scale");

  auto* parent = Object::Create("P");
  parent->GetTransform().SetPosition({10, 0, 0});
  auto& child = Object::Create("C", parent)->GetTransform();
  child.SetLocalPosition({1, 1, 1});
  // The parent stands at x = 10, so the child starts at world x = 11. Writing world x = 0 must
  // therefore differ from writing local x = 0, which would leave it at 10.
  TransformExtension::SetX(child, 0);
  ExpectVec(child.Position(), {0, 1, 1}, "world x");
  // The y of the argument, 99, is ignored.
  TransformExtension::SetXZ(child, {5, 99, 6});
  ExpectVec(child.Position(), {5, 1, 6}, "world xz keeps y");
}

TEST_F(ExtensionTest, HierarchyQueries) {
  auto* a = Object::Create("A");
  auto* b = Object::Create("B", a);
  Object::Create("x", a)->SetActive(false);
  auto* third = Object::Create("third", a);
  EXPECT_EQ(TransformExtension::GetPath(a->GetTransform()), "A");
  EXPECT_EQ(TransformExtension::GetPath(b->GetTransform()), "A/B");
  EXPECT_EQ(TransformExtension::IndexInParent(a->GetTransform()), -1);
  // Inactive siblings count towards the index: B is 0, the hidden x is 1, third is 2. The active
  // count below leaves x out.
  EXPECT_EQ(TransformExtension::IndexInParent(third->GetTransform()), 2);
  EXPECT_EQ(TransformExtension::GetActiveChildCount(a->GetTransform()), 2);

  auto* other = Object::Create("Other");
  Object::Create("B", other);
  Object::Create("x", other);
  Object::Create("third", other);
  // The roots have different names and one x is inactive, yet the trees are equal: neither the
  // root's name nor the active state is compared.
  EXPECT_TRUE(TransformExtension::EqualsInHierarchy(a->GetTransform(), other->GetTransform()));
  Object::Create("deep", &other->Child(0));
  EXPECT_FALSE(TransformExtension::EqualsInHierarchy(a->GetTransform(), other->GetTransform()));

  TransformExtension::SetChildrenLayer(other->GetTransform(), 7);
  EXPECT_EQ(other->Layer(), 0);
  // The layer reaches grandchildren as well, while the starting object keeps its own.
  EXPECT_EQ(other->Child(0).Child(0).Layer(), 7);
}

TEST_F(ExtensionTest, ChildComponentSearchesLeaveOutTheOwnObjectAndAnswerEmpty) {
  auto* root = Object::Create("Root");
  auto* own = root->AddComponent<Marker>();
  // Root carries a Marker itself, so an empty answer proves that the search skips its own object.
  EXPECT_TRUE(ComponentExtension::GetComponentsOnlyInChildren<Marker>(*own).empty());
  EXPECT_EQ(ComponentExtension::GetComponentOnlyInChildren<Marker>(*own), nullptr);
  EXPECT_TRUE(
      TransformExtension::GetComponentsInFirstHierarchyChildren<Marker>(root->GetTransform()).empty());

  auto* hidden = Object::Create("Hidden", root);
  auto* deep = Object::Create("Deep", hidden)->AddComponent<Marker>();
  // Deep stays active itself but now lies under an inactive parent, which is enough to hide it
  // from the default search.
  hidden->SetActive(false);
  auto* shown = Object::Create("Shown", root)->AddComponent<Marker>();
  EXPECT_EQ(ComponentExtension::GetComponentsOnlyInChildren<Marker>(*own), std::vector<Marker*>{shown});
  // With inactive objects included, results come in hierarchy order, so Hidden's subtree precedes
  // Shown.
  EXPECT_EQ(ComponentExtension::GetComponentsOnlyInChildren<Marker>(*own, true),
            (std::vector<Marker*>{deep, shown}));
  EXPECT_EQ(ComponentExtension::GetComponentOnlyInChildren<Marker>(*own, true), deep);
  EXPECT_EQ(TransformExtension::GetComponentInChildrenWithName<Marker>(root->GetTransform(), "Shown"), shown);
  EXPECT_EQ(TransformExtension::GetComponentInChildrenWithName<Marker>(root->GetTransform(), "Deep"),
            nullptr);
}

TEST_F(ExtensionTest, CopyOfCopiesDescribedFieldsAndRefusesAnotherType) {
  auto* o = Object::Create("O");
  auto* marker = o->AddComponent<Marker>();
  auto* source = Object::Create("S")->AddComponent<Marker>();
  source->value = 9;
  EXPECT_EQ(ComponentExtension::GetCopyOf(marker, source), marker);
  EXPECT_EQ(marker->value, 9);
  auto* plain = o->AddComponent<clay::Component>();
  source->value = 4;
  // A source of another component type gives null and leaves the target as it was. A null source,
  // tested last, instead returns the untouched target.
  EXPECT_EQ(ComponentExtension::GetCopyOf(marker, plain), nullptr);
  EXPECT_EQ(marker->value, 9);
  EXPECT_EQ(ComponentExtension::GetCopyOf(marker, nullptr), marker);
}

TEST_F(ExtensionTest, ShuffleOfChildrenIsAPermutation) {
  // Six children have 720 orders, one of them the original, so the seed keeps the final check from
  // failing by chance.
  clay::Random::Seed(7);
  auto* box = Object::Create("Box");
  for (int i = 0; i < 6; ++i) Object::Create(std::to_string(i), box);
  TransformExtension::Shuffle(box->GetTransform());
  // A multiset ignores order but would still reveal a lost or repeated child.
  std::multiset<std::string> names;
  std::string order;
  for (size_t i = 0; i < box->ChildCount(); ++i)
    names.insert(box->Child(i).Name()), order += box->Child(i).Name();
  EXPECT_EQ(names, (std::multiset<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_NE(order, "012345");
}

TEST_F(ExtensionTest, DoInstantiateKeepsTheSourceName) {
  auto* source = Object::Create("Tomato");
  source->AddComponent<Marker>()->value = 3;
  Object* copy = EngineObjectExtensions::DoInstantiate(0, *source);
  EXPECT_EQ(copy->Name(), "Tomato");
  // Cloning a component clones the object that owns it and returns the matching component of the
  // clone.
  Marker* m = EngineObjectExtensions::DoInstantiate(0, *source->GetComponent<Marker>());
  ASSERT_NE(m, nullptr);
  EXPECT_NE(&m->GetObject(), source);
  EXPECT_EQ(m->value, 3);
  EXPECT_EQ(m->GetObject().Name(), "Tomato");
}

TEST(StringExtension, Table) {
  EXPECT_EQ(StringExtension::ToWWWUrl("C:\\data\\a.bin"), "file://C:/data/a.bin");
  EXPECT_EQ(StringExtension::ToWWWUrl("http://h\\x"), "http://h/x");
  // Text that already contains the separator comes back unchanged: a-bc does not become a-b-c.
  // Splitting goes by character, not by byte, so 番茄 stays readable.
  for (auto [in, out] :
       {std::pair{"abc", "a-b-c"}, {"a", "a"}, {"a-bc", "a-bc"}, {"", ""}, {"番茄", "番-茄"}})
    EXPECT_EQ(StringExtension::AddSplit(std::string(in), "-"), std::string(out)) << in;
  EXPECT_EQ(StringExtension::AddSplit(std::nullopt), std::nullopt);
  // The numbers are a start and a length: two characters from index 1, "it", are replaced. A range
  // past the end throws.
  EXPECT_EQ(StringExtension::Replace("kitchen", 1, 2, "IT"), "kITchen");
  EXPECT_THROW(StringExtension::Replace("abc", 2, 5, ""), std::out_of_range);
  EXPECT_TRUE(StringExtension::Contains("Western", "WEST", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(StringExtension::Contains("Western", "WEST", StringComparison::Ordinal));
  EXPECT_EQ(StringExtension::ToMD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

enum class Mood { Happy, Cross };
BOOST_DESCRIBE_ENUM(Mood, Happy, Cross)
std::optional<std::string_view> DescribeEnumerator(Mood m) {
  if (m == Mood::Cross) return "a cross customer";
  // No description makes GetDescription fall back to the enumerator's name.
  return std::nullopt;
}

TEST(EnumExtension, NamesDescriptionsAndCounts) {
  EXPECT_EQ(StringExtension::ToEnum<Mood>(std::string_view("Cross")), Mood::Cross);
  EXPECT_EQ(StringExtension::ToEnum<Mood>(std::string_view("cross"), Mood::Cross), Mood::Cross);
  // Matching is case-sensitive and falls back to the first enumerator when no default is given.
  // Number text is refused too: "1" does not become Cross, although that is its value.
  EXPECT_EQ(StringExtension::ToEnum<Mood>(std::string_view("cross")), Mood::Happy);
  EXPECT_EQ(StringExtension::ToEnum<Mood>(std::string_view("1")), Mood::Happy);
  EXPECT_EQ(StringExtension::ToEnum<Mood>(std::nullopt, Mood::Cross), Mood::Cross);
  EXPECT_EQ(EnumExtension::GetDescription(Mood::Cross), "a cross customer");
  EXPECT_EQ(EnumExtension::GetDescription(Mood::Happy), "Happy");
  EXPECT_EQ(EnumExtension::GetLength(Mood::Happy), 2);
}

TEST(ArrayExtension, SlicesJoinsAndDrawsWithExclusions) {
  std::vector<int> v{1, 2, 3, 4};
  EXPECT_EQ(ArrayExtension::SubArray(v, 1), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(ArrayExtension::SubArray(v, 1, 2), (std::vector<int>{2, 3}));
  // A length past the end is cut to what is there, and a start past the end gives an empty result.
  EXPECT_EQ(ArrayExtension::SubArray(v, 1, 10), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(ArrayExtension::SubArray(v, 9).empty());
  EXPECT_EQ(ArrayExtension::ToString(std::vector<int>{1, 2, 3}), "1 2 3");
  EXPECT_EQ(ArrayExtension::ToString(std::vector<int>{1, 2, 3}, ","), "1,2,3");
  EXPECT_EQ(ArrayExtension::ToString(std::vector<float>{7.5f, 10}), "7.5 10");

  clay::Random::Seed(3);
  // With 1, 2 and 4 excluded only 3 can be drawn, so each of the fifty draws must return it.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ArrayExtension::GetRandom(v, {1, 2, 4}), 3);
  EXPECT_EQ(ArrayExtension::GetRandom(v, v), 0) << "everything excluded: the default, not an endless draw";
  EXPECT_EQ(ArrayExtension::GetRandom(std::vector<int>{}), 0);
  // Elements are drawn without repetition, so three draws from 1, 3 and 4 must yield all of them;
  // sorting removes the random order.
  auto drawn = ArrayExtension::GetRandomArray(v, 3, {2});
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{1, 3, 4}));
  // Asking for more elements than exist returns each of them once.
  EXPECT_EQ(ArrayExtension::GetRandomArray(v, 9).size(), 4u);

  auto shuffled = v;
  ArrayExtension::Shuffle(shuffled);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, v);
}

TEST(DictionaryExtensions, MissedGetLeavesTheDefault) {
  std::map<std::string, int> d;
  EXPECT_EQ(DictionaryExtensions::Get(d, "k", 7), 7);
  // The missed Get stored its default under the key, so the map has changed after what looks like
  // a read.
  EXPECT_EQ(d.at("k"), 7);
  DictionaryExtensions::Set(d, "k", 8);
  EXPECT_EQ(DictionaryExtensions::Get(d, "k", 1), 8);
}

TEST(AudioClipExtension, SixteenBitSamplesAndWavHeader) {
  auto clip = clay::AudioClip::FromSamples("beep", std::vector<float>{1.0f, -1.0f, 0.5f, 0}, 2, 22050);
  // Four samples of two bytes each make eight bytes, low byte first.
  auto pcm = AudioClipExtension::GetData16(*clip);
  ASSERT_EQ(pcm.size(), 8u);
  EXPECT_EQ(int16_t(pcm[0] | pcm[1] << 8), 32767);
  EXPECT_EQ(int16_t(pcm[2] | pcm[3] << 8), -32767);
  // Samples are scaled by 32767 and cut, not rounded: 0.5 gives 16383.5 and becomes 16383. The
  // same scale turns -1 into -32767.
  EXPECT_EQ(int16_t(pcm[4] | pcm[5] << 8), 16383);

  auto wav = AudioClipExtension::EncodeToWAV(*clip);
  auto u32 = [&](size_t at) {
    return uint32_t(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
  };
  auto u16 = [&](size_t at) { return uint32_t(wav[at] | wav[at + 1] << 8); };
  // A 44-byte header followed by 8 bytes of samples.
  ASSERT_EQ(wav.size(), 52u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first eight bytes: 52 - 8 = 44.
  EXPECT_EQ(u32(4), 44u);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  // The derived fields follow from two channels of 16 bits: 4 bytes per frame, and 22050 * 4 =
  // 88200 bytes per second. The final 8 is the size of the sample data.
  EXPECT_EQ((std::vector<uint32_t>{u32(16), u16(20), u16(22), u32(24), u32(28), u16(32), u16(34), u32(40)}),
            (std::vector<uint32_t>{16, 1, 2, 22050, 88200, 4, 16, 8}));

  // Samples survive a trip through bytes; a count that is not whole samples is refused.
  auto bytes = AudioClipExtension::GetData(*clip);
  // The copy starts silent, so equal bytes afterwards can only come from SetData.
  auto copy = clay::AudioClip::FromSamples("copy", std::vector<float>(4, 0), 2, 22050);
  AudioClipExtension::SetData(*copy, bytes);
  EXPECT_EQ(AudioClipExtension::GetData(*copy), bytes);
  EXPECT_THROW(AudioClipExtension::SetData(*copy, std::vector<uint8_t>(5)), std::invalid_argument);
}

}  // namespace
}  // namespace Tovaro
