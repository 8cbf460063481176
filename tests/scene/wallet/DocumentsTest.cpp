// The identity documents on the wallet's verification tab: the drop-down, the photo-box layouts and the
// samples; the photo boxes with the camera permission granted and refused; the picked picture's routing by
// its document tag; the upload against a scripted transport (the path each kind of answer leaves, two
// uploads in flight, the overlay); the submission "UDV" and its messages; log-out forgetting the photos.

#include <filesystem>

#include "WalletSceneFixture.h"
#include "engine/assets/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Permissions.h"
#include "engine/device/PluginStandIns.h"
#include "shell/BriskoNativeListener.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "wallet/Verification.h"
#include "wallet/WalletView.h"
#include "wallet/WebApi.h"

using namespace wallettest;

namespace {

// The scripted transport records every upload and leaves it unanswered until a test calls reply(),
// so a test decides the order and the moment of each answer. With both off-main-thread switches
// off, decoding and preparing a picture happen on the frames the test runs, which is why fixed
// frame counts are enough here.
class Documents : public WalletScene {
  protected:
    // One post as the transport saw it. The request is shared with the code under test: completing
    // it here is what that code receives as its answer.
    struct Upload {
        std::string url;
        engine::WebRequestForm form;
        std::shared_ptr<engine::WebRequest> request;
    };

    void SetUp() override {
        engine::Permissions::reset();
        WebApi::PrepareOffMainThread = false;
        GlobalClass::DecodeOffMainThread = false;
        // The host ends in a slash because the expected address is the host directly followed by
        // "uploadDocument/".
        WebApi::UploadHost = "https://docs.example.in/";
        // The lambda captures the fixture, so it must not outlive the test; TearDown sets Post
        // back to null for that reason.
        WebApi::Post = [this](const std::string& url, engine::WebRequestForm form) {
            auto request = std::make_shared<engine::WebRequest>(engine::WebRequestKind::Form, url);
            uploads.push_back({url, std::move(form), request});
            return request;
        };
        open("GameSelection");
        // The accessors below dereference these singletons without a check, so a scene that did
        // not create them has to stop the test here.
        ASSERT_TRUE(Verification::Inst && WebApi::Inst && GlobalClass::Inst);
        ASSERT_EQ(click("Btn_AddMoney"), "");
        ASSERT_EQ(click("Btn_Verifications"), "");
        answer("DS", R"({"pancard":"Verify","adharcard":"Verify","licence":"Verify"})");
        ASSERT_EQ(wallet().OpenTab(), "Verification");
        // Opening the tab sends messages of its own and may touch plugins. Dropping both records
        // here lets the tests compare sent messages and plugin calls exactly.
        takeSent();
        engine::PluginBridge::main().clearCalls();
    }
    // These switches, the transport and the permissions are static, so they would carry over into
    // the next test if they were not put back.
    void TearDown() override {
        WebApi::Post = nullptr;
        WebApi::PrepareOffMainThread = true;
        GlobalClass::DecodeOffMainThread = true;
        engine::Permissions::reset();
    }

    Verification& form() { return *Verification::Inst; }
    WebApi& api() { return *WebApi::Inst; }
    GlobalClass& global() { return *GlobalClass::Inst; }
    bool overlayShown() { return Preloader::Inst->IsShown(); }

    /// Writes a w × h PNG picture into the data folder and returns its path.
    std::string picture(const std::string& name, int w = 6, int h = 4) {
        const auto png = engine::ImageCodec::encodePng(engine::Texture(w, h, engine::Rgba{200, 10, 10, 255}));
        const std::filesystem::path path = dataDir() / name;
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(engine::Files::writeAllBytes(path, std::string(png.begin(), png.end())));
        return path.string();
    }
    /// Chooses the option and taps the box ("front" or "back") with the camera granted.
    void choose(const std::string& option) {
        // Only the drop-down is worked here; the permission and the photo boxes belong to
        // pickFor(). A failed ASSERT leaves this helper alone, and the calling test carries on.
        ASSERT_EQ(click("Btn_OpenDropDown"), "");
        ASSERT_EQ(click(optionButton(option)), "");
    }
    static std::string optionButton(const std::string& option) {
        if (option == "pan") return "Btn_Option_Pan";
        if (option == "adhar") return "Btn_Option_Adhar";
        if (option == "license") return "Btn_Option_License";
        if (option == "other") return "Btn_Option_Other";
        // Every other word, "title" among them, means the entry that sets the type back to none.
        return "Btn_Option_Title";
    }
    /// The picker answers with `path`; the routing runs on the next frame.
    void pick(const std::string& path, const char* message = "OnPhotoPick") {
        engine::PluginBridge::main().answer(engine::PluginStandIns::kImageGetter, message, path);
        frames(2);
    }
    /// Picks `path` through the box `box` with the camera granted.
    void pickFor(const std::string& box, const std::string& path) {
        // The permission comes before the click, because a box opens the picker only when the
        // camera is already granted; without it the click just asks for the permission.
        engine::Permissions::set(engine::Permissions::kCamera, true);
        ASSERT_EQ(click(box), "");
        pick(path);
    }
    // Completes the i-th upload, counted from 0 in the order of posting. An index with no upload
    // behind it throws from at(), so a missing post shows up here. The effects on the form appear
    // only once the test runs further frames.
    void reply(std::size_t i, long status, const std::string& body, bool transportError = false) {
        engine::WebRequestResult r;
        r.status = status;
        r.body = body;
        r.transportError = transportError;
        if (transportError) r.error = "connection reset";
        uploads.at(i).request->complete(r);
    }
    std::string typeNumber(const std::string& number) { return type("InputField_ValidId", number); }

    // Kept in posting order and never cleared within a test, so the newest upload is at size() -
    // 1.
    std::vector<Upload> uploads;
};

TEST_F(Documents, TheDropDownSetsTitleTypeAndPhotoBoxesAndTheSampleFollowsTheType) {
    EXPECT_EQ(api().ApiUrl, "https://docs.example.in/uploadDocument/");
    ASSERT_EQ(click("Btn_Example"), "");
    EXPECT_EQ(alert(), "Verification / Please Select ID Type.");
    popUp().CloseErrorPopUp();
    // The order of the rows matters, since each starts from the layout the one before it left.
    // "adhar" comes again after "pan" to show that the single centred box goes back to two, at
    // -207 and 207, and "other" and "title" then inherit that pair.
    const struct {
        const char* option;
        IDType type;
        const char* title;
        float frontX, frontScale, backX, backScale;
    } rows[] = {
        {"adhar", IDType::AdharCard, "Adhar Card", -207, 1, 207, 1},
        {"pan", IDType::PanCard, "Pan Card", 0, 1, 207, 0},
        {"adhar", IDType::AdharCard, "Adhar Card", -207, 1, 207, 1},
        // Neither moves the boxes.
        {"other", IDType::Other, "Other", -207, 1, 207, 1},
        {"title", IDType::None, "Select ID Type", -207, 1, 207, 1},
        {"license", IDType::License, "Driving License", 0, 1, 207, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.option);
        ASSERT_EQ(click("Btn_OpenDropDown"), "");
        EXPECT_TRUE(shown("Bg_DropDownBox"));
        ASSERT_EQ(click(optionButton(r.option)), "");
        EXPECT_FALSE(shown("Bg_DropDownBox"));
        EXPECT_EQ(form()._idType, r.type);
        EXPECT_EQ(textOf("Txt_TypesOfId"), r.title);
        EXPECT_EQ(positionOf("Bg_documentFront").x, r.frontX);
        // A one-sided document hides the back box by scale 0 alone; its x stays 207, so the layout
        // for two sides needs only the scale back.
        EXPECT_EQ(scaleOf("Bg_documentFront"), r.frontScale);
        EXPECT_EQ(positionOf("Bg_documentBack").x, r.backX);
        EXPECT_EQ(scaleOf("Bg_documentBack"), r.backScale);
    }
    const std::vector<std::string> samples{"Smaple_Pan",         "Smaple_AddharFront",
                                           "Smaple_AddharBack",  "Smaple_VoterIDFront",
                                           "Smaple_VoterIDBack", "Smaple_DrivingLicensence"};
    // Gives the visible samples in the order of the list, each followed by a space, so one
    // comparison catches a missing sample as well as one too many.
    auto shownSamples = [&] {
        std::string out;
        for (const auto& s : samples) out += shown(s) ? s + " " : "";
        return out;
    };
    // The voter-id samples, shown by the scene here, stay shown for a licence.
    find("Smaple_VoterIDFront")->transform().setLocalScale({1, 1, 1});
    // Shown by hand as the opposite case: the licence must hide the pan sample although it leaves
    // the voter-id one alone. The type is still License here, from the last row of the table
    // above.
    find("Smaple_Pan")->transform().setLocalScale({1, 1, 1});
    ASSERT_EQ(click("Btn_Example"), "");
    EXPECT_TRUE(shown("SampleIDScreen"));
    EXPECT_EQ(shownSamples(), "Smaple_VoterIDFront Smaple_DrivingLicensence ");
    ASSERT_EQ(click("Btn_CloseExample"), "");
    EXPECT_FALSE(shown("SampleIDScreen"));
    const struct {
        const char* option;
        const char* samples;
    } byType[] = {{"pan", "Smaple_Pan "},
                  {"adhar", "Smaple_AddharFront Smaple_AddharBack "},
                  {"other", "Smaple_AddharFront Smaple_AddharBack "}};
    // The rows run on from the licence, so each also checks that the samples of the type before it
    // are hidden. For "pan" that includes the voter-id front that the licence left standing.
    for (const auto& t : byType) {
        SCOPED_TRACE(t.option);
        choose(t.option);
        ASSERT_EQ(click("Btn_Example"), "");
        EXPECT_EQ(shownSamples(), t.samples);
        ASSERT_EQ(click("Btn_CloseExample"), "");
    }
}

TEST_F(Documents, PhotoBoxesOpenThePickerOnlyWithTheCameraAndAskForItOtherwise) {
    auto& bridge = engine::PluginBridge::main();
    // No type is chosen yet, and this check comes before the one for the camera: the click ends in
    // an alert, and the two requests counted further down come from the later clicks alone.
    ASSERT_EQ(click("Bg_documentFront"), "");
    EXPECT_EQ(alert(), "Alert / Please select document type first.");
    popUp().CloseErrorPopUp();
    choose("adhar");
    ASSERT_EQ(click("Bg_documentFront"), "");
    ASSERT_EQ(click("Bg_documentBack"), "");
    EXPECT_EQ(engine::Permissions::requests(),
              (std::vector<std::string>{engine::Permissions::kCamera, engine::Permissions::kCamera}));
    EXPECT_TRUE(bridge.calls().empty()) << "no picker without the camera";
    EXPECT_EQ(global().CameraOpenFrom, "UploadAdharCardBack") << "the back box sets its tag anyway";

    // From here the permission is granted, and the same clicks must reach the picker. Each row
    // pairs a type and a box with the tag that later decides where the picture goes.
    engine::Permissions::set(engine::Permissions::kCamera, true);
    const struct {
        const char* option;
        const char* box;
        const char* tag;
    } rows[] = {{"pan", "Bg_documentFront", "UploadPanCard"},
                {"adhar", "Bg_documentFront", "UploadAdharCard"},
                {"adhar", "Bg_documentBack", "UploadAdharCardBack"},
                {"license", "Bg_documentFront", "UploadLicense"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.option) + " " + r.box);
        // Cleared for each row so that indexes 0 and 1 below are the two calls of this click: the
        // plugin object being created, then the gallery being opened on it.
        bridge.clearCalls();
        choose(r.option);
        ASSERT_EQ(click(r.box), "");
        EXPECT_EQ(global().CameraOpenFrom, r.tag);
        ASSERT_EQ(bridge.calls().size(), 2u);
        EXPECT_EQ(bridge.calls()[0].method, "new");
        const engine::PluginCall& open = bridge.calls()[1];
        EXPECT_EQ(open.method, "OpenGallery");
        ASSERT_EQ(open.args.size(), 4u);
        EXPECT_EQ(open.args[0].type(), engine::PluginType::Object);
        EXPECT_EQ(open.args[1].asText(), "com.tamblo.rummy");
        EXPECT_EQ(open.args[2].asInt(), -1);
        EXPECT_EQ(open.args[3].asInt(), -1);
    }
    // The count is the total since the test began: the two refused clicks above, and none from the
    // four rows.
    EXPECT_EQ(engine::Permissions::requests().size(), 2u) << "nothing more is asked once granted";
    // A missing picker leaves the form as it was.
    bridge.setMissing(engine::PluginStandIns::kImageGetter);
    ASSERT_EQ(click("Bg_documentFront"), "");
    // The failure of the plugin call is only logged; the player sees no alert. The direct call
    // below goes through another plugin method and is logged under that method's name.
    EXPECT_EQ(alert(), "");
    EXPECT_TRUE(logged("image picker: \"OpenGallery\" failed"));
    BriskoNativeListener::Inst->openImagePicker();
    EXPECT_TRUE(logged("image picker: \"openImagePicker\" failed"));
}

TEST_F(Documents, APickedPictureIsStoredUploadedAndPreviewedByItsTag) {
    const std::string file = picture("doc.png", 6, 4);
    const struct {
        const char* tag;
        // A pointer to member lets one loop check a different path field of the form for each tag.
        std::string Verification::*field;
        const char* docType;
        const char* preview;
    } rows[] = {{"UploadPanCard", &Verification::PancardFilePath, "pan", "Preview_DocFront"},
                {"UploadAdharCard", &Verification::AdharcardFilePath, "adharfront", "Preview_DocFront"},
                {"UploadAdharCardBack", &Verification::AdharBackFilePath, "adharback", "Preview_DocBack"},
                {"UploadLicense", &Verification::LicenseFilePath, "license", "Preview_DocFront"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tag);
        // Both previews are hidden before each row, so a visible one can only come from this row's
        // picture and not from an earlier one.
        find("Preview_DocFront")->transform().setLocalScale({0, 0, 0});
        find("Preview_DocBack")->transform().setLocalScale({0, 0, 0});
        // The tag is set directly, with no type chosen and no box clicked, which shows that the
        // routing depends on the tag alone.
        global().CameraOpenFrom = r.tag;
        // A relative path is taken under the persistent-data folder; the same file is shown and sent.
        engine::Files::setPersistentDataPath(dataDir());
        // The picker answers under another message name than pick() uses by default; both names
        // lead to the same routing.
        engine::PluginBridge::main().answer(engine::PluginStandIns::kImageGetter, "onImagePickFromPicker",
                                            "doc.png");
        frames(1);
        EXPECT_EQ(form().*r.field, file);
        EXPECT_TRUE(overlayShown());
        EXPECT_EQ(textOf("Txt_Preloader"), "Uploading...");
        // A picture that found its document uses up the pending path and the flag. The pictures in
        // the next test that cannot be placed keep their path instead.
        EXPECT_EQ(global().filePathProfile, "");
        EXPECT_FALSE(global().isUploadImage);
        ASSERT_TRUE(global().Icon);
        EXPECT_EQ(global().Icon->width(), 6);
        EXPECT_TRUE(shown(r.preview));
        auto* image = find(r.preview)->getComponent<engine::Image>();
        // Compares the pointers: the preview shows the very texture held in Icon, not a second
        // decoding of the file.
        EXPECT_EQ(image->picture(), global().Icon);
        ASSERT_FALSE(uploads.empty());
        // The path in the answer is built from the document type, for example "/s/adharback", so
        // an answer filed under the wrong side would not match below.
        reply(uploads.size() - 1, 200, std::string(R"({"path":"/s/)") + r.docType + R"("})");
        runFor(0.2);
        EXPECT_EQ(*api().PathFor(r.docType), std::string("/s/") + r.docType);
        EXPECT_FALSE(overlayShown());
    }
    // Not reset: the next picture goes to the licence again.
    pick(file);
    // Four uploads from the rows and one from this pick, which set no tag and therefore used the
    // last row's "UploadLicense".
    EXPECT_EQ(uploads.size(), 5u);
    EXPECT_EQ(api().DocType, "license");
}

TEST_F(Documents, PicturesTheRoutingCannotPlaceNeverLeaveTheOverlayUp) {
    const std::string file = picture("doc.png");
    const std::string junk = (dataDir() / "junk.png").string();
    // This file exists but holds no picture, while "none.png" below does not exist at all. The two
    // fail at different stages, decoding and reading, and only the failed reading raises an alert.
    ASSERT_TRUE(engine::Files::writeAllBytes(junk, "not a picture"));
    const struct {
        const char* what;
        const char* tag;
        std::string path;
        const char* logLine;
        const char* alertText;
        bool keepsPath;
    } rows[] = {
        {"no tag", "", file, "no document is waiting for it", "", true},
        {"the bank tag", "UploadBankDetais", file, "no document is waiting for it", "", true},
        {"an unreadable file", "UploadPanCard", (dataDir() / "none.png").string(), "cannot read",
         "Alert / The picture could not be read. Please pick it again.", true},
        {"an undecodable file", "UploadPanCard", junk, "cannot decode", "", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The alert and the log are cleared for each row, so what is found afterwards belongs to
        // this row's picture.
        popUp().CloseErrorPopUp();
        log->clear();
        global().CameraOpenFrom = r.tag;
        pick(r.path);
        EXPECT_FALSE(overlayShown());
        EXPECT_TRUE(logged(r.logLine)) << dumpLog();
        EXPECT_EQ(alert(), r.alertText);
        EXPECT_EQ(global().filePathProfile, r.keepsPath ? r.path : "");
        EXPECT_TRUE(uploads.empty());
        // Holds for the two rows tagged "UploadPanCard" as well: the form stores the path only for
        // a picture that could be decoded.
        EXPECT_EQ(form().PancardFilePath, "");
    }
    // Two callbacks before the next frame: only the last is routed.
    global().CameraOpenFrom = "UploadPanCard";
    const std::string other = picture("other.png", 3, 3);
    // No frame runs between the two answers, so the second path replaces the first before the
    // routing looks at it. One upload goes out, for other.png, and doc.png is never sent.
    engine::PluginBridge::main().answer(engine::PluginStandIns::kImageGetter, "OnPhotoPick", file);
    engine::PluginBridge::main().answer(engine::PluginStandIns::kImageGetter, "UploadPhoto", other);
    frames(2);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(form().PancardFilePath, other);
}

TEST_F(Documents, OnlyA2xxAnswerWithAPathStoresOneAndTheFormIsTheReencodedPicture) {
    // The size of 7 × 5 differs from the helper's default, so the check on the decoded upload
    // proves that this picture was sent.
    const std::string file = picture("doc.png", 7, 5);
    global().CameraOpenFrom = "UploadAdharCardBack";
    pick(file);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].url, "https://docs.example.in/uploadDocument/");
    ASSERT_EQ(uploads[0].form.parts().size(), 1u);
    const auto& part = uploads[0].form.parts()[0];
    EXPECT_EQ(part.name, "file");
    EXPECT_TRUE(part.isFile);
    // The name in the form is fixed; the picked file was called doc.png.
    EXPECT_EQ(part.fileName, "screenShot.png");
    EXPECT_EQ(part.contentType, "image/png");
    // The upload is decoded and not compared with the file byte by byte, because encoding a
    // picture again need not give the same bytes.
    const auto sent = engine::ImageCodec::decode(part.bytes);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent.texture->width(), 7);
    EXPECT_EQ(sent.texture->height(), 5);
    // Once the JSON is parsed the value still carries quotes of its own, "/s/back" with a quote at
    // each end, and those are what gets trimmed.
    reply(0, 200, R"({"path":"\"/s/back\"","other":1})");
    runFor(0.2);
    EXPECT_EQ(api().AdharBackPath, "/s/back") << "trimmed of quotes";
    EXPECT_EQ(api().AdharFrontPath, "") << "only that side";

    // The first row carries a usable path, so the status alone must reject it. The others fail on
    // the body or on the transport.
    const struct {
        const char* what;
        long status;
        const char* body;
        bool transportError;
    } failures[] = {{"an error status", 500, R"({"path":"/s/x"})", false},
                    {"no path", 200, R"({"status":"success"})", false},
                    {"not JSON", 200, "<html>", false},
                    {"an empty body", 200, "", false},
                    {"a transport error", 0, "", true}};
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        // An old path is put in place first, since an empty one could not show that a failure
        // clears it.
        api().AdharBackPath = "/s/old";
        pick(file);
        reply(uploads.size() - 1, f.status, f.body, f.transportError);
        frames(1);
        EXPECT_EQ(api().AdharBackPath, "") << "the form asks for the photo again";
        EXPECT_TRUE(overlayShown()) << "hidden 0.1 s later";
        // One frame has passed since the answer, and 0.15 s more goes beyond the 0.1 s for which
        // the overlay stays up.
        runFor(0.15);
        EXPECT_FALSE(overlayShown());
    }
    // No answer at all: given up after 60 s.
    api().AdharBackPath = "/s/old";
    pick(file);
    runFor(59);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(api().AdharBackPath, "/s/old");
    // Brings the wait to a little over 60.2 s, past the limit of 60 s and the 0.1 s the overlay
    // takes to go. Until the limit the old path stays, as checked at 59 s; giving up then clears
    // it like any other failure.
    runFor(1.2);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(api().AdharBackPath, "");
    EXPECT_TRUE(logged("no answer within 60 s"));
}

TEST_F(Documents, TheUploadEncodesThePreviewsPixelsWithoutReadingTheFileAgain) {
    const std::string gone = (dataDir() / "gone.png").string();
    // The picture exists only in memory and no file is written at the path passed along, so an
    // upload that read the file could not succeed.
    auto pixels = std::make_shared<const engine::Texture>(9, 3, engine::Rgba{1, 2, 3, 255});
    global().startCoroutine(api().UploadPanDetailsOnApi(gone, "pan", pixels), "UploadPanDetailsOnApi");
    frames(1);
    ASSERT_EQ(uploads.size(), 1u);
    const auto sent = engine::ImageCodec::decode(uploads[0].form.parts().at(0).bytes);
    ASSERT_TRUE(sent) << sent.error;
    // PNG is lossless, so the decoded upload must match the source pixel for pixel.
    EXPECT_EQ(sent.texture->pixels(), pixels->pixels());
    // Without the decoded picture the file is read, and a missing one fails the upload.
    api().PanCardPath = "/s/old";
    global().startCoroutine(api().UploadPanDetailsOnApi(gone, "pan"), "UploadPanDetailsOnApi");
    frames(1);
    // The count is still 1 from the first call: the failed read posts nothing, yet clears the
    // stored path as a failed answer does.
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_EQ(api().PanCardPath, "");
    EXPECT_TRUE(logged("cannot read"));
}

TEST_F(Documents, TwoUploadsInFlightFileEachAnswerUnderItsOwnSide) {
    const std::string front = picture("front.png");
    const std::string back = picture("back.png");
    choose("adhar");
    pickFor("Bg_documentFront", front);
    // The overlay covers the form while the front is on its way; the picker may still answer for the back.
    form().OnUploadBackDoc();
    pick(back);
    ASSERT_EQ(uploads.size(), 2u);
    // DocType is one value shared by all uploads and now names the back. The front's answer must
    // therefore be filed by what its own upload remembers, not by DocType.
    EXPECT_EQ(api().DocType, "adharback");
    // The answers come in the reverse order of the uploads, so filing them by order of arrival
    // would swap the two sides.
    reply(1, 200, R"({"path":"/s/back"})");
    runFor(0.2);
    EXPECT_TRUE(overlayShown()) << "the front is still on its way";
    reply(0, 200, R"({"path":"/s/front"})");
    runFor(0.2);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(api().AdharFrontPath, "/s/front");
    EXPECT_EQ(api().AdharBackPath, "/s/back");
    EXPECT_TRUE(shown("Preview_DocFront"));
    EXPECT_TRUE(shown("Preview_DocBack"));
    // A new type hides the previews; the server paths stay.
    choose("pan");
    EXPECT_FALSE(shown("Preview_DocFront"));
    EXPECT_FALSE(shown("Preview_DocBack"));
    EXPECT_EQ(api().AdharFrontPath, "/s/front");
}

TEST_F(Documents, ConfirmSendsTheNumberAndServerPathsOrSaysWhatIsMissing) {
    // Each row gives the typed number and the four server paths. Either the message or the "UDV"
    // text is filled, except for "other", which does nothing even with every path present. The
    // licence rows both have 12 characters, so it is the letters in "DL1234567890" that are
    // refused, not its length.
    const struct {
        const char* option;
        const char* number;
        const char* pan;
        const char* front;
        const char* back;
        const char* license;
        const char* message;  // "" when "UDV" goes out
        const char* udv;
    } rows[] = {
        {"pan", "abcde1234F", "/p", "", "", "", "",
         R"({"en":"UDV","data":{"t":"pan","number":"abcde1234F","IFSC":"","bank_name":"","a_h_name":"",)"
         R"("image":"/p","imageBack":""}})"},
        {"pan", "ABCDE1234", "/p", "", "", "", "Please enter valid pancard number.", ""},
        {"pan", "ABCDE1234F", "", "", "", "", "Please add details first.", ""},
        {"pan", "", "/p", "", "", "", "Please add details first.", ""},
        {"adhar", "123456789012", "", "/f", "", "", "Please add details first.", ""},
        {"adhar", "12345678901", "", "/f", "/b", "", "Please enter valid adharcard number.", ""},
        {"adhar", "123456789012", "", "/f", "/b", "", "",
         R"({"en":"UDV","data":{"t":"aadhar","number":"123456789012","IFSC":"","bank_name":"","a_h_name":"",)"
         R"("image":"/f","imageBack":"/b"}})"},
        {"license", "DL1234567890", "", "", "", "/l", "Please enter valid license number.", ""},
        {"license", "123456789012", "", "", "", "/l", "",
         R"({"en":"UDV","data":{"t":"license","number":"123456789012","IFSC":"","bank_name":"","a_h_name":"",)"
         R"("image":"/l","imageBack":""}})"},
        {"other", "123456789012", "/p", "/f", "/b", "/l", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.option) + " " + r.number);
        popUp().CloseErrorPopUp();
        choose(r.option);
        // All four paths are set for each row because choosing another type keeps them; a path
        // left from an earlier row could hide a missing one.
        api().PanCardPath = r.pan;
        api().AdharFrontPath = r.front;
        api().AdharBackPath = r.back;
        api().LicensePath = r.license;
        wallet::SetInputText(find("InputField_ValidId"), r.number);
        ASSERT_EQ(click("Btn_Confirm_Verification"), "");
        EXPECT_EQ(alert(), *r.message ? std::string("Alert / ") + r.message : "");
        // Compared exactly for each row, so a row that shows a message also proves that nothing
        // was sent along with it.
        EXPECT_EQ(takeSent(), *r.udv ? Sent{r.udv} : Sent{});
    }
    // The server's answer shows the submitted view.
    answer("UDV", R"({"msg":"ok"})");
    EXPECT_TRUE(shown("Verification_Status/Submitted"));
}

TEST_F(Documents, LogOutForgetsThePhotosAndTheirServerPaths) {
    const std::string file = picture("doc.png");
    choose("pan");
    pickFor("Bg_documentFront", file);
    reply(0, 200, R"({"path":"/s/pan"})");
    runFor(0.2);
    // Set by hand for a type that is not the chosen one: log-out must clear the paths of every
    // side, whereas changing the type keeps them.
    api().AdharBackPath = "/s/b";
    ASSERT_EQ(api().PanCardPath, "/s/pan");
    GS::Inst->LogOutFormVentro();
    EXPECT_EQ(api().PanCardPath, "");
    EXPECT_EQ(api().AdharBackPath, "");
    EXPECT_EQ(form().PancardFilePath, "");
    EXPECT_FALSE(shown("Preview_DocFront"));
}

}  // namespace
