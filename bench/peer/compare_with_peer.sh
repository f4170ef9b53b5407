#!/usr/bin/env bash
# Measures what our game costs a machine without a GPU, beside a peer game of the same kind:
# Debian's Chromium B.S.U. (another vertically scrolling shooter, drawn with OpenGL, which on
# Xvfb means Mesa's software rasteriser; our launcher draws with SDL's software renderer).
#
# Both play in real windows on an Xvfb display of their own (with openbox, so that each new
# window gets the focus), one after the other, each configuration twice:
#   - vorlenk, the default window and --window 480x800, with the JVM and with --no-java; a fresh
#     data folder each run, and an input script that leaves the menus for the first mission and
#     sweeps the plane left and right while its guns fire;
#   - chromium-bsu -w (its default window), a fresh $HOME each run; xdotool starts a new game
#     and holds fire while the ship moves left and right.
# The window of play is PEER_SECONDS (20) s that start once the battle is on, so loading and the
# menus are left out. For each run it reports:
#   - cpu s: utime + stime of the process (/proc/PID/stat) at the end of the window minus at its
#     start, and that as % of one core over the window's wall time (llvmpipe draws on several
#     threads, so the peer may go past 100 %);
#   - VmHWM (peak resident, /proc/PID/status) and PSS (/proc/PID/smaps_rollup) at the end;
#   - for vorlenk, the frames the game stepped per second over the window, from two marks its
#     script leaves in the log.
# The first run of each configuration leaves a picture of the whole display taken halfway
# through the window (xwd, netpbm), to look at that the game was really playing.
#
# Run from the source tree after a build (cmake --preset default && cmake --build --preset
# default); it is a manual benchmark, not part of `./dev test`:
#   bench/peer/compare_with_peer.sh [OUTPUT_FOLDER]
# Needs: Xvfb, openbox, xdotool (apt-get install xdotool), netpbm (xwdtopnm, pnmtopng), the
# chromium-bsu package (apt-get install chromium-bsu). PEER_SECONDS and PEER_RUNS change the
# window and the runs per configuration; VORLENK_LAUNCHER another launcher.
set -euo pipefail

source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
launcher=${VORLENK_LAUNCHER:-$source_root/build/bin/vorlenk}
peer=/usr/games/chromium-bsu
play_seconds=${PEER_SECONDS:-20}
runs=${PEER_RUNS:-2}
out=${1:-$(mktemp -d /tmp/vorlenk-peer.XXXXXX)}
mkdir -p "$out"
ticks_per_second=$(getconf CLK_TCK)

for tool in Xvfb openbox xdotool xwd xwdtopnm pnmtopng "$peer" "$launcher"; do
    if ! command -v "$tool" > /dev/null; then
        echo "compare_with_peer: $tool is missing (see the header of $0)" >&2
        exit 2
    fi
done

# Processes this script started, ended by their ids when it stops.
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2> /dev/null || true
    done
    wait 2> /dev/null || true
}
trap cleanup EXIT

# ----- the display -----

free_display() {
    local n
    for n in $(seq 91 199); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
            echo ":$n"
            return
        fi
    done
    echo "compare_with_peer: no free X display between :91 and :199" >&2
    exit 2
}

start_display() {
    DISPLAY=$(free_display)
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
    started+=($!)
    
    for _ in $(seq 100); do
        if xdotool getdisplaygeometry > /dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    openbox > "$out/openbox.log" 2>&1 &
    started+=($!)
    sleep 1
}

# ----- what a process has used -----

# utime + stime in clock ticks; the fields after the command name, which may hold spaces.
cpu_ticks() {
    local stat
    stat=$(< "/proc/$1/stat")
    stat=${stat##*) }
    read -r -a fields <<< "$stat"
    echo $((fields[11] + fields[12]))
}

now() { date +%s.%N; }

memory_kb() {
    local hwm pss
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$1/status")
    pss=$(awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup")
    echo "$hwm $pss"
}

picture_of_display() {
    xwd -root -silent | xwdtopnm 2> /dev/null | pnmtopng > "$1"
}

# Samples the window of play of process $1 and prints "cpu_s cpu_% hwm_kb pss_kb"; the picture
# $2 (none when empty) is taken halfway.
measure_window() {
    local pid=$1 picture=$2 ticks0 ticks1 time0 time1 half
    ticks0=$(cpu_ticks "$pid")
    time0=$(now)
    half=$(awk -v s="$play_seconds" 'BEGIN { print s / 2 }')
    sleep "$half"
    if [[ -n "$picture" ]]; then
        picture_of_display "$picture"
    fi
    sleep "$(awk -v a="$time0" -v b="$(now)" -v s="$play_seconds" 'BEGIN { print s - (b - a) }')"
    ticks1=$(cpu_ticks "$pid")
    time1=$(now)
    read -r hwm pss <<< "$(memory_kb "$pid")"
    awk -v t="$((ticks1 - ticks0))" -v hz="$ticks_per_second" -v a="$time0" -v b="$time1" \
        -v hwm="$hwm" -v pss="$pss" \
        'BEGIN { cpu = t / hz; printf "%.2f %.1f %d %d\n", cpu, 100 * cpu / (b - a), hwm, pss }'
}

stop_process() {
    kill "$1" 2> /dev/null || true
    wait "$1" 2> /dev/null || true
}

# ----- our game -----

fps=60
menu_frame=330     # the start screen has faded into the main menu
battle_frame=435   # the frame after the pre-start pop-up's start button
mark_lead=60       # the plane has flown in: the window of play starts at this mark

# The input script: main menu -> missions -> level 1 -> start, then every 2 s a tap on the
# super bomb and a sweep of the finger along a low line, which the plane follows 75 points above
# it while its guns fire. Two screenshots mark the window of play in the log; the script goes
# on well past the window, since a loaded machine may step fewer frames than the clock.
write_play_script() {
    local file=$1 marks=$2 start end beat frame x
    start=$((battle_frame + mark_lead))
    end=$((start + (play_seconds + 1) * fps))
    {
        echo "# the main menu's missions button, level 1 of the list, the pre-start's start"
        echo "$((menu_frame + 10)) tap 363 63"
        echo "$((menu_frame + 60)) tap 240 684"
        echo "$((battle_frame - 1)) tap 240 225"
        echo "# the battle"
        for ((beat = battle_frame + fps; beat < end + 20 * fps; beat += 2 * fps)); do
            echo "$((beat + 1)) tap 472 60"
            for ((frame = beat + 6; frame < beat + 2 * fps - 1; frame += 4)); do
                # x from 120 to 360 and back over 4 s
                local t=$(((frame - battle_frame) % 240))
                if ((t < 120)); then x=$((120 + 2 * t)); else x=$((360 - 2 * (t - 120))); fi
                if ((frame == beat + 6)); then echo "$frame down $x 110"; else echo "$frame move $x 110"; fi
            done
            echo "$((beat + 2 * fps - 1)) up $x 110"
        done
        echo "$start screenshot $marks/start.png"
        echo "$end screenshot $marks/end.png"
    } > "$file"
}

# The log line of a mark: "frame N, FILE: account".
wait_for_mark() {
    local log=$1 file=$2 seconds=$3 line
    for _ in $(seq $((seconds * 10))); do
        line=$(grep -F "$file:" "$log" || true)
        if [[ -n "$line" ]]; then
            echo "$line"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

run_ours() {
    local name=$1 run=$2
    shift 2
    local work="$out/$name-$run"
    rm -rf "$work"
    mkdir -p "$work/marks"
    write_play_script "$work/script.txt" "$work/marks"
    "$launcher" --data-dir "$work/data" --script "$work/script.txt" "$@" > "$work/log.txt" 2>&1 &
    local pid=$!
    started+=("$pid")
    local start_line end_line marked_at picture=""
    ((run == 1)) && picture="$out/$name.png"
    if ! start_line=$(wait_for_mark "$work/log.txt" "$work/marks/start.png" 120); then
        echo "$name run $run: the battle did not start (see $work/log.txt)" >&2
        stop_process "$pid"
        return 1
    fi
    marked_at=$(now)
    read -r cpu percent hwm pss <<< "$(measure_window "$pid" "$picture")"
    local rate="-" account
    if end_line=$(wait_for_mark "$work/log.txt" "$work/marks/end.png" 30); then
        rate=$(awk -v a="$marked_at" -v b="$(now)" -v f=$(((play_seconds + 1) * fps)) \
            'BEGIN { printf "%.1f", f / (b - a) }')
    fi
    account=${end_line:-$start_line}
    account=${account#*.png: }
    local renderer java=yes size
    size=$(xdotool getactivewindow getwindowgeometry 2> /dev/null | awk '/Geometry/ { print $2 }' || true)
    stop_process "$pid"
    renderer=$(grep -o 'window renderer [^(]*' "$work/log.txt" | head -1 || true)
    renderer=${renderer% }
    [[ " $* " == *" --no-java "* ]] && java=no
    printf "%-24s %3d %7s %6s %8s %8s %6s  window %s, %s; jvm %s; at the end: %s\n" "$name" \
        "$run" "$cpu" "$percent" "$((hwm / 1024))" "$((pss / 1024))" "$rate" "${size:-?}" \
        "${renderer:-no window}" "$java" \
        "${account:0:60}"
}

# ----- the peer -----

# Holds fire and moves the ship left and right until it is stopped.
drive_peer() {
    xdotool keydown space
    while true; do
        xdotool keydown Left
        sleep 0.3
        xdotool keyup Left keydown Right
        sleep 0.3
        xdotool keyup Right
    done
}

run_peer() {
    local name=$1 run=$2
    local work="$out/$name-$run"
    rm -rf "$work"
    mkdir -p "$work/home"
    HOME="$work/home" "$peer" -w > "$work/log.txt" 2>&1 &
    local pid=$!
    started+=("$pid")
    local shown=no
    for _ in $(seq 300); do
        if [[ "$(xdotool getactivewindow getwindowname 2> /dev/null || true)" == "Chromium B.S.U." ]]; then
            shown=yes
            break
        fi
        sleep 0.1
    done
    if [[ $shown == no ]]; then
        echo "$name run $run: no window (see $work/log.txt)" >&2
        stop_process "$pid"
        return 1
    fi
    sleep 3          # the menu has loaded
    xdotool key Return  # new game, the menu's first line
    sleep 3          # the level has loaded and the ship is in
    drive_peer > /dev/null 2>&1 &
    local driver=$!
    started+=("$driver")
    local picture=""
    ((run == 1)) && picture="$out/$name.png"
    read -r cpu percent hwm pss <<< "$(measure_window "$pid" "$picture")"
    stop_process "$driver"
    xdotool keyup space Left Right 2> /dev/null || true
    local gl size
    gl=$(grep -o '/[^ ]*swrast_dri[^ ]*\|/[^ ]*[a-z0-9]*_dri\.so' "/proc/$pid/maps" | sort -u | head -1 || true)
    size=$(xdotool getactivewindow getwindowgeometry 2> /dev/null | awk '/Geometry/ { print $2 }' || true)
    stop_process "$pid"
    printf "%-24s %3d %7s %6s %8s %8s %6s  window %s; GL %s\n" "$name" "$run" "$cpu" "$percent" \
        "$((hwm / 1024))" "$((pss / 1024))" "-" "${size:-?}" "$(basename "${gl:-none}")"
}

# ----- the runs -----

start_display
echo "display $DISPLAY; $play_seconds s of play per run; results in $out"
echo "before: $(uptime)"
printf "%-24s %3s %7s %6s %8s %8s %6s  %s\n" "game" "run" "cpu s" "cpu %" "HWM MB" "PSS MB" \
    "fps" "notes"
for run in $(seq "$runs"); do
    run_ours vorlenk-default "$run"
    run_ours vorlenk-480x800 "$run" --window 480x800
    run_ours vorlenk-default-nojava "$run" --no-java
    run_ours vorlenk-480x800-nojava "$run" --window 480x800 --no-java
    run_peer chromium-bsu "$run"
done
echo "after: $(uptime)"
echo "pictures halfway through the first runs: $out/*.png"
