# shellcheck shell=bash
# The end-to-end run on a display without a window manager, sourced by run.sh: Wine draws its own
# notification area and title bars, and its windows take the keyboard when asked.

# Without a window manager, Wine draws the title bars itself only for unmanaged windows.
set_managed N
choose_screen_saver 'C:\windows\system32\quietpane-test.scr'

# The user types in a window of their own while Quietpane starts. The first program on the
# display starts Wine's desktop with its notification area, whose trace goes where the program's
# goes.
shell_log=$out/wine-trace-desktop.log
shell_has() { grep -a -q -i -E -- "$1" "$shell_log"; }
WINEDEBUG=+systray wine "$driver" typist 2>"$shell_log" &
typist=$!
# Asked for before, the driver would start the desktop itself.
wait_for "the typist's window" xdotool search --onlyvisible --name "^Typist$"
foreground_is() { [ "$(driver foreground)" = "$1" ]; }
wait_for "the typist's window in front" foreground_is Typist
start_quietpane "$out/wine-trace.log" +msg,+menu,+systray

wait_for "the icon in the notification area" shell_has "trace:systray:show_icon"
wait_for "Wine's notification area on the screen" xdotool search --onlyvisible --name "Wine System Tray"
read -r icon_x icon_y < <(driver icon)

read -r tray main < <(driver windows | sed 's/tray=\(\S*\) main=\(\S*\)/\1 \2/')
[ "$((tray))" -eq "$((16#$(grep -a -m1 'trace:systray:add_icon' "$shell_log" | sed 's/.*hwnd=//')))" ] ||
  fail "the shell's icon belongs to another window than the hidden tray window $tray"
echo "tray window $tray, main form $main"
# Once the loop runs, the icon's tool-tip is applied again (NIM_MODIFY, posted to itself).
wait_for "Quietpane's message loop" trace_lines_above "Shell_NotifyIconW dwMessage = 1" 1
foreground_is Typist || fail "Quietpane took the keyboard: $(driver foreground) is in front"
driver close-typist
wait "$typist"
echo "Quietpane starts without taking the keyboard from the user's window"

second_start=0
WINEDEBUG=+systray timeout 60 wine "$exe" 2>"$out/wine-trace-second.log" || second_start=$?
[ "$second_start" -eq 0 ] || fail "a second start ended with $second_start"
! grep -a -q "Shell_NotifyIcon" "$out/wine-trace-second.log" || fail "a second start showed an icon"
echo "a second start ends at once with exit code 0"

# Alt+F4 or another program asks every window to close; none goes, and the program runs on.
driver close
driver windows >/dev/null || fail "a close request destroyed Quietpane's windows"
program_ended && fail "a close request ended Quietpane"
echo "close requests to every window leave Quietpane running"

# Opens the popup menu and gives it the keyboard, which Wine's own windows get only when asked.
open_menu_for_keys() {
  open_menu
  xdotool windowfocus "$(menu_window)"
  sleep 0.5
}

screensaver="NtUserPostMessage hwnd $main msg 112 (WM_SYSCOMMAND) wp f140 lp 0"
expect_screensaver_posts() {
  wait_for "$1: $2 screen-saver commands posted to the main form" \
    trace_lines_above "$screensaver" "$(($2 - 1))"
}

click_icon 1
expect_screensaver_posts "a click on the icon" 1
click_icon --repeat 2 --delay 80 1
wait_for "the shell reporting a double click" trace_has "msg 401 (WM_USER+1) hwnd $tray wp [0-9a-f]* lp 203"
# Up, double click, up: each posts the command.
expect_screensaver_posts "a double click on the icon" 4
driver notify 0x202
expect_screensaver_posts "the driver's click message" 5
driver notify 0x203
expect_screensaver_posts "the driver's double-click message" 6
# Return on the icon, as Windows reports it (NIN_KEYSELECT); Wine's notification area takes no
# keyboard.
driver notify 0x401 "$icon_x" "$icon_y"
expect_screensaver_posts "Return on the icon, chosen from the keyboard" 7
workstation_locked && fail "Quietpane locked the workstation although a screen saver is chosen"
echo "clicks and the keyboard's choice post the screen-saver command"

# The menu key on the icon: the menu opens at the icon, wherever the mouse is.
park_pointer
shown=$(trace_lines NtUserTrackPopupMenuEx)
driver notify 0x7b "$icon_x" "$icon_y"
wait_for "the menu opened from the keyboard" trace_lines_above NtUserTrackPopupMenuEx "$shown"
wait_for "the menu opened from the keyboard on the screen" menu_window
eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
if [ "$X" -ne "$icon_x" ] || [ "$Y" -ne "$icon_y" ]; then
  fail "the menu opened from the keyboard is at $X,$Y, not at the icon $icon_x,$icon_y"
fi
xdotool windowfocus "$(menu_window)"
sleep 0.5
xdotool key Escape
wait_for "the menu closing on Escape" no_menu_window
echo "the menu opened from the keyboard appears at the icon"

open_menu_for_keys
expect_menu_in Deutsch
menu_trace | grep -a "NtUserSetMenuDefaultItem (0x[0-9a-f]*,1,0)" >/dev/null ||
  fail "Bildschirmschoner zeigen is not the default item"
# Down to "Sprache", open its submenu for the picture, back, down to "Information".
xdotool key Down Down Right
sleep 1
shot popup-menu.png
xdotool key Left Down Down Return
wait_for "the about box" about_box
park_pointer
sleep 1
shot about-box.png
cp "$screenshots/about-box.png" "$screenshots/about-box-96dpi.png"
about_size=$(driver size Information)
# Owned by the application's hidden window, no form gets a taskbar button; the hidden main form
# never comes to the front.
expect_state Information owned enabled
expect_state MainForm owned background
read -r x y < <(driver center Information OK)
xdotool mousemove "$x" "$y" click 1
wait_for "the about box closing on OK" no_about_box
echo "the popup menu shows its items; Information opens the about box and OK closes it"

open_menu_for_keys
xdotool key Up Up Return
wait_for "the about box again" about_box
# The icon's menu still opens; Information again brings the open box to the front.
open_menu_for_keys
xdotool key Up Up Return
wait_for "the about box in front" state_has Information foreground
[ "$(about_box | wc -l)" -eq 1 ] || fail "more than one about box"
# Given the keyboard, the box answers it as a dialog: Return, Escape, Alt+F4, then Space on its
# focused button; each time it opens again.
for key in Return Escape alt+F4 space; do
  if [ "$key" != Return ]; then
    open_menu_for_keys
    xdotool key Up Up Return
    wait_for "the about box for $key" about_box
  fi
  xdotool windowfocus "$(about_box)"
  sleep 0.5
  xdotool key "$key"
  wait_for "the about box closing on $key" no_about_box
done
echo "Information again brings the open about box to the front; Return, Escape, Alt+F4 and" \
  "Space close it, and it opens again"

# Closes the help viewer of that file from the keyboard.
close_help_viewer() {
  xdotool windowfocus "$(help_viewer "$1")"
  sleep 0.5
  xdotool key alt+F4
  wait_for "the help viewer closing" no_help_viewer "$1"
}

open_menu_for_keys
xdotool key Up Up Up Return
wait_for "the help viewer with the German help" help_viewer "Quietpane – Hilfe"
park_pointer
sleep 1
shot help.png
close_help_viewer "Quietpane – Hilfe"
echo "Hilfe-Inhalt shows the German help under its German title"

# Until a language is picked, Quietpane writes no settings.
[ ! -e "$settings" ] || fail "Quietpane wrote $settings before a language was picked"
open_menu
open_language_submenu "&Sprache"
pick_language Englisch
open_menu
expect_menu_in Englisch
open_language_submenu "&Language"
sleep 0.5
shot popup-menu-english.png
click_menu_item Help-Contents
wait_for "the help viewer with the English help" help_viewer "Quietpane – Help"
close_help_viewer "Quietpane – Help"
echo "a click on Englisch in the submenu turns the menu English, is saved and chooses the English help"

open_menu
click_menu_item "&Exit"
expect_quietpane_ended "&Exit"
trace_has "Shell_NotifyIconW dwMessage = 2" &&
  shell_has "trace:systray:hide_icon id=0x0, hwnd=0*${tray#0x}\b" ||
  fail "the icon was not removed"
echo "&Exit removes the icon and ends Quietpane with exit code 0"
