/*
 * Builds the table that lets scene files refer to the shell's components and their methods by
 * name. Each row pairs a string with a class, and the chained calls attach method names to the row
 * just added. The last step hands over to the shell's server routes, so one call prepares both
 * scene loading and message dispatch.
 */
#include "shell/ShellComponents.h"

#include "shell/AudioFormController.h"
#include "shell/AudioManager.h"
#include "shell/BriskoNativeListener.h"
#include "shell/BundleArt.h"
#include "shell/CreateNotificationChannels.h"
#include "shell/ErrorPopUp.h"
#include "shell/FireBaseNotificationController.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HrefManager.h"
#include "shell/InAppUpdate.h"
#include "shell/Information.h"
#include "shell/InputfieldSlideScreen.h"
#include "shell/LoadAssetBundle.h"
#include "shell/MaintananceMode.h"
#include "shell/NWScrollRect.h"
#include "shell/PersistentObject.h"
#include "shell/Preloader.h"
#include "shell/Settings.h"
#include "shell/ShellRoutes.h"
#include "shell/ShineEffects.h"
#include "shell/SoundManager.h"
#include "shell/Splash.h"
#include "shell/TermsAndCondition.h"
#include "shell/UIManager.h"
#include "shell/UiManager.h"
#include "shell/VentrosConfig.h"
#include "shell/VersionUpdate.h"
#include "shell/testTargetFrameRate.h"

// Scenes match the strings, not the C++ identifiers, so renaming a class or method must leave its
// string alone or update the scenes as well. A public method left out of its row is not made
// bindable here.
void RegisterShellComponents(engine::ComponentRegistry& registry) {
    registry.add<PersistentObject>("PersistentObject");
    // Odd spellings such as "LogOutFormVentro" are part of the binding name and must stay as they
    // are.
    registry.add<GS>("GS")
        .method("LogOutFormVentro", &GS::LogOutFormVentro)
        .method("freeMemory", &GS::freeMemory);
    // Registered by name alone: scenes can place it, and this row gives them no method to bind.
    registry.add<GlobalClass>("GlobalClass");
    // The image picker's messages arrive by these method names.
    registry.add<BriskoNativeListener>("BriskoNativeListener")
        .method("OnCameraOpen", &BriskoNativeListener::OnCameraOpen)
        .method("OnGalleryOpen", &BriskoNativeListener::OnGalleryOpen)
        .method("openImagePicker", &BriskoNativeListener::openImagePicker)
        .method("OnPhotoPick", &BriskoNativeListener::OnPhotoPick)
        .method("onImagePickFromPicker", &BriskoNativeListener::onImagePickFromPicker)
        .method("UploadPhoto", &BriskoNativeListener::UploadPhoto)
        .method("onImagePickError", &BriskoNativeListener::onImagePickError);
    registry.add<FireBaseNotificationController>("FireBaseNotificationController");
    registry.add<CreateNotificationChannels>("CreateNotificationChannels");
    registry.add<VentrosConfig>("VentrosConfig")
        .method("CheckForVersionUpdate", &VentrosConfig::CheckForVersionUpdate);
    // Method names belong to their component, so "OnClickBtn" can appear here and again under
    // VersionUpdate, InAppUpdate and TermsAndCondition without clashing.
    registry.add<ErrorPopUp>("ErrorPopUp")
        .method("OnClickBtn", &ErrorPopUp::OnClickBtn)
        .method("CloseErrorPopUp", &ErrorPopUp::CloseErrorPopUp)
        .method("SetBtnPosition", &ErrorPopUp::SetBtnPosition);
    registry.add<Preloader>("Preloader")
        .method("StartPreLoader", &Preloader::StartPreLoader)
        .method("SetPreLoaderText", &Preloader::SetPreLoaderText)
        .method("stopPreLoader", &Preloader::stopPreLoader);
    registry.add<Splash>("Splash")
        .method("StartSplashAnimation", &Splash::StartSplashAnimation)
        .method("ShowLogo", &Splash::ShowLogo)
        .method("StopSplashAnimation", &Splash::StopSplashAnimation)
        .method("LoadLoginScreen", &Splash::LoadLoginScreen);
    registry.add<testTargetFrameRate>("testTargetFrameRate");
    registry.add<MaintananceMode>("MaintananceMode")
        .method("OpenMaintenance", &MaintananceMode::OpenMaintenance)
        .method("CloseMaintanance", &MaintananceMode::CloseMaintanance)
        .method("timerShow", &MaintananceMode::timerShow);
    registry.add<VersionUpdate>("VersionUpdate")
        .method("OnClickBtn", &VersionUpdate::OnClickBtn)
        .method("Update_Version", &VersionUpdate::Update_Version)
        .method("Update_Leter", &VersionUpdate::Update_Leter);
    registry.add<InAppUpdate>("InAppUpdate").method("OnClickBtn", &InAppUpdate::OnClickBtn);
    // SoundManager also depends on this component: it reads isBgSoundOn from the instance before
    // it plays a sound, and takes the music as on when no instance exists.
    registry.add<AudioManager>("AudioManager")
        .method("PlayButtonClickSound", &AudioManager::PlayButtonClickSound)
        .method("PlayDashBoardBgSound", &AudioManager::PlayDashBoardBgSound)
        .method("StopDashBoardBgSound", &AudioManager::StopDashBoardBgSound)
        .method("SetBgVolume", &AudioManager::SetBgVolume);
    // The two buttons of a switch share one method and differ in the int they pass: "Btn_ON" binds
    // OnClickMusicOnOffBtns with 1, "Btn_Off" with 0. SetSettingScreen, CloseSettingScreen and
    // OnConfirmLogOut are left unbound, so code has to call them.
    registry.add<Settings>("Settings")
        .method("OpenSettingsScreen", &Settings::OpenSettingsScreen)
        .method("OnClickMusicOnOffBtns", &Settings::OnClickMusicOnOffBtns)
        .method("OnClickSoundOnOffBtns", &Settings::OnClickSoundOnOffBtns)
        .method("OnClickVibrationOnOffBtns", &Settings::OnClickVibrationOnOffBtns)
        .method("OnClickNotificationBtns", &Settings::OnClickNotificationBtns)
        .method("OnClickLanguageBtns", &Settings::OnClickLanguageBtns)
        .method("OnClickLoggedBtns", &Settings::OnClickLoggedBtns)
        .method("OnClickVolumeBar", &Settings::OnClickVolumeBar)
        .method("OnClickCloseBtn", &Settings::OnClickCloseBtn);
    registry.add<Information>("Information")
        .method("OpenInformationScreen", &Information::OpenInformationScreen)
        .method("CloseInformationScreen", &Information::CloseInformationScreen)
        .method("SetView", &Information::SetView)
        .method("DisableScroll", &Information::DisableScroll)
        .method("EnableScroll", &Information::EnableScroll)
        .method("OnClickInformationBtns", &Information::OnClickInformationBtns)
        .method("OnClickVentroUrl", &Information::OnClickVentroUrl);
    registry.add<TermsAndCondition>("TermsAndCondition")
        .method("OpenTAndCScreen", &TermsAndCondition::OpenTAndCScreen)
        .method("CloseTAndCScreen", &TermsAndCondition::CloseTAndCScreen)
        .method("DisableScroll", &TermsAndCondition::DisableScroll)
        .method("EnableScroll", &TermsAndCondition::EnableScroll)
        .method("OnClickBtn", &TermsAndCondition::OnClickBtn);
    registry.add<HrefManager>("HrefManager").method("OnHrefClick", &HrefManager::OnHrefClick);
    registry.add<AudioFormController>("AudioFormController")
        .method("OnValueChangeAudioForm", &AudioFormController::OnValueChangeAudioForm);
    // The bound calls are the ones without arguments. SoundSource and TimeOutSoundSource take a
    // loaded clip object, so they are for code to call.
    registry.add<SoundManager>("SoundManager")
        .method("BgSound", &SoundManager::BgSound)
        .method("StopBgSound", &SoundManager::StopBgSound)
        .method("StopTimeOutAudioClip", &SoundManager::StopTimeOutAudioClip);
    registry.add<LoadAssetBundle>("LoadAssetBundle");
    registry.add<SetAssets>("SetAssets");
    registry.add<SetSprite>("SetSprite");
    registry.add<SetAnimator>("SetAnimator");
    // UIManager and UiManager are two separate classes whose names differ in the case of one
    // letter. Keep each string with its own type, and copy the case exactly when naming one in a
    // scene.
    registry.add<UIManager>("UIManager")
        .method("RemoveLastOpenScreen", &UIManager::RemoveLastOpenScreen)
        .method("CloseAllOpenScreen", &UIManager::CloseAllOpenScreen);
    registry.add<UiManager>("UiManager").method("OnCloseButtonClicked", &UiManager::OnCloseButtonClicked);
    registry.add<InputfieldSlideScreen>("InputfieldSlideScreen");
    registry.add<NWScrollRect>("NWScrollRect");
    // Needs no methods, as it starts with its sweep on and repeats by itself. Shine_Hendler below
    // stays still until Shine_Start is called, hence its bindings. Their base ShineSweep has no
    // row because it just holds what the two share.
    registry.add<ShineEffect_GameIcon>("ShineEffect_GameIcon");
    registry.add<Shine_Hendler>("Shine_Hendler")
        .method("Shine_Start", &Shine_Hendler::Shine_Start)
        .method("Shine_Stop", &Shine_Hendler::Shine_Stop);
    // Takes no registry: the routes go to the same dispatcher whichever registry was passed in. A
    // second call of this function with another registry would therefore add the "shell" rows
    // again.
    RegisterShellRoutes();
}
