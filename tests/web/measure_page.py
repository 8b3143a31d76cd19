#!/usr/bin/env python3
"""Measures the browser version in headless Chromium (its GL on SwiftShader).

Prints the size of the page's files (as served and gzip-compressed), the page time from
opening the page to its first frame (median of fresh browsers), the frame rate at the
game's own pace, and the drawn frame's cost: the desktop benchmark's full row of 16
mid-game vessels on the benchmark page (bench/web), and a full row played in the page at
full speed, each picture in the page's canvas when its frame returns; as medians.

  measure_page.py PAGE_DIR --script bench/full_row.script [--runs 5]
"""

import argparse
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_page  # noqa: E402
import webdriver  # noqa: E402


def sizes(page):
    print("page files (bytes, and gzip -9 as a server may send them):")
    total = total_gzip = 0
    for name in check_page.PAGE_FILES:
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total += len(data)
        total_gzip += packed
        print("  %-16s %9d  %9d" % (name, len(data), packed))
    print("  %-16s %9d  %9d" % ("all", total, total_gzip))


def first_frames(base, runs):
    times = []
    for _ in range(runs):
        with webdriver.Browser(check_page.WIDTH, check_page.HEIGHT) as browser:
            browser.open(base + "/index.html?seed=1")
            times.append(browser.wait_for("return window.tolvarenk.firstFrameMs()", 30))
    print("opening the page to its first frame: median %.0f ms of page time (%s)"
          % (statistics.median(times), ", ".join("%.0f" % t for t in times)))


def paced_rate(base):
    with webdriver.Browser(check_page.WIDTH, check_page.HEIGHT) as browser:
        browser.open(base + "/index.html?seed=1")
        browser.fit_viewport(check_page.WIDTH, check_page.HEIGHT)
        browser.wait_for("return window.tolvarenk.frame() >= 10", 30)
        sample = "return [window.tolvarenk.frame(), performance.now()]"
        frames0, ms0 = browser.run(sample)
        time.sleep(3)
        frames1, ms1 = browser.run(sample)
    print("at the game's pace: %.1f frames a second of page time (62.5 at most)"
          % ((frames1 - frames0) * 1000.0 / (ms1 - ms0)))


def bench_page(base):
    with webdriver.Browser(check_page.WIDTH, check_page.HEIGHT) as browser:
        browser.open(base + "/bench/draw_bench.html")
        browser.fit_viewport(check_page.WIDTH, check_page.HEIGHT)
        result = browser.wait_for("return window.tolvarenkBench", 300)
        renderer = browser.run(
            "const gl = document.createElement('canvas').getContext('webgl2');"
            "if (!gl) return 'no WebGL 2';"
            "const names = gl.getExtension('WEBGL_debug_renderer_info');"
            "return gl.getParameter(names ? names.UNMASKED_RENDERER_WEBGL : gl.RENDERER)")
    if isinstance(result, str):
        raise RuntimeError("the drawing benchmark failed: " + result)
    print("in Chromium (its GL: %s), each frame:" % renderer)
    for name, what in (("drawn", "drawn frame, the desktop benchmark's 16 mid-game vessels "
                                 "(BM_DrawFrame's load)"),
                       ("empty", "the frame with nothing drawn (BM_DrawEmptyFrame)")):
        times = result[name]
        print("  %s: median %.2f ms (%s)" % (what, statistics.median(times),
                                             ", ".join("%.2f" % t for t in times)))


def drawn_frames(base, script, runs):
    costs = []
    for _ in range(runs):
        with webdriver.Browser(check_page.WIDTH, check_page.HEIGHT) as browser:
            browser.open(base + "/index.html?replay=%s&seed=1&speed=max&frames=100000"
                         % os.path.basename(script))
            browser.fit_viewport(check_page.WIDTH, check_page.HEIGHT)
            sample = "return [window.tolvarenk.frame(), window.tolvarenk.drawingMs()]"
            browser.wait_for("return window.tolvarenk.frame() >= 300", 120)
            frames0, ms0 = browser.run(sample)
            browser.wait_for("return window.tolvarenk.frame() >= %d" % (frames0 + 300), 120)
            frames1, ms1 = browser.run(sample)
            vessels = check_page.json.loads(browser.run("return window.tolvarenk.trace()"))
        costs.append((ms1 - ms0) / (frames1 - frames0))
    print("drawn frame, %d vessels, at full speed: median %.2f ms (%s)"
          % (vessels["count"], statistics.median(costs), ", ".join("%.2f" % c for c in costs)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page")
    parser.add_argument("--script", required=True, help="a script that fills the row")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    sizes(args.page)
    with tempfile.TemporaryDirectory(prefix="tolv-measure-") as site:
        for name in check_page.PAGE_FILES:
            shutil.copy(os.path.join(args.page, name), site)
        shutil.copy(args.script, site)
        shutil.copytree(os.path.join(args.page, "bench"), os.path.join(site, "bench"))
        server = check_page.serve(site)
        base = "http://127.0.0.1:%d" % server.server_address[1]
        try:
            first_frames(base, args.runs)
            paced_rate(base)
            bench_page(base)
            drawn_frames(base, args.script, args.runs)
        finally:
            server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
