// The linear forms of zetostr.hpp: a Builder hands its text over in one
// block of exactly its size from the memory service, and the fields of a
// text, walked once, are those cad_subcadena numbers.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../fixture.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using PropietariosConstruccion = ZtTest;
using Ops = std::vector<MemoryLog::Op>;

TEST_F(PropietariosConstruccion, ABuilderHandsOverOneBlockOfExactlyItsSize) {
  const std::string pieza = "0123456789abcdef";
  std::string esperado;
  MemoryLog log;
  zetostr::Builder b;
  for (int i = 0; i < 1000; ++i) {
    b.append(pieza).append('|');
    esperado += pieza + "|";
  }
  EXPECT_EQ(b.size(), esperado.size());
  EXPECT_EQ(b.view(), esperado);
  // The appends touch no block of the library; take() makes the one.
  EXPECT_TRUE(log.ops.empty());
  const zetostr::String texto = b.take();
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, esperado.size() + 1}}));
  EXPECT_EQ(texto, esperado);
  EXPECT_TRUE(b.empty());

  // Taken again, an empty builder gives the empty text, held.
  log.ops.clear();
  const zetostr::String vacio = b.take();
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 1}}));
  EXPECT_TRUE(vacio);
  EXPECT_EQ(vacio, "");

  zetostr::WideBuilder w;
  w.append(ZT_W("se")).append(ZT_W('\u00F1')).append(zetostr::copy(ZT_W("al")));
  log.ops.clear();
  EXPECT_EQ(w.take(), ZT_W("se\u00F1al"));
  EXPECT_EQ(log.ops,
            (Ops{{ZETOMEM_CALLOC, 6 * sizeof(zt_wchar)}, {ZETOMEM_FREE, sizeof(zt_wchar)}}));
  expect_no_reports();
}

TEST_F(PropietariosConstruccion, ABuilderAppendsAPieceOfItself) {
  zetostr::Builder b;
  b.append("ab");
  // Each append doubles the text from its own buffer, across its growth.
  for (int i = 0; i < 12; ++i) b.append(b.view());
  EXPECT_EQ(b.size(), 2u << 12);
  EXPECT_EQ(b.view().substr(b.size() - 4), "abab");
  b.clear();
  b.reserve(100);
  b.append("x");
  b.reserve(1);  // less than it holds: nothing changes
  EXPECT_EQ(b.view(), "x");
  zetostr::Builder movido = std::move(b);
  EXPECT_EQ(movido.take(), "x");
  expect_no_reports();
}

// A reservation past the longest text is refused as an append past it is,
// in both widths, before any byte count can wrap: the builder keeps its
// text and goes on.
template <class Ch>
void check_reserve_past_the_longest(const std::vector<size_t> &demasiados) {
  zetostr::BasicBuilder<Ch> b;
  const Ch ocho[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  const std::basic_string_view<Ch> texto(ocho, 8);
  b.append(texto);
  for (size_t n : demasiados) {
    SCOPED_TRACE(n);
    EXPECT_THROW(b.reserve(n), std::length_error);
    b.append(texto);
  }
  std::basic_string<Ch> esperado;
  for (size_t i = 0; i <= demasiados.size(); ++i) esperado += texto;
  EXPECT_EQ(b.take().view(), esperado);
}

TEST_F(PropietariosConstruccion, AReservationPastTheLongestTextIsRefused) {
  check_reserve_past_the_longest<zt_wchar>(
      {SIZE_MAX / 2 + 2, SIZE_MAX / 2, SIZE_MAX / 2 + 1, SIZE_MAX});
  check_reserve_past_the_longest<char>({SIZE_MAX});
  expect_no_reports();
}

TEST_F(PropietariosConstruccion, FieldsAreTheFieldsTheEntryNumbers) {
  struct Case {
    std::string texto;
    char separador;
  };
  const std::vector<Case> cases = {
      {"uno;dos;tres", ';'}, {";a;;b;", ';'}, {"", ';'},    {";", ';'},
      {"sin", ';'},          {"a;b", '\0'},   {"x,y", ';'}, {"\xF1;\xE9", ';'},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.texto);
    std::vector<std::string> campos;
    for (std::string_view campo : zetostr::fields(k.texto, k.separador)) campos.emplace_back(campo);
    // One field more than the separators, as the entry numbers them.
    std::vector<std::string> esperados;
    for (uint32_t i = 0; i < campos.size(); ++i)
      esperados.push_back(zetostr::String(cad_subcadena(k.texto.c_str(), k.separador, i)).str());
    EXPECT_EQ(campos, esperados);
    const size_t separadores =
        k.separador ? std::count(k.texto.begin(), k.texto.end(), k.separador) : 0;
    EXPECT_EQ(campos.size(), separadores + 1);
  }
  // Wide, and from an owner (whose text the views borrow).
  const zetostr::WideString w = zetostr::copy(ZT_W("a,,b"));
  std::vector<WideString> anchos;
  for (zetostr::wide_view campo : zetostr::fields(w, ZT_W(','))) anchos.emplace_back(campo);
  EXPECT_EQ(anchos, (std::vector<WideString>{ZT_W("a"), ZT_W(""), ZT_W("b")}));
  // Iterators over one text are equal at the same field only.
  const auto campos = zetostr::fields("a;b", ';');
  auto primero = campos.begin();
  auto segundo = std::next(primero);
  EXPECT_NE(primero, segundo);
  EXPECT_EQ(std::next(primero), segundo);
  EXPECT_EQ(*segundo, "b");
  EXPECT_NE(segundo, campos.end());
  EXPECT_EQ(std::next(segundo), campos.end());
  expect_no_reports();
}

TEST_F(PropietariosConstruccion, AJoinIsOneBlockOfTheJoinedText) {
  const zetostr::List lista = zetostr::split("a;bc;;d", ';');
  MemoryLog log;
  EXPECT_EQ(zetostr::join(lista, ", "), "a, bc, , d");
  EXPECT_EQ(log.ops, (Ops{{ZETOMEM_CALLOC, 11}, {ZETOMEM_FREE, 1}}));
  EXPECT_EQ(zetostr::join(zetostr::List(), "-"), "");
  EXPECT_EQ(zetostr::join(zetostr::split(ZT_W("x y"), ZT_W(' ')), ZT_W("+")), ZT_W("x+y"));
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test
