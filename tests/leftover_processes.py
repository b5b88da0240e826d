#!/usr/bin/env python3
"""Fails, naming them, when processes of this test run are still alive, and then ends them.

CTest gives every test of a run the same LUMIVAR_TEST_RUN value; whatever a test started inherits
it, also daemons that were re-parented. This check runs after all the other tests.
Usage: leftover_processes.py [--self-test]
"""
import os
import signal
import subprocess
import sys
import time


def marked(mark):
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                env = f.read().split(b"\0")
            with open(f"/proc/{name}/cmdline", "rb") as f:
                cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        if mark in env:
            found.append((int(name), cmd))
    return found


def check(mark):
    """Returns the processes that were left, after ending them."""
    # A test's processes may still be on their way out (a Wine server ends a moment after its
    # programs); give them up to 10 s.
    for _ in range(100):
        left = marked(mark)
        if not left:
            return []
        time.sleep(0.1)
    for pid, _ in left:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    return left


def self_test():
    """The check must find a deliberately left process, and nothing once it is gone."""
    mark = f"LUMIVAR_TEST_RUN=self-test-{os.getpid()}"
    env = dict(os.environ, LUMIVAR_TEST_RUN=mark.split("=", 1)[1])
    leak = subprocess.Popen(["sleep", "60"], env=env)
    # Until the child has executed sleep, /proc shows the parent's environment, without the mark: on
    # a busy machine the check would otherwise look too early and find nothing.
    for _ in range(100):
        if leak.pid in [pid for pid, _ in marked(mark.encode())]:
            break
        time.sleep(0.05)
    left = check(mark.encode())
    leak.wait()
    if [pid for pid, _ in left] != [leak.pid]:
        print(f"FAIL: a left process {leak.pid} was reported as {left}")
        return 1
    if marked(mark.encode()):
        print("FAIL: the left process was not ended")
        return 1
    print(f"ok: a left process ({leak.pid}, sleep) was found and ended")
    return 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    run = os.environ.get("LUMIVAR_TEST_RUN")
    if not run:
        print("LUMIVAR_TEST_RUN is not set")
        return 1
    left = check(f"LUMIVAR_TEST_RUN={run}".encode())
    for pid, cmd in left:
        print(f"left behind: {pid} {cmd}")
    print(f"{len(left)} processes of this test run were still alive" if left else
          "no process of this test run is alive")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
