// The UI theme over the sample dining room, drawn without a window and written out for looking at beside
// the look's reference picture: a coin counter, a star bar and a pause button along the top, an order
// bubble with a progress ring and a dish standing in it, and a panel of round buttons with a bar.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../content_fixture.h"
#include "commands.h"
#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/sample_models.h"
#include "engine/render/sample_room.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_types.h"

namespace bake {
namespace {

using namespace clay;

/// A model standing among the widgets, drawn by the canvas in sibling order.
class CanvasModel : public Component, public ICanvasRenderable {
 public:
  const render::Mesh* mesh = nullptr;
  const render::Material* material = nullptr;
  void AppendCanvasDraws(std::vector<render::DrawItem>& items, std::vector<render::ParticleDraw>&) override {
    render::DrawItem item;
    item.mesh = mesh;
    item.material = material;
    item.world = GetTransform().LocalToWorld();
    items.push_back(item);
  }
};

class UiPicture : public testing::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    std::filesystem::create_directories(Content() / "ui");
    std::filesystem::copy(testing::SourceRoot() / "content" / "ui" / "theme.ui.lua",
                          Content() / "ui" / "theme.ui.lua");
    BakeOptions o{.content = Content(), .out = Out(), .threads = 2, .only = "ui"};
    ASSERT_EQ(MakeBaker().Run(o).Failed(), 0);
    RegisterBuiltinTypes();
    RegisterSceneTypes();
    RegisterUITypes();
    Engine::Reset();
    Faults::Reset();
    Resources::Reset();
    RegisterSpriteAtlasLoader();
    Resources::SetBuiltinRoot(Out());
  }
  void TearDown() override {
    Engine::Reset();
    Resources::Reset();
    ContentTest::TearDown();
  }

  /// An image of a theme sprite at its own size, pinned to `anchor` of its parent.
  static Image* Sprite(const std::string& name, Object* parent, glm::vec2 anchor, glm::vec2 position,
                       ImageType type = ImageType::Simple) {
    auto* o = Object::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    auto* image = o->AddComponent<Image>();
    image->sprite = LoadSprite("ui/theme/" + name);
    EXPECT_TRUE(image->sprite) << name;
    image->type = type;
    image->SetNativeSize();
    rt->SetAnchoredPosition(position);
    return image;
  }
};

TEST_F(UiPicture, ThemeOverTheDiningRoom) {
  constexpr int kWidth = 1280, kHeight = 720;
  auto device = render::Device::CreateHeadless(kWidth, kHeight);
  render::Quality quality{.msaaSamples = 0, .fxaa = true, .shadowMapSize = 1024, .shadowTaps = 4};
  if (!device->Software())
    quality = {.msaaSamples = 4, .fxaa = false, .shadowMapSize = 2048, .shadowTaps = 12};
  device->SetQuality(quality);
  render::Renderer renderer(*device);
  auto room = render::BuildSampleRoom();
  Screen::SetSize(kWidth, kHeight);

  auto* canvasObject = Object::Create("HUD");
  canvasObject->AddComponent<Canvas>();
  Canvas::ForceUpdateCanvases();

  // Coins: the counter pill with its number and a plus button, the coin over its left end.
  auto* counter = Sprite("counter", canvasObject, {0, 1}, {150, -52}, ImageType::Sliced);
  counter->GetRectTransform().SetSizeDelta({232, 82});
  auto* digits = Object::Create("Digits", &counter->GetObject());
  auto* digitsRect = digits->AddComponent<RectTransform>();
  digitsRect->SetSizeDelta({120, 44});
  digitsRect->SetAnchoredPosition({-6, -1});
  auto* row = digits->AddComponent<HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  row->spacing = -3;
  for (char d : std::string("1280")) Sprite(std::string("digit_") + d, digits, {0.5f, 0.5f}, {0, 0});
  Sprite("button_plus", &counter->GetObject(), {1, 0.5f}, {-26, 2});
  Sprite("coin", canvasObject, {0, 1}, {58, -54});

  // Stars: a bar filled to 40 percent with a star at each third.
  auto* track = Sprite("bar_track", canvasObject, {1, 1}, {-400, -50}, ImageType::Sliced);
  track->GetRectTransform().SetSizeDelta({300, 58});
  auto* fillArea = Object::Create("Fill Area", &track->GetObject());
  auto* fillRect = fillArea->AddComponent<RectTransform>();
  fillRect->SetAnchors({0, 0}, {1, 1});
  fillRect->SetSizeDelta({-6, -12});
  auto* fill = Sprite("bar_fill", fillArea, {0, 0.5f}, {0, 0}, ImageType::Sliced);
  fill->GetRectTransform().SetAnchors({0, 0}, {0.4f, 1});
  fill->GetRectTransform().SetSizeDelta({0, 0});
  for (int i = 0; i < 3; ++i)
    Sprite(i == 0 ? "star" : "star_empty", &track->GetObject(), {(i + 1) / 3.f, 0.5f},
           {i == 2 ? -14.f : 0.f, 2});

  Sprite("button_pause", canvasObject, {1, 1}, {-62, -60});

  // An order over the back table: the bubble, the ring's track, the ring filled 70 percent clockwise
  // from the top, and the dish standing in the bubble.
  glm::vec3 over = render::WorldToScreen(room->camera, {kWidth, kHeight}, {-1.95f, 1.55f, 0.75f});
  glm::vec2 at = (glm::vec2(over) - glm::vec2(kWidth, kHeight) * 0.5f) * (768.f / kHeight);
  auto* bubble = Sprite("bubble", canvasObject, {0.5f, 0.5f}, at);
  // The bubble's disc sits 10.8 units above the sprite's centre (its tail hangs below).
  glm::vec2 ringAt = {0, 10.8f};
  auto burger = render::Mesh::Upload(render::sample::MakeBurgerPlate());
  auto clayMaterial = std::make_shared<render::Material>(render::shader::kClayLit, "clay");
  auto* dish = Object::Create("Dish", &bubble->GetObject());
  auto* dishRect = dish->AddComponent<RectTransform>();
  dishRect->SetAnchoredPosition(ringAt + glm::vec2(0, -14));
  dishRect->SetLocalEulerAngles({-25, 0, 0});
  dishRect->SetLocalScale(glm::vec3(200));
  auto* model = dish->AddComponent<CanvasModel>();
  model->mesh = burger.get();
  model->material = clayMaterial.get();
  Sprite("ring_track", &bubble->GetObject(), {0.5f, 0.5f}, ringAt);
  auto* ring = Sprite("ring", &bubble->GetObject(), {0.5f, 0.5f}, ringAt, ImageType::Filled);
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = fill_origin::kRadialTop;
  ring->fillAmount = 0.7f;

  // A panel of the main round buttons with a bar beneath, as a results screen would have.
  auto* panel = Sprite("panel", canvasObject, {0.5f, 0}, {300, 150}, ImageType::Sliced);
  panel->GetRectTransform().SetSizeDelta({430, 230});
  auto* buttons = Object::Create("Buttons", &panel->GetObject());
  auto* buttonsRect = buttons->AddComponent<RectTransform>();
  buttonsRect->SetSizeDelta({400, 140});
  buttonsRect->SetAnchoredPosition({0, 30});
  auto* buttonRow = buttons->AddComponent<HorizontalLayoutGroup>();
  buttonRow->childAlignment = TextAnchor::MiddleCenter;
  buttonRow->childForceExpandWidth = buttonRow->childForceExpandHeight = false;
  buttonRow->spacing = -6;
  for (const char* name : {"button_home", "button_play", "button_close"})
    Sprite(name, buttons, {0.5f, 0.5f}, {0, 0});
  auto* panelBar = Sprite("bar_track", &panel->GetObject(), {0.5f, 0}, {0, 56}, ImageType::Sliced);
  panelBar->GetRectTransform().SetSizeDelta({340, 58});
  auto* panelFill = Sprite("bar_fill", &panelBar->GetObject(), {0, 0.5f}, {0, 0}, ImageType::Filled);
  panelFill->fillMethod = FillMethod::Horizontal;
  panelFill->fillAmount = 0.75f;
  panelFill->GetRectTransform().SetAnchors({0, 0}, {1, 1});
  panelFill->GetRectTransform().SetSizeDelta({-6, -12});
  panelFill->type = ImageType::Sliced;  // a sliced fill keeps its round ends at any length
  panelFill->GetRectTransform().SetAnchors({0, 0}, {0.75f, 1});

  render::Frame frame;
  room->Fill(frame);
  CanvasRenderer ui;
  ui.Collect(frame);
  render::FrameStats stats = renderer.Render(frame);
  auto pixels = device->ReadScreen();
  const char* build = std::getenv("PANTROVIA_BUILD");
  std::filesystem::path folder =
      std::filesystem::path(build ? build : std::filesystem::temp_directory_path().string()) / "ui";
  std::filesystem::create_directories(folder);
  render::WritePng((folder / "dining_ui.png").string(), pixels, kWidth, kHeight);
  std::cout << "dining room with its UI: " << stats.drawCalls << " draw calls, " << ui.RunCount() << " for "
            << ui.GraphicCount() << " UI graphics, written to " << (folder / "dining_ui.png") << "\n";

  EXPECT_EQ(stats.itemsRejected, 0);
  EXPECT_EQ(Faults::Count(), 0);
  EXPECT_LE(ui.RunCount(), 2) << "one atlas: one draw before the dish and one after";
  auto pixel = [&](glm::vec2 canvasPoint) {
    glm::vec2 p = canvasPoint * (kHeight / 768.f) + glm::vec2(kWidth, kHeight) * 0.5f;
    const uint8_t* q = &pixels[(size_t(kHeight - 1 - int(p.y)) * kWidth + int(p.x)) * 4];
    return glm::ivec3(q[0], q[1], q[2]);
  };
  // The pause button: blue face, white rim.
  glm::vec2 pause = glm::vec2(Canvas::Sorted()[0]->Root().Size()) * 0.5f + glm::vec2(-62, -60);
  glm::ivec3 face = pixel(pause + glm::vec2(-26, -18));
  EXPECT_GT(face.z, face.x + 60) << "blue face";
  glm::ivec3 rim = pixel(pause + glm::vec2(0, 2 + 41.5f));  // the disc sits 2 units above the sprite's centre
  EXPECT_GT(rim.x + rim.y + rim.z, 3 * 225) << "white rim";
}

}  // namespace
}  // namespace bake
