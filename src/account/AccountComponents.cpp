#include "account/AccountComponents.h"

#include "account/AccountRoutes.h"
#include "account/AvtarScreen.h"
#include "account/EmailVerifyScreen.h"
#include "account/FeedBack.h"
#include "account/FindFriend.h"
#include "account/ForgotPassword.h"
#include "account/GoogleLoginProcess.h"
#include "account/Login.h"
#include "account/LoginProcess.h"
#include "account/MobileLoginVerification.h"
#include "account/MobileVarification.h"
#include "account/Registration.h"
#include "account/UserProfile.h"
#include "account/UserSupport.h"

void RegisterAccountComponents(engine::ComponentRegistry& registry) {
    registry.add<LoginProcess>("LoginProcess")
        .method("CheckAndLogin", &LoginProcess::CheckAndLogin)
        .method("LoginGuest", &LoginProcess::LoginGuest)
        .method("ConnectAgain", &LoginProcess::ConnectAgain);
    registry.add<Login>("Login")
        .method("OnEditEndPhoneNumber", &Login::OnEditEndPhoneNumber)
        .method("OnEditEndEmailIdField", &Login::OnEditEndEmailIdField)
        .method("OnEditEndPasswordField", &Login::OnEditEndPasswordField)
        .method("OnClickBtn", &Login::OnClickBtn)
        .method("OnPointerEnterOnBtn", &Login::OnPointerEnterOnBtn)
        .method("OnPointerExitOnBtn", &Login::OnPointerExitOnBtn);
    registry.add<MobileLoginVerification>("MobileLoginVerification")
        .method("EnterAnOtp", &MobileLoginVerification::EnterAnOtp)
        .method("ClearOtp", &MobileLoginVerification::ClearOtp)
        .method("OnEditEndPhoneNumber", &MobileLoginVerification::OnEditEndPhoneNumber)
        .method("OnClickBtn", &MobileLoginVerification::OnClickBtn)
        .method("OnPointerEnterOnBtn", &MobileLoginVerification::OnPointerEnterOnBtn)
        .method("OnPointerExitOnBtn", &MobileLoginVerification::OnPointerExitOnBtn)
        .method("OpenMobileVarificationScreen", &MobileLoginVerification::OpenMobileVarificationScreen)
        .method("CloseMobileVarificationScreen", &MobileLoginVerification::CloseMobileVarificationScreen)
        .method("OpenEnterMobileScreen", &MobileLoginVerification::OpenEnterMobileScreen)
        .method("OpenEnterOTPScreen", &MobileLoginVerification::OpenEnterOTPScreen);
    registry.add<GoogleLoginProcess>("GoogleLoginProcess")
        .method("GoogleLogin", &GoogleLoginProcess::GoogleLogin)
        .method("OnGoogleLogin_Success", &GoogleLoginProcess::OnGoogleLogin_Success)
        .method("OnGoogleLogin_Failed", &GoogleLoginProcess::OnGoogleLogin_Failed);
    registry.add<UserProfile>("UserProfile")
        .method("OnClickBtn", &UserProfile::OnClickBtn)
        .method("OnEditEndUserEmail", &UserProfile::OnEditEndUserEmail)
        .method("OpenProfileScreen", &UserProfile::OpenProfileScreen)
        .method("CloseProfileScreen", &UserProfile::CloseProfileScreen);
    registry.add<EditUserName>("EditUserName")
        .method("OnClickEditUserNameBtns", &EditUserName::OnClickEditUserNameBtns)
        .method("OnEditEndUserName", &EditUserName::OnEditEndUserName);
    registry.add<SelectPhoto>("SelectPhoto")
        .method("OnClickBtn", &SelectPhoto::OnClickBtn)
        .method("OnPointerEnterSelectPhoto", &SelectPhoto::OnPointerEnterSelectPhoto)
        .method("OnPointerExitSelectPhoto", &SelectPhoto::OnPointerExitSelectPhoto);
    registry.add<AvtarScreen>("AvtarScreen");
    registry.add<Avtar>("Avtar").method("OnClickAvtar", &Avtar::OnClickAvtar);
    registry.add<FindFriend>("FindFriend")
        .method("OpenFindFriendScreen", &FindFriend::OpenFindFriendScreen)
        .method("OnClickFindFriendBtns", &FindFriend::OnClickFindFriendBtns)
        .method("OnEditEndSearchField", &FindFriend::OnEditEndSearchField);
    registry.add<SearchedFrndPrefabe>("SearchedFrndPrefabe")
        .method("OnClickSendRequest", &SearchedFrndPrefabe::OnClickSendRequest);
    registry.add<ApprovalFriendCell>("ApprovalFriendCell")
        .method("OnClickApproveBtn", &ApprovalFriendCell::OnClickApproveBtn)
        .method("OnClickRejectBtn", &ApprovalFriendCell::OnClickRejectBtn);
    registry.add<UserSupport>("UserSupport")
        .method("OnclickBtn", &UserSupport::OnclickBtn)
        .method("OnClickInputField", &UserSupport::OnClickInputField);
    registry.add<ChatManager>("ChatManager");
    registry.add<ChatListObject>("ChatListObject");
    registry.add<FeedBack>("FeedBack")
        .method("OnClickBtns", &FeedBack::OnClickBtns)
        .method("OnEditEndUserFeedback", &FeedBack::OnEditEndUserFeedback);
    registry.add<Registration>("Registration")
        .method("OnEditEndFirstName", &Registration::OnEditEndFirstName)
        .method("OnEditEndLastName", &Registration::OnEditEndLastName)
        .method("OnEditEndEmail", &Registration::OnEditEndEmail)
        .method("OnEditEndMobileNumber", &Registration::OnEditEndMobileNumber)
        .method("OnEditEndPassword", &Registration::OnEditEndPassword)
        .method("OnEditEndConfirmPassword", &Registration::OnEditEndConfirmPassword)
        .method("OnClickBtn", &Registration::OnClickBtn)
        .method("OnPointerEnterOnBtn", &Registration::OnPointerEnterOnBtn)
        .method("OnPointerExitOnBtn", &Registration::OnPointerExitOnBtn);
    registry.add<ForgotPassword>("ForgotPassword")
        .method("OnEditEndEmailField", &ForgotPassword::OnEditEndEmailField)
        .method("OnCLickBtn", &ForgotPassword::OnCLickBtn)
        .method("OnPinterEnterOnBtn", &ForgotPassword::OnPinterEnterOnBtn)
        .method("OnPointerExitOnBtn", &ForgotPassword::OnPointerExitOnBtn);
    registry.add<MobileVarification>("MobileVarification")
        .method("EnterAnOtp", &MobileVarification::EnterAnOtp)
        .method("OnEditEndPhoneNumber", &MobileVarification::OnEditEndPhoneNumber)
        .method("OnUpdateState", &MobileVarification::OnUpdateState)
        .method("OnClickBtn", &MobileVarification::OnClickBtn)
        .method("OnPointerEnterOnBtn", &MobileVarification::OnPointerEnterOnBtn)
        .method("OnPointerExitOnBtn", &MobileVarification::OnPointerExitOnBtn);
    registry.add<EmailVerifyScreen>("EmailVerifyScreen")
        .method("OnEditEndEmail", &EmailVerifyScreen::OnEditEndEmail)
        .method("OnEditEndUserName", &EmailVerifyScreen::OnEditEndUserName)
        .method("OnUpdateState", &EmailVerifyScreen::OnUpdateState)
        .method("OnClickButton", &EmailVerifyScreen::OnClickButton);
    RegisterAccountRoutes();
}
