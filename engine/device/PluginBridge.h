#pragma once
// The bridge to Android plug-in classes, called by class and member name. On this machine every class is
// a registered stand-in (PluginClass) that records its calls; a test or the runner makes a stand-in send
// its callback message, which reaches the named scene object through the message router at the next
// inbox drain (channel Plugin), never inside the call. Failures raise PluginError. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Inbox.h"
#include "engine/device/PluginCall.h"
#include "engine/device/PluginClass.h"
#include "engine/device/PluginError.h"
#include "engine/device/PluginObject.h"

namespace engine {

/// How a stand-in member behaves in a test: as written, returning null, or failing inside the call.
enum class PluginOutcome { Normal, ReturnNull, Fail };

class PluginBridge {
  public:
    /// Delivers (object name, method name, text) to a scene object; false when nothing took it.
    using MessageRouter =
        std::function<bool(const std::string& object, const std::string& method, const std::string& arg)>;

    static constexpr const char* kActivityClass = "android.app.Activity";

    explicit PluginBridge(Inbox& inbox = Inbox::main());
    PluginBridge(const PluginBridge&) = delete;
    PluginBridge& operator=(const PluginBridge&) = delete;

    /// The process's bridge, with every stand-in registered, delivering through Inbox::main().
    static PluginBridge& main();

    // Calls, as the app makes them.
    /// The app's current activity.
    PluginRef currentActivity();
    /// Constructs an object of the class with these arguments.
    PluginRef create(const std::string& className, const PluginArgs& args = {});
    /// Calls a static method of the class.
    PluginValue callStatic(const std::string& className, const std::string& method,
                           const PluginArgs& args = {});
    /// Calls an instance method; a null object raises NullInstance.
    PluginValue call(const PluginRef& object, const std::string& method, const PluginArgs& args = {});
    /// Reads a static field of the class.
    PluginValue getStatic(const std::string& className, const std::string& field);
    /// Reads a field of an instance.
    PluginValue getField(const PluginRef& object, const std::string& field);

    // Stand-ins.
    /// Adds (or replaces) a stand-in class and returns it for declaring its members.
    PluginClass& define(const std::string& className);
    /// The stand-in class, or null.
    PluginClass* find(const std::string& className);
    /// Makes the class "not found" (as on a device without the plug-in) until set back.
    void setMissing(const std::string& className, bool missing = true);
    /// Makes one member ("new" for constructors, "currentActivity" on the activity class) behave so.
    void setOutcome(const std::string& className, const std::string& member, PluginOutcome outcome);
    /// Clears every setMissing and setOutcome.
    void resetFaults();
    /// Sets the scene object a stand-in's callbacks go to.
    void setTarget(const std::string& className, const std::string& objectName);
    /// Makes the stand-in send its callback `callback` with `text` to its target object at the next drain.
    /// Raises PluginError for an unknown class, a callback it does not send, or no target yet.
    void answer(const std::string& className, const std::string& callback, const std::string& text);

    // Records.
    const std::vector<PluginCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Delivery.
    /// Sets how messages reach scene objects (the scene runtime installs it).
    void setMessageRouter(MessageRouter router);
    /// Queues a message to a scene object for the next drain; undeliverable ones are logged and dropped.
    void sendMessage(const std::string& object, const std::string& method, const std::string& arg);
    /// Runs when the activity starts another activity (the app leaves the foreground).
    void setActivityStartedHook(std::function<void()> hook) { activityStarted_ = std::move(hook); }
    void activityStarted();

  private:
    PluginValue invoke(const std::string& className, PluginObject* self, const std::string& member,
                       bool isStatic, const PluginArgs& args);
    PluginClass& lookup(const std::string& className);

    struct Delivery {
        MessageRouter router;
    };

    Inbox& inbox_;
    std::map<std::string, std::unique_ptr<PluginClass>> classes_;
    std::map<std::string, bool> missing_;
    std::map<std::pair<std::string, std::string>, PluginOutcome> outcomes_;
    std::vector<PluginCall> calls_;
    std::shared_ptr<Delivery> delivery_ = std::make_shared<Delivery>();
    std::function<void()> activityStarted_;
    PluginRef activity_;
};

}  // namespace engine
