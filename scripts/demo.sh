# Runs an example host without a user, and keeps what it made.

# Waits until the program shows a window whose picture has stopped changing.
await_settled_window() {
    local process=$1 seen= now
    for _ in {1..120}; do
        kill -0 "$process" 2>/dev/null || return 1
        sleep 1
        xdotool search --onlyvisible --class '\.exe$' >/dev/null || continue
        now=$(xwd -root -silent | cksum)
        # Any earlier picture counts, since a blinking caret alternates between two.
        [[ $seen == *"<$now>"* ]] && return
        seen+="<$now>"
    done
    return 1
}

run_unattended() {
    local name=$1 program=$2
    start_program --boxes "$program"
    if ! await_settled_window "$PROGRAM"; then
        finish_program "$name" || true
        fail "$name ended or showed no window"
    fi
    "$ROOT/scripts/screenshot" "$name.png"
    kill "$PROGRAM"
    finish_program "$name" || true
    find "$PWD" -type f -newer "$ROOT/build/demo.stamp" | sort
}
