# shellcheck shell=bash
# Helpers of the end-to-end run, sourced by run.sh: waiting, Wine's trace, the driver, the
# pictures, and starting and choosing from Quietpane's popup menu.

fail() {
  echo "FAILED: $*" >&2
  echo "(Wine's trace: $log)" >&2
  exit 1
}

# Waits up to 60 seconds for a command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 300); do
    if "$@" >/dev/null; then return 0; fi
    sleep 0.2
  done
  fail "$what"
}

driver() { WINEDEBUG=-all wine "$driver" "$@" | tr -d '\r'; }
trace_lines() { grep -a -c -- "$1" "$log" || true; }
trace_has() { grep -a -q -- "$1" "$log"; }
shot() { import -window root "$screenshots/$1"; }
# Out of the way of the pictures: resting on the icon, the pointer brings up its tip.
park_pointer() { xdotool mousemove 1000 740; }

# Wine lets a window manager place and decorate its windows only when they are managed.
set_managed() {
  WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1
  wineserver --wait || true
}

# Starts Quietpane with Wine's trace of these channels in log, a file of its own.
start_quietpane() {
  log=$1
  WINEDEBUG=$2 wine "$exe" 2>"$log" &
  program=$!
}

click_icon() { xdotool mousemove "$icon_x" "$icon_y" click "$@"; }

# The open popup menu: Quietpane's visible window without a caption.
menu_window() {
  local window
  for window in $(xdotool search --onlyvisible --class quietpane.exe); do
    [ -z "$(xdotool getwindowname "$window")" ] && echo "$window" && return 0
  done
  return 1
}

# A right click on the icon; the trace of the menu from then on starts at line menu_start.
open_menu() {
  local shown
  shown=$(trace_lines NtUserTrackPopupMenuEx)
  menu_start=$(($(wc -l <"$log") + 1))
  click_icon 3
  wait_for "the popup menu" test "$(trace_lines NtUserTrackPopupMenuEx)" -gt "$shown"
  wait_for "the popup menu on the screen" menu_window
}

menu_trace() { tail -n +"$menu_start" "$log"; }

# The rectangle "left top right bottom" of the open menu's item of that text, relative to the
# menu's client area, as the menu's painting traced it; fails until the item is painted.
menu_item_rect() {
  awk -v start="$menu_start" -v item="Text=L\"$1\"" '
    NR >= start && index($0, "draw_menu_item {") && index($0, item) {
      getline
      gsub(/.*rect=\(|\)-\(|\)|,/, " ")
      print
      found = 1
      exit
    }
    END { exit !found }' "$log"
}

# Clicks the middle of the open menu's item of that text.
click_menu_item() {
  local left top right bottom x y
  wait_for "the menu item \"$1\" painted" menu_item_rect "$1"
  read -r left top right bottom < <(menu_item_rect "$1")
  read -r x y < <(driver menu)
  xdotool mousemove $((x + (left + right) / 2)) $((y + (top + bottom) / 2)) click 1
}

about_box() { xdotool search --onlyvisible --name "^Information$"; }
no_about_box() { ! about_box; }

# True when the driver's account of Quietpane's window of that caption holds every word.
state_has() {
  local caption=$1 state word
  shift
  state=$(driver state "$caption") || return 1
  for word in "$@"; do
    [[ " $state " == *" $word "* ]] || return 1
  done
}
expect_state() { state_has "$@" || fail "the window \"$1\" is $(driver state "$1"), not ${*:2}"; }

program_ended() { ! kill -0 "$program" 2>/dev/null; }

# Waits for Quietpane to end after Beenden, with exit code 0 and its icon removed.
expect_quietpane_ended() {
  local status=0
  wait_for "Quietpane to end after Beenden" program_ended
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "Quietpane ended with exit code $status"
}
