#!/usr/bin/env bash
# One utterance of each kind through the real voice, as the child hears it: converted to WAV, its
# length and loudness beside those of the espeak-ng program saying the same input.
# Usage: bench/speech/listen.sh [build-dir] [out-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$(mktemp -d)}
mkdir -p "$out"
"$build/bench/speech/speech_listen" "$out"
# The voice's words from the first loud sample to the last, without the capture's silence around them.
trim() { sox "$1" "$2" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse; }
printf '%-12s %9s %9s %9s\n' kind seconds rms espeak-ng
for ssml in "$out"/*.ssml; do
  kind=$(basename "$ssml" .ssml)
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/$kind.raw" "$out/$kind.wav"
  trim "$out/$kind.wav" "$out/$kind.trimmed.wav"
  espeak-ng -v nl -s 150 -m -w "$out/$kind.espeak.wav" -f "$ssml"
  trim "$out/$kind.espeak.wav" "$out/$kind.espeak.trimmed.wav"
  seconds=$(soxi -D "$out/$kind.trimmed.wav")
  rms=$(sox "$out/$kind.trimmed.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
  reference=$(soxi -D "$out/$kind.espeak.trimmed.wav")
  printf '%-12s %9.2f %9.3f %9.2f\n' "$kind" "$seconds" "$rms" "$reference"
done
echo "WAV files in $out"
