#include "platform/audio/beep.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform::audio {
namespace {

constexpr double kSeconds = 0.16;
constexpr double kAttackSeconds = 0.004;
constexpr double kHertz = 740;
constexpr double kLevel = 0.3;
constexpr double kOctaveShare = 0.2;

float toneAt(double time)
{
    const double phase = 2 * std::numbers::pi * kHertz * time;
    const double envelope = (1 - std::exp(-time / kAttackSeconds)) * std::pow(1 - time / kSeconds, 2);
    return static_cast<float>(kLevel * envelope * (std::sin(phase) + kOctaveShare * std::sin(2 * phase)));
}

class Beep final : public Decoder {
public:
    Beep()
    {
        for (int i = 0; i < kSeconds * kOutputRate; ++i) {
            const float sample = toneAt(static_cast<double>(i) / kOutputRate);
            tone_.frames.push_back({sample, sample});
        }
    }

    Chunk read() override { return std::exchange(tone_, {}); }

private:
    Chunk tone_;
};

} // namespace

std::unique_ptr<Decoder> openBeep()
{
    return std::make_unique<Beep>();
}

} // namespace platform::audio
