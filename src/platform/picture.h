#pragma once

#include "platform/file_item.h"

#include <QIcon>
#include <QImage>

#include <array>
#include <future>

namespace platform {

/// A picture compiled into the program, in a 1× and a 2× form; each is decoded when it is first asked for.
class Picture {
public:
    static constexpr int kLargestScale = 2;

    explicit Picture(QString name) : name_(std::move(name)) {}

    /// The form with `scale` pixels to a point, or the nearest one.
    const QImage& form(int scale) const { return decoding(scale, std::launch::deferred).get(); }
    /// Decodes a form in the background, for it will soon be asked for.
    void prepare(int scale) const { decoding(scale, std::launch::async); }
    QIcon icon() const;

private:
    const std::shared_future<QImage>& decoding(int scale, std::launch when) const;

    QString name_;
    mutable std::array<std::shared_future<QImage>, kLargestScale> forms_;
};

/// A transparent picture of `size` points, which a painter draws on in points.
QImage blankImage(QSize size, int scale);

/// Keeps `image` where `mask` is black, and clears it where `mask` is white. Both have the same size.
void applyMask(QImage& image, const QImage& mask);

struct LoadedImage {
    QImage image;
    /// The size, in pixels, of the picture in the file.
    QSize originalSize;
};

/// The picture in `file`, upright and stretched to `pixels`. Throws Failure. Any thread may call it.
LoadedImage loadImage(const FileItem& file, QSize pixels);

/// Null unless `data` is a bitmap: a vector picture could name other files.
QImage decodeImage(const QByteArray& data);

} // namespace platform
