/*
 * Runs web requests on a single worker thread and hands each result to the inbox. start checks a
 * request and queues it as a Job; worker prepares the Job's curl handle, drives all transfers
 * through one multi handle, and lets the Job turn the outcome into a result. Each path, including
 * refusal and abort, ends in finish, which frees the Job and posts the completion. mutex_ guards
 * the settings, the queue, the in-flight count and the stop flag, and finish locks it, so it must
 * be called with the mutex released.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "engine/net/HttpUrlPolicy.h"

namespace engine {

namespace {

// curl's global set-up must come before any handle is made; call_once keeps it to one run even if
// clients are constructed on several threads.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* multiOf(void* p) {
    return static_cast<CURLM*>(p);
}

// The URL without query or fragment, for log lines (a query may carry personal data).
std::string forLog(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

WebRequestResult transportFailure(std::string why) {
    WebRequestResult result;
    result.transportError = true;
    result.error = std::move(why);
    return result;
}

// Adds the extra CA file to the trust store curl has already filled with the system's authorities.
CURLcode addExtraCa(CURL*, void* sslContext, void* caFile) {
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    const auto* path = static_cast<const std::string*>(caFile);
    // An error here makes the TLS connection fail, so an unreadable CA file shows up as a failed
    // request and not as a silently missing authority.
    if (store == nullptr || X509_STORE_load_file(store, path->c_str()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

}  // namespace

// Everything one transfer needs, freed together. curl holds raw pointers into it (the write
// target, errorText, the CA path), so a Job must stay at one address while its handle lives;
// moving the unique_ptr does not move the Job.
struct HttpClient::Job {
    std::shared_ptr<WebRequest> request;  // carried to the inbox; never used off the main thread
    WebRequestKind kind = WebRequestKind::Text;
    std::string url;
    WebRequestForm form;
    std::string path;
    // Non-empty only while there is a partial file that the destructor has to remove.
    std::string tempPath;
    HttpSettings settings;

    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::FILE* file = nullptr;
    std::string body;
    // Set by the write callbacks, because curl reports both refusals as the same write error;
    // conclude uses the flags to choose the message.
    bool tooLarge = false;
    bool writeFailed = false;
    char errorText[CURL_ERROR_SIZE] = {};
    WebRequestResult result;

    // Also the clean-up for failed and aborted transfers: the file is closed before it is removed,
    // and a finished download has cleared tempPath, so its file stays.
    ~Job() {
        if (file != nullptr) std::fclose(file);
        if (!tempPath.empty()) std::remove(tempPath.c_str());
        if (mime != nullptr) curl_mime_free(mime);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }

    static std::size_t toMemory(char* data, std::size_t size, std::size_t count, void* self) {
        auto* job = static_cast<Job*>(self);
        const std::size_t n = size * count;
        // Tested before appending, so body stays within the limit: with a limit of 100 and 90
        // held, 10 more bytes fit and 11 stop the transfer. The bytes counted are those after
        // decompression.
        if (job->body.size() + n > job->settings.maxBodyBytes) {
            job->tooLarge = true;
            // Returning fewer bytes than were offered tells curl to abort the transfer.
            return 0;
        }
        job->body.append(data, n);
        return n;
    }

    static std::size_t toFile(char* data, std::size_t size, std::size_t count, void* self) {
        auto* job = static_cast<Job*>(self);
        const std::size_t n = size * count;
        if (std::fwrite(data, 1, n, job->file) != n) {
            job->writeFailed = true;
            return 0;
        }
        return n;
    }

    // Builds the easy handle; an empty text means ready.
    std::string prepare() {
        easy = curl_easy_init();
        if (easy == nullptr) return "cannot create a transfer";
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        // Keeps curl from using signals for time-outs, which is unsuitable in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // An empty string, unlike leaving the option unset, also overrides proxies named in
        // environment variables.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate matches the host name; the chain is checked by
        // the option before it.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // An empty string offers every encoding this curl supports and has the answer decoded
        // before the write callbacks see it.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Zero means "no limit" to curl; here a time-out of zero or less gives up at once, so that no
        // setting can make a request wait for ever.
        auto limit = [](std::chrono::milliseconds ms) {
            return static_cast<long>(ms.count() > 0 ? ms.count() : 1);
        };
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limit(settings.connectTimeout));
        // Text and pictures share getTimeout. The limit covers the whole transfer, connecting
        // included: with 30 s, a connection that takes 8 s leaves 22 s for the rest.
        const auto whole = kind == WebRequestKind::Form       ? settings.postTimeout
                           : kind == WebRequestKind::Download ? settings.downloadTimeout
                                                              : settings.getTimeout;
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limit(whole));
        if (!settings.extraCaFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, addExtraCa);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &settings.extraCaFile);
            // The shared CA cache must not pick up this transfer's extra authority.
            curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        }
        if (kind == WebRequestKind::Download) {
            // The data goes to a neighbouring file first, so that path changes only when
            // concludeDownload renames a complete answer over it.
            tempPath = path + ".part";
            file = std::fopen(tempPath.c_str(), "wb");
            if (file == nullptr) {
                // Nothing was opened, so the destructor must not remove a file of that name.
                tempPath.clear();
                return "cannot write " + path;
            }
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, toFile);
        } else {
            // Lets curl give up early when the server announces too large a size; toMemory catches
            // answers that announce none or grow when decompressed.
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, toMemory);
        }
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (kind == WebRequestKind::Form) return prepareForm();
        return {};
    }

    std::string prepareForm() {
        mime = curl_mime_init(easy);
        if (mime == nullptr) return "cannot build the form";
        for (const auto& part : form.parts()) {
            curl_mimepart* p = curl_mime_addpart(mime);
            curl_mime_name(p, part.name.c_str());
            if (part.isFile) {
                // curl copies the bytes, and the explicit size keeps zero bytes inside them. The
                // same holds for the text parts below.
                curl_mime_data(p, reinterpret_cast<const char*>(part.bytes.data()), part.bytes.size());
                curl_mime_filename(p, part.fileName.c_str());
                if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
            } else {
                curl_mime_data(p, part.text.data(), part.text.size());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        return {};
    }

    // Turns the transfer's outcome into the request's result (on the worker: pictures decode here).
    void conclude(CURLcode code) {
        // Stays 0 when the transfer ended before any HTTP status arrived.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = status;
        if (code != CURLE_OK) {
            result.transportError = true;
            if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                result.error = "answer larger than " + std::to_string(settings.maxBodyBytes) + " bytes";
            } else if (writeFailed) {
                result.error = "cannot write " + path;
            } else {
                // curl does not fill the buffer for every failure; the general text for the code
                // stands in when it is empty.
                result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
            }
        }
        if (kind == WebRequestKind::Download) {
            concludeDownload();
            return;
        }
        if (kind == WebRequestKind::Picture && result.succeeded()) {
            auto decoded =
                ImageCodec::decode({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
            if (decoded) {
                result.texture = std::move(decoded.texture);
                // Once there is a texture the encoded bytes are dropped; when decoding fails they
                // are still handed over in body, next to decodeError.
                body.clear();
            } else {
                result.decodeError = std::move(decoded.error);
            }
        }
        result.body = std::move(body);
    }

    void concludeDownload() {
        // Closing flushes the last buffered bytes, so a full disk may only show here. It has to
        // happen before the rename.
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        // An earlier transport error is kept, since it is the first cause.
        if (!closed && !result.transportError) {
            result.transportError = true;
            result.error = "cannot write " + path;
        }
        if (!result.succeeded()) return;  // the destructor removes the partial file
        std::error_code ec;
        std::filesystem::rename(tempPath, path, ec);
        if (ec) {
            result.transportError = true;
            result.error = "cannot write " + path + ": " + ec.message();
            return;
        }
        // The partial file no longer exists under this name, so the destructor has nothing to
        // remove.
        tempPath.clear();
        result.savedPath = path;
    }
};

HttpClient::HttpClient(HttpSettings settings, Inbox& inbox) : inbox_(inbox), settings_(std::move(settings)) {
    initCurlOnce();
}

// The order matters: set the flag, wake the worker out of its poll, join it while it completes the
// remaining requests as aborted, and only then free the multi handle it was using.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (multi_ != nullptr) curl_multi_wakeup(multiOf(multi_));
    }
    if (thread_.joinable()) thread_.join();
    if (multi_ != nullptr) curl_multi_cleanup(multiOf(multi_));
}

std::shared_ptr<WebRequest> HttpClient::get(const std::string& url) {
    return start(WebRequestKind::Text, url, {}, {});
}

std::shared_ptr<WebRequest> HttpClient::getPicture(const std::string& url) {
    return start(WebRequestKind::Picture, url, {}, {});
}

std::shared_ptr<WebRequest> HttpClient::post(const std::string& url, WebRequestForm form) {
    return start(WebRequestKind::Form, url, std::move(form), {});
}

std::shared_ptr<WebRequest> HttpClient::download(const std::string& url, std::string path) {
    return start(WebRequestKind::Download, url, {}, std::move(path));
}

void HttpClient::setSettings(HttpSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

HttpSettings HttpClient::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

std::size_t HttpClient::inFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

HttpClient& HttpClient::main() {
    static HttpClient client;  // made after Inbox::main(), so it is gone before the inbox is
    return client;
}

std::shared_ptr<WebRequest> HttpClient::start(WebRequestKind kind, const std::string& url,
                                              WebRequestForm form, std::string path) {
    auto request = std::make_shared<WebRequest>(kind, url);
    auto job = std::make_unique<Job>();
    job->request = request;
    job->kind = kind;
    job->url = url;
    job->form = std::move(form);
    job->path = std::move(path);
    // A copy, so later setSettings calls do not touch this request. settings() locks mutex_, so
    // this must come before the lock taken below.
    job->settings = settings();

    std::string refusal = HttpUrlPolicy::check(url, job->settings);
    if (refusal.empty() && kind == WebRequestKind::Download && job->path.empty())
        refusal = "no file to save to";
    // Only an overridden reachability refuses a request here; otherwise the transfer is tried and
    // reports its own failure.
    if (refusal.empty() && Reachability::isOverridden() &&
        Reachability::current() == NetworkReachability::NotReachable) {
        refusal = "network is not reachable";
    }
    std::unique_lock lock(mutex_);
    // Counted before any outcome is known, because finish takes one off on each path, refusals
    // included.
    ++inFlight_;
    if (!refusal.empty()) {
        lock.unlock();
        Log::warning("web request refused: " + forLog(url) + ": " + refusal);
        // A refusal is delivered through the inbox like any other result, so the caller gets a
        // request object in every case.
        job->result = transportFailure(std::move(refusal));
        finish(std::move(job));
        return request;
    }
    // Made before the thread starts, so the worker can read multi_ without locking.
    if (multi_ == nullptr) multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        lock.unlock();
        job->result = transportFailure("cannot start web transfers");
        finish(std::move(job));
        return request;
    }
    queued_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { worker(); });
    // The wake-up is remembered if the worker is not polling at that moment: its next poll returns
    // at once and the new job is picked up.
    curl_multi_wakeup(multiOf(multi_));
    return request;
}

// Runs on the worker, or on the caller's thread when start refuses a request. The request and
// result are moved out first, since the Job is destroyed before the post.
void HttpClient::finish(std::unique_ptr<Job> job) {
    std::shared_ptr<WebRequest> request = std::move(job->request);
    WebRequestResult result = std::move(job->result);
    job.reset();  // free the transfer before the main thread sees the result (a download's file is closed)
    inbox_.post(InboxChannel::Web, [request = std::move(request), result = std::move(result)]() mutable {
        request->complete(std::move(result));
    });
    // Lowered after the post, so a count of zero means that every started request has reached the
    // inbox.
    std::lock_guard lock(mutex_);
    --inFlight_;
}

void HttpClient::worker() {
    CURLM* multi = multiOf(multi_);
    std::unordered_map<CURL*, std::unique_ptr<Job>> running;
    for (;;) {
        std::deque<std::unique_ptr<Job>> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taking the whole queue in one swap keeps the lock short; prepare, which opens files
            // and builds forms, runs without it. On a stop the queue is left for the clean-up at
            // the end.
            fresh.swap(queued_);
        }
        for (auto& job : fresh) {
            if (std::string failed = job->prepare(); !failed.empty()) {
                job->result = transportFailure(std::move(failed));
                finish(std::move(job));
                continue;
            }
            CURL* easy = job->easy;
            curl_multi_add_handle(multi, easy);
            running.emplace(easy, std::move(job));
        }
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = running.find(message->easy_handle);
            if (it == running.end()) continue;
            std::unique_ptr<Job> job = std::move(it->second);
            running.erase(it);
            curl_multi_remove_handle(multi, job->easy);
            job->conclude(message->data.result);
            finish(std::move(job));
        }
        // Sleeps until a socket is ready, a curl timer is due or someone calls wakeup, for one
        // second at most.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stopping: everything not finished completes as aborted.
    for (auto& [easy, job] : running) {
        // The handle must leave the multi handle before finish frees it with the Job.
        curl_multi_remove_handle(multi, easy);
        job->result = transportFailure("request aborted");
        finish(std::move(job));
    }
    std::deque<std::unique_ptr<Job>> queued;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that finish can take the mutex for each job.
        queued.swap(queued_);
    }
    for (auto& job : queued) {
        job->result = transportFailure("request aborted");
        finish(std::move(job));
    }
}

}  // namespace engine
