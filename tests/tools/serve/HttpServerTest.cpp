/*
 * Runs a real HTTP server on a temporary folder and talks to it through a client, to check file
 * serving, folder pages, planned faults, custom routes and the request record. The fixture
 * publishes one file of ten digits, and most tests compare the short string that Get makes of a
 * reply.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <httplib.h>

#include "support/TempFolder.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/HttpServer.h"

namespace xgame::serve {
namespace {

using testing::HasSubstr;
using testing::Not;

class Served : public testing::Test {
protected:
    Served() {
        m_Folder.Write("content/v1/file", "0123456789");
        ServeContent(m_Server, m_Folder / "content");
        // Paths must go out exactly as written, or the percent codes and odd names in the tests
        // would be encoded again.
        m_Client.set_url_encode(false);
    }

    /// The body after a success, else the status or "broken".
    std::string Get(const std::string& path) {
        const httplib::Result reply = m_Client.Get(path);
        // There is no status to report when the connection ends without a full reply.
        if (!reply) return "broken";
        return reply->status == kOk ? reply->body : std::to_string(reply->status);
    }

    test::TempFolder m_Folder;
    // The server must be declared before the client, whose initializer asks it for its URL.
    HttpServer m_Server;
    httplib::Client m_Client{m_Server.Url()};
};

TEST_F(Served, PublishesFilesAndListsFolders) {
    m_Folder.Write("content/empty", "");
    EXPECT_EQ(Get("/v1//file?v=3"), "0123456789");
    EXPECT_EQ(Get("/empty"), "");
    EXPECT_EQ(Get("/v1/missing"), "404");
    EXPECT_THAT(Get("/"), HasSubstr("<title>Index of /</title>"));
    EXPECT_THAT(Get("/"), HasSubstr("<a href=\"v1/\">v1/</a>"));
    EXPECT_THAT(Get("/"), Not(HasSubstr("../")));
    // Requests are counted under the cleaned path, without the double slash and the query, while
    // the record keeps the target as it was sent.
    EXPECT_EQ(m_Server.CountRequests("/v1/file"), 1);
    EXPECT_EQ(m_Server.Requests()[0].target, "/v1//file?v=3");
}

TEST_F(Served, AFolderPageLinksItsParentAndEscapesNames) {
    m_Folder.Write("content/v1/a b&c/file", "");
    const std::string page = Get("/v1");
    EXPECT_THAT(page, HasSubstr("<h1>Index of /v1</h1>"));
    EXPECT_THAT(page, HasSubstr("<a href=\"../\">../</a>"));
    // The same name is escaped in two ways: percent codes in the link, HTML entities in the
    // visible text.
    EXPECT_THAT(page, HasSubstr("<a href=\"a%20b%26c/\">a b&#38;c/</a>"));
    EXPECT_THAT(page, HasSubstr("<a href=\"file\">file</a>"));
}

TEST_F(Served, NothingOutsideTheFolderCanBeReached) {
    // The name begins with "content" on purpose: comparing path prefixes as plain text would take
    // it for part of the served folder.
    const std::string secret = m_Folder.Write("content-secret", "secret");
    std::filesystem::create_symlink(secret, m_Folder / "content/link");
    for (const std::string& path :
         std::vector<std::string>{"/../content-secret", "/%2e%2e/content-secret", "/link",
                                  "/" + secret, "/v1/file%00x"}) {
        EXPECT_EQ(Get(path), "404") << path;
    }
}

TEST_F(Served, FaultsTakeTheirTurns) {
    // Faults for one path queue up in the order they are added, and each lasts for its number of
    // requests. Refuse gives two 503s, then come the cut, the redirect, which the client does not
    // follow, and one changed byte in place of the 5. After that the file is served normally.
    m_Server.Faults().Add("/v1/file", Fault::Refuse().Times(2));
    m_Server.Faults().Add("/v1/file", Fault::Cut().Times(1));
    m_Server.Faults().Add("/v1/file", Fault::Redirect("/elsewhere").Times(1));
    m_Server.Faults().Add("/v1/file", Fault::Corrupt().Times(1));
    for (const char* expected : {"503", "503", "broken", "302",
                                 "01234\312"
                                 "6789",
                                 "0123456789"}) {
        EXPECT_EQ(Get("/v1/file"), expected);
    }
}

TEST_F(Served, TheLongestRouteAnswersAndGetsTheBodyUnparsed) {
    m_Server.Route("/api",
                   [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("x"); });
    m_Server.Route("/api/echo", [](const HttpRequest& request) {
        return HttpResponse{.body = request.Parameter("id") + request.Header("content-type") +
                                    request.body};
    });
    // No route has this exact path, so the shorter /api takes it, and its exception becomes a 500.
    EXPECT_EQ(Get("/api/other"), "500");
    // %37 is decoded to 7 in the parameter, but the body arrives raw even though its type
    // announces a form.
    EXPECT_EQ(m_Client.Post("/api/echo?id=%37", "raw", "multipart/form-data")->body,
              "7multipart/form-dataraw");
}

TEST_F(Served, ATakenPortIsAnError) {
    EXPECT_THROW(HttpServer{m_Server.Port()}, std::runtime_error);
}

}  // namespace
}  // namespace xgame::serve
