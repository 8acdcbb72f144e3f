/*
 * Turns WAV bytes into clips and back through WavFile, which does the parsing. Only LoadAudioClip
 * touches the disk, and it limits which folders it reads.
 */
#include "voice/VoiceFileHelper.h"

#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/device/AppFolders.h"
#include "voice/WavFile.h"

namespace xgame {

using engine::AudioClip;

engine::Ref<AudioClip> VoiceFileHelper::LoadAudioClip(const std::string& filePath) {
    // Normalized before the comparison, so that a path with ".." is judged by where it leads.
    const std::string path = engine::NormalizePath(filePath);
    const auto isBelow = [&](const std::string& folder) {
        // The added slash keeps a sibling out: for the folder "/data/app", the file
        // "/data/app2/a.wav" does not match.
        return path.starts_with(engine::NormalizePath(folder) + "/");
    };
    if (isBelow(engine::AppFolders::Storage()) ||
        isBelow(AssetManagement::AssetDefine::GetDataPath())) {
        // Reads the normalized path, the one that was checked. Errors from reading or parsing
        // reach the caller as exceptions.
        return ToAudioClip(engine::ReadFile(path));
    }
    engine::LogWarning("Only files in the app's storage or data folder can be read: " + filePath);
    return nullptr;
}

engine::Ref<AudioClip> VoiceFileHelper::ToAudioClip(std::string_view fileBytes) {
    engine::Ref<AudioClip> clip = engine::MakeAsset<AudioClip>(WavFile::Read(fileBytes));
    clip->SetName("wav");
    return clip;
}

std::string VoiceFileHelper::FromAudioClip(const AudioClip& clip) {
    std::string file = WavFile::Write(clip.GetSamples());
    engine::LogInfo("bytes=" + std::to_string(file.size()));
    return file;
}

}  // namespace xgame
