// The sweep's rows: formatting, text treatment, hexadecimal and Base64, message texts, fixed work.
#include "sweep.h"

namespace {

using namespace zt::sweep;

// Registers benchmark rows during static initialisation, each setting a library entry beside a
// peer that does comparable work through the standard library, absl, the EVP block coders or a
// small loop. Allocating entries return their block from the body, those that fill caller storage
// return a plain value, and the per-character coders are folded into a sum. Rows that consume the
// caller's block also have to keep in.h in step with its ownership. The last rows do work that
// does not grow with the text, followed by a plain memory copy kept as a reference.
int registered = [] {
  using P = Prep;
  // Formatting.
  row<char>(
      "nousar_formatea", kSweep, formats, P::Read,
      [](In<char> &in) { return nousar_formatea(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        const int n = std::snprintf(nullptr, 0, in.t.c_str(), in.p.c_str());
        std::string r(static_cast<size_t>(n), '\0');
        std::snprintf(r.data(), r.size() + 1, in.t.c_str(), in.p.c_str());
        return r;
      },
      "snprintf twice");
  // Unlike the narrow row above, the peer does no formatting at all: it copies the argument text,
  // so the entry's handling of the format string has no counterpart on the other side.
  row<zt_wchar>(
      "copiaforu_nousar_formatea", kSweep, formats, P::Read,
      [](In<zt_wchar> &in) { return copiaforu_nousar_formatea(in.t.c_str(), in.p.c_str()); },
      ZT_PEER { return Str<char16_t>(view(in.p)); }, "u16string copy");

  // Text treatment: a mark every 20 characters.
  twin(
      "tratatxt_prepara_almohadilla_espacios_y_salto_linea",
      tratatxt_prepara_almohadilla_espacios_y_salto_linea,
      "tratatxt_prepara_almohadilla_espacios_y_salto_linea_u",
      tratatxt_prepara_almohadilla_espacios_y_salto_linea_u, kSweep, trailing_blanks, P::Read,
      ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.t));
        if (!r.empty() && r.back() == ' ') r.back() = ZT_CH(0xAC);
        return r;
      },
      "string copy + last character", Goal{1.5, "the text's length and a zero-filled block"});
  twin(
      "tratatxt_convierte_espacio_y_salto_linea", tratatxt_convierte_espacio_y_salto_linea,
      "tratatxt_convierte_espacio_y_salto_linea_u", tratatxt_convierte_espacio_y_salto_linea_u,
      kSweep, text_marks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        ZT_CH antes = 0;
        return mapped<ZT_CH>(view(in.t), [&antes](Str<ZT_CH> &r, ZT_CH c) {
          // Maps the 0xAC mark to a space and '@' to a newline unless a backslash came just before
          // it; the backslash itself is copied. So "a@b" becomes two lines, while "a\@b" stays as
          // it is. The cast on 0xAC matters where char is signed: the stored value is negative and
          // would never equal the plain literal.
          r += c == ZT_CH(0xAC) ? ZT_CH(' ') : c == '@' && antes != '\\' ? ZT_CH('\n') : c;
          // Remembers the source character, not the translated one, and has to come after the
          // mapping so that the test above sees the previous character.
          antes = c;
        });
      },
      "copy loop with a switch");
  twin(
      "tratatxt_recupera_espacio_y_salto_linea", tratatxt_recupera_espacio_y_salto_linea,
      "tratatxt_recupera_espacio_y_salto_linea_u", tratatxt_recupera_espacio_y_salto_linea_u,
      kSweep, marks, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER {
        return mapped<ZT_CH>(view(in.t), [](Str<ZT_CH> &r, ZT_CH c) {
          // Puts a backslash before '@', a backslash or a newline, and the character itself
          // follows below. Code 3 is not in this test because it is replaced outright by the three
          // characters \c0. Thus "a@b" grows from three characters to four.
          if (c == '@' || c == '\\' || c == '\n') r += ZT_CH('\\');
          if (c == 3)
            r.append({ZT_CH('\\'), ZT_CH('c'), ZT_CH('0')});
          else
            r += c;
        });
      },
      "escaping copy loop");
  twin(
      "tratatxt_traducir_codigos_color", tratatxt_traducir_codigos_color,
      "tratatxt_traducir_codigos_color_u", tratatxt_traducir_codigos_color_u, kSweep, text_marks,
      P::Read,
      ZT_OURS {
        zt_bool color = 0;
        return f(in.t.c_str(), &color);
      },
      ZT_PEER {
        const auto t = view(in.t);
        Str<ZT_CH> r;
        r.reserve(t.size());
        for (size_t i = 0; i < t.size(); ++i)
          if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'c' && i + 3 < t.size()) {
            // A colour mark takes four source characters and gives two: code 3 and the number. For
            // \c12 the second is 1 * 10 + 2 = 12. The bound on i + 3 ensures that both digit
            // positions exist; a text ending in \c1 falls through to the next branch and yields
            // "c1".
            r += ZT_CH(3);
            r += static_cast<ZT_CH>((t[i + 2] - '0') * 10 + t[i + 3] - '0');
            // Skips three characters, and the loop's own increment skips the fourth.
            i += 3;
          } else if (t[i] == '\\' && i + 1 < t.size()) {
            // Drops the backslash and copies what follows literally. The pre-increment consumes
            // that character, so an escaped backslash does not start another escape.
            r += t[++i];
          } else {
            // Also reached by a backslash that ends the text, which is kept because nothing
            // follows it to escape.
            r += t[i];
          }
        return r;
      },
      "translating copy loop");
  // Copies the second text and marks the positions where the first differs: "abc" against "axc"
  // gives "a@c". The loop is bounded by the second text's length, so the first must not be
  // shorter.
  twin(
      "tratatxt_cadena_diferencias_ansi", tratatxt_cadena_diferencias_ansi,
      "tratatxt_cadena_diferencias", tratatxt_cadena_diferencias, kSweep, differing, P::Read,
      ZT_OURS { return f(in.t.c_str(), in.p.c_str()); },
      ZT_PEER {
        Str<ZT_CH> r(view(in.p));
        for (size_t i = 0; i < r.size(); ++i)
          if (r[i] != in.t[i]) r[i] = '@';
        return r;
      },
      "compare-and-mark loop");
  row<zt_wchar>(
      "tratatxt_busca_siguiente_simbolo_especial", kSweep, text, P::Read,
      [](In<zt_wchar> &in) {
        // Receives a position from the entry. The body returns the entry's own result, so this
        // variable just satisfies the parameter.
        uint32_t pos = 0;
        return tratatxt_busca_siguiente_simbolo_especial(in.t.c_str(), 0, &pos);
      },
      ZT_PEER { return view(in.t).find_first_of(u"\\@#\x03\xAC"); }, "find_first_of");

  // Hexadecimal and Base64.
  row<char>(
      "zetostrhex_nousar_buffer_a_cadena_hexadecimal", kSweep, bytes, P::Read,
      [](In<char> &in) {
        // The length travels with the pointer because binary data can contain zero bytes, so a
        // terminator could not mark its end.
        return zetostrhex_nousar_buffer_a_cadena_hexadecimal(in.t.data(),
                                                             static_cast<uint32_t>(in.t.size()));
      },
      ZT_PEER { return absl::BytesToHexString(in.t); }, "absl::BytesToHexString");
  row<char>(
      "zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal", kSweep, bytes, P::Copy,
      [](In<char> &in) {
        // Writes into in.q, whose current size is passed as the room available, so the string must
        // already be large enough: 62 bytes need 124 hexadecimal digits. No block comes back,
        // hence the plain 0, while the peer still builds a new string.
        zetostrhex_nousar_buffer_a_buffer_cadena_hexadecimal(
            in.t.data(), static_cast<uint32_t>(in.t.size()), in.q.data(),
            static_cast<uint32_t>(in.q.size()));
        return 0;
      },
      ZT_PEER { return absl::BytesToHexString(in.t); }, "absl::BytesToHexString");
  row<char>(
      "zetostrhex_nousar_cadena_hexadecimal_a_buffer", kSweep, hex, P::Read,
      [](In<char> &in) {
        uint32_t n = 0;
        return zetostrhex_nousar_cadena_hexadecimal_a_buffer(in.t.c_str(), &n);
      },
      ZT_PEER { return absl::HexStringToBytes(in.t); }, "absl::HexStringToBytes");
  // Same conversion as the row above, but the block comes back through a pointer argument. It
  // starts as null and is returned from the body, so both rows hand over their result alike.
  row<char>(
      "zetostrhex_nousar_cadena_hex_a_buffer", kSweep, hex, P::Read,
      [](In<char> &in) {
        uint32_t n = 0;
        char *buffer = nullptr;
        zetostrhex_nousar_cadena_hex_a_buffer(in.t.c_str(), &n, &buffer);
        return buffer;
      },
      ZT_PEER { return absl::HexStringToBytes(in.t); }, "absl::HexStringToBytes");
  // The peer reserves four characters for each group of three bytes, rounded up, plus the
  // terminator that EVP_EncodeBlock writes: 62 bytes give (62 + 2) / 3 * 4 + 1 = 85.
  row<char>(
      "zetostrhex_nousar_buffer_a_cadena_Base64", kSweep, bytes, P::Read,
      [](In<char> &in) {
        return zetostrhex_nousar_buffer_a_cadena_Base64(in.t.data(),
                                                        static_cast<uint32_t>(in.t.size()));
      },
      ZT_PEER {
        std::string r((in.t.size() + 2) / 3 * 4 + 1, '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(r.data()),
                        reinterpret_cast<const unsigned char *>(in.t.data()),
                        static_cast<int>(in.t.size()));
        return r;
      },
      "EVP_EncodeBlock");
  // Four characters decode to three bytes, so 84 characters need 63. EVP_DecodeBlock keeps padding
  // as zero bytes in its output, so the buffer is sized for full groups even when the original
  // data was 62 bytes long.
  row<char>(
      "zetostrhex_nousar_cadena_Base64_a_buffer", kSweep, base64, P::Read,
      [](In<char> &in) {
        uint32_t n = 0;
        return zetostrhex_nousar_cadena_Base64_a_buffer(in.t.c_str(), &n);
      },
      ZT_PEER {
        std::string r(in.t.size() / 4 * 3, '\0');
        EVP_DecodeBlock(reinterpret_cast<unsigned char *>(r.data()),
                        reinterpret_cast<const unsigned char *>(in.t.data()),
                        static_cast<int>(in.t.size()));
        return r;
      },
      "EVP_DecodeBlock");
  row<zt_wchar>(
      "zetostrhex_codifica_caracter_u", kSweep, text, P::Read,
      [](In<zt_wchar> &in) {
        zt_wchar alto = 0, bajo = 0, suma = 0;
        for (auto c : in.t) {
          // One call handles one character and gives its two digits through the pointers. Adding
          // them to the sum makes each call contribute to the returned value, and the cast brings
          // the promoted result back to the character type.
          zetostrhex_codifica_caracter_u(c, &alto, &bajo);
          suma = static_cast<zt_wchar>(suma + alto + bajo);
        }
        return suma;
      },
      ZT_PEER {
        static const char16_t kDigits[] = u"0123456789abcdef";
        char16_t suma = 0;
        for (auto c : in.t)
          suma = static_cast<char16_t>(suma + kDigits[c >> 4 & 15] + kDigits[c & 15]);
        return suma;
      },
      "digit table loop", Goal{1.5, "a call per character"});
  row<zt_wchar>(
      "zetostrhex_decodifica_caracter_u", kSweep, hex, P::Read,
      [](In<zt_wchar> &in) {
        zt_wchar c = 0, suma = 0;
        // Walks the digits in pairs. Testing i + 1 < size() leaves an odd last digit unread and
        // also holds for an empty text, where size() - 1 would wrap. For "4a" the peer computes 4
        // << 4 | 10 = 74; its digit formula expects lower-case letters.
        for (size_t i = 0; i + 1 < in.t.size(); i += 2) {
          zetostrhex_decodifica_caracter_u(in.t[i], in.t[i + 1], &c);
          suma = static_cast<zt_wchar>(suma + c);
        }
        return suma;
      },
      ZT_PEER {
        auto valor = [](char16_t d) { return d <= '9' ? d - '0' : d - 'a' + 10; };
        char16_t suma = 0;
        for (size_t i = 0; i + 1 < in.t.size(); i += 2)
          suma = static_cast<char16_t>(suma + (valor(in.t[i]) << 4 | valor(in.t[i + 1])));
        return suma;
      },
      "digit value loop", Goal{1.5, "a call per pair of digits"});

  // Message texts: no message id to correct, so a copy, or the block given
  // back as it came.
  twin(
      "ztmsgid_corrige_texto_ansi_de_msg_si_procede", ztmsgid_corrige_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_texto_de_msg_si_procede", ztmsgid_corrige_texto_de_msg_si_procede, kSweep,
      text, P::Read, ZT_OURS { return f(in.t.c_str()); },
      ZT_PEER { return Str<ZT_CH>(view(in.t)); }, "string copy", kZeroFilledCopy);
  twin(
      "ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede, kSweep, text, P::Held,
      ZT_OURS {
        auto *r = f(in.h);
        in.h = nullptr;  // the entry's now, given back or released
        return r;
      },
      ZT_PEER { return Str<ZT_CH>(view(in.t)); }, "string copy",
      Goal{1.5, "a new zero-filled block per call and the caller's released"});
  // The entry gets the address of in.h and may return the very block it held. In that case in.h is
  // cleared, since otherwise the returned pointer and in.h would both name one block. When the
  // result is a different block, in.h is left as the entry set it.
  twin(
      "ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede,
      "ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede",
      ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede, kSweep, text, P::Held,
      ZT_OURS {
        auto *r = f(&in.h);
        if (r == in.h) in.h = nullptr;
        return r;
      },
      ZT_PEER { return Str<ZT_CH>(view(in.t)); }, "string copy",
      Goal{1.5, "a new zero-filled block per call and the caller's released"});

  // Entries whose work is fixed.
  row<zt_wchar>(
      "strgetlasterror_texto_cod_error", kConstant, text, P::Read,
      [](In<zt_wchar> &) { return strgetlasterror_texto_cod_error(2); },
      [](auto &) { return Str<char>(std::strerror(2)); }, "strerror copy",
      Goal{1.5, "the message made wide through the system's conversion"});
  // The entry's result is discarded by the comma and the text is not used, so the peer is a single
  // read of a field.
  row<zt_wchar>(
      "widestr_set_estamos_en_wine", kConstant, text, P::Read,
      [](In<zt_wchar> &) { return widestr_set_estamos_en_wine(0), 0; }, ZT_PEER { return in.c; },
      "a flag's store");

  // The machine's own copy (and read to the terminator) of the same bytes,
  // for the plot's reference line and the recorded baseline's scale (not a
  // row of the table), at every size a row runs at.
  row<char>(
      "memoria_referencia_copia", {62, 999, 4096, 65535, 65536, 1 << 20, 1 << 24}, copy_target,
      P::Read,
      [](In<char> &in) {
        // The destination lies in in.q and is chosen by apart from both addresses. It needs room
        // for the whole of in.t without overlapping it, as memcpy requires.
        return std::memcpy(zt::bench::apart(in.q.data(), in.t.data()), in.t.data(), in.t.size());
      },
      ZT_PEER { return std::strlen(in.t.c_str()); }, "-");
  return 0;
}();

}  // namespace
