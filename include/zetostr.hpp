// zetostr.hpp: the library for C++ callers (header-only, C++17).
//
// Owners. The C entries hand out blocks that the caller must give back
// through the library. These types do it for you:
//
//   zetostr::String       owns a byte string (char *), released with
//                         zetostr_destruye
//   zetostr::WideString   owns a wide string (zt_wchar *), released with
//                         widestr_fun_destruye
//   zetostr::List         owns a byte string list and its count, released
//   zetostr::WideList     with zetostr_destruyeListaCadenas or
//                         widestr_fun_destruyeListaCadenas
//   zetostr::Bytes        owns a decoded buffer and its size
//
// They are move-only: exactly one owner holds a block, and it goes back when
// the owner is destroyed or reset; `release()` hands the block on to code
// that releases it itself. An owner reads as a value: size(), data(),
// empty(), begin()/end() over its characters, all six comparisons (and <=>
// under C++20) with owners, views and literals (exact, as std::string_view
// compares, so std::totally_ordered holds and std::ranges::sort and
// std::greater<> sort owners), std::hash, and
// an explicit str() for a std::string (std::u16string, or std::wstring on
// Windows). A list is a range of views: `for (std::string_view campo :
// lista)`, with size() and operator[].
//
// The empty owner is the null string of the C interface. As a value it is
// the empty text: size() 0, empty(), equal to "", an empty view, data() and
// c_str() null. Given to a function that calls an entry, it is passed on as
// null: the entry reports it as its C header says and answers with its
// neutral result (an empty owner for a null string). What takes a view
// reads it as the empty text: to_utf8, widen, narrow, Builder::append (which
// appends nothing) and fields (one empty field). Views of wide text are
// zetostr::wide_view, std::u16string_view (std::wstring_view on Windows).
//
// Text. Byte strings are in the ANSI code page (Windows-1252), not UTF-8:
// from_utf8 / wide_from_utf8 bring UTF-8 in, to_utf8 and operator<< take it
// out, widen / narrow cross the widths. A character the code page lacks
// becomes what the system's conversion gives, as the formatting entries'
// %S does; one beyond the BMP that from_utf8 reads is one '?', as through
// the front end. Malformed UTF-8 gives U+FFFD for each byte that does not
// start a well-formed sequence. A zero character ends a text given to the
// library. Under C++20 a literal written in a UTF-8 source comes in as
// "café"_ansi (using namespace zetostr::literals), a constant of the code
// page's bytes ("caf\xE9"), where a character the page lacks does not
// compile. A byte format of format() that reads as UTF-8 ("Año %d" in a
// UTF-8 source) does not compile either: write it "Año %d"_ansi, and pass
// bytes of the code page that only look like UTF-8 as
// ansi_format("\xC3\xB1 %d"). The other functions take any bytes.
//
// Functions. Each calls one C entry (the widestr_fun_ twin for wide
// strings) with the same arguments and returns its result in an owner, so
// results and reports are those of the C interface. A text argument is a
// pointer (which may be null; a bare nullptr names no width, so give it its
// type), an owner, a std::string or a std::string_view (copied with a
// terminator, as a view need not end with one) and so a literal.
// zetostr::Builder and zetostr::fields are the linear forms of building a
// text by appends and of walking its fields.
//
//   zetostr::String saludo = zetostr::from_utf8("¡hola");
//   zetostr::append(saludo, " mundo");
//   if (saludo == "\xA1hola mundo") std::cout << saludo << '\n';
//
// Its parts, under zetostr/, each of which may be included on its own:
//
//   ansi.hpp       the "..."_ansi literal of the code page's bytes
//   owners.hpp     the owners and the text argument
//   utf8.hpp       UTF-8 in and out, widen and narrow
//   builder.hpp    Builder and fields
//   format.hpp     format() and the check of its format
//   functions.hpp  the functions over the other entries, and the entries
//                  left to the C interface
#ifndef ZETOSTR_HPP
#define ZETOSTR_HPP

#include "zetostr/ansi.hpp"
#include "zetostr/builder.hpp"
#include "zetostr/format.hpp"
#include "zetostr/functions.hpp"
#include "zetostr/owners.hpp"
#include "zetostr/utf8.hpp"

#endif
