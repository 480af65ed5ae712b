// The choice of vector unit for the per-sample loops.
#pragma once

// Where the processor has wider vector units, a loop marked with this gets
// a copy of its own that uses them, chosen when the program is loaded; the
// results are the same, since there is no contraction into fused
// multiply-adds.
//
// The loader chooses through an indirect function (ifunc), which only ELF
// systems have. Elsewhere (the Windows build) the loops have the one copy
// for every x86-64 processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__ELF__)
#define HSL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define HSL_VECTOR_CLONES
#endif
