/*
 * Pins down the results of the static Utility helpers: random picks, curves, time stamps, text
 * checks and object instantiation. Most cases are pure calls compared with known values, and the
 * random ones draw many samples and allow a tolerance. Only the instantiation test needs a scene,
 * which its fixture loads first.
 */
#include "game/foundation/util/utility.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "framework/core/time/time_util.h"
#include "game/foundation/data/restaurant_type.h"

namespace {

using Pantrovia::Utility;

enum class Four { A, B, C, D };
// A C++ enum can't list its own enumerators; this Boost.Describe line supplies the list that a
// pick over the whole enum can draw from.
BOOST_DESCRIBE_ENUM(Four, A, B, C, D)

TEST(UtilityRandom, PicksFollowTheirCandidates) {
  // A fixed seed makes the draws repeatable, so the tolerances below don't fail by chance from one
  // run to the next.
  clay::Random::Seed(7);
  std::map<char, int> counts;
  const std::vector<char> abb = {'A', 'A', 'B'};
  for (int i = 0; i < 3000; ++i) ++counts[Utility::Range(abb)];
  // Two of the three entries are A, so 3000 draws give about 2000 to 1000.
  EXPECT_NEAR(counts['A'] / double(counts['B']), 2.0, 0.3) << "duplicates weigh without an exclude set";
  counts.clear();
  for (int i = 0; i < 3000; ++i) ++counts[Utility::Range(abb, std::vector<char>{})];
  // Even an empty exclude set reduces A, A, B to A and B, about 1500 draws each.
  EXPECT_NEAR(counts['A'] / double(counts['B']), 1.0, 0.15) << "an exclude set makes candidates distinct";
  EXPECT_THROW(Utility::Range(std::vector<int>{}), std::out_of_range);

  // Leaving out B leaves exactly the three asked for, so the set is certain and only its order is
  // random, which is why it is sorted before comparing.
  auto three = Utility::MultiRangeEnum<Four>(3, {Four::B});
  std::sort(three.begin(), three.end());
  EXPECT_EQ(three, (std::vector<Four>{Four::A, Four::C, Four::D}));
  // Four are wanted and only three remain: the answer is an empty list, not a shorter one.
  EXPECT_TRUE(Utility::MultiRangeEnum<Four>(4, {Four::B}).empty());
  for (int i = 0; i < 50; ++i) EXPECT_NE(Utility::RandomEnum<Four>({Four::A, Four::D}), Four::A);

  std::vector<int> one = {5};
  Utility::OutOfOrder(one);
  EXPECT_EQ(one, std::vector<int>{5});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> pair = {1, 2};
    Utility::OutOfOrder(pair);
    swapped += pair[0] == 2;
  }
  // With two elements a fair shuffle swaps them half the time, about 1000 of 2000.
  EXPECT_NEAR(swapped / 2000.0, 0.5, 0.05);
}

TEST(UtilityCurves, EndsAndLengths) {
  glm::vec3 a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{3, 0, 0};
  // Evenly spaced points on a line make the curve 3t along x, so its length is 3 however few steps
  // sample it.
  for (int steps : {1, 4, 30})
    EXPECT_NEAR(Utility::CalculateBezierLength(a, b, c, d, steps), 3.0f, 1e-5f) << steps;
  EXPECT_EQ(Utility::CalculateBezierLength(a, b, c, d, 0), 0.0f);
  glm::vec3 p0{0, 1, 0}, p1{1, 2, 0}, p2{4, -1, 2}, p3{5, 0, 0};
  // The segment runs from the second point to the third; the outer two only shape it.
  EXPECT_EQ(Utility::CatmullRomPoint(p0, p1, p2, p3, 0), p1);
  glm::vec3 end = Utility::CatmullRomPoint(p0, p1, p2, p3, 1);
  EXPECT_NEAR(glm::distance(end, p2), 0.0f, 1e-5f);
  // At t = 0.5 the weights are (1-t)², 2t(1-t) and t², that is 0.25, 0.5 and 0.25. They are exact
  // in binary, which allows a plain equality check.
  EXPECT_EQ(Utility::CalculateBezierPoint(p0, p1, p2, 0.5f), 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
}

TEST(UtilityTime, StampsCountFromTheLocalEpoch) {
  Tovaro::DateTime epoch = Tovaro::TimeUtil::FromUnixSeconds(0);
  EXPECT_EQ(Utility::ConvertDateTimeStamp(epoch), 0);
  EXPECT_EQ(Utility::ConvertTimeStampToDataTime(86400), epoch.AddDays(1));
  for (int64_t s : {int64_t(1), int64_t(1767603600), int64_t(2000000000)})
    EXPECT_EQ(Utility::ConvertDateTimeStamp(Utility::ConvertTimeStampToDataTime(s)), s);
  EXPECT_EQ(Utility::ConvertDateTimeStamp(epoch.AddMilliseconds(1999)), 1) << "cut toward zero";
}

TEST(UtilityText, DigestsCodesAndChecks) {
  EXPECT_EQ(Utility::MD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utility::ToMd5("小厨师"), Utility::MD5String("小厨师"));
  // A file that can't be read gives an empty digest instead of an exception.
  EXPECT_EQ(Utility::GetMd5("/no/such/file"), "");
  // The text is encoded twice: "hi" becomes "aGk=", and that is encoded again. Decode has to undo
  // both rounds, as the next line checks.
  EXPECT_EQ(Utility::Base64Encode("hi"), "YUdrPQ==");  // Base64 of "aGk="
  EXPECT_EQ(Utility::Base64Decode(Utility::Base64Encode("西式 1")), "西式 1");
  // A legal number has eleven digits; 12 as the first two is refused, and so are ten or twelve
  // digits.
  for (auto [number, legal] : {std::pair{"13812345678", true},
                               {"19912345678", true},
                               {"12812345678", false},
                               {"1381234567", false},
                               {"138123456789", false}})
    EXPECT_EQ(Utility::IsPhoneNumberLegal(number), legal) << number;
  EXPECT_TRUE(Utility::IsUrl("https://example.org"));
  EXPECT_TRUE(Utility::IsUrl("http://x"));
  EXPECT_FALSE(Utility::IsUrl("ftp://x"));
  EXPECT_FALSE(Utility::IsUrl(""));
  EXPECT_EQ(Utility::GetEnumDescription(Pantrovia::RestaurantType::日式), "日式");
  EXPECT_NE(Utility::GuidTo16String(), Utility::GuidTo16String());
}

class UtilityScene : public testing::Test {
 protected:
  void SetUp() override {
    clay::SceneManager::ResetRegistry();
    clay::SceneManager::RegisterScene("S", 0, [](clay::Scene&) {});
    clay::SceneManager::LoadScene(0);
  }
};

TEST_F(UtilityScene, InstantiatedObjectsTakeTheParentsLayer) {
  clay::Object* parent = clay::Object::Create("Parent");
  parent->SetLayer(9);
  // A live object serves as a template as well.
  clay::Object* templ = clay::Object::Create("Template");
  clay::Object* hidden = clay::Object::Create("Hidden", templ);
  hidden->SetActive(false);
  clay::Object::Create("Shown", templ);
  templ->GetTransform().SetLocalPosition({1, 2, 3});

  // The last flag hands on the parent's layer: the copy and its active child go from 0 to 9. The
  // position overload below is called with that flag false and stays on 0.
  clay::Object* kept = Utility::InstantiateGO(templ, &parent->GetTransform(), false, true);
  EXPECT_EQ(kept->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(kept->Layer(), 9);
  EXPECT_EQ(kept->FindChild("Shown")->Layer(), 9);
  EXPECT_EQ(kept->FindChild("Hidden")->Layer(), 0) << "inactive descendants keep their layer";
  clay::Object* placed = Utility::InstantiateGO(templ, &parent->GetTransform(), {4, 5, 6}, true, false);
  EXPECT_EQ(placed->GetTransform().LocalPosition(), glm::vec3(4, 5, 6));
  EXPECT_EQ(placed->FindChild("Shown")->Layer(), 0);
  // Without a parent there is no layer to take, so the copy stays on 0 even with the flag set.
  clay::Object* loose = Utility::InstantiateGO(templ, nullptr, true, true);
  EXPECT_EQ(loose->Layer(), 0);
  EXPECT_EQ(Utility::InstantiateGO(nullptr, &parent->GetTransform(), true, true), nullptr);
  // Unlike the layer taken at instantiation, this call reaches inactive descendants too.
  Utility::ChangeLayer(kept, 5, true);
  EXPECT_EQ(kept->FindChild("Hidden")->Layer(), 5);
}

}  // namespace
