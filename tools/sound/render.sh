#!/usr/bin/env bash
# Renders one ABC score to a levelled 44.1 kHz, 16-bit WAV file.
#
#   render.sh SCORE.abc SOUNDFONT.sf2 OUT.wav
#
# Two comment lines in a score steer it:
#   % loop-beats N   the score is a tune of N quarter notes that must loop
#   % level-db N     louder or softer than the other sounds, for those heard rarely or all the time
set -euo pipefail
export LC_ALL=C

score=$1 soundfont=$2 out=$3
readonly rate=44100 tune_rms=0.06 effect_rms=0.13 highest_peak=0.8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

setting() { sed -n "s|^$1||p" "$score" | head -n 1; }
measure() { sox "$work/cut.wav" -n "${@:2}" stat 2>&1 | awk -v name="$1" '$0 ~ name { print $NF }'; }

beats=$(setting '% loop-beats ')

# abc2midi reports a bar of the wrong length and carries on, which would put the voices out of step.
abc2midi "$score" -o "$work/score.mid" >"$work/log"
if grep -E 'Error|Warning' "$work/log" >&2; then
    echo "$score: mend the score" >&2
    exit 1
fi
fluidsynth -niq -g 0.6 -r $rate -O float -o synth.chorus.active=0 -o synth.reverb.room-size=0.45 \
    -o synth.reverb.level=0.5 -F "$work/raw.wav" "$soundfont" "$work/score.mid"

if [ -n "$beats" ]; then
    # What rings on after the last bar is mixed into the first, so the end runs straight into the start.
    length=$((beats * 60 * rate / $(setting 'Q:1/4=')))
    sox -V1 "$work/raw.wav" "$work/body.wav" trim 0 "${length}s"
    sox -V1 "$work/raw.wav" "$work/tail.wav" trim "${length}s" fade 0 -0 0.3
    sox -V1 -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/cut.wav"
    target=$tune_rms
    rms=$(measure '^RMS +amplitude')
else
    sox -V1 "$work/raw.wav" "$work/cut.wav" gain -n -3 silence 1 1s 0.5% \
        reverse silence 1 0.005 0.4% fade 0.04 reverse
    target=$effect_rms
    rms=$(measure '^RMS +amplitude' trim 0 0.4)
fi

gain=$(awk -v target="$target" -v rms="$rms" -v db="$(setting '% level-db ')" -v limit=$highest_peak \
    -v high="$(measure '^Maximum amplitude')" -v low="$(measure '^Minimum amplitude')" 'BEGIN {
        peak = high > -low ? high : -low
        gain = target / rms * 10 ^ (db / 20)
        print (gain * peak > limit ? limit / peak : gain)
    }')
mkdir -p "$(dirname "$out")"
sox -V1 -R "$work/cut.wav" -b 16 -e signed-integer "$out" vol "$gain"
