#include "platform/net/http.h"

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/harness.h"
#include "support/https_server.h"

namespace duskar {
namespace {

using Reply = HttpsServer::Reply;

class HttpTest : public EngineTest {
protected:
    /// Sends the request as the game would, trusting the test server's authority unless told otherwise, and runs
    /// frames until it is done.
    HttpResponse Exchange(HttpRequest request, bool trusted = true) {
        if (trusted) request.caFile = server.CaFile();
        const auto transfer = System::Get<HttpClient>().Send(std::move(request));
        EXPECT_TRUE(RunUntilLive([&] { return transfer->IsDone(); })) << "the request never ended";
        return transfer->IsDone() ? transfer->TakeResponse() : HttpResponse{.error = "not done"};
    }

    std::string At(std::string_view path) const { return server.Address() + std::string(path); }

    HttpsServer server;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGivenAndBringsBackTheReply) {
    server.Answer("/Game/AdData.csv", {.body = "CurrentVer,7\n"});
    server.Answer("/Interact/Welcome", {.body = "thanks", .contentType = "application/json"});

    const HttpResponse got = Exchange({.url = At("/Game/AdData.csv")});
    EXPECT_TRUE(got.Succeeded()) << got.error;
    EXPECT_EQ(got.body, "CurrentVer,7\n");

    const HttpResponse posted = Exchange({.method = HttpMethod::Post,
                                          .url = At("/Interact/Welcome"),
                                          .headers = {"Content-Type: application/json"},
                                          .body = R"({"playerID":"0123"})"});
    EXPECT_EQ(posted.body, "thanks");

    server.Answer("/", {.body = "home"});
    const HttpResponse head = Exchange({.method = HttpMethod::Head, .url = At("/")});
    EXPECT_TRUE(head.Succeeded()) << head.error;
    EXPECT_TRUE(head.body.empty());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/Game/AdData.csv");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].path, "/Interact/Welcome");
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[1].body, R"({"playerID":"0123"})");
    EXPECT_EQ(requests[2].method, "HEAD");
}

TEST_F(HttpTest, RefusesACertificateThatNoTrustedAuthoritySigned) {
    server.Answer("/", {.body = "home"});
    const HttpResponse response = Exchange({.url = At("/")}, false);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(server.Requests().empty()) << "the request went out over a connection that was not trusted";
}

TEST(HttpAddressTest, ALogCarriesNoUserNameOrPassword) {
    for (const auto& [address, logged] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"https://user:secret@example.org/path?q=1", "https://example.org/path?q=1"},
             {"https://user@example.org:8443", "https://example.org:8443"},
             {"https://a:b@c@example.org/x@y", "https://example.org/x@y"},
             {"https://example.org/mail?to=a@b", "https://example.org/mail?to=a@b"},
             {"https://example.org", "https://example.org"},
             {"user:secret@example.org", "example.org"},
         }) {
        EXPECT_EQ(WithoutCredentials(address), logged) << address;
    }
}

TEST_F(HttpTest, RefusesEverythingButHttps) {
    for (const std::string url : {"http://127.0.0.1:1/", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        const HttpResponse response = Exchange({.url = url});
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_THAT(response.error, testing::HasSubstr("Unsupported protocol")) << url;
    }
}

TEST_F(HttpTest, FollowsARedirectionOnlyToHttps) {
    server.Answer("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    server.Answer("/here", {.body = "found"});
    EXPECT_EQ(Exchange({.url = At("/moved")}).body, "found");

    server.Answer("/downgraded", {.status = 302, .headers = {{"Location", "http://127.0.0.1:1/here"}}});
    EXPECT_THAT(Exchange({.url = At("/downgraded")}).error, testing::HasSubstr("Unsupported protocol"));
}

TEST_F(HttpTest, APeerThatSpeaksGarbageIsAnError) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::thread peer([listener] {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;  // the client never came
        const std::string garbage(2048, '\x17');
        (void)!write(connection, garbage.data(), garbage.size());
        close(connection);
    });

    const HttpResponse response = Exchange({.url = fmt::format("https://127.0.0.1:{}/", ntohs(address.sin_port))});
    shutdown(listener, SHUT_RDWR);  // frees a peer still waiting for the client
    peer.join();
    close(listener);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpTest, AFailedExchangeIsAnErrorWithoutABody) {
    struct Case {
        const char* what;
        Reply reply;
        size_t maxReplyBytes = 1000;
        const char* error;
    };
    const Case cases[] = {
        {"an error status", {.status = 503, .body = "busy"}, 1000, "HTTP status 503"},
        {"a reply past the size limit", {.body = std::string(5000, 'x')}, 1000, "longer than 1000 bytes"},
        {"a server that hangs up halfway",
         {.body = std::string(4000, 'y'), .hangsUpAfter = 1500},
         10000,
         "Transferred"},
    };
    for (const Case& test : cases) {
        server.Answer("/file", test.reply);
        const HttpResponse response = Exchange({.url = At("/file"), .maxReplyBytes = test.maxReplyBytes});
        EXPECT_THAT(response.error, testing::HasSubstr(test.error)) << test.what;
        EXPECT_TRUE(response.body.empty()) << test.what;
    }
}

TEST_F(HttpTest, AStalledReplyRunsOutOfTimeWhileFramesGoOn) {
    server.Answer("/slow", {.body = "late", .stalls = true});
    const auto transfer =
        System::Get<HttpClient>().Send({.url = At("/slow"), .maxSeconds = 0.5f, .caFile = server.CaFile()});

    ASSERT_TRUE(RunUntilLive([&] { return !server.Requests().empty(); }));
    const double before = Time::RealNow();
    RunFrames(60);
    EXPECT_GT(Time::RealNow(), before) << "the frames waited for the server";

    ASSERT_TRUE(RunUntilLive([&] { return transfer->IsDone(); }));
    EXPECT_THAT(transfer->TakeResponse().error, testing::HasSubstr("Timeout was reached"));
    server.Release();
}

TEST_F(HttpTest, AServerThatHasGoneIsAnError) {
    server.Answer("/", {.body = "home"});
    EXPECT_TRUE(Exchange({.url = At("/")}).Succeeded());
    server.Stop();
    const HttpResponse response = Exchange({.url = At("/")});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.error, testing::HasSubstr("connect"));
}

TEST_F(HttpTest, LettingGoOfARequestCallsItOff) {
    server.Answer("/slow", {.body = "late", .stalls = true});
    auto transfer = System::Get<HttpClient>().Send({.url = At("/slow"), .caFile = server.CaFile()});
    ASSERT_TRUE(RunUntilLive([&] { return !server.Requests().empty(); }));
    transfer.reset();
    server.Release();

    // The client goes on serving others.
    server.Answer("/", {.body = "home"});
    EXPECT_EQ(Exchange({.url = At("/")}).body, "home");
}

}  // namespace
}  // namespace duskar
