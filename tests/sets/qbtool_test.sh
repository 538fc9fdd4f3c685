#!/usr/bin/env bash
# Tests of qbtool's set-authoring commands on the small fixture sets in tests/sets/fixtures
# (Q.qbs with three listed problems through an included loop, R.qbs with drawn problems).
# Each case breaks a copy of a fixture and checks that the tool reports exactly that fault.
# Prints "FAIL ..." per failure and "qbtool_test: N passed, N failed"; exit 1 on a failure.
set -uo pipefail
cd "$(dirname "$0")/../.."
QBTOOL=${QBTOOL:-build/native/qbtool}
FIXTURES=tests/sets/fixtures
passed=0
failed=0
check() {  # check DESCRIPTION CONDITION-STATUS OUTPUT
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL $1"; echo "$3" | head -8 | sed 's/^/    /'; fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() { rm -rf "$work"/*; cp "$FIXTURES"/*.qbs "$work"/; }

# --every on the intact fixtures: every problem once, nothing reported.
fresh
out=$("$QBTOOL" play --sources "$work" --exercise Q --every 2>&1); st=$?
[ $st -eq 0 ] && [ "$(grep -c '^ok problem=' <<<"$out")" -eq 3 ] && grep -q '^every problems=3 faults=0$' <<<"$out" \
  && [ "$(grep -o 'number=[0-9]*' <<<"$out" | tr '\n' ' ')" = "number=0 number=1 number=2 " ]
check "--every plays problems 0, 1 and 2 once each" $? "$out"
out=$("$QBTOOL" play --sources "$work" --exercise R --every --draws 4 2>&1); st=$?
[ $st -eq 0 ] && [ "$(grep -c '^ok problem=[0-9]* draw=' <<<"$out")" -eq 4 ]
check "--every gives a drawn exercise its --draws" $? "$out"

# Faults --every must find, one problem each: sed edit of q-loop.qbs, expected FAULT text.
while IFS='|' read -r what edit expect; do
  fresh
  sed -i "$edit" "$work/q-loop.qbs"
  out=$("$QBTOOL" play --sources "$work" --exercise Q --every 2>&1); st=$?
  [ $st -eq 2 ] && grep -q "^FAULT problem=2 number=1 .*$expect" <<<"$out" && [ "$(grep -c '^FAULT' <<<"$out")" -eq 1 ]
  check "--every finds $what" $? "$out"
done <<'EOF'
a right answer refused|s/^R:ow.A.B.A$/R:ow.A.X.A/|right-refused=1 answer=B
a wrong answer accepted|s/^R:ow.A.B.A$/R:ow.A.B,A.A/|wrong-accepted=1 answer=A
a wait without prepared answers|s/^a:9$/k(w=1):Z\na:9/|unprepared=
a problem that never ends|s/^\*Y g:Yes.$/*Y g:Yes.\nj(w=1):Y/|stalled=1
text lost at the page edge|s/^t:Problem #w. Type the letter.$/t:Problem #w. Type the letter.\nd(w=1):3,70\nt(w=1):Too long for the page/|overflow=1
EOF

# Answers by clicks (tests/sets/fixtures/clicks): a circle diagram (Q problem 0), the spans of a
# star test (problem 1), a row of answers side by side (problem 2), the fallacy grid (R).
freshclicks() { rm -rf "$work"/*; cp "$FIXTURES"/clicks/*.qbs "$work"/; }
freshclicks
out=$("$QBTOOL" play --sources "$work" --exercise Q --every 2>&1); st=$?
[ $st -eq 0 ] && [ "$(grep -c '^ok problem=[0-9]* number=[0-9]* waits=1+1 wrong=1$' <<<"$out")" -eq 3 ]
check "--every clicks a diagram, a span and a listed answer, right and wrong" $? "$out"
out=$("$QBTOOL" play --sources "$work" --exercise R --every --draws 2 2>&1); st=$?
[ $st -eq 0 ] && [ "$(grep -c '^ok problem=[0-9]* draw=[0-9]* waits=1+1 wrong=1$' <<<"$out")" -eq 2 ]
check "--every clicks the fallacy grid" $? "$out"
while IFS='|' read -r what file edit expect; do
  freshclicks
  sed -i "$edit" "$work/$file"
  out=$("$QBTOOL" play --sources "$work" --exercise "${file%.qbs}" --every --draws 1 2>&1); st=$?
  [ $st -eq 2 ] && grep -q "^FAULT $expect.* unclickable=" <<<"$out"
  check "--every finds $what" $? "$out"
done <<'EOF'
star-test spans without their marks|Q.qbs|s/¦//g|problem=2 number=1
answers side by side away from where a click finds them|Q.qbs|s/^\*L d:5,27$/*L d:6,27/|problem=3 number=2
a fallacy grid that is not on the page|R.qbs|s/^d:16,1$/d:3,1/|problem=1 draw=1
EOF

# play and run read a source file directly, includes and character mapping as pack does.
fresh
out=$("$QBTOOL" play "$work/Q.qbs" --exercise Q --max 3 2>&1)
grep -q '^completed=' <<<"$out"
check "play takes FILE.qbs" $? "$out"
printf 'c:x\xe2\x88\xbc\xe2\x8b\x85\n' >"$work/extra.qbs"
sed -i 's/^q:$/@include extra.qbs\nq:/' "$work/Q.qbs"
out=$("$QBTOOL" run "$work/Q.qbs" 2>&1)
grep -q '^str x=\\xC0\\xC2$' <<<"$out"
check "run takes FILE.qbs with its includes and the symbol signs" $? "$out"

# lint: findings name the source and line, an included file's own.
while IFS='|' read -r what file edit expect; do
  fresh
  sed -i "$edit" "$work/$file"
  out=$("$QBTOOL" lint "$work/Q.qbs" 2>&1); st=$?
  [ $st -eq 2 ] && grep -qF "$work/$expect" <<<"$out"
  check "lint finds $what" $? "$out"
done <<'EOF'
a jump to an unknown label, in the included file|q-loop.qbs|s/^jy:Y$/jy:Nowhere/|q-loop.qbs:22: jump to unknown label "Nowhere"
key maps of different lengths|Q.qbs|s/^c:@AB$/c:@A/|Q.qbs:25: key map "c:?" has 2 characters, its "c:@" (
settings rows the catalogue does not have|Q.qbs|s/^c::Definitions$/c::Definitions\nc:;eEH.Easier.Harder/|Q.qbs:25: settings row "c:;" has the code letters "EH"; the catalogue's exercises of set Q need "" in this order
a title other than the catalogue's|Q.qbs|s/^c::Definitions$/c::Defined/|Q.qbs:24: exercise Q is titled "Defined"
a title line that would run|Q.qbs|2s/.*/Note: this runs/|Q.qbs:2: title line holds ":"
EOF

# prove as a set runs it: the problem number arms the endless-loop watch (set I above 22), and
# the travel data of a modal proof follow the page.
out=$("$QBTOOL" prove --set I --number 23 '(x)(!y)Lxy.(!y)(x)Lxy.' 2>&1)
grep -q '^loop-watch=3$' <<<"$out" && grep -q '^result=LOOP$' <<<"$out"
check "prove --number arms the endless-loop watch" $? "$out"
# The not-identical sign in every notation: typed, in UTF-8 and as the alphabet's byte.
for arg in 'a\b.Fa.~Fb.' 'a≠b.Fa.~Fb.' $'a\xE0b.Fa.~Fb.'; do
  out=$("$QBTOOL" prove --set I "$arg" 2>&1)
  grep -q '^result=INVALID$' <<<"$out"
  check "prove takes the not-identical sign ($arg)" $? "$out"
done
out=$("$QBTOOL" prove --set I 'a\b.~b=a.' 2>&1)
grep -q '^result=VALID$' <<<"$out"
check "prove proves with a not-identical premise" $? "$out"
out=$("$QBTOOL" prove --set K '[(A>B).<A.<B.' 2>&1)
grep -q '^tickets=5\]actual world  \\xE1\\xE1\\xE2  world W\[$' <<<"$out" && grep -q '^note=To go from the actual world (5) to world W$' <<<"$out" \
  && grep -q '^note-line=8$' <<<"$out" && grep -q '^loop-watch=0$' <<<"$out"
check "prove prints the travel data after the page" $? "$out"

# feedback: the fixture's replies are clean; a reply with two verdicts, with a "$" slot left in
# it, or with a reason the answer contradicts is found.
fresh
out=$("$QBTOOL" feedback --sources "$work" --set Q 2>&1); st=$?
[ $st -eq 0 ] && grep -q '^set Q exercises=1 problems=3 answers=[0-9]* findings=0 seconds=' <<<"$out" \
  && grep -q '^feedback problems=3 answers=[0-9]* findings=0$' <<<"$out"
check "feedback plays every problem of the fixture and finds nothing" $? "$out"
while IFS='|' read -r what edit expect; do
  fresh
  sed -i "$edit" "$work/q-loop.qbs"
  out=$("$QBTOOL" feedback --sources "$work" --set Q 2>&1); st=$?
  [ $st -eq 1 ] && grep -A1 "^finding set=Q exercise=Q number=1 try=1 kind=$expect" <<<"$out" | grep -q '^detail '
  check "feedback finds $what" $? "$out"
done <<'EOF2'
a reply that says right and wrong at once|s/^g:No.$/g:No.\nd:6\nt:No, that isn’t it.\nt(w=1):That’s right./|two-verdicts answer=A
a slot left unfilled in a reply|s/^g:No.$/g:No.\nd:6\nt(w=1):The key is œ$o./|slot answer=A
a reason the answer contradicts|s/^g:No.$/g:No.\nd:6\nt(w=1):That leaves out $9./|contradiction answer=A
EOF2

# feedback against a baseline, on a copy of set C: the copy's own findings are known; a
# feedback line written over another, and a commuted answer refused, are new; a known finding
# that no longer occurs is "fixed". Each makes the check fail.
fresh
cp resources/sets/C.qbs "$work/"
out=$("$QBTOOL" feedback --sources "$work" --exercise CET --write-baseline "$work/known.txt" 2>&1); st=$?
[ $st -eq 0 ] && grep -q '^# Known findings of the feedback check' "$work/known.txt"
check "feedback --write-baseline writes the baseline" $? "$out"
out=$("$QBTOOL" feedback --sources "$work" --exercise CET --baseline "$work/known.txt" 2>&1); st=$?
[ $st -eq 0 ] && grep -q '^feedback .* new=0 known=[0-9]* fixed=0$' <<<"$out" && ! grep -q '^finding' <<<"$out"
check "feedback passes with every finding known" $? "$out"
while IFS='|' read -r what edit expect; do
  cp resources/sets/C.qbs "$work/"
  sed -i "$edit" "$work/C.qbs"
  out=$("$QBTOOL" feedback --sources "$work" --exercise CET --baseline "$work/known.txt" 2>&1); st=$?
  [ $st -eq 1 ] && grep -q '^finding new set=C exercise=CET ' <<<"$out" && grep -qE "$expect" <<<"$out"
  check "feedback with a baseline finds $what" $? "$out"
done <<'EOF2'
a feedback line written over another|s/^gn:No, that isn’t right.$/gn:No, that isn’t right.\nd:14\nt:Look again./|^14\|Look again\.n\\x92t right\.$
an equivalent answer refused|s/^C:\\8$/C:\\1/|^detail commute of the right answer
EOF2
cp resources/sets/C.qbs "$work/"
echo 'set=C exercise=CET number=0 try=1 kind=overwrite answer=(A & B)' >>"$work/known.txt"
out=$("$QBTOOL" feedback --sources "$work" --exercise CET --baseline "$work/known.txt" 2>&1); st=$?
[ $st -eq 1 ] && grep -q '^fixed set=C exercise=CET number=0 try=1 kind=overwrite answer=(A & B)$' <<<"$out" \
  && grep -q ' fixed=1$' <<<"$out"
check "feedback reports a known finding that no longer occurs" $? "$out"
out=$("$QBTOOL" feedback --sources "$work" --exercise CET --write-baseline "$work/known.txt" 2>&1); st=$?
[ $st -eq 0 ] && grep -q '^# Known findings' "$work/known.txt" && ! grep -q 'answer=(A & B)$' "$work/known.txt"
check "feedback --write-baseline drops what no longer occurs" $? "$out"

# codes: the catalogue's codes of a set and the options row's other choices.
out=$("$QBTOOL" codes G 2>&1)
[ "$(grep -c '^exercise G' <<<"$out")" -eq 9 ] && grep -q '^option 0 ' <<<"$out" && ! grep -q '^option 1 ' <<<"$out"
check "codes lists a set's exercises and its other options" $? "$out"

echo "qbtool_test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
