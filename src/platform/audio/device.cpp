#include "platform/audio/device.h"

#include "platform/audio/mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace platform::audio {
namespace {

/// 10 ms. The dummy driver sleeps whole milliseconds, so any other kind of length would make it run fast.
constexpr int kBlockFrames = kOutputRate / 100;

void render(void* mixer, Uint8* bytes, int size)
{
    static_assert(sizeof(Frame) == 2 * sizeof(float));
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<Frame*>(bytes), size / sizeof(Frame)});
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool openDefaultDriver(Mixer& mixer)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pairlume");
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        return false;

    SDL_AudioSpec format{};
    format.freq = kOutputRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBlockFrames;
    format.callback = render;
    format.userdata = &mixer;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0)
        return false;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

bool openDummyDriver(Mixer& mixer)
{
    SDL_Quit();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDefaultDriver(mixer);
}

} // namespace

Device::Device(Mixer& mixer)
{
    snd_lib_error_set_handler(ignoreAlsaError);
    open_ = openDefaultDriver(mixer) || openDummyDriver(mixer);
}

Device::~Device()
{
    // This also forgets the hints: the next opening looks for a real device again.
    SDL_Quit();
}

} // namespace platform::audio
