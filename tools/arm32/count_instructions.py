#!/usr/bin/env python3
# Counts the guest instructions a program ran under qemu-arm, from qemu's own log
# (Debian's qemu-user ships no counting plugin): each translated block's
# instructions (in_asm) times how often it ran (exec, with block chaining off).
#   qemu-arm -L /usr/arm-linux-gnueabihf -d in_asm,exec,nochain -D run.log PROGRAM ARGS...
#   tools/arm32/count_instructions.py run.log
# Two runs of different lengths, subtracted, give the cost of the work alone.
import collections
import re
import sys

insns = {}
runs = collections.Counter()
block = None
with open(sys.argv[1], errors="replace") as log:
    for line in log:
        if line.startswith("IN:"):
            block = None
            continue
        if line.startswith("Trace "):
            m = re.search(r"\[[0-9a-f]+/([0-9a-f]+)/", line)
            if m:
                runs[m.group(1).lstrip("0") or "0"] += 1
            continue
        m = re.match(r"0x([0-9a-f]+):\s+[0-9a-f]+\s", line)
        if m:
            if block is None:
                block = m.group(1).lstrip("0") or "0"
                insns[block] = 0
            insns[block] += 1
        elif not line.strip():
            block = None
print(sum(insns.get(pc, 0) * n for pc, n in runs.items()))
