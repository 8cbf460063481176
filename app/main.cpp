// ventro: runs the client headless on the real clock, starting in scene "Splash", with a console.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "Console.h"
#include "Modules.h"
#include "RunnerOptions.h"
#include "RunnerSocket.h"
#include "StdinReader.h"
#include "engine/assets/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/json/SecretMask.h"
#include "engine/core/RealClock.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    using namespace ventro;
    RunnerOptions opts;
    std::string error;
    if (!opts.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "ventro: " << error << "\n" << RunnerOptions::usage();
        return 2;
    }
    if (opts.help) {
        std::cout << RunnerOptions::usage();
        return 0;
    }

    std::error_code ec;
    std::filesystem::create_directories(opts.dataDir, ec);
    // Files with a relative path (preferences, pictures) live in the data directory, not the working one.
    engine::Files::setPersistentDataPath(std::filesystem::absolute(opts.dataDir, ec));
    engine::Log::setMasker(engine::makeSecretMasker());  // before any line reaches a sink
    engine::Log::addSink(std::make_shared<engine::StderrSink>());
    auto file = std::make_shared<engine::FileSink>((std::filesystem::path(opts.dataDir) / "ventro.log").string());
    if (file->ok()) {
        engine::Log::addSink(file);
    } else {
        engine::Log::warning("cannot write the log file in \"" + opts.dataDir + "\"");
    }

    std::vector<std::string> script;
    if (!opts.script.empty()) {
        std::ifstream in(opts.script);
        if (!in) {
            engine::Log::error("cannot read script \"" + opts.script + "\"");
            return 2;
        }
        for (std::string line; std::getline(in, line);) script.push_back(line);
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Engine::Settings settings;
    settings.assetsDir = opts.assetsDir;
    engine::Engine eng(settings);
    eng.time().setTargetFrameRate(60);
    registerModules(eng);

    Console console(eng, std::cout);
    console.installModules();

    // Until start-up asks the server list and "chooseServer", a --server is connected to directly.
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
        socket = std::make_unique<RunnerSocket>(std::move(socketSettings));
        socket->installCommands(console);
    }
    std::optional<StdinReader> stdinReader;
    if (opts.script.empty()) {
        stdinReader.emplace(
            [&console](std::string line) {
                engine::Inbox::main().post(engine::InboxChannel::App,
                                           [&console, l = std::move(line)]() mutable { console.enqueue(std::move(l)); });
            },
            [&console] { engine::Inbox::main().post(engine::InboxChannel::App, [&console] { console.endOfInput(); }); });
    } else {
        for (auto& line : script) console.enqueue(std::move(line));
        console.endOfInput();
    }

    engine::Log::info("ventro starting: assets \"" + opts.assetsDir + "\", data \"" + opts.dataDir + "\"");
    if (const std::string e = eng.loadSceneNow("Splash"); !e.empty()) return 1;

    if (socket) socket->connect();

    engine::RealClock clock(eng);
    while (!eng.hasQuit()) {
        console.runPending();
        if (g_stop) eng.quit();
        if (opts.seconds && eng.time().unscaledTime() >= *opts.seconds) eng.quit();
        if (opts.untilScriptEnd && console.finished()) eng.quit();
        clock.runFrame();
    }
    stdinReader.reset();
    socket.reset();  // leaves the server cleanly
    engine::Inbox::main().clear();
    engine::Log::info("ventro stopped after " + std::to_string(eng.time().frameCount()) + " frames");
    return 0;
}
