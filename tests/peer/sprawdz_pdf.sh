#!/usr/bin/env bash
# Checks a PDF file with real readers: qpdf finds no error, pdffonts lists the embedded
# drawing font, pdftotext finds every text listed in the JSON file beside it, and
# pdftoppm renders the page without an error.
# Usage: sprawdz_pdf.sh FILE.pdf FILE.json
set -uo pipefail
pdf="$1"
json="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
bledy=0
blad() { echo "$pdf: $*"; bledy=$((bledy + 1)); }

qpdf --check "$pdf" >"$tmp/qpdf" 2>&1 || blad "qpdf --check failed: $(cat "$tmp/qpdf")"

if ! pdffonts "$pdf" >"$tmp/fonts" 2>"$tmp/fonts.err"; then
  blad "pdffonts failed"
fi
# One font: a CID TrueType font, embedded, with a ToUnicode map.
if ! awk 'NR > 2 && $0 ~ /CID TrueType/ && $(NF-4) == "yes" && $(NF-2) == "yes" { ok = 1 } END { exit !ok }' "$tmp/fonts"; then
  blad "no embedded CID TrueType font with ToUnicode: $(cat "$tmp/fonts")"
fi
[ "$(($(wc -l <"$tmp/fonts") - 2))" -eq 1 ] || blad "expected exactly one font: $(cat "$tmp/fonts")"

pdftotext -layout "$pdf" "$tmp/tekst.txt" 2>"$tmp/tekst.err" || blad "pdftotext failed"
pdftotext -raw "$pdf" "$tmp/surowy.txt" 2>>"$tmp/tekst.err" || blad "pdftotext -raw failed"
grep -q 'Error' "$tmp/tekst.err" && blad "pdftotext reported: $(cat "$tmp/tekst.err")"
while IFS= read -r -d '' t; do
  grep -qF -- "$t" "$tmp/surowy.txt" || grep -qF -- "$t" "$tmp/tekst.txt" || blad "text not found: $t"
done < <(/usr/bin/python3 -c 'import json, sys
for t in json.load(open(sys.argv[1], encoding="utf-8"))["teksty_pdf"]:
    sys.stdout.write(t + "\0")' "$json")

pdftoppm -r 30 -png -singlefile "$pdf" "$tmp/strona" 2>"$tmp/ppm.err" || blad "pdftoppm failed"
grep -q 'Error' "$tmp/ppm.err" && blad "pdftoppm reported: $(cat "$tmp/ppm.err")"
[ -s "$tmp/strona.png" ] || blad "pdftoppm wrote no page"

echo "$pdf: $bledy problems"
[ "$bledy" -eq 0 ]
