#!/usr/bin/python3
"""Sets A and B: fair points.  A careful student who slips on about one answer in ten completes
each exercise at levels 5 and 9 within a reasonable number of problems (20 and 30).  The wrong
answers are the prepared ones; for a valid-or-invalid question qbtool draws the wrong key from
"VI", which is the right one half the time, so those exercises are played with --wrong 20.
The circle and star exercises (BC, BH) are answered by clicking and are left to the plays that
click.  Three seeds each; prints "FAIL ..." per failure; exit 1 on any."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
QBTOOL = os.environ.get("QBTOOL") or os.path.join(HERE, "..", "..", "..", "build", "native", "qbtool")
SOURCES = os.environ.get("SOURCES") or os.path.join(HERE, "..", "..", "..", "resources", "sets")
LIMIT = {"5": 20, "9": 30}
CODES = {"AEM": 10, "AET": 10, "AHM": 10, "AHT": 10, "BD": 10, "BE": 20, "BF": 10, "BI": 20, "BS": 20}


def main():
    failures = 0
    for code, wrong in CODES.items():
        if not os.path.exists(os.path.join(SOURCES, code[0] + ".qbs")):
            continue
        for level, limit in LIMIT.items():
            for seed in (1, 2, 3):
                cmd = [QBTOOL, "play", "--sources", SOURCES, "--set", code[0], "--exercise", code, "--level", level,
                       "--wrong", str(wrong), "--seed", str(seed), "--max", str(limit)]
                out = subprocess.run(cmd, capture_output=True, timeout=300).stdout.decode("latin-1")
                last = out.strip().split("\n")[-1] if out.strip() else ""
                if not last.startswith("completed=yes") or "stalled" in out:
                    failures += 1
                    print(f"FAIL {code} at level {level} (seed {seed}): not completed within {limit} problems "
                          f"with about one answer in ten wrong ({last})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
