/*
 * Registers the voice types and `Test.Voice`, an object that runs a voice service of its own and
 * points the app's `services.json` at it. Through it a script sets the reply to a voice download
 * and reads back what the app last sent.
 */
#include "support/Setup.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "tools/serve/VoiceService.h"
#include "voice/RuntimeRecordManager.h"
#include "voice/VoiceFileHelper.h"
#include "voice/VoiceTypes.h"
#include "voice/VoiceUtils.h"

namespace {

using namespace xgame;

/// Gives the app a voice service of its own, and scripts the helpers that games do not see.
class Voice : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<Voice>& type) {
        // The methods need an object with its server, while the functions are static helpers that
        // a script calls on the type.
        type.Constructor<>()
            .Method<&Voice::Reply>("Reply(body, status)")
            .Method<&Voice::GetLastParameter>("GetLastParameter(name)")
            .Function<&VoiceUtils::GenServiceMessageVoice>("Query(parameters)")
            .Function<&VoiceFileHelper::LoadAudioClip>("Load(path)")
            .Function<&VoiceFileHelper::ToAudioClip>("ToClip(bytes)")
            .Function<&VoiceFileHelper::FromAudioClip>("FromClip(clip)")
            .Function<&RuntimeRecordManager::SaveToWav>("Save(clip, path, samples)");
    }

    Voice() {
        const engine::Json services =
            engine::Json::Object{{"imageSalt", "rock"}, {"voiceUrl", m_Server.Url()}};
        engine::WriteFile(engine::AppFolders::Shipped() + "/services.json", services.Dump());
        // The salt must equal the `imageSalt` written above, since the app and the service each
        // take theirs separately.
        serve::ServeVoiceService(m_Server, "rock");
    }

private:
    void Reply(const std::string& body, int status) {
        const serve::HttpResponse reply{.status = status, .body = body};
        // The handler keeps its own copy of the reply, because it runs on requests that arrive
        // after this call has returned.
        m_Server.Route("/sy_voice/downVoice.php",
                       [reply](const serve::HttpRequest&) { return reply; });
    }

    std::string GetLastParameter(const std::string& name) const {
        // Looks at the latest request whatever its path, and needs at least one to have been made.
        return m_Server.Requests().back().Parameter(name);
    }

    serve::HttpServer m_Server;
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterVoiceTypes(types);
    types.Add<Voice>("Test.Voice");
    ListenInEveryTest();
}
