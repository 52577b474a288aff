#!/usr/bin/env bash
# What a screen at rest costs in the window: the CPU of the game on its idle main menu and in a
# battle waiting for input, against the floor, a bare SDL2 window that redraws a full-window
# picture 60 times a second (bench/bare_window --redraw). All three run in turn under one Xvfb
# server, where the display does not pace the loop; each is measured over the same seconds once
# it has settled (5 s: the start-up animations are over), from its own user and system time (its drawing threads included).
#
#   bench/idle_cpu.sh GAME BARE_WINDOW [SECONDS]
#
# Prints "name value" lines: percent of one core for each, and the battle / floor ratio.
set -euo pipefail
game="${1:?usage: bench/idle_cpu.sh GAME BARE_WINDOW [SECONDS]}"
bare="${2:?usage: bench/idle_cpu.sh GAME BARE_WINDOW [SECONDS]}"
seconds="${3:-8}"
for program in "$game" "$bare"; do
  [[ -x "$program" ]] || { echo "idle_cpu: no program at '$program'" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "idle_cpu: xvfb-run is missing (tools/setup installs it)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One program: settle, then the CPU ticks of the process over SECONDS, as percent of one core.
cat >"$work/measure.sh" <<'MEASURE'
#!/usr/bin/env bash
set -eu
seconds="$1"; shift
"$@" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 5
before=$(ticks)
sleep "$seconds"
after=$(ticks)
kill -TERM "$pid"
wait "$pid" || true
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
MEASURE
chmod +x "$work/measure.sh"

# A fresh data folder: a new player, whose first screen is the main menu. The battle's seed
# deals the same board every time.
cat >"$work/loop.sh" <<LOOP
#!/usr/bin/env bash
set -eu
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
echo "idle_menu_percent \$("$work/measure.sh" "$seconds" "$game" --seed 3)"
echo "waiting_battle_percent \$("$work/measure.sh" "$seconds" "$game" --battle 0 --seed 3)"
echo "floor_percent \$("$work/measure.sh" "$seconds" "$bare" --redraw)"
LOOP
chmod +x "$work/loop.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/loop.sh" >"$work/results"
cat "$work/results"
awk '$1 == "waiting_battle_percent" { b = $2 } $1 == "floor_percent" { f = $2 }
  END { printf "battle_floor_ratio %.2f\n", (f > 0 ? b / f : 0) }' "$work/results"
