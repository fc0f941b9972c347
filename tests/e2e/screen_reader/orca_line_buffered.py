"""Starts Orca with its debug log written line by line.

Orca writes its debug log through a block buffer, so that the phrases it has spoken reach the file
only a few kilobytes later; the test reads each one as it is spoken. Usage:

    orca_line_buffered.py LOG [ORCA OPTION...]   (the options name LOG as --debug-file)
"""
import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def _open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_log_line_buffered
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
