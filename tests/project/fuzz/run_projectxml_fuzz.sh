#!/bin/bash
# Builds the project XML fuzz target with clang under ASan and UBSan and runs it for a while.
#   tests/project/fuzz/run_projectxml_fuzz.sh [seconds] [build-dir]
# Not part of ctest: a run takes minutes. Seeds are the segment fixture of the model's tests and a few documents
# that sit at the reader's bound.
target_name=fuzz_projectxml
source "$(dirname "$0")/fuzz_build.sh"

corpus="$build/projectxml-corpus"
mkdir -p "$corpus"
cp "$source_dir/tests/project/model/data/segment_every_key.xml" "$corpus/"
python3 - "$corpus" <<'PY'
import sys
corpus = sys.argv[1]
def element(name, count, quote='"'):
    return "<" + name + "".join(" k%d=%s1%s" % (i, quote, quote) for i in range(count)) + "/>"
documents = {
    "bound.xml": "<Project>" + element("Segment", 1024) + "</Project>",
    "past.xml": "<Project>" + element("Segment", 1025, "'") + "</Project>",
    "marks.xml": "<Project><!-- = = --><![CDATA[ = ]]><Segment a='x=\">' b=\"y\"/></Project>",
    "doctype.xml": "<!DOCTYPE Project [<!ATTLIST Segment a CDATA \"1\">]><Project><Segment/></Project>",
}
for name, text in documents.items():
    with open(f"{corpus}/{name}", "w") as out:
        out.write(text)
PY
"$build/tests/project/fuzz/fuzz_projectxml" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    "$corpus"
