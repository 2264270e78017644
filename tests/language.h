// A fixture for the conversions that ask the language service: each test
// sets the current language code it needs, and the code goes back to 0
// (the service's own start value) after the test. Also a scoped user locale,
// which the linguistic casing reads from the environment.
#ifndef ZT_TESTS_LANGUAGE_H
#define ZT_TESTS_LANGUAGE_H

#include <cstdlib>
#include <optional>
#include <string>

#include "fixture.h"
#include "process.h"
#include "zetomsgs.h"

#if defined(_WIN32)
// The environment calls of the Windows runtime, under the POSIX names.
inline int setenv(const char *nombre, const char *valor, int) { return _putenv_s(nombre, valor); }
inline int unsetenv(const char *nombre) { return _putenv_s(nombre, ""); }
#endif

namespace zt::test {

class ConIdioma : public ZtTest {
 protected:
  void idioma(int32_t codigo) { msidioma_pon_idioma(codigo); }
  void TearDown() override {
    msidioma_pon_idioma(0);
    ZtTest::TearDown();
  }
};

// Sets LC_ALL for its lifetime, then restores what was there. On Windows the
// user's locale is the system's setting, which the environment does not
// change once the process runs: `vigente()` says whether the locale the
// test asks for is the one in effect (the Windows test run starts the
// processes of such tests under each locale they need).
class LocaleDeUsuario {
 public:
  explicit LocaleDeUsuario(const char *nombre) {
    if (const char *v = std::getenv("LC_ALL")) antes_ = v;
    setenv("LC_ALL", nombre, 1);
    vigente_ = user_locale_is(nombre);
  }
  ~LocaleDeUsuario() {
    if (antes_)
      setenv("LC_ALL", antes_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  bool vigente() const { return vigente_; }
  LocaleDeUsuario(const LocaleDeUsuario &) = delete;
  LocaleDeUsuario &operator=(const LocaleDeUsuario &) = delete;

 private:
  std::optional<std::string> antes_;
  bool vigente_;
};

}  // namespace zt::test

#endif
