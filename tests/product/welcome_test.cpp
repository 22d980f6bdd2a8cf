// The native home layer: the splash closes a few frames after the welcome scene shows, the first visit
// sets up the home page, later visits go back to it, and a visit that ends early sets up nothing.
#include "product/native_fixture.h"
#include "product/welcome/kq_product_app_control.h"

namespace Tovaro::Product::Testing {
namespace {

// Drives the home layer through its control and the welcome scene, stepping frames by hand, then
// judges it only by the calls and requests the fake phone recorded and by the control's static
// flags.
class WelcomeTest : public ProductTest {
 protected:
  size_t Count(const std::string& method) { return phone->Of(method).size(); }
  size_t Requests(const std::string& path) {
    size_t n = 0;
    // Adds one for each exact match, so a request with anything after the path is not counted.
    for (auto& r : phone->Requests()) n += r == "tovaro://" + path;
    return n;
  }
  static KQProductAppControl& Control() { return KQProductAppControl::Ins(); }
};

TEST_F(WelcomeTest, TheSplashClosesOnTheThirdFrameAfterTheSceneShows) {
  clay::Object::Create("Welcome")->AddComponent<KQWelcomeScene>();
  Frames(2);
  EXPECT_EQ(Count("intoGame"), 0u);
  Frames(1);
  EXPECT_EQ(Count("intoGame"), 1u);
  EXPECT_TRUE(KQProductAppControl::splashScreenClosed);
  // As many frames again as the first close took: a closer still counting would call a second time
  // here.
  Frames(3);
  EXPECT_EQ(Count("intoGame"), 1u) << "the closer removed itself";
}

TEST_F(WelcomeTest, TheFirstVisitSetsUpTheHomePageAndLaterVisitsGoBackToIt) {
  Control().StartWelcomeScene();
  // The repeated start comes while the first still waits, so a second routine would show as two
  // initHomePage calls below.
  Control().StartWelcomeScene();
  Frames(5);
  EXPECT_EQ(Count("initHomePage"), 0u) << "it waits for the splash";
  KQProductAppControl::CloseSplashScreen();
  Frames(3);
  EXPECT_EQ(Count("initHomePage"), 1u) << "one routine for a visit";
  EXPECT_EQ(Requests("business/addWelcomeUI"), 0u);
  Control().EndWelcomeScene();
  EXPECT_EQ(Requests("business/removeWelcomeUI"), 1u);
  Control().StartWelcomeScene();
  Frames(3);
  EXPECT_EQ(Count("goBackToHomePage"), 1u);
  EXPECT_EQ(Requests("business/addWelcomeUI"), 1u);
  // Earlier steps have already entered the game, so the checks below compare against this count,
  // not a fixed number.
  size_t intoGame = Count("intoGame");
  KQProductAppControl::CloseSplashScreen();
  EXPECT_EQ(Count("intoGame"), intoGame) << "the splash can close only before the first home page";
  Control().EndWelcomeScene();
  EXPECT_EQ(Count("intoGame"), intoGame + 1) << "ending a visit always enters the game";
}

TEST_F(WelcomeTest, AVisitThatEndsBeforeTheSplashClosesSetsUpNothing) {
  Control().StartWelcomeScene();
  Frames(2);
  Control().EndWelcomeScene();
  KQProductAppControl::CloseSplashScreen();
  // Three frames after the close were enough for initHomePage in the test above, so five would
  // expose a routine that outlived its visit.
  Frames(5);
  EXPECT_EQ(Count("initHomePage"), 0u);
  EXPECT_TRUE(KQProductAppControl::firstTimeAccess);
}

}  // namespace
}  // namespace Tovaro::Product::Testing
