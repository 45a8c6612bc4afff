#include "platform/audio/speakers.h"

#include "platform/audio/beep.h"
#include "platform/audio/device.h"

#include <chrono>

namespace platform::audio {
namespace {

/// The device stays open for one to two of these after the last sound: its end has to drain, and the next
/// card should not wait for a sound server.
constexpr std::chrono::milliseconds kLinger{1500};

} // namespace

std::shared_ptr<Playback> Speakers::start(const QString& path, Repeat repeat, int volume)
{
    const auto voice = std::make_shared<Voice>(volume);
    post({voice, [=] { return repeat == Repeat::Forever ? openLoopingDecoder(path) : openDecoder(path); }});
    return voice;
}

void Speakers::beep()
{
    post({std::make_shared<Voice>(Sound::kFullVolume), openBeep});
}

void Speakers::post(Request request)
{
    const std::scoped_lock lock(mutex_);
    requests_.push(std::move(request));
    posted_.notify_one();
}

void Speakers::run(const std::stop_token& quit)
{
    while (awaitRequest(quit))
        playUntilIdle(quit);
}

void Speakers::playUntilIdle(const std::stop_token& quit)
{
    const Device device(mixer_);
    while (!quit.stop_requested()) {
        const bool wasIdle = mixer_.isIdle();
        if (const auto request = takeRequest(quit)) {
            if (auto decoder = request->open(); decoder && device.isOpen())
                mixer_.add(request->voice, std::move(decoder));
            else
                request->voice->stop();
        } else if (wasIdle) {
            return;
        }
    }
}

bool Speakers::awaitRequest(const std::stop_token& quit)
{
    std::unique_lock lock(mutex_);
    posted_.wait(lock, quit, [this] { return !requests_.empty(); });
    return !quit.stop_requested();
}

std::optional<Speakers::Request> Speakers::takeRequest(const std::stop_token& quit)
{
    std::unique_lock lock(mutex_);
    if (!posted_.wait_for(lock, quit, kLinger, [this] { return !requests_.empty(); }))
        return std::nullopt;
    Request request = std::move(requests_.front());
    requests_.pop();
    return request;
}

} // namespace platform::audio
