// Scene objects and components: hook order, start, destroy at the end of the frame, instantiate,
// singletons, persistent objects, scene swaps and finding objects.

#include "CoreFixture.h"
#include "engine/core/Inbox.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Singleton.h"

using namespace engine;
using namespace coretest;

namespace {

// Builds small scenes from JSON or by hand, steps frames and compares the exact order of hook
// notes, so that a changed order fails even when the same hooks run. Probe notes its hooks and
// then calls Probe::onHook, through which tests act in the middle of a frame. Most effects split
// in two: enabling, disabling and lookups change inside the call, while Start waits for the next
// frame and OnDestroy, scene swaps and quitting wait for the end of the frame. This shared tree
// has a parent A with child B, and an inactive C that must get Awake but no OnEnable.
const char* kTree = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe"}],
   "children": [{"name": "B", "components": [{"type": "Probe"}]}]},
  {"name": "C", "active": false, "components": [{"type": "Probe"}]}
]})";

// Uses the default singleton rule, under which the first instance stays. It notes its hooks so
// that one wrongly run on a second copy would show up in the drained line.
class Manager : public Singleton<Manager> {
  public:
    void Awake() override { note(name() + ".Manager.Awake"); }
    void OnEnable() override { note(name() + ".Manager.OnEnable"); }
    void Start() override { note(name() + ".Manager.Start"); }
};

// Under this rule the newest instance becomes Inst and the earlier one keeps living.
class Screen : public Singleton<Screen, SingletonRule::Overwrite> {};

// A persistent service: keeps itself across loads and keeps a repeating call going.
class Keeper : public Singleton<Keeper> {
  public:
    int ticks = 0;
    void Awake() override {
        engine().dontDestroyOnLoad(&object());
        // The first tick comes after 0.1 s and then one each 0.1 s, so the counter shows whether
        // the repeating call outlives a scene change.
        invokeRepeating("Tick", 0.1, 0.1, [this] { ++ticks; });
    }
};

// Components that keep some of the per-frame hooks empty.
class FixedOnly : public Component {
  public:
    void FixedUpdate() override { note(name() + ".FixedUpdate"); }
};
class LateOnly : public Component {
  public:
    void LateUpdate() override { note(name() + ".LateUpdate"); }
};
class UpdateHidden : public Component {
  protected:
    void Update() override { note(name() + ".Update"); }
};
class ProbeChild : public Probe {};

// tickHooksOf works out at compile time which per-frame hooks a type overrides, as a bit mask.
// Overrides inherited from a base count too: ProbeChild declares nothing itself but has the two
// bits of Probe.
static_assert(tickHooksOf<Quiet>() == 0);
static_assert(tickHooksOf<FixedOnly>() == kTickFixedUpdate);
static_assert(tickHooksOf<ProbeChild>() == (kTickUpdate | kTickLateUpdate));
// An override that cannot be named from outside still counts.
static_assert(tickHooksOf<UpdateHidden>() == kTickUpdate);

// Scene files name components by string, so these types must be in the registry before a scene
// that uses them is loaded. UpdateHidden and ProbeChild are left out because the tests use them
// only from code.
struct RegisterLocalTypes {
    RegisterLocalTypes() {
        ComponentRegistry::global().add<FixedOnly>("FixedOnly");
        ComponentRegistry::global().add<LateOnly>("LateOnly");
        ComponentRegistry::global().add<Manager>("Manager");
        ComponentRegistry::global().add<Screen>("Screen");
        ComponentRegistry::global().add<Keeper>("Keeper");
    }
};

class Lifecycle : public CoreTest {
    // A member is built after the CoreTest base and before SetUp and the test body, so the names
    // are known by the first load. GoogleTest builds a new fixture for each test, so the
    // registration runs again each time.
    RegisterLocalTypes types_;
};

}  // namespace

TEST_F(Lifecycle, LoadCreatesAndEnablesInFileOrderThenStartsBeforeTheFirstUpdateOnce) {
    load("S", kTree);
    EXPECT_EQ(drain(), "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "A.Start B.Start A.Update B.Update A.LateUpdate B.LateUpdate");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "A.Update B.Update A.LateUpdate B.LateUpdate");
}

TEST_F(Lifecycle, StartRunsOnceWhenFirstEnabledOnAnActiveObject) {
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    SceneObject* c = engine.graph().findAny("C");
    c->setActive(true);
    // Activation enables the component inside the call, but its first Start waits for the next
    // frame, where it comes ahead of the Update calls.
    EXPECT_EQ(drain(), "C.OnEnable");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "C.Start A.Update B.Update C.Update A.LateUpdate B.LateUpdate C.LateUpdate");
    c->setActive(false);
    // The object is already inactive, so switching the component off gives no second OnDisable. It
    // does keep the next setActive(true) from enabling it: a component runs only when both it and
    // its object are on.
    c->getComponent<Probe>()->setEnabled(false);
    c->setActive(true);
    EXPECT_EQ(drain(), "C.OnDisable");
    c->getComponent<Probe>()->setEnabled(true);
    clock.advanceFrames(1);
    // OnEnable comes a second time but Start does not, since Start already ran in the earlier
    // frame.
    EXPECT_EQ(drain(), "C.OnEnable A.Update B.Update C.Update A.LateUpdate B.LateUpdate C.LateUpdate");
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartsInTheNextFrame) {
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    Probe::onHook = [](Probe& p, const std::string& h) {
        // The size check makes this happen once. After the addition A has two probes, so later
        // updates leave the list alone.
        if (p.name() == "A" && h == "Update" && p.object().getComponents<Probe>().size() == 1) {
            auto extra = std::make_unique<Probe>();
            // The label is set before the component is handed over, because Awake and OnEnable run
            // inside addComponent and their notes already carry it.
            extra->label = "new";
            p.object().addComponent(std::move(extra));
        }
    };
    clock.advanceFrames(1);
    // The new probe gets neither Update nor LateUpdate in the frame that made it, as its Start has
    // not run yet.
    EXPECT_EQ(drain(), "A.Update A[new].Awake A[new].OnEnable B.Update A.LateUpdate B.LateUpdate");
    clock.advanceFrames(1);
    EXPECT_EQ(drain(),
              "A[new].Start A.Update A[new].Update B.Update A.LateUpdate A[new].LateUpdate B.LateUpdate");
}

TEST_F(Lifecycle, DestroyedObjectLeavesLookupsAtOnceAndIsReleasedAtTheEndOfTheFrame) {
    load("S", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}], "children": [
        {"name": "Row1", "components": [{"type": "Probe"}], "children": [{"name": "Cell", "components": [{"type": "Probe"}]}]},
        {"name": "Row2", "components": [{"type": "Probe"}]}]}]})");
    clock.advanceFrames(1);
    drain();
    SceneObject* p = engine.find("P");
    // Handles are used for what is about to be destroyed, since they turn absent by themselves. A
    // plain pointer is enough for P, which lives through the whole test.
    Handle<SceneObject> row1 = p->child(0);
    Handle<Probe> cell = engine.find("Cell")->getComponent<Probe>();
    Probe::onHook = [&](Probe& pr, const std::string& h) {
        // Once Row1 is destroyed its handle reads absent, which also stops this hook from
        // destroying it a second time.
        if (pr.name() != "P" || h != "Update" || !row1) return;
        engine.destroy(row1.get());
        note(std::string("handle:") + (row1 ? "live" : "absent") + " cell:" + (cell ? "live" : "absent") +
             " children:" + std::to_string(p->childCount()) + " first:" + p->child(0)->name() +
             " find:" + (engine.find("Row1") ? "hit" : "none"));
    };
    clock.advanceFrames(1);
    // OnDisable for the whole subtree runs inside destroy(), before the note is written, and Row1
    // then misses its Update in the same frame. OnDestroy follows only after the last LateUpdate,
    // parent before child.
    EXPECT_EQ(
        drain(),
        "P.Update Row1.OnDisable Cell.OnDisable handle:absent cell:absent children:1 first:Row2 find:none "
        "Row2.Update P.LateUpdate Row2.LateUpdate Row1.OnDestroy Cell.OnDestroy");
    EXPECT_EQ(engine.graph().objectCount(), 2u);
}

TEST_F(Lifecycle, SiblingsDestroyedInOneFrameLeaveTheOthersInOrderAtEveryStep) {
    load("S", R"({"objects": [{"name": "List", "children": [
        {"name": "a", "components": [{"type": "Probe"}]}, {"name": "b", "components": [{"type": "Probe"}]},
        {"name": "c", "components": [{"type": "Probe"}]}, {"name": "d", "components": [{"type": "Probe"}]},
        {"name": "e", "components": [{"type": "Probe"}]}, {"name": "f", "components": [{"type": "Probe"}]}]}]})");
    clock.advanceFrames(1);
    SceneObject* list = engine.find("List");
    // Reads the list by index and adds the count, so a gap, a stale entry or a wrong count would
    // each change the text.
    auto order = [list] {
        std::string out;
        for (std::size_t i = 0; i < list->childCount(); ++i) out += list->child(i)->name();
        return out + "|" + std::to_string(list->childCount());
    };
    // A disabled hook of a row that goes sees the list as it is then.
    Probe::onHook = [&](Probe& p, const std::string& h) {
        // By the time OnDisable runs, the row has already left its parent: a sees "bcdef|5", not
        // itself among six.
        if (h == "OnDisable") note(p.name() + " sees " + order());
    };
    drain();
    SceneObject* a = list->child(0);
    SceneObject* c = list->child(2);
    SceneObject* f = list->child(5);
    engine.destroy(a);  // the first, the last and one between, with no look at the list in between
    engine.destroy(f);
    engine.destroy(c);
    EXPECT_EQ(drain(), "a.OnDisable a sees bcdef|5 f.OnDisable f sees bcde|4 c.OnDisable c sees bde|3");
    Probe::onHook = nullptr;
    EXPECT_EQ(order(), "bde|3");
    EXPECT_EQ(list->findChild("d")->siblingIndex(), 1u);
    engine.destroy(list->child(0));
    // The indexes have moved up after the first call, so this takes d and not b again: "bde"
    // becomes "de", then "e".
    engine.destroy(list->child(0));
    SceneObject* added = engine.createObject("g", list);
    EXPECT_EQ(order(), "eg|2");
    EXPECT_EQ(added->siblingIndex(), 1u);
    // "eg" becomes "ge", so the next line's child(1) is e and only g remains.
    list->child(1)->setAsFirstSibling();
    engine.destroy(list->child(1));
    EXPECT_EQ(order(), "g|1");
    EXPECT_EQ(drain(), "b.OnDisable d.OnDisable e.OnDisable");
    clock.advanceFrames(1);
    // OnDestroy follows the order of the destroy calls, not the order of the siblings.
    EXPECT_EQ(drain(), "a.OnDestroy f.OnDestroy c.OnDestroy b.OnDestroy d.OnDestroy e.OnDestroy");
    EXPECT_EQ(order(), "g|1");
}

TEST_F(Lifecycle, DestroyAfterADelayWaitsScaledTimeAndSkipsAnObjectAlreadyGone) {
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    engine.destroy(engine.find("B"), 0.5);
    engine.destroy(engine.find("A"), 1.0);
    // 0.45 s is 27 frames at 60 per second, just short of B's 0.5 s. Four more frames reach about
    // 0.517 s, which is past B's time but well before A's 1.0 s.
    clock.advanceSeconds(0.45);
    EXPECT_NE(engine.find("B"), nullptr);
    drain();
    clock.advanceFrames(4);
    EXPECT_EQ(engine.find("B"), nullptr);
    EXPECT_NE(engine.find("A"), nullptr);
    // A goes before its own delayed destroy is due. When that time comes there is nothing left to
    // destroy, and this must pass without a failure in the log.
    engine.destroy(engine.find("A"));
    clock.advanceSeconds(1.0);
    EXPECT_EQ(engine.graph().objectCount(), 1u);  // only the inactive C
    EXPECT_TRUE(log->lines().empty() || !log->contains("failed"));
}

TEST_F(Lifecycle, InstantiateAppendsLastKeepingLocalValuesAndRunsCreatedHooksInsideTheCall) {
    load("S", R"({"objects": [{"name": "List", "position": [10, 0, 0], "scale": [2, 2, 2],
                               "children": [{"name": "Header"}]}]})");
    clock.advanceFrames(1);
    const auto tpl = nlohmann::ordered_json::parse(R"({"name": "Row", "position": [1, 2, 3],
        "components": [{"type": "Probe"}], "children": [{"name": "Cell", "components": [{"type": "Probe"}]}]})");
    SceneObject* list = engine.find("List");
    SceneObject* row = engine.instantiate(tpl, list);
    // Drained before a frame is advanced, which shows that the created hooks ran inside
    // instantiate(). Start is not among them.
    EXPECT_EQ(drain(), "Row.Awake Row.OnEnable Cell.Awake Cell.OnEnable");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(list->child(1), row);
    EXPECT_EQ(row->name(), "Row");
    EXPECT_EQ(row->transform().localPosition(), Vec3(1, 2, 3));
    // The parent's scale applies before its position: 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_EQ(row->transform().position(), Vec3(12, 4, 6));
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "Row.Start Cell.Start Row.Update Cell.Update Row.LateUpdate Cell.LateUpdate");

    // This overload takes a world pose that replaces the template's own position. World x 0 under
    // a parent at 10 with scale 2 gives local x (0 - 10) / 2 = -5, and the 90 degree turn about y
    // points forward along x.
    SceneObject* placed = engine.instantiate(tpl, Vec3(0, 0, 0), Quaternion::euler(0, 90, 0), list);
    EXPECT_EQ(placed->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(placed->transform().localPosition(), Vec3(-5, 0, 0));
    EXPECT_EQ(placed->transform().forward(), Vec3(1, 0, 0));
    EXPECT_EQ(list->childCount(), 3u);
}

TEST_F(Lifecycle, MalformedTemplateInstantiatesNothingAndLogsWhy) {
    load("S", kTree);
    drain();
    // The fault sits in the child, while Row itself is valid. The call must still return null and
    // leave nothing behind: no Row under A, which keeps its one child B, and no hook run.
    const auto tpl = nlohmann::ordered_json::parse(
        R"({"name": "Row", "children": [{"name": "Cell", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(engine.instantiate(tpl, engine.find("A")), nullptr);
    EXPECT_TRUE(log->contains("template \"Row\": object \"Row/Cell\": unknown component type \"Nope\""));
    EXPECT_EQ(engine.find("A")->childCount(), 1u);
    EXPECT_EQ(drain(), "");
}

TEST_F(Lifecycle, SecondSingletonCopyDestroysItsOwnObjectAndGetsNoHook) {
    // M2 carries a Probe and a child with another, to show that the whole object goes with the
    // rejected copy. Neither probe may note a hook, not even Awake.
    load("S", R"({"objects": [
        {"name": "M1", "components": [{"type": "Manager"}]},
        {"name": "M2", "components": [{"type": "Manager"}, {"type": "Probe"}],
         "children": [{"name": "Kid", "components": [{"type": "Probe"}]}]}]})");
    EXPECT_EQ(drain(), "M1.Manager.Awake M1.Manager.OnEnable");
    ASSERT_TRUE(Manager::Inst);
    EXPECT_EQ(Manager::Inst->name(), "M1");
    // findAny() also sees inactive objects, so null here means that M2 has left the graph and is
    // not merely switched off.
    EXPECT_EQ(engine.graph().findAny("M2"), nullptr);
    EXPECT_EQ(engine.graph().findAny("Kid"), nullptr);
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "M1.Manager.Start");
    engine.destroy(engine.find("M1"));
    // Inst reads empty straight after destroy(), without waiting for the end of the frame.
    EXPECT_FALSE(Manager::Inst);
}

TEST_F(Lifecycle, OverwritingSingletonTakesOverInst) {
    load("S", R"({"objects": [{"name": "S1", "components": [{"type": "Screen"}]},
                              {"name": "S2", "components": [{"type": "Screen"}]}]})");
    ASSERT_TRUE(Screen::Inst);
    EXPECT_EQ(Screen::Inst->name(), "S2");
    // Only Inst moves to the newer copy; the older object stays in the scene and can still be
    // found.
    EXPECT_NE(engine.find("S1"), nullptr);
}

TEST_F(Lifecycle, PersistentObjectsSurviveLoadsAndAReloadedFirstSceneDoesNotDuplicateThem) {
    writeScene("First", R"({"objects": [{"name": "Root", "components": [{"type": "Keeper"}],
                                         "children": [{"name": "Service"}]},
                                        {"name": "Local", "components": [{"type": "Probe"}]}]})");
    writeScene("Second", R"({"objects": [{"name": "Other"}]})");
    ASSERT_EQ(engine.loadSceneNow("First"), "");
    Handle<Keeper> keeper = Keeper::Inst;
    clock.advanceSeconds(1.0);
    const int ticks = keeper->ticks;
    // Ten ticks fit in one second, but summed frame times may fall just short of the last one, so
    // nine are enough.
    EXPECT_GE(ticks, 9);
    drain();

    engine.loadScene("Second");
    clock.advanceFrames(1);
    // The request is carried out at the end of the frame, so Local still gets its full Update and
    // LateUpdate before it is taken down. Keeper's object is not part of that.
    EXPECT_EQ(drain(), "Local.Update Local.LateUpdate Local.OnDisable Local.OnDestroy");
    EXPECT_EQ(engine.activeSceneName(), "Second");
    EXPECT_NE(engine.find("Service"), nullptr);
    EXPECT_NE(engine.find("Other"), nullptr);
    clock.advanceSeconds(0.5);
    EXPECT_GE(keeper->ticks, ticks + 5);

    // Loading First again creates a second Root with its own Keeper. The singleton rule then
    // removes that copy, while Local, which is not persistent, comes back as usual.
    engine.loadScene("First");
    clock.advanceFrames(1);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Keeper::Inst, keeper);
    std::size_t roots = 0;
    for (const auto* list : {&engine.graph().sceneRoots(), &engine.graph().persistentRoots()}) {
        // The comparison adds 0 or 1. Both root lists are counted, because the survivor is among
        // the persistent roots and a duplicate would be among the scene roots.
        for (const auto& r : *list) roots += r->name() == "Root";
    }
    EXPECT_EQ(roots, 1u);
    EXPECT_NE(engine.find("Local"), nullptr);
    EXPECT_EQ(engine.find("Other"), nullptr);
}

TEST_F(Lifecycle, SceneLoadHappensAtTheEndOfTheFrameAndTheLastRequestWins) {
    writeScene("X", R"({"objects": [{"name": "X", "components": [{"type": "Probe"}]}]})");
    writeScene("Y", R"({"objects": [{"name": "Y", "components": [{"type": "Probe"}]}]})");
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    Probe::onHook = [&](Probe& p, const std::string& h) {
        if (p.name() == "A" && h == "Update") {
            engine.loadScene("X");
            engine.loadScene("Y");
            // loadScene() only records the request, so the active scene is still S even after two
            // calls.
            note("after:" + engine.activeSceneName());
        }
    };
    clock.advanceFrames(1);
    // X is never built, as no hook of its probe appears. In the old scene the disabling is
    // finished before the first OnDestroy, and C has no OnDisable since it was never enabled. Y is
    // created in this same frame but starts in the next.
    EXPECT_EQ(drain(),
              "A.Update after:S B.Update A.LateUpdate B.LateUpdate A.OnDisable B.OnDisable "
              "A.OnDestroy B.OnDestroy C.OnDestroy Y.Awake Y.OnEnable");
    EXPECT_EQ(engine.activeSceneName(), "Y");
    EXPECT_TRUE(log->contains("scene load \"X\" replaced by \"Y\""));
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "Y.Start Y.Update Y.LateUpdate");
}

TEST_F(Lifecycle, GlobalFindSeesActiveObjectsOfAnyScaleInSceneThenPersistentOrder) {
    load("S", R"({"objects": [
        {"name": "Keep"},
        {"name": "Screen", "scale": [0, 0, 0], "children": [{"name": "Title"}, {"name": "Twin"}]},
        {"name": "Off", "active": false, "children": [{"name": "Hidden"}]},
        {"name": "Twin", "tag": "second"}]})");
    engine.dontDestroyOnLoad(engine.find("Keep"));
    // Now three objects are called Twin: a child of Screen, a scene root tagged "second" and this
    // persistent one. It came first in the file, so finding it last shows that scene objects are
    // searched before persistent ones.
    engine.find("Keep")->setName("Twin");
    EXPECT_EQ(engine.find("Title")->parent()->name(), "Screen");
    // The child wins over the root of the same name because Screen's subtree is searched before
    // the next root. Screen's zero scale does not hide it.
    EXPECT_EQ(engine.find("Twin")->parent()->name(), "Screen");
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.find("Off"), nullptr);
    SceneObject* off = engine.graph().findAny("Off");
    // Inactive objects are left out only by the global search by name. Looking below a known
    // object, or by full path, still reaches them.
    EXPECT_EQ(off->findChild("Hidden")->name(), "Hidden");
    EXPECT_EQ(engine.findPath("Screen/Title"), engine.find("Title"));
    EXPECT_EQ(engine.findPath("Off/Hidden"), off->child(0));
    EXPECT_EQ(engine.find("Screen")->child(1)->name(), "Twin");
    // An index past the last child gives null, so callers can probe without checking the count
    // first.
    EXPECT_EQ(engine.find("Screen")->child(2), nullptr);
    engine.destroy(engine.find("Screen"));
    EXPECT_EQ(engine.find("Twin")->tag(), "second");
}

TEST_F(Lifecycle, FrameHooksReachTheComponentsThatHaveThemInCreationOrderHoweverTheyWereAdded) {
    load("S", R"({"objects": [
        {"name": "A", "components": [{"type": "Quiet"}, {"type": "FixedOnly"}, {"type": "LateOnly"}]},
        {"name": "B", "components": [{"type": "Quiet"}]}]})");
    SceneObject* c = engine.createObject("C");
    c->addComponent(std::make_unique<UpdateHidden>());  // its type is not known here: every hook is called
    c->addComponent<FixedOnly>();
    // Advancing by exactly one step length makes one fixed step due in each frame, so FixedUpdate
    // appears once per component. The first frame also absorbs the starts.
    const double step = engine.time().fixedDelta();
    clock.advanceFrames(1, step);
    drain();
    clock.advanceFrames(1, step);
    EXPECT_EQ(drain(), "A.FixedUpdate C.FixedUpdate C.Update A.LateUpdate");
    // The last component with a hook goes, another one comes: the object's hooks follow.
    engine.destroy(engine.find("A")->getComponent<LateOnly>());
    // B had only a Quiet component and so no per-frame hooks. The note must move from A to B,
    // which fails if an object's hooks are worked out only once.
    engine.find("B")->addComponent<LateOnly>();
    clock.advanceFrames(1, step);
    EXPECT_EQ(drain(), "A.FixedUpdate C.FixedUpdate C.Update B.LateUpdate");
}

TEST_F(Lifecycle, ThePoseStampChangesWithTheObjectItsAncestorsAndItsParentOnly) {
    load("S", R"({"objects": [
        {"name": "Top", "children": [{"name": "Mid", "children": [{"name": "Leaf"}, {"name": "Other"}]}]},
        {"name": "Away"}]})");
    Transform& leaf = engine.find("Leaf")->transform();
    std::uint64_t last = leaf.poseStamp();
    // Compares the stamp with the one from the last call and then stores the new one. Each check
    // therefore covers just the changes since the check before it.
    auto changed = [&] {
        const std::uint64_t now = leaf.poseStamp();
        const bool moved = now != last;
        last = now;
        return moved;
    };
    // A stamp is never 0, so 0 can stand for a pose not seen yet.
    EXPECT_NE(last, 0u);
    (void)leaf.position();
    EXPECT_FALSE(changed()) << "reading";
    engine.find("Other")->transform().setLocalPosition({1, 0, 0});
    engine.find("Away")->transform().rotate({0, 1, 0}, 30);
    EXPECT_FALSE(changed()) << "a sibling, another tree";
    leaf.setLocalScale({2, 2, 2});
    EXPECT_TRUE(changed()) << "itself";
    engine.find("Top")->transform().rotate({0, 1, 0}, 30, Space::World);
    EXPECT_TRUE(changed()) << "the top";
    engine.find("Mid")->transform().setLocalPosition({0, 0, 1});
    EXPECT_TRUE(changed()) << "the parent";
    // With false the local values are kept, so Leaf gets a new world pose from Away, which was
    // turned by 30 degrees above.
    engine.find("Mid")->setParent(engine.find("Away"), false);
    EXPECT_TRUE(changed()) << "the parent's new parent";
    // Top is no longer an ancestor, so moving it must leave Leaf's stamp alone; a link left from
    // the old parent would show here.
    engine.find("Top")->transform().setLocalPosition({5, 0, 0});
    EXPECT_FALSE(changed()) << "the old top";
    engine.find("Away")->transform().resetRotation();
    EXPECT_TRUE(changed()) << "the new top";
}

TEST_F(Lifecycle, ReparentingKeepsWorldOrLocalValuesAndOrdersSiblings) {
    load("S", R"({"objects": [
        {"name": "Hand", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        {"name": "Card", "position": [1, 1, 1]},
        {"name": "Row", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]})");
    SceneObject* card = engine.find("Card");
    // By default the world pose is kept, so the local values are worked out anew: under a hand of
    // scale 2 the card's local scale becomes 0.5.
    card->setParent(engine.find("Hand"));
    EXPECT_EQ(card->transform().position(), Vec3(1, 1, 1));
    EXPECT_EQ(card->transform().lossyScale(), Vec3(1, 1, 1));
    card->setParent(nullptr, false);
    EXPECT_EQ(card->transform().position(), card->transform().localPosition());
    card->setParent(engine.find("Hand"), false);
    // The 0.5 from the first reparenting has survived both moves made with false, which change the
    // world values and leave the local ones.
    EXPECT_EQ(card->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    SceneObject* row = engine.find("Row");
    row->child(0)->setAsLastSibling();
    // After the line above the order is "bca", so child(0) is b. Moving it to index 1 gives "cba".
    row->child(0)->setSiblingIndex(1);
    std::string order;
    for (auto* c : row->children()) order += c->name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(row->findChild("a")->siblingIndex(), 2u);
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    Probe::onHook = [](Probe& p, const std::string& h) {
        // Probe notes the hook before it calls onHook, so "A.Update" is still in the line. The
        // failure ends that one call: B's Update and A's own LateUpdate follow in the same frame.
        if (p.name() == "A" && h == "Update") throw std::runtime_error("boom");
    };
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "A.Update B.Update A.LateUpdate B.LateUpdate");
    EXPECT_TRUE(log->contains("Probe.Update on \"A\" failed: boom"));
}

// Game code may throw anything; whatever it throws ends that call only, and the frame goes on.
TEST_F(Lifecycle, AnythingThrownFromEngineDrivenCodeIsLoggedAndTheFrameGoesOn) {
    load("S", kTree);
    Component& a = *engine.find("A")->getComponent<Probe>();
    MainThreadEvent<> event;
    event.add(&a, "Raised", [] { throw 7; });
    // Each entry pairs a part of the expected log line with a way to start the failing code. An
    // int is thrown because it does not derive from std::exception, so a handler for that type
    // alone would let it through. The phase hook is not removed and goes on throwing in the later
    // rounds too.
    const std::vector<std::pair<std::string, std::function<void()>>> throwers = {
        {"delayed call \"Tick\" on \"A\" failed", [&] { a.invoke("Tick", 0, [] { throw 7; }); }},
        {"phase hook failed", [&] { engine.addPhaseHook(Phase::Update, [] { throw 7; }); }},
        {"main-thread work failed", [] { Inbox::main().post(InboxChannel::App, [] { throw 7; }); }},
        {"failed in its wait condition",
         [&] { a.startCoroutine([]() -> Routine { co_await WaitUntil([]() -> bool { throw 7; }); }()); }},
        {"event subscriber \"Raised\" failed", [&] { event.raise(); }},
    };
    for (const auto& [line, start] : throwers) {
        SCOPED_TRACE(line);
        log->clear();
        start();
        // Two frames let the delayed call, hook, inbox work or coroutine fail, and their notes are
        // thrown away. The third frame must then show the normal line.
        clock.advanceFrames(2);
        drain();
        clock.advanceFrames(1);
        EXPECT_EQ(drain(), "A.Update B.Update A.LateUpdate B.LateUpdate");  // the frames go on
        EXPECT_TRUE(log->contains(line));
    }
}

TEST_F(Lifecycle, QuitRunsQuitHooksAtTheEndOfTheFrame) {
    load("S", kTree);
    clock.advanceFrames(1);
    drain();
    engine.quit();
    EXPECT_FALSE(engine.hasQuit());
    clock.advanceFrames(1);
    // C gets no quit hook because it was never active, and hasQuit() turns true only once this
    // frame is over.
    EXPECT_EQ(drain(), "A.Update B.Update A.LateUpdate B.LateUpdate A.OnApplicationQuit B.OnApplicationQuit");
    EXPECT_TRUE(engine.hasQuit());
}

namespace {

// Components reached through a second base: the cast to it moves the pointer.
struct Pointed {
    virtual ~Pointed() = default;
    int marks[3] = {1, 2, 3};
};
// Tile and Badge list the same bases in opposite order, so in one the Pointed part is moved within
// the object and in the other the Quiet part. A lookup that reused an address without adjusting it
// would fail for one of them.
class Tile : public Quiet, public Pointed {};
class Badge : public Pointed, public Quiet {};
class BigTile : public Tile {};

}  // namespace

TEST_F(Lifecycle, ComponentLookupsMatchACastOnEveryTypeAndSkipTheDestroyed) {
    load("S", R"({"objects": [{"name": "A"}]})");
    SceneObject& a = *engine.find("A");
    Probe* probe = a.addComponent<Probe>();
    Tile* tile = a.addComponent<Tile>();
    Badge* badge = a.addComponent<Badge>();
    BigTile* big = a.addComponent<BigTile>();
    // Asked twice: the second answer comes from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.getComponent<Pointed>(), static_cast<Pointed*>(tile));
        EXPECT_EQ(a.getComponent<Tile>(), tile);
        EXPECT_EQ(a.getComponent<BigTile>(), big);
        EXPECT_EQ(a.getComponent<Badge>(), badge);
        // A lookup returns the first match in the order of adding, derived types included. The
        // probe is no Quiet, so the tile is the first one here.
        EXPECT_EQ(a.getComponent<Quiet>(), static_cast<Quiet*>(tile));
        EXPECT_EQ(a.getComponent<ProbeChild>(), nullptr);
        EXPECT_EQ(a.getComponent<Component>(), probe);
        const std::vector<Pointed*> pointed = a.getComponents<Pointed>();
        EXPECT_EQ(pointed, (std::vector<Pointed*>{tile, badge, big}));
        EXPECT_EQ(a.getComponents<Tile>(), (std::vector<Tile*>{tile, big}));
    }
    // Reads real data through the returned pointer: a wrong offset would not give the 3 stored
    // there.
    EXPECT_EQ(a.getComponent<Badge>()->marks[2], 3);
    engine.destroy(tile);
    EXPECT_EQ(a.getComponent<Pointed>(), static_cast<Pointed*>(badge));
    // With the tile destroyed, the lookup passes on to the next match at once, before a frame has
    // run. BigTile derives from Tile, so it answers.
    EXPECT_EQ(a.getComponent<Tile>(), big);
    EXPECT_EQ(engine.find("A")->getComponentInChildren<BigTile>(), big);
}

TEST_F(Lifecycle, AComponentGoneBeforeItsStartNeverStartsAndAHandleTakenLateReadsAbsent) {
    load("S", R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]}]})");
    clock.advanceFrames(1);
    drain();
    // Made after this frame's starts and destroyed before its end: released while it waits to start.
    Probe::onHook = [&](Probe& p, const std::string& h) {
        if (p.name() != "A" || h != "LateUpdate") return;
        SceneObject* b = engine.createObject("B");
        b->addComponent<Probe>();
        Probe* c = engine.find("A")->addComponent<Probe>();
        // Set only after addComponent, so Awake and OnEnable are noted as plain A, and the label
        // shows from OnDisable on.
        c->label = "second";
        engine.destroy(b);
        engine.destroy(c);
    };
    clock.advanceFrames(1);
    // Cleared because the next LateUpdate of A would otherwise create and destroy another pair.
    Probe::onHook = nullptr;
    clock.advanceFrames(1);
    // No Start appears for either probe, though both were enabled. The second component's
    // OnDestroy comes before B's, although B was destroyed first.
    EXPECT_EQ(drain(),
              "A.Update A.LateUpdate B.Awake B.OnEnable A.Awake A.OnEnable B.OnDisable A[second].OnDisable "
              "A[second].OnDestroy B.OnDestroy A.Update A.LateUpdate");
    // A handle first taken on a component already destroyed (its memory not yet released) reads absent.
    Probe* first = engine.find("A")->getComponent<Probe>();
    engine.destroy(first);
    EXPECT_FALSE(Handle<Probe>(first));
    clock.advanceFrames(1);
}
