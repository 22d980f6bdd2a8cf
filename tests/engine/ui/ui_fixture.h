#pragma once
// Scenes with the UI registered and an overlay canvas matched to a 1366 x 768 screen, where one canvas
// unit is one pixel and the canvas origin is the screen's centre.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

class UITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    clay::RegisterInputTypes();
    clay::RegisterUITypes();
    clay::Input::Install();
    clay::Input::Reset();
    clay::EventSystem::Reset();
    clay::InstallUI();
    clay::Screen::SetSize(1366, 768);
    canvasObject = clay::Object::Create("Canvas");
    canvas = canvasObject->AddComponent<clay::Canvas>();
  }
  void TearDown() override {
    clay::EventSystem::Reset();
    clay::Input::Reset();
    SceneTest::TearDown();
  }

  /// A child with a rectangle of `size` centred on its parent.
  static clay::RectTransform* Box(const std::string& name, clay::Object* parent, glm::vec2 size,
                                  glm::vec2 position = glm::vec2(0)) {
    auto* o = clay::Object::Create(name, parent);
    auto* rt = o->AddComponent<clay::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  static clay::Image* Picture(const std::string& name, clay::Object* parent, glm::vec2 size,
                              glm::vec2 position = glm::vec2(0)) {
    return Box(name, parent, size, position)->GetObject().AddComponent<clay::Image>();
  }
  /// A screen point (pixels from the bottom left) for a canvas point.
  static glm::vec2 ScreenOf(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(683, 384); }
  /// The topmost object under a canvas point, or an empty string.
  static std::string TopAt(glm::vec2 canvasPoint) {
    auto hits = clay::EventSystem::RaycastAll(ScreenOf(canvasPoint));
    return hits.empty() ? std::string() : hits.front().object->Name();
  }

  clay::Object* canvasObject = nullptr;
  clay::Canvas* canvas = nullptr;
};
