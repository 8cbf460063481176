/*
 * Reads the reply to a path request leniently: a bad field or element adds a line to `problems`
 * and is passed over, while the remaining usable data is kept. Destinations leave here as squares
 * already known to be on the board.
 */
#include "chess/ChessMovePathReply.h"

namespace {

bool boardDigit(char c) {
    return c >= '0' && c < '0' + kChessBoardSize;
}

}  // namespace

ChessMovePathReply ChessMovePathReply::Read(const engine::Json& data, std::string_view trimChars,
                                            std::vector<std::string>& problems) {
    ChessMovePathReply reply;
    if (engine::fieldCount(data) == 0) return reply;
    // Stays false even if no destination is read below, so an empty `dests` alone does not mean an
    // empty reply.
    reply.empty = false;

    if (const engine::Json* prom = engine::getField(data, "isProm")) {
        if (const auto flag = engine::readBool(*prom, trimChars)) {
            reply.isProm = *flag;
        } else {
            problems.push_back("\"isProm\" is not true or false: " + engine::jsonText(*prom));
        }
    }

    const engine::Json* list = engine::getField(data, "list");
    if (!list) return reply;
    if (!list->is_array()) {
        problems.push_back("\"list\" is not an array: " + engine::jsonText(*list));
        return reply;
    }
    reply.dests.reserve(list->size());
    for (const engine::Json& element : *list) {
        const engine::Json* dest = engine::getField(element, "dest");
        const std::string text = dest ? engine::trimmedValue(*dest) : std::string();
        // The size test guards both index reads. "52" gives [5, 2], while "58" is refused because
        // columns end at 7.
        if (text.size() < 2 || !boardDigit(text[0]) || !boardDigit(text[1])) {
            problems.push_back("skipped a destination that is not two digits 0-7: " +
                               engine::jsonText(element));
            continue;
        }
        reply.dests.push_back({text[0] - '0', text[1] - '0'});
    }
    return reply;
}
