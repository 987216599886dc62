#!/bin/bash
# Builds the property-list fuzz target with clang under ASan and UBSan and runs it for a while.
#   tests/project/fuzz/run_plist_fuzz.sh [seconds] [build-dir]
# Not part of ctest: a run takes minutes. Seeds are binary and XML property lists written by Python's plistlib.
target_name=fuzz_plistreader
source "$(dirname "$0")/fuzz_build.sh"

corpus="$build/plist-corpus"
mkdir -p "$corpus"
python3 - "$corpus" <<'PY'
import datetime, plistlib, sys
corpus = sys.argv[1]
archive = {
    "$archiver": "NSKeyedArchiver", "$version": 100000,
    "$top": {"root": plistlib.UID(1)},
    "$objects": ["$null",
                 {"NS.keys": [plistlib.UID(2)], "NS.objects": [plistlib.UID(3)], "$class": plistlib.UID(4)},
                 "Title", "caf\u00e9 \U0001F600", {"$classname": "NSDictionary"}],
}
values = {"int": -7, "big": 2**40, "real": 2.5, "yes": True, "data": b"\x00\xff",
          "date": datetime.datetime(2012, 7, 15, 12, 30, 45), "list": [1, "two", [3.0]]}
for name, value in (("archive", archive), ("values", values)):
    with open(f"{corpus}/{name}.bplist", "wb") as out:
        out.write(plistlib.dumps(value, fmt=plistlib.FMT_BINARY))
    if name == "values":
        with open(f"{corpus}/{name}.xml", "wb") as out:
            out.write(plistlib.dumps(value, fmt=plistlib.FMT_XML))
PY
"$build/tests/project/fuzz/fuzz_plistreader" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    "$corpus"
