// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace game {

// The deal's source of chance: reseeded from the clock, then drawn from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A whole number from 0 to n-1, each equally likely; n > 0.
    virtual int below(int n) = 0;
};

// Reseeds from the time of day in milliseconds, so two deals in the same
// millisecond draw the same numbers.
class ClockSeededRandom : public RandomSource {
public:
    using Clock = std::function<std::uint32_t()>;
    explicit ClockSeededRandom(Clock millisecondsOfDay = systemMillisecondsOfDay);

    void reseed() override;
    int below(int n) override;

    static std::uint32_t systemMillisecondsOfDay();

private:
    Clock clock_;
    std::mt19937 engine_;
};

} // namespace game
