// Fuzz target: received bytes through the WebSocket reader as the socket reads them, in reads of a size the
// first byte picks. Every message lies within the bytes given (or the reader's own buffer), no message is
// over the limit, a text message is UTF-8, and reading in pieces gives what reading at once gives.

#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/net/WebSocketFrames.h"

using namespace engine;

namespace {

constexpr std::size_t kLimit = 4096;

// Every message of `bytes` read `piece` bytes at a time, kept as it would be handled; the last item says how
// the reading ended.
std::vector<std::string> readAll(std::string_view bytes, std::size_t piece) {
    WebSocketReader reader(kLimit);
    std::vector<std::string> out;
    std::string held;  // received, not yet taken
    std::size_t given = 0;
    for (;;) {
        std::size_t consumed = 0;
        WebSocketReader::Message m;
        boost::system::error_code ec;
        const auto step = reader.next(held.data(), held.size(), consumed, m, ec);
        FUZZ_CHECK(consumed <= held.size());
        if (step == WebSocketReader::Step::Failed) {
            out.push_back("failed " + ec.message());
            return out;
        }
        if (step == WebSocketReader::Step::Message) {
            FUZZ_CHECK(m.size <= kLimit);
            if (m.opcode == WebSocketOpcode::Text) FUZZ_CHECK(validUtf8(m.data));
            out.push_back(
                std::to_string(static_cast<int>(m.opcode)) + " " + std::to_string(m.closeCode) + " " +
                (m.opcode == WebSocketOpcode::Binary ? std::to_string(m.size) : std::string(m.data)));
            held.erase(0, consumed);
            continue;
        }
        held.erase(0, consumed);
        if (given == bytes.size()) {
            out.push_back("need more");
            return out;
        }
        const std::size_t n = std::min(piece, bytes.size() - given);
        held.append(bytes.substr(given, n));
        given += n;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes = fuzz::text(data + 1, size - 1);
    FUZZ_CHECK(readAll(bytes, piece) == readAll(bytes, bytes.size() + 1));
    return 0;
}
