// The Bezier path: segment shapes, points by length and by even spacing, wrapping and clamping, the
// root transform, the length cache, and the argument checks of the helpers.
#include "ui/components/bezier_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"

namespace {

using Node = BezierCurve::BezierCurveNode;
using Type = BezierCurve::ConnectionType;

Node Plain(glm::vec3 origin) { return {Type::None, origin, {}, {}}; }
Node Bent(glm::vec3 origin, glm::vec3 in, glm::vec3 out, Type type = Type::Linked) {
  return {type, origin, in, out};
}

void ExpectNear(glm::vec3 expected, glm::vec3 actual, float tolerance = 1e-3f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class BezierCurveTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterBezierCurveTypes(clay::TypeRegistry::Module("app-main"));
    object = clay::Object::Create("Path");
    curve = object->AddComponent<BezierCurve>();
  }
  BezierCurve* Path(std::vector<Node> nodes, bool closed = false) {
    for (const Node& n : nodes) curve->AddNode(n);
    curve->SetClosedLoop(closed);
    return curve;
  }
  clay::Object* object = nullptr;
  BezierCurve* curve = nullptr;
};

TEST_F(BezierCurveTest, OpenLineClampsAndClosedLoopWraps) {
  Path({Plain({0, 0, 0}), Plain({4, 0, 0})});
  EXPECT_NEAR(4, curve->CurveLength(), 1e-4);
  struct Case {
    float t;
    glm::vec3 open, closed;
  };
  // Closed, the path runs out along x and back again: 8 units in all.
  for (Case c : {Case{0.5f, {2, 0, 0}, {4, 0, 0}}, Case{0.25f, {1, 0, 0}, {2, 0, 0}},
                 Case{-1, {0, 0, 0}, {0, 0, 0}}, Case{2, {4, 0, 0}, {0, 0, 0}},
                 Case{1.25f, {4, 0, 0}, {2, 0, 0}}, Case{-0.125f, {0, 0, 0}, {1, 0, 0}}}) {
    SCOPED_TRACE(c.t);
    curve->SetClosedLoop(false);
    ExpectNear(c.open, curve->GetVector(c.t));
    curve->SetClosedLoop(true);
    ExpectNear(c.closed, curve->GetVector(c.t));
  }
  EXPECT_NEAR(8, curve->CurveLength(), 1e-4);
  EXPECT_EQ(3u, curve->CachedLengths().size());
}

TEST_F(BezierCurveTest, FewerThanTwoNodesAnswerTheObjectsPosition) {
  object->GetTransform().SetPosition({5, 1, -2});
  for (int count : {0, 1}) {
    if (count) Path({Plain({3, 3, 3})});
    for (float t : {0.f, 0.5f, 1.f, 7.f}) {
      ExpectNear({5, 1, -2}, curve->GetVector(t));
      ExpectNear({5, 1, -2}, curve->GetVectorLinearMode(t));
    }
    EXPECT_EQ(0, curve->CurveLength());
    EXPECT_EQ(std::vector<float>{0}, curve->CachedLengths());
    // Nothing was measured, so the next node added is measured at once.
    EXPECT_TRUE(curve->IsDirty() || count == 0);
  }
  curve->AddNode(Plain({3, 4, 3}));
  EXPECT_NEAR(1, curve->CurveLength(), 1e-4);
  EXPECT_FALSE(curve->IsDirty());
}

TEST_F(BezierCurveTest, HandlesMakeLinesQuadraticsAndCubics) {
  struct Case {
    Type a, b;
    int points;
  };
  Node a = Bent({0, 0, 0}, {0, 0, 0}, {1, 2, 0}), b = Bent({2, 0, 0}, {0, 2, 0}, {0, 0, 0});
  for (Case c : {Case{Type::None, Type::None, 2}, Case{Type::Linked, Type::None, 3},
                 Case{Type::None, Type::UnLinked, 3}, Case{Type::UnLinked, Type::Linked, 4}}) {
    a.type = c.a, b.type = c.b;
    std::vector<glm::vec3> vecs(4);
    EXPECT_EQ(c.points, BezierCurve::GetVectorsBetweenNodes(a, b, vecs));
  }
  // Only the start bends: the middle of the quadratic is halfway between the chord's middle and the handle.
  a.type = Type::Linked, b.type = Type::None;
  ExpectNear({1, 1, 0}, BezierCurve::GetCurvedVector(a, b, 0.5f));
  // Both bend: a symmetric cubic rises three quarters of its handles' height at its middle.
  a = Bent({0, 0, 0}, {}, {0, 2, 0}), b = Bent({2, 0, 0}, {0, 2, 0}, {});
  ExpectNear({1, 1.5f, 0}, BezierCurve::GetCurvedVector(a, b, 0.5f));
  ExpectNear({2, 0, 0}, BezierCurve::GetCurvedVector(a, b, 3));
  // The measured length of the arch lies between its chord and its control polygon.
  Path({a, b});
  EXPECT_GT(curve->CurveLength(), 2.5f);
  EXPECT_LT(curve->CurveLength(), 6);
  EXPECT_NEAR(curve->CurveLength(), curve->CalculateCurveLength(BezierCurve::ResFactor::VeryHigh), 0.02f);
}

TEST_F(BezierCurveTest, ASegmentOfNoLengthGivesItsStartNeverNaN) {
  // The path starts with two nodes on one point, and has another pair in its middle.
  Path({Plain({1, 0, 0}), Plain({1, 0, 0}), Plain({3, 0, 0}), Plain({3, 0, 0}), Plain({3, 2, 0})});
  EXPECT_EQ(0, curve->CachedLengths()[0]);
  ExpectNear({1, 0, 0}, curve->GetVector(0));
  ExpectNear({3, 0, 0}, curve->GetVector(0.5f));
  for (int i = 0; i <= 40; ++i) {
    glm::vec3 p = curve->GetVector(float(i) / 40);
    EXPECT_TRUE(Finite(p)) << i;
    EXPECT_TRUE(Finite(curve->GetVectorLinearMode(float(i) / 40))) << i;
  }
}

TEST_F(BezierCurveTest, EvenSpacingSkipsEntriesNoSampleReached) {
  // The middle segment is too short to be sampled at all, so it measures nothing and the path jumps over
  // it: the sample after the jump lands several entries further on and leaves the ones between empty.
  Path({Plain({0, 0, 0}), Plain({0.5f, 0, 0}), Plain({0.59f, 0, 0}), Plain({1.09f, 0, 0})});
  curve->SetCustomLinearModeRes(40);
  ExpectNear({0, 0, 0}, curve->GetVectorLinearMode(0));
  ASSERT_EQ(0, curve->CachedLengths()[1]);
  const auto& table = curve->LinearMappedPoints();
  ASSERT_EQ(40u, table.size());
  int empty = 0;
  for (const auto& entry : table) empty += !entry;
  ASSERT_GE(empty, 2) << "the fixture no longer leaves gaps in the table";
  float last = -1;
  for (int i = 0; i <= 200; ++i) {
    glm::vec3 p = curve->GetVectorLinearMode(float(i) / 200);
    ASSERT_TRUE(Finite(p)) << i;
    EXPECT_GE(p.x, last - 1e-4f) << i;
    last = p.x;
  }
  // Within the gap the answer holds at the last entry reached before the jump.
  EXPECT_LE(curve->GetVectorLinearMode(0.53f).x, 0.5f + 1e-3f);
  ExpectNear({1.09f, 0, 0}, curve->GetVectorLinearMode(1));
}

TEST_F(BezierCurveTest, EvenSpacingOnALineKeepsItsShare) {
  Path({Plain({0, 0, 0}), Plain({10, 0, 0})});
  curve->SetCustomLinearModeRes(20);
  for (float t : {0.1f, 0.33f, 0.5f, 0.9f})
    EXPECT_NEAR(10 * t, curve->GetVectorLinearMode(t).x, 10.f / 20 + 1e-3f);
  // Changing the path rebuilds the table with the lengths.
  curve->AddNode(Plain({20, 0, 0}));
  EXPECT_NEAR(10, curve->GetVectorLinearMode(0.5f).x, 20.f / 20 + 1e-3f);
}

TEST_F(BezierCurveTest, RootTransformMovesTurnsAndScalesNodes) {
  Path({Plain({0, 0, 0}), Plain({1, 0, 0})});
  clay::Transform& t = object->GetTransform();
  t.SetPosition({1, 2, 3});
  t.SetEulerAngles({0, 90, 0});
  t.SetLocalScale(glm::vec3(2));
  ExpectNear({1, 2, 1}, curve->GetVector(1));
  curve->SetApplyRootTransform(false);
  EXPECT_FALSE(curve->IsDirty());
  ExpectNear({2, 2, 3}, curve->GetVector(1));
}

TEST_F(BezierCurveTest, MovingANodeWaitsForUpdateCurveData) {
  Path({Plain({0, 0, 0}), Plain({2, 0, 0})});
  EXPECT_NEAR(2, curve->CurveLength(), 1e-4);
  (*curve)[1].origin = {5, 0, 0};
  EXPECT_NEAR(2, curve->CurveLength(), 1e-4);
  curve->UpdateCurveData();
  EXPECT_NEAR(5, curve->CurveLength(), 1e-4);
  Node& added = curve->AddNode();
  EXPECT_EQ(2, curve->IndexOf(added));
  EXPECT_TRUE(curve->IsDirty());
  curve->RemoveNode(curve->NodeCount() - 1);
  EXPECT_EQ(2, curve->NodeCount());
  EXPECT_EQ(-1, curve->IndexOf(Node{}));
}

TEST(BezierCurveMath, BinomialsFactorialsAndTheirArgumentErrors) {
  EXPECT_EQ(1, BezierCurve::Binominal(0, 0));
  EXPECT_EQ(3, BezierCurve::Binominal(3, 1));
  EXPECT_EQ(6, BezierCurve::Binominal(4, 2));
  EXPECT_EQ(120, BezierCurve::Factorial(5));
  EXPECT_EQ(20, BezierCurve::Factorial(5, 3));
  EXPECT_EQ(1, BezierCurve::Factorial(0, 4));
  auto message = [](auto call) {
    try {
      call();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ("n", message([] { BezierCurve::Binominal(-1, 0); }));
  EXPECT_EQ("k", message([] { BezierCurve::Binominal(2, 3); }));
  EXPECT_EQ("cut", message([] { BezierCurve::Factorial(2, 3); }));
  std::vector<glm::vec3> three(3);
  EXPECT_EQ("the vecs's length must exactly equals 4",
            message([&] { BezierCurve::GetVectorsBetweenNodes(Node{}, Node{}, three); }));
}

}  // namespace
