// Named snapshots: recording and switching each property, the lookups by name (first in list order, null
// or an error for an unknown name), and the two file tools' round trips and refusals.
#include "ui/ktr/transform_snapshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/scratch_folder.h"
#include "ui/ktr/data_dispose.h"

namespace Tovaro::KTRTools {
namespace {

// The shelf is moved by 10 along x and doubled in size, so the vase's world x is 10 + 2 * its
// local x, and a snapshot that mixed up world and local values would restore the wrong place.
class TransformSnapshotsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterTransformSnapshotTypes(clay::TypeRegistry::Module("app-main"));
    parent = clay::Object::Create("Shelf");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    object = clay::Object::Create("Vase");
    object->SetParent(parent, false);
  }
  clay::Object* parent = nullptr;
  clay::Object* object = nullptr;
};

/// Records three snapshots of one property (the last two under one name), then switches by index and by
/// name through the property's extension.
template <typename C>
void CheckRecordAndSwitch(clay::Object& object, std::function<void(glm::vec3)> set,
                          std::function<glm::vec3()> get,
                          std::function<glm::vec3(const clay::Transform&, std::string_view)> extensionGet,
                          std::function<void(clay::Transform&, std::string_view)> extensionSet,
                          std::function<const void*(const clay::Transform&, std::string_view)> information) {
  SCOPED_TRACE(clay::TypeOf<C>().shortName);
  auto* c = object.AddComponent<C>();
  set({1, 2, 3});
  c->Add();
  ASSERT_EQ(c->List().size(), 1u);
  EXPECT_EQ(c->List()[0].desc, "初始");
  set({4, 5, 6});
  c->Add();
  c->List()[1].desc = "开";
  set({7, 8, 9});
  c->Add();
  c->List()[2].desc = "开";  // the same name again: the first in list order wins

  // The property stands at (7, 8, 9) here, so reading (1, 2, 3) back shows that the switch wrote
  // it.
  c->Switch(0);
  EXPECT_NEAR(glm::distance(get(), glm::vec3(1, 2, 3)), 0, 1e-3f);
  auto& tf = object.GetTransform();
  // The property is at (1, 2, 3) when this is called, so (4, 5, 6) can only come from the recorded
  // list.
  EXPECT_NEAR(glm::distance(extensionGet(tf, "开"), glm::vec3(4, 5, 6)), 0, 1e-3f);
  extensionSet(tf, "开");
  EXPECT_NEAR(glm::distance(get(), glm::vec3(4, 5, 6)), 0, 1e-3f);

  EXPECT_EQ(information(tf, "关"), nullptr);
  // Entries 1 and 2 share the name, so addresses are compared to tell which one was found.
  EXPECT_EQ(information(tf, "开"), &c->List()[1]);
  // The same unknown name gives null from the lookup but an exception from the setter.
  EXPECT_THROW(extensionSet(tf, "关"), std::out_of_range);
  // Deleting entry 1 moves the third record, (7, 8, 9), from index 2 to 1. The transform stays at
  // (4, 5, 6), which the check of the local position in the test below relies on.
  c->Delete(1);
  EXPECT_EQ(information(tf, "开"), &c->List()[1]) << "after the first is deleted the next one answers";
}

TEST_F(TransformSnapshotsTest, EachPropertyIsRecordedSwitchedAndFoundByName) {
  auto& tf = object->GetTransform();
  CheckRecordAndSwitch<LocalPosition>(
      *object, [&](glm::vec3 v) { tf.SetLocalPosition(v); }, [&] { return tf.LocalPosition(); },
      LocalPositionExtension::GetLocalPosition, LocalPositionExtension::SetLocalPosition,
      LocalPositionExtension::GetLocalPositionInformation);
  // The world position differs from the local one under the scaled, moved shelf.
  CheckRecordAndSwitch<Position>(
      *object, [&](glm::vec3 v) { tf.SetPosition(v); }, [&] { return tf.Position(); },
      PositionExtension::GetPosition, PositionExtension::SetPosition,
      PositionExtension::GetPositionInformation);
  // The helper's last switch left the world position at (4, 5, 6). Taking off the shelf's offset
  // and halving gives the local one: ((4 - 10) / 2, 5 / 2, 6 / 2) = (-3, 2.5, 3).
  EXPECT_NEAR(glm::distance(tf.LocalPosition(), glm::vec3(-3, 2.5f, 3)), 0, 1e-3f);
  CheckRecordAndSwitch<Scale>(
      *object, [&](glm::vec3 v) { tf.SetLocalScale(v); }, [&] { return tf.LocalScale(); },
      ScaleExtension::GetScale, ScaleExtension::SetScale, ScaleExtension::GetScaleInformation);
  // The helper's (4, 5, 6) is set as 40, 50 and 60 degrees and divided back on reading. The angles
  // read back stay below 90, so an equivalent triple for the same rotation can't upset the
  // comparison.
  CheckRecordAndSwitch<LocalEulerAngles>(
      *object, [&](glm::vec3 v) { tf.SetLocalEulerAngles(v * 10.f); },
      [&] { return tf.LocalEulerAngles() / 10.f; },
      [](const clay::Transform& t, std::string_view d) {
        return LocalEulerAnglesExtension::GetLocalEulerAngles(t, d) / 10.f;
      },
      LocalEulerAnglesExtension::SetLocalEulerAngles,
      LocalEulerAnglesExtension::GetLocalEulerAnglesInformation);
  CheckRecordAndSwitch<EulerAngles>(
      *object, [&](glm::vec3 v) { tf.SetEulerAngles(v * 10.f); }, [&] { return tf.EulerAngles() / 10.f; },
      [](const clay::Transform& t, std::string_view d) {
        return EulerAnglesExtension::GetEulerAngles(t, d) / 10.f;
      },
      EulerAnglesExtension::SetEulerAngles, EulerAnglesExtension::GetEulerAnglesInformation);
}

TEST_F(TransformSnapshotsTest, AnchoredPositionKeepsDepthAndBoxColliderTakesCentreAndSize) {
  auto* label = clay::Object::Create("Label");
  auto* rt = label->AddComponent<clay::RectTransform>();
  rt->SetAnchoredPosition({30, -40});
  auto* snapshots = label->AddComponent<AnchoredPosition>();
  snapshots->Add();
  snapshots->List()[0].desc = "左";
  rt->SetAnchoredPosition({0, 0});
  // The depth changes after the recording, so the snapshot's z of 0 differs from this 7, which the
  // switch has to leave alone.
  rt->SetLocalPosition({rt->LocalPosition().x, rt->LocalPosition().y, 7});
  AnchoredPositionExtension::SetAnchoredPosition(*rt, "左");
  EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(30, -40));
  EXPECT_EQ(rt->LocalPosition().z, 7) << "the depth stays as it was";
  // The getter returns the record with its own z of 0, not the label's present depth.
  EXPECT_EQ(AnchoredPositionExtension::GetAnchoredPosition(*rt, "左"), glm::vec3(30, -40, 0));

  auto* box = object->AddComponent<clay::BoxCollider>();
  auto* shapes = object->AddComponent<JBoxCollider>();
  box->center = {0, 1, 0};
  box->size = {2, 2, 2};
  // One record takes both centre and size; both are changed afterwards, so the switch has to
  // restore the pair.
  shapes->Add();
  shapes->List()[0].desc = "大";
  box->center = {0, 0, 0};
  box->size = {1, 1, 1};
  JBoxColliderExtension::SetBoxCollider(object->GetTransform(), "大");
  EXPECT_EQ(box->center, glm::vec3(0, 1, 0));
  EXPECT_EQ(box->size, glm::vec3(2, 2, 2));
  EXPECT_EQ(JBoxColliderExtension::GetBoxColliderInformation(object->GetTransform(), "小"), nullptr);
}

// The describe line has to name a field for reflection to see it, and the test fills the struct by
// position, so a new field must be added there and in the matching place of the initializer.
struct Layout {
  std::string title;
  int32_t count = 0;
  float share = 0;
  bool shown = false;
  glm::vec3 at{0};
  glm::quat turn{1, 0, 0, 0};
  std::vector<LocalPositionInformation> points;
  std::vector<int32_t> order;
  BOOST_DESCRIBE_CLASS(Layout, (), (title, count, share, shown, at, turn, points, order), (), ())
};
// Its one field matches Layout's first by name and type, so a reader that merely matched fields
// could fill it from a Layout file; the reads below must throw all the same.
struct Other {
  std::string title;
  BOOST_DESCRIBE_CLASS(Other, (), (title), (), ())
};

TEST_F(TransformSnapshotsTest, FileToolsWriteAndReadARecordAndRefuseAnother) {
  clay::Register<Layout>(clay::TypeRegistry::Module("app-main"), "Pantrovia.Tests.Layout");
  clay::Register<Other>(clay::TypeRegistry::Module("app-main"), "Pantrovia.Tests.Other");
  ScratchFolder folder;
  LocalPositionInformation door;
  door.desc = "门";
  door.localPosition = {1, 0.1f, -3};
  // The title holds characters that XML has to escape, and 1/3 and 0.1 have no exact binary form,
  // so digits dropped in the text would show up in the exact comparisons.
  Layout layout{"厨房 & <plan>",
                -7,
                1.0f / 3,
                true,
                {0.5f, -0.0f, 1e-7f},
                glm::quat(0.5f, 0.5f, -0.5f, 0.5f),
                {door, LocalPositionInformation{}},
                {3, 1, 2}};
  // Captures layout by reference and so compares with its state at the call; the title may change
  // only after both formats have been checked.
  auto same = [&](const Layout& back) {
    EXPECT_EQ(back.title, layout.title);
    EXPECT_EQ(back.count, layout.count);
    EXPECT_EQ(back.share, layout.share);
    EXPECT_EQ(back.shown, layout.shown);
    EXPECT_EQ(back.at, layout.at);
    EXPECT_EQ(back.turn, layout.turn);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[0].desc, "门");
    EXPECT_EQ(back.points[0].localPosition, door.localPosition);
    EXPECT_EQ(back.points[1].desc, "初始");
    EXPECT_EQ(back.order, layout.order);
  };

  BinDataDispose<Layout> bin;
  bin.Write(folder / "layout.bin", layout);
  same(bin.Read(folder / "layout.bin"));
  XMLDataDispose<Layout> xml;
  xml.Write(folder / "layout.xml", layout);
  same(xml.Read(folder / "layout.xml"));
  // Writing again overwrites the file.
  layout.title = "餐厅";
  // The new title has two characters instead of eleven, so a write that kept the old file's tail
  // would leave stray bytes behind.
  bin.Write(folder / "layout.bin", layout);
  EXPECT_EQ(bin.Read(folder / "layout.bin").title, "餐厅");

  // Content of another type or format raises CodecError from the binary tool and KQJsonError from
  // the XML one, while a file that can't be opened raises ios_base::failure from either.
  EXPECT_THROW(BinDataDispose<Other>().Read(folder / "layout.bin"), clay::CodecError);
  EXPECT_THROW(XMLDataDispose<Other>().Read(folder / "layout.xml"), Orn::KQJsonError);
  EXPECT_THROW(bin.Read(folder / "layout.xml"), clay::CodecError);
  EXPECT_THROW(bin.Read(folder / "missing.bin"), std::ios_base::failure);
  EXPECT_THROW(xml.Read(folder / "missing.xml"), std::ios_base::failure);
  // Writing doesn't create missing folders.
  EXPECT_THROW(bin.Write(folder / "no/such/folder/layout.bin", layout), std::ios_base::failure);
}

}  // namespace
}  // namespace Tovaro::KTRTools
