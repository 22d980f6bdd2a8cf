/*
 * Tests scene objects and their components: lifetime, callback order, cloning, lookup, messages,
 * transforms, casts and background loading. Recorder components append "label.Callback" entries to
 * the shared gCalls, which tests compare with an expected order, while Listener keeps what it
 * heard in itself. The fixture registers both types on top of SceneTest's engine reset. Time moves
 * only when a test calls Frames, so Start, Update and destruction show their effects only after
 * that call.
 */
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "scene_fixture.h"

using namespace clay;

namespace {

// One log for all recorders, so it shows the order across components as well as within one.
std::vector<std::string> gCalls;

struct Recorder : Component {
  std::string label = "r";
  Ref<Object> target;
  std::vector<Ref<Recorder>> friends;
  // Must be set before Awake runs, so the test sets it on a template, which never wakes, and the
  // clone wakes with it.
  bool deactivateOnAwake = false;
  bool throwOnUpdate = false;
  int updates = 0;
  void Awake() override {
    gCalls.push_back(label + ".Awake");
    if (deactivateOnAwake) GetObject().SetActive(false);
  }
  void OnEnable() override { gCalls.push_back(label + ".OnEnable"); }
  void Start() override { gCalls.push_back(label + ".Start"); }
  void Update() override {
    // Counted before the throw, so a failing update still shows that the callback was reached.
    ++updates;
    if (throwOnUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { gCalls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(label + ".OnDestroy"); }
  void Ping(std::string text) { gCalls.push_back(label + ".Ping " + text); }
};
// The cloning tests rely on label, target, friends and deactivateOnAwake reaching the copy.
// updates is not described, so code that walks the description does not see it.
BOOST_DESCRIBE_STRUCT(Recorder, (Component), (label, target, friends, deactivateOnAwake, throwOnUpdate))

/// A component with no frame callback of its own, only the application's messages.
struct Listener : Component {
  std::vector<std::string> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
  void OnLowMemory() override { heard.push_back("low"); }
};
BOOST_DESCRIBE_STRUCT(Listener, (Component), ())

class ObjectTest : public SceneTest {
 protected:
  void SetUp() override {
    // The base goes first because it resets the engine. gCalls is cleared last, so nothing logged
    // during setup reaches a test.
    SceneTest::SetUp();
    RegisterComponent<Recorder>(TypeRegistry::Module("tests"), "Tests.Recorder")
        .Message("Ping", &Recorder::Ping);
    RegisterComponent<Listener>(TypeRegistry::Module("tests"), "Tests.Listener");
    gCalls.clear();
  }
};

TEST_F(ObjectTest, StaleRefTestsFalseAndThrowsOnUse) {
  Object* o = Object::Create("a");
  Ref<Object> ref(o);
  Ref<Recorder> comp(o->AddComponent<Recorder>());
  EXPECT_TRUE(ref);
  Object::Destroy(o);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  // The frame's end kills the object and its component together, so both Refs turn false and using
  // either throws. The raw pointer o gives no such sign and must not be used from here on.
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_THROW(ref->Name(), DeadRefError);
  EXPECT_THROW(comp->label, DeadRefError);
  // A new object reusing the slot is not reached through the old Ref.
  Object* b = Object::Create("b");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<Object>(b)->Name(), "b");
}

TEST_F(ObjectTest, LifecycleRunsInOrder) {
  Object* o = Object::Create("a");
  // Deactivated before the component is added, so that Awake is put off until SetActive(true).
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty()) << "an inactive object does not wake";
  o->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  // One frame runs both Start and the first Update. Update logs nothing, so "r.Start" stays the
  // last entry.
  Frames(1);
  EXPECT_EQ(gCalls.back(), "r.Start");
  EXPECT_EQ(r->updates, 1);
  r->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(gCalls.back(), "r.OnDisable");
  r->SetEnabled(true);
  Object::Destroy(o);
  Frames(1);
  // The log holds seven entries by now, so stepping back three is valid. These three show that
  // enabling again repeats neither Awake nor Start, and that destroying an enabled component
  // disables it first.
  EXPECT_EQ(std::vector<std::string>(gCalls.end() - 3, gCalls.end()),
            (std::vector<std::string>{"r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectTest, ApplicationMessagesReachComponentsWithoutFrameCallbacks) {
  auto* l = Object::Create("app")->AddComponent<Listener>();
  // Dropped, not queued: the final list holds a single "blur", the one sent after the frame that
  // ran Start.
  Engine::SendApplicationFocus(false);
  EXPECT_TRUE(l->heard.empty()) << "not before its Start";
  Frames(1);
  Engine::SendApplicationFocus(false);
  Engine::SendApplicationPause(true);
  Engine::SendApplicationPause(false);
  Engine::SendApplicationFocus(true);
  Engine::SendLowMemory();
  Engine::SendApplicationQuit();
  EXPECT_EQ(l->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "low", "quit"}));
}

TEST_F(ObjectTest, ObjectMayDeactivateItselfWhileWaking) {
  auto tmpl = Object::CreateTemplate("t");
  auto* r = tmpl->AddComponent<Recorder>();
  r->deactivateOnAwake = true;
  EXPECT_TRUE(gCalls.empty()) << "templates never wake";
  Object* clone = Object::Instantiate(*tmpl);
  EXPECT_FALSE(clone->ActiveSelf());
  // Awake switched the object off, so OnEnable must not follow, and with no OnEnable there is no
  // OnDisable either.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake"}));
}

TEST_F(ObjectTest, ExceptionInOneCallbackIsCountedAndTheFrameGoesOn) {
  auto* bad = Object::Create("bad")->AddComponent<Recorder>();
  bad->throwOnUpdate = true;
  auto* good = Object::Create("good")->AddComponent<Recorder>();
  Frames(3);
  // One throw in each of three frames makes three faults. The throwing component is not switched
  // off, so its own count reaches 3 too.
  EXPECT_EQ(Faults::Count(), 3);
  EXPECT_EQ(good->updates, 3);
  EXPECT_EQ(bad->updates, 3);
}

TEST_F(ObjectTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  Object* outside = Object::Create("outside");
  auto tmpl = Object::CreateTemplate("Dish");
  auto* root = tmpl->AddComponent<Recorder>();
  root->label = "root";
  // Build a child of the template by instantiating into it.
  auto childTmpl = Object::CreateTemplate("Lid");
  childTmpl->AddComponent<Recorder>()->label = "lid";
  Object* lid = Object::Instantiate(*childTmpl, tmpl.get());
  // Instantiate adds "(Clone)" to the name of what it copies, as "Dish(Clone)" below shows. The
  // plain name lets FindChild("Lid") find the child in the final clone.
  lid->SetName("Lid");
  root->target = lid;
  root->friends = {Ref<Recorder>(lid->GetComponent<Recorder>())};
  // Points out of the template, unlike the two references above, so cloning has nothing to map it
  // to and must leave it alone.
  lid->GetComponent<Recorder>()->target = outside;

  Object* clone = Object::Instantiate(*tmpl);
  EXPECT_EQ(clone->Name(), "Dish(Clone)");
  auto* cr = clone->GetComponent<Recorder>();
  ASSERT_NE(cr, nullptr);
  EXPECT_EQ(cr->label, "root");
  Object* clonedLid = clone->FindChild("Lid");
  ASSERT_NE(clonedLid, nullptr);
  EXPECT_EQ(cr->target.Get(), clonedLid) << "an inner reference points into the clone";
  ASSERT_EQ(cr->friends.size(), 1u);
  // References inside a vector are remapped one by one, and a component reference leads to the
  // matching component of the cloned child.
  EXPECT_EQ(cr->friends[0].Get(), clonedLid->GetComponent<Recorder>());
  EXPECT_EQ(clonedLid->GetComponent<Recorder>()->target.Get(), outside) << "an outer reference is kept";
}

TEST_F(ObjectTest, FindSeesOnlyActiveObjectsAndKeptOnes) {
  Object* a = Object::Create("Canvas");
  Object* b = Object::Create("Button", a);
  Object* kept = Object::Create("Global");
  Object::DontDestroyOnLoad(kept);
  EXPECT_EQ(Object::Find("Canvas/Button"), b);
  EXPECT_EQ(Object::Find("Button"), b);
  EXPECT_EQ(Object::Find("Global"), kept);
  // Only the parent is switched off, yet the child disappears from Find: what counts is being
  // active through the whole chain of parents.
  a->SetActive(false);
  EXPECT_EQ(Object::Find("Button"), nullptr);
}

TEST_F(ObjectTest, SendMessageReachesNamedHandlers) {
  Object* o = Object::Create("a");
  o->AddComponent<Recorder>()->label = "x";
  EXPECT_TRUE(o->SendMessage("Ping", Box("hi")));
  // False means that no component on the object has a handler registered under that name; it is
  // not an error.
  EXPECT_FALSE(o->SendMessage("Nope"));
  EXPECT_EQ(gCalls.back(), "x.Ping hi");
}

TEST_F(ObjectTest, ReparentingKeepsWorldPose) {
  Object* p = Object::Create("p");
  p->GetTransform().SetLocalPosition({1, 2, 3});
  p->GetTransform().SetLocalScale({2, 2, 2});
  p->GetTransform().SetLocalEulerAngles({0, 90, 0});
  Object* c = Object::Create("c");
  c->GetTransform().SetPosition({5, 0, 0});
  c->SetParent(p, true);
  auto pos = c->GetTransform().Position();
  EXPECT_NEAR(pos.x, 5, 1e-4);
  EXPECT_NEAR(pos.y, 0, 1e-4);
  EXPECT_NEAR(pos.z, 0, 1e-4);
  // The parent's scale of 2 is cancelled by a local scale of 0.5, which gives 1 in the world.
  EXPECT_NEAR(c->GetTransform().LossyScale().x, 1, 1e-4);
}

TEST_F(ObjectTest, PosesReadAfterManyMovesFollowEveryMoveAbove) {
  Object* root = Object::Create("root");
  Object* mid = Object::Create("mid", root);
  Object* leaf = Object::Create("leaf", mid);
  Transform& t = leaf->GetTransform();
  uint64_t seen = t.Version();
  // This read brings the leaf's pose up to date, so the moves below start from a fresh tree.
  EXPECT_EQ(t.Position(), glm::vec3(0));
  // Moves in a row with no read between: the later ones find the tree already stale.
  root->GetTransform().SetLocalPosition({1, 0, 0});
  root->GetTransform().SetLocalPosition({2, 0, 0});
  mid->GetTransform().SetLocalPosition({0, 3, 0});
  root->GetTransform().SetLocalScale({2, 2, 2});
  EXPECT_NE(t.Version(), seen);
  // The root sits at x 2 with scale 2, so mid's local y of 3 becomes 6 and the leaf, at mid's
  // origin, lands on (2, 6, 0).
  EXPECT_EQ(t.Position(), glm::vec3(2, 6, 0));
  seen = t.Version();
  EXPECT_EQ(t.Version(), seen) << "nothing moved since";
  // An object read while on its own, hung under a parent whose pose is stale, follows that parent's moves.
  Object* other = Object::Create("other");
  other->GetTransform().SetLocalPosition({0, 0, 1});
  EXPECT_EQ(other->GetTransform().Position(), glm::vec3(0, 0, 1));
  root->GetTransform().SetLocalPosition({5, 0, 0});
  // False keeps the local position, so (0, 0, 1) is now measured from mid. With the root at x 7
  // and scale 2, that gives (7, 6, 2).
  other->SetParent(mid, false);
  root->GetTransform().SetLocalPosition({7, 0, 0});
  EXPECT_EQ(other->GetTransform().Position(), glm::vec3(7, 6, 2));
  EXPECT_EQ(t.Position(), glm::vec3(7, 6, 0));
  EXPECT_NE(t.Version(), seen);
}

// Interfaces that sit at different offsets inside their components, for the remembered casts.
struct Hearing {
  virtual ~Hearing() = default;
  virtual int Heard() const = 0;
};
// Its virtual table pointer and doubles push the Component part of RightEar away from the object's
// start, so an offset remembered for LeftEar would be wrong there.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {};
};
struct LeftEar : Component, Hearing {
  int Heard() const override { return 1; }
};
struct RightEar : Padding, Component, Hearing {  // its Component part does not start the object
  int Heard() const override { return 2; }
};

TEST_F(ObjectTest, ComponentsFoundByCppTypeGiveTheSameObjectAsACast) {
  Object* o = Object::Create("ears");
  o->AddComponent<Recorder>();
  auto* right = o->AddComponent<RightEar>();
  auto* left = o->AddComponent<LeftEar>();
  for (int round = 0; round < 3; ++round) {  // the first round casts, the others remember
    std::vector<int> heard;
    for (auto& c : o->Components()) {
      EXPECT_EQ(ComponentAs<Hearing>(c.get()), dynamic_cast<Hearing*>(c.get())) << c->Type().fullName;
      EXPECT_EQ(ComponentAs<Padding>(c.get()), dynamic_cast<Padding*>(c.get())) << c->Type().fullName;
      if (auto* h = ComponentAs<Hearing>(c.get())) heard.push_back(h->Heard());
    }
    // RightEar was added before LeftEar, hence 2 then 1. Recorder has no Hearing part, so a failed
    // cast must be remembered as null as well.
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(o->GetComponent<LeftEar>(), left);
    EXPECT_EQ(o->GetComponent<RightEar>(), right);
    EXPECT_EQ(o->GetComponents<RightEar>(), std::vector<RightEar*>{right});
    EXPECT_EQ(o->GetComponent<Recorder>()->label, "r");
  }
}

TEST_F(ObjectTest, EulerAnglesReadBackInRange) {
  for (glm::vec3 e :
       {glm::vec3(10, 20, 30), glm::vec3(-30, 0, 0), glm::vec3(0, 370, 0), glm::vec3(45, 200, 350)}) {
    Object* o = Object::Create("e");
    o->GetTransform().SetLocalEulerAngles(e);
    glm::vec3 back = o->GetTransform().LocalEulerAngles();
    glm::quat q1 = EulerToQuat(e), q2 = EulerToQuat(back);
    // The angles may differ from those set, since -30 has to come back as something in range, such
    // as 330. The rotations are compared instead, and abs is needed because q and -q are the same
    // rotation.
    EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1, 1e-4) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0);
      EXPECT_LT(back[i], 360);
    }
  }
}

TEST_F(ObjectTest, BackgroundLoadHoldsAtNineTenths) {
  int built = 0;
  SceneManager::RegisterScene("Map", 2, [&](Scene&) {
    ++built;
    Object::Create("MapRoot");
  });
  auto op = SceneManager::LoadSceneAsync("Map");
  ASSERT_TRUE(op);
  // Set before the first frame, or the load could finish at once. While it is false, progress
  // stops at 0.9 and the scene's builder does not run.
  op->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(built, 0);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Map");
  EXPECT_NE(Object::Find("MapRoot"), nullptr);
  // An unknown scene name is reported by the return value, not by an exception.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

}  // namespace
