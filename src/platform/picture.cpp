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

constexpr int kSignatureSize = 4;
struct Signature {
    const char* start;
    const char* format;
};
constexpr std::array<Signature, 7> kSignatures{{{"\x89PNG", "png"},
                                                {"\xff\xd8", "jpeg"},
                                                {"GIF8", "gif"},
                                                {"BM", "bmp"},
                                                {"II", "tiff"},
                                                {"MM", "tiff"},
                                                {"RIFF", "webp"}}};

/// Left to find the format by itself, Qt would load every picture plugin that is installed.
bool recogniseBitmap(QImageReader& reader)
{
    for (const auto& [start, format] : kSignatures)
        if (reader.device()->peek(kSignatureSize).startsWith(start))
            reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    return !reader.format().isEmpty();
}

QImage inDrawingFormat(const QImage& image)
{
    return image.convertedTo(image.hasAlphaChannel() ? kDrawingFormat : QImage::Format_RGB32);
}

QImage decodeForm(const QString& name, int scale)
{
    QImageReader reader(":/pictures/" + name + (scale == 1 ? ".png" : "@2x.png"), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = inDrawingFormat(reader.read());
    image.setDevicePixelRatio(scale);
    return image;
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

const std::shared_future<QImage>& Picture::decoding(int scale, std::launch when) const
{
    scale = std::clamp(scale, 1, kLargestScale);
    std::shared_future<QImage>& form = forms_.at(scale - 1);
    if (!form.valid())
        form = std::async(when, decodeForm, name_, scale);
    return form;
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
        throw Failure(file.path(), "cannot be opened");
    QImageReader reader(&device);
    if (!recogniseBitmap(reader))
        throw Failure(file.path(), "not a picture");
    const QSize originalSize = uprightSize(reader);
    reduce(reader, pixels);
    QImage image = inDrawingFormat(reader.read());
    if (image.isNull())
        throw Failure(file.path(), reader.errorString());
    return {image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), originalSize};
}

QImage decodeImage(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    return recogniseBitmap(reader) ? reader.read() : QImage();
}

} // namespace platform
