#include "harness/pixels.h"

#include <QWidget>

#include <cmath>
#include <map>

namespace {

double Luminance(QColor colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double Contrast(QColor a, QColor b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double Starkest(const QImage& image, QColor behind)
{
    double starkest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            starkest = std::max(starkest, Contrast(image.pixelColor(x, y), behind));
    return starkest;
}

QImage picture(QWidget& widget, const QRect& area, qreal scale)
{
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    widget.render(&image, {}, area);
    return image;
}

int dotsApart(const QImage& dotted, const QImage& plain)
{
    std::map<int, int> occurrences;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ++occurrences[qGray(plain.pixel(x, y))];
    const int ground = std::ranges::max_element(occurrences, {}, &std::pair<const int, int>::second)->first;
    const auto strength = [ground](const QImage& image, int x, int y) {
        return std::abs(qGray(image.pixel(x, y)) - ground);
    };
    int starkest = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            starkest = std::max(starkest, strength(plain, x, y));
    // Where the letters that were moved to keep their dots apart begin, under the dots and as far beside them
    // as the move may reach. Letters that stay as they are, such as those beside them in a word, draw alike
    // in both and count nowhere.
    std::vector<int> tops(plain.width(), plain.height());
    const int beside = 2;
    for (int y = plain.height() - 1; y >= 0; --y)
        for (int x = 0; x < plain.width(); ++x)
            if (4 * strength(plain, x, y) > starkest && dotted.pixel(x, y) != plain.pixel(x, y))
                for (int near = std::max(0, x - beside); near <= std::min(plain.width() - 1, x + beside);
                     ++near)
                    tops[near] = y;
    std::vector<int> columns(dotted.width());
    for (int x = 0; x < dotted.width(); ++x)
        for (int y = 0; y < tops[x]; ++y)
            columns[x] = std::max(columns[x], strength(dotted, x, y) - strength(plain, x, y));
    const int darkest = std::ranges::max(columns);
    int dots = 0;
    for (int x = 0; x < dotted.width(); ++x)
        dots += 4 * columns[x] > darkest && (x == 0 || 4 * columns[x - 1] <= darkest);
    return dots;
}

const std::vector<OneTwoDotLetter>& oneTwoDotLetterEach()
{
    static const std::vector<OneTwoDotLetter> texts = {
        {"ä", "a"},           {"ë", "e"},       {"ï", "ı"},         {"ö", "o"},        {"ü", "u"}, {"ÿ", "y"},
        {"Ä", "A"},           {"Ë", "E"},       {"Ï", "I"},         {"Ö", "O"},        {"Ü", "U"}, {"Ÿ", "Y"},
        {"Müller", "Muller"}, {"Loïc", "Loıc"}, {"L'Haÿ", "L'Hay"}, {"Ëlise", "Elise"}};
    return texts;
}
