/*
 * Steps an animator through a two-state controller, a looping idle and a one-second cheer, and
 * checks its timing, hashes, re-activation and destruction. The fixture builds the clips and the
 * controller in memory; each test makes a character from them and moves time on with Frames. State
 * behaviours, the clip-event listener and the coroutine append to one global log, so comparing
 * that log as a whole checks the order of notices between them. The fixture clears it before each
 * test.
 */
#include "engine/anim/animator.h"

#include "engine/flow/awaiters.h"

#include <string>
#include <vector>

#include "../scene/scene_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

using namespace clay;

namespace {

std::vector<std::string> gLog;

struct Listener : Component {
  // When set, the handler destroys its own object while the animator is still delivering the
  // event.
  bool destroyOnClap = false;
  void Clap(std::string who) {
    gLog.push_back("event " + who);
    if (destroyOnClap) Object::Destroy(&GetObject());
  }
};
BOOST_DESCRIBE_STRUCT(Listener, (Component), ())

struct Recorder : StateBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
    gLog.push_back("enter " + s.fullPath);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
    gLog.push_back("exit " + s.fullPath);
    EXPECT_EQ(s.fullPathHash, StringToHash(s.fullPath));
  }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<AnimationCurve> curves,
                                    std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->loop = loop;
  c->curves = std::move(curves);
  c->events = std::move(events);
  return c;
}

class AnimatorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterAnimationTypes();
    // The message name ties a clip event to the method: the event Clap calls Listener::Clap with
    // its boxed value, so the cheer logs "event chef".
    RegisterComponent<Listener>(TypeRegistry::Module("tests"), "Tests.Listener")
        .Message("Clap", &Listener::Clap);
    RegisterStateBehaviour("Recorder", [] { return std::make_unique<Recorder>(); });
    gLog.clear();
    clips["idle"] = Clip("idle", 1, true, {{"Body", "position.y", {{0, 0}, {0.5f, 0.1f}, {1, 0}}}});
    // Body rises linearly from 0 to 1 in one second, so its height equals the clip time in
    // seconds. The hat is on until 0.5 s and off from then, the moment at which the event fires
    // too.
    clips["cheer"] = Clip("cheer", 1, false,
                          {{"Body", "position.y", {{0, 0, 0, 0, KeyInterpolation::Linear}, {1, 1}}},
                           {"Hat", "active", {{0, 1, 0, 0, KeyInterpolation::Constant}, {0.5f, 0}}}},
                          {{0.5f, "Clap", Box("chef")}});
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Cheer", ParameterType::Trigger, 0}, {"Speed", ParameterType::Float, 1}};
    AnimatorLayer layer;
    layer.defaultState = "待机.呼吸";
    // The dot places 呼吸 inside the sub-machine 待机. The cheer also names the Speed parameter, so a
    // test can slow or stop it.
    layer.states = {{"待机.呼吸", "idle", "", {}, 1, "", "", {"Recorder"}},
                    {"开心", "cheer", "", {}, 1, "Speed", "", {"Recorder"}}};
    // The first transition has no source state, so the trigger can start it from idle. The second
    // has no condition: it waits for the end of the clip and names only the sub-machine 待机, which
    // leads to the default state 待机.呼吸.
    layer.transitions = {{"", "开心", false, 1, 0, true, false, {{"Cheer", ConditionMode::If, 0}}},
                         {"开心", "待机", true, 1, 0, true, false, {}}};
    c->layers = {layer};
    controller = c;
  }

  // The child names must match the paths in the clips' curves, and the listener sits on the
  // animator's own object to receive the events. A clip name missing from the map throws from
  // at().
  Animator* MakeCharacter() {
    Object* root = Object::Create("Chef");
    Object::Create("Body", root);
    Object::Create("Hat", root);
    root->AddComponent<Listener>();
    auto* a = root->AddComponent<Animator>();
    a->SetController(controller, [this](const std::string& p) { return clips.at(p); });
    return a;
  }

  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, TriggerPlaysAStateWhoseEventsAndExitDriveTheFlow) {
  Animator* a = MakeCharacter();
  Object& chef = a->GetObject();
  Frames(1);
  a->SetTrigger("Cheer");
  Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Base Layer.开心"));
  EXPECT_FALSE(a->GetBool("Cheer")) << "the transition consumed the trigger";
  Frames(35);  // past 0.5 s: the event fires once and the hat goes
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "event chef"), 1);
  EXPECT_FALSE(chef.FindChild("Hat")->ActiveSelf());
  Frames(40);  // past the end: exits back to the sub-machine's default state
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Base Layer.待机.呼吸"));
  // The log begins with leaving the idle state: starting in the default state gives no enter
  // notice.
  EXPECT_EQ(gLog,
            (std::vector<std::string>{"exit Base Layer.待机.呼吸", "enter Base Layer.开心", "event chef",
                                      "exit Base Layer.开心", "enter Base Layer.待机.呼吸"}));
}

TEST_F(AnimatorTest, SpeedZeroHoldsAndDisablingHoldsThePose) {
  Animator* a = MakeCharacter();
  Object* body = a->GetObject().FindChild("Body");
  a->SetFloat("Speed", 0);
  a->SetTrigger("Cheer");
  Frames(30);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("开心"));
  // Speed 0 stops the time inside the state but not the transition into it.
  EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);
  a->SetFloat("Speed", 1);
  Frames(30);
  float y = body->GetTransform().LocalPosition().y;
  EXPECT_GT(y, 0.3f);
  a->SetEnabled(false);
  Frames(10);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, y) << "a disabled animator holds its pose";
}

TEST_F(AnimatorTest, ReactivationResetsButATriggerSetThatFrameSurvives) {
  Animator* a = MakeCharacter();
  a->SetTrigger("Cheer");
  Frames(2);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("开心"));
  a->GetObject().SetActive(false);
  // Set while the object is inactive. Activation puts the state back to idle but keeps this
  // trigger, which the next frame consumes.
  a->SetTrigger("Cheer");
  a->GetObject().SetActive(true);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("呼吸")) << "re-activation resets to the default state";
  Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("开心")) << "the trigger set in the frame of activation counts";
}

TEST_F(AnimatorTest, AnimatorThatDestroysItselfInAnEventIsSafe) {
  Animator* a = MakeCharacter();
  Ref<Object> chef(&a->GetObject());
  a->GetComponent<Listener>()->destroyOnClap = true;
  a->SetTrigger("Cheer");
  Frames(60);
  EXPECT_FALSE(chef);
  EXPECT_EQ(Faults::Count(), 0);
}

/// Waits for the cheer's clap and the end of the cheer, as a flow paced by its animation does.
Routine AwaitCheer(Animator* a, bool* left) {
  // The result is empty if the animator is destroyed before the event; the wait for the exit then
  // gives false.
  std::optional<Box> clap = co_await ClipEvent(a, "Clap");
  gLog.push_back("routine heard " + (clap ? clap->AsString() : std::string("nothing")));
  *left = co_await StateExit(a, "开心");
  gLog.push_back("routine saw the cheer end");
}

TEST_F(AnimatorTest, RoutinesAwaitAClipEventAndAStateExitRightAfterTheirOwnNotices) {
  Animator* a = MakeCharacter();
  Object* flow = Object::Create("Flow");
  auto* owner = flow->AddComponent<Listener>();
  bool left = false;
  Frames(1);
  // The routine belongs to a component on another object and writes through the pointer after its
  // second wait, so the local must outlive it.
  owner->StartCoroutine(AwaitCheer(a, &left));
  a->SetTrigger("Cheer");
  Frames(80);
  EXPECT_TRUE(left);
  EXPECT_EQ(gLog, (std::vector<std::string>{"exit Base Layer.待机.呼吸", "enter Base Layer.开心",
                                            "event chef", "routine heard chef", "exit Base Layer.开心",
                                            "routine saw the cheer end", "enter Base Layer.待机.呼吸"}));
  // Both waits have taken their subscriptions off the animator by now.
  EXPECT_EQ(a->StateExited.Count() + a->EventFired.Count(), 0u);
}

TEST_F(AnimatorTest, AWaitOnAnAnimatorThatIsDestroyedGoesOnWithoutTheEvent) {
  Animator* a = MakeCharacter();
  auto* owner = Object::Create("Flow")->AddComponent<Listener>();
  // Starts as true, so the false below proves that the routine ran to its end.
  bool left = true;
  owner->StartCoroutine(AwaitCheer(a, &left));
  Object::Destroy(&a->GetObject());
  Frames(2);
  EXPECT_FALSE(left);
  EXPECT_EQ(gLog, (std::vector<std::string>{"routine heard nothing", "routine saw the cheer end"}));
}

}  // namespace

TEST_F(AnimatorTest, StatesAndParametersAnswerToTheirHashesAndFixedTimesPlaceThePointer) {
  Animator* a = MakeCharacter();
  Frames(1);
  a->SetTrigger(StringToHash("Cheer"));
  Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("开心")) << "a trigger set by its id";
  a->SetTrigger(StringToHash("NoSuchTrigger"));  // ignored

  a->Play(StringToHash("Base Layer.待机.呼吸"));  // by full path
  Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("呼吸"));
  a->Play(StringToHash("开心"));  // by short name
  Frames(1);
  EXPECT_TRUE(a->GetCurrentStateInfo().IsName("开心"));
  EXPECT_EQ(a->StateName(StringToHash("missing")), "");

  // 0.25 s into a 1 s clip is normalized time 0.25, and it can be read at once, without a frame in
  // between.
  a->PlayInFixedTime("开心", 0, 0.25f);  // the clip is 1 s long at speed 1
  EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f);
  a->SetFloat(StringToHash("Speed"), 0.5f);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.5f);
}
