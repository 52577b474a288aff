#!/usr/bin/env bash
# Times the game from its start to its first presented frame, and its peak memory, against a
# bare SDL2 window that presents one frame, in interleaved runs under one Xvfb server.
#
#   bench/start_ratio.sh GAME BARE_WINDOW [RUNS]
#
# Prints "name value" lines: the median milliseconds and peak kilobytes of each, and the ratios.
# The game runs with `--first-frame` and a temporary data folder, so no real save is touched;
# sound goes to SDL's dummy driver in both, so that no sound server's start-up is timed.
set -euo pipefail
game="${1:?usage: bench/start_ratio.sh GAME BARE_WINDOW [RUNS]}"
bare="${2:?usage: bench/start_ratio.sh GAME BARE_WINDOW [RUNS]}"
runs="${3:-15}"
for program in "$game" "$bare"; do
  [[ -x "$program" ]] || { echo "start_ratio: no program at '$program'" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "start_ratio: /usr/bin/time is missing (tools/setup installs it)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "start_ratio: xvfb-run is missing (tools/setup installs it)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of PROGRAM...: wall milliseconds and peak kilobytes on one line.
cat >"$work/measure.sh" <<'MEASURE'
#!/usr/bin/env bash
set -eu
out="$1"; shift
start=$(date +%s%N)
/usr/bin/time -f "%M" -o "$out.kb" "$@" >/dev/null 2>"$out.err" || { cat "$out.err" >&2; exit 1; }
end=$(date +%s%N)
echo "$(( (end - start) / 1000 )) $(tail -n 1 "$out.kb")"
MEASURE
chmod +x "$work/measure.sh"

# The loop runs inside the one server; a first untimed pair warms the file cache.
cat >"$work/loop.sh" <<LOOP
#!/usr/bin/env bash
set -eu
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
"$work/measure.sh" "$work/warm" "$game" --first-frame >/dev/null
"$work/measure.sh" "$work/warm" "$bare" >/dev/null
for ((i = 0; i < $runs; ++i)); do
  echo "game \$("$work/measure.sh" "$work/g" "$game" --first-frame)"
  echo "bare \$("$work/measure.sh" "$work/b" "$bare")"
done
LOOP
chmod +x "$work/loop.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/loop.sh" >"$work/results"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_us=$(awk '$1 == "game" { print $2 }' "$work/results" | median)
bare_us=$(awk '$1 == "bare" { print $2 }' "$work/results" | median)
game_kb=$(awk '$1 == "game" { print $3 }' "$work/results" | median)
bare_kb=$(awk '$1 == "bare" { print $3 }' "$work/results" | median)
awk -v g="$game_us" -v b="$bare_us" -v gk="$game_kb" -v bk="$bare_kb" 'BEGIN {
  printf "start_game_ms %.1f\nstart_bare_ms %.1f\nstart_ratio %.2f\n", g / 1000, b / 1000, g / b
  printf "peak_game_kb %d\npeak_bare_kb %d\npeak_ratio %.2f\n", gk, bk, gk / bk
}'
