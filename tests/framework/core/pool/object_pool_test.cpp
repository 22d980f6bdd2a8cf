/*
 * Checks pools that keep idle objects for reuse: Set offers an object and tells whether it was
 * kept, and Get hands idle objects back in order of arrival or makes a new one when none is left.
 * The plain pool leaves making, disposing and the steps on entry and exit to callbacks, which the
 * tests record; the other two pools work on components and scene objects. Scene tests run a frame
 * after a destruction before they look at the result. The tree tests at the end stand apart and
 * cover parent links and copying.
 */
#include "framework/core/pool/object_pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "framework/core/console_capture.h"
#include "framework/core/container/easy_tree.h"
#include "framework/core/pool/behaviour_pool.h"
#include "framework/core/pool/scene_object_pool.h"

namespace Tovaro::Orn {
namespace {

using clay::Object;
using clay::Ref;
// Compared as a whole with the logged error, so it must match the pool's text to the last
// character.
constexpr const char* kOverflow = "缓存池溢出!请检查缓存操作是否正确!";

/// A pool of numbered tokens that records what its actions saw.
struct Recorded {
  ObjectPool<int> pool;
  std::vector<int> made, disposed, entered, left;
  // Made objects are numbered from 100, so they cannot be mistaken for the small numbers the tests
  // put in.
  int next = 100;

  // The callbacks hold `this`, so a Recorded must stay where it was built; in a copy they would
  // still write to the first one's lists.
  Recorded(int capacity, int maxCapacity) : pool(capacity, maxCapacity) {
    pool.instantiateFn = [this] {
      made.push_back(next);
      return next++;
    };
    pool.disposeFn = [this](int v) { disposed.push_back(v); };
    pool.inPoolFn = [this](int v) { entered.push_back(v); };
    pool.outPoolFn = [this](int v) { left.push_back(v); };
  }
};

class PoolTest : public SceneTest {
 protected:
  ConsoleCapture console;
};

TEST_F(PoolTest, KeepsAtMostMaxCapacityAndLogsEachOverflow) {
  Recorded r(10, 20);
  int pooled = 0;
  // Set's answer adds 1 or 0. Of 25 offers 20 are kept, beyond the capacity of 10, because the
  // pool may grow to its maximum; 20 to 24 are disposed of, with one error each.
  for (int i = 0; i < 25; ++i) pooled += r.pool.Set(i);
  EXPECT_EQ(pooled, 20);
  EXPECT_EQ(r.pool.IdleCount(), 20);
  EXPECT_EQ(r.disposed, (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_EQ(console.At(clay::LogLevel::Error), std::vector<std::string>(5, kOverflow));
}

TEST_F(PoolTest, WithoutAutoExpandCapacityLimitsSilently) {
  Recorded r(2, 20);
  // Now the capacity of 2 is the limit, not the maximum of 20. The third object is disposed of
  // without an error and without the entry action.
  r.pool.AutoExpand = false;
  EXPECT_TRUE(r.pool.Set(1));
  EXPECT_TRUE(r.pool.Set(2));
  EXPECT_FALSE(r.pool.Set(3));
  EXPECT_EQ(r.disposed, std::vector<int>{3});
  EXPECT_EQ(r.entered, (std::vector<int>{1, 2}));
  EXPECT_TRUE(console.lines.empty());
}

TEST_F(PoolTest, GetReturnsIdleInArrivalOrderThenNewOnes) {
  Recorded r(10, 20);
  r.pool.Set(1);
  r.pool.Set(2);
  EXPECT_EQ(r.pool.Get(), 1);
  EXPECT_EQ(r.pool.Get(), 2);
  EXPECT_EQ(r.pool.Get(), 100) << "made new when empty";
  EXPECT_EQ(r.left, (std::vector<int>{1, 2})) << "a new object skips the out-pool action";

  // With no make action an empty pool gives a null pointer instead of failing.
  ObjectPool<std::shared_ptr<int>> bare(1, 1);
  EXPECT_EQ(bare.Get(), nullptr) << "no make action";
}

TEST_F(PoolTest, PurgeAndDisposeDisposeIdleObjectsAndDisposedPoolRefusesUse) {
  Recorded r(10, 20);
  r.pool.Set(1);
  r.pool.Set(2);
  // Purge disposes of the idle objects but leaves the pool usable: the next Get finds it empty and
  // makes 100.
  r.pool.Purge();
  EXPECT_EQ(r.disposed, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.pool.Get(), 100);

  r.pool.Set(3);
  r.pool.Dispose();
  // A second Dispose must do nothing; object 3 would otherwise be listed twice.
  r.pool.Dispose();
  EXPECT_EQ(r.disposed, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(r.pool.Get(), ObjectDisposedError);
  EXPECT_THROW(r.pool.Purge(), ObjectDisposedError);
  // Caught by hand because the message is checked too: it has to name the pool's type.
  try {
    r.pool.Set(4);
    ADD_FAILURE() << "Set on a disposed pool";
  } catch (const ObjectDisposedError& e) {
    EXPECT_NE(std::string(e.what()).find("Tovaro.Orn.ObjectPool<int>"), std::string::npos) << e.what();
  }
  r.pool.DisposeObject(5);
  EXPECT_EQ(r.disposed.back(), 5) << "DisposeObject still works";
}

struct Pooled : clay::Component {};

TEST_F(PoolTest, BehaviourPoolMakesComponentsOnItsContainerAndDestroysOnlyThem) {
  Ref<Object> container(Object::Create("Container"));
  // A maximum of one makes the second Set below dispose of its component.
  BehaviourPool<Pooled> pool(*container, nullptr, nullptr, 1, 1);
  Ref<Pooled> a = pool.Get(), b = pool.Get();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(&a->GetObject(), container.Get());
  EXPECT_EQ(&b->GetObject(), container.Get());
  EXPECT_TRUE(pool.Set(a));
  EXPECT_FALSE(pool.Set(b)) << "over the maximum: disposed of";
  // The frame lets the destruction take effect; `b` then tests false, while `a` and the container
  // they shared live on.
  Frames(1);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(container);
}

TEST_F(PoolTest, SceneObjectPoolParksObjectsInactiveAndHandsThemBackActiveWithoutParent) {
  for (bool crossScene : {false, true}) {
    SceneObjectPool pool(crossScene, "", 10, 20);
    Ref<Object> obj = pool.Get();
    ASSERT_TRUE(obj);
    EXPECT_TRUE(pool.Set(obj));
    EXPECT_FALSE(obj->ActiveSelf());
    // An idle object of a cross-scene pool hangs under a holder object, otherwise it has no
    // parent. Get must detach it in both cases.
    if (crossScene) {
      ASSERT_NE(obj->Parent(), nullptr);
      EXPECT_EQ(obj->Parent()->Name(), "[SceneObjectPool]");
    } else {
      EXPECT_EQ(obj->Parent(), nullptr);
    }
    Ref<Object> back = pool.Get();
    EXPECT_EQ(back, obj) << "crossScene " << crossScene;
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_EQ(back->Parent(), nullptr);
  }
}

TEST_F(PoolTest, SceneObjectPoolPassesOverIdleObjectsThatWereDestroyed) {
  SceneObjectPool pool(false, "", 10, 20);
  Ref<Object> gone = pool.Get();
  Ref<Object> kept = pool.Get();
  // The object to be destroyed goes in first, so Get meets it before the live one and has to pass
  // over it.
  pool.Set(gone);
  pool.Set(kept);
  Object::Destroy(gone.Get());
  Frames(1);
  EXPECT_EQ(pool.Get(), kept);
}

TEST(EasyTree, AddNodeKeepsOneEntryAndTakesOverTheParentWithoutDetaching) {
  using Tree = MVTools::EasyTree<int>;
  auto a = std::make_shared<Tree>(1), b = std::make_shared<Tree>(2), child = std::make_shared<Tree>(3);
  a->AddNode(child);
  a->AddNode(child);
  EXPECT_EQ(a->Nodes.size(), 1u);
  // Adding to a second parent changes the child's Parent but not the first parent's list, so for a
  // while the child is listed under both.
  b->AddNode(child);
  EXPECT_EQ(child->Parent.lock(), b);
  EXPECT_EQ(a->Nodes.size(), 1u) << "still listed under the old parent";
  EXPECT_TRUE(a->RemoveNode(child));
  EXPECT_FALSE(a->RemoveNode(child));
  // Removing the child from its former parent must not clear the link to the new one.
  EXPECT_EQ(child->Parent.lock(), b);
}

TEST(EasyTree, CopyTreeBuildsTheSameShapeWithNewNodesSharingData) {
  using Tree = MVTools::EasyTree<std::shared_ptr<std::string>>;
  auto data = [](const char* s) { return std::make_shared<std::string>(s); };
  auto root = std::make_shared<Tree>(data("dish"));
  auto cut = std::make_shared<Tree>(data("cut")), fry = std::make_shared<Tree>(data("fry"));
  root->AddNode({cut, fry});
  cut->AddNode(std::make_shared<Tree>(data("wash")));

  // The caller makes the root of the copy with its data; CopyTree then fills in the nodes below
  // it.
  auto copy = std::make_shared<Tree>(root->Data);
  Tree::CopyTree(*root, *copy);
  ASSERT_EQ(copy->Nodes.size(), 2u);
  EXPECT_NE(copy->Nodes[0], cut);
  // Data is a shared pointer, so equality here means the same string object, not just equal text.
  EXPECT_EQ(copy->Nodes[0]->Data, cut->Data) << "data shared, not copied";
  EXPECT_EQ(copy->Nodes[1]->Data, fry->Data);
  ASSERT_EQ(copy->Nodes[0]->Nodes.size(), 1u);
  EXPECT_EQ(*copy->Nodes[0]->Nodes[0]->Data, "wash");
  EXPECT_EQ(copy->Nodes[0]->Parent.lock(), copy);
  EXPECT_EQ(root->Nodes.size(), 2u) << "the source is unchanged";
}

}  // namespace
}  // namespace Tovaro::Orn
