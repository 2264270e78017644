// The owners of zetostr.hpp as values: measures, iteration, comparison,
// hashing and the standard library's strings, the empty owner reading as
// the empty text, and lists as ranges of views.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <concepts>
#include <ranges>
#endif

#include "../fixture.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

using PropietariosValores = ZtTest;

// The result is a std::string by value, even from a temporary owner, so it stays usable after that
// owner has released its block; a reference or a view would dangle here.
static_assert(std::is_same_v<decltype(std::declval<zetostr::String>().str()), std::string>);
static_assert(std::is_same_v<decltype(std::declval<zetostr::WideString>().str()), WideString>);
// The standard strings come only through str(): a block is never copied
// behind the caller's back.
static_assert(!std::is_convertible_v<zetostr::String, std::string>);
// The view does convert implicitly, since it only borrows: it is valid no longer than the owner's
// block.
static_assert(std::is_convertible_v<zetostr::String, std::string_view>);

// Reads the same text through each accessor, in both widths, then checks what a null owner answers
// to the same calls.
TEST_F(PropietariosValores, AnOwnerMeasuresAndWalksItsText) {
  const zetostr::String s = zetostr::copy("ab\xF1");
  // Sizes count units, not letters of an encoding: 'a', 'b' and the byte F1 make 3.
  EXPECT_EQ(s.size(), 3u);
  EXPECT_FALSE(s.empty());
  EXPECT_EQ(s.data(), s.get());
  EXPECT_EQ(std::string(s.begin(), s.end()), "ab\xF1");
  EXPECT_EQ(s.str(), "ab\xF1");
  const zetostr::WideString w = zetostr::copy(ZT_W("x\u00F1"));
  EXPECT_EQ(w.size(), 2u);
  EXPECT_EQ(WideString(w.begin(), w.end()), ZT_W("x\u00F1"));
  EXPECT_EQ(w.str(), ZT_W("x\u00F1"));

  // The empty owner is the null string, and reads as the empty text; the
  // empty text itself is held.
  const zetostr::String nulo;
  const zetostr::String vacio = zetostr::copy("");
  // Both owners must pass the same checks, so code that only measures, walks or compares needs no
  // null test first.
  for (const zetostr::String *e : {&nulo, &vacio}) {
    EXPECT_EQ(e->size(), 0u);
    EXPECT_TRUE(e->empty());
    EXPECT_EQ(e->begin(), e->end());
    EXPECT_EQ(e->str(), "");
    EXPECT_EQ(*e, "");
  }
  // Only data() and the conversion to bool tell the two apart; equality does not.
  EXPECT_EQ(nulo.data(), nullptr);
  EXPECT_FALSE(nulo);
  EXPECT_TRUE(vacio);
  EXPECT_EQ(nulo, vacio);
  expect_no_reports();
}

TEST_F(PropietariosValores, OwnersCompareExactlyWithOwnersViewsAndLiterals) {
  const zetostr::String a = zetostr::copy("abc");
  const zetostr::String b = zetostr::copy("abd");
  const zetostr::String alto = zetostr::copy("\xE9");  // above every ASCII byte
  const std::string_view vista = "abc";
  const std::string estandar = "abd";
  EXPECT_TRUE(a == vista && vista == a && a == "abc" && "abc" == a);
  EXPECT_TRUE(a != b && a != "ABC" && "abd" != a && estandar != a);
  EXPECT_TRUE(a < b && a < "abd" && "abb" < a && a < estandar);
  // The order is strict: an owner is not below itself nor below an equal literal, which sorting
  // and ordered containers depend on.
  EXPECT_FALSE(b < a || a < a || a < "abc");
  EXPECT_TRUE(b < alto && "z" < alto);  // unsigned bytes, as std::string_view orders them
  // A default std::string_view has a null pointer and length 0, and equals the empty owner by
  // length alone.
  EXPECT_TRUE(zetostr::String() < a && zetostr::String() == std::string_view());

  const zetostr::WideString w = zetostr::copy(ZT_W("\u00F1"));
  EXPECT_TRUE(w == ZT_W("\u00F1") && ZT_W("n") != w && ZT_W("n") < w && w < ZT_W("\uFFFF"));
  expect_no_reports();
}

// All six comparisons (and <=>) of `a` and `b` as `orden` says they
// stand (-1, 0, 1), owner with owner, owner with view and view with owner.
template <class Ch>
void expect_order(const zetostr::BasicString<Ch> &a, const zetostr::BasicString<Ch> &b, int orden) {
  // The views borrow from a and b. Callers pass temporaries, which live until the end of the call,
  // so nothing here may outlast it.
  const std::basic_string_view<Ch> va = a.view(), vb = b.view();
  // Generic, so that one body serves three pairings of types; the trace names the pairing that
  // failed.
  const auto expect_six = [orden](const auto &x, const auto &y, const char *como) {
    SCOPED_TRACE(como);
    EXPECT_EQ(x == y, orden == 0);
    EXPECT_EQ(x != y, orden != 0);
    EXPECT_EQ(x < y, orden < 0);
    EXPECT_EQ(x > y, orden > 0);
    EXPECT_EQ(x <= y, orden <= 0);
    EXPECT_EQ(x >= y, orden >= 0);
#if __cplusplus >= 202002L
    // Only one of the three checks below can expect true for a given orden, so a result of the
    // wrong sign fails two of them.
    const auto tres = x <=> y;
    EXPECT_EQ(tres < 0, orden < 0);
    EXPECT_EQ(tres == 0, orden == 0);
    EXPECT_EQ(tres > 0, orden > 0);
#endif
  };
  expect_six(a, b, "owners");
  expect_six(a, vb, "owner and view");
  expect_six(va, b, "view and owner");
}

TEST_F(PropietariosValores, OwnersCompareAllSixWaysAsTheirTexts) {
  // Each orden is the sign of a against b. For "z" and E9 the units are 7A and E9, hence -1; read
  // as signed bytes, E9 would be -23 and the sign would flip.
  const struct {
    const char *a, *b;
    int orden;
  } cases[] = {
      {"abc", "abd", -1},  {"abd", "abc", 1}, {"ab", "abc", -1},  // a prefix first
      {"abc", "abc", 0},   {"", "a", -1},     {"b", "", 1},
      {"z", "\xE9", -1},  // unsigned units: past ASCII is above it
      {"\xE9", "\x7F", 1},
  };
  for (const auto &k : cases) {
    SCOPED_TRACE(std::string(k.a) + " / " + k.b);
    expect_order(zetostr::copy(k.a), zetostr::copy(k.b), k.orden);
    // The same units, zero-extended, in the wide width.
    const std::string a = k.a, b = k.b;
    expect_order(zetostr::copy(WideString(a.begin(), a.end())),
                 zetostr::copy(WideString(b.begin(), b.end())), k.orden);
  }
  // The empty owner is the empty text, below any other.
  expect_order(zetostr::String(), zetostr::copy(""), 0);
  expect_order(zetostr::WideString(), zetostr::copy(ZT_W("\uFFFF")), -1);
  // FFFF stands above 00F1 only as an unsigned unit; as a signed 16-bit one it would be -1 and
  // sort first.
  expect_order(zetostr::copy(ZT_W("\uFFFF")), zetostr::copy(ZT_W("\u00F1")), 1);
  expect_no_reports();
}

#if __cplusplus >= 202002L
static_assert(std::totally_ordered<zetostr::String> && std::totally_ordered<zetostr::WideString>);
// This concept also needs a type common to both sides, which the implicit conversion to a view
// provides.
static_assert(std::totally_ordered_with<zetostr::String, std::string_view>);
static_assert(
    std::is_same_v<decltype(zetostr::String() <=> zetostr::String()), std::strong_ordering>);

TEST_F(PropietariosValores, OwnersSortAsValues) {
  const std::vector<std::string> textos = {"pera", "\xE9", "", "manzana", "pe", "Pera"};
  std::vector<zetostr::String> owners;
  for (const std::string &t : textos) owners.push_back(zetostr::copy(t));
  owners.emplace_back();  // the empty owner, equal to ""
  // str() copies each text out, so the list compared does not depend on where sorting has moved
  // the owners.
  const auto texts_of = [](const std::vector<zetostr::String> &v) {
    std::vector<std::string> r;
    for (const zetostr::String &s : v) r.push_back(s.str());
    return r;
  };
  std::ranges::sort(owners);
  // Order goes by unit value, not by dictionary: 'P' (50) precedes 'm' (6D) and 'p' (70), E9 comes
  // last, and "pe" precedes "pera" as its prefix.
  EXPECT_EQ(texts_of(owners),
            (std::vector<std::string>{"", "", "Pera", "manzana", "pe", "pera", "\xE9"}));
  std::sort(owners.begin(), owners.end(), std::greater<>());
  EXPECT_EQ(texts_of(owners),
            (std::vector<std::string>{"\xE9", "pera", "pe", "manzana", "Pera", "", ""}));
  std::ranges::sort(owners, std::ranges::less());
  EXPECT_EQ(owners.front(), "");
  EXPECT_EQ(owners.back(), "\xE9");
  // The owners now ascend from "" to E9, so a check for descending order has to fail.
  EXPECT_FALSE(std::ranges::is_sorted(owners, std::ranges::greater()));

  std::vector<zetostr::WideString> anchos;
  for (const zt_wchar *t : {ZT_W("\u00F1"), ZT_W("n"), ZT_W("\uFFFF"), ZT_W("N")})
    anchos.push_back(zetostr::copy(t));
  std::ranges::sort(anchos, std::ranges::greater());
  std::vector<WideString> ordenados;
  for (const zetostr::WideString &w : anchos) ordenados.push_back(w.str());
  EXPECT_EQ(ordenados,
            (std::vector<WideString>{ZT_W("\uFFFF"), ZT_W("\u00F1"), ZT_W("n"), ZT_W("N")}));
  expect_no_reports();
}
#endif

TEST_F(PropietariosValores, OwnersHashAsTheirTextsAndKeyContainers) {
  std::unordered_set<zetostr::String> vistos;
  // The second "uno" is another block with equal text, so it finds the first one and is not kept:
  // two entries remain.
  for (const char *t : {"uno", "dos", "uno"}) vistos.insert(zetostr::copy(t));
  EXPECT_EQ(vistos.size(), 2u);
  // Equal keys must hash alike. Hashing the text, not the pointer, makes two copies in different
  // blocks the same key.
  EXPECT_EQ(std::hash<zetostr::String>()(zetostr::copy("dos")),
            std::hash<std::string_view>()("dos"));
  EXPECT_EQ(std::hash<zetostr::WideString>()(zetostr::copy(ZT_W("d"))),
            std::hash<zetostr::wide_view>()(ZT_W("d")));
  std::unordered_map<zetostr::WideString, int> cuenta;
  ++cuenta[zetostr::copy(ZT_W("a"))];
  ++cuenta[zetostr::copy(ZT_W("a"))];
  EXPECT_EQ(cuenta.size(), 1u);
  EXPECT_EQ(cuenta.begin()->second, 2);
  // The containers own their keys, so they are emptied before the count; a block left over from a
  // rejected duplicate would show too.
  vistos.clear();
  cuenta.clear();
  EXPECT_EQ(live_blocks(), 0);
  expect_no_reports();
}

TEST_F(PropietariosValores, AnOwnerWritesItselfAsUtf8) {
  std::ostringstream out;
  out << zetostr::copy("a\xF1o \x80") << '|' << zetostr::copy(ZT_W("se\u00F1al \U00010428")) << '|'
      << zetostr::String();
  // Byte text is converted as well: F1 comes out as ñ and 80 as €. U+10428 must come out as one
  // character, and the null owner adds nothing after the last bar.
  EXPECT_EQ(out.str(), "año €|señal 𐐨|");
  expect_no_reports();
}

TEST_F(PropietariosValores, AListIsARangeOfViews) {
  zetostr::List lista;
  for (const char *l : {"uno", "", "tres"}) zetostr::add_line(lista, l);
  zetostr::add_line_raw(lista, nullptr);
  std::vector<std::string_view> vistas;
  for (std::string_view campo : lista) vistas.push_back(campo);
  EXPECT_EQ(vistas, (std::vector<std::string_view>{"uno", "", "tres", ""}));
  // An assertion that stops the test, because the lines below index up to entry 3.
  ASSERT_EQ(lista.size(), 4u);
  EXPECT_EQ(lista[2], "tres");
  EXPECT_EQ(lista.data()[3], nullptr);  // the null entry, an empty view above
  EXPECT_EQ(std::distance(lista.begin(), lista.end()), 4);

  std::vector<zetostr::wide_view> anchas;
  // The loop keeps the temporary wide list alive until it ends, which the block count inside the
  // body relies on.
  for (zetostr::wide_view campo : zetostr::split(ZT_W("a,b"), ZT_W(','))) {
    anchas.push_back(campo);
    EXPECT_EQ(live_blocks(), 7);  // the byte list's 5, the wide list's 2 while it lives
  }
  // The wide list is gone by now and its views with it, so only their number may be read, not
  // their text.
  EXPECT_EQ(anchas.size(), 2u);
  // An empty list walks nothing.
  for (std::string_view campo : zetostr::List()) ADD_FAILURE() << campo;
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test
