// Code-page conversion and transliteration of byte strings, in place and
// one byte for one byte. The tables of cad_convertir_ansi_cadena are fixed:
// they read their input as code page 1252 and their OEM output as code page
// 850, whatever the system's pages. The two system conversions use the
// system's own pages. (The wide accent removal is widestr/conversion.cpp.)
#include <array>

#include "comun/acentos.h"
#include "conversion_tables.h"
#include "frame/check.h"
#include "frame/services.h"
#include "platform/platform.h"
#include "zetostr.h"

using namespace zt;

namespace {

// Modes of cad_convertir_ansi_cadena.
enum Mode : int32_t { kModoOem = 0, kModoSinCambio = 1, kModoAscii = 2 };

// Ø becomes this OEM byte (Ý in 850, φ in 437) and the OEM byte becomes Ø
// again, in both system conversions and in the OEM table.
constexpr unsigned char kAnsiOslash = 0xD8;
constexpr unsigned char kOemOslash = 0xED;

// A byte-indexed map; 0 marks a byte it has no entry for.
using Table = std::array<unsigned char, 256>;

constexpr Table oem_table() {
  Table t{};
  for (int b = 1; b < 0x80; ++b) t[b] = static_cast<unsigned char>(b);
  for (const BytePair &p : kOemPares) t[p.from] = p.to;
  return t;
}

// Mode 2 folds the letters by the wide accent map, which also takes Ý ý ÿ:
// the byte accent map leaves those three.
constexpr Table ascii_table() {
  Table t{};
  for (int b = 0; b < 256; ++b)
    t[b] = static_cast<unsigned char>(accent_base(static_cast<zt_wchar>(b)));
  for (const BytePair &p : kAsciiSimbolos) t[p.from] = p.to;
  return t;
}

constexpr Table kOem = oem_table();
constexpr Table kAscii = ascii_table();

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
template <int (*Translate)(const char *, char *)>
void translate_bytes(char *str, unsigned char fijo_de, unsigned char fijo_a) {
  const size_t n = svc::ztstdc_strlen(str);
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<unsigned char>(str[i]) == fijo_de) {
      str[i] = static_cast<char>(fijo_a);
      continue;
    }
    char uno[2] = {str[i], '\0'};
    Translate(uno, uno);
    str[i] = uno[0];
  }
}

}  // namespace

extern "C" {

void cad_convertir_ansi_cadena(char *str, int32_t modo) {
  if (!ZT_GIVEN(kZetostrVia, str)) return;
  // Mode 1 keeps every byte: there is nothing to read.
  if (modo == kModoSinCambio) return;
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
