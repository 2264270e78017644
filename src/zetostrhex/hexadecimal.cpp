// Hexadecimal texts: one character as two digits and back, and buffers as
// texts of digits and back.
#include "codec/codec.h"
#include "frame/check.h"
#include "frame/services.h"
#include "zetostr.h"
#include "zetostrhex.h"

using namespace zt;

namespace {

constexpr ByteVia kVia = kZetostrhexVia;

// A wide character's digit value, or -1. Codes above 255 are no digits:
// they must not alias the digit of their low byte.
int digit_value(zt_wchar c) {
  return c > 0xFF ? -1 : codec::hex_value(static_cast<unsigned char>(c));
}

// The digits of a buffer and their terminator, once the caller's buffer is
// known to hold them.
void write_hex(const void *buffer, uint32_t num_bytes_buffer, char *texto) {
  codec::kernels().hex_encode(static_cast<const uint8_t *>(buffer), num_bytes_buffer, texto);
  texto[2 * size_t{num_bytes_buffer}] = '\0';
}

// The checks of the encoder into a caller's buffer; whether it may write.
bool may_write_hex(const void *buffer, uint32_t num_bytes_buffer,
                   const char *buffer_cadena_en_hexadecimal,
                   uint32_t num_bytes_buffer_cadena_en_hexadecimal) {
  // Without bytes there is nothing to read: the empty text is still written.
  if (!ZT_GIVEN(kVia, buffer) && num_bytes_buffer > 0) return false;
  if (!ZT_GIVEN(kVia, buffer_cadena_en_hexadecimal)) return false;
  // In 64 bits, so that no count can wrap into a small need.
  return ZT_CHECK_AS(kVia, "(num_bytes_buffer*2) + 1 <= num_bytes_buffer_cadena_en_hexadecimal",
                     uint64_t{num_bytes_buffer} * 2 + 1 <= num_bytes_buffer_cadena_en_hexadecimal);
}

}  // namespace

extern "C" {

zt_bool zetostrhex_codifica_caracter_u(zt_wchar caracter, zt_wchar *caracter_high_out,
                                       zt_wchar *caracter_low_out) {
  if (!ZT_GIVEN_BOTH(kVia, caracter_high_out, caracter_low_out)) return 0;
  if (caracter > 0xFF) {
    *caracter_high_out = 0;
    *caracter_low_out = 0;
    return 0;
  }
  *caracter_low_out = static_cast<zt_wchar>(codec::hex_digit(caracter));
  *caracter_high_out = static_cast<zt_wchar>(codec::hex_digit(caracter >> 4));
  return CIERTO;
}

zt_bool zetostrhex_decodifica_caracter_u(zt_wchar caracter_high, zt_wchar caracter_low,
                                         zt_wchar *caracter_out) {
  if (!ZT_GIVEN(kVia, caracter_out)) return 0;
  const int high = digit_value(caracter_high);
  const int low = high < 0 ? -1 : digit_value(caracter_low);
  if (low < 0) {
    *caracter_out = 0;
    return 0;
  }
  *caracter_out = static_cast<zt_wchar>(high * 16 + low);
  return CIERTO;
}

void zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(
    const void *buffer, uint32_t num_bytes_buffer, char *buffer_cadena_en_hexadecimal,
    uint32_t num_bytes_buffer_cadena_en_hexadecimal) {
  if (!ZT_CHECK(kVia, num_bytes_buffer < ZETOSTRHEX_MAX_BYTES)) return;
  if (may_write_hex(buffer, num_bytes_buffer, buffer_cadena_en_hexadecimal,
                    num_bytes_buffer_cadena_en_hexadecimal))
    write_hex(buffer, num_bytes_buffer, buffer_cadena_en_hexadecimal);
}

char *zetostrhex_nousar_buffer_a_cadena_hexadecimal(const void *buffer, uint32_t num_bytes_buffer) {
  if (!ZT_CHECK(kVia, num_bytes_buffer < ZETOSTRHEX_MAX_BYTES)) return nullptr;
  const uint32_t tamano = num_bytes_buffer * 2 + 1;
  char *texto = static_cast<char *>(svc::zetospy_nousar_calloc(tamano, 1));
  if (!may_write_hex(buffer, num_bytes_buffer, texto, tamano)) {
    zetostr_destruye(&texto);
    return nullptr;
  }
  write_hex(buffer, num_bytes_buffer, texto);
  return texto;
}

zt_bool zetostrhex_nousar_cadena_hex_a_buffer(const char *cadena_hexadecimal, uint32_t *num_bytes,
                                              char **buffer_out) {
  if (!ZT_BOTH(ZT_GIVEN(kVia, cadena_hexadecimal), ZT_GIVEN_BOTH(kVia, num_bytes, buffer_out)))
    return 0;
  *buffer_out = nullptr;
  const size_t longitud_cadena_hexadecimal = svc::ztstdc_strlen(cadena_hexadecimal);
  if (!ZT_CHECK(kVia, longitud_cadena_hexadecimal < ZETOSTRHEX_MAX_BYTES)) return 0;
  if (longitud_cadena_hexadecimal % 2 != 0) return 0;
  const uint32_t n = static_cast<uint32_t>(longitud_cadena_hexadecimal / 2);
  *num_bytes = n;
  // Zero-filled: the byte behind the data is already the 0 it must hold.
  char *buffer = static_cast<char *>(svc::zetospy_nousar_calloc(size_t{n} + 1, 1));
  const bool buffer_correcto =
      codec::kernels().hex_decode(cadena_hexadecimal, n, reinterpret_cast<uint8_t *>(buffer));
  if (!buffer_correcto) {
    zetostr_destruye(&buffer);
    return 0;
  }
  *buffer_out = buffer;
  return CIERTO;
}

char *zetostrhex_nousar_cadena_hexadecimal_a_buffer(const char *cadena_hexadecimal,
                                                    uint32_t *num_bytes) {
  char *buffer = nullptr;
  const zt_bool buffer_correcto =
      zetostrhex_nousar_cadena_hex_a_buffer(cadena_hexadecimal, num_bytes, &buffer);
  ZT_CHECK(kVia.with(cadena_hexadecimal), buffer_correcto == CIERTO);
  return buffer;
}

}  // extern "C"
