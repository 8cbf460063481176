// Identity documents end to end: the runner `ventro` against the stand-in game server over TLS playing
// tests/standin/scenarios/documents.json. The player opens the wallet's verification tab, grants the
// camera, picks the photos through the picker's stand-in (the fixture pictures of tests/data/documents),
// which are re-encoded and uploaded to the stand-in's "/uploadDocument/" over HTTPS, types the number and
// submits; the wallet shows "Submitted". A refused upload leaves the form asking for the photo.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "RunnerOnStandin.h"

namespace {

using Json = ventro::test::StandinProcess::Json;

constexpr const char* kWallet = "Canvas/GameSelection/WalletPanel/";
constexpr const char* kOverlay = "PersistentObjects/PersistentCanvas/Preloader";
constexpr const char* kPicker = "com.brisko.brisko_imagegetter.UnituBinder";

class Documents : public ventro::test::RunnerOnStandin {
  protected:
    Documents() : RunnerOnStandin("documents.json") {}

    static std::string fixture(const char* name) {
        return std::string(VENTRO_SOURCE_DIR) + "/tests/data/documents/" + name;
    }
    /// Signed in, on the wallet's verification form with the camera granted and `option` chosen.
    static std::string openForm(const std::string& option) {
        return std::string("wait scene Login 30\n") + kMobileSignIn +
               "click Btn_QuikPlay\nwait shown Canvas/RummyDashboard/CenterContent_Rummy\n"
               "click Btn_BackRummyType\nwait scene GameSelection 30\n"
               "click Btn_AddMoney\nwait shown " +
               kWallet + "AddFund\nclick Btn_Verifications\nwait shown " + kWallet +
               "Verification\n"
               "device permission android.permission.CAMERA grant\n"
               "click Btn_OpenDropDown\nclick " +
               option + "\n";
    }
    /// Taps the photo box, answers the picker with the picture and waits for its upload to end.
    static std::string pick(const std::string& box, const std::string& preview, const std::string& picture) {
        return "click " + box + "\nwait call OpenGallery\nplugin " + kPicker + " OnPhotoPick " + picture +
               "\nwait shown " + kWallet + "Verification/DocumentBoxes/" + box + "/" + preview +
               "\nwait hidden " + kOverlay + "\n";
    }
    static std::string submit(const std::string& number) {
        return "type InputField_ValidId " + number + "\nendedit InputField_ValidId\n" +
               "click Btn_Confirm_Verification\n";
    }
    /// The document forms the stand-in received, oldest first.
    static std::vector<Json> uploads() {
        std::vector<Json> out;
        for (const Json& item : standin_->record())
            if (item.value("kind", "") == "upload") out.push_back(item);
        return out;
    }
    /// Width and height from a PNG file's header; (0, 0) when it is no PNG.
    static std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& path) {
        const std::string bytes = readFile(path);
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
        auto be32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
            return v;
        };
        return {be32(16), be32(20)};
    }
};

TEST_F(Documents, AnAadhaarFrontAndBackArePickedUploadedAndSubmitted) {
    const std::string out = run(openForm("Btn_Option_Adhar") +
                                pick("Bg_documentFront", "Preview_DocFront", fixture("document-front.png")) +
                                pick("Bg_documentBack", "Preview_DocBack", fixture("document-back.jpg")) +
                                submit("123456789012") + "wait sent UDV\nwait shown " + kWallet +
                                "Verification_Status/Submitted\ncalls\ndevice\n");
    EXPECT_TRUE(has(out, "device permission android.permission.CAMERA granted")) << out;
    const std::vector<Json> forms = uploads();
    ASSERT_EQ(forms.size(), 2u) << out << log();
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{48, 30}, {40, 26}};
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(forms[i]["path"], "/uploadDocument/");
        ASSERT_EQ(forms[i]["files"].size(), 1u) << "one part";
        const Json& file = forms[i]["files"][0];
        EXPECT_EQ(file["field"], "file");
        EXPECT_EQ(file["filename"], "screenShot.png");
        EXPECT_EQ(file["contentType"], "image/png");
        EXPECT_EQ(pngSize(file["saved"].get<std::string>()), sizes[i])
            << "a PNG the size of the picked picture";
        EXPECT_TRUE(forms[i]["fields"].empty());
    }
    ASSERT_EQ(requests("UDV").size(), 1u) << log();
    const Json udv = requests("UDV")[0]["data"];
    EXPECT_EQ(udv["t"], "aadhar");
    EXPECT_EQ(udv["number"], "123456789012");
    EXPECT_EQ(
        udv["image"],
        "/uploads/" +
            std::filesystem::path(forms[0]["files"][0]["saved"].get<std::string>()).filename().string());
    EXPECT_EQ(
        udv["imageBack"],
        "/uploads/" +
            std::filesystem::path(forms[1]["files"][0]["saved"].get<std::string>()).filename().string());
    // The document number and the photo paths never reach the log.
    EXPECT_EQ(log().find("123456789012"), std::string::npos);
}

TEST_F(Documents, APanCardIsPickedUploadedAndSubmitted) {
    const std::string out = run(openForm("Btn_Option_Pan") +
                                pick("Bg_documentFront", "Preview_DocFront", fixture("document-front.png")) +
                                submit("ABCDE1234F") + "wait sent UDV\nwait shown " + kWallet +
                                "Verification_Status/Submitted\n");
    ASSERT_EQ(uploads().size(), 1u) << out << log();
    ASSERT_EQ(requests("UDV").size(), 1u);
    const Json udv = requests("UDV")[0]["data"];
    EXPECT_EQ(udv["t"], "pan");
    EXPECT_EQ(udv["number"], "ABCDE1234F");
    EXPECT_EQ(udv["imageBack"], "");
    EXPECT_NE(udv["image"], "");
}

TEST_F(Documents, ARefusedUploadLeavesTheFormAskingForThePhoto) {
    Json scenario =
        Json::parse(readFile(ventro::test::StandinProcess::standinDir() + "/scenarios/documents.json"));
    for (const Json& refusal : {Json::parse(R"({"status":500,"body":{"path":"/uploads/x"}})"),
                                Json::parse(R"({"status":"stored"})"), Json::parse(R"({"drop":true})")}) {
        SCOPED_TRACE(refusal.dump());
        scenario["uploads"] = {{"uploadDocument/", refusal}};
        standin_->control({{"op", "scenario"}, {"scenario", scenario}});
        standin_->control({{"op", "clear"}});
        // A fresh device each time: no stored sign-in.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        const std::string out =
            run(openForm("Btn_Option_Pan") +
                pick("Bg_documentFront", "Preview_DocFront", fixture("document-front.png")) +
                submit("ABCDE1234F") +
                "wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp\npopup\n");
        EXPECT_TRUE(has(out, "popup message \"Please add details first.\"")) << out;
        // A connection dropped unanswered may be tried once more by the transfer library.
        EXPECT_GE(uploads().size(), 1u);
        EXPECT_TRUE(requests("UDV").empty());
    }
}

}  // namespace
