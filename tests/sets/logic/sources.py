"""Set sources: reading a .qbs file with its @include lines, and finding its proof arguments."""
import os
import re

DRIVER = 'proof-driver.qbs'


def read_source(path, _depth=0):
    """[(file name, line number, text)] of a set source with every @include expanded."""
    folder = os.path.dirname(os.path.abspath(path))
    out = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f.read().split('\n'), 1):
            line = line.rstrip('\r')
            m = re.match(r'^@include\s+(\S+)\s*$', line)
            if m and _depth < 8 and '..' not in m.group(1):
                out.append((os.path.basename(path), number, line))
                inner = os.path.join(folder, m.group(1))
                if os.path.isfile(inner):
                    out.extend(read_source(inner, _depth + 1))
                continue
            out.append((os.path.basename(path), number, line))
    return out


def set_sources(folder):
    """[(set letter, path)] of every set source A.qbs .. Z.qbs in the folder, by letter."""
    found = []
    for name in sorted(os.listdir(folder)):
        m = re.match(r'^([A-Z])\.qbs$', name)
        if m:
            found.append((m.group(1), os.path.join(folder, name)))
    return found


def uses_proof_driver(lines):
    return any(re.match(r'^@include\s+%s\s*$' % re.escape(DRIVER), text) for _, _, text in lines)


class Argument:
    def __init__(self, source, line, label, text, number=None):
        self.source, self.line, self.label, self.text = source, line, label, text
        self.number = number    # problem number from a condition "p=N", when there is one
        self.template = bool(re.search(r'[$#]', text))

    def where(self):
        return '%s:%d' % (self.source, self.line)


def proof_arguments(lines):
    """Every argument a proof command "p" poses: the lines p:TEXT and p(condition):TEXT with a
    non-empty TEXT, with the label of the line when it has one. Arguments built from
    templates ($ or # in the text) are marked so (`template`); they cannot be proved as
    written."""
    out = []
    for source, number, text in lines:
        m = re.match(r'^(?:\*(\S+)\s+)?p(\([^)]*\))?:(.*\S.*)$', text)
        if m:
            n = re.match(r'^\(p=(\d+)\)$', m.group(2) or '')
            out.append(Argument(source, number, m.group(1), m.group(3).strip(),
                                int(n.group(1)) if n else None))
    return out
