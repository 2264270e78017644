// Hexadecimal kernels: two lowercase digits a byte out, either case in.
//
// The vector forms split bytes into nibbles and look their digits up with a
// byte shuffle; decoding maps each character to its value and a validity
// mask by range tests, then joins the nibble pairs with one multiply-add.
#include <immintrin.h>

#include "codec/codec.h"
#include "codec/internal.h"

namespace zt::codec {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// -1 for every byte that is not one of the 22 digit characters.
struct HexValues {
  int8_t value[256];
  constexpr HexValues() : value() {
    for (int c = 0; c < 256; ++c) value[c] = -1;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<int8_t>(d);
    for (int d = 0; d < 6; ++d) {
      value['a' + d] = static_cast<int8_t>(10 + d);
      value['A' + d] = static_cast<int8_t>(10 + d);
    }
  }
};
constexpr HexValues kValues;

}  // namespace

int hex_value(unsigned char c) { return kValues.value[c]; }
char hex_digit(unsigned v) { return kDigits[v & 0xF]; }

void hex_encode_scalar(const uint8_t *in, size_t n, char *out) {
  for (size_t i = 0; i < n; ++i) {
    out[2 * i] = kDigits[in[i] >> 4];
    out[2 * i + 1] = kDigits[in[i] & 0xF];
  }
}

bool hex_decode_scalar(const char *in, size_t n, uint8_t *out) {
  for (size_t i = 0; i < n; ++i) {
    const int high = kValues.value[static_cast<unsigned char>(in[2 * i])];
    const int low = kValues.value[static_cast<unsigned char>(in[2 * i + 1])];
    if ((high | low) < 0) return false;
    out[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return true;
}

// ---- SSSE3: 16 bytes, 32 digits a step ----

namespace {

ZT_TARGET_SSSE3 inline __m128i digits_of(__m128i nibbles) {
  const __m128i digits = _mm_loadu_si128(reinterpret_cast<const __m128i *>(kDigits));
  return _mm_shuffle_epi8(digits, nibbles);
}

// The values of 16 characters, and in `valid` 0xFF where a character is a
// digit. Unsigned range tests: c - '0' <= 9, (c | 0x20) - 'a' <= 5.
ZT_TARGET_SSSE3 inline __m128i values_of(__m128i c, __m128i &valid) {
  const __m128i digit = _mm_sub_epi8(c, _mm_set1_epi8('0'));
  const __m128i is_digit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
  const __m128i letter = _mm_sub_epi8(_mm_or_si128(c, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
  const __m128i is_letter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
  valid = _mm_or_si128(is_digit, is_letter);
  return _mm_or_si128(_mm_and_si128(is_digit, digit),
                      _mm_andnot_si128(is_digit, _mm_add_epi8(letter, _mm_set1_epi8(10))));
}

// Each pair of values (high, low) as the byte high * 16 + low, in 16 bits.
ZT_TARGET_SSSE3 inline __m128i join_pairs(__m128i values) {
  return _mm_maddubs_epi16(values, _mm_set1_epi16(0x0110));
}

}  // namespace

ZT_TARGET_SSSE3 void hex_encode_ssse3(const uint8_t *in, size_t n, char *out) {
  const __m128i low4 = _mm_set1_epi8(0x0F);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    const __m128i high = digits_of(_mm_and_si128(_mm_srli_epi16(v, 4), low4));
    const __m128i low = digits_of(_mm_and_si128(v, low4));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 2 * i), _mm_unpacklo_epi8(high, low));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 2 * i + 16), _mm_unpackhi_epi8(high, low));
  }
  hex_encode_scalar(in + i, n - i, out + 2 * i);
}

ZT_TARGET_SSSE3 bool hex_decode_ssse3(const char *in, size_t n, uint8_t *out) {
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i valid_a, valid_b;
    const __m128i a =
        values_of(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * i)), valid_a);
    const __m128i b =
        values_of(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * i + 16)), valid_b);
    if (_mm_movemask_epi8(_mm_and_si128(valid_a, valid_b)) != 0xFFFF) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i),
                     _mm_packus_epi16(join_pairs(a), join_pairs(b)));
  }
  return hex_decode_scalar(in + 2 * i, n - i, out + i);
}

// ---- AVX2: 32 bytes, 64 digits a step ----

namespace {

ZT_TARGET_AVX2 inline __m256i digits_of(__m256i nibbles) {
  const __m256i digits =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(kDigits)));
  return _mm256_shuffle_epi8(digits, nibbles);
}

ZT_TARGET_AVX2 inline __m256i values_of(__m256i c, __m256i &valid) {
  const __m256i digit = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
  const __m256i is_digit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
  const __m256i letter =
      _mm256_sub_epi8(_mm256_or_si256(c, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
  const __m256i is_letter = _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(5)), letter);
  valid = _mm256_or_si256(is_digit, is_letter);
  return _mm256_blendv_epi8(_mm256_add_epi8(letter, _mm256_set1_epi8(10)), digit, is_digit);
}

ZT_TARGET_AVX2 inline __m256i join_pairs(__m256i values) {
  return _mm256_maddubs_epi16(values, _mm256_set1_epi16(0x0110));
}

}  // namespace

ZT_TARGET_AVX2 void hex_encode_avx2(const uint8_t *in, size_t n, char *out) {
  const __m256i low4 = _mm256_set1_epi8(0x0F);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i));
    const __m256i high = digits_of(_mm256_and_si256(_mm256_srli_epi16(v, 4), low4));
    const __m256i low = digits_of(_mm256_and_si256(v, low4));
    // Unpacking works within each 128-bit lane: bytes 0-7 | 16-23 and
    // 8-15 | 24-31; the lanes are then put back in order.
    const __m256i first = _mm256_unpacklo_epi8(high, low);
    const __m256i second = _mm256_unpackhi_epi8(high, low);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 2 * i),
                        _mm256_permute2x128_si256(first, second, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 2 * i + 32),
                        _mm256_permute2x128_si256(first, second, 0x31));
  }
  hex_encode_scalar(in + i, n - i, out + 2 * i);
}

ZT_TARGET_AVX2 bool hex_decode_avx2(const char *in, size_t n, uint8_t *out) {
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i valid_a, valid_b;
    const __m256i a =
        values_of(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 2 * i)), valid_a);
    const __m256i b =
        values_of(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 2 * i + 32)), valid_b);
    if (_mm256_movemask_epi8(_mm256_and_si256(valid_a, valid_b)) != -1) return false;
    // Packing works within lanes too: a0 b0 | a1 b1, reordered to a0 a1 b0 b1.
    const __m256i packed = _mm256_packus_epi16(join_pairs(a), join_pairs(b));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i),
                        _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  return hex_decode_ssse3(in + 2 * i, n - i, out + i);
}

}  // namespace zt::codec
