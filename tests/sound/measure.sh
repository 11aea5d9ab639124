#!/usr/bin/env bash
# Measures every rendered score: audible, unclipped, prompt, and for a tune, long enough and without a seam.
#
#   measure.sh SCORE_FOLDER WAV_FOLDER
set -euo pipefail
export LC_ALL=C

failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

figure() { sox "$2" -n "${@:3}" stat 2>&1 | awk -v name="$1" '$0 ~ name { print $NF }'; }
peak() { figure '^Maximum amplitude' "$@"; }
rms() { figure '^RMS +amplitude' "$@"; }
step() { figure '^Maximum delta' "$@"; }
expect() {
    awk "BEGIN { exit !($2) }" || { echo "$name: $1 ($2)"; failed=1; }
}

for score in "$1"/*.abc; do
    name=$(basename "$score" .abc)
    wav=$2/$name.wav
    [ -f "$wav" ] || { echo "$name: not rendered"; exit 1; }
    expect "wrong format" "$(soxi -r "$wav") == 44100 && $(soxi -b "$wav") == 16"
    expect "too quiet" "$(peak "$wav") > 0.05"
    expect "clipped" "$(peak "$wav") < 0.9 && $(peak "$wav" vol -1) < 0.9"
    expect "silence in front" "$(peak "$wav" trim 0 0.03) > 0.004"
    if grep -q '^% loop-beats' "$score"; then
        expect "too short" "$(soxi -D "$wav") >= 45"
        expect "not as loud as the other tunes" "$(rms "$wav") > 0.045 && $(rms "$wav") < 0.075"
        expect "a gap before the loop" "$(rms "$wav" trim -0.1) > 0.004"
        # The last second, then the first: the step across the join must be like the steps around it.
        sox "$wav" "$wav" "$work/seam.wav" remix 1 trim "$(($(soxi -s "$wav") - 44100))s" 88200s
        expect "a click at the loop" \
            "$(step "$work/seam.wav" trim 44098s 4s) <= 1.5 * $(step "$work/seam.wav" trim 43100s 1000s)"
    else
        expect "too long" "$(soxi -D "$wav") < 4"
        expect "cut off" "$(peak "$wav" trim -0.005) < 0.005"
    fi
done
exit $failed
