#pragma once

#include "platform/audio/decoder.h"

class QFile;

namespace platform::audio {

/// Whether an MPEG audio frame (MP3, or one of the two older layers) begins at the file's position.
bool isMpeg(QFile& file);

/// Decodes frame after frame up to the end of the file, whatever a header says of the sound's length.
std::unique_ptr<Decoder> openMpegDecoder(std::unique_ptr<QFile> file);

} // namespace platform::audio
