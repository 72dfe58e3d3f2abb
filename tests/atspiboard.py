# SPDX-License-Identifier: GPL-3.0-or-later
"""The game read as a screen reader reads it, through AT-SPI, on the real window.

Started by accessibleboard.sh inside a session bus of its own (dbus-run-session) on an
X server with a window manager. Each command starts the program itself:
  tree PROGRAM CONTENT OUT            the tree before a game, dealt, after a right drop,
                                      after a switch of case and of language; the events
                                      of a right drop; the trees written to OUT
  scanning PROGRAM CONTENT PACE_MS    a whole game with the space bar alone
  contrast PROGRAM CONTENT SHOT       high contrast: every text and frame measured
  fit PROGRAM CONTENT SHOT LANGUAGE   Andika: every caption inside its control
  chooser PROGRAM CONTENT             the stripes and the open chooser name the language
                                      the captions are in, on a desktop of each language
                                      and from a folder's settings
  controlnames PROGRAM CONTENT SHOT   a picture whose name holds a control character is
                                      dealt with "?" in its place and cannot be opened
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

FOUND = {"italiano": "trovata", "english": "found"}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets the accessibility bus deliver what it has, for `seconds` at least."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        try:
            result = condition()
        except Exception:  # a node gone while read: read again
            result = None
        if result:
            return result
        time.sleep(0.05)
    fail(f"{what} (waited {seconds} s)")


class Game:
    """The program in a folder of the test's own, with a settings file."""

    def __init__(self, program, content, settings="", locale=None, own_folder=False):
        """`own_folder`: without --folder, the program's own (or its desktop's word set)."""
        self.folder = tempfile.mkdtemp()
        shutil.copytree(content, self.folder, dirs_exist_ok=True)
        with open(os.path.join(self.folder, "tessellino.conf"), "w") as conf:
            conf.write(settings)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if locale:
            for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
                env.pop(name, None)
            env["LANG"] = locale
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        folder = [] if own_folder else ["--folder", self.folder]
        self.process = subprocess.Popen([program, *folder, "--mute"], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self.application, 30, "the game never came on the accessibility bus")
        self.window = wait_for(lambda: self.app.getChildAtIndex(0), 10, "no window")
        wait_for(lambda: self.window.childCount > 0 and showing(self.window), 10, "the window is not shown")

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "tessellino":
                return app
        return None

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def board(self):
        return self.window.getChildAtIndex(0)

    def controls(self):
        """(role, name) of every control the board shows, in the tree's order."""
        board = self.board()
        return [(c.getRoleName(), c.name) for c in children(board)]

    def node(self, pattern, role=None):
        for c in children(self.board()):
            if re.fullmatch(pattern, c.name) and (role is None or c.getRoleName() == role):
                return c
        return None

    def name_of(self, pattern):
        node = self.node(pattern)
        return node.name if node else None

    def focused(self):
        for c in children(self.board()):
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                return c.name
        return None

    def window_id(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True).stdout.split()
        return out[-1] if out else None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount) if node.getChildAtIndex(i) is not None]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def whole_tree(node, depth=0, out=None):
    """Every node below `node`: role, name, and marks a screen reader acts on."""
    out = [] if out is None else out
    for child in children(node):
        states = child.getState()
        marks = [m for m, s in (("hidden", not states.contains(pyatspi.STATE_SHOWING)),
                                ("focusable", states.contains(pyatspi.STATE_FOCUSABLE)),
                                ("focused", states.contains(pyatspi.STATE_FOCUSED))) if s]
        out.append((depth, child.getRoleName(), child.name, marks))
        whole_tree(child, depth + 1, out)
    return out


def tree_text(game):
    lines = [f'{game.window.getRoleName()} "{game.window.name}"']
    for depth, role, name, marks in whole_tree(game.window):
        mark = f" [{', '.join(marks)}]" if marks else ""
        lines.append(f"{'  ' * (depth + 1)}{role} \"{name}\"{mark}")
    return "\n".join(lines)


def check_tree_rules(game, moment):
    for depth, role, name, marks in whole_tree(game.window):
        if "hidden" in marks:
            fail(f"{moment}: a hidden {role} {name!r} is left in the tree")
        if "focusable" in marks and not name.strip():
            fail(f"{moment}: a focusable {role} has no name")


def expect_controls(game, moment, expected):
    """`expected`: (role, regular expression of the name) for every control, in order."""
    got = game.controls()
    if len(got) != len(expected) or not all(
            role == want_role and re.fullmatch(want, name) for (role, name), (want_role, want) in zip(got, expected)):
        table = "\n".join(f"  {r} {n!r}" for r, n in got)
        fail(f"{moment}: the board reads\n{table}\nwhere it should read\n" +
             "\n".join(f"  {r} /{n}/" for r, n in expected))
    check_tree_rules(game, moment)


def board_table(tile, rows, hint, count, play, exit_, capitals, language, found=None):
    """The board's controls as a screen reader should hear them."""
    found = found or {}
    table = [("push button", re.escape(language))]
    table.append(("push button", tile(1)))
    table.append(("image", hint))
    table += [("push button", tile(k)) for k in range(2, 11)]
    table += [("push button", rows(k)) for k in range(1, 11)]
    table.append(("label", hint))
    table.append(("label", count))
    if play:
        table.append(("push button", play))
    table.append(("push button", exit_))
    table.append(("check box", capitals))
    return table


def hint_letter(row_name):
    match = re.fullmatch(r".* \d+ \S+ 10: (\w)_+", row_name)
    return match.group(1) if match else None


def syllables_of(tile_name):
    return tile_name.split(": ", 1)[1].split()


def could_hold(tile_name, row_name):
    """Whether the row's hint could be the tile's word: its first letter starts a syllable."""
    letter = hint_letter(row_name)
    return letter is not None and any(s[0].upper() == letter.upper() for s in syllables_of(tile_name))


def solve_by_keys(game, word_found):
    """Takes the focused tile and drops it on rows that could hold it until one does;
    returns the events heard from the take of the right row to the focus after it."""
    tile = game.focused()
    if not tile or not tile.split(":")[0].count(" ") == 1:
        fail(f"no tile has the focus to take ({tile!r})")
    key("space")
    wait_for(lambda: (game.focused() or "").count(" di 10") + (game.focused() or "").count(" of 10"), 5,
             "taking a tile does not move the focus to a row")
    tried = set()
    while True:
        row = game.focused()
        number = row.split(":")[0]
        if could_hold(tile, row) and number not in tried:
            tried.add(number)
            # What the move to this row raised is heard before the drop.
            pump(0.5)
            heard.clear()
            key("space")
            solved = wait_for(lambda: (game.name_of(re.escape(number) + r": .*") or "").endswith(word_found)
                              or game.focused() == tile, 5, "a drop is neither right nor turned away")
            pump(0.5)
            if game.name_of(re.escape(number) + r": .*").endswith(word_found):
                return number, list(heard)
            # Turned away: the tile has the focus again; take it once more.
            key("space")
            wait_for(lambda: " 10:" in (game.focused() or ""), 5, "the tile was not taken again")
            continue
        key("Down")
        pump(0.1)


heard = []


def listen(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append(("focus", event.source.name))
    elif event.type.startswith("object:property-change:accessible-name"):
        heard.append(("name", event.source.name))


def command_tree(program, content, out=None):
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    game = Game(program, content)
    trees = []
    try:
        empty = "vuoto"
        expect_controls(game, "before the first game", board_table(
            lambda k: f"tessera {k}: {empty}", lambda k: f"riga {k} di 10: {empty}", empty,
            "HAI TROVATO PAROLE", "GIOCA", "ESCI", "lettere maiuscole", "Lingua: italiano"))
        trees.append(("before the first game", tree_text(game)))
        if game.focused() != "GIOCA":
            fail(f"GIOCA has not the focus at start ({game.focused()!r})")
        key("Return")
        wait_for(lambda: game.node("HAI TROVATO 0 PAROLE"), 10, "no count after the deal")
        pump(0.5)
        # Capitals as the design makes them: its accented letters may stay small.
        syl = r"[^a-z\s]+(?: [^a-z\s]+)*"
        expect_controls(game, "after a deal", board_table(
            lambda k: rf"tessera {k}: {syl}", lambda k: rf"riga {k} di 10: [^a-z\s_]_+", r"[^a-z\s_]_+",
            "HAI TROVATO 0 PAROLE", None, "ESCI", "lettere maiuscole", "Lingua: italiano"))
        trees.append(("after a deal", tree_text(game)))
        # A right drop, and what a screen reader hears of it in order.
        row, events = solve_by_keys(game, ", trovata")
        names = [n for kind, n in events]
        row_at = next((i for i, (kind, n) in enumerate(events) if kind == "name" and n.startswith(row) and
                       n.endswith(", trovata")), None)
        count_at = next((i for i, (kind, n) in enumerate(events) if kind == "name" and n == "HAI TROVATO 1 PAROLE"),
                        None)
        focus_at = next((i for i, (kind, n) in enumerate(events) if kind == "focus"), None)
        if row_at is None or count_at is None or focus_at is None or not row_at < count_at < focus_at:
            fail(f"a right drop is heard as {events}: the row found, the count, then the focus")
        if any(re.fullmatch(rf"{re.escape(row)}: {syl}", n) for n in names):
            fail(f"the row was heard with the tile's syllables before it was judged: {events}")
        print(f"right drop on {row}, heard: {events}")
        solved = game.name_of(re.escape(row) + r": .*")
        word = solved.split(": ")[1].split(",")[0]
        expect_controls(game, "after a right drop", board_table(
            lambda k: rf"tessera {k}: (?:{syl}|vuoto)",
            lambda k: rf"riga {k} di 10: (?:[^a-z\s_]_+|{word}, trovata)", r"[^a-z\s_]_+|" + word,
            "HAI TROVATO 1 PAROLE", None, "ESCI", "lettere maiuscole", "Lingua: italiano"))
        if sum(n.endswith(": vuoto") for r, n in game.controls()) != 1:
            fail("not exactly one tile reads empty after one word found")
        trees.append(("after a right drop", tree_text(game)))
        # Small letters: the syllables, hints and the word found follow.
        click(game.node("lettere maiuscole", "check box"))
        wait_for(lambda: game.node(rf"{re.escape(row)}: {word.lower()}, trovata"), 5,
                 "the solved row does not follow the small letters")
        low = r"[^A-Z\s]+(?: [^A-Z\s]+)*"
        expect_controls(game, "after the switch to small letters", board_table(
            lambda k: rf"tessera {k}: (?:{low}|vuoto)",
            lambda k: rf"riga {k} di 10: (?:[^A-Z\s_]_+|{word.lower()}, trovata)", r"[^A-Z\s_]_+|" + word.lower(),
            "HAI TROVATO 1 PAROLE", None, "ESCI", "lettere maiuscole", "Lingua: italiano"))
        trees.append(("after the switch to small letters", tree_text(game)))
        # English from the stripes' chooser.
        click(game.node("Lingua: italiano", "push button"))
        chooser = wait_for(lambda: game.node(".*", "combo box"), 5, "the chooser does not open")
        pump(0.5)
        check_tree_rules(game, "with the chooser open")
        trees.append(("with the chooser open", tree_text(game)))
        item = wait_for(lambda: next((n for n in pyatspi.findAllDescendants(chooser, lambda x: x.name == "english")
                                      if showing(n)), None), 5, "the chooser shows no english")
        click(item)
        wait_for(lambda: game.node("YOU FOUND 1 WORDS"), 10, "the count is not told in English")
        pump(0.5)
        expect_controls(game, "after the switch to English", board_table(
            lambda k: rf"tile {k}: (?:{low}|empty)",
            lambda k: rf"row {k} of 10: (?:[^A-Z\s_]_+|{word.lower()}, found)", r"[^A-Z\s_]_+|" + word.lower(),
            "YOU FOUND 1 WORDS", None, "EXIT", "capital letters", "Language: english"))
        trees.append(("after the switch to English", tree_text(game)))
    finally:
        with open(out or os.devnull, "w") as f:
            for moment, text in trees:
                f.write(f"== {moment}\n{text}\n\n")
        game.close()
    print(f"the tree is read as it should be at {len(trees)} moments")


def command_scanning(program, content, pace):
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
    game = Game(program, content, f"[board]\nswitch_scanning=true\nscan_pace_ms={pace}\n")
    try:
        def focus_now():
            pump()
            return heard[-1][1] if heard else game.focused()

        wait_for(lambda: game.focused() == "GIOCA", 10, "GIOCA has not the focus")
        started = time.monotonic()
        key("space")
        wait_for(lambda: game.node("HAI TROVATO 0 PAROLE"), 10, "one press on GIOCA did not deal")
        order, wrong, tried = [], 0, set()
        deadline = time.monotonic() + 60 + pace / 1000 * 400
        while not game.node("HAI TROVATO 10 PAROLE"):
            if time.monotonic() > deadline:
                fail(f"the game was not finished in time: {order}")
            heard.clear()
            # Wait for a tile that could go on an open row not tried with it.
            rows = [n for r, n in game.controls() if re.fullmatch(r"riga \d+ di 10: [^a-z\s_]_+", n)]

            def wanted_tile():
                name = focus_now()
                if name and name.startswith("tessera") and not name.endswith("vuoto"):
                    if any(could_hold(name, r) and (name, r.split(":")[0]) not in tried for r in rows):
                        return name
                return None

            tile = wait_for(wanted_tile, pace / 1000 * 12 + 5, "the scanning never reached a tile to take")
            key("space")
            wait_for(lambda: " di 10" in (focus_now() or ""), 5, "a press on a tile does not move to the rows")
            heard.clear()

            def wanted_row():
                name = focus_now()
                if name and " di 10: " in name and could_hold(tile, name) and (tile, name.split(":")[0]) not in tried:
                    return name
                return None

            row = wait_for(wanted_row, pace / 1000 * 12 + 5, "the scanning never reached the row to try")
            number = row.split(":")[0]
            tried.add((tile, number))
            key("space")
            right = wait_for(lambda: "right" if game.name_of(re.escape(number) + r": .*").endswith(", trovata")
                             else ("wrong" if (focus_now() or "").startswith("tessera") else None), 5,
                             "a drop was neither right nor turned away")
            if right == "right":
                order.append(int(number.split()[1]))
            else:
                wrong += 1
        seconds = time.monotonic() - started
        if sorted(order) != list(range(1, 11)):
            fail(f"rows solved {order}: not each of the ten once")
        if any(not n.endswith(", trovata") for r, n in game.controls() if n.startswith("riga")):
            fail("a row does not read found at the end")
        wait_for(lambda: game.focused() == "GIOCA", 5, "GIOCA does not take the focus at the end")
        print(f"one-switch game at {pace} ms a step: rows solved in the order {order}, {wrong} drops turned "
              f"away, {seconds:.1f} s from GIOCA to the tenth word")
    finally:
        game.close()


def luminance(colour):
    def channel(c):
        c = c / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    """WCAG 2.1's contrast ratio of two colours."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def most_common(pixels):
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    return max(counts.items(), key=lambda item: item[1])[0] if counts else None


def command_looks(program, content, shot, language):
    """High contrast and Andika on: every text and frame measured on the screen."""
    from PIL import Image
    settings = "[board]\nhigh_contrast=true\nreading_font=true\n"
    if language != "italiano":
        settings += f"[game]\nlanguage={language}\n"
    game = Game(program, content, settings)
    try:
        key("Return")
        wait_for(lambda: game.node(r".* 0 .*", "label"), 10, "no count after the deal")
        word = FOUND.get(language)
        if word:
            solve_by_keys(game, ", " + word)
        # The pointer away from the board; the focus frame shown as keys show it.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        pump(1)
        subprocess.run(["import", "-window", "root", shot], check=True)
        image = Image.open(shot).convert("RGB")
        width, height = image.size
        pixels = image.load()

        def area(x0, y0, x1, y1):
            return [pixels[x, y] for x in range(max(0, x0), min(width, x1)) for y in range(max(0, y0), min(height, y1))]

        def ring(x, y, w, h, inset, thickness):
            out = []
            for t in range(inset, inset + thickness):
                out += [pixels[i, j] for i in range(x + t, x + w - t) for j in (y + t, y + h - 1 - t)
                        if 0 <= i < width and 0 <= j < height]
                out += [pixels[i, j] for j in range(y + t, y + h - t) for i in (x + t, x + w - 1 - t)
                        if 0 <= i < width and 0 <= j < height]
            return out

        frame_width = max(3, game.board().queryComponent().getExtents(pyatspi.WINDOW_COORDS)[3] * 4 // 465)
        bx, by, bw, bh = game.board().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        board_colour = most_common(area(bx, by, bx + bw, by + bh)[::7])
        measured, worst = 0, 99.0
        for node in children(game.board()):
            role, name = node.getRoleName(), node.name
            x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if role == "check box":
                inner = area(x, y, x + w, y + h)
                fill = most_common(inner)
                text = most_common([p for p in inner if contrast(p, fill) >= 3])
                pairs = [("text", text, fill)]
            elif role in ("push button", "label", "image") and not name.startswith(("Lingua", "Language",
                                                                                     "Langue", "Sprache", "Idioma")):
                inner = area(x + frame_width + 4, y + frame_width + 2, x + w - frame_width - 4, y + h - frame_width - 2)
                fill = most_common(inner)
                # The frame's outer two pixels (the focus frame lies inside them), against
                # the board around the controls.
                frame = most_common(ring(x, y, w, h, 0, 2))
                behind = board_colour
                pairs = [("frame", frame, behind)]
                if role != "image":
                    strong = [p for p in inner if contrast(p, fill) >= 3]
                    if len(strong) > 10:
                        pairs.append(("text", most_common(strong), fill))
                    # A caption wider than its control would be drawn over its frame.
                    spill = [p for p in ring(x, y, w, h, 1, frame_width - 2) if p != frame and contrast(p, frame) >= 3]
                    if len(spill) > 3:
                        fail(f"{width}x{height} {language}: the caption of {role} {name!r} runs over its frame "
                             f"({len(spill)} pixels)")
            else:
                continue
            for what, colour, against in pairs:
                ratio = contrast(colour, against)
                measured += 1
                worst = min(worst, ratio)
                if ratio < 7:
                    fail(f"{width}x{height} {language}: the {what} of {role} {name!r} is {colour} on {against}, "
                         f"a contrast of {ratio:.2f}:1 (7:1 wanted)")
        print(f"{width}x{height} {language}: {measured} texts and frames measured, the lowest contrast "
              f"{worst:.1f}:1; no caption over its frame")
    finally:
        game.close()


def command_chooser(program, content):
    """The chooser names the language the captions are in: the stripes say it, and the
    list opens with it chosen, on a desktop of each language (the word set of its
    language, without --folder) and from a program folder's settings."""
    cases = [
        # LANG, --folder's settings (None: no --folder), the caption of LanguageText, the language
        ("it_IT.UTF-8", None, "Lingua", "italiano"),
        ("en_GB.UTF-8", None, "Language", "english"),
        ("fr_FR.UTF-8", None, "Langue", "français"),
        ("de_DE.UTF-8", None, "Sprache", "deutsch"),
        ("es_ES.UTF-8", None, "Idioma", "español"),
        ("fr_FR.UTF-8", "", "Lingua", "italiano"),
        ("fr_FR.UTF-8", "[game]\nlanguage=english\n", "Language", "english"),
        ("it_IT.UTF-8", "[game]\nlanguage=deutsch\n", "Sprache", "deutsch"),
    ]
    for locale, settings, word, language in cases:
        where = f"LANG={locale} " + ("without --folder" if settings is None else f"--folder with {settings!r}")
        game = Game(program, content, settings or "", locale=locale, own_folder=settings is None)
        try:
            heard = f"{word}: {language}"
            stripes = wait_for(lambda: game.node(".*: .*", "push button"), 10, f"{where}: no stripes")
            if stripes.name != heard:
                fail(f"{where}: the stripes are heard as {stripes.name!r}, not {heard!r}")
            click(stripes)
            chooser = wait_for(lambda: game.node(".*", "combo box"), 5, f"{where}: the chooser does not open")
            items = wait_for(lambda: [n for n in pyatspi.findAllDescendants(chooser,
                                                                            lambda x: x.getRoleName() == "list item")
                                      if showing(n)], 5, f"{where}: the chooser's list does not open")
            pump(0.5)
            chosen = [n.name for n in items if n.getState().contains(pyatspi.STATE_SELECTED)]
            if chooser.name != language or chosen != [language]:
                fail(f"{where}: the chooser opens with {chooser.name!r} in its field and {chosen} chosen in its "
                     f"list of {[n.name for n in items]}, not {language!r}")
            print(f"{where}: the stripes say {heard!r}, the chooser opens on {language!r}")
        finally:
            game.close()


def command_controlnames(program, content, shot):
    """A folder of one good picture and one whose name holds an escape and a tab: the
    game reads "?" for each, as for a character its texts cannot hold. Its tiles, and
    what a screen reader hears, never hold a control character, and its picture fails
    to open with the name as the game reads it, at the deal or at its row."""
    folder = tempfile.mkdtemp()
    try:
        for name in os.listdir(content):
            if name.endswith((".lng", ".txt")):
                shutil.copy(os.path.join(content, name), folder)
        os.mkdir(os.path.join(folder, "immagini"))
        picture = os.path.join(content, "immagini", "a[1]pe[2].jpg")
        shutil.copy(picture, os.path.join(folder, "immagini", "me[1]la[2].jpg"))
        shutil.copy(picture, os.path.join(folder, "immagini", "ca[1]\x1bsa[2]\t.jpg"))
        game = Game(program, folder)
        try:
            # The program folder ends in "/", and the design's path adds "/immagini/".
            wanted = f"Cannot open file {game.folder}//immagini/ca[1]?sa[2]?.jpg."

            def report():
                dialog = next((w for w in children(game.app) if w.getRoleName() in ("alert", "dialog")
                               and showing(w)), None)
                if not dialog:
                    return None
                return [n.name for n in pyatspi.findAllDescendants(dialog, lambda x: x.getRoleName() == "label")]

            def close_report(texts, moment):
                if wanted not in texts:
                    fail(f"{moment}: the game reported {texts}, not {wanted!r}")
                key("Return")
                wait_for(lambda: report() is None, 5, f"{moment}: the report stays")

            for attempt in range(20):
                click(wait_for(lambda: game.node("GIOCA", "push button"), 10, "no GIOCA"))
                pump(1)
                texts = report()
                if texts is not None:  # the word was drawn first: the deal stops on its picture
                    close_report(texts, "the deal")
                    continue
                names = [n for r, n in game.controls()]
                if any(ch < " " or ch == "\x7f" for n in names for ch in n):
                    fail(f"a control character is heard on the board: {names}")
                tiles = [n for n in names if n.startswith("tessera ")]
                rows = [n for n in game.controls() if re.fullmatch(r"riga \d+ di 10: C_+", n[1])]
                if not rows:  # ten times the other word
                    fail(f"the word was not dealt: {names}")
                if not any(n.endswith(": ?SA CA") for n in tiles):
                    fail(f"the word with control characters is not dealt as ?SA CA: {tiles}")
                subprocess.run(["import", "-window", "root", shot], check=True)
                click(game.node(re.escape(rows[0][1]), "push button"))
                texts = wait_for(report, 5, "its row showed no report")
                close_report(texts, "its row")
                print(f"after {attempt} deals stopped on its picture: dealt as ?SA CA ({len(tiles)} tiles heard, "
                      f"none with a control character); its row reports {wanted!r}")
                return
            fail("the word came first in 20 deals")
        finally:
            game.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class Manager(Game):
    """The picture manager on a copy of the content, in the language of `locale`."""

    def __init__(self, program, content, locale):
        self.folder = tempfile.mkdtemp()
        shutil.copytree(content, self.folder, dirs_exist_ok=True)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LANGUAGE="", LC_ALL="")
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        self.process = subprocess.Popen([program, "--pictures", "--folder", self.folder], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self.application, 30, "the manager never came on the accessibility bus")
        self.window = wait_for(lambda: next((w for w in children(self.app) if w.getRoleName() == "frame"), None),
                               10, "no manager window")


def unnamed(node, path=""):
    """The controls below `node` a screen reader could reach that have no name."""
    found = []
    for child in children(node):
        role = child.getRoleName()
        here = f"{path}/{role}"
        states = child.getState()
        reachable = states.contains(pyatspi.STATE_FOCUSABLE) or role in ("menu item", "menu", "push button",
                                                                         "toggle button", "check box", "table cell",
                                                                         "column header", "page tab", "dialog")
        # A combo box's list is read by its items, as Qt makes it.
        in_combo = role == "list" and node.getRoleName() == "combo box"
        # Hidden and out of the focus's way: no screen reader comes to it (a menu's
        # items are there when the menu opens).
        if not states.contains(pyatspi.STATE_SHOWING) and not states.contains(pyatspi.STATE_FOCUSABLE) \
                and role not in ("menu item", "menu"):
            reachable = False
        if reachable and not child.name.strip() and role != "separator" and not in_combo:
            found.append(f"{here} (in {node.name!r})")
        found += unnamed(child, f"{here}[{child.name}]")
    return found


def command_manager(program, content, locale, out):
    manager = Manager(program, content, locale)
    try:
        wait_for(lambda: any(n.getRoleName() == "table" for n in pyatspi.findAllDescendants(manager.window,
                                                                                             lambda x: True)),
                 15, "the manager shows no table")
        pump(1)
        with open(out, "w") as f:
            f.write(tree_text(manager))
        missing = unnamed(manager.window)
        if missing:
            fail(f"{locale}: " + "\n".join(missing))
        # Every dialog a menu opens (its item ends in "…") is reached through AT-SPI's
        # own action on the item, and has no control without a name.
        items = [n for n in pyatspi.findAllDescendants(manager.window, lambda x: x.getRoleName() == "menu item")
                 if n.name.endswith("…") and n.getState().contains(pyatspi.STATE_ENABLED)]
        if len(items) < 5:
            fail(f"{locale}: only {len(items)} menu items open dialogs: {[i.name for i in items]}")
        opened = []
        for item in items:
            name = item.name
            before = {w.name for w in children(manager.app)}
            # A dialog run modally answers the action only once it closes: not waited for.
            pyatspi.setTimeout(1500, 15000)
            try:
                item.queryAction().doAction(0)
            except GLib.GError:
                pass
            pyatspi.setTimeout(25000, 60000)
            dialog = wait_for(lambda: next((w for w in children(manager.app) if w.name not in before and
                                            w.getRoleName() in ("dialog", "frame", "file chooser") and showing(w)),
                                           None), 10, f"{locale}: {name!r} opens no dialog a screen reader finds")
            pump(0.5)
            with open(out, "a") as f:
                f.write(f"\n\n== {name}\n" + "\n".join(
                    f"{'  ' * d}{r} \"{n}\"{' [' + ', '.join(m) + ']' if m else ''}"
                    for d, r, n, m in whole_tree(dialog)))
            missing = unnamed(dialog)
            if missing:
                fail(f"{locale}: in the dialog {dialog.name!r} of {name!r}: " + "\n".join(missing))
            opened.append(f"{name} -> {dialog.getRoleName()} {dialog.name!r}")
            key("Escape")
            wait_for(lambda: not any(w.name == dialog.name and showing(w) for w in children(manager.app)
                                     if w.name not in before), 10, f"{locale}: the dialog of {name!r} does not close")
        print(f"{locale}: every action, cell and dialog named; dialogs reached: {'; '.join(opened)}")
    finally:
        manager.close()


def main():
    command = sys.argv[1]
    if command == "tree":
        command_tree(*sys.argv[2:5])
    elif command == "scanning":
        command_scanning(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif command == "manager":
        command_manager(*sys.argv[2:6])
    elif command == "controlnames":
        command_controlnames(*sys.argv[2:5])
    elif command == "chooser":
        command_chooser(*sys.argv[2:4])
    elif command == "looks":
        command_looks(*sys.argv[2:6])
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main()
