// A host told of a request the memory service refuses, before the service
// ends the process.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "zetomem.h"

namespace {

// Ends the process with status 3 after naming the request on stderr.
void exit_three(const char *peticion, void *contexto) {
  std::fprintf(stderr, "host: %s %s\n", static_cast<const char *>(contexto), peticion);
  std::_Exit(3);
}

// Returns: the service then aborts as it does with no handler.
void just_note(const char *peticion, void *) { std::fprintf(stderr, "noted %s\n", peticion); }

TEST(MemoryRefusalDeathTest, TheHostsHandlerIsToldTheRequestFirst) {
  EXPECT_EXIT(
      {
        static char tag[] = "refused";
        zetomem_pon_rechazo(&exit_three, tag);
        zetospy_nousar_calloc(SIZE_MAX, 2);
      },
      ::testing::ExitedWithCode(3), "host: refused zetospy_nousar_calloc\\(");
  EXPECT_EXIT(
      {
        zetomem_pon_rechazo(&exit_three, const_cast<char *>("grow"));
        zetospy_nousar_realloc(nullptr, SIZE_MAX);
      },
      ::testing::ExitedWithCode(3), "host: grow zetospy_nousar_realloc\\(");
}

TEST(MemoryRefusalDeathTest, AHandlerThatReturnsLeavesTheAbort) {
  EXPECT_DEATH(
      {
        zetomem_pon_rechazo(&just_note, nullptr);
        zetospy_nousar_calloc(SIZE_MAX, 2);
      },
      "noted zetospy_nousar_calloc\\(");
  // Removed, the service aborts with its own message alone.
  EXPECT_DEATH(
      {
        zetomem_pon_rechazo(&just_note, nullptr);
        zetomem_pon_rechazo(nullptr, nullptr);
        zetospy_nousar_calloc(SIZE_MAX, 2);
      },
      "^zetomem: zetospy_nousar_calloc\\(");
}

}  // namespace
