// The cutting board's steps played through the driver as a player would: each step is started at the
// board by the kitchen, worked by touches alone (swipes, circles, drags, taps) until its work is done,
// and ended with the bar's Done, which must score the green at the end of the bar.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>

#include "board_step_hands.h"
#include "driven_scene.h"
#include "driver.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/bars/cook_progress_bar_base.h"
#include "game/cook/cook_resources.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/kitchen_try_out.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/swipe_controls.h"
#include "host/runtime.h"

using nlohmann::json;
using namespace Pantrovia::Cook;

namespace {

using BoardStepHands::Point;

class BoardSteps : public HandsFixture<> {
 public:
  void SetUp() override {
    game.Start("kitchen/kitchen.scene", "board-steps");
    if (HasFatalFailure()) return;
    game.WaitForTitle();
  }
  /// The screens a step is looked at on: 16:9, 4:3 and 21:9.
  static constexpr std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}};
  /// Starts the game afresh on a screen of `width` x `height`.
  void RestartAt(int width, int height) {
    game.Stop();
    game.Start("kitchen/kitchen.scene", "board-steps", [width, height](Pantrovia::Host::Options& o) {
      o.width = width;
      o.height = height;
    });
    if (!::testing::Test::HasFatalFailure()) game.WaitForTitle();
  }
  void Midway(CookStepControlBase& step) override { Shot(fmt::format("board_{}_1", step.StepName())); }

  /// Opens the Kitchen scene afresh and has the kitchen start `name` at the board, as a tap on its card
  /// would; returns its control once the camera has arrived and the step has set up.
  CookStepControlBase* Open(const std::string& name, const std::string& id, ProgressBarDirection bar) {
    CookStepControlBase* control = Start(name, id, bar);
    Step(90);
    return control;
  }
  /// As Open, but returns the control in the frame its set-up has run, before its food has come in.
  CookStepControlBase* Start(const std::string& name, const std::string& id, ProgressBarDirection bar) {
    clay::SceneManager::LoadScene("Kitchen");
    for (int i = 0; i < 60 && Run("step 1")["scene"] != "Kitchen";) ++i;
    Step(30);
    auto* kitchen = CookManager::Current();
    auto* tryOut = static_cast<KitchenTryOut*>(clay::Object::FindObjectOfType(clay::TypeOf<KitchenTryOut>()));
    if (!kitchen || !tryOut || !tryOut->Slip()) return nullptr;
    auto step = std::make_shared<CookStep>();
    step->StepName = name;
    step->ID = id;
    step->StepCookType = Pantrovia::CookType::切;
    step->BarDirection = bar;
    clay::Object* card = clay::Object::Create("Card " + name, &tryOut->GetObject());
    auto* item = card->AddComponent<CookStepItem>();
    item->SetCookStep(step);
    kitchen->ChooseCookStep(tryOut->Slip(), item);
    for (int frame = 0; frame < 120; ++frame) {
      for (auto& info : kitchen->StepInfos())
        if (info->CookStepControl && info->CookStepControl->IsInited()) return info->CookStepControl.Get();
      Step(1);
    }
    return nullptr;
  }
  /// Whether a looping sound whose clip is named with `name` plays in the scene.
  static bool LoopSounds(const std::string& name) {
    for (auto* source : clay::Object::FindObjectsOfType<clay::AudioSource>())
      if (source->IsPlaying() && source->Loop() && source->Clip() &&
          source->Clip()->SoundName().find(name) != std::string::npos)
        return true;
    return false;
  }
  /// Checks that every piece `food` draws lies on the board's top at the height `onBoard` (neither hanging
  /// above it nor fallen through it), within its rim and off its handle, and on the screen right of the
  /// step bar's column, which its Done closes at the bottom.
  void ExpectEachPieceOnTheBoardClearOfTheBar(clay::Object& food, float onBoard);
  /// Presses the bar's Done and returns the step's score.
  std::optional<float> Done() {
    auto done = Target("DoneBody/Done");
    if (!done) return std::nullopt;
    Tap(*done);
    // The blender winds down for a second before it reports.
    for (int frame = 0; frame < 120; ++frame) {
      for (auto& info : CookManager::Current()->StepInfos())
        if (info->result) return info->result->Score;
      Step(1);
    }
    return std::nullopt;
  }
};

TEST_F(BoardSteps, EveryBoardStepIsWorkedByTouchesAloneAndScoresGreenAtTheEnd) {
  struct Row {
    const char* step;
    const char* id;
    ProgressBarDirection bar = ProgressBarDirection::竖;
  };
  const Row rows[] = {{"切萝卜", "C15"},
                      {"切土豆", "C17"},
                      {"切洋葱", "C03"},
                      {"切草莓", "C04"},
                      {"剥生菜", "C02"},
                      {"香蕉裹粉", "C12"},
                      {"鱼裹粉", "C12"},
                      {"捣杏仁", "C16"},
                      {"刨芝士", "C13"},
                      {"搅面糊", "C09"},
                      {"拌肉馅", "C06"},
                      {"拌土豆泥", "C08"},
                      {"折酥皮", "C07"},
                      {"打蛋", "C14"},
                      {"打土豆泥", "C08"},
                      {"填烤鸡", "C11"},
                      {"融巧克力", "C10", ProgressBarDirection::横}};
  EXPECT_EQ(std::size(rows), BoardStepHands::Players().size()) << "a row for every board step";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    Run("events");
    CookStepControlBase* control = Open(row.step, row.id, row.bar);
    ASSERT_TRUE(control) << "the kitchen starts " << row.step << " at the board";
    if (auto* board = dynamic_cast<BoardStepControl*>(control)) {
      EXPECT_TRUE(board->IsFoodReady() || dynamic_cast<BeatEggControl*>(board))
          << "the food has come onto the board";
    }
    Shot(fmt::format("board_{}_0", row.step));
    const auto& player = BoardStepHands::Players().at(row.step);
    player.work(*this, *control);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(player.finished(*control)) << "the work is done";
    // The food shows the work: a full coat, one even filling, smooth mash, chocolate all melted.
    if (auto* flour = dynamic_cast<CoverFlourControl*>(control)) {
      ASSERT_TRUE(flour->CoatMaterial());
      EXPECT_FLOAT_EQ(flour->CoatMaterial()->GetFloat("_Transition"), 1);
    }
    if (auto* meat = dynamic_cast<MixMeatStuffingControl*>(control)) {
      ASSERT_TRUE(meat->MixMaterial());
      EXPECT_FLOAT_EQ(meat->MixMaterial()->GetFloat("_Transition"), meat->MatRange.y);
    }
    if (auto* mash = dynamic_cast<MixMashedPotatoControl*>(control)) {
      EXPECT_EQ(mash->BeforeAlpha(), 0);
      EXPECT_EQ(mash->AfterAlpha(), 1) << "the mash is solid";
      EXPECT_NEAR(mash->AfterMixParent->LocalScale().y, 1, 1e-4f) << "and risen to its full mound";
    }
    if (auto* grater = dynamic_cast<ShredControl*>(control)) {
      // Four layers shaved, the fifth stroke takes the rest; the touch box follows the block in.
      EXPECT_EQ(grater->IngredientParent->GetObject().ChildCount(), 0u) << "the last stroke grates the rest";
      EXPECT_NEAR(grater->DragCollider->center.z, 0.016f * float(grater->ShredCount), 1e-5f);
      EXPECT_GE(grater->ShredsMade(), 2 * grater->ShredCount) << "two to four shreds fall a stroke";
    }
    if (auto* choc = dynamic_cast<MilkChocolatesControl*>(control)) {
      EXPECT_NEAR(choc->Chocolates->LocalScale().x, 0, 0.02f) << "the pieces have melted away";
      EXPECT_NEAR(choc->MilkChocolate->LocalPosition().y, choc->MilkChocolateYRange.y, 1e-3f);
    }
    if (auto* board = dynamic_cast<BoardStepControl*>(control)) {
      EXPECT_FALSE(board->IsHintShown()) << "no hint once the work is done";
    }
    Step(40);
    Shot(fmt::format("board_{}_2", row.step));
    auto score = Done();
    ASSERT_TRUE(score) << "the bar's Done ends the step";
    EXPECT_EQ(*score, 10) << "the work leaves the marker in green";
    int sounds = 0;
    json events = Run("events");  // kept: a range over a temporary's member would dangle
    for (auto& e : events["events"]) {
      // The kitchen's own data may be missing here; the step's sounds and templates may not.
      if (e["kind"] == "missing") {
        std::string path = e["path"].get<std::string>();
        EXPECT_TRUE(path.starts_with("DataAssets/"))
            << "every sound and template of the step is there: " << path;
      }
      EXPECT_NE(e["kind"], "fault") << e.dump();
      if (e["kind"] == "sound") ++sounds;
    }
    EXPECT_GT(sounds, 0) << "the step is heard";
  }
  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) EXPECT_NE(e["kind"], "fault") << e.dump();
}

/// The world normal of `piece`'s widest flat face: of the vertices sharing one normal, those spread the
/// furthest apart (a pole's many vertices share a normal but not a place), with that spread in metres.
std::pair<glm::vec3, float> FlatFaceNormal(clay::Object& piece) {
  auto* renderer = piece.GetComponent<clay::MeshRenderer>();
  auto data = renderer ? renderer->GetMeshData() : nullptr;
  if (!data) return {};
  const clay::Transform& t = piece.GetTransform();
  std::vector<glm::vec3> normals, points;
  for (size_t i = 0; i < data->normals.size(); ++i) {
    normals.push_back(glm::normalize(t.Rotation() * data->normals[i]));
    points.push_back(t.TransformPoint(data->positions[i]));
  }
  std::pair<glm::vec3, float> best{};
  for (size_t i = 0; i < normals.size(); ++i) {
    float spread = 0;
    for (size_t j = 0; j < normals.size(); ++j)
      if (glm::dot(normals[i], normals[j]) > 0.99f)
        spread = std::max(spread, glm::distance(points[i], points[j]));
    if (spread > best.second) best = {normals[i], spread};
  }
  return best;
}

/// The world bounds of what `o` draws.
std::pair<glm::vec3, glm::vec3> WorldBounds(clay::Object& o) {
  glm::vec3 lo(1e9f), hi(-1e9f);
  auto data = o.GetComponent<clay::MeshRenderer>()->GetMeshData();
  for (auto& v : data->positions) {
    glm::vec3 w = o.GetTransform().TransformPoint(v);
    lo = glm::min(lo, w), hi = glm::max(hi, w);
  }
  return {lo, hi};
}

/// The kitchen's cutting board.
clay::Object* TheBoard() {
  for (auto* r : clay::Object::FindObjectsOfType<clay::MeshRenderer>())
    if (r->GetObject().Name() == "Board") return &r->GetObject();
  return nullptr;
}

/// The board's top without its handle, in the world: the bounds of the vertices off the handle's line
/// (the handle, 9 cm wide, sticks out of the middle of one short side).
std::pair<glm::vec3, glm::vec3> BoardTop(clay::Object& board) {
  auto [lo, hi] = WorldBounds(board);
  float middle = 0.5f * (lo.z + hi.z);
  glm::vec3 topLo(1e9f), topHi(-1e9f);
  for (auto& v : board.GetComponent<clay::MeshRenderer>()->GetMeshData()->positions) {
    glm::vec3 w = board.GetTransform().TransformPoint(v);
    if (std::abs(w.z - middle) < 0.06f) continue;
    topLo = glm::min(topLo, w), topHi = glm::max(topHi, w);
  }
  return {topLo, topHi};
}

void BoardSteps::ExpectEachPieceOnTheBoardClearOfTheBar(clay::Object& food, float onBoard) {
  json targets = Run("targets");
  float barRight = 0;
  for (auto& t : targets["targets"])
    if (t["path"].get<std::string>().ends_with("DoneBody/Done"))
      barRight = t["x"].get<float>() + t["w"].get<float>();
  ASSERT_GT(barRight, 0) << "the bar's Done is on the screen";
  clay::Object* board = TheBoard();
  ASSERT_TRUE(board);
  auto [boardLo, boardHi] = BoardTop(*board);
  for (size_t i = 0; i < food.ChildCount(); ++i) {
    clay::Object& piece = food.Child(i);
    auto* drawn = piece.GetComponent<clay::MeshRenderer>();
    if (piece.DestroyPending() || !drawn || !drawn->IsActiveAndEnabled()) continue;
    SCOPED_TRACE("piece " + piece.Name());
    auto [lo, hi] = WorldBounds(piece);
    EXPECT_NEAR(lo.y, onBoard, 0.004f) << "it does not lie on the board";
    EXPECT_TRUE(lo.x > boardLo.x && hi.x < boardHi.x && lo.z > boardLo.z && hi.z < boardHi.z)
        << "it lies off the board's top";
    float left = 1e9f;
    for (float x : {lo.x, hi.x})
      for (float y : {lo.y, hi.y})
        for (float z : {lo.z, hi.z}) left = std::min(left, float(ScreenOf({x, y, z}).first));
    EXPECT_GT(left, barRight) << "it lies under the step bar";
  }
}

/// Checks that `piece` lies on its back with a wide flat cut face (at least `spread` across) looking up,
/// resting on the board at the height `onBoard` and within it; returns its world bounds.
std::pair<glm::vec3, glm::vec3> ExpectFaceUpOnTheBoard(clay::Object& piece, float onBoard, float spread) {
  auto [normal, across] = FlatFaceNormal(piece);
  EXPECT_GT(across, spread) << "it has a wide flat cut face";
  EXPECT_GT(normal.y, 0.95f) << "the cut face looks up";
  auto bounds = WorldBounds(piece);
  auto [lo, hi] = bounds;
  clay::Object* board = TheBoard();
  EXPECT_TRUE(board) << "the kitchen's cutting board";
  if (!board) return bounds;
  auto [boardLo, boardHi] = BoardTop(*board);
  EXPECT_NEAR(lo.y, onBoard, 0.004f) << "it rests on the board";
  EXPECT_TRUE(lo.x > boardLo.x && hi.x < boardHi.x && lo.z > boardLo.z && hi.z < boardHi.z)
      << "it lies within the board";
  return bounds;
}

TEST_F(BoardSteps, TheHalfLeftToWaitLiesOnItsBackWithItsCutFaceUpOnTheBoard) {
  // The first cut parts the halves; the one that waits shows its face to the camera, not its edge, and
  // lies on the board clear of the knife's next cut.
  for (auto [step, id] : {std::pair{"切洋葱", "C03"}, std::pair{"切草莓", "C04"}}) {
    SCOPED_TRACE(step);
    auto* chop = dynamic_cast<ChopHalvesControl*>(Open(step, id, ProgressBarDirection::竖));
    ASSERT_TRUE(chop && chop->IsFoodReady());
    clay::Object& food = chop->IngredientsParent->GetObject();
    float onBoard = WorldBounds(food.Child(0)).first.y;
    auto at = Target("Touch");
    ASSERT_TRUE(at);
    Swipe(*at, 0, 120, 1);
    ASSERT_EQ(chop->CutTime(), 1);
    auto waiting = [&]() -> clay::Object* {
      for (size_t i = 0; i < food.ChildCount(); ++i)
        if (!food.Child(i).DestroyPending() && food.Child(i).Name().find('0') != std::string::npos)
          return &food.Child(i);
      return nullptr;
    };
    Step(10);
    ASSERT_TRUE(waiting());
    EXPECT_LT(FlatFaceNormal(*waiting()).first.y, 0.5f) << "parting, its face is still turned sideways";
    Step(90);
    clay::Object* half = waiting();
    ASSERT_TRUE(half);
    auto [lo, hi] = ExpectFaceUpOnTheBoard(*half, onBoard, 0.03f);
    float nextCut = chop->CutPointsParet->GetObject().Child(1).GetTransform().Position().x;
    EXPECT_LT(hi.x, nextCut - 0.02f) << "it lies clear of the knife's next cut";
  }
}

/// Whether the screen point `p` lies inside the triangle `a`, `b`, `c` (either winding); a triangle seen
/// edge-on covers nothing.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
    return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
  };
  float area = side(a, b, c);
  if (std::abs(area) < 1e-3f) return false;
  float s = area > 0 ? 1.f : -1.f;
  return s * side(p, a, b) > 0 && s * side(p, b, c) > 0 && s * side(p, c, a) > 0;
}

TEST_F(BoardSteps, TheKnifesHandleNeverPassesOverTheWaitingHalfOnAnyScreenShape) {
  // The knife hovers over each next cut with its handle towards the child's right hand and strikes rocking
  // on its tip: seen from the camera the handle never covers any of the half that waits, neither hovering
  // nor on its way down and up again, from the parting to the last cut, on a 16:9, a 4:3 and a 21:9
  // screen; nor does it ever go into the half.
  for (auto [width, height] : kShapes) {
    RestartAt(width, height);
    ASSERT_FALSE(HasFatalFailure());
    for (auto [step, id] : {std::pair{"切洋葱", "C03"}, std::pair{"切草莓", "C04"}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", step, width, height));
      auto* chop = dynamic_cast<ChopHalvesControl*>(Open(step, id, ProgressBarDirection::竖));
      ASSERT_TRUE(chop && chop->IsFoodReady() && chop->Knife);
      clay::Object& food = chop->IngredientsParent->GetObject();
      clay::Transform& knife = *chop->Knife;
      const float hover = knife.LocalPosition().y;
      auto knifeMesh = knife.GetObject().GetComponent<clay::MeshRenderer>()->GetMeshData();
      ASSERT_TRUE(knifeMesh);
      std::vector<glm::vec3> handle;  // the handle runs along the model's +x from the bolster
      for (auto& v : knifeMesh->positions)
        if (v.x > 0) handle.push_back(v);
      auto at = Target("Touch");
      ASSERT_TRUE(at);
      Swipe(*at, 0, 120, 40);  // the parting; the half settles on its back
      clay::Ref<clay::Object> half;
      for (size_t i = 0; i < food.ChildCount(); ++i)
        if (!food.Child(i).DestroyPending() && food.Child(i).Name().find('0') != std::string::npos)
          half = &food.Child(i);
      ASSERT_TRUE(half);
      auto [lo, hi] = WorldBounds(*half);
      // The half as the camera sees it: its triangles on the screen.
      auto halfMesh = half->GetComponent<clay::MeshRenderer>()->GetMeshData();
      std::vector<glm::vec2> seen;
      for (auto& v : halfMesh->positions) {
        auto p = ScreenOf(half->GetTransform().TransformPoint(v));
        seen.emplace_back(float(p.first), float(p.second));
      }
      auto covers = [&](glm::vec2 p) {
        for (size_t i = 0; i + 2 < halfMesh->indices.size(); i += 3)
          if (InTriangle(p, seen[halfMesh->indices[i]], seen[halfMesh->indices[i + 1]],
                         seen[halfMesh->indices[i + 2]]))
            return true;
        return false;
      };
      int hovering = 0, overHovering = 0, overStriking = 0, into = 0;
      auto look = [&] {
        bool level = std::abs(knife.LocalPosition().y - hover) < 1e-4f;
        hovering += level;
        bool over = false, inside = false;
        for (auto& v : handle) {
          glm::vec3 w = knife.TransformPoint(v);
          auto p = ScreenOf(w);
          over = over || covers({float(p.first), float(p.second)});
          inside |= glm::all(glm::greaterThan(w, lo)) && glm::all(glm::lessThan(w, hi));
        }
        overHovering += level && over;
        overStriking += !level && over;
        into += inside;
      };
      while (chop->CutTime() < chop->ChopCount) {
        Swipe(*at, 0, 120, 1);
        for (int f = 0; f < 20; ++f) Step(1), look();
      }
      ASSERT_TRUE(half);
      EXPECT_GT(hovering, 20) << "the knife hovered between its strokes";
      EXPECT_EQ(overHovering, 0) << "hovering, the handle lay over the waiting half in " << overHovering
                                 << " frames";
      EXPECT_EQ(overStriking, 0) << "striking, the handle passed over the waiting half in " << overStriking
                                 << " frames";
      EXPECT_EQ(into, 0) << "striking, the handle went into the waiting half in " << into << " frames";
      Shot(fmt::format("{}_knife_{}x{}", step, width, height));
    }
  }
}

TEST_F(BoardSteps, TheFirstTomatosRestWaitsAtTheBoardsFrontWithItsCutFaceUpClearOfTheSecondTomato) {
  // The middle cut sets the first tomato's rest aside: it shows its face, not its skin, resting on the
  // board, and the second tomato's slices do not come over it. Every piece, of five cuts or of seven,
  // rests on the board's top (not over its handle or the worktop) and clear of the step bar, on every
  // screen shape.
  for (auto [width, height] : kShapes)
    for (int cuts : {5, 7}) {
      RestartAt(width, height);
      ASSERT_FALSE(HasFatalFailure());
      SCOPED_TRACE(fmt::format("{} cuts at {}x{}", cuts, width, height));
      // The count of cuts is drawn as the step wakes: the step is opened again until it draws this one.
      ChopTomatoControl* chop = nullptr;
      for (int tries = 0; tries < 16 && !(chop && chop->ChopCount == cuts); ++tries)
        chop = dynamic_cast<ChopTomatoControl*>(Open("切番茄", "C01", ProgressBarDirection::竖));
      ASSERT_TRUE(chop && chop->ChopCount == cuts && chop->IsFoodReady());
      clay::Object& food = chop->TomatoParent->GetObject();
      float onBoard = WorldBounds(food.Child(0)).first.y;
      auto at = Target("Touch");
      ASSERT_TRUE(at);
      while (chop->CutTime() < chop->StitchingIndex) Swipe(*at, 0, 120, 12);
      clay::Ref<clay::Object> rest(chop->CurrentPiece());
      ASSERT_TRUE(rest);
      Swipe(*at, 0, 120, 12);
      ASSERT_EQ(chop->CutTime(), chop->StitchingIndex + 1);
      while (chop->CutTime() < chop->ChopCount) Swipe(*at, 0, 120, 12);
      Step(90);
      ASSERT_TRUE(rest);
      auto [lo, hi] = ExpectFaceUpOnTheBoard(*rest, onBoard, 0.04f);
      ExpectEachPieceOnTheBoardClearOfTheBar(food, onBoard);
      for (size_t i = 0; i < food.ChildCount(); ++i) {
        clay::Object& piece = food.Child(i);
        if (&piece == rest.Get() || piece.DestroyPending()) continue;
        // A slice behind the rest may touch its far rim; none lies over its face.
        auto [plo, phi] = WorldBounds(piece);
        glm::vec2 overlap =
            glm::max(glm::vec2(0), glm::min(glm::vec2(phi.x, phi.z), glm::vec2(hi.x, hi.z)) -
                                       glm::max(glm::vec2(plo.x, plo.z), glm::vec2(lo.x, lo.z)));
        EXPECT_LT(overlap.x * overlap.y, 0.1f * (hi.x - lo.x) * (hi.z - lo.z))
            << "piece " << piece.Name() << " lies over the rest";
      }
      Shot(fmt::format("切番茄_rest_{}_{}x{}", cuts, width, height));
    }
}

TEST_F(BoardSteps, TheChickensFlapTipsOutTowardsTheBowlWhileABallIsCarried) {
  // Closed, the flap of skin stands over the opening between the drumsticks; while a ball of stuffing is
  // carried from the bowl it tips out towards the bowl, so the opening shows, and it closes after.
  auto* stuff = dynamic_cast<StuffChickenControl*>(Open("填烤鸡", "C11", ProgressBarDirection::竖));
  ASSERT_TRUE(stuff && stuff->ChickenFlap);
  Step(30);
  clay::Transform& flap = *stuff->ChickenFlap;
  auto mesh = flap.GetObject().GetComponent<clay::MeshRenderer>()->GetMeshData();
  ASSERT_TRUE(mesh);
  // How far the flap reaches towards the bowl (world +x), and how high it stands.
  auto reach = [&] {
    glm::vec2 out(-1e9f);
    for (auto& v : mesh->positions) {
      glm::vec3 w = flap.TransformPoint(v);
      out = glm::max(out, glm::vec2(w.x, w.y));
    }
    return out;
  };
  glm::vec2 closed = reach(), open{0};
  auto bowl = Target("Bowl");
  ASSERT_TRUE(bowl);
  Hold(*bowl, [&](int frame) -> std::optional<Point> {
    if (frame == 25) open = reach();
    if (frame > 30) return std::nullopt;
    return Point{bowl->first + frame, bowl->second};
  });
  EXPECT_GT(open.x, closed.x + 0.01f) << "the flap tipped out towards the bowl";
  EXPECT_LT(open.y, closed.y - 0.005f) << "and lies lower, open";
  Step(40);
  EXPECT_NEAR(reach().x, closed.x, 0.002f) << "it closes after the ball";
}

TEST_F(BoardSteps, AStepSuspendedWhileItsFoodComesInStartsOnlyWhenTheKitchenResumesIt) {
  auto* fold = dynamic_cast<FoldPastryControl*>(Start("折酥皮", "C07", ProgressBarDirection::竖));
  ASSERT_TRUE(fold);
  fold->Suspend();
  Step(60);
  EXPECT_TRUE(fold->IsFoodReady()) << "the pastry has come down";
  EXPECT_FALSE(fold->IsHintShown()) << "a suspended step offers no hint";
  auto at = Target("Touch");
  ASSERT_TRUE(at);
  Swipe(*at, 120, 0, 40);
  EXPECT_EQ(fold->FoldTime(), 0) << "a suspended step takes no swipe";
  fold->GoOn();
  Step(2);
  EXPECT_TRUE(fold->IsHintShown()) << "resumed, it starts at once with its hint";
  EXPECT_TRUE(fold->Bar() && fold->Bar()->IsShow) << "and its bar";
  Swipe(*at, 120, 0, 40);
  EXPECT_EQ(fold->FoldTime(), 1);
}

TEST_F(BoardSteps, ALoopSoundOfAStepEndsWhenTheKitchenDestroysTheStep) {
  struct Case {
    const char* step;
    const char* id;
    ProgressBarDirection bar;
    const char* loop;
    bool swipeFirst;  // the blender's motor runs only once swiped
  };
  for (const Case& c : {Case{"融巧克力", "C10", ProgressBarDirection::横, "ctxs01031", false},
                        Case{"打土豆泥", "C08", ProgressBarDirection::竖, "ctxs01023", true}}) {
    SCOPED_TRACE(c.step);
    CookStepControlBase* control = Open(c.step, c.id, c.bar);
    ASSERT_TRUE(control);
    if (c.swipeFirst) {
      auto at = Target(std::string(c.step) + "(Clone)");
      ASSERT_TRUE(at);
      Swipe(*at, 0, 120, 60);
    }
    EXPECT_TRUE(LoopSounds(c.loop)) << "the step's loop sound plays";
    control->DestroyStep();
    Step(60);
    EXPECT_FALSE(LoopSounds(c.loop)) << "and ends with the step";
  }
}

TEST_F(BoardSteps, AStepWhoseBarRunsByTimeHoldsStillWhileSuspendedAndRunsOnWhenResumed) {
  struct Case {
    const char* step;
    const char* id;
    ProgressBarDirection bar;
    const char* loop;  // the blender's motor falls silent while suspended
  };
  for (const Case& c : {Case{"打土豆泥", "C08", ProgressBarDirection::竖, "ctxs01023"},
                        Case{"融巧克力", "C10", ProgressBarDirection::横, nullptr}}) {
    SCOPED_TRACE(c.step);
    CookStepControlBase* control = Open(c.step, c.id, c.bar);
    ASSERT_TRUE(control);
    auto* blender = dynamic_cast<StirPotatoControl*>(control);
    if (blender) {
      auto at = Target(std::string(c.step) + "(Clone)");
      ASSERT_TRUE(at);
      Swipe(*at, 0, 120, 60);
      ASSERT_TRUE(blender->IsStirring());
    }
    auto pointer = [&] { return control->Bar()->RegularPoinoter->GetPointerPlace(); };
    auto mash = [&] { return blender ? blender->MashedPotato->LocalScale() : glm::vec3(0); };
    control->Suspend();
    Step(2);
    float mark = pointer();
    glm::vec3 scale = mash();
    Step(60);
    EXPECT_EQ(pointer(), mark) << "the marker holds still while suspended";
    if (blender) {
      EXPECT_EQ(mash(), scale) << "and so does the purée";
      EXPECT_FALSE(LoopSounds(c.loop)) << "the motor falls silent";
    }
    control->GoOn();
    Step(60);
    EXPECT_NE(pointer(), mark) << "resumed, the marker runs on";
    if (blender) {
      EXPECT_NE(mash(), scale) << "and the purée forms on";
      EXPECT_TRUE(LoopSounds(c.loop));
    }
  }
}

TEST_F(BoardSteps, EveryBoardStepOfTheWesternMenuHasItsTemplateAndItsPlayer) {
  const char* dishes[] = {"汉堡薯条",     "披萨薯条",     "千层肉卷",   "三明治",    "炸香蕉配土豆泥",
                          "甜甜圈",       "虾仁意面",     "烤鸡",       "炸鱼薯条",  "草莓松饼",
                          "培根土豆浓汤", "土豆饼配鸡腿", "肉酱焗意面", "红酒炖牛肉"};
  std::set<std::string> seen;
  std::function<void(const std::vector<CookStep>&)> walk = [&](const std::vector<CookStep>& steps) {
    for (const CookStep& step : steps) {
      walk(step.StepList);
      if (step.StepCookType != Pantrovia::CookType::切 || !seen.insert(step.StepName).second) continue;
      SCOPED_TRACE(step.StepName);
      auto tmpl = CookResources::LoadCookStep(Pantrovia::RestaurantType::西式, step.StepName);
      ASSERT_TRUE(tmpl) << "the step has its template";
      auto* control = tmpl->GetComponent<CookStepControlBase>();
      ASSERT_TRUE(control) << "its root carries the step's control";
      if (step.StepName == "切番茄") continue;  // the kitchen's own play cuts the tomato
      EXPECT_TRUE(BoardStepHands::Players().count(step.StepName)) << "the board's plays work it";
      // A step whose bar runs by itself on the board needs the dial.
      if (dynamic_cast<HeatStepControl*>(control)) {
        EXPECT_EQ(step.BarDirection, ProgressBarDirection::横);
      }
    }
  };
  for (const char* name : dishes) {
    auto dish = CookResources::LoadDishData("西式菜品", name);
    ASSERT_TRUE(dish) << name;
    walk(dish->StepList);
  }
  EXPECT_EQ(seen.size(), BoardStepHands::Players().size() + 1) << "every board step is on the menu";
}

}  // namespace

TEST_F(BoardSteps, TheKnifeByTheBoardIsPutAwayWhileAStepWorksThereAndLiesBackAfterIt) {
  // In the close view the station's own knife would lie cut off by the screen's edge, under the bar on a
  // 4:3 screen: it is put away while a step has the board, whether the step cuts or not, and the melting
  // chocolate too, whose bowl of hot water stands on the board.
  struct Row {
    const char* step;
    const char* id;
    ProgressBarDirection bar;
  };
  for (auto [step, id, bar] :
       {Row{"拌肉馅", "C06", ProgressBarDirection::竖}, Row{"切萝卜", "C05", ProgressBarDirection::竖},
        Row{"融巧克力", "C10", ProgressBarDirection::横}}) {
    SCOPED_TRACE(step);
    CookStepControlBase* control = Open(step, id, bar);
    ASSERT_TRUE(control && control->Place());
    clay::Ref<clay::Object> knife;
    clay::Object& station = control->Place()->GetObject();
    for (size_t i = 0; i < station.ChildCount(); ++i)
      if (station.Child(i).Name() == "Knife") knife = &station.Child(i);
    ASSERT_TRUE(knife) << "the board's station has its knife";
    EXPECT_FALSE(knife->ActiveSelf()) << "put away while the step works";
    ASSERT_TRUE(Pantrovia::Drive::WorkStep(*this, *control));
    ASSERT_TRUE(Done());
    Step(30);
    ASSERT_TRUE(knife);
    EXPECT_TRUE(knife->ActiveSelf()) << "back by the board once the step is done";
  }
}

TEST_F(BoardSteps, AfterTheLastCutEveryPieceOfTheFoodStaysOnTheBoard) {
  // The last cut lets the end piece fall away from the knife: it slides or tips over where it lies, and
  // neither it nor any slice leaves the board (a carrot's light tip, once pushed, slid off its edge and
  // fell through the kitchen), hangs above it or lies under the step bar, on any screen shape; and the
  // knife, its work done, is wholly on the screen.
  for (auto [width, height] : kShapes) {
    RestartAt(width, height);
    ASSERT_FALSE(HasFatalFailure());
    for (auto [step, id] : {std::pair{"切萝卜", "C05"}, std::pair{"切土豆", "C06"},
                            std::pair{"切洋葱", "C03"}, std::pair{"切草莓", "C04"}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", step, width, height));
      auto* chop = dynamic_cast<ChopControl*>(Open(step, id, ProgressBarDirection::竖));
      ASSERT_TRUE(chop && chop->IsFoodReady());
      clay::Object& food = chop->IngredientsParent->GetObject();
      float onBoard = WorldBounds(food.Child(0)).first.y;
      auto at = Target("Touch");
      ASSERT_TRUE(at);
      while (chop->CutTime() < chop->ChopCount) Swipe(*at, 0, 120, 40);
      Step(120);
      ExpectEachPieceOnTheBoardClearOfTheBar(food, onBoard);
      // The knife has gone back over the middle of the board: none of it hangs off the screen's edge.
      ASSERT_TRUE(chop->Knife);
      clay::Transform& knife = *chop->Knife;
      int off = 0;
      for (auto& v : knife.GetObject().GetComponent<clay::MeshRenderer>()->GetMeshData()->positions) {
        auto [x, y] = ScreenOf(knife.TransformPoint(v));
        off += x < 0 || x > width || y < 0 || y > height;
      }
      EXPECT_EQ(off, 0) << "the knife stands partly off the screen";
      Shot(fmt::format("{}_end_{}x{}", step, width, height));
    }
  }
}

TEST_F(BoardSteps, TheBoardsViewFillsEveryScreenShapeWithItsBarTowelAndFoodWhole) {
  // Working at the board, the view reaches down to the board's front on every screen shape, so no strip
  // of bare worktop lies under it (a 4:3 screen sees more height than the kitchen is made for, which
  // the view turns up to show above the board instead); and the step's bar with its pointer and Done,
  // the tea towel beside the board and every piece of the step's food and tools stay whole on the
  // screen.
  for (auto [width, height] : kShapes) {
    RestartAt(width, height);
    ASSERT_FALSE(HasFatalFailure());
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    CookStepControlBase* step = Open("切草莓", "C04", ProgressBarDirection::竖);
    ASSERT_TRUE(step && step->Bar() && step->Bar()->GetObject().ActiveInHierarchy()) << "the bar shows";
    const float w = float(width), h = float(height);
    // Pixels from the top left of what a model draws, over all its vertices.
    auto drawn = [&](clay::MeshRenderer& r) {
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (auto& v : r.GetMeshData()->positions) {
        auto [x, y] = ScreenOf(r.GetTransform().TransformPoint(v));
        lo = glm::min(lo, glm::vec2(float(x), float(y))), hi = glm::max(hi, glm::vec2(float(x), float(y)));
      }
      return std::pair{lo, hi};
    };
    auto whole = [&](glm::vec2 lo, glm::vec2 hi) { return lo.x >= 0 && lo.y >= 0 && hi.x <= w && hi.y <= h; };
    clay::Object* board = TheBoard();
    ASSERT_TRUE(board);
    float front = drawn(*board->GetComponent<clay::MeshRenderer>()).second.y;
    EXPECT_GT(front, .93f * h) << "bare worktop shows under the board's front, from row " << front;
    for (auto* r : clay::Object::FindObjectsOfType<clay::MeshRenderer>())
      if (r->GetObject().Name() == "Cloth") {
        auto [lo, hi] = drawn(*r);
        EXPECT_TRUE(whole(lo, hi)) << "the tea towel reaches off the screen: " << lo.x << ".." << hi.x << ", "
                                   << lo.y << ".." << hi.y;
      }
    for (auto* r : step->GetObject().GetComponentsInChildren<clay::MeshRenderer>()) {
      if (!r->IsActiveAndEnabled() || !r->GetMeshData()) continue;
      auto [lo, hi] = drawn(*r);
      EXPECT_TRUE(whole(lo, hi)) << r->GetObject().Name() << " reaches off the screen";
    }
    CookProgressBarBase& bar = *step->Bar();
    std::vector<clay::Object*> parts = {&bar.GetObject()};
    if (bar.RegularPoinoter) parts.push_back(&bar.RegularPoinoter->GetObject());
    if (bar.DoneButton) parts.push_back(&bar.DoneButton->GetObject());
    int seen = 0;
    for (clay::Object* part : parts)
      for (auto* r : part->GetComponentsInChildren<clay::RectTransform>()) {
        auto* canvas = clay::Canvas::Of(r->GetObject());
        // The canvas's own rect is only where the bar is laid out, not drawn.
        if (!canvas || !r->GetObject().ActiveInHierarchy() || r->GetObject().GetComponent<clay::Canvas>())
          continue;
        ++seen;
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec3 c : r->WorldCorners()) {
          glm::vec2 s = canvas->WorldToScreen(c);
          lo = glm::min(lo, s), hi = glm::max(hi, s);
        }
        EXPECT_TRUE(whole(lo, hi)) << "the bar's " << r->GetObject().Name()
                                   << " reaches off the screen: " << lo.x << ".." << hi.x << ", " << lo.y
                                   << ".." << hi.y;
      }
    EXPECT_GT(seen, 3) << "the bar, its pointer and its Done are drawn";
    Shot(fmt::format("board_view_{}x{}", width, height));
  }
}
