# Shell functions for the tests that look for the program's windows on an X
# server; source it. Each waits for its condition, by default for at most a
# minute.

# wait_for_window CLASS PID [SECONDS]: prints the id of the first visible
# window whose class instance is CLASS; fails when PID ends first or the time
# is up.
wait_for_window() {
  local window
  for _ in $(seq $((${3:-60} * 10))); do
    window=$(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null | head -n1)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_for_exit PID: waits for a child of this shell to end and sets
# exit_status to its status; fails when it is still running after the minute.
wait_for_exit() {
  for _ in $(seq 600); do
    if ! kill -0 "$1" 2>/dev/null; then
      exit_status=0
      wait "$1" || exit_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
