#include "platform/audio/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::audio {
namespace {

constexpr int kLobes = 12;
constexpr int kStepsPerLobe = 256;

/// A sinc under a Blackman window.
float windowedSinc(double distance)
{
    const double angle = std::numbers::pi * distance;
    const double window = 0.42 + 0.5 * std::cos(angle / kLobes) + 0.08 * std::cos(2 * angle / kLobes);
    return distance == 0 ? 1 : static_cast<float>(window * std::sin(angle) / angle);
}

/// `windowedSinc`, fast enough for dozens of sounds at a time.
class Kernel {
public:
    Kernel()
    {
        for (std::size_t step = 0; step < table_.size(); ++step)
            table_[step] = windowedSinc(static_cast<double>(step) / kStepsPerLobe);
    }

    float operator()(float distance) const
    {
        const float place = std::abs(distance) * kStepsPerLobe;
        const int step = static_cast<int>(place);
        if (step >= kSteps)
            return 0;
        return table_[step] + (table_[step + 1] - table_[step]) * (place - static_cast<float>(step));
    }

private:
    static constexpr int kSteps = kLobes * kStepsPerLobe;
    std::array<float, kSteps + 1> table_{};
};

} // namespace

Resampler::Resampler(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder))
{
    begin(decoder_->read());
}

std::size_t Resampler::read(std::span<Frame> output)
{
    for (std::size_t written = 0; written < output.size(); ++written) {
        decodeAhead();
        if (index_ >= std::ssize(input_) && !next_.frames.empty()) {
            begin(std::exchange(next_, {}));
            decodeAhead();
        }
        if (index_ >= std::ssize(input_))
            return written;
        output[written] = interpolate();
        advance();
    }
    return output.size();
}

void Resampler::begin(Chunk chunk)
{
    input_ = std::move(chunk.frames);
    rate_ = chunk.rate;
    bandwidth_ = std::min(1.0F, kOutputRate / static_cast<float>(rate_));
    reach_ = static_cast<std::ptrdiff_t>(std::ceil(kLobes / bandwidth_));
    index_ = 0;
    remainder_ = 0;
}

void Resampler::decodeAhead()
{
    while (decoder_ && next_.frames.empty() && index_ + reach_ >= std::ssize(input_)) {
        const std::ptrdiff_t spent = std::max<std::ptrdiff_t>(index_ - reach_, 0);
        input_.erase(input_.begin(), input_.begin() + spent);
        index_ -= spent;

        Chunk chunk = decoder_->read();
        if (chunk.frames.empty())
            decoder_.reset();
        else if (chunk.rate != rate_)
            next_ = std::move(chunk);
        else
            input_.insert(input_.end(), chunk.frames.begin(), chunk.frames.end());
    }
}

void Resampler::advance()
{
    remainder_ += rate_;
    index_ += remainder_ / kOutputRate;
    remainder_ %= kOutputRate;
}

Frame Resampler::interpolate() const
{
    static const Kernel kernel;
    const float fraction = static_cast<float>(remainder_) / kOutputRate;
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(index_ + 1 - reach_, 0);
    const std::ptrdiff_t last = std::min(index_ + reach_, std::ssize(input_) - 1);
    Frame sum;
    for (std::ptrdiff_t i = first; i <= last; ++i)
        sum += input_[i] * kernel((static_cast<float>(i - index_) - fraction) * bandwidth_);
    return sum * bandwidth_;
}

} // namespace platform::audio
