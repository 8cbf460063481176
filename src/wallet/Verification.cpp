#include "wallet/Verification.h"

#include <array>

#include "engine/assets/TextureSprite.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Permissions.h"
#include "engine/ui/Image.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/BriskoNativeListener.h"
#include "shell/ErrorPopUp.h"
#include "shell/GlobalClass.h"
#include "shell/VentrosConfig.h"
#include "wallet/WalletView.h"
#include "wallet/WebApi.h"

namespace {

constexpr const char* kAddDetailsFirst = "Please add details first.";

constexpr std::array<const char*, 6> kSamples{"Smaple_Pan",         "Smaple_AddharFront",
                                              "Smaple_AddharBack",  "Smaple_VoterIDFront",
                                              "Smaple_VoterIDBack", "Smaple_DrivingLicensence"};

}  // namespace

engine::SceneObject* Verification::Find(std::string_view name) const {
    return wallet::Child(*this, name);
}

void Verification::Start() {
    _InputField_DocId = engine::Handle<engine::SceneObject>(Find("InputField_ValidId"));
    if (!_InputField_DocId) engine::Log::warning("the document form has no \"InputField_ValidId\"");
}

void Verification::OnClickVarificationsBtns(const std::string& btnName) {
    AudioManager::ClickSound();
    if (btnName == "opendropdown") {
        wallet::SetScale(Find("Bg_DropDownBox"), 1);
    } else if (btnName == "example") {
        if (_idType == IDType::None) {
            ErrorPopUp::ShowOneButtonPopUp("Verification", "Please Select ID Type.", "");
            return;
        }
        ShowSample();
        wallet::SetScale(Find("SampleIDScreen"), 1);
    } else if (btnName == "closeexample") {
        wallet::SetScale(Find("SampleIDScreen"), 0);
    } else if (btnName == "confirm") {
        CheckAndUploadDoc();
    }
}

void Verification::OnClickDropDownOption(const std::string& optType) {
    AudioManager::ClickSound();
    struct Option {
        const char* name;
        IDType type;
        const char* title;
        int boxes;  // 1 single, 2 double, 0 unchanged (previews unchanged too)
    };
    static constexpr std::array<Option, 5> kOptions{{
        {"pan", IDType::PanCard, "Pan Card", 1},
        {"adhar", IDType::AdharCard, "Adhar Card", 2},
        {"license", IDType::License, "Driving License", 1},
        {"other", IDType::Other, "Other", 0},
        {"title", IDType::None, "Select ID Type", 0},
    }};
    for (const Option& o : kOptions) {
        if (optType != o.name) continue;
        _idType = o.type;
        wallet::SetText(Find("Txt_TypesOfId"), o.title);
        if (o.boxes != 0) {
            SetPhotoBoxes(o.boxes == 2);
            HidePreviews();
        }
        wallet::SetScale(Find("Bg_DropDownBox"), 0);
        return;
    }
    engine::Log::warning("document form: no drop-down option \"" + optType + "\"");
}

void Verification::SetPhotoBoxes(bool twoSides) {
    engine::SceneObject* front = Find("Bg_documentFront");
    engine::SceneObject* back = Find("Bg_documentBack");
    wallet::SetPosition(front, {twoSides ? -kDoubleBoxX : 0.0f, 0, 0});
    wallet::SetScale(front, 1);
    if (twoSides) wallet::SetPosition(back, {kDoubleBoxX, 0, 0});
    wallet::SetScale(back, twoSides ? 1.0f : 0.0f);
}

void Verification::HidePreviews() {
    wallet::SetScale(Find("Preview_DocFront"), 0);
    wallet::SetScale(Find("Preview_DocBack"), 0);
}

void Verification::ShowSample() {
    auto show = [this](std::initializer_list<const char*> on, std::initializer_list<const char*> off) {
        for (const char* n : on) wallet::SetScale(Find(n), 1);
        for (const char* n : off) wallet::SetScale(Find(n), 0);
    };
    switch (_idType) {
        case IDType::PanCard:
            show({kSamples[0]}, {kSamples[1], kSamples[2], kSamples[3], kSamples[4], kSamples[5]});
            break;
        case IDType::AdharCard:
            show({kSamples[1], kSamples[2]}, {kSamples[0], kSamples[3], kSamples[4], kSamples[5]});
            break;
        case IDType::License:
            // The voter-id samples stay as they are.
            show({kSamples[5]}, {kSamples[0], kSamples[1], kSamples[2]});
            break;
        default:
            break;
    }
}

void Verification::OpenPickerOrAskPermission(std::string_view tag) {
    if (engine::Permissions::isGranted(engine::Permissions::kCamera)) {
        if (GlobalClass::Inst) GlobalClass::Inst->CameraOpenFrom = std::string(tag);
        if (BriskoNativeListener::Inst) {
            BriskoNativeListener::Inst->OnCameraOpen();
        } else {
            engine::Log::warning("document form: no image picker bridge");
        }
    } else {
        engine::Permissions::request(engine::Permissions::kCamera);
    }
}

void Verification::OnUploadFrontDoc() {
    AudioManager::ClickSound();
    std::string_view tag;
    switch (_idType) {
        case IDType::None:
            wallet::Alert("Please select document type first.");
            return;
        case IDType::PanCard:
            tag = GlobalClass::kPanCardTag;
            break;
        case IDType::AdharCard:
            tag = GlobalClass::kAdharFrontTag;
            break;
        case IDType::License:
            tag = GlobalClass::kLicenseTag;
            break;
        case IDType::Other:
            return;
    }
    OpenPickerOrAskPermission(tag);
}

void Verification::OnUploadBackDoc() {
    AudioManager::ClickSound();
    if (_idType != IDType::AdharCard) return;
    // The tag is set even while the permission is missing.
    if (GlobalClass::Inst) GlobalClass::Inst->CameraOpenFrom = std::string(GlobalClass::kAdharBackTag);
    OpenPickerOrAskPermission(GlobalClass::kAdharBackTag);
}

void Verification::ShowFrontPreview(const std::shared_ptr<const engine::TextureSprite>& sprite) {
    engine::SceneObject* preview = Find("Preview_DocFront");
    if (auto* image = preview ? preview->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
    wallet::SetScale(preview, 1);
}

void Verification::ShowBackPreview(const std::shared_ptr<const engine::TextureSprite>& sprite) {
    engine::SceneObject* preview = Find("Preview_DocBack");
    if (auto* image = preview ? preview->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
    wallet::SetScale(preview, 1);
}

void Verification::CheckAndUploadDoc() {
    const std::string typed = wallet::InputText(_InputField_DocId.get());
    const std::string number(engine::trimChars(typed, VentrosConfig::TrimChars()));
    const WebApi* api = WebApi::Inst.get();
    auto path = [api](std::string WebApi::*field) { return api ? api->*field : std::string(); };
    struct Check {
        const char* kind;
        std::string front, back;
        bool needsBack;
        bool valid;
        const char* invalid;
    };
    Check c;
    switch (_idType) {
        case IDType::PanCard:
            c = {"pan",
                 path(&WebApi::PanCardPath),
                 "",
                 false,
                 GlobalClass::IsValidPanCardNumer(number),
                 "Please enter valid pancard number."};
            break;
        case IDType::AdharCard:
            c = {"aadhar", path(&WebApi::AdharFrontPath),           path(&WebApi::AdharBackPath),
                 true,     GlobalClass::IsValidAdharNumber(number), "Please enter valid adharcard number."};
            break;
        case IDType::License:
            // The licence number is held to the Aadhaar pattern, as the server expects.
            c = {"license",
                 path(&WebApi::LicensePath),
                 "",
                 false,
                 GlobalClass::IsValidAdharNumber(number),
                 "Please enter valid license number."};
            break;
        default:
            return;
    }
    if (typed.empty() || c.front.empty() || (c.needsBack && c.back.empty())) {
        wallet::Alert(kAddDetailsFirst);
        return;
    }
    if (!c.valid) {
        wallet::Alert(c.invalid);
        return;
    }
    wallet::Send(SocketEventManager::UDV(c.kind, number, "", "", "", c.front, c.back));
}

std::string* Verification::FilePathFor(std::string_view docType) {
    if (docType == "pan") return &PancardFilePath;
    if (docType == "adharfront") return &AdharcardFilePath;
    if (docType == "adharback") return &AdharBackFilePath;
    if (docType == "license") return &LicenseFilePath;
    return nullptr;
}

void Verification::ForgetDocuments() {
    PancardFilePath.clear();
    AdharcardFilePath.clear();
    AdharBackFilePath.clear();
    LicenseFilePath.clear();
    HidePreviews();
}

bool RouteDocumentPicture(std::string_view docType, const std::string& path,
                          const std::shared_ptr<const engine::TextureSprite>& picture) {
    Verification* form = Verification::Inst.get();
    std::string* field = form ? form->FilePathFor(docType) : nullptr;
    if (!field) return false;
    *field = path;
    WebApi* api = WebApi::Inst.get();
    GlobalClass* global = GlobalClass::Inst.get();
    if (api && global) {
        // The preview's pixels are the upload's: the file is decoded once.
        global->startCoroutine(
            api->UploadPanDetailsOnApi(*field, std::string(docType), picture ? picture->texture() : nullptr),
            "UploadPanDetailsOnApi");
    } else {
        engine::Log::warning("document upload: no upload service");
        return false;
    }
    if (docType == "adharback") {
        form->ShowBackPreview(picture);
    } else {
        form->ShowFrontPreview(picture);
    }
    return true;
}
