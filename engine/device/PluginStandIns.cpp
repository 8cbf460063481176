#include "engine/device/PluginStandIns.h"

#include <algorithm>

#include "engine/device/PluginBridge.h"
#include "engine/device/ShareSheet.h"

namespace engine {

namespace {

const std::vector<std::string> kPhonePackages = {"android", "com.android.settings"};

std::vector<std::string>& packages() {
    static std::vector<std::string> list = kPhonePackages;
    return list;
}

}  // namespace

const std::vector<std::string>& InstalledPackages::list() {
    return packages();
}

bool InstalledPackages::add(const std::string& name) {
    auto& l = packages();
    if (std::find(l.begin(), l.end(), name) != l.end()) return false;
    l.push_back(name);
    return true;
}

bool InstalledPackages::remove(const std::string& name) {
    auto& l = packages();
    const auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) return false;
    l.erase(it);
    return true;
}

void InstalledPackages::reset() {
    packages() = kPhonePackages;
}

namespace {

using T = PluginType;

PluginValue selfRef(PluginCallContext& c) {
    return c.self->shared_from_this();
}

// Package download and install: nothing comes back to the app.
void downloadApk(PluginBridge& bridge) {
    bridge.define(PluginStandIns::kDownloadApk)
        .constructor({T::Object})
        .method("startDownloadingApk", {T::Text, T::Text});
}

// Payment gateway: the order JSON holds a token, so its text is never shown. Answers on the object
// holding the payment callback component.
void cashFee(PluginBridge& bridge) {
    bridge.define(PluginStandIns::kCashFeeHelper)
        .staticMethod("startTransaction", {T::Text}, {}, true)
        .callbacks({"onPaymentSuccess", "onPaymentFailed"})
        .target(PluginStandIns::kPaymentTarget);
}

// Google sign-in: the call names the scene object and the two methods to answer with.
void login(PluginBridge& bridge) {
    auto remember = [](PluginCallContext& c) {
        c.cls.target(c.args[1].isNull() ? "" : c.args[1].asText());
        std::vector<std::string> names;
        for (std::size_t i : {3u, 4u})
            if (!c.args[i].isNull()) names.push_back(c.args[i].asText());
        c.cls.callbacks(std::move(names));
        return PluginValue();
    };
    const std::vector<T> params = {T::Object, T::Text, T::Text, T::Text, T::Text};
    bridge.define(PluginStandIns::kLoginHelper)
        .constructor({})
        .staticMethod("loginWithGoogle", params, remember, true)
        .staticMethod("loginWithGoogleSilently", params, remember, true);
}

// Camera and gallery picker: answers with a file path (or an error text).
void imageGetter(PluginBridge& bridge) {
    bridge.define(PluginStandIns::kImageGetter)
        .constructor({})
        .staticMethod("OpenGallery", {T::Object, T::Text, T::Int, T::Int})
        .staticMethod("OpenGallery_real", {T::Object, T::Int, T::Int})
        .staticMethod("openImagePicker", {T::Object})
        .callbacks({"OnPhotoPick", "onImagePickFromPicker", "UploadPhoto", "onImagePickError"})
        .target(PluginStandIns::kPickerTarget);
}

// Notification channels: one shared instance from getInstance().
void notificationChannels(PluginBridge& bridge) {
    auto instance = std::make_shared<PluginObject>(PluginStandIns::kNotificationChannels);
    bridge.define(PluginStandIns::kNotificationChannels)
        .staticMethod("getInstance", {}, [instance](PluginCallContext&) { return PluginValue(instance); })
        .method("createNotificationChannels", {T::Object, T::Text, T::Text});
}

// The app makes no call on the image-compression plug-in: the class exists and has no members.
void compress(PluginBridge& bridge) {
    bridge.define(PluginStandIns::kCompress);
}

// Intents for the share chooser and the view of a link; setters return the intent itself.
void intent(PluginBridge& bridge) {
    auto setter = [](const char* field) {
        return [field](PluginCallContext& c) {
            c.self->setField(field, c.args[0]);
            return selfRef(c);
        };
    };
    bridge.define(PluginStandIns::kIntent)
        .constructor({})
        .staticField("ACTION_SEND", "android.intent.action.SEND")
        .staticField("ACTION_VIEW", "android.intent.action.VIEW")
        .staticField("EXTRA_TEXT", "android.intent.extra.TEXT")
        .method("setAction", {T::Text}, setter("action"))
        .method("setType", {T::Text}, setter("type"))
        .method("setData", {T::Object}, setter("data"))
        .method("setPackage", {T::Text}, setter("package"))
        .method("putExtra", {T::Text, T::Text},
                [](PluginCallContext& c) {
                    c.self->setField(c.args[0].asText(), c.args[1]);
                    return selfRef(c);
                })
        .staticMethod("createChooser", {T::Object, T::Text}, [](PluginCallContext& c) {
            auto chooser = std::make_shared<PluginObject>(PluginStandIns::kIntent);
            chooser->setField("action", "android.intent.action.CHOOSER");
            chooser->setField("intent", c.args[0]);
            chooser->setField("title", c.args[1]);
            return PluginValue(chooser);
        });
    bridge.define(PluginStandIns::kUri).staticMethod("parse", {T::Text}, [](PluginCallContext& c) {
        auto uri = std::make_shared<PluginObject>(PluginStandIns::kUri);
        uri->setField("text", c.args[0]);
        return PluginValue(uri);
    });
}

// The package manager: the installed packages as a list of package records, read when asked.
void packageManager(PluginBridge& bridge) {
    bridge.define(PluginStandIns::kPackageManager)
        .method("getInstalledPackages", {T::Int}, [](PluginCallContext&) {
            auto list = std::make_shared<PluginObject>(PluginStandIns::kList);
            const auto& names = InstalledPackages::list();
            list->setField("size", static_cast<std::int32_t>(names.size()));
            for (std::size_t i = 0; i < names.size(); ++i) {
                auto info = std::make_shared<PluginObject>(PluginStandIns::kPackageInfo);
                info->setField("packageName", names[i]);
                list->setField(std::to_string(i), PluginValue(info));
            }
            return PluginValue(list);
        });
    bridge.define(PluginStandIns::kPackageInfo);
    bridge.define(PluginStandIns::kList)
        .method("size", {}, [](PluginCallContext& c) { return c.self->field("size"); })
        .method("get", {T::Int}, [](PluginCallContext& c) {
            const std::int32_t i = c.args[0].asInt();
            if (i < 0 || i >= c.self->field("size").asInt())
                throw PluginError(PluginErrorKind::CallFailed,
                                  "list index " + std::to_string(i) + " out of range");
            return c.self->field(std::to_string(i));
        });
}

// A chooser over a plain-text send is a share: the share sheet records its text and title.
void recordShare(const PluginValue& started) {
    if (started.type() != PluginType::Object) return;
    const PluginRef& chooser = started.asObject();
    const PluginValue& inner = chooser ? chooser->field("intent") : PluginValue();
    if (inner.type() != PluginType::Object || !inner.asObject()) return;
    const PluginObject& send = *inner.asObject();
    const PluginValue& action = send.field("action");
    const PluginValue& text = send.field("android.intent.extra.TEXT");
    const PluginValue& title = chooser->field("title");
    if (action.type() != PluginType::Text || action.asText() != "android.intent.action.SEND") return;
    ShareSheet::share(text.type() == PluginType::Text ? text.asText() : std::string(),
                      title.type() == PluginType::Text ? title.asText() : std::string());
}

// The app's activity: starting another activity sends the app to the background; a share is recorded.
void activity(PluginBridge& bridge) {
    bridge.define(PluginBridge::kActivityClass)
        .method("getPackageManager", {},
                [](PluginCallContext&) {
                    return PluginValue(std::make_shared<PluginObject>(PluginStandIns::kPackageManager));
                })
        .method("startActivity", {T::Object}, [](PluginCallContext& c) {
            if (c.args[0].isNull())
                throw PluginError(PluginErrorKind::CallFailed, "startActivity without an intent");
            recordShare(c.args[0]);
            c.bridge.activityStarted();
            return PluginValue();
        });
}

}  // namespace

void PluginStandIns::registerAll(PluginBridge& bridge) {
    downloadApk(bridge);
    cashFee(bridge);
    login(bridge);
    imageGetter(bridge);
    notificationChannels(bridge);
    compress(bridge);
    intent(bridge);
    packageManager(bridge);
    activity(bridge);
}

}  // namespace engine
