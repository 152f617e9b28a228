#!/usr/bin/env bash
# quillon-cli reading standard input through a pipe: a program that writes one line and
# waits answers gets each answer before it writes the next line, and a batch written at
# once comes back whole and in order.
set -u
CLI=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

coproc CALC { "$CLI" --separators .,; }
to=${CALC[1]}
from=${CALC[0]}
for pair in "1 + 2=3.0000" "2 x 3=6.0000" "sqrt 16=4.0000" "1/0=Error!"; do
    expr=${pair%%=*}
    want=${pair#*=}
    printf '%s\n' "$expr" >&"$to"
    IFS= read -r -t 10 got <&"$from" || fail "no answer to '$expr' while the pipe stays open"
    [[ $got == "$want" ]] || fail "'$expr' answered '$got', expected '$want'"
done
pid=$CALC_PID
exec {to}>&-
wait "$pid" || fail "exit status $? after the input ended"

want=$(for i in $(seq 1 3000); do echo "$i.0000"; done)
got=$(seq 1 3000 | sed 's/$/ x 1/' | "$CLI" --separators .,) || fail "batch exit status $?"
[[ $got == "$want" ]] || fail "a batch of 3000 lines came back altered"
echo "ok"
