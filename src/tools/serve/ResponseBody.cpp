/*
 * Serves a response in pieces: from a file opened in the constructor if the response names one,
 * from its text otherwise. Copies share the open file, and the last one closes it.
 */
#include "tools/serve/ResponseBody.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

namespace xgame::serve {

ResponseBody::ResponseBody(const HttpResponse& response)
    : m_Text(response.body), m_Size(m_Text.size()) {
    if (response.file.empty()) return;
    std::FILE* file = std::fopen(response.file.c_str(), "rbe");
    if (!file) throw std::runtime_error("cannot open " + response.file);
    m_File.reset(file, [](std::FILE* open) { std::fclose(open); });
    m_Size = std::filesystem::file_size(response.file);
}

std::string ResponseBody::Read(size_t offset, size_t count) const {
    // substr throws when the offset lies past the end, hence the clamp.
    if (!m_File) return m_Text.substr(std::min(offset, m_Size), count);
    std::string piece(count, '\0');
    // pread leaves the shared file position alone; its -1 on failure becomes an empty piece.
    const ssize_t got =
        pread(fileno(m_File.get()), piece.data(), count, static_cast<off_t>(offset));
    piece.resize(std::max<ssize_t>(got, 0));
    return piece;
}

}  // namespace xgame::serve
