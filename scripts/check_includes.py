#!/usr/bin/env python3
"""Checks that no include runs up a floor or out of its folder, and that a wrapped library stays inside the folders that
wrap it."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"

FLOORS = ["engine", "framework", "shell", "world", "app"]

# The headers of each wrapped library, and the folders that may include them.
WRAPPERS = {
    r"SDL": ["engine/host", "engine/input", "engine/storage"],
    r"GLES|EGL|KHR": ["engine/render"],
    r"bullet/|bt[A-Z]|Bullet|LinearMath": ["engine/physics"],
    r"recastnavigation/|Recast|Detour": ["engine/navigation"],
    r"AL/|al(c|ext)?\.h|efx|vorbis/|ogg/": ["engine/audio"],
    r"tiny_gltf": ["engine/model", "engine/animation"],
    r"stb[/_]": ["engine/model"],
    r"ft2build|freetype/": ["engine/ui"],
    r"utf8proc": ["engine/base"],
    r"nlohmann/": ["engine/data"],
    r"CLI/": ["app"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def read_includes():
    """Maps each source file, named from src/, to what it includes."""
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    return {path.relative_to(SOURCES).as_posix(): INCLUDE.findall(path.read_text("utf-8")) for path in files}


def floor_of(file):
    return FLOORS.index(file.split("/")[0])


def wrappers_of(header):
    return next((folders for pattern, folders in WRAPPERS.items() if re.match(pattern, header)), None)


def trails_to_libraries(file, includes, seen):
    """Yields each chain of includes that leads from a file to a wrapped library's header."""
    for header in includes[file]:
        if wrappers_of(header):
            yield [file, header]
        elif header in includes and header not in seen:
            seen.add(header)
            yield from ([file, *trail] for trail in trails_to_libraries(header, includes, seen))


def faults_of(file, includes):
    for header in includes[file]:
        if header in includes and floor_of(header) > floor_of(file):
            yield f"{header} is on a higher floor"
        elif header not in includes and (SOURCES / file).parent.joinpath(header).is_file():
            yield f"{header} should be named from src/"

    for trail in trails_to_libraries(file, includes, {file}):
        folders = wrappers_of(trail[-1])
        if not any(file.startswith(folder + "/") for folder in folders):
            yield f"{' -> '.join(trail[1:])} belongs inside {' or '.join(folders)}"


def climbing_includes():
    """Yields each include in the sources, tests and tools that names its header from a folder further up."""
    for folder in ("src", "tests", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for header in INCLUDE.findall(path.read_text("utf-8")):
                    if header.startswith("../"):
                        yield f"{path.relative_to(ROOT).as_posix()}: {header} climbs out of its folder"


def main():
    includes = read_includes()
    faults = [f"src/{file}: {fault}" for file in includes for fault in faults_of(file, includes)]
    faults += climbing_includes()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
