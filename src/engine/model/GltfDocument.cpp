#include "engine/model/GltfDocument.h"

#include <stdexcept>

#include "engine/base/Paths.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";

/// Only buffers are read beside the model; a picture that it names is never needed.
bool IsBufferFile(const std::string& name) {
    return ToLower(ExtensionOf(name)) == ".bin";
}

bool FileExists(const std::string& name, void*) {
    return IsBufferFile(name);
}

std::string ExpandFilePath(const std::string& name, void*) {
    return name;
}

bool ReadWholeFile(std::vector<unsigned char>* out, std::string* error, const std::string& name,
                   void* reader) {
    try {
        const std::string bytes = (*static_cast<SideFileReader*>(reader))(name);
        out->assign(bytes.begin(), bytes.end());
        return true;
    } catch (const std::exception& failure) {
        if (error) *error += name + ": " + failure.what() + "\n";
        return false;
    }
}

bool WriteWholeFile(std::string* error, const std::string&, const std::vector<unsigned char>&,
                    void*) {
    if (error) *error += "models are only read\n";
    return false;
}

bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                        const unsigned char*, int, void*) {
    return true;
}

}  // namespace

tinygltf::Model ParseGltf(std::string_view bytes, SideFileReader readSideFile) {
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(KeepImageUndecoded, nullptr);
    reader.SetFsCallbacks(
        {FileExists, ExpandFilePath, ReadWholeFile, WriteWholeFile, &readSideFile});
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned>(bytes.size());
    const bool isRead =
        bytes.starts_with(kBinaryMagic)
            ? reader.LoadBinaryFromMemory(&model, &error, &warning, data, size, "")
            : reader.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, "");
    if (!isRead) {
        const std::string_view text = Trim(error.empty() ? warning : error);
        throw std::runtime_error(text.empty() ? "this is not glTF 2.0" : std::string(text));
    }
    return model;
}

}  // namespace engine
