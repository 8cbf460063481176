/*
 * Runs the Node test server as a child process and talks to it through two pipes. The constructor
 * works in steps, and a failing step records its reason in failure_ and returns. The child
 * announces its ports as one line of JSON, from which url() later builds addresses. The destructor
 * goes by the process id, descriptor and folder that were set, so it also copes with a partly
 * finished start.
 */
#include "WebTestServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace {

const std::string kHere = std::string(VENTRO_SOURCE_DIR) + "/tests/engine/web";

// Reads one line from fd within the time limit.
std::string readLine(int fd, std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    // Polls in slices of 50 ms so the deadline is noticed while nothing arrives. At the deadline
    // or end of file the result is empty, and a partial line is dropped.
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

}  // namespace

WebTestServer::WebTestServer() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, which afterwards
    // holds the real path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "web-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) {
        failure_ = "no temporary folder";
        return;
    }
    dir_ = tmpl;
    const std::string certs = "sh '" + kHere + "/make_certs.sh' '" + dir_ + "' >/dev/null 2>&1";
    if (std::system(certs.c_str()) != 0) {
        failure_ = "openssl could not make the test certificates";
        return;
    }
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        failure_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child must not keep the write end of its own standard input, or it would never see that
    // input close when this process dies.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = kHere + "/server.js";
    std::string node = "node";
    char* argv[] = {node.data(), const_cast<char*>(script.c_str()), dir_.data(), dir_.data(), nullptr};
    const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // With this copy closed, a child that exits early ends the read at once instead of using up
    // the ten seconds.
    close(out[1]);
    stdinFd_ = in[1];
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        failure_ = "cannot start node";
        return;
    }
    const std::string line = readLine(out[0], std::chrono::seconds(10));
    close(out[0]);
    // With exceptions off, bad or empty text gives a discarded value, which the is_object check
    // below turns into a failure message.
    ports_ = nlohmann::json::parse(line, nullptr, false);
    if (!ports_.is_object() || !ports_.contains("https")) failure_ = "the test server did not start: " + line;
}

WebTestServer::~WebTestServer() {
    if (stdinFd_ >= 0) close(stdinFd_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits until the child is gone, so it is reaped and no longer using the folder removed
        // next.
        waitpid(pid_, &status, 0);
    }
    if (!dir_.empty()) {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

std::string WebTestServer::url(const std::string& server, const std::string& path) const {
    const std::string scheme = server == "http" || server == "closed" ? "http" : "https";
    return scheme + "://127.0.0.1:" + std::to_string(ports_.value(server, 0)) + path;
}
