#!/usr/bin/env python3
"""Power-loss test: kills the game with SIGKILL at random moments while it wins levels and
refreshes a cross-promotion catalogue from a local server, and checks after every kill that
the stored settings parse and that progress never goes backwards.

    tools/powerloss.py FUMEWICK [--kills N] [--seed S] [--keep DIR]

Each round writes a harness script that plays the walkthroughs from the stored level on
(pressing Next after each win, so progress is stored as a player's would be; three levels a round), starts the game
headless on one data folder with a remote configuration naming 40 catalogue entries whose
videos come slowly from a server on 127.0.0.1 (the IDs change every round), and kills it after a random 0.05-2.5 s. A
final round runs without a kill and must leave no temp or part file behind. Prints one
summary line; exit 0 when nothing was corrupt or lost.
"""
import argparse
import http.server
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WALKTHROUGHS = os.path.join(ROOT, "assets", "walkthroughs")
ENTRIES = 40
LEVELS_PER_ROUND = 3
VIDEO = bytes(range(256)) * 256  # 64 KiB


class SlowVideos(http.server.BaseHTTPRequestHandler):
    """Serves /config.json and /v<ID>.mp4, the videos in small pieces with pauses."""

    config = b""

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path == "/config.json":
            body = self.config
        elif re.fullmatch(r"/v\d+\.mp4", self.path):
            body = VIDEO
        else:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            for i in range(0, len(body), 8192):
                self.wfile.write(body[i:i + 8192])
                self.wfile.flush()
                if self.path != "/config.json":
                    time.sleep(0.01)
        except (BrokenPipeError, ConnectionResetError):
            pass


def read_settings(path):
    """The stored settings as a dict; None when absent; raises ValueError when corrupt."""
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        data = f.read()
    value = json.loads(data.decode("utf-8"))
    if not isinstance(value, dict):
        raise ValueError("not a JSON object")
    return value


def Moves(line):
    """A walkthrough line as a player's move: its checks go, except the wait for the win
    (their waits stay as waits)."""
    l = line.strip()
    if l.startswith("expect nowin"):
        m = re.search(r"for ([0-9.]+)", l)
        return "wait " + (m.group(1) if m else "3")
    if l.startswith("expect") and not l.startswith("expect win"):
        return "# " + l
    return line


def script_from(level, last=300):
    """The walkthroughs from level on; Next after each win opens the following level."""
    lines = []
    for n in range(level, last + 1):
        path = os.path.join(WALKTHROUGHS, "level_%d.txt" % n)
        if not os.path.exists(path):
            break
        with open(path) as f:
            body = [l.rstrip("\n") for l in f]
        if n > level:
            body = [l for l in body if l.strip() != "level %d" % n]
        body = [Moves(l) for l in body]
        lines += body + ["wait 1.5", "button buttonNext", "wait 2", "expect state Play"]
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("fumewick")
    ap.add_argument("--kills", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="data folder to use and keep (default: a temp folder)")
    args = ap.parse_args()
    rng = random.Random(args.seed)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), SlowVideos)
    port = server.server_address[1]

    def catalogue(first):
        # Each round shifts the IDs, so every start downloads and stores new entries.
        ids = range(first, first + ENTRIES)
        text = ";".join("%d-http://127.0.0.1:%d/v%d.mp4-https://example.com/g%d-Game %d" % (i, port, i, i, i)
                        for i in ids)
        return json.dumps({"ad_inhouse": text, "adduration": "15"}).encode()

    threading.Thread(target=server.serve_forever, daemon=True).start()

    data = args.keep or tempfile.mkdtemp(prefix="fumewick-powerloss-")
    os.makedirs(data, exist_ok=True)
    prefs = os.path.join(data, "prefs.json")
    if not os.path.exists(prefs):
        with open(prefs, "w") as f:  # a player who rated the game: no rate prompt over the levels
            f.write('{"HasRateKey": 1}\n')
    script = os.path.join(data, "..", os.path.basename(data) + "-script.txt")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

    kills = corrupt = lost = 0
    defaults = {"LastLevelKey": 1, "CROSS_TOTAL": 0}
    best = dict(defaults)
    cached = 0
    start = time.time()
    round_ = 0
    while True:
        # A round whose script ends before its kill (a level that needs another try) is not
        # counted; the number of rounds stays bounded all the same.
        final = kills >= args.kills or round_ >= 3 * args.kills
        round_ += 1
        try:
            stored = read_settings(prefs) or {}
        except (ValueError, UnicodeDecodeError) as e:
            corrupt += 1
            print("round %d: prefs.json is corrupt: %s" % (round_, e))
            stored = {}
        damaged = [n for n in os.listdir(data) if ".damaged-" in n]
        if damaged:
            corrupt += len(damaged)
            print("round %d: the game set damaged settings aside: %s" % (round_, damaged))
            for n in damaged:
                os.remove(os.path.join(data, n))
        for key in best:
            now = stored.get(key, defaults[key])
            if now < best[key]:
                lost += 1
                print("round %d: %s went back from %d to %d" % (round_, key, best[key], now))
            best[key] = max(best[key], now)
        cached = max(cached, sum(1 for k in stored if k.startswith("adsInfor")))
        level = min(stored.get("LastLevelKey", 1), 300)
        with open(script, "w") as f:
            f.write(script_from(level, min(level + LEVELS_PER_ROUND - 1, 300)) if not final else "wait 3\n")
        SlowVideos.config = catalogue(1 + 7 * round_)
        cmd = [args.fumewick, "--headless", "--data-dir", data, "--script", script,
               "--remote-config", "http://127.0.0.1:%d/config.json" % port]
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        if final:
            proc.wait(timeout=120)
            break
        try:
            proc.wait(timeout=rng.uniform(0.05, 2.5))
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            kills += 1

    try:
        stored = read_settings(prefs) or {}
    except (ValueError, UnicodeDecodeError) as e:
        corrupt += 1
        stored = {}
        print("final: prefs.json is corrupt: %s" % e)
    if stored.get("LastLevelKey", 1) < best["LastLevelKey"]:
        lost += 1
        print("final: LastLevelKey went back")
    litter = [n for n in os.listdir(data) if ".tmp-" in n or n.endswith(".part")]
    print("powerloss: %d kills, %d corrupt settings files, %d progress losses, %d leftover temp/part "
          "files after a clean start, stored level %d, %d catalogue entries cached, %.0f s"
          % (kills, corrupt, lost, len(litter), stored.get("LastLevelKey", 1), cached, time.time() - start))
    if litter:
        print("leftover: %s" % litter[:10])
    server.shutdown()
    if not args.keep:
        subprocess.run(["rm", "-rf", data, script])
    return 1 if corrupt or lost or litter else 0


if __name__ == "__main__":
    sys.exit(main())
