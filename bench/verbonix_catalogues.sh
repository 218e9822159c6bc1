#!/usr/bin/env bash
# Times verbonix on a form of 100,000 texts to translate, as whole processes side by side with
# gettext's own check of the catalogue it exports (msgfmt --check), and measures the peak memory
# of each: po export, po import of a catalogue whose every translation changed (each run on a
# fresh copy of the form), and check. Builds the release preset's verbonix first.
#   bench/verbonix_catalogues.sh [RUNS]
set -euo pipefail

runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
cmake --preset release >/dev/null
cmake --build --preset release --target verbonix >/dev/null
verbonix=$root/build/release/tools/verbonix/verbonix

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The form: 1,000 list boxes of 100 lines each, every second line translated into English in the
# engine's table.
python3 - <<'EOF'
import struct

def number(value):
    return struct.pack('<h', value)

def text(value):
    data = value.encode('cp1252')
    return bytes([len(data)]) + data

boxes, lines = 1000, 100
languages = text('35317') + number(1)
for no, name in ((0, 'Deutsch'), (1, 'Englisch')):
    languages += number(1) + number(0) + number(no) + text(name) + number(0)
languages += number(0)
properties = bytearray()
form = ['object Big: TBig', '  Caption = \'Viele Texte\'']
for box in range(boxes):
    form += ['  object ListBox%d: TListBox' % box, '    Items.Strings = (']
    for line in range(lines):
        form.append("      'Zeile %d der Liste %d, zu \xfcbersetzen'" % (line, box))
        if line % 2 == 0:
            properties += (number(1) + number(1) + number(1) +
                           text('Line %d of list %d, translated' % (line, box)) +
                           text('ListBox%d' % box) + text('Items') + number(line))
    form[-1] += ')'
    form.append('  end')
data = (languages + bytes(properties) + number(0)).hex().upper()
form.append('  object Verbonix1: TVerbonix')
form.append('    LanguagesData = {')
form += ['      ' + data[i:i + 64] for i in range(0, len(data), 64)]
form[-1] += '}'
form += ['  end', 'end', '']
open('Big.qpf', 'w', encoding='cp1252', newline='\n').write('\n'.join(form))
EOF
cp Big.qpf Big.orig.qpf
"$verbonix" po export Big.qpf --language Englisch -o en.po
messages=$(grep -c '^msgctxt' en.po)
# Every message translated anew, so that import changes and saves every one.
sed 's/^msgstr "\(..*\)"$/msgstr "\1!"/; s/^msgstr ""$/msgstr "neu"/' en.po > changed.po
sed -i '0,/^msgstr "neu"$/s//msgstr ""/' changed.po

hyperfine --runs "$runs" --style basic --export-json times.json \
  -n 'msgfmt --check' "msgfmt --check -o /dev/null en.po" \
  -n 'po export' "$verbonix po export Big.qpf --language Englisch -o out.po" \
  -n 'po import' --prepare 'cp Big.orig.qpf Big.qpf' \
  "$verbonix po import Big.qpf changed.po --language Englisch" \
  -n 'check' "$verbonix check Big.qpf || true"

peak() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}
cp Big.orig.qpf Big.qpf
echo
echo "$messages messages; median seconds, the ratio to msgfmt --check, peak memory:"
python3 - "$(peak msgfmt --check -o /dev/null en.po)" \
  "$(peak "$verbonix" po export Big.qpf --language Englisch -o out.po)" \
  "$(peak "$verbonix" po import Big.qpf changed.po --language Englisch)" \
  "$(cp Big.orig.qpf Big.qpf; peak "$verbonix" check Big.qpf)" <<'EOF'
import json, sys
results = json.load(open('times.json'))['results']
base = results[0]['median']
for result, peak in zip(results, sys.argv[1:]):
    print('  %-15s %8.3f s  %5.2fx  %7.1f MB' %
          (result['command'], result['median'], result['median'] / base, int(peak) / 1024))
EOF
