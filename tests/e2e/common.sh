# shellcheck shell=bash
# Helpers of the end-to-end run, sourced by run.sh: waiting, Wine's trace, the driver, the
# pictures, starting and choosing from Quietpane's popup menu, and its settings file.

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
# True once the trace holds more than count lines with that text.
trace_lines_above() { [ "$(trace_lines "$1")" -gt "$2" ]; }
trace_has() { grep -a -q -- "$1" "$log"; }
shot() { import -window root "$screenshots/$1"; }
# Out of the way of the pictures: resting on the icon, the pointer brings up its tip.
park_pointer() { xdotool mousemove 1000 740; }

# Wine lets a window manager place and decorate its windows only when they are managed. Like every
# change of Wine's settings here, it waits for Wine to end, so that the next program starts Wine's
# desktop anew with its own trace.
set_managed() {
  WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1
  wineserver --wait || true
}

# The user's screen saver: a program's path, or none for an empty argument, as on a fresh
# Windows 10 or 11.
choose_screen_saver() {
  if [ -n "$1" ]; then
    WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /d "$1" /f >/dev/null 2>&1
  else
    WINEDEBUG=-all wine reg delete 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
  fi
  wineserver --wait || true
}

# Starts Quietpane with Wine's trace of these channels in log, a file of its own. The relay
# channel traces the calls of LockWorkStation alone (see run.sh).
start_quietpane() {
  log=$1
  WINEDEBUG=$2,+relay wine "$exe" 2>"$log" &
  program=$!
}

workstation_locked() { trace_has "Call user32.LockWorkStation()"; }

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
  wait_for "the popup menu" trace_lines_above NtUserTrackPopupMenuEx "$shown"
  wait_for "the popup menu on the screen" menu_window
}

menu_trace() { tail -n +"$menu_start" "$log"; }
no_menu_window() { ! menu_window; }

# The items the program gave the menu that opened last, as Wine's trace shows them, from its first
# item on (a program still starting may be building a window's system menu when the click comes);
# the handle of the language submenu, new at every opening, reads SUB.
menu_items() {
  menu_trace | grep -a "set_menu_item_info to:" | sed -n '/to: { ID=0x1,/,$p' |
    sed 's/.*to: { //; s/ *}$//; s/Sub=0x[0-9a-f]*/Sub=SUB/'
}

# The tray menu's items in a language, with that language checked in the submenu.
tray_menu_in() {
  local show language help quit english=" " german=" "
  case $1 in
    Deutsch)
      show="Bildschirmschoner zeigen" language="&Sprache" help=Hilfe-Inhalt quit=Beenden
      german=" State=check, "
      ;;
    Englisch)
      show="Show Screensaver" language="&Language" help=Help-Contents quit="&Exit"
      english=" State=check, "
      ;;
  esac
  cat <<EOF
ID=0x1, Text=L"$show"
ID=0x0, fType=sep
ID=0x2, Sub=SUB, fType=pop, Text=L"$language"
ID=0x3, fType=radio,${english}Text=L"Englisch"
ID=0x4, fType=radio,${german}Text=L"Deutsch"
ID=0x0, fType=sep
ID=0x5, Text=L"$help"
ID=0x6, Text=L"Information"
ID=0x0, fType=sep
ID=0x7, Text=L"$quit"
EOF
}

expect_menu_in() {
  local items
  items=$(menu_items)
  [ "$items" = "$(tray_menu_in "$1")" ] || fail "the popup menu is not in $1:"$'\n'"$items"
}

# Where the open menu's item of that text is, as the menu's painting traced it: the handle of the
# menu it belongs to (the main menu or a submenu, each in a window of its own), then its rectangle
# "left top right bottom" relative to that window's client area. Fails until the item is painted.
menu_item_place() {
  awk -v start="$menu_start" -v item="Text=L\"$1\"" '
    NR >= start && index($0, "draw_popup_menu hmenu ") {
      menu = $0
      sub(/.*draw_popup_menu hmenu /, "", menu)
      sub(/ .*/, "", menu)
    }
    NR >= start && index($0, "draw_menu_item {") && index($0, item) {
      getline
      gsub(/.*rect=\(|\)-\(|\)|,/, " ")
      print menu, $0
      found = 1
      exit
    }
    END { exit !found }' "$log"
}

# Clicks the middle of the open menu's item of that text; an item with a submenu opens it.
click_menu_item() {
  local menu left top right bottom x y
  wait_for "the menu item \"$1\" painted" menu_item_place "$1"
  read -r menu left top right bottom < <(menu_item_place "$1")
  read -r x y < <(driver menu "$menu")
  xdotool mousemove $((x + (left + right) / 2)) $((y + (top + bottom) / 2)) click 1
}

# In the open menu, opens the language submenu by the caption it has in the menu's language.
open_language_submenu() {
  click_menu_item "$1"
  wait_for "the language submenu painted" menu_item_place Deutsch
}

# The language in Quietpane's settings file beside the program: [Common] Language.
saved_language() {
  tr -d '\r' <"$settings" | awk '
    /^\[/ { common = tolower($0) == "[common]" }
    common && tolower($0) ~ /^language=/ { print substr($0, 10); exit }'
}
saved_language_is() { [ -e "$settings" ] && [ "$(saved_language)" = "$1" ]; }

# Picks a language in the open language submenu; Quietpane remembers it beside itself.
pick_language() {
  click_menu_item "$1"
  wait_for "QUIETPANE.INI holding the language $1" saved_language_is "$1"
}

# The help viewer captioned with that title.
help_viewer() { xdotool search --onlyvisible --name "^$1\$"; }
no_help_viewer() { ! help_viewer "$1"; }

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

# Waits for Quietpane to end after the menu's last item, with exit code 0.
expect_quietpane_ended() {
  local status=0
  wait_for "Quietpane to end after $1" program_ended
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "Quietpane ended with exit code $status"
}
