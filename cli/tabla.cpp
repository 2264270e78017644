// The entries the front end can call, one line each: name, signature (see
// llamada.h) and how the parsed arguments reach the entry. Each family's
// entries sit in the section of its header.
#include "llamada.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::cli {

namespace {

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
    {"zetostr_copia_si_no_null", "Ss", [](Call &c) {
       // The variable's old value is overwritten, not released: keep it to
       // release it here.
       char **destino = c.var(0);
       char *antes = destino ? *destino : nullptr;
       zetostr_copia_si_no_null(destino, c.str(1));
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
    {"widestr_fun_copia_si_no_null", "Ww", [](Call &c) {
       zt_wchar **destino = c.wvar(0);
       zt_wchar *antes = destino ? *destino : nullptr;
       widestr_fun_copia_si_no_null(destino, c.wstr(1));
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
};

}  // namespace

const std::vector<Entry> &entries() { return kEntries; }

}  // namespace zt::cli
