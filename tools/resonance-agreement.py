#!/usr/bin/env python3
"""How well the measured resonance points agree with the settled amplitude.

Runs the replay tool for every coupling and three ways of taking points,
reads the data file each run writes and prints, per way and coupling, the
range of measured/theoretical - 1 and the decay times 2m/k the motion had
run at its frequency when the measuring run began. docs/data-export.md
quotes the figures.

  tools/resonance-agreement.py BUILD-DIR

The ways of taking points, all with the defaults D = 1, m = 1, k = 0.1:
  sweep end  the resonance curve, one point at the end of each sweep,
             0.01 to 0.21 Hz (dt = 0.05 s);
  m, rest    x-F-v-t from 0.10 Hz, m pressed 300 plot steps into each
             sweep, 0.10 to 0.22 Hz (dt = 0.1 s): each point's motion has
             run from rest at its frequency since the previous point;
  m, step    x-F-v-t from 0.12 Hz: the frequency stepped with Up or Down to
             0.10, 0.11, ... 0.22 Hz, m pressed 9 plot steps later;
  m, later   the same, m pressed 9 plot steps into the second sweep after.
"""
import os
import subprocess
import sys
import tempfile

COUPLINGS = {
    "force": ["--coupling=force", "--F0=10"],
    "suspension": ["--coupling=suspension"],
    "acceleration": ["--coupling=acceleration"],
    "current": ["--coupling=current", "--I0=10"],
}
# The title screen and the information window; the start-up screen is
# skipped.
START = "idle\nkey Enter\nidle\nkey Space\n"


def points(replay, folder, name, settings, script):
    """The resonance points of one run: (f, measured, theoretical, decay times)."""
    data = os.path.join(folder, name + ".csv")
    path = os.path.join(folder, name + ".replay")
    with open(path, "w") as f:
        f.write(START + script + "data " + data + "\n")
    command = [replay, "--screen=vga-colour", "--startup=skip", "--lang=en"] + settings + [path]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{name}: {run.stderr}")
    with open(data, encoding="utf-8-sig", newline="") as f:
        rows = f.read().split("\r\n")
    header = next(i for i, row in enumerate(rows) if row.startswith("f err (Hz),Amplitude"))
    found = []
    for row in rows[header + 1:]:
        if not row:
            break
        fields = row.split(",")
        found.append((float(fields[0]), float(fields[1]), float(fields[2]), float(fields[5])))
    return found


def ways(replay, folder, coupling, settings):
    curve = "".join("idle\nkey Space\n" for _ in range(101))
    yield "sweep end", points(replay, folder, f"end_{coupling}", settings + ["--graph=resonance"],
                              curve)
    per_sweep = "polls 300\nkey m\nidle\n" + "key Space\npolls 300\nkey m\nidle\n" * 60
    yield "m, rest", points(replay, folder, f"rest_{coupling}", settings + ["--f=0.10"], per_sweep)
    for way, wait in (("m, step", ""), ("m, later", "idle\nkey Space\nidle\nkey Space\n")):
        stepped = []
        for hundredths in range(10, 23):
            steps = hundredths * 10 - 120
            key = "Up" if steps > 0 else "Down"
            script = "polls 100\n" + f"key {key}\npolls 1\n" * abs(steps)
            script += wait + "polls 9\nkey m\nidle\n"
            stepped += points(replay, folder, f"step_{coupling}_{hundredths}", settings, script)
        yield way, stepped


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    replay = os.path.join(sys.argv[1], "resonanz-replay")
    with tempfile.TemporaryDirectory() as folder:
        for coupling, settings in COUPLINGS.items():
            for way, found in ways(replay, folder, coupling, settings):
                off = [(p[1] / p[2] - 1) * 100 for p in found if p[2] > 0]
                low, high = min(off), max(off)
                at_low = found[off.index(low)][0]
                at_high = found[off.index(high)][0]
                decays = [p[3] for p in found]
                print(f"{coupling:12} {way:9} {low:+7.2f} % at {at_low:.3f} Hz .. "
                      f"{high:+7.2f} % at {at_high:.3f} Hz, {min(decays):.3f} to "
                      f"{max(decays):.3f} decay times, {len(found)} points")


if __name__ == "__main__":
    main()
