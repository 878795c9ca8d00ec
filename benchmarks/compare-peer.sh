#!/usr/bin/env bash
# Times `corvane-convert lrc2srt` against `ffmpeg -i in.lrc out.srt` on the
# same generated 4999-line LRC file and prints the ratio Corvane / ffmpeg.
#
#   benchmarks/compare-peer.sh [CORVANE_CONVERT] [RUNS]
#
# CORVANE_CONVERT defaults to build/bin/corvane-convert, RUNS to 30. The two
# programs run in turns, so a busy machine slows both alike; the medians of
# the wall time and of the processor time (user + system) are compared.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
convert="${1:-$root/build/bin/corvane-convert}"
runs="${2:-30}"

if ! command -v ffmpeg > /dev/null; then
  echo "ffmpeg is not installed: nothing to compare against."
  exit 0
fi
if [ ! -x "$convert" ]; then
  echo "no corvane-convert at $convert (build it first)" >&2
  exit 2
fi
convert="$(realpath "$convert")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Three headers, then 4999 lines with one tag each, 0.37 s apart, visited in
# a scrambled order so that the sort has work to do.
awk 'BEGIN {
  printf "[ti:Song]\r\n[ar:Singer]\r\n[offset:250]\r\n"
  n = 4999
  for (i = 0; i < n; i++) {
    slot = (i * 2003) % n
    t = slot * 37
    printf "[%02d:%02d.%02d]Line %d \346\255\214\350\257\215 words\r\n",
           int(t / 6000) % 100, int(t / 100) % 60, t % 100, slot
  }
}' > "$work/in.lrc"

# Prints "wall cpu" in milliseconds for one run of the command.
time_once() {
  local TIMEFORMAT='%3R %3U %3S'
  local timing
  timing="$( { time "$@" > /dev/null 2>&1; } 2>&1 )"
  awk '{ printf "%.3f %.3f\n", $1 * 1000, ($2 + $3) * 1000 }' <<< "$timing"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run_corvane() { (cd "$work" && "$convert" lrc2srt in.lrc corvane.srt); }
run_ffmpeg() { (cd "$work" && ffmpeg -nostdin -loglevel error -y -i in.lrc ffmpeg.srt); }

run_corvane > /dev/null && run_ffmpeg  # warm the caches, fail early
: > "$work/corvane.times"
: > "$work/ffmpeg.times"
for ((i = 0; i < runs; i++)); do
  time_once run_corvane >> "$work/corvane.times"
  time_once run_ffmpeg >> "$work/ffmpeg.times"
done

corvane_wall="$(cut -d' ' -f1 "$work/corvane.times" | median)"
corvane_cpu="$(cut -d' ' -f2 "$work/corvane.times" | median)"
ffmpeg_wall="$(cut -d' ' -f1 "$work/ffmpeg.times" | median)"
ffmpeg_cpu="$(cut -d' ' -f2 "$work/ffmpeg.times" | median)"

echo "4999-line LRC to SRT, median of $runs runs each"
printf '  corvane-convert  wall %8.1f ms   cpu %8.1f ms\n' \
  "$corvane_wall" "$corvane_cpu"
printf '  ffmpeg           wall %8.1f ms   cpu %8.1f ms\n' \
  "$ffmpeg_wall" "$ffmpeg_cpu"
awk -v cw="$corvane_wall" -v fw="$ffmpeg_wall" \
    -v cc="$corvane_cpu" -v fc="$ffmpeg_cpu" 'BEGIN {
  printf "  ratio corvane/ffmpeg: wall %.3f   cpu %.3f\n", cw / fw, cc / fc }'
