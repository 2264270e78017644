// Code-page conversion and transliteration of byte strings, in place and
// one byte for one byte. The tables of cad_convertir_ansi_cadena are fixed:
// they read their input as code page 1252 and their OEM output as code page
// 850, whatever the system's pages. The two system conversions use the
// system's own pages. (The wide accent removal is widestr/conversion.cpp.)
#include <array>

#include "acentos.h"
#include "check.h"
#include "platform.h"
#include "servicios.h"
#include "zetostr.h"

using namespace zt;

namespace {

// Modes of cad_convertir_ansi_cadena.
enum Modo : int32_t { kModoOem = 0, kModoSinCambio = 1, kModoAscii = 2 };

// Ø becomes this OEM byte (Ý in 850, φ in 437) and the OEM byte becomes Ø
// again, in both system conversions and in the OEM table.
constexpr unsigned char kAnsiOslash = 0xD8;
constexpr unsigned char kOemOslash = 0xED;

struct Par {
  unsigned char de;
  unsigned char a;
};

// ANSI bytes of 0x80-0xFF and their OEM bytes. Bytes below 0x80 are kept;
// those of 0x80-0xFF not listed (€ and the other 0x8x and 0x9x signs but ‘
// and ’, § ¨ ¯ ¶ ¸ ¹ Ð × æ ð) have no OEM byte.
constexpr Par kOemPares[] = {
    {0x91, 0x60}, {0x92, 0xEF}, {0xA0, 0x20}, {0xA1, 0xAD}, {0xA2, 0xBD}, {0xA3, 0x9C},
    {0xA4, 0xCF}, {0xA5, 0xBE}, {0xA6, 0xDD}, {0xA9, 0xB8}, {0xAA, 0xA6}, {0xAB, 0xAE},
    {0xAC, 0xAA}, {0xAD, 0x2D}, {0xAE, 0x29}, {0xB0, 0xF8}, {0xB1, 0xF1}, {0xB2, 0xFD},
    {0xB3, 0x33}, {0xB4, 0xEF}, {0xB5, 0xE6}, {0xB7, 0xFA}, {0xBA, 0xA7}, {0xBB, 0xAF},
    {0xBC, 0xAC}, {0xBD, 0xAB}, {0xBE, 0xF3}, {0xBF, 0xA8}, {0xC0, 0x41}, {0xC1, 0x41},
    {0xC2, 0x41}, {0xC3, 0x8E}, {0xC4, 0x8E}, {0xC5, 0x8F}, {0xC6, 0x94}, {0xC7, 0x80},
    {0xC8, 0x45}, {0xC9, 0x45}, {0xCA, 0x45}, {0xCB, 0x45}, {0xCC, 0x49}, {0xCD, 0x49},
    {0xCE, 0x49}, {0xCF, 0x49}, {0xD1, 0xA5}, {0xD2, 0x4F}, {0xD3, 0x4F}, {0xD4, 0xE2},
    {0xD5, 0x99}, {0xD6, 0x99}, {0xD8, 0xED}, {0xD9, 0x55}, {0xDA, 0x55}, {0xDB, 0x55},
    {0xDC, 0x55}, {0xDD, 0xED}, {0xDE, 0xE7}, {0xDF, 0xDF}, {0xE0, 0x85}, {0xE1, 0xA0},
    {0xE2, 0x83}, {0xE3, 0x84}, {0xE4, 0x84}, {0xE5, 0x86}, {0xE7, 0x87}, {0xE8, 0x8A},
    {0xE9, 0x82}, {0xEA, 0x88}, {0xEB, 0x89}, {0xEC, 0x8D}, {0xED, 0xA1}, {0xEE, 0x8C},
    {0xEF, 0x8B}, {0xF1, 0xA4}, {0xF2, 0x95}, {0xF3, 0xA2}, {0xF4, 0x93}, {0xF5, 0x94},
    {0xF6, 0x94}, {0xF7, 0xF6}, {0xF8, 0xED}, {0xF9, 0x97}, {0xFA, 0xA3}, {0xFB, 0x96},
    {0xFC, 0x81}, {0xFD, 0xEC}, {0xFE, 0xE7}, {0xFF, 0x98},
};

// The symbols that mode 2 writes as ASCII look-alikes, besides the letters.
constexpr Par kAsciiSimbolos[] = {{0xAB, '<'}, {0xB0, 'o'}, {0xB2, '2'},
                                  {0xB3, '3'}, {0xB7, 'x'}, {0xBB, '>'}};

// A byte-indexed map; 0 marks a byte it has no entry for.
using Tabla = std::array<unsigned char, 256>;

constexpr Tabla oem_table() {
  Tabla t{};
  for (int b = 1; b < 0x80; ++b) t[b] = static_cast<unsigned char>(b);
  for (const Par &p : kOemPares) t[p.de] = p.a;
  return t;
}

// Mode 2 folds the letters by the wide accent map, which also takes Ý ý ÿ:
// the byte accent map leaves those three.
constexpr Tabla ascii_table() {
  Tabla t{};
  for (int b = 0; b < 256; ++b)
    t[b] = static_cast<unsigned char>(accent_base(static_cast<zt_wchar>(b)));
  for (const Par &p : kAsciiSimbolos) t[p.de] = p.a;
  return t;
}

constexpr Tabla kOem = oem_table();
constexpr Tabla kAscii = ascii_table();

// Whether language `idioma` (0 to 41) writes OEM text through the table
// under mode 0; the others keep their text as it is.
bool uses_oem_table(int32_t idioma) {
  switch (idioma) {
    case 10:
    case 11:
    case 12:
    case 18:
    case 25:
    case 34:
    case 35:
    case 36:
    case 39:
      return false;
    default:
      return true;
  }
}

constexpr int32_t kUltimoIdioma = 41;

// One byte under mode 0, the language asked anew for each byte. An unknown
// language or a byte the table lacks is reported, and the byte is kept.
unsigned char to_oem(unsigned char caracter) {
  const int32_t idioma = svc::msidioma_dame_idioma();
  if (idioma < 0 || idioma > kUltimoIdioma) {
    svc::error_interno_default_error(nullptr, nullptr, kTagZetostr, __LINE__, 0);
    return caracter;
  }
  if (!uses_oem_table(idioma)) return caracter;
  if (kOem[caracter] != 0) return kOem[caracter];
  ZT_CHECK(kZetostrVia, caracter < 0x80);
  return caracter;
}

unsigned char convert_byte(unsigned char caracter, int32_t modo) {
  switch (modo) {
    case kModoOem:
      return to_oem(caracter);
    case kModoSinCambio:
      return caracter;
    case kModoAscii:
      return kAscii[caracter];
    default:
      // An unknown mode has no expression to show; the byte is kept.
      report(kZetostrVia, Expr{"", ZT_W("")}, __LINE__);
      return caracter;
  }
}

// Each byte through the system's translation on its own, as a one-character
// string, with the Ø pair fixed by the library.
template <int (*Traduce)(const char *, char *)>
void translate_bytes(char *str, unsigned char fijo_de, unsigned char fijo_a) {
  const size_t n = svc::ztstdc_strlen(str);
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<unsigned char>(str[i]) == fijo_de) {
      str[i] = static_cast<char>(fijo_a);
      continue;
    }
    char uno[2] = {str[i], '\0'};
    Traduce(uno, uno);
    str[i] = uno[0];
  }
}

}  // namespace

extern "C" {

void cad_convertir_ansi_cadena(char *str, int32_t modo) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  for (char *p = str; *p != '\0'; ++p)
    *p = static_cast<char>(convert_byte(static_cast<unsigned char>(*p), modo));
}

void cad_convertir_cadena_ansi_ascii(char *str) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  translate_bytes<platform::CharToOemA>(str, kAnsiOslash, kOemOslash);
}

void cad_convertir_cadena_ascii_ansi(char *str) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  translate_bytes<platform::OemToCharA>(str, kOemOslash, kAnsiOslash);
}

}  // extern "C"
