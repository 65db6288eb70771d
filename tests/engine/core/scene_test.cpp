/*
 * Pins down the order of a frame and the life of the objects in it, from creation to destruction,
 * together with parenting, searches, templates, scene loading and events. Probe and PhaseProbe
 * turn callbacks into words in a shared trace; a test acts, advances frames, then compares what
 * Take returns. Several tests change the scene from inside a callback, because the engine has to
 * cope with objects that vanish while it goes through them.
 */
#include "engine/core/scene.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

/// Reports every callback by name.
class Probe : public Component {
public:
    using Listener = std::function<void(Probe&, std::string)>;
    // The listener gets the probe itself, so a test can disable or destroy the component from
    // within its own callback.
    explicit Probe(Listener listener) : listener_(std::move(listener)) {}

private:
    void OnCreated() override { listener_(*this, "created"); }
    void OnEnabled() override { listener_(*this, "enabled"); }
    void OnStarted() override { listener_(*this, "started"); }
    void PhysicsStep() override { listener_(*this, "physics"); }
    void Update() override { listener_(*this, "update"); }
    void LateUpdate() override { listener_(*this, "late"); }
    void BeforeDraw() override { listener_(*this, "draw"); }
    void OnDisabled() override { listener_(*this, "disabled"); }
    void OnDestroyed() override { listener_(*this, "destroyed"); }
    void OnApplicationPaused(bool paused) override { listener_(*this, paused ? "paused" : "resumed"); }

    Listener listener_;
};

/// Reports the engine's own phases around the components' callbacks.
class PhaseProbe final : public System {
public:
    explicit PhaseProbe(std::shared_ptr<std::vector<std::string>> trace) : trace_(std::move(trace)) {}

private:
    void ReadInput() override { trace_->push_back("input"); }
    void DeliverContacts() override { trace_->push_back("contacts"); }
    void Layout() override { trace_->push_back("layout"); }
    void DrawWorld() override { trace_->push_back("drawn"); }

    std::shared_ptr<std::vector<std::string>> trace_;
};

struct SceneTest : test::EngineFixture {
    Probe& AddProbe(GameObject& object) {
        return object.Add<Probe>([trace = trace](Probe&, std::string what) { trace->push_back(what); });
    }

    void Note(std::string what) { trace->push_back(std::move(what)); }
    // Empties the trace while returning it, so each check sees only what has happened since the
    // last.
    Trace Take() { return std::exchange(*trace, {}); }

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();  // Shared, because probes outlive the fixture's members.
};

Trace Concatenated(Trace first, const Trace& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(SceneTest, FrameRunsItsPhasesInOrder) {
    RunFrames(1);
    Engine::Install<PhaseProbe>(trace);
    engine.SetDrawing(true);
    Probe& probe = AddProbe(GameObject::Create("A"));
    probe.StartRoutine([&]() -> Routine {
        Note("first step");
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    });
    Tweens::Progress(probe, 0, [&](float) { Note("tween"); });
    // The thread is joined before the check, yet the posted work has not run: it waits for the
    // main thread to begin its next frame.
    std::thread([&, owner = Owner(probe)] { MainThread::Post(owner, [&] { Note("posted"); }); }).join();
    // Creation, enabling and the routine's first step happen inside the calls above; OnStarted
    // waits for the first frame.
    EXPECT_THAT(Take(), ElementsAre("created", "enabled", "first step"));

    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("posted", "input", "started", "physics", "contacts", "update", "routine", "tween",
                                    "late", "layout", "draw", "drawn", "end"));

    // At scale 0 the frame goes on without physics and contacts. The routine, the tween and the
    // posted work are already finished, so they leave nothing more.
    Time::SetScale(0);
    RunFrames(2);
    const Trace still = {"input", "update", "late", "layout", "draw", "drawn"};
    EXPECT_THAT(Take(), testing::ElementsAreArray(Concatenated(still, still)));
    EXPECT_EQ(Time::DeltaTime(), 0);
}

TEST_F(SceneTest, ComponentsUpdateInTheOrderTheyWereMadeHoweverTheyComeBack) {
    std::vector<Probe*> probes;
    for (int i = 1; i <= 6; ++i) {
        probes.push_back(&GameObject::Create("Probe").Add<Probe>([trace = trace, i](Probe&, const std::string& what) {
            if (what == "update") trace->push_back(std::to_string(i));
        }));
    }
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("1", "2", "3", "4", "5", "6"));

    for (int i : {2, 4, 5}) probes[i - 1]->SetEnabled(false);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("1", "3", "6"));

    // Back out of order, and some of them again after the updates, when others are gone.
    probes[4]->SetEnabled(true);
    // Probe 5 comes back before probe 2, but updates follow the order of creation, not of
    // enabling.
    probes[1]->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("1", "2", "3", "5", "6"));
    // Acts in the late pass of one frame only: exchange hands back true the first time and false
    // from then on. That frame's updates are over by then, so the changes show in the frame after.
    GameObject::Create("Late").Add<Probe>([&, once = true](Probe&, const std::string& what) mutable {
        if (what != "late" || !std::exchange(once, false)) return;
        probes[3]->SetEnabled(true);
        probes[2]->Destroy();
        probes[0]->SetEnabled(false);
    });
    RunFrames(1);
    Take();
    probes[0]->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("1", "2", "4", "5", "6"));
}

TEST_F(SceneTest, InactiveObjectsAreCreatedButStartOnlyOnceWhenActivated) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    AddProbe(parent.AddChild("Child"));
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("created"));

    // Without game time there is no physics step, so the traces below hold no "physics" however
    // the frames fall.
    Time::SetScale(0);
    // The second round lacks "started", as that callback comes once in a component's life.
    for (const Trace& expected : {Trace{"enabled", "started", "update", "late", "draw", "disabled"},
                                  Trace{"enabled", "update", "late", "draw", "disabled"}}) {
        parent.SetActive(true);
        RunFrames(1);
        parent.SetActive(false);
        EXPECT_EQ(Take(), expected);
        // A frame with the parent inactive; anything reported in it after the first round would
        // spoil the second round's trace.
        RunFrames(1);
    }
}

TEST_F(SceneTest, AnyCallbackMayDestroyItsComponentItsObjectOrTheWholeScene) {
    const std::function<void(Probe&)> blows[] = {
        [](Probe& probe) { probe.Destroy(); },
        [](Probe& probe) { probe.Node().Destroy(); },
        [](Probe&) { Scene::Current().Unload(); },
    };
    for (const std::string when :
         {"created", "enabled", "started", "physics", "update", "late", "disabled", "destroyed"}) {
        for (const auto& blow : blows) {
            SCOPED_TRACE(when);
            const Ref child = GameObject::Create("Root").AddChild("Child");
            AddProbe(*child);
            int destroyed = 0;
            // For "created" and "enabled" the blow falls before Add returns, so the result is kept
            // as a Ref that can turn out empty.
            const Ref probe = child->Add<Probe>([&](Probe& self, std::string what) {
                EXPECT_TRUE(self.IsAlive()) << what;
                destroyed += what == "destroyed";
                if (what == when) blow(self);
            });
            RunFrames(3);
            // Brings on "disabled" and "destroyed" in the rounds where nothing else has; in others
            // the child may be gone already.
            if (child) child->Destroy();
            EXPECT_FALSE(probe);
            // Exactly one, even when the blow falls in "destroyed" itself and asks for destruction
            // again.
            EXPECT_EQ(destroyed, 1);
            EXPECT_THROW(probe->Node(), Error);
            Scene::Current().Unload();
            RunFrames(1);
            EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
        }
    }
}

TEST_F(SceneTest, OnlyRunningComponentsHearTheApplicationPauseAndOnlyWhenItChanges) {
    const auto named = [&](GameObject& object) -> Probe& {
        return object.Add<Probe>(
            [trace = trace](Probe& probe, std::string what) { trace->push_back(probe.Node().Name() + ' ' + what); });
    };
    GameObject& breaker = GameObject::Create("Breaker");
    Probe& doomed = named(GameObject::Create("Doomed"));
    // This probe is added after Doomed's, yet it must hear the pause first, or the trace would
    // hold "Doomed paused".
    breaker.Add<Probe>([doomed = Ref(doomed)](Probe&, std::string what) {
        if (what == "paused") doomed->Node().Destroy();
    });
    named(GameObject::Create("Asleep")).Node().SetActive(false);
    named(GameObject::Create("Awake"));
    RunFrames(1);
    Take();

    engine.SetApplicationPaused(true);
    // A repeated pause is no change, so it adds nothing to the trace.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_THAT(Take(), ElementsAre("Doomed disabled", "Doomed destroyed", "Awake paused", "Awake resumed"));
}

TEST_F(SceneTest, ExceptionEndsOneCallbackAndNamesItsOrigin) {
    std::string origin;
    const auto subscription = Console::Listen([&](const ConsoleMessage& message) { origin = message.trace; });
    GameObject::Create("A").Add<Probe>([](Probe&, std::string what) {
        if (what == "update") throw Error("broken");
    });
    // B's update must still run in the frame where A's throws.
    AddProbe(GameObject::Create("B"));
    RunFrames(1);
    EXPECT_THAT(Take(), testing::Contains("update"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("broken"));
    EXPECT_THAT(origin, HasSubstr("scene_test.cpp"));
}

TEST_F(SceneTest, LeasedReferenceGoesEmptyWhileThePlainOneHolds) {
    Probe& probe = AddProbe(GameObject::Create("Pooled"));
    const Ref plain = probe;
    const Ref leased = Leased(probe);
    // Ends the lease but not the component: the plain reference holds, the leased one taken
    // earlier goes empty, and one taken afterwards is good again.
    probe.Node().EndLease();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(leased);
    EXPECT_TRUE(Leased(probe));
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    GameObject& child = GameObject::Create("Child");
    child.SetPosition({0, 0, 1});

    child.SetParent(&parent, Keep::Local);
    // The child's local (0, 0, 1) is doubled by the parent's scale and turned onto the x axis by
    // its 90 degrees: 10 + 2 = 12.
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4);
    parent.Translate(kUp);
    child.SetParent(nullptr, Keep::World);
    // Without a parent, local values are world values, so the position, the direction and the
    // scale of 2 gained under the parent now sit on the child itself.
    EXPECT_LT(Distance(child.LocalPosition(), {12, 1, 0}), 1e-4);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-4);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
    // An object placed under its own child would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&parent.AddChild("Below")), Error);

    child.SetLocalEulerAngles({20, 250, 310});
    EXPECT_LT(Distance(child.LocalEulerAngles(), {20, 250, 310}), 1e-2);
}

TEST_F(SceneTest, SearchesFollowSiblingOrderAndSkipInactiveObjects) {
    GameObject& root = GameObject::Create("Root");
    Probe& deep = AddProbe(root.AddChild("A").AddChild("Deep"));
    Probe& b = AddProbe(root.AddChild("B"));
    Probe& hidden = AddProbe(root.AddChild("Hidden"));
    hidden.Node().SetActive(false);
    EXPECT_THAT(root.FindAllInChildren<Component>(), ElementsAre(&deep, &b));
    // Results come depth first in sibling order, so the hidden probe, moved to the front, leads
    // the list once inactive objects are included.
    hidden.Node().SetAsFirstSibling();
    EXPECT_THAT(root.FindAllInChildren<Probe>(Inactive::Include), ElementsAre(&hidden, &deep, &b));
    EXPECT_EQ(root.FindChild("A/Deep"), Scene::Find("Deep"));
    EXPECT_EQ(Scene::Find("Hidden"), nullptr);
}

TEST_F(SceneTest, TemplateIsWholeAndPlacedBeforeItIsEnabled) {
    Templates::Register("Props/Crate", [&](GameObject& crate) {
        crate.Add<Probe>([&](Probe& probe, std::string what) {
            if (what == "enabled")
                Note(probe.Node().Child(0).Path() + (probe.Node().Position().x == 5 ? " placed" : ""));
        });
        // Added after the probe, which can therefore see the lid in "enabled" only if enabling
        // waits until the builder has finished.
        crate.AddChild("Lid");
    });
    // The clone takes over the position as well as the child, hence two equal entries.
    Templates::Get("Props/Crate").Instantiate({5, 0, 0}, {}).Clone();
    EXPECT_THAT(Take(), ElementsAre("Crate/Lid placed", "Crate/Lid placed"));
    EXPECT_THROW(Templates::Get("../Crate"), Error);
}

TEST_F(SceneTest, LoadingReplacesAllButKeptObjectsAndCanFail) {
    SceneManager::Register("Good", [] { GameObject::Create("New"); });
    // Fails with one object already made, which must not stay behind.
    SceneManager::Register("Bad", [] { GameObject::Create("Half"), throw Error("bad scene"); });
    const Ref old = GameObject::Create("Old");
    GameObject::Create("Kept").KeepAcrossScenes();
    const auto load = [&](std::string name) {
        const auto state = SceneManager::LoadAsync(name);
        EXPECT_TRUE(RunUntil([&] { return state->isDone; }));
        return state->succeeded;
    };

    EXPECT_FALSE(load("Unknown"));
    // A name that was not registered fails without touching the current scene.
    EXPECT_TRUE(old);
    EXPECT_TRUE(load("Good"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("New"));
    EXPECT_FALSE(load("Bad"));
    EXPECT_FALSE(Scene::Find("Half"));
    EXPECT_TRUE(Scene::Find("Kept"));
    // One error comes from the unknown name and one from the scene that threw.
    EXPECT_EQ(console.TakeErrors().size(), 2u);
}

TEST_F(SceneTest, ListenersMayChangeOrDestroyTheirEvent) {
    auto event = std::make_unique<Event<int>>();
    Lifetime shortLived;
    Connection once;
    once = event->Subscribe(Owner::Forever(), [&](int) {
        Note("once");
        // Ends this listener while it is running. The "dead" one is cut off within the same
        // emission by the end of its lifetime, and the one added below is first heard at the next
        // Emit.
        once.Disconnect();
        shortLived.End();
        event->Subscribe(Owner::Forever(), [&](int) { Note("added"), event.reset(); });
    });
    event->Subscribe(shortLived, [&](int) { Note("dead"); });
    {
        ScopedConnection scoped = event->Subscribe(Owner::Forever(), [&](int) { Note("out of scope"); });
    }
    event->Emit(1);
    EXPECT_THAT(Take(), ElementsAre("once"));
    // The listener called here destroys the event in the middle of its own emission.
    event->Emit(2);
    EXPECT_THAT(Take(), ElementsAre("added"));
}

}  // namespace
}  // namespace zarn
