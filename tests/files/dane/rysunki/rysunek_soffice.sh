#!/bin/sh
# Writes rysunek_soffice.wmf, the WMF fixture from a real metafile writer: an SVG of
# 100 x 50 mm (a red line 80 mm long, a green rectangle 20 x 10 mm with a blue outline, a
# text with Polish letters 4 mm high 30 mm under the line's start) converted by LibreOffice
# Draw, which writes the text in code page 1250 under a font of character set 238. Run once
# in this folder (needs the package libreoffice-draw-nogui); the file is kept beside it.
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat > "$tmp/rysunek_soffice.svg" <<'SVG'
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 100 50">
  <line x1="10" y1="10" x2="90" y2="10" stroke="#ff0000" stroke-width="0.01"/>
  <rect x="60" y="20" width="20" height="10" fill="#00ff00" stroke="#0000ff" stroke-width="0.01"/>
  <text x="10" y="40" font-family="DejaVu Sans" font-size="4" fill="#000000">Zażółć gęślą jaźń</text>
</svg>
SVG
HOME="$tmp" soffice --headless --convert-to wmf --outdir "$tmp" "$tmp/rysunek_soffice.svg" >/dev/null
cp "$tmp/rysunek_soffice.wmf" .
