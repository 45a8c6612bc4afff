#pragma once

#include "platform/audio/decoder.h"

class QFile;

namespace platform::audio {

/// Decodes the WAV, AIFF or MP3 data that begin at the file's position; null for anything else.
std::unique_ptr<Decoder> openSndfileDecoder(std::unique_ptr<QFile> file);

} // namespace platform::audio
