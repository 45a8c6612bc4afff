#pragma once

#include "platform/audio/decoder.h"

class QFile;

#ifdef PAIRLUME_AAC

namespace platform::audio {

/// Whether an AAC stream (ADTS, the format of ".aac" files) begins at the file's position.
bool isAac(QFile& file);

/// Null when the stream is of a kind that cannot be decoded.
std::unique_ptr<Decoder> openAacDecoder(std::unique_ptr<QFile> file);

} // namespace platform::audio

#endif
