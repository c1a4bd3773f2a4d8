#!/usr/bin/env bash
# Exports the reference profile's file (saved without its drawing) with wiertograf-cli,
# regenerating it and adding the title block; the files must be byte for byte those
# that the writers make in process. A failed write must leave no file and say so.
# Usage: eksport_cli.sh WIERTOGRAF_CLI DIRECTORY
set -uo pipefail
cli="$1"
k="$2"
bledy=0
blad() { echo "$*"; bledy=$((bledy + 1)); }

for f in dxf pdf; do
  rm -f "$k/cli.$f"
  "$cli" eksportuj "$k/wzorcowy_dane.wgf" "$k/cli.$f" --regeneruj --tabelka --separator , ||
    blad "eksportuj to .$f failed"
  cmp -s "$k/cli.$f" "$k/wzorcowy.$f" || blad "cli.$f differs from wzorcowy.$f"
done

# Without --tabelka the title block stays out.
"$cli" eksportuj "$k/wzorcowy_dane.wgf" "$k/bez_tabelki.dxf" --regeneruj --separator , ||
  blad "eksportuj without --tabelka failed"
grep -q 'INWESTOR:' "$k/bez_tabelki.dxf" && blad "title block exported without --tabelka"
grep -q 'INWESTOR:' "$k/cli.dxf" || blad "title block missing with --tabelka"

komunikat="$("$cli" eksportuj "$k/wzorcowy_dane.wgf" "$k/brak/katalogu.pdf" 2>&1)"
kod=$?
[ "$kod" -eq 1 ] || blad "write into a missing folder: exit code $kod, expected 1"
case "$komunikat" in *"Błąd zapisu do pliku!"*) ;; *) blad "write into a missing folder said: $komunikat" ;; esac
[ ! -e "$k/brak" ] || blad "a failed write created something"

echo "$bledy problems"
[ "$bledy" -eq 0 ]
