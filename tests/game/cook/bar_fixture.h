/*
 * Assembles progress bars and an item strip for tests, without loading templates. SetUp adds the
 * UI and cook types to the scene the base class prepares. MakeBar creates a sleeping root, hangs
 * the parts made by Child and MakePointer under it, connects them and only then wakes it, so the
 * parts are complete when the bar starts. Row supplies the data rows that go with such a bar.
 */
#pragma once
// Progress bars built in code as the templates build them: a bar object with its blocks, its pointers
// (each with a body child) and a Done button inside a button body, plus an item strip with one segment.
#include <gtest/gtest.h>

#include "../../engine/scene/scene_fixture.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/bars/vertical_progress_bar.h"
#include "game/cook/cook_types.h"
#include "game/cook/orders/cook_step_item_bar_control.h"

class BarTest : public SceneTest {
 protected:
  using Pointer = Pantrovia::Cook::ProgressBarPointer;

  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterUITypes();
    Pantrovia::Cook::RegisterCookTypes(clay::TypeRegistry::Module("app-main"));
  }

  // A null parent gives an object at the top of the scene.
  static clay::Object* Child(clay::Object* parent, const char* name, bool rect = false) {
    clay::Object* o = clay::Object::Create(name, parent);
    if (rect) o->AddComponent<clay::RectTransform>();
    return o;
  }
  /// A pointer with a body; vertical ones slide on a rectangle.
  static Pointer* MakePointer(clay::Object* parent, const char* name,
                              Pantrovia::Cook::ProgressBarDirection d) {
    bool vertical = d == Pantrovia::Cook::ProgressBarDirection::竖;
    clay::Object* o = Child(parent, name, vertical);
    Child(o, "Body", vertical);
    auto* p = o->AddComponent<Pointer>();
    p->BarDirection = d;
    return p;
  }
  // The two-pointer flag has an effect only for the horizontal bar; for another bar type it is
  // ignored.
  template <typename Bar>
  Bar* MakeBar(const char* name, Pantrovia::Cook::ProgressBarDirection d, bool twoPointers = false) {
    clay::Object* root = Child(nullptr, name, true);
    // Must come before any component is added. On an active object the components would wake while
    // the references assigned further down are still unset.
    root->SetActive(false);  // set up as the templates are, then woken at once
    clay::Object* blocks = Child(root, "Blocks", true);
    // Four blocks, matching the four weights and four grades of the bar rules. They are added
    // before the colour control that sits on their parent.
    for (int i = 0; i < 4; ++i) Child(blocks, "Block", true)->AddComponent<clay::Image>();
    auto* colors = blocks->AddComponent<Pantrovia::Cook::ColorBlocksControl>();
    colors->BarDirection = d;
    clay::Object* body = Child(root, "DoneBody", true);
    clay::Object* button = Child(body, "Done", true);
    button->AddComponent<clay::Image>();
    auto* done = button->AddComponent<Pantrovia::Cook::BarDoneButton>();
    auto* bar = root->AddComponent<Bar>();
    bar->_colorBlockControl = colors;
    bar->DoneButton = done;
    bar->RegularPoinoter = MakePointer(root, "Pointer", d);
    // The compile-time test keeps UpPointer out of the code generated for other bars, which
    // therefore need no such member. The second pointer must also be attached before the root
    // wakes.
    if constexpr (std::is_same_v<Bar, Pantrovia::Cook::HorizontalProgressBar>)
      if (twoPointers) bar->UpPointer = MakePointer(root, "UpPointer", d);
    root->SetActive(true);
    return bar;
  }
  Pantrovia::Cook::CookStepItemBarControl* MakeStrip() {
    clay::Object* strip = Child(nullptr, "Strip", true);
    clay::Object* segment = Child(strip, "Segment", true);
    segment->AddComponent<clay::Image>();
    auto* s = strip->AddComponent<Pantrovia::Cook::CookStepItemBarControl>();
    // The rectangle exists because the segment was made with the rect flag. Unlike a bar, the
    // strip is active throughout, so this reference arrives only after the component has been
    // added.
    s->CurrentBar = segment->GetComponent<clay::RectTransform>();
    return s;
  }
  // Starts from the fallback row and replaces three fields, so the others keep their fallback
  // values. An omitted bar type is the enum's zero value.
  static Pantrovia::Cook::ProgressBarDataItem Row(Pantrovia::Cook::CookProgressBarColorType type, float time,
                                                  Pantrovia::Cook::ProgressBarType barType = {}) {
    auto r = Pantrovia::Cook::ProgressBarDataItem::Fallback("T");
    r.ColorType = type;
    r.Time = time;
    r.BarType = barType;
    return r;
  }
};
