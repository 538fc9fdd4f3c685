 
µS¼e¼t¼ ¼C¼
 
µP¾r¾o¾p¾o¾s¾i¾t¾i¾o¾n¾a¾l¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences into the symbols of propositional logic.
µEach sentence is about people doing things; a capital letter stands
µfor each simple claim, as in  A = “Alice sings”.
 
µType  ∼  for NOT,  &  for AND,  |  for OR,  >  for IF-THEN
µand  #  for IF AND ONLY IF; group with parentheses, as  (A ⊃ (B ∨ C)).
 
µUse the FILE menu to choose Easier or Harder problems,
µand Multiple choice or Type the answer.
 
µThe INFO button explains the words that trip people up.
µGETANS shows the answer, REPEAT gives the last problem again,
µand DOPROB works the problem out for you.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Propositional Translations
c:;eEH.Easier.Harder
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>abcdefghijklmnopqrstuwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c:_ABCDEFGHIJKLMNOPQRSTUW()∼⋅∨⊃≡
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x34
C:y0
C(e=1):x33
C(e=1):y40
Q:w
C:ww%x+y
k:w
Q:j
C:jj%8
R:Aj.Alice.Bob.Carla.Dan.Eve.Fred.Gina.Hank
Q:j
C:jj%8
R:Bj.Ivan.Jill.Kim.Leo.Mia.Ned.Olga.Pete
Q:j
C:jj%6
R:Cj.Quinn.Rita.Sam.Tina.Uma.Walt
Q:r
C:rr%3
c(r=1):9$A
c(r=1):A$B
c(r=1):B$9
c(r=2):9$A
c(r=2):A$C
c(r=2):C$B
c(r=2):B$9
Q:p
C:pp%12
R:Sp.sings.swims.dances.laughs.cooks.jogs.paints.votes.reads.hikes.wins.skis
R:Tp.doesn’t sing.doesn’t swim.doesn’t dance.doesn’t laugh.doesn’t cook.doesn’t jog.doesn’t paint.doesn’t vote.doesn’t read.doesn’t hike.doesn’t win.doesn’t ski
R:Up.sing.swim.dance.laugh.cook.jog.paint.vote.read.hike.win.ski
k:dKAu
k:dLBu
k:dMCu
*S C:hw%40
R:Zh0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ
c:Jj:e$Z
c(w>39):Jj:h$Z
x:J
c:JThe set has no problem number #w.
t:$J
q:
j:P
*G D:
C:v0
v:0
d:3
t:µTranslate into logic:
t: 
t:µ$x
t:µ$X
t: 
c:kµ$K = $A $S;   $L = $B $S
c(u=1):kµ$K = $A $S
c(u=3):kµ$K = $A $S;   $L = $B $S;   $M = $C $S
t:$k
k:=$K=$A $S/$A $T;$L=$B $S/$B $T;$M=$C $S/$C $T
j(f=1):T
k:U
d:11
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
C:`11
c:?
C:k17
A:
C:\1
m:,
jy:W
m:#a
jy:Y
m:#b,#c,#d
d:17
b:17,21
g:No, that’s not it.
k:-2*$s
d:18
t(}=1):$e
t(}=2):$f
t(}=3):$h
t:The right answer is {#a}:  $a
t:$g
k:l
q:
j:P
*T d:12
c:?-v3V&>abcdefghijklmnopqrstuwxyz
C:^34
C:k14
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\3
m:,
jy:W
C:\8
m:$o
jy:Y
C:\3
c:y($9)
a:.y
m:$o
jy:Y
a:.9
C:vv+1
j(v>1):V
d:14
b:14,21
k:M
gy:Your parentheses don’t balance.
gn:No, that isn’t right.
k:-2*$s
d:15
u:R
d:18
T:Try again:~
k:Z$a
k:Y$c
a:9
j:U
*V d:19
b:19,21
g:Still not right.
T:~ The answer is  $a
k:-$s
d:20
u:R
k:l
q:
j:P
*R m:$b,$c,$d
jy:R1
a:.y
m:$b,$c,$d
a:.9
jy:R1
C:\0
m:$K
tn:That leaves out $K.
jn:R9
m:$L
tn:That leaves out $L.
jn:R9
m(u=3):$M
tn(u=3):That leaves out $M.
jn(u=3):R9
C:\8
m:$o
k:!
jy:R9
C:\0
m:⊃
Cy:i1
Cn:i0
a:.p
m:⊃
a:.9
ty(i=0):That has no ⊃, but the sentence contains an if-then.
jy(i=0):R9
a:.q
m:⊃
a:.9
tn(i=1):That has a ⊃, but the sentence makes no if-then claim.
jn(i=1):R9
m:∨
Cy:i1
Cn:i0
a:.p
m:∨
a:.9
ty(i=0):That has no ∨, but the sentence contains an “or”.
jy(i=0):R9
a:.q
m:∨
a:.9
tn(i=1):That has a ∨, but nothing in the sentence is an “or”.
jn(i=1):R9
m:⋅
Cy:i1
Cn:i0
a:.p
m:⋅
a:.9
ty(i=0):That has no ⋅, but the sentence joins two claims with “and”.
jy(i=0):R9
a:.q
m:⋅
a:.9
tn(i=1):That has a ⋅, but nothing in the sentence is joined by “and”.
jn(i=1):R9
m:≡
Cy:i1
Cn:i0
a:.p
m:≡
a:.9
ty(i=0):That has no ≡, but the sentence says “if and only if”.
jy(i=0):R9
a:.q
m:≡
a:.9
tn(i=1):That has a ≡, but the sentence has no “if and only if”.
jn(i=1):R9
m:∼
Cy:i1
Cn:i0
a:.p
m:∼
a:.9
ty(i=0):That has no ∼, but the sentence denies something.
jy(i=0):R9
a:.q
m:∼
a:.9
tn(i=1):That has a ∼, but nothing in the sentence is denied.
jn(i=1):R9
t:That has the right letters, but its signs or their grouping don’t fit.
j:R9
*R1 J:R2,R3,R4
*R2 t:$e
j:R9
*R3 t:$f
j:R9
*R4 t:$h
*R9 C:\3
e:
*Y C(v>0):k19
C:\3
d:k
b:k,21
v:6r
t:µ$r  That’s right.
t(v>0):µ(You got it on the second try.)
m:$a
tn(f=1):µThe usual way to write it:  $a
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*W d:k
b:k,21
t:$g
t: 
t:µThe answer:  $a
k:l
q:
j:P
*H k:F
D:
d:2
t:µTranslation hints
t: 
t:“And”, “but”, “although” and “yet” all become  ⋅ .
t:“Or”, “either ... or” and “unless” all become  ∨ .
t:“If A, then B”,  “B if A”,  “B provided that A”  are all  (A ⊃ B).
t:“A only if B” is  (A ⊃ B):  “only if” introduces the then-part.
t:“A if and only if B” is  (A ≡ B).
t:“Not both A and B” is  ∼(A ⋅ B);  “neither A nor B” is  (∼A ⋅ ∼B).
t:“A unless B” is  (∼B ⊃ A),  which is the same as  (A ∨ B).
t: 
t:A comma often marks the main connective:  “A, and B or C”  is
t:(A ⋅ (B ∨ C)),  while  “A and B, or C”  is  ((A ⋅ B) ∨ C).
t: 
t:Every connective but  ∼  goes inside its own pair of parentheses.
t:You may leave off the outermost pair, and any equivalent
t:translation that keeps the sentence’s structure is accepted.
t:In typing,  -  and  v  also give  ∼  and  ∨ , and  3  gives  ≡ .
k:R
k:F1
q:
*e0 c:x$A $S and $B $S.
c:X
c:a($K ⋅ $L)
c:o($K⋅$L)
c:b($K ∨ $L)
c:c∼($K ⋅ $L)
c:d($K ⊃ $L)
c:g“And” claims that both parts are true:  ($K ⋅ $L).
c:eThat joins the parts with ∨; the sentence says “and” (⋅).
c:fThat denies ($K ⋅ $L), but the sentence doesn’t.
c:hThat joins the parts with ⊃; the sentence says “and” (⋅).
c:p⋅
c:q⋅
C:u2
j:G
*e1 c:x$A and $B both $U.
c:X
c:a($K ⋅ $L)
c:o($K⋅$L)
c:b($K ∨ $L)
c:c($K ⊃ $L)
c:d(∼$K ⋅ ∼$L)
c:g“Both $K and $L” claims that each is true:  ($K ⋅ $L).
c:eThat joins the parts with ∨; the sentence says “and” (⋅).
c:fThat joins the parts with ⊃; the sentence says “and” (⋅).
c:hThat denies $K and $L, but the sentence doesn’t.
c:p⋅
c:q⋅
C:u2
j:G
*e2 c:x$A $S or $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b($K ⋅ $L)
c:c∼($K ∨ $L)
c:d($K ⊃ $L)
c:g“Or” claims that at least one part is true:  ($K ∨ $L).
c:eThat joins the parts with ⋅; the sentence says “or” (∨).
c:fThat denies ($K ∨ $L), but the sentence doesn’t.
c:hThat joins the parts with ⊃; the sentence says “or” (∨).
c:p∨
c:q∨
C:u2
j:G
*e3 c:xEither $A or $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b($K ⋅ $L)
c:c(∼$K ∨ ∼$L)
c:d($K ≡ $L)
c:g“Either $K or $L” is ($K ∨ $L): at least one is true.
c:eThat joins the parts with ⋅; the sentence says “or” (∨).
c:fThat denies $K and $L, but the sentence doesn’t.
c:hThat joins the parts with ≡; the sentence says “or” (∨).
c:p∨
c:q∨
C:u2
j:G
*e4 c:xAt least one of $A and $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b($K ⋅ $L)
c:c∼($K ⋅ $L)
c:d(∼$K ∨ ∼$L)
c:g“At least one of $K and $L” is ($K ∨ $L).
c:eThat joins the parts with ⋅; the sentence says “or” (∨).
c:fThat is a denial as a whole; the sentence is an or-claim.
c:hThat denies $K and $L, but the sentence doesn’t.
c:p∨
c:q∨
C:u2
j:G
*e5 c:x$A $S, not $B.
c:X
c:a($K ⋅ ∼$L)
c:o($K⋅∼$L)
c:b($K ⊃ ∼$L)
c:c∼($K ⋅ $L)
c:d($K ∨ ∼$L)
c:g“$K, not $L” claims two things:  $K, and ∼$L.  Together:  ($K ⋅ ∼$L).
c:eThat makes $K an if-part; the sentence claims $K outright.
c:fThat denies only that both are true; the sentence claims $K is.
c:hThat joins the parts with ∨; the sentence claims both parts (⋅).
c:p⋅∼
c:q⋅∼
C:u2
j:G
*e6 c:x$A $T, and $B $T.
c:X
c:a(∼$K ⋅ ∼$L)
c:o(∼$K⋅∼$L),∼($K∨$L),∼(∼$K⊃$L),∼(∼$L⊃$K)
c:b∼($K ⋅ $L)
c:c(∼$K ∨ ∼$L)
c:d($K ⋅ $L)
c:gEach part is denied, and “and” joins them:  (∼$K ⋅ ∼$L).
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat joins the parts with ∨; the sentence says “and” (⋅).
c:hThat leaves out the “not”: the sentence denies $K and $L.
c:p∼
c:q∨⋅∼
C:u2
j:G
*e7 c:xIf $A $S, then $B $S.
c:X
c:a($K ⊃ $L)
c:o($K⊃$L),(∼$L⊃∼$K),(∼$K∨$L),∼($K⋅∼$L)
c:b($L ⊃ $K)
c:c($K ⋅ $L)
c:d($K ≡ $L)
c:gIn “if $K, then $L” the if-part $K comes first:  ($K ⊃ $L).
c:eThat’s reversed: the if-part here is $K, not $L.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat claims both directions (≡); the sentence claims only one (⊃).
c:p⊃
c:q⊃
C:u2
j:G
*e8 c:x$A $S if $B $S.
c:X
c:a($L ⊃ $K)
c:o($L⊃$K),(∼$K⊃∼$L),(∼$L∨$K),∼($L⋅∼$K)
c:b($K ⊃ $L)
c:c($K ⋅ $L)
c:d($K ≡ $L)
c:gThe part after “if” is the if-part:  “$K if $L” is ($L ⊃ $K).
c:eThat’s reversed: the part after “if”, $L, is the if-part.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat claims both directions (≡); the sentence claims only one (⊃).
c:p⊃
c:q⊃
C:u2
j:G
*e9 c:x$A $S only if $B $S.
c:X
c:a($K ⊃ $L)
c:o($K⊃$L),(∼$L⊃∼$K),(∼$K∨$L),∼($K⋅∼$L)
c:b($L ⊃ $K)
c:c($K ≡ $L)
c:d(∼$K ⊃ ∼$L)
c:g“Only if” introduces the then-part:  “$K only if $L” is ($K ⊃ $L).
c:eThat’s reversed: “only if” introduces the then-part, $L.
c:fThat claims both directions (≡); the sentence claims only one (⊃).
c:hThat denies $K and $L, but the sentence doesn’t.
c:p⊃
c:q⊃
C:u2
j:G
*eA c:x$A $S if and only if $B $S.
c:X
c:a($K ≡ $L)
c:o($K≡$L),(($K⊃$L)⋅($L⊃$K)),(∼$K≡∼$L)
c:b($K ⊃ $L)
c:c($L ⊃ $K)
c:d($K ⋅ $L)
c:g“If and only if” is the triple bar:  ($K ≡ $L).
c:eThat is only one half: “if and only if” claims both directions (≡).
c:fThat is only one half: “if and only if” claims both directions (≡).
c:hThat joins the parts with ⋅; the sentence says “if and only if” (≡).
c:p≡
c:q≡
C:u2
j:G
*eB c:xNot both $A and $B $U.
c:X
c:a∼($K ⋅ $L)
c:o∼($K⋅$L),(∼$K∨∼$L),($K⊃∼$L),($L⊃∼$K)
c:b(∼$K ⋅ ∼$L)
c:c(∼$K ⋅ $L)
c:d($K ⋅ $L)
c:g“Not both” denies the whole “both”:  ∼($K ⋅ $L).
c:eThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:fThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:hThat leaves out the “not”: the sentence denies ($K ⋅ $L).
c:p∼
c:q∨⋅∼
C:u2
j:G
*eC c:x$A and $B don’t both $U.
c:X
c:a∼($K ⋅ $L)
c:o∼($K⋅$L),(∼$K∨∼$L),($K⊃∼$L),($L⊃∼$K)
c:b(∼$K ⋅ ∼$L)
c:c∼($K ∨ $L)
c:d($K ⋅ ∼$L)
c:g“Don’t both” denies the whole “both”:  ∼($K ⋅ $L).
c:eThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:fThat joins $K and $L with ∨; the sentence says “and” (⋅).
c:hThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:p∼
c:q∨⋅∼
C:u2
j:G
*eD c:xNeither $A nor $B $S.
c:X
c:a(∼$K ⋅ ∼$L)
c:o(∼$K⋅∼$L),∼($K∨$L),∼(∼$K⊃$L),∼(∼$L⊃$K)
c:b∼($K ⋅ $L)
c:c(∼$K ∨ ∼$L)
c:d($K ∨ $L)
c:g“Neither $K nor $L” denies each:  (∼$K ⋅ ∼$L), or ∼($K ∨ $L).
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat joins the parts with ∨; the sentence says “and” (⋅).
c:hThat is an or-claim as a whole; the sentence is an and-claim.
c:p∼
c:q∨⋅∼
C:u2
j:G
*eE c:x$A $S, but $B $T.
c:X
c:a($K ⋅ ∼$L)
c:o($K⋅∼$L),∼($K⊃$L),∼(∼$K∨$L)
c:b($K ⊃ ∼$L)
c:c∼($K ⋅ $L)
c:d($K ∨ ∼$L)
c:g“But” is “and”:  “$K but not $L” is ($K ⋅ ∼$L).
c:eThat joins the parts with ⊃; the sentence says “and” (⋅).
c:fThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p⋅∼
c:q⋅∼
C:u2
j:G
*eF c:x$A $T, but $B $S.
c:X
c:a(∼$K ⋅ $L)
c:o(∼$K⋅$L),∼($L⊃$K),∼($K∨∼$L)
c:b(∼$K ⊃ $L)
c:c∼($K ⋅ $L)
c:d(∼$K ∨ $L)
c:g“But” is “and”:  “not $K but $L” is (∼$K ⋅ $L).
c:eThat joins the parts with ⊃; the sentence says “and” (⋅).
c:fThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p⋅∼
c:q⋅∼
C:u2
j:G
*eG c:xEither $A $T or $B $T.
c:X
c:a(∼$K ∨ ∼$L)
c:o(∼$K∨∼$L),∼($L⋅$K),($K⊃∼$L),($L⊃∼$K)
c:b∼($K ∨ $L)
c:c(∼$K ⋅ ∼$L)
c:d($K ∨ $L)
c:gEach part is denied, and “or” joins them:  (∼$K ∨ ∼$L).
c:eThat denies the whole ($K ∨ $L); the sentence denies each part.
c:fThat joins the parts with ⋅; the sentence says “or” (∨).
c:hThat leaves out the “not”: the sentence denies $K and $L.
c:p∼
c:q∨⋅∼
C:u2
j:G
*eH c:x$A $S unless $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b($K ⋅ ∼$L)
c:c($L ⊃ $K)
c:d($K ⊃ ∼$L)
c:g“$K unless $L” is “$K if not $L”:  (∼$L ⊃ $K), the same as ($K ∨ $L).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat joins the parts with ⊃; the sentence says “or” (∨).
c:hThat is an if-then as a whole; the sentence is an or-claim.
c:p
c:q⊃∨∼
C:u2
j:G
*eI c:xUnless $A $S, $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b(∼$K ⋅ $L)
c:c($K ⊃ $L)
c:d($K ⊃ ∼$L)
c:g“Unless $K, $L” is “if not $K, then $L”:  (∼$K ⊃ $L), or ($K ∨ $L).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat joins the parts with ⊃; the sentence says “or” (∨).
c:hThat is an if-then as a whole; the sentence is an or-claim.
c:p
c:q⊃∨∼
C:u2
j:G
*eJ c:xIf $A $T, then $B $S.
c:X
c:a(∼$K ⊃ $L)
c:o(∼$K⊃$L),(∼$L⊃$K),($K∨$L)
c:b($K ⊃ $L)
c:c(∼$K ⋅ $L)
c:d(∼$L ⊃ ∼$K)
c:gThe if-part is ∼$K:  (∼$K ⊃ $L).
c:eThat leaves out the “not”: the sentence denies $K.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat turns both parts around; the sentence says $L holds if $K doesn’t.
c:p⊃∼
c:q⊃∼
C:u2
j:G
*eK c:xIf $A $S, then $B $T.
c:X
c:a($K ⊃ ∼$L)
c:o($K⊃∼$L),∼($L⋅$K),(∼$K∨∼$L),($L⊃∼$K)
c:b(∼$L ⊃ $K)
c:c($K ⋅ ∼$L)
c:d∼($K ⊃ $L)
c:gThe then-part is ∼$L:  ($K ⊃ ∼$L).
c:eThat’s reversed: the if-part here is $K, not ∼$L.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat denies the whole ($K ⊃ $L); the sentence denies each part.
c:p⊃∼
c:q⊃∼
C:u2
j:G
*eL c:x$A $S provided that $B $S.
c:X
c:a($L ⊃ $K)
c:o($L⊃$K),(∼$K⊃∼$L),(∼$L∨$K),∼($L⋅∼$K)
c:b($K ⊃ $L)
c:c($K ⋅ $L)
c:d($K ≡ $L)
c:g“Provided that” means “if”:  “$K provided that $L” is ($L ⊃ $K).
c:eThat’s reversed: “provided that” introduces the if-part, $L.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat claims both directions (≡); the sentence claims only one (⊃).
c:p⊃
c:q⊃
C:u2
j:G
*eM c:x$A $S whenever $B $S.
c:X
c:a($L ⊃ $K)
c:o($L⊃$K),(∼$K⊃∼$L),(∼$L∨$K),∼($L⋅∼$K)
c:b($K ⊃ $L)
c:c($K ⋅ $L)
c:d($K ≡ $L)
c:g“Whenever” works like “if”:  “$K whenever $L” is ($L ⊃ $K).
c:eThat’s reversed: “whenever” introduces the if-part, $L.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat claims both directions (≡); the sentence claims only one (⊃).
c:p⊃
c:q⊃
C:u2
j:G
*eN c:xAssuming that $A $S, $B $S.
c:X
c:a($K ⊃ $L)
c:o($K⊃$L),(∼$L⊃∼$K),(∼$K∨$L),∼($K⋅∼$L)
c:b($L ⊃ $K)
c:c($K ⋅ $L)
c:d(∼$K ⊃ ∼$L)
c:g“Assuming that $K” gives the if-part:  ($K ⊃ $L).
c:eThat’s reversed: “assuming that” introduces the if-part, $K.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat denies $K and $L, but the sentence doesn’t.
c:p⊃
c:q⊃
C:u2
j:G
*eO c:x$A $S only if $B $T.
c:X
c:a($K ⊃ ∼$L)
c:o($K⊃∼$L),∼($L⋅$K),(∼$K∨∼$L),($L⊃∼$K)
c:b(∼$L ⊃ $K)
c:c(∼$K ⊃ $L)
c:d($K ⋅ ∼$L)
c:g“Only if” introduces the then-part, here ∼$L:  ($K ⊃ ∼$L).
c:eThat’s reversed: “only if” introduces the then-part, ∼$L.
c:fThat moves the “not” to $K and reverses the if-then.
c:hThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:p⊃∼
c:q⊃∼
C:u2
j:G
*eP c:x$A $S if $B $T.
c:X
c:a(∼$L ⊃ $K)
c:o(∼$L⊃$K),(∼$K⊃$L),($L∨$K)
c:b($K ⊃ ∼$L)
c:c(∼$L ⋅ $K)
c:d($L ⊃ $K)
c:gThe part after “if” is the if-part:  (∼$L ⊃ $K).
c:eThat’s reversed: the part after “if”, ∼$L, is the if-part.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat leaves out the “not”: the sentence denies $L.
c:p⊃∼
c:q⊃∼
C:u2
j:G
*eQ c:xIt’s false that either $A $S or $B $S.
c:X
c:a∼($K ∨ $L)
c:o∼($K∨$L),(∼$L⋅∼$K),∼(∼$K⊃$L),∼(∼$L⊃$K)
c:b(∼$K ∨ ∼$L)
c:c(∼$K ∨ $L)
c:d∼($K ⋅ $L)
c:g“It’s false that” denies the whole or-claim:  ∼($K ∨ $L).
c:eThat denies each part; the sentence denies the whole ($K ∨ $L).
c:fThat denies each part; the sentence denies the whole ($K ∨ $L).
c:hThat joins $K and $L with ⋅; the sentence says “or” (∨).
c:p∼
c:q∨⋅∼
C:u2
j:G
*eR c:xIt’s not true that $A and $B both $U.
c:X
c:a∼($K ⋅ $L)
c:o∼($K⋅$L),(∼$K∨∼$L),($K⊃∼$L),($L⊃∼$K)
c:b(∼$K ⋅ ∼$L)
c:c(∼$K ⋅ $L)
c:d∼($K ∨ $L)
c:gThe denial covers the whole “both” claim:  ∼($K ⋅ $L).
c:eThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:fThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:hThat joins $K and $L with ∨; the sentence says “and” (⋅).
c:p∼
c:q∨⋅∼
C:u2
j:G
*eS c:x$A $S, and so does $B.
c:X
c:a($K ⋅ $L)
c:o($K⋅$L)
c:b($K ⊃ $L)
c:c($K ∨ $L)
c:d($K ≡ $L)
c:g“So does $L” adds a second claim:  ($K ⋅ $L).
c:eThat joins the parts with ⊃; the sentence says “and” (⋅).
c:fThat joins the parts with ∨; the sentence says “and” (⋅).
c:hThat joins the parts with ≡; the sentence says “and” (⋅).
c:p⋅
c:q⋅
C:u2
j:G
*eT c:x$A $T, and neither does $B.
c:X
c:a(∼$K ⋅ ∼$L)
c:o(∼$K⋅∼$L),∼($K∨$L),∼(∼$K⊃$L),∼(∼$L⊃$K)
c:b∼($K ⋅ $L)
c:c(∼$K ⋅ $L)
c:d(∼$K ∨ ∼$L)
c:g“Neither does $L” adds ∼$L:  (∼$K ⋅ ∼$L).
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat leaves out the “not”: the sentence denies $L.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p∼
c:q∨⋅∼
C:u2
j:G
*eU c:x$A $S, although $B $T.
c:X
c:a($K ⋅ ∼$L)
c:o($K⋅∼$L),∼($K⊃$L)
c:b($K ⊃ ∼$L)
c:c(∼$K ⋅ ∼$L)
c:d(∼$L ⊃ $K)
c:g“Although” is “and”:  ($K ⋅ ∼$L).
c:eThat joins the parts with ⊃; the sentence says “and” (⋅).
c:fThat denies $K, but the sentence doesn’t.
c:hThat joins the parts with ⊃; the sentence says “and” (⋅).
c:p⋅∼
c:q⋅∼
C:u2
j:G
*eV c:x$A $S exactly if $B $S.
c:X
c:a($K ≡ $L)
c:o($K≡$L),(($K⊃$L)⋅($L⊃$K)),(∼$K≡∼$L)
c:b($L ⊃ $K)
c:c($K ⊃ $L)
c:d($K ⋅ $L)
c:g“Exactly if” means “if and only if”:  ($K ≡ $L).
c:eThat is only one half: “if and only if” claims both directions (≡).
c:fThat is only one half: “if and only if” claims both directions (≡).
c:hThat joins the parts with ⋅; the sentence says “if and only if” (≡).
c:p≡
c:q≡
C:u2
j:G
*eW c:xOnly if $B $S does $A $U.
c:X
c:a($K ⊃ $L)
c:o($K⊃$L),(∼$L⊃∼$K),(∼$K∨$L),∼($K⋅∼$L)
c:b($L ⊃ $K)
c:c($K ⋅ $L)
c:d(∼$L ⋅ $K)
c:g“Only if” introduces the then-part, wherever it stands:  ($K ⊃ $L).
c:eThat’s reversed: the part after “if”, $K, is the if-part.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat is an and-claim as a whole; the sentence is an if-then.
c:p⊃
c:q⊃
C:u2
j:G
*eX c:x$A $S, or else $B $S.
c:X
c:a($K ∨ $L)
c:o($K∨$L),(∼$K⊃$L),(∼$L⊃$K)
c:b($K ⋅ $L)
c:c($K ⊃ $L)
c:d($K ≡ $L)
c:g“Or else” is “or”:  ($K ∨ $L).
c:eThat joins the parts with ⋅; the sentence says “or” (∨).
c:fThat joins the parts with ⊃; the sentence says “or” (∨).
c:hThat joins the parts with ≡; the sentence says “or” (∨).
c:p
c:q⊃∨∼
C:u2
j:G
*h0 c:xIf $A $S, then $B and $C both $U.
c:X
c:a($K ⊃ ($L ⋅ $M))
c:o($K⊃($L⋅$M)),(($K⊃$L)⋅($K⊃$M))
c:b(($K ⊃ $L) ⋅ $M)
c:c(($K ⋅ $L) ⊃ $M)
c:d($K ⊃ ($L ∨ $M))
c:gThe then-part is the whole “both” claim:  ($K ⊃ ($L ⋅ $M)).
c:eThat is an and-claim as a whole; the sentence is an if-then.
c:fThat splits up ($L ⋅ $M), which the sentence keeps together.
c:hThat joins $L and $M with ∨; the sentence says “and” (⋅).
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*h1 c:xIf $A and $B both $U, then $C $S.
c:X
c:a(($K ⋅ $L) ⊃ $M)
c:o(($K⋅$L)⊃$M),($K⊃($L⊃$M)),($L⊃($K⊃$M))
c:b($K ⋅ ($L ⊃ $M))
c:c($K ⊃ ($L ⋅ $M))
c:d(($K ∨ $L) ⊃ $M)
c:gThe if-part is the whole “both” claim:  (($K ⋅ $L) ⊃ $M).
c:eThat is an and-claim as a whole; the sentence is an if-then.
c:fThat splits up ($K ⋅ $L), which the sentence keeps together.
c:hThat joins $K and $L with ∨; the sentence says “and” (⋅).
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*h2 c:x$A $S, and either $B or $C $S.
c:X
c:a($K ⋅ ($L ∨ $M))
c:o($K⋅($L∨$M)),($K⋅(∼$L⊃$M)),($K⋅(∼$M⊃$L))
c:b(($K ⋅ $L) ∨ $M)
c:c($K ∨ ($L ⋅ $M))
c:d($K ⋅ ($L ⋅ $M))
c:gThe main connective is “and”:  ($K ⋅ ($L ∨ $M)).
c:eThat is an or-claim as a whole; the sentence is an and-claim.
c:fThat is an or-claim as a whole; the sentence is an and-claim.
c:hThat joins $L and $M with ⋅; the sentence says “or” (∨).
c:p∨⋅
c:q∨⋅
C:u3
j:G
*h3 c:xEither both $A and $B $U, or $C $S.
c:X
c:a(($K ⋅ $L) ∨ $M)
c:o(($K⋅$L)∨$M),(∼($K⋅$L)⊃$M),(∼$M⊃($K⋅$L)),((∼$K∨∼$L)⊃$M)
c:b($K ⋅ ($L ∨ $M))
c:c(($K ∨ $L) ⋅ $M)
c:d(($K ⋅ $L) ⋅ $M)
c:g“Either” marks the start of the or-claim:  (($K ⋅ $L) ∨ $M).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat is an and-claim as a whole; the sentence is an or-claim.
c:hThat joins the parts with ⋅; the sentence says “or” (∨).
c:p∨⋅
c:q∨⋅
C:u3
j:G
*h4 c:x$A $S only if both $B and $C $U.
c:X
c:a($K ⊃ ($L ⋅ $M))
c:o($K⊃($L⋅$M)),(($K⊃$L)⋅($K⊃$M))
c:b(($L ⋅ $M) ⊃ $K)
c:c(($K ⊃ $L) ⋅ $M)
c:d($K ⋅ ($L ⋅ $M))
c:g“Only if” introduces the then-part:  ($K ⊃ ($L ⋅ $M)).
c:eThat’s reversed: “only if” introduces the then-part, ($L ⋅ $M).
c:fThat is an and-claim as a whole; the sentence is an if-then.
c:hThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*h5 c:x$A $S if either $B or $C $S.
c:X
c:a(($L ∨ $M) ⊃ $K)
c:o(($L∨$M)⊃$K),(($L⊃$K)⋅($M⊃$K)),((∼$L⊃$M)⊃$K),((∼$M⊃$L)⊃$K)
c:b($K ⊃ ($L ∨ $M))
c:c(($L ⋅ $M) ⊃ $K)
c:d($L ∨ ($M ⊃ $K))
c:gThe part after “if” is the if-part:  (($L ∨ $M) ⊃ $K).
c:eThat’s reversed: the part after “if”, ($L ∨ $M), is the if-part.
c:fThat joins $L and $M with ⋅; the sentence says “or” (∨).
c:hThat is an or-claim as a whole; the sentence is an if-then.
c:p⊃∨
c:q⊃∨
C:u3
j:G
*h6 c:xNot both $A and $B $U, but $C $S.
c:X
c:a(∼($K ⋅ $L) ⋅ $M)
c:o(∼($K⋅$L)⋅$M),((∼$K∨∼$L)⋅$M)
c:b((∼$K ⋅ ∼$L) ⋅ $M)
c:c∼(($K ⋅ $L) ⋅ $M)
c:d(∼($K ⋅ $L) ∨ $M)
c:g“But” is the main “and”; the first part is ∼($K ⋅ $L).
c:eThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:fThat denies the whole (($K ⋅ $L) ⋅ $M); the sentence denies each part.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p⋅∼
c:q∨⋅∼
C:u3
j:G
*h7 c:xUnless $C $S, neither $A nor $B $S.
c:X
c:a(∼$M ⊃ (∼$K ⋅ ∼$L))
c:o(∼$M⊃(∼$K⋅∼$L)),($M∨(∼$K⋅∼$L)),(∼$M⊃∼($K∨$L)),($M∨∼($K∨$L)),(∼$M⊃∼(∼$K⊃$L)),(∼$M⊃∼(∼$L⊃$K)),($M∨∼(∼$L⊃$K)),($M∨∼(∼$K⊃$L)),(∼(∼$K⋅∼$L)⊃$M)
c:b($M ⊃ (∼$K ⋅ ∼$L))
c:c(∼$M ⊃ ∼($K ⋅ $L))
c:d(∼$M ⋅ (∼$K ⋅ ∼$L))
c:g“Unless $M, X” is “if not $M, then X”:  (∼$M ⊃ (∼$K ⋅ ∼$L)).
c:eThat leaves out the “not”: the sentence denies $M.
c:fThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:hThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:p∼
c:q⊃∨⋅∼
C:u3
j:G
*h8 c:xIf $A $S, then if $B $S, $C $S.
c:X
c:a($K ⊃ ($L ⊃ $M))
c:o($K⊃($L⊃$M)),(($K⋅$L)⊃$M),($L⊃($K⊃$M))
c:b(($K ⊃ $L) ⊃ $M)
c:c(($K ⊃ $L) ⋅ $M)
c:d($K ⊃ ($L ⋅ $M))
c:gThe then-part is itself an if-then:  ($K ⊃ ($L ⊃ $M)).
c:eThat splits up ($L ⊃ $M), which the sentence keeps together.
c:fThat is an and-claim as a whole; the sentence is an if-then.
c:hThat joins $L and $M with ⋅; the sentence says “if-then” (⊃).
c:p⊃
c:q⊃
C:u3
j:G
*h9 c:x$A $S if $B $S, and $B $S if $C $S.
c:X
c:a(($L ⊃ $K) ⋅ ($M ⊃ $L))
c:o(($L⊃$K)⋅($M⊃$L))
c:b(($K ⊃ $L) ⋅ ($L ⊃ $M))
c:c($K ⊃ ($L ⊃ $M))
c:d(($L ⋅ $M) ⊃ $K)
c:g“$K if $L” is ($L ⊃ $K); the two claims are joined by “and”.
c:eThat reverses both if-thens: in “X if Y”, Y is the if-part.
c:fThat is an if-then as a whole; the sentence is an and-claim.
c:hThat is an if-then as a whole; the sentence is an and-claim.
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*hA c:xEither $A $S or both $B and $C $U.
c:X
c:a($K ∨ ($L ⋅ $M))
c:o($K∨($L⋅$M)),(∼$K⊃($L⋅$M)),(∼($L⋅$M)⊃$K),((∼$L∨∼$M)⊃$K)
c:b(($K ∨ $L) ⋅ $M)
c:c($K ⋅ ($L ∨ $M))
c:d(($K ⋅ $L) ∨ $M)
c:gThe main connective is “or”:  ($K ∨ ($L ⋅ $M)).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat is an and-claim as a whole; the sentence is an or-claim.
c:hThat splits up ($L ⋅ $M), which the sentence keeps together.
c:p∨⋅
c:q∨⋅
C:u3
j:G
*hB c:xEither $A or $B $S, but not both.
c:X
c:a(($K ∨ $L) ⋅ ∼($K ⋅ $L))
c:o(($K∨$L)⋅∼($K⋅$L)),∼($K≡$L),((∼$K⊃$L)⋅∼($K⋅$L)),((∼$L⊃$K)⋅∼($K⋅$L)),(($K∨$L)⋅(∼$K∨∼$L)),((∼$K⊃$L)⋅(∼$K∨∼$L)),((∼$L⊃$K)⋅(∼$K∨∼$L))
c:b($K ∨ $L)
c:c(($K ∨ $L) ⋅ (∼$K ⋅ ∼$L))
c:d($K ≡ $L)
c:g“But not both” adds ∼($K ⋅ $L) to ($K ∨ $L).
c:eThat leaves out “but not both”, which adds ∼($K ⋅ $L).
c:fThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:h($K ≡ $L) says both or neither; the sentence says exactly one.
c:p∨⋅∼
c:q∨⋅∼
C:u2
j:G
*hC c:x$A $S unless both $B and $C $U.
c:X
c:a($K ∨ ($L ⋅ $M))
c:o($K∨($L⋅$M)),(∼($L⋅$M)⊃$K),(∼$K⊃($L⋅$M)),((∼$L∨∼$M)⊃$K)
c:b($K ⋅ ∼($L ⋅ $M))
c:c(($L ⋅ $M) ⊃ $K)
c:d($K ∨ ($L ∨ $M))
c:g“$K unless X” is “$K if not X”:  (∼($L ⋅ $M) ⊃ $K).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat joins the parts with ⊃; the sentence says “or” (∨).
c:hThat joins $L and $M with ∨; the sentence says “and” (⋅).
c:p
c:q⊃∨⋅∼
C:u3
j:G
*hD c:xIf $A $T, then either $B or $C $S.
c:X
c:a(∼$K ⊃ ($L ∨ $M))
c:o(∼$K⊃($L∨$M)),($K∨($L∨$M)),(($K∨$L)∨$M),(∼$K⊃(∼$L⊃$M)),(∼$K⊃(∼$M⊃$L)),($K∨(∼$M⊃$L)),(∼(∼$M⊃$L)⊃$K),(∼($M∨$L)⊃$K),((∼$M⋅∼$L)⊃$K),(∼(∼$L⊃$M)⊃$K),((∼$L⊃$M)∨$K)
c:b($K ⊃ ($L ∨ $M))
c:c(∼$K ⊃ ($L ⋅ $M))
c:d(∼$K ⋅ ($L ∨ $M))
c:gThe if-part is ∼$K and the then-part ($L ∨ $M):  (∼$K ⊃ ($L ∨ $M)).
c:eThat leaves out the “not”: the sentence denies $K.
c:fThat joins $L and $M with ⋅; the sentence says “or” (∨).
c:hThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:p⊃∨∼
c:q⊃∨∼
C:u3
j:G
*hE c:x$A $S, but if $B $S then $C $T.
c:X
c:a($K ⋅ ($L ⊃ ∼$M))
c:o($K⋅($L⊃∼$M)),($K⋅($M⊃∼$L)),($K⋅∼($L⋅$M))
c:b(($K ⋅ $L) ⊃ ∼$M)
c:c($K ⋅ ($L ⊃ $M))
c:d($K ⊃ ($L ⊃ ∼$M))
c:g“But” is the main “and”:  ($K ⋅ ($L ⊃ ∼$M)).
c:eThat is an if-then as a whole; the sentence is an and-claim.
c:fThat leaves out the “not”: the sentence denies $M.
c:hThat joins the parts with ⊃; the sentence says “and” (⋅).
c:p⊃⋅∼
c:q⊃⋅∼
C:u3
j:G
*hF c:xIf neither $A nor $B $S, then $C $S.
c:X
c:a((∼$K ⋅ ∼$L) ⊃ $M)
c:o((∼$K⋅∼$L)⊃$M),(∼($K∨$L)⊃$M),(($K∨$L)∨$M),(∼(∼$K⊃$L)⊃$M),(∼(∼$L⊃$K)⊃$M),((∼$L⊃$K)∨$M),(∼$M⊃(∼$L⊃$K)),(∼$M⊃($L∨$K)),(∼$M⊃(∼$K⊃$L)),($M∨(∼$K⊃$L))
c:b(∼($K ⋅ $L) ⊃ $M)
c:c((∼$K ∨ ∼$L) ⊃ $M)
c:d(∼$K ⋅ (∼$L ⊃ $M))
c:gThe if-part is “neither $K nor $L”:  ((∼$K ⋅ ∼$L) ⊃ $M).
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat joins ∼$K and ∼$L with ∨; the sentence says “and” (⋅).
c:hThat is an and-claim as a whole; the sentence is an if-then.
c:p⊃∼
c:q⊃∨⋅∼
C:u3
j:G
*hG c:x$A $S if and only if $B and $C both $U.
c:X
c:a($K ≡ ($L ⋅ $M))
c:o($K≡($L⋅$M))
c:b(($K ≡ $L) ⋅ $M)
c:c($K ⊃ ($L ⋅ $M))
c:d(($L ⋅ $M) ⊃ $K)
c:gThe right side of the triple bar is the whole “both” claim.
c:eThat is an and-claim as a whole; the sentence is an if-and-only-if.
c:fThat is only one half: “if and only if” claims both directions (≡).
c:hThat is only one half: “if and only if” claims both directions (≡).
c:p⋅≡
c:q⋅≡
C:u3
j:G
*hH c:x$A $S, provided that $B $S and $C $T.
c:X
c:a(($L ⋅ ∼$M) ⊃ $K)
c:o(($L⋅∼$M)⊃$K),($L⊃(∼$M⊃$K))
c:b($K ⊃ ($L ⋅ ∼$M))
c:c(($L ⋅ ∼$M) ⋅ $K)
c:d(($L ⋅ $M) ⊃ $K)
c:g“Provided that” introduces the if-part:  (($L ⋅ ∼$M) ⊃ $K).
c:eThat’s reversed: “provided that” introduces the if-part, ($L ⋅ ∼$M).
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat leaves out the “not”: the sentence denies $M.
c:p⊃⋅∼
c:q⊃⋅∼
C:u3
j:G
*hI c:xIt’s not the case that if $A $S, then $B $S.
c:X
c:a∼($K ⊃ $L)
c:o∼($K⊃$L),($K⋅∼$L)
c:b(∼$K ⊃ ∼$L)
c:c($K ⊃ ∼$L)
c:d(∼$K ⊃ $L)
c:gThe denial covers the whole if-then:  ∼($K ⊃ $L).
c:eThat denies each part; the sentence denies the whole ($K ⊃ $L).
c:fThat denies each part; the sentence denies the whole ($K ⊃ $L).
c:hThat denies each part; the sentence denies the whole ($K ⊃ $L).
c:p⊃∼
c:q⊃∼
C:u2
j:G
*hJ c:xUnless $C $S, if $A $S then $B $S.
c:X
c:a(∼$M ⊃ ($K ⊃ $L))
c:o(∼$M⊃($K⊃$L)),($M∨($K⊃$L)),((∼$M⋅$K)⊃$L),(∼($K⊃$L)⊃$M)
c:b($M ⊃ ($K ⊃ $L))
c:c(∼$M ⋅ ($K ⊃ $L))
c:d((∼$M ⊃ $K) ⊃ $L)
c:g“Unless $M, X” is “if not $M, then X”:  (∼$M ⊃ ($K ⊃ $L)).
c:eThat leaves out the “not”: the sentence denies $M.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat splits up ($K ⊃ $L), which the sentence keeps together.
c:p⊃
c:q⊃∨∼
C:u3
j:G
*hK c:x$A and $B don’t both $U, and $C $T.
c:X
c:a(∼($K ⋅ $L) ⋅ ∼$M)
c:o(∼($K⋅$L)⋅∼$M),((∼$K∨∼$L)⋅∼$M),∼(($K⋅$L)∨$M),∼(∼($K⋅$L)⊃$M),∼(∼$M⊃($K⋅$L)),∼((∼$K∨∼$L)⊃$M)
c:b((∼$K ⋅ ∼$L) ⋅ ∼$M)
c:c∼(($K ⋅ $L) ⋅ $M)
c:d(∼($K ⋅ $L) ∨ ∼$M)
c:gTwo claims joined by “and”:  ∼($K ⋅ $L) and ∼$M.
c:eThat denies each part; the sentence denies the whole ($K ⋅ $L).
c:fThat denies the whole (($K ⋅ $L) ⋅ $M); the sentence denies each part.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p⋅∼
c:q∨⋅∼
C:u3
j:G
*hL c:xIf $A $S, then $B $S; otherwise $C $S.
c:X
c:a(($K ⊃ $L) ⋅ (∼$K ⊃ $M))
c:o(($K⊃$L)⋅(∼$K⊃$M)),(($K⊃$L)⋅($K∨$M)),(($K⊃$L)⋅(∼$M⊃$K))
c:b(($K ⊃ $L) ∨ $M)
c:c($K ⊃ ($L ⋅ $M))
c:d(($K ⊃ $L) ⋅ ($K ⊃ $M))
c:g“Otherwise $M” means “if not $K, then $M”:  (∼$K ⊃ $M).
c:eThat is an or-claim as a whole; the sentence is an and-claim.
c:fThat is an if-then as a whole; the sentence is an and-claim.
c:hThat leaves out the “not”: the sentence denies $K.
c:p⊃⋅
c:q⊃∨⋅∼
C:u3
j:G
*hM c:x$A $S only if $B doesn’t $U or $C doesn’t $U.
c:X
c:a($K ⊃ (∼$L ∨ ∼$M))
c:o($K⊃(∼$L∨∼$M)),($K⊃∼($L⋅$M)),(($L⋅$M)⊃∼$K)
c:b((∼$L ∨ ∼$M) ⊃ $K)
c:c($K ⊃ ∼($L ∨ $M))
c:d($K ⋅ (∼$L ∨ ∼$M))
c:gThe then-part is “$L doesn’t or $M doesn’t”:  ($K ⊃ (∼$L ∨ ∼$M)).
c:eThat’s reversed: “only if” introduces the then-part, (∼$L ∨ ∼$M).
c:fThat denies the whole ($L ∨ $M); the sentence denies each part.
c:hThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:p⊃∼
c:q⊃∨⋅∼
C:u3
j:G
*hN c:xBoth $A and $B $U, if $C $S.
c:X
c:a($M ⊃ ($K ⋅ $L))
c:o($M⊃($K⋅$L)),(($M⊃$K)⋅($M⊃$L))
c:b(($K ⋅ $L) ⊃ $M)
c:c(($K ⋅ $L) ⋅ $M)
c:d($K ⋅ ($M ⊃ $L))
c:gThe part after “if” is the if-part:  ($M ⊃ ($K ⋅ $L)).
c:eThat’s reversed: the part after “if”, $M, is the if-part.
c:fThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:hThat is an and-claim as a whole; the sentence is an if-then.
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*hO c:xIf $A $S, then $B $S if $C $S.
c:X
c:a($K ⊃ ($M ⊃ $L))
c:o($K⊃($M⊃$L)),(($K⋅$M)⊃$L),($M⊃($K⊃$L))
c:b($K ⊃ ($L ⊃ $M))
c:c(($K ⊃ $L) ⊃ $M)
c:d(($K ⊃ $L) ⋅ $M)
c:gInside the then-part, “$L if $M” is ($M ⊃ $L).
c:eThat’s reversed: the if-part here is $M, not $L.
c:fThat splits up ($M ⊃ $L), which the sentence keeps together.
c:hThat is an and-claim as a whole; the sentence is an if-then.
c:p⊃
c:q⊃
C:u3
j:G
*hP c:xWhether or not $A $S, $B $S.
c:X
c:a(($K ⊃ $L) ⋅ (∼$K ⊃ $L))
c:o(($K⊃$L)⋅(∼$K⊃$L)),$L,(($K⊃$L)⋅($K∨$L)),(($K⊃$L)⋅(∼$L⊃$K))
c:b($K ⊃ $L)
c:c($K ≡ $L)
c:d($K ⋅ $L)
c:g“Whether or not $K, $L” means $L holds either way.
c:eThat covers only the case where $K is true; $L holds either way.
c:fThat ties $L to $K; the sentence says $L holds whether or not $K.
c:hThat claims $K; the sentence leaves $K open and says $L either way.
c:p⊃⋅∼
c:q⊃⋅∼
C:u2
j:G
*hQ c:xNeither $A nor $B $S, but $C $S.
c:X
c:a((∼$K ⋅ ∼$L) ⋅ $M)
c:o((∼$K⋅∼$L)⋅$M),(∼($K∨$L)⋅$M),(∼$K⋅(∼$L⋅$M)),(∼(∼$K⊃$L)⋅$M),(∼(∼$L⊃$K)⋅$M)
c:b(∼($K ⋅ $L) ⋅ $M)
c:c((∼$K ∨ ∼$L) ⋅ $M)
c:d(∼($K ∨ $L) ∨ $M)
c:g“Neither $K nor $L” is (∼$K ⋅ ∼$L); “but” adds $M.
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat joins ∼$K and ∼$L with ∨; the sentence says “and” (⋅).
c:hThat is an or-claim as a whole; the sentence is an and-claim.
c:p⋅∼
c:q∨⋅∼
C:u3
j:G
*hR c:x$A $S only if $B $S,
c:Xand $B $S only if $C $S.
c:a(($K ⊃ $L) ⋅ ($L ⊃ $M))
c:o(($K⊃$L)⋅($L⊃$M))
c:b(($L ⊃ $K) ⋅ ($M ⊃ $L))
c:c($K ⊃ ($L ⊃ $M))
c:d(($K ⋅ $L) ⊃ $M)
c:g“$K only if $L” is ($K ⊃ $L); the two claims are joined by “and”.
c:eThat reverses both if-thens: “only if” introduces the then-part.
c:fThat is an if-then as a whole; the sentence is an and-claim.
c:hThat is an if-then as a whole; the sentence is an and-claim.
c:p⊃⋅
c:q⊃⋅
C:u3
j:G
*hS c:xUnless $A $S, both $B $S and $C $T.
c:X
c:a(∼$K ⊃ ($L ⋅ ∼$M))
c:o(∼$K⊃($L⋅∼$M)),($K∨($L⋅∼$M)),(∼($L⋅∼$M)⊃$K)
c:b(∼$K ⋅ ($L ⋅ ∼$M))
c:c($K ⊃ ($L ⋅ ∼$M))
c:d((∼$K ⊃ $L) ⋅ ∼$M)
c:g“Unless $K, X” is “if not $K, then X”:  (∼$K ⊃ ($L ⋅ ∼$M)).
c:eThat joins the parts with ⋅; the sentence says “if-then” (⊃).
c:fThat leaves out the “not”: the sentence denies $K.
c:hThat is an and-claim as a whole; the sentence is an if-then.
c:p⋅∼
c:q⊃∨⋅∼
C:u3
j:G
*hT c:x$A $S or $B $S, and $C $S.
c:X
c:a(($K ∨ $L) ⋅ $M)
c:o(($K∨$L)⋅$M),((∼$K⊃$L)⋅$M),((∼$L⊃$K)⋅$M)
c:b($K ∨ ($L ⋅ $M))
c:c(($K ⋅ $L) ∨ $M)
c:d(($K ∨ $L) ∨ $M)
c:gThe comma marks the main connective “and”:  (($K ∨ $L) ⋅ $M).
c:eThat is an or-claim as a whole; the sentence is an and-claim.
c:fThat is an or-claim as a whole; the sentence is an and-claim.
c:hThat joins the parts with ∨; the sentence says “and” (⋅).
c:p∨⋅
c:q∨⋅
C:u3
j:G
*hU c:x$A $S, or $B $S and $C $S.
c:X
c:a($K ∨ ($L ⋅ $M))
c:o($K∨($L⋅$M)),(∼$K⊃($L⋅$M)),(∼($L⋅$M)⊃$K),((∼$L∨∼$M)⊃$K)
c:b(($K ∨ $L) ⋅ $M)
c:c($K ⋅ ($L ∨ $M))
c:d(($K ⋅ $L) ∨ $M)
c:gThe comma marks the main connective “or”:  ($K ∨ ($L ⋅ $M)).
c:eThat is an and-claim as a whole; the sentence is an or-claim.
c:fThat is an and-claim as a whole; the sentence is an or-claim.
c:hThat splits up ($L ⋅ $M), which the sentence keeps together.
c:p∨⋅
c:q∨⋅
C:u3
j:G
*hV c:xIf $A $S or $B $S, then $C $T.
c:X
c:a(($K ∨ $L) ⊃ ∼$M)
c:o(($K∨$L)⊃∼$M),(($K⊃∼$M)⋅($L⊃∼$M)),($M⊃∼($K∨$L)),($M⊃(∼$K⋅∼$L)),((∼$K⊃$L)⊃∼$M),((∼$L⊃$K)⊃∼$M)
c:b($K ∨ ($L ⊃ ∼$M))
c:c(($K ∨ $L) ⊃ $M)
c:d(($K ⋅ $L) ⊃ ∼$M)
c:gThe if-part is the whole or-claim:  (($K ∨ $L) ⊃ ∼$M).
c:eThat is an or-claim as a whole; the sentence is an if-then.
c:fThat leaves out the “not”: the sentence denies $M.
c:hThat joins $K and $L with ⋅; the sentence says “or” (∨).
c:p⊃∨∼
c:q⊃∨∼
C:u3
j:G
*hW c:x$A $S if and only if $B $T.
c:X
c:a($K ≡ ∼$L)
c:o($K≡∼$L),(∼$K≡$L),∼($K≡$L)
c:b∼($K ⋅ $L)
c:c($K ⊃ ∼$L)
c:d(∼$K ≡ ∼$L)
c:gThe right side of the triple bar is ∼$L:  ($K ≡ ∼$L).
c:eThat denies the whole ($K ⋅ $L); the sentence denies each part.
c:fThat is only one half: “if and only if” claims both directions (≡).
c:hThat denies $K, but the sentence doesn’t.
c:p≡∼
c:q≡∼
C:u2
j:G
