#!/usr/bin/env bash
# Drives Quietpane.exe under Wine the way a user does: real clicks on its icon in the notification
# area, the popup menu, the about box, the help, the language submenu and quitting. Twice: on a
# bare display, where Wine draws its own notification area and title bars and the keyboard reaches
# the windows, and under icewm, a window manager with a taskbar and a system tray; the second
# start finds the language the first run picked. On the way: the window the user types in keeps
# the keyboard, a second start ends at once, close requests and Alt+F4 break nothing, the about
# box answers the keyboard, the icon the shell's keyboard reports; a click starts the chosen screen
# saver or, with none chosen, locks the workstation; the end of the session ends the program.
# Wine's traces of posted messages, menus, the notification area and the calls of LockWorkStation,
# and the settings file beside the program, show what the program did.
#   run.sh <Quietpane.exe> <driver.exe> <folder for the traces and Wine> <screenshot folder>
set -euo pipefail

exe=$1 driver=$2 out=$3 screenshots=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A display of its own: other test programs open windows and menus at the same time.
if [ -z "${QP_E2E_DISPLAY:-}" ]; then
  exec env QP_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

mkdir -p "$out" "$screenshots"
# Quietpane keeps its settings beside itself: a copy of the program and its help files in a
# folder of its own starts every run from a clean state and leaves the build's program alone. The
# folder's name has letters that no ANSI code page holds together: the settings and the help are
# found through the wide functions.
program_dir=$out/Łódź-Ωmega
rm -rf "$program_dir"
mkdir -p "$program_dir"
cp "$exe" "$(dirname "$exe")"/*.HLP "$program_dir"
exe=$program_dir/$(basename "$exe")
settings=$program_dir/QUIETPANE.INI
export WINEPREFIX=$out/wineprefix WINEDLLOVERRIDES=mscoree,mshtml=
if [ ! -d "$WINEPREFIX" ]; then
  WINEDEBUG=-all wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
fi
# Wine's relay trace shows the calls of this function only.
WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /d user32.LockWorkStation /f \
  >/dev/null 2>&1
# At 96 DPI, also when an earlier run ended while it tried another.
WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
  >/dev/null 2>&1
# Windows runs Quietpane with the user's rights and does not redirect its writes.
grep -a -q '<requestedExecutionLevel level="asInvoker"' "$exe" ||
  { echo "FAILED: the manifest asks for no execution level" >&2; exit 1; }
log=$out/wine-trace.log
window_manager=""
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$window_manager" ]; then kill "$window_manager" 2>/dev/null || true; fi
}
trap cleanup EXIT

# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"
# shellcheck source=tests/e2e/bare-display.sh
source "$here/bare-display.sh"
# shellcheck source=tests/e2e/dpi.sh
source "$here/dpi.sh"
# shellcheck source=tests/e2e/icewm.sh
source "$here/icewm.sh"
