#!/usr/bin/env python3
"""Whole-process figures, each paired in one run with the floor program (a bare SDL2 + GL window
that clears and swaps) and, when given, a baseline build of the game, so that a busy machine moves
all of them alike. Runs are interleaved: floor, baseline, game, floor, baseline, game, ...

  bench/process_bench.py BUILD_DIR [--baseline OTHER_BUILD_DIR] [--runs N] [--assets DIR]

BUILD_DIR holds fiverooms and fr_floor (cmake --preset release). Figures: launch to the first
drawn title frame (offscreen driver and Xvfb), the whole process (launch to exit after that frame),
the headless walkthrough's wall time, peak memory of a title -> game -> menu session, and the CPU
the game scene takes while it sits idle with the pointer resting over it.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ap = argparse.ArgumentParser()
ap.add_argument("build")
ap.add_argument("--baseline")
ap.add_argument("--runs", type=int, default=7)
ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
ap.add_argument("--baseline-assets")
ap.add_argument("--xvfb-part", action="store_true", help=argparse.SUPPRESS)
args = ap.parse_args()

tmp = tempfile.mkdtemp()
prefs = os.path.join(tmp, "prefs.json")
base_env = dict(os.environ, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1", FIVEROOMS_QUIET_LOG="1")
floor = os.path.join(args.build, "fr_floor")
games = {"game": (os.path.join(args.build, "fiverooms"), os.path.abspath(args.assets))}
if args.baseline:
    games["baseline"] = (os.path.join(args.baseline, "fiverooms"),
                         os.path.abspath(args.baseline_assets or os.path.join(args.baseline, "..", "..", "assets")))


def stamp_run(cmd, env):
    """Wall ms to the first frame, wall ms to the exit, and the CPU ms (user + system, every thread)."""
    t0 = time.time_ns()
    p = subprocess.Popen(cmd, env=dict(env, FIVEROOMS_FIRST_FRAME="Menu"), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    out = p.stdout.read()
    _, _, usage = os.wait4(p.pid, 0)
    p.returncode = 0
    t1 = time.time_ns()
    s = [l.split()[2] for l in out.splitlines() if l.startswith("first-frame")]
    return ((int(s[0]) - t0) / 1e6 if s else float("nan")), (t1 - t0) / 1e6, \
        (usage.ru_utime + usage.ru_stime) * 1000


def game_cmd(name, *extra):
    binary, assets = games[name]
    return [binary, "--assets", assets, "--prefs", prefs, "--reset", *extra]


def report(label, figures):
    parts = []
    for name, values in figures.items():
        values = [v for v in values if v == v]
        if values:
            parts.append(f"{name} {statistics.median(values):.0f} (best {min(values):.0f})")
    print(f"  {label}: " + ", ".join(parts))
    # Each round's own ratio to the floor run just before it: a neighbour that slows a whole
    # round moves both, where the medians above can come from different rounds.
    ratios = []
    for name, values in figures.items():
        pairs = [v / f for v, f in zip(values, figures.get("floor", [])) if v == v and f == f and f > 0]
        if name != "floor" and pairs:
            ratios.append(f"{name} {statistics.median(pairs):.2f}x")
    if ratios:
        print("    to the floor, median of the rounds' ratios: " + ", ".join(ratios))


def rotated(i):
    names = list(games)
    return names[i % len(names):] + names[:i % len(names)]


def startup(env_label, env):
    first = {"floor": [], **{k: [] for k in games}}
    whole = {"floor": [], **{k: [] for k in games}}
    cpu = {"floor": [], **{k: [] for k in games}}
    for i in range(args.runs):
        f, w, c = stamp_run([floor], env)
        first["floor"].append(f)
        whole["floor"].append(w)
        cpu["floor"].append(c)
        # The run straight after the floor's tends to be the slowest of a round: the builds take
        # that place in turn.
        for name in rotated(i):
            f, w, c = stamp_run(game_cmd(name, "--scene", "Menu"), env)
            first[name].append(f)
            whole[name].append(w)
            cpu[name].append(c)
    print(f"== {env_label}, ms (median of {args.runs})")
    report("launch -> first title frame", first)
    report("whole process (launch -> exit after it)", whole)
    # On a shared machine the wall clock mostly measures the neighbours; CPU time does not.
    report("whole process CPU time (user + system)", cpu)


def peak_memory(env):
    session = os.path.join(tmp, "session.play")
    with open(session, "w") as f:
        f.write("# scene: Menu\nwait 2\nclick /Canvas/Buttons/StartButton\nuntil scene Game 5\nwait 3\n"
                "click /Canvas/MenuButton\nwait 1\n")
    # The peak depends on how far the picture workers got: the median of three sessions each.
    peaks = {name: {"VmHWM": [], "RssAnon": []} for name in games}
    for _ in range(3):
        for name in games:
            p = subprocess.Popen(game_cmd(name, "--script", session), env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            peak = {}
            while p.poll() is None:
                try:
                    with open(f"/proc/{p.pid}/status") as st:
                        for line in st:
                            k, _, v = line.partition(":")
                            if k in ("VmHWM", "RssAnon"):
                                peak[k] = max(peak.get(k, 0), int(v.split()[0]))
                except OSError:
                    pass
                time.sleep(0.02)
            for k in peaks[name]:
                peaks[name][k].append(peak.get(k, 0))
    for name in games:
        print(f"  peak memory {name}: {statistics.median(peaks[name]['VmHWM']) / 1024:.1f} MB resident, "
              f"{statistics.median(peaks[name]['RssAnon']) / 1024:.1f} MB anonymous (median of 3)")
    p = subprocess.Popen([floor], env=dict(env, FLOOR_FRAMES="120"), stdout=subprocess.DEVNULL)
    hwm = 0
    while p.poll() is None:
        try:
            with open(f"/proc/{p.pid}/status") as st:
                for line in st:
                    if line.startswith("VmHWM"):
                        hwm = max(hwm, int(line.split()[1]))
        except OSError:
            pass
        time.sleep(0.01)
    print(f"  peak memory floor: {hwm / 1024:.1f} MB resident")


def idle_cpu(env):
    # The game scene sitting idle; xdotool is not needed: the pointer rests where Xvfb puts it,
    # in the window's middle once it is centred on the screen.
    for name in games:
        p = subprocess.Popen(game_cmd(name, "--scene", "Game"), env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)

        def cpu():
            with open(f"/proc/{p.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

        try:
            time.sleep(5)
            c0, t0 = cpu(), time.time()
            time.sleep(10)
            c1, t1 = cpu(), time.time()
            print(f"  idle game scene {name}: {100 * (c1 - c0) / (t1 - t0):.1f} % of one core")
        finally:
            p.terminate()
            p.wait(timeout=10)


def walkthrough():
    times = {k: [] for k in games}
    cpu = {k: [] for k in games}
    for _ in range(max(1, args.runs // 2)):
        for name in games:
            binary, assets = games[name]
            t0 = time.perf_counter()
            p = subprocess.Popen(game_cmd(name, "--headless", "--script", os.path.join(assets, "walkthrough.play")),
                                 env=base_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(p.pid, 0)
            p.returncode = 0
            if status != 0:
                raise SystemExit(f"{name}: the walkthrough failed")
            times[name].append((time.perf_counter() - t0) * 1000)
            cpu[name].append((usage.ru_utime + usage.ru_stime) * 1000)
    print("== headless")
    report("shipped walkthrough wall, ms", times)
    report("shipped walkthrough CPU time, ms", cpu)


try:
    if args.xvfb_part:
        env = dict(base_env)
        env.pop("SDL_VIDEODRIVER", None)
        startup("Xvfb (GLX)", env)
        peak_memory(env)
        idle_cpu(env)
    else:
        startup("offscreen driver (EGL)", dict(base_env, SDL_VIDEODRIVER="offscreen"))
        walkthrough()
        if shutil.which("xvfb-run"):
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable,
                            os.path.abspath(__file__), "--xvfb-part", *sys.argv[1:]], check=False)
        else:
            print("== Xvfb: xvfb-run not installed (apt-get install xvfb)")
finally:
    shutil.rmtree(tmp, ignore_errors=True)
