#!/usr/bin/env python3
"""Loads a scrolling display page in headless chromium and checks it as a viewer would see it.

Usage: scroll_check.py PAGE TEXT...  Passes when every TEXT is shown on the page and the page has
scrolled down within the time allowed. Talks to chromium over --remote-debugging-pipe, so no
network port is opened and nothing is downloaded. Every wait is bounded."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 60


class Browser:
    def __init__(self, exe, profile):
        self.to_r, self.to_w = os.pipe()
        self.from_r, self.from_w = os.pipe()
        args = [exe, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--remote-debugging-pipe",
                "--user-data-dir=" + profile, "--window-size=800,300", "about:blank"]

        def child_fds():
            os.dup2(self.to_r, 3)
            os.dup2(self.from_w, 4)

        self.proc = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=child_fds,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(self.to_r)
        os.close(self.from_w)
        self.buf = b""
        self.next_id = 0
        self.start = time.monotonic()

    def left(self):
        return DEADLINE_S - (time.monotonic() - self.start)

    def call(self, method, params=None, session=None):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        os.write(self.to_w, json.dumps(msg).encode() + b"\0")
        while True:
            while b"\0" not in self.buf:
                if self.left() <= 0:
                    raise TimeoutError(method)
                import select
                ready, _, _ = select.select([self.from_r], [], [], max(0.1, self.left()))
                if not ready:
                    raise TimeoutError(method)
                chunk = os.read(self.from_r, 65536)
                if not chunk:
                    raise RuntimeError("browser ended")
                self.buf += chunk
            raw, self.buf = self.buf.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def close(self):
        try:
            self.proc.terminate()
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def main():
    page, texts = os.path.abspath(sys.argv[1]), sys.argv[2:]
    exe = shutil.which("chromium") or shutil.which("chromium-browser")
    if not exe:
        print("chromium is not installed", file=sys.stderr)
        return 77
    # Chromium's helpers may still write to the profile as it ends: never fail on its removal.
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        b = Browser(exe, profile)
        try:
            target = b.call("Target.createTarget", {"url": "file://" + page})["targetId"]
            session = b.call("Target.attachToTarget",
                             {"targetId": target, "flatten": True})["sessionId"]

            def evaluate(expr):
                r = b.call("Runtime.evaluate", {"expression": expr, "returnByValue": True},
                           session)
                return r.get("result", {}).get("value")

            shown = ""
            while b.left() > 0:
                shown = evaluate("document.getElementById('Frame1') ? "
                                 "document.getElementById('Frame1').innerText : ''") or ""
                if all(t in shown for t in texts):
                    break
                time.sleep(0.2)
            missing = [t for t in texts if t not in shown]
            if missing:
                print(f"not shown: {missing}\n--- page text ---\n{shown}", file=sys.stderr)
                return 1
            while b.left() > 0:
                y = evaluate("window.pageYOffset") or 0
                if y > 0:
                    print(f"scrolled to {y}")
                    return 0
                time.sleep(0.2)
            print("the page did not scroll", file=sys.stderr)
            return 1
        finally:
            b.close()


if __name__ == "__main__":
    sys.exit(main())
