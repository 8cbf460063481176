#pragma once
// How the rooms client reaches the service: a message link whose callbacks arrive on the main thread,
// through the main-thread inbox (channel Rooms), in arrival order.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class RoomsTransport {
  public:
    struct Handlers {
        std::function<void()> open;
        std::function<void(const std::string& reason)> close;
        std::function<void(const std::string& name, const nlohmann::ordered_json& arg)> message;
    };

    virtual ~RoomsTransport() = default;
    virtual void setHandlers(Handlers handlers) = 0;
    /// Starts connecting; nothing while an attempt is under way or the link is open.
    virtual void connect() = 0;
    /// Ends the link; the close callback follows.
    virtual void close() = 0;
    /// Sends one message; false when the link is not open or the message cannot go.
    virtual bool send(std::string_view name, const nlohmann::ordered_json& arg) = 0;
    virtual bool isOpen() const = 0;
    /// True while an attempt is under way.
    virtual bool isConnecting() const = 0;
};

}  // namespace engine
