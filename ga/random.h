#pragma once

#include <cstdint>

// A linear congruential source of uniform whole numbers. Its state starts at 0, so every
// start of the program draws the same sequence and the same actions give the same results.
// There is no process-wide source: whoever draws is handed the source to draw from, so that
// runs on several threads each keep their own (the window's one source lives in main).
class TRandomSource {
  public:
    // Advances the state one step and returns a number from 0 to n - 1 (0 when n is 0).
    std::uint16_t Random(std::uint16_t n) { return static_cast<std::uint16_t>(RandomWide(n)); }

    // The same step and the same rule, floor(seed * n / 2^32), for bounds beyond 16 bits.
    std::uint64_t RandomWide(std::uint64_t n);

    // Moves the state on as `steps` draws would, in a number of operations that grows with
    // the logarithm of steps: studies start their runs far apart in the one sequence.
    void Advance(std::uint64_t steps);

    // One step: RandomSeed := RandomSeed * Multiplier + Increment, modulo 2^32.
    static constexpr std::uint32_t Multiplier = 134775813u;  // hexadecimal 8088405
    static constexpr std::uint32_t Increment = 1u;

    std::uint32_t RandomSeed = 0;
};
