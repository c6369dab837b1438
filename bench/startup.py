#!/usr/bin/env python3
"""Start-up of the program as a whole process, against two floors built in bench/.

Each program is started under one Xvfb server, in turns (program, bare window, same glyphs),
RUNS times, after one warm-up run each, by `frames` (built in bench/), which watches its window:
  complete  wall time from the start of the process until the window's pixels first look as
            they do once settled (visually complete: mapped early and painted late gains nothing)
  cpu       CPU time of all its threads once settled (0.6 s after mapping)
  peak      its peak resident memory (VmHWM)
It prints the medians and the median of the run-by-run ratios, which the machine's drift
touches less than the times themselves.

    startup.py FRAMES PROGRAM BARE SAME_GLYPHS [RUNS]
"""
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testing.desktop import start_x, stop  # noqa: E402


def run_once(frames, program):
    """(complete s, cpu s, peak MiB, mapped s) of one start."""
    result = subprocess.run([frames, "Pelundra", program], capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise SystemExit(f"{program}: {result.stderr.strip() or 'no window'}")
    mapped, complete, cpu, peak = (float(x) for x in result.stdout.split())
    return complete / 1000, cpu / 1000, peak, mapped / 1000


def main():
    if len(sys.argv) not in (5, 6):
        raise SystemExit(__doc__)
    frames = sys.argv[1]
    programs = {"program": sys.argv[2], "bare window": sys.argv[3], "same glyphs": sys.argv[4]}
    runs = int(sys.argv[5]) if len(sys.argv) == 6 else 9
    xvfb, display = start_x(options=("-noreset",))
    os.environ["DISPLAY"] = display
    os.environ.pop("QT_QPA_PLATFORM", None)
    try:
        for program in programs.values():
            run_once(frames, program)  # the page cache, warm for all alike
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(run_once(frames, program))
    finally:
        stop(xvfb)

    def median(name, i):
        return statistics.median(r[i] for r in results[name])

    def ratio(a, b, i):
        return statistics.median(x[i] / y[i] for x, y in zip(results[a], results[b]))

    print(f"Start-up as a whole process under Xvfb, medians of {runs} alternating runs:")
    print("| | visually complete (mapped) | CPU until settled | peak memory |")
    print("|---|---|---|---|")
    for name in programs:
        print(f"| {name} | {median(name, 0) * 1000:.0f} ms ({median(name, 3) * 1000:.0f} ms) "
              f"| {median(name, 1) * 1000:.0f} ms | {median(name, 2):.1f} MiB |")
    for floor in ("same glyphs", "bare window"):
        print(f"| ratio to {floor} | {ratio('program', floor, 0):.2f}x | {ratio('program', floor, 1):.2f}x "
              f"| {median('program', 2) / median(floor, 2):.2f}x |")


if __name__ == "__main__":
    main()
