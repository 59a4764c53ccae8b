#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder of a higher layer (see the
# README's table): ui and platform, then core, then board and dictionary, then
# play, records, shell and largefont, then app. Folders of one layer below the
# top do not include each other either.
set -u
src=${1:-"$(dirname "$0")/../src"}
declare -A layer=([ui]=1 [platform]=1 [core]=2 [board]=3 [dictionary]=3
  [play]=4 [records]=4 [shell]=4 [largefont]=4 [app]=5)
status=0
cd "$src" || exit 2
while IFS= read -r hit; do
  file=${hit%%:*}
  file=${file#./}
  from=${file%%/*}
  to=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$hit")
  [ -n "${layer[$to]:-}" ] && [ -n "${layer[$from]:-}" ] || continue
  [ "$from" = "$to" ] && continue
  [ "$from" = platform ] && [ "$to" = ui ] && continue  # the platform drives the window
  if (( layer[$to] > layer[$from] )) || { (( layer[$to] == layer[$from] )) && (( layer[$to] < 4 )); }; then
    echo "$hit: $from must not include $to"
    status=1
  fi
done < <(grep -rnE '#include "[a-z]+/' --include='*.h' --include='*.cpp' .)
exit $status
