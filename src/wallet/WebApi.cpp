/*
 * Runs each document upload as one coroutine: the photo is turned into PNG in a shared
 * Preparation, posted as a form, and the answer or the deadline decides the outcome. A success
 * stores its path in the slot PathFor picks, while Fail empties that slot. The count raised at the
 * start is lowered by UploadEnded, which lets overlapping uploads share one overlay. Start has to
 * run before the first upload, because it builds ApiUrl.
 */
#include "wallet/WebApi.h"

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "shell/Preloader.h"
#include "shell/VentrosConfig.h"

namespace {

// Reads unscaled time, so changing the game's time scale does not move an upload's deadline.
// Without a current engine it reads 0.
double realNow() {
    const engine::Engine* e = engine::Engine::current();
    return e ? e->time().unscaledTime() : 0.0;
}

void showOverlay() {
    if (!Preloader::Inst) return;
    Preloader::Inst->SetPreLoaderText("Uploading...");
    Preloader::Inst->StartPreLoader();
}

/// The photo being prepared on a worker; shared so a stopped routine leaves the worker nothing to touch.
struct Preparation {
    // Set last by Prepare and polled by the waiting routine. Once it reads true the photo is
    // complete, and the worker no longer writes to it.
    std::atomic<bool> done{false};
    WebApi::PreparedPhoto photo;
};

void Prepare(const std::shared_ptr<Preparation>& prep, const std::string& path,
             const std::shared_ptr<const engine::Texture>& picture) {
    prep->photo = picture ? WebApi::PreparePhoto(*picture) : WebApi::PreparePhoto(path);
    // Only the branch for a decoded picture lacks the path in its error; the overload taking a
    // path has already added it.
    if (picture && !prep->photo.error.empty()) prep->photo.error += " (\"" + path + "\")";
    prep->done = true;
}

std::function<bool()> PreparationDone(std::shared_ptr<Preparation> prep) {
    return [prep = std::move(prep)] { return prep->done.load(); };
}

// The returned check holds its own reference to the request, keeping it alive while polled. The
// deadline is a point on realNow's clock, not a duration: a wait begun at 12.5 with a 60 s limit
// ends at 72.5.
std::function<bool()> AnsweredOrLate(std::shared_ptr<engine::WebRequest> request, double deadline) {
    return [request = std::move(request), deadline] { return request->isDone() || realNow() >= deadline; };
}

}  // namespace

void WebApi::Start() {
    // kUploadPath begins with a slash, so those ending the host are dropped first: "host//" gives
    // "host/uploadDocument/".
    std::string host = UploadHost;
    while (!host.empty() && host.back() == '/') host.pop_back();
    ApiUrl = host + kUploadPath;
}

WebApi::PreparedPhoto WebApi::PreparePhoto(const std::string& path) {
    PreparedPhoto out;
    std::string error;
    const auto bytes = engine::Files::readAllBytes(path, &error);
    if (!bytes) {
        out.error = "cannot read \"" + path + "\": " + error;
        return out;
    }
    const engine::ImageDecodeResult decoded = engine::ImageCodec::decode(*bytes);
    if (!decoded) {
        out.error = "cannot decode \"" + path + "\": " + decoded.error;
        return out;
    }
    out = PreparePhoto(*decoded.texture);
    if (!out.error.empty()) out.error += " (\"" + path + "\")";
    return out;
}

WebApi::PreparedPhoto WebApi::PreparePhoto(const engine::Texture& picture) {
    PreparedPhoto out;
    out.width = picture.width();
    out.height = picture.height();
    out.png = engine::ImageCodec::encodePng(picture);
    // Width and height are filled even when encoding fails, so callers must test error, not the
    // size, to learn whether there is a PNG.
    if (out.png.empty()) out.error = "cannot encode the photo as PNG";
    return out;
}

std::string* WebApi::PathFor(std::string_view docType) {
    if (docType == "pan") return &PanCardPath;
    if (docType == "adharfront") return &AdharFrontPath;
    if (docType == "adharback") return &AdharBackPath;
    if (docType == "license") return &LicensePath;
    return nullptr;
}

void WebApi::ForgetDocuments() {
    PanCardPath.clear();
    AdharFrontPath.clear();
    AdharBackPath.clear();
    LicensePath.clear();
}

// The routine keeps to named functions: no capturing lambda lives in its frame.
engine::Routine WebApi::UploadPanDetailsOnApi(std::string FilePath, std::string docType,
                                              std::shared_ptr<const engine::Texture> picture) {
    // The owner may be another component (the routing's); this upload keeps to its own type.
    engine::Handle<WebApi> self(this);
    // A later upload overwrites this member, so everything below uses the docType parameter, which
    // belongs to this routine's own frame.
    DocType = docType;
    ++inFlight_;
    auto prep = std::make_shared<Preparation>();
    if (PrepareOffMainThread) {
        // The thread gets its own copies of the shared pointer and the path, so it never touches
        // the component or the routine's frame.
        std::thread(Prepare, prep, FilePath, std::move(picture)).detach();
        co_await engine::WaitUntil(PreparationDone(prep));
        // The component can be destroyed during a wait, so the handle is tested after each one
        // before any member is used.
        if (!self) co_return;
    } else {
        Prepare(prep, FilePath, picture);
        picture.reset();
    }
    std::shared_ptr<engine::WebRequest> request;
    // A failed preparation leaves request null, which skips the wait for an answer but still
    // reaches UploadEnded, so the count is balanced.
    if (!prep->photo.error.empty()) {
        Fail(docType, prep->photo.error);
    } else {
        engine::WebRequestForm form;
        form.addFile("file", "screenShot.png", "image/png", std::move(prep->photo.png));
        prep.reset();
        request =
            Post ? Post(ApiUrl, std::move(form)) : engine::HttpClient::main().post(ApiUrl, std::move(form));
        showOverlay();
        if (!request) Fail(docType, "the upload could not be sent");
    }
    if (request) {
        const double deadline = realNow() + kTimeoutSeconds;
        co_await engine::WaitUntil(AnsweredOrLate(request, deadline));
        if (!self) co_return;
        // The request is asked, not the clock, so an answer that is there when the deadline passes
        // still counts.
        if (!request->isDone()) {
            Fail(docType, "no answer within " + std::to_string(static_cast<int>(kTimeoutSeconds)) + " s");
        } else {
            OnResponsePanDetails(request->result(), docType);
        }
    }
    co_await engine::WaitSeconds(kHideDelaySeconds);
    if (self) UploadEnded();
}

void WebApi::OnResponsePanDetails(const engine::WebRequestResult& result, const std::string& docType) {
    if (result.transportError) return Fail(docType, "transport error: " + result.error);
    if (!result.succeeded()) return Fail(docType, "answered with status " + std::to_string(result.status));
    std::string why;
    const std::optional<engine::Json> body = engine::parseJson(result.body, &why);
    if (!body || !body->is_object()) return Fail(docType, "the answer is not a JSON object " + why);
    const engine::Json* path = engine::getField(*body, "path");
    if (!path) return Fail(docType, "the answer has no \"path\"");
    std::string* slot = PathFor(docType);
    // An unknown type has no slot, so its answer is dropped without a log line.
    if (!slot) return;
    *slot = engine::trimmedValue(*path, VentrosConfig::TrimChars());
    engine::Log::info("document " + docType + " uploaded");
}

void WebApi::Fail(const std::string& docType, const std::string& why) {
    engine::Log::warning("document upload " + docType + " failed: " + why);
    // This also removes a path stored by an earlier successful upload of the same side.
    if (std::string* slot = PathFor(docType)) slot->clear();
}

void WebApi::UploadEnded() {
    if (inFlight_ > 0) --inFlight_;
    // With two uploads running, the first to end takes the count from 2 to 1 and the overlay
    // stays; the second reaches 0 and hides it.
    if (inFlight_ == 0 && Preloader::Inst) Preloader::Inst->stopPreLoader();
}
