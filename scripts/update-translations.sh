#!/usr/bin/env bash
# Extracts every translatable text of the interface with Qt's lupdate into the translation files, one for each
# language of resources/translations/CMakeLists.txt: a new text appears in every file as unfinished, a text gone from
# the sources leaves them, translations already made are kept.
#
#   bash scripts/update-translations.sh                 # updates resources/translations/*.ts
#   bash scripts/update-translations.sh --into DIR      # copies those files into DIR and updates the copies there
#
# The files keep no source locations, so that moving code does not change them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
translations="$root/resources/translations"
into="$translations"
if [[ ${1:-} == --into ]]; then
  into=${2:?"--into needs a folder"}
  mkdir -p "$into"
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--into DIR]" >&2
  exit 2
fi

languages=$(sed -n 's/^set(KLZ_LANGUAGES \(.*\))$/\1/p' "$translations/CMakeLists.txt")
if [[ -z $languages ]]; then
  echo "no set(KLZ_LANGUAGES ...) line in $translations/CMakeLists.txt" >&2
  exit 1
fi
files=()
for language in $languages; do
  if [[ $into != "$translations" ]]; then
    cp "$translations/$language.ts" "$into/$language.ts"
  fi
  files+=("$into/$language.ts")
done

lupdate=${KLZ_LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}
cd "$root"
# -I . lets lupdate follow our includes (they name the folder from the checkout's root) to the classes whose tr() a
# source calls.
"$lupdate" -silent -locations none -no-obsolete -I . app controller media project views quickui tools/desktopfiles -ts "${files[@]}"
