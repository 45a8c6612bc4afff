#pragma once

#include "platform/audio/mixer.h"

#include <condition_variable>
#include <functional>
#include <optional>
#include <queue>
#include <thread>

namespace platform::audio {

/// The real sound output. Callers only leave a request: a thread of its own opens the files, opens the device
/// for the first sound and closes it after the last, since even a silent device keeps the processor busy.
class Speakers final : public SoundOutput {
public:
    std::shared_ptr<Playback> start(const QString& path, Repeat repeat, int volume) override;
    void beep() override;

private:
    struct Request {
        std::shared_ptr<Voice> voice;
        std::function<std::unique_ptr<Decoder>()> open;
    };

    void post(Request request);
    void run(const std::stop_token& quit);
    void playUntilIdle(const std::stop_token& quit);
    bool awaitRequest(const std::stop_token& quit);
    /// None after a while without a request, or on quitting.
    std::optional<Request> takeRequest(const std::stop_token& quit);

    Mixer mixer_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::queue<Request> requests_;
    /// Last, so that it is joined before the rest goes.
    std::jthread thread_{[this](const std::stop_token& quit) { run(quit); }};
};

} // namespace platform::audio
