/* zetomem: the suite's memory service. Every block the library allocates,
 * grows or releases goes through these entries. The service never hands out
 * a null block: when memory runs out it says what was asked and aborts (a
 * host may be told first, see zetomem_pon_rechazo). It
 * keeps account of the live blocks so that hosts and tests can check that
 * everything handed out came back. Each block carries a small header of the
 * service just before it, which is how the service tells its own live
 * blocks from any other pointer; the accounting takes no lock. Small
 * blocks (up to 64 bytes) that a thread releases are kept, up to 16 KiB of
 * them, for that thread's next requests instead of going back to the
 * system at once, and so are up to four large blocks (from 128 KiB), at
 * most 32 MiB in all, which the system would otherwise map and fault in
 * afresh for each request; every block handed out is zero-filled all the
 * same. What a thread keeps goes back to the system when the thread ends;
 * nothing is kept in builds under AddressSanitizer, which sees every
 * release. */
#ifndef ZETOMEM_H
#define ZETOMEM_H

#include "zetostr_tipos.h"

ZT_EXTERN_C_BEGIN

/* A zero-filled block of n * tam bytes. A product that overflows, or one
 * that with the service's header would pass PTRDIFF_MAX bytes (above
 * PTRDIFF_MAX - 31), is treated as exhaustion.
 * n: the number of elements; 0 still gives a distinct, releasable block.
 * tam: the element size in bytes.
 * Returns: the block, never null; the caller releases it with
 *   zetospy_nousar_free_pp.
 * See: zetospy_nousar_realloc, zetospy_nousar_free_pp. */
ZT_EXPORT void *zetospy_nousar_calloc(size_t n, size_t tam);

/* The block (or a new one when `bloque` is null) resized to `tam` bytes,
 * its contents kept up to the smaller size. Bytes beyond the old size are
 * zero.
 * bloque: a live block of the service, or null; after the call the old
 *   pointer is no longer valid when the block moved.
 * tam: the new size in bytes; above PTRDIFF_MAX - 31 is treated as
 *   exhaustion.
 * Returns: the block, never null; the caller releases it with
 *   zetospy_nousar_free_pp.
 * See: zetospy_nousar_calloc, zetospy_nousar_free_pp. */
ZT_EXPORT void *zetospy_nousar_realloc(void *bloque, size_t tam);

/* Releases the block held by the variable at `pp` and sets the variable to
 * null. A variable holding null releases nothing. Releasing a block the
 * service did not hand out is a fault of the caller: it aborts.
 * pp: the address of the caller's variable, a `T **` for any T; a null
 *   address releases nothing.
 * tam: the element size of the contents (1, 2 or 8).
 * See: zetospy_nousar_calloc. */
ZT_EXPORT void zetospy_nousar_free_pp(void *pp, size_t tam);

/* Live blocks and their bytes at this moment. */
typedef struct {
  size_t bloques; /* blocks handed out and not yet released */
  size_t bytes;   /* the bytes asked for them, in all */
} zetomem_cuenta;
/* The account of live blocks of the whole process at this moment: compare
 * two readings to see that everything handed out between them came back.
 * Returns: the count of blocks and of their bytes. */
ZT_EXPORT zetomem_cuenta zetomem_dame_cuenta(void);

/* The operation an observer is told of. */
typedef enum {
  ZETOMEM_CALLOC,  /* zetospy_nousar_calloc */
  ZETOMEM_REALLOC, /* zetospy_nousar_realloc */
  ZETOMEM_FREE     /* zetospy_nousar_free_pp */
} zetomem_operacion;

/* Called after each operation with the resulting block (the released block
 * for ZETOMEM_FREE), the size in bytes asked for (for ZETOMEM_FREE, the
 * element size) and the context given to zetomem_pon_observador. */
typedef void (*zetomem_observador)(zetomem_operacion operacion, const void *bloque, size_t tam,
                                   void *contexto);
/* Installs the observer of every later operation, with the context it is
 * called with.
 * observador: the observer; null stops the observation.
 * contexto: passed to the observer as it is; any value, null included. */
ZT_EXPORT void zetomem_pon_observador(zetomem_observador observador, void *contexto);

/* Called when the service refuses a request (one it cannot satisfy, or of
 * more than PTRDIFF_MAX - 31 bytes), before it aborts: `peticion` names the
 * request as the service's message does, "zetospy_nousar_calloc(1, 20)" or
 * "zetospy_nousar_realloc(0x1234, 20)", and `contexto` is the one given
 * here. The handler may end the process in its own way (exit with a status
 * of its own, say); if it returns, the service prints its message and
 * aborts as it does with no handler. It must not call the service. None is
 * installed at first; null removes it. */
typedef void (*zetomem_rechazo)(const char *peticion, void *contexto);
/* Installs the handler of refused requests.
 * rechazo: the handler; null removes it.
 * contexto: passed to the handler as it is; any value, null included.
 * See: zetomem_rechazo. */
ZT_EXPORT void zetomem_pon_rechazo(zetomem_rechazo rechazo, void *contexto);

ZT_EXTERN_C_END

#endif
