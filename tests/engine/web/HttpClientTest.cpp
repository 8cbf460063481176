/*
 * Drives HttpClient end to end against a real local server, over plain HTTP and TLS. One server
 * process serves the whole suite, while each test gets its own client and starts with an empty
 * main inbox. A request finishes only when the inbox is drained on the test's thread, so the tests
 * start their requests, call waitFor and only then read result(). Refused URLs, time-outs, size
 * limits and a destroyed client end the same way, as results carrying a transport error.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "WebTestServer.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Inbox.h"
#include "engine/device/Reachability.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpUrlPolicy.h"
#include "support/Poll.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Drains the main inbox until the request completes or the (network) deadline passes.
bool waitFor(const WebRequest& request, std::chrono::milliseconds limit = 5000ms) {
    return testsupport::drainUntil(limit, [&] { return request.isDone(); });
}

// Lower-case hex, two characters a byte, to compare with the digest the server reports. EVP_Digest
// sets n to 32 for SHA-256, so the text is 64 characters long.
std::string sha256(const std::vector<std::uint8_t>& bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &n, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    // High half first: the byte 0xA7 gives index 10, 'a', then index 7, '7'.
    for (unsigned i = 0; i < n; ++i) out += {hex[md[i] >> 4], hex[md[i] & 15]};
    return out;
}

// Both settings are needed to reach the test server: without its CA file the https answers fail
// verification, and without the loopback permission the policy refuses the "http" and "closed"
// URLs before connecting.
HttpSettings testSettings(const WebTestServer& server) {
    HttpSettings s;
    s.extraCaFile = server.caFile();
    s.allowPlainHttpToLoopback = true;
    return s;
}

}  // namespace

// The server is static because starting it means making certificates and launching a process,
// which is too slow to repeat for each test. Tests therefore share its folder, and files they put
// there need names that do not clash.
class HttpClientTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = std::make_unique<WebTestServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no request is built from
        // ports that were never read.
        ASSERT_EQ(server_->failure(), "");
        // Drops completions an earlier test left queued, which this test's first waitFor would
        // otherwise run.
        Inbox::main().clear();
    }
    // Runs even after a failed ASSERT has left the test early, so a forced "not reachable" cannot
    // leak into the next test.
    void TearDown() override { Reachability::useMachine(); }

    static std::unique_ptr<WebTestServer> server_;
    // Built with each fixture object, which gtest creates after SetUpTestSuite, so server_ is
    // already set when it is dereferenced here.
    HttpClient client_{testSettings(*server_)};
};

std::unique_ptr<WebTestServer> HttpClientTest::server_;

TEST_F(HttpClientTest, TextGetCompletesOnTheMainThreadOverHttpAndHttps) {
    for (const std::string which : {"http", "https"}) {
        auto request = client_.get(server_->url(which, "/text"));
        int calls = 0;
        std::thread::id ranOn;
        // The callback only records what happened; the checks on the count and the thread come
        // after the wait, when it must have run exactly once.
        request->onDone([&](const WebRequest&) {
            ++calls;
            ranOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(request->isDone());  // completion only arrives through the inbox
        ASSERT_TRUE(waitFor(*request)) << which;
        const auto& r = request->result();
        EXPECT_FALSE(r.transportError) << r.error;
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "hello over " + which);
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.succeeded());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
        int late = 0;
        request->onDone([&](const WebRequest&) { ++late; });  // a completion added afterwards runs at once
        EXPECT_EQ(late, 1);
    }
    // Completed requests no longer count as running, even though they were still referenced when
    // they finished.
    EXPECT_EQ(client_.inFlight(), 0u);
}

TEST_F(HttpClientTest, HttpStatusIsNoTransportErrorButConnectionRefusedIs) {
    auto missing = client_.get(server_->url("https", "/missing"));
    // Uses the port key "closed", where the connection is expected to be refused, so there is no
    // HTTP status to report and it stays 0.
    auto refused = client_.get(server_->url("closed", "/text"));
    auto redirect = client_.get(server_->url("https", "/redirect"));
    // The waits run one after another, but all three requests are already under way, so a later
    // wait may find its request done. If one fails, && skips the rest and the test stops before
    // reading unfinished results.
    ASSERT_TRUE(waitFor(*missing) && waitFor(*refused) && waitFor(*redirect));

    EXPECT_FALSE(missing->result().transportError);
    EXPECT_EQ(missing->result().status, 404);
    EXPECT_EQ(missing->result().body, "no such page");
    EXPECT_FALSE(missing->result().succeeded());
    // endedWithoutError() is more than the absence of a transport error: it is false for this 404
    // but true for the 302 below.
    EXPECT_FALSE(missing->result().endedWithoutError());

    EXPECT_TRUE(refused->result().transportError);
    EXPECT_EQ(refused->result().status, 0);
    EXPECT_NE(refused->result().error, "");

    // Requests go only to the URL given: the redirect is the answer, not followed.
    EXPECT_EQ(redirect->result().status, 302);
    EXPECT_EQ(redirect->result().body, "moved");
    EXPECT_TRUE(redirect->result().endedWithoutError());
}

TEST_F(HttpClientTest, PictureIsDecodedToItsSizeOnlyFromA2xxAnswer) {
    Texture picture(33, 17, Rgba{1, 2, 3, 255});
    // One odd pixel in the last column of the last row makes a cropped, shifted or flipped picture
    // show up in the pixel comparison.
    picture.setPixel(32, 16, Rgba{250, 0, 0, 255});
    const auto png = ImageCodec::encodePng(picture);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the server is asked for it.
    std::ofstream(server_->dir() + "/avatar.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    auto ok = client_.getPicture(server_->url("https", "/files/avatar.png"));
    auto missing = client_.getPicture(server_->url("https", "/files/nothing.png"));
    auto notPicture = client_.getPicture(server_->url("https", "/text"));
    ASSERT_TRUE(waitFor(*ok) && waitFor(*missing) && waitFor(*notPicture));

    // Fatal on purpose, because the next lines dereference the texture.
    ASSERT_NE(ok->result().texture, nullptr) << ok->result().decodeError;
    EXPECT_EQ(ok->result().texture->width(), 33);
    EXPECT_EQ(ok->result().texture->height(), 17);
    EXPECT_EQ(ok->result().texture->pixels(), picture.pixels());

    EXPECT_FALSE(missing->result().transportError);  // a 404: no error, no texture
    EXPECT_EQ(missing->result().status, 404);
    EXPECT_EQ(missing->result().texture, nullptr);

    // The transfer itself went well, so the failure is reported in decodeError and the status
    // stays 200.
    EXPECT_EQ(notPicture->result().status, 200);
    EXPECT_EQ(notPicture->result().texture, nullptr);
    EXPECT_NE(notPicture->result().decodeError, "");
}

TEST_F(HttpClientTest, MultipartFormArrivesWholeAndInOrder) {
    // File bytes that look like multipart syntax must survive untouched.
    std::vector<std::uint8_t> bytes;
    const std::string tricky = "\r\n--boundary\r\n\r\n--";
    // The cast keeps the low eight bits, so i = 37 gives 259 - 256 = 3. As 7 and 256 share no
    // factor, 256 steps pass through every byte value, zero, CR and LF included.
    for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    // Placed inside the data rather than at an end, so a parser or writer that stops at the fake
    // boundary would change both size and digest. The file is then 3000 + 18 = 3018 bytes.
    bytes.insert(bytes.begin() + 100, tricky.begin(), tricky.end());
    WebRequestForm form;
    form.addFile("file", "screenShot.png", "image/png", bytes)
        .addField("id", "42")
        .addField("note", "a b\r\nc");

    auto request = client_.post(server_->url("https", "/echo"), form);
    ASSERT_TRUE(waitFor(*request));
    // Checked before parsing, since parse throws on a body that is not JSON.
    ASSERT_EQ(request->result().status, 200) << request->result().error << request->result().body;
    const auto echo = nlohmann::json::parse(request->result().body);
    EXPECT_EQ(echo["method"], "POST");
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // boundary parameter after it free.
    EXPECT_EQ(echo["contentType"].get<std::string>().rfind("multipart/form-data", 0), 0u);
    const auto& parts = echo["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]["name"], "file");
    EXPECT_EQ(parts[0]["filename"], "screenShot.png");
    EXPECT_EQ(parts[0]["type"], "image/png");
    EXPECT_EQ(parts[0]["size"], bytes.size());
    // The server reports a size and digest for the file, so arbitrary bytes never have to pass
    // through JSON text.
    EXPECT_EQ(parts[0]["sha256"], sha256(bytes));
    EXPECT_EQ(parts[1]["name"], "id");
    EXPECT_EQ(parts[1]["text"], "42");
    EXPECT_EQ(parts[2]["text"], "a b\r\nc");
}

TEST_F(HttpClientTest, TlsRefusesUnknownAuthoritiesAndWrongHostNames) {
    // Default settings name no extra CA file, so to this client even the properly certified
    // "https" server has an unknown issuer.
    HttpClient noExtraCa(HttpSettings{});
    auto untrusted = client_.get(server_->url("untrusted", "/text"));
    auto wrongHost = client_.get(server_->url("wronghost", "/text"));
    auto withoutCa = noExtraCa.get(server_->url("https", "/text"));
    // Plain pointers are enough here, as the three owners above outlive the loop.
    for (const auto* r : {untrusted.get(), wrongHost.get(), withoutCa.get()}) {
        ASSERT_TRUE(waitFor(*r));
        EXPECT_TRUE(r->result().transportError) << r->url();
        // Nothing of an answer may be handed over when the TLS check fails.
        EXPECT_EQ(r->result().body, "");
        EXPECT_NE(r->result().error, "");
    }
    // The wording tells the two causes apart: an unknown issuer speaks of the certificate, a name
    // mismatch of the host name.
    EXPECT_NE(untrusted->result().error.find("certificate"), std::string::npos) << untrusted->result().error;
    EXPECT_NE(withoutCa->result().error.find("certificate"), std::string::npos) << withoutCa->result().error;
    EXPECT_NE(wrongHost->result().error.find("host name"), std::string::npos) << wrongHost->result().error;
}

TEST_F(HttpClientTest, RequestThatNeverAnswersTimesOut) {
    HttpSettings s = testSettings(*server_);
    s.getTimeout = 300ms;
    HttpClient impatient(s);
    auto request = impatient.get(server_->url("https", "/hang"));
    // Done within the wait, far below the default 30 s: the setting's time-out ended it.
    ASSERT_TRUE(waitFor(*request));
    EXPECT_TRUE(request->result().transportError);
    EXPECT_NE(request->result().error.find("timed out"), std::string::npos) << request->result().error;
    // A time-out of zero is no "wait for ever" (curl's meaning of zero): the request gives up at once.
    s.getTimeout = 0ms;
    HttpClient noTime(s);
    auto hurried = noTime.get(server_->url("https", "/hang"));
    // A request that really waited for ever would miss waitFor's 5000 ms limit and fail here.
    ASSERT_TRUE(waitFor(*hurried));
    EXPECT_TRUE(hurried->result().transportError);
}

TEST_F(HttpClientTest, OnlyHttpsAndLoopbackHttpAreFetched) {
    HttpSettings strict;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/x", true},
        {"HTTPS://example.com/", true},
        {"http://127.0.0.1:80/", false},
        {"http://example.com/", false},
        {"ftp://127.0.0.1/file", false},
        {"file:///etc/passwd", false},
        {"gopher://127.0.0.1/", false},
        {"example.com/no-scheme", false},
        {"", false},
        {"https://", false},
    };
    // check() returns an empty string for an allowed URL and the reason otherwise, so empty() has
    // to equal the expected flag. The scheme is matched without regard to case, and under default
    // settings even loopback HTTP is refused.
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(HttpUrlPolicy::check(url, strict).empty(), allowed) << url;
    HttpSettings tests;
    tests.allowPlainHttpToLoopback = true;
    for (const std::string url : {"http://127.0.0.1:5/", "http://localhost/", "http://[::1]:8/"})
        EXPECT_EQ(HttpUrlPolicy::check(url, tests), "") << url;
    // A private network address is not loopback, so the permission does not extend to it.
    EXPECT_NE(HttpUrlPolicy::check("http://10.0.0.1/", tests), "");

    // A refused URL still completes through the inbox, as a transport error, without any transfer.
    auto ftp = client_.get("ftp://127.0.0.1/file");
    EXPECT_FALSE(ftp->isDone());
    ASSERT_TRUE(waitFor(*ftp));
    EXPECT_TRUE(ftp->result().transportError);
    EXPECT_NE(ftp->result().error.find("scheme"), std::string::npos);
}

TEST_F(HttpClientTest, DownloadWritesTheWholeFileOnlyForA2xxAnswer) {
    const std::string good = server_->dir() + "/got.bin";
    const std::string bad = server_->dir() + "/missing.bin";
    auto ok = client_.download(server_->url("https", "/bytes?n=200000"), good);
    auto missing = client_.download(server_->url("https", "/missing"), bad);
    // The answer is good but the target folder does not exist; failing to write the file counts as
    // a transport error too.
    auto nowhere = client_.download(server_->url("https", "/text"), server_->dir() + "/no/such/dir/x");
    ASSERT_TRUE(waitFor(*ok) && waitFor(*missing) && waitFor(*nowhere));
    EXPECT_EQ(ok->result().savedPath, good);
    EXPECT_EQ(std::filesystem::file_size(good), 200000u);
    EXPECT_EQ(missing->result().status, 404);
    EXPECT_EQ(missing->result().savedPath, "");
    EXPECT_FALSE(std::filesystem::exists(bad));
    // Neither the final name nor the ".part" name beside it may be left behind after a 404.
    EXPECT_FALSE(std::filesystem::exists(bad + ".part"));
    EXPECT_TRUE(nowhere->result().transportError);
}

TEST_F(HttpClientTest, LimitsNetworkOffAndShutdownEndInTransportErrors) {
    HttpSettings s = testSettings(*server_);
    // The 5000-byte answer below exceeds this limit, and the request must fail rather than return
    // a shortened body.
    s.maxBodyBytes = 1000;
    auto client = std::make_unique<HttpClient>(s);
    auto tooBig = client->get(server_->url("https", "/bytes?n=5000"));
    ASSERT_TRUE(waitFor(*tooBig));
    EXPECT_TRUE(tooBig->result().transportError);
    EXPECT_NE(tooBig->result().error.find("larger than"), std::string::npos) << tooBig->result().error;

    Reachability::set(NetworkReachability::NotReachable);
    auto offline = client->get(server_->url("https", "/text"));
    ASSERT_TRUE(waitFor(*offline));
    EXPECT_TRUE(offline->result().transportError);
    // Has to come before the next request, which would otherwise fail as offline and never be
    // running when the client is destroyed.
    Reachability::useMachine();

    auto hanging = client->get(server_->url("https", "/hang"));
    client.reset();  // the client goes away with a transfer running: it still completes, as aborted
    // The request object stays usable after its client is gone, and its completion still arrives
    // through the inbox.
    ASSERT_TRUE(waitFor(*hanging));
    EXPECT_TRUE(hanging->result().transportError);
    EXPECT_EQ(hanging->result().error, "request aborted");
}
