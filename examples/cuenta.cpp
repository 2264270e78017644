// A suite module written in C++17 with the owners of zetostr.hpp: it copies,
// joins, compares, splits into fields, formats and lists strings without a
// single explicit release, and shows the memory service's account of live
// blocks while the owners hold them and after they have given them back.
#include <zetomem.h>

#include <cstdio>
#include <zetostr.hpp>

namespace {

void show(const char *when) {
  const zetomem_cuenta cuenta = zetomem_dame_cuenta();
  std::printf("%s: %zu blocks, %zu bytes\n", when, cuenta.bloques, cuenta.bytes);
}

}  // namespace

int main() {
  show("start");
  {
    zetostr::String saludo = zetostr::copy("Hola");
    zetostr::append(saludo, ", mundo");
    zetostr::List lineas;
    zetostr::add_line(lineas, saludo);
    zetostr::add_line(lineas, zetostr::join_with_dash("clave", "valor"));
    const zetostr::String campo = zetostr::field("uno;dos;tres", ';', 2);
    zetostr::add_line(lineas, zetostr::format("%s has %u lines", campo, lineas.size()));
    for (const char *linea : lineas) std::printf("line: %s\n", linea);
    // A record split into its fields: the list goes back after the loop.
    for (const char *pieza : zetostr::split("ana;31;Lugo", ";")) std::printf("field: %s\n", pieza);

    zetostr::WideString senal = zetostr::concat(ZT_W("se"), ZT_W("ñal"));
    const zetostr::wide_view vista = senal.view();
    std::printf("wide: %zu code units, equal %d\n", vista.size(),
                zetostr::equal(senal, ZT_W("señal")) ? 1 : 0);
    std::printf("order: %d\n", zetostr::compare_ignoring_case(saludo, "HOLA, MUNDO"));
    show("held");
  }
  show("released");
  return zetomem_dame_cuenta().bloques == 0 ? 0 : 1;
}
