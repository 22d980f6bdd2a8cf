#include "hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/appliance/cooker_manager.h"
#include "game/cook/bars/horizontal_progress_bar.h"
#include "game/cook/cook_step_control_base.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/kitchen/cook_place_base.h"
#include "game/cook/kitchen/finished_dish_show.h"
#include "game/cook/kitchen/kitchen_camera.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/cook/orders/order_item.h"
#include "game/cook/orders/order_manager.h"
#include "game/cook/steps/chocolate_control.h"
#include "game/cook/steps/chop_control.h"
#include "game/cook/steps/fill_controls.h"
#include "game/cook/steps/fry/deep_fry_control.h"
#include "game/cook/steps/fry/egg_muffin_controls.h"
#include "game/cook/steps/fry/fry_control.h"
#include "game/cook/steps/fry/make_omelette_control.h"
#include "game/cook/steps/fry/two_sided_fry_control.h"
#include "game/cook/steps/heat/bake_control.h"
#include "game/cook/steps/heat/bean_paste_control.h"
#include "game/cook/steps/heat/boil_control.h"
#include "game/cook/steps/heat/boil_filling_control.h"
#include "game/cook/steps/heat/get_drink_control.h"
#include "game/cook/steps/mix_controls.h"
#include "game/cook/steps/place_controls.h"
#include "game/cook/steps/sauce_controls.h"
#include "game/cook/steps/swipe_controls.h"

namespace Pantrovia::Drive {

using nlohmann::json;
using namespace Pantrovia::Cook;

// ---- the touches ----

Hands::~Hands() = default;

void Hands::Complain(const std::string& what) { Complaints.push_back(what); }
void Hands::Midway(CookStepControlBase&) {}

void Hands::AtMidway(CookStepControlBase& step) {
  if (_midwayStep == &step) return;
  _midwayStep = &step;
  Midway(step);
}

void Hands::Step(int frames) {
  if (frames > 0) Run(fmt::format("step {}", frames));
}

bool Hands::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step(1);
  }
  return done();
}

namespace {

std::optional<Point> MiddleOf(const json& t) {
  return Point{int(t["x"].get<double>() + t["w"].get<double>() / 2),
               int(t["y"].get<double>() + t["h"].get<double>() / 2)};
}

}  // namespace

std::optional<Point> Hands::Target(const std::string& suffix) {
  json all = Run("targets");  // kept: a range over a temporary's member would dangle
  for (auto& t : all["targets"])
    if (t["path"].get<std::string>().ends_with(suffix)) return MiddleOf(t);
  return std::nullopt;
}

std::optional<Point> Hands::TargetIn(const std::string& prefix, const std::string& suffix) {
  json all = Run("targets");
  for (auto& t : all["targets"]) {
    const std::string path = t["path"].get<std::string>();
    if (path.starts_with(prefix) && path.ends_with(suffix)) return MiddleOf(t);
  }
  for (auto& t : all["targets"])
    if (t["path"].get<std::string>().ends_with(suffix)) return MiddleOf(t);
  return std::nullopt;
}

std::optional<Point> Hands::TargetWith(const std::string& part) {
  json all = Run("targets");
  for (auto& t : all["targets"])
    if (t["path"].get<std::string>().find(part) != std::string::npos) return MiddleOf(t);
  return std::nullopt;
}

void Hands::Shot(const std::string& name) {
  if (const char* shots = std::getenv("PANTROVIA_SHOTS")) Run(fmt::format("shot {}/{}.png", shots, name));
}

void Hands::Down(Point at) {
  ++Presses;
  Run(fmt::format("down 1 {} {}", at.first, at.second));
}
void Hands::Move(Point to) { Run(fmt::format("move 1 {} {}", to.first, to.second)); }
void Hands::Up(Point at) { Run(fmt::format("up 1 {} {}", at.first, at.second)); }

void Hands::Tap(Point at) {
  Down(at);
  Step(2);
  Up(at);
  Step(2);
}

void Hands::Swipe(Point at, int dx, int dy, int rest) {
  Stroke({at.first - dx / 2, at.second - dy / 2}, dx, dy, 4, rest);
}

void Hands::Stroke(Point from, int dx, int dy, int moves, int rest) {
  Down(from);
  Step(1);
  for (int i = 1; i <= moves; ++i) {
    Move({from.first + dx * i / moves, from.second + dy * i / moves});
    Step(1);
  }
  Up({from.first + dx, from.second + dy});
  Step(rest);
}

Point Hands::ScreenOf(glm::vec3 world) {
  clay::Camera* camera = KitchenCamera::Main();
  if (!camera) camera = clay::Camera::Main();
  glm::vec3 p = camera->WorldToScreenPoint(world);
  return {int(p.x), clay::Screen::Height() - int(p.y)};
}

Point Hands::WhiskAt(const BeatEggControl& egg, int frame) {
  const clay::Transform* space = egg.Whisk ? egg.Whisk->Parent() : nullptr;
  if (!egg.CenterPoint || !space) return ScreenOf(egg.Whisk ? egg.Whisk->Position() : glm::vec3(0));
  float a = float(frame) * 6.2832f / 60.f;
  glm::vec3 centre = egg.CenterPoint->LocalPosition();
  glm::vec3 on = centre + glm::vec3(std::cos(a), 0, std::sin(a)) * (egg.Radius * .8f);
  on.y = egg.Whisk->LocalPosition().y;
  return ScreenOf(space->TransformPoint(on));
}

void Hands::Hold(Point at, const std::function<std::optional<Point>(int)>& path) {
  Down(at);
  Step(1);
  Point last = at;
  for (int frame = 0; frame < 3600; ++frame) {
    auto next = path(frame);
    if (!next) break;
    last = *next;
    Move(last);
    Step(1);
  }
  Up(last);
  Step(2);
}

void Hands::Circle(Point centre, int radius, int turns, int way, const std::function<void(int)>& eachTurn) {
  auto on = [&](int k) {
    float a = float(way * k) * 6.2832f / 24.f;
    return Point{centre.first + int(float(radius) * std::cos(a)),
                 centre.second + int(float(radius) * std::sin(a))};
  };
  Hold(on(0), [&](int frame) {
    if (eachTurn && frame % 24 == 0) eachTurn(frame / 24);
    return frame < turns * 24 ? std::optional<Point>(on(frame + 1)) : std::nullopt;
  });
  Step(10);
}

void Hands::Drag(Point from, Point to) {
  Hold(from, [&](int frame) {
    if (frame >= 8) return std::optional<Point>();
    return std::optional<Point>(Point{from.first + (to.first - from.first) * (frame + 1) / 8,
                                      from.second + (to.second - from.second) * (frame + 1) / 8});
  });
}

// ---- reading the bar ----

bool ScoresGreen(const CookStepControlBase& step) {
  auto* bar = step.Bar();
  if (!bar || !bar->IsShow || !bar->RegularPoinoter) return false;
  auto green = [](const ProgressBarPointer* p) { return p && p->PointColor() == BarBlockColor::绿; };
  if (!green(bar->RegularPoinoter.Get())) return false;
  if (auto* dial = dynamic_cast<const HorizontalProgressBar*>(bar)) {
    if (bar->BarType() == ProgressBarType::上下游标) return green(dial->UpPointer.Get());
    if (bar->BarType() == ProgressBarType::调料) return green(dial->SeasonPointer.Get());
  }
  return true;
}

namespace {

// A minute of the game's time at most for any wait on a step.
constexpr int kPatience = 60 * 60;

/// The path of the step's station, so that a touch target is looked for there first.
std::string StationPath(CookStepControlBase& step) {
  if (auto* place = step.Place()) return place->GetObject().Path() + "/";
  return step.GetObject().Path() + "/";
}
std::string StepPath(CookStepControlBase& step) { return step.GetObject().Path() + "/"; }

std::optional<Point> StepTarget(Hands& h, CookStepControlBase& step, const std::string& suffix) {
  if (auto at = h.TargetIn(StepPath(step), suffix)) return at;
  return h.TargetIn(StationPath(step), suffix);
}

/// Waits, a few frames inside the green, until Done would score green.
/// The step the hands work, by name, and whether it is still there: the kitchen may take a step away
/// while it is worked (its station caught fire).
struct Working {
  clay::Ref<CookStepControlBase> step;
  std::string name;
  bool Gone() const { return !step || step->IsEnded(); }
};
thread_local Working working;

bool WaitGreen(Hands& h, CookStepControlBase& step, int frames = kPatience) {
  if (!h.StepUntil([&] { return working.Gone() || ScoresGreen(step); }, frames) || working.Gone())
    return false;
  h.Step(4);  // just inside the block, not on its edge
  return !working.Gone() && ScoresGreen(step);
}

bool Fail(Hands& h, CookStepControlBase&, const std::string& what) {
  h.Complain(fmt::format("{}: {}", working.name, working.Gone() ? "the kitchen took the step away" : what));
  return false;
}

/// Strokes of (dx, dy) through the step's touch area until the board counts the work finished.
bool StrokeUntilFinished(Hands& h, BoardStepControl& step, int count, int dx, int dy,
                         const char* area = "Touch") {
  auto at = StepTarget(h, step, area);
  if (!at) return Fail(h, step, fmt::format("no touch area '{}'", area));
  for (int i = 0; i < count + 3 && !step.IsFinished(); ++i) {
    h.Swipe(*at, dx, dy, 40);
    if (i == count / 2) h.AtMidway(step);
  }
  return step.IsFinished() || Fail(h, step, "the strokes did not finish it");
}

/// Each piece is dragged from the container the step waits on onto where it goes: the skewer, or the
/// first sheet of laver that waits for it.
bool PlacePieces(Hands& h, PlacePiecesControl& step,
                 const std::function<std::optional<glm::vec3>()>& target) {
  for (int i = 0; i < PlacePiecesControl::kPieces + 4 && !step.IsFinished() && !working.Gone(); ++i) {
    int kind = step.Expected();
    h.StepUntil([&] { return working.Gone() || (step.NextPiece(kind) && step.Container(kind)); }, 120);
    clay::Transform* piece = step.NextPiece(kind);
    auto to = target();
    if (!piece || !to) return Fail(h, step, "nothing to place, or nowhere to place it");
    h.Drag(h.ScreenOf(piece->Position()), h.ScreenOf(*to));
    h.Step(40);
    if (step.PlacedCount() == 3) h.AtMidway(step);
  }
  return step.IsFinished() || Fail(h, step, "the drags did not place every piece");
}

/// The sauce brush is picked up and led back and forth over each food, row by row across it, until the
/// bar is full; the hand steers by where the brush's tip shows on the screen.
bool BrushSauce(Hands& h, ApplySauceControl& step) {
  BrushControl* brush = step.Brush.Get();
  if (!brush || !brush->BrushPoint) return Fail(h, step, "no brush");
  // The rows over each food's coat, from the coat's own bounds.
  std::vector<glm::vec3> path;
  for (size_t f = 0; f < step.ApplyFoodList.size(); ++f) {
    clay::Object* food = step.ApplyFoodList[f] ? &step.ApplyFoodList[f]->GetObject() : nullptr;
    clay::Object* coat = food ? food->FindChild(step.TargetName + std::to_string(f)) : nullptr;
    auto* r = coat ? coat->GetComponent<clay::MeshRenderer>() : nullptr;
    auto data = r ? r->GetMeshData() : nullptr;
    if (!data || data->positions.empty()) continue;
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : data->positions) lo = glm::min(lo, v), hi = glm::max(hi, v);
    for (int row = 0; row <= 6; ++row) {
      float z = glm::mix(lo.z, hi.z, (float(row) + .5f) / 7.5f);
      for (int k = 0; k <= 4; ++k) {
        float x = glm::mix(lo.x, hi.x, float(row % 2 == 0 ? k : 4 - k) / 4.f);
        path.push_back(coat->GetTransform().TransformPoint({x, hi.y, z}));
      }
    }
  }
  if (path.empty()) return Fail(h, step, "nothing to brush");
  for (int stroke = 0; stroke < 4 && !step.IsFinished() && !working.Gone(); ++stroke) {
    h.StepUntil([&] { return working.Gone() || (brush->IsReady() && !brush->IsHeld()); }, 120);
    h.Step(20);  // back from the last stroke
    Point finger = h.ScreenOf(brush->GetTransform().Position() + glm::vec3(.03f, .04f, 0));
    size_t next = 0;
    h.Hold(finger, [&](int frame) -> std::optional<Point> {
      if (frame > 60 * 20 || step.IsFinished() || next >= path.size() || working.Gone()) return std::nullopt;
      if (stroke == 0 && next == path.size() / 3) h.AtMidway(step);
      Point to = h.ScreenOf(path[next]), tip = h.ScreenOf(brush->BrushPoint->Position());
      int dx = to.first - tip.first, dy = to.second - tip.second;
      if (dx * dx + dy * dy < 64) ++next;
      finger.first += std::clamp(dx, -14, 14);
      finger.second += std::clamp(dy, -14, 14);
      return finger;
    });
  }
  return step.IsFinished() || Fail(h, step, "the brushing did not coat the food");
}

// ---- each family of steps, as a child plays it ----
// A routine for each family of step controls, found by the step's own class or the nearest base class
// that has one (`PlayOf`), so a new control is played as its family is unless it gets a routine of its
// own. Each is handed a step of its family.

using Play = bool (*)(Hands&, CookStepControlBase&);

/// A board step waits for its food, and the first dish's lesson talks the bar through before the hand
/// shows the first cut; after the work its bar must stand in the green.
template <Play Work>
bool OnBoard(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<BoardStepControl&>(s);
  h.StepUntil([&] { return step.IsFoodReady(); }, 300);
  bool lesson = KitchenGuide::IsNeedGuide() && !KitchenGuide::IsFirstDishGuided();
  if (lesson) h.StepUntil([&] { return step.IsHintShown(); }, 60 * 40);
  h.Step(20);
  if (!Work(h, step)) return false;
  return WaitGreen(h, step, 60 * 20) || Fail(h, step, "worked, but its bar is not green");
}

bool PlayMix(Hands& h, CookStepControlBase& step) {
  auto* mix = static_cast<MixStepControl*>(&step);
  if (!mix->MixParent) return Fail(h, step, "no bowl");
  Point centre = h.ScreenOf(mix->MixParent->Position());
  int turns = mix->RoundCount + 1;
  for (int go = 0; go < 3 && !mix->IsReady(); ++go)
    h.Circle(centre, 70, turns, +1, [&](int turn) {
      if (go == 0 && turn == turns / 2) h.AtMidway(step);
    });
  return mix->IsReady() || Fail(h, step, "the circles did not mix it");
}

bool PlayBeatEgg(Hands& h, CookStepControlBase& step) {
  auto* egg = static_cast<BeatEggControl*>(&step);
  auto shell = StepTarget(h, step, "Holder/Egg");
  if (!shell) return Fail(h, step, "no egg to tap");
  h.Tap(*shell);
  if (!h.StepUntil([&] { return egg->IsReadyToStir(); }, 300)) return Fail(h, step, "the whisk never came");
  // Round the bowl, a turn a second, until the egg is beaten.
  h.Hold(h.ScreenOf(egg->Whisk->Position()), [&](int frame) {
    if (frame == 120) h.AtMidway(step);
    return frame < 600 && !egg->IsDoneStir() ? std::optional<Point>(h.WhiskAt(*egg, frame)) : std::nullopt;
  });
  return egg->IsDoneStir() || Fail(h, step, "the whisking did not beat it");
}

bool PlayBlender(Hands& h, CookStepControlBase& step) {
  auto* blender = static_cast<StirPotatoControl*>(&step);
  auto at = h.TargetIn(StationPath(step), step.StepName() + "(Clone)");
  if (!at) return Fail(h, step, "no blender");
  h.Swipe(*at, 0, 120, 60);
  if (!blender->IsStirring()) return Fail(h, step, "the swipe did not start the blender");
  h.Step(180);
  h.AtMidway(step);
  return true;
}

bool PlaySauce(Hands& h, CookStepControlBase& step) {
  return BrushSauce(h, static_cast<ApplySauceControl&>(step));
}

bool PlaySkewer(Hands& h, CookStepControlBase& step) {
  auto* skewer = static_cast<SkewerControl*>(&step);
  return PlacePieces(h, *skewer, [&]() -> std::optional<glm::vec3> {
    // A full skewer slides away and comes back empty: the next piece waits for it.
    h.StepUntil([&] { return !skewer->IsSwitching(); }, 120);
    if (!skewer->HitTargetColl) return std::nullopt;
    return skewer->HitTargetColl->GetObject().GetTransform().Position();
  });
}

bool PlaySushi(Hands& h, CookStepControlBase& step) {
  auto* sushi = static_cast<MakeSushiControl*>(&step);
  return PlacePieces(h, *sushi, [&]() -> std::optional<glm::vec3> {
    for (size_t i = 0; i < sushi->LaverCollList.size(); ++i)
      if (sushi->LaverCollList[i] && sushi->SheetLayers(int(i)) == sushi->Expected())
        return sushi->LaverCollList[i]->GetObject().GetTransform().Position();
    return std::nullopt;
  });
}

bool PlayStuff(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<StuffChickenControl&>(s);
  auto bowl = StepTarget(h, step, "Bowl"), chicken = StepTarget(h, step, "Chicken");
  if (!bowl || !chicken) return Fail(h, step, "no bowl or chicken");
  for (int i = 0; i < step.DragCount + 3 && !step.IsFinished(); ++i) {
    h.Drag(*bowl, *chicken);
    h.Step(50);
    if (i == 2) h.AtMidway(step);
  }
  return step.IsFinished() || Fail(h, step, "the drags did not fill it");
}

bool PlayFold(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<BoardStepControl&>(s);
  auto at = StepTarget(h, step, "Touch");
  if (!at) return Fail(h, step, "no pastry to fold");
  const Point ways[4] = {{120, 0}, {-120, 0}, {0, -120}, {0, 120}};
  for (int pastry = 0; pastry < 3 && !step.IsFinished(); ++pastry)
    for (int i = 0; i < 4 && !step.IsFinished(); ++i) {
      h.Swipe(*at, ways[i].first, ways[i].second, i == 3 ? 90 : 40);
      if (pastry == 0 && i == 2) h.AtMidway(step);
    }
  return step.IsFinished() || Fail(h, step, "the folds did not finish it");
}

// The stroke steps: how many strokes, which way, and where.
bool PlayChop(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<ChopControl&>(s);
  return StrokeUntilFinished(h, step, step.ChopCount, 0, 120);
}
bool PlayPeel(Hands& h, CookStepControlBase& s) {
  return StrokeUntilFinished(h, static_cast<BoardStepControl&>(s), PeelLettuceControl::kPeelCount, 160, 0);
}
bool PlayCover(Hands& h, CookStepControlBase& s) {
  return StrokeUntilFinished(h, static_cast<BoardStepControl&>(s), CoverFlourControl::kFlipCount, 160, 0);
}
bool PlayCrush(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<CrushAlmondsControl&>(s);
  return StrokeUntilFinished(h, step, step.CrushCount, 0, 120);
}
bool PlayShred(Hands& h, CookStepControlBase& s) {
  auto& step = static_cast<ShredControl&>(s);
  return StrokeUntilFinished(h, step, step.ShredCount, 0, 120, "Block");
}

/// The carton or shaker is dragged over the pot and held there until it has poured all of it.
bool PourIn(Hands& h, BoilWithFillingControl& fill) {
  h.StepUntil([&] { return fill.Container() != nullptr; }, 120);
  h.Step(30);  // the container slides down and waits
  for (int go = 0; go < 4 && !fill.IsDonePour(); ++go) {
    if (!fill.Container() || !fill.CircleCenter) return Fail(h, fill, "no container to pour");
    Point from = h.ScreenOf(fill.Container()->Position() + glm::vec3(0, .04f, 0));
    // The container slides at its own height: over the pot is over the pot's middle at that height.
    glm::vec3 c = fill.CircleCenter->Position();
    Point over = h.ScreenOf(c + glm::vec3(0, fill.Container()->Position().y - c.y, 0));
    h.Hold(from, [&](int frame) -> std::optional<Point> {
      if (frame < 6)
        return Point{from.first + (over.first - from.first) * (frame + 1) / 6,
                     from.second + (over.second - from.second) * (frame + 1) / 6};
      if (frame > 6 + 60 * 6 || fill.IsDonePour()) return std::nullopt;
      if (go == 0 && frame == 60) h.AtMidway(fill);
      return over;
    });
  }
  if (!fill.IsDonePour()) return Fail(h, fill, "the pot was never filled");
  h.StepUntil([&] { return fill.IsContainerGone(); }, 180);
  return true;
}

/// The steamer's lid is dragged from where it waits onto the steamer, until it sits.
bool SeatLid(Hands& h, BoilRiceControl& rice) {
  h.StepUntil([&] { return rice.IsLidWaiting(); }, 120);
  for (int go = 0; go < 3 && !rice.IsLidOn(); ++go) {
    if (!rice.SteamerLid || !rice.LidSeat) return Fail(h, rice, "no lid or steamer");
    h.Drag(h.ScreenOf(rice.SteamerLid->Position() + glm::vec3(0, .02f, 0)),
           h.ScreenOf(rice.LidSeat->Position()));
    h.StepUntil([&] { return rice.IsLidOn(); }, 60);
  }
  if (!rice.IsLidOn()) return Fail(h, rice, "the lid never sat on the steamer");
  h.StepUntil([&] { return rice.IsFollowing(); }, 60);
  return true;
}

/// Holds a press at `at` (moving round it when `stir`) until Done would score green.
bool HoldUntilGreen(Hands& h, CookStepControlBase& step, Point at, bool stir) {
  int inside = 0;  // frames held inside the green: a few, so the release is not on the block's edge
  h.Hold(at, [&](int frame) -> std::optional<Point> {
    if (frame > kPatience || working.Gone()) return std::nullopt;
    if (ScoresGreen(step) && ++inside > 4) return std::nullopt;
    if (frame == 20) h.AtMidway(step);
    if (!stir) return at;
    float a = float(frame) * 0.25f;
    return Point{at.first + int(60 * std::cos(a)), at.second + int(30 * std::sin(a))};
  });
  return !working.Gone() && ScoresGreen(step);
}

bool PlayBake(Hands& h, CookStepControlBase& step) {
  auto* bake = static_cast<BakeControl*>(&step);
  h.StepUntil([&] { return bake->IsWaitingForSwipe(); }, 180);
  auto body = h.TargetIn(StationPath(step), "/Body");
  if (!body) return Fail(h, step, "no oven to swipe");
  // One swipe up slides the tray in; the door shuts and the oven bakes.
  h.Stroke({body->first, body->second + 40}, 0, -120, 4, 2);
  if (!h.StepUntil([&] { return bake->IsStartBaking(); }, 240)) return Fail(h, step, "the oven never baked");
  auto button = h.TargetIn(StationPath(step), "/Button");
  if (!button) return Fail(h, step, "no oven button");
  return HoldUntilGreen(h, step, *button, false) || Fail(h, step, "the oven never reached green");
}

bool PlayChocolate(Hands& h, CookStepControlBase& step) {
  auto* choc = static_cast<MilkChocolatesControl*>(&step);
  auto at = StepTarget(h, step, "Touch");
  if (!at) return Fail(h, step, "no bowl of chocolate");
  // Holding the bowl melts it faster; stirring turns the pieces round.
  h.Hold(*at, [&](int frame) -> std::optional<Point> {
    if (choc->IsPointGreen() || frame > kPatience) return std::nullopt;
    if (frame == 40) h.AtMidway(step);
    float a = float(frame) * 0.2f;
    return Point{at->first + int(50 * std::cos(a)), at->second + int(30 * std::sin(a))};
  });
  return WaitGreen(h, step) || Fail(h, step, "the chocolate never melted");
}

bool PlayBoil(Hands& h, CookStepControlBase& step) {
  h.StepUntil([&] { return step.Bar() && step.Bar()->IsShow; }, 240);  // the dial runs
  auto soup = h.TargetIn(StationPath(step), "/Soup");
  if (!soup) return Fail(h, step, "no pot to stir");
  return HoldUntilGreen(h, step, *soup, true) || Fail(h, step, "the pot never reached green");
}

/// The steamer: its lid is seated first, then the rice boils as any pot.
bool PlayRice(Hands& h, CookStepControlBase& step) {
  return SeatLid(h, static_cast<BoilRiceControl&>(step)) && PlayBoil(h, step);
}

/// A pot with a filling: the filling is poured in first, then it boils as any pot.
bool PlayFilling(Hands& h, CookStepControlBase& step) {
  return PourIn(h, static_cast<BoilWithFillingControl&>(step)) && PlayBoil(h, step);
}

bool PlayDeepFry(Hands& h, CookStepControlBase& step) {
  auto* fryer = static_cast<DeepFryControl*>(&step);
  if (!h.StepUntil([&] { return fryer->IsIngredientsReady(); }, 240))
    return Fail(h, step, "no food in the basket");
  auto basket = h.TargetWith(StationPath(step) + "CookerPoint/");
  if (!basket) return Fail(h, step, "no basket");
  // The lower half of the basket and its handle: a swipe down dips it, a swing sideways shakes it.
  h.Stroke({basket->first, basket->second + 40}, 0, 50);
  if (!fryer->IsDropBasket()) return Fail(h, step, "the swipe did not dip the basket");
  h.Step(40);
  if (auto at = h.TargetWith(StationPath(step) + "CookerPoint/"))
    h.Stroke({at->first, at->second + 40}, 60, -10, 6);
  h.Step(60);
  h.AtMidway(step);
  return WaitGreen(h, step) || Fail(h, step, "the fryer never reached green");
}

bool PlayPan(Hands& h, CookStepControlBase& step) {
  auto* pan = static_cast<FryControl*>(&step);
  if (!h.StepUntil([&] { return pan->IsJumping(); }, 240)) return Fail(h, step, "nothing jumps in the pan");
  auto at = StepTarget(h, step, "Touch");
  if (!at) return Fail(h, step, "no pan");
  // A drag across the pieces tosses them.
  for (int dy = -60; dy <= 40 && pan->Tosses() == 0; dy += 20)
    h.Stroke({at->first - 60, at->second + dy}, 120, 4, 12);
  h.AtMidway(step);
  return WaitGreen(h, step) || Fail(h, step, "the pan never reached green");
}

bool PlayOmelette(Hands& h, CookStepControlBase& step) {
  auto* omelette = static_cast<MakeOmeletteControl*>(&step);
  if (!h.StepUntil([&] { return omelette->IsReady(); }, 300))
    return Fail(h, step, "the egg was never poured");
  if (auto at = StepTarget(h, step, "Touch")) h.Stroke(*at, 0, -40, 4, 12);
  h.AtMidway(step);
  return WaitGreen(h, step) || Fail(h, step, "the omelette never reached green");
}

/// A two-sided plate: a sideways drag on `piece` (the food, the egg or the muffin, when it takes touches
/// of its own) hurries the needle to green, an upward swipe on the plate turns it, and the second side
/// cooks to green.
bool PlayPlateWith(Hands& h, TwoSidedFryControl& step, const char* piece) {
  if (!h.StepUntil([&] { return step.IsStartFry(); }, 300)) return Fail(h, step, "the food never landed");
  auto plate = h.TargetWith(StationPath(step) + "CookerPoint/");
  if (!plate) return Fail(h, step, "no plate");
  auto food = h.TargetIn(StepPath(step), piece);
  if (!food) food = plate;
  h.Stroke(*food, 40, 0, 8);
  h.AtMidway(step);
  auto* dial = dynamic_cast<HorizontalProgressBar*>(step.Bar());
  if (!dial) return Fail(h, step, "no dial");
  auto sideGreen = [&] { return working.Gone() || dial->GetPointColor() == BarBlockColor::绿; };
  if (!h.StepUntil(sideGreen, kPatience) || working.Gone())
    return Fail(h, step, "the first side never reached green");
  h.Step(10);
  for (int go = 0; go < 3 && !working.Gone() && !step.IsFlipping() && !step.IsCurrentSideA(); ++go)
    h.Stroke(*plate, 0, -120, 6);
  if (!h.StepUntil([&] { return working.Gone() || (step.IsCurrentSideA() && !step.IsFlipping()); }, 180) ||
      working.Gone())
    return Fail(h, step, "the food was never turned");
  return WaitGreen(h, step) || Fail(h, step, "the second side never reached green");
}

bool PlayPlate(Hands& h, CookStepControlBase& step) {
  return PlayPlateWith(h, static_cast<TwoSidedFryControl&>(step), "/Food");
}
bool PlayMuffin(Hands& h, CookStepControlBase& step) {
  return PlayPlateWith(h, static_cast<TwoSidedFryControl&>(step), "/Muffin");
}
/// The egg comes shaking over the plate and cracks at a tap once it is there; then it fries as a plate.
bool PlayEgg(Hands& h, CookStepControlBase& step) {
  auto* egg = static_cast<IronPlateFryEggControl*>(&step);
  for (int frame = 0; frame < 300 && !egg->IsClickEgg(); frame += 10) {
    if (auto shell = h.TargetWith(StepPath(step) + "Holder/WholeEgg")) h.Tap(*shell);
    h.Step(6);
  }
  if (!egg->IsClickEgg()) return Fail(h, step, "the egg never cracked");
  return PlayPlateWith(h, *egg, "/Egg");
}

/// The rolled omelette: each layer of egg, once poured, is rolled up by a swipe up over the pan; then it
/// fries as a plate.
bool PlayRolledOmelette(Hands& h, CookStepControlBase& step) {
  auto* roll = static_cast<TamagoyakiControl*>(&step);
  for (int layer = 0; layer < roll->RollCount && !working.Gone(); ++layer) {
    if (!h.StepUntil([&] { return working.Gone() || roll->IsWaitingForRoll(); }, 400) || working.Gone())
      return Fail(h, step, "no sheet of egg to roll");
    auto pan = h.TargetIn(StepPath(step), "/RollTouch");
    if (!pan) return Fail(h, step, "no pan to roll the egg in");
    h.Stroke({pan->first, pan->second + 40}, 0, -100, 6, 30);
    if (layer == 1) h.AtMidway(step);
  }
  if (!h.StepUntil([&] { return working.Gone() || roll->IsRolledUp(); }, 200) || working.Gone())
    return Fail(h, step, "the omelette was never rolled");
  return PlayPlateWith(h, *roll, "/Food");
}

/// The sake pot is picked up and held tipped with its spout over the cup until the cup is full to green:
/// the hand follows the spout as a child's eye would, steering it over the cup.
bool PlaySake(Hands& h, CookStepControlBase& step) {
  auto& sake = static_cast<GetSakeControl&>(step);
  SakePotCooker* pot = sake.SakePot();
  if (!pot || !pot->Pot || !pot->Spout || !sake.Cup) return Fail(h, sake, "no sake pot or cup");
  h.StepUntil([&] { return working.Gone() || pot->IsHome(); }, 120);
  Point finger = h.ScreenOf(pot->Pot->Position() + glm::vec3(0, .07f, 0));
  int inside = 0;
  h.Hold(finger, [&](int frame) -> std::optional<Point> {
    if (frame > kPatience || working.Gone()) return std::nullopt;
    if (ScoresGreen(sake) && ++inside > 4) return std::nullopt;
    if (frame == 90) h.AtMidway(sake);
    Point spout = h.ScreenOf(pot->Spout->Position());
    Point over = h.ScreenOf(sake.Cup->Position() + glm::vec3(0, .16f, 0));
    finger.first += std::clamp((over.first - spout.first) / 2, -24, 24);
    finger.second += std::clamp((over.second - spout.second) / 2, -24, 24);
    return finger;
  });
  return WaitGreen(h, sake) || Fail(h, sake, "the cup never filled to green");
}

bool PlayDrink(Hands& h, CookStepControlBase& drink) {
  auto lever = h.TargetIn(StationPath(drink), "/Button");
  if (!lever) return Fail(h, drink, "no cola button");
  return HoldUntilGreen(h, drink, *lever, false) || Fail(h, drink, "the cup never reached green");
}

/// Every family the hands can play, by its control class.
const std::map<std::type_index, Play>& Plays() {
  static const std::map<std::type_index, Play> plays = {
      // At the board.
      {typeid(MixStepControl), OnBoard<PlayMix>},
      {typeid(BeatEggControl), OnBoard<PlayBeatEgg>},
      {typeid(StirPotatoControl), OnBoard<PlayBlender>},
      {typeid(ApplySauceControl), OnBoard<PlaySauce>},
      {typeid(SkewerControl), OnBoard<PlaySkewer>},
      {typeid(MakeSushiControl), OnBoard<PlaySushi>},
      {typeid(StuffChickenControl), OnBoard<PlayStuff>},
      {typeid(FoldPastryControl), OnBoard<PlayFold>},
      {typeid(ChopControl), OnBoard<PlayChop>},
      {typeid(PeelLettuceControl), OnBoard<PlayPeel>},
      {typeid(CoverFlourControl), OnBoard<PlayCover>},
      {typeid(CrushAlmondsControl), OnBoard<PlayCrush>},
      {typeid(ShredControl), OnBoard<PlayShred>},
      // Over heat.
      {typeid(BoilControl), PlayBoil},
      {typeid(BoilRiceControl), PlayRice},
      {typeid(BoilRedBeanPasteControl), PlayBoil},
      {typeid(BoilWithFillingControl), PlayFilling},
      {typeid(BakeControl), PlayBake},
      {typeid(MilkChocolatesControl), PlayChocolate},
      {typeid(DeepFryControl), PlayDeepFry},
      {typeid(FryControl), PlayPan},
      {typeid(MakeOmeletteControl), PlayOmelette},
      // On the iron plate, and at the drink station.
      {typeid(TwoSidedFryControl), PlayPlate},
      {typeid(IronPlateFryEggControl), PlayEgg},
      {typeid(IronPlateFryMuffinControl), PlayMuffin},
      {typeid(TamagoyakiControl), PlayRolledOmelette},
      {typeid(GetDrinkControl), PlayDrink},
      {typeid(GetSakeControl), PlaySake},
  };
  return plays;
}

/// How the hands play `step`: its own class's routine, or its nearest base class's.
Play PlayOf(const CookStepControlBase& step) {
  for (const clay::TypeInfo* t = &step.Type(); t; t = t->base)
    if (auto it = Plays().find(t->cppType); it != Plays().end()) return it->second;
  return nullptr;
}

}  // namespace

bool WorkStep(Hands& hands, CookStepControlBase& step) {
  working = {clay::Ref<CookStepControlBase>(&step), step.StepName()};
  hands.BeginWork();
  hands.StepUntil([&] { return working.Gone() || (step.IsInited() && !KitchenCamera::IsMoving()); }, 240);
  if (working.Gone()) return Fail(hands, step, "it ended before it was worked");
  Play play = PlayOf(step);
  if (!play)
    return Fail(
        hands, step,
        fmt::format("the hands have no way to play a {}; give its family a routine in the hands' table",
                    step.Type().fullName));
  return play(hands, step);
}

// ---- the kitchen ----

OrderItem* SlipOf(const std::string& dish) {
  auto* board = AllOrderManager::Current();
  if (!board) return nullptr;
  for (auto& slip : board->OrderItemList)
    if (slip && slip->DishName() == dish) return slip.Get();
  return nullptr;
}

bool TakeSlip(Hands& hands, const std::string& dish) {
  auto slip = hands.Target("Items/" + dish);
  if (!slip) {
    hands.Complain("no slip for " + dish);
    return false;
  }
  hands.Tap(*slip);
  hands.Step(90);
  auto* board = AllOrderManager::Current();
  return board && board->CurentOrder && board->CurentOrder->DishName() == dish && board->CurentOrder->Order;
}

bool PutCooker(Hands& hands) {
  auto* kitchen = CookManager::Current();
  auto* drawer = Appliance::CookerManager::Current();
  auto* area = CookAreaController::Instance();
  if (!kitchen || !drawer || !area) {
    hands.Complain("a cooker is wanted but there is no drawer");
    return false;
  }
  hands.StepUntil([&] { return drawer->IsOpening(); }, 60);
  hands.Step(30);  // the drawer has slid out
  static const char* const kTabs[] = {"pot", "pan", "fryer", "oven"};
  static const CookType kKinds[] = {CookType::煮, CookType::铁板, CookType::油炸, CookType::烤箱};
  int tab = std::clamp(int(drawer->CurrentOpenCookerType), 0, 3);
  auto empty = area->FindEmptyCookPlace(kKinds[tab]);
  // The grade-A cooker is always there to take and never wears out.
  auto from = hands.TargetWith(fmt::format("Drawer/Lists/{}/Card1", kTabs[tab]));
  if (empty.empty() || !from) {
    hands.Complain(fmt::format("no empty station or no card for the {} tab", kTabs[tab]));
    return false;
  }
  Point to = hands.ScreenOf(empty.front()->GetCookerPoint().Position());
  // Pulled up out of the drawer, which slides away, then carried to the station and let go.
  hands.Down(*from);
  hands.Step(2);
  for (int i = 1; i <= 4; ++i) {
    hands.Move({from->first, from->second - 12 * i});
    hands.Step(2);
  }
  hands.Step(20);
  Point up{from->first, from->second - 48};
  for (int i = 1; i <= 6; ++i) {
    hands.Move({up.first + (to.first - up.first) * i / 6, up.second + (to.second - up.second) * i / 6});
    hands.Step(2);
  }
  hands.Up(to);
  if (!hands.StepUntil([&] { return !kitchen->IsWaitingForCooker(); }, 240)) {
    hands.Complain("the cooker did not go onto its station");
    return false;
  }
  return true;
}

CookStepControlBase* StartStep(Hands& hands, const std::string& stepName) {
  auto* kitchen = CookManager::Current();
  std::optional<Point> card;
  hands.StepUntil([&] { return bool(card = hands.Target("Steps/" + stepName)); }, 60 * 20);
  if (!kitchen || !card) {
    hands.Complain("no card for " + stepName);
    return nullptr;
  }
  hands.Tap(*card);
  // A station of the step's kind without a cooker: the drawer opens on that kind's tab, and a cooker is
  // dragged from it onto the station, where the step then starts.
  if (hands.StepUntil([&] { return kitchen->IsWaitingForCooker(); }, 30) && !PutCooker(hands)) return nullptr;
  CookStepControlBase* found = nullptr;
  hands.StepUntil(
      [&] {
        for (auto& info : kitchen->StepInfos())
          if (auto* s = info->CookStepControl.Get(); s && !info->IsStepDone && s->StepName() == stepName)
            found = s;
        return found && found->IsInited() && !KitchenCamera::IsMoving();
      },
      240);
  if (!found) hands.Complain(stepName + " did not start from its card");
  return found;
}

bool PressDone(Hands& hands, CookStepControlBase& step) {
  std::optional<Point> done;
  if (auto* bar = step.Bar()) done = hands.TargetIn(bar->GetObject().Path() + "/", "DoneBody/Done");
  if (!done) done = hands.Target("DoneBody/Done");
  if (!done) {
    hands.Complain(step.StepName() + ": no Done button");
    return false;
  }
  clay::Ref<CookStepControlBase> ref(&step);
  const std::string name = step.StepName();
  hands.Tap(*done);
  // Something lying over the button would take the tap instead: the step must have ended.
  if (!hands.StepUntil([&] { return !ref || ref->IsDone() || ref->IsEnded(); }, 30)) {
    hands.Complain(name + ": Done did not take the tap");
    return false;
  }
  return true;
}

FinishedDishBase* ShownDish() {
  auto* show = clay::Object::FindObjectOfType<ShowFinishedDishControl>();
  if (!show || !show->ShowPanel || !show->ShowPanel->ActiveInHierarchy() || !show->DishParent) return nullptr;
  clay::Object& parent = show->DishParent->GetObject();
  for (size_t i = 0; i < parent.ChildCount(); ++i)
    if (auto* dish = parent.Child(i).GetComponent<FinishedDishBase>(); dish && parent.Child(i).ActiveSelf())
      return dish;
  return nullptr;
}

bool FinishStep(Hands& hands, CookStepControlBase& started) {
  auto* kitchen = CookManager::Current();
  clay::Ref<CookStepControlBase> step(&started);
  if (!WorkStep(hands, *step)) return false;
  if (!step || !PressDone(hands, *step)) return false;
  // The station is free again once the step has closed (or the dish it finished is presented).
  hands.StepUntil(
      [&] {
        if (ShownDish() || !kitchen) return true;
        for (auto& info : kitchen->StepInfos())
          if (info->CookStepControl.Get() == step.Get() && !info->IsStepDone) return false;
        return true;
      },
      300);
  if (!ShownDish()) hands.Step(30);
  return true;
}

bool CookStep(Hands& hands, const std::string& stepName) {
  CookStepControlBase* step = StartStep(hands, stepName);
  return step && FinishStep(hands, *step);
}

namespace {

/// The card a lesson points at: the one other step of the line still waiting that takes a tap; empty
/// while several do.
std::string LessonCard(OrderManager& line, const std::string& running) {
  std::vector<std::string> open;
  for (auto& item : line.Items())
    if (item && item->Step() && item->Step()->StepName != running &&
        item->ItemState == CookStepItemState::待制作 && item->_clickBtn && item->_clickBtn->IsInteractable())
      open.push_back(item->Step()->StepName);
  return open.size() == 1 ? open.front() : std::string();
}

bool OnThePass(const std::string& dish) {
  auto* pass = clay::Object::FindObjectOfType<FinishedDishManager>();
  if (!pass) return false;
  for (auto* d : pass->Dishes())
    if (d && d->DishName == dish) return true;
  return false;
}

}  // namespace

bool CookOpenSlip(Hands& hands, const std::function<void(FinishedDishBase&)>& whileShown) {
  auto* kitchen = CookManager::Current();
  auto* board = AllOrderManager::Current();
  if (!kitchen || !board || !board->CurentOrder || !board->CurentOrder->Order) {
    hands.Complain("no open step line");
    return false;
  }
  clay::Ref<OrderItem> slip(board->CurentOrder.Get());
  clay::Ref<OrderManager> line(board->CurentOrder->Order.Get());
  const std::string dish = slip->DishName();
  for (int guard = 0; guard < 20 && line; ++guard) {
    // A step of this dish already running somewhere comes first; then the next card on offer.
    std::string next;
    for (auto& info : kitchen->StepInfos())
      if (info->Order.Get() == slip.Get() && !info->IsStepDone && info->CookStepControl && next.empty())
        next = info->CookStepControl->StepName();
    if (next.empty() && !line->GetCookableSteps().empty())
      next = line->GetCookableSteps().front()->Step()->StepName;
    if (next.empty()) break;
    clay::Ref<CookStepControlBase> step(StartStep(hands, next));
    if (!step) return false;
    if (kitchen->Lessons().IsWaitToClickStepItem) {
      // The lesson of two steps at once: the card it points at first, then back to the one that waits.
      std::string other;
      hands.StepUntil([&] { return !line || !(other = LessonCard(*line, next)).empty(); }, 120);
      if (!other.empty() && !CookStep(hands, other)) return false;
      if (step) step = StartStep(hands, next);
    }
    if (!step || !FinishStep(hands, *step)) return false;
  }
  // The dish is shown, flies to its slip and goes on the pass.
  if (hands.StepUntil([&] { return ShownDish() != nullptr; }, 400) && whileShown)
    if (FinishedDishBase* shown = ShownDish()) {
      hands.Step(60);  // it turns on its burst of rays
      if (ShownDish() == shown) whileShown(*shown);
    }
  bool done = hands.StepUntil([&] { return OnThePass(dish); }, 600);
  hands.Step(30);
  if (!done) hands.Complain(dish + " never came on the pass");
  return done;
}

bool CookDish(Hands& hands, const std::string& dish) { return TakeSlip(hands, dish) && CookOpenSlip(hands); }

}  // namespace Pantrovia::Drive
