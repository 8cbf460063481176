/*
 * Sends mouse, finger and key input through the real event path and checks which handlers run, and
 * in what order. The scenes are JSON put together by the helpers below, whose handlers write words
 * to a shared journal; drain() returns those words and empties it, so each check sees only what
 * happened since the last one. Input is queued first and takes effect as frames pass, which is why
 * a test settles or advances the clock before it drains. The driver clicks by name and gives a
 * reason when it refuses, whereas a tap goes to a point and hits whatever is there.
 */
#include "UiSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

using namespace engine;
using uitest::canvasScene;
using uitest::drain;
using uitest::UiScene;

namespace {

// An object with a rect of 100 x 100 at an anchored position, an image and extra components.
std::string element(const std::string& name, int x, int y, const std::string& components,
                    const std::string& children = "") {
    // The parts are joined without escaping: components and children must be finished JSON, with
    // commas between the items but none in front.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]}}, {"type": "Image"})" +
           (components.empty() ? "" : ", " + components) + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

// The click calls OnClickBtn of the Probe on "Screen", which shows up in the journal as
// "click(arg)".
std::string button(const std::string& arg) {
    return R"({"type": "Button", "fields": {"onClick": [{"object": "Screen", "method": "Probe.OnClickBtn", "arg": ")" +
           arg + R"("}]}})";
}

// The kind is both the name of the event and the word noted, so the journal reads as the list of
// events.
std::string note(const char* kind) {
    return std::string("\"") + kind + R"(": [{"object": "Screen", "method": "Probe.Note", "arg": ")" + kind +
           "\"}]";
}

// An event trigger noting every kind of pointer event.
const std::string kAllTriggers = std::string(R"({"type": "EventTrigger", "fields": {)") +
                                 note("pointerEnter") + "," + note("pointerExit") + "," +
                                 note("pointerDown") + "," + note("pointerUp") + "," + note("pointerClick") +
                                 "," + note("beginDrag") + "," + note("drag") + "," + note("endDrag") + "}}";

// at(0) throws when the component is missing, so a wrong scene fails the test with a clear error
// instead of reading past an empty list.
Button& buttonOf(SceneObject& o) {
    return *o.getComponents<Button>().at(0);
}
RectTransform& rectOf(SceneObject& o) {
    return *o.getComponents<RectTransform>().at(0);
}

}  // namespace

TEST_F(UiScene, NothingHiddenOrInactiveTakesAClick) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& panel, SceneObject& close)> change;
        bool fires;
        const char* refusal;  // what the driver says, "" when it clicks
    };
    // Each row changes the panel or the button in one way. A scale of 0 on one axis is enough to
    // hide, and a state of the parent counts for the button inside it.
    const Case cases[] = {
        {"shown", [](SceneObject&, SceneObject&) {}, true, ""},
        {"parent scale 0",
         [](SceneObject& p, SceneObject&) {
             p.transform().setLocalScale({0, 0, 0});
         },
         false, "hidden (scale 0 on \"Panel\")"},
        {"parent scale 0 on y only",
         [](SceneObject& p, SceneObject&) {
             p.transform().setLocalScale({1, 0, 1});
         },
         false, "hidden"},
        {"parent inactive", [](SceneObject& p, SceneObject&) { p.setActive(false); }, false, "inactive"},
        {"button disabled", [](SceneObject&, SceneObject& c) { buttonOf(c).setEnabled(false); }, false,
         "no enabled button"},
        {"not interactable", [](SceneObject&, SceneObject& c) { buttonOf(c).setInteractable(false); }, false,
         "not interactable"},
        {"zero width", [](SceneObject&, SceneObject& c) { rectOf(c).setWidth(0); }, false, "zero size"},
    };
    for (const auto& c : cases) {
        load(canvasScene(element("Panel", 0, 0, "", element("close", 10, 10, button("close")))));
        // The point is taken before the change, because a button with no size or scale may no
        // longer give a usable one.
        const Vec2 at = centre("close");
        c.change(obj("Panel"), obj("close"));
        driver().tap(at);  // a real tap where the button is (or was)
        settle();
        EXPECT_EQ(drain(), c.fires ? "click(close)" : "") << c.what;
        // The same state is tried by name: the driver must refuse for the expected reason, and the
        // second drain below shows that a refused click sends nothing.
        const std::string refused = driver().click("close");
        if (*c.refusal) {
            EXPECT_NE(refused.find(c.refusal), std::string::npos) << c.what << ": " << refused;
        } else {
            EXPECT_EQ(refused, "") << c.what;
        }
        settle();
        EXPECT_EQ(drain(), c.fires ? "click(close)" : "") << c.what;
    }
}

TEST_F(UiScene, EndOfEditArrivesBeforeTheClickOfTheButtonThatTookTheFocus) {
    load(canvasScene(element("Email", 0, 200, R"({"type": "InputField", "fields": {
                         "onValueChanged": [{"object": "Screen", "method": "Probe.Note", "arg": "changed"}],
                         "onEndEdit": [{"object": "Screen", "method": "Probe.Note", "arg": "endEdit"}]}})") +
                     "," + element("login", 0, -200, button("login"))));
    auto& field = get<InputField>("Email");
    std::string accepted;
    field.addEndEditListener([&](const std::string& text) { accepted = text; });

    ASSERT_EQ(driver().type("Email", "a@b.co"), "");
    settle();
    EXPECT_TRUE(field.isFocused());
    // The whole text arrives as one change, not as one for each character.
    EXPECT_EQ(drain(), "changed");

    ASSERT_EQ(driver().click("login"), "");
    // The press takes the focus and ends the edit, and the click follows only with the release a
    // frame later. A click handler can therefore rely on the accepted text, as a login button
    // needs.
    clock.advanceFrames(1);  // the press
    EXPECT_EQ(drain(), "endEdit") << "the edit ends during the press";
    EXPECT_EQ(accepted, "a@b.co");
    EXPECT_FALSE(field.isFocused());
    clock.advanceFrames(1);  // the release
    EXPECT_EQ(drain(), "click(login)");

    // A press on nothing ends an edit too; a press on the field itself keeps it.
    driver().type("Email", "x");
    settle();
    // Throws away the "changed" of the typing, so that the next check covers the tap on the field
    // alone.
    drain();
    driver().tap(centre("Email"));
    settle();
    EXPECT_EQ(drain(), "");
    driver().tap({5, 5});
    settle();
    EXPECT_EQ(drain(), "endEdit");
}

TEST_F(UiScene, TheMouseCountsAsOneTouchOnItsPressHoldAndReleaseFrames) {
    load(canvasScene(element("plus", 0, 0, button("plus"))));
    Input& in = facilities.input();
    std::vector<int> counts;
    std::vector<std::string> phases;
    // A click handler that acts only with exactly one touch, as the table buttons do.
    get<Button>("plus").addClickListener(
        [&] { uitest::journal().push_back("touches=" + std::to_string(Input::current().touchCount())); });
    // Reads the input after the frame has run, so each entry shows what that frame's handlers
    // could see.
    auto frame = [&] {
        clock.advanceFrames(1);
        counts.push_back(in.touchCount());
        phases.push_back(in.touchCount() ? std::to_string(static_cast<int>(in.touch(0).phase)) : "-");
    };
    in.mouseDown(centre("plus"));
    frame();
    frame();
    // Three units of movement are enough for the phase "moved", but too few to turn the press into
    // a drag, so the click still comes.
    in.mouseMove(centre("plus") + Vec2{3, 0});
    frame();
    in.mouseUp();
    frame();
    frame();
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(phases, (std::vector<std::string>{"0", "2", "1", "3", "-"}))
        << "began, stationary, moved, ended";
    // The click runs in the release frame, where the ending touch still counts. If it were dropped
    // before the handlers run, they would see 0 touches and a button that wants exactly one would
    // ignore the click.
    EXPECT_EQ(drain(), "click(plus) touches=1");

    // A finger with the mouse held makes two; press and release queued together still take two frames.
    in.mouseDown({10, 10});
    in.touchDown(3, {50, 50});
    clock.advanceFrames(1);
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_TRUE(in.anyPressThisFrame());
    in.mouseUp();
    in.touchUp(3);
    // Down and up of finger 4 are queued together, but its up waits for the next frame, so even
    // the shortest tap is seen to begin before it ends.
    in.touchDown(4, {60, 60});
    in.touchUp(4);
    clock.advanceFrames(1);
    EXPECT_EQ(in.touchCount(), 3) << "two ending, one beginning";
    clock.advanceFrames(1);
    EXPECT_EQ(in.touchCount(), 1) << "the quick finger ends a frame later";
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
}

TEST_F(UiScene, PointerEventsFollowPressDragAndRelease) {
    load(canvasScene(element("Card", 0, 0, kAllTriggers)));
    const Vec2 c = centre("Card");

    driver().tap(c);
    settle();
    // The mouse stays over the card after the tap, which is why the next sequence starts without
    // "pointerEnter".
    EXPECT_EQ(drain(), "pointerEnter pointerDown pointerUp pointerClick");

    // A small wobble is still a click; a long move is a drag, released off the card.
    driver().drag(c, c + Vec2{6, 0}, 0.05);
    settle();
    EXPECT_EQ(drain(), "pointerDown pointerUp pointerClick");
    // 300 units lead well off the card, which is 100 wide. The pointer leaves it before the drag
    // begins, yet the drag events keep going to the card that was pressed.
    driver().drag(c, c + Vec2{300, 0}, 0.05);
    settle();
    EXPECT_EQ(drain(), "pointerDown pointerExit beginDrag drag drag drag pointerUp endDrag")
        << "up goes to the pressed card wherever the release is; no click after a drag";

    // A finger enters when it touches and exits when it lifts.
    Input& in = facilities.input();
    // The mouse was released off the card, so the enter and the exit here belong to the finger.
    in.touchDown(1, c);
    clock.advanceFrames(1);
    in.touchUp(1);
    clock.advanceFrames(1);
    EXPECT_EQ(drain(), "pointerEnter pointerDown pointerUp pointerClick pointerExit");
}

TEST_F(UiScene, TheTopmostElementTakesThePressAndSortingOrderBeatsHierarchy) {
    const std::string back = element("Back", 0, 0,
                                     R"({"type": "Canvas", "fields": {"overrideSorting": true}})"
                                     "," +
                                         button("back"));
    load(canvasScene(back + "," + element("Front", 20, 0, button("front"))));
    // Back covers -50 to 50 and Front -30 to 70 around the canvas centre, so a point at 10 lies on
    // both and the order alone decides.
    driver().tap(centre("Back") + Vec2{10, 0});
    settle();
    EXPECT_EQ(drain(), "click(front)") << "later in the hierarchy draws on top";

    // Works because Back has a canvas of its own with overrideSorting; order 2 lifts it above
    // Front although Front comes later in the hierarchy.
    get<Canvas>("Back").setSortingOrder(2);
    driver().tap(centre("Back") + Vec2{10, 0});
    settle();
    EXPECT_EQ(drain(), "click(back)");

    // An image without any handler blocks what lies beneath (a modal).
    load(canvasScene(element("ok", 0, 0, button("ok")) + "," + element("Modal", 0, 0, "")));
    // The driver names the covering element, while the real tap below simply reaches no button.
    EXPECT_NE(driver().click("ok").find("covered by \"Canvas/Modal\""), std::string::npos);
    driver().tap(centre("ok"));
    settle();
    EXPECT_EQ(drain(), "");
    // The modal has no handler and still counts as UI under the pointer.
    EXPECT_TRUE(facilities.ui().events().isPointerOverUi(Input::kMousePointer));
    // Scale 0 takes the modal out of the way for presses too, without making it inactive.
    obj("Modal").transform().setLocalScale({0, 0, 0});
    driver().tap(centre("ok"));
    settle();
    EXPECT_EQ(drain(), "click(ok)");
}

TEST_F(UiScene, BackKeyIsPressedForOneFrameAndPauseArrivesInOrder) {
    load(canvasScene(""));
    Input& in = facilities.input();
    // One call gives a full key stroke: down in the first frame, up in the second.
    driver().back();
    clock.advanceFrames(1);
    EXPECT_TRUE(in.keyDown(KeyCode::Escape));
    clock.advanceFrames(1);
    EXPECT_FALSE(in.keyDown(KeyCode::Escape));
    EXPECT_TRUE(in.keyUp(KeyCode::Escape));

    // Notes both callbacks with a different word for each direction, so the journal shows their
    // order as well as their values.
    struct Listener : Component {
        void OnApplicationFocus(bool f) override { uitest::journal().push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { uitest::journal().push_back(p ? "pause" : "resume"); }
    };
    obj("Screen").addComponent<Listener>();
    // Pause and resume are queued together before any frame runs. All four callbacks must still
    // arrive, mirrored: the focus goes before the pause and returns after the resume.
    driver().pause();
    driver().resume();
    settle();
    EXPECT_EQ(drain(), "blur pause resume focus");
}
