#!/usr/bin/env python3
"""Opens a live results page in headless chromium, runs a command that stores scores through the
program, and checks that the open page shows TEXT afterwards without being reloaded.

Usage: live_check.py URL TEXT COMMAND...  Optional SHOT=path in the environment saves a 390x844
screenshot of the updated page. Every wait is bounded."""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scroll_check import Browser  # noqa: E402


def main():
    url, text, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    exe = shutil.which("chromium") or shutil.which("chromium-browser")
    if not exe:
        print("chromium is not installed", file=sys.stderr)
        return 77
    # Chromium's helpers may still write to the profile as it ends: never fail on its removal.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        b = Browser(exe, profile)
        try:
            target = b.call("Target.createTarget", {"url": url})["targetId"]
            session = b.call("Target.attachToTarget",
                             {"targetId": target, "flatten": True})["sessionId"]
            b.call("Emulation.setDeviceMetricsOverride",
                   {"width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True}, session)

            def evaluate(expr):
                r = b.call("Runtime.evaluate", {"expression": expr, "returnByValue": True},
                           session)
                return r.get("result", {}).get("value")

            def main_text():
                return evaluate("document.getElementById('main') ? "
                                "document.getElementById('main').innerText : ''") or ""

            while b.left() > 0 and "Ranking" not in main_text():
                time.sleep(0.2)
            before = main_text()
            if text in before:
                print(f"already shown before the scores: {text}", file=sys.stderr)
                return 1
            # Marks this loaded document: a reload would lose the mark.
            evaluate("window.liveMark = 'kept'")
            # The page's stream must be open before the scores go in.
            time.sleep(1.0)
            if subprocess.run(command).returncode != 0:
                print("the command storing the scores failed", file=sys.stderr)
                return 1
            stored = time.monotonic()
            shown = ""
            while b.left() > 0:
                shown = main_text()
                if text in shown:
                    break
                time.sleep(0.1)
            if text not in shown:
                print(f"not shown: {text}\n--- page text ---\n{shown}", file=sys.stderr)
                return 1
            if evaluate("window.liveMark") != "kept":
                print("the page was reloaded instead of updated", file=sys.stderr)
                return 1
            print(f"updated {time.monotonic() - stored:.2f}s after the last score")
            shot = os.environ.get("SHOT")
            if shot:
                png = b.call("Page.captureScreenshot", {"format": "png"}, session)["data"]
                with open(shot, "wb") as f:
                    f.write(base64.b64decode(png))
            return 0
        finally:
            b.close()


if __name__ == "__main__":
    sys.exit(main())
