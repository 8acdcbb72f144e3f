// The signatures here were worked out with md5sum.

#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "net/web/Secrets.h"
#include "net/web/WebReply.h"
#include "support/GameTest.h"
#include "tools/serve/HttpServer.h"

namespace xgame {
namespace {

using engine::Json;

/// Its server answers with `reply`. In Lua, `ask` gives what a request's callbacks receive.
class WebSCRequestTest : public test::GameTest {
protected:
    // The three base addresses share one server but differ in path, so a recorded target shows
    // which base a request was built from.
    void SetUp() override {
        const Json config = Json::Object{{"m_CenterUrl", server.Url("/centre")},
                                         {"m_CenterUrlTest", server.Url("/test")},
                                         {"m_ImageUrl", server.Url("/images/")}};
        engine::WriteFile(app.Path() + "/default.xcfg", config.Dump());
        engine::WriteFile(app.Path() + "/services.json",
                          R"({"centreSalt": "centre-salt-015", "imageSalt": "image-salt-00016"})");
        Reply({.body = engine::ZlibCompress("ok")});
        // `ask` puts the two callbacks after the caller's arguments and waits for either: a
        // success gives the data itself, a failure a pair of kind and HTTP status. `host` and
        // `ask` are globals so that later scripts can use them.
        RunLua("host = '127.0.0.1:" + std::to_string(server.Port()) + "'" + R"(
            XConfig.ReadConfigAtFile()
            function ask(name, ...)
                local arguments, result = { ... }, nil
                arguments[#arguments + 1] = function(data) result = data end
                arguments[#arguments + 1] = function(kind, uwr) result = { kind, uwr.status } end
                WebSCRequest[name](table.unpack(arguments))
                waitUntil(function() return result end)
                return result
            end)");
    }

    void Reply(const serve::HttpResponse& reply) {
        // The handler keeps its own copy, as callers pass temporaries. A later call replaces the
        // reply.
        server.Route("/", [reply](const serve::HttpRequest&) { return reply; });
    }

    // `arguments` is Lua source pasted into the call, so strings in it bring their own quotes.
    // Since `ask` returns only after a callback, the last recorded request is this one.
    serve::HttpRequest Sent(const std::string& arguments) {
        RunLua("ask(" + arguments + ")");
        return server.Requests().back();
    }

    serve::HttpServer server;
};

TEST_F(WebSCRequestTest, BuildsAndSignsAddresses) {
    // Get and LGet put parameters in the path, NGet in the query, sorted by name with `a_` before
    // `a1` and `b` before `B`. The two calls without parameters get the same signature, so the
    // path is no part of what is signed. LGet drops the blanks, the slash and `%3D` from its
    // value, but keeps `%3d` and escapes its percent sign. GetImage writes a newline as `%A`,
    // without padding, and an emoji as two replacement characters.
    const std::pair<const char*, const char*> cases[] = {
        {"'Get', { role = 1001, money = '6', none = '' }, 'order', 'p1'",
         "/centre/order/p1/money/6/role/1001/sign/3a3b2c057d0a79db872674951cc97e85"},
        {"'Get', {}, 'order', 'p1'", "/centre/order/p1//sign/7117633be571c5c19d3fc04d08480cd6"},
        {R"('LGet', { a = 'a b/c\u{3000}%3D%3d', z = '==', t = {}, f = true, 5 }, 'order', 'p')",
         "/centre/order/p/a/abc%253d/z//sign/074ee5b04762f9b8f0f6ffe6f8335d44"},
        {"'NGet', {}, 'client', 'report_step'",
         "/test/client/report_step?&sign=7117633be571c5c19d3fc04d08480cd6"},
        {"'NGet', { a = { y = 2, x = 1 }, b = true }, 'order', 'n'",
         "/centre/order/n?a=x=1&y=2&b=True&sign=fd888c312995a4658ef68b3c97321681"},
        {"'NGet', { a1 = 1, a_ = 2, B = 3, b = 4, a = 5, c = 6 }, 't', 'n'",
         "/centre/t/n?a=5&a_=2&a1=1&b=4&B=3&c=6&sign=91d562ea4919c28764b22772c2e8da2d"},
        {R"('GetImage', { v = '._- \n\0é😀' })",
         "/images/downImage.php?v=._-%20%A%0%C3%A9%EF%BF%BD%EF%BF%BD"
         "&sign=1cee75800f20f6bec46aca10bf1e1f1c"},
        {"'SendChatMonitoringToGet', 'http://' .. host .. '/chat', { say = 'a/b', n = 1.5 }",
         "/chat?n=1.5&say=a%2Fb"},
    };
    for (const auto& [arguments, target] : cases) EXPECT_EQ(Sent(arguments).target, target);
    // Both salts contain this text, so one count covers them.
    EXPECT_EQ(log.Count("-salt-"), 0);
    // Nested tables are flattened into the query, which would never end for a table inside itself.
    RunLua("local t = {}; t.t = t; assertRaises('contains itself', WebSCRequest.NGet, t, '', '')");
}

TEST_F(WebSCRequestTest, PostsBareBodies) {
    const auto chat = Sent("'SendChatMonitoringToPost', 'http://' .. host .. '/chat', '[1]'");
    // Target, type and body are compared as one string; the address keeps its question mark
    // without any parameters.
    EXPECT_EQ(chat.target + chat.Header("Content-Type") + chat.body,
              "/chat?[1]application/json[1]");
    const auto image = Sent("'PostImage', { id = 7 }, 'bytes'");
    EXPECT_EQ(image.target, "/images/upImage.php?id=7&sign=c57dee34460e71aca69672297d3ab1c6");
    EXPECT_EQ(image.Header("Content-Type") + image.body, "multipart/form-databytes");
    // The body follows the callbacks here, so `ask`, which puts them last, cannot make this call.
    RunLua(R"(local reply
        WebSCRequest.LGet({}, "a", "b", function(data) reply = data end, error, 0, "picture")
        waitUntil(function() return reply end))");
    EXPECT_EQ(server.Requests().back().body, "picture");
}

TEST_F(WebSCRequestTest, DecodesEachKindOfReplyItsOwnWay) {
    Reply({.body = engine::ZlibCompress("a+b%21")});
    RunLua("assertEqual(ask('NGet', {}, 'a', 'b'), 'a b!')");
    // The same text uncompressed: GetPaytest unescapes it without inflating, while the image calls
    // hand over the bytes untouched.
    Reply({.body = "a+b%21"});
    RunLua(R"(assertEqual(ask("GetPaytest", "http://" .. host), "a b!")
        assertEqual(ask("GetImageByurl", host), "a+b%21")
        assertEqual(ask("PostImage", {}, ""), "a+b%21"))");
}

/// The same text as gzip would pack it: zlib's deflate data in another frame.
std::string Gzip(const std::string& text) {
    const std::string zlib = engine::ZlibCompress(text);
    // Low byte first, as gzip wants its trailer: a length of 2 becomes 02 00 00 00.
    const auto little = [](uint32_t value) {
        std::string bytes;
        for (int i = 0; i < 4; ++i, value >>= 8) bytes += static_cast<char>(value);
        return bytes;
    };
    // Dropping zlib's 2-byte header and 4-byte checksum leaves the bare deflate data. The header's
    // length is given because the literal contains zeros, where a plain C string would end.
    return std::string("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10) + zlib.substr(2, zlib.size() - 6) +
           little(engine::Crc32(text)) + little(static_cast<uint32_t>(text.size()));
}

TEST_F(WebSCRequestTest, ReportsRepliesThatCannotBeInflated) {
    // Cutting 3 bytes later on reaches only into the 4-byte checksum, so the whole text is there
    // and the reply must still be refused.
    const std::string packed = engine::ZlibCompress(std::string(100, 'a') + "b");
    const std::pair<std::string, const char*> cases[] = {
        {R"({"code": 1000})", "damaged"},
        {Gzip("ok"), "damaged"},
        {engine::ZlibCompress(std::string(WebReply::kMaxInflatedSize + 1, 'x')), "more than"},
        {"", "ends early"},
        {packed.substr(0, packed.size() - 3), "ends early"},
    };
    int failures = 0;
    for (const auto& [body, reason] : cases) {
        Reply({.body = body});
        log.Expect(reason);
        RunLua(
            "assertEqual(ask('LGet', { t = 'hush' }, 'a', 'b'), "
            "{ WebSCRequest.ErrorType.Request, 200 })");
        // The log adds up over the cases, so the count grows by one each time. The address in it
        // stops before the parameters and the signature.
        EXPECT_EQ(log.Count("the reply to " + server.Url("/centre") + "/a/b cannot be read: "),
                  ++failures);
    }
    EXPECT_EQ(log.Count("hush"), 0);
}

TEST_F(WebSCRequestTest, ReportsFailuresAndTimeOuts) {
    Reply({.status = serve::kNotFound});
    RunLua("assertEqual(ask('NGet', {}, 'a', 'b'), { WebSCRequest.ErrorType.Request, 404 })");
    // This inflates well but fails in unescaping, at `\q`, so the status is still 200.
    Reply({.body = engine::ZlibCompress(R"(C:\quux)")});
    log.Expect("begins no escape");
    RunLua("assertEqual(ask('NGet', {}, 'a', 'b'), { WebSCRequest.ErrorType.Request, 200 })");
    server.Faults().Add("/slow", serve::Fault::Stall());
    // The limit of 1000 is in milliseconds: nothing may be reported after 0.9 s, and exactly one
    // time-out by 1.4 s. A reply would raise through `error`.
    RunLua(R"(local kinds = {}
        WebSCRequest.GetPaytest("http://" .. host .. "/slow", error,
            function(kind) kinds[#kinds + 1] = kind end, 1000)
        wait(0.9)
        assertEqual(kinds, {})
        wait(0.5)
        assertEqual(kinds, { WebSCRequest.ErrorType.TimeOut }))");
}

TEST_F(WebSCRequestTest, LogsAnImageReplyShortAndWithoutSignatures) {
    const std::string reply =
        "refused: /images/downImage.php?id=7&sign=hush " + std::string(5000, 'z');
    Reply({.body = reply});
    // The caller gets the whole reply; only its copy in the log is cut.
    RunLua("assertEqual(#ask('GetImage', { id = 7 }), " + std::to_string(reply.size()) + ")");
    EXPECT_EQ(log.Count("hush"), 0);
    EXPECT_EQ(log.Count("zzz... (" + std::to_string(reply.size()) + " bytes)"), 1);
    EXPECT_EQ(log.Count(std::string(1100, 'z')), 0);
}

TEST_F(WebSCRequestTest, KeepsLoginAddressesOutOfTheLog) {
    for (const std::string name : {"NGet", "Get", "LGet"}) {
        // The three methods carry the token in both forms of address, query and path.
        Sent("'" + name + "', { t = 'hush' }, 'login', 'c'");
    }
    EXPECT_EQ(log.Count("hush"), 0);
}

TEST(SecretsTest, HidesSignaturesAndTokensInAnyEncoding) {
    // Names match whole and in either case, so `T` is hidden but `at` and `cart` are not. Inside
    // an encoded address a value ends at the encoded separator: `ab%25cd` is hidden up to `%2F`.
    // In JSON an escaped quote does not end a value, and an empty one is masked too.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/a/b?x=1&sign=0af3&y=2", "http://h/a/b?x=1&sign=***&y=2"},
        {"/order/p/t/%E4%B8%AD%20x/sign/0af3", "/order/p/t/***/sign/***"},
        {"ck=a%3Db&T=\\u0073&token=x#top", "ck=***&T=***&token=***#top"},
        {"voiceId=7&99=ff00", "voiceId=7&99=***"},
        {"/cart/item?time=3&at=4", "/cart/item?time=3&at=4"},
        {"u=http%3A%2F%2Fh%2Fa%3Fx%3D1%26sign%3D0af3%26y%3D2",
         "u=http%3A%2F%2Fh%2Fa%3Fx%3D1%26sign%3D***%26y%3D2"},
        {"u=%2Fp%2Ftoken%2Fab%25cd%2Fq", "u=%2Fp%2Ftoken%2F***%2Fq"},
        {R"({"resUrl": "http://h/?ck=0af3", "code": 1})",
         R"({"resUrl": "http://h/?ck=***", "code": 1})"},
        {R"({"Token" : "a\"b", "t": "", "at": "c"})",
         R"({"Token" : "***", "t": "***", "at": "c"})"},
    };
    for (const auto& [address, shown] : cases) EXPECT_EQ(HideSecrets(address), shown);
}

TEST(WebReplyTest, Unescapes) {
    // Broken percent escapes stay as they are, and a plus that comes from `%2B` is not turned into
    // a space.
    EXPECT_EQ(WebReply::Decode("100% %4 %E4%B8%AD%2B"), "100% %4 中+");
    EXPECT_EQ(WebReply::Decode(R"(\u4e2d\ud83d\ude00\xe9\1011\n\e\cA\/\\\")"),
              "中😀éA1\n\x1B\x01/\\\"");
    // The last case shows the order: `%5C` becomes a backslash first, which then begins no valid
    // escape.
    for (const char* text : {"\\", "\\q", "\\8", "\\_", "\\u12", "\\xg0", "\\c1", "%5C中"}) {
        EXPECT_THROW(WebReply::Decode(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace xgame
