#!/usr/bin/env python3
"""Plays tests/play/benchmark.txt in the release build, prints what it cost and compares it with the limits.

The tour is played twice: once drawing every frame at 960x540 on Low, for the times, draw calls and triangles, and
once without drawing, for the peak memory. Exits with 1 when a figure is over its limit.
"""

import json
import os
import platform
import subprocess
import sys
import tempfile

DRIVER = "build/hollowgrin-drive"
SCRIPT = "tests/play/benchmark.txt"

# (what, where in the report, which run, limit, unit)
LIMITS = [
    ("simulation per frame, median", ("simulate_ms", "median"), "drawn", 1.0, "ms"),
    ("simulation per frame, 99th percentile", ("simulate_ms", "p99"), "drawn", 3.0, "ms"),
    ("draw calls per frame, 99th percentile", ("draw_calls", "p99"), "drawn", 150, ""),
    ("triangles per frame, 99th percentile", ("triangles", "p99"), "drawn", 150_000, ""),
    ("whole frame at 960x540, median", ("frame_ms", "median"), "drawn", 33.0, "ms"),
    ("heap allocations per frame, median", ("allocations", "median"), "drawn", 0, ""),
    ("start to menu", ("start_ms",), "drawn", 500.0, "ms"),
    ("menu to playing", ("load_ms",), "drawn", 1500.0, "ms"),
    ("peak memory without drawing", ("peak_mb",), "undrawn", 200.0, "MB"),
]

# Shown beside the table, to judge the figures by.
FURTHER = [
    ("draw calls per frame, most", ("draw_calls", "max"), "drawn"),
    ("triangles per frame, most", ("triangles", "max"), "drawn"),
    ("drawing per frame, median", ("render_ms", "median"), "drawn"),
    ("whole frame, 99th percentile", ("frame_ms", "p99"), "drawn"),
    ("simulation per frame without drawing, median", ("simulate_ms", "median"), "undrawn"),
    ("simulation per frame without drawing, 99th percentile", ("simulate_ms", "p99"), "undrawn"),
    ("start to menu without drawing", ("start_ms",), "undrawn"),
    ("menu to playing without drawing", ("load_ms",), "undrawn"),
    ("peak memory while drawing", ("peak_mb",), "drawn"),
]


def play(folder, name, options):
    report = os.path.join(folder, name + ".json")
    command = [DRIVER, *options, "--report", report, SCRIPT]
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stderr}")
    with open(report, encoding="utf-8") as stream:
        return json.load(stream)


def look_up(report, path):
    value = report
    for key in path:
        value = value[key]
    return value


def show(value, unit):
    text = f"{value:,.0f}" if unit in ("", "MB") and float(value).is_integer() else f"{value:,.2f}"
    return f"{text} {unit}".strip()


def machine():
    with open("/proc/cpuinfo", encoding="utf-8") as stream:
        models = [line.split(":", 1)[1].strip() for line in stream if line.startswith("model name")]
    load = ", ".join(f"{each:.1f}" for each in os.getloadavg())
    return f"{models[0] if models else platform.processor()}, {os.cpu_count()} cores; load {load}"


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    print(f"Machine: {machine()}")
    with tempfile.TemporaryDirectory() as folder:
        runs = {
            "drawn": play(folder, "drawn", ["--render", "--window", "960x540"]),
            "undrawn": play(folder, "undrawn", []),
        }
    print(f"Frames: {runs['drawn']['frames']}")

    width = max(len(what) for what, *_ in LIMITS + FURTHER)
    print(f"\n| {'figure':<{width}} | {'measured':>12} | {'at most':>12} |")
    print(f"|{'-' * (width + 2)}|{'-' * 14}|{'-' * 14}|")
    over = []
    for what, path, run, limit, unit in LIMITS:
        value = look_up(runs[run], path)
        mark = "" if value <= limit else "  over"
        if mark:
            over.append(what)
        print(f"| {what:<{width}} | {show(value, unit):>12} | {show(limit, unit):>12} |{mark}")
    print()
    for what, path, run in FURTHER:
        unit = "MB" if path[0] == "peak_mb" else "ms" if path[0].endswith("_ms") else ""
        print(f"  {what:<{width}}  {show(look_up(runs[run], path), unit):>12}")

    if over:
        print(f"\nOver the limit: {', '.join(over)}.")
        return 1
    print("\nEvery figure is within its limit.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
