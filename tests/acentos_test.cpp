// The two accent maps, every value they may meet: the wide one folds Ý ý ÿ,
// the byte one leaves them; neither touches anything else outside the
// accented letters.
#include <algorithm>
#include <string>
#include <vector>

#include "comun/acentos.h"
#include "gtest/gtest.h"

namespace zt {
namespace {

// The wide map's base letters for 0xC0-0xFF; '.' keeps the character.
const std::string kWideBases =
    "AAAAAA.CEEEEIIII"
    ".NOOOOO..UUUUY.."
    "aaaaaa.ceeeeiiii"
    ".nooooo..uuuuy.y";

TEST(Acentos, BothMapsOverEveryValue) {
  for (unsigned v = 0; v <= 0x1FF; ++v) {
    SCOPED_TRACE("value " + std::to_string(v));
    zt_wchar wide = static_cast<zt_wchar>(v);
    if (v >= 0xC0 && v <= 0xFF && kWideBases[v - 0xC0] != '.')
      wide = static_cast<zt_wchar>(kWideBases[v - 0xC0]);
    EXPECT_EQ(accent_base(static_cast<zt_wchar>(v)), wide);
    if (v > 0xFF) continue;
    const bool byte_keeps = v == 0xDD || v == 0xFD || v == 0xFF;
    const char byte = byte_keeps ? static_cast<char>(v) : static_cast<char>(wide);
    EXPECT_EQ(accent_base(static_cast<char>(v)), byte);
  }
  EXPECT_EQ(accent_base(ZT_W('\uFFFF')), ZT_W('\uFFFF'));
}

// The run form gives the one-unit map for every unit, whatever the run's
// length and its place among the sixteen-unit steps, into a buffer and in
// place, at each vector level this processor has.
TEST(Acentos, RunsMapAsTheOneUnitMap) {
  std::vector<zt_wchar> todas;
  for (unsigned v = 1; v <= 0xFFFF; ++v) todas.push_back(static_cast<zt_wchar>(v));
  std::vector<zt_wchar> esperado(todas.size());
  for (size_t i = 0; i < todas.size(); ++i) esperado[i] = accent_base(todas[i]);
  for (simd::Level level : {simd::Level::kScalar, simd::Level::kSsse3}) {
    if (!simd::supported(level)) continue;
    SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)));
    simd::limit(level);
    std::vector<zt_wchar> salida(todas.size());
    fold_accents(todas.data(), todas.size(), salida.data());
    EXPECT_EQ(salida, esperado);
    for (size_t inicio = 0xB0; inicio < 0xB0 + 17; ++inicio) {
      for (size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{90}}) {
        std::vector<zt_wchar> trozo(todas.begin() + inicio, todas.begin() + inicio + n);
        fold_accents(trozo.data(), n, trozo.data());
        EXPECT_TRUE(std::equal(trozo.begin(), trozo.end(), esperado.begin() + inicio))
            << inicio << " " << n;
      }
    }
  }
  simd::limit(simd::kWidest);
#if defined(__x86_64__)
  EXPECT_NE(accents::kernels(simd::Level::kSsse3).fold,
            accents::kernels(simd::Level::kScalar).fold);
#endif
}

}  // namespace
}  // namespace zt
