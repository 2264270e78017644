// The C++ owners of zetostr.hpp: every block they take goes back through
// the library's destroy entries, exactly once, and the thin functions give
// the results and reports of the entries they call.
#include "zetostr.hpp"

#include <string>
#include <type_traits>
#include <vector>

#include "../fixture.h"

namespace zt::test {
namespace {

using Propietarios = ZtTest;
using Op = MemoryLog::Op;

// The element sizes of the releases the log saw, in order.
std::vector<size_t> releases(const MemoryLog &log) {
  std::vector<size_t> sizes;
  // The log pairs an operation with a size, and just the frees are kept, so allocations made in
  // between don't disturb the comparisons below.
  for (const Op &op : log.ops)
    if (op.first == ZETOMEM_FREE) sizes.push_back(op.second);
  return sizes;
}

// Copying must fail to compile: two owners of one block would both release it.
static_assert(!std::is_copy_constructible_v<zetostr::String>);
static_assert(!std::is_copy_assignable_v<zetostr::WideString>);
static_assert(!std::is_copy_constructible_v<zetostr::List>);
// A move that may throw would make standard containers refuse to relocate owners by moving, so the
// noexcept is part of the contract.
static_assert(std::is_nothrow_move_constructible_v<zetostr::WideList>);
static_assert(std::is_same_v<zetostr::WideString::view_type, zetostr::wide_view>);
#if !defined(_WIN32)
// Outside Windows the fixture's view and the library's must be one type, so that texts from either
// side compare directly.
static_assert(std::is_same_v<zetostr::wide_view, WideView>);
#endif

// The owners live in inner scopes because the log and the live block count mean something only
// after the destructors have run.
TEST_F(Propietarios, AnOwnerReleasesItsStringOnceThroughTheDestroyOfItsWidth) {
  MemoryLog log;
  {
    zetostr::String s = zetostr::copy("abc");
    zetostr::WideString w = zetostr::copy(ZT_W("abc"));
    EXPECT_EQ(live_blocks(), 2);
    EXPECT_EQ(s.view(), "abc");
    EXPECT_EQ(w.view(), ZT_W("abc"));
    std::string_view sv = s;
    EXPECT_EQ(sv.size(), 3u);
  }
  // Destruction runs against declaration: w, declared last, goes first with size 2, then s with
  // size 1.
  EXPECT_EQ(releases(log), (std::vector<size_t>{2, 1}));
  EXPECT_EQ(live_blocks(), 0);
  // An empty owner releases nothing, and the wide one makes no report for
  // the null it holds.
  {
    zetostr::WideString empty;
    EXPECT_TRUE(empty.view().empty());
    EXPECT_FALSE(empty);
  }
  // Still the two releases of the first scope, so destroying the null owner added none.
  EXPECT_EQ(releases(log).size(), 2u);
  expect_no_reports();
}

TEST_F(Propietarios, MovesHandTheBlockOnAndAssignmentReleasesTheOldOne) {
  MemoryLog log;
  zetostr::WideString a = zetostr::copy(ZT_W("uno"));
  // The raw address is kept to prove identity: a move has to pass on this very block, where a copy
  // would hold equal text at another address.
  const zt_wchar *bloque = a.get();
  zetostr::WideString b = std::move(a);
  EXPECT_EQ(b.get(), bloque);
  EXPECT_EQ(a.get(), nullptr);  // NOLINT(bugprone-use-after-move): moved-from is empty
  zetostr::WideString c = zetostr::copy(ZT_W("dos"));
  c = std::move(b);
  EXPECT_EQ(c.get(), bloque);
  // One release so far, the "dos" that c held before the assignment. The "uno" block has gone from
  // a to b to c without being freed.
  EXPECT_EQ(releases(log), (std::vector<size_t>{2}));
  // Moving an owner into itself keeps its block.
  zetostr::WideString &same = c;
  // Source and target are the same object here. An assignment that released its old block before
  // taking the new one would leave c holding freed memory.
  c = std::move(same);
  EXPECT_EQ(c.view(), ZT_W("uno"));
  c.reset();
  // The second release is "uno", by reset. The three owners are empty from here on, so their
  // destructors add nothing.
  EXPECT_EQ(releases(log), (std::vector<size_t>{2, 2}));
  EXPECT_EQ(live_blocks(), 0);
  expect_no_reports();
}

TEST_F(Propietarios, ReleaseHandsTheBlockToTheCaller) {
  zetostr::String s = zetostr::repeat(3, 'x');
  char *bloque = s.release();
  EXPECT_FALSE(s);
  EXPECT_STREQ(bloque, "xxx");
  // The block outlives the owner's hold on it: s is empty, yet one block is live until the caller
  // destroys it through the entry.
  EXPECT_EQ(live_blocks(), 1);
  zetostr_destruye(&bloque);
  // The constructor adopts a block made by the entry. A single destroy brings the count back to
  // zero, so no second copy was made.
  zetostr::WideString w(widestr_fun_copia(ZT_W("y")));
  zt_wchar *wbloque = w.release();
  widestr_fun_destruye(&wbloque);
  EXPECT_EQ(live_blocks(), 0);
  expect_no_reports();
}

TEST_F(Propietarios, AListGoesBackEntriesFirstWithItsCount) {
  MemoryLog log;
  {
    zetostr::List l;
    zetostr::WideList w;
    for (const char *line : {"a", "bc", "def"}) {
      // The same three lines go into both widths, so that the releases at the end differ in entry
      // size alone.
      zetostr::add_line(l, line);
      // The converted text is a temporary that dies with this statement, so the list must keep a
      // copy of its own.
      zetostr::add_line(w, wide(line).c_str());
    }
    ASSERT_EQ(l.size(), 3u);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(l[1], "bc");
    EXPECT_EQ(w[2], ZT_W("def"));
    std::string joined;
    for (std::string_view line : l) joined += line;
    EXPECT_EQ(joined, "abcdef");
    zetostr::List moved = std::move(l);
    EXPECT_TRUE(l.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_EQ(moved.size(), 3u);
    // Moving a list into itself keeps its entries.
    zetostr::List &same = moved;
    moved = std::move(same);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[2], "def");
    // Clearing the log here, as the last statement of the scope, leaves in it just what the
    // destructors release.
    log.ops.clear();
  }
  // The byte list (its last owner was declared last), then the wide one:
  // each entry, then its array; the moved-from owner releases nothing.
  EXPECT_EQ(releases(log), (std::vector<size_t>{1, 1, 1, 8, 2, 2, 2, 8}));
  EXPECT_EQ(live_blocks(), 0);

  // A null entry is an empty view, and the list destroy passes over it.
  zetostr::List con_nulo;
  // The entry is given the owner's own array and count to update, which is why size() reads 1
  // straight afterwards.
  cad_anade_linea_sin_interpretar(con_nulo.array(), nullptr, con_nulo.count());
  ASSERT_EQ(con_nulo.size(), 1u);
  EXPECT_TRUE(con_nulo[0].empty());
  // Assigning over a held list releases it whole first.
  log.ops.clear();
  zetostr::List otra;
  zetostr::add_line(otra, "y");
  con_nulo = std::move(otra);
  // The old list held one null entry, so its array of pointers, with elements of 8 bytes, is the
  // one block to go.
  EXPECT_EQ(releases(log), (std::vector<size_t>{8}));
  EXPECT_EQ(con_nulo[0], "y");
  con_nulo.reset();
  EXPECT_EQ(live_blocks(), 0);

  zetostr::List l;
  zetostr::add_line(l, "x");
  // The 7 is there to be overwritten: release must store the list's count, 1, which the destroy
  // call below needs.
  uint32_t n = 7;
  char **lista = l.release(n);
  EXPECT_EQ(n, 1u);
  EXPECT_TRUE(l.empty());
  zetostr_destruyeListaCadenas(n, &lista);
  EXPECT_EQ(live_blocks(), 0);
  expect_no_reports();
}

TEST_F(Propietarios, ThinFunctionsGiveTheEntriesResults) {
  zetostr::String s = zetostr::copy("Hola");
  zetostr::append(s, " mundo");
  EXPECT_EQ(s.view(), "Hola mundo");
  zetostr::prepend(s, "> ");
  EXPECT_EQ(s.view(), "> Hola mundo");
  // The source lies inside the block being replaced, so the new text must be copied before the old
  // block is released.
  zetostr::replace(s, s.get() + 2);  // a piece of the string itself
  EXPECT_EQ(s.view(), "Hola mundo");
  EXPECT_EQ(zetostr::join_with_dash("a", s).view(), "a - Hola mundo");
  EXPECT_EQ(zetostr::length(s), 10u);
  EXPECT_TRUE(zetostr::starts_with(s, "Hola"));
  EXPECT_TRUE(zetostr::ends_with(s, "mundo"));
  EXPECT_TRUE(zetostr::contains(s, "a m"));
  EXPECT_FALSE(zetostr::equal(s, "hola mundo"));
  EXPECT_EQ(zetostr::compare("b", "B"), 1);
  EXPECT_EQ(zetostr::compare_ignoring_case("b", "B"), 0);
  zetostr::to_upper(s);
  EXPECT_EQ(s.view(), "HOLA MUNDO");
  EXPECT_EQ(zetostr::format("%s|%d|%c|%.1f|%s", s, -3, 'x', 2.5, "fin").view(),
            "HOLA MUNDO|-3|x|2.5|fin");
  // Fields count from 0, so 1 is "dos"; tokens, in the next test, count from 1.
  EXPECT_EQ(zetostr::field("uno;dos;tres", ';', 1).view(), "dos");

  zetostr::WideString w = zetostr::concat(ZT_W("se\u00F1"), ZT_W("al"));
  zetostr::append(w, ZT_W("!"));
  zetostr::prepend(w, ZT_W("\u00BF"));
  EXPECT_EQ(w.view(), ZT_W("\u00BFse\u00F1al!"));
  zetostr::to_lower(w);
  zetostr::replace(w, zetostr::repeat(2, ZT_W('z')));
  EXPECT_EQ(w.view(), ZT_W("zz"));
  EXPECT_EQ(zetostr::length(w), 2u);
  EXPECT_TRUE(zetostr::equal(w, ZT_W("zz")));
  EXPECT_TRUE(zetostr::contains(w, ZT_W("z")));
  EXPECT_TRUE(zetostr::starts_with(w, ZT_W("z")) && zetostr::ends_with(w, ZT_W("z")));
  EXPECT_EQ(zetostr::compare(w, ZT_W("zy")), 1);
  EXPECT_EQ(zetostr::compare_ignoring_case(w, ZT_W("ZZ")), 0);
  // In a wide format %s takes wide text and %S takes bytes; the owner w goes in as it is.
  EXPECT_EQ(zetostr::format(ZT_W("%s-%S-%u"), w, "b", 7u).view(), ZT_W("zz-b-7"));
  EXPECT_EQ(zetostr::field(ZT_W("a,,c"), ZT_W(','), 2).view(), ZT_W("c"));
  expect_no_reports();
}

TEST_F(Propietarios, SplitsAndTokensComeInOwners) {
  {
    // The empty piece between the two separators is kept, while the blanks at the end of the text
    // are dropped.
    const zetostr::List piezas = zetostr::split("uno;;tres  ", ";");
    ASSERT_EQ(piezas.size(), 3u);
    EXPECT_EQ(piezas[0], "uno");
    EXPECT_EQ(piezas[1], "");
    EXPECT_EQ(piezas[2], "tres");
    const zetostr::WideList wpiezas = zetostr::split(ZT_W("a, b"), ZT_W(", "));
    ASSERT_EQ(wpiezas.size(), 2u);
    EXPECT_EQ(wpiezas[1], ZT_W("b"));
    const zetostr::List palabras = zetostr::words("  hola   mundo ");
    ASSERT_EQ(palabras.size(), 2u);
    EXPECT_EQ(palabras[1], "mundo");
    EXPECT_EQ(zetostr::words(ZT_W("x  y")).size(), 2u);
    EXPECT_EQ(zetostr::token(2, "a;b;c", ";").view(), "b");
    EXPECT_EQ(zetostr::token(2, ZT_W("a b"), ZT_W(" ")).view(), ZT_W("b"));
    // A token past the last is a null owner and, as the end of the test checks, makes no report.
    EXPECT_FALSE(zetostr::token(4, "a;b;c", ";"));
    EXPECT_EQ(zetostr::substitute("%2 de %1", "enero 5").view(), "5 de enero");
  }
  EXPECT_EQ(live_blocks(), 0);
  expect_no_reports();
}

TEST_F(Propietarios, ANullIsPassedOnAndReportedByTheEntry) {
  // The pointer's type chooses the width, so each null needs a typed variable.
  const char *nada = nullptr;
  const zt_wchar *wnada = nullptr;
  EXPECT_FALSE(zetostr::copy(nada));
  EXPECT_FALSE(zetostr::copy(wnada));
  EXPECT_FALSE(zetostr::equal("a", nada));
  zetostr::String s = zetostr::copy("a");
  zetostr::append(s, nada);
  EXPECT_EQ(s.view(), "a");
  const std::string src = "widestr/creacion.cpp";
  // The expected reports stand in the order of the calls above: byte copy, wide copy, equal,
  // append. The one from equal also carries the other operand, "a", as its message.
  expect_reports(
      {byte_report("cadena != NULL", kZetostr, "zetostr/creacion.cpp"),
       caller_report("(cadena) != NULL", src, kWidestr, forwarder_line(src, "widestr_fun_copia")),
       message_report("cad2 != NULL", kZetostr, "zetostr/comparacion.cpp", "a"),
       byte_report("str != NULL", kZetostr, "zetostr/concatenacion.cpp")});
}

}  // namespace
}  // namespace zt::test
