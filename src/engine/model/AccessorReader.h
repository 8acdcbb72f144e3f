#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model/GltfDocument.h"

namespace engine {

/// Reads a model's accessors with every offset, stride and count checked against its buffers, and
/// with a budget for the whole model, so that a small file cannot ask for a huge allocation.
class AccessorReader {
public:
    /// Values of all accessors together, once converted.
    static constexpr std::size_t kMaxValues = std::size_t{16} << 20;

    explicit AccessorReader(const tinygltf::Model& model) : m_Model(model) {}

    /// `width` floats for each element, of an accessor whose elements have that many. Integers
    /// become floats, from 0 to 1 (or -1 to 1) when the accessor is normalised.
    std::vector<float> ReadFloats(int accessor, int width);
    /// Whole numbers of any unsigned component type, `width` for each element.
    std::vector<std::uint32_t> ReadIntegers(int accessor, int width);
    /// The number of elements, after the same checks.
    std::size_t CountOf(int accessor) const;
    /// The values to an element.
    int WidthOf(int accessor) const;

private:
    struct Located {
        const unsigned char* first = nullptr;
        std::size_t stride = 0;
        std::size_t count = 0;
        int componentType = 0;
        bool isNormalized = false;
    };

    Located Locate(int accessor, int width) const;
    void Spend(std::size_t values);

    const tinygltf::Model& m_Model;
    std::size_t m_Spent = 0;
};

}  // namespace engine
