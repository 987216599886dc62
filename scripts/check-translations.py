#!/usr/bin/env python3
"""Checks that every text of the interface is translated into every language.

Extracts the texts from the sources as the maintainer's command does (scripts/update-translations.sh, into a
temporary copy of the translation files: the checkout is not touched) and fails when a file lacks a finished
translation of any text, when a translation's placeholders (%1, %L2, %n) differ from its source's, or when a
translation gives the reading direction ("QT_LAYOUT_DIRECTION") another answer than its language's. A counted text's
plural form may leave out %n ("one file"), never another placeholder.

usage: check-translations.py <checkout>
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
RIGHT_TO_LEFT = {"ar"}
SHOWN_PER_FILE = 15


def placeholders(text):
    return {match.group(1) for match in PLACEHOLDER.finditer(text or "")}


def label(context, message):
    source = message.findtext("source")
    comment = message.findtext("comment")
    return f"{context}: {source!r}" + (f" ({comment})" if comment else "")


def problems_of(message, language):
    """What is wrong with one message's translation, as short phrases; empty when it is finished and sound."""
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "missing"
    if kind in ("obsolete", "vanished"):
        return None
    if translation is None or kind == "unfinished":
        return ["not translated"]
    source = message.findtext("source")
    wanted = placeholders(source)
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.findall("numerusform")]
        if not forms or any(not form.strip() for form in forms):
            return ["a plural form is empty"]
        found = [f for f in forms if placeholders(f) - {"n"} != wanted - {"n"} or not placeholders(f) <= wanted]
        return [f"placeholders of {found[0]!r} differ from the source's"] if found else []
    text = translation.text or ""
    if not text.strip():
        return ["empty translation"]
    if source == "QT_LAYOUT_DIRECTION":
        expected = "RTL" if language in RIGHT_TO_LEFT else "LTR"
        return [] if text == expected else [f"direction {text!r}, not {expected!r}"]
    if placeholders(text) != wanted:
        return [f"placeholders of {text!r} differ from the source's"]
    return []


def check_file(path):
    root = ElementTree.parse(path).getroot()
    language = path.stem
    total = finished = 0
    faults = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            problems = problems_of(message, language)
            if problems is None:
                continue
            total += 1
            if problems:
                faults.append(f"{label(name, message)}: {problems[0]}")
            else:
                finished += 1
    return total, finished, faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    checkout = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["bash", str(checkout / "scripts/update-translations.sh"), "--into", folder], check=True)
        files = sorted(Path(folder).glob("*.ts"))
        if not files:
            print("no translation files were extracted")
            return 1
        failed = False
        for path in files:
            total, finished, faults = check_file(path)
            print(f"{path.stem}: {finished} of {total} texts translated")
            for fault in faults[:SHOWN_PER_FILE]:
                print(f"  {fault}")
            if len(faults) > SHOWN_PER_FILE:
                print(f"  ... and {len(faults) - SHOWN_PER_FILE} more")
            failed = failed or bool(faults) or total == 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
