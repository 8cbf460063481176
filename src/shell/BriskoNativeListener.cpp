/*
 * Sends picker requests through the plug-in bridge and records the file that comes back. The three
 * opening methods differ only in the method name and arguments they give callPicker. Both success
 * messages end in UploadPhoto, which sets a flag and a path on GlobalClass, while an error message
 * is logged and leaves both unchanged.
 */
#include "shell/BriskoNativeListener.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/device/PluginBridge.h"
#include "shell/GlobalClass.h"

namespace {

/// Makes one picker call: an instance first, then the static method with the activity in front. No
/// failure reaches the caller; it is logged.
void callPicker(const char* method, const std::function<engine::PluginArgs(engine::PluginRef)>& args) {
    engine::PluginBridge& bridge = engine::PluginBridge::main();
    try {
        bridge.create(BriskoNativeListener::kPluginClass);
        // The arguments are built here, inside the try, so a PluginError from fetching the
        // activity is logged like one from the call itself.
        bridge.callStatic(BriskoNativeListener::kPluginClass, method, args(bridge.currentActivity()));
    } catch (const engine::PluginError& e) {
        engine::Log::warning(std::string("image picker: \"") + method + "\" failed: " + e.what());
    }
}

}  // namespace

void BriskoNativeListener::OnCameraOpen() {
    callPicker("OpenGallery", [](engine::PluginRef activity) {
        return engine::PluginArgs{activity, kContentAuthority, kAnySize, kAnySize};
    });
}

void BriskoNativeListener::OnGalleryOpen() {
    callPicker("OpenGallery_real", [](engine::PluginRef activity) {
        return engine::PluginArgs{activity, kAnySize, kAnySize};
    });
}

void BriskoNativeListener::openImagePicker() {
    callPicker("openImagePicker", [](engine::PluginRef activity) { return engine::PluginArgs{activity}; });
}

void BriskoNativeListener::OnPhotoPick(const std::string& filePath) {
    UploadPhoto(filePath);
}

void BriskoNativeListener::onImagePickFromPicker(const std::string& filePath) {
    UploadPhoto(filePath);
}

void BriskoNativeListener::onImagePickError(const std::string& error) {
    engine::Log::info("image picker: no picture (" + error + ")");
}

void BriskoNativeListener::UploadPhoto(const std::string& filePath) {
    engine::Log::info("<b>____In Upload Photo CAll BAck_____</b>" + filePath);
    GlobalClass* global = GlobalClass::Inst.get();
    if (!global) {
        engine::Log::warning("picked picture dropped: no GlobalClass");
        return;
    }
    // There is one slot for the path: a second pick before GlobalClass has acted on the first
    // replaces it.
    global->isUploadImage = true;
    global->filePathProfile = filePath;
}
