#!/usr/bin/env python3
"""Checks the include rule of ARCHITECTURE.md: a source may include headers of its own folder and of the folders
below it in LAYERS, never of a folder above it. Tools, tests and benchmarks stand outside the rule.

    usage: scripts/check-layers.py [checkout]     exit 0 when the rule holds, 1 with one line per breach
"""
import pathlib
import re
import sys

# Bottom first. A folder's sources are matched by the longest prefix, so "avframework/" is only the facade's files
# at the top of avframework/, and "app/" only the shell's own files.
LAYERS = [
    "avframework/core/",
    "avframework/platform/",
    "app/platform/",
    "avframework/gl/",
    "avframework/media/",
    "avframework/composition/",
    "avframework/segments/",
    "avframework/playback/",
    "avframework/export/",
    "avframework/",
    "app/services/",
    "project/model/",
    "project/legacy/",
    "project/storage/",
    "project/archive/",
    "project/drawing/",
    "project/segments/",
    "media/",
    "controller/",
    "views/",
    "app/projects/",
    "app/transfer/",
    "app/",
]
FOLDERS = ("avframework", "app", "project", "media", "controller", "views")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    best = None
    for rank, prefix in enumerate(LAYERS):
        if path.startswith(prefix) and (best is None or len(prefix) > len(LAYERS[best])):
            best = rank
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    breaches = []
    checked = 0
    sources = sorted(path for folder in FOLDERS for path in (root / folder).rglob("*")
                     if path.suffix in (".h", ".cpp") and path.is_file())
    for source in sources:
        relative = source.relative_to(root).as_posix()
        own = layer_of(relative)
        if own is None:
            breaches.append(f"{relative}: lies in no layer of the rule")
            continue
        checked += 1
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1).endswith(".moc"):
                continue
            target = match.group(1)
            rank = layer_of(target)
            if rank is None:
                if "/" in target:
                    breaches.append(f"{relative}:{number}: includes {target}, which lies in no layer")
                continue
            if rank > own:
                breaches.append(f"{relative}:{number}: {LAYERS[own]} includes {target} of {LAYERS[rank]}, "
                                "a layer above it")
    for breach in breaches:
        print(breach)
    print(f"check-layers: {checked} sources, {len(breaches)} breaches")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
