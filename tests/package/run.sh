#!/usr/bin/env bash
# Installs Quietpane's package as a Windows user does, in a fresh Wine prefix, and removes it
# again: msiexec puts the program and its help files into the user's programs folder, a shortcut
# into the Start menu, an entry into "Apps & features" and a Run entry that starts Quietpane at
# logon; the program, started from its shortcut, shows its icon. A newer package replaces it and
# keeps the settings file; an older one is refused; AUTOSTART=0 leaves out the Run entry, and an
# upgrade keeps that choice; removal leaves nothing but the settings file. The package's tables
# are read with msiinfo first.
#   run.sh <Quietpane-x.y.z.msi> <a newer package> <the staged program folder> <portable zip>
#          <folder for Wine>
set -euo pipefail

package=$1 newer=$2 program=$3 zip=$4 out=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The program needs a display for its icon; one of its own, beside the other tests.
if [ -z "${QP_PACKAGE_DISPLAY:-}" ]; then
  exec env QP_PACKAGE_DISPLAY=1 xvfb-run -a "$0" "$@"
fi

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The version in a package's file name, Quietpane-<version>.msi.
version_of() { basename "$1" .msi | sed 's/^Quietpane-//'; }
version=$(version_of "$package") newer_version=$(version_of "$newer")

# --- The package's tables ---

# The rows of a table of the package, tab-separated, without the three header lines.
table() { msiinfo export "$package" "$1" | tail -n +4 | tr -d '\r'; }
expect_row() {
  local name=$1 row=$2
  table "$name" | grep -q -x -F -- "$row" || fail "the $name table lacks the row: $row"
}
tab=$'\t'
expect_row Property "ProductName${tab}Quietpane"
expect_row Property "ProductVersion${tab}$version"
program_version=$(strings -el "$program/Quietpane.exe" | grep -A1 -x ProductVersion | tail -n 1)
[ "$program_version" = "$version.0" ] || fail "the program's version information says $program_version"
expect_row Property "Manufacturer${tab}Die Quietpane-Entwickler"
# Every version carries the same upgrade code, or none would replace another.
expect_row Property "UpgradeCode${tab}{630DD530-8490-46F4-9F3D-D9700834CD96}"
! table Property | grep -q "^ALLUSERS$tab" || fail "the package asks to be installed for all users"
source_flags=$(msiinfo suminfo "$package" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
[ $((source_flags & 8)) -ne 0 ] || fail "the package asks for administrator rights"
# The Run entry is the feature AutoStart's alone, one install level above the rest; AUTOSTART=0
# lowers the install level before the features are chosen.
run_row="1${tab}Software\\Microsoft\\Windows\\CurrentVersion\\Run${tab}Quietpane${tab}\"[#QuietpaneExe]\"${tab}AutoStartEntry"
table Registry | cut -f 2- | grep -q -x -F -- "$run_row" || fail "the Run entry is not the component AutoStartEntry's"
expect_row FeatureComponents "AutoStart${tab}AutoStartEntry"
table Feature | grep -q -E "^AutoStart${tab}Complete${tab}.*${tab}2${tab}${tab}0$" ||
  fail "AutoStart is not a feature of level 2"
expect_row Property "INSTALLLEVEL${tab}2"
table CustomAction | grep -q -E "^LeaveOutAutoStart${tab}[0-9]+${tab}INSTALLLEVEL${tab}1${tab}$" ||
  fail "LeaveOutAutoStart does not set the install level to 1"
condition='NOT Installed AND (AUTOSTART = "0" OR (NOT AUTOSTART AND OLDERVERSIONFOUND AND NOT AUTOSTARTENTRY))'
for sequence in InstallUISequence InstallExecuteSequence; do
  expect_row "$sequence" "LeaveOutAutoStart${tab}${condition}${tab}990"
done
echo "the package's tables name Quietpane, its maker, the program's version and the upgrade code;" \
  "the Run entry has its condition"

# --- The portable zip ---

listing=$(cmake -E tar tf "$zip" | sort)
expected=$({
  echo Quietpane/
  find "$program" -type f -printf 'Quietpane/%f\n'
} | sort)
[ "$listing" = "$expected" ] || fail "the zip holds:"$'\n'"$listing"
echo "the zip holds the program and its help files in one folder"

# --- Under Wine ---

export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
trap 'wineserver -k 2>/dev/null || true' EXIT
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true

msiexec() { wine msiexec "$@" /qn; }
windows_path() { wine cmd /c echo "$1" | tr -d '\r'; }
unix_path() { winepath -u "$1" | tr -d '\r'; }
install_dir_windows="$(windows_path %LOCALAPPDATA%)\\Programs\\Quietpane"
install_dir=$(unix_path "$install_dir_windows")
shortcut=$(unix_path "$(windows_path %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs\\Quietpane.lnk")
settings=$install_dir/QUIETPANE.INI

# The data of a registry value, or nothing when there is none.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
run_entry() { registry_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Quietpane; }

# Quietpane's entries in "Apps & features", one line each: "version|publisher|size". Wine keeps
# them under HKLM even for a package installed per user.
entries() {
  local hive
  for hive in HKCU HKLM; do
    wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null
  done | tr -d '\r' | awk -F '    ' '
    function flush() { if (name == "Quietpane") print version "|" publisher "|" size; name = "" }
    /^HKEY_/ { flush(); version = publisher = size = ""; next }
    $2 == "DisplayName" { name = $4 }
    $2 == "DisplayVersion" { version = $4 }
    $2 == "Publisher" { publisher = $4 }
    $2 == "Size" { size = $4 }
    END { flush() }'
}
bytes=$(find "$program" -type f -printf '%s+')0
size_in_kb=$(((bytes + 1023) / 1024))

expect_installed() {
  local expected=$1 file
  [ "$(entries)" = "$expected|Die Quietpane-Entwickler|$size_in_kb" ] ||
    fail "\"Apps & features\" lists, for $expected: $(entries)"
  for file in "$program"/*; do
    cmp -s "$file" "$install_dir/$(basename "$file")" || fail "$(basename "$file") is not installed"
  done
  [ -f "$shortcut" ] || fail "no shortcut in the Start menu"
}
expect_run_entry() {
  [ "$(run_entry)" = "\"$install_dir_windows\\Quietpane.exe\"" ] || fail "the Run entry is \"$(run_entry)\""
}
expect_no_run_entry() { [ -z "$(run_entry)" ] || fail "a Run entry is left: $(run_entry)"; }

msiexec /i "$package" || fail "msiexec /i $package"
expect_installed "$version"
expect_run_entry
# "Apps & features" shows the package's icon, which the installer keeps for it.
product_icon=$(unix_path "$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s |
  tr -d '\r' | sed -n 's/^    ProductIcon    REG_SZ    //p')")
cmp -s "$product_icon" "$here/../../resources/icons/Quietpane.ico" || fail "the product's icon is $product_icon"
strings -el "$shortcut" | grep -q -F "\\Quietpane.ico" || fail "the shortcut has another icon"
echo "msiexec /i installs the program, its help files, the shortcut, the Run entry and the entry in \"Apps & features\""

# Started from its shortcut, Quietpane shows its icon in the notification area. Wine's desktop
# process, which draws that area, starts anew with the trace of it.
wineserver -k 2>/dev/null || true
wineserver --wait || true
log=$out/wine-trace.log
WINEDEBUG=+systray wine start /unix "$shortcut" 2>"$log"
for _ in $(seq 300); do
  grep -a -q "trace:systray:show_icon" "$log" && break
  sleep 0.2
done
grep -a -q "trace:systray:show_icon" "$log" || fail "Quietpane showed no icon (Wine's trace: $log)"
wineserver -k 2>/dev/null || true
wineserver --wait || true
echo "the shortcut starts Quietpane, which shows its icon"

# Upgrade: the newer package replaces every file, even one that was changed, and keeps the settings.
printf '[Common]\r\nLanguage=Englisch\r\n' >"$settings"
cp "$settings" "$out/settings"
echo "changed" >>"$install_dir/QUIETPANE_E.HLP"
msiexec /i "$newer" || fail "msiexec /i $newer"
expect_installed "$newer_version"
expect_run_entry
cmp -s "$settings" "$out/settings" || fail "the upgrade did not keep the settings"
echo "a newer package replaces the installed one: one entry, the new files, the settings kept"

if msiexec /i "$package"; then fail "an older package was installed over a newer one"; fi
expect_installed "$newer_version"
echo "an older package does not replace a newer one"

# Removal leaves the settings file alone, and the folder with it.
msiexec /x "$newer" || fail "msiexec /x $newer"
[ -z "$(entries)" ] || fail "\"Apps & features\" still lists Quietpane"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
expect_no_run_entry
wine reg query 'HKCU\Software\Quietpane' >/dev/null 2>&1 && fail "HKCU\\Software\\Quietpane is left"
[ "$(ls -A "$install_dir")" = QUIETPANE.INI ] || fail "removal left: $(ls -A "$install_dir")"
cmp -s "$settings" "$out/settings" || fail "removal changed the settings"
echo "msiexec /x removes the program, the shortcut and the Run entry, and keeps the settings"

# Without settings the folder goes too. The choice of AUTOSTART=0 outlives an upgrade.
rm "$settings"
msiexec /i "$package" AUTOSTART=0 || fail "msiexec /i $package AUTOSTART=0"
expect_installed "$version"
expect_no_run_entry
msiexec /i "$newer" || fail "msiexec /i $newer over a package installed with AUTOSTART=0"
expect_installed "$newer_version"
expect_no_run_entry
msiexec /x "$newer" || fail "msiexec /x $newer"
[ ! -e "$install_dir" ] || fail "removal left the folder $install_dir"
echo "AUTOSTART=0 leaves out the Run entry, also after an upgrade; without settings nothing is left"
