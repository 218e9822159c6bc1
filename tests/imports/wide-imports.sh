#!/usr/bin/env bash
# Names every function that a Windows program imports from user32, kernel32, gdi32 or shell32 in
# its ANSI form ("...A") although the library offers the wide form ("...W") beside it, and fails
# when there is any. Usage: wide-imports.sh OBJDUMP NM LIBDIR PROGRAM, where LIBDIR holds the
# toolchain's import libraries (libkernel32.a, ...).
set -euo pipefail
objdump=$1 nm=$2 libdir=$3 program=$4

imports=$("$objdump" -p "$program" | awk '
  /DLL Name:/ { dll = tolower($3); next }
  /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll, $3 }')
[ -n "$imports" ] || { echo "no imports read from $program" >&2; exit 1; }

offenders=0
for library in user32 kernel32 gdi32 shell32; do
  # The import slots the library's import library defines, one name a line.
  exported=$("$nm" --defined-only "$libdir/lib$library.a" 2>/dev/null |
    sed -nE 's/.* __imp__?([A-Za-z0-9_]+)(@[0-9]+)?$/\1/p' | sort -u)
  while read -r dll name; do
    [ "$dll" = "$library.dll" ] && [[ $name == *A ]] || continue
    if grep -qxF "${name%A}W" <<<"$exported"; then
      echo "$program imports $name from $dll; ${name%A}W is its wide form"
      offenders=$((offenders + 1))
    fi
  done <<<"$imports"
done
total=$(wc -l <<<"$imports")
echo "$total imports read, $offenders ANSI entry points with a wide form"
[ "$offenders" -eq 0 ]
