#!/usr/bin/env bash
# Plays the desktop program in a real window, as a player would with mouse and keys, and
# leaves a screenshot of every step in OUT: the window icon and class, Play, Escape back to the
# grid, a locked cell, Escape home, the quit question (Escape stays), F11 and Alt+Enter
# fullscreen, level 1 solved (the win stored while the popup shows), the share sheet's Save,
# Copy, Caption and Open, Return on the popups, a rewarded video closed early, and the quit.
# Needs a display with room for 1280x1024: run it as
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/try-window.sh OUT [BUILD]
# (openbox, xdotool, xclip and ffmpeg come with tools/install-deps.sh). The opener is a
# stand-in that writes down its arguments, so nothing else starts.
set -u
out=${1:?usage: try-window.sh OUT [BUILD]}
build=${2:-build}
game=$(realpath "$build/fumewick")
mkdir -p "$out"; out=$(realpath "$out")
data="$out/data"; rm -rf "$data"
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"; mkdir -p "$HOME"
mkdir -p "$out/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" > "%s/opener-args"\n' "$out" > "$out/bin/xdg-open"
chmod +x "$out/bin/xdg-open"

openbox >/dev/null 2>&1 & wm=$!
sleep 1
PATH="$out/bin:$PATH" "$game" --data-dir "$data" > "$out/game.out" 2>&1 & pid=$!
sleep 5
wid=$(xdotool search --name '^Fumewick$' | head -1)
[ -n "$wid" ] || { echo "no window"; cat "$out/game.out"; exit 1; }

shot() { ffmpeg -loglevel error -y -f x11grab -video_size 1280x1024 -i "$DISPLAY" -frames:v 1 "$out/$1.png"; }
geometry() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
# Clicks a point of the 720x1280 canvas (origin top-left), the window being 450x800.
click() { eval "$(xdotool getwindowgeometry --shell "$wid")"; xdotool mousemove $((X + $1 * 5 / 8)) $((Y + $2 * 5 / 8)) click 1; }
key() { xdotool key --window "$wid" "$1"; }
say() { echo "$*"; }

say "window icon: $(xprop -id "$wid" _NET_WM_ICON | head -c 60 | tr -d '\t\n')"
say "window class: $(xprop -id "$wid" WM_CLASS | cut -d= -f2)"
shot 01-home
click 360 890; sleep 1.5; shot 02-level
key Escape; sleep 1.5; shot 03-grid
click 442 421; sleep 0.4; shot 04-locked-cell
key Escape; sleep 1.5; shot 05-home
key Escape; sleep 0.6; shot 06-quit-question
key Escape; sleep 0.6; shot 07-stayed
say "window: $(geometry)"
key F11; sleep 1; say "F11: $(geometry)"; shot 08-fullscreen
key F11; sleep 1; say "F11 again: $(geometry)"
key alt+Return; sleep 1; say "Alt+Enter: $(geometry)"
key alt+Return; sleep 1; say "Alt+Enter again: $(geometry)"

# Level 1, solved by a slice across the rope.
click 360 890; sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 300 * 5 / 8)) $((Y + 470 * 5 / 8)) mousedown 1
for i in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove $((X + (300 + i * 26) * 5 / 8)) $((Y + 470 * 5 / 8)); sleep 0.03; done
xdotool mouseup 1
sleep 3.2; shot 09-win-popup
say "stored while the popup shows: $(grep -o '"LastLevelKey": [0-9]*' "$data/prefs.json")"
click 210 1030; sleep 0.8; shot 10-share-sheet
click 135 910; sleep 0.6; shot 11-saved
say "pictures folder: $(ls "$HOME/Pictures" 2>&1)"
click 285 910; sleep 0.6; say "Copy -> clipboard: $(xclip -o -selection clipboard 2>&1)"
click 585 910; sleep 0.6; say "Caption -> clipboard: $(xclip -o -selection clipboard 2>&1)"
click 435 910; sleep 0.8; say "Open -> opener got: $(tr '\n' ' ' < "$out/opener-args" 2>&1)"; shot 12-opened
key Return; sleep 0.6; shot 13-sheet-closed
key Return; sleep 1.6; shot 14-next-level

# A rewarded video (the hint), closed before its end; Escape waits while it shows.
click 532 85; sleep 1.2; shot 15-rewarded-video
key Escape; sleep 1.2; shot 16-escape-held-back
click 648 72; sleep 0.5; shot 17-no-reward
sleep 3

# Back out and quit through the question.
key Escape; sleep 1.5; key Escape; sleep 1.5; shot 18-home
key Escape; sleep 0.6; key Return; sleep 1.5
if kill -0 "$pid" 2>/dev/null; then say "still running after the quit"; kill "$pid"; wait "$pid"
else wait "$pid"; say "the game ended with exit code $?"; fi
kill "$wm" 2>/dev/null
say "ALSA or XDG_RUNTIME_DIR lines on stderr: $(grep -ci 'alsa\|xdg_runtime' "$out/game.out")"
say "log: $(head -1 "$data/fumewick.log")"
grep -E "Toast:|Quit requested|BackButtonClick|BackToMainMenu" "$data/fumewick.log" | cut -c25- | sed 's/^/  /'
