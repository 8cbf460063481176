#pragma once
// The document-photo upload: reads the picked photo, re-encodes it as PNG and posts it over HTTPS as a
// multipart form (one part "file", "screenShot.png", "image/png") to the document-upload server, then
// keeps the server path the answer gives, one per document side, for the submission. Every answer is
// filed under its own upload's type, so two uploads in flight never swap sides. Only a 2xx answer whose
// JSON body holds "path" stores a path; any other outcome (error status, transport error, no answer in
// 60 s, no "path", a photo that cannot be read, decoded or encoded) clears that side's path, so the form
// asks for the photo again. The overlay is hidden 0.1 s after the last upload ends. First instance wins.
//
// Reading, decoding and encoding the photo run off the main thread; the routine waits for the result.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestForm.h"

class WebApi : public engine::Singleton<WebApi> {
  public:
    static constexpr const char* kUploadPath = "/uploadDocument/";
    static constexpr double kTimeoutSeconds = 60.0;
    static constexpr double kHideDelaySeconds = 0.1;

    /// The document-upload server's scheme and host (a deployment setting), e.g. "https://docs.example.in".
    static inline std::string UploadHost = "https://docs.ventro.invalid";
    /// Sends the form; unset, the process's web client posts it. Tests script the answers.
    using Transport = std::function<std::shared_ptr<engine::WebRequest>(const std::string& url,
                                                                        engine::WebRequestForm form)>;
    static inline Transport Post;
    /// False: the photo is prepared on the main thread inside the routine (tests that count frames).
    static inline bool PrepareOffMainThread = true;

    std::string ApiUrl;
    std::string PanCardPath, AdharFrontPath, AdharBackPath, LicensePath;
    /// The type of the upload started last.
    std::string DocType;

    void Start() override;

    /// Uploads the photo at `FilePath` as `docType` ("pan", "adharfront", "adharback", "license"); a
    /// waiting routine its caller starts. `picture`, when given, is that file already decoded (the
    /// preview's pixels): it is encoded as it is, and the file is not read again.
    engine::Routine UploadPanDetailsOnApi(std::string FilePath, std::string docType,
                                          std::shared_ptr<const engine::Texture> picture = nullptr);
    /// Files one upload's outcome under its type.
    void OnResponsePanDetails(const engine::WebRequestResult& result, const std::string& docType);

    /// The stored server path of a type; null for an unknown type.
    std::string* PathFor(std::string_view docType);
    /// Forgets every server path (log-out).
    void ForgetDocuments();
    int UploadsInFlight() const { return inFlight_; }

    /// The PNG form of the photo at `path`, or why there is none. Safe on any thread.
    struct PreparedPhoto {
        std::vector<std::uint8_t> png;
        int width = 0, height = 0;
        std::string error;
    };
    static PreparedPhoto PreparePhoto(const std::string& path);
    /// The PNG form of a photo already decoded. Safe on any thread.
    static PreparedPhoto PreparePhoto(const engine::Texture& picture);

  private:
    void Fail(const std::string& docType, const std::string& why);
    void UploadEnded();

    int inFlight_ = 0;
};
