#pragma once
// Web requests over libcurl. Transfers run on one worker thread (a curl multi handle, started with the
// first request); each completion is posted to the inbox (channel Web) and delivered on the main thread.
// TLS always verifies the certificate chain and the host name. Requests go only to the URL given:
// no proxy and no redirect is followed (a 3xx answer is the result). Start requests on the main thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Inbox.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestForm.h"

namespace engine {

class HttpClient {
  public:
    explicit HttpClient(HttpSettings settings = {}, Inbox& inbox = Inbox::main());
    /// Aborts transfers still running; their requests complete with a transport error at the next drain.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// GET; the answer body as text.
    std::shared_ptr<WebRequest> get(const std::string& url);
    /// GET of a PNG or JPEG picture, decoded into a texture when the answer is 2xx.
    std::shared_ptr<WebRequest> getPicture(const std::string& url);
    /// Multipart POST of `form`; the answer body as text.
    std::shared_ptr<WebRequest> post(const std::string& url, WebRequestForm form);
    /// GET saved to the file `path` (written whole or not at all; only for a 2xx answer).
    std::shared_ptr<WebRequest> download(const std::string& url, std::string path);

    /// Settings for requests started from now on.
    void setSettings(HttpSettings settings);
    HttpSettings settings() const;
    /// Requests started and not yet handed to the inbox.
    std::size_t inFlight() const;

    /// The process's client, delivering to Inbox::main().
    static HttpClient& main();

    struct Job;

  private:
    std::shared_ptr<WebRequest> start(WebRequestKind kind, const std::string& url, WebRequestForm form,
                                      std::string path);
    void finish(std::unique_ptr<Job> job);
    void worker();

    Inbox& inbox_;
    mutable std::mutex mutex_;
    HttpSettings settings_;
    std::deque<std::unique_ptr<Job>> queued_;
    std::size_t inFlight_ = 0;
    bool stopping_ = false;
    void* multi_ = nullptr;  // CURLM*, owned by the worker once it runs
    std::thread thread_;
};

}  // namespace engine
