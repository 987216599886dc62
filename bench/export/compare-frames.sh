#!/usr/bin/env bash
# Compares the pictures of two movies frame by frame (e.g. the engine's ProRes 4444 export of a scene from two
# builds, kept with bench_export's --keep or made with its --run pip-prores child): how many frames decode to the
# same bytes, and the largest difference of any sample between them, in 8-bit levels of 4:4:4.
#   usage: bench/export/compare-frames.sh <movie> <other movie>
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <movie> <other movie>" >&2
  exit 2
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for i in 1 2; do
  ffmpeg -hide_banner -nostdin -loglevel error -i "${!i}" -map 0:v -pix_fmt yuv444p -f framemd5 - \
    | grep -v '^#' | awk -F, '{print $6}' >"$scratch/$i.md5"
done
frames=$(wc -l <"$scratch/1.md5")
other=$(wc -l <"$scratch/2.md5")
same=$(paste -d' ' "$scratch/1.md5" "$scratch/2.md5" | awk '$1 == $2' | wc -l)
largest=$(ffmpeg -hide_banner -nostdin -i "$1" -i "$2" -lavfi \
  "[0:v]format=yuv444p[a];[1:v]format=yuv444p[b];[a][b]blend=all_mode=difference,signalstats,metadata=print:file=-" \
  -f null - 2>/dev/null \
  | awk -F= '/lavfi.signalstats.(YMAX|UMAX|VMAX)=/ { if ($2 + 0 > m) m = $2 + 0 } END { print m + 0 }')
echo "frames: $frames and $other; the same bytes: $same; largest difference: $largest levels"
