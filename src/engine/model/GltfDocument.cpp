#include "engine/model/GltfDocument.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";
/// Where a binary model's first chunk, its JSON, starts, and where that chunk's length is.
constexpr std::size_t kJsonChunkStart = 20;
constexpr std::size_t kJsonChunkLength = 12;

/// The JSON text of a model, or as much of it as the file holds.
std::string_view JsonOf(std::string_view bytes) {
    if (!bytes.starts_with(kBinaryMagic)) return bytes;
    if (bytes.size() < kJsonChunkStart) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + kJsonChunkLength, sizeof length);
    return bytes.substr(kJsonChunkStart, length);
}

/// The reader converts JSON by recursion, so a deep file would end the stack; the bound is the
/// one that every other JSON of ours has.
void CheckNesting(std::string_view json) {
    std::size_t depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (isInText) {
            if (c == '\\') ++i;
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Json::kMaxDepth) {
                throw std::runtime_error(
                    Format("its JSON is nested more than {0} levels deep", Json::kMaxDepth));
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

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
    CheckNesting(JsonOf(bytes));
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
