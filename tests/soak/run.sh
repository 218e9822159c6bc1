#!/usr/bin/env bash
# Runs the soak under Wine on a virtual display of its own, in a Wine prefix of its own in which
# Wine places its windows itself: no window manager runs, and a managed window would wait for one
# each time it hides.
#   run.sh <quietpane_soak.exe> <folder for Wine> [<rounds> [<warm-up rounds>]]
set -euo pipefail

soak=$1 out=$2
shift 2
if [ -z "${QP_SOAK_DISPLAY:-}" ]; then
  exec env QP_SOAK_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$soak" "$out" "$@"
fi

mkdir -p "$out"
export WINEPREFIX=$out/wineprefix WINEDLLOVERRIDES=mscoree,mshtml= WINEDEBUG=-all
if [ ! -d "$WINEPREFIX" ]; then
  wineboot --init >/dev/null 2>&1 || true
fi
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver --wait || true
trap 'wineserver -k 2>/dev/null || true' EXIT
wine "$soak" "$@"
