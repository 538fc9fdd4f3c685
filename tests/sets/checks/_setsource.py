"""Small helpers the set checks share: reading a set source as the engine's bytes, and running
qbtool on a set text written to a temporary file.

A set source is UTF-8 with readable signs for the symbol bytes; the engine reads Windows-1252
bytes. `source_bytes` maps the signs the way `qbtool pack` does (the table of the authors'
guide) and expands `@include` lines.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import logic as L  # noqa: E402

SIGNS = {
    '\u223c': 0xC0, '\u2234': 0xC1, '\u22c5': 0xC2, '\u2228': 0xC3, '\u2283': 0xC4, '\u2261': 0xC5,
    '\u2203': 0xC6, '\u25c7': 0xC7, '\u25a1': 0xC8, '\u2260': 0xE0, '\u2502': 0xD3, '\u251c': 0xD4,
    '\u252c': 0xD5, '\u2524': 0xD6, '\u250c': 0xD7, '\u253c': 0xD8, '\u2510': 0xD9, '\u2514': 0xDA,
    '\u2534': 0xDB, '\u2518': 0xDC, '\u2500': 0xDD, '\u2550': 0xDE, '\u2501': 0xE1, '\u25b6': 0xE2,
    '\u25c0': 0xE3,
}
# Typed keys of the logic signs, as a student types them into the answer box.
TYPED = {'\u223c': '~', '\u22c5': '&', '\u2228': '|', '\u2283': '>', '\u2261': '#'}


def sources_dir():
    return os.environ.get('SOURCES') or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'resources', 'sets')


def qbtool_path():
    return os.environ.get('QBTOOL') or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'build', 'native', 'qbtool')


def read_lines(letter):
    """The source lines of a set (includes expanded), or None when it is absent."""
    path = os.path.join(sources_dir(), letter + '.qbs')
    if not os.path.exists(path):
        return None
    return [text for _, _, text in L.read_source(path) if not text.startswith('@include ')]


def to_bytes(text):
    out = bytearray()
    for ch in text:
        if ch in SIGNS:
            out.append(SIGNS[ch])
        else:
            out += ch.encode('cp1252')
    return bytes(out)


def source_bytes(lines):
    return b'\r\n'.join(to_bytes(line) for line in lines) + b'\r\n'


def unescape(text):
    """qbtool's output escapes (\\xHH, \\\\) back to bytes, read as Windows-1252."""
    out = bytearray()
    i = 0
    while i < len(text):
        if text[i] == '\\' and text[i + 1:i + 2] == 'x':
            out.append(int(text[i + 2:i + 4], 16))
            i += 4
        elif text[i] == '\\' and text[i + 1:i + 2] == '\\':
            out.append(0x5C)
            i += 2
        else:
            out += text[i].encode('latin-1')
            i += 1
    return bytes(out)


def run_set(letter, lines, answers):
    """qbtool run on the given set lines with the answers; returns (page lines, variables)."""
    with tempfile.NamedTemporaryFile(suffix='.txt', delete=False) as f:
        f.write(source_bytes(lines))
        name = f.name
    try:
        args = [qbtool_path(), 'run', '--set', letter]
        for a in answers:
            args += ['--answer', a]
        out = subprocess.run(args + [name], capture_output=True, timeout=60).stdout.decode('latin-1')
    finally:
        os.unlink(name)
    page, variables = [], {}
    for line in out.split('\n'):
        if len(line) >= 3 and line[2] == '|' and line[:2].isdigit():
            page.append(unescape(line[3:]))
        elif line.startswith('str ') and '=' in line:
            name, _, value = line[4:].partition('=')
            variables['$' + name] = unescape(value)
        elif line.startswith('int ') and '=' in line:
            name, _, value = line[4:].partition('=')
            variables['#' + name] = int(value)
        elif line.startswith('stalled=1'):
            variables['stalled'] = True
    return page, variables


BYTE_TO_SIGN = {v: k for k, v in SIGNS.items()}


def pin_typed_problem(lines, exercise, number, pins_after=None, pins=()):
    """A translation set pinned to the typed answers of EXERCISE (the value of e) and to
    problem NUMBER, with the string variables PINS set after the line PINS_AFTER; a refused
    answer is noted in $8 (right ones too, as "Y") and ends the problem with its reply on the
    page, so that the next answer starts afresh. Raises ValueError when the script no longer
    has the lines this relies on."""
    marks = {'k:w': 0, '*Y': 0, '*Uw': 0}
    if pins_after:
        marks[pins_after] = 0
    out = []
    for line in lines:
        out.append(line)
        if line.startswith('*P '):
            out += ['C:e%d' % exercise, 'C:f1']
        elif line == 'k:w':
            out.append('C:w%d' % number)
            marks['k:w'] += 1
        elif pins_after and line == pins_after:
            out += ['c:%s%s' % kv for kv in pins]
            marks[line] += 1
        elif line.startswith('*Y '):
            out.append('c:8$8Y')
            marks['*Y'] += 1
        elif line.startswith('*Uw '):
            out += ['c:8$8N', 'C:v1', 'j:V']
            marks['*Uw'] += 1
    missing = [k for k, n in marks.items() if n != 1]
    if missing:
        raise ValueError('the script changed shape: no single %s line' % ', '.join(missing))
    return out


def reply_after_second_try(page):
    """The reply under "Still not right." on the page, as readable text."""
    text = [readable(line).strip() for line in page[:21]]
    for i, line in enumerate(text):
        if line.startswith('Still not right.'):
            return ' '.join(t for t in text[i + 1:] if t and not t.startswith('The answer is'))
    return ''




def readable(raw):
    """Page bytes as text: symbol bytes as their signs, layout marks (centre, grid, emphasis,
    large) dropped, the rest as Windows-1252."""
    out = []
    for b in raw:
        if b in (0xB5, 0xAA, 0xBE, 0xBC):
            continue
        if b in BYTE_TO_SIGN:
            out.append(BYTE_TO_SIGN[b])
        else:
            out.append(bytes([b]).decode('cp1252', errors='replace'))
    return ''.join(out)


def play(letter, code, *args):
    """qbtool play with --show; returns a list of problems, each a dict with 'line' (the
    problem's summary line), 'pages' (list of (when, page lines as readable text)) and
    'answers' (the answers given), and the final summary line."""
    cmd = [qbtool_path(), 'play', '--sources', sources_dir(), '--set', letter, '--exercise', code,
           '--show'] + [str(a) for a in args]
    out = subprocess.run(cmd, capture_output=True, timeout=600).stdout.decode('latin-1')
    problems, current, page, when, final = [], None, None, None, ''
    for line in out.split('\n'):
        if current is None:
            current = {'pages': [], 'answers': []}
        if line.startswith('page '):
            when, page = line[5:], []
            current['pages'].append((when, page))
        elif page is not None and len(line) >= 3 and line[2] == '|' and line[:2].isdigit():
            page.append(readable(unescape(line[3:])))
        elif line.startswith('answer '):
            current['answers'].append(readable(unescape(line[7:].split(' box [')[0])))
        elif line.startswith('problem='):
            current['line'] = line
            problems.append(current)
            current, page = None, None
        elif line.startswith('completed='):
            final = line
    return problems, final


def fields(summary):
    """The key=value fields of a qbtool play summary line."""
    return dict(part.split('=', 1) for part in summary.split() if '=' in part)
