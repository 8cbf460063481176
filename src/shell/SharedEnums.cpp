/*
 * Turns a shared enumerator into its own name for logs, one overload per enum, with no allocation
 * since each result is a string literal.
 */
#include "shell/SharedEnums.h"

const char* EnumName(GameMode value) {
    switch (value) {
        case GameMode::Practice:
            return "Practice";
        case GameMode::Cash:
            return "Cash";
        case GameMode::PLAYWITHFRIEND:
            return "PLAYWITHFRIEND";
    }
    // Reached by a number cast to the enum that matches no enumerator, for instance 7.
    return "?";
}

const char* EnumName(ServerType value) {
    switch (value) {
        case ServerType::Live:
            return "Live";
        case ServerType::Dev:
            return "Dev";
        case ServerType::Local:
            return "Local";
    }
    return "?";
}

const char* EnumName(ConnectionType value) {
    switch (value) {
        case ConnectionType::ChooseServer:
            return "ChooseServer";
        case ConnectionType::WebSocket:
            return "WebSocket";
    }
    return "?";
}
