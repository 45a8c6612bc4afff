#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    /// Seeded by the system, or by `setRandomSeed`.
    Random();
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

    template <class List>
    auto oneOf(const List& list)
    {
        return *anyIn(list);
    }

    /// Removes the element that it gives.
    template <class List>
    auto takeFrom(List& list)
    {
        const auto position = anyIn(list);
        auto element = *position;
        list.erase(position);
        return element;
    }

private:
    template <class List>
    auto anyIn(const List& list)
    {
        return list.begin() + between(0, static_cast<int>(list.size()) - 1);
    }

    std::mt19937 engine_;
};

/// From now on every run makes the same draws.
void setRandomSeed(std::uint32_t seed);

} // namespace platform
