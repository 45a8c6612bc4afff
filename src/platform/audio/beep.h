#pragma once

#include "platform/audio/decoder.h"

namespace platform::audio {

/// A short soft tone. Many desktops have no bell of their own, or keep it mute.
std::unique_ptr<Decoder> openBeep();

} // namespace platform::audio
