#!/usr/bin/python3
"""Plays the game in a real window as a player would and listens to what comes out.

Run by scripts/check-sound.sh (`make sound-check`) after the build:

    check_sound.py GAME BUILD_DIR

It starts everything it listens with and stops it again on every path (a pass,
a failure, an exception, Ctrl-C, SIGTERM, a timeout):
- a private PulseAudio server (none of the system's or the user's configuration,
  no autospawn) with two null sinks at the rate of the game's files: one for the
  game and the paplay references, one for the witness tone;
- a private X server (Xvfb) for the window, its screen in a file the check
  reads to see the window answer;
- parec on each sink's monitor, and the game itself, driven by one xdotool that
  runs each command line as it comes (an input's time is when its line is
  handed over, not a process start earlier).
Every external command has a timeout, the game is watched after every action
(a game that exits or crashes fails the check at once, naming the step), and
each attempt as a whole has a deadline.

The walk (drive()) is a new game, started while the sound server is stopped
(SIGSTOP: a server that accepts a connection and does not answer): the title
must answer a click at once. After FROZEN_START seconds the stopped server is
killed (SIGKILL: a server that hung at the game's login) and a new one started
on the same socket: the game's first opening fails, and it must open its output
on the new server by itself. Then the name dialog with a refused name, an
adventurer, the party, a purchase, the storage, then the cave: eight steps at
one a second, seven at three a second; then the sound server is killed and a new
one started at once, and from RESTART_WAIT seconds later six steps at one a
second and six back at two a second, the first of them judged like the rest:
the game must have seen its output lost and opened it again by itself, not at
its next sound. Then the sound server is ended and a new one started and
stopped before the game tries to open its output on it: seven steps, each
with a turn to the left and back, which the window must answer at once while
the game waits for the server; the server is continued, and the walk goes on at
two steps a second and leaves by the stairs. Last, the server is stopped once
more and the game quit from its menu: it must end within QUIT_TIMEOUT. An input
is answered when the window's part of the screen changes within ANSWER_TIMEOUT.
The game is started with --seed N: its draws are made per action (a
step rolls for a fight, start-up rolls the cave), never per tick, so the same
actions draw the same numbers in the window as in the script driver. Before
listening, the same walk (drive(), written as driver commands by Headless) is
played headless for seeds 1, 2, ... until one plays exactly the sounds the walk
expects: no fight, no step lost. A fight heard in the window anyway means its
walk went otherwise than the headless one.

For every sound the game should play, the analysis finds where the file's
waveform begins in the recording, how much of the file follows unbroken, and how
late it began against paplay of the same file in the same recording. One
recording per server run, each with paplay references of its own, which fit its
clock to ours: the first server's after its start and before the first restart,
the second's between the steps out and back, the last one's at the end; a
reference that was not recorded (a very short one can be lost while the server
sets up its stream) is left out of the fit and noted in the table, not held
against the game.

Sounds on a new server: the game must notice that its output is lost, or that
none could be opened, and open one by itself once a server answers; it tries
once a second while it has none. Sounds that begin less than GRACE seconds
after the server answers (a new one accepts connections, or the stopped one is
continued) are shown but not judged; every later one must be heard like any
other: after the kill at the start the first comes some ten seconds later, after
the kill in the cave RESTART_WAIT later. The witness tone drops out while the
server is stopped; those drop-outs speak for nothing. The report shows, in time,
what became of the server and what the game said of its output meanwhile.

The witness: a stall of the machine long enough to starve a stream with as
little buffered as the game's breaks a sound whatever the game does. So paplay
plays a steady tone with the game's headroom (WITNESS_LATENCY_MS) on the second
sink, recorded beside the game's. A game sound that broke while the tone
dropped out too (within WITNESS_MARGIN of the moment it broke: where it should
have begun, or where its recording left the file) is marked as the machine's.
A break the tone did not share is not proof against the game either: the game's
own audio thread can be starved while paplay's is not (on a loaded machine a
6-25 ms gap in one sound of a walk, now and then, while the tone played on).
So any attempt in which a sound broke is played again whole (up to ATTEMPTS
times), its report and the names of what broke printed and, with KEEP=1, its
recording and event log kept; the check passes at the first attempt in which
nothing broke, naming what broke before it. A fault of the game comes back:
a sound that broke in every attempt so far, from the second on, fails as the
game's; and no whole attempt in ATTEMPTS fails too.

Each attempt gets a folder of its own in the work folder: a root for the game
(the built data of BUILD_DIR linked in and an empty save folder, so it starts as
a new player's), its output, the recordings and the event log. KEEP=1 keeps the
work folder; otherwise it is removed.
Environment: KEEP=1; SEED=N (this seed only); ATTEMPTS (default 5).
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import wave

import numpy as np

RATE = 44100
BLOCK = 220                 # 5 ms: the unit in which a recorded sound is compared with its file
HEAD = int(0.03 * RATE)     # 30 ms of a file find where it begins: those after its first 10 ms
SKIP = int(0.01 * RATE)     # (a stream that starts while another plays may lose its first ms
                            # in the sink's monitor when the server rewinds to mix it in at once)
HEARD = 0.8                 # the least normalised correlation of that head that counts as heard
LATE = 0.100                # the most a sound may start after the input that plays it
GRACE = 2.0                 # seconds after a server answers (is continued, or a new one began) in which
                            # the game may still be silent: it tries its output once a second while it
                            # has none, and the opening takes a moment
RESTART_WAIT = 3.0          # seconds from a new server to the first step after it (judged: > GRACE)
ATTEMPTS = int(os.environ.get("ATTEMPTS", "5"))  # attempts in which a sound broke are played again
SEEDS = range(1, 41)        # the seeds tried headless for a walk without a fight
SEED = None                 # the one chosen
WITNESS_LATENCY_MS = 12     # the game's headroom: its stream holds one 1024-frame buffer (23 ms)
                            # and is refilled once half of it has played
WITNESS_LEVEL = 0.3
WITNESS_MARGIN = 0.15       # seconds: how near a break of a sound a drop-out of the witness must be
ATTEMPT_DEADLINE = 300      # seconds: an attempt that takes longer is stopped
COMMAND_TIMEOUT = 10        # seconds for any one short command (xdotool, pactl)
WINDOW_TIMEOUT = 30         # seconds for the game's window to show
SERVER_TIMEOUT = 15         # seconds for a server to accept connections
FROZEN_START = 5.0          # seconds the sound server stays stopped at the game's start
ANSWER_TIMEOUT = 2.0        # seconds for the window to answer an input while the server is stopped
QUIT_TIMEOUT = 3.0          # seconds for the game to end after its quit while the server is stopped

GAME, BUILD = sys.argv[1], sys.argv[2]
SCREEN = None               # the file in which Xvfb keeps its screen
SND = os.path.join(BUILD, "fdat", "snd")
SINK = "cwcheck"
WITNESS = SINK + "_witness"
REFERENCES = ["oto04.wav", "oto139.wav", "oto32.wav", "oto123.wav", "oto27.wav", "oto08.wav"]
MID_REFERENCES = ["oto04.wav", "oto32.wav", "oto08.wav"]


class CheckError(Exception):
    """The check could not go on: what broke, in words."""


class Interrupted(Exception):
    pass


class Deadline(Exception):
    pass


def tail(path, lines=8):
    try:
        with open(path, errors="replace") as f:
            text = f.read().strip().splitlines()
        return " | ".join(text[-lines:]) if text else "(no output)"
    except OSError:
        return "(no output)"


class Processes:
    """Every long-running process the check starts, each in a session of its own
    (Ctrl-C reaches only this program, which stops them in order)."""

    def __init__(self):
        self.live = []

    def start(self, cmd, **kw):
        kw.setdefault("stdin", subprocess.DEVNULL)
        try:
            p = subprocess.Popen(cmd, start_new_session=True, **kw)
        except OSError as e:
            raise CheckError(f"cannot start {cmd[0]}: {e}") from None
        self.live.append(p)
        return p

    def stop(self, p, grace=5.0):
        """SIGTERM to its process group, SIGKILL if it is still there after `grace` s."""
        if p.poll() is None:
            for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
                try:
                    os.killpg(p.pid, sig)
                    os.killpg(p.pid, signal.SIGCONT)  # a stopped process acts on SIGTERM once continued
                except ProcessLookupError:
                    pass
                try:
                    p.wait(timeout=wait)
                    break
                except subprocess.TimeoutExpired:
                    continue
        if p in self.live:
            self.live.remove(p)

    def stop_all(self):
        for p in reversed(list(self.live)):
            self.stop(p, grace=2.0)


PROCS = Processes()


def run(cmd, timeout=COMMAND_TIMEOUT):
    """A short command: its output, or CheckError naming it when it fails or hangs."""
    try:
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise CheckError(f"`{' '.join(cmd)}` did not finish within {timeout} s") from None
    except OSError as e:
        raise CheckError(f"cannot run {cmd[0]}: {e}") from None
    if r.returncode != 0:
        raise CheckError(f"`{' '.join(cmd)}` failed (status {r.returncode}): {r.stderr.strip()}")
    return r.stdout


def quiet(cmd, timeout=2.0):
    """True when a short command succeeds in time."""
    try:
        return subprocess.run(cmd, capture_output=True, timeout=timeout, stdin=subprocess.DEVNULL).returncode == 0
    except (subprocess.TimeoutExpired, OSError):
        return False


class SoundServer:
    """The private PulseAudio server; stop() and start() again keep its socket and sinks."""

    def __init__(self, work):
        self.work = work
        self.proc = None
        self.runs = 0
        self.frozen = False
        d = os.path.join(work, "pulse")
        for sub in ("run", "home", "config"):
            os.makedirs(os.path.join(d, sub), exist_ok=True)
        with open(os.path.join(d, "client.conf"), "w") as f:
            f.write("autospawn = no\n")
        self.socket = os.path.join(d, "run", "native")
        os.environ.update({
            "HOME": os.path.join(d, "home"), "XDG_CONFIG_HOME": os.path.join(d, "config"),
            "PULSE_RUNTIME_PATH": os.path.join(d, "run"), "PULSE_STATE_PATH": os.path.join(d, "state"),
            "PULSE_CLIENTCONFIG": os.path.join(d, "client.conf"), "PULSE_SERVER": "unix:" + self.socket,
        })
        for name in ("PULSE_SINK", "PULSE_SOURCE", "SDL_AUDIODRIVER"):
            os.environ.pop(name, None)

    def start(self):
        self.runs += 1
        self.log = os.path.join(self.work, f"pulse{self.runs}.log")
        with open(self.log, "w") as log:
            self.proc = PROCS.start(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                 "--log-target=stderr", "--log-level=error",
                 "-L", f"module-null-sink sink_name={SINK} rate={RATE} channels=2",
                 "-L", f"module-null-sink sink_name={WITNESS} rate={RATE} channels=2",
                 "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
                stdout=log, stderr=log)
        end = time.monotonic() + SERVER_TIMEOUT
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise CheckError(f"the private sound server exited (status {self.proc.returncode}): {tail(self.log)}")
            if quiet(["pactl", "info"]):
                try:
                    sinks = run(["pactl", "list", "short", "sinks"]).split()
                except CheckError:
                    sinks = []
                if SINK in sinks and WITNESS in sinks:
                    return time.monotonic()
            time.sleep(0.05)
        raise CheckError(f"the private sound server did not accept connections within {SERVER_TIMEOUT} s:"
                         f" {tail(self.log)}")

    def stop(self):
        if self.proc is not None:
            PROCS.stop(self.proc)
            self.proc = None
        self.frozen = False

    def kill(self):
        """Kills the server (SIGKILL), stopped or not: it says nothing to its clients,
        whose connections the kernel closes; its socket is left for the next server."""
        if self.proc is not None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(timeout=COMMAND_TIMEOUT)
            except subprocess.TimeoutExpired:
                raise CheckError(f"the private sound server did not end within {COMMAND_TIMEOUT} s"
                                 f" of SIGKILL") from None
            PROCS.stop(self.proc)
            self.proc = None
        self.frozen = False

    def freeze(self):
        """Stops the server (SIGSTOP): it keeps its socket and connections and answers nothing."""
        os.kill(self.proc.pid, signal.SIGSTOP)
        self.frozen = True

    def thaw(self):
        if self.frozen and self.proc is not None and self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGCONT)
        self.frozen = False


def start_display(work):
    """A private X server on a display number it picks free, its screen in a file; sets DISPLAY."""
    global SCREEN
    log_path = os.path.join(work, "xvfb.log")
    screen_dir = os.path.join(work, "screen")
    os.makedirs(screen_dir, exist_ok=True)
    SCREEN = os.path.join(screen_dir, "Xvfb_screen0")
    r, w = os.pipe()
    try:
        with open(log_path, "w") as log:
            proc = PROCS.start(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                "-fbdir", screen_dir], stdout=log, stderr=log, pass_fds=(w,))
        os.close(w)
        w = None
        got = b""
        end = time.monotonic() + SERVER_TIMEOUT
        while not got.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([r], [], [], 0.2)
            if ready:
                chunk = os.read(r, 64)
                if not chunk:
                    break
                got += chunk
            elif proc.poll() is not None:
                break
        if not got.strip():
            raise CheckError(f"Xvfb did not start: {tail(log_path)}")
        os.environ["DISPLAY"] = ":" + got.decode().strip()
        os.environ.pop("QT_QPA_PLATFORM", None)
    finally:
        os.close(r)
        if w is not None:
            os.close(w)


def screen():
    """What the display shows now: its pixels (rows of bytes), from the file in which
    Xvfb keeps its screen (an XWD image); None when it cannot be read."""
    try:
        with open(SCREEN, "rb") as f:
            data = f.read()
        size, height, line, colours = (struct.unpack(">I", data[at:at + 4])[0] for at in (0, 20, 48, 76))
        pixel = struct.unpack(">I", data[44:48])[0] // 8
        rows = np.frombuffer(data, np.uint8, line * height, size + 12 * colours).reshape(height, line)
        return rows, pixel
    except (OSError, struct.error, ValueError):
        return None


def changed(before, after, pointer):
    """Whether the screen changed away from the pointer (the X server draws the pointer
    into the screen, and again whenever something is drawn under it)."""
    if before is None or after is None:
        return before is not after
    (a, pixel), (b, _) = before, after
    diff = a != b
    x, y = pointer
    diff[max(0, y - 32):max(0, y + 32), max(0, (x - 32) * pixel):max(0, (x + 32) * pixel)] = False
    return bool(diff.any())


def load(name):
    with wave.open(os.path.join(SND, name)) as w:
        assert w.getframerate() == RATE and w.getsampwidth() == 2, name
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
        if w.getnchannels() > 1:
            data = data.reshape(-1, w.getnchannels()).mean(axis=1)
        return data


def witness_tone(work):
    tone = os.path.join(work, "witness.wav")
    if not os.path.exists(tone):
        n = int(240 * RATE)
        wave_ = (WITNESS_LEVEL * 32767 * np.sin(2 * np.pi * 440 * np.arange(n) / RATE)).astype("<i2")
        with wave.open(tone, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(wave_.tobytes())
    return tone


class GameExited(CheckError):
    pass


class Segment:
    """One run of the sound server: the recordings of both sinks from one pair of recorders."""

    def __init__(self, folder, index, note):
        self.index = index
        self.note = note    # how its server came: what the table's heading for it says
        self.raw = os.path.join(folder, f"recording{index}.raw")
        self.witness_raw = os.path.join(folder, f"recording{index}.witness.raw")
        self.start = self.end = None


class Session:
    """One start of the game with the recorders running: the timed log of what was done."""

    def __init__(self, attempt, work, server):
        self.attempt = attempt
        self.server = server
        self.folder = os.path.join(work, f"attempt{attempt}")
        self.root = os.path.join(self.folder, "root")
        os.makedirs(os.path.join(self.root, "save"))
        for d in ("fdat", "resources"):
            os.symlink(os.path.join(BUILD, d), os.path.join(self.root, d))
        self.tone = witness_tone(work)
        self.game_log = os.path.join(self.folder, "game.log")
        self.events = []    # (kind, label, file, time, segment): kind "game" or "paplay"
        self.segments = []
        self.players = []   # the paplay references still playing
        self.game = self.xdo = None
        self.last = "the start"
        self.backs = {}     # recording -> when its server answered the game (was continued, or began)
        self.freezes = []   # [stopped, continued]: the stretches in which the server was stopped
        self.timeline = []  # (time, what): what became of the server, and what the game said of its output
        self.said = 0       # how much of the game's output has been read into the timeline
        self.answers = []   # (what, seconds): how soon the window answered while the server was stopped
        self.quit_after = None  # seconds from the quit to the game's end
        self.cave = self.cave_end = None
        self.t0 = self.now()

    def now(self):
        return time.monotonic()

    def record(self, note):
        """Starts the recorders and the witness on the running server: a new segment."""
        seg = Segment(self.folder, len(self.segments), note)
        seg.start = self.now()
        with open(seg.raw, "wb") as out:
            seg.rec_t = self.now()
            seg.rec = PROCS.start(["parec", f"--device={SINK}.monitor", "--format=s16le", f"--rate={RATE}",
                                   "--channels=1", "--latency-msec=500"], stdout=out)
        with open(seg.witness_raw, "wb") as out:
            seg.witness_t = self.now()
            seg.witness_rec = PROCS.start(["parec", f"--device={WITNESS}.monitor", "--format=s16le",
                                           f"--rate={RATE}", "--channels=1", "--latency-msec=500"], stdout=out)
        seg.witness_play_t = self.now()
        seg.witness = PROCS.start(["paplay", f"--device={WITNESS}", f"--latency-msec={WITNESS_LATENCY_MS}",
                                   self.tone], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.segments.append(seg)

    def stop_recording(self):
        seg = self.segments[-1]
        seg.end = self.now()
        for p in self.players:
            PROCS.stop(p, grace=1.0)
        self.players = []
        for p in (seg.rec, seg.witness, seg.witness_rec):
            PROCS.stop(p, grace=3.0)

    def note(self, what, at=None):
        self.timeline.append((self.now() if at is None else at, what))

    def freeze(self):
        self.server.freeze()
        self.freezes.append([self.now(), None])
        self.note("the sound server is stopped")

    def thaw(self, judged=True, after=0.0):
        """Continues the stopped server once it has been stopped `after` seconds;
        judged: the game's sounds are judged from GRACE seconds after it on."""
        if after:
            self.pause(after - (self.now() - self.freezes[-1][0]))
        self.server.thaw()
        self.freezes[-1][1] = self.now()
        self.note("the sound server is continued")
        if judged:
            self.backs[len(self.segments) - 1] = self.freezes[-1][1]

    def start(self):
        """Starts the game on a server that does not answer: stopped, without recorders
        (it is killed before anything is to be heard; see drive())."""
        if self.server.proc is None:
            self.server.start()  # an attempt before this one ended without one
        self.freeze()
        with open(self.game_log, "w") as log:
            self.game = PROCS.start([GAME, "--root", self.root, "--seed", str(SEED)], stdout=log, stderr=log)
        self.note("the game starts")
        end = self.now() + WINDOW_TIMEOUT
        self.win = None
        while self.now() < end:
            self.check_game("before its window showed")
            try:
                found = run(["xdotool", "search", "--onlyvisible", "--name", "^Cryptwright$"]).split()
            except CheckError:
                found = []  # none yet (status 1), or a search that took too long
            if found:
                self.win = found[0]
                break
            time.sleep(0.2)
        if self.win is None:
            raise CheckError(f"the game's window did not show within {WINDOW_TIMEOUT} s: {tail(self.game_log)}")
        geometry = dict(line.split("=") for line in run(["xdotool", "getwindowgeometry", "--shell", self.win]).split())
        self.top = int(geometry["HEIGHT"]) - 600  # the menu bar above the 800 x 600 canvas
        self.origin = int(geometry["X"]), int(geometry["Y"])
        self.pointer = (0, 0)  # on the screen
        self.xdo_log = os.path.join(self.folder, "xdotool.log")
        with open(self.xdo_log, "w") as log:
            self.xdo = PROCS.start(["xdotool", "-"], stdin=subprocess.PIPE, stdout=log, stderr=log, text=True)
        self.pause(2.0)          # loading, then the title

    def check_game(self, where=None):
        self.read_game_log()
        if self.game is not None and self.game.poll() is not None:
            rc = self.game.returncode
            how = f"was killed by signal {-rc}" if rc < 0 else f"exited with status {rc}"
            raise GameExited(f"the game {how} {where or 'after ' + repr(self.last)}"
                             f" (attempt {self.attempt}); its output: {tail(self.game_log)}")

    def read_game_log(self):
        """Puts what the game has said since the last look into the timeline (within
        the 50 ms of a pause); only its own lines ("cryptwright: ..."), whole ones."""
        try:
            with open(self.game_log, "rb") as f:
                f.seek(self.said)
                text = f.read()
        except OSError:
            return
        end = text.rfind(b"\n") + 1
        self.said += end
        for line in text[:end].decode(errors="replace").splitlines():
            if line.startswith("cryptwright: "):
                self.note("the game: " + line[len("cryptwright: "):])

    def pause(self, seconds):
        """Waits, watching the game."""
        end = self.now() + seconds
        while True:
            self.check_game()
            left = end - self.now()
            if left <= 0:
                return
            time.sleep(min(left, 0.05))

    def act(self, command, what, wait, label, file, probe=None):
        """Hands one command to xdotool, which runs each line as it comes (no
        process start between the input's time and the input). While the sound
        server is stopped, the window must answer the input at once: its screen
        changes within ANSWER_TIMEOUT (probe=False: an input that changes nothing)."""
        self.check_game()
        self.last = label or what
        if self.xdo.poll() is not None:
            raise CheckError(f"xdotool exited (status {self.xdo.returncode}) before {what}: {tail(self.xdo_log)}")
        if label:
            self.events.append(("game", label, file, self.now(), len(self.segments) - 1))
        probing = self.server.frozen if probe is None else probe
        before = screen() if probing else None
        if probing and before is None:
            raise CheckError(f"cannot read the screen of the X server from {SCREEN}")
        t = self.now()
        try:
            self.xdo.stdin.write(command + "\n")
            self.xdo.stdin.flush()
        except OSError:
            raise CheckError(f"xdotool stopped taking commands at {what}: {tail(self.xdo_log)}") from None
        if probing:
            while not changed(before, screen(), self.pointer):
                if self.now() - t > ANSWER_TIMEOUT:
                    raise CheckError(f"the window did not answer {what} within {ANSWER_TIMEOUT:.0f} s while the sound"
                                     f" server was stopped (attempt {self.attempt}): the game waits for the sound server")
                self.check_game()
                time.sleep(0.005)
            self.answers.append((what, self.now() - t))
        self.pause(wait - (self.now() - t))

    def click(self, x, y, wait=0.5, label=None, file=None):
        self.pointer = (self.origin[0] + x, self.origin[1] + self.top + y)
        if self.server.frozen:  # the pointer first: the window is to answer the click, not the pointer's move
            self.act(f"mousemove --window {self.win} {x} {y + self.top}", f"the pointer to {x},{y}", 0.3, None, None,
                     probe=False)
            self.act("click 1", f"a click at {x},{y}", wait, label, file)
        else:
            self.act(f"mousemove --window {self.win} {x} {y + self.top} click 1", f"a click at {x},{y}", wait, label,
                     file)

    def pointer_away(self):
        """The pointer off the window, so that nothing of the game is drawn under it."""
        self.pointer = (1016, 760)
        self.act(f"mousemove {self.pointer[0]} {self.pointer[1]}", "the pointer off the window", 0.2, None, None,
                 probe=False)

    def quit(self):
        """Stops the sound server and quits the game from its menu ("ファイル", "終了"):
        the game must end within QUIT_TIMEOUT all the same."""
        self.freeze()
        try:
            self.act(f"mousemove --window {self.win} 25 {self.top // 2} click 1", "the file menu", 0.6, None, None,
                     probe=False)
            self.last = "the quit"
            t = self.now()
            self.act(f"mousemove --window {self.win} 40 {self.top + 12} click 1", "the quit", 0, None, None,
                     probe=False)
            try:
                self.game.wait(timeout=QUIT_TIMEOUT)
            except subprocess.TimeoutExpired:
                raise CheckError(f"the game did not end within {QUIT_TIMEOUT:.0f} s of its quit from the menu while"
                                 f" the sound server was stopped (attempt {self.attempt}): quitting waits for the"
                                 f" sound server; its output: {tail(self.game_log)}") from None
            self.quit_after = self.now() - t
            if self.game.returncode != 0:
                raise GameExited(f"the game quit with status {self.game.returncode} (attempt {self.attempt});"
                                 f" its output: {tail(self.game_log)}")
        finally:
            self.thaw(judged=False)

    def key(self, name, wait=0.5, label=None, file=None, probe=None):
        self.act(f"key {name}", f"the key {name}", wait, label, file, probe)

    def type(self, text, wait=0.3):
        self.act(f"type --delay 30 {text}", f"typing {text}", wait, None, None)

    def references(self, files):
        for f in files:
            self.events.append(("paplay", "paplay " + f, f, self.now(), len(self.segments) - 1))
            self.players = [p for p in self.players if p.poll() is None]
            self.players.append(PROCS.start(["paplay", f"--device={SINK}", os.path.join(SND, f)],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.pause(2.2 if f == "oto08.wav" else 1.4)

    def restart_server(self, kill=False, stopped=False, after=0.0, wait=0.0):
        """Ends the sound server under the running game (kill: SIGKILL, stopped or
        not, once it has been stopped `after` seconds; otherwise SIGTERM) and starts
        a new one on the same socket half a second later; the recorders and the
        witness follow it in a new segment, and the walk goes on `wait` seconds
        after the new server began. stopped: the new server is stopped before the
        game's next sound: the game notices its lost output meanwhile, and its
        opening on the new server waits until thaw(), from which its sounds are
        judged; otherwise they are judged from the new server's start."""
        if self.segments:
            self.stop_recording()
        if self.server.frozen and after:
            self.pause(after - (self.now() - self.freezes[-1][0]))
        if kill:
            was = "stopped " if self.server.frozen else ""
            self.server.kill()
            if self.freezes and self.freezes[-1][1] is None:
                self.freezes[-1][1] = self.now()
            self.note(f"the {was}sound server is killed")
            note = f"the {was}sound server is killed and a new one started"
        else:
            self.server.stop()
            self.note("the sound server is ended")
            note = "the sound server is ended and a new one started, stopped at first"
        self.pause(0.5)
        began = self.server.start()
        self.note("a new sound server answers", began)
        self.record(note)
        if stopped:
            self.pause(0.2)
            self.freeze()
        else:
            self.backs[len(self.segments) - 1] = began
        self.pause(wait - (self.now() - began))

    def stop(self):
        """Stops the game, then the recorders (a moment later, for the last sound's tail)."""
        self.server.thaw()
        if self.xdo is not None:
            try:
                self.xdo.stdin.close()  # xdotool ends at the end of its input
            except OSError:
                pass
            PROCS.stop(self.xdo, grace=1.0)
        if self.game is not None:
            running = self.game.poll() is None
            PROCS.stop(self.game)
            if running:
                time.sleep(0.5)
        if self.segments and self.segments[-1].end is None:
            self.stop_recording()

    def write_log(self):
        with open(os.path.join(self.folder, "events.txt"), "w") as f:
            f.write(f"# attempt {self.attempt}, seed {SEED}: seconds from the attempt's start\n")
            for seg in self.segments:
                f.write(f"recording {seg.index}: {seg.raw}, from {seg.rec_t - self.t0:.3f}"
                        f" to {(seg.end or seg.rec_t) - self.t0:.3f}, witness from {seg.witness_play_t - self.t0:.3f}\n")
            for a, b in self.freezes:
                f.write(f"server stopped from {a - self.t0:.3f} to {(b or a) - self.t0:.3f}\n")
            for t, what in sorted(self.timeline):
                f.write(f"{t - self.t0:9.3f}  {what}\n")
            for what, seconds in self.answers:
                f.write(f"while stopped, the window answered {what} in {seconds * 1000:.0f} ms\n")
            for kind, label, file, t, seg in self.events:
                f.write(f"{t - self.t0:9.3f}  rec{seg}  {kind:6}  {file:11}  {label}\n")


def drive(s):
    """A new game: the name dialog, the tavern, the shop, the storage, then the cave."""
    s.click(300, 300)                                            # the title: the data-load menu
    # The server, stopped since before the game started, hung: it is killed and a
    # new one started, on which the game must open its output by itself.
    s.restart_server(kill=True, after=FROZEN_START, wait=2.0)
    s.references(REFERENCES)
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
    s.pause(1.0)
    s.references(MID_REFERENCES)
    s.click(345, 345, 1.5)                                       # about-face: east again, one cell from the stairs
    # The server dies and a new one answers at once: the game must see its output
    # lost and open it again before its next sound, which comes RESTART_WAIT later.
    s.restart_server(kill=True, wait=RESTART_WAIT)
    for i in range(6):
        s.key("Up", 1.0, f"step {i + 1} after the kill", "oto04.wav")
    s.references(MID_REFERENCES)                                 # this server's own
    s.click(345, 345, 1.5)                                       # about-face
    for i in range(6, 12):
        s.key("Up", 0.5, f"step {i + 1} after the kill", "oto04.wav")
    s.click(345, 345, 1.5)                                       # about-face: east again, one cell from the stairs
    s.restart_server(stopped=True)                               # a new server, stopped
    s.pointer_away()
    for i in range(7):
        # The step is a sound of the game (which tries its output on the stopped
        # server meanwhile), but in a corridor may look like the cell before; a
        # turn always changes the view.
        s.key("Up", 0.3, f"step {i + 1} after the restart", "oto04.wav", probe=False)
        s.key("Left", 0.3)
        s.key("Right", 0.3)
    s.thaw()
    s.click(345, 345, 1.5)                                       # about-face
    s.pause(1.0)
    for i in range(7, 14):
        s.key("Up", 0.5, f"step {i + 1} after the restart", "oto04.wav")
    s.pause(1.0)
    s.key("Up", 1.5, "step onto the stairs", "oto04.wav")
    s.click(180, 221, 2.4, "stairs (leaving the cave)", "oto08.wav")  # "はい"
    s.cave_end = s.now()
    s.click(200, 300, 3.0)                                       # the return report
    s.references(REFERENCES)
    s.check_game()
    s.quit()                                                     # while the server is stopped


class Headless:
    """The same walk written as a script for the game's script driver (keys and
    clicks become its commands, waits its 20 ms ticks), to learn which seeds give
    a walk without a fight without a window."""

    def __init__(self):
        self.lines = ["tick 100"]   # loading, then the title
        self.typed = ""
        self.expected = []          # the files the walk should play, in order

    def pause(self, seconds):
        self.lines.append(f"tick {max(1, round(seconds * 50))}")

    def click(self, x, y, wait=0.5, label=None, file=None):
        self.lines += [f"press {x} {y}", "release"]
        self.expected += [file] if label else []
        self.pause(wait)

    def key(self, name, wait=0.5, label=None, file=None, probe=None):
        self.expected += [file] if label else []
        if name == "ctrl+a":
            self.typed = ""
        elif name == "Return":
            self.lines.append(f"name {self.typed}")   # the name dialog's OK with what was typed
        else:
            self.lines += [f"key {name.lower()} down", "tick", f"key {name.lower()} up"]
        self.pause(wait)

    def type(self, text, wait=0.3):
        self.typed += text
        self.pause(wait)

    def references(self, files):
        self.pause(1.4 * len(files))

    def restart_server(self, kill=False, stopped=False, after=0.0, wait=0.0):
        self.pause(1.0 + wait)

    def thaw(self, after=0.0):
        self.pause(1.0)

    def pointer_away(self):
        pass

    def quit(self):
        pass

    def now(self):
        return 0.0

    def check_game(self):
        pass


def walk_sounds(folder, seed):
    """The sounds of the walk played headless with `seed` (a list of file names),
    and those the walk should play."""
    script = os.path.join(folder, "walk.txt")
    h = Headless()
    drive(h)
    with open(script, "w") as f:
        f.write("\n".join(h.lines + ["sounds"]) + "\n")
    root = os.path.join(folder, "headless")
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(os.path.join(root, "save"))
    for d in ("fdat", "resources"):
        os.symlink(os.path.join(BUILD, d), os.path.join(root, d))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        r = subprocess.run([GAME, "--script", script, "--root", root, "--seed", str(seed)], capture_output=True,
                           text=True, timeout=60, env=env, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise CheckError(f"the walk played headless with seed {seed} did not end within 60 s") from None
    except OSError as e:
        raise CheckError(f"cannot run the game {GAME}: {e}") from None
    if r.returncode != 0:
        raise CheckError(f"the walk played headless with seed {seed} failed (status {r.returncode}):"
                         f" {(r.stderr or r.stdout).strip()[-500:]}")
    return [line.split()[1] for line in r.stdout.splitlines() if len(line.split()) >= 2], h.expected


def choose_seed(work):
    """The first seed (or SEED) whose walk, played headless, plays exactly the
    sounds the walk expects: no fight, no step lost."""
    folder = os.path.join(work, "headless")
    os.makedirs(folder, exist_ok=True)
    seeds = [int(os.environ["SEED"])] if os.environ.get("SEED") else SEEDS
    for seed in seeds:
        played, expected = walk_sounds(folder, seed)
        if played == expected:
            return seed
        if "oto09.wav" not in played:
            raise CheckError(f"the walk played headless with seed {seed} does not play what the check expects"
                             f" (a fight aside): {' '.join(played)} instead of {' '.join(expected)}")
    raise CheckError(f"every seed tried ({seeds[0]}..{seeds[-1]}) meets a fight in the walk played headless")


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


def witness_gaps(seg):
    """The stretches (our clock, start and end) where the witness tone dropped out
    within one recording, between its first and its last sound. The recording
    begins a second or two after parec starts (see analyse_segment); the tone's
    first sound is taken as the moment its paplay started, which carries the same
    start-up delay of paplay as the references."""
    tone = np.fromfile(seg.witness_raw, dtype="<i2").astype(np.float64) / 32768.0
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
            gaps.append((seg.witness_play_t + (start - on[0]) * BLOCK / RATE,
                         seg.witness_play_t + (b - on[0]) * BLOCK / RATE))
            start = None
    return gaps


class Templates(dict):
    def __missing__(self, f):
        self[f] = load(f)
        return self[f]


TEMPLATES = Templates()


def find(data, f, lo, hi):
    """Where file f begins in [lo, hi) of a recording and how well 30 ms of its start fit."""
    t = TEMPLATES[f]
    lead = int(np.argmax(np.abs(t) > 0.01)) + SKIP  # some files begin with a little silence
    at, score = onset(data, t[lead:lead + HEAD], lo + lead, hi + lead)
    return (None if at is None else at - lead), score


def analyse_segment(s, seg):
    """The rows of one recording, or CheckError when it cannot be timed."""
    data = np.fromfile(seg.raw, dtype="<i2").astype(np.float64) / 32768.0
    events = [e for e in s.events if e[4] == seg.index]

    # The recording's clock against ours, from paplay: where each reference begins.
    # The recording's first sample comes later than parec's start, by a second or
    # two on an idle sink (its first block), and a sound later than the paplay that
    # plays it: each reference is first looked for in a wide window, and the median
    # of those found gives the offset; then each is looked for close to it. A
    # reference that is not found is left out.
    refs = [(f, t) for kind, _, f, t, _ in events if kind == "paplay"]
    rough = []
    for f, t in refs:
        at, score = find(data, f, int((t - seg.rec_t - 5.0) * RATE), int((t - seg.rec_t + 1.5) * RATE))
        if at is not None and score >= HEARD:
            rough.append(at / RATE - t)
    offsets, times = [], []
    if rough:
        guess = float(np.median(rough))
        for f, t in refs:
            at, score = find(data, f, int((t + guess - 0.3) * RATE), int((t + guess + 1.0) * RATE))
            if at is not None and score >= HEARD:
                offsets.append(at / RATE - t)
                times.append(t)
        guess = float(np.median(offsets)) if offsets else guess
    if not offsets:
        raise CheckError(f"no paplay reference was found in recording {seg.index} of attempt {s.attempt}"
                         f" ({seg.raw}): the recorder did not record the sink")
    # References before and after the walk: a straight line takes up any drift
    # between the sound server's clock and ours. A reference far from the line
    # (a paplay slow to start) is left out of it.
    fit = [0.0, guess]
    if max(times) - min(times) > 10:
        fit = np.polyfit(times, offsets, 1)
        near = [i for i, (o, t) in enumerate(zip(offsets, times)) if abs(o - np.polyval(fit, t)) < 0.05]
        if len(near) >= 2 and max(times[i] for i in near) - min(times[i] for i in near) > 10:
            fit = np.polyfit([times[i] for i in near], [offsets[i] for i in near], 1)

    def at_rec(t):
        return t + float(np.polyval(fit, t))

    # A fight in the cave: the battle's opening sound gives it away (the whole of
    # it, as it may begin over the end of a step).
    fight = None
    if s.cave is not None:
        lo_t, hi_t = max(s.cave, seg.start), min(s.cave_end or seg.end, seg.end)
        if hi_t > lo_t:
            battle = TEMPLATES["oto09.wav"]
            battle = battle[int(np.argmax(np.abs(battle) > 0.01)):]
            at, score = onset(data, battle, int(at_rec(lo_t) * RATE), int((at_rec(hi_t) + 1.0) * RATE))
            if at is not None and score > HEARD:
                fight = at / RATE - float(np.polyval(fit, at / RATE))  # roughly, our clock

    game = [e for e in events if e[0] == "game"]
    rows = []
    for kind, label, f, t, _ in events:
        lo = int((at_rec(t) - 0.05) * RATE)
        hi = int((at_rec(t) + 1.0) * RATE)
        limit = None
        k = game.index((kind, label, f, t, seg.index)) if kind == "game" else None
        if kind == "game" and k + 1 < len(game) and game[k + 1][2] == f:
            hi = min(hi, int((at_rec(game[k + 1][3]) - 0.02) * RATE))
        at, score = find(data, f, lo, hi)
        heard = at is not None and score >= HEARD
        row = {"kind": kind, "label": label, "file": f, "t": t, "segment": seg.index,
               "filelen": len(TEMPLATES[f]) / RATE, "heard": heard}
        if seg.index in s.backs:
            row["since_back"] = t - s.backs[seg.index]
        if heard:
            row["delay"] = at / RATE - at_rec(t)
            if kind == "game" and f == "oto04.wav":
                # A footstep ends where the next one restarts the player.
                later = [g for g in game[k + 1:] if g[2] == f]
                if later:
                    limit = int((later[0][3] - t) * RATE)
            row["reclen"], row["whole"], row["cut"] = recorded_length(data, at, TEMPLATES[f], limit)
        rows.append(row)
    residual = [o - float(np.polyval(fit, t)) for o, t in zip(offsets, times)]
    return rows, (min(residual), max(residual)), fight


def judged(r):
    """A game sound the check holds the game to (not those while the output reopens)."""
    return r["kind"] == "game" and r.get("since_back", GRACE) >= GRACE


def problems(r):
    if not r["heard"]:
        return ["not heard"]
    out = []
    if not r["whole"]:
        out.append("broken")
    if r["kind"] == "game" and r["delay"] > LATE:
        out.append("late")
    return out


def analyse(s):
    """(rows, spreads, broken, excused, fight): `broken` the judged game sounds that
    failed, `excused` those of them that failed while the witness dropped out."""
    rows, spreads, fights = [], [], []
    gaps = []
    for seg in s.segments:
        r, spread, fight = analyse_segment(s, seg)
        rows += r
        spreads.append(spread)
        if fight is not None:
            fights.append(fight)
        # The tone drops out while the check has the server stopped.
        gaps += [(a, b) for a, b in witness_gaps(seg)
                 if not any(a < (end or b) + 0.5 and b > start for start, end in s.freezes)]
    broken, excused = [], []
    for r in rows:
        p = problems(r)
        if judged(r) and p:
            broken.append(r)
            # When it broke, on our clock: where it should have begun, where it
            # began late, or where its recording left the file.
            if "not heard" in p:
                lo, hi = r["t"], r["t"] + LATE
            elif "late" in p:
                lo, hi = r["t"], r["t"] + r["delay"]
            else:
                lo = hi = r["t"] + r["delay"] + r["reclen"]
            if any(a < hi + WITNESS_MARGIN and b > lo - WITNESS_MARGIN for a, b in gaps):
                r["excused"] = True
                excused.append(r)
    return rows, spreads, broken, excused, fights, gaps


def report(s, rows, spreads):
    print()
    print(f"{'sound':38} {'file':11} {'file s':>7} {'recorded s':>10} {'delay ms':>9}  result")
    segment = None
    for r in rows:
        if r["segment"] != segment:
            segment = r["segment"]
            print(f"{'-- recording ' + str(segment) + ': ' + s.segments[segment].note + ' ':-<86}")
        name = r["label"]
        if "since_back" in r and r["kind"] == "game":
            name += f" ({r['since_back']:+.1f} s)"
        p = problems(r)
        if r["kind"] == "paplay":
            verdict = ("reference, not recorded: left out of the timing" if not r["heard"] else
                       "reference" + (" (its start re-rendered by the server)" if p else ""))
        elif not judged(r):
            verdict = ("silent: the output is reopening (not judged)" if not r["heard"] else
                       "heard" + (f" ({', '.join(p)}; not judged)" if p else ""))
        else:
            verdict = ", ".join(p).upper() if "not heard" in p else ", ".join(p)
            verdict = verdict or ("ok (until the next step)" if r.get("cut") else "ok")
            if r.get("excused"):
                verdict += " (the witness dropped out too)"
        if not r["heard"]:
            print(f"{name:38} {r['file']:11} {r['filelen']:7.3f} {'-':>10} {'-':>9}  {verdict}")
        else:
            print(f"{name:38} {r['file']:11} {r['filelen']:7.3f} {r['reclen']:10.3f}"
                  f" {r['delay'] * 1000:+9.0f}  {verdict}")
    print("delay: how much later than paplay of the same file a sound starts after its input;"
          " on paplay rows, how far that reference lies from the line fitted through the references"
          " of its recording. (+N s): the input's time after the recording's server answered the game"
          " (a new one began, or the stopped one was continued).")
    print()
    start = next((t for t, what in s.timeline if what == "the game starts"), s.t0)
    print("the sound server and what the game said of its output (seconds from the game's start):")
    for t, what in sorted(s.timeline):
        print(f"{t - start:8.2f}  {what}")
    print()

    def steps(rs):
        return f"{sum(r['heard'] for r in rs)} of {len(rs)}"

    for tag in ("at 1/s", "at 3/s"):
        print(f"steps heard {tag}: {steps([r for r in rows if r['label'].endswith(tag)])}")
    for seg in s.segments:
        after = [r for r in rows if r["segment"] == seg.index and r["kind"] == "game"]
        if seg.index not in s.backs or not after:
            continue
        print(f"recording {seg.index} ({seg.note}): sounds of the game heard {steps(after)}; from"
              f" +{GRACE:.0f} s after the server answered: {steps([r for r in after if judged(r)])}")
        first = next((i for i, r in enumerate(after) if all(x['heard'] for x in after[i:])), None)
        if first is not None:
            before = (f"; {after[first - 1]['label']} ({after[first - 1]['since_back']:+.2f} s) before it not heard"
                      if first > 0 else " (the first sound on this server)")
            print(f"  sound back from {after[first]['label']} ({after[first]['since_back']:+.2f} s){before}")
        else:
            print("  sound back: never")
    refs = [r for r in rows if r["kind"] == "paplay"]
    lost = [r["label"] for r in refs if not r["heard"]]
    print(f"references recorded: {steps(refs)}" + (f" (left out: {', '.join(lost)})" if lost else ""))
    lens = [f"{r['label']}: {r['reclen']:.3f} of {r['filelen']:.3f} s" for r in rows
            if r["kind"] == "game" and r["heard"] and not r["label"].startswith("step")]
    print("effects recorded:", "; ".join(lens))
    delays = [r["delay"] * 1000 for r in rows if judged(r) and r["heard"]]
    if delays:
        spread = (min(a for a, _ in spreads), max(b for _, b in spreads))
        print(f"delay against paplay: {min(delays):+.0f} to {max(delays):+.0f} ms, median {np.median(delays):+.0f} ms"
              f" (paplay references spread {spread[0] * 1000:+.0f} to {spread[1] * 1000:+.0f} ms)")
    if s.answers:
        ms = [a * 1000 for _, a in s.answers]
        print(f"while the sound server was stopped, the window answered {len(ms)} inputs in {min(ms):.0f} to"
              f" {max(ms):.0f} ms (median {np.median(ms):.0f} ms; the click on the title in {ms[0]:.0f} ms)")
    if s.quit_after is not None:
        print(f"quit from the menu while the sound server was stopped: the game ended {s.quit_after:.2f} s later")


def names(rows):
    """The broken sounds in words, by what went wrong; runs of steps as ranges
    ("not heard: steps 5-14 after the restart, stairs (leaving the cave)")."""
    by = {}
    for r in rows:
        by.setdefault(", ".join(problems(r)), []).append(r["label"])
    return "; ".join(f"{p}: {', '.join(ranges(labels))}" for p, labels in by.items())


def ranges(labels):
    out, run = [], []   # run: consecutive steps of one walk, as (number, rest)

    def flush():
        if len(run) == 1:
            out.append(f"step {run[0][0]} {run[0][1]}")
        elif run:
            out.append(f"steps {run[0][0]}-{run[-1][0]} {run[0][1]}")
        run.clear()

    for label in labels:
        words = label.split(" ", 2)
        if len(words) == 3 and words[0] == "step" and words[1].isdigit():
            n, rest = int(words[1]), words[2]
            if run and (rest != run[-1][1] or n != run[-1][0] + 1):
                flush()
            run.append((n, rest))
        else:
            flush()
            out.append(label)
    flush()
    return out


class Attempts:
    """What the attempts so far say. An attempt in which a sound broke is played
    again: a break that does not come back is one-off (a stall of the machine, of
    the sound server or of the game's own audio thread: this check cannot tell
    them apart, and says which it was only where the witness shows it). A sound
    that broke in every attempt so far, from the second on, is a fault of the
    game; so is an attempt limit reached without one whole attempt."""

    def __init__(self, limit):
        self.limit = limit
        self.spoiled = {}   # attempt -> (the labels that broke in it, in walk order; all with the witness)

    def spoil(self, attempt, labels, with_witness):
        """Records a spoiled attempt; the final FAIL line once no attempt is left,
        or once the same sounds broke in every attempt; otherwise None."""
        self.spoiled[attempt] = (labels, with_witness)
        if len(self.spoiled) >= self.limit or (len(self.spoiled) >= 2 and self.every()):
            return self.final()
        return None

    def every(self):
        first = next(iter(self.spoiled.values()))[0]
        return [label for label in first if all(label in labels for labels, _ in self.spoiled.values())]

    @staticmethod
    def cause(with_witness):
        return "the witness dropped out too" if with_witness else "the witness played on"

    def history(self):
        return "".join(f"; attempt {a}: {', '.join(ranges(labels))} broke ({self.cause(w)})"
                       for a, (labels, w) in self.spoiled.items())

    def final(self):
        common = self.every()
        per = "; ".join(f"attempt {a}: {', '.join(ranges(labels))} ({self.cause(w)})"
                        for a, (labels, w) in self.spoiled.items())
        if common:
            return f"FAIL: {', '.join(ranges(common))} broke in every attempt ({per}): a fault of the game"
        if all(w for _, w in self.spoiled.values()):
            return (f"FAIL: every attempt was spoiled by a stall of the machine, each time another sound ({per}):"
                    f" nothing could be judged")
        return f"FAIL: no attempt played whole, each time another sound broke ({per})"


def check(work):
    global SEED
    SEED = choose_seed(work)
    print(f"seed {SEED}: the walk played headless with it meets no fight")
    server = SoundServer(work)
    server.start()
    start_display(work)
    attempts = Attempts(ATTEMPTS)
    for attempt in range(1, ATTEMPTS + 1):
        s = Session(attempt, work, server)
        signal.alarm(ATTEMPT_DEADLINE)
        try:
            try:
                s.start()
                drive(s)
            finally:
                signal.alarm(0)
                s.stop()
                s.write_log()
        except Deadline:
            raise CheckError(f"attempt {attempt} did not end within {ATTEMPT_DEADLINE} s"
                             f" (the last action: {s.last!r})") from None
        rows, spreads, broken, excused, fights, gaps = analyse(s)
        if fights:
            # Two taps merged into one step by a stall of the game would change the walk.
            if not any(b - a > 0.3 and a < s.cave_end and b > s.cave for a, b in gaps):
                report(s, rows, spreads)
                print(f"FAIL: a fight in the cave with seed {SEED}, though the same walk played headless meets"
                      f" none: the window's walk went otherwise, or its draws differ from the script driver's")
                return False
            print(f"attempt {attempt}: a fight in the cave, and the witness tone dropped out for more than"
                  f" 0.3 s there (a stall that merged two taps?); recording and event log: {s.folder}")
            line = attempts.spoil(attempt, ["a fight"], True)
        elif broken:
            report(s, rows, spreads)
            with_witness = len(excused) == len(broken)
            print(f"attempt {attempt}: these broke ({Attempts.cause(with_witness)}): {names(broken)};"
                  f" recording and event log: {s.folder}")
            line = attempts.spoil(attempt, [r["label"] for r in broken], with_witness)
        else:
            report(s, rows, spreads)
            print(f"PASS (attempt {attempt}, seed {SEED}){attempts.history()}")
            return True
        if line:
            print(line)
            return False
        print(f"attempt {attempt}: starting again")
    return False


def main():
    keep = os.environ.get("KEEP", "0") == "1"
    work = tempfile.mkdtemp(prefix="cw-sound-check.")

    def interrupt(sig, _frame):
        raise Interrupted(signal.Signals(sig).name)

    def deadline(_sig, _frame):
        raise Deadline()

    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, interrupt)
    signal.signal(signal.SIGALRM, deadline)
    status = 1
    try:
        status = 0 if check(work) else 1
    except CheckError as e:
        print(f"FAIL: {e}")
    except Interrupted as e:
        print(f"interrupted ({e}): stopping what the check started")
        status = 130
    except Exception:  # a fault of the check itself: said, and everything stopped all the same
        traceback.print_exc()
        print("FAIL: the check itself failed (above)")
    finally:
        signal.alarm(0)
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)  # the cleanup itself is not interrupted
        PROCS.stop_all()
        if keep:
            print(f"kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
