#!/usr/bin/env bash
# Packs the build in the given folder, and checks the package and the program that comes out of it.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$1/CPackConfig.cmake" -B "$scratch"
cd "$scratch"
depends=$(dpkg-deb --field pavilune_*.deb Depends)
for package in libqt6widgets6 libqt6multimedia6 libtesseract5 breeze-icon-theme tesseract-ocr-eng; do
    [[ $depends == *"$package"* ]] || { echo "The package does not depend on $package: $depends"; exit 1; }
done

dpkg-deb --extract pavilune_*.deb root
desktop-file-validate root/usr/share/applications/pavilune.desktop
test -s root/usr/share/icons/hicolor/scalable/apps/pavilune.svg
test -s root/usr/lib/pavilune/camera.so
if ldd root/usr/bin/pavilune | grep Multimedia; then echo "Every start would load Qt Multimedia."; exit 1; fi
HOME=$scratch root/usr/bin/pavilune --version
