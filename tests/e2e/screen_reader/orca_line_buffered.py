"""Starts Orca with its debug log written line by line, as one of the test's own.

Orca writes its debug log through a block buffer, so that the phrases it has spoken reach the file
only a few kilobytes later; the test reads each one as it is spoken. Orca also refuses to start
while another Orca of the same user runs, and its --replace kills that one: two tests at once (two
checkouts on one machine), or a user's own screen reader, would stop each other. The test's Orca
listens on a bus of the test's own, so it is named apart ("orca-e2e") and neither looks for nor
stops another. Usage:

    orca_line_buffered.py LOG [ORCA OPTION...]   (the options name LOG as --debug-file)
"""
import builtins
import sys

LAUNCHER = "/usr/bin/orca"
log = sys.argv[1]
_open = builtins.open


def _open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_log_line_buffered
sys.argv = ["orca"] + sys.argv[2:]
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
with _open(LAUNCHER) as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
set_process_name = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: set_process_name("orca-e2e")
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
