#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "tools/serve/HttpResponse.h"

namespace xgame::serve {

/// The bytes of a response, read piece by piece from its text or its file.
class ResponseBody {
public:
    /// Throws when the response's file cannot be opened.
    explicit ResponseBody(const HttpResponse& response);

    size_t Size() const { return m_Size; }
    /// Up to `count` bytes from `offset`; fewer when the file has shrunk meanwhile.
    std::string Read(size_t offset, size_t count) const;

private:
    std::string m_Text;
    std::shared_ptr<std::FILE> m_File;
    size_t m_Size = 0;
};

}  // namespace xgame::serve
