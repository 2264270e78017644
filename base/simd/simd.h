// What the vector code of the library stands on: the instruction sets the
// processor runs (read once), the choice of a kernel set by them, the page
// arithmetic that keeps whole-vector reads from faulting, and the one mark
// for functions whose reads run past a text's terminator.
//
// A kernel family gives one set of function pointers per level it has
// vectors for; a `Table` fills the levels it lacks with the set below and
// hands out the set of the active level. The active level is the widest the
// processor runs, unless a test has lowered the ceiling to run a narrower
// form on the same machine.
#ifndef ZT_SIMD_H
#define ZT_SIMD_H

#include <atomic>
#include <cstddef>
#include <cstdint>

// A function whose vector loads may take in bytes past a text's terminator:
// whole vectors that stay within the page of the units they need, so the
// loads cannot fault where a unit-by-unit read would not, and the extra
// bytes are never used. AddressSanitizer would report them as overflows and
// ThreadSanitizer as accesses to a neighbouring block that another thread
// owns, so neither instruments such a function. Functions it calls need the
// mark too, unless they read nothing past the end.
#define ZT_READS_PAST_END __attribute__((no_sanitize_address, no_sanitize("thread")))

// The instruction sets of the vector kernels, as target attributes: a
// kernel is compiled for its own set and no other code of the library is,
// so the processor check runs before any kernel is called.
#define ZT_TARGET_SSSE3 __attribute__((target("ssse3")))
#define ZT_TARGET_AVX2 __attribute__((target("avx2")))
#define ZT_TARGET_AVX512 __attribute__((target("avx512f,avx512bw")))
#define ZT_TARGET_AVX512_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace zt::simd {

// Instruction-set levels, each including every one before it: SSSE3, AVX2
// (with the system saving its registers), AVX-512 F and BW, and AVX-512's
// byte permutes (VBMI).
enum class Level { kScalar, kSsse3, kAvx2, kAvx512, kAvx512Vbmi };
inline constexpr int kLevels = 5;
inline constexpr Level kWidest = Level::kAvx512Vbmi;

// The widest level this processor and its system run, read once.
Level best();
// Whether kernels of `level` may run here.
inline bool supported(Level level) { return level <= best(); }

namespace detail {
// The active level, or -1 until it is first asked for.
extern std::atomic<int> active_level;
Level first_active();
}  // namespace detail

// The level kernels are chosen at: best(), or the ceiling if it is lower.
// Asked for on every call of a kernel, so it is one load.
inline Level active() {
  const int level = detail::active_level.load(std::memory_order_relaxed);
  return level >= 0 ? static_cast<Level>(level) : detail::first_active();
}
// Sets the ceiling (at first, none). The tests lower it to run every form
// on one machine; it is to be changed while no other thread runs a kernel.
void limit(Level ceiling);

// One kernel set per level: a level given no set of its own takes the set
// of the level below (the scalar set is always given).
template <class Set>
class Table {
 public:
  constexpr Table(const Set &scalar, const Set *ssse3, const Set *avx2, const Set *avx512,
                  const Set *avx512_vbmi)
      : sets_{&scalar, ssse3, avx2, avx512, avx512_vbmi} {
    for (int level = 1; level < kLevels; ++level)
      if (!sets_[level]) sets_[level] = sets_[level - 1];
  }
  const Set &at(Level level) const { return *sets_[static_cast<int>(level)]; }
  const Set &operator()() const { return at(active()); }

 private:
  const Set *sets_[kLevels];
};

// Vector loads are kept from faulting by page arithmetic: an aligned load
// never crosses a page, and an unaligned one is made only where it stays
// within its page or the text is known to run on into the next.
inline constexpr uintptr_t kPage = 4096;

inline uintptr_t address(const void *p) { return reinterpret_cast<uintptr_t>(p); }

// Whether `bytes` bytes read from p could reach into the next page.
inline bool near_page_end(const void *p, uintptr_t bytes) {
  return (address(p) & (kPage - 1)) > kPage - bytes;
}

// The start of the `bytes`-aligned block holding p (bytes a power of two
// that divides the page).
template <uintptr_t bytes>
inline const char *block_of(const void *p) {
  static_assert((bytes & (bytes - 1)) == 0 && kPage % bytes == 0);
  return reinterpret_cast<const char *>(address(p) & ~(bytes - 1));
}

}  // namespace zt::simd

#endif
