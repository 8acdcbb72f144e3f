#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The comments ("/// ...") that headers give their classes and the members declared directly in
/// them, for the Lua reference. Each is its first paragraph on one line.
class HeaderComments {
public:
    /// Reads every header below `folder`.
    static HeaderComments Read(const std::string& folder);

    /// Adds the classes that one header declares.
    void Scan(std::string_view header);

    /// The comment of a class or member as the compiler names it: "engine::WebRequest",
    /// "&engine::WebRequest::Send". Empty when there is none or the name is no plain member.
    std::string Find(std::string_view source) const;

private:
    /// The first comment found under a name wins.
    void Keep(const std::string& key, std::string comment);

    /// By the class's whole name, "engine::WebRequest"; a member's is "engine::WebRequest::Send".
    std::map<std::string, std::string, std::less<>> m_Comments;
};

}  // namespace engine
