# shellcheck shell=bash
# The about box at 144 and 192 DPI, sourced by run.sh after the run on the bare display: Wine
# gives every program started after a change of LogPixels that DPI for all its windows. The box's
# client area grows by the DPI from its size at 96 DPI (about_size, taken on the bare display),
# within the pixel that rounding may add, and its OK button draws in the box's font of 13 pixels
# at 96 DPI grown alike: Wine's trace of fonts gives the height of the font the button was told.

# True when actual lies within tolerance of expected.
near() {
  local difference=$(($1 - $2))
  [ "${difference#-}" -le "$3" ]
}

# The height of the font last told to the window with that handle, as the trace has it.
told_font_height() {
  local font
  font=$(grep -a "hwnd=$1,msg=WM_SETFONT" "$log" | tail -n 1 | sed 's/.*wp=\([0-9a-f]*\),.*/\1/')
  [ -n "$font" ] || return 1
  # Written there without leading zeros.
  font=$(printf '%x' "$((16#$font))")
  grep -a "NtGdiHfontCreate (.*=> 0x$font\$" "$log" | tail -n 1 | grep -a -o -E '\(-?[0-9]+ ' |
    tr -d '( ' | grep .
}

# Ends Wine, with Quietpane and Wine's desktop, and changes the DPI for the programs started next.
set_dpi() {
  wineserver -k 2>/dev/null || true
  wineserver --wait || true
  WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
  wineserver --wait || true
}

read -r width96 height96 _ <<<"$about_size"
for dpi in 144 192; do
  set_dpi "$dpi"
  # Quietpane starts Wine's desktop, whose trace of the notification area goes with its own.
  start_quietpane "$out/wine-trace-${dpi}dpi.log" +menu,+systray,+font
  wait_for "the icon at $dpi DPI" trace_has "trace:systray:show_icon"
  wait_for "Wine's notification area at $dpi DPI" xdotool search --onlyvisible --name "Wine System Tray"
  read -r icon_x icon_y < <(driver icon)
  wait_for "Quietpane's message loop at $dpi DPI" trace_lines_above "Shell_NotifyIconW dwMessage = 1" 1
  open_menu_for_keys
  xdotool key Up Up Return
  wait_for "the about box at $dpi DPI" about_box
  park_pointer
  sleep 1
  shot "about-box-${dpi}dpi.png"
  read -r width height button < <(driver size Information)
  near "$width" $((width96 * dpi / 96)) 2 && near "$height" $((height96 * dpi / 96)) 2 ||
    fail "at $dpi DPI the about box is ${width}x$height, not $((dpi * 100 / 96))% of ${width96}x$height96"
  font=$(told_font_height "$button") || fail "at $dpi DPI the about box's button was told no font"
  near "$font" $((-13 * dpi / 96)) 1 ||
    fail "at $dpi DPI the about box's button draws in a font $font high, not $((-13 * dpi / 96))"
  xdotool windowfocus "$(about_box)"
  sleep 0.5
  xdotool key Escape
  wait_for "the about box closing at $dpi DPI" no_about_box
  echo "at $dpi DPI the about box is ${width}x$height, its button's font $font pixels high"
done
set_dpi 96
