// The Wine flag: the host's statement that the process runs under Wine.
// It is recorded and never read, so its value changes no result.
#include <atomic>

#include "widestr.h"

namespace {
std::atomic<zt_bool> estamos_en_wine{0};
}

extern "C" void widestr_set_estamos_en_wine(zt_bool valor) {
  estamos_en_wine.store(valor, std::memory_order_relaxed);
}
