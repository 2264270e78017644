// The internal-error service on its own: the line its default receiver
// writes for each entry, and a receiver installed and taken away again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wide.h"
#include "ztassert.h"

namespace {

// A Windows DLL writes through the stderr of its own C runtime, which the
// test's capture does not reach.
#if defined(_WIN32)
constexpr bool kCapturable = false;
#else
constexpr bool kCapturable = true;
#endif

// What the default receiver writes to stderr for the reports `hacer` makes.
template <class F>
std::string default_lines(F hacer) {
  if (!kCapturable) {
    hacer();
    return "";
  }
  ::testing::internal::CaptureStderr();
  hacer();
  return ::testing::internal::GetCapturedStderr();
}

TEST(Ztassert, TheDefaultReceiverWritesOneLinePerReport) {
  if (!kCapturable) GTEST_SKIP() << "the service's stderr is its own C runtime's";
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {default_lines([] { error_interno("(cadena) != NULL", "zetostr (ZETOSTR.DLL)", 21, 0); }),
       "ztassert: zetostr (ZETOSTR.DLL):21: failed check (cadena) != NULL\n"},
      // A byte message goes in brackets; a null one adds nothing.
      {default_lines([] { error_interno_msg("a != NULL", "m", 3, "texto \xC3\xB1", 0); }),
       "ztassert: m:3: failed check a != NULL [texto \xC3\xB1]\n"},
      {default_lines([] { error_interno_msg("a != NULL", "m", 3, nullptr, 0); }),
       "ztassert: m:3: failed check a != NULL\n"},
      // A wide expression and message are written in UTF-8, the message
      // (the caller's location text) after a space.
      {default_lines([] {
         error_interno_msg_u(ZT_W("(cadena) != NULL"), "widestr (ZETOSTR.DLL)", 7,
                             ZT_W("(ejemplo, 120)\na\u00F1o"), 0);
       }),
       "ztassert: widestr (ZETOSTR.DLL):7: failed check (cadena) != NULL (ejemplo, "
       "120)\na\xC3\xB1o\n"},
      // A lone surrogate is written as U+FFFD.
      {default_lines([] {
         const zt_wchar solo[] = {'a', 0xD800, 'b', 0xDC00, 0};
         error_interno_msg_u(solo, "m", 7, nullptr, 0);
       }),
       "ztassert: m:7: failed check a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\n"},
      {default_lines(
           [] { error_interno_msg_u(ZT_W("x"), "widestr (ZETOSTR.DLL)", 7, nullptr, 0); }),
       "ztassert: widestr (ZETOSTR.DLL):7: failed check x\n"},
      {default_lines(
           [] { error_interno_default_error(nullptr, nullptr, "zetostr (ZETOSTR.DLL)", 9, 0); }),
       "ztassert: zetostr (ZETOSTR.DLL):9: unexpected value\n"},
      // Null texts are written as such, never read.
      {default_lines([] { error_interno(nullptr, nullptr, -1, 0); }),
       "ztassert: (null):-1: failed check \n"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.got, c.want);
}

struct Received {
  std::vector<ztassert_entrada> entradas;
  std::vector<int32_t> lineas;
  static void receive(const ztassert_informe *informe, void *contexto) {
    auto *r = static_cast<Received *>(contexto);
    r->entradas.push_back(informe->entrada);
    r->lineas.push_back(informe->linea);
  }
};

TEST(Ztassert, AnInstalledReceiverGetsEveryReportUntilTakenAway) {
  Received r;
  ztassert_pon_receptor(&Received::receive, &r);
  const std::string written = default_lines([] {
    error_interno("e", "m", 1, 0);
    error_interno_msg("e", "m", 2, "x", 0);
    error_interno_msg_u(ZT_W("e"), "m", 3, ZT_W("x"), 0);
    error_interno_default_error(nullptr, nullptr, "m", 4, 0);
  });
  ztassert_pon_receptor(nullptr, nullptr);
  EXPECT_EQ(written, "");
  EXPECT_EQ(r.entradas, (std::vector<ztassert_entrada>{
                            ZTASSERT_ERROR_INTERNO, ZTASSERT_ERROR_INTERNO_MSG,
                            ZTASSERT_ERROR_INTERNO_MSG_U, ZTASSERT_ERROR_INTERNO_DEFAULT_ERROR}));
  EXPECT_EQ(r.lineas, (std::vector<int32_t>{1, 2, 3, 4}));
  // Taken away: the default line again, and nothing more for the receiver.
  const std::string again = default_lines([] { error_interno("e", "m", 5, 0); });
  if (kCapturable) {
    EXPECT_EQ(again, "ztassert: m:5: failed check e\n");
  }
  EXPECT_EQ(r.lineas.size(), 4u);
}

}  // namespace
