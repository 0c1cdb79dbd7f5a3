#!/usr/bin/env bash
# Measures the sound mix a player hears, through SDL's disk audio driver (real time, no display):
# a heavy battle with the music off, then the same battle's music with the effects off.
# Prints the goal lines (met / MISSED) and exits 1 when one is missed.
#   scripts/sound-mix.sh [GAME] [LEVEL] [SECONDS]
set -euo pipefail

GAME=${1:-./build/release/last-barricade}
LEVEL=${2:-3}
SECONDS_BATTLE=${3:-100}
SECONDS_MUSIC=30
MAX_CLIPPED_PERCENT=0.01
MAX_LOUDNESS_GAP_DB=6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: settings Sound/Music, frames; leaves the raw stream in $work/NAME.raw and its format.
run() {
  local name=$1 sound=$2 music=$3 seconds=$4
  local dir=$work/$name
  mkdir -p "$dir"
  printf '{\n  "Music": "%s",\n  "Sound": "%s",\n  "firsttime": 1\n}\n' "$music" "$sound" >"$dir/settings.json"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" \
    "$GAME" --data-dir "$dir" --seed 7 --level "$LEVEL" --autoplay --frames $((seconds * 60)) >/dev/null 2>&1 || true
  local format
  format=$({ grep -o 'audio: mixing [a-z0-9]*' "$dir/last-barricade.log" || true; } | tail -1 | awk '{print $3}')
  echo "${format:-s16}" >"$work/$name.format"
}

# "clipped total rms_db" of a raw stereo stream.
measure() {
  local name=$1 format
  format=$(cat "$work/$name.format")
  local sox_in od_type full
  if [[ $format == f32 ]]; then
    sox_in=(-t raw -e floating-point -b 32 -c 2 -r 44100)
    od_type=f4
    full=1.0
  else
    sox_in=(-t raw -e signed-integer -b 16 -c 2 -r 44100)
    od_type=d2
    full=32767
  fi
  local counts rms peak
  counts=$(od -An -v -t "$od_type" -w4096 "$work/$name.raw" |
    awk -v full="$full" '{ for (i = 1; i <= NF; i++) { n++; v = $i < 0 ? -$i : $i; if (v >= full) c++ } }
                         END { printf "%d %d", c, n }')
  local stats
  stats=$(sox "${sox_in[@]}" "$work/$name.raw" -n stats 2>&1)
  rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
  echo "$counts $rms $peak"
}

run battle on off "$SECONDS_BATTLE"
run music off on "$SECONDS_MUSIC"
read -r clipped total battle_rms battle_peak <<<"$(measure battle)"
read -r _ _ music_rms _ <<<"$(measure music)"

awk -v c="$clipped" -v n="$total" -v b="$battle_rms" -v m="$music_rms" -v p="$battle_peak" \
    -v maxc="$MAX_CLIPPED_PERCENT" -v maxg="$MAX_LOUDNESS_GAP_DB" -v level="$LEVEL" 'BEGIN {
  pct = n > 0 ? 100 * c / n : 100
  gap = b - m; if (gap < 0) gap = -gap
  printf "level %d battle: %d of %d samples at full scale, peak %.1f dBFS, battle %.1f dB RMS, music %.1f dB RMS\n", level, c, n, p, b, m
  ok1 = pct <= maxc; ok2 = gap <= maxg
  printf "clipped samples %.4f %% (goal <= %.2f %%): %s\n", pct, maxc, ok1 ? "met" : "MISSED"
  printf "battle loudness %.1f dB from the music (goal within %d dB): %s\n", gap, maxg, ok2 ? "met" : "MISSED"
  exit !(ok1 && ok2)
}'
