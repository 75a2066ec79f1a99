# The checkout's own Wine: prefix, locale, display and server, all under build/wine.

WINE_HOME=$ROOT/build/wine
PRINTER_DRIVERS=drive_c/windows/system32/spool/drivers/x64/3

export_wine_settings() {
    export WINEPREFIX=$WINE_HOME/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # No offers to install Mono or Gecko, no menu entries, and a crash ends the program without a dialog.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
    # This locale makes 936 the ANSI code page.
    export LOCPATH=$WINE_HOME/locale LANGUAGE=en
    export PATH=$WINE_HOME/bin:$PATH
}

# Writes the `wine` and `wineserver` that our commands find first. Debian's own wrappers ask for wine32.
make_launchers() {
    mkdir -p "$WINE_HOME/bin"
    printf '#!/bin/sh\nLC_ALL=zh_CN.UTF-8 exec /usr/lib/wine/wine64 "$@"\n' >"$WINE_HOME/bin/wine"
    printf '#!/bin/sh\nexec /usr/lib/wine/wineserver64 "$@"\n' >"$WINE_HOME/bin/wineserver"
    chmod +x "$WINE_HOME"/bin/*
}

boot_prefix() (
    unset DISPLAY
    wine wineboot --init && wine regedit /S "$WINE_HOME/settings.reg" && wineserver -w &&
        install -D -m 644 "$ROOT/scripts/file_printer.ppd" "$WINEPREFIX/$PRINTER_DRIVERS/file_printer.ppd"
)

make_prefix() {
    cmp -s "$ROOT/scripts/wine.reg" "$WINE_HOME/applied.reg" && return
    echo "Setting up Wine in ${WINE_HOME#"$ROOT"/}" >&2
    make_launchers
    mkdir -p "$LOCPATH"
    localedef -i zh_CN -f UTF-8 "$LOCPATH/zh_CN.UTF-8"
    { printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE "$ROOT/scripts/wine.reg"; } >"$WINE_HOME/settings.reg"
    # On a busy machine Wine's first start sometimes fails without a word, and the next succeeds.
    { boot_prefix || boot_prefix || boot_prefix; } >"$WINE_HOME/setup.log" 2>&1 8>&- 9>&- ||
        fail "Wine could not be set up: see $WINE_HOME/setup.log"
    cp "$ROOT/scripts/wine.reg" "$WINE_HOME/applied.reg"
}

desktop_is_running() {
    [[ -s $WINE_HOME/xvfb.pid ]] && grep -qs '(Xvfb) [^Z]' "/proc/$(<"$WINE_HOME/xvfb.pid")/stat"
}

start_desktop() {
    wineserver -k 2>/dev/null || true
    : >"$WINE_HOME/display"
    setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -dpi 96 -nolisten tcp -noreset 3>"$WINE_HOME/display" &
    echo $! >"$WINE_HOME/xvfb.pid"
    until [[ -s $WINE_HOME/display ]]; do
        kill -0 $! || return 1
        sleep 0.05
    done
    export DISPLAY=:$(<"$WINE_HOME/display")
    setsid openbox --sm-disable &
    wineserver -p
    # Wine's desktop process starts with the first window, and would keep that program's output open.
    wine wineboot
}

stop_desktop() {
    local home
    [[ -d $WINEPREFIX ]] && { wineserver -k && wineserver -w; } 2>/dev/null
    desktop_is_running && kill "$(<"$WINE_HOME/xvfb.pid")"
    rm -f "$WINE_HOME/xvfb.pid" "$WINE_HOME/keep"
    for home in "$WINE_HOME"/desktops/*/; do
        [[ -d $home ]] && (WINE_HOME=${home%/} && export_wine_settings && stop_desktop)
    done
    return 0
}

# The last command to leave stops the desktop, unless `./dev start` asked to keep it.
leave_desktop() {
    if [[ ! -e $WINE_HOME/keep ]] && flock -xn 9; then stop_desktop || true; fi
}

# Makes Wine ready on the display that is set.
use_wine() {
    need_packages "${RUN_PACKAGES[@]}"
    mkdir -p "$WINE_HOME"
    export_wine_settings
    { flock 8 && make_prefix; } 8>"$WINE_HOME/setup.lock"
}

# Makes Wine ready on a private 1920x1080 display, which the commands of one checkout share.
use_private_desktop() {
    use_wine
    exec 9>"$WINE_HOME/users.lock"
    flock -s 9
    trap leave_desktop EXIT
    {
        flock 8
        desktop_is_running || start_desktop </dev/null >"$WINE_HOME/desktop.log" 2>&1 8>&- 9>&- ||
            fail "The display did not start: see $WINE_HOME/desktop.log"
    } 8>"$WINE_HOME/setup.lock"
    export DISPLAY=:$(<"$WINE_HOME/display")
}

# start_test_desktop HOME: makes a desktop of its own for the tests that need one, with its own prefix, display and
# server under HOME, and starts it unless it runs. It lives as long as the checkout's private desktop.
start_test_desktop() (
    WINE_HOME=$1
    mkdir -p "$WINE_HOME"
    export_wine_settings
    {
        flock 8
        make_prefix
        desktop_is_running || start_desktop </dev/null >"$WINE_HOME/desktop.log" 2>&1 8>&- 9>&- ||
            fail "A test desktop did not start: see $WINE_HOME/desktop.log"
    } 8>"$WINE_HOME/setup.lock"
)

# use_test_desktops COUNT: starts COUNT desktops for the tests side by side, and describes them for CTest in the file
# that the build names to it (desktops.json).
use_test_desktops() {
    local count=$1 number started=() ids=()
    for ((number = 1; number <= count; number++)); do
        start_test_desktop "$WINE_HOME/desktops/$number" &
        started+=($!)
        ids+=("{\"id\": \"$number\", \"slots\": 1}")
    done
    for number in "${started[@]}"; do
        wait "$number" || fail "the tests' desktops could not all be started"
    done
    local IFS=,
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktops": [%s]}]}\n' "${ids[*]}" >"$WINE_HOME/desktops.json"
}

# The machine that a Windows program or DLL is built for: 8664 or 014c; nothing for another file.
pe_machine() {
    local header
    # The PE header's offset is at 0x3c, and its machine field follows the four bytes of its signature.
    header=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ') && [[ -n $header ]] &&
        od -An -tx2 -j$((header + 4)) -N2 "$1" 2>/dev/null | tr -d ' '
}

# Refuses a program that this Wine can't run: the kernel here runs no 32-bit code.
refuse_32_bit() {
    local program=$1
    [[ -f $program ]] || return 0
    [[ $(pe_machine "$program" || true) != 014c ]] ||
        fail "$program is a 32-bit program, which can't run here: this Wine and kernel run 64-bit programs only"
}

# start_program [--boxes] PROGRAM [ARG...]: starts a Windows program, whose process is then $PROGRAM, and passes its
# output on. Wine's own reasons for failing to load the program or to make its windows are printed, and a crash is
# located in the module that holds it. With --boxes, each message box and dialog is reported with its title and text,
# and each note of a dialog's rich-edit control, for a display that nobody watches.
start_program() {
    local boxes= channels=err+winediag,err+module,trace+loaddll
    if [[ $1 == --boxes ]]; then
        boxes=--boxes channels+=,trace+msgbox,trace+dialog,trace+richedit,trace+win
        shift
    fi
    PROGRAM_OUTPUT=$(mktemp "$WINE_HOME/output.XXXXXX")
    : >"$PROGRAM_OUTPUT.out"
    # Wine's desktop process may inherit the program's output and keep it open, so that goes through files, whose
    # followers end with the program. A program in the background would read from /dev/null without the explicit
    # redirection.
    WINEDEBUG=$WINEDEBUG,$channels wine "$@" <&0 >"$PROGRAM_OUTPUT.out" 2>"$PROGRAM_OUTPUT" 9>&- &
    PROGRAM=$!
    # A program in the background ignores the terminal's interrupt.
    trap 'kill "$PROGRAM" 2>/dev/null; exit 130' INT TERM
    # What the program prints comes in the system's code page where it is not UTF-8, as Wine's own words do.
    tail -s 0.1 -n +1 -f --pid=$PROGRAM "$PROGRAM_OUTPUT.out" | /usr/bin/python3 -B "$ROOT/scripts/wine_output.py" &
    PROGRAM_PRINTER=$!
    tail -s 0.1 -n +1 -f --pid=$PROGRAM "$PROGRAM_OUTPUT" |
        /usr/bin/python3 -B "$ROOT/scripts/wine_output.py" $boxes --failed "$PROGRAM_OUTPUT.failed" "$1" >&2 &
    PROGRAM_FILTER=$!
}

# finish_program NAME: waits for the program that start_program started, and gives its exit code. A program that Wine
# could not load, or that could not make its windows, fails even where it exits with 0, and so does one whose output
# could not all be shown.
finish_program() {
    local status=0
    wait "$PROGRAM" || status=$?
    if ! wait "$PROGRAM_FILTER" || ! wait "$PROGRAM_PRINTER"; then
        echo "dev: not all that $1 printed could be shown: the output filter failed" >&2
        ((status)) || status=1
    fi
    if ((status == 0)) && [[ -s $PROGRAM_OUTPUT.failed ]]; then
        echo "dev: $1 could not start or make its windows" >&2
        status=1
    fi
    rm -f "$PROGRAM_OUTPUT" "$PROGRAM_OUTPUT.out" "$PROGRAM_OUTPUT.failed"
    return $status
}

# run_program [--boxes] PROGRAM [ARG...]: runs a Windows program, passing its output and exit code on.
run_program() {
    local name=$1
    [[ $1 != --boxes ]] || name=$2
    start_program "$@"
    finish_program "$name"
}
