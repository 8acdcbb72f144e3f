#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game protocol's primitives. They share no code with the client's, so each checks the other.
namespace xgame::serve {

std::string IntField(int32_t value);
std::string SizeField(size_t size);
std::string StringField(std::string_view text);

/// Takes fields from the front of some bytes, and throws when those run out.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_Rest(bytes) {}

    std::string_view Take(size_t count);
    int32_t ReadInt();
    std::string_view ReadString();
    std::string_view Rest() const { return m_Rest; }

private:
    std::string_view m_Rest;
};

}  // namespace xgame::serve
