#include "ga/random.h"

std::uint64_t TRandomSource::RandomWide(std::uint64_t n) {
    RandomSeed = RandomSeed * 134775813u + 1u;  // modulo 2^32 by unsigned wrap-around
    // floor(seed * n / 2^32) without a 96-bit product: split n into its high and low words.
    const std::uint64_t seed = RandomSeed;
    const std::uint64_t high = n >> 32;
    const std::uint64_t low = n & 0xFFFFFFFFu;
    return seed * high + ((seed * low) >> 32);
}
