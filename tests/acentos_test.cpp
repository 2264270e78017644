// The two accent maps, every value they may meet: the wide one folds Ý ý ÿ,
// the byte one leaves them; neither touches anything else outside the
// accented letters.
#include <string>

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

}  // namespace
}  // namespace zt
