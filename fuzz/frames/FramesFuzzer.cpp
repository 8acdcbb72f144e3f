// Feeds a server's bytes to the frame reader, once whole and once in pieces, which must come to
// the same. The first byte gives the size of the pieces and switches the profiler. The handlers
// take the content of their message for orders: to read, to move, or to reset.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/XLogger.h"
#include "engine/script/TypeRegistry.h"
#include "net/NetTypes.h"
#include "net/game/LuaSerialization.h"
#include "net/game/MessageReader.h"
#include "net/game/NetworkManager.h"
#include "net/game/NetworkProfiler.h"

namespace {

using namespace xgame;

std::string s_Calls;

void Handle(int state, int sendId) {
    ByteStream& stream = LuaSerialization::Received();
    s_Calls += engine::Format("{0} {1} {2};", state, sendId, stream.GetReadPos());
    if (stream.Length() == 0) return;
    switch (stream.Read<uint8_t>()) {
        case 's': stream.ReadString(); break;
        case 'l': stream.Read<int64_t>(); break;
        case 'm': LuaSerialization::ReadPosMove(stream.Read<int16_t>()); break;
        case 'r': NetworkManager::Instance().Reset(); break;
        default: break;
    }
}

/// Returns where each handler was called.
std::string Feed(std::string_view bytes, size_t pieceSize) {
    MessageReader reader(*NetworkManager::Instance().MakeConnection());
    for (size_t at = 0; at < bytes.size(); at += pieceSize) {
        reader.Process(bytes.substr(at, pieceSize));
    }
    return std::exchange(s_Calls, {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XLogger::s_DebugLevel = XLogger::DebugLevel::NOLOG;
    RegisterNetTypes(engine::TypeRegistry::Get());
    NetworkManager::Instance().onMessageInvoke = Handle;
    NetworkManager::Instance().onMessage = [] { Handle(-1, -1); };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Network::NetworkProfiler::s_Enabled = data[0] % 2 == 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (Feed(bytes, size) != Feed(bytes, data[0] / 2 + 1)) std::abort();
    return 0;
}
