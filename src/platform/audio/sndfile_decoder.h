#pragma once

#include "platform/audio/decoder.h"

class QFile;

namespace platform::audio {

/// Decodes the WAV or AIFF data that begin at the file's position; null for MP3, which is libmpg123's, and
/// for anything that libsndfile cannot read.
std::unique_ptr<Decoder> openSndfileDecoder(std::unique_ptr<QFile> file);

} // namespace platform::audio
