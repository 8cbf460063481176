#pragma once
// A fast strict JSON (RFC 8259) reader building nlohmann::ordered_json values, for the socket's hot path:
// received events are parsed on the I/O thread at several hundred thousand per second. It gives the same
// values as nlohmann's own parser: non-negative integers as unsigned, negative ones as signed, integers
// beyond 64 bits and all other numbers as double, members in text order with a repeated key's last value.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class SocketIoJsonReader {
  public:
    /// Parses the whole of `text` into `out`; false with `error` set (and `out` unspecified) when malformed.
    /// What `out` held before is replaced, its storage reused where the new value has the same shape (so a
    /// value kept from one event to the next spares the allocations).
    static bool parse(std::string_view text, nlohmann::ordered_json& out, std::string& error);
    /// Reads an event payload ["name", first, ...] into the name and the first argument (null when absent);
    /// further arguments are checked and dropped. `name` and `first` are replaced, their storage reused.
    static bool parseEvent(std::string_view text, std::string& name, nlohmann::ordered_json& first,
                           std::string& error);
    /// Checks an event payload as parseEvent() would, without building anything.
    static bool checkEvent(std::string_view text, std::string& error);
};

}  // namespace engine
