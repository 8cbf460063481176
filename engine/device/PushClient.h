#pragma once
// The push-messaging client: the registration token and received messages, delivered on the main thread
// at the next inbox drain (channel Push). On this machine both are injected by tests and the runner.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Inbox.h"
#include "engine/device/PushMessage.h"

namespace engine {

class PushClient {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    explicit PushClient(Inbox& inbox = Inbox::main());
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;

    /// The process's client, delivering through Inbox::main().
    static PushClient& main();

    /// Subscribes to token-received events (main thread).
    void onTokenReceived(TokenHandler handler);
    /// Subscribes to message-received events (main thread).
    void onMessageReceived(MessageHandler handler);
    /// Drops every subscription (tests).
    void clearSubscriptions();

    /// A new registration token arrives: delivered at the next drain. Callable from any thread.
    void injectToken(std::string token);
    /// A message arrives: delivered at the next drain. Callable from any thread.
    void injectMessage(PushMessage message);
    /// The last token delivered; empty before any.
    const std::string& token() const { return state_->token; }

  private:
    struct State {
        std::string token;
        std::vector<TokenHandler> tokenHandlers;
        std::vector<MessageHandler> messageHandlers;
    };

    Inbox& inbox_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
