// The entries the front end can call, one line each: name, signature (see
// llamada.h) and how the parsed arguments reach the entry. Each family's
// entries sit in the section of its header.
#include "llamada.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::cli {

namespace {

// The string that an in-place entry converts: the caller-held variable's
// block, or null when the run passes a null address.
char *in_place(Call &c, int i) {
  // Parameter i must be one that holds a variable, as the 0 of an "S" row is. The entry then
  // receives the text pointer itself: it can rewrite the characters, but it cannot make the
  // variable point at another block. Rows whose entry takes the variable's address, such as
  // cad_concatena, call c.var directly instead.
  char **v = c.var(i);
  // The address is tested before it is read, because a run may pass a null one. Two different runs
  // end in the same null argument: one with no variable at all, and one whose variable exists but
  // holds null.
  return v ? *v : nullptr;
}
// Wide counterpart of in_place, used by the "W" rows that convert case or strip accents. The
// conversion is done inside the variable's own block, so these rows put no result of their own.
zt_wchar *in_place_w(Call &c, int i) {
  // c.wvar must match the capital W of the row's signature, just as c.var matches S. The index
  // counts the letters of the signature from 0.
  zt_wchar **v = c.wvar(i);
  // The pointer is read at the moment of the call and is not kept, so it refers to the block that
  // the variable holds just before the entry runs.
  return v ? *v : nullptr;
}
// A single wide character result, printed as a one-character string.
void put_character(Call &c, zt_wchar caracter) {
  // The second element is the terminator that makes one character a string. The letter A becomes
  // {A, 0} and prints as a string of length 1, while a zero character becomes {0, 0}, which is the
  // empty string.
  const zt_wchar texto[2] = {caracter, 0};
  // The array lives on the stack and ends with this function, so it goes out as a view. Passing it
  // to put_owned, which the rows use for strings an entry has created, would present stack memory
  // as an allocated block.
  c.put_view(texto);
}

// Wide entries are called through their widestr_fun_ twins, which is how a
// host calls them; the front end has no caller location of its own.
const std::vector<Entry> kEntries = {
    // ---- Creation, copies and destruction ----
    {"creacadena", "z", [](Call &c) { c.put_owned(creacadena(c.size(0))); }},
    {"creacadena_con_caracter", "zc",
     [](Call &c) { c.put_owned(creacadena_con_caracter(c.size(0), c.chr(1))); }},
    {"cad_copia_cadena", "s", [](Call &c) { c.put_owned(cad_copia_cadena(c.str(0))); }},
    {"cad_copia_cadena_opcional", "s",
     [](Call &c) { c.put_owned(cad_copia_cadena_opcional(c.str(0))); }},
    {"zetostr_copia_si_no_null", "Ss",
     [](Call &c) {
       // The variable's old value is overwritten, not released: keep it to
       // release it here.
       char **destino = c.var(0);
       // This has to be read before the call, since afterwards the variable may hold the new
       // pointer and the old one could no longer be reached. A null address gives a null antes, so
       // the line never reads through it.
       char *antes = destino ? *destino : nullptr;
       // The address is passed on even when it is null, so that a run can exercise that case of
       // the entry; only the bookkeeping around the call is guarded.
       zetostr_copia_si_no_null(destino, c.str(1));
       // The test compares pointers, not texts. If the variable went from block A to block B, A is
       // released and B stays with the variable. If it still holds A, the entry left it alone, and
       // releasing A would leave the variable pointing at freed memory. The address given is that
       // of the local copy, so the variable itself is not touched.
       if (destino && *destino != antes) zetostr_destruye(&antes);
     }},
    {"zetostr_destruye", "S", [](Call &c) { zetostr_destruye(c.var(0)); }},
    {"zetostr_destruye_opcional", "S", [](Call &c) { zetostr_destruye_opcional(c.var(0)); }},
    {"zetostr_destruyeListaCadenas", "l",
     [](Call &c) { zetostr_destruyeListaCadenas(c.count(0), c.list(0)); }},
    {"zetostr_sustituye", "Ss", [](Call &c) { zetostr_sustituye(c.var(0), c.str(1)); }},
    {"cad_longitud_cadena", "s", [](Call &c) { c.put_unsigned(cad_longitud_cadena(c.str(0))); }},
    {"cad_es_cadena_vacia", "s", [](Call &c) { c.put_number(cad_es_cadena_vacia(c.str(0))); }},

    {"widestr_set_estamos_en_wine", "b",
     [](Call &c) { widestr_set_estamos_en_wine(c.boolean(0)); }},
    {"widestr_nousar_creacadena", "z",
     [](Call &c) { c.put_owned(widestr_nousar_creacadena(c.size(0))); }},
    {"widestr_nousar_creacadena_con_caracter", "zC",
     [](Call &c) { c.put_owned(widestr_nousar_creacadena_con_caracter(c.size(0), c.wchr(1))); }},
    {"widestr_fun_copia", "w", [](Call &c) { c.put_owned(widestr_fun_copia(c.wstr(0))); }},
    {"widestr_fun_copia_opcional", "w",
     [](Call &c) { c.put_owned(widestr_fun_copia_opcional(c.wstr(0))); }},
    {"widestr_fun_copia_si_no_null", "Ww",
     [](Call &c) {
       // The address is fetched once and kept, so that the lines before and after the call look at
       // the same variable.
       zt_wchar **destino = c.wvar(0);
       // Saves the pointer only, not the text, so it stays valid just as long as nobody releases
       // the block.
       zt_wchar *antes = destino ? *destino : nullptr;
       // Index 0 is the variable to fill and index 1 the source, in the order of the "Ww"
       // signature.
       widestr_fun_copia_si_no_null(destino, c.wstr(1));
       // Three conditions must hold: there is a variable, its pointer changed, and it had a block
       // before. A variable that starts null and receives block B passes the first two but stops
       // at the last, as there is nothing old to release. The order matters as well, because
       // destino has to be tested before it is read.
       if (destino && *destino != antes && antes) widestr_fun_destruye(&antes);
     }},
    {"widestr_fun_destruye", "W", [](Call &c) { widestr_fun_destruye(c.wvar(0)); }},
    {"widestr_fun_destruye_opcional", "W",
     [](Call &c) { widestr_fun_destruye_opcional(c.wvar(0)); }},
    {"widestr_fun_destruyeListaCadenas", "L",
     [](Call &c) { widestr_fun_destruyeListaCadenas(c.count(0), c.wlist(0)); }},
    {"widestr_fun_sustituye", "Ww", [](Call &c) { widestr_fun_sustituye(c.wvar(0), c.wstr(1)); }},
    {"widestr_fun_sustituye_opcional", "Ww",
     [](Call &c) { widestr_fun_sustituye_opcional(c.wvar(0), c.wstr(1)); }},
    {"widestr_fun_longitud", "w", [](Call &c) { c.put_unsigned(widestr_fun_longitud(c.wstr(0))); }},
    {"widestr_fun_es_cadena_vacia", "w",
     [](Call &c) { c.put_number(widestr_fun_es_cadena_vacia(c.wstr(0))); }},
    // ---- Concatenation, insertion and line lists ----
    {"cad_concatena", "Ss", [](Call &c) { cad_concatena(c.var(0), c.str(1)); }},
    {"cad_concatena_caracter", "Sc", [](Call &c) { cad_concatena_caracter(c.var(0), c.chr(1)); }},
    {"cad_concatena_original", "SS", [](Call &c) { cad_concatena_original(c.var(0), c.var(1)); }},
    {"zetostr_inserta_al_principio", "Ss",
     [](Call &c) { zetostr_inserta_al_principio(c.var(0), c.str(1)); }},
    {"zetostr_union_si_no_null", "Sss",
     [](Call &c) {
       // The variable's old value is overwritten, not released.
       char **destino = c.var(0);
       // Same step as in zetostr_copia_si_no_null: the old pointer must be taken before the union
       // replaces it.
       char *antes = destino ? *destino : nullptr;
       // Both source strings are read by the entry during this call. The old block must therefore
       // outlive it, in case a source refers to the same memory, and so the release comes
       // afterwards.
       zetostr_union_si_no_null(destino, c.str(1), c.str(2));
       // An unchanged pointer means that the variable still owns its old block, so nothing is
       // released. With a null address the first condition ends the test before *destino is read.
       if (destino && *destino != antes) zetostr_destruye(&antes);
     }},
    {"cad_anade_linea", "ls",
     [](Call &c) { cad_anade_linea(c.list(0), c.str(1), c.count_var(0)); }},
    {"cad_anade_linea_sin_interpretar", "ls",
     [](Call &c) { cad_anade_linea_sin_interpretar(c.list(0), c.str(1), c.count_var(0)); }},
    {"widestr_fun_concatena", "ww",
     [](Call &c) { c.put_owned(widestr_fun_concatena(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_cad_concatena", "Ww",
     [](Call &c) { widestr_fun_cad_concatena(c.wvar(0), c.wstr(1)); }},
    {"widestr_fun_concatena_caracter", "WC",
     [](Call &c) { widestr_fun_concatena_caracter(c.wvar(0), c.wchr(1)); }},
    {"widestr_fun_inserta_al_principio", "Ww",
     [](Call &c) { widestr_fun_inserta_al_principio(c.wvar(0), c.wstr(1)); }},
    {"widestr_fun_anade_linea", "Lw",
     [](Call &c) { widestr_fun_anade_linea(c.wlist(0), c.wstr(1), c.count_var(0)); }},
    // ---- Text presence and replace-if-different ----
    {"zetostr_hay_texto", "s", [](Call &c) { c.put_number(zetostr_hay_texto(c.str(0))); }},
    {"zetostr_sustituye_cadena", "Ssb",
     [](Call &c) {
       // The entry takes the address of the flag, so the parsed value is copied into a local
       // variable that it can write to. The value on the command line is thus the state before the
       // call, which lets a run start with the flag already set.
       zt_bool hay_cambios = c.boolean(2);
       // The variable and the flag are both passed by address, the new text by pointer. The old
       // block is not saved here, unlike in the rows that overwrite the variable without releasing
       // it.
       zetostr_sustituye_cadena(c.var(0), c.str(1), &hay_cambios);
       // Must follow the call, since it prints the flag as the entry left it. If the entry does
       // not write to it, the value given on the command line comes out again: a run that passes 1
       // prints 1.
       c.put_number(hay_cambios);
     }},
    {"widestr_fun_hay_texto", "w", [](Call &c) { c.put_number(widestr_fun_hay_texto(c.wstr(0))); }},
    // ---- Comparison and equality ----
    {"cad_cadenas_compara", "ss",
     [](Call &c) { c.put_number(cad_cadenas_compara(c.str(0), c.str(1))); }},
    {"cad_cadenas_compara_distinguiendo_may_y_min", "ss",
     [](Call &c) {
       // The strings reach the entry in command-line order, first 0 and then 1. Keep that order in
       // the comparison rows, as an ordering result depends on which string comes first.
       c.put_number(cad_cadenas_compara_distinguiendo_may_y_min(c.str(0), c.str(1)));
     }},
    {"cad_cadenas_compara_lexico_graficamente", "ss",
     [](Call &c) { c.put_number(cad_cadenas_compara_lexico_graficamente(c.str(0), c.str(1))); }},
    {"cad_cadenas_iguales", "ss",
     [](Call &c) { c.put_number(cad_cadenas_iguales(c.str(0), c.str(1))); }},
    {"cad_cadenas_iguales_may_o_min", "ss",
     [](Call &c) { c.put_number(cad_cadenas_iguales_may_o_min(c.str(0), c.str(1))); }},
    {"widestr_fun_compara", "ww",
     [](Call &c) { c.put_number(widestr_fun_compara(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_compara_distinguiendo_may_y_min", "ww",
     [](Call &c) {
       c.put_number(widestr_fun_compara_distinguiendo_may_y_min(c.wstr(0), c.wstr(1)));
     }},
    {"widestr_fun_compara_sin_locale_distinguiendo_may_y_min", "ww",
     [](Call &c) {
       // The three wide rows with longer names differ from widestr_fun_compara just in the entry
       // they call. Arguments and printing are the same, so running the same two strings through
       // each row shows the difference between the entries alone.
       c.put_number(widestr_fun_compara_sin_locale_distinguiendo_may_y_min(c.wstr(0), c.wstr(1)));
     }},
    {"widestr_fun_cadenas_compara_lexico_graficamente", "ww",
     [](Call &c) {
       c.put_number(widestr_fun_cadenas_compara_lexico_graficamente(c.wstr(0), c.wstr(1)));
     }},
    {"widestr_fun_cadenas_iguales", "ww",
     [](Call &c) { c.put_number(widestr_fun_cadenas_iguales(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_cadenas_iguales_may_o_min", "ww",
     [](Call &c) { c.put_number(widestr_fun_cadenas_iguales_may_o_min(c.wstr(0), c.wstr(1))); }},
    // ---- Substring tests and word search ----
    {"cad_es_subcadena", "ss", [](Call &c) { c.put_number(cad_es_subcadena(c.str(0), c.str(1))); }},
    {"cad_es_subcadena_may_min", "ss",
     [](Call &c) { c.put_number(cad_es_subcadena_may_min(c.str(0), c.str(1))); }},
    {"cad_es_subcadena_inicial", "ss",
     [](Call &c) { c.put_number(cad_es_subcadena_inicial(c.str(0), c.str(1))); }},
    {"cad_es_subcadena_inicial_may_o_min", "ss",
     [](Call &c) { c.put_number(cad_es_subcadena_inicial_may_o_min(c.str(0), c.str(1))); }},
    {"cad_es_subcadena_final", "ss",
     [](Call &c) { c.put_number(cad_es_subcadena_final(c.str(0), c.str(1))); }},
    {"cad_es_subcadena_final_may_o_min", "ss",
     [](Call &c) { c.put_number(cad_es_subcadena_final_may_o_min(c.str(0), c.str(1))); }},
    {"cad_busca_palabra", "ss", [](Call &c) { c.put_view(cad_busca_palabra(c.str(0), c.str(1))); }},
    {"cad_es_palabra_inicial", "ss",
     [](Call &c) { c.put_number(cad_es_palabra_inicial(c.str(0), c.str(1))); }},
    {"cad_es_cadena_en_blanco", "s",
     [](Call &c) { c.put_number(cad_es_cadena_en_blanco(c.str(0))); }},
    {"cad_obten_primer_char_cadena", "s",
     [](Call &c) {
       // Built here because put_character takes a wide character and this entry returns a narrow
       // one. The text "hola" gives {h, 0}; a returned zero gives an empty string.
       const char texto[2] = {cad_obten_primer_char_cadena(c.str(0)), 0};
       // texto is local to the lambda, so its pointer is good only until this call returns.
       c.put_view(texto);
     }},
    {"widestr_fun_es_subcadena", "ww",
     [](Call &c) { c.put_number(widestr_fun_es_subcadena(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_es_subcadena_may_o_min", "ww",
     [](Call &c) { c.put_number(widestr_fun_es_subcadena_may_o_min(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_es_subcadena_inicial", "ww",
     [](Call &c) { c.put_number(widestr_fun_es_subcadena_inicial(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_es_subcadena_inicial_may_o_min", "ww",
     [](Call &c) {
       // The text to search comes first and the candidate prefix second, the same order as in the
       // other substring rows.
       c.put_number(widestr_fun_es_subcadena_inicial_may_o_min(c.wstr(0), c.wstr(1)));
     }},
    {"widestr_fun_es_subcadena_final", "ww",
     [](Call &c) { c.put_number(widestr_fun_es_subcadena_final(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_es_subcadena_final_may_o_min", "ww",
     [](Call &c) { c.put_number(widestr_fun_es_subcadena_final_may_o_min(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_busca_palabra", "ww",
     [](Call &c) { c.put_view(widestr_fun_busca_palabra(c.wstr(0), c.wstr(1))); }},
    {"widestr_fun_es_cadena_en_blanco", "w",
     [](Call &c) { c.put_number(widestr_fun_es_cadena_en_blanco(c.wstr(0))); }},
    {"widestr_fun_obten_primer_char_cadena", "w",
     [](Call &c) { put_character(c, widestr_fun_obten_primer_char_cadena(c.wstr(0))); }},
    {"widestr_fun_strchr", "wC",
     [](Call &c) { c.put_view(widestr_fun_strchr(c.wstr(0), c.wchr(1))); }},
    // ---- Case conversion ----
    {"cad_convertir_a_mayusculas", "S",
     [](Call &c) { cad_convertir_a_mayusculas(in_place(c, 0)); }},
    {"cad_convertir_a_minusculas", "S",
     [](Call &c) { cad_convertir_a_minusculas(in_place(c, 0)); }},
    {"widestr_fun_convertir_a_mayusculas", "W",
     [](Call &c) { widestr_fun_convertir_a_mayusculas(in_place_w(c, 0)); }},
    {"widestr_fun_convertir_a_minusculas", "W",
     [](Call &c) { widestr_fun_convertir_a_minusculas(in_place_w(c, 0)); }},
    {"widestr_convertir_caracter_a_mayusculas", "C",
     [](Call &c) { put_character(c, widestr_convertir_caracter_a_mayusculas(c.wchr(0))); }},
    {"widestr_convertir_caracter_a_minusculas", "C",
     [](Call &c) { put_character(c, widestr_convertir_caracter_a_minusculas(c.wchr(0))); }},

    // ---- Code-page conversion and transliteration ----
    {"cad_convertir_ansi_cadena", "Si",
     [](Call &c) { cad_convertir_ansi_cadena(in_place(c, 0), c.i32(1)); }},
    {"cad_convertir_cadena_ansi_ascii", "S",
     [](Call &c) { cad_convertir_cadena_ansi_ascii(in_place(c, 0)); }},
    {"cad_convertir_cadena_ascii_ansi", "S",
     [](Call &c) { cad_convertir_cadena_ascii_ansi(in_place(c, 0)); }},
    {"widestr_fun_convertir_cadena_sin_acentos", "W",
     [](Call &c) { widestr_fun_convertir_cadena_sin_acentos(in_place_w(c, 0)); }},

    // ---- Number parsing and character classes ----
    {"cad_atof", "s", [](Call &c) { c.put_double(cad_atof(c.str(0))); }},
    {"cad_atoi", "s", [](Call &c) { c.put_number(cad_atoi(c.str(0))); }},
    {"cad_atoi64", "s", [](Call &c) { c.put_number(cad_atoi64(c.str(0))); }},
    {"cad_atol", "s", [](Call &c) { c.put_number(cad_atol(c.str(0))); }},
    {"zetostr_es_digito", "i", [](Call &c) { c.put_number(zetostr_es_digito(c.i32(0))); }},
    {"widestr_fun_atof", "w", [](Call &c) { c.put_double(widestr_fun_atof(c.wstr(0))); }},
    {"widestr_fun_atoi", "w", [](Call &c) { c.put_number(widestr_fun_atoi(c.wstr(0))); }},
    {"widestr_fun_atoi64", "w", [](Call &c) { c.put_number(widestr_fun_atoi64(c.wstr(0))); }},
    {"widestr_fun_atol", "w", [](Call &c) { c.put_number(widestr_fun_atol(c.wstr(0))); }},
    {"widestr_fun_atoul", "w", [](Call &c) { c.put_unsigned(widestr_fun_atoul(c.wstr(0))); }},
    {"widestr_es_digito", "C", [](Call &c) { c.put_number(widestr_es_digito(c.wchr(0))); }},
    {"widestr_es_caracter_alfabetico", "C",
     [](Call &c) { c.put_number(widestr_es_caracter_alfabetico(c.wchr(0))); }},
    {"widestr_es_caracter_alfa_numerico", "C",
     [](Call &c) { c.put_number(widestr_es_caracter_alfa_numerico(c.wchr(0))); }},
};

}  // namespace

// Returns a reference to the one table, with rows in the order written above. kEntries is a
// namespace-scope object filled during start-up, so call this from main onwards: a static
// initializer in another source file could run before the table is built.
const std::vector<Entry> &entries() { return kEntries; }

}  // namespace zt::cli
