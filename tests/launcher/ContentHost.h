#pragma once

#include <string>

#include "TinyVideo.h"
#include "engine/base/SharedObject.h"
#include "engine/script/TypeBuilder.h"
#include "tools/serve/ContentServer.h"

namespace test {

/// A static web server on loopback that publishes a folder, for as long as a script holds it, and
/// the short video of the engine's tests to publish there.
class ContentHost : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<ContentHost>& type) {
        type.Constructor<std::string>("folder")
            .Method<&ContentHost::Url>("Url(path)")
            .Function<[](const std::string& path) { WriteTinyVideo(path); }>(
                "WriteTinyVideo(path)");
    }

    explicit ContentHost(const std::string& folder) {
        xgame::serve::ServeContent(m_Server, folder);
    }

    std::string Url(const std::string& path) const { return m_Server.Url(path); }

private:
    xgame::serve::HttpServer m_Server;
};

}  // namespace test
