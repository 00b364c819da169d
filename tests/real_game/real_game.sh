#!/usr/bin/env bash
# Plays the real program in a virtual display of its own, with a real mouse, as a player would.
#
# Usage: real_game.sh PROGRAM CHECK [COUNT]
#   first-plant  a new player taps through the intro and the tutorial's welcome, builds a plant and closes the
#                window; the plant is in save.json
#   desktop      the options, no display, a second copy on one data folder, resizing, full screen, a low screen,
#                SIGTERM and closing the window
#   kills        kills the game COUNT times (5 unless given) while it saves; it always starts again on its last or
#                next-to-last save
#   broken-design  a German player whose design file is cut short, names a profile it does not hold, places a
#                station outside its level, or holds an upgrade twice reads why in German and quits; each time the
#                game ends with 1 and says the same on the terminal (needs root, for a private mount over the file)
#   unreadable-save  the disk will not give up save.json for a while: the game says so instead of starting a new
#                game, and once the disk reads again a tap on the message brings back the player's own station
#   unreadable-files  the disk will not give up the preferences, the store's sales or the reminders, each in turn:
#                for a whole run, which leaves the file as it was and sets nothing aside, and then for one read,
#                after which the game plays on what the file holds: the player's preferences, and the sale granted once
#   at-rest      prints what a returning player's machine pays while the game rests on the map: the cores of the whole
#                process (zoomed out, zoomed in, the build panel open; at 540 x 960 and at 1080 x 1920), the frames
#                that had time to spare, the pictures read from disk in a minute and the memory after COUNT minutes
#                (1 unless given) against after one; CORVANTA_LATE_SAVE names another save to rest on
#   start-up     prints how long a returning player who skips the video waits for the map to be uncovered (the median
#                of COUNT runs, 5 unless given)
#   ascension    kills the game at each write of save.json that an ascension makes in turn, up to the next level's
#                start; each time it starts again wholly before the ascension or wholly after it
#   amount-edge  a player whose money stands at the edge of what a file can hold sells energy and closes the window,
#                and starts again: the game goes on from that save, with premium, and starts no new game
#   purchase-kills  a purchase waits in the store as a returning player starts; the game is killed before its first
#                rename, then its second and so on, until one run confirms the purchase before it dies; after each
#                death the next start ends with the 40 tools granted once, recorded in save.json, told to the
#                attribution once, and gone from purchases.json
#   sale-without-id  the store's file holds a sale with an empty transaction id: it is refused with a logged reason
#                and confirmed, so no tools are granted, in this run or the next
#   pipe-files   named pipes stand where the analytics files would be: the game plays without waiting on them, and
#                ends at SIGTERM
#   refused-save  save.json is a folder, then a file longer than 64 MiB: each is set aside as save.json.bad, as it is,
#                and a new game is played and saved in its place
#   bursts       a returning player's bursts of three quick clicks buy one research, close the panel without opening
#                what lies under its X, and never reset the game, which three deliberate taps still do
#
# Each check makes its own data folder and display, waits on what the game logs and shows, and ends everything it
# starts. CORVANTA_TEST_DISPLAYS="FIRST LAST" chooses the display numbers it may use (100 to 199 unless set), and
# CORVANTA_TEST_SHOTS names a folder to keep the screenshots of the window's sizes in.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
(($# >= 2)) || { sed -n '2,44p' "${BASH_SOURCE[0]}" >&2; exit 2; }
program=$(realpath "$1")
check=$2
count=${3:-5}
rest_minutes=${3:-1}
closer=$(dirname "$program")/corvanta-close-window
killer=$(dirname "$program")/corvanta-kill-at-rename.so
failing_disk=$(dirname "$program")/corvanta-failing-disk.so

# Leaks are the in-process tests' business: the system's graphics and bus libraries keep a few to the end.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

work=$(mktemp -d "${TMPDIR:-/tmp}/corvanta-real.XXXXXX")
data=$work/data
folder=$data/corvanta
log=$folder/corvanta.log
display_pid=
game_pid=
window=
game_env=() # more of the environment for the next start_game

# --- Housekeeping -------------------------------------------------------------------------------------------------

stop() { # PID [SIGNAL]: ends a process that this script started, and waits for it
    [[ -n $1 ]] && kill -0 "$1" 2>/dev/null || return 0
    kill "-${2:-KILL}" "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

finish() {
    local status=$?
    stop "$game_pid"
    stop "$display_pid" TERM # so that it takes its lock file away
    if ((status == 0)); then
        rm -rf "$work"
    else
        echo "The data folder, the game's output and any screenshot are kept in $work" >&2
    fi
}
trap finish EXIT
trap 'exit 143' TERM INT HUP

fail() {
    echo "FAILED ($check): $*" >&2
    if [[ -n $window ]] && kill -0 "$game_pid" 2>/dev/null; then
        import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null &&
            echo "The screen at the failure: $work/failure.png" >&2
    fi
    if [[ -f $log ]]; then
        echo "The end of the game's log:" >&2
        tail -n 15 "$log" | cut -c1-200 >&2
    fi
    [[ -s $work/stderr ]] && { echo "The game's own errors:" >&2; tail -n 15 "$work/stderr" >&2; }
    exit 1
}

# wait_until SECONDS DESCRIPTION COMMAND...: polls until the command succeeds, or fails the check
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what did not happen within $seconds s"
        [[ -z $game_pid ]] || kill -0 "$game_pid" 2>/dev/null || [[ $what == *ended* ]] ||
            fail "the game ended while waiting until $what"
        sleep 0.05
    done
}

logged() { [[ -f $log ]] && grep -qF -- "$1" "$log"; }
has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# --- The display --------------------------------------------------------------------------------------------------

start_display() { # [SIZE]: 1280x1024 unless given
    local size=${1:-1280x1024} first last
    read -r first last <<<"${CORVANTA_TEST_DISPLAYS:-100 199}"
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "Xvfb and xdotool are needed (scripts/test installs them)"
    local number
    for ((number = first; number <= last; ++number)); do
        # A lock whose process has gone is no obstacle: the server removes it.
        [[ -e /tmp/.X$number-lock ]] && kill -0 "$(tr -d ' ' <"/tmp/.X$number-lock")" 2>/dev/null && continue
        # The server writes its number once it is ready; one that finds the number taken ends without a word.
        : >"$work/display"
        Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 3>"$work/display" \
            >"$work/xvfb.log" 2>&1 &
        display_pid=$!
        local tries
        for ((tries = 0; tries < 300; ++tries)); do
            kill -0 "$display_pid" 2>/dev/null || break
            if [[ -s $work/display ]]; then
                export DISPLAY=:$number
                return 0
            fi
            sleep 0.05
        done
        stop "$display_pid" TERM # another one took this number first, or it is too slow: try the next
    done
    fail "no free display between :$first and :$last"
}

# --- The game -----------------------------------------------------------------------------------------------------

# start_game [OPTION...]: starts the game on the data folder, from a working directory of its own
start_game() {
    window=
    rm -f "$log" # what the last run logged must not pass for this one's
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec env XDG_DATA_HOME="$data" "${game_env[@]}" "$program" "$@" >"$work/stdout" \
        2>"$work/stderr") &
    game_pid=$!
}

# The window that is shown. (SDL may replace the first one it makes when it chooses how to draw.) It gets the keyboard,
# as a window that a player opens does: the virtual display has no window manager to give it.
find_window() {
    window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Corvanta$' 2>/dev/null | head -n 1) &&
        [[ -n $window ]] && xdotool getwindowgeometry "$window" >/dev/null 2>&1 &&
        { xdotool windowfocus "$window" 2>/dev/null || true; }
}

await_window() { wait_until 30 "the window opened" find_window; }

# end_game: waits for the game to end by itself and returns its status
end_game() {
    wait_until 30 "the game ended" has_ended
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    window=
    return "$status"
}

expect_clean_end() { # HOW [EXPECTED-ERROR]: the errors that contain the text of EXPECTED-ERROR are forgiven
    local status=0 errors
    end_game || status=$?
    ((status == 0)) || fail "after $1 the game exited with $status"
    grep -qE 'runtime error|Sanitizer' "$work/stderr" && fail "after $1 a sanitizer spoke"
    logged "Application quit" || fail "after $1 the game did not say goodbye in its log"
    errors=$(grep -F ' Error: ' "$log" | { if (($# > 1)); then grep -vF -- "$2"; else cat; fi } || true)
    [[ -z $errors ]] || fail "the game logged an error before $1: $errors"
    # Only warnings and errors reach the terminal; the sound library's complaints about a missing card are its own.
    [[ ! -s $work/stdout ]] || fail "the game wrote to its standard output: $(head -c 300 "$work/stdout")"
    ! grep -vE '^(Warning|Error): |^ALSA lib ' "$work/stderr" || fail "the game wrote more than warnings to the terminal"
}

kill_game() {
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    window=
}

# The portrait picture inside the window: its left and top edge and its scale, in window pixels.
picture() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || fail "the window $window has gone"
    eval "$geometry"
    awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 1080 < h / 1920 ? w / 1080 : h / 1920;
        printf "%.3f %.3f %.5f\n", (w - 1080 * s) / 2, (h - 1920 * s) / 2, s }'
}

# tap_x X, tap_y Y: the window's pixel at a place on the 1080 x 1920 canvas, measured from its top left
tap_x() { picture | awk -v v="$1" '{ printf "%d", $1 + v * $3 }'; }
tap_y() { picture | awk -v v="$1" '{ printf "%d", $2 + v * $3 }'; }

tap() { xdotool mousemove --window "$window" "$(tap_x "$1")" "$(tap_y "$2")" click 1; } # X Y

# tap_until SECONDS DESCRIPTION X Y COMMAND...: taps there until the command succeeds. Like a player it gives each tap
# a while to work before it taps again, since a second tap on some buttons undoes the first.
tap_until() {
    local seconds=$1 what=$2 x=$3 y=$4
    shift 4
    local deadline=$((SECONDS + seconds)) patience
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what did not happen within $seconds s of tapping at ($x, $y)"
        tap "$x" "$y"
        for ((patience = 0; patience < 40; ++patience)); do
            "$@" && return 0
            sleep 0.05
        done
    done
}

# shows X Y R G B: whether the screen shows about that colour at that place on the canvas
shows() {
    local x y
    x=$(tap_x "$1")
    y=$(tap_y "$2")
    # The colour comes as a line such as "0,0: (76,207,95)  #4CCF5F  srgb(76,207,95)".
    import -window "$window" -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | sed -n 's/^0,0: *(\([0-9,]*\)).*/\1/p' |
        awk -v r="$3" -v g="$4" -v b="$5" -F, '{ found = ($1 - r) ^ 2 + ($2 - g) ^ 2 + ($3 - b) ^ 2 < 60 ^ 2 }
            END { exit !found }'
}

save_has() { [[ -f $folder/save.json ]] && jq -e "$1" "$folder/save.json" >/dev/null 2>&1; }

# A returning player's save, last played now, so that no long absence is replayed.
write_returning_save() { write_save_of returning-player.json; }

write_save_of() { # FIXTURE: one beside this script, or a file given by its whole path
    mkdir -p "$folder"
    local now file=$1
    [[ $file == /* ]] || file=$here/$file
    now=$(date +%s)
    jq -c ".economic.lastTick = ($now + 62135596800) * 10000000" "$file" >"$folder/save.json"
}

# --- The checks ---------------------------------------------------------------------------------------------------

# Places on the canvas of the 540 x 960 window, as a player finds them.
LETS_GO=(860 1584)      # the tutorial's welcome: "Let's go!"
LETS_GO_GREEN=(740 1552 75 205 95) # a place on that button beside its text, and its colour
BUILD=(146 1816)        # the bottom bar's Build
BUY_FIRST=(862 606)     # the build panel's first plant
BUY_GREEN=(960 576 75 206 95) # a place on that plant's button beside its price, and its colour
FREE_CELL=(540 960)     # the cell that the tutorial points at
APPROVE=(902 1596)      # the marker bar's tick
MIDDLE=(540 960)
SELL=(684 196)          # the energy bar's Sell
MENU=(1000 74)        # the top bar's menu
ASCEND=(857 1361)     # the menu's Ascend
QUIT=(540 1290)         # the error message's button

check_first_plant() {
    start_display
    start_game
    await_window
    wait_until 30 "the intro started" logged "Intro.Play()"
    tap_until 20 "the intro was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was entered" logged "MapState OnEnter"

    wait_until 30 "the tutorial welcomed the player" shows "${LETS_GO_GREEN[@]}"
    tap_until 20 "the welcome was closed" "${LETS_GO[@]}" logged "tutorial step-100"
    tap_until 20 "the build panel opened" "${BUILD[@]}" logged "BusBuildingState OnEnter"
    wait_until 20 "the build panel showed its first plant" shows "${BUY_GREEN[@]}"
    tap_until 20 "the plant was chosen" "${BUY_FIRST[@]}" logged "MapDrawState OnEnter"
    sleep 1.5 # the camera glides to the cell that the tutorial points at
    tap "${FREE_CELL[@]}"
    tap_until 20 "the plant was built" "${APPROVE[@]}" logged "MapDrawState OnExit"

    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "closing the window"
    save_has '[.map.buildings[] | select(.buildingId == "Energy1") | .l[]] | length == 1' ||
        fail "save.json holds no plant: $(head -c 600 "$folder/save.json" 2>/dev/null)"
    echo "A new player built a plant and closed the window; save.json has it"
}

expect_output() { # DESCRIPTION EXPECTED-STATUS PATTERN OPTION...: runs the game to its end and looks at what it said
    local what=$1 expected=$2 pattern=$3
    shift 3
    local status=0
    "$program" "$@" >"$work/said" 2>&1 </dev/null || status=$?
    ((status == expected)) || fail "$what: exit status $status, not $expected; it said: $(cat "$work/said")"
    grep -qE -- "$pattern" "$work/said" || fail "$what: it said \"$(cat "$work/said")\", not /$pattern/"
}

check_options() {
    expect_output "--version" 0 '^Corvanta [0-9]+\.[0-9]+\.[0-9]+$' --version
    expect_output "--help" 0 '^Usage: corvanta' --help
    expect_output "an unknown option" 2 'unknown option.*--help' --frobnicate
}

check_no_display() {
    local status=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$data" "$program" >"$work/said" 2>&1) || status=$?
    ((status != 0)) || fail "without a display the game exited with 0"
    [[ $(grep -vc '^ALSA lib' "$work/said") == 1 ]] || fail "without a display it said more than one line: $(cat "$work/said")"
    grep -q 'display' "$work/said" || fail "without a display it did not say why: $(cat "$work/said")"
}

check_second_copy() {
    local status=0
    XDG_DATA_HOME="$data" "$program" >"$work/said" 2>&1 </dev/null || status=$?
    ((status != 0)) || fail "a second copy on the same data folder exited with 0"
    grep -q "already running on $folder" "$work/said" || fail "a second copy said: $(cat "$work/said")"
    kill -0 "$game_pid" 2>/dev/null || fail "the first copy ended when the second started"
}

# SIGTERM the moment the game has made its data folder, long before its window is there.
check_early_sigterm() {
    rm -rf "$folder"
    start_game
    local deadline=$((SECONDS + 30))
    until [[ -d $folder ]]; do
        ((SECONDS < deadline)) && ! has_ended || fail "the game made no data folder"
        sleep 0.001
    done
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM as it started"
}

# expect_portrait NAME WIDTH HEIGHT: resizes the window and looks at where the picture lies
expect_portrait() {
    local name=$1 width=$2 height=$3
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
    wait_until 10 "the window became $width x $height" window_is "$width" "$height"
    expect_fitting_portrait "$name"
}

# expect_fitting_portrait NAME: the picture is a centred portrait in the window as large as it really is
expect_fitting_portrait() {
    local name=$1 width height geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || fail "the window $window has gone"
    eval "$geometry"
    width=$WIDTH height=$HEIGHT
    sleep 0.5 # two frames at the least
    import -window "$window" "$work/$name.png" || fail "no screenshot of the $name window"
    [[ -z ${CORVANTA_TEST_SHOTS:-} ]] || cp "$work/$name.png" "$CORVANTA_TEST_SHOTS/"
    # The picture is what is not black; the bars beside or above it are.
    local box
    box=$(convert "$work/$name.png" -fuzz 3% -trim -format '%w %h %X %Y' info: | tr -d '+')
    local w h x y
    read -r w h x y <<<"$box"
    awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v W="$width" -v H="$height" 'BEGIN {
        s = W / 1080 < H / 1920 ? W / 1080 : H / 1920; pw = 1080 * s; ph = 1920 * s;
        ok = w <= pw + 2 && h <= ph + 2 && w >= pw * 0.9 && h >= ph * 0.9;
        ok = ok && (x + w / 2 - W / 2) ^ 2 < 16 && (y + h / 2 - H / 2) ^ 2 < 16;
        exit !ok }' || fail "in a $width x $height window the picture is ${w}x$h at ($x, $y), not a centred portrait"
}

window_is() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || fail "the window $window has gone"
    eval "$geometry"
    ((WIDTH == $1 && HEIGHT == $2))
}

check_desktop() {
    check_options
    check_no_display

    start_display
    check_early_sigterm
    write_returning_save
    start_game
    await_window
    check_second_copy
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    window_is 540 960 || fail "the window opened at $WIDTH x $HEIGHT, not 540 x 960"

    expect_portrait tall 540 960
    expect_portrait wide 1200 700
    expect_portrait narrow 400 900
    # Full screen, as a window manager makes it: the display's size. (Xvfb has no window manager to ask.)
    expect_portrait full $(xdotool getdisplaygeometry)

    # F asks for full screen, which nothing here grants: the window keeps its size, and so must the picture. F again
    # asks for the window back.
    expect_portrait before-f 540 960
    for press in 1 2; do
        xdotool key --window "$window" f
        sleep 1
        expect_fitting_portrait "f-pressed-$press"
    done

    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM"

    # On a low screen the window opens as tall as fits, title bar and all, and still in portrait.
    stop "$display_pid" TERM
    start_display 1024x600
    start_game
    await_window
    window_is 310 552 || fail "on a 1024 x 600 screen the window opened at $WIDTH x $HEIGHT, not 310 x 552"
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "closing the window"
    echo "The options, no display, a second copy, resizing, full screen, a low screen, SIGTERM and closing behave"
}

OK=(540 1290)                     # the error message's OK
ERROR_RED=(360 562 237 78 92)     # a place on the error message's title plate beside its text, and its colour

reads_refused() { if [[ -f $log ]]; then grep -c 'save.json cannot be read from the disk' "$log" || true; else echo 0; fi; }

check_unreadable_save() {
    [[ -f $failing_disk ]] || fail "$failing_disk is not built"
    start_display
    write_returning_save
    cp "$folder/save.json" "$work/players-save.json"
    : >"$work/disk-fails"
    # Loaded ahead of the sanitizers' runtime, which would rather come first.
    LD_PRELOAD=$failing_disk CORVANTA_FAILING_DISK_FILE=save.json CORVANTA_FAILING_DISK_WHILE=$work/disk-fails \
        ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 start_game
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the save was asked for" eval '(($(reads_refused) > 0))'
    wait_until 10 "the error message was shown" shows "${ERROR_RED[@]}"
    import -window "$window" "$work/told.png" || fail "no screenshot of the message"
    [[ -z ${CORVANTA_TEST_SHOTS:-} ]] || cp "$work/told.png" "$CORVANTA_TEST_SHOTS/unreadable-save.png"
    logged "MapState OnEnter" && fail "the map was entered with no save read"

    # The disk still fails: the message comes again, and nothing has been written.
    local refused
    refused=$(reads_refused)
    tap "${OK[@]}"
    wait_until 10 "the save was read again" eval '(($(reads_refused) > refused))'
    cmp -s "$folder/save.json" "$work/players-save.json" || fail "save.json changed while the disk failed"

    rm "$work/disk-fails"
    tap_until 20 "the map was entered" "${OK[@]}" logged "MapState OnEnter"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "closing the window" "cannot be read from the disk"
    save_has '.tutorial.stage == 999 and ([.map.buildings[] | select(.buildingId == "Energy1") | .l[].p] ==
        [{"x": 19, "y": 20}])' || fail "save.json is not the player's game: $(head -c 600 "$folder/save.json")"
    local aside=("$folder"/save.json.bad*)
    [[ ! -e ${aside[0]} ]] || fail "the player's game was set aside as ${aside[*]}"
    echo "A save that the disk would not give up was asked for again, not played over, and loaded once it read"
}

# What a returning player keeps beside the save: preferences that no default has, the sale that waits in the store,
# and a reminder.
PREFERENCES='{"DEVICE_ID":"0123456789abcdef0123456789abcdef","FIRST_LAUNCH":0,"PP_STATION_PRICES":"B_low",
    "SOUND_MUTE":1,"lang":"de"}'
PREFERENCES_KEPT='.DEVICE_ID == "0123456789abcdef0123456789abcdef" and .FIRST_LAUNCH == 0
    and .PP_STATION_PRICES == "B_low" and .SOUND_MUTE == 1 and .lang == "de"'
REMINDERS='[{"channelId":"corvanta","title":"Corvanta","text":"Come back","fireTime":662000000000000000,"largeIcon":""}]'

write_kept_files() {
    write_returning_save
    jq -c . <<<"$PREFERENCES" >"$folder/preferences.json"
    printf '[{"id":"%s","productId":"tools_40"}]' "$SOLD" >"$folder/purchases.json"
    printf '%s' "$REMINDERS" >"$folder/notifications.json"
    mkdir -p "$work/kept"
    cp "$folder"/*.json "$work/kept/"
}

# play_failing_disk FILE [TIMES]: a run from the start to the uncovered map and the closed window, with the disk
# failing every read of FILE, or only the first TIMES of them
play_failing_disk() {
    : >"$work/disk-fails"
    game_env=(LD_PRELOAD="$failing_disk" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
        CORVANTA_FAILING_DISK_FILE="$1" CORVANTA_FAILING_DISK_WHILE="$work/disk-fails")
    (($# < 2)) || game_env+=(CORVANTA_FAILING_DISK_TIMES="$2")
    start_game
    game_env=()
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    [[ $1 != purchases.json || $# -lt 2 ]] || wait_until 20 "the sale was granted" sold_is_confirmed
    sleep 1 # time for the ticks that would grant it a second time
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "closing the window with $1 failing" "$1 cannot be read from the disk"
    rm -f "$work/disk-fails"
    local aside=("$folder"/*.bad*)
    [[ ! -e ${aside[0]} ]] || fail "with $1 failing, ${aside[*]} was set aside"
}

check_unreadable_files() {
    [[ -f $failing_disk ]] || fail "$failing_disk is not built"
    start_display
    local file
    for file in preferences.json purchases.json notifications.json; do
        rm -rf "$folder"
        write_kept_files
        play_failing_disk "$file"
        logged "$file cannot be read from the disk" || fail "the game did not say that $file could not be read"
        cmp -s "$folder/$file" "$work/kept/$file" || fail "$file was written over: $(head -c 300 "$folder/$file")"
        [[ $file != purchases.json ]] || save_has '.inventory.tools[0].count == 6' ||
            fail "the sale was granted from a file that could not be read"

        play_failing_disk "$file" 1
        case $file in
        preferences.json)
            logged "stationsPricesGroup: B_low" || fail "the game did not play in the player's group of prices"
            jq -e "$PREFERENCES_KEPT" "$folder/preferences.json" >/dev/null ||
                fail "the preferences are not the player's: $(cat "$folder/preferences.json")"
            ;;
        purchases.json)
            save_has ".inventory.tools[0].count == $SOLD_TOOLS and .purchases.granted == [\"$SOLD\"]" ||
                fail "save.json holds $(jq -c '[.inventory.tools, .purchases]' "$folder/save.json")"
            [[ $(sold_attributions) == 1 ]] || fail "the sale was told to the attribution $(sold_attributions) times"
            ;;
        esac
    done
    echo "The preferences, the store's sales and the reminders were left as they were by a run that could not read"
    echo "them, and read after one failed read: the player's preferences were kept and the sale granted once"
}

# The saves that the last run logged, one a line, after the one that it read at the start.
logged_saves() {
    sed -n -e 's/^[0-9-]* [0-9:]* File .*save\.json content: //p' -e 's/^[0-9-]* [0-9:]* Save: //p' "$log"
}

saves_begun() { if [[ -f $log ]]; then grep -c ' Saving at: ' "$log" || true; else echo 0; fi; }

check_kills() {
    start_display
    write_returning_save
    local kills=0 unsaved=0 last=0 before_last=0 tapper
    while ((kills < count)); do
        # The game saves as it enters the map and at each sale of energy; the first tap skips the video. A kill
        # falls a few milliseconds after one of those saves has begun, and so while it writes, syncs or renames; now
        # and then it falls between saves.
        start_game
        await_window
        xdotool mousemove --window "$window" "$(tap_x "${SELL[0]}")" "$(tap_y "${SELL[1]}")" \
            click --repeat 100 --delay 100 1 >/dev/null 2>&1 &
        tapper=$!
        local target=$((1 + RANDOM % 4)) deadline=$((SECONDS + 60))
        until (($(saves_begun) >= target)); do
            ((SECONDS < deadline)) || fail "kill $((kills + 1)): the game did not save $target times within 60 s"
            has_ended && fail "kill $((kills + 1)): the game ended by itself"
            sleep 0.001
        done
        ((RANDOM % 5)) && sleep "0.00$((RANDOM % 4))" || sleep "0.$((RANDOM % 10))"
        kill_game
        stop "$tapper"
        ((++kills))

        ! grep -F ' Error: ' "$log" || fail "kill $kills: the game logged an error on its way to being killed"
        mapfile -t saves < <(logged_saves)
        ((${#saves[@]} >= 1)) || fail "kill $kills: the log shows no save read at the start"
        local file
        file=$(cat "$folder/save.json") || fail "kill $kills: save.json is gone"
        if [[ $file == "${saves[-1]}" ]]; then
            if ((${#saves[@]} > 1)); then ((++last)); else ((++unsaved)); fi
        elif ((${#saves[@]} > 1)) && [[ $file == "${saves[-2]}" ]]; then
            ((++before_last))
        else
            cp "$folder/save.json" "$work/save-after-kill-$kills.json"
            fail "kill $kills: save.json is neither the last save nor the one before it"
        fi
        ! ls "$folder" | grep -q '\.bad' || fail "kill $kills: a file was set aside as unreadable: $(ls "$folder")"
    done
    # The last start must find everything good, too.
    start_game
    wait_until 60 "the map was entered after the last kill" logged "MapState OnEnter"
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM after the kills"
    echo "Killed $kills times: $last on the last save, $before_last on the one before it, $unsaved before any save"
}

check_amount_edge() {
    start_display
    write_save_of ../soak/fixtures/save_amount_edge.json
    cp "$folder/save.json" "$work/players-save.json"
    start_game
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    local saves
    saves=$(saves_begun)
    tap_until 20 "the energy was sold" "${SELL[@]}" eval '(($(saves_begun) > saves))'
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "selling energy" "Changed the save's economic.money from 5000e999999 to 1000e999999"
    cmp -s "$folder/save.json.bad" "$work/players-save.json" || fail "no copy of the save as it was was kept"
    save_has '.economic.money == {"m": 1000, "o": 999999} and .economic.premiumLevel == 3' ||
        fail "the sale did not leave the money at the edge: $(head -c 600 "$folder/save.json")"

    start_game
    await_window
    tap_until 20 "the video was skipped again" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered again" logged "Loading curtain closed"
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "starting again"
    save_has '.economic.money == {"m": 1000, "o": 999999} and .economic.premiumLevel == 3 and .tutorial.stage == 999
        and ([.map.buildings[] | select(.buildingId == "Energy1") | .l[].p] == [{"x": 19, "y": 20}])' ||
        fail "the second start did not go on from the player's game: $(head -c 600 "$folder/save.json")"
    echo "Money at the edge of what a file holds was sold into, written and read back, and the game went on"
}

# ascension-player.json has every research, a plant, station 1 bought with money and station 2 from the store, premium,
# 41 tools and the second skin. Wholly before the ascension, all of that is there; wholly after it, the next level
# starts with money 10, nothing built or researched, the paid stations, premium, the tools and the skin.
WHOLLY_BEFORE='.map.id == 0 and (.map.researches | length) > 20 and (.map.buildings | length) == 1
    and ([.map.stations[].id] | sort) == [0, 1, 2]'
WHOLLY_AFTER='.map.id == 1 and .map.researches == [] and .map.buildings == [] and .map.upgrades == []
    and ([.map.stations[].id] | sort) == [0, 2] and .economic.money.m == 10 and .economic.money.o == 0'
KEPT='.economic.premiumLevel == 1 and .inventory.tools[0].count == 41 and .inventory.skins == [1]'

saves_counted() { if [[ -f $work/counted ]]; then wc -l <"$work/counted"; else echo 0; fi; }
map_entries() { if [[ -f $log ]]; then grep -c ' MapState OnEnter' "$log" || true; else echo 0; fi; }

# play_to_ascension [KILL-AT]: from the prepared save to the menu's Ascend, which it taps once. The game is preloaded
# with the killer, which counts the renames onto save.json and, if told, kills the game in place of one of them.
play_to_ascension() {
    rm -rf "$folder" "$work/counted"
    write_save_of ascension-player.json
    game_env=(LD_PRELOAD="$killer" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" CORVANTA_KILL_FILE=save.json
        CORVANTA_KILL_AT="${1:-0}" CORVANTA_KILL_COUNTED="$work/counted")
    start_game
    game_env=()
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    tap_until 20 "the menu opened" "${MENU[@]}" logged "MenuState OnEnter"
    saves_before_ascending=$(saves_counted)
    tap_until 20 "the ascension began" "${ASCEND[@]}" ascension_began
}

# A kill in its first write comes before the loading screen.
ascension_began() { has_ended || logged "AscensionLoadingState OnEnter"; }

check_ascension() {
    [[ -f $killer ]] || fail "$killer is missing (it is built with the tests)"
    start_display
    # First the ascension is played to its end, counting the writes that bring the disk to the next level.
    play_to_ascension
    local before=$saves_before_ascending
    wait_until 30 "the next level was entered" eval '(($(map_entries) == 2))'
    wait_until 30 "the next level was uncovered" eval '(($(grep -c "Loading curtain closed" "$log") == 2))'
    local after
    after=$(saves_counted)
    ((after > before)) || fail "the ascension wrote nothing"
    # A kill after the last of them finds this.
    save_has "($WHOLLY_AFTER) and $KEPT" || fail "on the next level save.json is not its start: \
$(head -c 600 "$folder/save.json")"
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "an ascension"

    local kill moment counts=()
    for ((kill = before + 1; kill <= after; ++kill)); do
        play_to_ascension "$kill"
        ((saves_before_ascending == before)) ||
            fail "this time the game wrote save.json $saves_before_ascending times before the ascension, not $before"
        wait_until 30 "the game was killed at write $kill" has_ended
        local status=0
        wait "$game_pid" 2>/dev/null || status=$?
        game_pid=
        ((status == 137)) || fail "killed at write $kill of save.json, the game ended with $status"
        ! grep -F ' Error: ' "$log" || fail "killed at write $kill, the game logged an error on its way to being killed"

        start_game
        await_window
        tap_until 20 "the video was skipped after the kill" "${MIDDLE[@]}" logged "Video playback completed"
        wait_until 60 "the map was uncovered after the kill" logged "Loading curtain closed"
        kill -TERM "$game_pid"
        wait_until 30 "the game ended after SIGTERM" has_ended
        if save_has "($WHOLLY_BEFORE) and $KEPT"; then
            moment=before
        elif save_has "($WHOLLY_AFTER) and $KEPT"; then
            moment=after
        else
            cp "$folder/save.json" "$work/save-after-kill-at-$kill.json"
            fail "killed at write $kill of save.json and started again, the game is neither wholly before the \
ascension nor wholly after it: $(head -c 600 "$folder/save.json")"
        fi
        expect_clean_end "SIGTERM after the kill at write $kill"
        counts+=("at write $kill $moment it")
    done
    echo "An ascension wrote save.json $((after - before)) time(s) up to the next level; killed $(IFS=,; echo \
        "${counts[*]}" | sed 's/,/, /g'), and after its last write save.json is the next level's start"
}

# Seconds from the start until a returning player, who skips the video with a tap at once, is on the map, and until
# the loading curtain has closed over it, which it does with a pause of its own.
check_start_up() {
    start_display
    local run entered=() uncovered=()
    for ((run = 0; run < count; ++run)); do
        rm -rf "$folder"
        write_returning_save
        local start
        start=$(date +%s.%N)
        start_game
        wait_until 30 "the window opened" find_window
        until logged "MapState OnEnter"; do
            logged "LoadingWindow::Input.anyKeyDown" || tap "${MIDDLE[@]}"
            has_ended && fail "the game ended before the map"
            since "$start" 30 && fail "no map within 30 s"
            sleep 0.002
        done
        entered+=("$(since "$start")")
        until logged "Loading curtain closed"; do
            since "$start" 30 && fail "the loading curtain stayed for 30 s"
            sleep 0.002
        done
        uncovered+=("$(since "$start")")
        kill -TERM "$game_pid"
        expect_clean_end "SIGTERM"
    done
    print_median "Start to the map, the video skipped" 3 "${entered[@]}"
    print_median "Start to the map uncovered by the loading curtain" 3 "${uncovered[@]}"
}

# --- At rest ------------------------------------------------------------------------------------------------------

ticks_of() { awk '{ print $14 + $15 }' "/proc/$1/stat"; } # PID: the CPU time of the whole process, in clock ticks

# cores_over SECONDS: the cores that the game used meanwhile, and the frames that slept for their time to come
cores_over() {
    local before after hz trace=$work/sleeps
    hz=$(getconf CLK_TCK)
    # The frame's pacing is the main thread's only sleep; a frame that is late sleeps not at all.
    timeout "$1" strace -qq -c -e trace=clock_nanosleep -p "$game_pid" -o "$trace" 2>/dev/null &
    local tracer=$!
    before=$(ticks_of "$game_pid")
    sleep "$1"
    after=$(ticks_of "$game_pid")
    wait "$tracer" 2>/dev/null || true
    local sleeps
    sleeps=$(awk '$NF == "clock_nanosleep" { print $4 }' "$trace")
    awk -v t="$((after - before))" -v hz="$hz" -v s="$1" -v n="${sleeps:-0}" \
        'BEGIN { printf "%.2f %.1f\n", t / hz / s, n / s }'
}

print_figure() { # NAME VALUE UNIT LIMIT [least]: a line in the form of the benchmarks' figures
    awk -v name="$1" -v v="$2" -v unit="$3" -v limit="$4" -v least="${5:-}" 'BEGIN {
        met = least ? v >= limit + 0 : v <= limit + 0
        printf "%-62s%10.2f %-8s %-18s%s\n", name, v, unit, (least ? "at least " : "at most ") limit, met ? "met" : "MISSED" }'
}

rest_figures() { # WHAT LIMIT: measures a while of rest and prints its figures
    local figures
    read -r -a figures <<<"$(cores_over "${CORVANTA_REST_SECONDS:-10}")"
    print_figure "At rest on the map at $size, $1: cores" "${figures[0]}" cores "$2"
    print_figure "  frames that slept for the next, a second" "${figures[1]}" "" 29 least
}

# rest_on_map WIDTH HEIGHT: starts the returning player on a display of that size and waits until the map is uncovered
rest_on_map() {
    start_display "$(($1 + 200))x$(($2 + 200))"
    rm -rf "$folder"
    if [[ -n ${CORVANTA_LATE_SAVE:-} ]]; then write_save_of "$(realpath "$CORVANTA_LATE_SAVE")"; else write_returning_save; fi
    start_game
    await_window
    until logged "MapState OnEnter"; do
        logged "LoadingWindow::Input.anyKeyDown" || tap "${MIDDLE[@]}"
        has_ended && fail "the game ended before the map"
        sleep 0.05
    done
    wait_until 30 "the loading curtain closed" logged "Loading curtain closed"
    xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2"
    wait_until 10 "the window became $1 x $2" window_is "$1" "$2"
    xdotool mousemove --window "$window" "$(tap_x "${MIDDLE[0]}")" "$(tap_y "${MIDDLE[1]}")"
    sleep 3 # until the curtain's tweens and the welcome have gone
}

zoom() { # NOTCHES: turns the wheel over the map, away from the player for a positive count
    local button=4 times=$1
    ((times > 0)) || { button=5; times=$((-times)); }
    xdotool click --repeat "$times" --delay 40 "$button"
    sleep 2 # the high frame rate ends half a second after the camera stops
}

check_at_rest() {
    local size width height limit
    for size in 540x960 1080x1920; do
        width=${size%x*} height=${size#*x}
        limit=0.5
        ((width > 540)) && limit=1.0
        rest_on_map "$width" "$height"
        zoom -30
        rest_figures "zoomed out" "$limit"
        zoom 60
        rest_figures "zoomed in" "$limit"
        tap "${BUILD[@]}"
        sleep 2
        rest_figures "the build panel open" "$limit"
        # Another window takes the keyboard.
        xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
        sleep 1
        local figures
        read -r -a figures <<<"$(cores_over "${CORVANTA_REST_SECONDS:-10}")"
        print_figure "At rest on the map at $size, in the background: cores" "${figures[0]}" cores "$limit"
        print_figure "  frames that slept for the next, a second" "${figures[1]}" "" 11
        kill -TERM "$game_pid"
        expect_clean_end "SIGTERM at rest"
        stop "$display_pid" TERM
    done

    # The pictures and the memory, at the usual size.
    local minutes=$rest_minutes opened first last
    rest_on_map 540 960
    timeout 60 strace -qq -f -e trace=openat,open -p "$game_pid" -o "$work/opened" 2>/dev/null || true
    opened=$(grep -c '\.png"' "$work/opened" || true)
    print_figure "Pictures read from disk in a minute at rest" "$opened" "" 0
    first=$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$game_pid/status")
    sleep "$((60 * (minutes - 1)))"
    last=$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$game_pid/status")
    print_figure "Memory after $minutes minutes at rest, more than after 1" \
        "$(awk -v a="$first" -v b="$last" 'BEGIN { print b - a }')" MB 5
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM at rest"
}

since() { # START [LIMIT]: prints the seconds since START, or with a LIMIT tells whether they are more
    if (($# == 1)); then
        awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }'
    else
        awk -v a="$1" -v b="$(date +%s.%N)" -v limit="$2" 'BEGIN { exit !(b - a > limit) }'
    fi
}

print_median() { # NAME TARGET SECONDS...: a line in the form of the benchmarks' figures
    local name=$1 target=$2
    shift 2
    printf '%s\n' "$@" | sort -n | awk -v name="$name (median of $#)" -v target="$target" '{ t[NR] = $1 }
        END { m = t[int((NR + 1) / 2)];
              printf "%-62s%10.2f %-8s %-18s%s\n", name, m, "s", "at most " target, m <= target ? "met" : "MISSED" }'
}

# The purchase that waits in the store, and what the game must make of it.
SOLD=sold-before-the-start
SOLD_TOOLS=46 # the returning player's 6 and the 40 of tools_40

sold_is_pending() { jq -e --arg t "$SOLD" 'any(.[]; .id == $t)' "$folder/purchases.json" >/dev/null 2>&1; }
sold_is_confirmed() { [[ -f $folder/purchases.json ]] && ! sold_is_pending; }

sold_attributions() {
    [[ -f $folder/analytics-attribution.jsonl ]] || { echo 0; return; }
    jq -c --arg t "$SOLD" 'select(.event == "af_purchase" and .parameters.TRANSACTION_ID == $t)' \
        "$folder/analytics-attribution.jsonl" | wc -l
}

# play_until SECONDS DESCRIPTION COMMAND...: taps the video away, then waits until the command succeeds; false if the
# game has died first
play_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        has_ended && return 1
        ((SECONDS < deadline)) || fail "$what did not happen within $seconds s"
        if [[ -z $window ]]; then
            find_window || window=
        elif ! logged "Video playback completed"; then
            tap "${MIDDLE[@]}" 2>/dev/null || true
        fi
        sleep 0.1
    done
}

check_purchase_kills() {
    [[ -f $killer ]] || fail "$killer is missing (it is built with the tests)"
    start_display
    local kill_at=0 confirmed=0
    until ((confirmed)); do
        ((++kill_at <= 40)) || fail "the purchase was not confirmed within 40 renames"
        rm -rf "$folder" "$work/counted"
        write_returning_save
        printf '[{"id":"%s","productId":"tools_40"}]' "$SOLD" >"$folder/purchases.json"
        game_env=(LD_PRELOAD="$killer" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" CORVANTA_KILL_FILE='*'
            CORVANTA_KILL_AT="$kill_at" CORVANTA_KILL_COUNTED="$work/counted")
        start_game
        game_env=()
        # A run that confirms the purchase dies at a later rename, or here: either way after the confirmation.
        if play_until 60 "the purchase was confirmed" sold_is_confirmed; then
            kill -KILL "$game_pid" 2>/dev/null || true
        fi
        local status=0
        wait "$game_pid" || status=$?
        game_pid=
        window=
        ((status == 137)) || fail "run $kill_at ended with $status, not killed"
        sold_is_pending || confirmed=1

        # The next start, as a player would make it.
        start_game
        play_until 60 "the purchase was confirmed after the death at rename $kill_at" sold_is_confirmed ||
            fail "the game died after the death at rename $kill_at"
        sleep 1 # time for the ticks that would grant it a second time
        kill -TERM "$game_pid"
        expect_clean_end "the start after the death at rename $kill_at"
        save_has ".inventory.tools[0].count == $SOLD_TOOLS" ||
            fail "after the death at rename $kill_at save.json holds $(jq -c .inventory.tools "$folder/save.json") tools, not $SOLD_TOOLS"
        save_has ".purchases.granted == [\"$SOLD\"]" ||
            fail "after the death at rename $kill_at save.json records $(jq -c .purchases "$folder/save.json")"
        [[ $(sold_attributions) == 1 ]] ||
            fail "after the death at rename $kill_at the sale was told to the attribution $(sold_attributions) times"
    done
    echo "Killed before each of the first $kill_at renames, the last run's being $(paste -sd ' ' "$work/counted" 2>/dev/null)"
    echo "the purchase was granted once after every death"
}

# A sale that nothing could record as granted would be granted at every tick.
check_sale_without_id() {
    start_display
    local run
    for run in first next; do
        if [[ $run == first ]]; then
            write_returning_save
            printf '[{"id":"","productId":"tools_100"}]' >"$folder/purchases.json"
        fi
        start_game
        await_window
        tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
        wait_until 60 "the map was uncovered" logged "Loading curtain closed"
        [[ $run == next ]] || wait_until 20 "the sale was refused" logged "came without a transaction id"
        wait_until 20 "the store's record was confirmed" eval '[[ $(jq -c . "$folder/purchases.json") == "[]" ]]'
        sleep 2 # time for the ticks that would grant it again
        kill -TERM "$game_pid"
        expect_clean_end "SIGTERM in the $run run" "came without a transaction id"
        save_has '.inventory.tools[0].count == 6' ||
            fail "after the $run run save.json holds $(jq -c .inventory.tools "$folder/save.json"), not the 6 tools"
    done
    echo "A sale without a transaction id was refused with its reason and confirmed, and granted nothing in two runs"
}

check_pipe_files() {
    start_display
    write_returning_save
    local name
    for name in analytics-social.jsonl analytics-engine.jsonl analytics-attribution.jsonl; do
        mkfifo "$folder/$name"
    done
    start_game
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"
    kill -TERM "$game_pid"
    expect_clean_end "SIGTERM"
    for name in analytics-social.jsonl analytics-engine.jsonl analytics-attribution.jsonl; do
        [[ -p $folder/$name ]] || fail "$name is no longer the pipe it was"
    done
    echo "With named pipes for its analytics files the game played, and ended at SIGTERM"
}

# Reading such a save again cannot mend it, so the player is not asked to try again for ever.
check_refused_save() {
    start_display
    local kind
    for kind in folder long; do
        rm -rf "$folder"
        mkdir -p "$folder"
        if [[ $kind == folder ]]; then
            mkdir "$folder/save.json"
        else
            write_returning_save
            truncate -s 67108865 "$folder/save.json"
        fi
        start_game
        await_window
        wait_until 30 "the intro started" logged "Intro.Play()"
        tap_until 20 "the intro was skipped" "${MIDDLE[@]}" logged "Video playback completed"
        wait_until 60 "the map was entered" logged "MapState OnEnter"
        wait_until 20 "a new game was saved" save_has '.tutorial.stage >= 0'
        kill -TERM "$game_pid"
        expect_clean_end "SIGTERM over the $kind" "save.json cannot be read"
        if [[ $kind == folder ]]; then
            [[ -d $folder/save.json.bad ]] || fail "the folder save.json was not set aside as save.json.bad"
        else
            [[ $(stat -c %s "$folder/save.json.bad" 2>/dev/null) == 67108865 ]] ||
                fail "the long save.json was not set aside whole as save.json.bad"
        fi
        logged "save.json is kept as" || fail "setting the $kind aside was not logged"
    done
    echo "A save.json that was a folder, and one longer than 64 MiB, were set aside and a new game played"
}

# play_broken_design FILE BROKEN LOGGED SAID: mounts BROKEN over the design file FILE, for this game alone, and expects
# the game to log LOGGED, to tell the player SAID in German and to end with 1 once Quit is tapped
play_broken_design() {
    local path=$1 broken=$2 logged_text=$3 said="$4 Installiere das Spiel neu, um es zu reparieren."
    local file
    file=$(basename "$path")
    rm -f "$log"
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec unshare --mount --propagation private sh -c \
        'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$broken" "$path" \
        env XDG_DATA_HOME="$data" LANGUAGE=de "$program" >"$work/stdout" 2>"$work/stderr") &
    game_pid=$!
    await_window
    tap_until 20 "the intro was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 30 "the broken $file was logged" logged "$logged_text"
    sleep 1 # the message fades in
    tap "${QUIT[@]}"
    local status=0
    end_game || status=$?
    ((status == 1)) || fail "after Quit on the broken $file the game exited with $status, not 1"
    grep -qxF "corvanta: $said" "$work/stderr" || fail "the terminal did not read \"corvanta: $said\""
    echo "A broken $file ($(basename "$broken" .json)) was told in German, and Quit ended the game with 1"
}

# The shipped design, broken one way at a time: cut short, or whole but not playable.
check_broken_design() {
    # Where no private mount can be made, the check cannot be played: ctest counts status 77 as skipped.
    if ((EUID != 0)) || ! unshare --mount true 2>/dev/null; then
        echo "Skipped ($check): a private mount over the design file needs root" >&2
        exit 77
    fi
    local assets database levels="Die Level des Spiels konnten nicht gelesen werden."
    assets=$(realpath "$here/../../assets")
    database=$assets/database.json
    head -c "$(($(stat -c %s "$database") / 2))" "$database" >"$work/cut.json"
    jq '.current = "missing"' "$database" >"$work/no-profile.json"
    jq '.dbs[0].maps.maps[0].stations[0].point = {x: 900, y: 900}' "$database" >"$work/station-outside.json"
    jq '.upgrades += [.upgrades[0]]' "$assets/Data/Upgrades.json" >"$work/upgrade-twice.json"
    echo null >"$work/null.json"
    local twice
    twice=$(jq '.upgrades | length - 1' "$work/upgrade-twice.json")
    start_display
    play_broken_design "$database" "$work/cut.json" "database.json: dbs[0]" "$levels"
    play_broken_design "$database" "$work/null.json" "database.json: expected an object" "$levels"
    play_broken_design "$assets/Data/Stations.json" "$work/null.json" "Stations.json: expected an object" \
        "Die Baupläne der Stationen konnten nicht gelesen werden."
    play_broken_design "$database" "$work/no-profile.json" 'database.json: current: no profile is called "missing"' \
        "$levels"
    play_broken_design "$database" "$work/station-outside.json" \
        "database.json: dbs[0].maps.maps[0].stations[0].point: the station at {900, 900} does not lie within" "$levels"
    play_broken_design "$assets/Data/Upgrades.json" "$work/upgrade-twice.json" \
        "Upgrades.json: upgrades[$twice]: another upgrade" "Die Liste der Verbesserungen konnte nicht gelesen werden."
}

RESEARCH=(672 1816)      # the bottom bar's Research
FIRST_PRICE=(863 608)    # the first price of the research tab
PANEL_CLOSE=(1001 439)   # the panel's X, over the right-hand column's Overdrive
RESET=(858 1545)         # the menu's Reset progress

burst() { # COUNT DELAY-MS X Y: quick clicks at one place, as a player's fidgety finger makes them
    xdotool mousemove --window "$window" "$(tap_x "$3")" "$(tap_y "$4")" click --repeat "$1" --delay "$2" 1
}

times_logged() { grep -cF -- "$1" "$log" || true; }

researches() { jq '.map.researches | length' "$folder/save.json"; }

check_bursts() {
    start_display
    write_returning_save
    start_game
    await_window
    tap_until 20 "the video was skipped" "${MIDDLE[@]}" logged "Video playback completed"
    wait_until 60 "the map was uncovered" logged "Loading curtain closed"

    tap_until 20 "the research tab opened" "${RESEARCH[@]}" logged "BusResearchState OnEnter"
    sleep 1
    burst 3 300 "${FIRST_PRICE[@]}"
    sleep 1.5
    (($(researches) == 1)) || fail "three clicks 300 ms apart on a price bought $(researches) researches"
    burst 3 250 "${PANEL_CLOSE[@]}"
    sleep 1.5
    logged "BusResearchState OnExit" || fail "three clicks on the panel's X did not close it"
    logged "Bank3State OnEnter" && fail "three clicks on the panel's X opened Overdrive under it"

    # A burst takes one step at most, and a visit to the menu starts again from the first.
    local delay visits
    for delay in 12 80 250 350; do
        visits=$(times_logged "MenuState OnEnter")
        tap_until 20 "the menu opened" "${MENU[@]}" eval '(($(times_logged "MenuState OnEnter") > visits))'
        sleep 1
        burst 3 "$delay" "${RESET[@]}"
        sleep 1
        logged "ResetProgress" && fail "three clicks $delay ms apart on Reset progress erased the game"
        tap_until 20 "the menu closed" "${MENU[@]}" eval '(($(times_logged "MenuState OnExit") == visits + 1))'
    done
    tap_until 20 "the menu opened" "${MENU[@]}" eval '(($(times_logged "MenuState OnEnter") > visits + 1))'
    for question in 1 2 3; do
        sleep 1 # read
        tap "${RESET[@]}"
    done
    wait_until 10 "three deliberate taps reset the game" logged "ResetProgress"
    wait_until 10 "the new game was saved" save_has '.economic.money == {"m": 10, "o": 0} and .map.buildings == []'
    "$closer" "$window" || fail "the window could not be asked to close"
    expect_clean_end "closing the window"
    echo "A burst of clicks bought one research, closed the panel alone and erased nothing; three taps reset"
}

case $check in
broken-design) check_broken_design ;;
first-plant) check_first_plant ;;
desktop) check_desktop ;;
kills) check_kills ;;
unreadable-save) check_unreadable_save ;;
unreadable-files) check_unreadable_files ;;
at-rest) check_at_rest ;;
start-up) check_start_up ;;
ascension) check_ascension ;;
purchase-kills) check_purchase_kills ;;
sale-without-id) check_sale_without_id ;;
pipe-files) check_pipe_files ;;
refused-save) check_refused_save ;;
amount-edge) check_amount_edge ;;
bursts) check_bursts ;;
*) fail "no check is called \"$check\"" ;;
esac
