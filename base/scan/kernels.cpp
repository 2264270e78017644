// The kernel sets and the choice among them.
#include "scan/internal.h"

namespace zt::scan {

namespace {

constexpr Kernels kScalar{
    wcslen_scalar,       wcschr_scalar,      casecmp_scalar<char>, casecmp_scalar<zt_wchar>,
    ascii_case_scalar,   search_scalar,      search_scalar,        length_up_to_scalar,
    length_up_to_scalar, occurrences_scalar, occurrences_scalar,   span_without_scalar,
    span_without_scalar, expand_unit_scalar, expand_unit_scalar,
};

#if defined(__x86_64__)

// The counted runs' SSE2 kernels take the first vector level; the
// terminated scans have vectors from AVX2 on.
constexpr Kernels kSse2{
    wcslen_scalar,     wcschr_scalar,    casecmp_scalar<char>, casecmp_scalar<zt_wchar>,
    ascii_case_scalar, search_scalar,    search_scalar,        length_up_to_sse2,
    length_up_to_sse2, occurrences_sse2, occurrences_sse2,     span_without_sse2,
    span_without_sse2, expand_unit_sse2, expand_unit_sse2,
};

constexpr Kernels kAvx2{
    wcslen_avx2,      wcschr_avx2,       casecmp_avx2,      casecmp_avx2,      ascii_case_avx2,
    search_avx2,      search_avx2,       length_up_to_sse2, length_up_to_avx2, occurrences_sse2,
    occurrences_sse2, span_without_sse2, span_without_sse2, expand_unit_sse2,  expand_unit_sse2,
};

// AVX-512 serves the comparisons and the search filter; the other scans
// keep their AVX2 and SSE2 kernels.
constexpr Kernels kAvx512{
    wcslen_avx2,      wcschr_avx2,       casecmp_avx512,    casecmp_avx512,    ascii_case_avx2,
    search_avx512,    search_avx512,     length_up_to_sse2, length_up_to_avx2, occurrences_sse2,
    occurrences_sse2, span_without_sse2, span_without_sse2, expand_unit_sse2,  expand_unit_sse2,
};

#endif

}  // namespace

#if defined(__x86_64__)
constexpr simd::Table<Kernels> kTable{kScalar, &kSse2, &kAvx2, &kAvx512, nullptr};
#else
constexpr simd::Table<Kernels> kTable{kScalar, nullptr, nullptr, nullptr, nullptr};
#endif

}  // namespace zt::scan
