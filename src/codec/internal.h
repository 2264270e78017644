// The kernels of each instruction set, as the dispatch table sees them.
// Vector functions carry their instruction set's target attribute
// (base/simd).
#ifndef ZT_CODEC_INTERNAL_H
#define ZT_CODEC_INTERNAL_H

#include <cstddef>
#include <cstdint>

#include "simd/simd.h"

namespace zt::codec {

void hex_encode_scalar(const uint8_t *in, size_t n, char *out);
void hex_encode_ssse3(const uint8_t *in, size_t n, char *out);
void hex_encode_avx2(const uint8_t *in, size_t n, char *out);
bool hex_decode_scalar(const char *in, size_t n, uint8_t *out);
bool hex_decode_ssse3(const char *in, size_t n, uint8_t *out);
bool hex_decode_avx2(const char *in, size_t n, uint8_t *out);

void base64_encode_scalar(const uint8_t *in, size_t n, char *out);
void base64_encode_ssse3(const uint8_t *in, size_t n, char *out);
void base64_encode_avx2(const uint8_t *in, size_t n, char *out);
void base64_encode_avx512_vbmi(const uint8_t *in, size_t n, char *out);
void base64_decode_scalar(const char *in, size_t groups, uint8_t *out);
void base64_decode_ssse3(const char *in, size_t groups, uint8_t *out);
void base64_decode_avx2(const char *in, size_t groups, uint8_t *out);
void base64_decode_avx512_vbmi(const char *in, size_t groups, uint8_t *out);

}  // namespace zt::codec

#endif
