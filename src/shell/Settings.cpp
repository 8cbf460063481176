/*
 * Drives the settings panel, where the sprites shown on the buttons double as the state of the
 * switches. A click reads the current sprite name back through ReadPair(), flips that state,
 * passes it to AudioManager and the preferences where the switch has them, and redraws both
 * buttons with ShowPair(). SetSettingScreen() redraws the audio switches from AudioManager when
 * the panel opens. The volume bar is filled segment by segment by a named coroutine, which is
 * stopped before the bar is emptied or filled anew.
 */
#include "shell/Settings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/HandOver.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/VentrosConfig.h"

namespace {

constexpr std::string_view kMusic = "MusicBtns";
constexpr std::string_view kSound = "SoundBtns";
constexpr std::string_view kVibration = "VibrationBtns";
constexpr std::string_view kNotification = "NotificationBtns";
constexpr std::string_view kLogged = "LoggedBtns";
constexpr std::string_view kLanguage = "LanguageBtns";
// Starting and stopping the fill routine must use this same name.
constexpr const char* kRoutine = "SetMusicBar";

void Report(std::string_view event, bool on) {
    // The hook may be unset; the switch then still changes locally and only the report is skipped.
    if (HandOver::ReportSwitch) {
        HandOver::ReportSwitch(event, on);
    } else {
        engine::Log::info("no socket link: " + std::string(event) + " is not reported");
    }
}

void SetScale(engine::SceneObject& o, float s) {
    o.transform().setLocalScale({s, s, s});
}

}  // namespace

void Settings::Awake() {
    // The bar may be missing, so each later use checks the handle first.
    MusicBar_Bg = engine().graph().findAny("MusicBar_Bg");
    if (!MusicBar_Bg) engine::Log::warning("the settings panel has no \"MusicBar_Bg\"");
}

// ---- Scene objects and their sprites ----

engine::SceneObject* Settings::ButtonOf(std::string_view group, std::string_view button) const {
    engine::SceneObject* g = engine().graph().findAny(group);
    return g ? g->find(button) : nullptr;
}

std::string Settings::SpriteOf(std::string_view group, std::string_view button) const {
    engine::SceneObject* o = ButtonOf(group, button);
    const auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    return image ? image->spriteName() : std::string();
}

void Settings::Show(std::string_view group, std::string_view button, std::string_view sprite) const {
    // If the object, its image or the sprite is missing, the old picture stays, and with it the
    // state that the next click reads.
    engine::SceneObject* o = ButtonOf(group, button);
    auto* image = o ? o->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    if (auto s =
            engine::AssetLookup::spriteFor(*o, std::string(kSpriteFolder) + std::string(sprite), o->name()))
        image->setSprite(std::move(s));
}

void Settings::ShowPair(std::string_view group, bool on) const {
    // Exactly one of the two buttons looks selected. The sprite names must match those
    // SwitchState() compares, or the switch can no longer be read.
    Show(group, "Btn_ON", on ? "on_selected" : "on_unselected");
    Show(group, "Btn_Off", on ? "off_unselected" : "off_selected");
}

// Returns 1 for on, 0 for off and -1 for a sprite it does not know. The "Btn_Off" button reads
// inverted: "off_unselected" means the switch is on.
int Settings::SwitchState(std::string_view button, std::string_view sprite) {
    if (button == "Btn_ON") {
        if (sprite == "on_selected") return 1;
        if (sprite == "on_unselected") return 0;
    } else if (button == "Btn_Off") {
        if (sprite == "off_unselected") return 1;
        if (sprite == "off_selected") return 0;
    }
    return -1;
}

// `isOn` picks the button whose sprite is read, 1 for "Btn_ON" and 0 for "Btn_Off"; it is not the
// wanted state.
int Settings::ReadPair(std::string_view group, int isOn) const {
    if (isOn != 0 && isOn != 1) return -1;
    const std::string_view button = isOn == 1 ? "Btn_ON" : "Btn_Off";
    return SwitchState(button, SpriteOf(group, button));
}

// ---- Opening ----

void Settings::OpenSettingsScreen() {
    // The contents are refreshed before the panel is scaled up, so it does not appear with old
    // values.
    SetSettingScreen();
    SetScale(object(), 1);
}

void Settings::SetSettingScreen() {
    if (engine::SceneObject* o = engine().graph().findAny("Txt_AppVersion")) {
        const float version = VentrosConfig::Inst ? VentrosConfig::Inst->Version : 0.f;
        if (auto* t = o->getComponent<engine::Text>())
            t->setText("Version - " + engine::formatRoundTrip(version));
    }
    if (engine::SceneObject* o = engine().graph().findAny("Txt_LoggedInType")) {
        if (auto* t = o->getComponent<engine::Text>()) {
            // Cleared first, so a sign-in type other than the three below, or a missing GS, leaves
            // the line empty.
            t->setText("");
            const UserData* u = GS::Inst ? &GS::Inst->_userData : nullptr;
            if (u) {
                // The number is the player's own record; shown literally in case of stray tags.
                const std::string number = engine::RichText::escape(u->MobileNumber);
                if (u->Ult == "guest") {
                    t->setText("[" + number + "]");
                } else if (u->Ult == "google") {
                    t->setText("[Google/" + number + "]");
                } else if (u->Ult == "FB") {
                    t->setText("[Facebook/" + number + "]");
                }
            }
        }
    }
    Show(kLanguage, "Btn_English", "english_selected");
    Show(kLogged, "Btn_In", "in_selected");
    Show(kLogged, "Btn_Out", "out_unselected");
    const AudioManager* audio = AudioManager::Inst.get();
    // Without an AudioManager all three audio switches are drawn as off.
    const bool music = audio && audio->isBgSoundOn;
    ShowPair(kMusic, music);
    ShowPair(kVibration, audio && audio->isVibrationOn);
    ShowPair(kSound, audio && audio->isBtnSoundOn);
    if (music) {
        StartMusicBar();
    } else {
        DisableMusicBar();
    }
}

// ---- The switches ----

void Settings::OnClickMusicOnOffBtns(int isOn) {
    const int state = ReadPair(kMusic, isOn);
    // An unreadable sprite ends the click before anything is changed, stored or reported.
    if (state < 0) return;
    // The new state is the opposite of the one read, whichever button was pressed. With the music
    // on, "Btn_Off" shows "off_unselected", which reads as 1, so `on` becomes false; pressing
    // "Btn_ON" then gives the same result.
    const bool on = state == 0;
    AudioManager* audio = AudioManager::Inst.get();
    if (audio) audio->isBgSoundOn = on;
    if (on) {
        StartMusicBar();
    } else {
        DisableMusicBar();
    }
    // The choice is stored and shown even when there is no AudioManager to apply it.
    AudioManager::StoreSwitch(PrefKeys::BGSound, on);
    if (audio) {
        if (on) {
            audio->PlayDashBoardBgSound();
        } else {
            audio->StopDashBoardBgSound();
        }
    }
    AudioManager::ClickSound();
    ShowPair(kMusic, on);
    Report("MUSIC", on);
}

void Settings::OnClickSoundOnOffBtns(int isOn) {
    const int state = ReadPair(kSound, isOn);
    if (state < 0) return;
    const bool on = state == 0;
    if (AudioManager::Inst) AudioManager::Inst->isBtnSoundOn = on;
    AudioManager::StoreSwitch(PrefKeys::BTNSound, on);
    AudioManager::ClickSound();
    ShowPair(kSound, on);
    Report("SOUND", on);
}

// Works like the sound switch but is not reported to the server.
void Settings::OnClickVibrationOnOffBtns(int isOn) {
    const int state = ReadPair(kVibration, isOn);
    if (state < 0) return;
    const bool on = state == 0;
    if (AudioManager::Inst) AudioManager::Inst->isVibrationOn = on;
    AudioManager::StoreSwitch(PrefKeys::Vibration, on);
    AudioManager::ClickSound();
    ShowPair(kVibration, on);
}

void Settings::OnClickNotificationBtns(int isOn) {
    AudioManager::ClickSound();
    const int state = ReadPair(kNotification, isOn);
    if (state < 0) return;
    // This switch has no AudioManager field or preference here: its state lives in the sprites and
    // goes out through the report.
    const bool on = state == 0;
    ShowPair(kNotification, on);
    Report("NOTIF", on);
}

void Settings::OnClickLanguageBtns(int /*languageId*/) {
    AudioManager::ClickSound();
}

void Settings::OnClickLoggedBtns(int isIn) {
    AudioManager::ClickSound();
    if (isIn == 1) {
        // This branch swaps the pictures only and logs nobody out.
        if (SpriteOf(kLogged, "Btn_In") == "in_selected") {
            Show(kLogged, "Btn_In", "in_unselected");
            Show(kLogged, "Btn_Out", "out_selected");
        } else {
            Show(kLogged, "Btn_In", "in_selected");
            Show(kLogged, "Btn_Out", "out_unselected");
        }
    } else if (isIn == 0 && SpriteOf(kLogged, "Btn_Out") == "out_unselected") {
        // Only asks; the pictures and the session change in OnConfirmLogOut().
        ErrorPopUp::ShowTwoButtonPopUp("Alert", "Are you sure you want to logout?", "LogoutPopup");
    }
}

void Settings::OnConfirmLogOut() {
    Show(kLogged, "Btn_Out", "out_selected");
    Show(kLogged, "Btn_In", "in_unselected");
    if (GS::Inst) GS::Inst->LogOutFormVentro();
}

// ---- The volume bar ----

void Settings::OnClickVolumeBar() {
    AudioManager::ClickSound();
    AudioManager* audio = AudioManager::Inst.get();
    if (!audio) return;
    // The bar turns at its ends; a volume outside 0 to 3 (a damaged stored value) comes back to the nearest
    // end rather than running away.
    if (audio->Volume <= 0) incrimentalValue = 1;
    // Between the ends the direction of the last click is kept, so the volume runs 3, 2, 1, 0, 1,
    // 2, 3.
    if (audio->Volume >= 3) incrimentalValue = -1;
    // A stored 5 becomes 3 on this click and 2 on the next; a stored -2 becomes 0, then 1.
    audio->Volume = audio->Volume < 0 ? 0 : audio->Volume > 3 ? 3 : audio->Volume + incrimentalValue;
    audio->SetBgVolume(audio->Volume);
    if (!MusicBar_Bg) return;
    for (int i = 0; i < static_cast<int>(MusicBar_Bg->children().size()); ++i) DrawSegment(i);
}

void Settings::DrawSegment(int index) const {
    if (!MusicBar_Bg || index >= static_cast<int>(MusicBar_Bg->children().size())) return;
    engine::SceneObject* segment = MusicBar_Bg->children()[static_cast<std::size_t>(index)];
    auto* image = segment ? segment->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    const int volume = AudioManager::Inst ? AudioManager::Inst->Volume : 0;
    // The comparison includes the volume itself: volume 0 fills segment 0, and volume 3 fills
    // segments 0 to 3.
    const std::string name = index <= volume ? "fill_seekbar" : "unfill_seekbar";
    if (auto s = engine::AssetLookup::spriteFor(*segment, std::string(kSpriteFolder) + name, segment->name()))
        image->setSprite(std::move(s));
}

void Settings::DisableMusicBar() {
    // With the music off no segment may fill afterwards: the routine ends with the bar.
    stopCoroutine(kRoutine);
    if (!MusicBar_Bg) return;
    for (engine::SceneObject* segment : MusicBar_Bg->children()) {
        auto* image = segment ? segment->getComponent<engine::Image>() : nullptr;
        if (!image) continue;
        if (auto s = engine::AssetLookup::spriteFor(*segment, std::string(kSpriteFolder) + "unfill_seekbar",
                                                    segment->name()))
            image->setSprite(std::move(s));
    }
}

void Settings::StartMusicBar() {
    // A fill still running is stopped first, so two routines do not draw the bar at once.
    stopCoroutine(kRoutine);
    startCoroutine(SetMusicBar(), kRoutine);
}

engine::Routine Settings::SetMusicBar() {
    // The bar and its child count are checked again after each wait, since either may have changed
    // meanwhile. DrawSegment() also reads the volume afresh, so a change during the fill shows in
    // the segments still to come.
    for (int i = 0; MusicBar_Bg && i < static_cast<int>(MusicBar_Bg->children().size()); ++i) {
        DrawSegment(i);
        co_await engine::WaitSeconds{kSegmentSeconds};
    }
}

void Settings::OnClickCloseBtn() {
    AudioManager::ClickSound();
    CloseSettingScreen();
}

void Settings::CloseSettingScreen() {
    // The volume is written when the panel closes; without an AudioManager 3 is stored, the same
    // value the first start writes.
    const int volume = AudioManager::Inst ? AudioManager::Inst->Volume : 3;
    Prefs::Get().setInt(PrefKeys::BGVolume, volume);
    SetScale(object(), 0);
}
