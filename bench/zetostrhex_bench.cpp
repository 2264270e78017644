// Hexadecimal and Base64 of binary buffers, each call with its block from
// the memory service and that block's release, against OpenSSL's and
// GLib's Base64 (with their own blocks), Abseil's hexadecimal and a plain
// memcpy of the input. The size is the number of binary bytes: the
// encoders read that many, the decoders write that many from the text.
#include <absl/strings/escaping.h>
#include <glib.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bench.h"
#include "zetostr.h"
#include "zetostrhex.h"

namespace {

// The memcpy floor is set at 1 MiB; 16 MiB shows what leaving the cache
// costs any code that moves the bytes.
const std::vector<int64_t> kFloorSizes = {zt::bench::kMiB, 16 * zt::bench::kMiB};

// The generator is seeded with a constant, so each call with the same n returns the same bytes and
// both sides of a case work on equal input. Each draw is 32 bits wide and the cast keeps its low
// byte.
std::string random_bytes(int64_t n) {
  std::mt19937 rng(13);
  std::string s(static_cast<size_t>(n), '\0');
  for (char &c : s) c = static_cast<char>(rng());
  return s;
}

// Builds the input of the Base64 decoding cases with our own encoder, so ours and each peer decode
// the same text. The encoder's block is copied into a std::string before it is released; the
// caller has nothing to free.
std::string base64_of(const std::string &bytes) {
  char *texto =
      zetostrhex_nousar_buffer_a_cadena_Base64(bytes.data(), static_cast<uint32_t>(bytes.size()));
  std::string out = texto;
  zetostr_destruye(&texto);
  return out;
}

// Our side of three cases, so OpenSSL, GLib and the memcpy floor are all set against the same
// work. The input is made before the loop and stays out of the timing; the block's allocation and
// release are inside it. The length is cast to 32 bits, so sizes must stay below 4 GiB.
void encode_base64_ours(benchmark::State &state) {
  const std::string bytes = random_bytes(state.range(0));
  for (auto _ : state) {
    char *texto =
        zetostrhex_nousar_buffer_a_cadena_Base64(bytes.data(), static_cast<uint32_t>(bytes.size()));
    zt::bench::keep(texto);
    zetostr_destruye(&texto);
  }
}

// Counterpart of encode_base64_ours, shared by the three decoding cases. Making the random bytes
// and encoding them happens before the loop, so only the decoding and the release of its block are
// timed.
void decode_base64_ours(benchmark::State &state) {
  const std::string texto = base64_of(random_bytes(state.range(0)));
  for (auto _ : state) {
    uint32_t n = 0;
    char *buffer = zetostrhex_nousar_cadena_Base64_a_buffer(texto.c_str(), &n);
    zt::bench::keep(buffer);
    zetostr_destruye(&buffer);
  }
}

ZT_CASE("zetostrhex_nousar_buffer_a_cadena_Base64", zt::bench::kLongSizes, encode_base64_ours,
        [](benchmark::State &state) {
          const std::string bytes = random_bytes(state.range(0));
          for (auto _ : state) {
            // Four characters for each group of three bytes, a partial group counting as whole,
            // plus the terminating NUL that EVP_EncodeBlock writes. For 4 bytes: (4 + 2) / 3 = 2
            // groups, 8 characters, a block of 9.
            auto *texto = static_cast<unsigned char *>(std::malloc((bytes.size() + 2) / 3 * 4 + 1));
            EVP_EncodeBlock(texto, reinterpret_cast<const unsigned char *>(bytes.data()),
                            static_cast<int>(bytes.size()));
            zt::bench::keep(texto);
            std::free(texto);
          }
        });

ZT_CASE("zetostrhex_nousar_buffer_a_cadena_Base64_glib", zt::bench::kLongSizes, encode_base64_ours,
        [](benchmark::State &state) {
          const std::string bytes = random_bytes(state.range(0));
          for (auto _ : state) {
            // GLib allocates the result itself, so it has to go back through g_free.
            gchar *texto =
                g_base64_encode(reinterpret_cast<const guchar *>(bytes.data()), bytes.size());
            zt::bench::keep(texto);
            g_free(texto);
          }
        });

// The floor: moving the input once, into a block that is already there.
ZT_CASE("zetostrhex_nousar_buffer_a_cadena_Base64_memcpy", kFloorSizes, encode_base64_ours,
        [](benchmark::State &state) {
          const std::string bytes = random_bytes(state.range(0));
          // Allocated once, outside the loop: the floor pays for no block, unlike our side.
          std::string copia(bytes.size(), '\0');
          for (auto _ : state) {
            std::memcpy(copia.data(), bytes.data(), bytes.size());
            // Nothing reads the copy, so the pointer is made to escape and memory is clobbered;
            // otherwise the compiler could drop the memcpy.
            benchmark::DoNotOptimize(copia.data());
            benchmark::ClobberMemory();
          }
        });

ZT_CASE("zetostrhex_nousar_cadena_Base64_a_buffer", zt::bench::kLongSizes, decode_base64_ours,
        [](benchmark::State &state) {
          const std::string texto = base64_of(random_bytes(state.range(0)));
          for (auto _ : state) {
            // Three bytes for each four characters. EVP_DecodeBlock writes padding out as zero
            // bytes, so the block must hold whole groups: 4 bytes encode to 8 characters, which
            // decode to 6 bytes, not 4.
            auto *buffer = static_cast<unsigned char *>(std::malloc(texto.size() / 4 * 3 + 1));
            EVP_DecodeBlock(buffer, reinterpret_cast<const unsigned char *>(texto.data()),
                            static_cast<int>(texto.size()));
            zt::bench::keep(buffer);
            std::free(buffer);
          }
        });

ZT_CASE("zetostrhex_nousar_cadena_Base64_a_buffer_glib", zt::bench::kLongSizes, decode_base64_ours,
        [](benchmark::State &state) {
          const std::string texto = base64_of(random_bytes(state.range(0)));
          for (auto _ : state) {
            gsize n = 0;
            guchar *buffer = g_base64_decode(texto.c_str(), &n);
            zt::bench::keep(buffer);
            g_free(buffer);
          }
        });

// The floor for decoding: moving the text once.
ZT_CASE("zetostrhex_nousar_cadena_Base64_a_buffer_memcpy", kFloorSizes, decode_base64_ours,
        [](benchmark::State &state) {
          // The floor moves the text, not the decoded bytes, so it copies about a third more than
          // the size says: 1 MiB of binary is 1398104 characters.
          const std::string texto = base64_of(random_bytes(state.range(0)));
          std::string copia(texto.size(), '\0');
          for (auto _ : state) {
            std::memcpy(copia.data(), texto.data(), texto.size());
            benchmark::DoNotOptimize(copia.data());
            benchmark::ClobberMemory();
          }
        });

ZT_CASE(
    "zetostrhex_nousar_buffer_a_cadena_hexadecimal", zt::bench::kLongSizes,
    [](benchmark::State &state) {
      const std::string bytes = random_bytes(state.range(0));
      for (auto _ : state) {
        char *texto = zetostrhex_nousar_buffer_a_cadena_hexadecimal(
            bytes.data(), static_cast<uint32_t>(bytes.size()));
        zt::bench::keep(texto);
        zetostr_destruye(&texto);
      }
    },
    [](benchmark::State &state) {
      const std::string bytes = random_bytes(state.range(0));
      for (auto _ : state) {
        // The string is destroyed at the end of each iteration, so its allocation and release are
        // timed, as they are on our side.
        std::string texto = absl::BytesToHexString(bytes);
        benchmark::DoNotOptimize(texto.data());
      }
    });

ZT_CASE(
    "zetostrhex_nousar_cadena_hexadecimal_a_buffer", zt::bench::kLongSizes,
    [](benchmark::State &state) {
      // Two hexadecimal digits a byte, so the text read is twice the size given. Abseil writes it
      // for both sides, which keeps our encoder out of this case.
      const std::string texto = absl::BytesToHexString(random_bytes(state.range(0)));
      for (auto _ : state) {
        uint32_t n = 0;
        char *buffer = zetostrhex_nousar_cadena_hexadecimal_a_buffer(texto.c_str(), &n);
        zt::bench::keep(buffer);
        zetostr_destruye(&buffer);
      }
    },
    [](benchmark::State &state) {
      const std::string texto = absl::BytesToHexString(random_bytes(state.range(0)));
      for (auto _ : state) {
        std::string bytes = absl::HexStringToBytes(texto);
        benchmark::DoNotOptimize(bytes.data());
      }
    });

}  // namespace
