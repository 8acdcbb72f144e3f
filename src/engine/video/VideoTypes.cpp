/*
 * Registers the video types with scripts and an importer for each video file extension. The
 * importer reads only the file's description up front and keeps the bytes as they are, for the
 * clip to hand to a decoder later.
 */
#include "engine/video/VideoTypes.h"

#include "engine/content/AssetImport.h"
#include "engine/content/Importer.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/sound/SoundTypes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/decode/VideoFile.h"

namespace engine {
namespace {

class VideoImporter final : public Importer {
    void Decode(AssetFile file) override {
        // VideoFile needs a cancel flag; this one stays false, so nothing interrupts the reading.
        const std::atomic<bool> isCancelled = false;
        // The bytes are shared, so copying the origin into the clip does not copy the whole file.
        m_Origin.bytes = std::make_shared<const std::string>(std::move(file.bytes));
        m_Info = VideoFile(m_Origin, isCancelled).GetInfo();
    }

    void Build(AssetImport& import) override { import.Make<VideoClip>(m_Origin, m_Info); }

    VideoOrigin m_Origin;
    VideoInfo m_Info;
};

}  // namespace

void RegisterVideoTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterSoundTypes(types);
    if (!types.BeginModule("video")) return;
    types.Add<VideoClip, Asset>("Engine.VideoClip");
    types.Add<VideoPlayer, Component>("Engine.VideoPlayer");
    for (const char* extension : {".mp4", ".mov", ".webm", ".mkv", ".ogv", ".avi"}) {
        RegisterImporter<VideoImporter>(extension);
    }
}

}  // namespace engine
