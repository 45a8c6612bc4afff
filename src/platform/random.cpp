#include "platform/random.h"

#include <optional>

namespace platform {
namespace {

std::optional<std::uint32_t> nextSeed;

} // namespace

Random::Random() : Random(nextSeed ? (*nextSeed)++ : std::random_device{}()) {}

void setRandomSeed(std::uint32_t seed)
{
    nextSeed = seed;
}

} // namespace platform
