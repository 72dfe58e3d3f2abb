// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <QTime>

namespace game {

// Draws numbers from a Mersenne Twister engine seeded by the clock passed in, so a fixed clock
// gives a repeatable sequence after each reseed.
ClockSeededRandom::ClockSeededRandom(Clock millisecondsOfDay) : clock_(std::move(millisecondsOfDay))
{
    reseed();
}

std::uint32_t ClockSeededRandom::systemMillisecondsOfDay()
{
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

void ClockSeededRandom::reseed()
{
    engine_.seed(clock_());
}

int ClockSeededRandom::below(int n)
{
    // The distribution includes both its bounds, hence n - 1.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace game
