#pragma once

#include <string>
#include <string_view>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace test {

/// The server's end of a loopback connection, worked by hand. It never blocks.
class Peer : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<Peer>& type);

    Peer();
    ~Peer() override;

    /// Takes the next client, if one is waiting, in place of the last.
    bool Accept();
    /// Returns how many bytes the socket took.
    int Write(std::string_view bytes);
    std::string Read();
    void Close();
    /// Closes with a reset.
    void Abort();

private:
    int m_Listener = -1;
    int m_Client = -1;
    int m_Port = 0;
};

}  // namespace test
