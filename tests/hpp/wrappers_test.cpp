// Every subject through zetostr.hpp: each function gives exactly what its
// entry gives, called with the same arguments: the same result, the same
// reports, and every block back. One table per subject; each case runs the
// function, then the entry, on the same inputs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../fixture.h"
#include "textomsg.h"
#include "zetostr.hpp"

namespace zt::test {
namespace {

// A result as the tables compare it: the text (kNull for null), and the
// released block.
std::string of(zetostr::String s) { return taken(s.release()); }
// The owner comes in by value and gives up its block, which taken turns into text. After that no
// owner is left to release it a second time.
std::string of(zetostr::WideString s) { return taken(s.release()); }
// Results of different types are brought to strings so that one comparison in expect_same serves
// them all.
std::string of(bool b) { return b ? "true" : "false"; }
// Absence is spelled out as npos because an entry tells it with a null pointer and a function with
// a position. Both sides of a case must arrive at the same word.
std::string of(size_t n) { return n == std::string_view::npos ? "npos" : std::to_string(n); }

// Writes a list as its count, a colon and the entries joined by bars, so a, b and c give
// "3:a|b|c". It takes over the list and destroys it, so the caller must not use the array
// afterwards.
template <class Ch>
std::string of_list(Ch **lista, uint32_t n) {
  std::string texto = std::to_string(n) + ":";
  // The bar goes before every entry but the first. Two lists with the same characters but cut in
  // other places therefore give different texts.
  for (uint32_t i = 0; i < n; ++i) texto += (i ? "|" : "") + text_of(lista[i]);
  // The destroy entries take pointers of different types, so just the branch of the matching width
  // may be compiled. Any report made by the destroy falls inside the case that built the list.
  if constexpr (std::is_same_v<Ch, char>)
    zetostr_destruyeListaCadenas(n, &lista);
  else
    widestr_fun_destruyeListaCadenas(n, &lista);
  // The text was built before the destroy, so it doesn't depend on the released entries.
  return texto;
}
// The owner's list goes through the same of_list as the entry's. Both sides are thus written and
// destroyed alike, and a difference can come only from how they were made.
template <class Ch>
std::string of(zetostr::BasicList<Ch> l) {
  // release stores the count here while it gives up the array. Both are needed, since the destroy
  // entry must be told how many entries to free.
  uint32_t n = 0;
  Ch **lista = l.release(n);
  return of_list(lista, n);
}
// Tests in this fixture are tables handed to expect_same. A case fails on a different result,
// different reports, a wrong informa or a block left live, and its name appears in the failure
// through SCOPED_TRACE.
class PropietariosEnvolturas : public ZtTest {
 protected:
  // Both sides are closures rather than values, so nothing runs until expect_same calls them, one
  // after the other, with the reports collected in between. A case that leaves out informa states
  // that no report is expected.
  struct Case {
    const char *what;
    std::function<std::string()> envoltura;
    std::function<std::string()> entrada;
    bool informa = false;  // whether the entry reports here
  };

  // Runs the function first and then the entry, and compares what each left behind. The checks are
  // EXPECTs, so one failing case doesn't stop the rest of the table, nor the code after the call.
  void expect_same(const std::vector<Case> &cases) {
    for (const Case &k : cases) {
      SCOPED_TRACE(k.what);
      const std::string por_envoltura = k.envoltura();
      // The reports are taken before the entry runs. Left until later, those of the two sides
      // would be mixed and could not be compared.
      const std::vector<std::string> informes_envoltura = described(take_reports());
      const std::string por_entrada = k.entrada();
      const std::vector<std::string> informes_entrada = described(take_reports());
      EXPECT_EQ(por_envoltura, por_entrada);
      EXPECT_EQ(informes_envoltura, informes_entrada);
      // Equal reports are not enough, since two empty lists are equal too. This check pins down
      // that the case does, or does not, reach the entry's reporting path.
      EXPECT_EQ(!informes_entrada.empty(), k.informa);
      // Checked after each case and not once at the end, so that a block left live is charged to
      // the case that left it.
      EXPECT_EQ(live_blocks(), 0);
    }
  }

 private:
  // Flattens each report into one string of entry, expression, module, line and message, so that
  // vectors compare directly and a failure prints readable text. The line takes part too: a
  // function that reached the report by another path would show here.
  static std::vector<std::string> described(const std::vector<Report> &informes) {
    std::vector<std::string> textos;
    for (const Report &r : informes)
      textos.push_back(std::to_string(r.entrada) + " " + r.expresion + " " + r.modulo + " " +
                       std::to_string(r.linea) + " " + (r.tiene_mensaje ? r.mensaje : "-"));
    return textos;
  }
};

// The string an in-place entry is given, made as the owner's is.
char *byte_copy(const char *s) { return cad_copia_cadena(s); }
// The caller owns the copy. In the tables below it ends in taken, which lets the live block check
// hold for the entry's side as well.
zt_wchar *wide_copy(const zt_wchar *s) { return widestr_fun_copia(s); }

// An owner changed in place by `cambia`, as its result.
template <class Ch, class F>
std::string changed(zetostr::BasicString<Ch> s, F cambia) {
  // The callback takes the owner by reference, so whatever it does to the text or to the block is
  // seen in the result below.
  cambia(s);
  // of takes its owner by value and owners can't be copied, so s has to be moved in.
  return of(std::move(s));
}

// The in-place functions go through changed, and those that return a new string go straight to of.
// Both widths appear among the cases, along with null texts and widths too small for the text,
// which are expected to report.
TEST_F(PropietariosEnvolturas, Layout) {
  expect_same({
      {"rtrim", [] { return changed(zetostr::copy("ab  "), [](auto &s) { zetostr::rtrim(s); }); },
       [] {
         // An in-place entry needs a writable block of the library's own, not a literal. It gets
         // the pointer by value, so the block stays the same and c can still be handed to taken.
         char *c = byte_copy("ab  ");
         RTrim(c);
         return taken(c);
       }},
      {"rtrim of the null string",
       [] { return changed(zetostr::String(), [](auto &s) { zetostr::rtrim(s); }); },
       [] {
         // An empty owner holds null, so the entry's side passes a null directly. The cast in the
         // next line gives that null a type, so that the byte reading of the result is chosen.
         RTrim(nullptr);
         return taken(static_cast<char *>(nullptr));
       },
       true},
      {"ltrim",
       [] { return changed(zetostr::copy(ZT_W("  ab")), [](auto &s) { zetostr::ltrim(s); }); },
       [] {
         // The wide counterpart follows the same pattern: copy, trim in place, hand over the
         // block.
         zt_wchar *c = wide_copy(ZT_W("  ab"));
         widestr_fun_LTrim(c);
         return taken(c);
       }},
      {"rtrimmed", [] { return of(zetostr::rtrimmed("ab  ")); },
       [] { return taken(cad_RTrim_cadena("ab  ")); }},
      {"rtrimmed, wide null", [] { return of(zetostr::rtrimmed(zetostr::WideString())); },
       [] { return taken(widestr_fun_RTrim_cadena(nullptr)); }, true},
      {"squeeze",
       [] { return changed(zetostr::copy(" a   b\t"), [](auto &s) { zetostr::squeeze(s); }); },
       [] {
         // Runs of blanks inside the text, a blank in front and a tab at the end go in together,
         // and the function must treat each of them as the entry does.
         char *c = byte_copy(" a   b\t");
         cad_elimina_espacios_no_necesarios(c);
         return taken(c);
       }},
      {"pad_right of a view",
       [] { return of(zetostr::pad_right(std::string_view("abXYZ", 2), 5)); },
       [] { return taken(cad_pad_cadena("ab", 5)); }},
      {"pad_right, too long", [] { return of(zetostr::pad_right(ZT_W("abcdef"), 3)); },
       [] { return taken(widestr_fun_pad_cadena(ZT_W("abcdef"), 3)); }, true},
      {"pad_left", [] { return of(zetostr::pad_left("ab", 5)); },
       [] { return taken(cad_pad_cadena_izq("ab", 5)); }},
      {"center", [] { return of(zetostr::center("ab", 7)); },
       [] { return taken(cad_pad_cadena_centrada("ab", 7, CIERTO)); }},
      {"center, no fill", [] { return of(zetostr::center(ZT_W("ab"), 7, false)); },
       [] { return taken(widestr_fun_pad_cadena_centrada(ZT_W("ab"), 7, 0)); }},
      {"abbreviate", [] { return of(zetostr::abbreviate("abcdefghij", 8, true)); },
       [] { return taken(cad_abrevia_cadena_con_puntos("abcdefghij", 8, CIERTO)); }},
      {"abbreviate, narrow", [] { return of(zetostr::abbreviate(ZT_W("abcdefghij"), 3)); },
       [] { return taken(widestr_fun_abrevia_cadena_con_puntos(ZT_W("abcdefghij"), 3, 0)); }, true},
      {"center, byte, no fill", [] { return of(zetostr::center("ab", 7, false)); },
       [] { return taken(cad_pad_cadena_centrada("ab", 7, 0)); }},
      {"center, wide", [] { return of(zetostr::center(ZT_W("ab"), 7)); },
       [] { return taken(widestr_fun_pad_cadena_centrada(ZT_W("ab"), 7, CIERTO)); }},
      {"abbreviate, byte, unpadded", [] { return of(zetostr::abbreviate("abc", 8)); },
       [] { return taken(cad_abrevia_cadena_con_puntos("abc", 8, 0)); }},
      {"abbreviate, wide, padded", [] { return of(zetostr::abbreviate(ZT_W("abc"), 8, true)); },
       [] { return taken(widestr_fun_abrevia_cadena_con_puntos(ZT_W("abc"), 8, CIERTO)); }},
      {"underline", [] { return of(zetostr::underline(" ab c ")); },
       [] { return taken(cad_genera_subrayado(" ab c ")); }},
      {"underline, wide", [] { return of(zetostr::underline(ZT_W(" ab"))); },
       [] { return taken(widestr_fun_genera_subrayado(ZT_W(" ab"))); }},
      {"underline of null", [] { return of(zetostr::underline(zetostr::String())); },
       [] { return taken(cad_genera_subrayado(nullptr)); }, true},
  });
}

// Entries that may change the length take the address of the pointer, since the text may move to
// another block. Those that swap or drop characters take the pointer itself and work in place.
TEST_F(PropietariosEnvolturas, Replacement) {
  expect_same({
      {"replace_all",
       [] {
         return changed(zetostr::copy("banana"),
                        [](auto &s) { zetostr::replace_all(s, "a", "aa"); });
       },
       [] {
         // Three letters of "banana" double, so 6 characters become 9. The entry gets &c so that c
         // can follow the text if it moves.
         char *c = byte_copy("banana");
         cad_reemplaza_todas_cadenas(&c, "a", "aa");
         return taken(c);
       }},
      {"replace_all, empty search",
       [] {
         return changed(zetostr::copy(ZT_W("ab")),
                        [](auto &s) { zetostr::replace_all(s, ZT_W(""), ZT_W("x")); });
       },
       [] {
         // An empty search text is reported. Comparing the text as well shows that the function
         // leaves it just as the entry does.
         zt_wchar *c = wide_copy(ZT_W("ab"));
         widestr_fun_reemplaza_todas_cadenas(&c, ZT_W(""), ZT_W("x"));
         return taken(c);
       },
       true},
      {"replace_all of null",
       [] {
         return changed(zetostr::String(), [](auto &s) { zetostr::replace_all(s, "a", "b"); });
       },
       [] {
         // A pointer to a null string is not a null pointer: c exists and holds null, which is
         // what an empty owner passes on.
         char *c = nullptr;
         cad_reemplaza_todas_cadenas(&c, "a", "b");
         return taken(c);
       },
       true},
      {"replace_first from a position",
       [] {
         zetostr::String s = zetostr::copy("uno dos uno");
         // The search starts at 1, past the "uno" at 0, so the match is the one at 8 and the case
         // reads 8 followed by "uno dos 1".
         const size_t p = zetostr::replace_first(s, "uno", "1", 1);
         // The position goes into the result along with the text, so a right replacement with a
         // wrong position would still fail.
         return of(p) + of(std::move(s));
       },
       [] {
         char *c = byte_copy("uno dos uno");
         // The entry takes its start as a pointer into the text, where the function takes an
         // index; c + 1 is index 1. The argument is worked out before the call, while c still
         // names the old block.
         const char *p = cad_reemplaza_texto(&c, "uno", "1", c + 1);
         // The subtraction uses c as the call left it, so the returned pointer must lie in the
         // text as it is after the replacement, not in the old one.
         return of(static_cast<size_t>(p - c)) + taken(c);
       }},
      {"replace_first, absent",
       [] {
         zetostr::WideString s = zetostr::copy(ZT_W("ab"));
         const size_t p = zetostr::replace_first(s, ZT_W("x"), ZT_W("y"));
         return of(p) + of(std::move(s));
       },
       [] {
         zt_wchar *c = wide_copy(ZT_W("ab"));
         // The null start stands in the place of the position that the function's call leaves out.
         const zt_wchar *p = widestr_fun_reemplaza_texto(&c, ZT_W("x"), ZT_W("y"), nullptr);
         // With the search text absent the entry gives null, written as npos. Had it found
         // something, the 0 would not match the function's npos.
         return of(p ? size_t{0} : std::string_view::npos) + taken(c);
       }},
      {"replace_range",
       [] {
         return changed(zetostr::copy("abcdef"),
                        [](auto &s) { zetostr::replace_range(s, 1, 2, "XYZ"); });
       },
       [] {
         // The same two numbers go to both sides unchanged, so the function must not reinterpret
         // them on the way.
         char *c = byte_copy("abcdef");
         cad_sustituye_subcadena(&c, 1, 2, "XYZ");
         return taken(c);
       }},
      {"replace_range past the end",
       [] {
         return changed(zetostr::copy(ZT_W("ab")),
                        [](auto &s) { zetostr::replace_range(s, 2, 1, ZT_W("x")); });
       },
       [] {
         // Here 2 is the length of "ab", so the range starts where the text ends, and the entry
         // reports it.
         zt_wchar *c = wide_copy(ZT_W("ab"));
         widestr_fun_sustituye_subcadena(&c, 2, 1, ZT_W("x"));
         return taken(c);
       },
       true},
      {"replace_char",
       [] {
         return changed(zetostr::copy("a-b-c"),
                        [](auto &s) { zetostr::replace_char(s, '-', '+'); });
       },
       [] {
         // One character takes the place of another, so the length holds and the entry needs no
         // address of the pointer.
         char *c = byte_copy("a-b-c");
         zetostr_sustituye_caracter(c, '-', '+');
         return taken(c);
       }},
      {"replace_char, wide",
       [] {
         return changed(zetostr::copy(ZT_W("a-b")),
                        [](auto &s) { zetostr::replace_char(s, ZT_W('-'), ZT_W('0')); });
       },
       [] {
         zt_wchar *c = wide_copy(ZT_W("a-b"));
         widestr_fun_sustituye_caracter(c, ZT_W('-'), ZT_W('0'));
         return taken(c);
       }},
      {"remove_char",
       [] {
         return changed(zetostr::copy("a-b-c"), [](auto &s) { zetostr::remove_char(s, '-'); });
       },
       [] {
         // Removal shortens the text inside its own block, so the pointer stays good and taken
         // releases the block it was given.
         char *c = byte_copy("a-b-c");
         zetostr_elimina_caracter(c, '-');
         return taken(c);
       }},
      {"line_breaks_to_spaces",
       [] {
         return changed(zetostr::copy(ZT_W("a\r\nb")),
                        [](auto &s) { zetostr::line_breaks_to_spaces(s); });
       },
       [] {
         // The text has a two-character line break, so both sides must agree on how the pair is
         // turned into spaces.
         zt_wchar *c = wide_copy(ZT_W("a\r\nb"));
         widestr_fun_reemplaza_saltos_linea_por_espacios(c);
         return taken(c);
       }},
      {"remove_char of null",
       [] { return changed(zetostr::String(), [](auto &s) { zetostr::remove_char(s, 'x'); }); },
       [] {
         zetostr_elimina_caracter(nullptr, 'x');
         return taken(static_cast<char *>(nullptr));
       },
       true},
  });
}

// A start past the text calls no entry: npos, the text and its block as
// they were, no report. The terminator is still a start: an empty search
// inserts there.
template <class Ch>
void check_replace_first_past_the_text(const zetostr::BasicString<Ch> &vacia,
                                       const zetostr::BasicString<Ch> &mas) {
  // A copy of "+" with another "+" added gives a text of length 2, whose terminator is at index 2.
  // The valid starts are therefore 0, 1 and 2.
  zetostr::BasicString<Ch> s = zetostr::copy(mas);
  zetostr::append(s, mas);  // "++"
  // Taken after the append, which may move the text, and before the loop, in which the block must
  // not change.
  const Ch *bloque = s.get();
  // The first start is one past the terminator and the last ones test overflow. With 2-byte units,
  // 2^63 times 2 is 2^64, which wraps to an offset of 0, so a range check made after the pointer
  // arithmetic would let it through. The shift needs a 64-bit size_t.
  for (size_t desde : {size_t{3}, size_t{1000}, size_t{100000000}, size_t{1} << 63, SIZE_MAX}) {
    SCOPED_TRACE(desde);
    // A fresh log for each start: the call must neither allocate nor free, not even for a passing
    // copy.
    MemoryLog log;
    EXPECT_EQ(zetostr::replace_first(s, vacia, mas, desde), std::string_view::npos);
    EXPECT_EQ(log.ops, std::vector<MemoryLog::Op>{});
    EXPECT_EQ(s.get(), bloque);
    EXPECT_EQ(text_of(s.get()), "++");
  }
  // Index 2 is the terminator, so the empty search matches there, the call returns 2 and one "+"
  // is inserted, making "+++".
  EXPECT_EQ(zetostr::replace_first(s, vacia, mas, 2), 2u);
  EXPECT_EQ(text_of(s.get()), "+++");
}

TEST_F(PropietariosEnvolturas, ReplaceFirstFromPastTheText) {
  // The texts come in as owners, so the template needs no literal of either width and the same
  // checks serve both.
  check_replace_first_past_the_text<char>(zetostr::copy(""), zetostr::copy("+"));
  check_replace_first_past_the_text<zt_wchar>(zetostr::copy(ZT_W("")), zetostr::copy(ZT_W("+")));
  expect_no_reports();
  // The owners of both calls, temporaries included, have ended by now, so their blocks must have
  // gone back.
  EXPECT_EQ(live_blocks(), 0);
}

// The removing functions change their owner through the address of its pointer, while
// without_first returns a new string and leaves its source alone. A prefix or suffix that isn't
// there is reported, but an absent text in without_first is not.
TEST_F(PropietariosEnvolturas, Removal) {
  expect_same({
      {"remove_prefix",
       [] {
         // Taking "pre" from "prefijo" leaves "fijo".
         return changed(zetostr::copy("prefijo"),
                        [](auto &s) { zetostr::remove_prefix(s, "pre"); });
       },
       [] {
         char *c = byte_copy("prefijo");
         cad_suprime_subcadena_inicial(&c, "pre");
         return taken(c);
       }},
      {"remove_prefix, not a prefix",
       [] {
         // The prefix is a std::string here, so the function must also accept standard strings and
         // pass their characters on to the entry.
         return changed(zetostr::copy("xyzabc"),
                        [](auto &s) { zetostr::remove_prefix(s, std::string("pre")); });
       },
       [] {
         char *c = byte_copy("xyzabc");
         cad_suprime_subcadena_inicial(&c, "pre");
         return taken(c);
       },
       true},
      {"remove_prefix_ignoring_case",
       [] {
         return changed(zetostr::copy(ZT_W("PREfijo")),
                        [](auto &s) { zetostr::remove_prefix_ignoring_case(s, ZT_W("pre")); });
       },
       [] {
         // "PRE" and "pre" match once case is ignored, and what goes is the text's own spelling of
         // the prefix.
         zt_wchar *c = wide_copy(ZT_W("PREfijo"));
         widestr_fun_suprime_subcadena_inicial_may_o_min(&c, ZT_W("pre"));
         return taken(c);
       }},
      {"remove_suffix",
       [] {
         return changed(zetostr::copy(ZT_W("nota.txt")),
                        [](auto &s) { zetostr::remove_suffix(s, ZT_W(".txt")); });
       },
       [] {
         zt_wchar *c = wide_copy(ZT_W("nota.txt"));
         widestr_fun_suprime_subcadena_final(&c, ZT_W(".txt"));
         return taken(c);
       }},
      {"remove_suffix, not a suffix",
       [] {
         return changed(zetostr::copy(ZT_W("nota.doc")),
                        [](auto &s) { zetostr::remove_suffix(s, ZT_W(".txt")); });
       },
       [] {
         // The text and the suffix have the same shape but end differently, so the entry reports.
         // The comparison shows what becomes of the text in that case.
         zt_wchar *c = wide_copy(ZT_W("nota.doc"));
         widestr_fun_suprime_subcadena_final(&c, ZT_W(".txt"));
         return taken(c);
       },
       true},
      {"remove_suffix_ignoring_case",
       [] {
         return changed(zetostr::copy("nota.TXT"),
                        [](auto &s) { zetostr::remove_suffix_ignoring_case(s, ".txt"); });
       },
       [] {
         char *c = byte_copy("nota.TXT");
         cad_suprime_subcadena_final_may_o_min(&c, ".txt");
         return taken(c);
       }},
      {"remove_prefix_and_suffix",
       [] {
         return changed(zetostr::copy("[x]"),
                        [](auto &s) { zetostr::remove_prefix_and_suffix(s, "[", "]"); });
       },
       [] {
         // One entry takes off both ends in a single call, and the function must do the same
         // rather than make two calls, whose reports could differ.
         char *c = byte_copy("[x]");
         cad_suprime_subcadenas_inicial_y_final(&c, "[", "]");
         return taken(c);
       }},
      {"without_first", [] { return of(zetostr::without_first("abcabc", "bc")); },
       [] { return taken(cad_suprime_subcadena("abcabc", "bc")); }},
      {"without_first, absent", [] { return of(zetostr::without_first(ZT_W("abc"), ZT_W("x"))); },
       [] { return taken(widestr_fun_suprime_subcadena(ZT_W("abc"), ZT_W("x"))); }},
      {"without_first of null", [] { return of(zetostr::without_first(zetostr::String(), "x")); },
       [] { return taken(cad_suprime_subcadena(nullptr, "x")); }, true},
  });
}

// These functions return new strings and leave their source as it was. Counts beyond the text, an
// absent separator in before and a field past the last are the reporting cases; for instance, left
// is asked for 5 of the 2 characters in "ab".
TEST_F(PropietariosEnvolturas, Extraction) {
  expect_same({
      {"left", [] { return of(zetostr::left("abcdef", 3)); },
       [] { return taken(cad_subcadena_inicial_size_t("abcdef", 3)); }},
      {"left, past the end", [] { return of(zetostr::left(ZT_W("ab"), 5)); },
       [] { return taken(widestr_fun_subcadena_inicial(ZT_W("ab"), 5)); }, true},
      {"right", [] { return of(zetostr::right("abcdef", 2)); },
       [] { return taken(cad_subcadena_final("abcdef", 2)); }},
      {"right, past the length", [] { return of(zetostr::right("ab", 5)); },
       [] { return taken(cad_subcadena_final("ab", 5)); }, true},
      {"before", [] { return of(zetostr::before("clave=valor", "=")); },
       [] { return taken(cad_subcadena_anterior("clave=valor", "=")); }},
      {"before, absent", [] { return of(zetostr::before(ZT_W("clave"), ZT_W("="))); },
       [] { return taken(widestr_fun_subcadena_anterior(ZT_W("clave"), ZT_W("="))); }, true},
      {"before_ignoring_case", [] { return of(zetostr::before_ignoring_case("ClaveXvalor", "x")); },
       [] { return taken(cad_subcadena_anterior_may_o_min("ClaveXvalor", "x")); }},
      {"after", [] { return of(zetostr::after(ZT_W("clave=valor"), ZT_W("="))); },
       [] { return taken(widestr_fun_subcadena_posterior(ZT_W("clave=valor"), ZT_W("="))); }},
      {"after_ignoring_case",
       [] { return of(zetostr::after_ignoring_case(ZT_W("ClaveXvalor"), ZT_W("x"))); },
       [] {
         // The lower-case "x" has to find the capital one in the text, and what comes back is the
         // part after it.
         return taken(widestr_fun_subcadena_posterior_may_o_min(ZT_W("ClaveXvalor"), ZT_W("x")));
       }},
      {"field", [] { return of(zetostr::field("a;b;c", ';', 1)); },
       [] { return taken(cad_subcadena("a;b;c", ';', 1)); }},
      {"field past the last", [] { return of(zetostr::field(ZT_W("a;b"), ZT_W(';'), 5)); },
       [] { return taken(widestr_fun_subcadena(ZT_W("a;b"), ZT_W(';'), 5)); }, true},
  });
}

// A list comes from an entry in two parts, the array through a pointer and the count as the
// result, while a function returns both in one owner. of_list brings them to the same text and
// releases them.
TEST_F(PropietariosEnvolturas, Splitting) {
  expect_same({
      {"split at a text", [] { return of(zetostr::split("a, b, c  ", ", ")); },
       [] {
         // The array pointer starts as null and the entry sets it. Its value and the returned
         // count belong together and go to of_list as a pair.
         char **l = nullptr;
         const uint32_t n = zetostr_lista_de_subcadenas("a, b, c  ", ", ", &l);
         return of_list(l, n);
       }},
      {"split at a character", [] { return of(zetostr::split("a;;b", ';')); },
       [] {
         // Splitting at a character goes through another entry than splitting at a text, so each
         // overload is checked against its own.
         char **l = nullptr;
         const uint32_t n = cad_lista_de_subcadenas("a;;b", ';', &l);
         return of_list(l, n);
       }},
      {"split, wide at a character", [] { return of(zetostr::split(ZT_W("a;b  "), ZT_W(';'))); },
       [] {
         zt_wchar **l = nullptr;
         const uint32_t n =
             widestr_fun_lista_de_subcadenas_un_separador(ZT_W("a;b  "), ZT_W(';'), &l);
         return of_list(l, n);
       }},
      {"split_keeping_blanks",
       [] { return of(zetostr::split_keeping_blanks(ZT_W("a;b  "), ZT_W(";"))); },
       [] {
         // The blanks after "b" tell this entry from the plain split, which drops them, so both
         // get the same text "a;b  ".
         zt_wchar **l = nullptr;
         const uint32_t n =
             widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(ZT_W("a;b  "), ZT_W(";"), &l);
         return of_list(l, n);
       }},
      {"split_parameters", [] { return of(zetostr::split_parameters("a,,b", ',')); },
       [] {
         // The empty parameter between the commas is the point of this case: of_list writes the
         // count and the entry, so neither can be lost unseen.
         char **l = nullptr;
         const uint32_t n = cad_lista_de_subcadenas_para_parametros("a,,b", ',', &l);
         return of_list(l, n);
       }},
      {"split_parameters, wide (the null entry reported when released)",
       [] { return of(zetostr::split_parameters(ZT_W("a,b"), ZT_W(','))); },
       [] {
         // The list holds a null entry, and the wide destroy reports it. The report therefore
         // comes from of_list, not from the split, and expect_same sees it because it collects
         // reports after the closure has returned.
         zt_wchar **l = nullptr;
         const uint32_t n =
             widestr_fun_lista_de_subcadenas_para_parametros(ZT_W("a,b"), ZT_W(','), &l);
         return of_list(l, n);
       },
       true},
      {"words", [] { return of(zetostr::words("  uno   dos ")); },
       [] {
         char **l = nullptr;
         const uint32_t n = cad_lista_de_subcadenas_separadas_por_n_espacios("  uno   dos ", &l);
         return of_list(l, n);
       }},
      {"words of a blank text", [] { return of(zetostr::words(ZT_W("  "))); },
       [] {
         // A text of blanks alone has no words, and the entry reports it. Count and array are
         // still passed to of_list, so this path is checked for live blocks as well.
         zt_wchar **l = nullptr;
         const uint32_t n =
             widestr_fun_lista_de_subcadenas_separadas_por_n_espacios(ZT_W("  "), &l);
         return of_list(l, n);
       },
       true},
      {"split of null", [] { return of(zetostr::split(zetostr::String(), ";")); },
       [] {
         // The function gets an empty owner and the entry a null, which must come to the same
         // thing, report included.
         char **l = nullptr;
         const uint32_t n = zetostr_lista_de_subcadenas(nullptr, ";", &l);
         return of_list(l, n);
       },
       true},
      {"count_parameters", [] { return std::to_string(zetostr::count_parameters("a,b,", ',')); },
       [] { return std::to_string(cad_numero_de_subcadenas("a,b,", ',')); }},
      {"count_parameters, zero separator",
       [] { return std::to_string(zetostr::count_parameters(ZT_W("ab"), ZT_W('\0'))); },
       [] { return std::to_string(widestr_fun_numero_de_subcadenas(ZT_W("ab"), ZT_W('\0'))); },
       true},
  });
}

// Tokens count from 1, so 0 is out of range and reported. In substitute %1 and %2 stand for the
// words of the second text, so "%2 de %1" with "enero 5" gives "5 de enero".
TEST_F(PropietariosEnvolturas, TokensAndParameters) {
  expect_same({
      {"token", [] { return of(zetostr::token(2, "a;b;c", ";")); },
       [] { return taken(cad_extrae_token(2, "a;b;c", ";")); }},
      {"token 0", [] { return of(zetostr::token(0, ZT_W("a b"), ZT_W(" "))); },
       [] { return taken(widestr_fun_extrae_token(0, ZT_W("a b"), ZT_W(" "))); }, true},
      {"substitute", [] { return of(zetostr::substitute("%2 de %1", "enero 5")); },
       [] { return taken(cad_sustituye_parametros("%2 de %1", "enero 5")); }},
      {"substitute, a faulty placeholder", [] { return of(zetostr::substitute("a %x", "b")); },
       [] { return taken(cad_sustituye_parametros("a %x", "b")); }, true},
  });
}

// The bytes of a decoded buffer as the tables write them: its size, then
// each byte.
std::string of_decoded(const zetostr::Bytes &b) {
  // The size goes first because decoded data may hold zero bytes, where a reading as a string
  // would stop. The bytes 00, FF and 10 are written "3:0,255,16,".
  std::string texto = std::to_string(b.size()) + ":";
  // Reading through unsigned char keeps bytes above 127 positive: FF is written 255, where a
  // signed char would give -1.
  for (unsigned char c : b.view()) texto += std::to_string(c) + ",";
  return texto;
}
// The entry's side has a bare buffer and a count. This overload writes them in the same form and
// then releases the buffer, so the caller must not touch it again.
std::string of_decoded(char *buffer, uint32_t n) {
  std::string texto = std::to_string(n) + ":";
  // A failed decode may leave no buffer, so the pointer is tested before any byte is read,
  // whatever the count says.
  for (uint32_t i = 0; buffer && i < n; ++i)
    texto += std::to_string(static_cast<unsigned char>(buffer[i])) + ",";
  zetostr_destruye(&buffer);
  return texto;
}

TEST_F(PropietariosEnvolturas, HexadecimalAndBase64) {
  // The length is given because the first byte is zero: a view made from the literal alone would
  // be empty.
  const std::string_view bytes("\x00\xFF\x10", 3);
  expect_same({
      {"to_hex", [&] { return of(zetostr::to_hex(bytes)); },
       [&] { return taken(zetostrhex_nousar_buffer_a_cadena_hexadecimal(bytes.data(), 3)); }},
      {"to_hex of nothing", [] { return of(zetostr::to_hex(std::string_view())); },
       [] { return taken(zetostrhex_nousar_buffer_a_cadena_hexadecimal("", 0)); }},
      {"from_hex", [] { return of_decoded(zetostr::from_hex("00ff10")); },
       [] {
         // The entry stores the size through this pointer, and there is no other way to know it,
         // since the buffer may hold zeros.
         uint32_t n = 0;
         char *b = zetostrhex_nousar_cadena_hexadecimal_a_buffer("00ff10", &n);
         return of_decoded(b, n);
       }},
      {"from_hex, not a digit", [] { return of_decoded(zetostr::from_hex("0g")); },
       [] {
         // "g" is no hexadecimal digit, so the decode fails and reports. Size and buffer are still
         // compared, which pins down what a failure leaves behind.
         uint32_t n = 0;
         char *b = zetostrhex_nousar_cadena_hexadecimal_a_buffer("0g", &n);
         return of_decoded(b, n);
       },
       true},
      {"to_base64", [] { return of(zetostr::to_base64("Man")); },
       [] { return taken(zetostrhex_nousar_buffer_a_cadena_Base64("Man", 3)); }},
      {"from_base64", [] { return of_decoded(zetostr::from_base64("TWFuTQ==")); },
       [] {
         // The text has a full group and a padded one: in Base64 "TWFu" stands for "Man" and
         // "TQ==" for a lone "M".
         uint32_t n = 0;
         char *b = zetostrhex_nousar_cadena_Base64_a_buffer("TWFuTQ==", &n);
         return of_decoded(b, n);
       }},
      {"from_base64, too short",
       [] { return of_decoded(zetostr::from_base64(std::string_view("TW", 1))); },
       [] {
         // The function's view covers just the "T" of "TW", so the entry is given "T". A function
         // that read on to the terminator would see two characters and differ.
         uint32_t n = 0;
         char *b = zetostrhex_nousar_cadena_Base64_a_buffer("T", &n);
         return of_decoded(b, n);
       },
       true},
  });
}

// Several entries here have one name for bytes and another, often ending in _u, for wide text. The
// cases check that the overloads reach the right one.
TEST_F(PropietariosEnvolturas, TextTreatment) {
  expect_same({
      {"mark_ends", [] { return of(zetostr::mark_ends("#hola ")); },
       [] { return taken(tratatxt_prepara_almohadilla_espacios_y_salto_linea("#hola ")); }},
      {"mark_ends, wide", [] { return of(zetostr::mark_ends(ZT_W("a\n"))); },
       [] { return taken(tratatxt_prepara_almohadilla_espacios_y_salto_linea_u(ZT_W("a\n"))); }},
      {"unmark_ends", [] { return of(zetostr::unmark_ends("a\xAC@")); },
       [] { return taken(tratatxt_convierte_espacio_y_salto_linea("a\xAC@")); }},
      {"unmark_ends, wide null", [] { return of(zetostr::unmark_ends(zetostr::WideString())); },
       [] { return taken(tratatxt_convierte_espacio_y_salto_linea_u(nullptr)); }, true},
      {"escape_marks", [] { return of(zetostr::escape_marks("a@b\\\x03\x05")); },
       [] { return taken(tratatxt_recupera_espacio_y_salto_linea("a@b\\\x03\x05")); }},
      {"read_colour_codes",
       [] {
         zt_bool con = 7;
         return of(zetostr::read_colour_codes("\\c05x", &con)) + std::to_string(con);
       },
       [] {
         zt_bool con = 7;
         return taken(tratatxt_traducir_codigos_color("\\c05x", &con)) + std::to_string(con);
       }},
      {"read_colour_codes, a faulty code",
       [] { return of(zetostr::read_colour_codes(ZT_W("\\cx"))); },
       [] { return taken(tratatxt_traducir_codigos_color_u(ZT_W("\\cx"), nullptr)); }, true},
      {"has_line_break", [] { return of(zetostr::has_line_break(ZT_W("a\n"))); },
       [] { return of(tratatxt_texto_posee_salto_linea(ZT_W("a\n")) != 0); }},
      {"differences", [] { return of(zetostr::differences("abc", "abd!")); },
       [] { return taken(tratatxt_cadena_diferencias_ansi("abc", "abd!")); }},
      {"differences, wide", [] { return of(zetostr::differences(ZT_W("ab"), ZT_W("xb"))); },
       [] { return taken(tratatxt_cadena_diferencias(ZT_W("ab"), ZT_W("xb"))); }},
      {"next_special_symbol",
       [] { return std::to_string(zetostr::next_special_symbol(ZT_W("ab#c"), 1).value_or(99)); },
       [] {
         // The 99 matches the value_or(99) of the function's side, so both would show the same
         // number if no symbol were found. Here the "#" is at index 2, past the start at 1.
         uint32_t p = 99;
         tratatxt_busca_siguiente_simbolo_especial(ZT_W("ab#c"), 1, &p);
         return std::to_string(p);
       }},
      {"next_special_symbol, none",
       [] { return of(zetostr::next_special_symbol(ZT_W("ab"), 0).has_value()); },
       [] {
         // With no symbol in the text just the answer is compared, as the function has no position
         // to give and returns an empty optional.
         uint32_t p = 0;
         return of(tratatxt_busca_siguiente_simbolo_especial(ZT_W("ab"), 0, &p) != 0);
       }},
  });
}

TEST_F(PropietariosEnvolturas, MessageIds) {
  // The setting lives in the library and not in the fixture, so it has to be turned on before the
  // table runs and off again after it.
  msgids_pon_textos_con_id(1);
  expect_same({
      {"without_msg_id", [] { return of(zetostr::without_msg_id("<12>Hola")); },
       [] { return taken(ztmsgid_corrige_texto_ansi_de_msg_si_procede("<12>Hola")); }},
      {"without_msg_id, wide", [] { return of(zetostr::without_msg_id(ZT_W("<1>x"))); },
       [] { return taken(ztmsgid_corrige_texto_de_msg_si_procede(ZT_W("<1>x"))); }},
      {"without_msg_id of an owner it releases",
       [] { return of(zetostr::without_msg_id(zetostr::copy("<3>y"))); },
       [] {
         // This entry takes over the string it is given: it gets the address of c, leaves c null
         // and returns the result as r. Only r is left to release.
         char *c = byte_copy("<3>y");
         char *r = ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(&c);
         // If c still held its block after the call, that block would have two holders or none, so
         // the handover is checked directly.
         EXPECT_EQ(c, nullptr);
         return taken(r);
       }},
      {"without_msg_id of a wide empty owner",
       [] { return of(zetostr::without_msg_id(zetostr::WideString())); },
       [] {
         // An empty owner gives the entry the address of a null string, and the entry reports it.
         zt_wchar *c = nullptr;
         zt_wchar *r = ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(&c);
         return taken(r);
       },
       true},
  });
  // Reached even when a case fails, since expect_same doesn't abort the test. Left on, the setting
  // would carry over into tests that run later in the same process.
  msgids_pon_textos_con_id(0);
}

// The conversions change characters in place, so the entries get the pointer itself. The texts
// hold characters beyond ASCII, where changing case takes more than the 26 plain letters.
TEST_F(PropietariosEnvolturas, CaseAndAccents) {
  expect_same({
      {"to_upper",
       [] { return changed(zetostr::copy("cami\xF3n"), [](auto &s) { zetostr::to_upper(s); }); },
       [] {
         // The byte F3 goes in beside plain letters, so an ASCII-only conversion would differ from
         // the entry.
         char *c = byte_copy("cami\xF3n");
         cad_convertir_a_mayusculas(c);
         return taken(c);
       }},
      {"to_lower, wide",
       [] {
         return changed(zetostr::copy(ZT_W("\u00D1U")), [](auto &s) { zetostr::to_lower(s); });
       },
       [] {
         // A capital beyond ASCII stands next to a plain one, so both kinds are lowered in a
         // single call.
         zt_wchar *c = wide_copy(ZT_W("\u00D1U"));
         widestr_fun_convertir_a_minusculas(c);
         return taken(c);
       }},
      {"to_upper of a character", [] { return std::to_string(zetostr::to_upper(ZT_W('\u00F1'))); },
       [] { return std::to_string(widestr_convertir_caracter_a_mayusculas(ZT_W('\u00F1'))); }},
      {"remove_accents",
       [] {
         return changed(zetostr::copy(ZT_W("cami\u00F3n")),
                        [](auto &s) { zetostr::remove_accents(s); });
       },
       [] {
         // The accented letter is one unit before and after the call, which lets the entry work in
         // the same block.
         zt_wchar *c = wide_copy(ZT_W("cami\u00F3n"));
         widestr_fun_convertir_cadena_sin_acentos(c);
         return taken(c);
       }},
      {"convert_ansi to look-alikes",
       [] {
         return changed(zetostr::copy("\xAB\xE1\xBB"),
                        [](auto &s) { zetostr::convert_ansi(s, 2); });
       },
       [] {
         // The mode goes through as a bare number, 2 on both sides.
         char *c = byte_copy("\xAB\xE1\xBB");
         cad_convertir_ansi_cadena(c, 2);
         return taken(c);
       }},
      {"convert_ansi, an unknown mode",
       [] { return changed(zetostr::copy("a"), [](auto &s) { zetostr::convert_ansi(s, 9); }); },
       [] {
         // A mode the entry doesn't know is reported, and comparing the text shows what is left in
         // the block after the refusal.
         char *c = byte_copy("a");
         cad_convertir_ansi_cadena(c, 9);
         return taken(c);
       },
       true},
      {"ansi_to_oem and back",
       [] {
         // The two conversions run on the same owner, the second on the output of the first. The
         // order matters, as swapping them would read the byte in the wrong code page.
         return changed(zetostr::copy("\xD1"), [](auto &s) {
           zetostr::ansi_to_oem(s);
           zetostr::oem_to_ansi(s);
         });
       },
       [] {
         char *c = byte_copy("\xD1");
         cad_convertir_cadena_ansi_ascii(c);
         cad_convertir_cadena_ascii_ansi(c);
         return taken(c);
       }},
      {"to_upper of null",
       [] { return changed(zetostr::WideString(), [](auto &s) { zetostr::to_upper(s); }); },
       [] {
         // The call is made for its report alone. The result is a null of the wide type, as the
         // empty owner on the other side gives.
         widestr_fun_convertir_a_mayusculas(nullptr);
         return taken(static_cast<zt_wchar *>(nullptr));
       },
       true},
  });
}

// Entries that lengthen or replace a string take the address of its pointer, while searches take
// the text and return a pointer into it. The optional ones accept null without a report, unlike
// their plain counterparts.
TEST_F(PropietariosEnvolturas, CopiesJoiningAndSearch) {
  expect_same({
      {"copy_optional of null", [] { return of(zetostr::copy_optional(zetostr::String())); },
       [] { return taken(cad_copia_cadena_opcional(nullptr)); }},
      {"replace_optional",
       [] {
         return changed(zetostr::copy(ZT_W("a")),
                        [](auto &s) { zetostr::replace_optional(s, zetostr::WideString()); });
       },
       [] {
         // A null source is allowed here, so the case expects no report and compares what becomes
         // of the "a" that was held.
         zt_wchar *c = wide_copy(ZT_W("a"));
         widestr_fun_sustituye_opcional(&c, nullptr);
         return taken(c);
       }},
      {"replace_if_different",
       [] {
         zetostr::String s = zetostr::copy("a");
         // The answer is stored before s is moved away in the next line, and both go into the
         // result: whether a replacement took place, and the text.
         const bool b = zetostr::replace_if_different(s, "b");
         return of(b) + of(std::move(s));
       },
       [] {
         char *c = byte_copy("a");
         // The entry gives its answer through this pointer, and the function returns it as a bool.
         zt_bool b = 0;
         zetostr_sustituye_cadena(&c, "b", &b);
         return of(b != 0) + taken(c);
       }},
      {"append a character",
       [] {
         return changed(zetostr::copy(ZT_W("a")), [](auto &s) { zetostr::append(s, ZT_W('b')); });
       },
       [] {
         // The text grows by one character, so the entry may need a new block and is given the
         // address of c.
         zt_wchar *c = wide_copy(ZT_W("a"));
         widestr_fun_concatena_caracter(&c, ZT_W('b'));
         return taken(c);
       }},
      {"append a zero character",
       [] { return changed(zetostr::copy("a"), [](auto &s) { zetostr::append(s, '\0'); }); },
       [] {
         // A zero character would end the text rather than lengthen it. The entry reports it, and
         // the case compares the text that remains.
         char *c = byte_copy("a");
         cad_concatena_caracter(&c, '\0');
         return taken(c);
       },
       true},
      {"append_and_release",
       [] {
         // The second owner is a temporary passed in to be used up, so its block must be released
         // by the call and by nobody else.
         return changed(zetostr::copy("a"),
                        [](auto &s) { zetostr::append_and_release(s, zetostr::copy("b")); });
       },
       [] {
         char *c = byte_copy("a");
         char *d = byte_copy("b");
         // The entry gets the addresses of both strings because it changes both: c takes the
         // longer text, and d is released and set to null, as the next line checks.
         cad_concatena_original(&c, &d);
         EXPECT_EQ(d, nullptr);
         return taken(c);
       }},
      {"append a view",
       [] {
         // The view covers "bc" of "bcd" and has no terminator after it, so the function may add
         // those two characters and nothing more.
         return changed(zetostr::copy("a"),
                        [](auto &s) { zetostr::append(s, std::string_view("bcd", 2)); });
       },
       [] {
         char *c = byte_copy("a");
         cad_concatena(&c, "bc");
         return taken(c);
       }},
      {"has_text",
       [] { return of(zetostr::has_text(" \r\n")) + of(zetostr::has_text(ZT_W(" \r"))); },
       [] {
         // Two answers are joined into one text, one for each width. The order must match the
         // function's side, or right answers would look wrong.
         return of(zetostr_hay_texto(" \r\n") != 0) + of(widestr_fun_hay_texto(ZT_W(" \r")) != 0);
       }},
      {"contains_ignoring_case", [] { return of(zetostr::contains_ignoring_case("Hola", "OL")); },
       [] { return of(cad_es_subcadena_may_min("Hola", "OL") != 0); }},
      {"starts and ends ignoring case",
       [] {
         return of(zetostr::starts_with_ignoring_case(ZT_W("Hola"), ZT_W("ho"))) +
                of(zetostr::ends_with_ignoring_case("Hola", "LA"));
       },
       [] {
         // Comparing with 0 makes a bool of the entry's zt_bool, so that of writes true or false,
         // as it does for the function.
         return of(widestr_fun_es_subcadena_inicial_may_o_min(ZT_W("Hola"), ZT_W("ho")) != 0) +
                of(cad_es_subcadena_final_may_o_min("Hola", "LA") != 0);
       }},
      {"find_word", [] { return of(zetostr::find_word("holas hola", "hola")); },
       [] {
         // The text is kept in a variable because the subtraction needs the same array the search
         // ran on. The word inside "holas" doesn't count, so the position is 6.
         const char *t = "holas hola";
         return of(static_cast<size_t>(cad_busca_palabra(t, "hola") - t));
       }},
      {"find_word, absent", [] { return of(zetostr::find_word(ZT_W("holas"), ZT_W("hola"))); },
       [] {
         // "hola" is found here just as the start of a longer word, so the entry gives null,
         // written as npos.
         return of(widestr_fun_busca_palabra(ZT_W("holas"), ZT_W("hola")) ? size_t{0}
                                                                          : std::string_view::npos);
       }},
      {"find_word, wide, present",
       [] { return of(zetostr::find_word(ZT_W("holas hola"), ZT_W("hola"))); },
       [] {
         // The difference of two wide pointers counts units, not bytes, so it is the same 6 as in
         // the byte case.
         const zt_wchar *t = ZT_W("holas hola");
         return of(static_cast<size_t>(widestr_fun_busca_palabra(t, ZT_W("hola")) - t));
       }},
      {"find_word in null", [] { return of(zetostr::find_word(zetostr::String(), "a")); },
       [] { return of(cad_busca_palabra(nullptr, "a") ? size_t{0} : std::string_view::npos); },
       true},
      {"system_error_text", [] { return of(zetostr::system_error_text(87)); },
       [] { return taken(strgetlasterror_texto_cod_error(87)); }},
  });
}

// Comparisons are written as numbers, so a function that kept the sign but changed the value would
// fail. Null operands are expected to report in the equality and emptiness cases.
TEST_F(PropietariosEnvolturas, ComparisonAndTests) {
  expect_same({
      {"compare_folding_accents",
       [] { return std::to_string(zetostr::compare_folding_accents("cami\xF3n", "CAMION")); },
       [] {
         // The texts differ in case and in an accent, so both kinds of folding take part in one
         // result.
         return std::to_string(cad_cadenas_compara_lexico_graficamente("cami\xF3n", "CAMION"));
       }},
      {"compare_folding_accents, wide",
       [] { return std::to_string(zetostr::compare_folding_accents(ZT_W("\u00DDa"), ZT_W("yb"))); },
       [] {
         return std::to_string(
             widestr_fun_cadenas_compara_lexico_graficamente(ZT_W("\u00DDa"), ZT_W("yb")));
       }},
      {"compare_units",
       [] { return std::to_string(zetostr::compare_units(ZT_W("a"), ZT_W("\uFFFF"))); },
       [] {
         // FFFF is the largest 16-bit unit. Against "a" it brings out the difference between
         // comparing units as unsigned and as signed, where it would come out smaller.
         return std::to_string(
             widestr_fun_compara_sin_locale_distinguiendo_may_y_min(ZT_W("a"), ZT_W("\uFFFF")));
       }},
      {"equal_ignoring_case", [] { return of(zetostr::equal_ignoring_case("ABC", "abc")); },
       [] { return of(cad_cadenas_iguales_may_o_min("ABC", "abc") != 0); }},
      {"equal_ignoring_case of null",
       [] { return of(zetostr::equal_ignoring_case(ZT_W("a"), zetostr::WideString())); },
       [] { return of(widestr_fun_cadenas_iguales_may_o_min(ZT_W("a"), nullptr) != 0); }, true},
      {"is_empty_text",
       [] { return of(zetostr::is_empty_text("")) + of(zetostr::is_empty_text(ZT_W("x"))); },
       [] {
         // One width is asked about an empty text and the other about a full one, so each overload
         // must give its own answer.
         return of(cad_es_cadena_vacia("") != 0) + of(widestr_fun_es_cadena_vacia(ZT_W("x")) != 0);
       }},
      {"is_empty_text of null", [] { return of(zetostr::is_empty_text(zetostr::String())); },
       [] { return of(cad_es_cadena_vacia(nullptr) != 0); }, true},
      {"is_blank",
       [] { return of(zetostr::is_blank(" \r\n")) + of(zetostr::is_blank(ZT_W(" \r"))); },
       [] {
         // The line break is split between the widths: the byte text has both characters and the
         // wide one just the first.
         return of(cad_es_cadena_en_blanco(" \r\n") != 0) +
                of(widestr_fun_es_cadena_en_blanco(ZT_W(" \r")) != 0);
       }},
      {"starts_with_word", [] { return of(zetostr::starts_with_word("  hola mundo", "hola")); },
       [] { return of(cad_es_palabra_inicial("  hola mundo", "hola") != 0); }},
      {"first_char of the empty text", [] { return std::to_string(zetostr::first_char(ZT_W(""))); },
       [] { return std::to_string(widestr_fun_obten_primer_char_cadena(ZT_W(""))); }, true},
      {"find_char", [] { return of(zetostr::find_char(ZT_W("abc"), ZT_W('c'))); },
       [] {
         // The entry gives a pointer to the character and the function its index, so the start of
         // the text is subtracted: "c" is at 2.
         const zt_wchar *t = ZT_W("abc");
         return of(static_cast<size_t>(widestr_fun_strchr(t, ZT_W('c')) - t));
       }},
  });
}

// The conversions go through std::to_string, so doubles are compared to six decimals. The inputs
// include text after the number, a value beyond 32 bits (-9000000000), a minus sign for an
// unsigned result and a null.
TEST_F(PropietariosEnvolturas, NumbersAndCharacterClasses) {
  expect_same({
      {"to_double", [] { return std::to_string(zetostr::to_double(" -2.5x")); },
       [] { return std::to_string(cad_atof(" -2.5x")); }},
      {"to_int, wide", [] { return std::to_string(zetostr::to_int(ZT_W("42a"))); },
       [] { return std::to_string(widestr_fun_atoi(ZT_W("42a"))); }},
      {"to_int64", [] { return std::to_string(zetostr::to_int64("-9000000000")); },
       [] { return std::to_string(cad_atoi64("-9000000000")); }},
      {"to_long of null", [] { return std::to_string(zetostr::to_long(zetostr::String())); },
       [] { return std::to_string(cad_atol(nullptr)); }, true},
      {"to_ulong", [] { return std::to_string(zetostr::to_ulong(ZT_W("-1"))); },
       [] { return std::to_string(widestr_fun_atoul(ZT_W("-1"))); }},
      {"is_digit",
       [] {
         // Besides the plain "7" there are two characters that some classifications count as
         // digits, the byte B2 and the unit 0660. The three answers are joined in order, so one
         // wrong class changes the text.
         return of(zetostr::is_digit('7')) + of(zetostr::is_digit('\xB2')) +
                of(zetostr::is_digit(ZT_W('\u0660')));
       },
       [] {
         // The first two calls go to the byte entry and the third to the wide one, in the order of
         // the function's side.
         return of(zetostr_es_digito('7') != 0) + of(zetostr_es_digito('\xB2') != 0) +
                of(widestr_es_digito(ZT_W('\u0660')) != 0);
       }},
      {"is_letter, is_letter_or_digit",
       [] {
         return of(zetostr::is_letter(ZT_W('\u00F1'))) + of(zetostr::is_letter_or_digit(ZT_W('9')));
       },
       [] {
         // A letter beyond ASCII and a digit are asked of two different entries, so a function
         // that called the wrong one of the pair could be told apart.
         return of(widestr_es_caracter_alfabetico(ZT_W('\u00F1')) != 0) +
                of(widestr_es_caracter_alfa_numerico(ZT_W('9')) != 0);
       }},
  });
}

}  // namespace
}  // namespace zt::test
