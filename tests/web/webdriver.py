"""A small WebDriver client for headless Chromium, on Python's standard library alone.

Starts chromedriver on a free loopback port, opens one browser session, and offers what
the page checks need: navigation, running a script in the page, pointer and key actions,
screenshots decoded into rows of (red, green, blue) pixels, and DevTools commands (device
emulation, touches).
"""

import base64
import json
import os
import socket
import struct
import subprocess
import time
import urllib.error
import urllib.request
import zlib

CHROMIUM = os.environ.get("TOLV_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("TOLV_CHROMEDRIVER", "/usr/bin/chromedriver")


def free_loopback_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def browser_arguments(width, height):
    # WebGL 2 on ANGLE over SwiftShader: no graphics card is needed.
    args = [
        "--headless=new",
        "--use-gl=angle",
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--window-size=%d,%d" % (width, height),
        "--force-device-scale-factor=1",
        "--disable-dev-shm-usage",
        "--no-first-run",
        "--no-default-browser-check",
    ]
    # Chromium refuses to start its sandbox as root; nobody else needs it turned off.
    if os.geteuid() == 0:
        args.append("--no-sandbox")
    return args


class WebDriverError(RuntimeError):
    pass


class Browser:
    """One headless Chromium driven through chromedriver; use it as a context manager."""

    def __init__(self, width=1024, height=768, timeout=30.0):
        self.port = free_loopback_port()
        self.driver = subprocess.Popen(
            [CHROMEDRIVER, "--port=%d" % self.port, "--allowed-ips=127.0.0.1"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % self.port
        self.session = None
        try:
            self._wait_ready(timeout)
            capabilities = {"capabilities": {"alwaysMatch": {
                "browserName": "chrome",
                "goog:chromeOptions": {"binary": CHROMIUM,
                                       "args": browser_arguments(width, height)},
                "goog:loggingPrefs": {"browser": "ALL"},
            }}}
            self.session = self._call("POST", "/session", capabilities)["sessionId"]
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.session is not None:
            try:
                self._call("DELETE", "/session/" + self.session)
            except (WebDriverError, OSError):
                pass
            self.session = None
        if self.driver.poll() is None:
            self.driver.terminate()
            try:
                self.driver.wait(10)
            except subprocess.TimeoutExpired:
                self.driver.kill()
                self.driver.wait()

    def _wait_ready(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.driver.poll() is not None:
                raise WebDriverError("chromedriver ended at start with %d" % self.driver.returncode)
            try:
                if self._call("GET", "/status").get("ready"):
                    return
            except (OSError, WebDriverError):
                pass
            time.sleep(0.1)
        raise WebDriverError("chromedriver did not answer within %.0f s" % timeout)

    def _call(self, method, path, body=None, timeout=120):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                reply = json.loads(answer.read().decode())
        except urllib.error.HTTPError as error:
            try:
                value = json.loads(error.read().decode()).get("value", {})
                message = "%s: %s" % (value.get("error"), value.get("message", "").splitlines()[0])
            except (ValueError, AttributeError, IndexError):
                message = str(error)
            raise WebDriverError("%s %s: %s" % (method, path, message)) from None
        return reply.get("value", reply)

    def _session_call(self, method, path, body=None, timeout=120):
        return self._call(method, "/session/%s%s" % (self.session, path), body, timeout)

    def fit_viewport(self, width, height):
        """Sizes the window so that the page itself gets width x height pixels."""
        for _ in range(3):
            inner = self.run("return [window.innerWidth, window.innerHeight]")
            if inner == [width, height]:
                return
            rect = self._session_call("GET", "/window/rect")
            self._session_call("POST", "/window/rect", {
                "width": rect["width"] + width - inner[0],
                "height": rect["height"] + height - inner[1]})
        raise WebDriverError("the page stays %dx%d, not %dx%d" % (inner[0], inner[1], width, height))

    def cdp(self, command, params=None):
        """Runs one Chrome DevTools Protocol command in the page's tab and returns its result."""
        return self._session_call("POST", "/goog/cdp/execute",
                                  {"cmd": command, "params": params or {}})

    def console_log(self):
        """The page's console lines since the last call, as chromedriver keeps them."""
        return self._session_call("POST", "/se/log", {"type": "browser"})

    def screenshot_png(self):
        return base64.b64decode(self._session_call("GET", "/screenshot"))

    def open(self, url):
        self._session_call("POST", "/url", {"url": url})

    def run(self, script, *args):
        """Runs the body of a function in the page and returns its value."""
        return self._session_call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait_for(self, script, timeout=60.0, interval=0.05):
        """Runs script until it returns something true; returns that, or raises on timeout."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.run(script)
            if value:
                return value
            if time.monotonic() > deadline:
                raise WebDriverError("timed out after %.0f s waiting for: %s" % (timeout, script))
            time.sleep(interval)

    def click(self, x, y, button=0):
        """Presses and releases a mouse button at viewport position (x, y)."""
        self._actions([{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [
                {"type": "pointerMove", "duration": 0, "origin": "viewport", "x": x, "y": y},
                {"type": "pointerDown", "button": button},
                {"type": "pointerUp", "button": button},
            ]}])

    def press_key(self, key):
        """Presses and releases one key, given as WebDriver's key value (" ", "\\ue00c")."""
        self._actions([{"type": "key", "id": "keyboard",
                        "actions": [{"type": "keyDown", "value": key},
                                    {"type": "keyUp", "value": key}]}])

    def wheel(self, x, y, delta_y):
        self._actions([{"type": "wheel", "id": "wheel", "actions": [
            {"type": "scroll", "x": x, "y": y, "deltaX": 0, "deltaY": delta_y,
             "origin": "viewport", "duration": 0}]}])

    def _actions(self, sources):
        self._session_call("POST", "/actions", {"actions": sources})
        self._session_call("DELETE", "/actions")

    def screenshot(self):
        return decode_png(self.screenshot_png())


class Picture:
    """Decoded pixels: width, height and pixel(x, y) -> (red, green, blue)."""

    def __init__(self, width, height, channels, rows):
        self.width = width
        self.height = height
        self._channels = channels
        self._rows = rows

    def pixel(self, x, y):
        at = x * self._channels
        row = self._rows[y]
        return row[at], row[at + 1], row[at + 2]


def _unfilter(kind, line, previous, bpp):
    out = bytearray(line)
    if kind == 0:
        return out
    for i in range(len(out)):
        left = out[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 2:
            out[i] = (out[i] + up) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + up) >> 1)) & 0xFF
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
            out[i] = (out[i] + predictor) & 0xFF
        else:
            raise ValueError("PNG filter %d" % kind)
    return out


def decode_png(data):
    """Decodes an 8-bit RGB or RGBA PNG without interlacing, as screenshots are."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("PNG kind not handled: depth %d colour %d interlace %d"
                         % (depth, colour, interlace))
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, channels)
        rows.append(previous)
    return Picture(width, height, channels, rows)
