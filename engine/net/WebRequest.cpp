/*
 * Holds a request's outcome and its waiting callbacks, which complete() runs in the order they
 * were added.
 */
#include "engine/net/WebRequest.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

WebRequest::WebRequest(WebRequestKind kind, std::string url) : kind_(kind), url_(std::move(url)) {}

void WebRequest::onDone(Completion completion) {
    if (!completion) return;
    if (done_) {
        run(completion);
        return;
    }
    completions_.push_back(std::move(completion));
}

void WebRequest::complete(WebRequestResult result) {
    if (done_) return;
    done_ = true;
    result_ = std::move(result);
    // With done_ already set and the list moved out, a callback may call onDone() on this request:
    // the new one runs at once and the loop's vector stays untouched.
    auto completions = std::move(completions_);
    completions_.clear();
    for (const auto& completion : completions) run(completion);
}

void WebRequest::run(const Completion& completion) const {
    try {
        completion(*this);
    } catch (const std::exception& e) {
        Log::error("web request completion failed: " + std::string(e.what()));
    } catch (...) {
        Log::error("web request completion failed");
    }
}

}  // namespace engine
