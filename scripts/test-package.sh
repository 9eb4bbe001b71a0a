#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it, uses it as a normal user
# with a fresh home, and removes it again: nothing of it may stay but the user's own files.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "Paketprüfung übersprungen: sie installiert und entfernt ein Paket und braucht dafür root."
  exit 0
fi
if dpkg-query -W -f='${Status}' sepiro4040 2>/dev/null | grep -q "install ok installed"; then
  echo "Paketprüfung übersprungen: sepiro4040 ist auf diesem Rechner installiert und bleibt unangetastet."
  exit 0
fi

bash scripts/package.sh >/dev/null
deb=$(ls "$PWD"/build/release/sepiro4040_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
fail() { echo "Paketprüfung: $*" >&2; exit 1; }

lintian --fail-on error,warning "$deb"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "$deb" >/dev/null
installed=$(mktemp)
dpkg -L sepiro4040 >"$installed"

user=sepiro-paketprobe
id -u "$user" >/dev/null 2>&1 || useradd --system --shell /bin/sh "$user"
home=$(mktemp -d)
chown "$user" "$home"
cleanup() {
  apt-get remove -y sepiro4040 >/dev/null 2>&1 || true
  userdel "$user" >/dev/null 2>&1 || true
  rm -rf "$home" "$installed"
}
trap cleanup EXIT
as_user() { runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"; }

[ "$(as_user sepiro4040 --version)" = "sepiro4040 $version" ] || fail "--version nennt nicht $version"
install -o "$user" -m 644 tests/fixtures/project/alle_fenster.fai "$home/projekt.fai"
as_user sepiro4040 --export bericht "$home/projekt.fai" "$home/bericht.docx" --quiet >/dev/null
[ -s "$home/bericht.docx" ] || fail "der Prüfbericht wurde nicht geschrieben"
[ -d "$home/.config/Veltrion/Sepyro-4040" ] || fail "der erste Start legte keine Benutzereinstellungen an"
[ -s "$home/Documents/Veltrion/Berichtsvorlagen/BerichtSolo.docx" ] ||
  fail "die Vorlagen wurden nicht aus /usr/share/sepiro4040 eingerichtet"

grep -q "application/x-sepiro-projekt:\*\.fai" /usr/share/mime/globs2 ||
  fail ".fai ist in der MIME-Datenbank nicht als application/x-sepiro-projekt eingetragen"
[ "$(as_user xdg-mime query default application/x-sepiro-projekt)" = "sepiro4040.desktop" ] ||
  fail ".fai öffnet nicht mit sepiro4040.desktop"
desktop-file-validate /usr/share/applications/sepiro4040.desktop
appstreamcli validate --no-net /usr/share/metainfo/de.sepiro.Sepiro4040.metainfo.xml >/dev/null
manual=$(man -P cat -l /usr/share/man/man1/sepiro4040.1.gz 2>/dev/null)
for option in $(sepiro4040 --help | grep -o -- "--[a-z-]*" | sort -u); do
  grep -q -- "$option" <<<"$manual" || fail "die Handbuchseite nennt $option nicht"
done

# A newer package over this one keeps the user's settings and documents.
cpack_dir=$(mktemp -d)
(cd build/release && cpack -G DEB -D CPACK_PACKAGE_VERSION="$version+probe" -B "$cpack_dir" >/dev/null)
apt-get install -y --no-install-recommends "$cpack_dir"/sepiro4040_*_amd64.deb >/dev/null
rm -rf "$cpack_dir"
[ "$(dpkg-query -W -f='${Version}' sepiro4040)" = "$version+probe" ] || fail "das neuere Paket wurde nicht installiert"
as_user sepiro4040 --version >/dev/null
[ -s "$home/bericht.docx" ] && [ -d "$home/.config/Veltrion/Sepyro-4040" ] ||
  fail "das neuere Paket nahm Dateien des Benutzers mit"

apt-get remove -y sepiro4040 >/dev/null
while read -r path; do
  [ -d "$path" ] && continue
  [ -e "$path" ] && fail "$path blieb nach dem Entfernen"
done <"$installed"
[ -s "$home/bericht.docx" ] && [ -d "$home/.config/Veltrion/Sepyro-4040" ] ||
  fail "das Entfernen nahm Dateien des Benutzers mit"
echo "Paketprüfung: $(basename "$deb") installiert, benutzt und sauber entfernt."
