/*
 * Turns the raw bytes behind a glTF accessor into plain vectors of floats or unsigned integers.
 * Both readers go the same way: Locate checks the accessor and resolves it to a pointer, stride
 * and count, Spend charges the budget, and a loop then converts one component at a time. The
 * counting methods use Locate too but spend nothing. Failures are reported by throwing
 * std::runtime_error.
 */
#include "engine/model/AccessorReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/base/Format.h"

namespace engine {
namespace {

// Copying the bytes avoids a cast to T*, which would break the aliasing rules and fail on data
// that is not aligned for T. The bytes are taken in the machine's own order.
template <class T>
T Load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// Normalised integers are divided by the largest value of their type, so an unsigned byte of 255
// becomes 1 and 51 becomes 0.2. The flag has no effect on floats.
float ToFloat(const unsigned char* at, int componentType, bool isNormalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            const float value = Load<std::uint8_t>(at);
            return isNormalized ? value / 255.0f : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            const float value = Load<std::uint16_t>(at);
            return isNormalized ? value / 65535.0f : value;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const float value = Load<std::int8_t>(at);
            // Signed types reach one step further down than up: -128 / 127 is about -1.008, so it
            // is raised to -1, the same as -127.
            return isNormalized ? std::max(value / 127.0f, -1.0f) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            const float value = Load<std::int16_t>(at);
            return isNormalized ? std::max(value / 32767.0f, -1.0f) : value;
        }
        // Unsigned ints end up here as well. The throw comes only when a component is read, so an
        // accessor without elements gives an empty result whatever its known type.
        default: throw std::runtime_error("the component type is not one of numbers");
    }
}

// Signed and float components are refused rather than converted, and the normalised flag is not
// consulted.
std::uint32_t ToInteger(const unsigned char* at, int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(at);
        default: throw std::runtime_error("whole numbers here are unsigned bytes, shorts or ints");
    }
}

/// Whether `first + size` lies within `limit`, without overflowing.
bool Fits(std::size_t first, std::size_t size, std::size_t limit) {
    // The order counts: `limit - first` is evaluated only once `first` is known not to exceed
    // `limit`, so the subtraction cannot wrap.
    return first <= limit && size <= limit - first;
}

}  // namespace

std::size_t AccessorReader::CountOf(int accessor) const {
    // A width of 0 tells Locate to accept any number of components.
    return Locate(accessor, 0).count;
}

int AccessorReader::WidthOf(int accessor) const {
    // Called for its checks alone: it throws on a bad index before the line below uses that index.
    Locate(accessor, 0);
    const auto type = m_Model.accessors[static_cast<std::size_t>(accessor)].type;
    return tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type));
}

std::vector<float> AccessorReader::ReadFloats(int accessor, int width) {
    const Located located = Locate(accessor, width);
    // The budget is charged before the reserve, so a refusal costs no memory.
    Spend(located.count * static_cast<std::size_t>(width));
    const int size =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(located.componentType));
    std::vector<float> values;
    values.reserve(located.count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < located.count; ++i) {
        // Elements are a stride apart but their components are packed, so other data interleaved
        // between the elements is skipped.
        const unsigned char* element = located.first + i * located.stride;
        for (int c = 0; c < width; ++c) {
            values.push_back(
                ToFloat(element + c * size, located.componentType, located.isNormalized));
        }
    }
    return values;
}

std::vector<std::uint32_t> AccessorReader::ReadIntegers(int accessor, int width) {
    const Located located = Locate(accessor, width);
    // Integers draw on the same budget as floats, and reading one accessor twice is charged twice.
    Spend(located.count * static_cast<std::size_t>(width));
    const int size =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(located.componentType));
    std::vector<std::uint32_t> values;
    values.reserve(located.count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < located.count; ++i) {
        const unsigned char* element = located.first + i * located.stride;
        for (int c = 0; c < width; ++c) {
            values.push_back(ToInteger(element + c * size, located.componentType));
        }
    }
    return values;
}

AccessorReader::Located AccessorReader::Locate(int index, int width) const {
    // This always throws, so each check below may rely on those before it.
    const auto fail = [index](std::string_view what) {
        throw std::runtime_error(Format("accessors[{0}]: {1}", index, what));
    };
    if (index < 0 || index >= std::ssize(m_Model.accessors)) fail("there is no such accessor");
    const tinygltf::Accessor& accessor = m_Model.accessors[static_cast<std::size_t>(index)];
    if (accessor.sparse.isSparse) fail("sparse accessors are not read");
    const int components = tinygltf::GetNumComponentsInType(static_cast<unsigned>(accessor.type));
    if (width > 0 && components != width) fail(Format("expected {0} values to an element", width));
    const int size =
        tinygltf::GetComponentSizeInBytes(static_cast<unsigned>(accessor.componentType));
    // Must come before the sizes are cast to std::size_t, where a negative one would become huge.
    if (components <= 0 || size <= 0) fail("the type or component type is unknown");
    if (accessor.bufferView < 0 || accessor.bufferView >= std::ssize(m_Model.bufferViews)) {
        fail("the buffer view is missing");
    }
    const tinygltf::BufferView& view =
        m_Model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= std::ssize(m_Model.buffers))
        fail("the buffer is missing");
    const std::vector<unsigned char>& buffer =
        m_Model.buffers[static_cast<std::size_t>(view.buffer)].data;
    if (!Fits(view.byteOffset, view.byteLength, buffer.size())) {
        fail("the buffer view goes beyond its buffer");
    }
    const std::size_t elementSize =
        static_cast<std::size_t>(components) * static_cast<std::size_t>(size);
    // A byteStride of 0 means tightly packed: three floats are then 12 bytes apart.
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : elementSize;
    if (stride < elementSize) fail("the elements overlap");
    // An accessor without elements skips this, since `count - 1` would wrap round. The last
    // element needs only its own bytes, not a full stride: three elements of 12 bytes at a stride
    // of 16 span 2 * 16 + 12 = 44.
    if (accessor.count > 0 &&
        (accessor.count - 1 > std::numeric_limits<std::size_t>::max() / stride ||
         !Fits(accessor.byteOffset, (accessor.count - 1) * stride + elementSize,
               view.byteLength))) {
        fail("the elements go beyond their buffer view");
    }
    // The two offsets add up, as the accessor's is relative to its view. The pointer refers to the
    // model's own buffer, so it holds only while that buffer stays unchanged.
    return {buffer.data() + view.byteOffset + accessor.byteOffset, stride, accessor.count,
            accessor.componentType, accessor.normalized};
}

void AccessorReader::Spend(std::size_t values) {
    // Comparing with what is left avoids adding first, which could overflow. The limit is 16 *
    // 2^20 = 16777216, so after 16000000 values another 777216 still fit.
    if (values > kMaxValues - std::min(m_Spent, kMaxValues)) {
        throw std::runtime_error(Format("a model may hold {0} values", kMaxValues));
    }
    // Reached only on success, so a refused request leaves the budget as it was.
    m_Spent += values;
}

}  // namespace engine
