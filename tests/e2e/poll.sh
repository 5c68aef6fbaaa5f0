# Sourced by the end-to-end sessions.
# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or SECONDS
# have passed; the status is that of the last try.
poll() {
  local seconds=$1; shift
  local end=$(( $(date +%s%N) / 1000000 + seconds * 1000 ))
  while :; do
    "$@" && return 0
    [ $(( $(date +%s%N) / 1000000 )) -ge $end ] && return 1
    sleep 0.1
  done
}
