// The kernel sets and the choice among them.
#include "codec/codec.h"
#include "codec/internal.h"

namespace zt::codec {

namespace {

constexpr Kernels kScalar{hex_encode_scalar, hex_decode_scalar, base64_encode_scalar,
                          base64_decode_scalar};
constexpr Kernels kSsse3{hex_encode_ssse3, hex_decode_ssse3, base64_encode_ssse3,
                         base64_decode_ssse3};
constexpr Kernels kAvx2{hex_encode_avx2, hex_decode_avx2, base64_encode_avx2, base64_decode_avx2};
// The byte permutes make Base64 a lookup of 64 lanes at a time; the
// hexadecimal kernels keep their AVX2 forms.
constexpr Kernels kAvx512Vbmi{hex_encode_avx2, hex_decode_avx2, base64_encode_avx512_vbmi,
                              base64_decode_avx512_vbmi};

constexpr simd::Table<Kernels> kTable{kScalar, &kSsse3, &kAvx2, nullptr, &kAvx512Vbmi};

}  // namespace

const Kernels &kernels(simd::Level level) { return kTable.at(level); }

const Kernels &kernels() { return kTable(); }

}  // namespace zt::codec
