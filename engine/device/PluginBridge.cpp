/*
 * Carries calls from the app to registered plug-in classes and their messages back. Creating an
 * object, calling a method and calling a static method all end in invoke(), which finds the class
 * and member, records the call, applies a forced outcome and then runs the body. Field reads check
 * the class but are neither recorded nor subject to outcomes. Messages travel through the inbox
 * and meet the router only when the posted closure runs.
 */
#include "engine/device/PluginBridge.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/device/PluginStandIns.h"

namespace engine {

namespace {

// Lists argument types, not values, so error texts built from it do not reveal what was passed.
std::string signature(const std::string& className, const std::string& member, const PluginArgs& args) {
    std::string out = className + "." + member + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += pluginTypeName(args[i].type());
    }
    return out + ")";
}

}  // namespace

PluginBridge::PluginBridge(Inbox& inbox) : inbox_(inbox) {}

PluginBridge& PluginBridge::main() {
    static PluginBridge& bridge = []() -> PluginBridge& {
        static PluginBridge made(Inbox::main());
        PluginStandIns::registerAll(made);
        return made;
    }();
    return bridge;
}

PluginRef PluginBridge::currentActivity() {
    // This method bypasses lookup() and invoke(), so it tests the faults itself, needs no class
    // definition and leaves no call record. Missing wins over a forced outcome.
    if (missing_[kActivityClass]) {
        throw PluginError(PluginErrorKind::ClassNotFound, std::string("class not found: ") + kActivityClass);
    }
    auto outcome = outcomes_.find({kActivityClass, "currentActivity"});
    if (outcome != outcomes_.end() && outcome->second == PluginOutcome::ReturnNull) return nullptr;
    if (outcome != outcomes_.end() && outcome->second == PluginOutcome::Fail) {
        throw PluginError(PluginErrorKind::CallFailed, "cannot get the current activity");
    }
    // Made once and then shared, so repeated calls return the same object. The faults above are
    // tested first and thus still work once it exists.
    if (!activity_) activity_ = std::make_shared<PluginObject>(kActivityClass);
    return activity_;
}

PluginRef PluginBridge::create(const std::string& className, const PluginArgs& args) {
    // Made before the call because the "new" body receives it as self. invoke() answers true for a
    // constructor that ran, so a null here means a forced ReturnNull, and the object is dropped.
    auto object = std::make_shared<PluginObject>(className);
    PluginValue made = invoke(className, object.get(), "new", false, args);
    return made.isNull() ? nullptr : object;
}

PluginValue PluginBridge::callStatic(const std::string& className, const std::string& method,
                                     const PluginArgs& args) {
    return invoke(className, nullptr, method, true, args);
}

PluginValue PluginBridge::call(const PluginRef& object, const std::string& method, const PluginArgs& args) {
    if (!object) throw PluginError(PluginErrorKind::NullInstance, "call of " + method + " on a null object");
    return invoke(object->className(), object.get(), method, false, args);
}

PluginValue PluginBridge::getStatic(const std::string& className, const std::string& field) {
    auto value = lookup(className).staticFieldValue(field);
    if (!value)
        throw PluginError(PluginErrorKind::FieldNotFound, "no static field " + className + "." + field);
    return *value;
}

PluginValue PluginBridge::getField(const PluginRef& object, const std::string& field) {
    if (!object) throw PluginError(PluginErrorKind::NullInstance, "read of " + field + " on a null object");
    // Called only for its check: it throws when the class is undefined or marked missing. The
    // value comes from the object.
    lookup(object->className());
    if (!object->hasField(field)) {
        throw PluginError(PluginErrorKind::FieldNotFound, "no field " + object->className() + "." + field);
    }
    return object->field(field);
}

PluginClass& PluginBridge::define(const std::string& className) {
    auto& slot = classes_[className];
    // Defining a name again destroys the earlier class, so pointers from find() and references
    // from define() to it dangle. A running body must not redefine its own class, as invoke() is
    // still using it.
    slot = std::make_unique<PluginClass>(className);
    return *slot;
}

PluginClass* PluginBridge::find(const std::string& className) {
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : it->second.get();
}

void PluginBridge::setMissing(const std::string& className, bool missing) {
    // The mark is kept apart from the definition, so clearing it brings the class back with its
    // members intact.
    missing_[className] = missing;
}

void PluginBridge::setOutcome(const std::string& className, const std::string& member,
                              PluginOutcome outcome) {
    // Holds for every later call of the member until it is overwritten or resetFaults() runs. The
    // names are not checked here.
    outcomes_[{className, member}] = outcome;
}

void PluginBridge::resetFaults() {
    missing_.clear();
    outcomes_.clear();
}

void PluginBridge::setTarget(const std::string& className, const std::string& objectName) {
    lookup(className).target(objectName);
}

void PluginBridge::answer(const std::string& className, const std::string& callback,
                          const std::string& text) {
    // Uses find(), so a class marked missing can still answer. Undeclared callbacks and an unset
    // target throw at once, whereas sendMessage() reports an undeliverable message only on
    // delivery.
    PluginClass* cls = find(className);
    if (cls == nullptr) throw PluginError(PluginErrorKind::ClassNotFound, "class not found: " + className);
    const auto& names = cls->callbackNames();
    if (std::find(names.begin(), names.end(), callback) == names.end()) {
        throw PluginError(PluginErrorKind::NoCallback, className + " sends no message " + callback);
    }
    if (cls->targetObject().empty()) {
        throw PluginError(PluginErrorKind::NoCallback, className + " has no scene object to answer yet");
    }
    sendMessage(cls->targetObject(), callback, text);
}

void PluginBridge::setMessageRouter(MessageRouter router) {
    delivery_->router = std::move(router);
}

void PluginBridge::sendMessage(const std::string& object, const std::string& method, const std::string& arg) {
    // The closure may run after the bridge is gone; the weak pointer then fails to lock and the
    // message is dropped with a warning. The names and text are captured by value because the
    // caller's strings may be gone too.
    std::weak_ptr<Delivery> delivery = delivery_;
    inbox_.post(InboxChannel::Plugin, [delivery, object, method, arg] {
        auto d = delivery.lock();
        // The router is read at delivery, so one set after the message was sent still gets it. A
        // false result means it found no receiver.
        if (d && d->router && d->router(object, method, arg)) return;
        // The text may carry a token: only the names are logged.
        Log::warning("plug-in message " + method + " to \"" + object +
                     "\" dropped: no such object or method");
    });
}

void PluginBridge::activityStarted() {
    if (activityStarted_) activityStarted_();
}

PluginClass& PluginBridge::lookup(const std::string& className) {
    PluginClass* cls = find(className);
    // An undefined class and one marked missing raise the same error, so the app cannot tell them
    // apart.
    if (cls == nullptr || missing_[className]) {
        throw PluginError(PluginErrorKind::ClassNotFound, "class not found: " + className);
    }
    return *cls;
}

PluginValue PluginBridge::invoke(const std::string& className, PluginObject* self, const std::string& member,
                                 bool isStatic, const PluginArgs& args) {
    PluginClass& cls = lookup(className);
    // The arguments take part in the match, so a known name with unsuitable arguments also ends in
    // MethodNotFound.
    const PluginClass::Member* found = cls.find(member, isStatic, args);
    if (found == nullptr) {
        throw PluginError(
            PluginErrorKind::MethodNotFound,
            std::string(isStatic ? "no static method " : "no method ") + signature(className, member, args));
    }
    PluginCall record{className, member, isStatic, args, found->secretArgs};
    Log::info("plug-in call " + record.describe(false));
    // Recorded before the outcome and the body, so calls that fail or return null are listed too,
    // while calls with no matching member are not. The log line comes first because the move
    // empties the record.
    calls_.push_back(std::move(record));

    auto outcome = outcomes_.find({className, member});
    if (outcome != outcomes_.end() && outcome->second == PluginOutcome::ReturnNull) return {};
    if (outcome != outcomes_.end() && outcome->second == PluginOutcome::Fail) {
        throw PluginError(PluginErrorKind::CallFailed, signature(className, member, args) + " failed");
    }
    // A member without a body succeeds and returns null; "new" returns true instead, or create()
    // would take it for a forced null.
    if (!found->body) return member == "new" ? PluginValue(true) : PluginValue();
    PluginCallContext context{*this, cls, self, args};
    // A PluginError passes through with its kind intact; anything else thrown by the body becomes
    // CallFailed, so callers have one exception type to handle.
    try {
        PluginValue result = found->body(context);
        // A constructor body's own result is discarded: even if it returns null, create() hands
        // out the object.
        return member == "new" ? PluginValue(true) : result;
    } catch (const PluginError&) {
        throw;
    } catch (const std::exception& e) {
        throw PluginError(PluginErrorKind::CallFailed, signature(className, member, args) + ": " + e.what());
    } catch (...) {
        throw PluginError(PluginErrorKind::CallFailed, signature(className, member, args) + " failed");
    }
}

}  // namespace engine
