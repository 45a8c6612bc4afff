#include "platform/picture.h"

#include "platform/failure.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr QImage::Format kDrawingFormat = QImage::Format_ARGB32_Premultiplied;
constexpr int kOpaque = 255;
/// The JPEG decoder can skip to a half, a quarter or an eighth of the size.
constexpr int kLargestReduction = 8;

bool holdsBitmap(QImageReader& reader)
{
    static const QByteArrayList kFormats{"png", "jpeg", "gif", "bmp", "tiff", "webp"};
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return kFormats.contains(reader.format());
}

/// Asks for the smallest cheap decoding that is still larger than what will be shown.
void reduce(QImageReader& reader, QSize pixels)
{
    const QSize stored = reader.size();
    const int spare = std::min(stored.width(), stored.height()) / std::max(pixels.width(), pixels.height());
    const int reduction = static_cast<int>(std::bit_floor<unsigned>(std::clamp(spare, 1, kLargestReduction)));
    if (reader.format() == "jpeg" && reduction > 1)
        reader.setScaledSize({stored.width() / reduction, stored.height() / reduction});
}

QSize uprightSize(const QImageReader& reader)
{
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return turned ? reader.size().transposed() : reader.size();
}

} // namespace

const QImage& Picture::form(int scale) const
{
    scale = std::clamp(scale, 1, kLargestScale);
    QImage& image = forms_.at(scale - 1);
    if (image.isNull()) {
        image.load(":/pictures/" + name_ + (scale == 1 ? ".png" : "@2x.png"));
        image.convertTo(kDrawingFormat);
        image.setDevicePixelRatio(scale);
    }
    return image;
}

QIcon Picture::icon() const
{
    QIcon icon;
    for (int scale = 1; scale <= kLargestScale; ++scale)
        icon.addPixmap(QPixmap::fromImage(form(scale)));
    return icon;
}

QImage blankImage(QSize size, int scale)
{
    QImage image(size * scale, kDrawingFormat);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

void applyMask(QImage& image, const QImage& mask)
{
    if (mask.size() != image.size())
        throw Failure("The mask does not fit the picture");
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int kept = kOpaque - qGray(mask.pixel(x, y));
            if (kept == kOpaque)
                continue;
            const QRgb colour = qUnpremultiply(pixels[x]);
            pixels[x] = qPremultiply(
                qRgba(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour) * kept / kOpaque));
        }
    }
}

LoadedImage loadImage(const FileItem& file, QSize pixels)
{
    QFile device(file.path());
    if (!file.isRegularFile() || !device.open(QIODevice::ReadOnly))
        throw Failure(file.path() + ": cannot be opened");
    QImageReader reader(&device);
    if (!holdsBitmap(reader))
        throw Failure(file.path() + ": not a picture");
    const QSize originalSize = uprightSize(reader);
    reduce(reader, pixels);
    QImage image = reader.read().convertedTo(kDrawingFormat);
    if (image.isNull())
        throw Failure(file.path() + ": " + reader.errorString());
    return {image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), originalSize};
}

QImage decodeImage(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    return holdsBitmap(reader) ? reader.read() : QImage();
}

} // namespace platform
