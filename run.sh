#!/usr/bin/env bash
# Builds the optimised client and starts it with the options given.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release rpg-client
exec "$root/build/release/rpg-client" "$@"
