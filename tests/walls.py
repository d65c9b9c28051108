#!/usr/bin/env python3
"""Holds a room's sources to the headers of the rooms that it may include, however an include is spelled.

A source may read itself and what the windows of its rooms publish, and no other file of the project: an
include that climbs out of its folder, or names a file beside it, reaches another room's file by its own path,
and is refused whether or not that room is one it may use.

walls.py ROOMS BUILD NINJA
    every header that the last build of each room's sources read
walls.py ROOMS BUILD COMPILER SOURCE LINE found|refused
    SOURCE compiled with its own flags and LINE above its first line
"""
import json
import os
import re
import subprocess
import sys
import tempfile


class Rooms:
    """The file that CMake writes: the project's folder, then a room a line, its name and the rooms it uses."""

    def __init__(self, rooms_file, build):
        self.build = os.path.realpath(build)
        self.uses = {}
        with open(rooms_file, encoding="utf-8") as lines:
            self.project = os.path.realpath(lines.readline().strip())
            for line in lines:
                name, *uses = line.split()
                self.uses[name] = uses

    def reachable(self, room):
        seen, waiting = set(), [room]
        while waiting:
            name = waiting.pop()
            if name not in seen:
                seen.add(name)
                waiting.extend(self.uses[name])
        return seen

    def window_of(self, path):
        """The room whose window holds the file, or None for a file of the project outside every window."""
        windows = os.path.join(self.build, "rooms") + os.sep
        if path.startswith(windows):
            return path[len(windows):].split(os.sep)[0]
        return None

    def in_project(self, path):
        return path.startswith(self.project + os.sep) or path.startswith(self.build + os.sep)

    def trespasses(self, room, source, read, folder):
        """The files of `read` that a source of `room` may not read; relative ones are taken from `folder`."""
        allowed = self.reachable(room)
        wrong = []
        for name in read:
            path = os.path.normpath(os.path.join(folder, name))
            if path == source or not self.in_project(path):
                continue
            if self.window_of(path) not in allowed:
                wrong.append(name)
        return wrong


def room_of_object(target):
    found = re.search(r"CMakeFiles/(\w+)\.dir/", target)
    return found.group(1) if found else None


def check_last_build(rooms, ninja):
    listing = subprocess.run([ninja, "-C", rooms.build, "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    failures, room, source, read = [], None, None, []

    def check_object():
        if room in rooms.uses:
            for name in rooms.trespasses(room, source, read, rooms.build):
                failures.append(f"{os.path.relpath(source, rooms.project)} ({room}) reads {name}")

    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line[0].isspace():
            check_object()
            room, source, read = room_of_object(line.split(":")[0]), None, []
        elif source is None:
            source = os.path.normpath(os.path.join(rooms.build, line.strip()))
        else:
            read.append(line.strip())
    check_object()
    for failure in failures:
        print(failure)
    return not failures


def compile_command(rooms, source):
    with open(os.path.join(rooms.build, "compile_commands.json"), encoding="utf-8") as commands:
        for entry in json.load(commands):
            if os.path.realpath(entry["file"]) == source:
                return entry
    sys.exit(f"No build compiles {source}")


def own_flags(command, compiler):
    """The flags of a compile command, without its launcher, its files and its dependency options."""
    words = command.split()
    words = words[next(i for i, word in enumerate(words) if os.path.basename(word) == compiler) + 1:]
    flags, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MT", "-MF", "-MQ"):
            skip = True
        elif word not in ("-MD", "-MMD"):
            flags.append(word)
    return flags


def read_dependencies(depfile):
    with open(depfile, encoding="utf-8") as text:
        words = text.read().replace("\\\n", " ").split(":", 1)[1].split()
    return words[1:]


def check_planted(rooms, compiler, source, line, expected):
    source = os.path.realpath(source)
    entry = compile_command(rooms, source)
    room = room_of_object(entry["command"])
    with open(source, encoding="utf-8") as text:
        planted = line + "\n" + text.read()
    folder = os.path.dirname(source)
    with tempfile.TemporaryDirectory() as scratch:
        depfile = os.path.join(scratch, "read.d")
        # From the source's own folder, so that the planted line finds what a line of the file would.
        compiled = subprocess.run([compiler] + own_flags(entry["command"], os.path.basename(compiler)) +
                                  ["-fsyntax-only", "-MD", "-MF", depfile, "-x", "c++", "-"],
                                  input=planted, capture_output=True, text=True, cwd=folder)
        if compiled.returncode != 0:
            missing = re.search(r"fatal error: (\S+): No such file or directory", compiled.stderr)
            outcome = "refused by the compiler" if missing else "broken"
            wrong = []
        else:
            wrong = rooms.trespasses(room, source, read_dependencies(depfile), folder)
            outcome = "refused by the walls" if wrong else "found"
    print(f"{os.path.relpath(source, rooms.project)} ({room}) with {line}: {outcome}")
    if outcome == "broken":
        print(compiled.stderr[:2000])
    for name in wrong:
        print("  reads " + name)
    return outcome.startswith(expected)


def main(arguments):
    rooms = Rooms(arguments[0], arguments[1])
    if len(arguments) == 3:
        return check_last_build(rooms, arguments[2])
    return check_planted(rooms, *arguments[2:])


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1:]) else 1)
