// Message texts without their leading ids, both widths and all three forms.
#include <string>
#include <vector>

#include "fixture.h"
#include "textomsg.h"
#include "widestr.h"
#include "zetostr.h"
#include "ztmsgid.h"

namespace zt::test {
namespace {

// Report checks compare against these: kZtmsgid is the module named when the message functions are
// the reported caller, and the two creacion.cpp paths are where the byte and wide copies report
// from. kSrc is used just to find line numbers.
const std::string kSrc = "ztmsgid/correccion.cpp";
const std::string kZtmsgid = "ztmsgid (ZETOSTR.DLL)";
const std::string kByteCopy = "zetostr/creacion.cpp";
const std::string kWideCopy = "widestr/creacion.cpp";

// Each test says what the message-text service answers; it answers 0 again
// afterwards, as it does from the start.
class Ztmsgid : public ZtTest {
 protected:
  void con_id(int16_t respuesta) { msgids_pon_textos_con_id(respuesta); }
  void TearDown() override {
    // The answer outlives the fixture object, so without this reset a test would pass its value on
    // to the next one.
    msgids_pon_textos_con_id(0);
    ZtTest::TearDown();
  }
};

// The six entries on one text, each result checked and released. Every
// result is a new block; the destroying forms release the text they get.
void expect_corrected(const std::string &text, const std::string &expected) {
  SCOPED_TRACE(text);
  // The texts are converted before anything is measured, so the block sizes expected below count
  // converted characters, not the bytes of the literals.
  const std::string a = ansi(text);
  const std::string ea = ansi(expected);
  const WideString w = wide(text);
  const WideString ew = wide(expected);

  // These two forms leave their argument with the caller, which is why a and w can serve again for
  // the copies below.
  char *s = ztmsgid_corrige_texto_ansi_de_msg_si_procede(a.c_str());
  zt_wchar *ws = ztmsgid_corrige_texto_de_msg_si_procede(w.c_str());
  EXPECT_EQ(std::string(s), ea);
  EXPECT_EQ(WideString(ws), ew);
  zetostr_destruye(&s);
  widestr_fun_destruye(&ws);

  // The log starts after the first pair of results has been released, so it holds just the calls
  // of the destroying forms and of the copies handed to them.
  MemoryLog log;
  s = ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(cad_copia_cadena(a.c_str()));
  ws = ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(widestr_fun_copia(w.c_str()));
  EXPECT_EQ(std::string(s), ea);
  EXPECT_EQ(WideString(ws), ew);
  // For each width the order is argument copy, result, release of the argument: the corrected text
  // is copied out of the old block, so that block must still exist. With "<12>Hola" cut to "Hola"
  // the byte sizes are 9 and 5 and the wide ones 18 and 10, terminator included.
  EXPECT_EQ(log.ops, (std::vector<MemoryLog::Op>{{ZETOMEM_CALLOC, a.size() + 1},
                                                 {ZETOMEM_CALLOC, ea.size() + 1},
                                                 {ZETOMEM_FREE, 1},
                                                 {ZETOMEM_CALLOC, 2 * (w.size() + 1)},
                                                 {ZETOMEM_CALLOC, 2 * (ew.size() + 1)},
                                                 {ZETOMEM_FREE, 2}}));
  zetostr_destruye(&s);
  widestr_fun_destruye(&ws);

  // Given the address, the functions also set the caller's pointer to null, so held and wheld need
  // no release here.
  char *held = cad_copia_cadena(a.c_str());
  zt_wchar *wheld = widestr_fun_copia(w.c_str());
  s = ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(&held);
  ws = ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(&wheld);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(wheld, nullptr);
  EXPECT_EQ(std::string(s), ea);
  EXPECT_EQ(WideString(ws), ew);
  zetostr_destruye(&s);
  widestr_fun_destruye(&ws);
}

TEST_F(Ztmsgid, TheLeadingIdGoesWhenTextsShowTheirIds) {
  con_id(1);
  struct Case {
    const char *text;
    const char *corrected;
  };
  // The id runs from a "<" in first position to the first ">", whatever stands between, even
  // nothing: "<12>>Hola" keeps its second ">". A text stays whole if the id is unclosed, does not
  // come first (a space is enough), or has nothing after it, as in "<12>".
  for (const Case &k :
       {Case{"<12>Hola", "Hola"}, Case{"<>Hola", "Hola"}, Case{"<12>>Hola", ">Hola"},
        Case{"<a b>\xC3\xB1o <3>", "\xC3\xB1o <3>"}, Case{"<12>", "<12>"}, Case{"<12", "<12"},
        Case{"<", "<"}, Case{"Hola <12>", "Hola <12>"}, Case{" <12>Hola", " <12>Hola"},
        Case{"", ""}})
    expect_corrected(k.text, k.corrected);
  expect_no_reports();
}

TEST_F(Ztmsgid, TextsAreCopiedWholeUnlessTheServiceAnswersExactlyOne) {
  // 2 and -1 would pass a plain nonzero test, and 257 would become 1 if cut to its low byte; none
  // of them may remove the id.
  for (int16_t respuesta : {0, 2, -1, 257}) {
    SCOPED_TRACE(respuesta);
    con_id(respuesta);
    expect_corrected("<12>Hola", "<12>Hola");
    expect_corrected("Hola", "Hola");
  }
  expect_no_reports();
}

// With ids shown, a null text is not looked at: the copy reports it.
TEST_F(Ztmsgid, ANullTextIsLeftToTheCopysCheck) {
  // The expected lines are found by fragments of the source, so they follow when code moves, but
  // rewording one of those calls means changing its fragment here.
  const int32_t plain = line_of(kSrc, "correct_message(WideFamily");
  const int32_t by_value = line_of(kSrc, "__LINE__}, &texto_msg)");
  const int32_t by_address =
      line_of(kSrc, "correct_and_release(WideFamily{kTagZtmsgid, __LINE__}, texto_msg)");
  for (int16_t respuesta : {1, 0}) {
    SCOPED_TRACE(respuesta);
    con_id(respuesta);
    EXPECT_EQ(ztmsgid_corrige_texto_ansi_de_msg_si_procede(nullptr), nullptr);
    EXPECT_EQ(ztmsgid_corrige_texto_de_msg_si_procede(nullptr), nullptr);
    EXPECT_EQ(ztmsgid_corrige_destruyendo_p_texto_ansi_de_msg_si_procede(nullptr), nullptr);
    EXPECT_EQ(ztmsgid_corrige_destruyendo_p_texto_de_msg_si_procede(nullptr), nullptr);
    char *held = nullptr;
    zt_wchar *wheld = nullptr;
    EXPECT_EQ(ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(&held), nullptr);
    EXPECT_EQ(ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(&wheld), nullptr);
    // Six calls give eight reports, the same for both answers. The wide destroying forms report
    // twice, once from the copy and once from the release of the null text, while their byte
    // counterparts report only the copy. Wide reports carry the calling module and line.
    expect_reports({
        byte_report("cadena != NULL", kZetostr, kByteCopy),
        caller_report("(cadena) != NULL", kWideCopy, kZtmsgid, plain),
        byte_report("cadena != NULL", kZetostr, kByteCopy),
        caller_report("(cadena) != NULL", kWideCopy, kZtmsgid, by_value),
        caller_report("(*cadena) != NULL", kWideCopy, kZtmsgid, by_value),
        byte_report("cadena != NULL", kZetostr, kByteCopy),
        caller_report("(cadena) != NULL", kWideCopy, kZtmsgid, by_address),
        caller_report("(*cadena) != NULL", kWideCopy, kZtmsgid, by_address),
    });
  }
}

TEST_F(Ztmsgid, ANullAddressIsReportedAndGivesNull) {
  con_id(1);
  EXPECT_EQ(ztmsgid_corrige_destruyendo_pp_texto_ansi_de_msg_si_procede(nullptr), nullptr);
  EXPECT_EQ(ztmsgid_corrige_destruyendo_pp_texto_de_msg_si_procede(nullptr), nullptr);
  // One report per call: a null address stops the function before the copy and the release, which
  // would otherwise add reports of their own.
  expect_reports({byte_report("(texto_msg) != NULL", kZtmsgid, "comun/msgid.h"),
                  byte_report("(texto_msg) != NULL", kZtmsgid, "comun/msgid.h")});
}

}  // namespace
}  // namespace zt::test
