#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The name of a shader property or keyword as a number. Making one from a name costs a hash
/// look-up, so code that runs every frame keeps the id. Any thread may make one.
class PropertyId {
public:
    /// The empty name.
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    static PropertyId MainTexture();
    static PropertyId MainColor();

    const std::string& Name() const;

    bool operator==(const PropertyId&) const = default;

private:
    int m_Number = 0;
};

}  // namespace engine
