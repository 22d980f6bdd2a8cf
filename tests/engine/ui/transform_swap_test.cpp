// A live object that becomes a UI rectangle swaps its transform while the frame loop runs; a template
// keeps the rectangle through writing and reading.
#include <gtest/gtest.h>

#include "../scene/scene_fixture.h"
#include "engine/assets/template_io.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

using namespace clay;

namespace {

class TransformSwap : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterUITypes();
  }
};

TEST_F(TransformSwap, ALiveObjectBecomingARectangleKeepsTheFrameLoopSound) {
  // Instantiated, as templates are: its activation lists every enabled component, the transform too.
  auto tmpl = Object::CreateTemplate("Panel");
  tmpl->GetTransform().SetLocalPosition({3, 4, 0});
  Object* o = Object::Instantiate(*tmpl);
  Frames(2);
  size_t before = Engine::LiveBehaviourCount();
  auto* rect = o->AddComponent<RectTransform>();
  EXPECT_EQ(&o->GetTransform(), rect);
  EXPECT_EQ(rect->LocalPosition(), glm::vec3(3, 4, 0));
  EXPECT_EQ(Engine::LiveBehaviourCount(), before) << "the new transform takes the old one's place";
  Frames(3);  // the frame loop must not reach the old transform (ASan catches it)
  EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(TransformSwap, ATemplateWrittenOutKeepsItsRectangle) {
  auto t = Object::CreateTemplate("Panel");
  t->AddComponent<RectTransform>();
  auto back = ReadTemplate(WriteTemplate(*t), "panel.tpl");
  EXPECT_NE(dynamic_cast<RectTransform*>(&back->GetTransform()), nullptr);
}

}  // namespace
