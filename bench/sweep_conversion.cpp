// The sweep's rows: case and code-page conversions, number readers, character tests, pieces.
#include "sweep.h"

namespace {

using namespace zt::sweep;

// Builds the conversion rows as a side effect of initialising a namespace-scope variable: the
// lambda runs on the spot and its 0 only gives the variable a value. Each call sets a library
// function against a peer, plain code for comparable work, and names the text sizes, the input
// generator, the preparation and, for some rows, a Goal with its reason. `row` registers one
// function, while `twin` takes a narrow and a wide one that share the same lambda bodies. P::Copy
// goes with code that overwrites in.t, P::Read with code that reads it and yields a result.
int registered = [] {
  using P = Prep;
  // Case and code-page conversions, in place.
  row<char>(
      "cad_convertir_a_mayusculas", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_a_mayusculas(in.t.data()), 0; },
      each_character<char>(byte_upper), "toupper loop");
  // The function receives a bare pointer and no length, so it depends on the terminator of in.t to
  // know where to stop. The comma expression drops whatever the call yields and returns 0, since
  // the result is the changed text itself.
  row<char>(
      "cad_convertir_a_minusculas", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_a_minusculas(in.t.data()), 0; },
      each_character<char>(byte_lower), "tolower loop");
  // The u_toupper mapping gives one character for one, so a letter such as ß, whose full capital
  // form is two letters, stays as it is. The text therefore keeps its length, which a conversion
  // in place needs.
  row<zt_wchar>(
      "widestr_fun_convertir_a_mayusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_a_mayusculas(in.t.data()), 0; },
      each_character<zt_wchar>(wide_upper), "u_toupper loop");
  row<zt_wchar>(
      "widestr_fun_convertir_a_minusculas", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_a_minusculas(in.t.data()), 0; },
      each_character<zt_wchar>(wide_lower), "u_tolower loop");
  // The next two functions take a single character, so each_character wraps them just as it wraps
  // the peer. Both sides run over the text the same way and differ in the function applied to each
  // unit.
  const Goal kCallPerCharacter{1.5, "a call per character (each unit of the text here)"};
  row<zt_wchar>("widestr_convertir_caracter_a_mayusculas", kSweep, accented, P::Copy,
                each_character<zt_wchar>(widestr_convertir_caracter_a_mayusculas),
                each_character<zt_wchar>(wide_upper), "u_toupper loop", kCallPerCharacter);
  row<zt_wchar>("widestr_convertir_caracter_a_minusculas", kSweep, accented, P::Copy,
                each_character<zt_wchar>(widestr_convertir_caracter_a_minusculas),
                each_character<zt_wchar>(wide_lower), "u_tolower loop", kCallPerCharacter);
  // The peer's bound check keeps the index inside the 256-entry table: 0x00E1 looks up entry 225,
  // while 0x20AC is returned unchanged.
  row<zt_wchar>(
      "widestr_fun_convertir_cadena_sin_acentos", kSweep, accented, P::Copy,
      [](In<zt_wchar> &in) { return widestr_fun_convertir_cadena_sin_acentos(in.t.data()), 0; },
      each_character<zt_wchar>([](zt_wchar c) { return c < 256 ? kUnaccented[c] : c; }),
      "256-entry table loop");
  // One row per mode. The lambda captures `modo` by value, so it keeps its own number once the
  // loop has moved on.
  for (int modo : {0, 1, 2}) {
    // Indexed by `modo` itself, so the names must stay in the order 0, 1, 2, and a new mode needs
    // its name here too.
    static const char *const kNames[] = {"cad_convertir_ansi_cadena@modo0",
                                         "cad_convertir_ansi_cadena@modo1",
                                         "cad_convertir_ansi_cadena@modo2"};
    // Only mode 0 carries a goal of its own; modes 1 and 2 take the default. In the peer chosen
    // below, both arms of the conditional need a common type, and the plus sign before the lambda
    // helps by turning it into an ordinary function pointer.
    const Goal goal = modo == 0 ? Goal{1.5, "a language query per byte"} : Goal{};
    // Mode 1 changes nothing: its obvious code does nothing.
    row<char>(
        kNames[modo], kSweep, accented, P::Copy,
        [modo](In<char> &in) { return cad_convertir_ansi_cadena(in.t.data(), modo), 0; },
        modo == 1 ? each_character<char>(+[](char c) { return c; })
                  : each_character<char>(translated),
        modo == 1 ? "nothing" : "256-entry table loop", goal);
  }
  // Mode 2 where the accented letters are sparse: runs of plain letters
  // between them.
  row<char>(
      "cad_convertir_ansi_cadena@modo2_disperso", kSweep, sparse_accents, P::Copy,
      [](In<char> &in) { return cad_convertir_ansi_cadena(in.t.data(), 2), 0; },
      each_character<char>(translated), "256-entry table loop");
  // Both directions, this row and the next, are set against the same `translated` loop as mode 2
  // above: one table lookup per byte.
  row<char>(
      "cad_convertir_cadena_ansi_ascii", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_cadena_ansi_ascii(in.t.data()), 0; },
      each_character<char>(translated), "256-entry table loop",
      Goal{1.5, "the system's conversion called on each character as a one-character text"});
  row<char>(
      "cad_convertir_cadena_ascii_ansi", kSweep, accented, P::Copy,
      [](In<char> &in) { return cad_convertir_cadena_ascii_ansi(in.t.data()), 0; },
      each_character<char>(translated), "256-entry table loop",
      Goal{1.5, "the system's conversion called on each character as a one-character text"});

  // Number readers: blanks, then the number.
  row<char>(
      "cad_atof", kSweep, number, P::Read, reader<char>(cad_atof),
      ZT_PEER { return std::strtod(in.t.c_str(), nullptr); }, "strtod");
  // Base 10 is given outright: with base 0, strtol would read a leading zero as octal, so that
  // "010" gave 8 instead of 10.
  row<char>(
      "cad_atoi", kSweep, number, P::Read, reader<char>(cad_atoi),
      ZT_PEER { return std::strtol(in.t.c_str(), nullptr, 10); }, "strtol");
  // strtoll, because long has only 32 bits on some platforms, while long long has at least 64
  // everywhere.
  row<char>(
      "cad_atoi64", kSweep, number, P::Read, reader<char>(cad_atoi64),
      ZT_PEER { return std::strtoll(in.t.c_str(), nullptr, 10); }, "strtoll");
  row<char>(
      "cad_atol", kSweep, number, P::Read, reader<char>(cad_atol),
      ZT_PEER { return std::strtol(in.t.c_str(), nullptr, 10); }, "strtol");
  // One peer for the five wide readers below, atof's included, so a change to read_number shifts
  // the comparison of all five.
  const auto wide_reader = ZT_PEER { return read_number(view(in.t)); };
  row<zt_wchar>("widestr_fun_atof", kSweep, number, P::Read, reader<zt_wchar>(widestr_fun_atof),
                wide_reader, "skip-and-digits loop");
  row<zt_wchar>("widestr_fun_atoi", kSweep, number, P::Read, reader<zt_wchar>(widestr_fun_atoi),
                wide_reader, "skip-and-digits loop");
  row<zt_wchar>("widestr_fun_atoi64", kSweep, number, P::Read, reader<zt_wchar>(widestr_fun_atoi64),
                wide_reader, "skip-and-digits loop");
  row<zt_wchar>("widestr_fun_atol", kSweep, number, P::Read, reader<zt_wchar>(widestr_fun_atol),
                wide_reader, "skip-and-digits loop");
  row<zt_wchar>("widestr_fun_atoul", kSweep, number, P::Read, reader<zt_wchar>(widestr_fun_atoul),
                wide_reader, "skip-and-digits loop");

  // Character tests, one call for each character of a text.
  const Goal kCallPerTest{1.5, "a call per character"};
  // The cast matters where char is signed: an accented byte such as 0xE1 would reach std::isdigit
  // as -31, and a negative value other than EOF is undefined behaviour there.
  row<char>("zetostr_es_digito", kSweep, digits, P::Read, counted<char>(zetostr_es_digito),
            counted<char>([](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
            "isdigit loop", kCallPerTest);
  // u_isdigit accepts the decimal digits of other scripts too, so it is a wider test than '0' to
  // '9'.
  row<zt_wchar>("widestr_es_digito", kSweep, digits, P::Read, counted<zt_wchar>(widestr_es_digito),
                counted<zt_wchar>(u_isdigit), "u_isdigit loop", kCallPerTest);
  row<zt_wchar>("widestr_es_caracter_alfabetico", kSweep, accented, P::Read,
                counted<zt_wchar>(widestr_es_caracter_alfabetico), counted<zt_wchar>(u_isalpha),
                "u_isalpha loop", kCallPerTest);
  row<zt_wchar>("widestr_es_caracter_alfa_numerico", kSweep, accented, P::Read,
                counted<zt_wchar>(widestr_es_caracter_alfa_numerico), counted<zt_wchar>(u_isalnum),
                "u_isalnum loop", kCallPerTest);

  // Pieces: prefixes, suffixes, around a pattern, fields.
  row<char>(
      "cad_subcadena_inicial", kCapped, first_half, P::Read,
      [](In<char> &in) { return cad_subcadena_inicial(in.t.c_str(), static_cast<uint16_t>(in.k)); },
      ZT_PEER { return Str<char>(view(in.t).substr(0, in.k)); }, "string(substr)");
  // The count goes through without a cast here, so this row can use the full kSweep sizes.
  row<char>(
      "cad_subcadena_inicial_size_t", kSweep, first_half, P::Read,
      [](In<char> &in) { return cad_subcadena_inicial_size_t(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char>(view(in.t).substr(0, in.k)); }, "string(substr)", kZeroFilledCopy);
  row<zt_wchar>(
      "widestr_fun_subcadena_inicial", kSweep, first_half, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_subcadena_inicial(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char16_t>(view(in.t).substr(0, in.k)); }, "u16string(substr)");
  // The cast keeps only the low 16 bits: a k of 70,000 would become 4,464 and the two sides would
  // copy different lengths, hence kCapped. The peer builds its view from c_str() so that it has to
  // search for the end as the function does. k must not exceed the length, or the subtraction
  // wraps round and substr throws.
  row<char>(
      "cad_subcadena_final", kCapped, last_half, P::Read,
      [](In<char> &in) { return cad_subcadena_final(in.t.c_str(), static_cast<uint16_t>(in.k)); },
      ZT_PEER {
        const View<char> t(in.t.c_str());
        return Str<char>(t.substr(t.size() - in.k));
      },
      "strlen + string(substr)");
  row<zt_wchar>(
      "widestr_fun_subcadena_final", kSweep, last_half, P::Read,
      [](In<zt_wchar> &in) { return widestr_fun_subcadena_final(in.t.c_str(), in.k); },
      ZT_PEER { return Str<char16_t>(view(in.t).substr(in.t.size() - in.k)); },
      "length + u16string(substr)");
  // Inside a twin, `f` is the function of the pair being run and ZT_CH its character type, so the
  // bodies must compile for both. For "abc=def" and "=", find gives 3 and the peer copies "abc";
  // with no match, npos makes substr take the whole text.
  twin(
      "cad_subcadena_anterior", cad_subcadena_anterior, "widestr_fun_subcadena_anterior",
      widestr_fun_subcadena_anterior, kSweep, partial, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(0, view(in.t).find(view(in.p)))); },
      "find + substr");
  // Only the search folds case. The piece is cut from in.t itself, so its letters keep the case
  // they had.
  twin(
      "cad_subcadena_anterior_may_o_min", cad_subcadena_anterior_may_o_min,
      "widestr_fun_subcadena_anterior_may_o_min", widestr_fun_subcadena_anterior_may_o_min, kSweep,
      partial_upper, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(0, find_folded(view(in.t), view(in.p)))); },
      "folding find + substr");
  // The peer starts after the match: for "abc=def" and "=", 3 + 1 = 4 leaves "def". It relies on
  // the generator placing the pattern in the text, because npos plus the pattern's length would
  // wrap to a small offset.
  twin(
      "cad_subcadena_posterior", cad_subcadena_posterior, "widestr_fun_subcadena_posterior",
      widestr_fun_subcadena_posterior, kSweep, first_half, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t).substr(view(in.t).find(view(in.p)) + in.p.size())); },
      "find + substr", kZeroFilledCopy);
  // Adding in.p.size() to a folded match holds as long as folding turns one unit into one unit.
  // Here too the pattern has to be present.
  twin(
      "cad_subcadena_posterior_may_o_min", cad_subcadena_posterior_may_o_min,
      "widestr_fun_subcadena_posterior_may_o_min", widestr_fun_subcadena_posterior_may_o_min,
      kSweep, first_half, P::Read, ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        return Str<ZT_CH>(view(in.t).substr(find_folded(view(in.t), view(in.p)) + in.p.size()));
      },
      "folding find + substr");
  // The separator is the single character in.c and in.k picks the field; both sides get the same
  // pair, so they must number fields alike.
  twin(
      "cad_subcadena", cad_subcadena, "widestr_fun_subcadena", widestr_fun_subcadena, kSweep,
      separated, P::Read, ZT_OURS { return f(in.t.c_str(), in.c, static_cast<uint32_t>(in.k)); },
      ZT_PEER { return Str<ZT_CH>(field(view(in.t), in.c, in.k)); }, "find loop + substr");

  return 0;
}();

}  // namespace
