#!/usr/bin/env bash
# Builds everything, then starts the editor.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KLZ_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"

app="$build/app/klipzar"
if [ -x "$app" ]; then
  exec "$app" "$@"
fi
echo "run: everything is built; the editor application itself does not exist yet, so there is nothing to start."
echo "run: the engine's scene tool is at $build/tools/scene/klz_scene (see tools/README.md)."
