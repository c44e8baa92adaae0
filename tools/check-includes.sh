#!/usr/bin/env bash
# Checks that includes between the source folders run one way:
#   app -> dialogs -> view -> qt -> engine and below; app -> audio -> toolkit;
#   engine -> practice -> data and toolkit;
#   app and dialogs -> history, replay -> engine and below;
# and that nothing on the engine's side includes Qt. Prints every include
# that breaks the order and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

below_engine="engine practice field data toolkit sounds"
declare -A allowed=(
  [app]="app dialogs view qt audio history replay $below_engine"
  [dialogs]="dialogs view qt history replay $below_engine"
  [history]="history $below_engine"
  [replay]="replay $below_engine"
  [view]="view qt $below_engine"
  [qt]="qt $below_engine"
  [audio]="audio toolkit sounds"
  [engine]="$below_engine"
  [field]="field toolkit"
  [practice]="practice data toolkit"
  [data]="data toolkit"
  [toolkit]="toolkit"
  [sounds]="sounds toolkit"
)
qt_free="replay engine practice field data toolkit"

broken=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line included; do
    target="${included%%/*}"
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $folder includes $included"; broken=1 ;;
    esac
  done < <(grep -rnoP '#include "\K[a-z]+/[^"]+' "$folder" || true)
done
for folder in $qt_free; do
  if grep -rnE '#include <Q' "$folder"; then broken=1; fi
done
[ "$broken" -eq 0 ] && echo "Includes run one way."
exit "$broken"
