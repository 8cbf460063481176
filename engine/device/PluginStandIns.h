#pragma once
// The stand-ins for the Android plug-ins the app calls and the few Android classes it uses directly.
// Each records its calls (PluginBridge::calls) and sends nothing until told to (PluginBridge::answer).

#include <string>
#include <vector>

namespace engine {

class PluginBridge;

/// The packages installed on the phone, as the package-manager stand-in lists them (tests and the runner's
/// console change them). Main thread only.
class InstalledPackages {
  public:
    static const std::vector<std::string>& list();
    /// Adds a package (once); false when it was there already.
    static bool add(const std::string& name);
    /// Removes a package; false when it was not there.
    static bool remove(const std::string& name);
    /// Back to the phone's own packages.
    static void reset();
};

class PluginStandIns {
  public:
    static constexpr const char* kDownloadApk = "com.qel.appupdate.DownloadApk";
    static constexpr const char* kCashFeeHelper = "com.qel.cashfeeplugin.CashFeeHelper";
    static constexpr const char* kLoginHelper = "com.brisko.allinonelogin.LoginHelper";
    static constexpr const char* kImageGetter = "com.brisko.brisko_imagegetter.UnituBinder";
    static constexpr const char* kNotificationChannels =
        "com.lumeno.notificationchannel.NotificationChannelCreator";
    static constexpr const char* kCompress = "com.compress.image.Compress";
    static constexpr const char* kIntent = "android.content.Intent";
    static constexpr const char* kUri = "android.net.Uri";
    static constexpr const char* kPackageManager = "android.content.pm.PackageManager";
    static constexpr const char* kPackageInfo = "android.content.pm.PackageInfo";
    static constexpr const char* kList = "java.util.List";

    /// Default scene objects for callbacks whose target the call does not name.
    static constexpr const char* kPickerTarget = "BriskoNativeListener";
    static constexpr const char* kPaymentTarget = "CashFeeCallback";

    /// Registers every stand-in class on the bridge.
    static void registerAll(PluginBridge& bridge);
};

}  // namespace engine
