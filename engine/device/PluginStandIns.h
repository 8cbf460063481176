#pragma once
// The stand-ins for the Android plug-ins the app calls and the few Android classes it uses directly.
// Each records its calls (PluginBridge::calls) and sends nothing until told to (PluginBridge::answer).

namespace engine {

class PluginBridge;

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

    /// Default scene objects for callbacks whose target the call does not name.
    static constexpr const char* kPickerTarget = "BriskoNativeListener";
    static constexpr const char* kPaymentTarget = "CashFeeCallback";

    /// Registers every stand-in class on the bridge.
    static void registerAll(PluginBridge& bridge);
};

}  // namespace engine
