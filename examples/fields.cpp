// A suite module written in C++17 with zetostr.hpp alone: it reads a record
// in UTF-8 (the first argument, or a sample one), trims its fields and pads
// them into columns, replaces a word, formats a report line and Base64-
// encodes the record, and prints it all as UTF-8. Every string is the
// library's, in its ANSI code page, and goes back to it by itself.
#include <iostream>
#include <string_view>
#include <zetostr.hpp>

int main(int argc, char **argv) {
  const std::string_view entrada =
      argc > 1 ? argv[1] : "  Ana Pérez ; Lugo;  31 ;  señal   débil  ";
  const zetostr::String registro = zetostr::from_utf8(entrada);

  // Each field squeezed and padded to a column of 12, in one pass.
  zetostr::Builder columnas;
  unsigned campos = 0;
  for (std::string_view campo : zetostr::fields(registro, ';')) {
    zetostr::String limpio = zetostr::copy(campo);
    zetostr::squeeze(limpio);
    columnas.append(zetostr::pad_right(limpio, 12)).append('|');
    ++campos;
  }
  zetostr::String linea = columnas.take();
  zetostr::replace_all(linea, zetostr::from_utf8("débil"), zetostr::from_utf8("fuerte"));
  std::cout << zetostr::center(zetostr::from_utf8("Señales"), linea.size()) << '\n'
            << zetostr::underline(linea) << '\n'
            << linea << '\n';

  // The format is checked against its arguments: when the module compiles
  // under C++20, at the call under C++17.
  zetostr::String nombre = zetostr::before(registro, ";");
  zetostr::squeeze(nombre);
  std::cout << zetostr::format("%u campos; el primero, \"%s\", de %zu caracteres", campos, nombre,
                               nombre.size())
            << '\n';

  // The record's UTF-8 bytes as Base64, and back.
  const zetostr::String base64 = zetostr::to_base64(entrada);
  const zetostr::Bytes vuelta = zetostr::from_base64(base64);
  std::cout << base64 << '\n'
            << (vuelta.view() == entrada ? "base64: ida y vuelta" : "base64: distinto") << '\n';
  return 0;
}
