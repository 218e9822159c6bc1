# shellcheck shell=bash
# The end-to-end run on a display without a window manager, sourced by run.sh: Wine draws its own
# notification area and title bars, and its windows take the keyboard when asked.

# Without a window manager, Wine draws the title bars itself only for unmanaged windows.
set_managed N
start_quietpane "$out/wine-trace.log" +msg,+menu,+systray

wait_for "the icon in the notification area" trace_has "trace:systray:show_icon"
wait_for "Wine's notification area on the screen" xdotool search --onlyvisible --name "Wine System Tray"
read -r icon_x icon_y < <(driver icon)

read -r tray main < <(driver windows | sed 's/tray=\(\S*\) main=\(\S*\)/\1 \2/')
[ "$((tray))" -eq "$((16#$(grep -a -m1 'trace:systray:add_icon' "$log" | sed 's/.*hwnd=//')))" ] ||
  fail "the shell's icon belongs to another window than the hidden tray window $tray"
echo "tray window $tray, main form $main"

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
wait_for "the shell reporting a double click" trace_has "msg 401 (WM_USER+1) wp 0 lp 203"
# Up, double click, up: each posts the command.
expect_screensaver_posts "a double click on the icon" 4
driver notify 0x202
expect_screensaver_posts "the driver's click message" 5
driver notify 0x203
expect_screensaver_posts "the driver's double-click message" 6
echo "clicks post the screen-saver command"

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
# Owned by the application's hidden window, no form gets a taskbar button; while the box is open,
# the program's other windows take no input.
expect_state Information owned enabled
expect_state MainForm owned disabled
read -r x y < <(driver center Information OK)
xdotool mousemove "$x" "$y" click 1
wait_for "the about box closing on OK" no_about_box
expect_state MainForm enabled
echo "the popup menu shows its items; Information opens the about box and OK closes it"

open_menu_for_keys
xdotool key Up Up Return
wait_for "the about box again" about_box
# The icon's menu still opens; Information again brings the open box to the front.
open_menu_for_keys
xdotool key Up Up Return
wait_for "the about box in front" state_has Information foreground
[ "$(about_box | wc -l)" -eq 1 ] || fail "more than one about box"
xdotool windowfocus "$(about_box)"
sleep 0.5
xdotool key Return
wait_for "the about box closing on Return" no_about_box
expect_state MainForm enabled
echo "Information again brings the open about box to the front; Return closes it"

# Closes the help viewer of that file from the keyboard.
close_help_viewer() {
  xdotool windowfocus "$(help_viewer "$1")"
  sleep 0.5
  xdotool key alt+F4
  wait_for "the help viewer closing" no_help_viewer "$1"
}

open_menu_for_keys
xdotool key Up Up Up Return
wait_for "the help viewer with the German help file" help_viewer quietpane_g.hlp
park_pointer
sleep 1
shot help.png
close_help_viewer quietpane_g.hlp
echo "Hilfe-Inhalt shows the German help file"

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
wait_for "the help viewer with the English help file" help_viewer QUIETPANE_E.HLP
close_help_viewer QUIETPANE_E.HLP
echo "a click on Englisch in the submenu turns the menu English, is saved and chooses the English help"

open_menu
click_menu_item "&Exit"
expect_quietpane_ended "&Exit"
trace_has "Shell_NotifyIconW dwMessage = 2" &&
  grep -a -q -i -E "trace:systray:hide_icon id=0x0, hwnd=0*${tray#0x}\b" "$log" ||
  fail "the icon was not removed"
echo "&Exit removes the icon and ends Quietpane with exit code 0"
