// The formatting engine through its two C entries, ztstdc__vsnprintf (byte
// format) and ztstdc__snwprintf (wide format): the bounded Windows contract,
// the conversions and sizes, the wide-specifier convention, %p and %n.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "crt/ztcrt.h"
#include "platform/wide.h"
#include "systems.h"
#include "tsv.h"
#include "zetostandarc.h"

namespace {

using zt::WideString;
using zt::WideView;

// Result of a bounded byte call.
int vs(char *buf, size_t count, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int n = ztstdc__vsnprintf(buf, count, fmt, args);
  va_end(args);
  return n;
}

// The whole output of a byte format: measured, then formatted into a buffer
// of length + 1 as the library does it; "<refused>" when the engine refuses.
std::string fmt(const char *f, ...) {
  va_list args;
  va_start(args, f);
  va_list again;
  va_copy(again, args);
  const int n = ztstdc__vsnprintf(nullptr, 0, f, args);
  std::string out = "<refused>";
  if (n >= 0) {
    out.assign(static_cast<size_t>(n) + 1, '#');
    EXPECT_EQ(ztstdc__vsnprintf(out.data(), out.size(), f, again), n) << f;
    EXPECT_EQ(out[static_cast<size_t>(n)], '\0') << f;
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  va_end(args);
  return out;
}

// The same for a wide format, through the engine's va_list entry (the
// wrapper itself is variadic and is exercised by the contract test).
WideString wfmt(const zt_wchar *f, ...) {
  va_list args;
  va_start(args, f);
  va_list again;
  va_copy(again, args);
  const int n = zt::crt::vsnwprintf(nullptr, 0, f, args);
  WideString out = ZT_W("<refused>");
  if (n >= 0) {
    out.assign(static_cast<size_t>(n) + 1, ZT_W('#'));
    EXPECT_EQ(zt::crt::vsnwprintf(out.data(), out.size(), f, again), n);
    EXPECT_EQ(out[static_cast<size_t>(n)], ZT_W('\0'));
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  va_end(args);
  return out;
}

TEST(BoundedFormat, WideContractOnCount) {
  struct Case {
    size_t count;
    int result;
    WideString buffer;  // the 8 units after the call ('X' untouched)
  };
  const Case cases[] = {
      {8, 3, WideString(ZT_W("abc\0XXXX"), 8)},  // L < count: terminated
      {4, 3, WideString(ZT_W("abc\0XXXX"), 8)},
      {3, 3, ZT_W("abcXXXXX")},   // L == count: no terminator
      {2, -1, ZT_W("abXXXXXX")},  // L > count: count units, no terminator
      {0, -1, ZT_W("XXXXXXXX")},
  };
  for (const Case &c : cases) {
    WideString buf(8, ZT_W('X'));
    EXPECT_EQ(ztstdc__snwprintf(buf.data(), c.count, ZT_W("%s%c"), ZT_W("ab"), ZT_W('c')), c.result)
        << c.count;
    EXPECT_EQ(buf, c.buffer) << c.count;
  }
  EXPECT_EQ(ztstdc__snwprintf(nullptr, 0, ZT_W("(%s, %d)"), ZT_W("ejemplo"), 120), 14);
  EXPECT_EQ(ztstdc__snwprintf(nullptr, 0, ZT_W("")), 0);
  WideString empty(2, ZT_W('X'));
  EXPECT_EQ(ztstdc__snwprintf(empty.data(), 0, ZT_W("")), 0);  // L == count == 0
  EXPECT_EQ(empty, ZT_W("XX"));
  EXPECT_EQ(ztstdc__snwprintf(nullptr, 5, ZT_W("a")), -1);  // no buffer for a count
  EXPECT_EQ(ztstdc__snwprintf(empty.data(), 2, nullptr), -1);
}

TEST(BoundedFormat, ByteContractOnCount) {
  struct Case {
    size_t count;
    int result;
    std::string buffer;
  };
  const Case cases[] = {
      {8, 5, std::string("12:ab\0XX", 8)},
      {5, 5, "12:abXXX"},
      {4, -1, "12:aXXXX"},
      {0, -1, "XXXXXXXX"},
  };
  for (const Case &c : cases) {
    std::string buf(8, 'X');
    EXPECT_EQ(vs(buf.data(), c.count, "%d:%s", 12, "ab"), c.result) << c.count;
    EXPECT_EQ(buf, c.buffer) << c.count;
  }
  EXPECT_EQ(vs(nullptr, 0, "%d:%s", 12, "ab"), 5);
  EXPECT_EQ(vs(nullptr, 3, "x"), -1);
  // Outputs longer than the engine's local buffer take the long path.
  EXPECT_EQ(vs(nullptr, 0, "%.300f", 1.0), 302);
  EXPECT_EQ(vs(nullptr, 0, "%-1000d|", 5), 1001);
  EXPECT_EQ(vs(nullptr, 0, "%100000.2f", 1.0), 100000);
  EXPECT_EQ(fmt("%.300f", 1.0), "1." + std::string(300, '0'));
}

TEST(BoundedFormat, NumericConversions) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      // flags, width and precision, also through *
      {fmt("%5d|%-5d|%05d", 42, 42, 42), "   42|42   |00042"},
      {fmt("%+d % d %+d", 42, 42, -42), "+42  42 -42"},
      {fmt("%.3d|%8.3d|%-+6.2d|", 7, 7, 7), "007|     007|+07   |"},
      {fmt("%*d|%*d|%.*d", 6, 42, -4, 7, -1, 5), "    42|7   |5"},
      {fmt("%#x %#X %#o %#x", 255, 255, 8, 0), "0xff 0XFF 010 0"},
      // the 0 flag: zeros after the sign and the 0x prefix; spaces for an
      // integer with a precision, for '-' and for infinities
      {fmt("%#010x|% 06d|%+06d|%08.3d", 255, 42, -42, 7), "0x000000ff| 00042|-00042|     007"},
      {fmt("%-08d|%024a|%08f", 5, 3.0, HUGE_VAL), "5       |0x00001.8000000000000p+1|     inf"},
      {fmt("% f|%024A|%08.1f|% 08.1f", 1.5, 3.0, 5.0, 2.5),
       " 1.500000|0X00001.8000000000000P+1|000005.0| 00002.5"},
      {fmt("%d %i %u", -42, 17, 4294967295u), "-42 17 4294967295"},
      {fmt("%o %x %X", 8, 0xbeef, 0xbeef), "10 beef BEEF"},
      // sizes: h, hh, l (32-bit long), ll, I32, I64, I (pointer size)
      {fmt("%hd %hu %hhd", 65535, 65541, 255), "-1 5 -1"},
      {fmt("%ld %lu %lx", int32_t{-5}, uint32_t{4294967295u}, uint32_t{0xABCDu}),
       "-5 4294967295 abcd"},
      {fmt("%lld %llu", LLONG_MIN, ULLONG_MAX), "-9223372036854775808 18446744073709551615"},
      {fmt("%I32d %I32x", -7, 0x7fffffff), "-7 7fffffff"},
      {fmt("%I64d %I64X", int64_t{-1} << 40, uint64_t{0xFEDCBA9876543210u}),
       "-1099511627776 FEDCBA9876543210"},
      {fmt("%Id %Iu %Ix", ptrdiff_t{-1}, SIZE_MAX, SIZE_MAX),
       "-1 18446744073709551615 ffffffffffffffff"},
      // floating point
      {fmt("%f %.2f %8.3f %-8.1f|", 1.5, 3.14159, 2.0, -0.75), "1.500000 3.14    2.000 -0.8    |"},
      {fmt("%e %E %.0e", 12345.678, 12345.678, 5.0), "1.234568e+04 1.234568E+04 5e+00"},
      {fmt("%g %g %G %g", 0.0001, 1e-5, 1e-5, 123456789.0), "0.0001 1e-05 1E-05 1.23457e+08"},
      {fmt("%#.3g %+.1e %010.2f", 1.0, 2.5, -3.14159), "1.00 +2.5e+00 -000003.14"},
      {fmt("%.*f", 2, 3.14159), "3.14"},
      // %a without precision shows the 13 hex digits of a double
      {fmt("%a %A", 1.0, -3.0), "0x1.0000000000000p+0 -0X1.8000000000000P+1"},
      {fmt("%.2a %a", 1.0, 0.0), "0x1.00p+0 0x0.0000000000000p+0"},
      {fmt("%a", DBL_TRUE_MIN), "0x0.0000000000001p-1022"},
      {fmt("100%% %5%"), "100% %"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.got, c.want);
  }
}

// The engine prints integers itself; every combination of flags, width and
// precision gives the C library's text, in both widths. The reference is
// glibc's: mingw's own printf (what snprintf is in a Windows build) puts a
// space flag's blank before unsigned conversions too.
TEST(BoundedFormat, IntegersAsTheCLibraryPrintsThem) {
  if (zt::test::kWindows) GTEST_SKIP() << "the reference is glibc's printf";
  const char *flag_sets[] = {"", "-", "+", " ", "#", "0", "-+", "+0", " 0", "#0", "-#", "+ #0"};
  const char *widths[] = {"", "0", "1", "5", "12"};
  const char *precisions[] = {"", ".", ".0", ".1", ".3", ".10"};
  const long long values[] = {0, 1, -1, 7, 8, 255, -255, INT_MIN, INT_MAX, LLONG_MIN, LLONG_MAX};
  int differences = 0;
  for (const char *flags : flag_sets)
    for (const char *width : widths)
      for (const char *precision : precisions)
        for (const char conv : std::string("diouxX")) {
          const std::string f = std::string("%") + flags + width + precision + "ll" + conv;
          const WideString wf(f.begin(), f.end());
          for (const long long v : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, f.c_str(), v);
            const std::string ours = fmt(f.c_str(), v);
            const WideString wide_ours = wfmt(wf.c_str(), v);
            const bool same = ours == expected && wide_ours == WideString(ours.begin(), ours.end());
            if (!same && ++differences <= 10)
              ADD_FAILURE() << f << " of " << v << ": \"" << ours << "\", C library \"" << expected
                            << "\"";
          }
        }
  EXPECT_EQ(differences, 0);
}

TEST(BoundedFormat, PointerIsSixteenUpperCaseHexDigits) {
  EXPECT_EQ(fmt("%p", reinterpret_cast<void *>(uintptr_t{0xDEADBEEF})), "00000000DEADBEEF");
  EXPECT_EQ(fmt("%p", nullptr), "0000000000000000");
  EXPECT_EQ(fmt("[%-18p]", reinterpret_cast<void *>(uintptr_t{0xAB})), "[00000000000000AB  ]");
  EXPECT_EQ(wfmt(ZT_W("%p"), reinterpret_cast<void *>(uintptr_t{0x1234ABCD5678EF90u})),
            ZT_W("1234ABCD5678EF90"));
}

TEST(BoundedFormat, ByteFormatStringsAndCharacters) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {fmt("%s|%6s|%-6s|%.2s", "hola", "hola", "hola", "hola"), "hola|  hola|hola  |ho"},
      {fmt("%05s|%03c", "ab", 'x'), "000ab|00x"},  // 0 pads strings with zeros
      {fmt("%s|%.3s", static_cast<char *>(nullptr), static_cast<char *>(nullptr)), "(null)|(nu"},
      {fmt("%c%c%3c", 'A', '\xF1', 'z'), "A\xF1  z"},
      // byte format: %s byte, %S wide; h always byte, l and w always wide
      {fmt("%S|%ls|%ws|%hs", ZT_W("a\u00F1\u20AC"), ZT_W("b"), ZT_W("c"), "d"), "a\xF1\x80|b|c|d"},
      {fmt("%C%lc%hc", zt_wchar{0x20AC}, zt_wchar{0xFA}, 'e'),
       "\x80\xFA"
       "e"},
      // No byte for the unit in 1252: '?', or Windows' best fit (Ā to A).
      {fmt("%S", ZT_W("\u0100x")), zt::test::kWindows ? "Ax" : "?x"},
      {fmt("%S", ZT_W("\u4E00x")), "?x"},
      {fmt("%S", static_cast<zt_wchar *>(nullptr)), "(null)"},
      {fmt("%.2S", ZT_W("abc")), "ab"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(BoundedFormat, WideFormatStringsAndCharacters) {
  struct Case {
    WideString got, want;
  };
  const Case cases[] = {
      // wide format: %s and %c wide, %S and %C byte
      {wfmt(ZT_W("%s|%c|%S|%C"), ZT_W("a\u00F1il"), ZT_W('\u20AC'), "\xF1\x80", '\x80'),
       ZT_W("a\u00F1il|\u20AC|\u00F1\u20AC|\u20AC")},
      {wfmt(ZT_W("%hs|%ls|%ws|%hc|%lc"), "a", ZT_W("b"), ZT_W("c"), 'd', ZT_W('e')),
       ZT_W("a|b|c|d|e")},
      {wfmt(ZT_W("%5s|%-3c|%.1s"), ZT_W("ab"), ZT_W('x'), ZT_W("yz")), ZT_W("   ab|x  |y")},
      {wfmt(ZT_W("%s"), static_cast<zt_wchar *>(nullptr)), ZT_W("(null)")},
      {wfmt(ZT_W("%S"), static_cast<char *>(nullptr)), ZT_W("(null)")},
      {wfmt(ZT_W("(%s, %d)\n%s"), ZT_W("ejemplo"), 120, ZT_W("texto")),
       ZT_W("(ejemplo, 120)\ntexto")},
      {wfmt(ZT_W("%d|%05.1f|%x|%e"), -3, 2.25, 255u, 1.0), ZT_W("-3|002.2|ff|1.000000e+00")},
      // a surrogate pair and any other unit pass through unchanged
      {wfmt(ZT_W("%s"), ZT_W("\U0001F600\uFFFF")), ZT_W("\U0001F600\uFFFF")},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.got, c.want);
  }
}

// Strings longer than the engine's conversion stretch, of the format's
// width and of the other, whole, cut by a precision and cut by the count.
TEST(BoundedFormat, LongStringsOfEitherWidth) {
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(0x20 + i % 0xE0);
  WideString wide;
  for (char b : bytes) wide += zt::crt::widen_1252(static_cast<unsigned char>(b));
  EXPECT_EQ(wfmt(ZT_W("%s"), wide.c_str()), wide);
  EXPECT_EQ(wfmt(ZT_W("%.600s"), wide.c_str()), wide.substr(0, 600));
  EXPECT_EQ(wfmt(ZT_W("%S"), bytes.c_str()), wide);
  EXPECT_EQ(wfmt(ZT_W("%.600S|%d"), bytes.c_str(), 7), wide.substr(0, 600) + ZT_W("|7"));
  EXPECT_EQ(fmt("%S", wide.c_str()), bytes);
  EXPECT_EQ(fmt("%.600S|%d", wide.c_str(), 7), bytes.substr(0, 600) + "|7");

  WideString cut(400, ZT_W('#'));
  const auto bounded = [&cut](const zt_wchar *f, ...) {
    va_list args;
    va_start(args, f);
    const int n = zt::crt::vsnwprintf(cut.data(), 300, f, args);
    va_end(args);
    return n;
  };
  EXPECT_EQ(bounded(ZT_W("%S"), bytes.c_str()), -1);
  EXPECT_EQ(cut, wide.substr(0, 300) + WideString(100, ZT_W('#')));

  // A precision stops the measure: the text need not be terminated.
  const zt_wchar unterminated[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
  EXPECT_EQ(wfmt(ZT_W("%.5s"), unterminated), ZT_W("abcde"));
}

// %n, positional arguments, unknown conversions and a format cut after '%'
// make the whole call fail: -1, nothing written through any argument, and an
// empty string in a buffer that has room.
TEST(BoundedFormat, BadFormatsFail) {
  const char *bad[] = {"ab%n", "%hn", "%lln", "%1$d", "%k", "abc%", "%-", "%.5", "%hp"};
  for (const char *f : bad) {
    int written = 77;
    std::string buf(8, 'X');
    EXPECT_EQ(vs(buf.data(), buf.size(), f, &written, &written), -1) << f;
    EXPECT_EQ(vs(nullptr, 0, f, &written, &written), -1) << f;
    EXPECT_EQ(buf[0], '\0') << f;
    EXPECT_EQ(written, 77) << f;
  }
  int written = 77;
  WideString wbuf(8, ZT_W('X'));
  EXPECT_EQ(ztstdc__snwprintf(wbuf.data(), wbuf.size(), ZT_W("ab%n"), &written), -1);
  EXPECT_EQ(ztstdc__snwprintf(nullptr, 0, ZT_W("%d%n"), 5, &written), -1);
  EXPECT_EQ(wbuf[0], ZT_W('\0'));
  EXPECT_EQ(written, 77);
  EXPECT_EQ(fmt("%*d", INT_MIN, 1), "<refused>");
  EXPECT_EQ(fmt("%99999999999d", 1), "<refused>");
}

// The arguments a format reads, as the engine itself reads them, up to the
// first conversion it refuses; a wide format swaps the default text width.
TEST(Format, ArgumentsAreListedByTheEngine) {
  using A = zt::crt::FormatArgument;
  using List = std::vector<A>;
  EXPECT_EQ(zt::crt::format_arguments("%%x%-*.*d %hhu %lld %I64x %I32d %zu"),
            (List{A::Int, A::Int, A::Int, A::Int, A::LongLong, A::LongLong, A::Int, A::LongLong}));
  EXPECT_EQ(zt::crt::format_arguments("%e %.3Lf %p %s %S %hs %ls %c %C %wc"),
            (List{A::Double, A::LongDouble, A::Pointer, A::ByteText, A::WideText, A::ByteText,
                  A::WideText, A::ByteChar, A::WideChar, A::WideChar}));
  EXPECT_EQ(zt::crt::format_arguments(ZT_W("%s %S %c %C %hs")),
            (List{A::WideText, A::ByteText, A::WideChar, A::ByteChar, A::ByteText}));
  EXPECT_EQ(zt::crt::format_arguments("%d %n %d"), (List{A::Int}));
  EXPECT_EQ(zt::crt::format_arguments("%d %Ld %d"), (List{A::Int}));
  EXPECT_EQ(zt::crt::format_arguments("%*d %1$d"), (List{A::Int, A::Int}));
  EXPECT_EQ(zt::crt::format_arguments("%s %99999999999d"), (List{A::ByteText}));
  // Nothing is rendered: a precision of a billion costs no buffer.
  EXPECT_EQ(zt::crt::format_arguments("%.1000000000f %d"), (List{A::Double, A::Int}));
}

// The engine's code page is the system's ANSI page, byte for byte and back.
TEST(Format, CodePageIsTheAnsiPageForEveryByte) {
  const auto rows = zt::test::read_tsv("ansi1252_to_utf16.tsv");
  ASSERT_EQ(rows.size(), 255u);
  for (const auto &row : rows) {
    const auto byte = static_cast<unsigned char>(row[0]);
    const auto unit = static_cast<zt_wchar>(row[1]);
    EXPECT_EQ(zt::crt::widen_1252(byte), unit) << std::hex << row[0];
    EXPECT_EQ(static_cast<unsigned char>(zt::crt::narrow_1252(unit)), byte) << std::hex << row[0];
  }
  EXPECT_EQ(zt::crt::narrow_1252(0x0100), zt::test::kWindows ? 'A' : '?');  // best fit
  EXPECT_EQ(zt::crt::narrow_1252(0x4E00), '?');
  EXPECT_EQ(zt::crt::narrow_1252(0xD800), '?');
}

}  // namespace
