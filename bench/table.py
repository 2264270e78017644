#!/usr/bin/env python3
"""Joins the benchmark programs' JSON results into one table.

Usage: table.py GOALS RESULT.json...
       table.py --sweep SWEEP.json [ENTRIES]   (the sweep's table; ENTRIES,
       the front end's names one a line, lists the entries it leaves out)

Each case runs as "<case>/ours/<size>" and "<case>/peer/<size>"; a row
shows both times, their ratio, the case's goal from GOALS and the verdict,
and for a 16 MiB row the linearity time(16 MiB) / time(1 MiB) of ours
(with the peer's own figure beside it). Where a case ran more than once,
each time is the median of its runs.
Exits 1 when a judged row misses its goal, or a case has no goal (the
memory hierarchy's own figures, memoria_referencia*, are not cases)."""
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


def read_times(paths):
    """The median time of each (case, side, size) over its repetitions (one
    run disturbed by the rest of the machine does not decide a verdict),
    the (case, size) pairs in the order run, and each case's label."""
    runs = {}  # (case, side, size) -> ns per iteration, one figure per repetition
    order = []
    labels = {}
    scale = {'ns': 1, 'us': 1e3, 'ms': 1e6, 's': 1e9}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue  # a program none of whose cases matched the filter
        for b in data.get('benchmarks', []):
            if b.get('run_type') == 'aggregate' or b.get('error_occurred'):
                continue
            # The run's name, without what a fixed count of iterations or
            # its own timing add to it.
            name = '/'.join(p for p in b['run_name'].split('/')
                            if p != 'manual_time' and not p.startswith('iterations:'))
            case, side, size = name.rsplit('/', 2)
            key = (case, int(size))
            if key not in order:
                order.append(key)
            if b.get('label'):
                labels[case] = b['label']
            runs.setdefault((case, side, int(size)), []).append(
                b['real_time'] * scale[b['time_unit']])
    times = {key: statistics.median(figures) for key, figures in runs.items()}
    return times, order, labels


def print_rows(rows):
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for r in rows:
        print('  '.join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


SWEEP_SIZES = (4096, 65536, 1 << 20, 1 << 24)


def sweep(path, entries_path=None):
    """The sweep's table: one row per entry, its time at each size, the
    worst growth of ours per 16x step, the worst ratio to the peer and the
    verdict against the row's goal (1.5 unless the interface forces more,
    then with the reason)."""
    times, order, labels = read_times([path])
    sizes_of = {}
    for case, size in order:
        if not case.startswith(REFERENCE):
            sizes_of.setdefault(case, []).append(size)
    rows = [('entry',) + tuple(size_text(n) for n in SWEEP_SIZES) +
            ('growth', 'ratio', 'goal', 'verdict')]
    missed = forced = 0
    for case, sizes in sizes_of.items():
        peer_name, goal, why = labels.get(case, '-|1.5|').split('|', 2)
        goal = float(goal)
        ours = [times.get((case, 'ours', n)) for n in sizes]
        peer = [times.get((case, 'peer', n)) for n in sizes]
        if None in ours or None in peer:
            continue
        cells = [''] * len(SWEEP_SIZES)
        for column, (n, t) in enumerate(zip(sizes, ours)):
            # A row capped below the sweep's sizes fills the first columns,
            # each time with its size.
            cells[column] = time_text(t) + ('' if n == SWEEP_SIZES[column] else f' @{n}')
        growth = max((b / a for a, b in zip(ours, ours[1:])), default=None)
        ratios = [o / p for o, p in zip(ours, peer)]
        worst = max(ratios)
        # Over the goal where the row's line names the work the interface
        # forces is shown as such, apart from the misses.
        verdict = 'ok' if worst <= goal else 'forced' if why else 'MISS'
        missed += verdict == 'MISS'
        forced += verdict == 'forced'
        goal_text = f'<= {goal:g} {peer_name}' + (f' (forced: {why})' if why else '')
        rows.append((case,) + tuple(cells) +
                    ('-' if growth is None else f'{growth:.1f}', f'{worst:.2f}', goal_text,
                     verdict))
    print_rows(rows)
    print('\n@n: a row capped below the sweep\'s sizes, at n characters; growth: the worst '
          'time(16n) / time(n) of ours; ratio: the worst over the sizes')
    if entries_path:
        swept = {name for case in sizes_of for name in case.split('@')[0].split('+')}
        with open(entries_path) as f:
            entries = [line.split()[0] for line in f if line.strip()]
        # A caller-location form runs the code of its widestr_fun_ twin.
        left = [e for e in entries if e not in swept and
                e.replace('widestr_nousar_', 'widestr_fun_', 1) not in swept]
        if left:
            print(f'\nnot swept ({len(left)}): ' + ' '.join(left))
            missed += len(left)
    if forced:
        print(f'\n{forced} row(s) over the goal by the work their goal line says the '
              'interface forces')
    print(f'\n{missed} row(s) off goal' if missed else '\nevery other row at goal')
    return 1 if missed else 0


def main():
    if sys.argv[1] == '--sweep':
        return sweep(*sys.argv[2:4])
    goals = read_goals(sys.argv[1])
    times, order, _ = read_times(sys.argv[2:])
    rows = [('case', 'size', 'ours', 'peer', 'ratio', 'goal', 'verdict', 'linearity')]
    missed = 0
    ungoaled = []  # the cases with no line in GOALS: unjudged, so failing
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
        verdict = 'NO GOAL' if goal is None else ('info' if not judged else
                                                  ('ok' if ratio <= goal[1] else 'MISS'))
        missed += verdict == 'MISS'
        if goal is None and case not in ungoaled:
            ungoaled.append(case)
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
    print_rows(rows)
    if memory_lin:
        print(f'\nmemory read/copy growth on this machine, 1 -> 16, 2 -> 32 and 4 -> 64 MiB: '
              f'up to {memory_lin:.1f}')
    if ungoaled:
        print(f'\nno line in {sys.argv[1]} for: ' + ' '.join(ungoaled))
    print(f'\n{missed} judged figure(s) off goal' if missed else '\nevery judged figure at goal')
    return 1 if missed or ungoaled else 0


if __name__ == '__main__':
    sys.exit(main())
