/*
 * Registers the pool components under text names, binds the handlers that are reached by name,
 * adds the message routes and fills the shell's HandOver hooks. The hooks are the shell's way into
 * the pool code. Each one looks up its singleton when called, not when registered, so they can be
 * installed before any component exists and still cope when it is gone.
 */
#include "pool/PoolComponents.h"

#include "pool/GamePlayController.h"
#include "pool/MouseController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/PlayingInstructionController.h"
#include "pool/PlayingSetting.h"
#include "pool/PlayingUI.h"
#include "pool/PoolRoutes.h"
#include "pool/PoolTableComponents.h"
#include "pool/PracticeGameHandler.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/StickDragController.h"
#include "pool/UpdatedCueMarker.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "shell/HandOver.h"

void RegisterPoolComponents(engine::ComponentRegistry& registry) {
    registry.add<RadivezIvarevUravere>("RadivezIvarevUravere");
    registry.add<ReConnectionHandler>("ReConnectionHandler");
    registry.add<GamePlayController>("GamePlayController");
    registry.add<PhotonPlayingManager>("PhotonPlayingManager");
    registry.add<UserController>("UserController");
    // Only the lobby button's handler is bound by name; the time-up banner, for one, is shown by a
    // direct call from the pool routes.
    registry.add<PlayingInstructionController>("PlayingInstructionController")
        .method("OnClickBackToLobby", &PlayingInstructionController::OnClickBackToLobby);
    // OnClickBtn takes a string and GetValueFromSlider an int, so whatever fires them by name has
    // to supply the matching argument.
    registry.add<PlayingUI>("PlayingUI")
        .method("OnClickBtn", &PlayingUI::OnClickBtn)
        .method("GetValueFromSlider", &PlayingUI::GetValueFromSlider)
        .method("OnCueBtnPointerEnter", &PlayingUI::OnCueBtnPointerEnter)
        .method("OnCueBtnPointerExit", &PlayingUI::OnCueBtnPointerExit);
    registry.add<UpdatedCueMarker>("UpdatedCueMarker")
        .method("OnPointerEnterOnCueAdjuster", &UpdatedCueMarker::OnPointerEnterOnCueAdjuster)
        .method("OnPointerExitOnCueAdjuster", &UpdatedCueMarker::OnPointerExitOnCueAdjuster);
    // Opening is not bound by name: PlayingUI's "more" button does it by a direct call.
    registry.add<PlayingSetting>("PlayingSetting")
        .method("OnClickBtn", &PlayingSetting::OnClickBtn)
        .method("OnClickMusicOnOffBtns", &PlayingSetting::OnClickMusicOnOffBtns)
        .method("OnClickSoundOnOffBtns", &PlayingSetting::OnClickSoundOnOffBtns)
        .method("OnPointerEnterBackPopUp", &PlayingSetting::OnPointerEnterBackPopUp)
        .method("OnPointerExitBackPopUp", &PlayingSetting::OnPointerExitBackPopUp);
    registry.add<PracticeGameHandler>("PracticeGameHandler");
    registry.add<MouseController>("MouseController")
        .method("OnBeginDrag", &MouseController::OnBeginDrag)
        .method("OnDrag", &MouseController::OnDrag)
        .method("OnEndDrag", &MouseController::OnEndDrag)
        .method("OnPointerUp", &MouseController::OnPointerUp)
        .method("OnPointerClick", &MouseController::OnPointerClick);
    // Unlike MouseController, this one binds no OnEndDrag.
    registry.add<MouseController1>("MouseController1")
        .method("OnBeginDrag", &MouseController1::OnBeginDrag)
        .method("OnDrag", &MouseController1::OnDrag)
        .method("OnPointerUp", &MouseController1::OnPointerUp)
        .method("OnPointerClick", &MouseController1::OnPointerClick);
    registry.add<StickDragController>("StickDragController")
        .method("OnMouseDownStick", &StickDragController::OnMouseDownStick)
        .method("OnMouseDragStick", &StickDragController::OnMouseDragStick)
        .method("OnMouseUpStick", &StickDragController::OnMouseUpStick);
    registry.add<Winning>("Winning").method("OnCLickCloseLossScreen", &Winning::OnCLickCloseLossScreen);
    // Passes on the same registry, so a caller that supplies its own gets these types there too.
    RegisterPoolTableComponents(registry);

    RegisterPoolRoutes();
    // Keyed by "pool", so registering again replaces this entry instead of adding a second one.
    // Each sign-in clears an ownership flag left from an earlier room.
    HandOver::OnSignedIn["pool"] = [] {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->IsRoomOwner = false;
    };
    // Returns nothing, so the caller isn't told when there was no room object to connect.
    HandOver::ConnectRooms = [](const std::string& id, const std::string& name) {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->ConectPhotonServerUsingUserData(id, name);
    };
    HandOver::DisconnectRooms = [] {
        if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->DisconnectFormPhotonServer();
    };
    // The ids are read at each call, so the answer follows the handler's current values. Without a
    // handler the owners come back as constructed.
    HandOver::PoolBallOwners = [] {
        HandOver::BallOwners owners;
        if (const ReConnectionHandler* r = ReConnectionHandler::Inst.get()) {
            owners.solid = r->SolidUserId;
            owners.stripes = r->StripesUserId;
        }
        return owners;
    };
}
