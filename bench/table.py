#!/usr/bin/env python3
"""Joins the benchmark programs' JSON results into one table.

Usage: table.py [--record FILE | --compare FILE] GOALS RESULT.json...
       table.py [--record FILE | --compare FILE] --sweep SWEEP.json...
                [--entries ENTRIES]
       (the sweep's table, from its run and any later samples of the same
       run's scale; ENTRIES, the front end's names one a line, lists the
       entries it leaves out)

Each case runs as "<case>/ours/<size>" and "<case>/peer/<size>"; a row
shows both times, their ratio, the case's goal from GOALS and the verdict,
and for a 16 MiB row the linearity time(16 MiB) / time(1 MiB) of ours
(with the peer's own figure beside it). Where a case ran more than once,
each time is the median of its runs.
Exits 1 when a judged row misses its goal, or a case has no goal (the
memory hierarchy's own figures, memoria_referencia*, are not cases).

--record FILE prints the table and writes this run into FILE (the recorded
baseline, bench/baseline.json), beside what it holds of other rows: each
row's best time of ours and of the peer, with the memcpy and strlen of the
row's size in the same run (the best of every sample of them the results
hold), and the processor's vector level and core
count. --compare FILE prints, instead of the table, every row slower than
its recorded time by more than 1.3x once scaled by memcpy at the row's own
size (now against then), unless by less than the timer can tell (50 ns),
and exits 1 when it names any; --named OUT after it writes their cases into
OUT, one a line."""
import json
import statistics
import sys

MIB = 1 << 20
REFERENCE = 'memoria_referencia'  # prefix of the memory hierarchy's own figures
# memcpy (ours) and strlen (the peer) at the sizes the rows run at: the scale
# of a recorded baseline.
SCALE = 'memoria_referencia_copia'
# How much slower than its recorded time, scaled, a row may run; and a
# difference too small to tell from the timer's own (each call of the sweep
# is timed alone, between two reads of the clock).
TOLERANCE = 1.3
UNSEEN_NS = 50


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


def read_times(paths, pick=statistics.median):
    """The median time (or what `pick` takes) of each (case, side, size)
    over its repetitions (one run disturbed by the rest of the machine does
    not decide a verdict), the (case, size) pairs in the order run, and
    each case's label."""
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
    times = {key: pick(figures) for key, figures in runs.items()}
    return times, order, labels


def print_rows(rows):
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for r in rows:
        print('  '.join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


SWEEP_SIZES = (4096, 65536, 1 << 20, 1 << 24)


def sweep(paths, entries_path=None):
    """The sweep's table: one row per entry, its time at each size, the
    worst growth of ours per 16x step, the worst ratio to the peer and the
    verdict against the row's goal (1.5 unless the interface forces more,
    then with the reason)."""
    times, order, labels = read_times(paths)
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


def read_machine(paths):
    """The vector level and core count the benchmark programs name in their
    results' context."""
    for path in paths:
        try:
            with open(path) as f:
                context = json.load(f).get('context', {})
        except (OSError, ValueError):
            continue
        if 'zt_vector_level' in context:
            return {'vector_level': context['zt_vector_level'],
                    'cores': int(context['zt_cores'])}
    return {}


def nearest(sizes, n):
    """The size of `sizes` closest to n by ratio."""
    return min(sizes, key=lambda s: max(s, n) / min(s, n))


def best_rows(paths):
    """This run's rows: (case, size) -> the best time of ours and of the
    peer over the repetitions, with memcpy and strlen at the nearest size
    of the same run (the best of every sample of them)."""
    times, order, _ = read_times(paths, pick=min)
    scale_sizes = [n for case, n in order if case == SCALE]
    if not scale_sizes:
        sys.exit(f'table.py: the results hold no {SCALE} figures to scale by')
    rows = {}
    for case, size in order:
        ours = times.get((case, 'ours', size))
        peer = times.get((case, 'peer', size))
        if case.startswith(REFERENCE) or ours is None or peer is None:
            continue
        at = nearest(scale_sizes, size)
        rows[(case, size)] = {'ours': ours, 'peer': peer, 'memcpy': times[(SCALE, 'ours', at)],
                              'strlen': times[(SCALE, 'peer', at)]}
    return rows


def record(path, kind, paths):
    """Writes this run's rows into the baseline at `path`, under `kind`
    (the sweep or the cases), keeping the rows of it that this run did not
    time (each row carries the memcpy of its own run)."""
    try:
        with open(path) as f:
            baseline = json.load(f)
    except FileNotFoundError:
        baseline = {}
    baseline['machine'] = read_machine(paths)
    section = baseline.setdefault(kind, {})
    rows = best_rows(paths)
    for (case, size), figures in rows.items():
        section.setdefault(case, {})[str(size)] = {k: float(f'{v:.4g}')
                                                  for k, v in figures.items()}
    with open(path, 'w') as f:
        json.dump(baseline, f, indent=1, sort_keys=True)
        f.write('\n')
    print(f'\n{len(rows)} row(s) recorded into {path}')


def compare(path, kind, paths, named_path=None):
    """Names every row of this run slower than its recorded time by more
    than TOLERANCE (and by more than UNSEEN_NS), once the recorded time is
    scaled by memcpy at the row's size now against then; writes their
    cases, one a line, into `named_path` if given. Returns 1 when it names
    any."""
    with open(path) as f:
        baseline = json.load(f)
    recorded = baseline.get(kind, {})
    then, now = baseline.get('machine', {}), read_machine(paths)
    print(f'recorded on: {then.get("vector_level", "?")}, {then.get("cores", "?")} cores; '
          f'this run: {now.get("vector_level", "?")}, {now.get("cores", "?")} cores')
    if then and now and then != now:
        print('(another machine: the times compare only through the scale of memcpy)')
    header = ('row', 'size', 'recorded', 'now', 'memcpy then -> now', 'scaled')
    slower, unrecorded, compared, named = [], [], 0, []
    for (case, size), figures in best_rows(paths).items():
        old = recorded.get(case, {}).get(str(size))
        if old is None:
            unrecorded.append(f'{case} {size_text(size)}')
            continue
        compared += 1
        expected = old['ours'] * figures['memcpy'] / old['memcpy']
        factor = figures['ours'] / expected
        if factor > TOLERANCE and figures['ours'] - expected > UNSEEN_NS:
            if case not in named:
                named.append(case)
            slower.append((case, size_text(size), time_text(old['ours']),
                           time_text(figures['ours']),
                           f'{time_text(old["memcpy"])} -> {time_text(figures["memcpy"])}',
                           f'{factor:.2f}x'))
    if named_path:
        with open(named_path, 'w') as f:
            f.writelines(case + '\n' for case in named)
    if slower:
        print()
        print_rows([header] + slower)
    if unrecorded:
        print(f'\nnot in the record ({len(unrecorded)}): ' + ', '.join(unrecorded))
    print(f'\n{len(slower)} of {compared} row(s) slower than recorded by more than '
          f'{TOLERANCE:g}x (scaled by memcpy at each row\'s size)' if slower else
          f'\nno row of {compared} slower than recorded by more than {TOLERANCE:g}x '
          f'(scaled by memcpy at each row\'s size; differences under {UNSEEN_NS} ns are '
          'the timer\'s)')
    return 1 if slower else 0


def table(goals_path, paths):
    """The case table (see the top of this file); returns 1 when a judged
    figure misses its goal."""
    goals = read_goals(goals_path)
    times, order, _ = read_times(paths)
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


def main():
    args = sys.argv[1:]
    baseline = None
    named_path = None
    if args[0] in ('--record', '--compare'):
        baseline = (args[0], args[1])
        args = args[2:]
    if args[0] == '--named':
        named_path = args[1]
        args = args[2:]
    kind = 'sweep' if args[0] == '--sweep' else 'cases'
    entries_path = None
    if '--entries' in args:
        at = args.index('--entries')
        entries_path = args[at + 1]
        args = args[:at] + args[at + 2:]
    results = args[1:]
    if baseline and baseline[0] == '--compare':
        return compare(baseline[1], kind, results, named_path)
    status = sweep(results, entries_path) if kind == 'sweep' else table(args[0], results)
    if baseline:
        record(baseline[1], kind, results)
    return status


if __name__ == '__main__':
    sys.exit(main())
