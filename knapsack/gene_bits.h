#pragma once

#include <cstdint>

#include "ga/individual.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Genes 1 to n of an individual as bits, gene i as bit i - 1: Ones where the gene is exactly 1
// (the items a selection packs) and Others where it is neither 0 nor 1; genes after n are not
// read. The engine's individuals hold only 0 and 1, so a record of every individual in a study
// makes its key with this and checks Others for 0.
struct TGeneBits {
    std::uint64_t Ones = 0;
    std::uint64_t Others = 0;
};

inline TGeneBits GeneBitsOf(const TIndividual& individual, int n) {
    const std::uint64_t used = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    TGeneBits bits;
#if defined(__SSE2__)
    // Sixteen genes at a time, each byte compared at once: genes 1-16, 17-32, 33-48 and 35-50
    // (the last load ends at gene 50 and repeats 35-48, which is harmless under OR).
    static_assert(MaxGeneCount == 50, "the loads cover genes 1 to 50 exactly");
    const __m128i one = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
    constexpr int Offsets[] = {0, 16, 32, 34};
    for (const int offset : Offsets) {
        const __m128i genes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(individual.Genes.data() + offset));
        const auto ones = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(genes, one)));
        const auto zeros =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(genes, zero)));
        bits.Ones |= std::uint64_t{ones} << offset;
        bits.Others |= std::uint64_t{~(ones | zeros) & 0xFFFFu} << offset;
    }
#else
    for (int i = 0; i < MaxGeneCount; ++i) {
        const unsigned gene = individual.Genes[static_cast<std::size_t>(i)];
        bits.Ones |= std::uint64_t{gene == 1} << i;
        bits.Others |= std::uint64_t{gene > 1} << i;
    }
#endif
    bits.Ones &= used;
    bits.Others &= used;
    return bits;
}
