/*
 * Drives buttons, sliders and a scroll view with queued touches and checks the values, states and
 * positions they end up with. Points are in canvas units with (0, 0) in the middle; a touch is
 * turned into a screen point, queued for finger 0, and then frames run so that the widgets can
 * answer before the checks. Frame counts matter: transitions, springs and glides need enough of
 * them to finish.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

class WidgetTest : public UITest {
 protected:
  // The event is queued before the frames run, so the first of them already sees it. A larger
  // `frames` leaves time for a transition to play out in that phase.
  static void Touch(TouchPhase phase, glm::vec2 canvasPoint, int frames = 1) {
    glm::vec2 s = ScreenOf(canvasPoint);
    Input::QueueTouch(0, phase, s.x, s.y);
    Frames(frames);
  }
  static void Tap(glm::vec2 at) {
    Touch(TouchPhase::Began, at);
    Touch(TouchPhase::Ended, at);
  }
  /// Down at `from`, then moves in `steps` frames to `to`, then up there.
  static void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, bool lift = true) {
    Touch(TouchPhase::Began, from);
    // The last step lands exactly on `to`, so lifting there adds no movement. From y -50 to 70 in
    // 5 steps is 24 units a frame.
    for (int i = 1; i <= steps; ++i) Touch(TouchPhase::Moved, from + (to - from) * (float(i) / float(steps)));
    // With `lift` false the finger stays down, and the caller has to send the Ended itself.
    if (lift) Touch(TouchPhase::Ended, to);
  }
};

// The sign of x along which the slider's value grows.
float reversedSign(SliderDirection d) { return d == SliderDirection::RightToLeft ? -1.f : 1.f; }

/// A button that counts its clicks itself, as a game's sound button would.
class CountingButton : public Button {
 public:
  int own = 0;

 protected:
  // Hands on to the base after counting: one tap must raise both `own` and the count of the
  // onClick listener.
  void OnClick() override {
    ++own;
    Button::OnClick();
  }
};

}  // namespace

TEST_F(WidgetTest, ButtonsClickOnlyWhileInteractable) {
  auto* image = Picture("Play", canvasObject, {110, 110});
  auto* button = image->GetObject().AddComponent<CountingButton>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->own, 1) << "a subclass sees the click";

  button->interactable = false;
  Tap({0, 0});
  // The button's own flag is set back first, so that the next tap is held off by the group alone.
  button->interactable = true;
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  Frames(1);
  EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
  EXPECT_LT(image->tint.x, 1) << "a disabled button is greyed";
  group->interactable = true;
  // The tint is compared exactly, so the fade back has to be over within these ten frames.
  Frames(10);
  EXPECT_EQ(image->tint, glm::vec4(1));

  // Lifting the finger elsewhere is no click.
  Touch(TouchPhase::Began, {0, 0});
  // The button is 110 wide, so it ends at x 55 and 300 is well outside.
  Touch(TouchPhase::Ended, {300, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonsSquashWhilePressed) {
  auto* image = Picture("Close", canvasObject, {110, 110});
  auto* button = image->GetObject().AddComponent<Button>();
  button->transition = Transition::Scale;
  button->pressedScale = 0.9f;
  Frames(1);
  Touch(TouchPhase::Began, {0, 0}, 20);
  EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
  EXPECT_NEAR(image->GetTransform().LocalScale().x, 0.9f, 1e-4f);
  Touch(TouchPhase::Ended, {0, 0}, 20);
  EXPECT_NEAR(image->GetTransform().LocalScale().x, 1.f, 1e-4f);

  // A button that popped in at another size squashes from the size it has when pressed.
  image->GetTransform().SetLocalScale(glm::vec3(2));
  Touch(TouchPhase::Began, {0, 0}, 20);
  // 2 * 0.9 = 1.8: pressedScale multiplies the scale found at the press, and the release goes back
  // to 2, not to 1.
  EXPECT_NEAR(image->GetTransform().LocalScale().x, 1.8f, 1e-4f);
  Touch(TouchPhase::Ended, {0, 0}, 20);
  EXPECT_NEAR(image->GetTransform().LocalScale().x, 2.f, 1e-4f);
}

TEST_F(WidgetTest, SlidersFollowTheFinger) {
  struct Case {
    SliderDirection direction;
    bool whole;
    glm::vec2 at;
    float value;
  };
  // A 200 x 40 slider from 0 to 10; its fill area is the whole slider.
  const Case cases[] = {{SliderDirection::LeftToRight, false, {50, 0}, 7.5f},
                        {SliderDirection::LeftToRight, true, {-43, 0}, 3},
                        {SliderDirection::RightToLeft, false, {50, 0}, 2.5f},
                        {SliderDirection::LeftToRight, false, {90, 0}, 9.5f}};
  // The slider spans x from -100 to 100, so x 50 is 150 / 200 = 0.75 of the way: 7.5, or 2.5 when
  // counted from the right. x -43 gives 2.85, which whole numbers turn into 3.
  for (const Case& c : cases) {
    auto* back = Picture("Slider", canvasObject, {200, 40});
    auto* slider = back->GetObject().AddComponent<Slider>();
    auto* fillArea = Box("Fill Area", &back->GetObject(), {0, 0});
    fillArea->SetAnchors({0, 0}, {1, 1});
    auto* fill = Box("Fill", &fillArea->GetObject(), {0, 0});
    slider->fillRect = Ref<RectTransform>(fill);
    slider->direction = c.direction;
    slider->maxValue = 10;
    slider->wholeNumbers = c.whole;
    int changes = 0;
    slider->onValueChanged.Add([&](float) { ++changes; });
    Frames(1);
    Touch(TouchPhase::Began, c.at);
    Touch(TouchPhase::Ended, c.at);
    EXPECT_FLOAT_EQ(slider->Value(), c.value) << "at " << c.at.x;
    // Press and release at one point make one change: the release must not notify again.
    EXPECT_EQ(changes, 1);
    // Dragging on past the end holds the value at the maximum (or minimum).
    Drag(c.at, c.at + glm::vec2(reversedSign(c.direction) * 400, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "dragged past the end";
    // No frame runs before the anchors are read, so setting the value must move the fill at once.
    // Value 7.5 fills 0 to 0.75 from the left; 2.5 from the right fills 0.75 to 1.
    slider->SetValueWithoutNotify(c.value);
    float n = c.value / 10;
    bool reversed = c.direction == SliderDirection::RightToLeft;
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, reversed ? 1 - n : 0);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, reversed ? 1 : n);
    // The next case builds its slider in the same place, so this one has to be gone before the
    // next touch.
    Object::Destroy(&back->GetObject());
    Frames(1);
  }
}

class ScrollTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // A 300 x 200 viewport over a list 300 x 600: ten rows of buttons, pinned to the viewport's top.
    auto* view = Picture("Scroll View", canvasObject, {300, 200});
    scroll = view->GetObject().AddComponent<ScrollRect>();
    content = Box("Content", &view->GetObject(), {300, 600});
    // Anchors and pivot at the upper left make the anchored y the distance scrolled: 0 shows the
    // top, and 600 - 200 = 400 shows the end.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = Ref<RectTransform>(content);
    scroll->horizontal = false;
    for (int i = 0; i < 10; ++i) {
      auto* row = Picture("Row" + std::to_string(i), &content->GetObject(), {280, 50});
      row->GetRectTransform().SetAnchors({0, 1}, {0, 1});
      // Rows are 50 high and 60 apart. Row 0 has its middle 30 below the content's top, which is
      // canvas y 70; row 9 has it at 570.
      row->GetRectTransform().SetAnchoredPosition({150, -30 - 60.f * i});
      row->GetObject().AddComponent<Button>()->onClick.Add([this, i] { clicked.push_back(i); });
    }
    Frames(1);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollTest, DragsScrollAndTapsStillClick) {
  Tap({0, 70});  // the first row sits at the viewport's top
  EXPECT_EQ(clicked, std::vector<int>{0});
  scroll->inertia = false;
  Drag({0, -50}, {0, 70});
  EXPECT_EQ(clicked, std::vector<int>{0}) << "a drag is not a tap";
  EXPECT_NEAR(content->AnchoredPosition().y, 120, 1e-3f) << "the list stays under the finger";
  // 1 is the top and 0 the end: 120 of the 400 units that can scroll leaves 0.7.
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 120.f / 400, 1e-4f);
  Tap({0, 70});  // 120 units further down the list: row 2 is there now
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
}

TEST_F(ScrollTest, ContentSpringsBackOrStopsAtTheEdges) {
  struct Case {
    MovementType movement;
    float heldY;    // where the content is while the finger holds it 200 units past the top
    float restedY;  // and a second after letting go
  };
  // Elastic drags follow less and less past the edge: 200 over a 200 view follows 200 * (1 - 1/1.55).
  const Case cases[] = {{MovementType::Elastic, -200 * (1 - 1 / 1.55f), 0},
                        {MovementType::Clamped, 0, 0},
                        {MovementType::Unrestricted, -200, -200}};
  for (const Case& c : cases) {
    scroll->movementType = c.movement;
    scroll->inertia = false;
    content->SetAnchoredPosition({0, 0});
    // The finger stays down so that the held position can be read before anything springs back.
    // For Elastic that is about -71.
    Drag({0, 0}, {0, -200}, 4, false);
    EXPECT_NEAR(content->AnchoredPosition().y, c.heldY, 0.5f) << int(c.movement);
    Touch(TouchPhase::Ended, {0, -200}, 60);
    EXPECT_NEAR(content->AnchoredPosition().y, c.restedY, 0.5f) << int(c.movement);
  }
}

TEST_F(ScrollTest, AFlickGlidesAndSlowsDown) {
  scroll->movementType = MovementType::Clamped;
  // Inertia stays on here. Three steps of 40 units end near 120, far enough from the end at 400 to
  // leave room to glide.
  Drag({0, -80}, {0, 40}, 3);
  float released = content->AnchoredPosition().y;
  float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 100);
  Frames(10);
  float later = content->AnchoredPosition().y;
  EXPECT_GT(later, released) << "it glides on";
  EXPECT_LT(scroll->Velocity().y, speed);
  Frames(600);
  // Compared with exactly 0: the slowdown has to come to an end, not just get close to it.
  EXPECT_EQ(scroll->Velocity().y, 0) << "and stops";
  EXPECT_LE(content->AnchoredPosition().y, 400.001f) << "never past the end when clamped";
}
