// Hexadecimal and Base64 entries: RFC 4648's vectors both ways, every byte
// value, the lenient Base64 decoder, block sizes, and the reports of every
// refused argument.
#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "zetostr.h"
#include "zetostrhex.h"

namespace zt::test {
namespace {

const std::string kHex = "zetostrhex (ZETOSTR.DLL)";
const std::string kHexSrc = "zetostrhex/hexadecimal.cpp";
const std::string kB64Src = "zetostrhex/base64.cpp";

using Zetostrhex = ZtTest;

std::string hex_of(const std::string &bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    out += "0123456789abcdef"[b >> 4];
    out += "0123456789abcdef"[b & 15];
  }
  return out;
}

std::string every_byte() {
  std::string s(256, '\0');
  for (int i = 0; i < 256; ++i) s[i] = static_cast<char>(i);
  return s;
}

// A text in a heap block of exactly its length + 1, so that under
// AddressSanitizer a read past its terminator fails.
struct ExactText {
  explicit ExactText(const std::string &s) : p(new char[s.size() + 1]) {
    std::copy(s.begin(), s.end(), p.get());
    p[s.size()] = '\0';
  }
  const char *c_str() const { return p.get(); }
  std::unique_ptr<char[]> p;
};

// The new string's text, released.
std::string take(char *s) {
  std::string out = s ? s : "(null)";
  zetostr_destruye(&s);
  return out;
}

std::string encode_base64(const std::string &bytes) {
  return take(
      zetostrhex_nousar_buffer_a_cadena_Base64(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

std::string encode_hex(const std::string &bytes) {
  return take(zetostrhex_nousar_buffer_a_cadena_hexadecimal(bytes.data(),
                                                            static_cast<uint32_t>(bytes.size())));
}

// The decoded buffer: its data, checked to be followed by `zeros` zero
// bytes (the block holds exactly that many more), then released.
std::string take_buffer(char *buffer, uint32_t n, size_t zeros) {
  if (!buffer) return "(null)";
  std::string data(buffer, n);
  for (size_t i = 0; i < zeros; ++i) EXPECT_EQ(buffer[n + i], '\0') << "byte " << i << " behind";
  zetostr_destruye(&buffer);
  return data;
}

std::string decode_base64(const std::string &text, uint32_t *size = nullptr) {
  const ExactText t(text);
  uint32_t n = 12345;
  char *buffer = zetostrhex_nousar_cadena_Base64_a_buffer(t.c_str(), &n);
  if (size) *size = n;
  return take_buffer(buffer, n, 10);
}

// ---- Characters ----

TEST_F(Zetostrhex, OneCharacterToTwoDigitsAndBack) {
  for (zt_wchar c = 0; c < 256; ++c) {
    zt_wchar high = 'x', low = 'x', back = 'x';
    ASSERT_EQ(zetostrhex_codifica_caracter_u(c, &high, &low), CIERTO);
    const std::string digits = hex_of(std::string(1, static_cast<char>(c)));
    EXPECT_EQ(high, static_cast<zt_wchar>(digits[0]));
    EXPECT_EQ(low, static_cast<zt_wchar>(digits[1]));
    ASSERT_EQ(zetostrhex_decodifica_caracter_u(high, low, &back), CIERTO);
    EXPECT_EQ(back, c);
  }
  zt_wchar high = 'x', low = 'x';
  EXPECT_EQ(zetostrhex_codifica_caracter_u(0x100, &high, &low), 0);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(low, 0);
  expect_no_reports();
}

TEST_F(Zetostrhex, OnlyTheTwentyTwoDigitCharactersDecode) {
  const WideString digits = ZT_W("0123456789abcdefABCDEF");
  for (uint32_t code = 0; code < 0x10000; ++code) {
    const auto c = static_cast<zt_wchar>(code);
    const size_t at = digits.find(c);
    const bool digit = at != WideString::npos;
    zt_wchar out = 'x';
    // As the high digit, then as the low one.
    ASSERT_EQ(zetostrhex_decodifica_caracter_u(c, ZT_W('1'), &out), digit ? CIERTO : 0) << code;
    EXPECT_EQ(out, digit ? (at < 16 ? at : at - 6) * 16 + 1 : 0);
    ASSERT_EQ(zetostrhex_decodifica_caracter_u(ZT_W('1'), c, &out), digit ? CIERTO : 0) << code;
    EXPECT_EQ(out, digit ? 16 + (at < 16 ? at : at - 6) : 0);
  }
  zt_wchar out = 'x';
  EXPECT_EQ(zetostrhex_decodifica_caracter_u(ZT_W('F'), ZT_W('f'), &out), CIERTO);
  EXPECT_EQ(out, 255);
  EXPECT_EQ(zetostrhex_decodifica_caracter_u(ZT_W('g'), ZT_W('0'), &out), 0);
  EXPECT_EQ(out, 0);
  expect_no_reports();
}

TEST_F(Zetostrhex, CharacterEntriesReportMissingAddresses) {
  zt_wchar c = 'x';
  EXPECT_EQ(zetostrhex_codifica_caracter_u(0xAB, nullptr, nullptr), 0);
  EXPECT_EQ(zetostrhex_codifica_caracter_u(0xAB, &c, nullptr), 0);
  EXPECT_EQ(c, 'x');  // nothing stored when one address is missing
  EXPECT_EQ(zetostrhex_decodifica_caracter_u(ZT_W('a'), ZT_W('b'), nullptr), 0);
  expect_reports({byte_report("(caracter_high_out) != NULL", kHex, kHexSrc),
                  byte_report("(caracter_low_out) != NULL", kHex, kHexSrc),
                  byte_report("(caracter_low_out) != NULL", kHex, kHexSrc),
                  byte_report("(caracter_out) != NULL", kHex, kHexSrc)});
}

// ---- Hexadecimal ----

TEST_F(Zetostrhex, HexTextsOfBuffersAndBack) {
  struct Case {
    std::string bytes, text;
  };
  const Case cases[] = {
      {"", ""},
      {std::string("\x00\xAB\xFF", 3), "00abff"},
      // RFC 4648's base16 vectors, in lowercase.
      {"f", "66"},
      {"fo", "666f"},
      {"foo", "666f6f"},
      {"foob", "666f6f62"},
      {"fooba", "666f6f6261"},
      {"foobar", "666f6f626172"},
      {every_byte(), hex_of(every_byte())},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    MemoryLog log;
    EXPECT_EQ(encode_hex(k.bytes), k.text);
    EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{2 * k.bytes.size() + 1});
    // Both cases decode, into a block of the data and one zero byte.
    std::string upper = k.text;
    for (char &c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string &text : {k.text, upper}) {
      MemoryLog decoding;
      uint32_t n = 777;
      char *buffer = reinterpret_cast<char *>(1);
      const ExactText t(text);
      ASSERT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(t.c_str(), &n, &buffer), CIERTO);
      EXPECT_EQ(n, k.bytes.size());
      EXPECT_EQ(decoding.calloc_bytes(), std::vector<size_t>{k.bytes.size() + 1});
      EXPECT_EQ(take_buffer(buffer, n, 1), k.bytes);
      n = 777;
      buffer = zetostrhex_nousar_cadena_hexadecimal_a_buffer(t.c_str(), &n);
      EXPECT_EQ(take_buffer(buffer, n, 1), k.bytes);
    }
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, HexTextsThatDoNotDecode) {
  struct Case {
    const char *text;
    uint32_t count_after;  // 777: left as it was
  };
  const Case cases[] = {{"abc", 777}, {"0g", 1}, {"00ab f", 3}, {"0x00", 2}, {"\xC3\xA1", 1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    uint32_t n = 777;
    char *buffer = reinterpret_cast<char *>(1);
    EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(k.text, &n, &buffer), 0);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(n, k.count_after);
    expect_no_reports();
    n = 777;
    EXPECT_EQ(zetostrhex_nousar_cadena_hexadecimal_a_buffer(k.text, &n), nullptr);
    EXPECT_EQ(n, k.count_after);
    expect_reports({message_report("buffer_correcto == CIERTO", kHex, kHexSrc, k.text)});
  }
  // A bad digit far into a long text, past the vector steps.
  std::string long_text(4000, 'a');
  long_text[3001] = 'z';
  uint32_t n = 0;
  char *buffer = nullptr;
  EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(long_text.c_str(), &n, &buffer), 0);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(n, 2000u);
}

TEST_F(Zetostrhex, HexRoundTripsAtEveryLength) {
  std::mt19937 rng(7);
  for (size_t len = 0; len <= 300; ++len) {
    std::string bytes(len, '\0');
    for (char &c : bytes) c = static_cast<char>(rng());
    const std::string text = encode_hex(bytes);
    ASSERT_EQ(text, hex_of(bytes));
    uint32_t n = 0;
    const ExactText t(text);
    char *buffer = zetostrhex_nousar_cadena_hexadecimal_a_buffer(t.c_str(), &n);
    ASSERT_EQ(take_buffer(buffer, n, 1), bytes);
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, HexIntoTheCallersBufferWritesOnlyWhatFits) {
  const std::string bytes("\x00\xAB\xFF", 3);
  {
    std::unique_ptr<char[]> out(new char[7]);  // exactly the text and its terminator
    zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(bytes.data(), 3, out.get(), 7);
    EXPECT_STREQ(out.get(), "00abff");
    expect_no_reports();
  }
  // Too small by one, by far, and counts whose doubled size wraps 32 bits.
  struct Case {
    uint32_t count, size;
    const char *expression;
  };
  const Case cases[] = {
      {3, 6, "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal"},
      {3, 0, "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal"},
      {0x3FFFFFFF, 16, "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal"},
      {0x80000000u, 16, "num_bytes_buffer < ZETOSTRHEX_MAX_BYTES"},
      {0xFFFFFFFFu, 16, "num_bytes_buffer < ZETOSTRHEX_MAX_BYTES"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.count);
    std::string out(16, 'x');
    zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(bytes.data(), k.count, out.data(), k.size);
    EXPECT_EQ(out, std::string(16, 'x'));
    expect_reports({byte_report(k.expression, kHex, kHexSrc)});
  }
}

TEST_F(Zetostrhex, HexEntriesReportNullArguments) {
  std::string out(8, 'x');
  // Without bytes a null buffer still gives the empty text.
  zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(nullptr, 0, out.data(), 8);
  EXPECT_EQ(out[0], '\0');
  out.assign(8, 'x');
  zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(nullptr, 2, out.data(), 8);
  EXPECT_EQ(out, std::string(8, 'x'));
  zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal("ab", 2, nullptr, 8);
  EXPECT_EQ(take(zetostrhex_nousar_buffer_a_cadena_hexadecimal(nullptr, 0)), "");
  EXPECT_EQ(take(zetostrhex_nousar_buffer_a_cadena_hexadecimal(nullptr, 5)), "(null)");
  expect_reports({byte_report("(buffer) != NULL", kHex, kHexSrc),
                  byte_report("(buffer) != NULL", kHex, kHexSrc),
                  byte_report("(buffer_cadena_en_hexadecimal) != NULL", kHex, kHexSrc),
                  byte_report("(buffer) != NULL", kHex, kHexSrc),
                  byte_report("(buffer) != NULL", kHex, kHexSrc)});

  uint32_t n = 777;
  char *buffer = reinterpret_cast<char *>(1);
  EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer("00", &n, nullptr), 0);
  EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(nullptr, &n, &buffer), 0);
  EXPECT_EQ(n, 777u);
  EXPECT_EQ(zetostrhex_nousar_cadena_hexadecimal_a_buffer("00", nullptr), nullptr);
  expect_reports({byte_report("(cadena_hexadecimal) != NULL", kHex, kHexSrc),
                  byte_report("(num_bytes) != NULL", kHex, kHexSrc),
                  byte_report("(buffer_out) != NULL", kHex, kHexSrc),
                  byte_report("(buffer_out) != NULL", kHex, kHexSrc),
                  byte_report("(cadena_hexadecimal) != NULL", kHex, kHexSrc),
                  byte_report("(num_bytes) != NULL", kHex, kHexSrc),
                  message_report("buffer_correcto == CIERTO", kHex, kHexSrc, "00")});
}

// ---- Base64 ----

// RFC 4648, section 10, and the classic «Man» samples.
const struct {
  const char *bytes, *text;
} kBase64Vectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"M", "TQ=="},
    {"Ma", "TWE="},
    {"Man", "TWFu"},
};

TEST_F(Zetostrhex, Base64OfRfc4648VectorsBothWays) {
  for (const auto &v : kBase64Vectors) {
    SCOPED_TRACE(v.text);
    const std::string bytes = v.bytes;
    MemoryLog log;
    EXPECT_EQ(encode_base64(bytes), v.text);
    EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{std::strlen(v.text) + 1});
    if (bytes.empty()) continue;  // the empty text is too short to decode
    MemoryLog decoding;
    uint32_t n = 0;
    EXPECT_EQ(decode_base64(v.text, &n), bytes);
    EXPECT_EQ(n, bytes.size());
    EXPECT_EQ(decoding.calloc_bytes(), std::vector<size_t>{bytes.size() + 10});
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, Base64OfEveryByteValueAndEveryLength) {
  const std::string all = every_byte() + every_byte();
  for (size_t len = 1; len <= all.size(); ++len) {
    const std::string bytes = all.substr(all.size() - len);
    const std::string text = encode_base64(bytes);
    ASSERT_EQ(text.size(), (len + 2) / 3 * 4);
    ASSERT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    ASSERT_EQ(decode_base64(text), bytes) << len;
  }
  // One unbroken line however long.
  const std::string line = encode_base64(std::string(100000, '\xFF'));
  EXPECT_EQ(line, std::string(133332, '/') + "/w==");
  expect_no_reports();
}

TEST_F(Zetostrhex, Base64DecoderIsLenient) {
  struct Case {
    const char *text;
    std::string bytes;
  };
  const Case cases[] = {
      // No pad: only complete groups decode; the rest is counted and stays 0.
      {"TWFuTQ", std::string("Man\0", 4)},
      {"TWFuTWE", std::string("Man\0\0", 5)},
      {"TWFuT", "Man"},
      {"TQ", std::string("\0", 1)},
      // A line break or a space is not skipped: it is worth 0 in its place.
      {"TW\nFu", "\x4D\x60\x05"},
      // The pad is the last two characters; an '=' before them is worth 0.
      {"TW Fu===", "\x4D\x60\x05\xB8"},
      // Characters outside the alphabet, bytes of 128 and above included.
      {"T*Fu", "\x4C\x01\x6E"},
      {"\xFF\x80-.", std::string(3, '\0')},
      // An inner '=' is worth 0; the pad comes from the last two only.
      {"TQ==TWFu", std::string("\x4D\0\0Man", 6)},
      {"TW=u", "\x4D\x60"},
      {"TWE=TQ==", std::string("Ma\0M", 4)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    uint32_t n = 0;
    EXPECT_EQ(decode_base64(k.text, &n), k.bytes);
    EXPECT_EQ(n, k.bytes.size());
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, Base64PadThatClosesNoGroupReadsNothingPastTheText) {
  // The last two characters give the pad and the data before them decodes
  // as in a padded text (an '=' among it is worth 0), never past the end.
  struct Case {
    const char *text;
    std::string bytes;
  };
  const Case cases[] = {
      {"==", ""},
      {"===", ""},
      {"A=", ""},
      {"AB=", std::string(1, '\0')},
      {"TWFu=", "Man"},
      {"TWFu==", "Man"},
      {"TWFuT=", "Man"},
      {"TWFuTQ=", "ManM"},
      {"TWFuTWE==", "ManMa"},
      {"=====", std::string(2, '\0')},
      {"TWFu=====", std::string("Man\0\0", 5)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    uint32_t n = 7;
    EXPECT_EQ(decode_base64(k.text, &n), k.bytes);
    EXPECT_EQ(n, k.bytes.size());
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, Base64DecoderSizesAnyTextFromItsDataAlone) {
  // Random texts of pad, line breaks, high bytes and letters: the size is
  // three quarters of the characters before the pad for a text that ends
  // in '=', three quarters of the text less the pad for any other; ten zero
  // bytes follow, and (under AddressSanitizer) nothing past the terminator
  // is read.
  std::mt19937 rng(8);
  const char pieces[] = {'=', '=', '\n', '\x80', 'A', 'z', '/', '9'};
  for (int round = 0; round < 2000; ++round) {
    std::string text(2 + rng() % 40, 'A');
    for (char &c : text) c = pieces[rng() % sizeof pieces];
    SCOPED_TRACE(text);
    const size_t pad = (text.back() == '=') + (text[text.size() - 2] == '=');
    uint32_t n = 0;
    decode_base64(text, &n);
    ASSERT_EQ(n, text.back() == '=' ? (text.size() - pad) * 3 / 4 : text.size() * 3 / 4 - pad);
  }
  expect_no_reports();
}

TEST_F(Zetostrhex, Base64EncoderWithoutBytes) {
  EXPECT_EQ(take(zetostrhex_nousar_buffer_a_cadena_Base64(nullptr, 0)), "");
  {
    // The block taken before the check goes back: nothing leaks.
    MemoryLog log;
    EXPECT_EQ(zetostrhex_nousar_buffer_a_cadena_Base64(nullptr, 3), nullptr);
    EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{5});
    EXPECT_EQ(live_blocks(), 0);
  }
  expect_reports({byte_report("(buffer) != NULL", kHex, kB64Src),
                  byte_report("(buffer) != NULL", kHex, kB64Src)});
}

TEST_F(Zetostrhex, Base64DecoderReportsItsArguments) {
  uint32_t n = 7;
  EXPECT_EQ(zetostrhex_nousar_cadena_Base64_a_buffer("TWFu", nullptr), nullptr);
  EXPECT_EQ(zetostrhex_nousar_cadena_Base64_a_buffer(nullptr, &n), nullptr);
  EXPECT_EQ(n, 7u);
  for (const char *text : {"", "T"}) {
    EXPECT_EQ(zetostrhex_nousar_cadena_Base64_a_buffer(text, &n), nullptr);
    EXPECT_EQ(n, 7u);
  }
  expect_reports({byte_report("(num_bytes) != NULL", kHex, kB64Src),
                  byte_report("(cadena) != NULL", kZetostr, "comun/creacion.h"),
                  byte_report("(cadena_base64) != NULL", kHex, kB64Src),
                  message_report("longitud_cadena_base64 >= 2", kHex, kB64Src, ""),
                  message_report("longitud_cadena_base64 >= 2", kHex, kB64Src, "T")});
}

// ---- Sizes of 2^30 bytes and more ----

TEST_F(Zetostrhex, EncodersRefuseBuffersOfTwoToTheThirtyBytes) {
  const char bytes[4] = {};
  MemoryLog log;
  for (uint32_t n : {ZETOSTRHEX_MAX_BYTES, 0xC0000000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(zetostrhex_nousar_buffer_a_cadena_Base64(bytes, n), nullptr);
    EXPECT_EQ(zetostrhex_nousar_buffer_a_cadena_hexadecimal(bytes, n), nullptr);
    expect_reports({byte_report("num_bytes_buffer < ZETOSTRHEX_MAX_BYTES", kHex, kB64Src),
                    byte_report("num_bytes_buffer < ZETOSTRHEX_MAX_BYTES", kHex, kHexSrc)});
  }
  EXPECT_EQ(log.callocs(), 0);
}

#if !defined(_WIN32)
// A text of 2^30 'A' characters that costs a few pages: one small file
// mapped over and over, then a page of zeros for the terminator.
class HugeText {
 public:
  HugeText() {
    const size_t chunk = size_t{1} << 21;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    total_ = ZETOSTRHEX_MAX_BYTES + page;
    void *area = mmap(nullptr, total_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return;
    area_ = static_cast<char *>(area);
    const int fd = memfd_create("zetostrhex_test", 0);
    if (fd < 0) return;
    const std::string as(chunk, 'A');
    bool ok = write(fd, as.data(), chunk) == static_cast<ssize_t>(chunk);
    for (size_t at = 0; ok && at < ZETOSTRHEX_MAX_BYTES; at += chunk)
      ok = mmap(area_ + at, chunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0) != MAP_FAILED;
    close(fd);
    ok = ok && mmap(area_ + ZETOSTRHEX_MAX_BYTES, page, PROT_READ,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED;
    if (ok) text_ = area_;
  }
  ~HugeText() {
    if (area_) munmap(area_, total_);
  }
  const char *text() const { return text_; }

 private:
  char *area_ = nullptr;
  size_t total_ = 0;
  const char *text_ = nullptr;
};

TEST_F(Zetostrhex, DecodersRefuseTextsOfTwoToTheThirtyCharacters) {
  const HugeText huge;
  if (!huge.text()) GTEST_SKIP() << "no room to map the text";
  MemoryLog log;
  uint32_t n = 7;
  char *buffer = reinterpret_cast<char *>(1);
  EXPECT_EQ(zetostrhex_nousar_cadena_hex_a_buffer(huge.text(), &n, &buffer), 0);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(n, 7u);
  EXPECT_EQ(zetostrhex_nousar_cadena_Base64_a_buffer(huge.text(), &n), nullptr);
  EXPECT_EQ(n, 7u);
  EXPECT_EQ(log.callocs(), 0);
  expect_reports({byte_report("longitud_cadena_hexadecimal < ZETOSTRHEX_MAX_BYTES", kHex, kHexSrc),
                  byte_report("longitud_cadena_base64 < ZETOSTRHEX_MAX_BYTES", kHex, kB64Src)});
}
#endif

// A text whose last character is not '=' but whose second to last is: the
// size is three quarters of the text less that one pad character, and only
// the counted bytes are written (the ten behind them stay 0), whatever the
// length of the text past its last group of four.
TEST_F(Zetostrhex, Base64PadBeforeTheLastCharacter) {
  struct Case {
    const char *text;
    std::string bytes;
  };
  const Case cases[] = {
      {"=x", ""},
      {"a=x", "h"},
      {"TWE=x", "Ma"},
      // The group «TWF=» alone would give a third byte, 0x40, past the count.
      {"TWF=x", "Ma"},
      {"TWFuTWF=x", "ManMa"},
      {"TWFu=x", "Man"},
      {"TWFuT=x", "ManL"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.text);
    MemoryLog log;
    uint32_t n = 7;
    EXPECT_EQ(decode_base64(k.text, &n), k.bytes);
    EXPECT_EQ(n, k.bytes.size());
    EXPECT_EQ(log.calloc_bytes(), std::vector<size_t>{k.bytes.size() + 10});
  }
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test
