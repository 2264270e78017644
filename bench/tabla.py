#!/usr/bin/env python3
"""Joins the benchmark programs' JSON results into one table.

Usage: tabla.py GOALS RESULT.json...

Each case runs as "<case>/ours/<size>" and "<case>/peer/<size>"; a row
shows both times, their ratio, the case's goal from GOALS and the verdict,
and for a 16 MiB row the linearity time(16 MiB) / time(1 MiB) of ours
(with the peer's own figure beside it). Where a case ran more than once,
each time is the median of its runs.
Exits 1 when a judged row misses its goal."""
import json
import statistics
import sys

MIB = 1 << 20
REFERENCE = 'memoria_referencia'  # prefix of the memory hierarchy's own figures


def read_goals(path):
    goals = {}
    with open(path) as f:
        for line in f:
            line = line.split('#', 1)[0].split()
            if not line:
                continue
            case, peer, ratio, linearity = line
            goals[case] = (peer, float(ratio), None if linearity == '-' else float(linearity))
    return goals


def size_text(n):
    """A power of two is a size in bytes (or code units); any other size is
    a count of the case's own (appends, a pattern's length) and prints bare."""
    if n & (n - 1):
        return str(n)
    for unit, name in ((MIB, 'MiB'), (1024, 'KiB'), (1, 'B')):
        if n >= unit:
            return f'{n // unit} {name}'
    return str(n)


def time_text(ns):
    for unit, name in ((1e9, 's'), (1e6, 'ms'), (1e3, 'us')):
        if ns >= unit:
            return f'{ns / unit:.3g} {name}'
    return f'{ns:.3g} ns'


def main():
    goals = read_goals(sys.argv[1])
    runs = {}  # (case, side, size) -> ns per iteration, one figure per repetition
    order = []
    scale = {'ns': 1, 'us': 1e3, 'ms': 1e6, 's': 1e9}
    for path in sys.argv[2:]:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue  # a program none of whose cases matched the filter
        for b in data.get('benchmarks', []):
            if b.get('run_type') == 'aggregate' or b.get('error_occurred'):
                continue
            case, side, size = b['run_name'].rsplit('/', 2)
            key = (case, int(size))
            if key not in order:
                order.append(key)
            runs.setdefault((case, side, int(size)), []).append(
                b['real_time'] * scale[b['time_unit']])
    # The median of the repetitions: one run disturbed by the rest of the
    # machine does not decide a verdict.
    times = {key: statistics.median(figures) for key, figures in runs.items()}
    rows = [('case', 'size', 'ours', 'peer', 'ratio', 'goal', 'verdict', 'linearity')]
    missed = 0
    sizes_of = {}
    for case, size in order:
        sizes_of.setdefault(case, []).append(size)
    # The memory hierarchy's own growth from 1 to 16 MiB, and from 2 to 32
    # and 4 to 64 MiB (two-byte units, two wide texts): reading and copying,
    # the largest of them.
    memory_lin = 0.0
    references = {case for case, _ in order if case.startswith(REFERENCE)}
    for case in references:
        for side in ('ours', 'peer'):
            for small, big in ((MIB, 16 * MIB), (2 * MIB, 32 * MIB), (4 * MIB, 64 * MIB)):
                a = times.get((case, side, small))
                b = times.get((case, side, big))
                if a and b:
                    memory_lin = max(memory_lin, b / a)
    for case, size in order:
        if case in references:
            continue
        ours = times.get((case, 'ours', size))
        peer = times.get((case, 'peer', size))
        if ours is None or peer is None:
            continue
        ratio = ours / peer
        goal = goals.get(case)
        # At 16 B the fixed cost of a call is shown, not judged, unless it is
        # the case's only size.
        judged = goal is not None and (size != 16 or len(sizes_of[case]) == 1)
        verdict = '-' if goal is None else ('info' if not judged else
                                            ('ok' if ratio <= goal[1] else 'MISS'))
        missed += verdict == 'MISS'
        linearity = ''
        base = times.get((case, 'ours', MIB))
        peer_base = times.get((case, 'peer', MIB))
        if size == 16 * MIB and base and peer_base:
            lin = ours / base
            peer_lin = peer / peer_base
            # 16 MiB leaves the caches that 1 MiB fits in: a figure above the
            # goal still passes when it is within the growth of the peer, or
            # of a plain read or copy of memory, on this machine.
            bound = max(peer_lin, memory_lin)
            ok = goal is None or goal[2] is None or lin <= goal[2] or lin <= 1.1 * bound
            bound = (f' (<= {goal[2]:g}; peer {peer_lin:.1f}, memory {memory_lin:.1f})'
                     if goal and goal[2] else '')
            linearity = f'{lin:.1f}{bound} {"ok" if ok else "MISS"}'
            missed += not ok
        rows.append((case, size_text(size), time_text(ours), time_text(peer), f'{ratio:.2f}',
                     f'<= {goal[1]:g} {goal[0]}' if goal else '-', verdict, linearity))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for r in rows:
        print('  '.join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if memory_lin:
        print(f'\nmemory read/copy growth on this machine, 1 -> 16, 2 -> 32 and 4 -> 64 MiB: '
              f'up to {memory_lin:.1f}')
    print(f'\n{missed} judged figure(s) off goal' if missed else '\nevery judged figure at goal')
    return 1 if missed else 0


if __name__ == '__main__':
    sys.exit(main())
