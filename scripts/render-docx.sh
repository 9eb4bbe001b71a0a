#!/bin/sh
# Renders .docx files to PNG pages with LibreOffice, to look at generated documents.
# Not run in CI; needs libreoffice-writer and poppler-utils.
#   scripts/render-docx.sh OUTDIR FILE.docx...
set -eu
[ $# -ge 2 ] || { echo "Aufruf: $0 AUSGABEORDNER DATEI.docx..." >&2; exit 2; }
out=$1
shift
mkdir -p "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for docx in "$@"; do
    soffice -env:UserInstallation=file://"$profile" --headless --convert-to pdf --outdir "$out" "$docx" >/dev/null
    pdf="$out/$(basename "${docx%.docx}").pdf"
    pdftoppm -png -r 60 "$pdf" "${pdf%.pdf}"
    echo "$pdf: $(pdfinfo "$pdf" | sed -n 's/^Pages: *//p') Seiten"
done
