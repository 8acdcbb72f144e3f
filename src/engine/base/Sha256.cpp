/*
 * Has OpenSSL hash the bytes in one call, into a buffer with room for its largest digest, and
 * writes only the part that was filled as hex.
 */
#include "engine/base/Sha256.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/base/Text.h"

namespace engine {

std::string Sha256Of(std::string_view bytes) {
    std::array<char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()),
                    &size, EVP_sha256(), nullptr)) {
        throw std::runtime_error("this system's crypto library offers no SHA-256");
    }
    return ToHex({digest.data(), size});
}

}  // namespace engine
