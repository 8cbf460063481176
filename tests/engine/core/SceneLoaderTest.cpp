// Scenes and templates as data: bindings by name, and files that fail to load leave nothing behind.

#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class SceneFiles : public CoreTest {};

// One faulty scene and the two parts of its error message that are checked.
struct BadScene {
    const char* what;
    const char* json;
    // Written as a path from the root, with '/' between names; a child without a name appears as
    // '#' and its index, as in "Box/#0".
    const char* object;   // the object the message names
    const char* problem;  // how the message ends
};

// The test inserts an object after the first '[' of each text, so the "objects" list must hold
// that bracket and must not be empty.
const BadScene kBadScenes[] = {
    {"unknown component",
     R"({"objects": [{"name": "Canvas", "children": [{"name": "Btn", "components": [{"type": "Buton"}]}]}]})",
     "Canvas/Btn", "unknown component type \"Buton\""},
    {"unknown method",
     R"({"objects": [{"name": "Btn", "components": [{"type": "Probe", "fields": {"onClick": {"method": "Probe.Pong"}}}]}]})",
     "Btn", "component \"Probe\": field \"onClick\": unknown method \"Probe.Pong\""},
    {"method of an unknown type",
     R"({"objects": [{"name": "Btn", "components": [{"type": "Probe", "fields": {"onClick": {"method": "Nope.Ping"}}}]}]})",
     "Btn", "unknown component type in method \"Nope.Ping\""},
    {"wrong argument kind",
     R"({"objects": [{"name": "Btn", "components": [{"type": "Probe", "fields": {"onClick": {"method": "Probe.Count", "arg": "x"}}}]}]})",
     "Btn", "method \"Probe.Count\" takes an integer argument"},
    {"missing binding target",
     R"({"objects": [{"name": "Btn", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Ghost", "method": "Probe.Ping"}}}]}]})",
     "Btn", "no object named \"Ghost\""},
    {"target without the type",
     R"({"objects": [{"name": "Plain"}, {"name": "Btn", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Plain", "method": "Probe.Ping"}}}]}]})",
     "Btn", "object \"Plain\" has no Probe"},
    {"malformed field",
     R"({"objects": [{"name": "Box", "components": [{"type": "Probe", "fields": {"count": "three"}}]}]})",
     "Box", "component \"Probe\": field \"count\": expected a 32-bit integer"},
    {"unknown field",
     R"({"objects": [{"name": "Box", "components": [{"type": "Probe", "fields": {"colour": 1}}]}]})", "Box",
     "field \"colour\": unknown field"},
    {"malformed position", R"({"objects": [{"name": "Box", "position": [1, 2]}]})", "Box",
     "\"position\" must be [x, y, z]"},
    {"unknown object key", R"({"objects": [{"name": "Box", "colour": "red"}]})", "Box",
     "unknown key \"colour\""},
    {"unnamed child", R"({"objects": [{"name": "Box", "children": [{"active": true}]}]})", "Box/#0",
     "needs a \"name\" text"},
};

}  // namespace

TEST_F(SceneFiles, AFileWithAnErrorNamesFileAndObjectAndTheCurrentSceneStays) {
    load("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    clock.advanceFrames(1);
    for (const auto& c : kBadScenes) {
        SCOPED_TRACE(c.what);
        // Objects before the faulty one must not be created either.
        std::string json = c.json;
        // Puts a valid object in front of the faulty one. The trailing comma relies on the list
        // having an entry already.
        json.insert(json.find('[') + 1, R"({"name": "Early", "components": [{"type": "Probe"}]}, )");
        writeScene("Bad", json);
        // Empties the trace so that the check after the load covers only what the failed load
        // itself did.
        drain();
        const std::string error = engine.loadSceneNow("Bad");
        const std::string prefix = sceneFile("Bad") + ": object \"" + c.object + "\": ";
        // Start and end of the message are compared separately, so a row may leave out the middle,
        // such as the component that holds the field.
        EXPECT_EQ(error.substr(0, prefix.size()), prefix) << error;
        EXPECT_TRUE(error.ends_with(c.problem)) << error;
        EXPECT_EQ(drain(), "");
        EXPECT_EQ(engine.activeSceneName(), "Good");
        EXPECT_NE(engine.find("Keep"), nullptr);
        // findAny also finds inactive objects, so an object that was created but not yet activated
        // would be noticed too.
        EXPECT_EQ(engine.graph().findAny("Early"), nullptr);
        EXPECT_TRUE(log->contains(error));
    }
}

TEST_F(SceneFiles, FileLevelErrorsNameTheFile) {
    writeScene("Broken", "{\"objects\": [");
    // Searched for and not compared whole, so that details following "invalid JSON" do not matter.
    EXPECT_NE(engine.loadSceneNow("Broken").find(sceneFile("Broken") + ": invalid JSON"), std::string::npos);
    writeScene("NoList", R"({"things": []})");
    // The unknown key is what gets reported, not the absence of the "objects" list.
    EXPECT_EQ(engine.loadSceneNow("NoList"), sceneFile("NoList") + ": unknown key \"things\"");
    EXPECT_EQ(engine.loadSceneNow("Missing"), sceneFile("Missing") + ": cannot read scene \"Missing\"");
}

TEST_F(SceneFiles, AFailedLoadRequestedInAFrameKeepsTheCurrentScene) {
    load("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe"}]}]})");
    writeScene("Bad", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    clock.advanceFrames(1);
    // This call only asks for the load, which takes place in a later frame. There is no error text
    // to return by then, so the failure is looked for in the log.
    engine.loadScene("Bad");
    clock.advanceFrames(1);
    EXPECT_EQ(engine.activeSceneName(), "Good");
    // The component must still be active and enabled: the old scene may not be taken down before
    // the new one is known to load.
    EXPECT_TRUE(engine.find("Keep")->getComponent<Probe>()->isActiveAndEnabled());
    EXPECT_TRUE(log->contains("unknown component type \"Nope\""));
}

TEST_F(SceneFiles, FieldsAndTransformsComeFromTheFile) {
    load("S", R"({"objects": [{"name": "Card", "tag": "card", "layer": 5, "active": false,
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [0, 0, 0],
        "components": [{"type": "Probe", "enabled": false, "fields": {"label": "ace", "count": 13}}]}]})");
    // The card is inactive, so it is looked up with findAny.
    SceneObject* card = engine.graph().findAny("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->tag(), "card");
    EXPECT_EQ(card->layer(), 5);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(card->transform().localPosition(), Vec3(1, 2, 3));
    // A turn of 90 degrees about y takes forward from +z to +x. It holds despite the zero scale,
    // so the direction comes from the rotation alone.
    EXPECT_EQ(card->transform().forward(), Vec3(1, 0, 0));
    EXPECT_EQ(card->transform().localScale(), Vec3(0, 0, 0));
    const Probe* p = card->getComponent<Probe>();
    EXPECT_EQ(p->label, "ace");
    EXPECT_EQ(p->count, 13);
    EXPECT_FALSE(p->enabled());
}

TEST_F(SceneFiles, BindingsCallTheNamedMethodWithTheirConstantArgument) {
    // A binding with an "object" key calls that object, and one without it calls its own. Screen
    // is inactive on purpose: its methods are still called.
    load("S", R"({"objects": [
        {"name": "Close", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Screen", "method": "Probe.Say", "arg": "close"}}}]},
        {"name": "Music", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Screen", "method": "Probe.Count", "arg": 1}}}]},
        {"name": "Self", "components": [{"type": "Probe", "fields": {"onClick": {"method": "Probe.Ping"}}}]},
        {"name": "Screen", "active": false, "components": [{"type": "Probe"}]}]})");
    drain();
    for (const char* name : {"Close", "Music", "Self"}) {
        // The result tells whether the call reached its target, which the last check of this test
        // turns around.
        EXPECT_TRUE(engine.find(name)->getComponent<Probe>()->onClick.invoke());
    }
    EXPECT_EQ(drain(), "Screen.Say(close) Screen.Count(1) Self.Ping");
    EXPECT_EQ(engine.find("Close")->getComponent<Probe>()->onClick.describe(), "Say(\"close\")");
    engine.destroy(engine.graph().findAny("Screen"));
    // The binding notices that its target was destroyed and reports false instead of calling it.
    EXPECT_FALSE(engine.find("Close")->getComponent<Probe>()->onClick.invoke());
}

TEST_F(SceneFiles, TemplateBindingsFindTheirTargetInTheCopyThenInTheScene) {
    load("S", R"({"objects": [{"name": "Lobby", "components": [{"type": "Probe"}]}]})");
    // Join names an object that is not in the template, so the search goes on to the scene. Info
    // names the template's own root, which is found in the copy.
    const auto tpl = nlohmann::ordered_json::parse(R"({"name": "Row", "components": [{"type": "Probe"}],
        "children": [{"name": "Join", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Lobby", "method": "Probe.Say", "arg": "join"}}}]},
                     {"name": "Info", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Row", "method": "Probe.Ping"}}}]}]})");
    SceneObject* row = engine.instantiate(tpl, engine.find("Lobby"));
    ASSERT_NE(row, nullptr);
    drain();
    row->findChild("Join")->getComponent<Probe>()->onClick.invoke();
    row->findChild("Info")->getComponent<Probe>()->onClick.invoke();
    EXPECT_EQ(drain(), "Lobby.Say(join) Row.Ping");
}

TEST_F(SceneFiles, ATemplatePlacedByPathIsBuiltWithThePlacementsOwnKeys) {
    // Panel itself places Badge, so a template within a template is covered as well. The resource
    // files have to be in place before the scene that refers to them is loaded.
    writeResource("_prefabs/Panel",
                  R"({"name": "Panel", "scale": [0, 0, 0], "components": [{"type": "Probe"}],
        "children": [{"name": "Close", "components": [{"type": "Probe", "fields": {"onClick": {"object": "Panel", "method": "Probe.Say", "arg": "close"}}}]},
                     {"name": "Inner", "template": "_prefabs/Badge", "position": [1, 2, 3]}]})");
    writeResource("_prefabs/Badge", R"({"name": "Badge", "components": [{"type": "Probe"}]})");
    // Keys of the placement win over those of the template. The first panel keeps the template's
    // name and zero scale and gets only a position; the second replaces both name and scale.
    load("S", R"({"objects": [{"name": "Canvas", "children": [
        {"template": "_prefabs/Panel", "position": [5, 0, 0]},
        {"template": "_prefabs/Panel", "name": "Second", "scale": [1, 1, 1]}]}]})");
    SceneObject* first = engine.find("Panel");
    SceneObject* second = engine.find("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform().localPosition().x, 5);
    EXPECT_EQ(first->transform().localScale().x, 0);
    EXPECT_EQ(second->transform().localScale().x, 1);
    // The nested placement renames its Badge to "Inner" and moves it, while the Probe checked
    // below comes from the Badge file.
    ASSERT_NE(second->findChild("Inner"), nullptr);
    EXPECT_EQ(second->findChild("Inner")->transform().localPosition().y, 2);
    EXPECT_NE(second->findChild("Inner")->getComponent<Probe>(), nullptr);
    // A binding by the template root's name finds the copy's own root first.
    drain();
    first->findChild("Close")->getComponent<Probe>()->onClick.invoke();
    EXPECT_EQ(drain(), "Panel.Say(close)");
}

TEST_F(SceneFiles, ABadPlacementNamesTheObjectAndLoadsNothing) {
    // Contains a placement of itself, so building it without a check would never end; the load
    // must give up with an error instead.
    writeResource("_prefabs/Loop", R"({"name": "Loop", "children": [{"template": "_prefabs/Loop"}]})");
    writeResource("_prefabs/Broken", R"({"name": "Broken", )");
    // The first three rows, with a parent step, an absolute path and a number, are all refused
    // with the same message. Loop appears twice: in the last row the extra "children" key is
    // reported and not the endless nesting.
    const struct {
        const char* placement;
        const char* problem;
    } cases[] = {
        {R"({"template": "../scenes/S"})", "\"template\" must be a resource path"},
        {R"({"template": "/etc/passwd"})", "\"template\" must be a resource path"},
        {R"({"template": 7})", "\"template\" must be a resource path"},
        {R"({"template": "_prefabs/Missing"})", "cannot read template \"_prefabs/Missing\""},
        {R"({"template": "_prefabs/Broken"})", "template \"_prefabs/Broken\": invalid JSON"},
        {R"({"template": "_prefabs/Loop"})", "(a template placing itself?)"},
        {R"({"template": "_prefabs/Loop", "children": []})",
         "a template placement takes no key \"children\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        // Keep stands before the faulty placement, so finding it afterwards would mean that part
        // of the file had been built.
        writeScene("Bad", std::string(R"({"objects": [{"name": "Keep"}, )") + c.placement + "]}");
        const std::string error = engine.loadSceneNow("Bad");
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(engine.find("Keep"), nullptr);
    }
}
