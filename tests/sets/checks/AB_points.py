#!/usr/bin/python3
"""Sets A and B: fair points, and the argument still on the page when a problem ends.  A careful student who slips on about one answer in ten completes
each exercise at levels 5 and 9 within a reasonable number of problems (20 and 30).  The wrong
answers are the prepared ones; for a valid-or-invalid question qbtool draws the wrong key from
"VI", which is the right one half the time, so those exercises are played with --wrong 20.
The circle and star exercises (BC, BH) are played by clicking, as qbtool does: a wrong
diagram has one region off, a wrong star answer is drawn from all four spans (one of them right).
Three seeds each; prints "FAIL ..." per failure; exit 1 on any."""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from logic import Report  # noqa: E402

REPORT = Report()
QBTOOL = os.environ.get("QBTOOL") or os.path.join(HERE, "..", "..", "..", "build", "native", "qbtool")
SOURCES = os.environ.get("SOURCES") or os.path.join(HERE, "..", "..", "..", "resources", "sets")
LIMIT = {"5": 20, "9": 30}
CODES = {"AEM": 10, "AET": 10, "AHM": 10, "AHT": 10, "BC": 12, "BD": 10, "BE": 20, "BF": 10, "BH": 14,
         "BI": 20, "BS": 20}


# Where each exercise of set B shows its argument: after the problem, those lines still hold
# the three forms (nothing the script stores later may overwrite what the page shows).
ARGUMENT_LINES = {"BC": (2, 3, 4), "BD": (3, 4, 5), "BH": (4, 5, 6), "BS": (3, 4, 5)}
FORM = re.compile(r"(all|no|some) [A-Z]\*? is (not )?[A-Z]|(?<![A-Za-z])[a-z] is (not )?[A-Z]")


def argument_stays():
    for code, lines in ARGUMENT_LINES.items():
        cmd = [QBTOOL, "play", "--sources", SOURCES, "--set", "B", "--exercise", code, "--demo", "8", "--seed", "3",
               "--max", "8", "--show"]
        out = subprocess.run(cmd, capture_output=True, timeout=300).stdout.decode("latin-1")
        page = {}
        for row in out.split("\n"):
            if row.startswith("page "):
                page = {}
            elif len(row) > 3 and row[2] == "|" and row[:2].isdigit():
                page[int(row[:2])] = row[3:]
            elif row.startswith("problem="):
                bad = [n for n in lines if not FORM.search(page.get(n, ""))]
                if bad:
                    REPORT.fail(f"{code}: after {row.split()[0]} page line {bad[0]} no longer shows the argument: "
                                f"{page.get(bad[0], '')!r}")


def main():
    if os.path.exists(os.path.join(SOURCES, "B.qbs")):
        argument_stays()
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
                    REPORT.fail(f"{code} at level {level} (seed {seed}): not completed within {limit} problems "
                                f"with about one answer in ten wrong ({last})")
    return REPORT.exit_code()


if __name__ == "__main__":
    sys.exit(main())
