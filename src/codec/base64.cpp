// Base64 kernels: RFC 4648's standard alphabet, '=' padding, and a lenient
// decoder in which every byte outside the alphabet is worth 0.
//
// The vector forms follow the well-known shuffle-and-multiply scheme: three
// bytes are spread over the four 6-bit fields of a 32-bit word with one
// shuffle and two 16-bit multiplies, and the fields become characters by
// adding an offset that a shuffle looks up from the field's range. Decoding
// runs it backwards: the character's high nibble gives the offset back to
// its value, and the nibbles' classes tell the alphabet from the rest,
// which is masked to 0.
#include <immintrin.h>

#include <cstring>

#include "codec/codec.h"
#include "codec/internal.h"

namespace zt::codec {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 64 characters of the alphabet give their values; every other byte,
// '=' and all of 128 and above included, gives 0.
struct Base64Values {
  uint8_t value[256];
  constexpr Base64Values() : value() {
    for (int i = 0; i < 64; ++i)
      value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
  }
};
constexpr Base64Values kValues;

inline uint32_t value_at(const char *in, size_t i) {
  return kValues.value[static_cast<unsigned char>(in[i])];
}

}  // namespace

void base64_encode_scalar(const uint8_t *in, size_t n, char *out) {
  size_t i = 0;
  for (; i + 3 <= n; i += 3, out += 4) {
    const uint32_t v = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = kAlphabet[(v >> 6) & 63];
    out[3] = kAlphabet[v & 63];
  }
  if (n - i == 1) {
    out[0] = kAlphabet[in[i] >> 2];
    out[1] = kAlphabet[(in[i] & 3) << 4];
    out[2] = '=';
    out[3] = '=';
  } else if (n - i == 2) {
    const uint32_t v = uint32_t{in[i]} << 8 | in[i + 1];
    out[0] = kAlphabet[v >> 10];
    out[1] = kAlphabet[(v >> 4) & 63];
    out[2] = kAlphabet[(v << 2) & 63];
    out[3] = '=';
  }
}

void base64_decode_scalar(const char *in, size_t groups, uint8_t *out) {
  for (size_t g = 0; g < groups; ++g, in += 4, out += 3) {
    const uint32_t v =
        value_at(in, 0) << 18 | value_at(in, 1) << 12 | value_at(in, 2) << 6 | value_at(in, 3);
    out[0] = static_cast<uint8_t>(v >> 16);
    out[1] = static_cast<uint8_t>(v >> 8);
    out[2] = static_cast<uint8_t>(v);
  }
}

void base64_decode_tail(const char *in, size_t chars, uint8_t *out) {
  const uint32_t v =
      value_at(in, 0) << 18 | value_at(in, 1) << 12 | (chars > 2 ? value_at(in, 2) << 6 : 0);
  out[0] = static_cast<uint8_t>(v >> 16);
  if (chars > 2) out[1] = static_cast<uint8_t>(v >> 8);
}

// ---- SSSE3: 12 bytes, 16 characters a step ----

namespace {

// Bytes a b c of each group of three as the 32-bit word b a c b, whose
// 16-bit halves hold the fields that the multiplies then move into place.
ZT_TARGET_SSSE3 inline __m128i spread_fields(__m128i in) {
  in = _mm_shuffle_epi8(in, _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10));
  const __m128i t0 = _mm_and_si128(in, _mm_set1_epi32(0x0FC0FC00));
  const __m128i t1 = _mm_mulhi_epu16(t0, _mm_set1_epi32(0x04000040));
  const __m128i t2 = _mm_and_si128(in, _mm_set1_epi32(0x003F03F0));
  const __m128i t3 = _mm_mullo_epi16(t2, _mm_set1_epi32(0x01000010));
  return _mm_or_si128(t1, t3);
}

// Field values 0..63 to characters: the range of a value (0-25, 26-51,
// 52-61, 62, 63) picks the offset to add.
ZT_TARGET_SSSE3 inline __m128i to_characters(__m128i fields) {
  __m128i range = _mm_subs_epu8(fields, _mm_set1_epi8(51));
  const __m128i upper = _mm_cmpgt_epi8(_mm_set1_epi8(26), fields);
  range = _mm_or_si128(range, _mm_and_si128(upper, _mm_set1_epi8(13)));
  const __m128i offsets =
      _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                    '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  return _mm_add_epi8(_mm_shuffle_epi8(offsets, range), fields);
}

// Characters to their values, 0 for every byte outside the alphabet. A
// byte is in the alphabet when the classes of its low and high nibbles
// share no bit.
ZT_TARGET_SSSE3 inline __m128i to_values(__m128i c) {
  const __m128i classes_low = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                            0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
  const __m128i classes_high = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10,
                                             0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
  const __m128i offsets = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i slash = _mm_set1_epi8(0x2F);
  // 0x2F keeps the nibble and clears bit 7, which would zero the lookup.
  const __m128i high = _mm_and_si128(_mm_srli_epi32(c, 4), slash);
  const __m128i low = _mm_and_si128(c, slash);
  const __m128i in_alphabet = _mm_cmpeq_epi8(
      _mm_and_si128(_mm_shuffle_epi8(classes_low, low), _mm_shuffle_epi8(classes_high, high)),
      _mm_setzero_si128());
  // '/' shares its high nibble with '+'; it takes the offset one before.
  const __m128i offset = _mm_shuffle_epi8(offsets, _mm_add_epi8(_mm_cmpeq_epi8(c, slash), high));
  return _mm_and_si128(_mm_add_epi8(c, offset), in_alphabet);
}

// Four 6-bit values a group to three bytes, at the start of each 32-bit
// word's place: 12 bytes in the low 96 bits.
ZT_TARGET_SSSE3 inline __m128i pack_groups(__m128i values) {
  const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
  const __m128i words = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
  return _mm_shuffle_epi8(words,
                          _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

ZT_TARGET_SSSE3 inline void store_12(uint8_t *out, __m128i bytes) {
  _mm_storel_epi64(reinterpret_cast<__m128i *>(out), bytes);
  const uint32_t last = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 8)));
  std::memcpy(out + 8, &last, 4);
}

}  // namespace

ZT_TARGET_SSSE3 void base64_encode_ssse3(const uint8_t *in, size_t n, char *out) {
  size_t i = 0;
  // A step reads 16 bytes and uses 12.
  for (; i + 16 <= n; i += 12, out += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), to_characters(spread_fields(v)));
  }
  base64_encode_scalar(in + i, n - i, out);
}

ZT_TARGET_SSSE3 void base64_decode_ssse3(const char *in, size_t groups, uint8_t *out) {
  size_t g = 0;
  for (; g + 4 <= groups; g += 4, in += 16, out += 12) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    store_12(out, pack_groups(to_values(c)));
  }
  base64_decode_scalar(in, groups - g, out);
}

// ---- AVX2: 24 bytes, 32 characters a step ----

namespace {

// Where each lane's 12 bytes start in it: at 0 in both, or 4 in the low one.
enum LaneStart { kFromZero, kFromFourUp };

ZT_TARGET_AVX2 inline __m256i spread_fields(__m256i in, LaneStart start = kFromZero) {
  const __m256i order =
      start == kFromZero ? _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 1, 0,
                                            2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10)
                         : _mm256_setr_epi8(5, 4, 6, 5, 8, 7, 9, 8, 11, 10, 12, 11, 14, 13, 15, 14,
                                            1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
  in = _mm256_shuffle_epi8(in, order);
  const __m256i t0 = _mm256_and_si256(in, _mm256_set1_epi32(0x0FC0FC00));
  const __m256i t1 = _mm256_mulhi_epu16(t0, _mm256_set1_epi32(0x04000040));
  const __m256i t2 = _mm256_and_si256(in, _mm256_set1_epi32(0x003F03F0));
  const __m256i t3 = _mm256_mullo_epi16(t2, _mm256_set1_epi32(0x01000010));
  return _mm256_or_si256(t1, t3);
}

ZT_TARGET_AVX2 inline __m256i to_characters(__m256i fields) {
  __m256i range = _mm256_subs_epu8(fields, _mm256_set1_epi8(51));
  const __m256i upper = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), fields);
  range = _mm256_or_si256(range, _mm256_and_si256(upper, _mm256_set1_epi8(13)));
  const __m256i offsets = _mm256_broadcastsi128_si256(
      _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                    '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0));
  return _mm256_add_epi8(_mm256_shuffle_epi8(offsets, range), fields);
}

ZT_TARGET_AVX2 inline __m256i to_values(__m256i c) {
  const __m256i classes_low =
      _mm256_broadcastsi128_si256(_mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                                0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A));
  const __m256i classes_high =
      _mm256_broadcastsi128_si256(_mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                                0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10));
  const __m256i offsets = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0));
  const __m256i slash = _mm256_set1_epi8(0x2F);
  const __m256i high = _mm256_and_si256(_mm256_srli_epi32(c, 4), slash);
  const __m256i low = _mm256_and_si256(c, slash);
  const __m256i in_alphabet =
      _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(classes_low, low),
                                         _mm256_shuffle_epi8(classes_high, high)),
                        _mm256_setzero_si256());
  const __m256i offset =
      _mm256_shuffle_epi8(offsets, _mm256_add_epi8(_mm256_cmpeq_epi8(c, slash), high));
  return _mm256_and_si256(_mm256_add_epi8(c, offset), in_alphabet);
}

// Each lane's 12 bytes in its own low 96 bits, the rest 0.
ZT_TARGET_AVX2 inline __m256i pack_lanes(__m256i values) {
  const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
  const __m256i words = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
  return _mm256_shuffle_epi8(
      words, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                              4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

// 24 bytes in the low 192 bits: 12 from each lane, joined.
ZT_TARGET_AVX2 inline __m256i pack_groups(__m256i values) {
  return _mm256_permutevar8x32_epi32(pack_lanes(values), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
}

// The 24 bytes of a step as two stores of 16, the second over the first's
// last four: 4 bytes past the step are written too, which the next step
// writes again.
ZT_TARGET_AVX2 inline void store_24_and_4(uint8_t *out, __m256i lanes) {
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm256_castsi256_si128(lanes));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 12), _mm256_extracti128_si256(lanes, 1));
}

}  // namespace

ZT_TARGET_AVX2 void base64_encode_avx2(const uint8_t *in, size_t n, char *out) {
  size_t i = 0;
  // The first step reads 12 bytes into each lane from two loads of 16
  // (bytes 0..27) and uses 24.
  if (n >= 28) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 12));
    const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), to_characters(spread_fields(v)));
    i = 24;
    out += 32;
  }
  // The later ones load the same bytes at once, from 4 bytes before them
  // (bytes i-4..i+27): the low lane's 12 then sit 4 bytes up, which the
  // shift of its fields takes back.
  for (; i + 28 <= n; i += 24, out += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + i - 4));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
                        to_characters(spread_fields(v, kFromFourUp)));
  }
  base64_encode_ssse3(in + i, n - i, out);
}

ZT_TARGET_AVX2 void base64_decode_avx2(const char *in, size_t groups, uint8_t *out) {
  size_t g = 0;
  // Two steps at a time while two groups follow them, which hold the four
  // bytes the second step writes past its own.
  for (; g + 18 <= groups; g += 16, in += 64, out += 48) {
    const __m256i c0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
    const __m256i c1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 32));
    store_24_and_4(out, pack_lanes(to_values(c0)));
    store_24_and_4(out + 24, pack_lanes(to_values(c1)));
  }
  for (; g + 8 <= groups; g += 8, in += 32, out += 24) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
    const __m256i bytes = pack_groups(to_values(c));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm256_castsi256_si128(bytes));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + 16), _mm256_extracti128_si256(bytes, 1));
  }
  base64_decode_ssse3(in, groups - g, out);
}

// ---- AVX-512 VBMI: 48 bytes, 64 characters a step ----
//
// Encoding: a byte permute lays each group of three as the word b a c b, a
// multishift takes the four 6-bit fields out of it into bytes, and a second
// permute looks each field up in the alphabet. Decoding: a two-table
// permute gives each ASCII character its value (0 outside the alphabet),
// the multiply-adds join four values into three bytes, and a permute packs
// the 48 bytes together.

// GCOVR_EXCL_START: a processor level that the coverage machine lacks;
// where it has the level, the codec tests hold it to the scalar one.
namespace {

// Output byte j of a step comes from byte `from` of the joined words.
struct PackOrder {
  char from[64];
  constexpr PackOrder() : from() {
    for (int j = 0; j < 48; ++j) from[j] = static_cast<char>(4 * (j / 3) + 2 - j % 3);
  }
};
constexpr PackOrder kPackOrder;

// The permutes in their zero-masking forms with every lane kept: GCC 12's
// unmasked forms start from an undefined vector, which -Wmaybe-uninitialized
// takes for a read of one.
constexpr __mmask64 kAll = ~__mmask64{0};

ZT_TARGET_AVX512_VBMI inline __m512i permute(__m512i from, __m512i indices) {
  return _mm512_maskz_permutexvar_epi8(kAll, indices, from);
}

}  // namespace

ZT_TARGET_AVX512_VBMI void base64_encode_avx512_vbmi(const uint8_t *in, size_t n, char *out) {
  const __m512i spread =
      _mm512_setr_epi32(0x01020001, 0x04050304, 0x07080607, 0x0a0b090a, 0x0d0e0c0d, 0x10110f10,
                        0x13141213, 0x16171516, 0x191a1819, 0x1c1d1b1c, 0x1f201e1f, 0x22232122,
                        0x25262425, 0x28292728, 0x2b2c2a2b, 0x2e2f2d2e);
  // The fields of each word start at bits 10, 4, 22 and 16.
  const __m512i shifts = _mm512_set1_epi64(0x3036242a1016040a);
  const __m512i alphabet = _mm512_loadu_si512(kAlphabet);
  size_t i = 0;
  // A step reads 64 bytes and uses 48.
  for (; i + 64 <= n; i += 48, out += 64) {
    const __m512i v = _mm512_loadu_si512(in + i);
    const __m512i fields = _mm512_maskz_multishift_epi64_epi8(kAll, shifts, permute(v, spread));
    _mm512_storeu_si512(out, permute(alphabet, fields));
  }
  base64_encode_avx2(in + i, n - i, out);
}

ZT_TARGET_AVX512_VBMI void base64_decode_avx512_vbmi(const char *in, size_t groups, uint8_t *out) {
  // The values of the 128 ASCII characters, in two tables of 64.
  const __m512i low = _mm512_loadu_si512(kValues.value);
  const __m512i high = _mm512_loadu_si512(kValues.value + 64);
  const __m512i pack = _mm512_loadu_si512(kPackOrder.from);
  size_t g = 0;
  for (; g + 16 <= groups; g += 16, in += 64, out += 48) {
    const __m512i c = _mm512_loadu_si512(in);
    // Bytes of 128 and above are worth 0, as is every ASCII one outside the
    // alphabet.
    const __m512i values = _mm512_maskz_permutex2var_epi8(~_mm512_movepi8_mask(c), low, c, high);
    const __m512i pairs = _mm512_maddubs_epi16(values, _mm512_set1_epi32(0x01400140));
    const __m512i words = _mm512_madd_epi16(pairs, _mm512_set1_epi32(0x00011000));
    _mm512_mask_storeu_epi8(out, (uint64_t{1} << 48) - 1, permute(words, pack));
  }
  base64_decode_avx2(in, groups - g, out);
}
// GCOVR_EXCL_STOP

}  // namespace zt::codec
