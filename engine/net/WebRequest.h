#pragma once
// One web request made by HttpClient. The transfer runs off the main thread; its completion is delivered
// on the main thread through the inbox (channel Web), where isDone() turns true and the completion
// callbacks run. Everything here is main-thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

enum class WebRequestKind { Text, Picture, Form, Download };

struct WebRequestResult {
    bool transportError = false;       ///< no usable answer: refused URL, lookup, connect, TLS, time-out
    long status = 0;                   ///< HTTP status of the answer; 0 without one
    std::string error;                 ///< why the transport failed; empty otherwise
    std::string body;                  ///< the answer's body as text (not kept for a decoded picture)
    std::shared_ptr<Texture> texture;  ///< picture requests: set when the answer was 2xx and decoded
    std::string decodeError;           ///< picture requests: why a 2xx body gave no texture
    std::string savedPath;             ///< downloads: the file written, set only for a 2xx answer

    /// No transport error and a 2xx status.
    bool succeeded() const { return !transportError && status >= 200 && status < 300; }
    /// No transport error and a status below 400 (what a reachability probe counts as success).
    bool endedWithoutError() const { return !transportError && status > 0 && status < 400; }
};

class WebRequest {
  public:
    using Completion = std::function<void(const WebRequest&)>;

    WebRequest(WebRequestKind kind, std::string url);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    WebRequestKind kind() const { return kind_; }
    const std::string& url() const { return url_; }
    /// True once the completion has been delivered on the main thread.
    bool isDone() const { return done_; }
    /// The outcome; meaningful once isDone().
    const WebRequestResult& result() const { return result_; }

    /// Runs `completion` on the main thread when the request completes; at once when it already has.
    void onDone(Completion completion);
    /// Delivers the outcome: marks the request done and runs the completions once. A second call is
    /// ignored. A completion that throws is logged and does not stop the others.
    void complete(WebRequestResult result);

  private:
    void run(const Completion& completion) const;

    WebRequestKind kind_;
    std::string url_;
    bool done_ = false;
    WebRequestResult result_;
    std::vector<Completion> completions_;
};

}  // namespace engine
