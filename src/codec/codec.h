// Hexadecimal and Base64 kernels over raw memory: no checks, no blocks. The
// zetostrhex entries check, size and own every buffer; a kernel reads and
// writes exactly the bytes its contract names, never one more, so that
// vector loads stay inside the caller's input.
//
// Each operation has a scalar form, the reference, and vector forms for
// SSSE3, AVX2 and (Base64) AVX-512 VBMI that agree with it byte for byte.
// `kernels()` gives the set of the active level of base/simd: the widest
// the processor runs.
#ifndef ZT_CODEC_CODEC_H
#define ZT_CODEC_CODEC_H

#include <cstddef>
#include <cstdint>

#include "simd/simd.h"

namespace zt::codec {

struct Kernels {
  // Writes the 2n lowercase digits of in[0, n) to out, high digit first.
  void (*hex_encode)(const uint8_t *in, size_t n, char *out);
  // Reads the 2n digits in[0, 2n) (either case) into out[0, n); false as
  // soon as a character is not a hexadecimal digit (out then holds
  // unspecified bytes).
  bool (*hex_decode)(const char *in, size_t n, uint8_t *out);
  // Writes the 4 * ceil(n / 3) characters of the Base64 text of in[0, n),
  // padded with '='.
  void (*base64_encode)(const uint8_t *in, size_t n, char *out);
  // Decodes the `groups` groups of four characters in[0, 4 * groups) into
  // out[0, 3 * groups). Lenient: a byte outside the alphabet, '=' included,
  // is worth 0.
  void (*base64_decode)(const char *in, size_t groups, uint8_t *out);
};

// The kernels of one level (the AVX2 set for AVX-512 without VBMI);
// `level` must be supported (simd::supported).
const Kernels &kernels(simd::Level level);
// The kernels of the active level.
const Kernels &kernels();

// The value of a hexadecimal digit (0 to 15), or -1 for any other byte.
int hex_value(unsigned char c);
// The lowercase digit of a value from 0 to 15.
char hex_digit(unsigned v);

// Decodes an incomplete last group of 2 or 3 characters into 1 or 2 bytes,
// by the same lenient table.
void base64_decode_tail(const char *in, size_t chars, uint8_t *out);

}  // namespace zt::codec

#endif
