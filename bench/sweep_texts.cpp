// The sweep's rows: creation, copies, joins and lists, comparisons, searches.
#include "sweep.h"

namespace {

using namespace zt::sweep;

// Registers benchmark rows during static initialisation: the lambda runs because its result
// initialises a namespace-scope variable. A row sets a library entry beside a peer, a
// standard-library call or small loop doing comparable work, and names the input generator, the
// preparation and, for some rows, a goal with its reason. A row with one body covers a single
// character width, while a twin takes a narrow and a wide entry and runs one generic body over
// both, with the entry arriving as f. Bodies shared by several rows are local lambdas, so they
// must stay above the rows that use them.
int registered = [] {
  using P = Prep;
  // Creation and copies.
  row<char>(
      "creacadena", kSweep, text, P::Read, [](In<char> &in) { return creacadena(in.t.size()); },
      ZT_PEER { return Str<char>(in.t.size(), ' '); }, "std::string(n)");
  // Differs from the blank-filled row above in that the fill character is an argument, so the peer
  // fills with the same 'x' and both sides write equal contents.
  row<char>(
      "creacadena_con_caracter", kSweep, text, P::Read,
      [](In<char> &in) { return creacadena_con_caracter(in.t.size(), 'x'); },
      ZT_PEER { return Str<char>(in.t.size(), 'x'); }, "std::string(n, c)",
      Goal{1.5, "the memory service's zero fill of the block before the fill"});
  row<zt_wchar>(
      "widestr_nousar_creacadena", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return widestr_nousar_creacadena(in.t.size()); },
      ZT_PEER { return Str<zt_wchar>(in.t.size(), u' '); }, "u16string(n)");
  row<zt_wchar>(
      "widestr_nousar_creacadena_con_caracter", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return widestr_nousar_creacadena_con_caracter(in.t.size(), u'x'); },
      ZT_PEER { return Str<zt_wchar>(in.t.size(), u'x'); }, "u16string(n, c)",
      Goal{1.5, "the memory service's zero fill of the block before the fill"});
  // The peer is built from the bare pointer, not from the string object, so it has to find the
  // terminator before copying, just as the entry must when it is given no length.
  twin(
      "cad_copia_cadena", cad_copia_cadena, "widestr_fun_copia", widestr_fun_copia, kSweep, text,
      P::Read, ZT_OURS { return f(in.t.c_str()); }, ZT_PEER { return Str<ZT_CH>(in.t.c_str()); },
      "string(const Ch *)", kZeroFilledCopy);
  twin(
      "cad_copia_cadena_opcional", cad_copia_cadena_opcional, "widestr_fun_copia_opcional",
      widestr_fun_copia_opcional, kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()); }, "string(const Ch *)", kZeroFilledCopy);
  // A copy and its release, timed together.
  const auto copy_destroyed = ZT_OURS {
    auto *copia = lib_copy(in.t.c_str());
    f(&copia);
    return copia;
  };
  // Returns the size rather than the string, so the temporary is destroyed inside the body.
  // Returning the string itself would carry it out, and its release would no longer belong to the
  // measured work.
  const auto string_copy_destroyed = ZT_PEER { return Str<ZT_CH>(in.t.c_str()).size(); };
  // Here f is the destroying entry, not the copying one. The shared body makes the block through
  // lib_copy and hands f the address of its pointer, so the figure covers both halves of a block's
  // life.
  twin("cad_copia_cadena+zetostr_destruye", zetostr_destruye,
       "widestr_fun_copia+widestr_fun_destruye", widestr_fun_destruye, kSweep, text, P::Read,
       copy_destroyed, string_copy_destroyed, "string copy and destruction", kZeroFilledCopy);
  twin("cad_copia_cadena+zetostr_destruye_opcional", zetostr_destruye_opcional,
       "widestr_fun_copia+widestr_fun_destruye_opcional", widestr_fun_destruye_opcional, kSweep,
       text, P::Read, copy_destroyed, string_copy_destroyed, "string copy and destruction",
       kZeroFilledCopy);
  // The destination starts as null on each call, so the entry has no earlier block to deal with.
  // The decltype gives the pointer the narrow or wide type that matches the twin being run.
  twin(
      "zetostr_copia_si_no_null", zetostr_copia_si_no_null, "widestr_fun_copia_si_no_null",
      widestr_fun_copia_si_no_null, kSweep, text, P::Read,
      ZT_OURS {
        decltype(lib_copy(in.t.c_str())) destino = nullptr;
        f(&destino, in.t.c_str());
        return destino;
      },
      ZT_PEER { return Str<ZT_CH>(in.t.c_str()); }, "string(const Ch *)", kZeroFilledCopy);
  // The entry receives the address of in.h because it replaces the text held there. The body
  // yields 0 since the result stays in in.h, and the peer likewise assigns into in.q, a string
  // that outlives the call, and returns just a size.
  twin(
      "zetostr_sustituye", zetostr_sustituye, "widestr_fun_sustituye", widestr_fun_sustituye,
      kSweep, text, P::Held, ZT_OURS { return f(&in.h, in.t.c_str()), 0; },
      ZT_PEER { return in.q.assign(in.t.c_str()).size(); }, "string::assign", kZeroFilledCopy);
  row<zt_wchar>(
      "widestr_fun_sustituye_opcional", kSweep, text, P::Held,
      [](In<zt_wchar> &in) { return widestr_fun_sustituye_opcional(&in.h, in.t.c_str()), 0; },
      ZT_PEER { return in.q.assign(in.t.c_str()).size(); }, "string::assign", kZeroFilledCopy);
  // Measures a conditional replacement: the peer compares first and assigns when the texts differ.
  // With equal texts the comparison runs to the end and the assignment is skipped, so this row is
  // mostly about the comparison.
  row<char>(
      "zetostr_sustituye_cadena", kSweep, equal, P::Held,
      [](In<char> &in) {
        // An output flag for the entry to report through. It is cleared before each call and
        // returned, so the body's result comes from the entry's own report.
        zt_bool cambios = 0;
        zetostr_sustituye_cadena(&in.h, in.p.c_str(), &cambios);
        return cambios;
      },
      ZT_PEER {
        const bool cambia = in.t != in.p;
        if (cambia) in.t = in.p;
        return cambia;
      },
      "compare, then assign");
  twin(
      "cad_longitud_cadena", cad_longitud_cadena, "widestr_fun_longitud", widestr_fun_longitud,
      kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return view(in.t).size(); }, "strlen / char_traits::length");
  // Reading element 0 is valid for an empty string too: a standard string gives its terminator
  // there, so the comparison with 0 is true without a separate length test.
  twin(
      "cad_es_cadena_vacia", cad_es_cadena_vacia, "widestr_fun_es_cadena_vacia",
      widestr_fun_es_cadena_vacia, kSweep, text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return in.t[0] == 0; }, "s[0] == 0",
      Goal{1.5, "a call of the entry and its check against one inline read"});

  // Joins and lists.
  twin(
      "cad_concatena", cad_concatena, "widestr_fun_cad_concatena", widestr_fun_cad_concatena,
      kSweep, equal, P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER { return in.t.append(view(in.p)).size(); }, "string::append",
      Goal{1.5, "both lengths and a block of the joined length + 1 per call"});
  // The peer uses append(1, 'x') because append returns the string, which lets size() be chained,
  // while push_back returns nothing. For the entry, a 62-character text needs a block of 64: the
  // text, the new character and the terminator.
  twin(
      "cad_concatena_caracter", cad_concatena_caracter, "widestr_fun_concatena_caracter",
      widestr_fun_concatena_caracter, kSweep, text, P::Held, ZT_OURS { return f(&in.h, 'x'), 0; },
      ZT_PEER { return in.t.append(1, 'x').size(); }, "string::push_back",
      Goal{1.5, "the text's length and a block of length + 2 per call"});
  // The entry takes the address of a second text that it releases itself, so the text cannot be
  // in.p, whose storage belongs to a string object. A library copy is therefore made on each call,
  // and its cost is part of the row.
  row<char>(
      "cad_concatena_original", kSweep, equal, P::Held,
      [](In<char> &in) {
        char *segunda = cad_copia_cadena(in.p.c_str());
        cad_concatena_original(&in.h, &segunda);
        return segunda;
      },
      ZT_PEER { return in.t.append(view(in.p)).size(); }, "string::append",
      Goal{1.5, "the second text copied before the call, released by it"});
  // Inserting at position 0 makes the peer move the whole existing text along before writing the
  // new piece, so its cost depends on both lengths even when its capacity is already sufficient.
  twin(
      "zetostr_inserta_al_principio", zetostr_inserta_al_principio,
      "widestr_fun_inserta_al_principio", widestr_fun_inserta_al_principio, kSweep, equal, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER { return in.t.insert(0, view(in.p)).size(); }, "string::insert(0)",
      Goal{1.5,
           "a copy of the text, its reallocation to the joined length and the old block's "
           "release per call"});
  // Joins two texts with a three-character separator: "ab" and "cd" give "ab - cd", seven
  // characters. The destination begins as null, so each call builds a new text instead of
  // replacing one.
  row<char>(
      "zetostr_union_si_no_null", kSweep, equal, P::Read,
      [](In<char> &in) {
        char *destino = nullptr;
        zetostr_union_si_no_null(&destino, in.t.c_str(), in.p.c_str());
        return destino;
      },
      ZT_PEER { return Str<char>(view(in.t)) + " - " + Str<char>(view(in.p)); }, "a + \" - \" + b");
  row<zt_wchar>(
      "widestr_fun_concatena", kSweep, equal, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_concatena(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<zt_wchar>(view(in.t)) + Str<zt_wchar>(view(in.p)); }, "a + b");
  // The list is local to the body, so each call adds one line to a new list. This times a first
  // entry together with its text copy, not growth of a long list. The list object is returned
  // whole, with its pointer and its count together.
  const auto add_line = ZT_OURS {
    List<ZT_CH> lista;
    f(&lista.l, in.t.c_str(), &lista.n);
    return lista;
  };
  // The vector and its string are destroyed before the body ends, because only the count is
  // returned. The line is built from the pointer, so its length is found here too.
  const auto push_back = ZT_PEER {
    std::vector<Str<ZT_CH>> lista;
    lista.emplace_back(in.t.c_str());
    return lista.size();
  };
  twin("cad_anade_linea", cad_anade_linea, "widestr_fun_anade_linea", widestr_fun_anade_linea,
       kSweep, text, P::Read, add_line, push_back, "vector<string>::emplace_back",
       Goal{1.5, "a zero-filled copy per line and the list grown by one entry per line"});
  // There is no wide counterpart, so this cannot be a twin. The shared body is captured by value
  // and called directly, with the entry passed explicitly as its first argument.
  row<char>(
      "cad_anade_linea_sin_interpretar", kSweep, text, P::Read,
      [=](In<char> &in) { return add_line(cad_anade_linea_sin_interpretar, in); }, push_back,
      "vector<string>::emplace_back", kZeroFilledCopy);
  // The peer stops at the first character that is not blank, so texts of blanks are what make it
  // read the full length. An empty text gives false.
  twin(
      "zetostr_hay_texto", zetostr_hay_texto, "widestr_fun_hay_texto", widestr_fun_hay_texto,
      kSweep, blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        for (auto c : view(in.t))
          if (!blank(c)) return true;
        return false;
      },
      "blank-skipping loop");

  // Comparisons: equal texts, read to their ends.
  twin(
      "cad_cadenas_compara", cad_cadenas_compara, "widestr_fun_compara", widestr_fun_compara,
      kSweep, equal_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)); }, "ASCII folding loop");
  twin(
      "cad_cadenas_compara_distinguiendo_may_y_min", cad_cadenas_compara_distinguiendo_may_y_min,
      "widestr_fun_compara_distinguiendo_may_y_min", widestr_fun_compara_distinguiendo_may_y_min,
      kSweep, equal, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).compare(view(in.p)); }, "string_view::compare");
  row<zt_wchar>(
      "widestr_fun_compara_sin_locale_distinguiendo_may_y_min", kSweep, equal, P::Read,
      [](In<zt_wchar> &in) {
        return widestr_fun_compara_sin_locale_distinguiendo_may_y_min(in.t.c_str(), in.p.c_str());
      },
      ZT_PEER { return view(in.t).compare(view(in.p)); }, "u16string_view::compare");
  twin(
      "cad_cadenas_compara_lexico_graficamente", cad_cadenas_compara_lexico_graficamente,
      "widestr_fun_cadenas_compara_lexico_graficamente",
      widestr_fun_cadenas_compara_lexico_graficamente, kSweep, equal_upper, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)); }, "folding loop");
  // Equal texts leave no shortcut: a string_view comparison can reject differing lengths at once,
  // but with equal lengths and contents it has to examine them all.
  twin(
      "cad_cadenas_iguales", cad_cadenas_iguales, "widestr_fun_cadenas_iguales",
      widestr_fun_cadenas_iguales, kSweep, equal, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t) == view(in.p); }, "string_view ==");
  // Equality is derived from the folding comparison by testing its result against 0, so the peer
  // does the same work as in the ordering rows above.
  twin(
      "cad_cadenas_iguales_may_o_min", cad_cadenas_iguales_may_o_min,
      "widestr_fun_cadenas_iguales_may_o_min", widestr_fun_cadenas_iguales_may_o_min, kSweep,
      equal_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t), view(in.p)) == 0; }, "ASCII folding loop");

  // Searches: partial matches all along, the word at the end.
  twin(
      "cad_es_subcadena", cad_es_subcadena, "widestr_fun_es_subcadena", widestr_fun_es_subcadena,
      kSweep, partial, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).find(view(in.p)) != View<ZT_CH>::npos; }, "string_view::find");
  twin(
      "cad_es_subcadena_may_min", cad_es_subcadena_may_min, "widestr_fun_es_subcadena_may_o_min",
      widestr_fun_es_subcadena_may_o_min, kSweep, partial_upper, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return find_folded(view(in.t), view(in.p)) != View<ZT_CH>::npos; },
      "folding search loop");
  // Every position a candidate (the pattern's first letter all along).
  twin(
      "cad_es_subcadena@dense", cad_es_subcadena, "widestr_fun_es_subcadena@dense",
      widestr_fun_es_subcadena, kSweep, dense_partial, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).find(view(in.p)) != View<ZT_CH>::npos; }, "string_view::find");
  twin(
      "cad_es_subcadena_may_min@dense", cad_es_subcadena_may_min,
      "widestr_fun_es_subcadena_may_o_min@dense", widestr_fun_es_subcadena_may_o_min, kSweep,
      dense_partial_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return find_folded(view(in.t), view(in.p)) != View<ZT_CH>::npos; },
      "folding search loop");
  // Taking substr from position 0 clips the count to the text's length, so a pattern longer than
  // the text is handled without a separate test: for "ab" and "abc" it compares "ab" with "abc"
  // and gives false.
  twin(
      "cad_es_subcadena_inicial", cad_es_subcadena_inicial, "widestr_fun_es_subcadena_inicial",
      widestr_fun_es_subcadena_inicial, kSweep, first_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).substr(0, in.p.size()) == view(in.p); }, "starts_with");
  twin(
      "cad_es_subcadena_inicial_may_o_min", cad_es_subcadena_inicial_may_o_min,
      "widestr_fun_es_subcadena_inicial_may_o_min", widestr_fun_es_subcadena_inicial_may_o_min,
      kSweep, first_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return compare_folded(view(in.t).substr(0, in.p.size()), view(in.p)) == 0; },
      "folding starts_with");
  // The size test must come before the subtraction. With a longer pattern the unsigned difference
  // would wrap and substr would throw for a position past the end. With 10 characters and a
  // pattern of 4, the tail compared starts at 6.
  twin(
      "cad_es_subcadena_final", cad_es_subcadena_final, "widestr_fun_es_subcadena_final",
      widestr_fun_es_subcadena_final, kSweep, last_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const auto p = view(in.p);
        return t.size() >= p.size() && t.substr(t.size() - p.size()) == p;
      },
      "strlen + ends_with");
  // Keeps the same size test ahead of the subtraction as the exact version, then compares the tail
  // by folding instead of by equality.
  twin(
      "cad_es_subcadena_final_may_o_min", cad_es_subcadena_final_may_o_min,
      "widestr_fun_es_subcadena_final_may_o_min", widestr_fun_es_subcadena_final_may_o_min, kSweep,
      last_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const auto p = view(in.p);
        return t.size() >= p.size() && compare_folded(t.substr(t.size() - p.size()), p) == 0;
      },
      "strlen + folding ends_with");
  // (A found word is a pointer into the text: nothing to release.)
  const auto word_found = ZT_OURS {
    return static_cast<const void *>(f(in.t.c_str(), in.p.c_str()));
  };
  // Searches for an occurrence bounded by spaces or the text's ends, and after a rejection resumes
  // one position later, so overlapping occurrences are considered. Looking for "ab" in "aab ab",
  // the hit at 1 fails because an 'a' precedes it, and the one at 4 is returned.
  const auto word_peer = ZT_PEER {
    const auto t = view(in.t);
    for (size_t i = t.find(view(in.p)); i != t.npos; i = t.find(view(in.p), i + 1)) {
      const size_t e = i + in.p.size();
      // The end tests come first so that short-circuiting guards the reads: at i == 0 the index i
      // - 1 would wrap, and at e == t.size() the read would fall outside the view.
      if ((i == 0 || t[i - 1] == ' ') && (e == t.size() || t[e] == ' ')) return i;
    }
    return t.npos;
  };
  twin("cad_busca_palabra", cad_busca_palabra, "widestr_fun_busca_palabra",
       widestr_fun_busca_palabra, kSweep, partial, P::Read, word_found, word_peer,
       "string_view::find + boundary");
  // Same entries and bodies as the row above, run with a one-letter word. The suffix in the name
  // keeps the two results distinguishable.
  twin("cad_busca_palabra@una_letra", cad_busca_palabra, "widestr_fun_busca_palabra@una_letra",
       widestr_fun_busca_palabra, kSweep, one_letter, P::Read, word_found, word_peer,
       "string_view::find + boundary");
  // The entry's own boundary: a word character is an ASCII letter, a digit
  // or the underscore; a rejected occurrence is passed over whole.
  const auto word_char = [](auto c) {
    // Spelled out as ASCII ranges, so the answer does not depend on the locale. Characters outside
    // ASCII, including negative values of a signed char, match no range and count as boundaries.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  // Written as a plain generic lambda, not with the peer macro, so it captures word_char and has
  // to work out the character type from its argument.
  const auto whole_word_peer = [=](auto &in) {
    const auto t = view(in.t);
    // The parameter is a reference, and a reference type has no members, so decay_t strips it
    // before Char is named.
    const auto p = View<typename std::decay_t<decltype(in)>::Char>(in.p);
    // Resumes after the rejected occurrence, not one position on as word_peer does, so a match
    // starting inside it is not tried. The step is the pattern's length, so the loop relies on a
    // nonempty pattern to advance.
    for (size_t i = t.find(p); i != t.npos; i = t.find(p, i + p.size())) {
      const size_t e = i + p.size();
      // Punctuation ends a word here, unlike in word_peer: "ab" is accepted in "ab,c" because a
      // comma is not a word character. The end tests again guard the two neighbouring reads.
      if ((i == 0 || !word_char(t[i - 1])) && (e == t.size() || !word_char(t[e]))) return i;
    }
    return t.npos;
  };
  twin("cad_busca_palabra@inicial_comun", cad_busca_palabra,
       "widestr_fun_busca_palabra@inicial_comun", widestr_fun_busca_palabra, kSweep,
       common_first_letter, P::Read, word_found, whole_word_peer,
       "string_view::find + word-character boundary", Goal{1.0});
  row<char>(
      "cad_es_palabra_inicial", kSweep, first_half, P::Read,
      [](In<char> &in) { return cad_es_palabra_inicial(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return view(in.t).substr(0, in.p.size()) == view(in.p); }, "starts_with");
  // The mirror image of the hay_texto peer: the first nonblank character ends the loop with false,
  // and an empty text counts as blank.
  twin(
      "cad_es_cadena_en_blanco", cad_es_cadena_en_blanco, "widestr_fun_es_cadena_en_blanco",
      widestr_fun_es_cadena_en_blanco, kSweep, blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        for (auto c : view(in.t))
          if (!blank(c)) return false;
        return true;
      },
      "blank-skipping loop");
  twin(
      "cad_obten_primer_char_cadena", cad_obten_primer_char_cadena,
      "widestr_fun_obten_primer_char_cadena", widestr_fun_obten_primer_char_cadena, kSweep, text,
      P::Read, ZT_OURS { return f(in.t.c_str()); }, ZT_PEER { return in.t[0]; }, "s[0]",
      Goal{1.5, "a call of the entry and its check against one inline read"});
  // The peer's range is size() + 1, so it takes in the terminator, as a scan bounded by the
  // terminator does: 62 characters mean up to 63 units examined. Both sides yield a pointer, not a
  // position.
  row<zt_wchar>(
      "widestr_fun_strchr", kSweep, partial, P::Read,
      [](In<zt_wchar> &in) {
        return static_cast<const void *>(widestr_fun_strchr(in.t.c_str(), u'\n'));
      },
      ZT_PEER { return std::char_traits<char16_t>::find(in.t.c_str(), in.t.size() + 1, u'\n'); },
      "char_traits::find");
  row<zt_wchar>(
      "tratatxt_texto_posee_salto_linea", kSweep, text, P::Read,
      [](In<zt_wchar> &in) { return tratatxt_texto_posee_salto_linea(in.t.c_str()); },
      ZT_PEER { return view(in.t).find(u'\n') != View<char16_t>::npos; },
      "u16string_view::find(ch)");

  // The value has no meaning of its own. It gives the initialiser something to return, and the
  // registrations above are the effect that matters.
  return 0;
}();

}  // namespace
