#pragma once

#include "platform/picture.h"
#include "platform/thread.h"

#include <memory>

namespace platform {

/// Pictures decoded in the background on every core, while a thread goes on with its work. They start in the
/// order they were asked for, and no more are decoded at once than there are cores, so that the memory they
/// take stays bounded. A batch that ends drops all it holds: what has not started never starts, and what is
/// being decoded is let go as soon as it is done.
class PictureBatch {
public:
    PictureBatch();
    explicit PictureBatch(int atOnce);
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;

    /// Decodes `file` as loadImage does.
    void add(const FileItem& file, QSize pixels);
    /// From the body of `thread`: the picture of `file` once it is decoded. Throws its Failure.
    LoadedImage take(const FileItem& file, Thread& thread);
    /// From the body of `thread`: drops all that was asked for, and waits until nothing is being decoded.
    void stop(Thread& thread);

private:
    struct Decoding;
    struct Queue;

    std::shared_ptr<Queue> queue_;
};

} // namespace platform
