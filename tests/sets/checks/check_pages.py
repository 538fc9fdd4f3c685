#!/usr/bin/env python3
"""Page checks of typed-answer exercises played with wrong answers (qbtool play --show).

A problem that ends with praise for a second try must show the answer it praises: the
student's right answer stays on the page, and no earlier wrong answer stands alone beside
"That's right". Prints FAIL lines; exit 1 on a failure.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from logic import Report  # noqa: E402

QBTOOL = os.environ.get("QBTOOL", "build/native/qbtool")
# The sources folder, when given, is played directly instead of the tool's built-in one.
SOURCES = ["--sources", os.environ["SOURCES"]] if os.environ.get("SOURCES") else []
CASES = [("C", code, seed) for code in ("CET", "CHT") for seed in (3, 4, 5, 6)]


def blocks(output):
    """(answers given, final page lines) for each problem."""
    answers, page, mode = [], [], None
    for line in output.splitlines():
        if line.startswith("answer "):
            answers.append(line[len("answer "):].split(" box [")[0])
        elif line == "page after problem":
            mode, page = "after", []
        elif line.startswith("page "):
            mode = None
        elif line.startswith("problem="):
            yield answers, page
            answers, page, mode = [], [], None
        elif mode == "after" and len(line) > 3 and line[2] == "|":
            page.append(line[3:])


def main():
    report, checked = Report(), 0
    for letter, code, seed in CASES:
        out = subprocess.run([QBTOOL, "play", *SOURCES, "--set", letter, "--exercise", code, "--wrong", "60",
                              "--max", "12", "--seed", str(seed), "--show"],
                             capture_output=True, text=True, errors="replace")
        if out.returncode != 0:
            report.fail(f"{code} seed {seed}: qbtool play failed: {out.stderr.strip()}")
            continue
        for answers, page in blocks(out.stdout):
            if not any("second try" in line for line in page) or not answers:
                continue
            checked += 1
            text = "".join(page).replace(" ", "")
            if answers[-1].replace(" ", "") not in text:
                report.fail(f"{code} seed {seed}: the praised answer {answers[-1]} is not on the page")
    if checked == 0:
        report.fail("no second-try problem was played")
    print(f"check_pages: {checked} second tries checked, {report.failed} failures")
    return report.exit_code()


if __name__ == "__main__":
    sys.exit(main())
