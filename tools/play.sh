#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to
# the game (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target corvane -j"$(nproc)"
exec "$root/build/src/app/corvane" "$@"
