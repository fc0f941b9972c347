#!/usr/bin/env python3
"""Checks that the layer's folders stay layered: a file includes headers only from its own folder
and from the folders that its folder's library links, directly or through them; the links form no
cycle; and the layer keeps no source file outside its folders.

Usage: folder_layers_test.py PLATFORM_DIR"""
import os
import re
import sys


def links_of(platform, folder):
    text = open(os.path.join(platform, folder, "CMakeLists.txt")).read()
    calls = re.findall(r"target_link_libraries\(\s*platform_%s\b([^)]*)\)" % folder, text)
    return {name for call in calls for name in re.findall(r"\bplatform_(\w+)", call)}


def main(platform):
    faults = []
    folders = sorted(d for d in os.listdir(platform) if os.path.isdir(os.path.join(platform, d)))
    for name in os.listdir(platform):
        if name.endswith((".h", ".cpp")):
            faults.append(f"{name}: a source file outside the layer's folders")
    links = {f: links_of(platform, f) for f in folders}
    for f, linked in links.items():
        for other in linked - set(folders):
            faults.append(f"{f}/CMakeLists.txt: links platform_{other}, which is no folder of the layer")

    def below(f, path=()):
        if f in path:
            faults.append("the folders' links go round: " + " -> ".join(path + (f,)))
            return set()
        found = set()
        for other in links.get(f, ()):
            found |= {other} | below(other, path + (f,))
        return found

    for f in folders:
        allowed = below(f)
        for name in sorted(os.listdir(os.path.join(platform, f))):
            if not name.endswith((".h", ".cpp")):
                continue
            for line_no, line in enumerate(open(os.path.join(platform, f, name)), 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                target = m.group(1)
                where = f"{f}/{name}:{line_no}"
                if "/" not in target:
                    if not os.path.exists(os.path.join(platform, f, target)):
                        faults.append(f"{where}: {target} is not in {f}/ (name another folder's header by its folder)")
                    continue
                parts = target.split("/")
                if parts[0] != "platform" or len(parts) != 3:
                    faults.append(f"{where}: {target} is outside the layer")
                elif parts[1] != f and parts[1] not in allowed:
                    faults.append(f"{where}: {target} reaches {parts[1]}/, which {f}/ does not stand on")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
