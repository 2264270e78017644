// Every row of the front end's table, held by what it gives back: at least
// one call per row, run through the front end's own call path, with the
// exact output it prints and the report it makes (the command's status 1),
// or none (status 0). Each call's arguments are chosen so that a row that
// swapped two arguments of one kind, or passed one of them twice, would
// print something else: two texts that differ and whose order matters,
// counts and positions that differ, a symmetric entry given two texts that
// a repetition would make equal. Where an entry has siblings (exact and
// case-ignoring, start and end), the texts also tell them apart.
#include <set>
#include <sstream>

#include "base/systems.h"
#include "cli/call.h"
#include "fixture.h"
#include "strgetlasterror.h"

namespace zt::test {
namespace {

// An aggregate filled in by position, so the order of the fields is the order of the braces in
// kCases. Because check comes last and defaults to null, a case that expects no report simply
// stops after its output. One case can expect one report at most.
struct RowCase {
  // The name under which the row is looked up with cli::find_entry. Several cases may share one
  // entry, for example to show both answers of a yes-or-no function or to add a failing call.
  const char *entry;
  // Arguments as the front end receives them, all text, so counts and positions are written "2"
  // and not 2. A widestr_fun_ case must leave out the module and line, since calls_of appends them
  // for the located twin.
  std::vector<std::string> args;
  // The complete output, compared exactly, so the final "\n" belongs here. A text that itself ends
  // in a line break therefore shows two: "\r\n" becomes "\r\n\n" in the case for code 87.
  std::string out;
  // The failed check the call reports; null for none.
  const char *check = nullptr;
};

// A widestr_fun_ case holds its widestr_nousar_ twin too: the twin is given
// the caller location below after the same arguments, prints the same, and
// reports with that location.
constexpr char kModule[] = "rows";
// Text and not a number, because it is pushed into the argument list as it stands.
constexpr char kLine[] = "7";
// Spells out kModule and kLine a second time. Changing either of them without this text makes the
// located cases that report something fail in printed(), which looks for this text at the very
// start of the message.
constexpr char kLocation[] = "(rows, 7)";

// Windows words the system's error texts its own way (and Wine otherwise
// than Windows): there the row prints what a direct call gives.
std::string system_text(uint32_t code) {
  // The added "\n" is the line end that follows a printed value, on top of any break the system's
  // text already carries. On Windows this runs while kCases is being initialised and not inside a
  // test; elsewhere the conditional in the table leaves it uncalled.
  return taken(strgetlasterror_texto_cod_error(code)) + "\n";
}

// Each case is run by two tests, once as a single call and once as a line of --each, but out is
// compared only in the first. Texts outside ASCII are written as UTF-8 bytes in hexadecimal
// escapes. Such an escape takes in every hexadecimal digit after it, so "\xC3\xB1" is closed
// before "and": written in one piece, the "a" would be read as part of the escape. Arguments that
// differ keep a mistake visible: joining "ab" and "cd" gives "abcd", while a swap would give
// "cdab" and a repetition "abab".
const RowCase kCases[] = {
    // Creation, copies, concatenation, presence.
    {"creacadena", {"3"}, "\n"},
    {"creacadena_con_caracter", {"3", "x"}, "xxx\n"},
    {"creacadena_con_caracter", {"2", ""}, "\n", "caracter != '\\0'"},
    {"cad_copia_cadena", {"a\xC3\xB1o \xE2\x82\xAC"}, "a\xC3\xB1o \xE2\x82\xAC\n"},
    {"cad_copia_cadena_opcional", {"a\xC3\xB1o \xE2\x82\xAC"}, "a\xC3\xB1o \xE2\x82\xAC\n"},
    // A copy and its optional twin differ on null alone.
    {"cad_copia_cadena", {"--null"}, "(null)\n", "cadena != NULL"},
    {"cad_copia_cadena_opcional", {"--null"}, "(null)\n"},
    {"zetostr_copia_si_no_null", {"old", "new"}, "new\n"},
    {"zetostr_destruye", {"ab"}, "(null)\n"},
    {"zetostr_destruye_opcional", {"ab"}, "(null)\n"},
    {"zetostr_destruyeListaCadenas", {"a|b"}, ""},
    {"zetostr_sustituye", {"old", "new"}, "new\n"},
    {"cad_longitud_cadena", {"a\xC3\xB1o"}, "3\n"},
    {"cad_es_cadena_vacia", {""}, "1\n"},
    {"cad_concatena", {"ab", "cd"}, "abcd\n"},
    {"cad_concatena_caracter", {"ab", "\xC3\xB1"}, "ab\xC3\xB1\n"},
    {"cad_concatena_original", {"ab", "cd"}, "abcd\n(null)\n"},
    {"zetostr_inserta_al_principio", {"ab", "cd"}, "cdab\n"},
    {"zetostr_union_si_no_null", {"old", "uno", "dos"}, "uno - dos\n"},
    {"cad_anade_linea", {"a|b", "c"}, "a\nb\nc\n"},
    {"cad_anade_linea_sin_interpretar", {"a", "b"}, "a\nb\n"},
    {"zetostr_hay_texto", {" \r\nx "}, "1\n"},
    {"zetostr_sustituye_cadena", {"old", "new", "0"}, "1\nnew\n"},
    {"zetostr_sustituye_cadena", {"same", "same", "1"}, "1\nsame\n"},
    // Comparison: an order that a swap reverses and a repetition makes 0; an
    // equality that a repetition makes true.
    {"cad_cadenas_compara", {"ab", "AC"}, "-1\n"},
    {"cad_cadenas_compara_distinguiendo_may_y_min", {"AC", "ab"}, "-1\n"},
    {"cad_cadenas_compara_lexico_graficamente",
     {"\xC3\xB1"
      "and\xC3\xBA",
      "NANDUS"},
     "-1\n"},
    {"cad_cadenas_iguales", {"ab", "AB"}, "0\n"},
    {"cad_cadenas_iguales_may_o_min", {"ab", "AB"}, "1\n"},
    {"cad_cadenas_iguales_may_o_min", {"ab", "AC"}, "0\n"},
    // Substring tests: the pair of cases is the same two texts both ways.
    {"cad_es_subcadena", {"ab", "xaby"}, "0\n"},
    {"cad_es_subcadena", {"xaby", "ab"}, "1\n"},
    {"cad_es_subcadena_may_min", {"aB", "xAby"}, "0\n"},
    {"cad_es_subcadena_may_min", {"xAby", "aB"}, "1\n"},
    {"cad_es_subcadena_inicial", {"ab", "abc"}, "0\n"},
    {"cad_es_subcadena_inicial", {"abc", "ab"}, "1\n"},
    {"cad_es_subcadena_inicial_may_o_min", {"Ab", "aBc"}, "0\n"},
    {"cad_es_subcadena_inicial_may_o_min", {"aBc", "Ab"}, "1\n"},
    {"cad_es_subcadena_final", {"bc", "abc"}, "0\n"},
    {"cad_es_subcadena_final", {"abc", "bc"}, "1\n"},
    {"cad_es_subcadena_final_may_o_min", {"Bc", "abC"}, "0\n"},
    {"cad_es_subcadena_final_may_o_min", {"abC", "Bc"}, "1\n"},
    {"cad_busca_palabra", {"xab ab c", "ab"}, "ab c\n"},
    {"cad_es_palabra_inicial", {"ab", " ab cd"}, "0\n"},
    {"cad_es_palabra_inicial", {" ab cd", "ab"}, "1\n"},
    {"cad_es_cadena_en_blanco", {" \r\n"}, "1\n"},
    {"cad_obten_primer_char_cadena", {"\xC3\xB1x"}, "\xC3\xB1\n"},
    // Case, code pages, numbers.
    {"cad_convertir_a_mayusculas", {"aB1"}, "AB1\n"},
    {"cad_convertir_a_minusculas", {"aB1"}, "ab1\n"},
    {"cad_convertir_ansi_cadena", {"\xC2\xAB\xC3\xB1\xC2\xB0\xC2\xBB", "2"}, "<no>\n"},
    {"cad_convertir_cadena_ansi_ascii", {"\xC3\xB1\xC3\x98"}, "\xC2\xA4\xC3\xAD\n"},
    {"cad_convertir_cadena_ascii_ansi", {"\xC2\xA4\xC3\xAD"}, "\xC3\xB1\xC3\x98\n"},
    {"cad_atof", {" -25e1x"}, "-250\n"},
    {"cad_atoi", {" -12x"}, "-12\n"},
    {"cad_atoi64", {"-9000000000"}, "-9000000000\n"},
    {"cad_atol", {"-123x"}, "-123\n"},
    {"zetostr_es_digito", {"55"}, "1\n"},
    {"zetostr_es_digito", {"97"}, "0\n"},
    // Extraction, removal, replacement.
    {"cad_subcadena_inicial", {"abcdef", "2"}, "ab\n"},
    {"cad_subcadena_inicial_size_t", {"abcdef", "2"}, "ab\n"},
    {"cad_subcadena_final", {"abcdef", "2"}, "ef\n"},
    {"cad_subcadena_anterior", {"a-b-c", "-"}, "a\n"},
    {"cad_subcadena_anterior_may_o_min", {"aXbxc", "x"}, "a\n"},
    {"cad_subcadena_posterior", {"a-b-c", "-"}, "b-c\n"},
    {"cad_subcadena_posterior_may_o_min", {"aXbxc", "x"}, "bxc\n"},
    {"cad_subcadena", {"a;b;c", ";", "1"}, "b\n"},
    {"cad_subcadena", {"a;b", ";", "5"}, "b\n", "num == 0"},
    {"cad_suprime_subcadena_inicial", {"abcd", "ab"}, "cd\n"},
    {"cad_suprime_subcadena_inicial",
     {"abcd", "xy"},
     "cd\n",
     "cad_es_subcadena_inicial(*org, inicial) == CIERTO"},
    {"cad_suprime_subcadena_inicial_may_o_min", {"ABcd", "ab"}, "cd\n"},
    {"cad_suprime_subcadena_final", {"abcd", "cd"}, "ab\n"},
    {"cad_suprime_subcadena_final_may_o_min", {"abCD", "cd"}, "ab\n"},
    {"cad_suprime_subcadenas_inicial_y_final", {"abXYcde", "ab", "cde"}, "XY\n"},
    {"cad_suprime_subcadena", {"abcab", "ca"}, "abb\n"},
    {"cad_sustituye_subcadena", {"abcdef", "1", "2", "XYZ"}, "aXYZdef\n"},
    {"cad_reemplaza_texto", {"abab", "ab", "X", "1"}, "X\nabX\n"},
    {"cad_reemplaza_todas_cadenas", {"banana", "a", "oo"}, "boonoonoo\n"},
    {"cad_reemplaza_saltos_linea_por_espacios", {"a\nb\rc"}, "a b c\n"},
    {"zetostr_sustituye_caracter", {"abca", "a", "x"}, "xbcx\n"},
    {"zetostr_elimina_caracter", {"abca", "a"}, "bc\n"},
    // Trimming, padding, lists, tokens.
    {"RTrim", {"  ab \t  "}, "  ab \t\n"},
    {"cad_LTrim", {"  ab  "}, "ab  \n"},
    {"cad_RTrim_cadena", {"  ab  "}, "  ab\n"},
    {"cad_elimina_espacios_no_necesarios", {"\t a   b\tc \n"}, "a b\tc\n"},
    {"cad_pad_cadena", {"ab", "4"}, "ab  \n"},
    {"cad_pad_cadena_izq", {"ab", "4"}, "  ab\n"},
    {"cad_pad_cadena_centrada", {"ab", "7", "1"}, "  ab   \n"},
    {"cad_pad_cadena_centrada", {"ab", "7", "0"}, "  ab\n"},
    {"cad_abrevia_cadena_con_puntos", {"abcdefghij", "8", "1"}, "abcd... \n"},
    {"cad_abrevia_cadena_con_puntos", {"abcdefghij", "8", "0"}, "abcd...\n"},
    {"cad_genera_subrayado", {" ab c "}, " \xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94 \n"},
    {"zetostr_lista_de_subcadenas", {"a::b::c  ", "::"}, "3\na\nb\nc\n"},
    {"cad_lista_de_subcadenas", {"a,b,,c  ", ","}, "4\na\nb\n\nc\n"},
    {"cad_lista_de_subcadenas_para_parametros", {"a,,b", ","}, "4\na\n\nb\n(null)\n"},
    {"cad_lista_de_subcadenas_separadas_por_n_espacios", {"  uno   dos\tx "}, "2\nuno\ndos\tx\n"},
    {"cad_numero_de_subcadenas", {"a,b,", ","}, "2\n"},
    {"cad_extrae_token", {"2", "uno, dos;tres", ", "}, "dos;tres\n"},
    {"cad_sustituye_parametros", {"%2-%1", "a b"}, "b-a\n"},
    // The wide entries; a widestr_fun_ case holds its located twin too.
    {"widestr_set_estamos_en_wine", {"1"}, ""},
    {"widestr_nousar_creacadena", {"3"}, "\n"},
    {"widestr_nousar_creacadena_con_caracter",
     {"3", "\xE2\x82\xAC"},
     "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\n"},
    {"widestr_fun_copia", {"a\xE2\x82\xAC\xF0\x9F\x98\x80"}, "a\xE2\x82\xAC\xF0\x9F\x98\x80\n"},
    {"widestr_fun_copia_opcional",
     {"a\xE2\x82\xAC\xF0\x9F\x98\x80"},
     "a\xE2\x82\xAC\xF0\x9F\x98\x80\n"},
    {"widestr_fun_copia", {"--null"}, "(null)\n", "(cadena) != NULL"},
    {"widestr_fun_copia_opcional", {"--null"}, "(null)\n"},
    {"widestr_fun_copia_si_no_null", {"old", "new"}, "new\n"},
    {"widestr_fun_destruye", {"ab"}, "(null)\n"},
    {"widestr_fun_destruye_opcional", {"ab"}, "(null)\n"},
    {"widestr_fun_destruye", {"--null"}, "(null)\n", "(*cadena) != NULL"},
    {"widestr_fun_destruye_opcional", {"--null"}, "(null)\n"},
    {"widestr_fun_destruyeListaCadenas", {"a|b"}, ""},
    {"widestr_fun_sustituye", {"old", "new"}, "new\n"},
    {"widestr_fun_sustituye_opcional", {"old", "new"}, "new\n"},
    {"widestr_fun_sustituye", {"old", "--null"}, "(null)\n", "(cadena) != NULL"},
    {"widestr_fun_sustituye_opcional", {"old", "--null"}, "(null)\n"},
    {"widestr_fun_longitud", {"a\xF0\x9F\x98\x80"}, "3\n"},
    {"widestr_fun_es_cadena_vacia", {""}, "1\n"},
    {"widestr_fun_concatena", {"ab", "cd"}, "abcd\n"},
    {"widestr_fun_cad_concatena", {"ab", "cd"}, "abcd\n"},
    {"widestr_fun_concatena_caracter", {"ab", "\xE2\x82\xAC"}, "ab\xE2\x82\xAC\n"},
    {"widestr_fun_inserta_al_principio", {"ab", "cd"}, "cdab\n"},
    {"widestr_fun_anade_linea", {"a|b", "c"}, "a\nb\nc\n"},
    {"widestr_fun_hay_texto", {" \n\r "}, "1\n"},
    // Wide comparison and substring tests.
    {"widestr_fun_compara", {"ab", "AC"}, "-1\n"},
    {"widestr_fun_compara_distinguiendo_may_y_min", {"AC", "ab"}, "-1\n"},
    {"widestr_fun_compara_sin_locale_distinguiendo_may_y_min", {"z", "\xC3\xB1"}, "-1\n"},
    {"widestr_fun_cadenas_compara_lexico_graficamente",
     {"\xC3\xB1"
      "and\xC3\xBA",
      "NANDUS"},
     "-1\n"},
    {"widestr_fun_cadenas_iguales", {"ab", "AB"}, "0\n"},
    {"widestr_fun_cadenas_iguales_may_o_min", {"ab", "AB"}, "1\n"},
    {"widestr_fun_cadenas_iguales_may_o_min", {"ab", "AC"}, "0\n"},
    {"widestr_fun_es_subcadena", {"ab", "xaby"}, "0\n"},
    {"widestr_fun_es_subcadena", {"xaby", "ab"}, "1\n"},
    {"widestr_fun_es_subcadena_may_o_min", {"aB", "xAby"}, "0\n"},
    {"widestr_fun_es_subcadena_may_o_min", {"xAby", "aB"}, "1\n"},
    {"widestr_fun_es_subcadena_inicial", {"ab", "abc"}, "0\n"},
    {"widestr_fun_es_subcadena_inicial", {"abc", "ab"}, "1\n"},
    {"widestr_fun_es_subcadena_inicial_may_o_min", {"Ab", "aBc"}, "0\n"},
    {"widestr_fun_es_subcadena_inicial_may_o_min", {"aBc", "Ab"}, "1\n"},
    {"widestr_fun_es_subcadena_final", {"bc", "abc"}, "0\n"},
    {"widestr_fun_es_subcadena_final", {"abc", "bc"}, "1\n"},
    {"widestr_fun_es_subcadena_final_may_o_min", {"Bc", "abC"}, "0\n"},
    {"widestr_fun_es_subcadena_final_may_o_min", {"abC", "Bc"}, "1\n"},
    {"widestr_fun_busca_palabra", {"xab ab c", "ab"}, "ab c\n"},
    {"widestr_fun_es_cadena_en_blanco", {" \n"}, "1\n"},
    {"widestr_fun_obten_primer_char_cadena", {"\xE2\x82\xACx"}, "\xE2\x82\xAC\n"},
    {"widestr_fun_strchr", {"abcb", "b"}, "bcb\n"},
    // Wide case, numbers, character classes.
    {"widestr_fun_convertir_a_mayusculas", {"aB\xC3\xB1"}, "AB\xC3\x91\n"},
    {"widestr_fun_convertir_a_minusculas", {"Ab\xC3\x91"}, "ab\xC3\xB1\n"},
    {"widestr_convertir_caracter_a_mayusculas", {"\xC3\xB1"}, "\xC3\x91\n"},
    {"widestr_convertir_caracter_a_minusculas", {"\xC3\x91"}, "\xC3\xB1\n"},
    {"widestr_fun_convertir_cadena_sin_acentos", {"\xC3\x81\xC3\xB1\xC3\xBF\xC3\x9D"}, "AnyY\n"},
    {"widestr_fun_atof", {" -25e1x"}, "-250\n"},
    {"widestr_fun_atoi", {" -12x"}, "-12\n"},
    {"widestr_fun_atoi64", {"-9000000000"}, "-9000000000\n"},
    {"widestr_fun_atol", {"-123x"}, "-123\n"},
    {"widestr_fun_atoul", {"-1"}, "4294967295\n"},
    {"widestr_es_digito", {"7"}, "1\n"},
    {"widestr_es_digito", {"q"}, "0\n"},
    {"widestr_es_caracter_alfabetico", {"q"}, "1\n"},
    {"widestr_es_caracter_alfabetico", {"7"}, "0\n"},
    {"widestr_es_caracter_alfa_numerico", {"7"}, "1\n"},
    {"widestr_es_caracter_alfa_numerico", {"q"}, "1\n"},
    {"widestr_es_caracter_alfa_numerico", {"-"}, "0\n"},
    // Wide extraction, removal, replacement.
    {"widestr_fun_subcadena_inicial", {"abcdef", "2"}, "ab\n"},
    {"widestr_fun_subcadena_final", {"abcdef", "2"}, "ef\n"},
    {"widestr_fun_subcadena_anterior", {"a-b-c", "-"}, "a\n"},
    {"widestr_fun_subcadena_anterior_may_o_min", {"aXbxc", "x"}, "a\n"},
    {"widestr_fun_subcadena_posterior", {"a-b-c", "-"}, "b-c\n"},
    {"widestr_fun_subcadena_posterior_may_o_min", {"aXbxc", "x"}, "bxc\n"},
    {"widestr_fun_subcadena", {"a;b;c", ";", "1"}, "b\n"},
    {"widestr_fun_subcadena", {"a;b", ";", "5"}, "b\n", "num == 0"},
    {"widestr_fun_suprime_subcadena_inicial", {"abcd", "ab"}, "cd\n"},
    {"widestr_fun_suprime_subcadena_inicial_may_o_min", {"ABcd", "ab"}, "cd\n"},
    {"widestr_fun_suprime_subcadena_final", {"abcd", "cd"}, "ab\n"},
    {"widestr_fun_suprime_subcadena_final_may_o_min", {"abCD", "cd"}, "ab\n"},
    {"widestr_fun_suprime_subcadena", {"abcab", "ca"}, "abb\n"},
    {"widestr_fun_sustituye_subcadena", {"abcdef", "1", "2", "XYZ"}, "aXYZdef\n"},
    {"widestr_fun_reemplaza_texto", {"abab", "ab", "X", "1"}, "X\nabX\n"},
    {"widestr_fun_reemplaza_todas_cadenas", {"banana", "a", "oo"}, "boonoonoo\n"},
    {"widestr_fun_reemplaza_saltos_linea_por_espacios", {"a\nb\rc"}, "a b c\n"},
    {"widestr_fun_sustituye_caracter", {"abca", "a", "x"}, "xbcx\n"},
    {"widestr_fun_elimina_caracter", {"abca", "a"}, "bc\n"},
    // Wide trimming, padding, lists, tokens.
    {"widestr_fun_RTrim", {"  ab \t  "}, "  ab \t\n"},
    {"widestr_fun_LTrim", {"  ab  "}, "ab  \n"},
    {"widestr_fun_RTrim_cadena", {"  ab  "}, "  ab\n"},
    {"widestr_fun_elimina_espacios_no_necesarios", {"\t a   b\tc \n"}, "a b\tc\n"},
    {"widestr_fun_pad_cadena", {"ab", "4"}, "ab  \n"},
    {"widestr_fun_pad_cadena_izq", {"ab", "4"}, "  ab\n"},
    {"widestr_fun_pad_cadena_centrada", {"ab", "7", "1"}, "  ab   \n"},
    {"widestr_fun_pad_cadena_centrada", {"ab", "7", "0"}, "  ab\n"},
    {"widestr_fun_abrevia_cadena_con_puntos", {"abcdefghij", "8", "1"}, "abcd... \n"},
    {"widestr_fun_abrevia_cadena_con_puntos", {"abcdefghij", "8", "0"}, "abcd...\n"},
    {"widestr_fun_genera_subrayado", {" ab c "}, " \xC2\x97\xC2\x97\xC2\x97\xC2\x97 \n"},
    {"widestr_fun_lista_de_subcadenas", {"a::b::c  ", "::"}, "3\na\nb\nc\n"},
    {"widestr_fun_lista_de_subcadenas_sin_eliminar_blancos", {"a::b::c  ", "::"}, "3\na\nb\nc  \n"},
    {"widestr_fun_lista_de_subcadenas_un_separador", {"a,b,,c  ", ","}, "4\na\nb\n\nc\n"},
    {"widestr_fun_lista_de_subcadenas_para_parametros", {"a,,b", ","}, "4\na\n\nb\n(null)\n"},
    {"widestr_fun_lista_de_subcadenas_separadas_por_n_espacios",
     {"  uno   dos\tx "},
     "2\nuno\ndos\tx\n"},
    {"widestr_fun_numero_de_subcadenas", {"a,b,", ","}, "2\n"},
    {"widestr_fun_extrae_token", {"2", "uno, dos;tres", ", "}, "dos;tres\n"},
    // Formatting, text treatment, hexadecimal and Base64, message ids, system
    // error texts.
    {"nousar_formatea", {"%s-%d", "ab", "7"}, "ab-7\n"},
    {"copiaforu_nousar_formatea", {"%s-%d", "a\xE2\x82\xAC", "7"}, "a\xE2\x82\xAC-7\n"},
    {"tratatxt_prepara_almohadilla_espacios_y_salto_linea", {"#a "}, "\\#a\xC2\xAC\n"},
    {"tratatxt_prepara_almohadilla_espacios_y_salto_linea_u", {"#a\n"}, "\\#a@\n"},
    {"tratatxt_convierte_espacio_y_salto_linea", {"a@b\xC2\xAC"}, "a\nb \n"},
    {"tratatxt_convierte_espacio_y_salto_linea_u", {"a@b\xC2\xAC"}, "a\nb \n"},
    {"tratatxt_recupera_espacio_y_salto_linea", {"a@b\\"}, "a\\@b\\\\\n"},
    {"tratatxt_recupera_espacio_y_salto_linea_u", {"a@b\\"}, "a\\@b\\\\\n"},
    {"tratatxt_texto_posee_salto_linea", {"a\nb"}, "1\n"},
    {"tratatxt_traducir_codigos_color", {"a\\c05\\#"}, "a\x03\x05#\n1\n"},
    {"tratatxt_traducir_codigos_color_u", {"a\\c12\\@"}, "a\x03\x0C@\n1\n"},
    {"tratatxt_cadena_diferencias", {"abcd", "abXdef"}, "ab@d@@\n"},
    {"tratatxt_cadena_diferencias_ansi", {"abcd", "abXdef"}, "ab@d@@\n"},
    {"tratatxt_busca_siguiente_simbolo_especial", {"a#b#", "2"}, "1\n3\n"},
    {"zetostrhex_codifica_caracter_u", {"\xC2\xAB"}, "1\na\nb\n"},
    {"zetostrhex_decodifica_caracter_u", {"4", "1"}, "1\nA\n"},
    {"zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", {"00abff", "7"}, "00abff\n"},
    {"zetostrhex_nousar_buffer_a_cadena_hexadecimal", {"00ABff"}, "00abff\n"},
    {"zetostrhex_nousar_cadena_hex_a_buffer", {"00ABff"}, "1\n3\n00abff\n"},
    {"zetostrhex_nousar_cadena_hexadecimal_a_buffer", {"00ABff"}, "00abff\n3\n"},
    {"zetostrhex_nousar_buffer_a_cadena_Base64", {"4d616e4d"}, "TWFuTQ==\n"},
    {"zetostrhex_nousar_cadena_Base64_a_buffer", {"TWFuTQ=="}, "4d616e4d\n4\n"},
    {"ztmsgid_corrige_texto_ansi_de_msg_si_procede", {"<12>Hola"}, "<12>Hola\n"},
    {"ztmsgid_corrige_texto_de_msg_si_procede", {"<12>Hola"}, "<12>Hola\n"},
    {"ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede", {"<12>Hola"}, "<12>Hola\n"},
    {"ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede", {"<12>Hola"}, "<12>Hola\n"},
    {"ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede",
     {"<12>Hola"},
     "<12>Hola\n(null)\n"},
    {"ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede", {"<12>Hola"}, "<12>Hola\n(null)\n"},
    {"strgetlasterror_texto_cod_error",
     {"87"},
     kWindows ? system_text(87) : "A parameter is not valid.\r\n\n"},
};

// Both prefixes end in the underscore, so exchanging one for the other leaves the rest of the name
// untouched.
const std::string kFun = "widestr_fun_";
// A located entry that no widestr_fun_ case leads to, such as widestr_nousar_creacadena, has to be
// listed in kCases under its own name, with no module or line added to its arguments.
const std::string kLocated = "widestr_nousar_";

// The located twin of a widestr_fun_ entry, or "" for an entry without one.
std::string located_twin(const std::string &entry) {
  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // test. "widestr_es_digito" does not begin with the prefix, so it has no twin and is run once.
  if (entry.rfind(kFun, 0) != 0) return "";
  // For "widestr_fun_copia" the first 12 characters are dropped, "copia" remains, and the name
  // becomes "widestr_nousar_copia".
  const std::string twin = kLocated + entry.substr(kFun.size());
  // The built name is only a guess until the front end's table confirms it. An entry whose located
  // form has no row yields "" here, which calls_of takes as nothing more to run and not as a
  // failure.
  return cli::find_entry(twin) ? twin : "";
}

// Every call of a case: the case's own, and its located twin's.
struct RowCall {
  // The name and the arguments are held by value, because a twin's name is built on the spot and
  // its arguments are longer than those of the case it comes from.
  std::string entry;
  std::vector<std::string> args;
  // Tells printed() to require the caller location in each report. It is false for the case's own
  // call, whose reports are checked by their expression alone.
  bool located;
};
// The first element is the case's own call, and a second follows only when a twin exists. For
// widestr_fun_concatena with "ab" and "cd" the result is that call plus widestr_nousar_concatena
// with "ab", "cd", "rows" and "7". All three tests go through this function, so what is run and
// what counts as covered cannot drift apart.
std::vector<RowCall> calls_of(const RowCase &k) {
  std::vector<RowCall> calls = {{k.entry, k.args, false}};
  const std::string twin = located_twin(k.entry);
  if (twin.empty()) return calls;
  // A copy, since the case is shared by the tests and must keep its own arguments.
  std::vector<std::string> args = k.args;
  // The module goes before the line, after the case's own arguments, in the same order in which
  // kLocation shows them.
  args.push_back(kModule);
  args.push_back(kLine);
  calls.push_back({twin, args, true});
  return calls;
}

// Holds the one path by which both fixture tests run a call, so the checks on arguments, notes and
// reports are the same with and without one_line.
class FrontEndRows : public ZtTest {
 protected:
  // What the row prints for the call, as a single call or as a line of
  // --each prints it; the reports it made are checked against the case's.
  std::string printed(const RowCall &call, const RowCase &k, bool one_line) {
    // Adds the entry's name to each failure raised below. Without it, a failed check in this
    // helper would show only its own position, the same for every row.
    SCOPED_TRACE(call.entry);
    // Looks the row up again by name, so a case that names an entry missing from the table fails
    // here and does not go unnoticed.
    const cli::Entry *row = cli::find_entry(call.entry);
    EXPECT_NE(row, nullptr);
    // EXPECT_NE does not stop the function, and the ASSERT_ forms cannot be used in one that
    // returns a string. This return is what keeps the null row from being dereferenced below.
    if (!row) return "";
    // Declared outside the inner block, like options, so that it outlives the call that writes to
    // it and can still be read at the end.
    std::ostringstream out;
    cli::Call::Options options;
    // The only setting in which the two fixture tests differ. The other options keep their
    // defaults.
    options.one_line = one_line;
    {
      // The call lives only in this block. It is destroyed before the reports are taken and the
      // output is read, so anything its destruction reports or prints is included in the checks
      // below.
      cli::Call c(*row, call.args, out, options);
      // Asked before run(), and the call's own error text goes into the failure message.
      EXPECT_TRUE(c.ok()) << c.error();
      // A call that was not accepted must not be run, so the helper gives up here with an empty
      // text. The failure has already been recorded by the line above.
      if (!c.ok()) return "";
      // Checked before run(), so a call that already carries a note fails even if its output turns
      // out right.
      EXPECT_EQ(c.notes(), std::vector<std::string>{});
      c.run();
    }
    // Gathers the expression of each report in the order they came, so that the comparison below
    // sees extra, missing and wrong reports alike.
    std::vector<std::string> made;
    for (const Report &r : take_reports()) {
      made.push_back(r.expresion);
      if (call.located) {
        // rfind returns 0 only if the message begins with "(rows, 7)". This is where a twin that
        // lost its module or line, or exchanged them, is found out, since its output would look
        // the same.
        EXPECT_EQ(r.mensaje.rfind(kLocation, 0), 0u) << r.mensaje;
      }
    }
    // A null check turns into an empty list, so a case without one demands silence. For {"a;b",
    // ";", "5"} the list must hold "num == 0" exactly once. The same text serves the located twin,
    // whose report differs in its message and not in its expression.
    EXPECT_EQ(made, k.check ? std::vector<std::string>{k.check} : std::vector<std::string>{});
    return out.str();
  }
};

// Compares the twin with the very same out as the case itself, which is how a pair of entries is
// held to one behaviour.
TEST_F(FrontEndRows, EveryRowGivesItsResult) {
  // EXPECT_EQ lets the loop go on after a failure, so one run shows all the rows that are wrong.
  for (const RowCase &k : kCases)
    for (const RowCall &call : calls_of(k)) EXPECT_EQ(printed(call, k, false), k.out) << call.entry;
}

// Under --each every call prints one line, whatever its values hold.
TEST_F(FrontEndRows, UnderEachEveryCallIsOneLine) {
  // The text is not compared with out, which describes the output of a single call. What is
  // checked is the shape of the line, and printed() still checks the reports.
  for (const RowCase &k : kCases)
    for (const RowCall &call : calls_of(k)) {
      const std::string line = printed(call, k, true);
      // The first line break has to be the last character. In "ab\n" it is found at 2 and the size
      // less one is 2; an output such as "3\na\n" would give 1 against 3 and fail.
      EXPECT_EQ(line.find('\n'), line.size() - 1) << call.entry << ": " << line;
    }
}

// A row added to the front end's table without a case here fails.
TEST(FrontEndRowsTable, EveryRowHasACase) {
  // A set, because an entry with several cases would otherwise be entered several times.
  std::set<std::string> held;
  // Goes through calls_of so that a located row counts as held by its widestr_fun_ case. Nothing
  // is run here, which is why this test does without the fixture.
  for (const RowCase &k : kCases)
    for (const RowCall &call : calls_of(k)) held.insert(call.entry);
  // Names are collected first and compared at the end, so a failure lists all the rows without a
  // case and not just the first.
  std::vector<std::string> missing;
  for (const cli::Entry &e : cli::entries())
    if (!held.count(e.name)) missing.push_back(e.name);
  // The opposite mistake, a case whose entry has no row, is caught by the lookup in printed().
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace zt::test
