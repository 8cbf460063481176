/*
 * Drives the UI widgets in small scenes written as JSON and checks what they store, show and
 * report. Each test loads its scene, fetches components by object name, then changes them through
 * setters, raw mouse input or the input driver, whose queued actions need settle() before results
 * are read. Results of layout groups need a frame instead. Change events reach the Probe on
 * "Screen", which writes to the journal; drain() empties it, so a check sees only the events since
 * the last drain.
 */
#include <cmath>
#include <limits>
#include <utility>

#include "UiSceneFixture.h"
#include "engine/assets/Texture.h"
#include "engine/core/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::canvasScene;
using uitest::drain;
using uitest::UiScene;

namespace {

// The argument is fixed in the listener, so the journal gets one "slid" per event whatever the
// slider's value is. It relies on the "Screen" object that canvasScene() adds.
const char* kNoteSlid = R"([{"object": "Screen", "method": "Probe.Note", "arg": "slid"}])";

// Records every content move the scroll view makes through its hook.
class LoggingScroll : public ScrollRect {
  public:
    // Counts first and then passes the move on, so the content still scrolls as with the plain
    // base class.
    void SetContentAnchoredPosition(Vec2 p) override {
        ++moves;
        ScrollRect::SetContentAnchoredPosition(p);
    }
    int moves = 0;
};

// Reads the layout at the end of the frame, as a routine waiting for it does.
class EndOfFrameReader : public Component {
  public:
    // Has to be set before run() is started, because run() calls it unchecked and an empty
    // std::function throws.
    std::function<void()> read;
    Routine run() {
        co_await WaitEndOfFrame{};
        read();
    }
};

}  // namespace

TEST_F(UiScene, SliderHandleRectIsCurrentRightAfterEachSet) {
    load(canvasScene(R"({"name": "Slider", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 20]}}, {"type": "Image"},
        {"type": "Slider", "fields": {"maxValue": 4, "wholeNumbers": true,
                                      "handleRect": "Handle Slide Area/Handle", "onValueChanged": )" +
                     std::string(kNoteSlid) + R"(}}],
      "children": [{"name": "Handle Slide Area", "components": [{"type": "RectTransform",
                      "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
                    "children": [{"name": "Handle", "components": [
                      {"type": "RectTransform", "fields": {"sizeDelta": [20, 20]}}, {"type": "Image"}]}]}]})"));
    auto& slider = get<Slider>("Slider");
    const RectTransform* handle = slider.handleRect();
    ASSERT_NE(handle, nullptr);
    std::vector<float> xs;
    // The track is 400 wide and centred on a 1920 wide screen, so it runs from x = 760 to 1160,
    // and each of the 4 units is 100 wide: value 3 puts the handle at 760 + 300 = 1060.
    for (int i = 0; i <= 5; ++i) {
        slider.setValue(static_cast<float>(i));
        xs.push_back(handle->transform().position().x);  // no frame in between
    }
    EXPECT_EQ(xs, (std::vector<float>{760, 860, 960, 1060, 1160, 1160})) << "5 is clamped to the maximum 4";
    // Six sets give four events: 0 is already the value at the start, and 5 is clamped to the 4
    // that is stored by then.
    EXPECT_EQ(drain(), "slid slid slid slid") << "fires only when the stored value changes";
    EXPECT_FLOAT_EQ(handle->worldCorners()[1].x, 1150) << "top-left corner";

    slider.setValue(2.6f);
    EXPECT_EQ(slider.value(), 3) << "whole numbers round";
    slider.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.value(), 0);
    slider.setMaxValue(-1);
    EXPECT_EQ(slider.value(), 0) << "with max below min the value is min";
    slider.setMaxValue(4);
    drain();

    // The player presses three quarters along the track; a slide through the driver sets the value.
    facilities.input().mouseDown({760 + 300, 540});
    clock.advanceFrames(1);
    facilities.input().mouseUp();
    clock.advanceFrames(1);
    EXPECT_EQ(slider.value(), 3);
    // The driver answers with an empty string when it accepts an action and with an error text
    // otherwise; the slide itself runs in the frames that settle() advances.
    ASSERT_EQ(driver().slide("Slider", 1), "");
    settle();
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(drain(), "slid slid");
}

TEST_F(UiScene, ImageStateReadsBack) {
    facilities.assets().addSprite("sprites/dashboard/checked", Sprite{"checked", 32, 32, {}});
    facilities.assets().addMaterial("material/Shine", Material{"Shine", {{"_ShineLocation", 0}}});
    load(canvasScene(R"({"name": "Tick", "components": [{"type": "RectTransform"},
                   {"type": "Image", "fields": {"sprite": "sprites/dashboard/checked", "material": "material/Shine"}}]},
                  {"name": "Shine", "components": [{"type": "RectTransform"},
                   {"type": "Image", "fields": {"material": "material/Shine", "color": [0, 1, 0]}}]})"));
    auto& tick = get<Image>("Tick");
    EXPECT_EQ(tick.spriteName(), "checked");
    struct Fill {
        float in, out;
    };
    // Out-of-range input is clamped to 0..1, and NaN ends as 0 rather than being stored.
    for (const Fill f : {Fill{0.25f, 0.25f}, Fill{-1, 0}, Fill{2, 1}, Fill{std::nanf(""), 0}}) {
        tick.setFillAmount(f.in);
        EXPECT_EQ(tick.fillAmount(), f.out) << f.in;
    }
    tick.material()->floats["_ShineLocation"] = 0.7f;
    EXPECT_FLOAT_EQ(get<Image>("Shine").material()->floats["_ShineLocation"], 0.7f)
        << "the material is shared";
    EXPECT_EQ(get<Image>("Shine").color(), Color::bytes(0, 255, 0, 255));

    // The sprite object exists but wraps a null texture. hasSprite() therefore tells whether a
    // picture is set, and an empty name does not mean there is none.
    tick.setSprite(std::make_shared<const TextureSprite>(nullptr));
    EXPECT_TRUE(tick.hasSprite());
    EXPECT_EQ(tick.spriteName(), "") << "a picture made at run time has no name";
    tick.clearSprite();
    EXPECT_FALSE(tick.hasSprite());
}

TEST_F(UiScene, LayoutPlacesRowsInChildOrderBeforeEndOfFrameRoutines) {
    load(canvasScene(R"({"name": "List", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 0], "pivot": [0.5, 1]}},
        {"type": "VerticalLayoutGroup", "fields": {"padding": [10, 10, 20, 20], "spacing": 5,
                                                   "childControlWidth": true, "childForceExpandWidth": true}},
        {"type": "ContentSizeFitter", "fields": {"verticalFit": "preferredSize"}}]},
      {"name": "Chat", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {"childControlWidth": true, "childControlHeight": true,
                                                   "childForceExpandWidth": true}}]})"));
    const auto row = parseJson(R"({"name": "Row", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}}, {"type": "Text", "fields": {"text": "r"}}]})");
    const auto bubble = parseJson(R"({"name": "Bubble", "components": [{"type": "RectTransform"},
        {"type": "Text", "fields": {"text": "aaaa <b>bbbb</b> cccc", "fontSize": 20}}]})");
    std::vector<SceneObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(engine.instantiate(*row, &obj("List")));
    SceneObject* chat = engine.instantiate(*bubble, &obj("Chat"));

    std::vector<float> ys;
    float listHeight = 0;
    auto* reader = obj("Screen").addComponent<EndOfFrameReader>();
    // Collected inside the frame and checked after it: the values show what a routine sees at the
    // end of the very frame in which the rows are first laid out. The locals are captured by
    // reference and must live until then.
    reader->read = [&] {
        for (auto* r : rows) ys.push_back(r->getComponent<RectTransform>()->anchoredPosition().y);
        listHeight = get<RectTransform>("List").size().y;
    };
    reader->startCoroutine(reader->run());
    clock.advanceFrames(1);
    // Positions are those of the row centres, measured down from the top of the list: the first is
    // 20 + 40 / 2 = 40, the second 40 + 40 + 5 = 85.
    EXPECT_EQ(ys, (std::vector<float>{-40, -85, -130})) << "20 padding, 40 a row, 5 between";
    EXPECT_EQ(listHeight, 170) << "fitted to 20 + 3 x 40 + 2 x 5 + 20";
    const auto* first = rows[0]->getComponent<RectTransform>();
    EXPECT_EQ(first->size().x, 380) << "the width between the paddings";
    EXPECT_EQ(first->anchoredPosition().x, 200);
    // Wrapped at the 100 units it was given: "aaaa bbbb" and "cccc", two lines of 1.2 x 20.
    EXPECT_FLOAT_EQ(chat->getComponent<RectTransform>()->size().y, 48);
    EXPECT_EQ(chat->getComponent<Text>()->preferredWidth(), 140) << "14 characters of 10, tags take no room";
    // Each new string is read afresh, with markup or without.
    Text* said = chat->getComponent<Text>();
    // One Text takes all four strings in turn, so a width kept from an earlier string would show.
    // At 10 units a character, "a < b" gives 50: a lone < is counted as text and opens no tag.
    const std::pair<const char*, float> strings[] = {
        {"no tags", 70}, {"<b>bold</b>", 40}, {"a < b", 50}, {"x", 10}};
    for (const auto& [text, width] : strings) {
        said->setText(text);
        EXPECT_EQ(said->preferredWidth(), width) << text;
    }

    // rows[1] must not be used after this. The last row moves up to where the destroyed one was,
    // and the list shrinks to 20 + 2 x 40 + 5 + 20 = 125.
    engine.destroy(rows[1]);
    clock.advanceFrames(1);
    EXPECT_EQ(rows[2]->getComponent<RectTransform>()->anchoredPosition().y, -85) << "the gap closes";
    EXPECT_EQ(get<RectTransform>("List").size().y, 125);
}

TEST_F(UiScene, DropDownAddsOptionsAfterTheScenesAndShowsThePick) {
    load(canvasScene(R"({"name": "States", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Dropdown", "fields": {"options": ["Select Your State"], "captionText": "Label",
          "onValueChanged": [{"object": "Screen", "method": "Probe.Note", "arg": "picked"}]}}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})"));
    auto& states = get<Dropdown>("States");
    // New options follow the scene's own entry, so Goa is index 1 and Kerala index 2. Adding them
    // fires no event: the drain further down finds the one pick alone.
    states.addOptions({"Goa", "Kerala"});
    EXPECT_EQ(states.optionCount(), 3);
    EXPECT_EQ(states.captionText(), "Select Your State");
    ASSERT_EQ(driver().pick("States", 2), "");
    settle();
    EXPECT_EQ(states.captionText(), "Kerala");
    EXPECT_EQ(drain(), "picked");
    EXPECT_NE(driver().pick("States", 3).find("no option 3"), std::string::npos);
    states.setValue(2);
    EXPECT_EQ(drain(), "") << "no change, no event";
}

TEST_F(UiScene, ScrollViewDragsTheContentUnlessDisabled) {
    // Registered before the load, because the scene creates the component by this type name.
    ComponentRegistry::global().add<LoggingScroll>("LoggingScroll");
    load(canvasScene(R"({"name": "Scroll", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}}, {"type": "Image"},
        {"type": "LoggingScroll", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                             "horizontal": false, "movementType": "clamped", "inertia": false}}],
      "children": [{"name": "Viewport", "components": [{"type": "RectTransform",
                      "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
                    "children": [{"name": "Content", "components": [{"type": "RectTransform",
                      "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                 "sizeDelta": [0, 1000]}}]}]}]})"));
    auto& scroll = get<LoggingScroll>("Scroll");
    auto& content = get<RectTransform>("Content");
    const Vec2 c = centre("Scroll");
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "at the top";

    // The content is 1000 high in a viewport of 400, which leaves 600 to scroll. Moving it up by
    // 100 leaves 500 of those 600, and the 40 sideways is dropped because horizontal is false.
    driver().drag(c, c + Vec2{40, 100}, 0.05);
    settle();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100)
        << "follows the finger from the press, vertically only";
    EXPECT_EQ(content.anchoredPosition().x, 0);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 500.0f / 600.0f, 1e-5f);
    driver().drag(c, c - Vec2{0, 300}, 0.05);
    settle();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0) << "clamped at the top";

    scroll.setEnabled(false);
    // Taken before the ignored drag, so the final moves + 1 covers two things: the drag made no
    // call to the hook, and the set from code made exactly one.
    const int moves = scroll.moves;
    driver().drag(c, c + Vec2{0, 200}, 0.05);
    settle();
    EXPECT_EQ(content.anchoredPosition().y, 0) << "scrolling off ignores drags";
    scroll.setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600) << "code still scrolls it";
    EXPECT_EQ(scroll.moves, moves + 1) << "through the overridable hook";
}

TEST_F(UiScene, InputFieldAndToggleChangesFireOnlyWhenTheyChange) {
    load(canvasScene(R"({"name": "OTP", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "InputField", "fields": {"characterLimit": 6, "textComponent": "Shown", "placeholder": "Hint",
          "onValueChanged": [{"object": "Screen", "method": "Probe.Note", "arg": "otp"}]}}],
      "children": [{"name": "Shown", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                   {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text",
                                                    "fields": {"text": "Enter OTP"}}]}]},
      {"name": "Pass", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "InputField", "fields": {"contentType": "password", "textComponent": "Shown"}}],
       "children": [{"name": "Shown", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Sound", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [300, 0]}},
        {"type": "Image"}, {"type": "Toggle", "fields": {"isOn": true, "graphic": "Check",
          "onValueChanged": [{"object": "Screen", "method": "Probe.Note", "arg": "sound"}]}}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform"}]}]})"));
    auto& otp = get<InputField>("OTP");
    EXPECT_TRUE(get<Text>("Hint").enabled());
    otp.setText("1234567");
    EXPECT_EQ(otp.text(), "123456");
    EXPECT_EQ(get<Text>("Shown").text(), "123456");
    EXPECT_FALSE(get<Text>("Hint").enabled());
    otp.setText("123456");
    // Lowering the limit cuts the stored text at once and counts as a change. The three events are
    // the first text, this cut and the rupee text; setting "123456" again gave none.
    otp.setCharacterLimit(2);
    EXPECT_EQ(otp.text(), "12");
    otp.setText("\u20b9\u20b9\u20b9");
    EXPECT_EQ(otp.text(), "\u20b9\u20b9") << "the limit counts code points";
    EXPECT_EQ(drain(), "otp otp otp");

    auto& pass = get<InputField>("Pass");
    pass.setText("p\u00e4ss 1");
    EXPECT_EQ(pass.text(), "p\u00e4ss 1");
    // Both input fields have a child called "Shown", so the search starts below Pass. The mask has
    // one star for each of the 6 code points, although the text takes 7 bytes in UTF-8.
    EXPECT_EQ(pass.object().find("Shown")->getComponent<Text>()->text(), "******")
        << "a password shows masked";

    EXPECT_TRUE(obj("Check").activeSelf());
    driver().tap(centre("Sound"));
    settle();
    EXPECT_FALSE(get<Toggle>("Sound").isOn());
    EXPECT_FALSE(obj("Check").activeSelf());
    EXPECT_EQ(drain(), "sound");
}

TEST_F(UiScene, ResizedPanelIgnoringLayoutStillRelaysTheGroupStretchedInsideIt) {
    load(canvasScene(
        R"({"name": "List", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 400]}},
        {"type": "VerticalLayoutGroup"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
                                       {"type": "LayoutElement", "fields": {"ignoreLayout": true}}], "children": [
        {"name": "Inner", "components": [
           {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
           {"type": "VerticalLayoutGroup", "fields": {"childControlWidth": true, "childForceExpandWidth": true}}],
         "children": [{"name": "Row", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 20]}}]}]}]}]})"));
    clock.advanceFrames(1);
    // The starting width has to be right first: Row's own 10 is replaced by the group's 200, the
    // width Inner takes from Panel.
    ASSERT_EQ(get<RectTransform>("Row").size().x, 200);
    // Inner's own sizeDelta stays at 0 here; its width changes only through its anchors. The new
    // layout of Row therefore has to follow from a parent that the outer group leaves out of its
    // layout.
    get<RectTransform>("Panel").setSizeDelta({300, 100});
    clock.advanceFrames(1);
    EXPECT_EQ(get<RectTransform>("Inner").size().x, 300);
    EXPECT_EQ(get<RectTransform>("Row").size().x, 300) << "the row follows the group's new width";
}
