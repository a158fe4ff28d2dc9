#include "ga/random.h"

std::uint64_t TRandomSource::RandomWide(std::uint64_t n) {
    RandomSeed = RandomSeed * Multiplier + Increment;  // modulo 2^32 by unsigned wrap-around
    // floor(seed * n / 2^32) without a 96-bit product: split n into its high and low words.
    const std::uint64_t seed = RandomSeed;
    const std::uint64_t high = n >> 32;
    const std::uint64_t low = n & 0xFFFFFFFFu;
    return seed * high + ((seed * low) >> 32);
}

// k steps of x -> a x + c are again such a map, x -> A x + C; the maps for 1, 2, 4, ... steps
// come from squaring, and those of the set bits of `steps` are composed (they commute).
void TRandomSource::Advance(std::uint64_t steps) {
    std::uint32_t powerMultiplier = Multiplier;  // the map of 2^i steps
    std::uint32_t powerIncrement = Increment;
    std::uint32_t multiplier = 1;  // the map of the steps taken so far
    std::uint32_t increment = 0;
    for (; steps != 0; steps >>= 1) {
        if ((steps & 1u) != 0) {
            multiplier *= powerMultiplier;
            increment = increment * powerMultiplier + powerIncrement;
        }
        powerIncrement = powerIncrement * powerMultiplier + powerIncrement;
        powerMultiplier *= powerMultiplier;
    }
    RandomSeed = RandomSeed * multiplier + increment;
}
