#!/usr/bin/env bash
# Golden-file runner for quillon-cli. Needs bash and coreutils (and faketime for the
# cases that pin the clock).
#
#   golden-runner.sh PATH/TO/quillon-cli FILE...
#
# A golden file is a list of named cases. One directive per line, "name: value" (the
# value is everything after the first ": "; "name:" alone gives an empty value). Lines
# that start with "#" and blank lines are ignored.
#
#   options: WORDS   Before the first case: shell words put in front of every case's
#                    arguments in this file. Inside a case: more words for that case.
#   case: NAME       Starts a case.
#
# A calculator case gives one of
#   keys: K K ...    run: quillon-cli OPTIONS --report --trail --keys "K K ..."
#   expr: TEXT       run: quillon-cli OPTIONS --report --trail -- "TEXT" (TEXT literally)
# and expects
#   display: TEXT    the display string (required)
#   error: TEXT      the last error (empty when the line is left out)
#   memory: TEXT     the memory contents (compared only when given)
#   trail: TEXT      one paper-trail line; repeat in order. No trail lines means that
#                    the trail must be empty.
#   ignore: trail    the trail is not asked for and not compared
#
# Any other case gives
#   run: WORDS       run: quillon-cli OPTIONS WORDS (shell words, quoted as in bash)
#   stdin: TEXT      a line of standard input (repeatable; without it stdin is empty)
# and expects
#   out: TEXT        one line of standard output; repeat in order ("out:" alone is an
#                    empty line)
#
# Every case may also give
#   faketime: YYYY-MM-DD HH:MM:SS   run under faketime -f, the clock frozen there
#   status: N        the exit status (default 0). Status 0 requires an empty stderr;
#                    status 2 requires an empty stdout and exactly one line on stderr.
#   stderr: TEXT     that one stderr line, exactly
#
# A failing case prints the file, the case name, the command and a diff of expected and
# actual output. Exit status: 0 all passed, 1 a case failed or a file is malformed, 77
# some cases needed faketime, which is missing, and none failed. With CI=true (or 1) in
# the environment a case that needs the missing faketime fails instead of being skipped.
set -u
set -f # no globbing of the words in options: and run:

if [ $# -lt 2 ]; then
    echo "usage: $0 QUILLON_CLI FILE..." >&2
    exit 1
fi
cli=$1
shift

passed=0
failed=0
skipped=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

have_faketime=0
command -v faketime >/dev/null 2>&1 && have_faketime=1
on_ci=0
case "${CI:-}" in true | TRUE | True | 1) on_ci=1 ;; esac

file=""
file_options=()
reset_case() {
    case_name=""
    case_line=0
    case_options=()
    kind=""
    keys=""
    expr=""
    run_words=()
    stdin_lines=()
    fake=""
    exp_display=""
    have_display=0
    exp_error=""
    exp_memory=""
    have_memory=0
    exp_trail=()
    ignore_trail=0
    exp_out=()
    exp_status=0
    exp_stderr=""
    have_stderr=0
}

malformed() {
    echo "MALFORMED $file:$1: $2"
    failed=$((failed + 1))
}

# Splits shell words into the array named by $1.
split_words() {
    local -n target=$1
    if ! eval "target=( $2 )" 2>/dev/null; then
        return 1
    fi
}

run_case() {
    [ -z "$case_name" ] && return 0
    local args=("${file_options[@]}" "${case_options[@]}")
    local expected="$work/expected" actual="$work/actual" errors="$work/stderr"
    : >"$expected"
    case "$kind" in
    keys | expr)
        if [ "$have_display" -eq 0 ]; then
            malformed "$case_line" "case '$case_name' has no display: line"
            return 0
        fi
        args+=(--report)
        [ "$ignore_trail" -eq 0 ] && args+=(--trail)
        if [ "$kind" = keys ]; then args+=(--keys "$keys"); else args+=(-- "$expr"); fi
        {
            printf 'display=%s\n' "$exp_display"
            printf 'error=%s\n' "$exp_error"
            [ "$have_memory" -eq 1 ] && printf 'memory=%s\n' "$exp_memory"
            local line
            for line in "${exp_trail[@]+"${exp_trail[@]}"}"; do printf 'trail=%s\n' "$line"; done
        } >"$expected"
        ;;
    run)
        args+=("${run_words[@]+"${run_words[@]}"}")
        local line
        for line in "${exp_out[@]+"${exp_out[@]}"}"; do printf '%s\n' "$line"; done >"$expected"
        ;;
    *)
        malformed "$case_line" "case '$case_name' has no keys:, expr: or run: line"
        return 0
        ;;
    esac

    local prefix=()
    if [ -n "$fake" ]; then
        if [ "$have_faketime" -eq 0 ]; then
            # On CI faketime is installed by ./test, so its absence is a fault of the
            # set-up: fail there instead of hiding the date-dependent cases as skipped.
            if [ "$on_ci" -eq 1 ]; then
                echo "FAIL $file:$case_line: $case_name (needs faketime, which is missing; not skipped on CI)"
                failed=$((failed + 1))
                return 0
            fi
            echo "SKIP $file: $case_name (needs faketime)"
            skipped=$((skipped + 1))
            return 0
        fi
        # faketime works by LD_PRELOAD; a binary built with AddressSanitizer refuses to
        # start behind a preloaded library unless told that the order is fine.
        prefix=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
            faketime -f "$fake")
    fi

    local status
    if [ "${#stdin_lines[@]}" -gt 0 ]; then
        printf '%s\n' "${stdin_lines[@]}" |
            "${prefix[@]+"${prefix[@]}"}" "$cli" "${args[@]+"${args[@]}"}" >"$actual" 2>"$errors"
        status=${PIPESTATUS[1]}
    else
        "${prefix[@]+"${prefix[@]}"}" "$cli" "${args[@]+"${args[@]}"}" <"/dev/null" >"$actual" \
            2>"$errors"
        status=$?
    fi

    # The memory line is compared only when the case names it.
    if [ "$kind" != run ] && [ "$have_memory" -eq 0 ]; then
        grep -v '^memory=' "$actual" >"$work/filtered"
        mv "$work/filtered" "$actual"
    fi

    local problems=()
    [ "$status" -ne "$exp_status" ] && problems+=("exit status $status, expected $exp_status")
    local err_lines
    err_lines=$(wc -l <"$errors")
    if [ "$exp_status" -eq 0 ] && [ -s "$errors" ]; then
        problems+=("unexpected stderr: $(head -c 300 "$errors")")
    fi
    if [ "$exp_status" -eq 2 ]; then
        [ -s "$actual" ] && problems+=("stdout is not empty on a usage error")
        [ "$err_lines" -ne 1 ] && problems+=("stderr has $err_lines lines, expected one")
    fi
    if [ "$have_stderr" -eq 1 ] && [ "$(cat "$errors")" != "$exp_stderr" ]; then
        problems+=("stderr: '$(cat "$errors")', expected '$exp_stderr'")
    fi
    local difference
    difference=$(diff -u --label expected --label actual "$expected" "$actual")
    [ -n "$difference" ] && problems+=("output differs")

    if [ "${#problems[@]}" -eq 0 ]; then
        passed=$((passed + 1))
        return 0
    fi
    failed=$((failed + 1))
    echo "FAIL $file:$case_line: $case_name"
    local shown
    shown=$(printf '%q ' "${prefix[@]+"${prefix[@]}"}" "$cli" "${args[@]+"${args[@]}"}")
    echo "  command: $shown"
    [ "${#stdin_lines[@]}" -gt 0 ] && printf '  stdin: %s\n' "${stdin_lines[@]}"
    local problem
    for problem in "${problems[@]}"; do echo "  $problem"; done
    [ -n "$difference" ] && printf '%s\n' "$difference" | sed 's/^/    /'
    return 0
}

for file in "$@"; do
    if [ ! -r "$file" ]; then
        echo "MALFORMED $file: cannot read the file"
        failed=$((failed + 1))
        continue
    fi
    file_options=()
    reset_case
    lineno=0
    while IFS= read -r line || [ -n "$line" ]; do
        lineno=$((lineno + 1))
        line=${line%$'\r'}
        case "$line" in '' | '#'*) continue ;; esac
        name=${line%%:*}
        if [ "$name" = "$line" ]; then
            malformed "$lineno" "no 'name:' in '$line'"
            continue
        fi
        value=${line#*:}
        value=${value# }
        case "$name" in
        case)
            run_case
            reset_case
            case_name=$value
            case_line=$lineno
            ;;
        options)
            words=()
            if ! split_words words "$value"; then
                malformed "$lineno" "cannot split '$value' into words"
            elif [ -z "$case_name" ]; then
                file_options+=("${words[@]+"${words[@]}"}")
            else
                case_options+=("${words[@]+"${words[@]}"}")
            fi
            ;;
        keys) kind=keys keys=$value ;;
        expr) kind=expr expr=$value ;;
        run)
            kind=run
            run_words=()
            split_words run_words "$value" || malformed "$lineno" "cannot split '$value' into words"
            ;;
        stdin) stdin_lines+=("$value") ;;
        faketime) fake=$value ;;
        display) exp_display=$value have_display=1 ;;
        error) exp_error=$value ;;
        memory) exp_memory=$value have_memory=1 ;;
        trail) exp_trail+=("$value") ;;
        ignore)
            if [ "$value" = trail ]; then ignore_trail=1; else malformed "$lineno" "cannot ignore '$value'"; fi
            ;;
        out) exp_out+=("$value") ;;
        status) exp_status=$value ;;
        stderr) exp_stderr=$value have_stderr=1 ;;
        *) malformed "$lineno" "unknown directive '$name'" ;;
        esac
        if [ -z "$case_name" ] && [ "$name" != options ] && [ "$name" != case ]; then
            malformed "$lineno" "'$name' before the first case"
        fi
    done <"$file"
    run_case
done

echo "golden: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -gt 0 ] && exit 1
[ "$skipped" -gt 0 ] && exit 77
exit 0
