#include "platform/picture_batch.h"

#include "platform/failure.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace platform {

/// One picture. Its decoding fills it in the background; after that, only the main thread reads it.
struct PictureBatch::Decoding {
    FileItem file;
    QSize pixels;
    std::optional<LoadedImage> image{};
    std::exception_ptr failure{};
    bool done = false;

    void run()
    {
        try {
            image = loadImage(file, pixels);
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

/// The batch's state on the main thread. A decoding that ends after the batch finds it gone.
struct PictureBatch::Queue : std::enable_shared_from_this<Queue> {
    explicit Queue(int limit) : atOnce(std::max(limit, 1)) {}

    void startWhatFits()
    {
        for (; running < atOnce && !waiting.empty(); waiting.pop_front())
            start(waiting.front());
    }

    void start(const std::shared_ptr<Decoding>& decoding)
    {
        ++running;
        eventLoop().runInBackground([decoding] { decoding->run(); },
                                    [weak = weak_from_this(), decoding] {
                                        if (const auto queue = weak.lock())
                                            queue->end(*decoding);
                                    });
    }

    void end(Decoding& decoding)
    {
        --running;
        decoding.done = true;
        startWhatFits();
        if (waiter)
            waiter->wake();
    }

    void wait(Thread& thread, const std::function<bool()>& ready)
    {
        waiter = &thread;
        const auto forget = qScopeGuard([this] { waiter = nullptr; });
        thread.waitUntil(ready);
    }

    const int atOnce;
    int running = 0;
    /// Asked for and not yet taken, in order.
    std::vector<std::shared_ptr<Decoding>> asked;
    /// Asked for and not yet started.
    std::deque<std::shared_ptr<Decoding>> waiting;
    Thread* waiter = nullptr;
};

PictureBatch::PictureBatch() : PictureBatch(QThread::idealThreadCount()) {}

PictureBatch::PictureBatch(int atOnce) : queue_(std::make_shared<Queue>(atOnce)) {}

PictureBatch::~PictureBatch() = default;

void PictureBatch::add(const FileItem& file, QSize pixels)
{
    const auto decoding = std::make_shared<Decoding>(Decoding{.file = file, .pixels = pixels});
    queue_->asked.push_back(decoding);
    queue_->waiting.push_back(decoding);
    queue_->startWhatFits();
}

LoadedImage PictureBatch::take(const FileItem& file, Thread& thread)
{
    auto& asked = queue_->asked;
    const auto found = std::ranges::find(asked, file, &Decoding::file);
    if (found == asked.end())
        throw Failure(file.path() + ": not asked for");
    const std::shared_ptr<Decoding> decoding = *found;
    asked.erase(found);
    queue_->wait(thread, [&] { return decoding->done; });
    if (decoding->failure)
        std::rethrow_exception(decoding->failure);
    return std::move(*decoding->image);
}

void PictureBatch::stop(Thread& thread)
{
    queue_->asked.clear();
    queue_->waiting.clear();
    queue_->wait(thread, [this] { return queue_->running == 0; });
}

} // namespace platform
