/*
 * Keeps the setting in one atomic shared by both entries.
 */
#include "textomsg.h"

#include <atomic>

namespace {
std::atomic<int16_t> con_id_actual{0};
}

extern "C" {
int16_t msgids_textos_con_id(void) { return con_id_actual.load(std::memory_order_relaxed); }
void msgids_pon_textos_con_id(int16_t con_id) {
  // Relaxed order suffices: the value publishes no other data.
  con_id_actual.store(con_id, std::memory_order_relaxed);
}
}
