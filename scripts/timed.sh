# Sourced: timed LABEL COMMAND... runs the command in a subshell and then
# prints "LABEL: <wall> s wall, <cpu> CPU-s", the CPU time of everything it
# ran (user + system), so that a long run shows where its time went.
timed() {
  local label="$1"
  shift
  (
    started=$EPOCHREALTIME
    timesFile="$(mktemp)"
    trap 'rm -f "$timesFile"' EXIT
    "$@"
    # times must run in this shell: a pipe's subshell has no children yet.
    times >"$timesFile"
    cpu="$(tail -1 "$timesFile" | awk '{ total = 0; for (i = 1; i <= 2; ++i) {
      split($i, t, /[ms]/); total += t[1] * 60 + t[2] } printf "%.0f", total }')"
    wall="$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }')"
    echo "$label: $wall s wall, $cpu CPU-s"
  )
}
