#!/bin/sh
# located.sh PYTHON FILTER FOLDER PROGRAM [ARG...]: runs a test program under Wine and passes all that it printed
# through the output filter, followed by its exit code.
python=$1 filter=$2 folder=$3
shift 3
# Wine on a busy machine now and then ends a program before it has run, without a word. Such a run says nothing of
# the filter, and is made again.
for attempt in 1 2 3; do
    output=$(wine "$@" 2>&1)
    status=$?
    [ -n "$output" ] && break
    echo "located.sh: $1 ended with $status and printed nothing (attempt $attempt)" >&2
done
printf '%s\n%s ended with %s\n' "$output" "$(basename "$1")" "$status" | "$python" -B "$filter" "$folder"
