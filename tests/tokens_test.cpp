// Token extraction, both widths, and numbered-parameter substitution.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "widestr.h"
#include "zetostr.h"

namespace zt::test {
namespace {

const std::string kByteSrc = "zetostr/tokens.cpp";
const std::string kWideSrc = "widestr/tokens.cpp";
const std::string kWords = "comun/division.h";

using Tokens = ZtTest;

struct TokenCase {
  const char *campos;
  const char *seps;
  uint16_t num;
  const char *token;
};

const TokenCase kTokenCases[] = {
    {"uno, dos;;tres", ",; ", 1, "uno"},
    {"uno, dos;;tres", ",; ", 2, "dos"},
    {"uno, dos;;tres", ",; ", 3, "tres"},
    {"uno, dos;;tres", ",; ", 4, kNull},
    {"uno, dos;;tres", " ;,", 2, "dos"},  // the order of the set does not matter
    {",,a", ",", 1, "a"},
    {"a,,", ",", 1, "a"},
    {"a,,", ",", 2, kNull},
    {"", ",", 1, kNull},
    {",,,", ",", 1, kNull},
    {"a b", "", 1, "a b"},
    {"a b", "", 2, kNull},
    {"", "", 1, kNull},
    {"a\tb\nc", "\t\n", 3, "c"},
    {"a\tb c", " ", 1, "a\tb"},
    {"a,b", ",", 65535, kNull},
    {"\xC3\xB1u,\xC3\xA9", ",", 2, "\xC3\xA9"},
};

TEST_F(Tokens, TokensInBothWidths) {
  for (const TokenCase &k : kTokenCases) {
    SCOPED_TRACE(std::string("[") + k.campos + "] [" + k.seps + "] " + std::to_string(k.num));
    const std::string campos = ansi(k.campos);
    {
      // The working copy, then the token's copy; the working copy goes.
      MemoryLog log;
      EXPECT_EQ(taken(cad_extrae_token(k.num, campos.c_str(), ansi(k.seps).c_str())), k.token);
      std::vector<size_t> blocks = {campos.size() + 1};
      if (k.token != std::string(kNull)) blocks.push_back(ansi(k.token).size() + 1);
      EXPECT_EQ(log.calloc_bytes(), blocks);
    }
    const WideString w = wide(k.campos);
    const WideString seps = wide(k.seps);
    EXPECT_EQ(taken(widestr_nousar_extrae_token(k.num, w.c_str(), seps.c_str(), "e", 1)), k.token);
    EXPECT_EQ(taken(widestr_fun_extrae_token(k.num, w.c_str(), seps.c_str())), k.token);
    EXPECT_EQ(campos, ansi(k.campos));
  }
  expect_no_reports();
}

// Texts of many fields: one-character fields (every other character a
// separator), long fields, and runs of separators longer than a field,
// with one separator and with a set; tokens taken from the first to past
// the last, in both widths.
TEST_F(Tokens, DenseAndSparseFields) {
  struct Shape {
    size_t field, run;
    const char *seps;
  };
  const Shape shapes[] = {{1, 1, ";"}, {1, 1, ";,"}, {24, 1, ";"}, {3, 9, ";"}, {3, 9, ",; "}};
  for (const Shape &s : shapes) {
    std::string campos;
    std::vector<std::string> fields;
    for (size_t i = 0; i < 300; ++i) {
      for (size_t j = 0; j < s.run; ++j) campos += s.seps[(i + j) % std::strlen(s.seps)];
      std::string field;
      for (size_t j = 0; j < s.field; ++j) field += static_cast<char>('a' + (i + j) % 26);
      campos += field;
      fields.push_back(field);
    }
    const WideString w = wide(campos), seps = wide(s.seps);
    for (size_t num : {1, 2, 3, 150, 299, 300, 301}) {
      SCOPED_TRACE(testing::Message() << "field " << s.field << ", run " << s.run << ", set "
                                      << s.seps << ", token " << num);
      const char *expected = num <= fields.size() ? fields[num - 1].c_str() : kNull;
      const uint16_t n = static_cast<uint16_t>(num);
      EXPECT_EQ(taken(cad_extrae_token(n, campos.c_str(), s.seps)), expected);
      EXPECT_EQ(taken(widestr_fun_extrae_token(n, w.c_str(), seps.c_str())), expected);
    }
  }
  expect_no_reports();
}

TEST_F(Tokens, TheLastTokenNumberCountsToItsEnd) {
  // 65,535 tokens: the last is number 65,535, reached without wrapping.
  std::string campos;
  for (int i = 0; i < 65534; ++i) campos += "a,";
  EXPECT_EQ(taken(cad_extrae_token(65535, (campos + "z").c_str(), ",")), "z");
  EXPECT_EQ(taken(cad_extrae_token(65535, (campos + "z,y").c_str(), ",")), "z");
  EXPECT_EQ(taken(widestr_fun_extrae_token(65535, wide(campos + "z").c_str(), ZT_W(","))), "z");
  expect_no_reports();
}

TEST_F(Tokens, TokenNumberZeroAndNullArguments) {
  EXPECT_EQ(taken(cad_extrae_token(0, ",a,b", ",")), "a");
  EXPECT_EQ(taken(cad_extrae_token(0, ",,", ",")), kNull);
  EXPECT_EQ(taken(cad_extrae_token(1, nullptr, ",")), kNull);
  EXPECT_EQ(taken(cad_extrae_token(1, "a", nullptr)), kNull);
  expect_reports({message_report("numCampo > 0", kZetostr, kByteSrc, ",a,b"),
                  message_report("numCampo > 0", kZetostr, kByteSrc, ",,"),
                  byte_report("CamposStr != NULL", kZetostr, kByteSrc),
                  message_report("seps != NULL", kZetostr, kByteSrc, "a")});

  EXPECT_EQ(taken(widestr_nousar_extrae_token(0, ZT_W(",a,b"), ZT_W(","), "e", 1)), "a");
  EXPECT_EQ(taken(widestr_nousar_extrae_token(1, nullptr, ZT_W(","), "e", 2)), kNull);
  EXPECT_EQ(taken(widestr_nousar_extrae_token(1, ZT_W("a"), nullptr, "e", 3)), kNull);
  EXPECT_EQ(taken(widestr_fun_extrae_token(0, ZT_W("a"), ZT_W(","))), "a");
  expect_reports({caller_report("numCampo > 0", kWideSrc, "e", 1),
                  caller_report("(CamposStr) != NULL", kWideSrc, "e", 2),
                  caller_report("(seps) != NULL", kWideSrc, "e", 3),
                  caller_report("numCampo > 0", kWideSrc, kWidestr,
                                forwarder_line(kWideSrc, "widestr_fun_extrae_token"))});
}

TEST_F(Tokens, TwoThreadsScanDifferentTextsAtOnce) {
  // Each byte scan keeps its position in the wrapper's per-thread state:
  // scans running at once on other threads never move it.
  std::atomic<int> wrong{0};
  const auto scan = [&wrong](const std::string &prefijo) {
    // Long scans, so that the two threads' scans overlap.
    std::string campos;
    for (int i = 1; i <= 1000; ++i) campos += prefijo + std::to_string(i) + ";;";
    for (int vuelta = 0; vuelta < 1000; ++vuelta) {
      const uint16_t n = static_cast<uint16_t>(501 + vuelta % 500);
      char *token = cad_extrae_token(n, campos.c_str(), ";");
      if (!token || prefijo + std::to_string(n) != token) ++wrong;
      zetostr_destruye(&token);
    }
  };
  std::thread a(scan, "uno");
  std::thread b(scan, "dos");
  a.join();
  b.join();
  EXPECT_EQ(wrong.load(), 0);
  expect_no_reports();
}

struct SubstitutionCase {
  const char *texto;
  const char *parametros;
  const char *resultado;
  std::vector<Expected> reports;
};

TEST_F(Tokens, ParameterSubstitution) {
  const Expected blank = byte_report("len > 0", kZetostr, kWords);
  const auto past = [](const char *parametros) {
    return message_report("parametro < num_de_parametros", kZetostr, kByteSrc, parametros);
  };
  const Expected not_digit = byte_report("ztstdc_isdigit(car_param)!=0", kZetostr, kByteSrc);
  const SubstitutionCase cases[] = {
      {"Falta %1 en %2", "fichero   linea", "Falta fichero en linea", {}},
      {"%2-%1-%2", "a b", "b-a-b", {}},
      {"%1 %3 %2", "  uno dos\ttres cuatro ", "uno cuatro dos\ttres", {}},
      {"%9%1", "1 2 3 4 5 6 7 8 9 10", "91", {}},
      {"%12", "a", "a2", {}},
      {"%10", "a", "a0", {}},
      {"sin nada", "", "sin nada", {}},
      {"", "", "", {}},
      // The walk goes on at the second character of what was put in.
      {"%1", "x%2 y", "xy", {}},
      {"%1", "%2 y", "%2", {}},
      {"%12", "ab% c", "abc", {}},
      {"[%1]", "", "[]", {blank}},
      {"[%1]", "   ", "[]", {blank}},
      {"%1%1", "", "%1", {blank}},
      // An empty parameter put in at the very end ends the walk there.
      {"a%1", "", "a", {blank}},
      {"%1", "", "", {blank}},
      // A faulty placeholder ends the walk: the rest stays as it was.
      {"%0", "a", "%0", {byte_report("parametro >=1", kZetostr, kByteSrc)}},
      {"a%", "x", "a%", {byte_report("car_param != '\\0'", kZetostr, kByteSrc)}},
      {"%x", "a", "%x", {not_digit}},
      {"%!b", "a", "%!b", {not_digit, byte_report("car_param >= '0'", kZetostr, kByteSrc)}},
      {"%\xC3\xA9", "a", "%\xC3\xA9", {not_digit}},
      {"%2", "a", "%2", {past("a")}},
      {"%1 %5 %2", "a b", "a %5 %2", {past("a b")}},
      {"%1 %%", "a", "a %%", {not_digit, byte_report("car_param >= '0'", kZetostr, kByteSrc)}},
  };
  for (const SubstitutionCase &k : cases) {
    SCOPED_TRACE(std::string("[") + k.texto + "] [" + k.parametros + "]");
    const std::string texto = ansi(k.texto);
    MemoryLog log;
    char *resultado = cad_sustituye_parametros(texto.c_str(), ansi(k.parametros).c_str());
    // The result's block is exactly its length + 1.
    const size_t bloque = log.ops.back().second;
    EXPECT_EQ(bloque, std::string(resultado).size() + 1);
    EXPECT_EQ(taken(resultado), k.resultado);
    expect_reports(k.reports);
  }
}

TEST_F(Tokens, ALongParameterTextIsReportedAndStillRead) {
  const std::string largo(1000, 'p');
  EXPECT_EQ(taken(cad_sustituye_parametros("[%2]", (" " + largo + " q").c_str())), "[q]");
  expect_reports({byte_report("len < 1000", kZetostr, kWords)});
}

TEST_F(Tokens, SubstitutionWithNullArguments) {
  EXPECT_EQ(taken(cad_sustituye_parametros(nullptr, "a")), kNull);
  EXPECT_EQ(taken(cad_sustituye_parametros("%1", nullptr)), kNull);
  EXPECT_EQ(taken(cad_sustituye_parametros("a", nullptr)), kNull);
  expect_reports({byte_report("cadena_con_porcentaje", kZetostr, kByteSrc),
                  byte_report("parametros", kZetostr, kByteSrc),
                  byte_report("parametros", kZetostr, kByteSrc)});
}

TEST_F(Tokens, ASubstitutionStaysShorterThanSixtyFourKibiCharacters) {
  const Expected bound = byte_report("longitud <= UINT16_MAX", kZetostr, kByteSrc);
  // A parameter that names itself from its second character on: the walk
  // grows the text by one each time, up to the bound, and stops there.
  std::string hecho = taken(cad_sustituye_parametros("%1", "x%1"));
  EXPECT_EQ(hecho, std::string(65533, 'x') + "%1");
  // Through another parameter, likewise.
  hecho = taken(cad_sustituye_parametros("%1", "ab%2 c%1"));
  // Lengths 4, 5, 7, 8, ...: the next step from 65,534 would pass the bound.
  EXPECT_EQ(hecho.size(), 65534u);
  EXPECT_EQ(hecho.substr(0, 6), "abcabc");
  expect_reports({bound, bound});

  // Growing to 65,535 characters is allowed; one more is not.
  const std::string texto = "%1" + std::string(65532, 'a');
  EXPECT_EQ(taken(cad_sustituye_parametros(texto.c_str(), "xyz")).size(), 65535u);
  expect_no_reports();
  EXPECT_EQ(taken(cad_sustituye_parametros(texto.c_str(), "wxyz")), texto);
  expect_reports({bound});

  // A text that is too long from the start is copied as it is.
  const std::string largo = std::string(65536, 'a') + "%1";
  EXPECT_EQ(taken(cad_sustituye_parametros(largo.c_str(), "x")), largo);
  expect_reports({bound});
  // Without a placeholder it is no walk, and no fault.
  const std::string sin = std::string(70000, 'a');
  EXPECT_EQ(taken(cad_sustituye_parametros(sin.c_str(), "")), sin);
  expect_no_reports();
}

}  // namespace
}  // namespace zt::test
