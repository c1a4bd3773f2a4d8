#!/usr/bin/env bash
# Checks the paper size of a PDF page in a reader that honours /UserUnit (MuPDF): the
# page rendered at 25.4 dpi has one pixel per millimetre.
# Usage: sprawdz_wymiar_pdf.sh FILE.pdf WIDTH_MM HEIGHT_MM
set -uo pipefail
command -v mutool >/dev/null || { echo "mutool (mupdf-tools) is not installed"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mutool draw -q -r 25.4 -o "$tmp/strona.pnm" "$1" 1 2>/dev/null || { echo "$1: mutool draw failed"; exit 1; }
read -r szer wys < <(head -c 64 "$tmp/strona.pnm" | tr -s '\n' ' ' | awk '{ print $2, $3 }')
ok=1
[ $((szer - $2)) -le 1 ] && [ $(($2 - szer)) -le 1 ] || ok=0
[ $((wys - $3)) -le 1 ] && [ $(($3 - wys)) -le 1 ] || ok=0
if [ "$ok" -ne 1 ]; then
  echo "$1: page is ${szer} x ${wys} mm, expected $2 x $3 mm"
  exit 1
fi
