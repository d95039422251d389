#!/usr/bin/env bash
# Starts the game in a window; without a display says so and names the headless flags.
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " $* " in
    *" --headless "*) ;;
    *) echo "make run: no display found (DISPLAY is unset); run headless with: $bin --headless --seconds 10 --screenshot-at 5:/tmp/shot.png, or use xvfb-run make run"; exit 0 ;;
  esac
fi
exec "$bin" "$@"
