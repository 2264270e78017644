// Takes the Windows system's answers that the reference tables of this folder
// hold, for every UTF-16 code unit or byte: the C runtime's iswalnum and the
// folding of _wcsicmp in its default "C" locale, the code-page conversions
// of the ANSI (CP_ACP) and OEM (CP_OEMCP) code pages in both directions, and
// the linguistic casing of LCMapStringEx in the user's locale. Built for
// Windows and run there (or under Wine); see README.md.
//
//   take_reference.exe DIR   writes the tables into DIR
#include <windows.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

FILE *open_table(const std::string &dir, const char *name, const char *header) {
  const std::string path = dir + "/" + name;
  FILE *f = std::fopen(path.c_str(), "wb");  // "\n" line ends on every system
  if (f == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  std::fprintf(f, "%s\n", header);
  return f;
}

int sign(int v) { return (v > 0) - (v < 0); }

// The runs of units for which iswalnum is true, one "first last" a line.
void alnum_runs(const std::string &dir) {
  FILE *f = open_table(dir, "crt_iswalnum_bmp.tsv", "first\tlast");
  for (unsigned c = 0; c <= 0xFFFF; ++c) {
    if (!iswalnum(static_cast<wint_t>(c))) continue;
    unsigned last = c;
    while (last < 0xFFFF && iswalnum(static_cast<wint_t>(last + 1))) ++last;
    std::fprintf(f, "%04X\t%04X\n", c, last);
    c = last;
  }
  std::fclose(f);
}

// _wcsicmp orders by a folding of each unit: the unit that a unit folds to
// is its difference from U+0001 (which folds to itself) plus one. Checked
// against the signs of comparisons with the neighbours and with 'a' and 'A',
// so that a runtime answering with signs alone stops the run. Only the units
// that fold to another are listed.
void wcsicmp_folds(const std::string &dir) {
  static int fold[0x10000];
  fold[0] = 0;
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const wchar_t one[2] = {static_cast<wchar_t>(c), 0};
    fold[c] = _wcsicmp(one, L"\x0001") + 1;
  }
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const wchar_t one[2] = {static_cast<wchar_t>(c), 0};
    for (unsigned d : {c - 1, c + 1, 0x41u, 0x61u, static_cast<unsigned>(fold[c]) & 0xFFFF}) {
      if (d == 0 || d > 0xFFFF) continue;
      const wchar_t other[2] = {static_cast<wchar_t>(d), 0};
      if (sign(_wcsicmp(one, other)) != sign(fold[c] - fold[d])) {
        std::fprintf(stderr, "_wcsicmp gives no folding difference at %04X\n", c);
        std::exit(1);
      }
    }
  }
  FILE *f = open_table(dir, "crt_wcsicmp_bmp.tsv", "unit\tfolded");
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    if (static_cast<unsigned>(fold[c]) != c) std::fprintf(f, "%04X\t%04X\n", c, fold[c]);
  }
  std::fclose(f);
}

// In the user's locale _wcsicmp folds every unit to CharLowerBuffW's lower
// case (charcase_bmp.tsv), which the tests take as its answer there: a
// runtime that folds otherwise stops the run.
void wcsicmp_folds_in_the_users_locale() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    std::fprintf(stderr, "no user's locale\n");
    std::exit(1);
  }
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const wchar_t one[2] = {static_cast<wchar_t>(c), 0};
    wchar_t lower = one[0];
    CharLowerBuffW(&lower, 1);
    if (static_cast<unsigned>(_wcsicmp(one, L"\x0001") + 1) != static_cast<unsigned>(lower)) {
      std::fprintf(stderr, "_wcsicmp in the user's locale does not fold %04X to its lower case\n",
                   c);
      std::exit(1);
    }
  }
  std::setlocale(LC_ALL, "C");
}

// One unit to each page: the byte it becomes and whether the page's default
// character was used. Listed only where one of the pages has a byte of its
// own for the unit (its character or a best fit).
void units_to_pages(const std::string &dir) {
  FILE *f = open_table(dir, "utf16_to_pages_bmp.tsv", "unit\tansi\tansi_default\toem\toem_default");
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const wchar_t unit = static_cast<wchar_t>(c);
    char ansi[4] = {}, oem[4] = {};
    BOOL ansi_default = FALSE, oem_default = FALSE;
    const int na = WideCharToMultiByte(CP_ACP, 0, &unit, 1, ansi, 4, nullptr, &ansi_default);
    const int no = WideCharToMultiByte(CP_OEMCP, 0, &unit, 1, oem, 4, nullptr, &oem_default);
    if (na != 1 || no != 1) {
      std::fprintf(stderr, "unit %04X does not give one byte\n", c);
      std::exit(1);
    }
    if (ansi_default && oem_default) continue;
    std::fprintf(f, "%04X\t%02X\t%d\t%02X\t%d\n", c, static_cast<unsigned char>(ansi[0]),
                 ansi_default ? 1 : 0, static_cast<unsigned char>(oem[0]), oem_default ? 1 : 0);
  }
  std::fclose(f);
}

// Each byte of the OEM page to UTF-16 (the ANSI page's is ansi1252_to_utf16.tsv).
void oem_to_units(const std::string &dir) {
  FILE *f = open_table(dir, "oem850_to_utf16.tsv", "byte\tutf16");
  for (unsigned b = 1; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    wchar_t unit = 0;
    if (MultiByteToWideChar(CP_OEMCP, 0, &byte, 1, &unit, 1) != 1) {
      std::fprintf(stderr, "byte %02X does not give one unit\n", b);
      std::exit(1);
    }
    std::fprintf(f, "%02X\t%04X\n", b, static_cast<unsigned>(unit));
  }
  std::fclose(f);
}

// The linguistic casing of LCMapStringEx in the user's locale, each unit
// alone, both ways; listed only where one of them changes the unit.
void linguistic_casing(const std::string &dir) {
  FILE *f = open_table(dir, "lcmap_linguistic_bmp.tsv", "unit\tupper\tlower");
  for (unsigned c = 1; c <= 0xFFFF; ++c) {
    const wchar_t unit = static_cast<wchar_t>(c);
    wchar_t upper[4] = {}, lower[4] = {};
    const int nu = LCMapStringEx(nullptr, LCMAP_LINGUISTIC_CASING | LCMAP_UPPERCASE, &unit, 1,
                                 upper, 4, nullptr, nullptr, 0);
    const int nl = LCMapStringEx(nullptr, LCMAP_LINGUISTIC_CASING | LCMAP_LOWERCASE, &unit, 1,
                                 lower, 4, nullptr, nullptr, 0);
    if (nu != 1 || nl != 1) {
      std::fprintf(stderr, "unit %04X does not map to one unit\n", c);
      std::exit(1);
    }
    if (upper[0] != unit || lower[0] != unit) {
      std::fprintf(f, "%04X\t%04X\t%04X\n", c, static_cast<unsigned>(upper[0]),
                   static_cast<unsigned>(lower[0]));
    }
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: take_reference DIR\n");
    return 2;
  }
  if (GetACP() != 1252 || GetOEMCP() != 850) {
    std::fprintf(stderr, "the code pages are %u and %u, not 1252 and 850\n", GetACP(), GetOEMCP());
    return 1;
  }
  const std::string dir = argv[1];
  alnum_runs(dir);
  wcsicmp_folds(dir);
  wcsicmp_folds_in_the_users_locale();
  units_to_pages(dir);
  oem_to_units(dir);
  linguistic_casing(dir);
  return 0;
}
