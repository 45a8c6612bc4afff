#include "platform/audio/mixer.h"
#include "platform/sound_files.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <complex>
#include <random>
#include <set>

namespace platform::audio {
namespace {

class Audio : public SoundFilesTest {
protected:
    static constexpr std::size_t kBlock = 480;
    /// What more than the parts' own sound a file of joined parts may play.
    static constexpr std::ptrdiff_t kMostGap = kOutputRate / 10;

    static QByteArray fixture(const QString& name)
    {
        return contentOf(PAIRLUME_SOURCE_DIR "/tests/fixtures/" + name);
    }

    /// The same two tones as the MP3 and AAC fixtures.
    static QByteArray aiff()
    {
        constexpr int kRate = 44100;
        constexpr int kFrames = kRate * 3 / 10;
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.writeRawData("FORM", 4);
        out << 46 + 4 * kFrames;
        out.writeRawData("AIFFCOMM", 8);
        out << 18 << qint16{2} << kFrames << qint16{16} << qint16{0x400E} << (quint64{kRate} << 48);
        out.writeRawData("SSND", 4);
        out << 8 + 4 * kFrames << 0 << 0;
        for (double i = 0; i < kFrames; ++i)
            out << qint16(16384 * sine(440, i / kRate)) << qint16(8192 * sine(660, i / kRate));
        return bytes;
    }

    /// The same two tones at 8 kHz, in an MP3 that libsndfile has LAME write: at that rate it is MPEG-2.5,
    /// whose frames begin with ff e3.
    QByteArray mpeg25()
    {
        constexpr int kRate = 8000;
        std::vector<float> samples;
        for (double i = 0; i < kRate * 3 / 10; ++i)
            samples.insert(samples.end(), {float(sine(440, i / kRate) / 2), float(sine(660, i / kRate) / 4)});
        return mp3(samples, kRate, 2);
    }

    static Frames playOut(std::unique_ptr<Decoder> decoder, std::size_t mostFrames = 2 * kOutputRate)
    {
        Frames frames(mostFrames);
        frames.resize(decoder ? Resampler(std::move(decoder)).read(frames) : 0);
        return frames;
    }

    /// The amplitude of one frequency over a tenth of a second around `middle`, by default 0.15 s.
    static double level(const Frames& frames, float Frame::*side, double hertz,
                        std::size_t middle = kOutputRate * 3 / 20)
    {
        constexpr std::size_t kTenth = kOutputRate / 10;
        std::complex<double> sum;
        for (std::size_t i = middle - kTenth / 2; i < middle + kTenth / 2; ++i)
            sum += double{frames.at(i).*side} *
                   std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kOutputRate);
        return 2 * std::abs(sum) / kTenth;
    }

    /// Through libsndfile's own encoder, from interleaved samples.
    QByteArray mp3(const std::vector<float>& samples, int rate, int channels)
    {
        const QString path = folder_.filePath("encoded.mp3");
        SF_INFO format{};
        format.samplerate = rate;
        format.channels = channels;
        format.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &format);
        if (!file) {
            ADD_FAILURE() << "No MP3 encoder: " << sf_strerror(nullptr);
            return {};
        }
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
        sf_close(file);
        return contentOf(path);
    }

    /// The greatest distance from a tone at half scale, away from the two ends.
    static double errorFromTone(const Frames& frames, double hertz)
    {
        constexpr std::size_t kEdge = 100;
        double error = 0;
        for (std::size_t i = kEdge; i + kEdge < frames.size(); ++i)
            error = std::max(error, std::abs(frames[i].left - sine(hertz, double(i) / kOutputRate) / 2));
        return error;
    }

    struct Part {
        QByteArray content;
        double hertz;
    };

    /// The root of the mean square of the difference between `part` and `frames` from `start` on, on the
    /// left.
    static double distance(const Frames& frames, std::ptrdiff_t start, const Frames& part)
    {
        double sum = 0;
        for (std::size_t i = 0; i < part.size(); ++i)
            sum += std::pow(frames.at(start + std::ptrdiff_t(i)).left - part[i].left, 2);
        return std::sqrt(sum / double(part.size()));
    }

    /// Where `part` comes closest to `frames`, from `earliest` to `latest`.
    static std::ptrdiff_t placeOf(const Frames& part, const Frames& frames, std::ptrdiff_t earliest,
                                  std::ptrdiff_t latest)
    {
        latest = std::min(latest, std::ssize(frames) - std::ssize(part));
        std::ptrdiff_t place = earliest;
        double closest = INFINITY;
        for (std::ptrdiff_t at = earliest; at <= latest; ++at) {
            // Most places are told from the best one after a few frames.
            double sum = 0;
            for (std::size_t i = 0; i < part.size() && sum < closest; ++i)
                sum += std::pow(frames.at(at + std::ptrdiff_t(i)).left - part[i].left, 2);
            if (sum < closest) {
                place = at;
                closest = sum;
            }
        }
        return place;
    }

    /// Checks that `first` and `second` joined in one file play one after the other, each whole and at its
    /// own pitch, `second` beginning `gap` frames after the end of `first`.
    void expectJoinedWhole(const Part& first, const Part& second, std::ptrdiff_t gap)
    {
        // A shift by one frame of the input, as where the rate stays, is closer than this.
        constexpr double kNear = 0.1;
        const Frames firstAlone = playOut(openDecoder(save(first.content)));
        const Frames secondAlone = playOut(openDecoder(save(second.content)));
        const Frames frames = playOut(openDecoder(save(first.content + second.content)));
        // Where the rate stays, the two lengths are rounded as one.
        ASSERT_GE(frames.size() + 1, firstAlone.size() + secondAlone.size());
        ASSERT_LE(frames.size(), firstAlone.size() + secondAlone.size() + kMostGap);

        EXPECT_LT(distance(frames, 0, firstAlone), kNear);
        const auto firstEnd = std::ssize(firstAlone);
        const std::ptrdiff_t secondStart = placeOf(secondAlone, frames, firstEnd - 1, firstEnd + kMostGap);
        EXPECT_NEAR(secondStart, firstEnd + gap, 1);
        EXPECT_LT(distance(frames, secondStart, secondAlone), kNear);

        EXPECT_NEAR(level(frames, &Frame::left, first.hertz, firstAlone.size() / 2), 0.5, 0.04);
        const std::size_t secondMiddle = secondStart + secondAlone.size() / 2;
        EXPECT_NEAR(level(frames, &Frame::left, second.hertz, secondMiddle), 0.5, 0.04);
        EXPECT_NEAR(level(frames, &Frame::right, second.hertz, secondMiddle), 0.5, 0.04);
    }

    /// The silence before `part` where it follows a copy of itself, at an unchanged rate.
    std::ptrdiff_t leadIn(const Part& part)
    {
        const Frames alone = playOut(openDecoder(save(part.content)));
        const Frames twice = playOut(openDecoder(save(part.content + part.content)));
        return placeOf(alone, twice, std::ssize(alone) - 1, std::ssize(alone) + kMostGap) - std::ssize(alone);
    }

    std::shared_ptr<Voice> addSteady(float sample, int volume)
    {
        auto voice = std::make_shared<Voice>(volume);
        mixer_.add(voice, openDecoder(save(wav(std::vector(10 * kBlock, sample), kOutputRate))));
        return voice;
    }

    Frames renderBlock()
    {
        Frames block(kBlock);
        mixer_.render(block);
        return block;
    }

    Mixer mixer_;
};

TEST_F(Audio, FormatsAreToldByContent)
{
    const QByteArray paddedTag =
        QByteArray("ID3\4\0\0\0\0\1\0", 10) + QByteArray(128, '\xFF') + QByteArray(99, 0);
    const QByteArray lowRate = mpeg25();
    ASSERT_TRUE(lowRate.startsWith("\xff\xe3"));
    const std::pair<const char*, QByteArray> files[] = {
        {"AIFF", aiff()},
        {"MP3", fixture("tone.mp3")},
        {"MPEG-2.5 MP3", lowRate},
        {"tagged MP3", paddedTag + fixture("tone.mp3")},
#ifdef PAIRLUME_AAC
        {"AAC", fixture("tone.aac")},
        {"tagged AAC", paddedTag + fixture("tone.aac")},
#endif
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const Frames frames = playOut(openDecoder(save(content)));
        ASSERT_NEAR(frames.size(), 0.3 * kOutputRate, 0.01 * kOutputRate);
        EXPECT_NEAR(level(frames, &Frame::left, 440), 0.5, 0.04);
        EXPECT_NEAR(level(frames, &Frame::right, 660), 0.25, 0.02);
        EXPECT_NEAR(level(frames, &Frame::left, 660), 0, 0.02);
    }
}

/// The bit rate of each frame of an MPEG-1 layer III stream at 48 kHz, in kbit/s. At the output's rate, each
/// frame plays for 1152 frames of output.
std::vector<int> bitRatesOf(const QByteArray& mp3)
{
    constexpr std::array kRates = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    std::vector<int> rates;
    for (qsizetype at = 0; at + 4 <= mp3.size();) {
        const auto byte = [&](int i) { return static_cast<unsigned char>(mp3[at + i]); };
        const std::size_t index = byte(2) >> 4;
        if (byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA || (byte(2) & 0x0C) != 0x04 || index == 0 ||
            index >= kRates.size()) {
            ADD_FAILURE() << "No frame at byte " << at;
            return {};
        }
        rates.push_back(kRates.at(index));
        at += 3 * rates.back() + (byte(2) >> 1 & 1); // 144 bytes a frame for each kbit/s, over 48 kHz
    }
    return rates;
}

TEST_F(Audio, Mp3ThatDoesNotStateItsLengthPlaysToItsEnd)
{
    // Frames of several sizes, and no header of any of these kinds to say how many there are.
    const QByteArray content = fixture("variable_rate.mp3");
    for (const char* header : {"Xing", "Info", "VBRI"})
        ASSERT_FALSE(content.contains(header)) << header;
    const std::vector<int> rates = bitRatesOf(content);
    ASSERT_GT(std::set(rates.begin(), rates.end()).size(), 1U);

    constexpr std::size_t kFrameLength = 1152;
    EXPECT_EQ(playOut(openDecoder(save(content))).size(), rates.size() * kFrameLength);

    // Behind more tags than are looked past, it is refused rather than cut short.
    const QByteArray tag = QByteArray("ID3\4\0\0\0\0\0\x10", 10) + QByteArray(16, 0);
    EXPECT_EQ(openDecoder(save(tag.repeated(20) + content)), nullptr);
}

TEST_F(Audio, JoinedMp3PlaysEachPartAtItsOwnRateToItsEnd)
{
    std::vector<float> stereo;
    for (const float sample : tone(440, 0.5, 44100, 0.3))
        stereo.insert(stereo.end(), {sample, sample});
    const Part wide{mp3(stereo, 44100, 2), 440};
    const Part narrow{mp3(tone(1500, 0.5, 22050, 0.3), 22050, 1), 1500};
    // Two recordings joined end to end: the rate and the channels change within the stream. There the second
    // part's header trims nothing of its edges, so it begins after the silence that follows a copy of it.
    for (const auto& [first, second] : {std::pair{wide, narrow}, {narrow, wide}}) {
        SCOPED_TRACE(first.hertz);
        expectJoinedWhole(first, second, leadIn(second));
    }
}

#ifdef PAIRLUME_AAC
TEST_F(Audio, JoinedAacPlaysEachPartAtItsOwnRateToItsEnd)
{
    const Part wide{fixture("wide.aac"), 440};
    const Part narrow{fixture("narrow.aac"), 1500};
    const Part mono{fixture("mono.aac"), 660};
    const Part high{fixture("high.aac"), 900};
    // The rate and the channels change, the channels alone, or the rate alone. Each part is decoded afresh,
    // so it begins right where the last one ends, with nothing lost, as when it is played alone.
    for (const auto& [first, second] :
         {std::pair{wide, narrow}, {narrow, high}, {wide, mono}, {wide, high}, {high, wide}}) {
        SCOPED_TRACE(testing::Message() << first.hertz << " then " << second.hertz);
        expectJoinedWhole(first, second, 0);
    }
}
#endif

TEST_F(Audio, DamagedFilesEndAndStayWithinBounds)
{
    std::mt19937 random(1);
    const std::vector<float> wild = {NAN, INFINITY, -INFINITY, 1e30F, 0, 0};
    for (const QByteArray& intact :
         {wav(wild, 8000), aiff().left(2000), fixture("tone.mp3"), fixture("tone.aac")}) {
        for (int round = 0; round < 100; ++round) {
            QByteArray content = intact;
            const qsizetype span = round % 2 ? content.size() : 60;
            for (int hit = 0; hit < round % 7; ++hit)
                content[qsizetype(random() % span)] = static_cast<char>(random());
            if (round % 5 == 4)
                content.truncate(qsizetype(random() % content.size()));

            constexpr std::size_t kEndless = 5 * kOutputRate;
            const Frames frames = playOut(openDecoder(save(content)), kEndless);
            ASSERT_LT(frames.size(), kEndless);
            ASSERT_TRUE(std::ranges::all_of(frames, [](Frame frame) { return std::abs(frame.left) < 8; }));
        }
    }
}

TEST_F(Audio, ResamplingKeepsTheLengthAndLeavesNoSeam)
{
    for (const int rate : {8000, 22050, 44100, 48000, 96000}) {
        const Frames frames = playOut(openDecoder(save(wav(tone(1000, 0.5, rate, 1), rate))));
        EXPECT_EQ(frames.size(), kOutputRate) << rate;
        EXPECT_LT(errorFromTone(frames, 1000), 0.001) << rate;
    }
}

TEST_F(Audio, UltrasoundDoesNotFoldBackIntoHearing)
{
    const Frames frames = playOut(openDecoder(save(wav(tone(40000, 0.5, 96000, 0.3), 96000))));
    EXPECT_LT(level(frames, &Frame::left, 8000), 0.001);
}

TEST_F(Audio, LoopHasNoGapAndEndsWithItsFile)
{
    const QString path = save(wav(tone(450, 0.5, 22050, 0.1), 22050));
    const Frames frames = playOut(openLoopingDecoder(path), kOutputRate);
    EXPECT_EQ(frames.size(), kOutputRate);
    EXPECT_LT(errorFromTone(frames, 450), 0.001);

    QFile::remove(path);
    EXPECT_TRUE(playOut(openLoopingDecoder(path)).empty());
}

TEST_F(Audio, VolumeAndStopGlide)
{
    const auto voice = addSteady(0.8F, 100);
    EXPECT_NEAR(renderBlock().front().left, 0.8, 1e-4);

    voice->setVolume(50);
    EXPECT_NEAR(renderBlock()[kBlock / 2].left, 0.6, 1e-4);
    EXPECT_NEAR(renderBlock().front().left, 0.4, 1e-4);

    voice->stop();
    EXPECT_NEAR(renderBlock()[kBlock / 2].left, 0.2, 1e-4);
    EXPECT_TRUE(mixer_.isIdle());
}

TEST_F(Audio, CrowdOfSoundsIsLimited)
{
    for (std::size_t i = 0; i < Mixer::kMostVoices; ++i)
        ASSERT_TRUE(addSteady(0.5F, 100)->isPlaying());
    EXPECT_FALSE(addSteady(0.5F, 100)->isPlaying());
    EXPECT_NEAR(renderBlock().back().left, 1, 1e-4);
}

} // namespace
} // namespace platform::audio
