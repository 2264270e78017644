#!/usr/bin/python3
"""Draws the benchmarks' picture, a report of where the library stands
against its peers, as an SVG file (scripts/bench --plot writes
build/bench/report.svg).

Usage: chart.py GOALS SWEEP.json OUT.svg RESULT.json...

One panel per subject of bench/ (the program its cases come from, as
busqueda_bench.NNN.json gives busqueda): a bar per case at each of its
sizes, its ratio time(ours) / time(peer) on a log scale, the case's goal
marked on it, the bars off goal in red with their ratio written above and
their names listed at the panel's top right. Then the sweep's ratios, a bar per entry
named under it (the byte entries and the wide ones in a panel each): the
worst ratio over the entry's sizes against the row's goal, as the sweep's
table judges it, the misses listed. Last, the sweep's time against size for
every entry, with the machine's memcpy of the same bytes beside them.
Needs Debian's python3-matplotlib."""
import math
import os
import sys

import matplotlib

matplotlib.use('svg')
import matplotlib.pyplot as plt  # noqa: E402

import table  # noqa: E402

SWEEP_MEMCPY = 'memoria_referencia_copia'  # the sweep's own copy of the same bytes
CASES_MEMCPY = 'memoria_referencia'  # memory_bench: its peer is a memcpy
COLUMNS = 4
COLOURS = {'ok': 'tab:green', 'MISS': 'tab:red', 'forced': 'tab:orange', 'info': 'tab:grey'}


def subjects_of(paths):
    """The result files by subject, in name order: scripts/bench writes
    PROGRAM.NNN.json, and the program busqueda_bench holds the cases of the
    subject busqueda."""
    subjects = {}
    for path in sorted(paths):
        program = os.path.basename(path).split('.')[0]
        subjects.setdefault(program.removesuffix('_bench'), []).append(path)
    return subjects


def case_bars(goals, paths):
    """The bars of one subject: (label, ratio, goal or None, verdict) for
    each case at each size, judged as the cases' table judges them."""
    times, order, _ = table.read_times(paths)
    sizes_of = {}
    for case, size in order:
        sizes_of.setdefault(case, []).append(size)
    bars = []
    for case, size in order:
        if case.startswith(table.REFERENCE):
            continue
        ours, peer = times.get((case, 'ours', size)), times.get((case, 'peer', size))
        if ours is None or peer is None:
            continue
        ratio = ours / peer
        goal = goals[case][1] if case in goals else None
        # At 16 B the fixed cost of a call is shown, not judged, unless it
        # is the case's only size.
        if goal is None or (size == 16 and len(sizes_of[case]) > 1):
            verdict = 'info'
        else:
            verdict = 'ok' if ratio <= goal else 'MISS'
        bars.append((f'{case} {table.size_text(size)}', ratio, goal, verdict))
    return bars


def sweep_bars(times, order, labels):
    """The sweep's bars: (entry, worst ratio over its sizes, goal, verdict),
    with the verdict of the sweep's table (a row over its goal by the work
    its goal line says the interface forces is 'forced', not a miss)."""
    sizes_of = {}
    for case, size in order:
        if not case.startswith(table.REFERENCE):
            sizes_of.setdefault(case, []).append(size)
    bars = []
    for case, sizes in sizes_of.items():
        _, goal, why = labels.get(case, '-|1.5|').split('|', 2)
        goal = float(goal)
        pairs = [(times.get((case, 'ours', n)), times.get((case, 'peer', n))) for n in sizes]
        if any(o is None or p is None for o, p in pairs):
            continue
        worst = max(o / p for o, p in pairs)
        verdict = 'ok' if worst <= goal else 'forced' if why else 'MISS'
        bars.append((case, worst, goal, verdict))
    return bars, sizes_of


def draw_bars(ax, bars, title, fontsize):
    """Bars of ratios on a log scale with their goals, the misses in red
    with their ratios above them and their names under the title."""
    xs = range(len(bars))
    ax.bar(xs, [b[1] for b in bars], color=[COLOURS[b[3]] for b in bars])
    judged = [(x, b[2]) for x, b in zip(xs, bars) if b[2] is not None]
    if judged:
        ax.scatter([x for x, _ in judged], [g for _, g in judged], marker='_', s=120,
                   color='black', zorder=3, label='goal')
    ax.set_yscale('log')
    # Every bar, every goal and the line at 1 in sight, with room above for
    # a miss's figure.
    figures = [b[1] for b in bars] + [g for _, g in judged] + [1.0]
    ax.set_ylim(min(figures) / 1.3, max(figures) * 1.6)
    # Plain figures: the powers of ten, and 2 and 5 times them, which a
    # panel of a narrow range needs to be read at all.
    ax.yaxis.set_major_formatter(matplotlib.ticker.FuncFormatter(lambda v, _: f'{v:g}'))
    ax.yaxis.set_minor_formatter(matplotlib.ticker.FuncFormatter(
        lambda v, _: f'{v:g}' if round(v / 10**math.floor(math.log10(v))) in (2, 5) else ''))
    ax.axhline(1.0, color='grey', linewidth=0.8)
    ax.set_xticks(list(xs))
    ax.set_xticklabels([b[0] for b in bars], rotation=90, fontsize=fontsize)
    for tick, b in zip(ax.get_xticklabels(), bars):
        if b[3] == 'MISS':
            tick.set_color('tab:red')
    ax.set_xlim(-0.6, len(bars) - 0.4)
    ax.set_ylabel('time(ours) / time(peer)')
    misses = [(x, b) for x, b in zip(xs, bars) if b[3] == 'MISS']
    for x, b in misses:
        ax.annotate(f'{b[1]:.2f}', (x, b[1]), ha='center', va='bottom', fontsize=fontsize,
                    color='tab:red')
    count = f'{len(bars)} figure' + ('' if len(bars) == 1 else 's')
    ax.set_title(f'{title}: {count}, ' +
                 (f'{len(misses)} off goal' if misses else 'every judged one at goal'),
                 fontsize=10, loc='left')
    if misses:
        # The misses by name, under the title, clear of the bars.
        ax.set_title('\n'.join(f'{b[0]}: {b[1]:.2f} > {b[2]:g}' for _, b in misses),
                     fontsize=fontsize + 1, color='tab:red', loc='right')


def main():
    goals_path, sweep_path, out = sys.argv[1:4]
    goals = table.read_goals(goals_path)
    subjects = [(name, case_bars(goals, paths)) for name, paths in
                subjects_of(sys.argv[4:]).items()]
    subjects = [(name, bars) for name, bars in subjects if bars]
    times, order, _ = table.read_times(sys.argv[4:])
    sweep_times, sweep_order, labels = table.read_times([sweep_path])
    sweep, sizes_of = sweep_bars(sweep_times, sweep_order, labels)
    widths = [[b for b in sweep if not b[0].startswith('widestr_')],
              [b for b in sweep if b[0].startswith('widestr_')]]

    subject_rows = math.ceil(len(subjects) / COLUMNS)
    heights = [5] * subject_rows + [7, 7, 7]
    fig = plt.figure(figsize=(30, sum(heights)), constrained_layout=True)
    grid = fig.add_gridspec(len(heights), COLUMNS, height_ratios=heights)
    fig.suptitle('zetostr against its peers: time(ours) / time(peer), log scale; green at '
                 'goal, red off goal, orange over it by work the interface forces, grey not '
                 'judged; the goal marked', fontsize=14)

    for i, (name, bars) in enumerate(subjects):
        draw_bars(fig.add_subplot(grid[i // COLUMNS, i % COLUMNS]), bars, name, 6)

    for row, (name, bars) in enumerate(zip(('the byte entries and the others', 'the wide entries'),
                                           widths)):
        if bars:
            draw_bars(fig.add_subplot(grid[subject_rows + row, :]), bars,
                      f'the sweep, {name}: each one\'s worst ratio over its sizes to the '
                      'obvious code', 7)

    # The sweep: time against size, one curve per entry, memcpy beside.
    curves = fig.add_subplot(grid[subject_rows + 2, :])
    for case, sizes in sizes_of.items():
        figures = [sweep_times.get((case, 'ours', n)) for n in sizes]
        if None not in figures and len(sizes) > 1:
            curves.plot(sizes, [t / 1e9 for t in figures], color='tab:blue', alpha=0.25,
                        linewidth=0.8)
    copies = sorted((n, sweep_times[(c, 'ours', n)]) for c, n in sweep_order
                    if c == SWEEP_MEMCPY and (c, 'ours', n) in sweep_times)
    if not copies:
        copies = sorted((n, times[(c, 'peer', n)]) for c, n in order
                        if c == CASES_MEMCPY and (c, 'peer', n) in times)
    if copies:
        curves.plot([n for n, _ in copies], [t / 1e9 for _, t in copies], color='black',
                    linewidth=2.5, label='memcpy of the same bytes')
    curves.plot([], [], color='tab:blue', label='each entry of the sweep')
    curves.set_xscale('log', base=2)
    curves.set_yscale('log')
    curves.set_xlabel('characters')
    curves.set_ylabel('seconds per call')
    curves.set_title('the sweep: every entry, time against size', fontsize=10, loc='left')
    curves.legend()

    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    fig.savefig(out)
    print(f'wrote {out}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
