/*
 * Drives object pools through whole cycles of taking and returning copies, on a simulated engine
 * whose frames the tests run by hand. A pool keeps waiting copies as children of its node, hands
 * them out, and takes them back singly, all at once or after a delay. PooledObject carries the
 * return event and the timer of one copy. The containers at the end find pools by prefab name or
 * by key and report mistakes to the console.
 */
#include <gmock/gmock.h>

#include "foundation/pools/object_pool_container.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PoolTest : public test::EngineFixture {
protected:
    // The template's scale, position and rotation all differ from the defaults, so a copy that was
    // merely reset to defaults would fail the checks below.
    PoolTest() {
        Templates::Register("Missiles/Arrow", [](GameObject& arrow) {
            arrow.SetLocalScale(2);
            arrow.SetLocalPosition({0, 1, -2});
            arrow.SetLocalEulerAngles({30, 0, 0});
        });
    }

    ObjectPool& MakePool(int count) {
        ObjectPool& pool = GameObject::Create("Pool").Add<ObjectPool>(Templates::Get("Missiles/Arrow"), count);
        // Tests read the pool's children right after this, so a frame has to pass first for the
        // pool to be filled.
        RunFrames();
        return pool;
    }
};

TEST_F(PoolTest, HandsOutTheLastPooledFirstAndThenGrows) {
    ObjectPool& pool = MakePool(2);
    const std::vector<GameObject*> waiting = pool.Node().Children();
    EXPECT_EQ(&pool.GetObject(), waiting[1]);
    // Passing false hands the copy out still inactive. It counts as taken all the same, which is
    // why ActiveCount ends at 3.
    EXPECT_EQ(&pool.GetObject(false), waiting[0]);
    EXPECT_TRUE(waiting[1]->IsActiveInHierarchy());
    EXPECT_FALSE(waiting[0]->IsActive());
    // Both waiting copies are gone by now, so this one is new. Taken copies have no parent.
    EXPECT_EQ(pool.GetObject().Parent(), nullptr);
    EXPECT_EQ(pool.ActiveCount(), 3u);
}

TEST_F(PoolTest, ACopyComesBackAsItWasTakenWithNoListenersOrLease) {
    ObjectPool& pool = MakePool(1);
    GameObject& arrow = pool.GetObject();
    const Vector3 takenAt = arrow.Position();
    const Quaternion takenRotation = arrow.LocalRotation();
    // The lease covers one use of the copy: it turns empty on return, although the object itself
    // lives on and is handed out again.
    const Ref<GameObject> lease = Leased(arrow);
    int returns = 0;
    arrow.Get<PooledObject>().OnReturn.Subscribe(lease, [&](GameObject&) { ++returns; });
    // This owner never ends, so the listener can go away only because the return clears it. The
    // last return below leaves the count at 2, one call for each listener.
    arrow.Get<PooledObject>().OnReturn.Subscribe(Owner::Forever(), [&](GameObject&) { ++returns; });
    arrow.SetPosition({1, 2, 3});
    arrow.SetLocalEulerAngles({0, 90, 0});
    arrow.SetLocalScale(5);

    pool.ReturnObject(arrow);
    // Returning a copy that is already back does nothing: it must not wait in the pool twice, or
    // two callers would get the same object.
    pool.ReturnObject(arrow);
    EXPECT_EQ(pool.InactiveCount(), 1u);
    ASSERT_EQ(&pool.GetObject(), &arrow);
    EXPECT_FALSE(lease);
    EXPECT_EQ(takenAt, Vector3(0, 1, -2));
    EXPECT_EQ(arrow.Position(), takenAt);
    EXPECT_EQ(arrow.LocalRotation(), takenRotation);
    // Guards the check above it: the rotation is really tilted, so equality isn't met by two
    // identity rotations.
    EXPECT_NE(arrow.Forward(), kForward);
    EXPECT_EQ(arrow.LocalScale(), Vector3(2));
    pool.ReturnObject(arrow);
    EXPECT_EQ(returns, 2);
}

TEST_F(PoolTest, AListenerThatTakesACopyKeepsIt) {
    ObjectPool& pool = MakePool(0);
    Ref<GameObject> next;
    pool.GetObject().Get<PooledObject>().OnReturn.Subscribe(pool,
                                                            [&](GameObject&) { next = Leased(pool.GetObject()); });
    // The listener takes a copy while the pool is still returning the others. That copy must stay
    // out, or ReturnAll would undo what the listener just did.
    pool.ReturnAll();
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(pool.ActiveCount(), 1u);
}

TEST_F(PoolTest, CopiesComeBackInAnyOrderEachOnce) {
    ObjectPool& pool = MakePool(0);
    std::vector<GameObject*> out;
    int returns = 0;
    for (int i = 0; i < 6; ++i) {
        out.push_back(&pool.GetObject());
        out.back()->Get<PooledObject>().OnReturn.Subscribe(Owner::Forever(), [&](GameObject&) { ++returns; });
    }
    // Copy 5 is named twice, so four copies come back and 2 and 4 stay out. ReturnAll then adds
    // their two calls, and the count reaches 6 rather than 7.
    for (const int i : {1, 5, 0, 3, 5}) pool.ReturnObject(*out[i]);
    EXPECT_EQ(pool.ActiveCount(), 2u);
    EXPECT_TRUE(out[2]->IsActive() && out[4]->IsActive());
    pool.ReturnAll();
    EXPECT_EQ(returns, 6);
    EXPECT_EQ(pool.ActiveCount(), 0u);
    EXPECT_EQ(pool.InactiveCount(), 6u);
}

TEST_F(PoolTest, ATimedReturnBelongsToOneUse) {
    ObjectPool& pool = MakePool(1);
    PooledObject& arrow = pool.GetObject().Get<PooledObject>();
    arrow.ReturnAfter(1);
    arrow.Return();
    // The pool holds one copy, so this is the same arrow in a new use. The one-second timer of the
    // former use must not end it during the next two seconds.
    pool.GetObject();
    RunFor(2);
    arrow.ReturnAfter(2);
    RunFor(1.9);
    EXPECT_TRUE(arrow.Node().IsActive());
    RunFor(0.2);
    EXPECT_FALSE(arrow.Node().IsActive());
}

TEST_F(PoolTest, SurvivesForeignAndDestroyedCopies) {
    ObjectPool& pool = MakePool(0);
    ObjectPool& other = MakePool(0);
    const Ref<GameObject> stray = pool.GetObject();
    GameObject& kept = pool.GetObject();
    // The wrong pool destroys the copy instead of keeping it, so its own pool still lists a copy
    // that is gone. ReturnAll meets that entry and logs the second message.
    other.ReturnObject(*stray);
    EXPECT_FALSE(stray);
    pool.ReturnAll();
    EXPECT_THAT(console.Text(), HasSubstr("Arrow was returned to a pool it wasn't spawned from! Destroying.\n"
                                          "Returning null object to the pool of Arrow!\n"));
    EXPECT_EQ(pool.ActiveCount(), 0u);
    // This copy is waiting in the pool when it is destroyed, so the next GetObject has to pass
    // over it and give a living one.
    kept.Destroy();
    EXPECT_TRUE(pool.GetObject().IsAlive());
}

TEST_F(PoolTest, ContainersFindPoolsByNameAndByKeyAndReportMistakes) {
    GameObject& root = GameObject::Create("Pools");
    auto& byName = root.Add<ObjectPoolContainer>(std::vector<ObjectPoolRec>{{Templates::Get("Missiles/Arrow"), 1}});
    ObjectPoolContainerExImpl<int> byKey(root, byName, "monsters");
    byKey.Init();
    // A second Init changes nothing: no error is logged for it below.
    byKey.Init();
    byKey.CreatePool(7, "Missiles/Arrow", 0);
    // The name is answered by the wrapped container and the key by a pool of its own, as the two
    // paths show. One ReturnAll brings both copies home.
    GameObject* taken[] = {byKey.GetObject("Arrow"), byKey.GetObjectEx(7)};
    byKey.ReturnAll();
    EXPECT_EQ(taken[0]->Path(), "Pools/Pool_Arrow/Arrow");
    EXPECT_EQ(taken[1]->Path(), "Pools/monsters_pool/Pool_7/Arrow");

    EXPECT_FALSE(byKey.HasPool("Axe"));
    EXPECT_EQ(byKey.GetObject("Axe"), nullptr);
    byName.CreatePool("Missiles/Axe", 1);
    // Key 7 is taken, so the second pool is refused with an error and the first stays.
    byKey.CreatePool(7, "Missiles/Arrow", 0);
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("There's no pool for prefab Axe!", "Can't create pool, prefab Missiles/Axe not found!",
                            "There is already a pool for prefab 7!"));
    EXPECT_THROW(ObjectPoolContainerExImpl<const ObjectPoolRec*>(root, nullptr, "alone").HasPool("Arrow"), Error);
}

}  // namespace
}  // namespace zarn
