#pragma once

#include "platform/audio/frame.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

/// A test that makes its own sound files.
class SoundFilesTest : public testing::Test {
protected:
    using Frames = std::vector<platform::audio::Frame>;

    static double sine(double hertz, double time) { return std::sin(2 * std::numbers::pi * hertz * time); }

    static std::vector<float> tone(double hertz, double level, int rate, double seconds)
    {
        std::vector<float> samples(std::lround(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(level * sine(hertz, static_cast<double>(i) / rate));
        return samples;
    }

    /// A WAV file of floats, which keeps the samples exactly.
    static QByteArray wav(const std::vector<float>& samples, int rate, int channels = 1)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        const auto size = static_cast<qint32>(samples.size() * sizeof(float));
        out.writeRawData("RIFF", 4);
        out << 36 + size;
        out.writeRawData("WAVEfmt ", 8);
        out << 16 << qint16{3} << qint16(channels) << rate << rate * channels * 4 << qint16(channels * 4)
            << qint16{32};
        out.writeRawData("data", 4);
        out << size;
        for (const float sample : samples)
            out << sample;
        return bytes;
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Under a name that says nothing of the format.
    QString save(const QByteArray& content)
    {
        QFile file(folder_.filePath(QString("%1.sfil").arg(++saved_)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir folder_;

private:
    int saved_ = 0;
};
