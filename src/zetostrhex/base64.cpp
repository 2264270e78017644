// Base64 texts of buffers, and buffers of Base64 texts.
#include <algorithm>

#include "codec/codec.h"
#include "frame/check.h"
#include "frame/services.h"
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
  const size_t longitud_cadena_base64 = cad_longitud_cadena(cadena_base64);
  if (!ZT_GIVEN(kZetostrhexVia, cadena_base64)) return nullptr;
  if (!ZT_CHECK(kZetostrhexVia.with(cadena_base64), longitud_cadena_base64 >= 2)) return nullptr;
  if (!ZT_CHECK(kZetostrhexVia, longitud_cadena_base64 < ZETOSTRHEX_MAX_BYTES)) return nullptr;

  // The pad is read from the last two characters only, each by itself. A
  // text that ends in '=' is sized from the characters before its pad, so
  // that a pad closing no group of four never makes a negative size; any
  // other text is sized as three quarters of it less the pad.
  const uint32_t longitud = static_cast<uint32_t>(longitud_cadena_base64);
  const uint32_t pad = (cadena_base64[longitud - 1] == '=') + (cadena_base64[longitud - 2] == '=');
  const uint32_t datos = longitud - pad;
  const uint32_t tamano =
      cadena_base64[longitud - 1] == '=' ? datos * 3 / 4 : longitud * 3 / 4 - pad;
  *num_bytes = tamano;
  auto *buffer = static_cast<char *>(svc::zetospy_nousar_calloc(size_t{tamano} + 10, 1));
  auto *bytes = reinterpret_cast<uint8_t *>(buffer);

  // The data decodes into the counted bytes and no further, so the ten
  // behind them stay 0: whole groups while they fit, then, in a padded
  // text, a short last group of one or two bytes. Without a pad the bytes
  // of an incomplete group are counted and stay 0. Nothing past the text
  // is read.
  const uint32_t grupos = std::min(datos / 4, tamano / 3);
  codec::kernels().base64_decode(cadena_base64, grupos, bytes);
  const uint32_t resto = tamano - 3 * grupos;
  if (pad > 0 && resto > 0)
    codec::base64_decode_tail(cadena_base64 + 4 * grupos, resto + 1, bytes + 3 * grupos);
  return buffer;
}

}  // extern "C"
