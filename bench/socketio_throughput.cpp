// Socket.IO throughput: our client against the reference client (socket.io-client 4.8.4 on Node) in one
// run, with a raw WebSocket echo on loopback as the round-trip yardstick, against two servers: the burst
// server (bench/burst_server.js, which writes a whole flood in one write and is never the bottleneck; a bare
// reader's rate shows its limit) and the reference socket.io server (the stand-in).
//   events/s      a flood of "res" events from the server, counted when dispatched on the main thread
//   round trips/s emit "req", wait for the server's "res", repeat
// Then the codec's micro-benchmarks (Google Benchmark).
// Usage: bench_socketio_throughput [--events N] [--round-trips N] [--repeats N] [--plain] [--ours-only]
//                                  [benchmark flags]; ANSWER_POLL_US sets the client's answer-poll window,
//                                  MAIN_SPIN_US its main-thread answer spin (the settings' defaults unless
//                                  set), BUSY_POLL_US its busy-poll window (off by default)

#pragma GCC diagnostic ignored "-Wnull-dereference"  // Asio's scheduler, as in the engine

#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "CountedAllocations.h"
#include "engine/core/Inbox.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/SocketIoClient.h"
#include "engine/net/SocketIoCodec.h"
#include "engine/net/SocketIoJsonReader.h"
#include "tests/e2e/StandinProcess.h"

#if VENTRO_HAVE_SIMDJSON
#include <simdjson.h>
#endif

using namespace engine;
using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;
using ventro::test::StandinProcess;

namespace {

// A typical table event: a discard broadcast.
const json kEvent = {{"en", "DSCRD"},
                     {"data", {{"si", "2"}, {"uid", "1234567"}, {"c", "f-12-1"}, {"fin", "false"}}}};
const json kPing = {{"en", "PING"},
                    {"data", {{"si", "2"}, {"uid", "1234567"}, {"c", "f-12-1"}, {"fin", "false"}}}};

struct Config {
    int events = 200000;
    int roundTrips = 5000;
    int repeats = 3;
    bool tls = true;
    bool reference = true;
};

struct Figures {
    double eventsPerSecond = 0;
    double roundTripsPerSecond = 0;
    double ioNanosPerEvent = 0;           ///< our client only: I/O thread CPU per flooded event
    double ioNanosPerRoundTrip = 0;       ///< our client only: I/O thread CPU per round trip
    double ioAllocationsPerEvent = 0;     ///< our client only: heap allocations on the I/O thread per event
    double mainNanosPerEvent = 0;         ///< our client only: main thread CPU per flooded event
    double mainNanosPerRoundTrip = 0;     ///< our client only: main thread CPU per round trip
    std::vector<double> roundTripMicros;  ///< our client only: every timed round trip
};

// The q-quantile (0.5 the median) of `v`, 0 for none.
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// CPU time so far of this process's busiest thread named `name`, in nanoseconds (Linux schedstat).
double threadCpuNanos(const std::string& name) {
    double best = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string n;
        std::getline(comm, n);
        if (n != name) continue;
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        stat >> ns;
        best = std::max(best, ns);
    }
    return best;
}

// CPU time so far of the calling thread, in nanoseconds (Linux schedstat).
double ownCpuNanos() {
    std::ifstream stat("/proc/thread-self/schedstat");
    double ns = 0;
    stat >> ns;
    return ns;
}

// Where a benchmark server listens, on loopback.
struct Endpoint {
    int port = 0;
    bool tls = true;
    std::string socketUrl(const std::string& path = "/socket.io/?EIO=4&transport=websocket") const {
        return std::string(tls ? "wss" : "ws") + "://localhost:" + std::to_string(port) + path;
    }
};

// The burst server (bench/burst_server.js), running while the object lives.
class BurstServer {
  public:
    explicit BurstServer(bool tls) {
        std::string cmd = "exec node '" +
                          (std::filesystem::path(StandinProcess::standinDir()).parent_path().parent_path() /
                           "bench/burst_server.js")
                              .string() +
                          "'";
        if (tls)
            cmd += " --tls --cert '" + StandinProcess::certsDir() + "/server.pem' --key '" +
                   StandinProcess::certsDir() + "/server.key'";
        pipe_ = popen(cmd.c_str(), "r");
        if (!pipe_ || std::fscanf(pipe_, "%d %d", &endpoint.port, &pid_) != 2) endpoint.port = 0;
        endpoint.tls = tls;
    }
    ~BurstServer() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        if (pipe_) pclose(pipe_);
    }
    BurstServer(const BurstServer&) = delete;
    BurstServer& operator=(const BurstServer&) = delete;

    Endpoint endpoint;

  private:
    FILE* pipe_ = nullptr;
    int pid_ = 0;
};

// The limit of what a client can receive from a server: a bare reader on the socket that does the
// WebSocket upgrade and the Socket.IO handshake by hand, asks for a flood and only counts the frames.
class BareReader {
  public:
    BareReader(const Endpoint& server) : server_(server) {}

    // Frames per second of a flood of `n` events, from the request to the last frame.
    double flood(int n) {
        using tcp = boost::asio::ip::tcp;
        boost::asio::io_context io;
        tcp::resolver resolver(io);
        const auto endpoints = resolver.resolve("localhost", std::to_string(server_.port));
        if (server_.tls) {
            boost::asio::ssl::context ctx(boost::asio::ssl::context::tls_client);
            ctx.load_verify_file(StandinProcess::certsDir() + "/ca.pem");
            ctx.set_verify_mode(boost::asio::ssl::verify_peer);
            boost::asio::ssl::stream<tcp::socket> stream(io, ctx);
            boost::asio::connect(stream.next_layer(), endpoints);
            stream.next_layer().set_option(tcp::no_delay(true));
            stream.handshake(boost::asio::ssl::stream_base::client);
            return run(stream, n);
        }
        tcp::socket socket(io);
        boost::asio::connect(socket, endpoints);
        socket.set_option(tcp::no_delay(true));
        return run(socket, n);
    }

  private:
    template <class Stream>
    double run(Stream& stream, int n) {
        const std::string request = "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: localhost:" +
                                    std::to_string(server_.port) +
                                    "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                    "Sec-WebSocket-Version: 13\r\n\r\n";
        boost::asio::write(stream, boost::asio::buffer(request));
        while (data_.find("\r\n\r\n") == std::string::npos) fill(stream);
        data_.erase(0, data_.find("\r\n\r\n") + 4);
        nextFrame(stream);  // the open packet
        boost::asio::write(stream, boost::asio::buffer(clientFrame("40")));
        nextFrame(stream);  // the namespace's answer
        const std::string flood =
            SocketIoCodec::eventFrame("req", json{{"en", "FLOOD"}, {"data", {{"n", n}}}});
        const auto start = Clock::now();
        boost::asio::write(stream, boost::asio::buffer(clientFrame(flood)));
        // Counts whole frames in what arrives, without looking inside them.
        int frames = 0;
        std::size_t at = 0;
        while (frames < n) {
            if (const std::size_t size = frameSize(at); size > 0 && at + size <= data_.size()) {
                at += size;
                ++frames;
                continue;
            }
            data_.erase(0, at);
            at = 0;
            fill(stream);
        }
        const double rate = n / secondsSince(start);
        data_.clear();
        return rate;
    }

    // Size of the whole unmasked server frame at `at`, or 0 while its header is incomplete.
    std::size_t frameSize(std::size_t at) const {
        if (data_.size() < at + 2) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + at);
        std::size_t length = p[1] & 0x7f;
        std::size_t header = 2;
        if (length == 126) {
            if (data_.size() < at + 4) return 0;
            length = (std::size_t{p[2]} << 8) | p[3];
            header = 4;
        } else if (length == 127) {
            if (data_.size() < at + 10) return 0;
            length = 0;
            for (int i = 2; i < 10; ++i) length = (length << 8) | p[i];
            header = 10;
        }
        return header + length;
    }

    template <class Stream>
    void nextFrame(Stream& stream) {
        for (;;) {
            if (const std::size_t size = frameSize(0); size > 0 && size <= data_.size()) {
                data_.erase(0, size);
                return;
            }
            fill(stream);
        }
    }

    template <class Stream>
    void fill(Stream& stream) {
        char buf[1 << 16];
        const std::size_t got = stream.read_some(boost::asio::buffer(buf));
        data_.append(buf, got);
    }

    static std::string clientFrame(const std::string& text) {
        std::string f;
        f.push_back(static_cast<char>(0x81));
        if (text.size() < 126) {
            f.push_back(static_cast<char>(0x80 | text.size()));
        } else {
            f.push_back(static_cast<char>(0x80 | 126));
            f.push_back(static_cast<char>(text.size() >> 8));
            f.push_back(static_cast<char>(text.size() & 0xff));
        }
        const unsigned char mask[4] = {0x12, 0x34, 0x56, 0x78};
        f.append(reinterpret_cast<const char*>(mask), 4);
        for (std::size_t i = 0; i < text.size(); ++i)
            f.push_back(static_cast<char>(static_cast<unsigned char>(text[i]) ^ mask[i & 3]));
        return f;
    }

    Endpoint server_;
    std::string data_;
};

// Our client, driven the way the frame loop drives it: the main thread drains the inbox.
class OurClient {
  public:
    explicit OurClient(SocketIoSettings settings) : client_(std::move(settings)) {
        client_.onOpen([this] { open_ = true; });
        client_.onClose([this](const std::string& why) { failure_ = why; });
        client_.on("res", [this](const SocketIoEvent&) { ++received_; });
    }

    bool connect() {
        client_.connect();
        return pumpUntil([&] { return open_ || !failure_.empty(); }) && open_;
    }

    // The main thread runs "frames" of 200 us, each draining the inbox once, as the frame loop does.
    double flood(int n) {
        received_ = 0;
        const auto start = Clock::now();
        const auto deadline = start + std::chrono::seconds(30);
        client_.emit("req", json{{"en", "FLOOD"}, {"data", {{"n", n}}}});
        while (received_ < n) {
            if (Clock::now() > deadline) return 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Inbox::main().drain();
        }
        return n / secondsSince(start);
    }

    // Round trips/s; each one's time in microseconds is added to `times` when given.
    double roundTrips(int n, std::vector<double>* times = nullptr) {
        received_ = 0;
        const auto start = Clock::now();
        for (int i = 0; i < n; ++i) {
            const auto sent = Clock::now();
            client_.emit("req", kPing);
            if (!pumpUntil([&] { return received_ > i; })) return 0;
            if (times)
                times->push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
        return n / secondsSince(start);
    }

    const std::string& failure() const { return failure_; }

  private:
    // Round trips: the main thread waits on the inbox, as the raw echo's client waits in its read, and
    // drains it when something comes (the wait looks without blocking for the client's mainAnswerSpin
    // after an emit).
    template <class Pred>
    static bool pumpUntil(Pred done) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (Inbox::main().pending() > 0 || Inbox::main().waitFor(std::chrono::milliseconds(100))) {
                Inbox::main().drain();
            } else if (Clock::now() > deadline) {
                return false;
            }
        }
        return true;
    }

    SocketIoClient client_;
    bool open_ = false;
    int received_ = 0;
    std::string failure_;
};

// A bare WebSocket echo (the stand-in's /__echo) from a synchronous Beast client, with frames of the size
// of our "req" frames: the round-trip yardstick.
class RawEcho {
  public:
    explicit RawEcho(const Endpoint& server) {
        namespace websocket = boost::beast::websocket;
        using tcp = boost::asio::ip::tcp;
        tcp::resolver resolver(io_);
        const auto endpoints = resolver.resolve("localhost", std::to_string(server.port));
        const std::string host = "localhost:" + std::to_string(server.port);
        if (server.tls) {
            ctx_.load_verify_file(StandinProcess::certsDir() + "/ca.pem");
            ctx_.set_verify_mode(boost::asio::ssl::verify_peer);
            auto& ws = tls_.emplace(io_, ctx_);
            boost::asio::connect(boost::beast::get_lowest_layer(ws), endpoints);
            boost::beast::get_lowest_layer(ws).set_option(tcp::no_delay(true));
            ws.next_layer().handshake(boost::asio::ssl::stream_base::client);
            ws.handshake(host, "/__echo");
        } else {
            auto& ws = plain_.emplace(io_);
            boost::asio::connect(ws.next_layer(), endpoints);
            ws.next_layer().set_option(tcp::no_delay(true));
            ws.handshake(host, "/__echo");
        }
        roundTrips(500);  // warm-up
        times.clear();
    }

    double roundTrips(int n) { return tls_ ? run(*tls_, n) : run(*plain_, n); }

    std::vector<double> times;  ///< every timed round trip, in microseconds

  private:
    template <class Ws>
    double run(Ws& ws, int n) {
        const std::string frame = SocketIoCodec::eventFrame("req", kPing);
        boost::beast::flat_buffer buffer;
        ws.text(true);
        const auto start = Clock::now();
        for (int i = 0; i < n; ++i) {
            const auto sent = Clock::now();
            ws.write(boost::asio::buffer(frame));
            ws.read(buffer);
            buffer.consume(buffer.size());
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
        return n / secondsSince(start);
    }

    using Tcp = boost::asio::ip::tcp::socket;
    boost::asio::io_context io_;
    boost::asio::ssl::context ctx_{boost::asio::ssl::context::tls_client};
    std::optional<boost::beast::websocket::stream<boost::asio::ssl::stream<Tcp>>> tls_;
    std::optional<boost::beast::websocket::stream<Tcp>> plain_;
};

// Our client's figures; the raw echo runs right after each of our round-trip runs, so that both see the
// same machine.
// The client's answer-poll window: ANSWER_POLL_US, else the client's default.
long long answerPollMicros() {
    if (const char* answer = std::getenv("ANSWER_POLL_US")) return std::atoll(answer);
    return SocketIoSettings{}.answerPoll.count();
}
// The client's main-thread answer spin: MAIN_SPIN_US, else the client's default.
long long mainSpinMicros() {
    if (const char* spin = std::getenv("MAIN_SPIN_US")) return std::atoll(spin);
    return SocketIoSettings{}.mainAnswerSpin.count();
}

std::optional<Figures> measureOurs(const Endpoint& server, const Config& cfg, RawEcho& echo,
                                   double& echoRoundTripsPerSecond) {
    SocketIoSettings settings;
    settings.url = server.socketUrl();
    settings.caFile = StandinProcess::certsDir() + "/ca.pem";
    settings.allowPlainWs = !cfg.tls;
    if (const char* spin = std::getenv("BUSY_POLL_US"))
        settings.busyPoll = std::chrono::microseconds(std::atol(spin));
    settings.answerPoll = std::chrono::microseconds(answerPollMicros());
    settings.mainAnswerSpin = std::chrono::microseconds(mainSpinMicros());
    OurClient client(settings);
    if (!client.connect()) {
        std::cerr << "our client did not connect: " << client.failure() << "\n";
        return std::nullopt;
    }
    client.flood(std::min(cfg.events, 20000));  // warm-up
    client.roundTrips(std::min(cfg.roundTrips, 2000));
    const int counted = std::min(cfg.events, 50000);
    gThreadAllocations = 0;
    gThreadToCount = "socketio";
    client.flood(counted);
    gThreadToCount = nullptr;
    std::vector<double> events;
    std::vector<double> trips;
    std::vector<double> cpu;
    std::vector<double> tripCpu;
    std::vector<double> echoes;
    std::vector<double> tripTimes;
    std::vector<double> mainCpu;
    std::vector<double> mainTripCpu;
    for (int i = 0; i < cfg.repeats; ++i) {
        double before = threadCpuNanos("socketio");
        double mainBefore = ownCpuNanos();
        events.push_back(client.flood(cfg.events));
        cpu.push_back((threadCpuNanos("socketio") - before) / cfg.events);
        mainCpu.push_back((ownCpuNanos() - mainBefore) / cfg.events);
        before = threadCpuNanos("socketio");
        mainBefore = ownCpuNanos();
        trips.push_back(client.roundTrips(cfg.roundTrips, &tripTimes));
        tripCpu.push_back((threadCpuNanos("socketio") - before) / cfg.roundTrips);
        mainTripCpu.push_back((ownCpuNanos() - mainBefore) / cfg.roundTrips);
        echoes.push_back(echo.roundTrips(cfg.roundTrips));
    }
    echoRoundTripsPerSecond = median(echoes);
    Figures f;
    f.eventsPerSecond = median(events);
    f.roundTripsPerSecond = median(trips);
    f.ioNanosPerEvent = median(cpu);
    f.ioNanosPerRoundTrip = median(tripCpu);
    f.ioAllocationsPerEvent = static_cast<double>(gThreadAllocations.load()) / counted;
    f.mainNanosPerEvent = median(mainCpu);
    f.mainNanosPerRoundTrip = median(mainTripCpu);
    f.roundTripMicros = std::move(tripTimes);
    return f;
}

std::optional<Figures> measureReference(const Endpoint& server, const Config& cfg) {
    const std::string script =
        (std::filesystem::path(StandinProcess::standinDir()).parent_path().parent_path() /
         "bench/socketio_reference.js")
            .string();
    const std::string cmd = "exec node '" + script + "' '" + server.socketUrl("/") + "' '" +
                            (cfg.tls ? StandinProcess::certsDir() + "/ca.pem" : "") + "' " +
                            std::to_string(cfg.events) + " " + std::to_string(cfg.roundTrips) + " " +
                            std::to_string(cfg.repeats);
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    if (pclose(pipe) != 0) return std::nullopt;
    const auto j = nlohmann::json::parse(out, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    Figures f;
    f.eventsPerSecond = median(j["eventsPerSecond"].get<std::vector<double>>());
    f.roundTripsPerSecond = median(j["roundTripsPerSecond"].get<std::vector<double>>());
    return f;
}

// Ours, the reference and the raw echo against one server.
struct Side {
    Figures ours;
    Figures reference;
    double echo = 0;                 ///< raw echo round trips/s
    std::vector<double> echoMicros;  ///< every timed raw echo round trip
};

std::optional<Side> measureAgainst(const Endpoint& server, const Config& cfg) {
    Side side;
    try {
        RawEcho raw(server);
        const auto ours = measureOurs(server, cfg, raw, side.echo);
        if (!ours) return std::nullopt;
        side.ours = *ours;
        side.echoMicros = raw.times;
    } catch (const std::exception& e) {
        std::cerr << "raw echo failed: " << e.what() << "\n";
        return std::nullopt;
    }
    Figures none;  // without the reference client: ratios against 1
    none.eventsPerSecond = 1;
    none.roundTripsPerSecond = 1;
    const auto reference = cfg.reference ? measureReference(server, cfg) : std::optional<Figures>(none);
    if (!reference) {
        std::cerr << "the reference client failed\n";
        return std::nullopt;
    }
    side.reference = *reference;
    return side;
}

void printSide(const char* server, const Side& side) {
    std::printf("  %s\n", server);
    std::printf("    %-34s %14.0f %16.0f %12.1f %8.1f %8.1f\n", "ours (engine::SocketIoClient)",
                side.ours.eventsPerSecond, side.ours.roundTripsPerSecond, 1e6 / side.ours.roundTripsPerSecond,
                quantile(side.ours.roundTripMicros, 0.5), quantile(side.ours.roundTripMicros, 0.99));
    std::printf("    %-34s %14.0f %16.0f %12.1f\n", "reference (socket.io-client 4.8.4)",
                side.reference.eventsPerSecond, side.reference.roundTripsPerSecond,
                1e6 / side.reference.roundTripsPerSecond);
    std::printf("    %-34s %14s %16.0f %12.1f %8.1f %8.1f\n", "raw WebSocket echo (Beast, sync)", "-",
                side.echo, 1e6 / side.echo, quantile(side.echoMicros, 0.5), quantile(side.echoMicros, 0.99));
}

bool compare(const Config& cfg) {
    BurstServer burst(cfg.tls);
    if (burst.endpoint.port <= 0) {
        std::cerr << "the burst server did not start\n";
        return false;
    }
    StandinProcess standin({.tls = cfg.tls, .scenario = {}, .args = {}});
    if (!standin.running()) {
        std::cerr << "stand-in server: " << standin.error() << "\n";
        return false;
    }
    standin.control({{"op", "scenario"},
                     {"scenario",
                      {{"requests",
                        {{"FLOOD", json::array({{{"flood", {{"event", "res"}, {"arg", kEvent}}}}})},
                         {"PING", json::array({{{"echo", true}}})}}}}}});

    std::vector<double> bare;
    try {
        BareReader reader(burst.endpoint);
        reader.flood(std::min(cfg.events, 20000));  // warm-up
        for (int i = 0; i < cfg.repeats; ++i) bare.push_back(reader.flood(cfg.events));
    } catch (const std::exception& e) {
        std::cerr << "bare reader failed: " << e.what() << "\n";
        return false;
    }
    const auto fast = measureAgainst(burst.endpoint, cfg);
    const auto reference = measureAgainst({standin.port(), cfg.tls}, cfg);
    if (!fast || !reference) return false;

    const double bareRate = median(bare);
    std::printf("\nSocket.IO over %s on loopback: %d events per flood, %d round trips, median of %d runs\n",
                cfg.tls ? "TLS (wss://)" : "plain ws://", cfg.events, cfg.roundTrips, cfg.repeats);
    std::printf("    %-34s %14s %16s %12s %8s %8s\n", "client", "events/s", "round trips/s", "RTT (us)",
                "median", "p99");
    printSide("burst server (bench/burst_server.js)", *fast);
    std::printf("    %-34s %14.0f %16s %12s\n", "bare reader (frames only)", bareRate, "-", "-");
    printSide("reference server (socket.io 4.8.4, the stand-in)", *reference);
    const Figures& ours = fast->ours;
    std::printf(
        "  our I/O thread CPU per event        %.0f ns, per round trip %.0f ns (answer poll %lld us, busy "
        "poll "
        "%s us)\n",
        ours.ioNanosPerEvent, ours.ioNanosPerRoundTrip, answerPollMicros(),
        std::getenv("BUSY_POLL_US") ? std::getenv("BUSY_POLL_US") : "0");
    std::printf("  our main thread CPU per event       %.0f ns, per round trip %.0f ns (main spin %lld us)\n",
                ours.mainNanosPerEvent, ours.mainNanosPerRoundTrip, mainSpinMicros());
    std::printf("  our I/O thread's allocations        %.3f per received event (goal 0)\n",
                ours.ioAllocationsPerEvent);
    std::printf(
        "  events/s ours : reference           %.2fx (goal >= 5x; burst server; %.2fx on the reference "
        "server)\n",
        ours.eventsPerSecond / fast->reference.eventsPerSecond,
        reference->ours.eventsPerSecond / reference->reference.eventsPerSecond);
    std::printf(
        "  events/s ours : bare reader         %.2fx (the server's limit: %.0f frames/s, goal >= 2M)\n",
        ours.eventsPerSecond / bareRate, bareRate);
    std::printf("  round trips/s ours : reference      %.2fx\n",
                ours.roundTripsPerSecond / fast->reference.roundTripsPerSecond);
    const auto ratio = [](const Side& side, double q) {
        return quantile(side.ours.roundTripMicros, q) / quantile(side.echoMicros, q);
    };
    std::printf(
        "  round-trip time ours : raw echo     %.2fx median, %.2fx p99, %.2fx mean (goal <= 1.2x median, <= "
        "1.5x "
        "p99; burst server; %.2fx median, %.2fx p99 on the reference server)\n\n",
        ratio(*fast, 0.5), ratio(*fast, 0.99), fast->echo / ours.roundTripsPerSecond, ratio(*reference, 0.5),
        ratio(*reference, 0.99));
    return true;
}

// ---- codec micro-benchmarks ----

void BM_EncodeEventFrame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SocketIoCodec::eventFrame("req", kEvent));
}
BENCHMARK(BM_EncodeEventFrame);

void BM_DecodeEventFrame(benchmark::State& state) {
    const std::string text = SocketIoCodec::eventFrame("res", kEvent).substr(1);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(SocketIoCodec::decodeEvent(text, error));
}
BENCHMARK(BM_DecodeEventFrame);

// Our strict reader against nlohmann's parser on the same event payload: building the value (main
// thread) and checking it without building (I/O thread).
const std::string& eventPayload() {
    static const std::string payload = SocketIoCodec::eventFrame("res", kEvent).substr(2);
    return payload;
}

// Into the value kept from the last payload, as the main thread reads events (its storage is reused).
void BM_ReaderParseEventPayload(benchmark::State& state) {
    json out;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(SocketIoJsonReader::parse(eventPayload(), out, error));
}
BENCHMARK(BM_ReaderParseEventPayload);

// Into a fresh value each time.
void BM_ReaderParseEventPayloadFresh(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        json out;
        benchmark::DoNotOptimize(SocketIoJsonReader::parse(eventPayload(), out, error));
    }
}
BENCHMARK(BM_ReaderParseEventPayloadFresh);

void BM_NlohmannParseEventPayload(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(eventPayload()));
}
BENCHMARK(BM_NlohmannParseEventPayload);

void BM_ReaderCheckEventPayload(benchmark::State& state) {
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(SocketIoJsonReader::checkEvent(eventPayload(), error));
}
BENCHMARK(BM_ReaderCheckEventPayload);

#if VENTRO_HAVE_SIMDJSON
// simdjson's full (DOM) parse as the I/O thread's check would use it: the payload copied into a padded buffer
// kept from event to event (a received payload sits in the read buffer, without simdjson's padding), then an
// array whose first item is a string.
void BM_SimdjsonCheckEventPayload(benchmark::State& state) {
    simdjson::dom::parser parser;
    std::string padded;
    for (auto _ : state) {
        const std::string& text = eventPayload();
        padded.assign(text);
        padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
        simdjson::dom::element doc;
        bool ok = parser.parse(padded.data(), text.size(), false).get(doc) == simdjson::SUCCESS;
        simdjson::dom::array items;
        ok = ok && doc.get_array().get(items) == simdjson::SUCCESS && items.size() > 0 &&
             items.at(0).is_string();
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SimdjsonCheckEventPayload);
#endif

void BM_NlohmannAcceptEventPayload(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(json::accept(eventPayload()));
}
BENCHMARK(BM_NlohmannAcceptEventPayload);

}  // namespace

int main(int argc, char** argv) {
    Config cfg;
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--events" && i + 1 < argc)
            cfg.events = std::atoi(argv[++i]);
        else if (a == "--round-trips" && i + 1 < argc)
            cfg.roundTrips = std::atoi(argv[++i]);
        else if (a == "--repeats" && i + 1 < argc)
            cfg.repeats = std::atoi(argv[++i]);
        else if (a == "--plain")
            cfg.tls = false;
        else if (a == "--ours-only")
            cfg.reference = false;
        else
            rest.push_back(argv[i]);
    }
    const bool ok = compare(cfg);
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
