/*
 * Sends requests to an HTTP server in the test process and checks both what the server received
 * and what the caller gets back, from Lua and from C++. The fixture's route echoes the request
 * body and adds a header, and a fault added for a path takes the place of that reply.
 */
#include <gmock/gmock.h>

#include "engine/web/WebRequest.h"
#include "support/GameTest.h"
#include "tools/serve/HttpServer.h"

namespace engine {
namespace {

using namespace xgame::serve;

class Requests : public test::GameTest {
protected:
    Requests() {
        m_Server.Route("/", [](const HttpRequest& request) {
            return HttpResponse{.body = "echo " + request.body, .headers = {{"X-Seen", "yes"}}};
        });
    }

    // Wait also sends a request that has not been sent yet, so no Send is needed here.
    static std::shared_ptr<WebRequest> Fetch(const std::string& address) {
        auto request = WebRequest::Get(address);
        request->Wait();
        return request;
    }

    HttpServer m_Server;
};

TEST_F(Requests, AScriptPostsAFormAndReadsTheReply) {
    Lua().Globals().Set("url", m_Server.Url("/form"));
    // The & inside a value goes out as %26 and so cannot be taken for the start of another field.
    // A header value with a line break is refused, and reply headers are found whatever their
    // case.
    RunLua(R"(
        local request = Engine.WebRequest.PostForm(url, { a = "1&2", b = "x" })
        assertRaises("on one line", request.SetHeader, request, "X-Token", "a\r\nHost: other")
        request:SetHeader("X-Token", "7")
        request:Send()
        assertRaises("already been sent", request.Send, request)
        waitUntil(function() return request.isDone end)
        assertEqual({ request.status, request.error, request.text }, { 200, "", "echo a=1%262&b=x" })
        assertEqual(request:GetResponseHeader("x-SEEN"), "yes"))");
    EXPECT_EQ(m_Server.Requests().back().Header("X-Token"), "7");
}

TEST_F(Requests, AddressesGoOutAsBuilt) {
    // Double slashes, dot segments and the incomplete %A stay as they are; only the space and the
    // bytes of the non-ASCII character are escaped.
    Fetch(m_Server.Url("//a/../b?x=%A&y=中 z"));
    ASSERT_EQ(m_Server.Requests().size(), 1);
    EXPECT_EQ(m_Server.Requests().back().target, "//a/../b?x=%A&y=%E4%B8%AD%20z");
}

TEST_F(Requests, AnErrorStatusIsNoTransportError) {
    m_Server.Faults().Add("/missing", Fault::Refuse(kNotFound));
    const auto request = Fetch(m_Server.Url("/missing"));
    EXPECT_TRUE(request->IsStatusError() && !request->IsTransportError());
    EXPECT_EQ(request->GetError(), "HTTP 404");
}

TEST_F(Requests, AnIncompleteReplyIsATransportErrorWithoutData) {
    m_Server.Faults().Add("/cut", Fault::Cut());
    m_Server.Faults().Add("/stall", Fault::Stall());
    // The target exists and is readable, so this request fails only because the redirect to a file
    // is not followed.
    m_Server.Faults().Add("/escape", Fault::Redirect("file://" + storage.Write("secret", "x")));
    const auto slow = WebRequest::Get(m_Server.Url("/stall"));
    slow->SetTimeout(0.05f);
    const auto large = WebRequest::Get(m_Server.Url("/large"));
    // The route answers an empty body with "echo ", which is 5 bytes and over the limit of 3.
    large->SetSizeLimit(3);
    const auto aborted = WebRequest::Get(m_Server.Url("/stall"))->Send();
    aborted->Abort();

    for (const auto& request : {slow, large, aborted, Fetch(m_Server.Url("/cut")),
                                Fetch(m_Server.Url("/escape")), Fetch(storage / "absent")}) {
        // Sends `slow` and `large`, and must also return for the request that was aborted.
        request->Wait();
        EXPECT_TRUE(request->IsTransportError()) << request->GetUrl();
        EXPECT_EQ(request->GetData(), "") << request->GetUrl();
    }
}

TEST_F(Requests, LocalFilesAreReadToo) {
    // The byte order mark takes 3 bytes and the word 5: GetData keeps all 8, while GetText drops
    // the mark.
    const std::string path = storage.Write("note", "\xEF\xBB\xBFhello");
    EXPECT_EQ(Fetch(path)->GetText(), "hello");
    EXPECT_EQ(Fetch("file://" + path)->GetData().size(), 8);
}

}  // namespace
}  // namespace engine
