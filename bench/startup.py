#!/usr/bin/env python3
"""Start-up of the program as a whole process, against two floors built in bench/.

Each program is started under one Xvfb server, in turns (program, bare window, same glyphs),
RUNS times, after one warm-up run each. For every run:
  visible  wall time from the start of the process to its window titled Pelundra being mapped
  cpu      CPU time of all its threads 0.4 s later, when the first paint has settled
  peak     its peak resident memory (VmHWM)
It prints the medians and the median of the run-by-run ratios, which the machine's drift
touches less than the times themselves.

    startup.py PROGRAM BARE SAME_GLYPHS [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time


def cpu_seconds(pid):
    total_ns = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
            total_ns += int(stat.read().split()[0])
    return total_ns / 1e9


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def run_once(program):
    start = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid), "--name", "^Pelundra$"],
                capture_output=True, text=True).stdout.strip()
            if found:
                break
            if time.perf_counter() - start > 20:
                raise SystemExit(f"{program}: no window within 20 s")
            time.sleep(0.002)
        visible = time.perf_counter() - start
        time.sleep(0.4)
        return visible, cpu_seconds(process.pid), peak_mib(process.pid)
    finally:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) not in (4, 5):
        raise SystemExit(__doc__)
    programs = {"program": sys.argv[1], "bare window": sys.argv[2], "same glyphs": sys.argv[3]}
    runs = int(sys.argv[4]) if len(sys.argv) == 5 else 9
    display = f":{150 + os.getpid() % 50}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    os.environ.pop("QT_QPA_PLATFORM", None)
    try:
        time.sleep(1)
        for program in programs.values():
            run_once(program)  # the page cache, warm for all alike
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(run_once(program))
    finally:
        xvfb.terminate()
        xvfb.wait()

    def median(name, i):
        return statistics.median(r[i] for r in results[name])

    def ratio(a, b, i):
        return statistics.median(x[i] / y[i] for x, y in zip(results[a], results[b]))

    print(f"Start-up as a whole process under Xvfb, medians of {runs} alternating runs:")
    print(f"| | visible after | CPU until settled | peak memory |")
    print(f"|---|---|---|---|")
    for name in programs:
        print(f"| {name} | {median(name, 0) * 1000:.0f} ms | {median(name, 1) * 1000:.0f} ms "
              f"| {median(name, 2):.1f} MiB |")
    for floor in ("same glyphs", "bare window"):
        print(f"| ratio to {floor} | {ratio('program', floor, 0):.2f}x | {ratio('program', floor, 1):.2f}x "
              f"| {median('program', 2) / median(floor, 2):.2f}x |")


if __name__ == "__main__":
    main()
