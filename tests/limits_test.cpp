// Values next to the limits that the code tests: the character after the
// terminator's value, and results whose length falls where a block is full.
#include <string>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

using Limites = ZtTest;

// U+0001 is text like any other unit but the terminator; a test of the
// first unit against 0 that slipped to 1 would take it for the end.
TEST_F(Limites, TheUnitAfterTheTerminatorIsText) {
  const zt_wchar uno_a[] = {1, 'a', 0};
  const zt_wchar uno[] = {1, 0};
  const zt_wchar dos[] = {2, 0};
  EXPECT_EQ(widestr_fun_hay_texto(uno_a), CIERTO);
  EXPECT_EQ(widestr_nousar_hay_texto(uno, "T", 1), CIERTO);
  EXPECT_EQ(widestr_fun_hay_texto(dos), CIERTO);
  EXPECT_EQ(widestr_fun_es_cadena_vacia(uno), 0);
  EXPECT_EQ(widestr_fun_longitud(uno_a), 2u);
  EXPECT_EQ(zetostr_hay_texto("\x01"
                              "a"),
            CIERTO);
  EXPECT_EQ(zetostr_hay_texto("\x01"), CIERTO);
  EXPECT_EQ(cad_es_cadena_vacia("\x01"), 0);
  expect_no_reports();
}

// One placeholder replaced by parameters of every length around the walk's
// first block and its growth: the block grows straight to one that holds
// the result and its terminator, and the result ends in a block of exactly
// its length + 1.
TEST_F(Limites, ASubstitutionEndsInABlockOfItsLengthAndTerminator) {
  for (size_t n = 1; n <= 300; ++n) {
    SCOPED_TRACE(n);
    const std::string parametro(n, 'x');
    MemoryLog log;
    char *resultado = cad_sustituye_parametros("%1", parametro.c_str());
    std::vector<size_t> bloques;
    for (const MemoryLog::Op &op : log.ops)
      if (op.first == ZETOMEM_REALLOC) bloques.push_back(op.second);
    ASSERT_EQ(text_of(resultado), parametro);
    if (!bloques.empty()) {
      EXPECT_EQ(bloques.back(), n + 1);
      for (size_t tam : bloques) EXPECT_GE(tam, n + 1);
    } else {
      EXPECT_EQ(log.calloc_bytes().back(), n + 1);
    }
    zetostr_destruye(&resultado);
  }
  expect_no_reports();
}

// A start of the search that lies in another text: the occurrence found
// there is no position of the string, and the range check refuses it.
TEST_F(Limites, AReplacementStartedOutsideTheStringIsRefused) {
  char *texto = cad_copia_cadena("abc");
  const char otro[] = "xbx";
  EXPECT_EQ(cad_reemplaza_texto(&texto, "b", "B", otro), nullptr);
  EXPECT_EQ(text_of(texto), "abc");
  zetostr_destruye(&texto);
  expect_reports({byte_report("comienzo + num_caracteres <= len1", kZetostr, "comun/reemplazo.h")});
}

}  // namespace
}  // namespace zt::test
