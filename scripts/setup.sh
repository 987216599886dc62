#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing the editor needs.
# Idempotent: when everything is present it only checks and returns in about a second.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config ccache git mold
  # Qt 5.15 libraries and tools
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev qtdeclarative5-dev qtmultimedia5-dev
  libqt5multimedia5-plugins qtquickcontrols2-5-dev libqt5svg5-dev libqt5webview5-dev
  qttools5-dev-tools qt5-image-formats-plugins
  # qmlcachegen, which compiles the interface's QML into the executable
  qtdeclarative5-dev-tools
  # Qt's own texts (file dialogs, message boxes) in the interface's languages
  qttranslations5-l10n
  # the media preview's player (Qt Multimedia on GStreamer): H.264, HEVC, ProRes, MP3, AAC and the rest
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # QML modules the interface imports
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-layouts qml-module-qtquick-window2 qml-module-qtquick-dialogs
  qml-module-qtquick-controls qml-module-qtquick-shapes qml-module-qtgraphicaleffects
  qml-module-qtmultimedia qml-module-qt-labs-settings qml-module-qtqml-workerscript2
  qml-module-qtqml-models2 qml-module-qtwebview qml-module-qtwebengine qml-module-qttest
  # FFmpeg 5.1 and the ffmpeg command for generated test media
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libavfilter-dev ffmpeg
  # property lists
  libpugixml-dev libboost-dev
  # OpenGL ES through Mesa, a virtual display for everything that draws
  libgles-dev libegl-dev libgl1-mesa-dri xvfb xauth x11-utils
  # the X protocol library the executable's test closes its windows with
  libxcb1-dev
  # a private sound server for audio tests
  pulseaudio pulseaudio-utils
  # fonts for titles, and for the interface's eleven languages: Latin, Cyrillic and Arabic (DejaVu), Chinese,
  # Japanese and Korean (WenQuanYi Micro Hei)
  fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei
  # legacy-project fixtures are written by Python's plistlib at test time
  python3
  # the Wi-Fi transfer's HTTP server, the desktop's mail handler query, and the browser its page is tested in
  libmicrohttpd-dev xdg-utils chromium
  # the certificate of the tests' loopback HTTPS server
  openssl
  # the desktop's own tools, which the install refreshes its caches with and the install's test checks it by (gio
  # answers xdg-mime's questions about a file's type)
  desktop-file-utils shared-mime-info libglib2.0-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${#missing[@]} packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
