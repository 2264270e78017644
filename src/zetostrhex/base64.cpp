// Base64 texts of buffers, and buffers of Base64 texts.
#include "check.h"
#include "codec.h"
#include "servicios.h"
#include "zetostr.h"
#include "zetostrhex.h"

using namespace zt;

extern "C" {

char *zetostrhex_nousar_buffer_a_cadena_Base64(const void *buffer, uint32_t num_bytes_buffer) {
  // Below 2^30 bytes the text's length, 4 * ceil(n / 3), fits 32 bits.
  if (!ZT_CHECK(kZetostrhexVia, num_bytes_buffer < ZETOSTRHEX_MAX_BYTES)) return nullptr;
  const uint32_t longitud = (num_bytes_buffer + 2) / 3 * 4;
  char *texto = creacadena(size_t{longitud} + 1);
  if (!ZT_GIVEN(kZetostrhexVia, buffer) && num_bytes_buffer > 0) {
    zetostr_destruye(&texto);
    return nullptr;
  }
  codec::kernels().base64_encode(static_cast<const uint8_t *>(buffer), num_bytes_buffer, texto);
  return texto;
}

char *zetostrhex_nousar_cadena_Base64_a_buffer(const char *cadena_base64, uint32_t *num_bytes) {
  if (!ZT_GIVEN(kZetostrhexVia, num_bytes)) return nullptr;
  *num_bytes = 0;
  const size_t longitud_cadena_base64 = cad_longitud_cadena(cadena_base64);
  if (!ZT_GIVEN(kZetostrhexVia, cadena_base64)) return nullptr;
  if (!ZT_CHECK(kZetostrhexVia.with(cadena_base64), longitud_cadena_base64 >= 2)) return nullptr;
  if (!ZT_CHECK(kZetostrhexVia, longitud_cadena_base64 < ZETOSTRHEX_MAX_BYTES)) return nullptr;

  // The pad is read from the last two characters only, each by itself; the
  // characters before it are the data. Only the data is decoded, so a text
  // whose '=' do not close a group of four reads nothing past its end and
  // never makes a negative size.
  const uint32_t longitud = static_cast<uint32_t>(longitud_cadena_base64);
  const uint32_t pad = (cadena_base64[longitud - 1] == '=') + (cadena_base64[longitud - 2] == '=');
  const uint32_t datos = longitud - pad;
  const uint32_t tamano = datos * 3 / 4;
  *num_bytes = tamano;
  auto *buffer = static_cast<char *>(svc::zetospy_nousar_calloc(size_t{tamano} + 10, 1));
  auto *bytes = reinterpret_cast<uint8_t *>(buffer);

  const uint32_t grupos = datos / 4;
  codec::kernels().base64_decode(cadena_base64, grupos, bytes);
  // A last group of two or three data characters is decoded only when the
  // text is padded; without a pad its bytes are counted and stay 0.
  const uint32_t resto = datos % 4;
  if (pad > 0 && resto >= 2)
    codec::base64_decode_tail(cadena_base64 + 4 * grupos, resto, bytes + 3 * grupos);
  return buffer;
}

}  // extern "C"
