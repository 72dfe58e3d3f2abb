# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session of the real program, listened to at the sound server.

Run by realsession.sh inside Xvfb with a PulseAudio of the test's own whose default
sink is a null sink. Records the sink's monitor with parec, starts the program with
TESSELLINO_SOUND_LOG (a line for every sound asked for, started and ended), and plays
games as a child would: presses a tile, listens to its syllables, drags it onto a row;
a row that turns it away is remembered, and the tile tried on the next. Then every
sound asked for must have been heard: a sound's onset at the sink after it was asked
for and before the next one was. Prints the figures: sounds caused, sounds heard, the
delays.

    soundsession.py PROGRAM FOLDER WORKDIR GAMES
"""

import os
import re
import statistics
import subprocess
import sys
import threading
import time

RATE = 16000
# A sample louder than this is sound (the null sink's silence is exactly zero).
LOUD = 400
# A gap of silence at least this long separates two sounds.
GAP = 0.08
# The goal: every sound starts within this many seconds of what caused it.
GOAL = 0.3


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Recorder:
    """parec on the sink's monitor; the time of each sample from when it arrived."""

    def __init__(self):
        self.samples = bytearray()
        # The earliest the first sample can have been played: a sample arrives after it
        # was played, so each arrival bounds it from above; the smallest bound is kept.
        self.start = None
        self.process = subprocess.Popen(
            ["parec", "-d", "tessellino_test.monitor", "--raw", "--format=s16le",
             "--rate=%d" % RATE, "--channels=1", "--latency-msec=10"],
            stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        while True:
            chunk = self.process.stdout.read1(640)
            if not chunk:
                return
            arrived = time.time()
            self.samples += chunk
            start = arrived - (len(self.samples) // 2) / RATE
            if self.start is None or start < self.start:
                self.start = start

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.thread.join()

    def sounds(self):
        """(onset, end) of each stretch of sound, in seconds since the epoch."""
        values = memoryview(bytes(self.samples)).cast("h")
        stretches = []
        onset = None
        last_loud = None
        gap = int(GAP * RATE)
        for i, value in enumerate(values):
            if value > LOUD or value < -LOUD:
                if onset is None or i - last_loud > gap:
                    if onset is not None:
                        stretches.append((onset, last_loud))
                    onset = i
                last_loud = i
        if onset is not None:
            stretches.append((onset, last_loud))
        return [(self.start + a / RATE, self.start + b / RATE) for a, b in stretches]


class Log:
    """The program's sound log: time, event, detail."""

    LINE = re.compile(r"^(\d+\.\d+) (\w+) ?(.*)$")

    def __init__(self, path):
        self.path = path

    def events(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        found = []
        for line in lines:
            match = self.LINE.match(line)
            if match:
                found.append((float(match.group(1)), match.group(2), match.group(3)))
        return found

    def said(self):
        return [e for e in self.events() if e[1] == "said"]

    def wait_for(self, condition, seconds, what):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if condition(self.events()):
                return True
            time.sleep(0.05)
        if what:
            fail("waited %g s for %s; the log ends: %s" % (seconds, what, self.events()[-3:]))
        return False

    def wait_said(self, count, seconds, what=None):
        """Until there are more than `count` sounds asked for; the newest, or None."""
        if self.wait_for(lambda events: len([e for e in events if e[1] == "said"]) > count, seconds, what):
            return self.said()[-1]
        return None

    def wait_quiet(self):
        """Until the last sound asked for has ended (or was found silent)."""
        def quiet(events):
            ends = [e for e in events if e[1] in ("said", "ended", "silent")]
            return not ends or ends[-1][1] != "said"
        self.wait_for(quiet, 20, "the end of a sound")


class Board:
    """The real window, driven by xdotool at the design's coordinates (738 x 465)."""

    def __init__(self):
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tessellino 1\\.0"],
            capture_output=True, text=True, timeout=30).stdout.split()
        if not window:
            fail("no window")
        self.window = window[0]
        for _ in range(100):
            info = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True).stdout
            root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
            width = int(re.search(r"Width: (\d+)", info).group(1))
            if width == int(re.search(r"Width: (\d+)", root).group(1)):
                break
            time.sleep(0.1)
        self.x = int(re.search(r"Absolute upper-left X: +(-?\d+)", info).group(1))
        self.y = int(re.search(r"Absolute upper-left Y: +(-?\d+)", info).group(1))
        self.width = width
        self.height = int(re.search(r"Height: (\d+)", info).group(1))

    def point(self, x, y):
        return str(self.x + x * self.width // 738), str(self.y + y * self.height // 465)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *words], check=True)

    def move(self, x, y):
        self.xdotool("mousemove", *self.point(x, y))

    @staticmethod
    def tile(k):
        return 91, 30 + 40 * (k - 1)

    @staticmethod
    def row(k):
        return 316, 30 + 40 * (k - 1)

    def play_button(self):
        self.move(524, 437)
        self.xdotool("click", "1")


def play_game(board, log, figures):
    board.play_button()
    tiles = list(range(1, 11))
    open_rows = list(range(1, 11))
    refused = {}  # row -> the syllables it turned away
    while tiles:
        tile = tiles[0]
        board.move(*board.tile(tile))
        before = len(log.said())
        board.xdotool("mousedown", "1")
        said = log.wait_said(before, 3)
        if said is None:  # the deal not yet on the board: try again
            board.xdotool("mouseup", "1")
            continue
        syllables = said[2]
        figures["presses"] += 1
        log.wait_quiet()  # the child listens, the tile in the hand
        rows = [r for r in open_rows if syllables not in refused.get(r, set())]
        if not rows:
            fail("no row takes %s" % syllables)
        row = rows[0]
        (x0, y0), (x1, y1) = board.tile(tile), board.row(row)
        for step in (1, 2, 3):
            board.move(x0 + (x1 - x0) * step // 3, y0 + (y1 - y0) * step // 3)
        before = len(log.said())
        board.xdotool("mouseup", "1")
        # A right drop is said at once (in the drop's handler); a wrong one says nothing.
        word = log.wait_said(before, 1.5)
        if word is None:
            refused.setdefault(row, set()).add(syllables)
            figures["wrong"] += 1
            time.sleep(0.4)  # the tile glides back
            continue
        figures["right"] += 1
        tiles.remove(tile)
        open_rows.remove(row)
        log.wait_quiet()
        if not open_rows:
            # The praise follows the tenth word.
            log.wait_said(before + 1, 10, "the praise")
            figures["praise"] += 1
            log.wait_quiet()


def judge(recorder, log, limit):
    said = log.said()
    sounds = recorder.sounds()
    delays = []
    unheard = []
    cut = []
    for i, (asked, _, detail) in enumerate(said):
        following = said[i + 1][0] if i + 1 < len(said) else float("inf")
        # The recording's times are bounded from above: an onset is never early.
        heard = [s for s in sounds if asked - 0.02 <= s[0] < following]
        if not heard:
            unheard.append("%.3f %s" % (asked, detail))
            continue
        delays.append((heard[0][0] - asked, detail))
        if detail.startswith("recording"):
            # The teacher's recording is one tone of known length: heard whole.
            length = heard[0][1] - heard[0][0]
            if length < float(os.environ.get("TESSELLINO_RECORDING_SECONDS", "0.6")) - 0.05:
                cut.append("%s heard for %.3f s" % (detail, length))
    values = [d for d, _ in delays]
    recordings = [d for d, w in delays if w.startswith("recording")]
    print("sounds caused: %d, sounds heard: %d" % (len(said), len(delays)))
    if values:
        slowest = max(delays)
        print("delay from cause to sound: median %.3f s, slowest %.3f s (%s), over %.1f s: %d"
              % (statistics.median(values), slowest[0], slowest[1], GOAL,
                 len([d for d in values if d > GOAL])))
    if recordings:
        print("teacher's recordings: %d played, first after %.3f s, slowest %.3f s"
              % (len(recordings), recordings[0], max(recordings)))
    if unheard:
        fail("%d sounds never heard: %s" % (len(unheard), "; ".join(unheard[:10])))
    if cut:
        fail("recordings cut: %s" % "; ".join(cut))
    late = [(d, w) for d, w in delays if d > limit]
    if late:
        fail("%d sounds later than %.2f s: %s" % (len(late), limit,
                                                  "; ".join("%.3f %s" % x for x in late[:10])))


def main():
    program, folder, work, games = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    limit = float(os.environ.get("TESSELLINO_SOUND_DELAY_LIMIT", "0.5"))
    log_path = os.path.join(work, "sound.log")
    recorder = Recorder()
    environment = dict(os.environ, TESSELLINO_SOUND_LOG=log_path)
    with open(os.path.join(work, "program.log"), "w") as output:
        app = subprocess.Popen([program, "--folder", folder], env=environment, stdout=output,
                               stderr=subprocess.STDOUT)
    try:
        board = Board()
        log = Log(log_path)
        log.wait_for(lambda events: any(e[1] == "ready" for e in events), 30, "the voice")
        figures = {"presses": 0, "right": 0, "wrong": 0, "praise": 0}
        for _ in range(games):
            play_game(board, log, figures)
        time.sleep(0.5)  # the last sound's end reaches the recorder
        print("played %d games: %d tile presses, %d right drops, %d wrong drops, %d praises"
              % (games, figures["presses"], figures["right"], figures["wrong"], figures["praise"]))
    finally:
        recorder.stop()
        app.terminate()
        app.wait()
    with open(os.path.join(work, "program.log")) as output:
        errors = output.read()
    if "Tessellino is silent" in errors:
        fail("the program was silent: " + errors)
    judge(recorder, log, limit)


if __name__ == "__main__":
    main()
