// Whether this build runs under AddressSanitizer: the memory service then
// hands every release straight to it, and its tests expect the sanitizer's
// own stop where a released block is read.
#ifndef ZETOMEM_ASAN_H
#define ZETOMEM_ASAN_H

#if defined(__SANITIZE_ADDRESS__)
#define ZETOMEM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZETOMEM_ASAN 1
#endif
#endif

#if defined(ZETOMEM_ASAN)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

#endif
