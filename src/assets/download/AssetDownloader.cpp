#include "assets/download/AssetDownloader.h"

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {
namespace {

void Warn(const std::string& text) {
    if (AssetDownloader::s_LogEnabled) engine::LogWarning(text);
}

}  // namespace

void AssetDownloader::Describe(engine::TypeBuilder<AssetDownloader>& type) {
    using D = AssetDownloader;
    type.Method<&D::Start>("Start")
        .Method<&D::Pause>("Pause")
        .Method<&D::Abort>("Abort")
        .Property<&D::GetState>("state")
        .Property<&D::IsLoading>("IsLoading")
        .Property<&D::IsPause>("IsPause")
        .Property<&D::IsAbort>("IsAbort")
        .Property<&D::GetWebUrl>("WebUrl")
        .Property<&D::GetPriority, &D::SetPriority>("Priority")
        .Property<&D::GetTimeout>("Timeout")
        .Property<&D::GetTotalByteSize>("totalByteSize")
        .Property<&D::secondByte>("secondByte")
        .Property<&D::bytesReceived>("bytesReceived")
        .Field<&D::topMark>("topMark")
        .Field<&D::onComplete>("onComplete")
        .Field<&D::onProgress>("onProgress");
}

void AssetDownloader::Start() {
    if (IsLoading()) return Warn("AssetDownloader::Start  Loading == true " + m_WebUrl);
    // One that the manager has let go of would share its temporary file with its successor.
    if (!m_IsRegistered) return;
    m_State = State::Processing;
    m_Error.clear();
    bytesReceived = secondByte = 0;
    InitResetWebRequest();
}

void AssetDownloader::Update() {
    if (IsLoading()) {
        DoLoadingUpdate();
    } else if (!IsPause() && !IsAbort()) {
        Start();
    }
}

bool AssetDownloader::IsDone() const {
    return m_State == State::Error || m_State == State::ErrorMd5 || m_State == State::Done;
}

void AssetDownloader::Dispose() {
    // Without its transfer, a running download would hold its slot for ever.
    if (IsLoading()) m_State = State::Abort;
    StopTransfer();
    onComplete.Clear();
    onProgress.Clear();
}

void AssetDownloader::Interrupt(State state, std::string_view operation) {
    if (!IsLoading()) {
        return Warn(engine::Format("AssetFileThreadDownloader::{0}  Loading == false {1}",
                                   operation, m_WebUrl));
    }
    m_State = state;
    secondByte = 0;
    StopTransfer();
}

}  // namespace xgame::AssetManagement
