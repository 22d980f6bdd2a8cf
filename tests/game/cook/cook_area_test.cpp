/*
 * Checks how the row of stations finds a place for a step, moves the camera and answers taps and
 * swipes. Init and StartWork come before a focus request; the request starts a move that takes
 * several frames, so the tests run frames before reading the index reached or the camera's
 * position. StopWork ends both moves and swipes. Two tests change the screen size, which is shared
 * by the whole process, and put it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/screen.h"
#include "kitchen_fixture.h"

using namespace Pantrovia::Cook;

TEST_F(KitchenTest, AStepTakesTheFreeStationWithTheBestCooker) {
  // Two fryers: grades C and B; the step goes to B. Equal grades keep the earlier station.
  stations[2]->CookPlaceCookType = CookType::油炸;
  stations[2]->Cooker->CookerLevel = Pantrovia::CookerLevel::C;
  stations[4]->Cooker->CookerLevel = Pantrovia::CookerLevel::B;
  EXPECT_EQ(area->FindAvailableCookPlace(CookType::油炸), stations[4]);
  stations[2]->Cooker->CookerLevel = Pantrovia::CookerLevel::B;
  EXPECT_EQ(area->FindAvailableCookPlace(CookType::油炸), stations[2]);
  stations[2]->CurrentState = CookPlaceState::正在工作;
  EXPECT_EQ(area->FindAvailableCookPlace(CookType::油炸), stations[4]) << "a working station is not free";
  EXPECT_EQ(area->FindAvailableCookPlace(CookType::切), stations[1]);
  // No station has this kind, and the search answers null instead of offering another station.
  EXPECT_EQ(area->FindAvailableCookPlace(CookType(9)), nullptr);
}

TEST_F(KitchenTest, AnIdleStationIsLookedAtFromItsRowPointAndAWorkingOneFromClose) {
  area->Init();
  area->StartWork(true);
  int arrived = 0;
  area->FocusOnCookPlace(stations[3], false, {area, [&] { ++arrived; }}, true);
  Frames(30);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(area->CurrentPlaceIndex(), 3);
  // The row points stand one unit apart along x, so the camera's x equals the station's index.
  EXPECT_NEAR(camera->GetTransform().Position().x, 3, 1e-4);
  EXPECT_EQ(area->CurrentFocusPlace.Get(), nullptr);

  TestStep* step = MakeStep(stations[1]);
  // Giving the station a step is what makes it a working one, so the focus below goes to its own
  // camera point instead of the row point.
  stations[1]->SetCookStepControl(step);
  area->FocusOnCookPlace(stations[1], true, nullptr, true);
  Frames(30);
  EXPECT_EQ(stations[1]->CurrentState, CookPlaceState::正在工作);
  EXPECT_TRUE(stations[1]->IsCameraFocus());
  EXPECT_EQ(step->focus, 1) << "the step at the station hears that it has the camera";
  glm::vec3 close = stations[1]->CameraPoint->Position();
  EXPECT_NEAR(glm::distance(camera->GetTransform().Position(), close), 0, 1e-4);
}

TEST_F(KitchenTest, OnANarrowScreenAWorkingStationsCloseViewComesNearerByItsShareOfTheWidening) {
  // Each close view stands 1 before its station, looking at it with a field 60 degrees high; the scenes
  // are made for 16:9.
  const int width = clay::Screen::Width(), height = clay::Screen::Height();
  const float keep = clay::Camera::KeepWidthAspect();
  clay::Camera::SetKeepWidthAspect(16.f / 9.f);
  camera->fieldOfView = 60;
  // The last two fields are the expected results: how far the camera moves towards the station,
  // and how far the view turns up, in radians.
  struct Row {
    int station, width, height;
    float share, lift, nearer, turn;
  };
  // At 4:3 the view is widened by 4/3 across its height; half of that (on a log scale) is taken back
  // by coming 1 - sqrt(3/4) nearer. The 16:9 view's lowest line of sight is 30 degrees under its
  // middle, the nearer 4:3 one's atan(sqrt(4/3) tan 30): a full lift turns the view up by the difference,
  // so its lowest line is the 16:9 one's.
  const float half = 1 - std::sqrt(.75f), third = float(M_PI) / 6;
  // Gives the angle of a view's lowest line when the tangent of its half height is scaled by the
  // argument. For sqrt(4/3) that is atan(1.1547 * 0.5774), about 33.7 degrees, so a full lift
  // turns by about 3.7.
  auto under = [](float tangents) { return std::atan(tangents * std::tan(float(M_PI) / 6)); };
  // Screens of 16:9 or wider expect no change whatever the share and lift. At 4:3 a full share
  // already brings the lowest line back to 30 degrees, so the full lift in the last row has
  // nothing left to turn.
  for (const Row& row :
       {Row{1, 1280, 720, .5f, 0, 0, 0}, Row{2, 1680, 720, .5f, 1, 0, 0}, Row{3, 960, 720, .5f, 0, half, 0},
        Row{4, 1024, 768, 0, 0, 0, 0}, Row{5, 1024, 768, 1, 0, .25f, 0}, Row{0, 1280, 720, .3f, 1, 0, 0},
        Row{1, 960, 720, .5f, 1, half, under(std::sqrt(4.f / 3)) - third},
        Row{2, 1024, 768, 0, .5f, 0, .5f * (under(4.f / 3) - third)}, Row{3, 960, 720, 1, 1, .25f, 0}}) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height << " share " << row.share << " lift "
                                    << row.lift);
    clay::Screen::SetSize(row.width, row.height);
    Place* place = stations[size_t(row.station)];
    place->NarrowScreenZoom = row.share;
    place->NarrowScreenLift = row.lift;
    TestStep* step = MakeStep(place);
    place->SetCookStepControl(step);
    area->Init();
    area->StartWork(true);
    area->FocusOnCookPlace(place, true, nullptr, true);
    Frames(30);
    // The close views look along +z, so coming nearer adds to z.
    glm::vec3 expected = place->CameraPoint->Position() + glm::vec3(0, 0, row.nearer);
    EXPECT_NEAR(glm::distance(camera->GetTransform().Position(), expected), 0, 1e-4);
    // The view turns up about its right: its forward rises towards +y.
    glm::vec3 forward = camera->GetTransform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::vec3(0, std::sin(row.turn), std::cos(row.turn))), 0, 1e-4);
    // Stations 1, 2 and 3 each appear in two rows, so the lift is cleared and the step taken off
    // before the next row sets up its own.
    place->NarrowScreenLift = 0;
    place->SetCookStepControl(nullptr);
  }
  clay::Screen::SetSize(width, height);
  clay::Camera::SetKeepWidthAspect(keep);
}

// The three stations cover the combinations: one has a narrow place for the horizontal bar only,
// one for the vertical bar only and one has none. Each falls back to its normal point where no
// narrow one is set.
TEST_F(KitchenTest, OnAScreenNarrowerThanSixteenToTenADialWithANarrowPlaceStandsThereInstead) {
  const int width = clay::Screen::Width(), height = clay::Screen::Height();
  Place* oven = stations[5];
  Place* pot = stations[2];
  clay::Transform* narrow = &clay::Object::Create("NarrowHBar", &oven->GetObject())->GetTransform();
  oven->NarrowHProgressBarPoint = narrow;
  Place* board = stations[1];
  clay::Transform* narrowV = &clay::Object::Create("NarrowVBar", &board->GetObject())->GetTransform();
  board->NarrowVProgressBarPoint = narrowV;
  using Dir = ProgressBarDirection;
  struct Row {
    int width, height;
    bool narrowed;
  };
  // The limit itself counts as wide: 1280x800 is exactly 1.6 and keeps the normal place, while
  // 1440x960 is 1.5 and takes the narrow one.
  for (const Row& row :
       {Row{1280, 720, false}, Row{1680, 720, false}, Row{1280, 800, false}, Row{1440, 960, true},
        Row{1024, 768, true}, Row{960, 720, true}, Row{720, 720, true}}) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
    clay::Screen::SetSize(row.width, row.height);
    // Addresses are compared, so this checks which transform is handed out, not where it stands.
    // No frame runs after the resize: the choice is made at the time of the call.
    EXPECT_EQ(&oven->GetProgressBarPoint(Dir::横), row.narrowed ? narrow : oven->HProgressBarPoint.Get());
    EXPECT_EQ(&oven->GetProgressBarPoint(Dir::竖), oven->VProgressBarPoint.Get()) << "a vertical bar stays";
    EXPECT_EQ(&pot->GetProgressBarPoint(Dir::横), pot->HProgressBarPoint.Get())
        << "no narrow place: it stays";
    EXPECT_EQ(&board->GetProgressBarPoint(Dir::竖), row.narrowed ? narrowV : board->VProgressBarPoint.Get());
    EXPECT_EQ(&board->GetProgressBarPoint(Dir::横), board->HProgressBarPoint.Get())
        << "a dial keeps its place when only the vertical bar has a narrow one";
  }
  clay::Screen::SetSize(width, height);
}

TEST_F(KitchenTest, AKilledCameraMoveIsForgottenSoTheNextFocusStillArrives) {
  area->Init();
  area->StartWork(true);
  area->FocusOnCookPlace(stations[5], false, nullptr, true);
  // Few enough frames that the move is still under way, which the target check below confirms.
  Frames(3);
  EXPECT_EQ(area->GetTargetMovePlace(), stations[5]);
  area->StopWork(false);  // kills the camera's moves
  EXPECT_EQ(area->GetTargetMovePlace(), nullptr);
  area->StartWork(true);
  int arrived = 0;
  area->FocusOnCookPlace(stations[5], false, {area, [&] { ++arrived; }}, true);
  Frames(30);
  EXPECT_EQ(arrived, 1) << "a stranded target would have swallowed this request";
  EXPECT_NEAR(camera->GetTransform().Position().x, 5, 1e-4);
}

TEST_F(KitchenTest, ANonInterruptibleFocusHoldsOffOtherRequestsUntilItEnds) {
  area->Init();
  area->StartWork(true);
  // The last argument makes this focus one that cannot be interrupted. The tap and the drag that
  // follow arrive before it has ended.
  area->FocusOnCookPlace(stations[2], false, nullptr, false);
  area->OnCookPlaceClicked(stations[4]);
  area->OnDragDistance(-10);
  // Long enough for the move to end. The index then still being 2 shows that the held-off requests
  // were dropped, not queued.
  Frames(30);
  EXPECT_EQ(area->CurrentPlaceIndex(), 2);
  area->OnCookPlaceClicked(stations[4]);
  Frames(30);
  EXPECT_EQ(area->CurrentPlaceIndex(), 4) << "taps are taken again once the move has ended";
}

TEST_F(KitchenTest, SwipesNeedFivePixelsSidewaysAndLessThanTenUpOrDown) {
  area->Init();
  area->StartWork(true);
  auto* drag = area->GetObject().GetComponent<CookAreaDragController>();
  // Plays one gesture as press, move while held, and release, then gives the camera time to arrive
  // so that the next swipe starts from a settled index.
  auto swipe = [&](glm::vec2 move) {
    glm::vec2 from{500, 300};
    drag->Feed(true, true, false, from);
    drag->Feed(false, true, false, from + move);
    drag->Feed(false, false, true, from + move);
    Frames(30);
  };
  swipe({-4, 0});
  EXPECT_EQ(area->CurrentPlaceIndex(), -1) << "4 pixels is no swipe";
  // Sits on both limits at once: 5 sideways is enough and 9 vertically is still allowed, while the
  // next swipe fails at 10.
  swipe({-5, 9});
  EXPECT_EQ(area->CurrentPlaceIndex(), 4) << "the first swipe left goes to row point 4, whatever was shown";
  swipe({-5, 10});
  EXPECT_EQ(area->CurrentPlaceIndex(), 4) << "too much vertical movement";
  swipe({5, 0});
  EXPECT_EQ(area->CurrentPlaceIndex(), 3) << "a finger to the right brings the station on the left";
  // Index 3 needs three swipes to reach 0; the fourth one runs past the end.
  swipe({5, 0});
  swipe({5, 0});
  swipe({5, 0});
  swipe({5, 0});
  EXPECT_EQ(area->CurrentPlaceIndex(), 0) << "nothing happens past the end of the row";
}

TEST_F(KitchenTest, EitherFormOfStartWorkAllowsSwipesAndStopWorkEndsThem) {
  area->Init();
  auto* drag = area->GetObject().GetComponent<CookAreaDragController>();
  auto swipeLeft = [&] {
    glm::vec2 from{500, 300};
    drag->Feed(true, true, false, from);
    drag->Feed(false, true, false, from + glm::vec2{-20, 0});
    drag->Feed(false, false, true, from + glm::vec2{-20, 0});
    Frames(30);
  };
  // The steps start the stations with StartWork(false): the player must still walk the row.
  area->StartWork(false);
  swipeLeft();
  EXPECT_EQ(area->CurrentPlaceIndex(), 4) << "a swipe walks the row after StartWork(false)";
  area->StopWork(false);
  swipeLeft();
  EXPECT_EQ(area->CurrentPlaceIndex(), 4) << "no swipes while the stations are stopped";
  area->StartWork(false);
  // The index survived the stop, so this swipe goes on from 4 to 5 instead of jumping to row point
  // 4 as a first swipe does.
  swipeLeft();
  EXPECT_EQ(area->CurrentPlaceIndex(), 5) << "and swipes come back with the work";
}
