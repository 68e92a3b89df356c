#!/usr/bin/env python3
"""The prints of bench_report beside their statements of before, from its JSON output.

    build-rel/bench/bench_report --benchmark_filter=BM_Print --benchmark_repetitions=5 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
        --benchmark_out=prints.json --benchmark_out_format=json
    python3 bench/print_ratios.py prints.json [--all]

For each engine, for one employee and for every employee: the median over the prints of
the time now beside the time with the filter of before (the empty box tested row by row)
and with two ranges of the key, the lowest and highest of those ratios, and the sums of
the medians. --all lists every print.
"""

import json
import statistics
import sys


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    every_row = "--all" in sys.argv
    with open(args[0], encoding="utf-8") as f:
        runs = json.load(f)["benchmarks"]
    times = {}
    for run in runs:
        if run.get("aggregate_name") != "median":
            continue
        parts = run["run_name"].split("/")
        if parts[0] != "BM_Print":
            continue
        _, kind, code, form, engine = parts
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
        times[(engine, kind, int(code), form)] = (run["real_time"] * scale, run.get("rows"))
    for engine in ("Sqlite", "Postgres"):
        for kind in ("One", "Every"):
            codes = sorted({k[2] for k in times if k[0] == engine and k[1] == kind})
            if not codes:
                continue
            ratios = {"Before": [], "Ranges": []}
            sums = {"Now": 0.0, "Before": 0.0, "Ranges": 0.0}
            for code in codes:
                now = times[(engine, kind, code, "Now")][0]
                for form in ("Now", "Before", "Ranges"):
                    sums[form] += times[(engine, kind, code, form)][0]
                for form in ("Before", "Ranges"):
                    ratios[form].append((now / times[(engine, kind, code, form)][0], code))
            print(f"{engine}, {'one employee' if kind == 'One' else 'every employee'}: {len(codes)} prints")
            for form in ("Before", "Ranges"):
                r = sorted(ratios[form])
                print(f"  now / {form.lower():6}: median {statistics.median(x for x, _ in r):.2f}x,"
                      f" lowest {r[0][0]:.2f}x (code {r[0][1]}), highest {r[-1][0]:.2f}x (code {r[-1][1]})")
            print(f"  sums of the medians: now {sums['Now']:.1f} ms, before {sums['Before']:.1f} ms,"
                  f" ranges {sums['Ranges']:.1f} ms")
            if every_row:
                for code in codes:
                    now, rows = times[(engine, kind, code, "Now")]
                    before = times[(engine, kind, code, "Before")][0]
                    ranges = times[(engine, kind, code, "Ranges")][0]
                    print(f"    {code:4} {rows!s:>8} rows  now {now:9.3f} ms  before {before:9.3f} ms"
                          f" ({now / before:.2f}x)  ranges {ranges:9.3f} ms ({now / ranges:.2f}x)")


if __name__ == "__main__":
    main()
