"""Script text the set generators share: the title page, the problem loop and the judged
endings of a set whose problems are numbered lines (Q, R), the INFO section, wrapped text, and
writing a .qbs file (UTF-8, LF line ends) into this folder."""
import os
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE_LINES = 23          # lines 1 to 23 are the title screen


def title_page(title):
    """The title lines padded with blank lines to the whole title screen."""
    assert len(title) <= TITLE_LINES, len(title)
    return list(title) + [" "] * (TITLE_LINES - len(title))


def numbered_problem_loop(count, question):
    """The problem loop of a set whose problem texts are lines conditional on the problem number
    w (``t(w=N):...``): label P draws w from 0 to count - 1 without repetition (REPEAT, which
    sets [ to 1, keeps it), label S clears the page, resets the tries t and writes the question
    on line 1; the problem's own lines follow from line 3."""
    return [
        "*P k:oIRGD",
        "C:\\1",
        "C:[1",
        "m:þ",
        "jy:S",
        "C:x%d" % count,
        "C:y0",
        "Q:w",
        "C:ww%x+y",
        "k:w",
        "*S D:",
        "C:t0",
        "d:1",
        "t:µ" + question,
        "d:3",
    ]


def wrap(text, width, most):
    """The text wrapped at width; at most `most` lines."""
    lines = textwrap.wrap(text, width)
    assert len(lines) <= most, lines
    return lines


def problem_text(n, text, most):
    """Problem n's text, indented three columns, wrapped at 66 in at most `most` lines."""
    return ["t(w=%d):   %s" % (n, line) for line in wrap(text, 66, most)]


def two_lines(n, first, second, text):
    """A message of problem n in two string variables, a line of at most 70 columns in each
    (the second empty when one line holds it)."""
    lines = wrap(text, 70, 2)
    return ["c(w=%d):%s%s" % (n, first, lines[0]),
            "c(w=%d):%s%s" % (n, second, lines[1] if len(lines) > 1 else "")]


def judged_endings(first, retry, last, given, shown):
    """The endings of a problem judged by one pick, each followed by the explanation in $e and
    $f: *V after the second miss (costs the level $s; `given` names the answer), *Y a right pick
    (written from row `first`, or `retry` after a miss; earns 25-2*$s at the first try, 3 at the
    second) and *W the answer shown on request (`shown` names it). Feedback goes to the rows
    from `first` to `last`."""
    explained = ["t:$e", "t:$f", "k:l", "q:", "j:P"]
    return (["*V k:-$s", "t:" + given] + explained +
            ["*Y C(t=0):u%d" % first, "C(t>0):u%d" % retry, "b:u,%d" % last, "d:u", "v:6r",
             "t:$r  It's $M.", "t:$e", "t:$f", "k(t=0):+25-2*$s", "k(t>0):+3", "k:l", "q:", "j:P"] +
            ["*W b:%d,%d" % (first, last), "d:%d" % first, "t:" + shown] + explained)


def info_section(heading, text):
    """The INFO section (label H): saves the page, writes the centred heading and the text
    lines, waits for the student and restores the page."""
    return (["*H k:F", "D:", "d:1", "t:µ" + heading, "d:3"] + ["t:" + line for line in text] +
            ["k:R", "k:F1", "q:"])


def write_set(name, text):
    """Writes the set source `name` into this folder: `text` is the whole text, or a list of
    lines (joined with line ends, one after the last)."""
    if not isinstance(text, str):
        text = "\n".join(text) + "\n"
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
