#!/usr/bin/env python3
"""Checks the browser version in a real headless Chromium.

Serves the page (with the golden scripts and a broken one beside it) on loopback, opens it
through chromedriver and checks: its title, icon, words on how to play and loading
indicator, the title screen's picture, a click that splits, the pause banner, Escape, the
summary line and playing again; on phone screens and at DPR 2 (DevTools' device emulation)
the picture's size and sharpness, taps, long presses, the pause button and a page that does
not scroll; full screen, a hidden page, a lost canvas, no canvas, a page opened from a file,
parameters that are not the page's, the refusal of bad parameters and a bad replay,
with --renderer that the page shows the very picture tolvarenk-render draws, with --replays
the corpus of recordings replayed from links and beside the page to their ends, the replay
viewer's keys and indicator, a session's recording offered as a download and a link that
the native runner and window replay as the page does, damaged links and links of other
frames; and, with --traces, that each golden script replayed at full speed ends on the
runner's own trace line.

  check_page.py PAGE_DIR --golden tests/sim/golden --cases tests/sim/cases
      [--renderer tolvarenk-render] [--traces]
      [--replays tests/replays --runner RUNNER --game GAME] [--shots DIR]
"""

import argparse
import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webdriver  # noqa: E402

WIDTH, HEIGHT = 1024, 768
PAGE_FILES = ("index.html", "tolvarenk.js", "tolvarenk.wasm", "favicon.ico")
# The page's own words and buttons, which lie over the picture's black surround.
HIDE_PAGE_WORDS = ("for (const id of ['status', 'help', 'bar']) "
                   "document.getElementById(id).hidden = true")
# Screens the picture is fitted to: CSS size, device pixel ratio, the picture's scale on it
# in device pixels per picture pixel, and whether that is a whole number (drawn pixelated).
SCREENS = [
    ("phone-portrait", 390, 844, 2, 780 / 1024, False),  # not even 1:1 fits: smooth
    ("phone-landscape", 844, 390, 2, 1, True),           # 1:1 keeps 98 % of the fit
    ("dpr2", 1024, 768, 2, 2, True),
    ("full-hd", 1920, 1080, 1, 1, True),                 # 1:1 keeps 71 %
    ("small-laptop", 1366, 650, 1, 650 / 768, False),
    ("big-hidpi", 1280, 720, 2, 1440 / 768, False),      # 1:1 would keep only 53 %
]
# Rows inside the panels but below the fence, for one panel and for two.
BELOW_FENCE = (596, 632)
# Two splits and a removal, then a pause long enough after them for the window to be resized
# and given back while the game plays.
STILL_SCRIPT = "seed 5\n2 left 512 384\n40 left 200 384\n90 right 800 384\n400 key 32\n"
STILL_FRAMES = 420


class Quiet(http.server.SimpleHTTPRequestHandler):
    """Serves the page's folder silently, noting every path that was asked for but missing."""
    missing = set()

    def log_message(self, *args):
        pass

    def send_error(self, code, *args, **kwargs):
        if code == 404:
            Quiet.missing.add(self.path.split("?")[0])
        super().send_error(code, *args, **kwargs)


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# Pixels of the picture, by colour.
def is_panel_green(p):
    # 0x2F00FF00 over black; a vessel's black canvas adds nothing to it.
    r, g, b = p
    return r <= 8 and b <= 8 and 40 <= g <= 56


def is_white(p):
    return min(p) >= 200


def is_banner(p):
    # White at alpha 63 over black or green: red and blue both near 63.
    r, g, b = p
    return 50 <= r <= 76 and abs(r - b) <= 4 and g >= r


def green_runs(picture, y0, y1):
    """The (first, last) columns of each stretch of columns mostly panel green in rows
    y0..y1: a rock's outline crossing the rows leaves most of a column green."""
    mostly = [2 * sum(is_panel_green(picture.pixel(x, y)) for y in range(y0, y1)) > y1 - y0
              for x in range(picture.width)]
    runs, start = [], None
    for x, green in enumerate(mostly + [False]):
        if green and start is None:
            start = x
        elif not green and start is not None:
            runs.append((start, x - 1))
            start = None
    return runs


def first_difference(got, expected):
    """Where two trace lines part, for the failure's message ("" when they are equal)."""
    if got == expected:
        return ""
    at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b),
              min(len(got), len(expected)))
    return "; they part at byte %d: ...%s... against ...%s..." % (
        at, got[max(0, at - 40):at + 40], expected[max(0, at - 40):at + 40])


def differing(got, expected):
    """How many pixels of two pictures of one size differ in red, green or blue."""
    return sum(1 for y in range(expected.height) for x in range(expected.width)
               if got.pixel(x, y) != expected.pixel(x, y))


# WebDriver's key values for the replay viewer's keys.
ARROW_UP, ARROW_LEFT, ARROW_RIGHT, HOME, ESCAPE = "\ue013", "\ue012", "\ue014", "\ue011", "\ue00c"


def link_of(base, text):
    """A link to the page holding the recording, made as the page makes it: raw deflate and
    base64url without padding, in the fragment after #r=."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(text.encode()) + packer.flush()
    return base + "/index.html#r=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def summary_of(text):
    """A recording's closing comment: the summary the game printed."""
    return text.rstrip("\n").splitlines()[-1][2:]


def count(picture, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(picture.pixel(x, y)))


class Checks:
    def __init__(self, browser, base, shots=None):
        self.browser = browser
        self.base = base
        self.shots = shots
        self.last_status = None
        self.failures = []
        self.passed = 0

    def expect(self, ok, what):
        if ok:
            self.passed += 1
            print("  ok   " + what)
        else:
            self.failures.append(what)
            print("  FAIL " + what)

    def becomes(self, condition, what, timeout=10):
        """Expects the page's condition to hold within the timeout."""
        try:
            self.browser.wait_for("return " + condition, timeout)
            self.expect(True, what)
        except webdriver.WebDriverError as error:
            self.expect(False, "%s (%s)" % (what, error))

    def open(self, query, width=WIDTH, height=HEIGHT, fit=True):
        self.browser.open(self.base + "/index.html" + query)
        if fit:
            self.browser.fit_viewport(width, height)

    def hook(self, name):
        return self.browser.run("return window.tolvarenk.%s()" % name)

    def wait_frames(self, at_least, timeout=30):
        self.browser.wait_for("return window.tolvarenk.frame() >= %d" % at_least, timeout)

    def wait_state(self, state, timeout=30):
        self.browser.wait_for("return window.tolvarenk.state() === %s" % json.dumps(state),
                              timeout)

    def open_link(self, link):
        self.browser.open(link)
        self.browser.fit_viewport(WIDTH, HEIGHT)

    def trace(self):
        return json.loads(self.hook("trace"))

    def title_split_pause_escape(self):
        print("title screen, split, pause, Escape (?seed=5)")
        self.open("?seed=5")
        self.wait_frames(20)
        self.browser.run(HIDE_PAGE_WORDS)
        title = self.browser.screenshot()
        self.expect((title.width, title.height) == (WIDTH, HEIGHT),
                    "the screenshot is the %dx%d page" % (WIDTH, HEIGHT))
        runs = green_runs(title, *BELOW_FENCE)
        self.expect(runs == [(256, 767)], "one green panel from x 256 to 767: %s" % runs)
        self.expect(not is_panel_green(title.pixel(128, 384)) and
                    not is_panel_green(title.pixel(900, 384)), "black beside the panel")
        fence = count(title, (256, 128, 768, 640), is_white)
        self.expect(fence > 1500, "the fence's white outline: %d white pixels" % fence)
        words = count(title, (436, 348, 588, 372), is_white)
        self.expect(words > 150, "the title TOLVARENK: %d white pixels" % words)
        score = count(title, (436, 676, 588, 700), is_white)
        self.expect(score > 60, "the score line: %d white pixels" % score)
        self.expect(count(title, (0, 128, 1024, 640), is_banner) < 2000, "no pause banner yet")

        frame = self.hook("frame")
        self.browser.click(512, 384)
        self.wait_frames(frame + 40)
        split = self.browser.screenshot()
        runs = green_runs(split, *BELOW_FENCE)
        self.expect(runs == [(4, 509), (514, 1019)], "two green panels after the glide: %s" % runs)
        self.expect(self.trace()["count"] == 2, "the trace counts two vessels")

        self.browser.press_key(" ")
        self.browser.wait_for("return JSON.parse(window.tolvarenk.trace()).paused === 1")
        paused_at = self.hook("frame")
        self.wait_frames(paused_at + 2)
        paused = self.browser.screenshot()
        banner = count(paused, (100, 230, 924, 540), is_banner)
        self.expect(banner > 20000, "the pause banner: %d faint white pixels" % banner)

        # The wheel: a turn toward the player pauses, away from the player resumes.
        self.browser.wheel(512, 384, -120)
        self.becomes("JSON.parse(window.tolvarenk.trace()).paused === 0",
                     "a wheel turn away from the player resumes")
        self.browser.wheel(512, 384, 120)
        self.becomes("JSON.parse(window.tolvarenk.trace()).paused === 1",
                     "a wheel turn toward the player pauses")

        self.browser.press_key("\ue00c")  # Escape
        self.wait_state("ended")
        summary = self.hook("summary")
        self.expect(re.fullmatch(r"frames \d+ vessels 2 score \d+ over [01]", summary) is not None,
                    "Escape ends the session: '%s'" % summary)
        words = self.hook("message")
        self.expect(re.fullmatch(r"You ended the game with Escape: score \d+, 2 vessels, "
                                 r"0:0\d played\.", words) is not None,
                    "the page says so in words: '%s'" % words)
        ended_at = self.hook("frame")
        time.sleep(0.3)
        self.expect(self.hook("frame") == ended_at == int(summary.split()[1]),
                    "no frame runs after Escape")
        self.play_again("seed 5")

    def play_again(self, status):
        """The play-again button starts another session, from its first frame."""
        shown = self.browser.run("const r = document.getElementById('again')"
                                 ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                 "r.y + r.height / 2, r.width]")
        self.expect(shown[2] > 0, "a play-again button is offered")
        self.browser.click(int(shown[0]), int(shown[1]))
        self.becomes("window.tolvarenk.state() === 'running' && window.tolvarenk.frame() > 0 && "
                     "window.tolvarenk.frame() < 60", "play again: a new session runs")
        got = self.browser.run("return document.getElementById('seed').textContent")
        self.expect(got == status if status else got != self.last_status,
                    "play again plays %s: '%s'" % (status or "a new seed", got))
        self.expect(self.hook("message") == "" and
                    self.browser.run("return document.getElementById('again').hidden"),
                    "the last session's end is taken away")
        return got

    def live_play_again(self):
        print("play again from a seed of the clock's")
        self.open("")
        self.wait_frames(5)
        self.last_status = self.browser.run("return document.getElementById('seed').textContent")
        self.browser.press_key(ESCAPE)
        self.wait_state("ended")
        self.play_again(None)

    def letterbox(self):
        print("a wider window: black bars, clicks mapped into the picture (?seed=5, 1280x720)")
        # The picture scaled by 720 / 768 to 960 x 720, centred: x 160 to 1119.
        self.open("?seed=5", 1280, 720)
        self.wait_frames(20)
        self.browser.run(HIDE_PAGE_WORDS)
        shown = self.browser.screenshot()
        runs = green_runs(shown, 560, 596)
        self.expect(len(runs) == 1 and abs(runs[0][0] - 400) <= 1 and abs(runs[0][1] - 879) <= 1,
                    "the panel scaled into the middle: %s" % runs)
        # (The page's status line sits in the bottom left corner.)
        bars = count(shown, (0, 0, 160, 680), lambda p: max(p) > 0)
        bars += count(shown, (1120, 0, 1280, 720), lambda p: max(p) > 0)
        self.expect(bars < 100, "black bars left and right: %d lit pixels" % bars)
        # Just outside the panel's left edge in the picture, then the panel's middle.
        self.browser.click(398, 360)
        frame = self.hook("frame")
        self.wait_frames(frame + 20)
        self.expect(self.trace()["count"] == 1, "a click beside the panel splits nothing")
        self.browser.click(640, 360)
        self.wait_frames(self.hook("frame") + 20)
        self.expect(self.trace()["count"] == 2, "a click on the panel's middle splits it")

    def debug_log(self):
        print("the debug log (?log=1)")
        self.open("?seed=3&frames=5&log=1")
        self.wait_state("ended")
        lines = [entry.get("message", "") for entry in self.browser.console_log()]
        for text in ("vessel size : ", "rock size : ", "game init"):
            self.expect(any(text in line for line in lines), "the console has '%s'" % text)
        self.open("?seed=3&frames=5")
        self.wait_state("ended")
        lines = [entry.get("message", "") for entry in self.browser.console_log()]
        self.expect(not any("game init" in line for line in lines), "no log without ?log=1")

    def refused(self, query, message):
        self.open(query)
        self.wait_state("failed", timeout=15)
        shown = self.hook("message")
        self.expect(message in shown and self.hook("frame") == 0,
                    "%s is refused and nothing runs: '%s'" % (query, shown))
        logged = [entry.get("message", "") for entry in self.browser.console_log()]
        self.expect(any(message in line for line in logged), "%s: the console tells it too" % query)

    def seed_line(self):
        print("a replay's own seed line")
        self.open("?replay=seeded.script&frames=40")
        self.wait_state("ended")
        status = self.browser.run("return document.getElementById('seed').textContent")
        self.expect(status == "seed 11", "the script's seed is played: '%s'" % status)
        self.expect(self.hook("summary") == "frames 40 vessels 2 score 0 over 0",
                    "its events are played: '%s'" % self.hook("summary"))
        self.refused("?replay=seeded.script&seed=12",
                     "--seed 12 differs from the seed line of seeded.script (seed 11)")

    def bad_input(self):
        print("bad parameters and replays")
        # The page's own parameters in the page's words, as the address spells them.
        self.refused("?seed=abc", "tolvarenk: seed=abc: the seed in the address must be a whole "
                     "number from 0 to 32767")
        self.refused("?frames=10&speed=slow",
                     "tolvarenk: speed=slow: the speed in the address can only be max")
        self.refused("?replay=malformed.script&seed=1", "malformed.script:3: left takes 2 numbers")
        self.refused("?replay=absent.script", "cannot read script absent.script: 404")
        # Over a limit or holding a NUL: refused, never cut to another query.
        self.refused("?" + "&" * 1007 + "seed=1&frames=123456",
                     "the query is too long (1028 bytes, at most 1023)")
        self.refused("?seed=" + "0" * 254 + "12",
                     "the value of 'seed' is too long (at most 255 characters)")
        self.refused("?seed=1%002", "the value of 'seed' holds a NUL (%00)")

    def unknown_parameters(self):
        print("parameters that are not the page's, as shared links gain them")
        self.open("?utm_source=news&seed=5&fbclid=IwAR0")
        self.wait_frames(5)
        self.expect(self.browser.run("return document.getElementById('seed').textContent") ==
                    "seed 5" and self.hook("state") == "running", "the game plays from seed 5")
        logged = [entry.get("message", "") for entry in self.browser.console_log()]
        self.expect(any("tolvarenk: not the page's, ignored in the address: 'utm_source', "
                        "'fbclid'" in line for line in logged), "the console notes them")

    def page_words(self, site):
        print("the page around the picture: title, icon, how to play, loading")
        self.browser.cdp("Network.enable")
        # A slow network: the page says it is loading until the first frame.
        self.browser.cdp("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": 1500000,
            "uploadThroughput": -1})
        try:
            self.open("?seed=5", fit=False)
            self.expect(self.browser.run(
                "return window.tolvarenk.frame() === 0 && "
                "!document.getElementById('loading').hidden"),
                "a loading indicator while the program arrives")
            self.wait_frames(1)
            self.becomes("document.getElementById('loading').hidden", "gone at the first frame")
        finally:
            self.browser.cdp("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
        self.expect(self.browser.run("return document.title") == "tolvarenk", "the title")
        icon = self.browser.run("return document.querySelector('link[rel=icon]').href")
        with urllib.request.urlopen(icon) as answer:
            data = answer.read()
        with open(os.path.join(site, "favicon.ico"), "rb") as made:
            self.expect(data[:4] == b"\0\0\1\0" and data == made.read(),
                        "the icon is served: %s, %d bytes" % (icon, len(data)))
        words = self.browser.run("return document.getElementById('help').innerText")
        for text in ("tap to start", "split", "long press", "remove", "space", "wheel",
                     "pause button", "Escape ends"):
            self.expect(text in words, "how to play says '%s'" % text)
        self.browser.click(512, 384)
        self.becomes("document.getElementById('help').hidden", "it steps aside once play starts")

    def screens(self):
        print("phones and high-density screens: touch, size, sharpness")
        try:
            for name, width, height, ratio, scale, sharp in SCREENS:
                self.browser.cdp("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": ratio,
                    "mobile": ratio > 1})
                self.browser.cdp("Emulation.setTouchEmulationEnabled", {
                    "enabled": True, "maxTouchPoints": 5})
                self.open("?seed=5", fit=False)
                self.wait_frames(5)
                # The panel (picture columns 256 to 767) in a band of rows below its fence,
                # measured in the screen's own pixels.
                row = (height - HEIGHT * scale / ratio) / 2 + 600 * scale / ratio
                band = self.browser.cdp("Page.captureScreenshot", {"format": "png", "clip": {
                    "x": 0, "y": row, "width": width, "height": 4, "scale": 1}})
                band = webdriver.decode_png(base64.b64decode(band["data"]))
                runs = green_runs(band, 0, band.height)
                want = (ratio * width / 2 - 256 * scale, ratio * width / 2 + 256 * scale - 1)
                shown = (len(runs) == 1 and abs(runs[0][0] - want[0]) <= 1.5 and
                         abs(runs[0][1] - want[1]) <= 1.5)
                pixelated = self.browser.run("return canvas.className") == "whole"
                self.expect(shown and pixelated == sharp,
                            "%s %dx%d at DPR %d: the panel at device columns %s, %g per picture "
                            "pixel, %s" % (name, width, height, ratio, runs, scale,
                                           "pixelated" if pixelated else "smooth"))
                if self.shots:
                    shot = self.browser.cdp("Page.captureScreenshot", {"format": "png"})
                    with open(os.path.join(self.shots, name + ".png"), "wb") as f:
                        f.write(base64.b64decode(shot["data"]))
                if name == "phone-portrait":
                    self.touches()
                elif sharp:
                    # A tap 400 x 300 CSS pixels into the picture (clear of how to play) lands
                    # on the picture pixel under it: the page reads touches in whole CSS pixels.
                    left, top = self.browser.run("const r = canvas.getBoundingClientRect(); "
                                                 "return [r.left, r.top]")
                    self.touch(left + 400, top + 300)
                    want = "left %d %d" % (400 * ratio // scale, 300 * ratio // scale)
                    self.becomes("/^\\d+ %s$/m.test(window.tolvarenk.recording())" % want,
                                 "%s: a tap at (400, 300) in the picture's box is %s"
                                 % (name, want))
        finally:
            self.browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.browser.cdp("Emulation.clearDeviceMetricsOverride")

    def touch(self, x, y, hold=0.0, moves=()):
        self.browser.cdp("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        for to in moves:
            self.browser.cdp("Input.dispatchTouchEvent", {
                "type": "touchMove", "touchPoints": [{"x": to[0], "y": to[1]}]})
        time.sleep(hold)
        self.browser.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def touches(self):
        """Taps and long presses at picture pixels, on a page the picture fits across."""
        width, height = self.browser.run("return [innerWidth, innerHeight]")
        scale = width / WIDTH
        top = (height - HEIGHT * scale) / 2

        def at(px, py):
            return (px + 0.5) * scale, top + (py + 0.5) * scale
        frame = self.hook("frame")
        self.touch(*at(512, 384))
        self.becomes("JSON.parse(window.tolvarenk.trace()).count === 2", "a tap splits")
        self.wait_frames(frame + 40)
        self.touch(*at(256, 384), hold=0.8)
        self.becomes("JSON.parse(window.tolvarenk.trace()).count === 1", "a long press removes")
        self.expect(re.search(r"^\d+ right 2\d\d 38\d$", self.hook("recording"), re.M),
                    "recorded as a right click on the left panel")
        # A finger dragged up the page, as if to scroll it.
        self.touch(*at(512, 700), moves=[at(512, 700 - 60 * i) for i in range(1, 11)])
        self.expect(self.browser.run("return [scrollX, scrollY, visualViewport.scale]") ==
                    [0, 0, 1], "the page neither scrolls nor zooms under a finger")
        button = self.browser.run("const r = document.getElementById('pause')"
                                  ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                  "r.y + r.height / 2]")
        self.touch(*button)
        self.becomes("JSON.parse(window.tolvarenk.trace()).paused === 1",
                     "the pause button pauses")
        self.touch(*button)
        self.becomes("JSON.parse(window.tolvarenk.trace()).paused === 0", "and goes on")

    def full_screen(self):
        print("the full-screen button")
        self.open("?seed=5")
        self.wait_frames(5)
        self.browser.run(HIDE_PAGE_WORDS.replace("'bar'", "'help'"))
        button = self.browser.run("const r = document.getElementById('fullscreen')"
                                  ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                  "r.y + r.height / 2]")
        self.browser.click(int(button[0]), int(button[1]))
        self.becomes("document.fullscreenElement && document.fullscreenElement.id === 'game'",
                     "the page's game fills the screen")
        self.browser.run("document.exitFullscreen()")

    def faults(self):
        print("faults shown in words: a hidden page, a lost canvas, no canvas, a file")
        self.open("?seed=5")
        self.wait_frames(5)
        # The browser's own hiding cannot be had headless: the page is told it is hidden.
        hide = ("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                "Object.defineProperty(document, 'visibilityState', {value: '%s', "
                "configurable: true}); document.dispatchEvent(new Event('visibilitychange'))")
        self.browser.run(hide % ("true", "hidden"))
        self.becomes("JSON.parse(window.tolvarenk.trace()).paused === 1",
                     "a hidden page pauses the game")
        self.browser.run(hide % ("false", "visible"))
        frame = self.hook("frame")
        self.wait_frames(frame + 10)
        self.expect(self.trace()["paused"] == 1 and " wheel -120" in self.hook("recording"),
                    "back, it stays paused, as the wheel's pause recorded")
        # A 2D canvas loses its context without a way to force it: the events are sent.
        self.browser.run("canvas.dispatchEvent(new Event('contextlost'))")
        self.expect("comes back by itself" in self.browser.run(
            "return document.getElementById('notice').innerText"), "a lost canvas is told")
        self.browser.run("canvas.dispatchEvent(new Event('contextrestored'))")
        frame = self.hook("frame")
        self.wait_frames(frame + 5)
        self.browser.run(HIDE_PAGE_WORDS)
        shown = self.browser.screenshot()
        self.expect(self.browser.run("return document.getElementById('notice').hidden") and
                    count(shown, (256, 500, 768, 640), is_panel_green) > 20000,
                    "restored, the notice goes and the game goes on in the picture")
        added = self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {
            "source": "HTMLCanvasElement.prototype.getContext = () => null;"})
        try:
            self.open("?seed=5")
            self.wait_state("failed", timeout=15)
            self.expect("no 2D canvas to draw in: turn its hardware acceleration" in
                        self.hook("message"), "no 2D canvas: '%s'" % self.hook("message"))
        finally:
            self.browser.cdp("Page.removeScriptToEvaluateOnNewDocument", added)

    def from_a_file(self, site):
        self.browser.open("file://" + os.path.join(site, "index.html"))
        self.wait_state("failed", timeout=15)
        self.expect("run python3 -m http.server in that folder" in self.hook("message"),
                    "opened from a file, the page says to serve it: '%s'" % self.hook("message"))

    def same_sessions(self, sessions):
        print("the table of sessions every program plays alike")
        for script in sorted(name for name in os.listdir(sessions) if name.endswith(".script")):
            name = script[:-len(".script")]
            with open(os.path.join(sessions, name + ".expect")) as expected:
                summary, trace = expected.read().splitlines()[:2]
            self.open("?replay=%s&speed=max" % script)
            self.wait_state("ended", timeout=120)
            got = self.hook("summary")
            self.expect(got == summary, "%s: the page ends on '%s', the runner on '%s'"
                        % (name, got, summary))
            got = self.hook("trace")
            self.expect(got == trace, "%s: its last trace line is the runner's%s"
                        % (name, first_difference(got, trace)))

    def renderers_picture(self, drawn):
        print("the renderer's picture on the page (still.script)")
        self.open("?replay=still.script")
        self.wait_frames(30)
        # A wider window for a while: the picture scaled down, then back to its own size.
        self.browser.fit_viewport(1280, 720)
        frame = self.hook("frame")
        self.wait_frames(frame + 10)
        self.browser.fit_viewport(WIDTH, HEIGHT)
        self.browser.wait_for("return JSON.parse(window.tolvarenk.trace()).paused === 1", 60)
        self.wait_frames(self.hook("frame") + 2)
        self.browser.run(HIDE_PAGE_WORDS)
        shown = self.browser.screenshot()
        same_size = (shown.width, shown.height) == (drawn.width, drawn.height)
        differ = differing(shown, drawn) if same_size else shown.width * shown.height
        self.expect(same_size and differ == 0,
                    "the paused picture is the renderer's, pixel for pixel (%d pixels differ)"
                    % differ)
        # At two device pixels to a CSS pixel each picture pixel is a 2 x 2 block of exactly
        # its colour: the fence's corner, one-pixel lines across the panel's green, its edge.
        self.browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 2, "mobile": False})
        try:
            self.wait_frames(self.hook("frame") + 2)
            self.expect(self.browser.run("return getComputedStyle(canvas).imageRendering") ==
                        "pixelated", "at DPR 2 the picture is drawn pixelated")
            x0, y0, side = 240, 120, 96
            shot = self.browser.cdp("Page.captureScreenshot", {"format": "png", "clip": {
                "x": x0, "y": y0, "width": side, "height": side, "scale": 1}})
            if self.shots:
                with open(os.path.join(self.shots, "dpr2-corner.png"), "wb") as f:
                    f.write(base64.b64decode(shot["data"]))
            sharp = webdriver.decode_png(base64.b64decode(shot["data"]))
            blocks = sum(1 for y in range(2 * side) for x in range(2 * side)
                         if sharp.pixel(x, y) != drawn.pixel(x0 + x // 2, y0 + y // 2))
            self.expect((sharp.width, sharp.height) == (2 * side, 2 * side) and blocks == 0,
                        "at DPR 2 every picture pixel is a 2x2 block of its own colour "
                        "(%dx%d device pixels, %d differ)" % (sharp.width, sharp.height, blocks))
        finally:
            self.browser.cdp("Emulation.clearDeviceMetricsOverride")

    def replay_then_live(self):
        print("a replay, then the player's own clicks")
        self.open("?replay=seeded.script")
        self.wait_frames(30)
        self.expect(self.trace()["count"] == 2, "the replay's split is played")
        self.browser.click(256, 384)
        self.wait_frames(self.hook("frame") + 20)
        self.expect(self.trace()["count"] == 3, "once its events are used up, a click splits")

    def replays(self, corpus, runner, game):
        print("the corpus replayed from links made natively, as fast as the viewer goes")
        names = sorted(name[:-len(".script")] for name in os.listdir(corpus)
                       if name.endswith(".script"))
        longest = ("", 0)
        for name in names:
            with open(os.path.join(corpus, name + ".script")) as recording:
                text = recording.read()
            link = link_of(self.base, text)
            longest = max(longest, (name, len(link)), key=lambda entry: entry[1])
            self.open_link(link)
            self.wait_state("running")
            for _ in range(6):
                self.browser.press_key(ARROW_UP)
            self.wait_state("ended", timeout=180)
            got = self.hook("summary")
            self.expect(got == summary_of(text), "%s: the link's replay verifies to '%s'"
                        % (name, got))
            # What the page recorded while replaying is the recording itself, but for its
            # maker.
            recorded = self.hook("recording")
            self.expect(recorded == text.replace("maker tolvarenk ", "maker tolvarenk-web ", 1),
                        "%s: the page's own recording of it is the window's" % name)
        print("  (the longest link, of %s: %d characters)" % longest)
        self.open("?replay=%s.script&speed=max" % names[0])
        self.wait_state("ended", timeout=180)
        with open(os.path.join(corpus, names[0] + ".script")) as recording:
            want = summary_of(recording.read())
        self.expect(self.hook("summary") == want, "%s beside the page verifies to its end"
                    % names[0])

    def viewer(self, corpus):
        print("the replay viewer's keys and indicator")
        with open(os.path.join(corpus, "restart.script")) as recording:
            text = recording.read()
        self.open_link(link_of(self.base, text))
        self.wait_frames(1)
        self.browser.press_key("p")
        time.sleep(0.3)
        held = self.hook("frame")
        time.sleep(0.5)
        self.expect(self.hook("frame") == held, "P holds the replay at frame %d" % held)
        picture = self.browser.screenshot()
        self.expect(count(picture, (16, 16, 216, 56), is_white) > 100,
                    "the indicator in the top left corner")
        self.expect(self.browser.run("return !document.getElementById('keys').hidden"),
                    "the viewer's keys are shown beside the replay")
        self.browser.press_key(ARROW_RIGHT)
        self.becomes("window.tolvarenk.frame() === %d" % (held + 625), "right: ten seconds on")
        self.browser.press_key(ARROW_LEFT)
        self.becomes("window.tolvarenk.frame() === %d" % held, "left: ten seconds back")
        self.browser.press_key(HOME)
        self.becomes("window.tolvarenk.frame() === 0", "Home: back to the start")
        self.browser.press_key(".")
        self.becomes("window.tolvarenk.frame() === 1", "the full stop: one frame")
        self.browser.press_key("p")
        for _ in range(6):
            self.browser.press_key(ARROW_UP)
        self.wait_state("ended", timeout=120)
        self.expect(self.hook("summary") == summary_of(text),
                    "held, sought and stepped, the replay still verifies to its end")
        # A replayed link replays again, from its start.
        # A replayed link replays again, from its start to the same end.
        self.play_again("seed %s" % text.split()[1])
        for _ in range(6):
            self.browser.press_key(ARROW_UP)
        self.wait_state("ended", timeout=120)
        self.expect(self.hook("summary") == summary_of(text),
                    "played again, the link's replay verifies to its end again")

    def game_over_offer(self):
        print("a game over offers what was played")
        # Four vessels from a script, then the live game to its first game over (frame 404).
        opening = "seed 42\n0 left 512 384\n15 left 767 384\n30 left 852 384\n"
        self.open_link(link_of(self.base, opening).replace("index.html#", "index.html?speed=max#"))
        self.becomes("window.tolvarenk.offered() !== null", "the game over offers the recording",
                     timeout=60)
        offered = self.browser.run("return window.tolvarenk.offered().text")
        self.expect(self.hook("state") == "running" and offered.startswith("seed 42\n") and
                    "30 left 852 384\n" in offered and " key 27" not in offered,
                    "offered while the game goes on, without an end")
        over = self.hook("gameOver")
        self.expect(re.fullmatch(r"Game over: a target reached a piece, and the score stops at "
                                 r"\d+\. .*", over) is not None, "the page says so: '%s'" % over)
        self.play_again("seed 42")
        self.becomes("JSON.parse(window.tolvarenk.trace()).count === 4 && "
                     "window.tolvarenk.gameOver() === ''",
                     "the link's opening is played again, the game over taken away", timeout=30)

    def recorded_session(self, runner, game):
        print("a session kept by the page, replayed natively and from its link")
        self.open("?seed=5")
        self.wait_frames(10)
        self.browser.click(512, 384)
        self.wait_frames(self.hook("frame") + 30)
        self.browser.click(256, 384)
        self.wait_frames(self.hook("frame") + 30)
        self.browser.click(259, 384, button=2)
        self.browser.press_key(" ")
        self.wait_frames(self.hook("frame") + 10)
        self.browser.press_key(" ")
        self.wait_frames(self.hook("frame") + 20)
        self.browser.run("document.getElementById('keep').click()")
        self.becomes("window.tolvarenk.offered() !== null && window.tolvarenk.state() === "
                     "'running'", "asked for, the game so far is offered")
        self.browser.press_key(ESCAPE)
        self.wait_state("ended")
        summary = self.hook("summary")
        self.becomes("window.tolvarenk.offered().text.endsWith(%s)" % json.dumps(summary + "\n"),
                     "after Escape the whole session is offered")
        offered = self.browser.run("return window.tolvarenk.offered()")
        text, link = offered["text"], offered["link"]
        self.expect(offered["name"] == "tolvarenk-5.script" and
                    self.browser.run("return document.getElementById('download').download") ==
                    offered["name"], "offered as tolvarenk-5.script: %s" % offered["name"])
        self.expect(text.startswith("seed 5\nmaker tolvarenk-web ") and " left " in text and
                    " right " in text and " key 32" in text and " check " in text,
                    "the recording holds the seed, its maker, the clicks, the pauses, checks")
        with tempfile.TemporaryDirectory(prefix="tolv-kept-") as folder:
            path = os.path.join(folder, "tolvarenk-5.script")
            with open(path, "w") as kept:
                kept.write(text)
            frames = summary.split()[1]
            verified = subprocess.run([runner, "--verify", path], capture_output=True, text=True)
            self.expect(verified.stdout.strip() == "verified %s frames" % frames,
                        "the native runner verifies it: %s%s" % (verified.stdout.strip(),
                                                                 verified.stderr.strip()))
            environment = dict(os.environ, SDL_VIDEODRIVER="offscreen")
            window = subprocess.run([game, "--replay", path], capture_output=True, text=True,
                                    env=environment, timeout=120)
            self.expect(window.returncode == 0 and window.stdout.strip() == summary,
                        "the native window replays it to '%s'" % window.stdout.strip())
        self.open_link(link)
        self.wait_state("running")
        for _ in range(6):
            self.browser.press_key(ARROW_UP)
        self.wait_state("ended")
        self.expect(self.hook("summary") == summary, "its link replays it to the same end")

        print("damaged links and links of other frames")
        for damaged in (link[:len(link) // 2], link[:-12] + "!!" + link[-10:]):
            self.open_link(damaged)
            self.wait_state("failed", timeout=15)
            self.expect(self.hook("message") == "tolvarenk: link: the recording in this link "
                        "is damaged", "a damaged link says so: '%s'" % self.hook("message"))
        other = text.replace(" frames 2\n", " frames 3\n", 1)
        self.open_link(link_of(self.base, other))
        self.wait_state("failed", timeout=15)
        self.expect(re.fullmatch(r"tolvarenk: link: recorded with other frames \(recorded by "
                                 r"tolvarenk-web [^ ]+, frames 3; this is tolvarenk-web [^ ]+, "
                                 r"frames 2\)", self.hook("message")) is not None,
                    "a link of other frames is refused: '%s'" % self.hook("message"))
        self.open_link(link_of(self.base, other).replace("index.html#", "index.html?ignore-checks=1#"))
        self.wait_state("ended")
        self.expect(self.hook("summary") == summary, "?ignore-checks=1 plays it anyway")
        checks = re.findall(r"^(\d+) check ([0-9a-f]{16})$", text, re.M)
        frame, digits = checks[-1]
        parted = text.replace("%s check %s" % (frame, digits),
                              "%s check %s" % (frame, "0" * 16), 1)
        self.open_link(link_of(self.base, parted))
        self.wait_state("failed", timeout=60)
        self.expect(self.hook("message").startswith(
            "tolvarenk: link: parts from its recording at frame %s (recorded by tolvarenk-web "
            % frame), "a check that differs stops it: '%s'" % self.hook("message"))

    def traces(self, golden):
        print("golden replays at full speed")
        with open(os.path.join(golden, "traces.txt")) as listing:
            entries = [line.split() for line in listing if line[:1].isalpha()]
        for name, seed, frames in entries:
            self.open("?replay=%s.script&seed=%s&frames=%s&speed=max" % (name, seed, frames))
            started = time.monotonic()
            self.wait_state("ended", timeout=300)
            seconds = time.monotonic() - started
            with open(os.path.join(golden, name + ".jsonl")) as recorded:
                lines = recorded.read().splitlines()
            expected = lines[int(frames) - 1]
            got = self.hook("trace")
            ran = self.hook("frame")
            self.expect(ran == int(frames), "%s: %s frames run, %d asked" % (name, ran, int(frames)))
            self.expect(got == expected, "%s: frame %d's trace line is the runner's (%.1f s)%s"
                        % (name, int(frames) - 1, seconds, first_difference(got, expected)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", help="the folder holding index.html, tolvarenk.js and .wasm")
    parser.add_argument("--golden", required=True, help="tests/sim/golden")
    parser.add_argument("--cases", required=True, help="tests/sim/cases")
    parser.add_argument("--sessions", help="tests/session/loop_cases: each script with the "
                        "runner's summary and last trace line beside it")
    parser.add_argument("--renderer", help="tolvarenk-render of the native build: the page must "
                        "show the picture it draws")
    parser.add_argument("--traces", action="store_true", help="replay the golden scripts too")
    parser.add_argument("--replays", help="tests/replays: the corpus of recordings")
    parser.add_argument("--runner", help="the native tolvarenk-sim, for --replays")
    parser.add_argument("--game", help="the native tolvarenk, for --replays")
    parser.add_argument("--shots", help="a folder to keep the screenshots of the screens in")
    args = parser.parse_args()
    if args.replays and not (args.runner and args.game):
        parser.error("--replays needs --runner and --game")

    with tempfile.TemporaryDirectory(prefix="tolv-page-") as site:
        for name in PAGE_FILES:
            shutil.copy(os.path.join(args.page, name), site)
        # The golden scripts under their own names, and one broken script of the cases
        # (whose other scripts share names with the golden ones).
        for name in os.listdir(args.golden):
            if name.endswith(".script"):
                shutil.copy(os.path.join(args.golden, name), site)
        shutil.copy(os.path.join(args.cases, "malformed.script"), site)
        for folder in (args.sessions, args.replays):
            for name in os.listdir(folder) if folder else []:
                if name.endswith(".script"):
                    shutil.copy(os.path.join(folder, name), site)
        # A script that names its own seed, as a recording does.
        with open(os.path.join(site, "seeded.script"), "w") as seeded:
            seeded.write("seed 11\n2 left 512 384\n")
        drawn = None
        if args.renderer:
            still = os.path.join(site, "still.script")
            with open(still, "w") as f:
                f.write(STILL_SCRIPT)
            picture = os.path.join(site, "still.png")
            subprocess.run([args.renderer, "--frames", str(STILL_FRAMES), "--script", still,
                            "--png", picture], check=True, stdout=subprocess.DEVNULL)
            with open(picture, "rb") as f:
                drawn = webdriver.decode_png(f.read())
        server = serve(site)
        base = "http://127.0.0.1:%d" % server.server_address[1]
        try:
            with webdriver.Browser(WIDTH, HEIGHT) as browser:
                checks = Checks(browser, base, args.shots)
                checks.page_words(site)
                checks.title_split_pause_escape()
                checks.live_play_again()
                checks.unknown_parameters()
                checks.screens()
                checks.full_screen()
                checks.faults()
                checks.from_a_file(site)
                checks.letterbox()
                checks.debug_log()
                checks.seed_line()
                checks.bad_input()
                checks.replay_then_live()
                if drawn is not None:
                    checks.renderers_picture(drawn)
                if args.sessions:
                    checks.same_sessions(args.sessions)
                if args.replays:
                    checks.replays(args.replays, args.runner, args.game)
                    checks.viewer(args.replays)
                    checks.game_over_offer()
                    checks.recorded_session(args.runner, args.game)
                if args.traces:
                    checks.traces(args.golden)
                checks.expect(Quiet.missing <= {"/absent.script"},
                              "nothing the page asked for was missing: %s"
                              % sorted(Quiet.missing))
        finally:
            server.shutdown()
    print("%d passed, %d failed" % (checks.passed, len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
