// The sweep's rows: removals, replacements, trims and pads, splits and tokens.
#include "sweep.h"

namespace {

using namespace zt::sweep;

// Registers the rows for functions that change, trim, pad or split a text, again by running a
// lambda to initialise a variable. The preparation follows from how a function takes its text.
// P::Held rows pass &in.h, the address of the pointer, so the function can put another block in
// its place; P::Copy rows edit in.t within its own storage; P::Read rows leave the text alone and
// return something new. The peers work on in.t throughout, even where the function works on in.h.
// Near the end, the `splits` lambda registers a whole family of splitters twice, for ordinary and
// for dense separators.
int registered = [] {
  using P = Prep;
  // Removals, replacements.
  twin(
      "cad_suprime_subcadena_inicial", cad_suprime_subcadena_inicial,
      "widestr_fun_suprime_subcadena_inicial", widestr_fun_suprime_subcadena_inicial, kSweep,
      first_half, P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        if (view(in.t).substr(0, in.p.size()) == view(in.p)) in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "starts_with + erase",
      Goal{1.5,
           "the text's length, which a C string does not carry, and a new block for what "
           "stays"});
  // compare_folded returns 0 for texts equal but for case. substr clamps its count, so a text
  // shorter than the prefix is compared whole and no length check is needed first.
  twin(
      "cad_suprime_subcadena_inicial_may_o_min", cad_suprime_subcadena_inicial_may_o_min,
      "widestr_fun_suprime_subcadena_inicial_may_o_min",
      widestr_fun_suprime_subcadena_inicial_may_o_min, kSweep, first_half, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        if (compare_folded(view(in.t).substr(0, in.p.size()), view(in.p)) == 0)
          in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "folding starts_with + erase");
  // With a text of 10 and a suffix of 4, the peer compares from position 6 and resizes to 6. The
  // suffix must not be longer than the text: the subtraction is unsigned, would wrap, and substr
  // would throw. `t` is a view into in.t, so its size has to be read before the resize takes
  // effect, as it is here.
  twin(
      "cad_suprime_subcadena_final", cad_suprime_subcadena_final,
      "widestr_fun_suprime_subcadena_final", widestr_fun_suprime_subcadena_final, kSweep, last_half,
      P::Held, ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        const auto t = view(in.t);
        if (t.substr(t.size() - in.p.size()) == view(in.p)) in.t.resize(t.size() - in.p.size());
        return in.t.size();
      },
      "ends_with + resize",
      Goal{1.5,
           "both texts' lengths, found by reading them, and the block shrunk by "
           "reallocation"});
  // As in the exact version, the suffix may not be longer than the text; only the comparison
  // differs.
  twin(
      "cad_suprime_subcadena_final_may_o_min", cad_suprime_subcadena_final_may_o_min,
      "widestr_fun_suprime_subcadena_final_may_o_min",
      widestr_fun_suprime_subcadena_final_may_o_min, kSweep, last_half, P::Held,
      ZT_OURS { return f(&in.h, in.p.c_str()), 0; },
      ZT_PEER {
        const auto t = view(in.t);
        if (compare_folded(t.substr(t.size() - in.p.size()), view(in.p)) == 0)
          in.t.resize(t.size() - in.p.size());
        return in.t.size();
      },
      "folding ends_with + resize");
  // The peer cuts the end first, so that the erase at the front moves fewer characters: from 100,
  // with a prefix of 10 and a suffix of 20, the resize leaves 80 and the erase shifts 70. It then
  // takes view(in.t) afresh, because `t` still has the length from before the resize.
  row<char>(
      "cad_suprime_subcadenas_inicial_y_final", kSweep, ends, P::Held,
      [](In<char> &in) {
        return cad_suprime_subcadenas_inicial_y_final(&in.h, in.p.c_str(), in.q.c_str()), 0;
      },
      ZT_PEER {
        const auto t = view(in.t);
        if (t.substr(t.size() - in.q.size()) == view(in.q)) in.t.resize(t.size() - in.q.size());
        if (view(in.t).substr(0, in.p.size()) == view(in.p)) in.t.erase(0, in.p.size());
        return in.t.size();
      },
      "ends_with, starts_with, erase",
      Goal{1.5, "the texts' lengths, found by reading them, and a new block for what stays"});
  // Removal is replacement by nothing: the empty braces give replace_all an empty view. The text
  // is only read, so the result is a new string on the peer's side.
  twin(
      "cad_suprime_subcadena", cad_suprime_subcadena, "widestr_fun_suprime_subcadena",
      widestr_fun_suprime_subcadena, kSweep, hits_10pct, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return replace_all<ZT_CH>(view(in.t), view(in.p), {}); }, "find/append loop");
  // The replaced range starts at k and covers half the text: with 1,000 characters and a k of 250,
  // positions 250 to 749 give way to in.q. string::replace clamps a count that runs past the end
  // but throws if the start does, so k must lie within the text.
  twin(
      "cad_sustituye_subcadena", cad_sustituye_subcadena, "widestr_fun_sustituye_subcadena",
      widestr_fun_sustituye_subcadena, kSweep, middle, P::Held,
      ZT_OURS {
        return f(&in.h, static_cast<uint32_t>(in.k), static_cast<uint32_t>(in.t.size() / 2),
                 in.q.c_str()),
               0;
      },
      ZT_PEER { return in.t.replace(in.k, in.t.size() / 2, view(in.q)).size(); }, "string::replace",
      Goal{1.5,
           "the text's length before the range check, found by reading it, and the block "
           "resized by reallocation"});
  // (The result is a position in the text: nothing to release.)
  twin(
      "cad_reemplaza_texto", cad_reemplaza_texto, "widestr_fun_reemplaza_texto",
      widestr_fun_reemplaza_texto, kSweep, partial, P::Held,
      ZT_OURS { return static_cast<const void *>(f(&in.h, in.p.c_str(), in.q.c_str(), in.h)); },
      ZT_PEER {
        const size_t i = view(in.t).find(view(in.p));
        if (i != in.t.npos) in.t.replace(i, in.p.size(), in.q);
        return i;
      },
      "find + string::replace");
  // Three densities or lengths of match, told apart by the suffix of the row's name.
  for (Gen gen : {hits_1pct, hits_10pct, growing_10pct}) {
    // The last arm catches whatever is not one of the first two, so a fourth generator added to
    // the loop would also be called "@10pct_longer" unless it gets an arm of its own.
    const char *suffix = gen == hits_1pct    ? "@1pct"
                         : gen == hits_10pct ? "@10pct"
                                             : "@10pct_longer";
    // The joined names are temporaries that die at the end of this statement, so `twin` has to
    // copy a name it wants to keep.
    twin((std::string("cad_reemplaza_todas_cadenas") + suffix).c_str(), cad_reemplaza_todas_cadenas,
         (std::string("widestr_fun_reemplaza_todas_cadenas") + suffix).c_str(),
         widestr_fun_reemplaza_todas_cadenas, kSweep, gen, P::Held,
         ZT_OURS { return f(&in.h, in.p.c_str(), in.q.c_str()), 0; },
         ZT_PEER { return replace_all<ZT_CH>(view(in.t), view(in.p), view(in.q)); },
         "find/append loop");
  }
  // One character takes the place of one, so the length holds and the text can be changed in
  // place. The peer touches '\n' alone; a '\r' before it would stay.
  twin(
      "cad_reemplaza_saltos_linea_por_espacios", cad_reemplaza_saltos_linea_por_espacios,
      "widestr_fun_reemplaza_saltos_linea_por_espacios",
      widestr_fun_reemplaza_saltos_linea_por_espacios, kSweep, lines, P::Copy,
      ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return std::replace(in.t.begin(), in.t.end(), ZT_CH('\n'), ZT_CH(' ')), 0; },
      "std::replace");
  twin(
      "zetostr_sustituye_caracter", zetostr_sustituye_caracter, "widestr_fun_sustituye_caracter",
      widestr_fun_sustituye_caracter, kSweep, hits_10pct, P::Copy,
      ZT_OURS { return f(in.t.data(), in.c, in.d), 0; },
      ZT_PEER { return std::replace(in.t.begin(), in.t.end(), in.c, in.d), 0; }, "std::replace");
  // The same functions and peer as the row before, on another text; the suffix keeps the row names
  // distinct.
  twin(
      "zetostr_sustituye_caracter@comas", zetostr_sustituye_caracter,
      "widestr_fun_sustituye_caracter@comas", widestr_fun_sustituye_caracter, kSweep, commas,
      P::Copy, ZT_OURS { return f(in.t.data(), in.c, in.d), 0; },
      ZT_PEER { return std::replace(in.t.begin(), in.t.end(), in.c, in.d), 0; }, "std::replace");
  // std::remove only moves the kept characters forward and returns their end: "a,b,c" without
  // commas becomes "abc" followed by two leftover characters. The erase cuts those off; without it
  // the length would still be 5.
  twin(
      "zetostr_elimina_caracter", zetostr_elimina_caracter, "widestr_fun_elimina_caracter",
      widestr_fun_elimina_caracter, kSweep, hits_10pct, P::Copy,
      ZT_OURS { return f(in.t.data(), in.c), 0; },
      ZT_PEER {
        in.t.erase(std::remove(in.t.begin(), in.t.end(), in.c), in.t.end());
        return in.t.size();
      },
      "erase(remove)");

  // Trims and pads.
  twin(
      "RTrim", RTrim, "widestr_fun_RTrim", widestr_fun_RTrim, kSweep, trailing_blanks, P::Copy,
      ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return in.t.resize(trimmed_right(view(in.t)).size()), 0; }, "trim loop");
  // For three blanks and "ab", the first other character is at 3, so three are erased. In a text
  // of blanks alone the search gives npos, and erase(0, npos) empties it, which is the right
  // answer without a special case.
  twin(
      "cad_LTrim", cad_LTrim, "widestr_fun_LTrim", widestr_fun_LTrim, kSweep, leading_blanks,
      P::Copy, ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER { return in.t.erase(0, in.t.find_first_not_of(ZT_CH(' '))).size(); },
      "count + erase (memmove)");
  // Unlike RTrim, this one leaves its argument alone and returns a trimmed copy, hence P::Read and
  // a peer that builds a string.
  twin(
      "cad_RTrim_cadena", cad_RTrim_cadena, "widestr_fun_RTrim_cadena", widestr_fun_RTrim_cadena,
      kSweep, trailing_blanks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(trimmed_right(view(in.t))); }, "trim loop + string");
  // `r` reads and `w` writes, and w never passes r, so the squeeze can work in place. A blank is
  // kept only after a kept character that is not a blank, which drops leading blanks and repeats;
  // at most one is left at the end, and the last test removes it. Two blanks, "a", two blanks, "b"
  // and a blank come out as "a b", with w going 1, 2, 3, 4 and back to 3.
  twin(
      "cad_elimina_espacios_no_necesarios", cad_elimina_espacios_no_necesarios,
      "widestr_fun_elimina_espacios_no_necesarios", widestr_fun_elimina_espacios_no_necesarios,
      kSweep, blank_runs, P::Copy, ZT_OURS { return f(in.t.data()), 0; },
      ZT_PEER {
        size_t w = 0;
        for (size_t r = 0; r < in.t.size(); ++r)
          if (in.t[r] != ' ' || (w && in.t[w - 1] != ' ')) in.t[w++] = in.t[r];
        if (w && in.t[w - 1] == ' ') --w;
        return in.t.resize(w), 0;
      },
      "squeeze loop");
  // resize fills up to in.k with blanks, but it would cut the text if in.k were smaller, so the
  // width must be at least the text's length.
  twin(
      "cad_pad_cadena", cad_pad_cadena, "widestr_fun_pad_cadena", widestr_fun_pad_cadena, kSweep,
      half_text, P::Read, ZT_OURS { return f(in.t.c_str(), in.k); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.t));
        return r.resize(in.k, ZT_CH(' ')), r;
      },
      "string + resize");
  // The blanks come first, in.k - in.t.size() of them: a text of 4 in a width of 10 gets 6. A
  // width below the length would wrap the unsigned count and make the string constructor throw.
  twin(
      "cad_pad_cadena_izq", cad_pad_cadena_izq, "widestr_fun_pad_cadena_izq",
      widestr_fun_pad_cadena_izq, kSweep, half_text, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.k); },
      ZT_PEER { return Str<ZT_CH>(in.k - in.t.size(), ZT_CH(' ')).append(view(in.t)); },
      "string(n, ' ') + append");
  // The division rounds down, so an odd blank goes to the right: a text of 4 in a width of 11 gets
  // 3 blanks before it and 4 after, the latter added by the final resize.
  twin(
      "cad_pad_cadena_centrada", cad_pad_cadena_centrada, "widestr_fun_pad_cadena_centrada",
      widestr_fun_pad_cadena_centrada, kSweep, half_text, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.k, CIERTO); },
      ZT_PEER {
        const size_t izq = (in.k - in.t.size()) / 2;
        Str<ZT_CH> r(izq, ZT_CH(' '));
        r.append(view(in.t));
        return r.resize(in.k, ZT_CH(' ')), r;
      },
      "string(n, ' ') + append + resize");
  // Shared by the two pairs of rows below. With a width of 10, a text of 25 keeps 7 characters and
  // gets three dots, while a text of 6 is kept whole and padded with 4 blanks; a text of exactly
  // 10 is left as it is. The width must be at least 3 when the text is longer, or in.k - 3 wraps.
  // The view is built from c_str(), so the length is searched for as in the functions.
  const auto abbreviated = ZT_PEER {
    const View<ZT_CH> t(in.t.c_str());
    Str<ZT_CH> r(t.substr(0, t.size() <= in.k ? t.size() : in.k - 3));
    if (t.size() > in.k) r.append(3, ZT_CH('.'));
    return r.resize(in.k, ZT_CH(' ')), r;
  };
  // Kept in a variable because both pairs of rows use it. The width is cut to 16 bits, so it must
  // stay at or below 65,535 for the two sides to agree.
  const auto abbreviate = ZT_OURS { return f(in.t.c_str(), static_cast<uint16_t>(in.k), CIERTO); };
  twin("cad_abrevia_cadena_con_puntos", cad_abrevia_cadena_con_puntos,
       "widestr_fun_abrevia_cadena_con_puntos", widestr_fun_abrevia_cadena_con_puntos, kCapped,
       half_width, P::Read, abbreviate, abbreviated, "strlen + substr + dots",
       Goal{1.5,
            "two zero-filled blocks of the memory service: the whole text's and the padded "
            "copy's"});
  // A width past the text: all of it kept, and padded far.
  twin("cad_abrevia_cadena_con_puntos@ancho", cad_abrevia_cadena_con_puntos,
       "widestr_fun_abrevia_cadena_con_puntos@ancho", widestr_fun_abrevia_cadena_con_puntos, {4096},
       past_width, P::Read, abbreviate, abbreviated, "strlen + string + resize");
  // The fill runs from the first character that is not a blank to the last, blanks between them
  // included: "ab c" followed by two blanks gives four marks and two blanks. std::fill stops
  // before its end iterator, hence b + 1. In a text of blanks alone both searches return npos, and
  // the test on `a` keeps it out of the iterator arithmetic.
  twin(
      "cad_genera_subrayado", cad_genera_subrayado, "widestr_fun_genera_subrayado",
      widestr_fun_genera_subrayado, kSweep, trailing_blanks, P::Read,
      ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        const auto t = view(in.t);
        const size_t a = t.find_first_not_of(ZT_CH(' ')), b = t.find_last_not_of(ZT_CH(' '));
        Str<ZT_CH> r(t.size(), ZT_CH(' '));
        if (a != t.npos) std::fill(r.begin() + a, r.begin() + b + 1, ZT_CH(0x97));
        return r;
      },
      "find ends + fill");

  // Splits: a separator every 25 characters, and (@dense) every character a
  // separator, each piece then empty. A block per piece: on the dense text
  // the peer gives each piece a block of its own too, which a short
  // std::string would not, so that both pay the same allocations.
  const auto splits = [](const std::string &at, const std::vector<int64_t> &sizes, Gen gen,
                         Gen words_gen, auto pieces, const char *peer_name) {
    // `pieces` is captured by value because it is a parameter of `splits` and gone once that
    // returns. The generic `auto &in` lets one peer serve both the narrow and the wide inputs.
    const auto peer = [pieces](auto &in) { return pieces(view(in.t), in.c); };
    // The function takes its separator as a text, in.p, while the peer splits at the character
    // in.c, so the generator must set both to the same separator. The function returns the count
    // and fills the list through the pointer; List carries the two back together.
    twin(
        "zetostr_lista_de_subcadenas" + at, zetostr_lista_de_subcadenas,
        "widestr_fun_lista_de_subcadenas" + at, widestr_fun_lista_de_subcadenas, sizes, gen,
        P::Read,
        ZT_OURS {
          List<ZT_CH> l;
          l.n = f(in.t.c_str(), in.p.c_str(), &l.l);
          return l;
        },
        peer, peer_name, kBlockPerPiece);
    // Registered with `row` because the function is paired with no narrow one here.
    row<zt_wchar>(
        "widestr_fun_lista_de_subcadenas_sin_eliminar_blancos" + at, sizes, gen, P::Read,
        [](In<zt_wchar> &in) {
          // Kept apart from the count because the function delivers the list through an
          // out-parameter.
          List<zt_wchar> l;
          l.n = widestr_fun_lista_de_subcadenas_sin_eliminar_blancos(in.t.c_str(), in.p.c_str(),
                                                                     &l.l);
          return l;
        },
        peer, peer_name, kBlockPerPiece);
    // These take the separator as the one character in.c, the same value the peer uses.
    twin(
        "cad_lista_de_subcadenas" + at, cad_lista_de_subcadenas,
        "widestr_fun_lista_de_subcadenas_un_separador" + at,
        widestr_fun_lista_de_subcadenas_un_separador, sizes, gen, P::Read,
        ZT_OURS {
          List<ZT_CH> l;
          l.n = f(in.t.c_str(), in.c, &l.l);
          return l;
        },
        peer, peer_name, kBlockPerPiece);
    // The list ends in a null entry, which the count includes; the wide list
    // destroy reports a null entry, so the list is given back without it.
    twin(
        "cad_lista_de_subcadenas_para_parametros" + at, cad_lista_de_subcadenas_para_parametros,
        "widestr_fun_lista_de_subcadenas_para_parametros" + at,
        widestr_fun_lista_de_subcadenas_para_parametros, sizes, gen, P::Read,
        ZT_OURS {
          List<ZT_CH> l;
          l.n = f(in.t.c_str(), in.c, &l.l);
          if (l.n && !l.l[l.n - 1]) --l.n;
          return l;
        },
        peer, peer_name, kBlockPerPiece);
    // The function takes no separator, since runs of blanks divide the words, so the text comes
    // from words_gen instead of gen. The sizes are kUnder1000 whatever `splits` was given.
    twin(
        "cad_lista_de_subcadenas_separadas_por_n_espacios" + at,
        cad_lista_de_subcadenas_separadas_por_n_espacios,
        "widestr_fun_lista_de_subcadenas_separadas_por_n_espacios" + at,
        widestr_fun_lista_de_subcadenas_separadas_por_n_espacios, kUnder1000, words_gen, P::Read,
        ZT_OURS {
          List<ZT_CH> l;
          l.n = f(in.t.c_str(), &l.l);
          return l;
        },
        [pieces](auto &in) {
          // Splitting at each blank leaves an empty piece between neighbouring ones: "a", two
          // blanks and "b" give three pieces, the middle one empty. Dropping the empty ones leaves
          // the two words.
          auto piezas = pieces(view(in.t), ZT_CH(' '));
          piezas.erase(std::remove_if(piezas.begin(), piezas.end(),
                                      [](const auto &p) { return empty_piece(p); }),
                       piezas.end());
          return piezas;
        },
        "split, empty pieces dropped", kBlockPerPiece);
    // Here `f` is the function that destroys the list, so the splitter has to be chosen by
    // character size. It must be `if constexpr`: with a plain `if`, both calls would have to
    // compile for both character types. The row returns the count because the list is gone by
    // then. The peer's list is a temporary that dies within its return statement, so its
    // destruction falls inside the peer's work as well.
    twin(
        "cad_lista_de_subcadenas+zetostr_destruyeListaCadenas" + at, zetostr_destruyeListaCadenas,
        "widestr_fun_lista_de_subcadenas_un_separador+widestr_fun_destruyeListaCadenas" + at,
        widestr_fun_destruyeListaCadenas, sizes, gen, P::Read,
        ZT_OURS {
          List<ZT_CH> l;
          if constexpr (sizeof(ZT_CH) == 1)
            l.n = cad_lista_de_subcadenas(in.t.c_str(), in.c, &l.l);
          else
            l.n = widestr_fun_lista_de_subcadenas_un_separador(in.t.c_str(), in.c, &l.l);
          f(l.n, &l.l);
          return l.n;
        },
        [pieces](auto &in) { return pieces(view(in.t), in.c).size(); },
        "split and the pieces' destruction", kBlockPerPiece);
  };
  // `split` is wrapped in a generic lambda so that the character type is settled only when a row
  // calls it, once for narrow and once for wide texts.
  splits(
      "", kSweep, separated, spaced, [](auto t, auto sep) { return split(t, sep); },
      "split into vector<string>");
  // A dense split of 16 MiB would hold some 16 million blocks on each side.
  splits(
      "@dense", kDensePieces, dense_separators, dense_words,
      [](auto t, auto sep) { return split_into_blocks(t, sep); }, "a malloc'd block per piece");
  // n separators bound n + 1 pieces: "a;b;c" has two and gives 3.
  twin(
      "cad_numero_de_subcadenas", cad_numero_de_subcadenas, "widestr_fun_numero_de_subcadenas",
      widestr_fun_numero_de_subcadenas, kSweep, separated, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.c); },
      ZT_PEER { return std::count(in.t.begin(), in.t.end(), in.c) + 1; }, "std::count");
  twin(
      "cad_numero_de_subcadenas@dense", cad_numero_de_subcadenas,
      "widestr_fun_numero_de_subcadenas@dense", widestr_fun_numero_de_subcadenas, kSweep,
      dense_separators, P::Read, ZT_OURS { return f(in.t.c_str(), in.c); },
      ZT_PEER { return std::count(in.t.begin(), in.t.end(), in.c); }, "std::count");
  // The function's token number is one higher than token_of's, so k = 0 asks for number 1. The
  // minimum is taken before the cast: 65,536 would otherwise become 0 in 16 bits. For the two
  // sides to pick the same token, k must be below 65,535.
  twin(
      "cad_extrae_token", cad_extrae_token, "widestr_fun_extrae_token", widestr_fun_extrae_token,
      kCapped, separated, P::Read,
      ZT_OURS {
        return f(static_cast<uint16_t>(std::min<size_t>(in.k + 1, 65535)), in.t.c_str(),
                 in.p.c_str());
      },
      ZT_PEER { return Str<ZT_CH>(token_of(in.t, in.p, in.k)); }, "span loop + substr");
  // One-character fields: a token at every other character.
  twin(
      "cad_extrae_token@dense", cad_extrae_token, "widestr_fun_extrae_token@dense",
      widestr_fun_extrae_token, kCapped, dense_fields, P::Read,
      ZT_OURS {
        return f(static_cast<uint16_t>(std::min<size_t>(in.k + 1, 65535)), in.t.c_str(),
                 in.p.c_str());
      },
      ZT_PEER { return Str<ZT_CH>(token_of(in.t, in.p, in.k)); }, "span loop + substr");
  // The peer replaces '%' and a digit from 1 to 9 by the parameter of that number, counting from
  // one: with "uno dos", the text "a%2b%" becomes "adosb%". The test on i + 1 keeps a final '%'
  // from reading past the end, and ++i skips the digit. Only one digit counts, so "%12" is
  // parameter 1 followed by a 2. Nothing checks the number against the list, so the generator must
  // supply a parameter for each placeholder it writes.
  row<char>(
      "cad_sustituye_parametros", kCapped, placeholders, P::Read,
      [](In<char> &in) { return cad_sustituye_parametros(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const auto valores = split(View<char>(in.p), ' ');
        std::string r;
        const auto t = view(in.t);
        for (size_t i = 0; i < t.size(); ++i)
          if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9')
            r += valores[static_cast<size_t>(t[++i] - '1')];
          else
            r += t[i];
        return r;
      },
      "placeholder loop", Goal{1.5, "the parameters split into a list first"});

  return 0;
}();

}  // namespace
