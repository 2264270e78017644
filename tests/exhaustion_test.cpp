// Memory exhaustion: the memory service ends the process with a message
// naming the request rather than hand out a null block; a request that
// cannot be sized goes the same way; and when a host's own service gives
// no block, the entry ends the process with a message instead of writing
// through the null pointer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixture.h"
#include "process.h"
#include "widestr.h"
#include "zetomem.h"
#include "zetostr.h"
#include "zetostrhex.h"

// Under AddressSanitizer a request the system cannot meet gets null, as it
// does without it, so that the memory service's own answer is what these
// tests see; without the sanitizer this is never called. The runtime looks
// for it among the program's exports.
#if !defined(_WIN32)
extern "C" __attribute__((visibility("default"), used)) const char *__asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace zt::test {
namespace {

const std::string kSizeMax = std::to_string(SIZE_MAX);
const std::string kHalf = std::to_string(SIZE_MAX / 2 + 1);

// The expressions below are POSIX ones, and %p reads as this system's C
// library writes it.
#if !defined(_WIN32)
TEST(AgotamientoDeathTest, TheMemoryServiceSaysWhatItCouldNotGive) {
  // A product that overflows, one above the largest object, and one that
  // the system refuses.
  EXPECT_DEATH(zetospy_nousar_calloc(SIZE_MAX / 2 + 1, 2),
               "zetomem: zetospy_nousar_calloc\\(" + kHalf + ", 2\\): out of memory");
  EXPECT_DEATH(zetospy_nousar_calloc(SIZE_MAX / 2 + 1, 1),
               "zetomem: zetospy_nousar_calloc\\(" + kHalf + ", 1\\): out of memory");
  EXPECT_DEATH(zetospy_nousar_calloc(size_t{1} << 50, 1),
               "zetomem: zetospy_nousar_calloc\\(1125899906842624, 1\\): out of memory");
  EXPECT_DEATH(zetospy_nousar_realloc(nullptr, SIZE_MAX),
               "zetomem: zetospy_nousar_realloc\\(.*, " + kSizeMax + "\\): out of memory");
  char *bloque = static_cast<char *>(zetospy_nousar_calloc(4, 1));
  EXPECT_DEATH(zetospy_nousar_realloc(bloque, size_t{1} << 50),
               "zetomem: zetospy_nousar_realloc\\(0x[0-9a-f]+, 1125899906842624\\): out of memory");
  zetospy_nousar_free_pp(&bloque, 1);
}

// A count whose size with the terminator does not fit (n + 1 overflowing,
// n * 2 bytes past any object) reaches the service as a request it cannot
// meet, never as a wrapped, tiny one.
TEST(AgotamientoDeathTest, ARequestThatCannotBeSizedIsRefusedTheSameWay) {
  const std::string kByte =
      "zetomem: zetospy_nousar_calloc\\(" + kSizeMax + ", 1\\): out of memory";
  const std::string kWide =
      "zetomem: zetospy_nousar_calloc\\(" + kSizeMax + ", 2\\): out of memory";
  EXPECT_DEATH(creacadena_con_caracter(SIZE_MAX, 'a'), kByte);
  EXPECT_DEATH(widestr_nousar_creacadena_con_caracter(SIZE_MAX, ZT_W('a')), kWide);
  EXPECT_DEATH(widestr_nousar_creacadena(SIZE_MAX / 2 + 1),
               "zetomem: zetospy_nousar_calloc\\(" + kHalf + ", 2\\): out of memory");
  // The initial piece of an empty text has room for its count (SIZE_MAX
  // itself, which no block can follow, is not taken).
  EXPECT_DEATH(cad_subcadena_inicial_size_t("", SIZE_MAX - 1), kByte);
  // Padding grows its copy by reallocation.
  const std::string kGrowth =
      "zetomem: zetospy_nousar_realloc\\(0x[0-9a-f]+, " + kSizeMax + "\\): out of memory";
  EXPECT_DEATH(cad_pad_cadena("abc", SIZE_MAX), kGrowth);
  EXPECT_DEATH(widestr_fun_pad_cadena(ZT_W("abc"), SIZE_MAX), kGrowth);
}
#endif

// Counts whose 32-bit sizes would wrap are refused by their checks before
// any block is asked for.
TEST(Agotamiento, ThirtyTwoBitSizesThatWouldWrapAreRefusedByTheirChecks) {
  const zetomem_cuenta antes = zetomem_dame_cuenta();
  const char byte = 0;
  EXPECT_EQ(zetostrhex_nousar_buffer_a_cadena_hexadecimal(&byte, 0x80000000u), nullptr);
  EXPECT_EQ(zetostrhex_nousar_buffer_a_cadena_Base64(&byte, 0xFFFFFFFFu), nullptr);
  const zetomem_cuenta despues = zetomem_dame_cuenta();
  EXPECT_EQ(despues.bloques, antes.bloques);
}

#if defined(ZT_HOST)
struct HostCase {
  const char *caso;
  const char *llamada;  // the host service's call that gives no block
  const char *peticion;
};

const HostCase kHostCases[] = {
    {"compara_sin_acentos", "1", "zetospy_nousar_calloc\\(2, 1\\)"},
    {"copia_ancha", "1", "zetospy_nousar_calloc\\(4, 2\\)"},
    {"con_caracter", "1", "zetospy_nousar_calloc\\(4, 1\\)"},
    {"concatena", "2", "zetospy_nousar_realloc\\(0x[0-9a-f]+, 5\\)"},
    {"anade_linea", "1", "zetospy_nousar_realloc\\(\\(nil\\), 8\\)"},
    {"informe", "1", "zetospy_nousar_calloc\\(8, 2\\)"},
    {"formatea", "1", "zetospy_nousar_calloc\\([0-9]+, 1\\)"},
};

TEST(Agotamiento, AHostServiceThatGivesNoBlockEndsTheEntryWithAMessage) {
  for (const HostCase &k : kHostCases) {
    SCOPED_TRACE(k.caso);
    const Streams r =
        run_program_apart("env", {std::string("ZT_MEMORIA_NULA=") + k.llamada, ZT_HOST, k.caso});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out.find("returned"), std::string::npos) << r.out;
    EXPECT_TRUE(::testing::internal::RE::PartialMatch(
        r.err, ::testing::internal::RE(
                   std::string("zetostr: the memory service gave no block for ") + k.peticion)))
        << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
  }
  // The same host and entries with every block given come back.
  const Streams r = run_program_apart("env", {"ZT_MEMORIA_NULA=0", ZT_HOST, "copia"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "abc\nreturned\n");
}

// The byte copy entry tests its own block: a null one is reported and the
// copy gives null, and the host goes on.
TEST(Agotamiento, AHostServiceThatGivesNoBlockToTheCopyGetsItsReport) {
  const Streams r = run_program_apart("env", {"ZT_MEMORIA_NULA=1", ZT_HOST, "copia"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "(null)\nreturned\n");
  EXPECT_EQ(r.err, "ztassert: zetostr (ZETOSTR.DLL):" +
                       std::to_string(line_of("zetostr/creacion.cpp", "nueva != NULL")) +
                       ": failed check nueva != NULL\n");
}

// A request of no bytes met by null comes back: there is nothing to write.
TEST(Agotamiento, AHostServiceMayMeetARequestOfNoBytesWithNull) {
  const Streams r = run_program_apart("env", {"ZT_MEMORIA_NULA=1", ZT_HOST, "vacio"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "(null)\nreturned\n");
  EXPECT_EQ(r.err, "");
}

// A service that lacks an entry ends the first call that needs it with a
// message naming both.
TEST(Agotamiento, AHostServiceThatLacksAnEntryEndsTheFirstCallThatNeedsIt) {
  const Streams r = run_program_apart(ZT_HOST, {"ids"});
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("zetostr: the service libtextomsg.so has no entry msgids_textos_con_id\n"),
            std::string::npos)
      << r.err;
}
#endif

}  // namespace
}  // namespace zt::test
