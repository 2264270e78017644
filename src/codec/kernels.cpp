// The kernel sets and the choice among them.
#include "codec.h"
#include "internal.h"

namespace zt::codec {

namespace {

constexpr Kernels kScalar{hex_encode_scalar, hex_decode_scalar, base64_encode_scalar,
                          base64_decode_scalar};
constexpr Kernels kSsse3{hex_encode_ssse3, hex_decode_ssse3, base64_encode_ssse3,
                         base64_decode_ssse3};
constexpr Kernels kAvx2{hex_encode_avx2, hex_decode_avx2, base64_encode_avx2, base64_decode_avx2};

}  // namespace

bool supported(Isa isa) {
  __builtin_cpu_init();
  switch (isa) {
    case Isa::kScalar:
      return true;
    case Isa::kSsse3:
      return __builtin_cpu_supports("ssse3");
    case Isa::kAvx2:
      // Also false when the system does not save the AVX registers.
      return __builtin_cpu_supports("avx2");
  }
  return false;
}

const Kernels &kernels(Isa isa) {
  switch (isa) {
    case Isa::kSsse3:
      return kSsse3;
    case Isa::kAvx2:
      return kAvx2;
    case Isa::kScalar:
      break;
  }
  return kScalar;
}

const Kernels &kernels() {
  static const Kernels &best = supported(Isa::kAvx2)    ? kAvx2
                               : supported(Isa::kSsse3) ? kSsse3
                                                        : kScalar;
  return best;
}

}  // namespace zt::codec
