/*
 * Keeps one process-wide language code in a relaxed atomic, which orders no other memory.
 */
#include "zetomsgs.h"

#include <atomic>

namespace {
std::atomic<int32_t> idioma_actual{0};
}

extern "C" {
int32_t msidioma_dame_idioma(void) { return idioma_actual.load(std::memory_order_relaxed); }
void msidioma_pon_idioma(int32_t idioma) { idioma_actual.store(idioma, std::memory_order_relaxed); }
}
