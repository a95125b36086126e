/*
 * Checks web requests, outgoing links, event logging and the device identifier through a running
 * game. A request is answered in a later frame, so a test starts one, runs frames until its done
 * flag is set and then copies the reply out. Options changed between Quit and the next Game apply
 * to the new run. The OnlineTest cases need no server and look at what reaches the link opener,
 * the data file or the save.
 */
#include "engine/online/Web.h"

#include "engine/online/Analytics.h"
#include "engine/online/Device.h"
#include "engine/online/Links.h"
#include "engine/storage/DataFiles.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WebThreadedTest : public SceneTest {
protected:
    WebReply Await(const WebRequest& request) {
        EXPECT_FALSE(request->done) << "no answer comes within the frame that asked";
        EXPECT_TRUE(Until([&] { return request->done; }));
        return *request;
    }
    WebReply Fetch(const std::string& address, WebLimits limits = {}) {
        Game();
        return Await(Web::Get(address, limits));
    }

    LoopbackServer server;
};

TEST_F(WebThreadedTest, GetsFollowsRedirectsAndPostsForms) {
    // The explicit length keeps the zero byte and what follows; built from the literal alone, the
    // string would end after "a".
    const std::string bytes("a\0b", 3);
    server.Serve("/page", bytes);
    server.Redirect("/moved", server.Address() + "/page");
    EXPECT_EQ(Fetch(server.Address() + "/moved").body, bytes);

    // A space becomes "+", so a real plus must become %2B, and "é" is escaped as its two UTF-8
    // bytes. Fields keep the order given, b before a, and an empty value still sends "a=".
    EXPECT_TRUE(Await(Web::Post(server.Address() + "/page", {{"b", "1 + 1&c=é"}, {"a", ""}})).Succeeded());
    EXPECT_EQ(server.Requests().back().contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(server.Requests().back().body, "b=1+%2B+1%26c%3D%C3%A9&a=");
}

TEST_F(WebThreadedTest, EveryFailureEndsWithAnErrorAndNoBody) {
    server.Serve("/broken", "an error page", 500);
    server.Serve("/huge", std::string(2 << 20, 'x'));
    server.CutOff("/cut", std::string(1000, 'x'));
    server.Redirect("/loop", server.Address() + "/loop");
    server.Redirect("/escape", "file:///etc/passwd");
    server.Hang("/hang");

    const auto expectFailure = [](const WebReply& reply) {
        EXPECT_FALSE(reply.Succeeded());
        EXPECT_EQ(reply.body, "");
    };
    for (const char* path : {"/missing", "/broken", "/huge", "/cut", "/loop", "/escape"}) {
        SCOPED_TRACE(path);
        expectFailure(Fetch(server.Address() + path));
    }
    // The status outlives the failure, although the error page's body is dropped.
    EXPECT_EQ(Fetch(server.Address() + "/broken").status, 500);
    expectFailure(Fetch(server.Address() + "/hang", {.seconds = 0.1f}));
    expectFailure(Fetch("file:///etc/passwd"));

    server.Stop();
    expectFailure(Fetch(server.Address() + "/broken"));
}

TEST_F(WebThreadedTest, QuittingCancelsARequestThatHangs) {
    server.Hang("/hang");
    Game();
    // Waiting for this limit would run into the test's own.
    const WebRequest request = Web::Get(server.Address() + "/hang", {.seconds = 3600});
    // Quit has to meet a request that is already at the server, not one still waiting to be sent.
    ASSERT_TRUE(Until([&] { return !server.Requests().empty(); }));
    Quit();
    EXPECT_FALSE(request->done);
}

TEST_F(WebThreadedTest, BundledAddressesStayInsideTheirFolderAndOfflineFailsAll) {
    WriteContent("online/a/b.json", "bundled");
    server.Serve("/page", "served");
    // A leading slash and a query make no difference to which bundled file is found.
    EXPECT_EQ(Fetch("bundled:/a/b.json?q=1").body, "bundled");
    EXPECT_EQ(Fetch("bundled:a/c.json").status, 404);
    EXPECT_EQ(Fetch("bundled:../project.yaml").status, 404);

    Quit();
    options.offline = true;
    EXPECT_FALSE(Fetch("bundled:/a/b.json").Succeeded());
    EXPECT_FALSE(Fetch(server.Address() + "/page").Succeeded());
    // The bundled fetches above never touch the server, so an empty list shows that the offline
    // one sent nothing either.
    EXPECT_TRUE(server.Requests().empty());
}

using OnlineTest = SceneTest;

TEST_F(OnlineTest, OnlyWebAndMailLinksReachTheOpener) {
    Game();
    std::vector<std::string> handedOver;
    Links::SetOpener([&](const std::string& link) { return handedOver.push_back(link), true; });
    // The scheme is matched whatever its case, while a line break inside a link or a missing host
    // rules it out.
    for (const char* link : {"HTTPS://a.example/b", "mailto:a@b.example", "file:///bin/sh", "javascript:1", "--help",
                             "http://a.example\nb", "http://"}) {
        Links::Open(link);
    }
    EXPECT_THAT(handedOver, ElementsAre("HTTPS://a.example/b", "mailto:a@b.example"));
}

TEST_F(OnlineTest, EventsAreCountedAndWrittenToABoundedFile) {
    Game();
    // The expected text stops after the escaped quote, so how the invalid byte \xff is written
    // stays open.
    Analytics::Send("Won", {{"Level", 3}, {"Time", 1.5}, {"Name", "a\"\xff"}});
    EXPECT_THAT(*DataFiles::Read("analytics.jsonl"),
                HasSubstr(R"("event":"Won","values":{"Level":3,"Time":1.5,"Name":"a\")"));
    EXPECT_EQ(Analytics::LastValue("Won", "Level").Number(), 3);

    // About 1,000,000 characters go into a file held to 262,144 bytes, yet the count still covers
    // all 100 events.
    for (int i = 0; i < 100; ++i) Analytics::Send("Long", {{"Text", std::string(10'000, 'x')}});
    EXPECT_EQ(Analytics::Count("Long"), 100);
    EXPECT_LE(DataFiles::Read("analytics.jsonl")->size(), 256 << 10);
}

TEST_F(OnlineTest, TheDeviceIdentifierBelongsToTheSave) {
    Game();
    const std::string first = Device::UniqueIdentifier();
    Quit();
    Game();
    EXPECT_EQ(Device::UniqueIdentifier(), first);

    Quit();
    options.dataFolder += "-other";
    Game();
    EXPECT_NE(Device::UniqueIdentifier(), first);
}

}  // namespace
}  // namespace quarry
