#!/usr/bin/env python3
"""The GL driver's share of a callgrind profile: the instructions of every call made from
outside the driver into it (Mesa's DRI driver and llvmpipe, the GL/EGL/GLX dispatch
libraries, LLVM), inclusive of what the driver calls in turn; and the profile's total.

    tools/measure/driver_share.py CALLGRIND_OUT   ->   "total N" and "driver N" lines
"""
import re
import sys

DRIVER = re.compile(r"(_dri\.so|libgallium|libGLX|libGLdispatch|libEGL|libGLESv2|libGL\.so|libglapi|libLLVM)")


def main(path):
    names = {}  # "(id)" -> object name, callgrind's name compression

    def object_of(value):
        m = re.match(r"\((\d+)\)(?:\s+(.*))?", value)
        if not m:
            return value
        if m.group(2):
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), "")

    total = driver = 0
    current = callee = ""
    pending_call = False
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line.startswith("ob="):
            current = object_of(line[3:])
            callee = current
        elif line.startswith("cob="):
            callee = object_of(line[4:])
        elif line.startswith("fn="):
            callee = current
        elif line.startswith("calls="):
            pending_call = True
        elif line.startswith("totals:") or line.startswith("summary:"):
            total = max(total, int(line.split()[1]))
        elif line and (line[0].isdigit() or line[0] in "+-*"):
            if pending_call:
                fields = line.split()
                if len(fields) > 1 and DRIVER.search(callee) and not DRIVER.search(current):
                    driver += int(fields[1])
                pending_call = False
                callee = current
        elif line.startswith("cfn=") or line.startswith("cfi=") or line.startswith("cfl="):
            pass
    print(f"total {total}")
    print(f"driver {driver}")


if __name__ == "__main__":
    main(sys.argv[1])
