#!/usr/bin/env python3
"""Start-up to the first paint and idle resident memory of the window, each run beside its reference.

    bench/startup_memory.py [--runs N] [--display :7] [--idle 5] PROGRAM [REFERENCE ...]

Every program is run in turn, N times (default 7), each in a fresh working folder whose setings.ini
turns the splash off; the medians (with min and max) are printed per program.

  first paint  under X on DISPLAY (an Xvfb started by hand: `Xvfb :7 -screen 0 1400x950x24 &`): the
               time from just before the program is started to the first paint event of its main
               window, which the program stamps on stderr when VELTRIX_FIRST_PAINT=exit is set (it
               then ends at once).
  idle memory  offscreen (QT_QPA_PLATFORM=offscreen), `PROGRAM --simulate --folder DIR` for the
               program; VmRSS after IDLE seconds (default 5); then the program is stopped.

A program whose name contains "empty_window" is the reference (bench/empty_window.cpp): it takes no
arguments.
"""
import argparse
import os
import signal
import statistics
import subprocess
import tempfile
import time


def folder():
    d = tempfile.mkdtemp(prefix="veltrix-startup-")
    os.makedirs(os.path.join(d, "inifiles"))
    # A runtime folder of its own: the one-copy-per-user lock of a program running elsewhere on the
    # machine does not stop this one.
    os.makedirs(os.path.join(d, "run"), mode=0o700)
    with open(os.path.join(d, "inifiles", "setings.ini"), "w") as f:
        f.write("[init]\nsplash=0\n")
    return d


def args_for(program, d, simulate):
    if "empty_window" in program:
        return [program]
    return [program] + (["--simulate"] if simulate else []) + ["--folder", d]


def first_paint_ms(program, display):
    d = folder()
    env = dict(os.environ, DISPLAY=display, VELTRIX_FIRST_PAINT="exit", XDG_RUNTIME_DIR=d + "/run")
    env.pop("QT_QPA_PLATFORM", None)
    t0 = time.time_ns()
    p = subprocess.Popen(args_for(program, d, False), env=env, stderr=subprocess.PIPE, text=True)
    stamp = None
    for line in p.stderr:
        if line.startswith("first paint: "):
            stamp = int(line.split(":")[1])
            break
    try:
        p.wait(timeout=30)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    if stamp is None:
        raise SystemExit(f"{program}: no first paint")
    return (stamp - t0) / 1e6


def idle_rss_mb(program, idle):
    d = folder()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=d + "/run")
    p = subprocess.Popen(args_for(program, d, True), env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    time.sleep(idle)
    rss = None
    with open(f"/proc/{p.pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1]) / 1024
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    return rss


def summary(values, unit):
    return (f"median {statistics.median(values):.1f} {unit} (min {min(values):.1f}, "
            f"max {max(values):.1f}, n={len(values)})")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--display", default=":7")
    ap.add_argument("--idle", type=float, default=5)
    ap.add_argument("--no-paint", action="store_true")
    ap.add_argument("--no-memory", action="store_true")
    ap.add_argument("programs", nargs="+")
    a = ap.parse_args()
    paint = {p: [] for p in a.programs}
    rss = {p: [] for p in a.programs}
    for _ in range(a.runs):
        for p in a.programs:
            if not a.no_paint:
                paint[p].append(first_paint_ms(p, a.display))
            if not a.no_memory:
                rss[p].append(idle_rss_mb(p, a.idle))
    for p in a.programs:
        print(p)
        if paint[p]:
            print("  first paint  " + summary(paint[p], "ms"))
        if rss[p]:
            print("  idle VmRSS   " + summary(rss[p], "MB"))


if __name__ == "__main__":
    main()
