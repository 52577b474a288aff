#!/usr/bin/env bash
# `make bench`: every measure in one table, each next to its goal.
#
#   bench/run.sh BUILD_FOLDER
#
# The Google Benchmark suite (CPU time per iteration), the bot's turns per CPU second (user and
# system time of a whole `gloamvat-sim bot` run), and the start and peak memory of the game
# against a bare SDL2 window (bench/start_ratio.sh, under Xvfb), and the CPU of a still screen in
# the window against a bare window that redraws at 60 Hz (bench/idle_cpu.sh, under Xvfb).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: bench/run.sh BUILD_FOLDER}"
suite="$build/bench/gloamvat_bench"
sim="$build/gloamvat-sim"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$suite" --benchmark_format=csv >"$work/suite.csv" 2>/dev/null

# The bot: 100 battles of level 0; turns are summed from the battles' own lines.
TIMEFORMAT='%U %S'
{ time "$sim" bot --battles 100 --seed 11 >"$work/bot.txt"; } 2>"$work/bot.time" || true
turns=$(grep -o '"turns":[0-9]*' "$work/bot.txt" | cut -d: -f2 | awk '{ s += $1 } END { print s + 0 }')
cpu=$(awk '{ print $1 + $2 }' "$work/bot.time")

"$here/start_ratio.sh" "$build/gloamvat" "$build/bench/gloamvat_bare_window" >"$work/start.txt"
"$here/idle_cpu.sh" "$build/gloamvat" "$build/bench/gloamvat_bare_window" >"$work/idle.txt"

suite_us() {  # the CPU time of one benchmark in microseconds
  awk -F, -v name="\"$1\"" '$1 == name {
    t = $4; unit = $5; gsub(/"/, "", unit)
    if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000; else if (unit == "s") t *= 1000000
    printf "%.3f", t }' "$work/suite.csv"
}
verdict() {  # figure goal max|min -> ok or MISSED
  awk -v f="$1" -v g="$2" -v k="$3" 'BEGIN { ok = (k == "max") ? f <= g : f >= g; print ok ? "ok" : "MISSED" }'
}
start_value() { awk -v k="$1" '$1 == k { print $2 }' "$work/start.txt"; }
idle_value() { awk -v k="$1" '$1 == k { print $2 }' "$work/idle.txt"; }

printf '%-30s %14s %-6s %14s  %s\n' "measure" "goal" "" "now" ""
goal_row() {  # name goal max|min figure unit
  local sign="<="
  [[ "$3" == min ]] && sign=">="
  printf '%-30s %14s %-6s %14s  %s\n' "$1" "$sign $2" "$5" "$4" "$(verdict "$4" "$2" "$3")"
}
record_row() { printf '%-30s %14s %-6s %14s\n' "$1" "-" "$3" "$2"; }

goal_row "turn after a merge" 30 max "$(suite_us BM_TurnAfterAMerge)" "us"
record_row "turn after a tap" "$(suite_us BM_TurnAfterATap)" "us"
record_row "turn after a weapon strike" "$(suite_us BM_TurnAfterAWeaponStrike)" "us"
record_row "turn after a bomb" "$(suite_us BM_TurnAfterABomb)" "us"
record_row "recipe lookup" "$(suite_us BM_RecipeLookup)" "us"
record_row "board scan (30 tiles)" "$(suite_us BM_BoardScan)" "us"
record_row "level build" "$(suite_us BM_BuildLevel)" "us"
record_row "warm start (scene + frame)" "$(suite_us BM_StartUp)" "us"
record_row "waiting frame" "$(suite_us BM_WaitingFrame)" "us"
record_row "waiting frame with drawing" "$(suite_us BM_WaitingFrameWithDrawing)" "us"
record_row "save player record" "$(suite_us BM_SaveCopyToDisk)" "us"
record_row "load player record" "$(suite_us BM_LoadCopyFromDisk)" "us"
goal_row "bot turns per CPU second" 30000 min "$(awk -v t="$turns" -v c="$cpu" 'BEGIN { printf "%.0f", (c > 0 ? t / c : 0) }')" "turns"
goal_row "start / bare window" 1.5 max "$(start_value start_ratio)" "x"
record_row "start of the game" "$(start_value start_game_ms)" "ms"
record_row "start of a bare window" "$(start_value start_bare_ms)" "ms"
record_row "peak memory / bare window" "$(start_value peak_ratio)" "x"
record_row "peak memory of the game" "$(start_value peak_game_kb)" "KB"
goal_row "idle main menu (window)" 5 max "$(idle_value idle_menu_percent)" "% core"
goal_row "waiting battle / 60 Hz floor" 1.5 max "$(idle_value battle_floor_ratio)" "x"
record_row "waiting battle (window)" "$(idle_value waiting_battle_percent)" "% core"
record_row "bare window at 60 Hz" "$(idle_value floor_percent)" "% core"
