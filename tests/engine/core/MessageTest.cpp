// Messages to named scene objects (how plug-in callbacks arrive).

#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class Messages : public CoreTest {};

TEST_F(Messages, ReachEveryEnabledTakerOfTheFirstActiveObject) {
    // The first Target holds two enabled Probes, one disabled Probe and a Quiet. The expected two
    // notes show that the hidden object, the disabled Probe and the second Target are all passed
    // over.
    load("S", R"({"objects": [
        {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]},
        {"name": "Target", "components": [{"type": "Probe", "fields": {"label": "a"}}, {"type": "Quiet"},
                                          {"type": "Probe", "enabled": false},
                                          {"type": "Probe", "fields": {"label": "b"}}]},
        {"name": "Target", "components": [{"type": "Probe"}]}]})");
    // Discards what loading noted, so the comparisons below see the messages alone.
    drain();
    EXPECT_TRUE(engine.sendMessage("Target", "Say", "hello"));
    EXPECT_EQ(drain(), "Target.Say(hello) Target.Say(hello)");
    // Ping is noted without an argument: the text sent along is ignored.
    EXPECT_TRUE(engine.sendMessage("Target", "Ping", "ignored"));
    EXPECT_EQ(drain(), "Target.Ping Target.Ping");
}

TEST_F(Messages, UnknownObjectsMethodsAndFailuresAreLoggedAndDropped) {
    load("S", R"({"objects": [{"name": "Hidden", "active": false, "components": [{"type": "Probe"}]},
                              {"name": "Target", "components": [{"type": "Probe"}]}]})");
    drain();
    EXPECT_FALSE(engine.sendMessage("Nobody", "Say", "x"));
    EXPECT_FALSE(engine.sendMessage("Hidden", "Say", "x"));
    EXPECT_FALSE(engine.sendMessage("Target", "Unknown", "x"));
    EXPECT_FALSE(engine.sendMessage("Target", "Count", "3"));  // integer methods are not message targets
    EXPECT_EQ(drain(), "");
    // One line for each of the four refusals above.
    EXPECT_EQ(log->count("dropped"), 4);
}

// "Close" destroys the object's other Closers, or throws when `fail` is set.
class Closer : public Component {
  public:
    bool fail = false;
    void Close(const std::string& why) {
        note(name() + ".Close(" + why + ")");
        if (fail) throw std::runtime_error("cannot close");
        for (Component* c : object().components())
            if (c != this) engine().destroy(c);
    }
};

TEST_F(Messages, ATakerMayDestroyTheOthersOrThrow) {
    // Must come before the load, which looks component types up by name.
    ComponentRegistry::global().add<Closer>("Closer").method("Close", &Closer::Close);
    load("S", R"({"objects": [{"name": "Target", "components": [{"type": "Closer"}, {"type": "Closer"}]}]})");
    auto comps = engine.find("Target")->components();
    // Components keep the order of the scene file, so this is the first taker.
    static_cast<Closer*>(comps[0])->fail = true;
    // The first throws before its loop, so the second is still there to take the message and then
    // destroys the first. The call reports true because the message found a taker, even though one
    // of them failed.
    EXPECT_TRUE(engine.sendMessage("Target", "Close", "first"));  // the first throws, the second closes
    EXPECT_EQ(drain(), "Target.Close(first) Target.Close(first)");
    EXPECT_TRUE(log->contains("message Close to \"Target\" failed: cannot close"));
    EXPECT_TRUE(engine.sendMessage("Target", "Close", "again"));  // the second destroyed the first
    EXPECT_EQ(drain(), "Target.Close(again)");
}

}  // namespace
