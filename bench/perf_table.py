#!/usr/bin/env python3
"""Turns the suite's JSON report (run with --benchmark_repetitions and
--benchmark_report_aggregates_only) into the Markdown table of PERFORMANCE.md:
median time, its spread, and the median of every counter."""
import json
import sys

SKIP_COUNTER_KEYS = {"name", "run_name", "run_type", "repetitions", "repetition_index",
                     "threads", "iterations", "real_time", "cpu_time", "time_unit",
                     "aggregate_name", "aggregate_unit", "family_index",
                     "per_family_instance_index", "label", "error_occurred", "error_message"}


def format_number(value):
    if float(value).is_integer() and abs(value) < 1e6:
        return f"{int(value):,}"
    if abs(value) >= 100:
        return f"{value:,.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    return f"{value:.3g}"


def main(path):
    with open(path) as report_file:
        report = json.load(report_file)
    runs = {}
    order = []
    for entry in report["benchmarks"]:
        name = entry["run_name"]
        if name not in runs:
            runs[name] = {}
            order.append(name)
        if entry.get("error_occurred"):
            runs[name]["error"] = entry.get("error_message", "error")
        runs[name][entry.get("aggregate_name", "single")] = entry

    print("| Benchmark | Median | Spread (stddev, cv) | Counters (medians) |")
    print("|---|---|---|---|")
    for name in order:
        run = runs[name]
        shown = name.removesuffix("/manual_time")
        if "error" in run:
            print(f"| {shown} | error: {run['error']} | | |")
            continue
        median = run["median"]
        unit = median["time_unit"]
        spread = run.get("stddev")
        cv = run.get("cv")
        spread_text = ""
        if spread is not None:
            spread_text = f"{format_number(spread['real_time'])} {unit}"
            if cv is not None:
                spread_text += f", {cv['real_time'] * 100:.1f} %"
        counters = ", ".join(f"{key} {format_number(value)}" for key, value in median.items()
                             if key not in SKIP_COUNTER_KEYS and isinstance(value, (int, float)))
        print(f"| {shown} | {format_number(median['real_time'])} {unit} | {spread_text} "
              f"| {counters} |")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: perf_table.py REPORT.json")
    main(sys.argv[1])
