#!/usr/bin/env python3
"""Writes legacy keyed-archive property lists, each in the binary and in the XML form, for the conversion tests.

    make_legacy.py OUTPUT_DIRECTORY

For every case NAME it writes NAME.bplist and NAME.xmlplist (the XML form marks references as {"CF$UID": n},
as keyed archivers write them). A few damaged files have one form only.
"""
import math
import os
import plistlib
import sys


class Wrapped:
    """An archived value object such as an NSValue or NSURL: {member: reference to the text}."""
    def __init__(self, member, text):
        self.member, self.text = member, text


class Direct:
    """An archived object holding its text itself, as a mutable string does under "NS.string"."""
    def __init__(self, text):
        self.text = text


class Reals:
    """An archived array of numbers, as colours and points were kept."""
    def __init__(self, *values):
        self.values = values


class Archive:
    def __init__(self):
        self.objects = ["$null"]

    def add(self, obj):
        self.objects.append(obj)
        return plistlib.UID(len(self.objects) - 1)

    def classref(self, name):
        return self.add({"$classname": name, "$classes": [name, "NSObject"]})

    def value(self, v):
        if isinstance(v, list) and v and isinstance(v[0], tuple):
            return self.dictionary(v)
        if isinstance(v, list):
            return self.array(v)
        if isinstance(v, Wrapped):
            return self.add({v.member: self.add(v.text), "$class": self.classref("NSValue")})
        if isinstance(v, Direct):
            return self.add({"NS.string": v.text, "$class": self.classref("NSMutableString")})
        if isinstance(v, Reals):
            return self.add({"NS.objects": [self.add(float(x)) for x in v.values],
                             "$class": self.classref("NSArray")})
        return self.add(v)

    def dictionary(self, pairs):
        keys = [self.add(k) for k, _ in pairs]
        values = [self.value(v) for _, v in pairs]
        return self.add({"NS.keys": keys, "NS.objects": values, "$class": self.classref("NSDictionary")})

    def array(self, items):
        return self.add({"NS.objects": [self.value(v) for v in items], "$class": self.classref("NSArray")})

    def top(self, root):
        return {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": root},
                "$objects": self.objects}


def as_xml_form(value):
    if isinstance(value, plistlib.UID):
        return {"CF$UID": value.data}
    if isinstance(value, dict):
        return {k: as_xml_form(v) for k, v in value.items()}
    if isinstance(value, list):
        return [as_xml_form(v) for v in value]
    return value


def properties(pairs):
    archive = Archive()
    return archive.top(archive.dictionary(pairs))


def project(segments):
    archive = Archive()
    return archive.top(archive.array(segments))


def transition(pairs, begin=None, end=None, end_first=False):
    states = [("TBegin", begin)] if begin else []
    if end:
        states = ([("TEnd", end)] + states) if end_first else (states + [("TEnd", end)])
    return pairs + states


CASES = {
    "properties": properties([("frameRate", 30.0), ("direction", 1)]),
    "settings": properties([
        ("version", 2.0), ("resolution", 2), ("direction", 0), ("frameRate", 25.0), ("duration", 12.5),
        ("fixCoverImage", True), ("backgroundColor", "{0.2, 0.4, 0.6, 1}"), ("segmentMode", 1)]),
    "escapes": properties([("Title", 'a<b & "c"'), ("Note", "one\ntwo"), ("Quote", "it's > that")]),
    "urls": properties([("URL", Wrapped("NS.relative", "file:///My%20Music/a.mp3")),
                        ("Link", Wrapped("NS.relative", "file:///My%20Music/a.mp3")),
                        ("Name", Direct("caf\u00e9"))]),
    "reals": properties([("Before", Reals(1, 0.5)), ("frameRate", 30.0), ("After", Reals(1, 0.5)),
                         ("Size", Wrapped("NS.sizeval", "{320, 240}")), ("Flag", True), ("Count", 7)]),
    "project": project([
        [("Type", "IMAGE"), ("UId", "img-1"), ("TrackId", 0), ("RangeStart", 0.0), ("RangeDuration", 3.0),
         ("File", "picture.jpg"),
         ("Transition", [transition([("TType", 4), ("TDuration", 0.5)],
                                    begin=[("TScale", 1.0)], end=[("TScale", 2.0), ("TAlpha", 0.5)], end_first=True),
                         transition([("TType", 1)], end=[("TRotation", 90.0)])])],
        [("Type", "TEXT"), ("UId", "txt-1"), ("TrackId", 1), ("RangeStart", 1.0), ("RangeDuration", 2.0),
         ("Text", 'Tom & "Jerry" <3\nagain'), ("TextColor", Reals(1, 0.5, 0, 1))],
        [("Type", "MUSIC"), ("UId", "mus-1"), ("TrackId", 2), ("RangeStart", 0.0), ("RangeDuration", 10.0),
         ("URL", Wrapped("NS.relative", "file:///My%20Music/caf%C3%A9.mp3"))],
    ]),
    # A project with keys of the earliest versions, as an archive of an earlier version carries it: a chroma key
    # under its old names, and a movie named by a path elsewhere on the machine.
    "archived": project([
        [("Type", "IMAGE"), ("UId", "img-1"), ("RangeDuration", 3.0), ("File", "picture.jpg"),
         ("FxGreenScreenSensitivity", 35), ("FxGreenScreenSmooth", 12)],
        [("Type", "MOVIE"), ("UId", "mov-1"), ("RangeDuration", 2.0), ("File", "/etc/hostname")],
    ]),
}


def shared(member_ref, count):
    """An archived array that names one object count times, as a keyed archive may."""
    return {"NS.objects": [member_ref] * count}


def oversized(out):
    """Binary archives that stay small on disk but would expand without bounds."""
    # One segment with a 64 KiB text, named 1100 times: about 70 MiB of output.
    archive = Archive()
    segment = archive.dictionary([("Type", "TEXT"), ("Text", "x" * 65536)])
    write(os.path.join(out, "expansion.bplist"), archive.top(archive.add(shared(segment, 1100))), plistlib.FMT_BINARY)
    # The same with a text of characters XML cannot carry, named 4200 times: nothing is written, all of it
    # (about 260 MiB) is read.
    archive = Archive()
    segment = archive.dictionary([("Type", "TEXT"), ("Text", "\x01" * 65536)])
    write(os.path.join(out, "controltext.bplist"), archive.top(archive.add(shared(segment, 4200))),
          plistlib.FMT_BINARY)
    # A segment of a thousand keys that are no attribute names, named 5000 times: five million references followed
    # for almost no output.
    archive = Archive()
    segment = archive.dictionary([("bad key %d" % i, 1) for i in range(1000)])
    write(os.path.join(out, "references.bplist"), archive.top(archive.add(shared(segment, 5000))),
          plistlib.FMT_BINARY)
    # Properties of 30000 distinct keys.
    write(os.path.join(out, "manykeys.bplist"), properties([("k%d" % i, 1) for i in range(30000)]),
          plistlib.FMT_BINARY)

HOSTILE = properties([
    ("Width", math.nan), ("Height", math.inf), ("Huge", 1e300), ("TextColor", Reals(1, math.nan, 0, 1)),
    ("bad key", "x"), ('a"b', "y"), ("Dup", "first"), ("Kept", "\x01\tz\r"), ("Dup", "second"),
    ("Fine", 0.25)])


def write(path, value, fmt):
    with open(path, "wb") as out:
        out.write(plistlib.dumps(value, fmt=fmt, sort_keys=False))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, value in CASES.items():
        write(os.path.join(out, name + ".bplist"), value, plistlib.FMT_BINARY)
        write(os.path.join(out, name + ".xmlplist"), as_xml_form(value), plistlib.FMT_XML)

    # Binary only (XML cannot carry the control characters): values no project file may hold as they stand.
    write(os.path.join(out, "hostile.bplist"), HOSTILE, plistlib.FMT_BINARY)

    # A root reference past the end of "$objects".
    broken = properties([("frameRate", 30.0)])
    broken["$top"]["root"] = plistlib.UID(999)
    write(os.path.join(out, "badroot.bplist"), broken, plistlib.FMT_BINARY)
    write(os.path.join(out, "badroot.xmlplist"), as_xml_form(broken), plistlib.FMT_XML)

    # A segment list whose second member is a text, not a dictionary.
    archive = Archive()
    first = archive.dictionary([("Type", "IMAGE")])
    text = archive.add("not a segment")
    list_ref = archive.add({"NS.objects": [first, text]})
    write(os.path.join(out, "badsegment.bplist"), archive.top(list_ref), plistlib.FMT_BINARY)

    # Binary only: a UTF-16 text holding a lone high surrogate (as the whole property list and as one
    # member of the archive's objects), and a file cut in its object table.
    data = plistlib.dumps("\u00e9X", fmt=plistlib.FMT_BINARY)
    assert data.count(b"\x00\xe9\x00X") == 1
    with open(os.path.join(out, "badutf16.bplist"), "wb") as f:
        f.write(data.replace(b"\x00\xe9\x00X", b"\xd8\x00\x00X"))
    # The same text as one of "$objects": left out, it would move every later object onto the wrong index.
    shifted = plistlib.dumps(properties([("title", "\u00e9X"), ("frameRate", 30.0)]), fmt=plistlib.FMT_BINARY)
    assert shifted.count(b"\x00\xe9\x00X") == 1
    with open(os.path.join(out, "badmember.bplist"), "wb") as f:
        f.write(shifted.replace(b"\x00\xe9\x00X", b"\xd8\x00\x00X"))
    whole = plistlib.dumps(CASES["project"], fmt=plistlib.FMT_BINARY)
    with open(os.path.join(out, "truncated.bplist"), "wb") as f:
        f.write(whole[:len(whole) // 2])

    oversized(out)


if __name__ == "__main__":
    main()
