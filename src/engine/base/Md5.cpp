/*
 * Computes MD5 digests through OpenSSL's EVP interface. One context is begun on construction and
 * again after each `Finish`, so an instance can serve for several digests in turn.
 */
#include "engine/base/Md5.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace engine {

std::string Md5::Of(std::string_view bytes) {
    Md5 digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::string Md5::OfFile(const std::string& path) {
    Md5 digest;
    ReadFileInPieces(path, [&](std::string_view piece) { digest.Add(piece); });
    return digest.Finish();
}

Md5::Md5() : m_Context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Begin();
}

void Md5::Add(std::string_view bytes) {
    EVP_DigestUpdate(m_Context.get(), bytes.data(), bytes.size());
}

std::string Md5::Finish() {
    std::array<char, EVP_MAX_MD_SIZE> digest{};
    // Set by the library to the digest's real length, 16 bytes for MD5; the buffer fits the
    // longest digest it knows.
    unsigned size = 0;
    EVP_DigestFinal_ex(m_Context.get(), reinterpret_cast<unsigned char*>(digest.data()), &size);
    Begin();
    return ToHex({digest.data(), size});
}

void Md5::Begin() {
    // A null context means that its allocation failed.
    if (!m_Context || !EVP_DigestInit_ex(m_Context.get(), EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's crypto library offers no MD5");
    }
}

}  // namespace engine
