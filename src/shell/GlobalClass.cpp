/*
 * Raises the shared events, checks typed input and routes a picked picture to its document form.
 * Update notices a waiting pick, puts the overlay up and starts RoutePicture, which has the file
 * read and decoded and then looks up the document type by tag. The worker and the routine share
 * one PictureReading, and its done flag tells the routine when the other fields may be read. A
 * routing that fails goes through GiveUp, which takes the overlay down.
 */
#include "shell/GlobalClass.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextPattern.h"
#include "shell/EmailAddressSearch.h"
#include "shell/ErrorPopUp.h"
#include "shell/HandOver.h"
#include "shell/Preloader.h"

namespace {

// The validators' patterns are constants: a pattern that fails to compile is a typo, which the tests catch.
bool matches(const std::optional<engine::TextPattern>& pattern, std::string_view text) {
    // A pattern that did not compile refuses every text instead of being dereferenced.
    return pattern && pattern->fullMatch(text);
}

}  // namespace

void GlobalClass::UpdateUserAvtar(std::int32_t avtaarId) {
    OnUpdateUserAvtar.raise(avtaarId);
}

void GlobalClass::UpdateUserName(const std::string& userName) {
    OnUpdateUserName.raise(userName);
}

std::string GlobalClass::GetCurrentScene() {
    const engine::Engine* e = engine::Engine::current();
    return e ? e->activeSceneName() : std::string();
}

bool GlobalClass::IsValidEmail(std::string_view email) {
    return ContainsEmailAddress(email);
}

bool GlobalClass::IsValidPass(std::string_view pass) {
    if (pass.find(' ') != std::string_view::npos) return false;
    // Only the first character is tested for a line feed, so "a\nb" passes and "\nab" does not.
    // The empty test must come first, since front() on an empty view is undefined.
    return !pass.empty() && pass.front() != '\n';
}

bool GlobalClass::IsMobileNumberAlso(std::string_view number) {
    // Compiled at the first call and kept for later ones, as in the two validators below.
    static const auto pattern = engine::TextPattern::compile("^[0-9]{10}$");
    return matches(pattern, number);
}

bool GlobalClass::IsValidAdharNumber(std::string_view number) {
    static const auto pattern = engine::TextPattern::compile("^[0-9]{12}$");
    return matches(pattern, number);
}

bool GlobalClass::IsValidPanCardNumer(std::string_view pannumber) {
    static const auto pattern = engine::TextPattern::compile("^([a-zA-Z]){5}([0-9]){4}([a-zA-Z]){1}?$");
    return matches(pattern, pannumber);
}

std::string_view GlobalClass::DocTypeOf(std::string_view tag) {
    for (const DocumentRoute& route : kDocumentRoutes) {
        if (route.tag == tag) return route.docType;
    }
    return {};
}

void GlobalClass::Update() {
    if (!isUploadImage) return;
    // The overlay goes up before the routing starts, so that a routing which gives up takes down
    // an overlay already showing.
    if (Preloader* overlay = Preloader::Inst.get()) {
        overlay->SetPreLoaderText("Uploading...");
        overlay->StartPreLoader();
    }
    // Lowered before the start so that one pick is routed once and not again at each following
    // frame.
    isUploadImage = false;
    UploadPhotoinForeGround(filePathProfile);
}

void GlobalClass::UploadPhotoinForeGround(const std::string& filePath) {
    // RoutePicture takes the path by value, so its frame keeps this pick's path even if
    // filePathProfile is overwritten while it waits. Its last step relies on this when it compares
    // the two.
    startCoroutine(RoutePicture(filePath), "RoutePicture");
}

namespace {

/// The picked file as read and decoded on a worker; shared so that a stopped routing leaves it nothing to
/// touch.
struct PictureReading {
    // The only atomic field. The others are plain and belong to the reader until this turns true,
    // after which the routine may use them.
    std::atomic<bool> done{false};
    bool read = false;
    std::string error;
    engine::ImageDecodeResult decoded;
};

void ReadPicture(const std::shared_ptr<PictureReading>& job, const std::string& path) {
    const auto bytes = engine::Files::readAllBytes(path, &job->error);
    job->read = bytes.has_value();
    if (bytes) job->decoded = engine::ImageCodec::decode(*bytes);
    // Must stay the last write: storing it publishes read, error and decoded to the thread that
    // sees it true.
    job->done = true;
}

std::function<bool()> ReadingDone(std::shared_ptr<PictureReading> job) {
    return [job = std::move(job)] { return job->done.load(); };
}

/// A picture that goes nowhere must not leave the overlay up.
void GiveUp(const std::string& why) {
    engine::Log::warning("picked picture: " + why);
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
}

}  // namespace

// The routine keeps to named functions: no capturing lambda lives in its frame.
engine::Routine GlobalClass::RoutePicture(std::string filePath) {
    // Resolved once: the same file is shown and uploaded.
    const std::string path = engine::Files::resolve(filePath).string();
    auto job = std::make_shared<PictureReading>();
    if (DecodeOffMainThread) {
        // The thread gets its own copies of the shared pointer and the path, so it never refers to
        // the routine's frame and can finish after the routine is gone.
        std::thread(ReadPicture, job, path).detach();
        co_await engine::WaitUntil(ReadingDone(job));
    } else {
        ReadPicture(job, path);
    }
    // An unreadable file also raises an alert for the player; a file that reads but does not
    // decode is only logged.
    if (!job->read) {
        GiveUp("cannot read \"" + path + "\": " + job->error);
        ErrorPopUp::ShowOneButtonPopUp("Alert", kUnreadablePictureMessage, "");
        co_return;
    }
    if (!job->decoded) {
        GiveUp("cannot decode \"" + path + "\": " + job->decoded.error);
        co_return;
    }
    // Replaced before the tag is looked up, so Icon changes even when no form takes the picture.
    // The texture is moved out, leaving the job without it.
    Icon = std::make_shared<const engine::TextureSprite>(std::move(job->decoded.texture));
    const std::string_view docType = DocTypeOf(CameraOpenFrom);
    if (docType.empty()) {
        GiveUp("no document is waiting for it (tag \"" + CameraOpenFrom + "\")");
        co_return;
    }
    // The handler is tested before it is called, because it may be unset. An unset handler and one
    // that returns false end the same way, with the overlay down.
    if (!HandOver::RouteDocumentPicture || !HandOver::RouteDocumentPicture(docType, path, Icon)) {
        GiveUp("no document form is open for it");
        co_return;
    }
    // A newer pick waiting for its own turn keeps its path.
    if (filePathProfile == filePath) filePathProfile = "";
}
