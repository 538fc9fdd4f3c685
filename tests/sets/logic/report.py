"""The pass and fail counts of a set check, and its "FAIL ..." lines (see README.md)."""


class Report:
    """Counts the checks of one script and prints a line per failure, as tests/sets/run.sh
    reads them: "FAIL ..." lines, and exit status 1 on a failure."""

    def __init__(self, prefix='FAIL '):
        self.prefix = prefix
        self.passed = 0
        self.failed = 0

    def check(self, ok, message):
        """Counts a pass when ok, else a failure with its message; returns ok."""
        if ok:
            self.passed += 1
        else:
            self.fail(message)
        return ok

    def fail(self, message, show=True):
        """Counts a failure and prints the prefix and the message (unless show is false)."""
        self.failed += 1
        if show:
            print(self.prefix + message)

    def summary(self, name):
        """Prints "NAME: N passed, N failed"."""
        print('%s: %d passed, %d failed' % (name, self.passed, self.failed))

    def exit_code(self):
        return 1 if self.failed else 0

    def finish(self, name):
        """The summary line, then the exit status."""
        self.summary(name)
        return self.exit_code()
