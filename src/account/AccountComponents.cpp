#include "account/AccountComponents.h"

#include "account/AccountRoutes.h"
#include "account/GoogleLoginProcess.h"
#include "account/Login.h"
#include "account/LoginProcess.h"
#include "account/MobileLoginVerification.h"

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
    RegisterAccountRoutes();
}
