// Code-page conversions: MultiByteToWideChar, WideCharToMultiByte, CharToOemA
// and OemToCharA over the ANSI code page 1252, the OEM code page 850 and
// UTF-8. The single-byte pages are read from ICU's converters once, into
// tables, and corrected where Windows answers differently.
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <span>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace zt::platform {

namespace {

using detail::fail;
using detail::icu_result;

struct EncodeEntry {
  zt_wchar unit;
  unsigned char byte;
};

// A single-byte code page as Windows has it: every byte decodes to one code
// unit, and the same 256 pairs, sorted by unit, encode.
struct SingleBytePage {
  bool ready = false;
  std::array<zt_wchar, 256> decode{};
  std::array<EncodeEntry, 256> encode{};

  bool find(zt_wchar unit, unsigned char &byte) const {
    const auto it = std::lower_bound(encode.begin(), encode.end(), unit,
                                     [](const EncodeEntry &e, zt_wchar u) { return e.unit < u; });
    if (it == encode.end() || it->unit != unit) {
      return false;
    }
    byte = it->byte;
    return true;
  }
};

// Bytes 00..7F are ASCII in both pages, as Windows has them. ICU's ibm-850
// follows IBM's control layout instead (1A, 1C and 7F rotated), so ICU is
// asked only about 80..FF. A byte that ICU leaves undefined decodes to the
// control code unit of the same value, as Windows does with 81 8D 8F 90 9D
// of 1252 (some ICU versions leave those undefined in windows-1252).
SingleBytePage load_page(const char *icu_name) {
  SingleBytePage page;
  UErrorCode err = U_ZERO_ERROR;
  UConverter *conv = ucnv_open(icu_name, &err);
  if (U_FAILURE(err)) {
    return page;  // GCOVR_EXCL_LINE: ICU's data holds both pages this layer opens
  }
  ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  for (int b = 0; b < 256; ++b) {
    zt_wchar unit = static_cast<zt_wchar>(b);
    if (b >= 0x80) {
      const char byte = static_cast<char>(b);
      UChar out[2];
      err = U_ZERO_ERROR;
      if (ucnv_toUChars(conv, out, 2, &byte, 1, &err) == 1 && U_SUCCESS(err)) {
        unit = out[0];
      }
    }
    page.decode[b] = unit;
    page.encode[b] = {unit, static_cast<unsigned char>(b)};
  }
  ucnv_close(conv);
  std::sort(page.encode.begin(), page.encode.end(),
            [](const EncodeEntry &a, const EncodeEntry &b) { return a.unit < b.unit; });
  page.ready = true;
  return page;
}

const SingleBytePage &ansi_page() {
  static const SingleBytePage page = load_page("windows-1252");
  return page;
}

const SingleBytePage &oem_page() {
  static const SingleBytePage page = load_page("ibm-850");
  return page;
}

const SingleBytePage *single_byte_page(uint32_t codepage) {
  const SingleBytePage *page = nullptr;
  if (codepage == CP_ACP) {
    page = &ansi_page();
  } else if (codepage == CP_OEMCP) {
    page = &oem_page();
  }
  // A page that ICU cannot supply is treated as an unknown code page.
  return page != nullptr && page->ready ? page : nullptr;
}

// Byte-for-byte translation between the two pages, as CharToOemA and
// OemToCharA make it.
struct ByteMap {
  bool ready = false;
  std::array<unsigned char, 256> to{};
};

struct Override {
  unsigned char from;
  unsigned char to;
};

// Windows' best-fit answers of CharToOemA where ICU's ibm-850, fallbacks
// included, has none or another. The bytes of 1252 that 850 cannot show at
// all (80 € and the five undefined ones) become '?' without an entry.
constexpr Override ansi_to_oem_best_fit[] = {
    {0x82, 0x27},  // ‚ to '
    {0x84, 0x22},  // „ to "
    {0x85, 0x2E},  // … to .
    {0x86, 0xC5},  // † to ┼
    {0x87, 0xCE},  // ‡ to ╬
    {0x88, 0x5E},  // ˆ to ^
    {0x89, 0x25},  // ‰ to %
    {0x8A, 0x53},  // Š to S
    {0x8B, 0x3C},  // ‹ to <
    {0x8C, 0x4F},  // Œ to O
    {0x8E, 0x5A},  // Ž to Z
    {0x91, 0x27},  // ‘ to '
    {0x92, 0x27},  // ’ to '
    {0x93, 0x22},  // “ to "
    {0x94, 0x22},  // ” to "
    {0x96, 0x2D},  // – to -
    {0x97, 0x2D},  // — to -
    {0x98, 0x7E},  // ˜ to ~
    {0x99, 0x54},  // ™ to T
    {0x9A, 0x73},  // š to s
    {0x9B, 0x3E},  // › to >
    {0x9C, 0x6F},  // œ to o
    {0x9E, 0x7A},  // ž to z
    {0x9F, 0x59},  // Ÿ to Y
};

// Windows' best-fit answers of OemToCharA where ICU's windows-1252 has none:
// the shades, blocks and box-drawing characters of 850, and dotless ı.
constexpr Override oem_to_ansi_best_fit[] = {
    {0xB0, 0xA6},  // ░ to ¦
    {0xB1, 0xA6},  // ▒ to ¦
    {0xB2, 0xA6},  // ▓ to ¦
    {0xB3, 0xA6},  // │ to ¦
    {0xB4, 0xA6},  // ┤ to ¦
    {0xB9, 0xA6},  // ╣ to ¦
    {0xBA, 0xA6},  // ║ to ¦
    {0xBB, 0x2B},  // ╗ to +
    {0xBC, 0x2B},  // ╝ to +
    {0xBF, 0x2B},  // ┐ to +
    {0xC0, 0x2B},  // └ to +
    {0xC1, 0x2D},  // ┴ to -
    {0xC2, 0x2D},  // ┬ to -
    {0xC3, 0x2B},  // ├ to +
    {0xC4, 0x2D},  // ─ to -
    {0xC5, 0x2B},  // ┼ to +
    {0xC8, 0x2B},  // ╚ to +
    {0xC9, 0x2B},  // ╔ to +
    {0xCA, 0x2D},  // ╩ to -
    {0xCB, 0x2D},  // ╦ to -
    {0xCC, 0xA6},  // ╠ to ¦
    {0xCD, 0x2D},  // ═ to -
    {0xCE, 0x2B},  // ╬ to +
    {0xD5, 0x69},  // ı to i
    {0xD9, 0x2B},  // ┘ to +
    {0xDA, 0x2B},  // ┌ to +
    {0xDB, 0xA6},  // █ to ¦
    {0xDC, 0x5F},  // ▄ to _
    {0xDF, 0xAF},  // ▀ to ¯
    {0xF2, 0x3D},  // ‗ to =
    {0xFE, 0xA6},  // ■ to ¦
};

// A byte of 80..FF goes through its character: the target's own byte for it,
// else ICU's fallback in the target's converter (• of 1252 to 07 of 850),
// else '?'; then the best-fit table has the last word.
ByteMap build_map(const SingleBytePage &from, const SingleBytePage &to, const char *icu_to,
                  std::span<const Override> best_fit) {
  ByteMap map;
  UErrorCode err = U_ZERO_ERROR;
  UConverter *conv = ucnv_open(icu_to, &err);
  if (!from.ready || !to.ready || U_FAILURE(err)) {
    // GCOVR_EXCL_START: ICU's data holds both pages this layer opens
    ucnv_close(conv);
    return map;
    // GCOVR_EXCL_STOP
  }
  ucnv_setFallback(conv, true);
  ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &err);
  for (int b = 0; b < 256; ++b) {
    unsigned char byte = static_cast<unsigned char>(b);
    if (b >= 0x80 && !to.find(from.decode[b], byte)) {
      char out[4];
      err = U_ZERO_ERROR;
      const UChar unit = from.decode[b];
      const bool fits =
          ucnv_fromUChars(conv, out, sizeof out, &unit, 1, &err) == 1 && U_SUCCESS(err);
      byte = fits ? static_cast<unsigned char>(out[0]) : '?';
    }
    map.to[b] = byte;
  }
  ucnv_close(conv);
  for (const Override &o : best_fit) {
    map.to[o.from] = o.to;
  }
  map.ready = true;
  return map;
}

// Reads each byte before writing its translation, so `dst` may be `src`.
int translate(const ByteMap &map, const char *src, char *dst) {
  if (src == nullptr || dst == nullptr || !map.ready) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  for (size_t i = 0;; ++i) {
    const unsigned char byte = static_cast<unsigned char>(src[i]);
    dst[i] = static_cast<char>(map.to[byte]);
    if (byte == 0) {
      return 1;
    }
  }
}

bool bad_lengths(const void *src, int srclen, const void *dst, int dstlen) {
  return src == nullptr || srclen == 0 || srclen < -1 || dstlen < 0 ||
         (dst == nullptr && dstlen > 0);
}

// The checks both directions make, in the system's order; false with the
// last error set when one fails. `*page` stays null for UTF-8.
bool valid_call(uint32_t codepage, uint32_t flags, const void *src, int srclen, const void *dst,
                int dstlen, const SingleBytePage **page) {
  if (bad_lengths(src, srclen, dst, dstlen)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  *page = single_byte_page(codepage);
  if (*page == nullptr && codepage != CP_UTF8) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (flags != 0) {
    SetLastError(ERROR_INVALID_FLAGS);
    return false;
  }
  return true;
}

constexpr UChar32 replacement_character = 0xFFFD;

}  // namespace

int MultiByteToWideChar(uint32_t codepage, uint32_t flags, const char *src, int srclen,
                        zt_wchar *dst, int dstlen) {
  const SingleBytePage *page = nullptr;
  if (!valid_call(codepage, flags, src, srclen, dst, dstlen, &page)) {
    return 0;
  }
  int len = srclen;
  if (len == -1) {
    const size_t n = std::strlen(src);
    if (n >= INT_MAX) {
      return fail(ERROR_INVALID_PARAMETER);  // GCOVR_EXCL_LINE: a text of 2 GiB, not made in tests
    }
    len = static_cast<int>(n) + 1;
  }
  if (page == nullptr) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t count = 0;
    u_strFromUTF8WithSub(dst, dstlen, &count, src, len, replacement_character, nullptr, &err);
    return icu_result(count, err, dstlen);
  }
  if (dstlen == 0) {
    return len;
  }
  if (dstlen < len) {
    return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  for (int i = 0; i < len; ++i) {
    dst[i] = page->decode[static_cast<unsigned char>(src[i])];
  }
  return len;
}

int WideCharToMultiByte(uint32_t codepage, uint32_t flags, const zt_wchar *src, int srclen,
                        char *dst, int dstlen, const char *defchar, int *used_default) {
  const SingleBytePage *page = nullptr;
  if (!valid_call(codepage, flags, src, srclen, dst, dstlen, &page)) {
    return 0;
  }
  if (page == nullptr && (defchar != nullptr || used_default != nullptr)) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  const int len = srclen == -1 ? u_strlen(src) + 1 : srclen;
  if (page == nullptr) {
    UErrorCode err = U_ZERO_ERROR;
    int32_t count = 0;
    u_strToUTF8WithSub(dst, dstlen, &count, src, len, replacement_character, nullptr, &err);
    return icu_result(count, err, dstlen);
  }
  const unsigned char substitute = defchar != nullptr ? static_cast<unsigned char>(*defchar) : '?';
  bool substituted = false;
  int count = 0;
  for (int i = 0; i < len; ++i) {
    unsigned char byte = 0;
    if (!page->find(src[i], byte)) {
      byte = substitute;
      substituted = true;
      if (U16_IS_LEAD(src[i]) && i + 1 < len && U16_IS_TRAIL(src[i + 1])) {
        ++i;
      }
    }
    if (dstlen != 0) {
      if (count == dstlen) {
        return fail(ERROR_INSUFFICIENT_BUFFER);
      }
      dst[count] = static_cast<char>(byte);
    }
    ++count;
  }
  if (used_default != nullptr) {
    *used_default = substituted ? 1 : 0;
  }
  return count;
}

int CharToOemA(const char *src, char *dst) {
  static const ByteMap map = build_map(ansi_page(), oem_page(), "ibm-850", ansi_to_oem_best_fit);
  return translate(map, src, dst);
}

int OemToCharA(const char *src, char *dst) {
  static const ByteMap map =
      build_map(oem_page(), ansi_page(), "windows-1252", oem_to_ansi_best_fit);
  return translate(map, src, dst);
}

}  // namespace zt::platform
