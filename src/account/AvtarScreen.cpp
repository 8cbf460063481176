/*
 * Carries the choice of a profile picture from the chooser to the avatar shown on the profile.
 * Clicking a tile only sends the request and hides the grid; the record and the pictures change
 * when OnReceiveUpdateAvtaar gets the server's answer. Both panels are hidden by scale alone, so
 * hiding one does not disable its component.
 */
#include "account/AvtarScreen.h"

#include "account/AccountView.h"
#include "account/UserProfile.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "link/SocketEventManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"

using engine::Json;

namespace {

bool onPhone() {
    const auto p = engine::Device::platform();
    return p == engine::Platform::Android || p == engine::Platform::IPhone;
}

bool pressedThisFrame() {
    const engine::Input& in = engine::Input::current();
    if (in.mouseButtonDown()) return true;
    for (const auto& t : in.touches()) {
        if (t.phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

}  // namespace

void SelectPhoto::Update() {
    // Update still runs while the chooser is scaled to 0, so presses made then must be ignored.
    if (!account::Shown(&object())) return;
    if (pressedThisFrame() && !isAvtaarClicked) CloseSelectPhotoScreen();
}

void SelectPhoto::OpenSelectPhotoScreen() {
    // Hiding the panel under the pointer may bring no exit event. A flag left true would then stop
    // outside presses from closing the reopened chooser.
    isAvtaarClicked = false;
    account::SetScale(&object(), 1);
}

void SelectPhoto::CloseSelectPhotoScreen() {
    account::SetScale(&object(), 0);
}

void SelectPhoto::OnClickBtn(const std::string& btnName) {
    UserProfile* profile = UserProfile::Inst.get();
    if (onPhone()) {
        if (btnName == "camera") {
            if (profile) profile->OpenCamera();
        } else if (btnName == "gallary") {
            if (profile) profile->OpenGallery();
        } else if (btnName == "avtar") {
            if (profile) profile->OpenAvtarScreen();
        } else {
            // On a phone an unknown name leaves the chooser open. On other platforms "avtar" alone
            // opens something, and the chooser closes whatever the name.
            return;
        }
        CloseSelectPhotoScreen();
        return;
    }
    if (btnName == "avtar" && profile) profile->OpenAvtarScreen();
    CloseSelectPhotoScreen();
}

void SelectPhoto::OnPointerEnterSelectPhoto() {
    isAvtaarClicked = true;
}

void SelectPhoto::OnPointerExitSelectPhoto() {
    isAvtaarClicked = false;
}

void AvtarScreen::OnEnable() {
    GlobalClass::OnUpdateUserAvtar.add(this, &AvtarScreen::UpdateAvtar);
}

void AvtarScreen::OnDisable() {
    // Must name the same object and method as the add in OnEnable, or the event would go on
    // calling a disabled grid.
    GlobalClass::OnUpdateUserAvtar.remove(this, &AvtarScreen::UpdateAvtar);
}

void AvtarScreen::OpenAvtarScreen() {
    account::SetScale(&object(), 1);
}

void AvtarScreen::CloseAvtarAcreen() {
    account::SetScale(&object(), 0);
}

void AvtarScreen::OnClickAvtarObj(int avtarIndex) {
    account::Send(SocketEventManager::UA(avtarIndex));
    CloseAvtarAcreen();
}

void AvtarScreen::OnReceiveUpdateAvtaar(const Json& data) {
    if (!engine::hasField(data, "pp")) return;
    const std::string pp = account::Field(data, "pp");
    const auto number = account::AvatarNumber(pp);
    if (!number) {
        engine::Log::warning("\"UA\" with the picture \"" + pp + "\", not an avatar number: ignored");
        return;
    }
    // The record keeps the text as received while the screens get the number: "07" is stored as
    // "07", but 7 is passed on below.
    if (GS::Inst) GS::Inst->_userData.ProfilePicture = pp;
    // Called directly as well, because a disabled grid is not subscribed to the event.
    UpdateAvtar(*number);
    GlobalClass::UpdateUserAvtar(*number);
    // The chosen avatar replaces any photo held for the player: screens show the numbered avatar again.
    if (GlobalClass::Inst) GlobalClass::Inst->_userProfile.reset();
}

void AvtarScreen::UpdateAvtar(std::int32_t AvtarId) {
    engine::Log::info("AvtarScreen.UpdateAvtar " + std::to_string(AvtarId));
    UserProfile* profile = UserProfile::Inst.get();
    if (!profile || !profile->ProfilePicture || AvtarId < 0) return;
    // The final true empties the image when this avatar has no picture, so the previous one
    // doesn't stay on show.
    account::SetSprite(profile->ProfilePicture.get(), account::AvatarPath(AvtarId), true);
}

void Avtar::readFields(engine::FieldReader& fields) {
    fields.read("Index", Index);
}

void Avtar::OnClickAvtar() {
    if (AvtarScreen::Inst) AvtarScreen::Inst->OnClickAvtarObj(Index);
}
