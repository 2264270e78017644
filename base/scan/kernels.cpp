// The kernel sets and the choice among them.
#include "scan/internal.h"

namespace zt::scan {

namespace {

// Fills one set of function pointers per instruction-set level and puts the sets in kTable, from
// which the inline wrappers of scan.h take the active level's set and call through it. A level
// need not have kernels of its own for an operation: its entry then names a narrower level's
// function, so one kernel may serve several sets. Narrow and wide entries often name the same
// overloaded function, and the pointer's type picks the overload. The entries must stay in the
// order of the fields of Kernels, as designated initializers require.
constexpr Kernels kScalar{
    .wcslen = wcslen_scalar,
    .wcschr = wcschr_scalar,
    .casecmp = casecmp_scalar<char>,
    .wide_casecmp = casecmp_scalar<zt_wchar>,
    .ascii_case = ascii_case_scalar,
    .search = search_scalar,
    .wide_search = search_scalar,
    .length_up_to = length_up_to_scalar,
    .wide_length_up_to = length_up_to_scalar,
    .occurrences = occurrences_scalar,
    .wide_occurrences = occurrences_scalar,
    .span_without = span_without_scalar,
    .wide_span_without = span_without_scalar,
    .count_unit = count_unit_scalar,
    .wide_count_unit = count_unit_scalar,
    .copy = copy_scalar,
    .expand_unit = expand_unit_scalar,
    .wide_expand_unit = expand_unit_scalar,
};

#if defined(__x86_64__)

// The counted runs' SSE2 kernels take the first vector level; the
// terminated scans have vectors from AVX2 on.
constexpr Kernels kSse2{
    .wcslen = wcslen_scalar,
    .wcschr = wcschr_scalar,
    .casecmp = casecmp_scalar<char>,
    .wide_casecmp = casecmp_scalar<zt_wchar>,
    .ascii_case = ascii_case_scalar,
    .search = search_scalar,
    .wide_search = search_scalar,
    .length_up_to = length_up_to_sse2,
    .wide_length_up_to = length_up_to_sse2,
    .occurrences = occurrences_sse2,
    .wide_occurrences = occurrences_sse2,
    .span_without = span_without_sse2,
    .wide_span_without = span_without_sse2,
    .count_unit = count_unit_sse2,
    .wide_count_unit = count_unit_sse2,
    .copy = copy_scalar,
    .expand_unit = expand_unit_sse2,
    .wide_expand_unit = expand_unit_sse2,
};

// The occurrence, span, count and expansion entries stay with SSE2 here and in the AVX-512 set, so
// a change to one of those kernels shows at all three vector levels. The wide kernels that read
// aligned blocks rely on kernels_for to send odd addresses to the scalar set.
constexpr Kernels kAvx2{
    .wcslen = wcslen_avx2,
    .wcschr = wcschr_avx2,
    .casecmp = casecmp_avx2,
    .wide_casecmp = casecmp_avx2,
    .ascii_case = ascii_case_avx2,
    .search = search_avx2,
    .wide_search = search_avx2,
    .length_up_to = length_up_to_avx2,
    .wide_length_up_to = length_up_to_avx2,
    .occurrences = occurrences_sse2,
    .wide_occurrences = occurrences_sse2,
    .span_without = span_without_sse2,
    .wide_span_without = span_without_sse2,
    .count_unit = count_unit_sse2,
    .wide_count_unit = count_unit_sse2,
    .copy = copy_avx2,
    .expand_unit = expand_unit_sse2,
    .wide_expand_unit = expand_unit_sse2,
};

// AVX-512 serves the comparisons and the search filter; the other scans
// keep their AVX2 and SSE2 kernels.
constexpr Kernels kAvx512{
    .wcslen = wcslen_avx2,
    .wcschr = wcschr_avx2,
    .casecmp = casecmp_avx512,
    .wide_casecmp = casecmp_avx512,
    .ascii_case = ascii_case_avx2,
    .search = search_avx512,
    .wide_search = search_avx512,
    .length_up_to = length_up_to_avx2,
    .wide_length_up_to = length_up_to_avx2,
    .occurrences = occurrences_sse2,
    .wide_occurrences = occurrences_sse2,
    .span_without = span_without_sse2,
    .wide_span_without = span_without_sse2,
    .count_unit = count_unit_sse2,
    .wide_count_unit = count_unit_sse2,
    .copy = copy_avx2,
    .expand_unit = expand_unit_sse2,
    .wide_expand_unit = expand_unit_sse2,
};

#endif

}  // namespace

#if defined(__x86_64__)
// The sets are told apart by position alone, from scalar upwards, so their order matters. The
// extern declaration in scan.h gives this constexpr object external linkage; without it the table
// would be private to this file.
constexpr simd::Table<Kernels> kTable{kScalar, &kSse2, &kAvx2, &kAvx512, nullptr};
#else
// Off x86-64 the vector kernels are not even declared, so the scalar set stands alone.
constexpr simd::Table<Kernels> kTable{kScalar, nullptr, nullptr, nullptr, nullptr};
#endif

}  // namespace zt::scan
