#!/usr/bin/env bash
# play.sh CLIENT TOUR [OPTION...]: plays a tour with the options of its first line and those given here.
set -euo pipefail
read -ra options < <(sed -n '1s/^# options://p' "$2"; echo)
exec "$1" "${@:3}" "${options[@]}" --script "$2" >/dev/null
