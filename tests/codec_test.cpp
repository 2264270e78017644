// The hexadecimal and Base64 kernels: every vector form against the scalar
// one, at every length up to a few vector widths and around each width, on
// every byte value. Inputs and outputs sit in blocks of exactly their size,
// so that under AddressSanitizer a load or store past either end fails.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "codec/codec.h"
#include "simd/simd.h"

namespace zt::test {
namespace {

using codec::Kernels;
using simd::Level;

// A heap block of exactly n bytes (ASan marks the bytes around it).
struct Exact {
  explicit Exact(size_t n, uint8_t fill = 0) : n(n), p(new uint8_t[n]) {
    std::fill(p.get(), p.get() + n, fill);
  }
  explicit Exact(const std::string &s) : Exact(s.size()) {
    if (n) std::memcpy(p.get(), s.data(), n);
  }
  uint8_t *bytes() { return p.get(); }
  char *chars() { return reinterpret_cast<char *>(p.get()); }
  std::string str() const { return std::string(reinterpret_cast<const char *>(p.get()), n); }
  size_t n;
  std::unique_ptr<uint8_t[]> p;
};

// Lengths 0..100, then around every multiple of the steps (12, 16, 24, 28,
// 32, 64 bytes or characters) up to a few hundred, and one long run.
std::vector<size_t> lengths() {
  std::vector<size_t> out;
  for (size_t n = 0; n <= 100; ++n) out.push_back(n);
  for (size_t n = 101; n <= 400; ++n)
    for (size_t step : {12, 16, 24, 28, 32, 64})
      if (n % step <= 1 || n % step == step - 1) {
        out.push_back(n);
        break;
      }
  out.push_back(4099);
  return out;
}

std::string random_bytes(std::mt19937 &rng, size_t n) {
  std::string s(n, '\0');
  for (char &c : s) c = static_cast<char>(rng());
  return s;
}

// Runs on each vector level that this processor has.
class Kernel : public ::testing::TestWithParam<Level> {
 protected:
  const Kernels &vector() const { return codec::kernels(GetParam()); }
  const Kernels &scalar() const { return codec::kernels(Level::kScalar); }
};

TEST_P(Kernel, HexEncodeAgreesWithScalar) {
  std::mt19937 rng(1);
  for (size_t n : lengths()) {
    SCOPED_TRACE(n);
    Exact in(random_bytes(rng, n));
    Exact want(2 * n), got(2 * n);
    scalar().hex_encode(in.bytes(), n, want.chars());
    vector().hex_encode(in.bytes(), n, got.chars());
    ASSERT_EQ(got.str(), want.str());
  }
}

TEST_P(Kernel, HexDecodeAgreesWithScalar) {
  std::mt19937 rng(2);
  const char digits[] = "0123456789abcdefABCDEF";
  for (size_t n : lengths()) {
    SCOPED_TRACE(n);
    std::string text(2 * n, '0');
    for (char &c : text) c = digits[rng() % 22];
    Exact in(text), want(n), got(n);
    ASSERT_TRUE(scalar().hex_decode(in.chars(), n, want.bytes()));
    ASSERT_TRUE(vector().hex_decode(in.chars(), n, got.bytes()));
    ASSERT_EQ(got.str(), want.str());
  }
}

TEST_P(Kernel, HexDecodeTellsEveryByteValueAtEveryPosition) {
  // 80 bytes: two AVX2 steps, one SSSE3 step and a scalar tail.
  const size_t n = 80;
  for (size_t pos = 0; pos < 2 * n; ++pos) {
    for (int c = 0; c < 256; ++c) {
      Exact in(std::string(2 * n, 'a')), out(n);
      in.chars()[pos] = static_cast<char>(c);
      const bool digit = codec::hex_value(static_cast<unsigned char>(c)) >= 0;
      ASSERT_EQ(vector().hex_decode(in.chars(), n, out.bytes()), digit) << pos << " " << c;
      if (digit) {
        Exact want(n);
        scalar().hex_decode(in.chars(), n, want.bytes());
        ASSERT_EQ(out.str(), want.str());
      }
    }
  }
}

TEST_P(Kernel, Base64EncodeAgreesWithScalar) {
  std::mt19937 rng(3);
  for (size_t n : lengths()) {
    SCOPED_TRACE(n);
    Exact in(random_bytes(rng, n));
    const size_t len = (n + 2) / 3 * 4;
    Exact want(len), got(len);
    scalar().base64_encode(in.bytes(), n, want.chars());
    vector().base64_encode(in.bytes(), n, got.chars());
    ASSERT_EQ(got.str(), want.str());
  }
}

TEST_P(Kernel, Base64DecodeAgreesWithScalarOnAnyBytes) {
  std::mt19937 rng(4);
  for (size_t n : lengths()) {
    const size_t groups = n / 4;
    SCOPED_TRACE(groups);
    Exact in(random_bytes(rng, 4 * groups)), want(3 * groups), got(3 * groups);
    scalar().base64_decode(in.chars(), groups, want.bytes());
    vector().base64_decode(in.chars(), groups, got.bytes());
    ASSERT_EQ(got.str(), want.str());
  }
}

TEST_P(Kernel, Base64DecodeGivesEveryByteValueItsWorthAtEveryPosition) {
  const size_t groups = 20;  // 80 characters: both vector steps and a tail
  for (size_t pos = 0; pos < 4 * groups; ++pos) {
    for (int c = 0; c < 256; ++c) {
      Exact in(std::string(4 * groups, 'Q')), want(3 * groups), got(3 * groups);
      in.chars()[pos] = static_cast<char>(c);
      scalar().base64_decode(in.chars(), groups, want.bytes());
      vector().base64_decode(in.chars(), groups, got.bytes());
      ASSERT_EQ(got.str(), want.str()) << pos << " " << c;
    }
  }
}

TEST_P(Kernel, Base64DecodeWritesNoBytePastItsGroups) {
  // The output block goes on past the decoded bytes; what follows them
  // keeps its fill, across the lengths where the vector steps hand over.
  std::mt19937 rng(7);
  for (size_t groups = 0; groups <= 80; ++groups) {
    SCOPED_TRACE(groups);
    Exact in(random_bytes(rng, 4 * groups)), want(3 * groups + 8, 0xA5), got(3 * groups + 8, 0xA5);
    scalar().base64_decode(in.chars(), groups, want.bytes());
    vector().base64_decode(in.chars(), groups, got.bytes());
    ASSERT_EQ(got.str(), want.str());
    ASSERT_EQ(got.str().substr(3 * groups), std::string(8, '\xA5'));
  }
}

TEST_P(Kernel, RoundTripsThroughBothCodecs) {
  std::mt19937 rng(5);
  for (size_t n = 0; n < 300; n += 3) {
    const std::string bytes = random_bytes(rng, n);
    Exact in(bytes), b64(n / 3 * 4), back(n), hex(2 * n), back_hex(n);
    vector().base64_encode(in.bytes(), n, b64.chars());
    vector().base64_decode(b64.chars(), n / 3, back.bytes());
    EXPECT_EQ(back.str(), bytes);
    vector().hex_encode(in.bytes(), n, hex.chars());
    EXPECT_TRUE(vector().hex_decode(hex.chars(), n, back_hex.bytes()));
    EXPECT_EQ(back_hex.str(), bytes);
  }
}

TEST_P(Kernel, LongRunsAgreeWithScalarAtUnalignedStarts) {
  // Outputs that start 4 bytes and 1 byte past an aligned address, over
  // runs of many vector steps.
  const size_t n = (size_t{1} << 18) + 5;
  std::mt19937 rng(6);
  Exact in(random_bytes(rng, 3 * n));
  for (size_t offset : {4, 1}) {
    SCOPED_TRACE(offset);
    {
      Exact want(2 * n + offset), got(2 * n + offset);
      scalar().hex_encode(in.bytes(), n, want.chars() + offset);
      vector().hex_encode(in.bytes(), n, got.chars() + offset);
      ASSERT_EQ(got.str(), want.str());
      Exact back(n + offset);
      ASSERT_TRUE(vector().hex_decode(want.chars() + offset, n, back.bytes() + offset));
      ASSERT_EQ(back.str().substr(offset), in.str().substr(0, n));
    }
    {
      const size_t bytes = 3 * n, len = bytes / 3 * 4;
      Exact want(len + offset), got(len + offset);
      scalar().base64_encode(in.bytes(), bytes, want.chars() + offset);
      vector().base64_encode(in.bytes(), bytes, got.chars() + offset);
      ASSERT_EQ(got.str(), want.str());
      Exact want_back(bytes + offset), got_back(bytes + offset);
      // Any bytes decode: the encoder's text, with some outside the alphabet.
      for (size_t i = 0; i < len; i += 4099) want.chars()[offset + i] = '\xF0';
      scalar().base64_decode(want.chars() + offset, n, want_back.bytes() + offset);
      vector().base64_decode(want.chars() + offset, n, got_back.bytes() + offset);
      ASSERT_EQ(got_back.str(), want_back.str());
    }
  }
  // A bad digit early in the run and another near its end.
  std::string text(2 * n, 'a');
  for (size_t bad : {size_t{70}, 2 * n - 200}) {
    text[bad] = 'g';
    Exact t(text), out(n + 4);
    EXPECT_FALSE(vector().hex_decode(t.chars(), n, out.bytes() + 4)) << bad;
    text[bad] = 'a';
  }
}

// The levels with vector kernels of their own that this processor runs.
std::vector<Level> vector_levels_here() {
  std::vector<Level> levels;
  for (Level level : {Level::kSsse3, Level::kAvx2, Level::kAvx512Vbmi})
    if (simd::supported(level)) levels.push_back(level);
  return levels;
}

std::string level_name(const ::testing::TestParamInfo<Level> &info) {
  return info.param == Level::kSsse3 ? "Ssse3" : info.param == Level::kAvx2 ? "Avx2" : "Avx512Vbmi";
}

INSTANTIATE_TEST_SUITE_P(Vectores, Kernel, ::testing::ValuesIn(vector_levels_here()), level_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Kernel);

TEST(Kernels, ScalarTablesAreTheAlphabets) {
  const Kernels &k = codec::kernels(Level::kScalar);
  std::string every(256, '\0');
  for (int i = 0; i < 256; ++i) every[i] = static_cast<char>(i);
  Exact in(every), hex(512);
  k.hex_encode(in.bytes(), 256, hex.chars());
  std::string want;
  for (int i = 0; i < 256; ++i) {
    want += "0123456789abcdef"[i >> 4];
    want += "0123456789abcdef"[i & 15];
  }
  EXPECT_EQ(hex.str(), want);
  // Three bytes of 0x00 0x10 0x83 ... give each of the 64 values in turn.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int c = 0; c < 256; ++c) {
    Exact group(std::string(3, 'A') + static_cast<char>(c)), out(3);
    k.base64_decode(group.chars(), 1, out.bytes());
    const size_t value = alphabet.find(static_cast<char>(c));
    EXPECT_EQ(out.bytes()[2], value == std::string::npos ? 0 : value) << c;
  }
}

// The active level's set, and below each vector level the set of the
// level beneath it: a lowered ceiling gives the narrower kernels.
TEST(Kernels, TheChoiceFollowsTheActiveLevel) {
  EXPECT_EQ(codec::kernels().base64_encode, codec::kernels(simd::best()).base64_encode);
  const Level narrower[] = {Level::kScalar, Level::kScalar, Level::kSsse3, Level::kAvx2,
                            Level::kAvx512};
  for (Level level : vector_levels_here()) {
    simd::limit(level);
    EXPECT_EQ(codec::kernels().base64_decode, codec::kernels(level).base64_decode);
    simd::limit(narrower[static_cast<int>(level)]);
    EXPECT_NE(codec::kernels().base64_decode, codec::kernels(level).base64_decode);
    simd::limit(simd::kWidest);
  }
}

}  // namespace
}  // namespace zt::test
