#pragma once

#include <string>

#include "engine/base/Waitable.h"
#include "engine/script/Describable.h"

namespace engine {

/// The round trip to an address. No packet is sent: the answer comes after the device's `ping`
/// milliseconds of real time, and never when the device is offline.
class Ping : public Waitable {
public:
    static void Describe(TypeBuilder<Ping>& type);

    explicit Ping(std::string address);

    const std::string& GetAddress() const { return m_Address; }
    bool IsDone() const;
    bool IsPending() override { return !IsDone(); }
    /// Milliseconds; -1 until it is answered.
    int GetTime() const;

private:
    std::string m_Address;
    double m_SentAt;
    int m_RoundTrip;
};

}  // namespace engine
