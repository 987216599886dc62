#!/usr/bin/env bash
# Builds everything, then installs the editor into a prefix: the executable in <prefix>/bin, its desktop entry, icons
# and the MIME type of project archives under <prefix>/share, and refreshes the desktop's caches there.
#   usage: scripts/install.sh [prefix]   (default ~/.local for a user, /usr/local as root)
# KLZ_BUILD_DIR and KLZ_JOBS work as for scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KLZ_BUILD_DIR:-$root/build}"
if [ $# -gt 1 ]; then
  echo "usage: $0 [prefix]" >&2
  exit 2
fi
if [ $# -eq 1 ]; then
  prefix=$1
elif [ "$(id -u)" -eq 0 ]; then
  prefix=/usr/local
else
  prefix="$HOME/.local"
fi
prefix=$(mkdir -p "$prefix" && cd "$prefix" && pwd)

bash "$root/scripts/build.sh"
cmake --install "$build" --prefix "$prefix" --strip

echo "install.sh: the editor is $prefix/bin/klipzar"
case ":$PATH:" in
  *":$prefix/bin:"*) ;;
  *) echo "install.sh: $prefix/bin is not on PATH: the desktop's menu entry starts \"klipzar\" from PATH" ;;
esac
