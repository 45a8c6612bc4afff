#pragma once

namespace platform::audio {

class Mixer;

/// The open audio device: while it exists, a thread of SDL's plays what the mixer renders.
/// Without a real device the mix goes nowhere at the same pace, so that sounds still take their time and end.
class Device {
public:
    /// May wait for a sound server. There can be only one at a time.
    explicit Device(Mixer& mixer);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    bool isOpen() const { return open_; }

private:
    bool open_;
};

} // namespace platform::audio
