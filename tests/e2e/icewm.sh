# shellcheck shell=bash
# The end-to-end run under icewm, sourced by run.sh after the run on the bare display: a window
# manager with a taskbar, and a system tray that Wine docks the icon into. Mouse clicks work there;
# the keyboard does not reliably reach Wine's windows, so every choice is a click.

wineserver -k 2>/dev/null || true
wineserver --wait || true
set_managed Y
# As on a fresh Windows 10 or 11.
choose_screen_saver ""
icewm >"$out/icewm.log" 2>&1 &
window_manager=$!
wait_for "icewm's system tray" xdotool search --name "^SystemTray$"
start_quietpane "$out/wine-trace-icewm.log" +menu,+systray

# The icon sits in icewm's tray as a window of Wine's explorer, listed as "... WxH+X+Y".
docked_icon() { icesh systray | grep -a "explorer\.exe" | grep -a -o -E '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$'; }
wait_for "the icon in icewm's system tray" docked_icon
IFS='x+' read -r width height left top < <(docked_icon)
icon_x=$((left + width / 2)) icon_y=$((top + height / 2))

# The titles of Quietpane's windows that icewm manages and would give a taskbar button: those that
# do not ask to be left off the taskbar. icewm lists its clients as 'id ... "title" : (class) ...'.
taskbar_buttons() {
  local window rest
  icesh clients | grep -a "(quietpane\.exe\." | while read -r window rest; do
    icesh -w "$window" netState | grep -q SKIP_TASKBAR || sed 's/^[^"]*\("[^"]*"\).*/\1/' <<<"$rest"
  done
}

# Started again, Quietpane comes up in the language picked before.
open_menu
expect_menu_in Englisch
echo "under icewm, started again, Quietpane's menu comes up in English at once"
click_menu_item "Show Screensaver"
wait_for "the workstation locked without a screen saver" workstation_locked
echo "without a screen saver, the menu's first item locks the workstation"
open_menu
click_menu_item Information
wait_for "the about box under icewm" about_box
park_pointer
sleep 1
shot about-box-icewm.png
icesh clients | grep -a -q '"Information"' || fail "icewm does not manage the about box"
buttons=$(taskbar_buttons)
[ -z "$buttons" ] || fail "taskbar buttons for: $buttons"
read -r x y < <(driver center Information OK)
xdotool mousemove "$x" "$y" click 1
wait_for "the about box closing on OK under icewm" no_about_box
echo "under icewm, the about box opens from the menu without a taskbar button and OK closes it"

open_menu
open_language_submenu "&Language"
sleep 0.5
shot language-submenu-icewm.png
pick_language Deutsch
open_menu
expect_menu_in Deutsch
echo "under icewm, a click on Deutsch in the submenu turns the menu German again and is saved"

# Logging off: Wine's end of the session asks every program and then ends it.
WINEDEBUG=-all wine wineboot --end-session >/dev/null 2>&1
wait_for "Quietpane to end with the session" program_ended
trace_has "Shell_NotifyIconW dwMessage = 2" || fail "the icon was not removed at the session's end"
saved_language_is Deutsch || fail "the settings lost the language at the session's end"
echo "under icewm, the end of the session ends Quietpane, removes the icon and keeps the settings"
echo "screenshots in $screenshots: popup-menu.png about-box.png help.png popup-menu-english.png" \
  "about-box-96dpi.png about-box-144dpi.png about-box-192dpi.png about-box-icewm.png" \
  "language-submenu-icewm.png"
