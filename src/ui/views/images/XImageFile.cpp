/*
 * Reads a picture file, decodes it and shows it as the image's sprite. Both public loads join
 * their folder to the path and meet in Load, which reads either at once or in a routine; both ways
 * end in Show. The visible flag decides whether a mesh is built, and a failed load leaves the
 * present picture and flag alone.
 */
#include "ui/views/images/XImageFile.h"

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace xgame::XGUI {

using AssetManagement::AssetDefine;

void XImageFile::Describe(engine::TypeBuilder<XImageFile>& type) {
    type.StoredField<&XImageFile::async>("async")
        .Property<&XImageFile::IsVisible, &XImageFile::SetVisible>("visible")
        .Method<&XImageFile::LoadStreamingPath>("LoadStreamingPath(path)")
        .Method<&XImageFile::LoadPersistentPath>("LoadPersistentPath(path)");
}

void XImageFile::LoadStreamingPath(const std::string& path) {
    Load(engine::JoinPath(AssetDefine::GetStreamingAssetsPath(), path), true);
}

void XImageFile::LoadPersistentPath(const std::string& path) {
    Load(engine::JoinPath(AssetDefine::GetPersistentDataPath(), path), false);
}

void XImageFile::SetVisible(bool visible) {
    m_Visible = visible;
    // The flag is read only when the mesh is built, so a change needs a rebuild to be seen.
    SetAllDirty();
}

void XImageFile::OnStart() {
    // The flag starts as true, so without a sprite it is cleared here, even if SetVisible(true)
    // was called earlier. Show sets it again.
    Image::OnStart();
    // A picture loaded at once, before this step, stays.
    if (!GetSprite()) m_Visible = false;
}

void XImageFile::PopulateMesh(engine::VertexBuilder& mesh) {
    // Skipping the base call adds no vertices, which is how a hidden image draws nothing.
    if (m_Visible) Image::PopulateMesh(mesh);
}

void XImageFile::Load(const std::string& path, bool isStreaming) {
    // A load still on its way would otherwise replace the newer picture when it comes.
    StopAllRoutines();
    if (async) {
        StartRoutine(LoadAsyncCoroutine(path));
    } else {
        LoadSync(path, isStreaming);
    }
}

void XImageFile::LoadSync(const std::string& path, bool isStreaming) {
    // On a phone the shipped files sit inside the package, where only the web loader reaches.
    if (isStreaming && engine::Device::Get().platform == engine::Platform::Android) {
        const auto request = engine::WebRequest::Get(path);
        request->Wait();
        if (!request->GetError().empty()) {
            return XLogger::INFO("XImageFile::LoadSync . " + request->GetError());
        }
        return Show(request->GetData(), path);
    }
    // A missing file is passed over without a log entry, unlike a failed request.
    if (engine::FileExists(path)) Show(engine::ReadFile(path), path);
}

// The path is taken by value because the routine outlives the call that started it, and with it
// the caller's string.
engine::Routine XImageFile::LoadAsyncCoroutine(std::string path) {
    const auto request = engine::WebRequest::Get(path);
    co_await request->Send();
    if (!request->GetError().empty()) {
        co_return XLogger::INFO("XImageFile::LoadAsyncCoroutine . " + request->GetError());
    }
    Show(request->GetData(), path);
}

void XImageFile::Show(std::string_view bytes, const std::string& path) {
    // The texture is named after the file without folder or extension, so "faces/hero.png" gives
    // "hero".
    const auto texture = engine::Texture2D::Decode(bytes, std::string(engine::StemOf(path)));
    if (!texture) return XLogger::INFO("XImageFile . not a picture: " + path);
    SetSprite(engine::MakeAsset<engine::Sprite>(texture));
    // The exchange sets the flag and yields its old value, so the extra rebuild is asked for only
    // when the image was hidden.
    if (!std::exchange(m_Visible, true)) SetAllDirty();
}

}  // namespace xgame::XGUI
