#!/usr/bin/python3
"""Draws bench/report.svg from the benchmark results: where the library
stands against its peers at a glance.

Usage: chart.py GOALS SWEEP.json OUT.svg RESULT.json...

Top: one bar per case of bench/ at each of its sizes, its ratio
time(ours) / time(peer) on a log scale, the case's goal marked beside it.
Bottom left: the sweep's ratios, one bar per entry at its largest size, the
goal marked. Bottom right: the sweep's time against size for every entry,
with the machine's memcpy of the same bytes beside them. Needs Debian's
python3-matplotlib."""
import sys

import matplotlib

matplotlib.use('svg')
import matplotlib.pyplot as plt  # noqa: E402

import table  # noqa: E402

SWEEP_MEMCPY = 'memoria_referencia_copia'  # the sweep's own copy of the same bytes
CASES_MEMCPY = 'memoria_referencia'  # memory_bench: its peer is a memcpy


def main():
    goals_path, sweep_path, out = sys.argv[1:4]
    goals = table.read_goals(goals_path)
    times, order, _ = table.read_times(sys.argv[4:])
    sweep_times, sweep_order, labels = table.read_times([sweep_path])

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(22, 16), gridspec_kw={'height_ratios': [1, 1]})
    # The cases of bench/, each size its own bar.
    bars = [(case, size) for case, size in order
            if not case.startswith(table.REFERENCE) and (case, 'ours', size) in times
            and (case, 'peer', size) in times]
    ratios = [times[(c, 'ours', n)] / times[(c, 'peer', n)] for c, n in bars]
    xs = range(len(bars))
    sizes_of_case = {}
    for c, n in bars:
        sizes_of_case.setdefault(c, []).append(n)

    def colour(case, size, ratio):
        # As the table judges: 16 B is the fixed cost of a call, shown in
        # grey, unless it is the case's only size.
        if case not in goals or (size == 16 and len(sizes_of_case[case]) > 1):
            return 'tab:grey'
        return 'tab:green' if ratio <= goals[case][1] else 'tab:red'

    colours = [colour(c, n, r) for (c, n), r in zip(bars, ratios)]
    top.bar(xs, ratios, color=colours)
    top.scatter([x for x, (c, _) in zip(xs, bars) if c in goals],
                [goals[c][1] for c, _ in bars if c in goals], marker='_', s=200, color='black',
                label='goal', zorder=3)
    top.set_yscale('log')
    top.axhline(1.0, color='grey', linewidth=0.8)
    top.set_xticks(list(xs))
    top.set_xticklabels([f'{c} {table.size_text(n)}' for c, n in bars], rotation=90, fontsize=6)
    top.set_ylabel('time(ours) / time(peer)')
    top.set_title('bench/: each case at each size against its peer (log scale; green at goal, '
                  'grey not judged)')
    top.legend()

    # The sweep: time against size, one curve per entry, memcpy beside.
    sizes_of = {}
    for case, size in sweep_order:
        if not case.startswith(table.REFERENCE):
            sizes_of.setdefault(case, []).append(size)
    for case, sizes in sizes_of.items():
        figures = [sweep_times.get((case, 'ours', n)) for n in sizes]
        if None not in figures and len(sizes) > 1:
            bottom.plot(sizes, [t / 1e9 for t in figures], color='tab:blue', alpha=0.25,
                        linewidth=0.8)
    copies = sorted((n, sweep_times[(c, 'ours', n)]) for c, n in sweep_order
                    if c == SWEEP_MEMCPY and (c, 'ours', n) in sweep_times)
    if not copies:
        copies = sorted((n, times[(c, 'peer', n)]) for c, n in order
                        if c == CASES_MEMCPY and (c, 'peer', n) in times)
    if copies:
        bottom.plot([n for n, _ in copies], [t / 1e9 for _, t in copies], color='black',
                    linewidth=2.5, label='memcpy of the same bytes')
    bottom.plot([], [], color='tab:blue', label='each entry of the sweep')
    bottom.set_xscale('log', base=2)
    bottom.set_yscale('log')
    bottom.set_xlabel('characters')
    bottom.set_ylabel('seconds per call')
    bottom.set_title('The sweep: every entry, time against size')
    bottom.legend()
    # The sweep's ratios at each entry's largest size, in an inset.
    inset = bottom.inset_axes([0.55, 0.06, 0.43, 0.4])
    names = [c for c, sizes in sizes_of.items()
             if (c, 'ours', sizes[-1]) in sweep_times and (c, 'peer', sizes[-1]) in sweep_times]
    sweep_ratios = [sweep_times[(c, 'ours', sizes_of[c][-1])] /
                    sweep_times[(c, 'peer', sizes_of[c][-1])] for c in names]
    sweep_goals = [float(labels.get(c, '-|1.5|').split('|')[1]) for c in names]
    inset.bar(range(len(names)), sweep_ratios,
              color=['tab:green' if r <= g else 'tab:red' for r, g in zip(sweep_ratios, sweep_goals)])
    inset.scatter(range(len(names)), sweep_goals, marker='_', s=20, color='black')
    inset.set_yscale('log')
    inset.set_xticks([])
    inset.set_title('sweep: ratio to the obvious code at the largest size (goal marked)',
                    fontsize=8)
    fig.tight_layout()
    fig.savefig(out)
    print(f'wrote {out}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
