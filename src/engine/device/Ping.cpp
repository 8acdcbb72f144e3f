/*
 * Imitates a ping without sending anything: the answer is fixed from Device when the ping is made,
 * and shows once enough real time has passed.
 */
#include "engine/device/Ping.h"

#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace engine {

constexpr double kSecondsPerMillisecond = 0.001;

void Ping::Describe(TypeBuilder<Ping>& type) {
    type.Constructor<std::string>("address")
        .Property<&Ping::GetAddress>("address")
        .Property<&Ping::IsDone>("isDone")
        .Property<&Ping::GetTime>("time");
}

Ping::Ping(std::string address) : m_Address(std::move(address)), m_SentAt(Time::RealNow()) {
    const Device& device = Device::Get();
    m_RoundTrip = device.reachability == Reachability::None ? Device::kNoPingAnswer : device.ping;
}

// A negative round trip is never done. One of 20 is done 0.02 seconds after the ping was made.
bool Ping::IsDone() const {
    return m_RoundTrip >= 0 && Time::RealNow() >= m_SentAt + m_RoundTrip * kSecondsPerMillisecond;
}

int Ping::GetTime() const {
    return IsDone() ? m_RoundTrip : Device::kNoPingAnswer;
}

}  // namespace engine
