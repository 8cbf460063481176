// ventro: runs the client headless on the real clock, starting in scene "Splash", with a console.

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Console.h"
#include "DeviceId.h"
#include "Modules.h"
#include "RunnerOptions.h"
#include "RunnerSocket.h"
#include "ServerSettings.h"
#include "StdinReader.h"
#include "Window.h"
#include "engine/assets/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/device/Device.h"
#include "engine/json/SecretMask.h"
#include "engine/net/HttpClient.h"
#include "engine/rooms/RoomsService.h"
#include "engine/ui/RichText.h"
#include "shell/SecretKeys.h"

namespace {

/// The User-Agent of the app's connections and the device model the app reports.
constexpr std::string_view kUserAgent = "ventro";
constexpr std::string_view kDeviceModel = "Ventro Headless Phone";

}  // namespace

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

// The rooms client's settings; the token comes from a file or the environment, never from the command line
// where every user of the machine could read it.
bool configureRooms(const ventro::RunnerOptions& opts) {
    engine::RoomsSettings rooms;
    rooms.url = opts.roomsUrl;
    rooms.nsp = opts.roomsNamespace;
    rooms.allowPlainWs = opts.allowPlain;
    rooms.caFile = opts.roomsCaFile.empty() ? opts.caFile : opts.roomsCaFile;
    rooms.appId = opts.roomsAppId;
    rooms.region = opts.roomsRegion;
    std::string token;
    if (!opts.roomsTokenFile.empty()) {
        std::ifstream in(opts.roomsTokenFile);
        if (!in || !std::getline(in, token)) {
            engine::Log::error("cannot read the rooms token file \"" + opts.roomsTokenFile + "\"");
            return false;
        }
        while (!token.empty() && (token.back() == '\r' || token.back() == ' ')) token.pop_back();
    } else if (const char* env = std::getenv("VENTRO_ROOMS_TOKEN")) {
        token = env;
    }
    engine::RoomsService::configure(std::move(rooms), std::move(token));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ventro;
    RunnerOptions opts;
    std::string error;
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool windowed = Window::take(args);
    if (!ServerSettings::take(args, error) || !opts.parse(args, error)) {
        std::cerr << "ventro: " << error << "\n"
                  << RunnerOptions::usage() << ServerSettings::usage() << Window::usage();
        return 2;
    }
    if (opts.help) {
        std::cout << RunnerOptions::usage() << ServerSettings::usage() << Window::usage();
        return 0;
    }

    // Relative paths are taken from the working directory here, before anything reads a file: the engine
    // resolves relative file paths against the data directory.
    std::error_code ec;
    opts.dataDir = std::filesystem::absolute(opts.dataDir, ec).lexically_normal().string();
    opts.assetsDir = std::filesystem::absolute(opts.assetsDir, ec).lexically_normal().string();
    // The data folder holds the player's details: one made here is the owner's alone.
    if (!std::filesystem::exists(opts.dataDir, ec) && std::filesystem::create_directories(opts.dataDir, ec))
        std::filesystem::permissions(opts.dataDir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    // Files with a relative path (preferences, pictures) live in the data directory, not the working one.
    engine::Files::setPersistentDataPath(opts.dataDir);
    engine::Log::setMasker(engine::makeSecretMasker(SecretKeys()));  // before any line reaches a sink
    // A terminal shows the lines' rich-text tags as colour and bold; a file or a pipe gets the plain text.
    engine::Log::addSink(std::make_shared<engine::StderrSink>(::isatty(2) ? &engine::RichText::terminalText
                                                                          : &engine::RichText::plainText));
    auto file =
        std::make_shared<engine::FileSink>((std::filesystem::path(opts.dataDir) / "ventro.log").string(),
                                           engine::FileSink::Limits{opts.logFileBytes, opts.logFilesKept});
    if (file->ok()) {
        engine::Log::addSink(file);
    } else {
        engine::Log::warning("cannot write the log file in \"" + opts.dataDir + "\"");
    }
    engine::Device::setUniqueId(deviceIdIn(opts.dataDir));
    // The product's own texts: the engine holds none.
    engine::Device::setModel(std::string(kDeviceModel));
    engine::HttpSettings http = engine::HttpClient::main().settings();
    http.userAgent = std::string(kUserAgent);
    engine::HttpClient::main().setSettings(http);

    std::vector<std::string> script;
    if (!opts.script.empty()) {
        std::ifstream in(opts.script);
        if (!in) {
            engine::Log::error("cannot read script \"" + opts.script + "\"");
            return 2;
        }
        for (std::string line; std::getline(in, line);) script.push_back(line);
    }

    if (!configureRooms(opts)) return 2;

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Engine::Settings settings;
    settings.assetsDir = opts.assetsDir;
    engine::Engine eng(settings);
    eng.time().setTargetFrameRate(60);
    try {
        registerModules(eng);
    } catch (const std::logic_error& e) {
        // Two subsystems claiming one server event, and the like: the build is wrong, nothing runs.
        std::cerr << "ventro: " << e.what() << "\n";
        return 2;
    }

    Console console(eng, std::cout);
    console.installModules();

    // The console's own connection to --server (commands socket and emit), beside the app's link: it connects
    // only on "socket connect", so a normal run keeps one connection to the server.
    std::unique_ptr<RunnerSocket> socket;
    if (!opts.server.empty()) {
        engine::SocketIoSettings socketSettings;
        socketSettings.url = RunnerSocket::endpointOf(opts.server, error);
        if (socketSettings.url.empty()) {
            engine::Log::error("--server: " + error);
            return 2;
        }
        socketSettings.caFile = opts.caFile;
        socketSettings.allowPlainWs = opts.allowPlain;
        socketSettings.userAgent = std::string(kUserAgent);
        socket = std::make_unique<RunnerSocket>(std::move(socketSettings));
        socket->installCommands(console);
    }
    std::optional<StdinReader> stdinReader;
    if (opts.script.empty()) {
        stdinReader.emplace(
            [&console](std::string line) {
                engine::Inbox::main().post(
                    engine::InboxChannel::App,
                    [&console, l = std::move(line)]() mutable { console.enqueue(std::move(l)); });
            },
            [&console] {
                engine::Inbox::main().post(engine::InboxChannel::App, [&console] { console.endOfInput(); });
            });
    } else {
        for (auto& line : script) console.enqueue(std::move(line));
        console.endOfInput();
    }

    engine::Log::info("ventro starting: assets \"" + opts.assetsDir + "\", data \"" + opts.dataDir + "\"");
    if (const std::string e = eng.loadSceneNow("Splash"); !e.empty()) return 1;

    std::unique_ptr<Window> window;
    if (windowed) {
        window = std::make_unique<Window>(eng);
        if (!window->open(error)) {
            engine::Log::error("--window: cannot open a window: " + error);
            return 2;
        }
    }

    engine::RealClock clock(eng);
    while (!eng.hasQuit()) {
        console.runPending();
        if (g_stop) eng.quit();
        if (opts.seconds && eng.time().unscaledTime() >= *opts.seconds) eng.quit();
        if (opts.untilScriptEnd && console.finished()) eng.quit();
        if (window && !window->pump()) eng.quit();
        clock.runFrame();
        if (window) window->present();
    }
    window.reset();
    stdinReader.reset();
    engine::RoomsService::reset();
    socket.reset();  // leaves the server cleanly
    engine::Inbox::main().clear();
    engine::Log::info("ventro stopped after " + std::to_string(eng.time().frameCount()) + " frames");
    engine::Log::clearSinks();  // standard error's queue is written out
    return 0;
}
