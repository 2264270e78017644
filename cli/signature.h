// The signature alphabet: one letter per parameter of an entry, naming the
// kind of argument it takes. The table below is the one place that says
// what each kind takes; the front end, the fuzzers' decoder and the tests
// switch over `Kind` with no default, and build with -Werror=switch, so a
// kind one of them leaves out fails the build; a kind without its row in
// the table fails it too (the static_assert at the end).
#ifndef ZT_CLI_SIGNATURE_H
#define ZT_CLI_SIGNATURE_H

#include <cstddef>
#include <iterator>

namespace zt::cli {

enum class Kind : char {
  ByteText = 's',
  WideText = 'w',
  ByteVar = 'S',   // char **: starts as a copy of the argument
  WideVar = 'W',   // zt_wchar **
  ByteList = 'l',  // char *** and its count: entries separated by '|'
  WideList = 'L',
  Location = 'm',  // the caller location: module tag and line
  Size = 'z',
  U32 = 'u',
  I32 = 'i',
  I16 = 'h',
  Bool = 'b',  // 16-bit boolean
  ByteChar = 'c',
  WideChar = 'C',     // one UTF-16 code unit
  BoolVar = 'B',      // zt_bool *: an entry's output
  U32Var = 'U',       // uint32_t *
  WideCharVar = 'K',  // zt_wchar *
  ByteFormat = 'f',   // a format and the arguments it takes: the rest
  WideFormat = 'F',
  Bytes = 'x',      // a byte buffer and its 32-bit count, in hexadecimal
  OutBuffer = 'o',  // the caller's output buffer: the argument is its size
  BufferVar = 'Y',  // char ** that the entry fills with a byte buffer
  MadeList = 'r',   // char *** that the entry fills; its count is the result
  MadeWideList = 'R',
  // The start of a search in the caller-held text of the signature's
  // first parameter: an index into it (past its end, its terminator).
  BytePosition = 'p',
  WidePosition = 'P',
};

// A format takes every argument after it.
inline constexpr unsigned kRest = ~0u;

struct KindInfo {
  Kind kind;
  // Command-line arguments it takes: 0, 1, 2 (the location) or kRest. An
  // output variable takes none: it starts at zero and prints after the
  // call.
  unsigned arguments;
  // A pointer: a null-argument run passes it as a null pointer (for a
  // variable or a list, a null address; for a buffer, null with the count
  // it was given), and the null token gives it as null (for a variable, one
  // that holds null).
  bool pointer;
  // The C parameter it fills (a count that goes with a list or buffer is
  // filled with it, and given no argument of its own), and the other type
  // some rows pass it as: a caller-held text's block, for an entry that
  // changes it in place; a copy of a text, for an entry that takes its
  // block over; a boolean's address, for a flag the entry may set.
  const char *c_type;
  const char *c_type_also;
  // What the argument is, for --help and the errors.
  const char *what;
};

inline constexpr KindInfo kKinds[] = {
    {Kind::ByteText, 1, true, "const char *", "char *", "byte text"},
    {Kind::WideText, 1, true, "const zt_wchar *", "zt_wchar *", "wide text"},
    {Kind::ByteVar, 1, true, "char **", "char *", "caller-held byte text"},
    {Kind::WideVar, 1, true, "zt_wchar **", "zt_wchar *", "caller-held wide text"},
    {Kind::ByteList, 1, true, "char ***", nullptr, "byte text list, entries separated by |"},
    {Kind::WideList, 1, true, "zt_wchar ***", nullptr, "wide text list, entries separated by |"},
    {Kind::Location, 2, true, "const char *", nullptr, "caller location: module tag, then line"},
    {Kind::Size, 1, false, "size_t", nullptr, "size_t"},
    {Kind::U32, 1, false, "uint32_t", nullptr, "32-bit unsigned"},
    {Kind::I32, 1, false, "int32_t", nullptr, "32-bit signed"},
    {Kind::I16, 1, false, "uint16_t", nullptr, "16-bit unsigned"},
    {Kind::Bool, 1, false, "zt_bool", "zt_bool *", "16-bit boolean"},
    {Kind::ByteChar, 1, false, "char", nullptr, "byte character"},
    {Kind::WideChar, 1, false, "zt_wchar", nullptr, "wide character"},
    {Kind::BoolVar, 0, true, "zt_bool *", nullptr, "boolean output variable"},
    {Kind::U32Var, 0, true, "uint32_t *", nullptr, "32-bit unsigned output variable"},
    {Kind::WideCharVar, 0, true, "zt_wchar *", nullptr, "wide character output variable"},
    {Kind::ByteFormat, kRest, true, "const char *", nullptr, "byte format and its arguments"},
    {Kind::WideFormat, kRest, true, "const zt_wchar *", nullptr, "wide format and its arguments"},
    {Kind::Bytes, 1, true, "const void *", nullptr, "byte buffer in hexadecimal"},
    {Kind::OutBuffer, 1, true, "char *", nullptr, "output buffer of that many bytes"},
    {Kind::BufferVar, 0, true, "char **", nullptr,
     "byte buffer the entry makes, printed in hexadecimal"},
    {Kind::MadeList, 0, true, "char ***", nullptr, "byte text list the entry makes"},
    {Kind::MadeWideList, 0, true, "zt_wchar ***", nullptr, "wide text list the entry makes"},
    {Kind::BytePosition, 1, true, "const char *", nullptr,
     "start: an index into the first byte text"},
    {Kind::WidePosition, 1, true, "const zt_wchar *", nullptr,
     "start: an index into the first wide text"},
};

constexpr char letter(Kind k) { return static_cast<char>(k); }

// The row of `c`, or null for a letter that names no kind.
constexpr const KindInfo *kind_of(char c) {
  for (const KindInfo &k : kKinds)
    if (letter(k.kind) == c) return &k;
  return nullptr;
}

constexpr const KindInfo &info(Kind k) { return *kind_of(letter(k)); }

namespace detail {
constexpr bool letters_unique() {
  for (size_t i = 0; i < std::size(kKinds); ++i)
    for (size_t j = i + 1; j < std::size(kKinds); ++j)
      if (kKinds[i].kind == kKinds[j].kind) return false;
  return true;
}
constexpr bool has_row(char c) {
  for (const KindInfo &k : kKinds)
    if (letter(k.kind) == c) return true;
  return false;
}
// Every kind has its row: the switch names every kind (-Werror=switch, on
// every target that switches over kinds, fails the build where one is
// missing from it), and each letter it names must be found in kKinds.
constexpr bool every_kind_has_a_row() {
  for (int c = 1; c < 128; ++c) {
    switch (static_cast<Kind>(c)) {
      case Kind::ByteText:
      case Kind::WideText:
      case Kind::ByteVar:
      case Kind::WideVar:
      case Kind::ByteList:
      case Kind::WideList:
      case Kind::Location:
      case Kind::Size:
      case Kind::U32:
      case Kind::I32:
      case Kind::I16:
      case Kind::Bool:
      case Kind::ByteChar:
      case Kind::WideChar:
      case Kind::BoolVar:
      case Kind::U32Var:
      case Kind::WideCharVar:
      case Kind::ByteFormat:
      case Kind::WideFormat:
      case Kind::Bytes:
      case Kind::OutBuffer:
      case Kind::BufferVar:
      case Kind::MadeList:
      case Kind::MadeWideList:
      case Kind::BytePosition:
      case Kind::WidePosition:
        if (!has_row(static_cast<char>(c))) return false;
        break;
    }
  }
  return true;
}
}  // namespace detail
static_assert(detail::letters_unique(), "a kind has one row");
static_assert(detail::every_kind_has_a_row(), "every kind has a row in kKinds");

}  // namespace zt::cli

#endif
