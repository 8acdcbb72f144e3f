#pragma once

namespace engine {

struct Samples;

/// The device's copy of some samples. It must outlive the channels that play it.
class SoundBuffer {
public:
    explicit SoundBuffer(const Samples& samples);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    /// 0 without a device.
    unsigned GetId() const { return m_Id; }
    double GetSeconds() const { return m_Seconds; }

private:
    unsigned m_Id = 0;
    double m_Seconds = 0;
};

}  // namespace engine
