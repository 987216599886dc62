#!/usr/bin/env bash
# Draws the pictures and the sound of the example project "5-4-3-2-1-0" with FFmpeg. Run by hand when the example
# changes; the outputs are committed (a user build has no FFmpeg command line), the project files are written by hand.
#   usage: resources/examples/make_example.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/5-4-3-2-1-0"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$out"

# One card per second of the countdown: a large digit on a colour of its own, 16:9 at 480 x 270.
colors=(0x1f6feb 0x2da44e 0xbf8700 0xcf222e 0x8250df 0x0a0a0a)
for i in 0 1 2 3 4 5; do
  digit=$((5 - i))
  ffmpeg -loglevel error -y -f lavfi -i "color=c=${colors[$i]}:s=480x270:d=1" -frames:v 1 \
    -vf "drawtext=fontfile=$font:text=$digit:fontsize=200:fontcolor=white:x=(w-text_w)/2:y=(h-text_h)/2" \
    "$out/countdown-$digit.png"
done

# The cover: the first card, smaller.
ffmpeg -loglevel error -y -i "$out/countdown-5.png" -vf scale=240:135 -q:v 5 "$out/shot.jpg"

# A 0.2 s beep at 880 Hz for every second; mono 22050 Hz keeps it tiny (the engine resamples).
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=880:sample_rate=22050:duration=0.2" \
  -af "afade=t=out:st=0.15:d=0.05" -ac 1 -c:a pcm_s16le "$out/beep-1.wav"

printf '<example-project/>' > "$out/example.dat"
