#!/usr/bin/python3
"""Plays the game in a real window as a player would and listens to what comes out.

Run by scripts/check-sound.sh, which provides the private sound server (a null
sink named by CW_SINK, PULSE_SERVER in the environment) and the X display
(DISPLAY). This program starts the recorder and the game, drives the game with
xdotool, plays reference copies of the same files with paplay, and analyses the
recording: for every sound the game should play it finds where the file's
waveform begins in the recording, how much of the file follows unbroken, and
how late it began against paplay of the same file in the same run.

Usage: check_sound.py GAME BUILD_DIR WORKDIR
Each start of the game gets a root of its own in WORKDIR: the built game data
of BUILD_DIR linked in and an empty save folder, so it starts as a new player's.
"""

import os
import subprocess
import sys
import time
import wave

import numpy as np

RATE = 44100
BLOCK = 220                 # 5 ms: the unit in which a recorded sound is compared with its file
HEAD = int(0.03 * RATE)     # 30 ms of a file find where it begins: those after its first 10 ms
SKIP = int(0.01 * RATE)     # (a stream that starts while another plays may lose its first ms
                            # in the sink's monitor when the server rewinds to mix it in at once)
HEARD = 0.8                 # the least normalised correlation of that head that counts as heard
LATE = 0.100                # the most a sound may start after the input that plays it
ATTEMPTS = 5                # a random fight in the cave, or a stall of the machine, spoils a run:
                            # it is tried again
WITNESS_LATENCY_MS = 12     # the game's headroom: its stream holds one 1024-frame buffer (23 ms)
                            # and is refilled once half of it has played

GAME, BUILD, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
SND = os.path.join(BUILD, "fdat", "snd")
SINK = os.environ.get("CW_SINK", "cwcheck")
# The witness: a steady tone that paplay plays with as little buffered ahead as
# the game has, on a sink of its own, recorded beside the game's. A stall of the
# machine long enough to starve a stream with so short a buffer leaves a gap in
# the tone as well; a sound of the game broken while the tone plays on unbroken
# is the game's fault. A run spoiled by a stall is played again whole, so a
# fault of the game that comes back every time still fails.
WITNESS = SINK + "_witness"
WITNESS_LEVEL = 0.3


def load(name):
    with wave.open(os.path.join(SND, name)) as w:
        assert w.getframerate() == RATE and w.getsampwidth() == 2, name
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
        if w.getnchannels() > 1:
            data = data.reshape(-1, w.getnchannels()).mean(axis=1)
        return data


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


class Session:
    """One start of the game with the recorder running: the timed log of what was done."""

    def __init__(self, attempt):
        self.events = []    # (kind, label, file, time): kind "game" or "paplay"
        self.raw = os.path.join(WORK, f"recording{attempt}.raw")
        self.root = os.path.join(WORK, f"root{attempt}")
        os.makedirs(os.path.join(self.root, "save"))
        for d in ("fdat", "resources"):
            os.symlink(os.path.join(BUILD, d), os.path.join(self.root, d))

    def now(self):
        return time.monotonic()

    def start(self):
        tone = os.path.join(WORK, "witness.wav")
        if not os.path.exists(tone):
            n = int(240 * RATE)
            wave_ = (WITNESS_LEVEL * 32767 * np.sin(2 * np.pi * 440 * np.arange(n) / RATE)).astype("<i2")
            with wave.open(tone, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(wave_.tobytes())
        out = open(self.raw, "wb")
        witness_out = open(self.raw + ".witness", "wb")
        self.rec_t = self.now()
        self.rec = subprocess.Popen(["parec", f"--device={SINK}.monitor", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--latency-msec=500"], stdout=out)
        self.witness_t = self.now()
        self.witness_rec = subprocess.Popen(["parec", f"--device={WITNESS}.monitor", "--format=s16le",
                                             f"--rate={RATE}", "--channels=1", "--latency-msec=500"],
                                            stdout=witness_out)
        self.witness = subprocess.Popen(["paplay", f"--device={WITNESS}",
                                         f"--latency-msec={WITNESS_LATENCY_MS}", tone])
        time.sleep(1.0)
        log = open(os.path.join(WORK, "game.log"), "a")
        self.game = subprocess.Popen([GAME, "--root", self.root], stdout=log, stderr=log)
        self.win = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Cryptwright$"]).split()[0]
        geometry = run(["xdotool", "getwindowgeometry", "--shell", self.win])
        height = int(dict(line.split("=") for line in geometry.split())["HEIGHT"])
        self.top = height - 600  # the menu bar above the 800 x 600 canvas
        time.sleep(2.0)          # loading, then the title

    def stop(self):
        self.game.terminate()
        self.game.wait(timeout=10)
        time.sleep(0.5)
        self.rec.terminate()
        self.rec.wait(timeout=10)
        self.witness.terminate()
        self.witness.wait(timeout=10)
        self.witness_rec.terminate()
        self.witness_rec.wait(timeout=10)

    def mark(self, label, file):
        self.events.append(("game", label, file, self.now()))

    def click(self, x, y, wait=0.5, label=None, file=None):
        if label:
            self.mark(label, file)
        run(["xdotool", "mousemove", "--window", self.win, str(x), str(y + self.top), "click", "1"])
        time.sleep(wait)

    def key(self, name, wait=0.5, label=None, file=None):
        if label:
            self.mark(label, file)
        run(["xdotool", "key", name])
        time.sleep(wait)

    def type(self, text, wait=0.3):
        run(["xdotool", "type", "--delay", "30", text])
        time.sleep(wait)

    def paplay(self, file, wait):
        self.events.append(("paplay", "paplay " + file, file, self.now()))
        subprocess.Popen(["paplay", f"--device={SINK}", os.path.join(SND, file)])
        time.sleep(wait)


def drive(s):
    """A new game: the name dialog, the tavern, the shop, the storage, then the cave."""
    refs = ["oto04.wav", "oto139.wav", "oto32.wav", "oto123.wav", "oto27.wav", "oto08.wav"]
    for f in refs:
        s.paplay(f, 2.2 if f == "oto08.wav" else 1.4)
    s.click(300, 300)                                            # the title: the data-load menu
    s.click(350, 186, 2.2, "new game", "oto07.wav")              # "最初から始める"
    s.click(20, 53)                                              # the tavern
    s.click(60, 100, 1.0)                                        # a free card: the name dialog
    s.key("ctrl+a", 0.2)
    s.type("abcdefgh")
    s.key("Return", 1.0, "refusal (name too long)", "oto123.wav")
    s.key("ctrl+a", 0.2)
    s.type("Abc")
    s.key("Return", 0.6)
    s.click(80, 240)                                             # the knight
    s.click(80, 340, 1.6, "adventurer created", "oto171.wav")
    s.click(60, 130, 1.0, "party join", "oto32.wav")
    s.click(200, 15)                                             # back
    s.click(20, 73)                                              # the shop
    s.click(100, 66, 1.6, "purchase", "oto27.wav")
    s.click(200, 15)
    s.click(20, 113)                                             # the storage
    s.click(100, 66, 1.0, "storage move", "oto139.wav")
    s.click(200, 15)
    s.click(20, 93)                                              # "洞窟へ"
    s.click(150, 100, 1.5)                                       # "はい": the cave, at the stairs, facing north
    s.click(375, 345, 1.5)                                       # turn right: the corridor east
    s.cave = s.now()
    for i in range(8):
        s.key("Up", 1.0, f"step {i + 1} at 1/s", "oto04.wav")
    s.click(345, 345, 1.5)                                       # about-face
    for i in range(7):
        s.key("Up", 1 / 3, f"step {i + 1} at 3/s", "oto04.wav")
    time.sleep(1.0)
    s.key("Up", 1.5, "step onto the stairs", "oto04.wav")
    s.click(180, 221, 2.4, "stairs (leaving the cave)", "oto08.wav")  # "はい"
    s.cave_end = s.now()
    s.click(200, 300, 3.0)                                       # the return report
    for f in refs:
        s.paplay(f, 2.2 if f == "oto08.wav" else 1.4)


def onset(rec, head, lo, hi):
    """The sample in [lo, hi) where `head` fits best, and how well (normalised correlation)."""
    lo, hi = max(lo, 0), min(hi, len(rec) - len(head))
    if hi <= lo:
        return None, 0.0
    seg = rec[lo:hi + len(head)]
    n = 1 << int(np.ceil(np.log2(len(seg) + len(head))))
    corr = np.fft.irfft(np.fft.rfft(seg, n) * np.conj(np.fft.rfft(head, n)), n)[:hi - lo]
    energy = np.cumsum(np.concatenate(([0.0], seg * seg)))
    window = energy[len(head):len(head) + hi - lo] - energy[:hi - lo]
    ncc = corr / np.sqrt(np.maximum(window, 1e-12) * np.dot(head, head))
    ncc[window < 1e-6 * len(head)] = 0.0
    i = int(np.argmax(ncc))
    return lo + i, float(ncc[i])


def recorded_length(rec, at, tmpl, limit=None):
    """How much of the file follows unbroken from `at`, and whether that is all of it:
    the start of the first 5 ms block where the recording differs from the file by more
    than half the block's own level, or the file's whole length. Blocks of the file more
    than 34 dB below its loudest are not judged (its fading tail). A `limit` (samples)
    stops the comparison there: (length, whole, cut)."""
    blocks = [tmpl[b:b + BLOCK] for b in range(0, len(tmpl), BLOCK)]
    loudest = max(np.sqrt(np.mean(t * t)) for t in blocks)
    for i, t in enumerate(blocks):
        b = i * BLOCK
        if limit is not None and b >= limit:
            return limit / RATE, True, True
        et = np.sqrt(np.mean(t * t))
        if et < 0.02 * loudest:
            continue
        r = rec[at + b:at + b + len(t)]
        if len(r) < len(t) or np.sqrt(np.mean((r - t) ** 2)) > 0.5 * et:
            return b / RATE, False, False
    return len(tmpl) / RATE, True, False


def witness_gaps(s):
    """The stretches (our clock, start and end) where the witness tone dropped out."""
    tone = np.fromfile(s.raw + ".witness", dtype="<i2").astype(np.float64) / 32768.0
    blocks = len(tone) // BLOCK
    if blocks == 0:
        return []
    rms = np.sqrt(np.mean(tone[:blocks * BLOCK].reshape(blocks, BLOCK) ** 2, axis=1))
    on = np.flatnonzero(rms > 0.5 * WITNESS_LEVEL / np.sqrt(2))
    if len(on) == 0:
        return []  # no witness to speak for the machine: every failure counts
    gaps, start = [], None
    for b in range(on[0], on[-1] + 1):
        low = rms[b] < 0.5 * WITNESS_LEVEL / np.sqrt(2)
        if low and start is None:
            start = b
        elif not low and start is not None:
            gaps.append((s.witness_t + start * BLOCK / RATE, s.witness_t + b * BLOCK / RATE))
            start = None
    return gaps


def analyse(s):
    data = np.fromfile(s.raw, dtype="<i2").astype(np.float64) / 32768.0
    files = {}

    def tmpl(f):
        if f not in files:
            files[f] = load(f)
        return files[f]

    def find(f, lo, hi):
        """Where file f begins in [lo, hi) and how well 30 ms of its start fit."""
        t = tmpl(f)
        lead = int(np.argmax(np.abs(t) > 0.01)) + SKIP  # some files begin with a little silence
        at, score = onset(data, t[lead:lead + HEAD], lo + lead, hi + lead)
        return (None if at is None else at - lead), score

    # The recording's clock against ours, from paplay: where each reference begins.
    # The first reference is looked for from the recording's start.
    offsets, times = [], []
    guess = None
    for kind, label, f, t in s.events:
        if kind != "paplay":
            continue
        if guess is None:
            lo, hi = 0, int((t - s.rec_t + 2.0) * RATE)  # the recording starts a little after parec
        else:
            lo, hi = int((t + guess - 0.3) * RATE), int((t + guess + 1.0) * RATE)
        at, score = find(f, lo, hi)
        if at is None or score < HEARD:
            continue
        offsets.append(at / RATE - t)
        times.append(t)
        guess = float(np.median(offsets))
    if not offsets:
        return None, "no paplay reference was found in the recording: is the sink recorded?"
    # References at the start and at the end: a straight line takes up any drift
    # between the sound server's clock and ours.
    fit = np.polyfit(times, offsets, 1) if max(times) - min(times) > 10 else [0.0, guess]

    def at_rec(t):
        return t + float(np.polyval(fit, t))

    # A fight started in the cave spoils the walk: the battle's opening sound gives it away
    # (the whole of it, as it may begin over the end of a step).
    battle = tmpl("oto09.wav")
    battle = battle[int(np.argmax(np.abs(battle) > 0.01)):]
    at, score = onset(data, battle, int(at_rec(s.cave) * RATE), int((at_rec(s.cave_end) + 1.0) * RATE))
    if at is not None and score > HEARD:
        return None, "fight"

    game = [e for e in s.events if e[0] == "game"]
    rows = []
    for i, (kind, label, f, t) in enumerate(s.events):
        lo = int((at_rec(t) - 0.05) * RATE)
        hi = int((at_rec(t) + 1.0) * RATE)
        limit = None
        if kind == "game":
            k = game.index((kind, label, f, t))
            if k + 1 < len(game) and game[k + 1][2] == f:
                nxt = int((at_rec(game[k + 1][3]) - 0.02) * RATE)
                hi = min(hi, nxt)
        at, score = find(f, lo, hi)
        heard = at is not None and score >= HEARD
        row = {"kind": kind, "label": label, "file": f, "filelen": len(tmpl(f)) / RATE, "heard": heard}
        if heard:
            row["delay"] = at / RATE - at_rec(t)
            if kind == "game" and f == "oto04.wav":
                # A footstep ends where the next one restarts the player.
                later = [g for g in game[k + 1:] if g[2] == f]
                if later:
                    limit = int((later[0][3] - t) * RATE)
            row["reclen"], row["whole"], row["cut"] = recorded_length(data, at, tmpl(f), limit)
        rows.append(row)
    # A game sound that failed while the witness tone dropped out too tells of a
    # stall of the machine, not of the game: the run is tried again. (The
    # recorders start within a few ms of each other; the margin covers that.)
    gaps = witness_gaps(s)
    for r, (kind, label, f, t) in zip(rows, s.events):
        failed = not r["heard"] or not r.get("whole", True) or r.get("delay", 0.0) > LATE
        if kind == "game" and failed and any(a < t + r["filelen"] + 0.3 and b > t - 0.2 for a, b in gaps):
            return None, "stall"
    residual = [o - float(np.polyval(fit, t)) for o, t in zip(offsets, times)]
    spread = (min(residual), max(residual))
    return (rows, spread), None


def report(rows, spread):
    ok = True
    print()
    print(f"{'sound':32} {'file':11} {'file s':>7} {'recorded s':>10} {'delay ms':>9}  result")
    for r in rows:
        name = r["label"]
        if not r["heard"]:
            verdict = "NOT HEARD"
            print(f"{name:32} {r['file']:11} {r['filelen']:7.3f} {'-':>10} {'-':>9}  {verdict}")
            ok = False
            continue
        delay_ms = r["delay"] * 1000
        problems = []
        if not r["whole"]:
            problems.append("broken")
        if r["kind"] == "game" and r["delay"] > LATE:
            problems.append("late")
        if r["kind"] == "game" and problems:
            ok = False
        verdict = ", ".join(problems) or ("ok (until the next step)" if r.get("cut") else "ok")
        if r["kind"] == "paplay":
            verdict = "reference" + (" (its start re-rendered by the server)" if problems else "")
        print(f"{name:32} {r['file']:11} {r['filelen']:7.3f} {r['reclen']:10.3f} {delay_ms:+9.0f}  {verdict}")

    def steps(tag):
        mine = [r for r in rows if r["label"].endswith(tag)]
        return sum(r["heard"] for r in mine), len(mine)

    print("delay: how much later than paplay of the same file a sound starts after its input;"
          " on paplay rows, how far that reference lies from the line fitted through all of them")
    print()
    for tag in ("at 1/s", "at 3/s"):
        h, n = steps(tag)
        print(f"steps heard {tag}: {h} of {n}")
    lens = [f"{r['label']}: {r['reclen']:.3f} of {r['filelen']:.3f} s" for r in rows
            if r["kind"] == "game" and r["heard"] and not r["label"].startswith("step")]
    print("effects recorded:", "; ".join(lens))
    delays = [r["delay"] * 1000 for r in rows if r["kind"] == "game" and r["heard"]]
    if delays:
        print(f"delay against paplay: {min(delays):+.0f} to {max(delays):+.0f} ms, median {np.median(delays):+.0f} ms"
              f" (paplay references spread {spread[0] * 1000:+.0f} to {spread[1] * 1000:+.0f} ms)")
    print("PASS" if ok else "FAIL")
    return ok


def main():
    for attempt in range(1, ATTEMPTS + 1):
        s = Session(attempt)
        s.start()
        try:
            drive(s)
        finally:
            s.stop()
        result, why = analyse(s)
        if why == "fight":
            print(f"attempt {attempt}: a random fight in the cave interrupted the walk; starting again")
            continue
        if why == "stall":
            print(f"attempt {attempt}: a sound broke while the witness tone (paplay at the game's latency)"
                  " dropped out as well, a stall of the machine; starting again")
            continue
        if result is None:
            print("FAIL:", why)
            return 1
        return 0 if report(*result) else 1
    print("FAIL: every attempt met a fight in the cave or a stall of the machine")
    return 1


if __name__ == "__main__":
    sys.exit(main())
