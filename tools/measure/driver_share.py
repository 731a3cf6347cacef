#!/usr/bin/env python3
"""The GL driver's share of a callgrind profile: the instructions of every call made from
outside the driver into it (Mesa's DRI driver and llvmpipe with its compiled shaders, the
GL/EGL/GLX dispatch libraries, LLVM), inclusive of what the driver calls in turn.

    tools/measure/driver_share.py CALLGRIND_OUT [CALLER_PATTERN]

prints "driver N" (every such call) and, with a pattern, "driver_within N": the calls whose
caller's name matches it. Run callgrind with --separate-callers=K so that a caller's name
carries the K functions that called it ("f'g'h"): then a pattern such as "draw_scene" picks
out the driver's work inside the scene pass.
"""
import re
import sys

# "???": code with no file, which in these runs is the driver's own (the GL entry points glapi
# writes for SDL_GL_GetProcAddress, llvmpipe's compiled shaders).
DRIVER = re.compile(r"(_dri\.so|libgallium|libGLX|libGLdispatch|libEGL|libGLESv2|libGL\.so|libglapi|libLLVM|^\?\?\?$)")
NAMED = re.compile(r"\((\d+)\)(?:\s+(.*))?")


def main(path, pattern):
    objects, functions = {}, {}  # callgrind's name compression: "(id) name" once, "(id)" after

    def name(value, table):
        m = NAMED.match(value)
        if not m:
            return value
        if m.group(2):
            table[m.group(1)] = m.group(2)
        return table.get(m.group(1), "")

    within = re.compile(pattern) if pattern else None
    driver = driver_within = 0
    current = callee = caller = ""
    pending_call = False
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line.startswith("ob="):
            current = callee = name(line[3:], objects)
        elif line.startswith("cob="):
            callee = name(line[4:], objects)
        elif line.startswith("fn="):
            caller = name(line[3:], functions)
            callee = current
        elif line.startswith("cfn="):
            name(line[4:], functions)
        elif line.startswith("calls="):
            pending_call = True
        elif pending_call and line and (line[0].isdigit() or line[0] in "+-*"):
            fields = line.split()
            if len(fields) > 1 and DRIVER.search(callee) and not DRIVER.search(current):
                driver += int(fields[1])
                if within and within.search(caller):
                    driver_within += int(fields[1])
            pending_call = False
            callee = current
    print(f"driver {driver}")
    if within:
        print(f"driver_within {driver_within}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
