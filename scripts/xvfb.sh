#!/usr/bin/env bash
# Helpers to run a command under a private Xvfb display with Mesa's software GL.
# Source it, then: xvfb_start; ...; xvfb_stop (also done by the EXIT trap).
# The server never resets: by default it resets when its last client
# leaves, and a window test starting in that moment cannot open the display.

xvfb_start() {
  local n
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp -noreset +extension GLX >/dev/null 2>&1 &
      XVFB_PID=$!
      local i
      for i in $(seq 1 50); do
        # Another start may have taken the same number at the same moment:
        # the display is ours only when its lock names our server.
        if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
          export DISPLAY=":$n"
          export LIBGL_ALWAYS_SOFTWARE=1
          trap xvfb_stop EXIT
          return 0
        fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then break; fi
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null || true
    fi
  done
  echo "Could not start Xvfb" >&2
  return 1
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
