#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

/// An MD5 digest, given as 32 lower-case hexadecimal digits.
class Md5 {
public:
    static std::string Of(std::string_view bytes);
    /// Throws when the file cannot be read.
    static std::string OfFile(const std::string& path);

    Md5();

    void Add(std::string_view bytes);
    /// The digest of everything added. The next `Add` begins a new one.
    std::string Finish();

private:
    void Begin();

    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_Context;
};

}  // namespace engine
