 
µS¼e¼t¼ ¼J¼
 
µM¾o¾d¾a¾l¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences about what is necessary and what is
µpossible into the symbols of modal logic.  The box  □  means “it’s
µnecessary that” and the diamond  ◇  means “it’s possible that”.
 
µType  [  for the box,  <  for the diamond,  ∼  for NOT,  &  for AND,
µ|  for OR,  >  for IF-THEN,  #  for IF AND ONLY IF and  !  for “there
µis”, as in  (!x).  Group with parentheses, as in  □(A ⊃ B).
 
µUse the FILE menu to choose Basic or Quantified sentences,
µand Multiple choice or Type the answer.
 
µINFO explains where the box goes, GETANS shows the answer,
µREPEAT gives the last problem again and DOPROB works it out.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Modal Translations
c:;eBQ.Basic.Quantified
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>abcdefghijklmnopqrstuwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c:_ABCDEFGHIJKLMNOPQRSTUW()∼⋅∨⊃≡◇□
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x32
C:y0
C(e=1):x30
C(e=1):y32
Q:w
C:ww%x+y
k:w
Q:j
C:jj%8
R:Aj.Ann.Ben.Cleo.Evan.Fay.Gus.Hugo.Iris
Q:j
C:jj%8
R:Bj.Jack.Kate.Liam.Maya.Nina.Paul.Quinn.Sara
Q:p
C:pp%10
R:Sp.wins.laughs.travels.swims.sleeps.leaves.sings.cooks.paints.jogs
R:Up.win.laugh.travel.swim.sleep.leave.sing.cook.paint.jog
k:dKAu
k:dLBu
*S C:hw
C(w>31):hw-32
R:Zh0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ
c:Jj:b$Z
c(w>31):Jj:q$Z
x:J
c:JThe set has no problem number #w.
t:$J
q:
j:P
*G D:
C:v0
d:3
t:µTranslate into logic:
t: 
t:µ$x
t:µ$X
t: 
c(e=0):kµ$K = $A $S;   $L = $B $S
c(e=0&u=1):kµ$K = $A $S
c(e=0):N$K=$A $S/$A doesn’t $U;$L=$B $S/$B doesn’t $U
t:$k
j(f=1):T
k:U
d:10
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
C:`10
C:k16
A:
C:\1
m:,
jy:W
m:#a
jy:Y
d:16
b:16,21
g:No, that’s not it.
k:-2*$s
m:#b,#c,#d
d:17
t(}=1):$E
t(}=2):$F
t(}=3):$G
t: 
t:$g
t:µThe right answer is {#a}:  $a
k:l
q:
j:P
*T d:11
c(e=0):?-v3V&>abcdefghijklmnopqrstuwxyz
c(e=0):@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c(e=0):_ABCDEFGHIJKLMNOPQRSTUW()∼⋅∨⊃≡◇□
c(e=1):?-v3V&>
c(e=1):@∼∨≡∨⋅⊃
c(e=1):_ABCDEFGHIJKLMNOPQRSTUWabcdefghijklmnopqrstuwxyz()∼⋅∨⊃≡◇□∃
C:^40
C:k13
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
m:,
jy:W
C:t0
C:\3
m:$h
C(}>0):t1
m:$i
C(}>0&t=0):t2
m:$j
C(}>0&t=0):t3
C:\1
j(t>0):Uw
k:=$N
C:\10
m:$o
jy:Y
*Uw C:\1
C:vv+1
j(v>1):V
d:13
b:13,21
k:M
gy:Your parentheses don’t balance.
jy:Ua
g:No, that isn’t right.
d:16
u:R
*Ua k:-2*$s
d:14
T:Try again:~
k:Z$a
k:Y$c
a:9
j:U
*V d:15
b:15,21
g:Still not right.
k:-$s
d:16
t:The answer is  $a
d:17
u:R
k:l
q:
j:P
*R t(t=1):$E
t(t=2):$F
t(t=3):$G
j(t>0):R9
C:\0
m:(w),(∃w)
ty:The variables are x, y and z; a small letter from a to w is a name.
jy:R9
C:\10
m:$o
k:!
jy:R9
t(v=1):That isn’t what the sentence says.  Check what each box, diamond and
t(v=1):∼  covers.
t(v>1):$g
*R9 C:\1
e:
*Y C(v>0):k15
d:k
b:k,21
v:6r
t:µ$r  That’s right.
t(v>0):µ(You got it on the second try.)
C:\3
m:$a
tn(f=1):µThe usual way to write it:  $a
C:\1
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
t:µHow to translate modal sentences
t: 
t:“Necessary”, “must be”, “has to be” give the box  □ ;  “possible”,
t:“could be”, “might be” give the diamond  ◇ .  “Impossible” and
t:“couldn’t be” are  ∼◇ , which says the same as  □∼ .
t:“Contingent” is possible and possibly not:  (◇A ⋅ ◇∼A).
t: 
t:Watch where the box stands.  “It’s necessary that if A then B” and
t:“A entails B” put it outside:  □(A ⊃ B).  “If A, then it’s necessary
t:that B” puts it inside, on B alone:  (A ⊃ □B).  The first is about a
t:necessary link; the second says B itself can’t fail, given A.
t: 
t:With quantifiers:  “it’s necessary that all F are G” is de dicto,
t:□(x)(Fx ⊃ Gx), about the whole claim;  “every F has the necessary
t:property of being G” is de re,  (x)(Fx ⊃ □Gx), about each thing.
t:Use  x  as the variable.  Equivalent forms such as  ∼◇∼A  for  □A,
t:or the two sides of  ⋅  or  ∨  swapped, are accepted.
k:R
k:F1
q:
*b0 c:xIt’s necessary that $A $S.
c:X
c:a□$K
c:o□$K,∼◇∼$K
c:b◇$K
c:c($K ⊃ □$K)
c:d□∼$K
c:h◇$K
c:E“Possible” would be  ◇ ;  “necessary” is the box  □ .
c:i($K⊃□$K),$K⊃□$K
c:FNothing here is an if-then; the whole claim is just  □$K .
c:j□∼$K
c:GThat says it’s necessary that $K is FALSE.
c:g“It’s necessary that $K” puts the box in front:  □$K.
C:u1
j:G
*b1 c:xIt’s possible that $A $S.
c:X
c:a◇$K
c:o◇$K,∼□∼$K
c:b□$K
c:c◇∼$K
c:d∼□$K
c:h□$K
c:EThe box means “necessary”; “possible” is the diamond  ◇ .
c:i◇∼$K
c:FThat says it’s possible that $K is false.
c:j∼□$K
c:G∼□$K  only says $K isn’t necessary; it could still be impossible.
c:g“It’s possible that $K” is the diamond in front:  ◇$K.
C:u1
j:G
*b2 c:xIt’s impossible that $A $S.
c:X
c:a∼◇$K
c:o∼◇$K,□∼$K
c:b◇∼$K
c:c∼□$K
c:d□$K
c:h◇∼$K
c:E◇∼$K  says $K is possibly false, which is weaker than impossible.
c:i∼□$K
c:F∼□$K  says $K isn’t necessary; “impossible” says it isn’t possible.
c:j□$K
c:GThe word “impossible” denies possibility, so a  ∼  is needed.
c:g“Impossible” is “not possible”:  ∼◇$K, or equally  □∼$K.
C:u1
j:G
*b3 c:xIt isn’t necessary that $A $S.
c:X
c:a∼□$K
c:o∼□$K,◇∼$K
c:b□∼$K
c:c∼◇$K
c:d◇$K
c:h□∼$K
c:E□∼$K  says $K is necessarily false; the sentence denies necessity.
c:i∼◇$K
c:F∼◇$K  says $K is impossible; the sentence only denies necessity.
c:j◇$K
c:GThe sentence is about what isn’t necessary, not what is possible.
c:gDeny the necessity:  ∼□$K, which is the same as  ◇∼$K.
C:u1
j:G
*b4 c:xIt’s possible that $A doesn’t $U.
c:X
c:a◇∼$K
c:o◇∼$K,∼□$K
c:b∼◇$K
c:c□∼$K
c:d◇$K
c:h∼◇$K
c:E∼◇$K  says $K is impossible; the sentence says ∼$K is possible.
c:i□∼$K
c:F□∼$K  says $K is necessarily false; the sentence says only possibly.
c:j◇$K
c:GThe “doesn’t” belongs inside: it’s ∼$K that is possible.
c:gThe diamond goes in front of ∼$K:  ◇∼$K.
C:u1
j:G
*b5 c:xIt’s necessary that $A doesn’t $U.
c:X
c:a□∼$K
c:o□∼$K,∼◇$K
c:b∼□$K
c:c◇∼$K
c:d∼$K
c:h∼□$K
c:E∼□$K  says $K isn’t necessary; the sentence says ∼$K is necessary.
c:i◇∼$K
c:F◇∼$K  says ∼$K is only possible; the sentence says necessary.
c:j∼$K
c:GWithout the box you only say $K is false, not that it must be.
c:gThe box goes in front of ∼$K:  □∼$K (the same as  ∼◇$K).
C:u1
j:G
*b6 c:xIt couldn’t be that $A $S.
c:X
c:a∼◇$K
c:o∼◇$K,□∼$K
c:b◇∼$K
c:c∼□$K
c:d∼$K
c:h◇∼$K
c:E“Couldn’t be” denies that $K is possible:  ∼◇$K, not  ◇∼$K.
c:i∼□$K
c:F“Couldn’t be” is about possibility:  ∼◇$K.
c:j∼$K
c:GWithout a modal sign you only say $K is false.
c:g“Couldn’t be” means “isn’t possible”:  ∼◇$K.
C:u1
j:G
*b7 c:xIt must be that $A $S.
c:X
c:a□$K
c:o□$K,∼◇∼$K
c:b◇$K
c:c$K
c:d∼◇$K
c:h◇$K
c:E“Must be” is necessity, the box, not the diamond.
c:i$K
c:FWithout the box you only say $K is true, not that it must be.
c:j∼◇$K
c:GThat says $K is impossible, the opposite of “must be”.
c:g“It must be that $K” is necessity:  □$K.
C:u1
j:G
*b8 c:xIt’s contingent whether $A $S.
c:X
c:a(◇$K ⋅ ◇∼$K)
c:o(◇$K⋅◇∼$K),(◇∼$K⋅◇$K),(∼□∼$K⋅∼□$K),(∼□$K⋅∼□∼$K)
c:b(◇$K ∨ ◇∼$K)
c:c◇($K ⋅ ∼$K)
c:d∼□$K
c:h(◇$K∨◇∼$K),◇$K∨◇∼$K,(◇∼$K∨◇$K),◇∼$K∨◇$K
c:EContingent needs BOTH possibilities, so use  ⋅  not  ∨ .
c:i◇($K⋅∼$K),◇(∼$K⋅$K)
c:F◇($K ⋅ ∼$K)  asks for one world where $K is both true and false.
c:j∼□$K
c:G∼□$K  gives only one half:  $K might also be impossible.
c:gContingent means possibly true and possibly false:  (◇$K ⋅ ◇∼$K).
C:u1
j:G
*b9 c:xIt’s necessary that if $A $S then $B $S.
c:X
c:a□($K ⊃ $L)
c:o□($K⊃$L),∼◇($K⋅∼$L),∼◇(∼$L⋅$K)
c:b($K ⊃ □$L)
c:c(□$K ⊃ □$L)
c:d◇($K ⊃ $L)
c:h($K⊃□$L),$K⊃□$L
c:EThat puts the box inside:  $L itself would be necessary if $K.
c:i(□$K⊃□$L),□$K⊃□$L
c:FThat says if $K is necessary, so is $L; the box is on the if-then.
c:j◇($K⊃$L)
c:G“Necessary” is the box, not the diamond.
c:g“Necessary that if” puts the box outside, on the whole if-then.
C:u2
j:G
*bA c:xIf $A $S, then it’s necessary that $B $S.
c:X
c:a($K ⊃ □$L)
c:o($K⊃□$L),(∼□$L⊃∼$K),(∼$K∨□$L),(□$L∨∼$K)
c:b□($K ⊃ $L)
c:c□($K ⊃ □$L)
c:d($K ⊃ ◇$L)
c:h□($K⊃$L)
c:EThat box is on the whole if-then; here it is only on $L.
c:i□($K⊃□$L)
c:FThere is no box in front of the whole sentence.
c:j($K⊃◇$L),$K⊃◇$L
c:G“Necessary” is the box, not the diamond.
c:gThe box is in the then-part only:  ($K ⊃ □$L).
C:u2
j:G
*bB c:xThat $A $S entails that $B $S.
c:X
c:a□($K ⊃ $L)
c:o□($K⊃$L),∼◇($K⋅∼$L),∼◇(∼$L⋅$K)
c:b($K ⊃ □$L)
c:c($K ⊃ $L)
c:d(□$K ⊃ □$L)
c:h($K⊃□$L),$K⊃□$L
c:E“Entails” is a necessary connection: the box goes outside.
c:i($K⊃$L),$K⊃$L
c:FA plain if-then is too weak; “entails” means necessarily if.
c:j(□$K⊃□$L),□$K⊃□$L
c:G“Entails” puts the box on the whole if-then:  □($K ⊃ $L).
c:g“$K entails $L” means it’s necessary that if $K then $L.
C:u2
j:G
*bC c:xThat $A $S doesn’t entail that $B $S.
c:X
c:a∼□($K ⊃ $L)
c:o∼□($K⊃$L),◇($K⋅∼$L),◇(∼$L⋅$K),◇∼($K⊃$L)
c:b□($K ⊃ ∼$L)
c:c($K ⊃ ∼□$L)
c:d∼($K ⊃ $L)
c:h□($K⊃∼$L)
c:EThat says $K entails NOT-$L; the sentence only denies entailment.
c:i($K⊃∼□$L),$K⊃∼□$L
c:FThe  ∼  belongs in front of the box of the whole if-then.
c:j∼($K⊃$L)
c:GWithout the box you deny a plain if-then, not an entailment.
c:gDeny the entailment:  ∼□($K ⊃ $L), the same as  ◇($K ⋅ ∼$L).
C:u2
j:G
*bD c:xIt’s possible that $A and $B both $U.
c:X
c:a◇($K ⋅ $L)
c:o◇($K⋅$L),◇($L⋅$K),∼□∼($K⋅$L),∼□∼($L⋅$K)
c:b(◇$K ⋅ ◇$L)
c:c(◇$K ∨ ◇$L)
c:d◇($K ∨ $L)
c:h(◇$K⋅◇$L),◇$K⋅◇$L,(◇$L⋅◇$K),◇$L⋅◇$K
c:EEach might be possible apart; “both” needs them in ONE world.
c:i(◇$K∨◇$L),◇$K∨◇$L,(◇$L∨◇$K),◇$L∨◇$K
c:F“Both” needs  ⋅  inside one diamond.
c:j◇($K∨$L),◇($L∨$K)
c:G“Both” is  ⋅ , not  ∨ .
c:gOne diamond over the whole “both” claim:  ◇($K ⋅ $L).
C:u2
j:G
*bE c:xIt’s possible that $A $S,
c:Xand it’s possible that $B $S.
c:a(◇$K ⋅ ◇$L)
c:o(◇$K⋅◇$L),(◇$L⋅◇$K)
c:b◇($K ⋅ $L)
c:c(◇$K ∨ ◇$L)
c:d□($K ⋅ $L)
c:h◇($K⋅$L),◇($L⋅$K)
c:EThe sentence makes two separate possibility claims.
c:i(◇$K∨◇$L),◇$K∨◇$L,(◇$L∨◇$K),◇$L∨◇$K
c:F“And” joins the two possibility claims:  ⋅ .
c:j□($K⋅$L),□($L⋅$K)
c:G“Possible” is the diamond, written twice here.
c:gTwo separate possibilities joined by AND:  (◇$K ⋅ ◇$L).
C:u2
j:G
*bF c:xIt’s impossible that $A and $B both $U.
c:X
c:a∼◇($K ⋅ $L)
c:o∼◇($K⋅$L),∼◇($L⋅$K),□∼($K⋅$L),□∼($L⋅$K),□($K⊃∼$L),□($L⊃∼$K),□(∼$K∨∼$L),□(∼$L∨∼$K)
c:b(∼◇$K ⋅ ∼◇$L)
c:c∼(◇$K ⋅ ◇$L)
c:d◇∼($K ⋅ $L)
c:h(∼◇$K⋅∼◇$L),∼◇$K⋅∼◇$L,(∼◇$L⋅∼◇$K),∼◇$L⋅∼◇$K
c:EThat says each is impossible; the sentence only rules out both.
c:i∼(◇$K⋅◇$L),∼(◇$L⋅◇$K)
c:FThat denies two separate possibilities; the diamond covers “both”.
c:j◇∼($K⋅$L),◇∼($L⋅$K)
c:G◇∼($K ⋅ $L)  says only that not-both is possible.
c:gDeny that “both” is possible:  ∼◇($K ⋅ $L).
C:u2
j:G
*bG c:xIt’s necessary that either $A or $B $S.
c:X
c:a□($K ∨ $L)
c:o□($K∨$L),□($L∨$K),∼◇∼($K∨$L),∼◇∼($L∨$K),□(∼$K⊃$L),□(∼$L⊃$K)
c:b(□$K ∨ □$L)
c:c◇($K ∨ $L)
c:d($K ∨ $L)
c:h(□$K∨□$L),□$K∨□$L,(□$L∨□$K),□$L∨□$K
c:EThat says ONE of them is necessary; the box covers the whole OR.
c:i◇($K∨$L),◇($L∨$K)
c:F“Necessary” is the box, not the diamond.
c:j($K∨$L),$K∨$L,($L∨$K),$L∨$K
c:GWithout the box you only say one of them is true.
c:gThe box covers the whole either-or:  □($K ∨ $L).
C:u2
j:G
*bH c:xEither it’s necessary that $A $S,
c:Xor it’s necessary that $B $S.
c:a(□$K ∨ □$L)
c:o(□$K∨□$L),(□$L∨□$K)
c:b□($K ∨ $L)
c:c(□$K ⋅ □$L)
c:d(◇$K ∨ ◇$L)
c:h□($K∨$L),□($L∨$K)
c:EThat makes the whole OR necessary; the sentence boxes each part.
c:i(□$K⋅□$L),□$K⋅□$L,(□$L⋅□$K),□$L⋅□$K
c:F“Either ... or” is  ∨ , not  ⋅ .
c:j(◇$K∨◇$L),◇$K∨◇$L,(◇$L∨◇$K),◇$L∨◇$K
c:G“Necessary” is the box, not the diamond.
c:gTwo necessities joined by OR:  (□$K ∨ □$L).
C:u2
j:G
*bI c:xIf it’s possible that $A $S,
c:Xthen it’s necessary that $A $S.
c:a(◇$K ⊃ □$K)
c:o(◇$K⊃□$K),(∼□$K⊃∼◇$K),(∼◇$K∨□$K),(□$K∨∼◇$K)
c:b□($K ⊃ $K)
c:c(□$K ⊃ ◇$K)
c:d◇($K ⊃ □$K)
c:h□($K⊃$K)
c:EThe sentence has a diamond in the if-part, a box in the then-part.
c:i(□$K⊃◇$K),□$K⊃◇$K
c:FYou swapped the operators: the if-part is about possibility.
c:j◇($K⊃□$K)
c:GThe if-then is the main connective, not the diamond.
c:gIf-part  ◇$K, then-part  □$K:  (◇$K ⊃ □$K).
C:u1
j:G
*bJ c:xIt’s necessary that it’s possible that $A $S.
c:X
c:a□◇$K
c:o□◇$K,∼◇□∼$K,∼◇∼◇$K
c:b◇□$K
c:c□$K
c:d(◇$K ⋅ □$K)
c:h◇□$K
c:EOrder matters: first “necessary”, then “possible”:  □◇$K.
c:i□$K
c:FYou left out “it’s possible that”.
c:j(◇$K⋅□$K),◇$K⋅□$K,(□$K⋅◇$K),□$K⋅◇$K
c:GThe diamond is inside the box, not beside it.
c:gRead from left to right:  □ (necessary)  ◇ (possible)  $K.
C:u1
j:G
*bK c:xIt’s possible that it’s necessary that $A $S.
c:X
c:a◇□$K
c:o◇□$K,∼□◇∼$K,∼□∼□$K
c:b□◇$K
c:c◇$K
c:d(◇$K ⊃ □$K)
c:h□◇$K
c:EOrder matters: first “possible”, then “necessary”:  ◇□$K.
c:i◇$K
c:FYou left out “it’s necessary that”.
c:j(◇$K⊃□$K),◇$K⊃□$K
c:GThe box is inside the diamond; there is no if-then here.
c:gRead from left to right:  ◇ (possible)  □ (necessary)  $K.
C:u1
j:G
*bL c:x$A $S, but it’s possible that $A doesn’t $U.
c:X
c:a($K ⋅ ◇∼$K)
c:o($K⋅◇∼$K),(◇∼$K⋅$K),($K⋅∼□$K),(∼□$K⋅$K)
c:b◇($K ⋅ ∼$K)
c:c($K ⋅ ∼◇$K)
c:d($K ⊃ ◇∼$K)
c:h◇($K⋅∼$K),◇(∼$K⋅$K)
c:EThat asks for one world where $K is true and false at once.
c:i($K⋅∼◇$K),$K⋅∼◇$K,(∼◇$K⋅$K),∼◇$K⋅$K
c:F∼◇$K  says $K is impossible; the sentence says ∼$K is possible.
c:j($K⊃◇∼$K),$K⊃◇∼$K
c:G“But” is AND, not IF-THEN.
c:g$K is true, and ∼$K is possible:  ($K ⋅ ◇∼$K).
C:u1
j:G
*bM c:xIt’s possible that $A $S without $B’s doing so.
c:X
c:a◇($K ⋅ ∼$L)
c:o◇($K⋅∼$L),◇(∼$L⋅$K),∼□($K⊃$L),∼□∼($K⋅∼$L),∼□∼(∼$L⋅$K)
c:b(◇$K ⋅ ∼$L)
c:c(◇$K ⋅ ◇∼$L)
c:d◇($K ⊃ ∼$L)
c:h(◇$K⋅∼$L),◇$K⋅∼$L,(∼$L⋅◇$K),∼$L⋅◇$K
c:EThe “without” must hold in the same possible world as the rest.
c:i(◇$K⋅◇∼$L),◇$K⋅◇∼$L,(◇∼$L⋅◇$K),◇∼$L⋅◇$K
c:FTwo separate possibilities are too weak; they must hold together.
c:j◇($K⊃∼$L)
c:G“Without” is AND NOT, not IF-THEN.
c:gOne world where $K holds and $L doesn’t:  ◇($K ⋅ ∼$L).
C:u2
j:G
*bN c:xThe claim that $A $S is consistent
c:Xwith the claim that $B $S.
c:a◇($K ⋅ $L)
c:o◇($K⋅$L),◇($L⋅$K),∼□∼($K⋅$L),∼□∼($L⋅$K),∼□($K⊃∼$L)
c:b(◇$K ⋅ ◇$L)
c:c□($K ⊃ $L)
c:d($K ⋅ $L)
c:h(◇$K⋅◇$L),◇$K⋅◇$L,(◇$L⋅◇$K),◇$L⋅◇$K
c:EConsistent means possible TOGETHER, in one world.
c:i□($K⊃$L)
c:FThat says $K entails $L, which is much stronger.
c:j($K⋅$L),$K⋅$L,($L⋅$K),$L⋅$K
c:GConsistent doesn’t say both are true, only that they could be.
c:gConsistent means both could be true together:  ◇($K ⋅ $L).
C:u2
j:G
*bO c:xIf $A $S, then it’s possible that $B $S.
c:X
c:a($K ⊃ ◇$L)
c:o($K⊃◇$L),(∼◇$L⊃∼$K),(∼$K∨◇$L),(◇$L∨∼$K)
c:b◇($K ⊃ $L)
c:c($K ⊃ □$L)
c:d(◇$K ⊃ $L)
c:h◇($K⊃$L)
c:EThe diamond belongs to the then-part only.
c:i($K⊃□$L),$K⊃□$L
c:F“Possible” is the diamond, not the box.
c:j(◇$K⊃$L),◇$K⊃$L
c:GThe if-part is plain $K; the then-part is  ◇$L .
c:gThe diamond is in the then-part:  ($K ⊃ ◇$L).
C:u2
j:G
*bP c:xIt’s necessary that $A $S if and only if $B $S.
c:X
c:a□($K ≡ $L)
c:o□($K≡$L),□($L≡$K),∼◇∼($K≡$L),∼◇∼($L≡$K)
c:b(□$K ≡ □$L)
c:c($K ≡ □$L)
c:d□($K ⊃ $L)
c:h(□$K≡□$L),□$K≡□$L,(□$L≡□$K),□$L≡□$K
c:EThe box covers the whole IF AND ONLY IF.
c:i($K≡□$L),$K≡□$L,(□$L≡$K),□$L≡$K
c:FThe box covers the whole IF AND ONLY IF, not just $L.
c:j□($K⊃$L)
c:G“If and only if” is the triple bar, not the horseshoe.
c:gThe box on the whole triple bar:  □($K ≡ $L).
C:u2
j:G
*bQ c:x$A $S, and it’s necessary that $B $S.
c:X
c:a($K ⋅ □$L)
c:o($K⋅□$L),(□$L⋅$K)
c:b□($K ⋅ $L)
c:c($K ⊃ □$L)
c:d($K ⋅ ◇$L)
c:h□($K⋅$L),□($L⋅$K)
c:EThe box is only on $L:  $K is just true.
c:i($K⊃□$L),$K⊃□$L
c:F“And” is the dot, not IF-THEN.
c:j($K⋅◇$L),$K⋅◇$L,(◇$L⋅$K),◇$L⋅$K
c:G“Necessary” is the box, not the diamond.
c:gPlain $K and necessary $L:  ($K ⋅ □$L).
C:u2
j:G
*bR c:xIf it’s necessary that $A $S,
c:Xthen it’s necessary that $B $S.
c:a(□$K ⊃ □$L)
c:o(□$K⊃□$L),(∼□$L⊃∼□$K),(∼□$K∨□$L),(□$L∨∼□$K)
c:b□($K ⊃ $L)
c:c($K ⊃ □$L)
c:d□($K ⊃ □$L)
c:h□($K⊃$L)
c:EThat is entailment; the sentence links two necessity claims.
c:i($K⊃□$L),$K⊃□$L
c:FThe if-part needs its own box:  □$K.
c:j□($K⊃□$L)
c:GThere is no box in front of the whole if-then.
c:gBox in each part:  (□$K ⊃ □$L).
C:u2
j:G
*bS c:xIt isn’t possible that $A $S or $B $S.
c:X
c:a∼◇($K ∨ $L)
c:o∼◇($K∨$L),∼◇($L∨$K),□∼($K∨$L),□∼($L∨$K),□(∼$K⋅∼$L),□(∼$L⋅∼$K)
c:b(∼◇$K ∨ ∼◇$L)
c:c◇∼($K ∨ $L)
c:d∼(◇$K ⋅ ◇$L)
c:h(∼◇$K∨∼◇$L),∼◇$K∨∼◇$L,(∼◇$L∨∼◇$K),∼◇$L∨∼◇$K
c:EThe sentence denies that either is possible: both are ruled out.
c:i◇∼($K∨$L),◇∼($L∨$K)
c:FThe  ∼  comes before the diamond.
c:j∼(◇$K⋅◇$L),∼(◇$L⋅◇$K)
c:GDeny the possibility of the whole OR:  ∼◇($K ∨ $L).
c:gDeny the possibility of the whole OR:  ∼◇($K ∨ $L).
C:u2
j:G
*bT c:xUnless $A $S, it’s impossible that $B $S.
c:X
c:a(∼$K ⊃ ∼◇$L)
c:o(∼$K⊃∼◇$L),($K∨∼◇$L),(∼◇$L∨$K),(∼$K⊃□∼$L),($K∨□∼$L),(□∼$L∨$K),(◇$L⊃$K)
c:b($K ⊃ ∼◇$L)
c:c∼◇(∼$K ⊃ $L)
c:d(∼$K ⊃ ◇∼$L)
c:h($K⊃∼◇$L),$K⊃∼◇$L
c:E“Unless $K” means “if NOT $K”.
c:i∼◇(∼$K⊃$L)
c:FThe “unless” clause stays outside the modal operator.
c:j(∼$K⊃◇∼$L),∼$K⊃◇∼$L
c:G“Impossible” is  ∼◇$L , not  ◇∼$L .
c:g“Unless $K” is “if not $K”:  (∼$K ⊃ ∼◇$L).
C:u2
j:G
*bU c:xNecessarily, $A $S only if $B $S.
c:X
c:a□($K ⊃ $L)
c:o□($K⊃$L),∼◇($K⋅∼$L),∼◇(∼$L⋅$K),□(∼$L⊃∼$K)
c:b□($L ⊃ $K)
c:c($K ⊃ □$L)
c:d□($K ≡ $L)
c:h□($L⊃$K)
c:E“Only if” introduces the then-part:  ($K ⊃ $L).
c:i($K⊃□$L),$K⊃□$L
c:F“Necessarily” at the front puts the box outside.
c:j□($K≡$L),□($L≡$K)
c:G“Only if” is one way:  ⊃ , not  ≡ .
c:g“Necessarily” at the front:  □($K ⊃ $L).
C:u2
j:G
*bV c:xIt’s possible that $A $S, but it isn’t necessary.
c:X
c:a(◇$K ⋅ ∼□$K)
c:o(◇$K⋅∼□$K),(∼□$K⋅◇$K),(◇$K⋅◇∼$K),(◇∼$K⋅◇$K)
c:b(◇$K ⋅ □∼$K)
c:c(◇$K ⋅ ∼◇$K)
c:d(◇$K ∨ ∼□$K)
c:h(◇$K⋅□∼$K),◇$K⋅□∼$K,(□∼$K⋅◇$K),□∼$K⋅◇$K
c:E□∼$K would make $K impossible, contradicting the first part.
c:i(◇$K⋅∼◇$K),◇$K⋅∼◇$K,(∼◇$K⋅◇$K),∼◇$K⋅◇$K
c:F∼◇$K  says $K is impossible, which contradicts the first part.
c:j(◇$K∨∼□$K),◇$K∨∼□$K,(∼□$K∨◇$K),∼□$K∨◇$K
c:G“But” is AND:  ⋅ .
c:gPossible and not necessary:  (◇$K ⋅ ∼□$K).
C:u1
j:G
*q0 c:xIt’s necessary that all bachelors are unmarried.
c:X
c:kµBx = x is a bachelor,  Ux = x is unmarried
c:NB=is a bachelor/isn’t a bachelor;U=is unmarried/isn’t unmarried
c:a□(x)(Bx ⊃ Ux)
c:o□(x)(Bx⊃Ux),∼◇(∃x)(Bx⋅∼Ux),∼◇(∃x)(∼Ux⋅Bx)
c:b(x)(Bx ⊃ □Ux)
c:c(x)(□Bx ⊃ Ux)
c:d◇(x)(Bx ⊃ Ux)
c:h(x)(Bx⊃□Ux)
c:EThat is de re: each bachelor would have unmarriedness necessarily.
c:i(x)(□Bx⊃Ux)
c:FThe box isn’t on “bachelor”; it’s on the whole claim.
c:j◇(x)(Bx⊃Ux)
c:G“Necessary” is the box.
c:gDe dicto: the box covers the whole “all” claim.
j:G
*q1 c:xEvery bachelor has the necessary property of being unmarried.
c:X
c:kµBx = x is a bachelor,  Ux = x is unmarried
c:NB=is a bachelor/isn’t a bachelor;U=is unmarried/isn’t unmarried
c:a(x)(Bx ⊃ □Ux)
c:o(x)(Bx⊃□Ux),∼(∃x)(Bx⋅∼□Ux),∼(∃x)(∼□Ux⋅Bx)
c:b□(x)(Bx ⊃ Ux)
c:c□(x)(Bx ⊃ □Ux)
c:d(x)□(Bx ⊃ Ux)
c:h□(x)(Bx⊃Ux)
c:EThat is de dicto; here the property itself is necessary (de re).
c:i□(x)(Bx⊃□Ux)
c:FThere’s no box in front of the whole sentence.
c:j(x)□(Bx⊃Ux)
c:GThe box is on “unmarried”, not the whole if-then.
c:gDe re: the box goes inside, on the property “unmarried”.
j:G
*q2 c:xIt’s possible that something is a unicorn.
c:X
c:kµUx = x is a unicorn
c:NU=is a unicorn/isn’t a unicorn
c:a◇(∃x)Ux
c:o◇(∃x)Ux,∼□∼(∃x)Ux,∼□(x)∼Ux
c:b(∃x)Ux
c:c(x)◇Ux
c:d□(∃x)Ux
c:h(∃x)Ux
c:EWithout the diamond you say there ARE unicorns.
c:i(x)◇Ux
c:FThat says everything could be a unicorn.
c:j□(∃x)Ux
c:G“Possible” is the diamond.
c:gDe dicto: the diamond covers “something is a unicorn”.
j:G
*q3 c:xSome horse has the possible property of being a unicorn.
c:X
c:kµHx = x is a horse,  Ux = x is a unicorn
c:NH=is a horse/isn’t a horse;U=is a unicorn/isn’t a unicorn
c:a(∃x)(Hx ⋅ ◇Ux)
c:o(∃x)(Hx⋅◇Ux),(∃x)(◇Ux⋅Hx),∼(x)(Hx⊃∼◇Ux)
c:b◇(∃x)(Hx ⋅ Ux)
c:c(∃x)◇(Hx ⋅ Ux)
c:d(∃x)(Hx ⊃ ◇Ux)
c:h◇(∃x)(Hx⋅Ux),◇(∃x)(Ux⋅Hx)
c:EThat is de dicto; here an actual horse has the property (de re).
c:i(∃x)◇(Hx⋅Ux),(∃x)◇(Ux⋅Hx)
c:FIt is actually a horse; only “unicorn” is merely possible.
c:j(∃x)(Hx⊃◇Ux)
c:G“Some ... has” takes AND, not IF-THEN.
c:gDe re: the diamond is inside, on the property “unicorn”.
j:G
*q4 c:xIt’s possible that nothing is green.
c:X
c:kµGx = x is green
c:NG=is green/isn’t green
c:a◇∼(∃x)Gx
c:o◇∼(∃x)Gx,◇(x)∼Gx,∼□(∃x)Gx
c:b∼(∃x)◇Gx
c:c∼◇(∃x)Gx
c:d(∃x)◇∼Gx
c:h∼(∃x)◇Gx
c:EThat says nothing could be green, which is much stronger.
c:i∼◇(∃x)Gx
c:FThat says it’s impossible that something is green.
c:j(∃x)◇∼Gx
c:GThat says something could fail to be green.
c:gThe diamond covers “nothing is green”:  ◇∼(∃x)Gx.
j:G
*q5 c:xIt’s necessary that something is green.
c:X
c:kµGx = x is green
c:NG=is green/isn’t green
c:a□(∃x)Gx
c:o□(∃x)Gx,∼◇∼(∃x)Gx,∼◇(x)∼Gx
c:b(∃x)□Gx
c:c(x)□Gx
c:d◇(∃x)Gx
c:h(∃x)□Gx
c:EThat says one thing is green in every world (de re): stronger.
c:i(x)□Gx
c:F“Something” is  (∃x), not  (x).
c:j◇(∃x)Gx
c:G“Necessary” is the box.
c:gDe dicto: the box covers “something is green”.
j:G
*q6 c:xSomething has the necessary property of being green.
c:X
c:kµGx = x is green
c:NG=is green/isn’t green
c:a(∃x)□Gx
c:o(∃x)□Gx,∼(x)∼□Gx,∼(x)◇∼Gx
c:b□(∃x)Gx
c:c(x)□Gx
c:d(∃x)◇Gx
c:h□(∃x)Gx
c:EThat is de dicto; here one thing has greenness necessarily (de re).
c:i(x)□Gx
c:F“Something” is  (∃x), not  (x).
c:j(∃x)◇Gx
c:G“Necessary” is the box.
c:gDe re: (∃x) first, then the box on “green”.
j:G
*q7 c:xEverything red has the necessary property of being coloured.
c:X
c:kµCx = x is coloured,  Rx = x is red
c:NC=is coloured/isn’t coloured;R=is red/isn’t red
c:a(x)(Rx ⊃ □Cx)
c:o(x)(Rx⊃□Cx),∼(∃x)(Rx⋅∼□Cx),∼(∃x)(∼□Cx⋅Rx)
c:b□(x)(Rx ⊃ Cx)
c:c(x)□(Rx ⊃ Cx)
c:d(x)(□Rx ⊃ Cx)
c:h□(x)(Rx⊃Cx)
c:EThat is de dicto; the property “coloured” is what’s necessary.
c:i(x)□(Rx⊃Cx)
c:FThe box is on “coloured” only.
c:j(x)(□Rx⊃Cx)
c:GThe box is on “coloured”, not on “red”.
c:gDe re: the box on the property “coloured”.
j:G
*q8 c:xIt’s impossible that something is both round and square.
c:X
c:kµRx = x is round,  Sx = x is square
c:NR=is round/isn’t round;S=is square/isn’t square
c:a∼◇(∃x)(Rx ⋅ Sx)
c:o∼◇(∃x)(Rx⋅Sx),∼◇(∃x)(Sx⋅Rx),□∼(∃x)(Rx⋅Sx),□∼(∃x)(Sx⋅Rx),□(x)∼(Rx⋅Sx),□(x)∼(Sx⋅Rx),□(x)(Rx⊃∼Sx),□(x)(Sx⊃∼Rx),∼(∃x)◇(Rx⋅Sx),∼(∃x)◇(Sx⋅Rx)
c:b∼(∃x)(◇Rx ⋅ ◇Sx)
c:c◇∼(∃x)(Rx ⋅ Sx)
c:d∼◇(∃x)(Rx ∨ Sx)
c:h∼(∃x)(◇Rx⋅◇Sx),∼(∃x)(◇Sx⋅◇Rx)
c:EEach might be possible apart; the point is both at once.
c:i◇∼(∃x)(Rx⋅Sx),◇∼(∃x)(Sx⋅Rx)
c:FThe  ∼  comes before the diamond.
c:j∼◇(∃x)(Rx∨Sx),∼◇(∃x)(Sx∨Rx)
c:G“Both” is  ⋅ , not  ∨ .
c:gDeny the possibility of “something round and square”.
j:G
*q9 c:xAl is a farmer who could have been a sailor.
c:X
c:kµFx = x is a farmer,  Sx = x is a sailor,  a = Al
c:NF=is a farmer/isn’t a farmer;S=is a sailor/isn’t a sailor;a=Al
c:a(Fa ⋅ ◇Sa)
c:o(Fa⋅◇Sa),(◇Sa⋅Fa)
c:b◇(Fa ⋅ Sa)
c:c(Fa ⋅ Sa)
c:d(Fa ⊃ ◇Sa)
c:h◇(Fa⋅Sa),◇(Sa⋅Fa)
c:EHe is actually a farmer; only the sailor part is merely possible.
c:i(Fa⋅Sa),Fa⋅Sa,(Sa⋅Fa),Sa⋅Fa
c:F“Could have been” needs the diamond.
c:j(Fa⊃◇Sa),Fa⊃◇Sa
c:G“Who” adds a claim with AND, not IF-THEN.
c:gActual farmer, possible sailor:  (Fa ⋅ ◇Sa).
j:G
*qA c:xIt’s necessary that if Al is a bachelor then he’s unmarried.
c:X
c:kµBx = x is a bachelor,  Ux = x is unmarried,  a = Al
c:NB=is a bachelor/isn’t a bachelor;U=is unmarried/isn’t unmarried;a=Al
c:a□(Ba ⊃ Ua)
c:o□(Ba⊃Ua),∼◇(Ba⋅∼Ua),∼◇(∼Ua⋅Ba)
c:b(Ba ⊃ □Ua)
c:c(□Ba ⊃ □Ua)
c:d□(Ua ⊃ Ba)
c:h(Ba⊃□Ua),Ba⊃□Ua
c:EThat puts the box inside, on “unmarried” only.
c:i(□Ba⊃□Ua),□Ba⊃□Ua
c:FThe box covers the whole if-then.
c:j□(Ua⊃Ba)
c:GThe if-part is “Al is a bachelor”.
c:gThe box outside the if-then:  □(Ba ⊃ Ua).
j:G
*qB c:xIf Al is a bachelor,
c:Xthen he has the necessary property of being unmarried.
c:kµBx = x is a bachelor,  Ux = x is unmarried,  a = Al
c:NB=is a bachelor/isn’t a bachelor;U=is unmarried/isn’t unmarried;a=Al
c:a(Ba ⊃ □Ua)
c:o(Ba⊃□Ua),(∼□Ua⊃∼Ba),(∼Ba∨□Ua),(□Ua∨∼Ba)
c:b□(Ba ⊃ Ua)
c:c□(Ba ⊃ □Ua)
c:d(Ba ⊃ ◇Ua)
c:h□(Ba⊃Ua)
c:EThat puts the box outside; here it is on “unmarried” only.
c:i□(Ba⊃□Ua)
c:FNo box covers the whole sentence.
c:j(Ba⊃◇Ua),Ba⊃◇Ua
c:G“Necessary” is the box.
c:gThe box inside, on the then-part:  (Ba ⊃ □Ua).
j:G
*qC c:xEvery person has the possible property of being mistaken.
c:X
c:kµMx = x is mistaken,  Px = x is a person
c:NM=is mistaken/isn’t mistaken;P=is a person/isn’t a person
c:a(x)(Px ⊃ ◇Mx)
c:o(x)(Px⊃◇Mx),∼(∃x)(Px⋅∼◇Mx),∼(∃x)(∼◇Mx⋅Px)
c:b◇(x)(Px ⊃ Mx)
c:c(x)◇(Px ⊃ Mx)
c:d(x)(Px ⊃ □Mx)
c:h◇(x)(Px⊃Mx)
c:EThat says everyone could be mistaken at once (de dicto).
c:i(x)◇(Px⊃Mx)
c:FThe diamond is on “mistaken” only.
c:j(x)(Px⊃□Mx)
c:G“Possible” is the diamond.
c:gDe re: each person, possibly mistaken:  (x)(Px ⊃ ◇Mx).
j:G
*qD c:xIt’s possible that every person is mistaken.
c:X
c:kµMx = x is mistaken,  Px = x is a person
c:NM=is mistaken/isn’t mistaken;P=is a person/isn’t a person
c:a◇(x)(Px ⊃ Mx)
c:o◇(x)(Px⊃Mx),∼□(∃x)(Px⋅∼Mx),∼□(∃x)(∼Mx⋅Px),∼□∼(x)(Px⊃Mx)
c:b(x)(Px ⊃ ◇Mx)
c:c(∃x)(Px ⋅ ◇Mx)
c:d□(x)(Px ⊃ Mx)
c:h(x)(Px⊃◇Mx)
c:EThat is de re; the sentence is about one world where all are wrong.
c:i(∃x)(Px⋅◇Mx),(∃x)(◇Mx⋅Px)
c:FThe sentence is about every person, at once.
c:j□(x)(Px⊃Mx)
c:G“Possible” is the diamond.
c:gDe dicto: the diamond covers the whole “every person” claim.
j:G
*qE c:xSome number has the necessary property of being even.
c:X
c:kµEx = x is even,  Nx = x is a number
c:NE=is even/isn’t even;N=is a number/isn’t a number
c:a(∃x)(Nx ⋅ □Ex)
c:o(∃x)(Nx⋅□Ex),(∃x)(□Ex⋅Nx)
c:b□(∃x)(Nx ⋅ Ex)
c:c(∃x)□(Nx ⋅ Ex)
c:d(∃x)(Nx ⊃ □Ex)
c:h□(∃x)(Nx⋅Ex),□(∃x)(Ex⋅Nx)
c:EThat is de dicto; here one number is even in every world.
c:i(∃x)□(Nx⋅Ex),(∃x)□(Ex⋅Nx)
c:FThe box is on “even” only.
c:j(∃x)(Nx⊃□Ex)
c:G“Some ... is” takes AND, not IF-THEN.
c:gDe re: some number, necessarily even:  (∃x)(Nx ⋅ □Ex).
j:G
*qF c:xIt’s necessary that some number is even.
c:X
c:kµEx = x is even,  Nx = x is a number
c:NE=is even/isn’t even;N=is a number/isn’t a number
c:a□(∃x)(Nx ⋅ Ex)
c:o□(∃x)(Nx⋅Ex),□(∃x)(Ex⋅Nx),∼◇∼(∃x)(Nx⋅Ex),∼◇∼(∃x)(Ex⋅Nx)
c:b(∃x)(Nx ⋅ □Ex)
c:c□(x)(Nx ⊃ Ex)
c:d◇(∃x)(Nx ⋅ Ex)
c:h(∃x)(Nx⋅□Ex),(∃x)(□Ex⋅Nx)
c:EThat is de re; the sentence needs just some even number per world.
c:i□(x)(Nx⊃Ex)
c:F“Some” is  (∃x)  with AND.
c:j◇(∃x)(Nx⋅Ex),◇(∃x)(Ex⋅Nx)
c:G“Necessary” is the box.
c:gDe dicto: the box covers “some number is even”.
j:G
*qG c:xIt isn’t necessary that every crow is black.
c:X
c:kµBx = x is black,  Cx = x is a crow
c:NB=is black/isn’t black;C=is a crow/isn’t a crow
c:a∼□(x)(Cx ⊃ Bx)
c:o∼□(x)(Cx⊃Bx),◇∼(x)(Cx⊃Bx),◇(∃x)(Cx⋅∼Bx),◇(∃x)(∼Bx⋅Cx)
c:b□∼(x)(Cx ⊃ Bx)
c:c(x)(Cx ⊃ ∼□Bx)
c:d∼(x)(Cx ⊃ Bx)
c:h□∼(x)(Cx⊃Bx)
c:EThat says it’s necessary that some crow isn’t black: too strong.
c:i(x)(Cx⊃∼□Bx)
c:FThat is de re, about each crow’s blackness.
c:j∼(x)(Cx⊃Bx)
c:GWithout the box you deny that all crows ARE black.
c:gDeny the necessity of the whole claim:  ∼□(x)(Cx ⊃ Bx).
j:G
*qH c:xSome crow has the possible property of not being black.
c:X
c:kµBx = x is black,  Cx = x is a crow
c:NB=is black/isn’t black;C=is a crow/isn’t a crow
c:a(∃x)(Cx ⋅ ◇∼Bx)
c:o(∃x)(Cx⋅◇∼Bx),(∃x)(◇∼Bx⋅Cx),(∃x)(Cx⋅∼□Bx),(∃x)(∼□Bx⋅Cx)
c:b◇(∃x)(Cx ⋅ ∼Bx)
c:c(∃x)(Cx ⋅ ∼◇Bx)
c:d(∃x)(Cx ⋅ ◇Bx)
c:h◇(∃x)(Cx⋅∼Bx),◇(∃x)(∼Bx⋅Cx)
c:EThat is de dicto; here an actual crow could be non-black.
c:i(∃x)(Cx⋅∼◇Bx),(∃x)(∼◇Bx⋅Cx)
c:F∼◇Bx says it can’t be black; the sentence says it could fail to be.
c:j(∃x)(Cx⋅◇Bx),(∃x)(◇Bx⋅Cx)
c:GThe property is NOT being black:  ◇∼Bx.
c:gDe re: some crow, possibly not black:  (∃x)(Cx ⋅ ◇∼Bx).
j:G
*qI c:xNo crow has the necessary property of being black.
c:X
c:kµBx = x is black,  Cx = x is a crow
c:NB=is black/isn’t black;C=is a crow/isn’t a crow
c:a∼(∃x)(Cx ⋅ □Bx)
c:o∼(∃x)(Cx⋅□Bx),∼(∃x)(□Bx⋅Cx),(x)(Cx⊃∼□Bx),(x)(Cx⊃◇∼Bx)
c:b∼□(∃x)(Cx ⋅ Bx)
c:c(x)(Cx ⊃ □∼Bx)
c:d∼(∃x)(Cx ⋅ Bx)
c:h∼□(∃x)(Cx⋅Bx),∼□(∃x)(Bx⋅Cx)
c:EThat is de dicto; here the property is necessary (de re).
c:i(x)(Cx⊃□∼Bx)
c:FThat says each crow is necessarily NOT black.
c:j∼(∃x)(Cx⋅Bx),∼(∃x)(Bx⋅Cx)
c:GYou left out the box: “necessary property”.
c:gDe re, denied:  ∼(∃x)(Cx ⋅ □Bx).
j:G
*qJ c:xIt’s possible that no crow is black.
c:X
c:kµBx = x is black,  Cx = x is a crow
c:NB=is black/isn’t black;C=is a crow/isn’t a crow
c:a◇∼(∃x)(Cx ⋅ Bx)
c:o◇∼(∃x)(Cx⋅Bx),◇∼(∃x)(Bx⋅Cx),◇(x)(Cx⊃∼Bx),∼□(∃x)(Cx⋅Bx),∼□(∃x)(Bx⋅Cx)
c:b∼(∃x)(Cx ⋅ ◇Bx)
c:c∼◇(∃x)(Cx ⋅ Bx)
c:d(x)(Cx ⊃ ◇∼Bx)
c:h∼(∃x)(Cx⋅◇Bx),∼(∃x)(◇Bx⋅Cx)
c:EThat says no crow could be black: far stronger.
c:i∼◇(∃x)(Cx⋅Bx),∼◇(∃x)(Bx⋅Cx)
c:FThat says a black crow is impossible.
c:j(x)(Cx⊃◇∼Bx)
c:GThat is de re, about each crow.
c:gDe dicto: the diamond covers “no crow is black”.
j:G
*qK c:xAl could have been a crow, but he isn’t one.
c:X
c:kµCx = x is a crow,  a = Al
c:NC=is a crow/isn’t a crow;a=Al
c:a(◇Ca ⋅ ∼Ca)
c:o(◇Ca⋅∼Ca),(∼Ca⋅◇Ca),(∼□∼Ca⋅∼Ca),(∼Ca⋅∼□∼Ca)
c:b◇(Ca ⋅ ∼Ca)
c:c(◇Ca ⋅ ◇∼Ca)
c:d(◇Ca ⊃ ∼Ca)
c:h◇(Ca⋅∼Ca),◇(∼Ca⋅Ca)
c:EThe “isn’t” is actual, outside the diamond.
c:i(◇Ca⋅◇∼Ca),◇Ca⋅◇∼Ca,(◇∼Ca⋅◇Ca),◇∼Ca⋅◇Ca
c:FHe actually isn’t one:  ∼Ca, not  ◇∼Ca.
c:j(◇Ca⊃∼Ca),◇Ca⊃∼Ca
c:G“But” is AND.
c:gPossible, but actually false:  (◇Ca ⋅ ∼Ca).
j:G
*qL c:xIt’s necessary that all crows are birds,
c:Xbut not that all birds are crows.
c:kµBx = x is a bird,  Cx = x is a crow
c:NB=is a bird/isn’t a bird;C=is a crow/isn’t a crow
c:a(□(x)(Cx ⊃ Bx) ⋅ ∼□(x)(Bx ⊃ Cx))
c:o(□(x)(Cx⊃Bx)⋅∼□(x)(Bx⊃Cx)),(∼□(x)(Bx⊃Cx)⋅□(x)(Cx⊃Bx))
c:b(□(x)(Cx ⊃ Bx) ⋅ □∼(x)(Bx ⊃ Cx))
c:c((x)(Cx ⊃ □Bx) ⋅ ∼(x)(Bx ⊃ □Cx))
c:d(□(x)(Bx ⊃ Cx) ⋅ ∼□(x)(Cx ⊃ Bx))
c:h(□(x)(Cx⊃Bx)⋅□∼(x)(Bx⊃Cx)),□(x)(Cx⊃Bx)⋅□∼(x)(Bx⊃Cx),(□∼(x)(Bx⊃Cx)⋅□(x)(Cx⊃Bx)),□∼(x)(Bx⊃Cx)⋅□(x)(Cx⊃Bx)
c:E“Not necessary” is  ∼□ , not  □∼ .
c:i((x)(Cx⊃□Bx)⋅∼(x)(Bx⊃□Cx)),(x)(Cx⊃□Bx)⋅∼(x)(Bx⊃□Cx),(∼(x)(Bx⊃□Cx)⋅(x)(Cx⊃□Bx)),∼(x)(Bx⊃□Cx)⋅(x)(Cx⊃□Bx)
c:FThese are de dicto claims: the box goes before  (x).
c:j(□(x)(Bx⊃Cx)⋅∼□(x)(Cx⊃Bx)),□(x)(Bx⊃Cx)⋅∼□(x)(Cx⊃Bx),(∼□(x)(Cx⊃Bx)⋅□(x)(Bx⊃Cx)),∼□(x)(Cx⊃Bx)⋅□(x)(Bx⊃Cx)
c:GYou swapped crows and birds.
c:gTwo de dicto claims joined by BUT (that is, AND).
j:G
*qM c:xEvery bird has the necessary property of being an animal.
c:X
c:kµAx = x is an animal,  Bx = x is a bird
c:NA=is an animal/isn’t an animal;B=is a bird/isn’t a bird
c:a(x)(Bx ⊃ □Ax)
c:o(x)(Bx⊃□Ax),∼(∃x)(Bx⋅∼□Ax),∼(∃x)(∼□Ax⋅Bx),(x)(∼□Ax⊃∼Bx)
c:b□(x)(Bx ⊃ Ax)
c:c(x)(□Bx ⊃ Ax)
c:d(x)□(Bx ⊃ Ax)
c:h□(x)(Bx⊃Ax)
c:EThat is de dicto; here the property “animal” is necessary (de re).
c:i(x)(□Bx⊃Ax)
c:FThe box belongs on “animal”, in the then-part.
c:j(x)□(Bx⊃Ax)
c:GThe box is on “animal” only, not the whole if-then.
c:gDe re: box on the then-part:  (x)(Bx ⊃ □Ax).
j:G
*qN c:xIt’s necessary that everything is either a bird or a number.
c:X
c:kµBx = x is a bird,  Nx = x is a number
c:NB=is a bird/isn’t a bird;N=is a number/isn’t a number
c:a□(x)(Bx ∨ Nx)
c:o□(x)(Bx∨Nx),□(x)(Nx∨Bx),∼◇(∃x)∼(Bx∨Nx),∼◇(∃x)∼(Nx∨Bx),∼◇(∃x)(∼Bx⋅∼Nx),∼◇(∃x)(∼Nx⋅∼Bx),□(x)(∼Bx⊃Nx),□∼(∃x)(∼Bx⋅∼Nx),□∼(∃x)(∼Nx⋅∼Bx)
c:b(x)(□Bx ∨ □Nx)
c:c(□(x)Bx ∨ □(x)Nx)
c:d◇(x)(Bx ∨ Nx)
c:h(x)(□Bx∨□Nx),(x)(□Nx∨□Bx)
c:EThat says each thing is necessarily a bird or necessarily a number.
c:i(□(x)Bx∨□(x)Nx),□(x)Bx∨□(x)Nx,(□(x)Nx∨□(x)Bx),□(x)Nx∨□(x)Bx
c:FThat says all are necessarily birds or all necessarily numbers.
c:j◇(x)(Bx∨Nx),◇(x)(Nx∨Bx)
c:G“Necessary” is the box.
c:gThe box covers the whole universal claim.
j:G
*qO c:xEverything is either necessarily a bird or necessarily not a bird.
c:X
c:kµBx = x is a bird
c:NB=is a bird/isn’t a bird
c:a(x)(□Bx ∨ □∼Bx)
c:o(x)(□Bx∨□∼Bx),(x)(□∼Bx∨□Bx),(x)(∼□Bx⊃□∼Bx)
c:b□(x)(Bx ∨ ∼Bx)
c:c((x)□Bx ∨ (x)□∼Bx)
c:d(x)□(Bx ∨ ∼Bx)
c:h□(x)(Bx∨∼Bx),□(x)(∼Bx∨Bx)
c:EThat is the necessary either-or; here each thing’s kind is fixed.
c:i((x)□Bx∨(x)□∼Bx),(x)□Bx∨(x)□∼Bx,((x)□∼Bx∨(x)□Bx),(x)□∼Bx∨(x)□Bx
c:FThe  (x)  covers the whole either-or.
c:j(x)□(Bx∨∼Bx),(x)□(∼Bx∨Bx)
c:GThe boxes are on each side of the OR.
c:gEach thing: box on one side or the other:  (x)(□Bx ∨ □∼Bx).
j:G
*qP c:xIf it’s possible that there are unicorns, then there are unicorns.
c:X
c:kµUx = x is a unicorn
c:NU=is a unicorn/isn’t a unicorn
c:a(◇(∃x)Ux ⊃ (∃x)Ux)
c:o(◇(∃x)Ux⊃(∃x)Ux),(∼(∃x)Ux⊃∼◇(∃x)Ux),(∼◇(∃x)Ux∨(∃x)Ux),((∃x)Ux∨∼◇(∃x)Ux)
c:b◇((∃x)Ux ⊃ (∃x)Ux)
c:c(◇(∃x)Ux ⊃ □(∃x)Ux)
c:d((∃x)Ux ⊃ ◇(∃x)Ux)
c:h◇((∃x)Ux⊃(∃x)Ux)
c:EThe diamond is in the if-part only.
c:i(◇(∃x)Ux⊃□(∃x)Ux),◇(∃x)Ux⊃□(∃x)Ux
c:FThe then-part is plain: “there are unicorns”, no box.
c:j((∃x)Ux⊃◇(∃x)Ux),(∃x)Ux⊃◇(∃x)Ux
c:GYou swapped if-part and then-part.
c:gIf-part  ◇(∃x)Ux,  then-part  (∃x)Ux.
j:G
*qQ c:xAl has the necessary property of being a person,
c:Xbut not of being a farmer.
c:kµFx = x is a farmer,  Px = x is a person,  a = Al
c:NF=is a farmer/isn’t a farmer;P=is a person/isn’t a person;a=Al
c:a(□Pa ⋅ ∼□Fa)
c:o(□Pa⋅∼□Fa),(∼□Fa⋅□Pa),(□Pa⋅◇∼Fa),(◇∼Fa⋅□Pa)
c:b(□Pa ⋅ □∼Fa)
c:c□(Pa ⋅ ∼Fa)
c:d(□Pa ⋅ ∼Fa)
c:h(□Pa⋅□∼Fa),□Pa⋅□∼Fa,(□∼Fa⋅□Pa),□∼Fa⋅□Pa
c:E“Not necessary” is  ∼□ ; □∼Fa  makes farming impossible.
c:i□(Pa⋅∼Fa),□(∼Fa⋅Pa)
c:FEach property has its own operator.
c:j(□Pa⋅∼Fa),□Pa⋅∼Fa,(∼Fa⋅□Pa),∼Fa⋅□Pa
c:GHe may be a farmer; it’s only not NECESSARY.
c:gNecessarily a person, not necessarily a farmer.
j:G
*qR c:xIt’s possible that some farmer is a sailor.
c:X
c:kµFx = x is a farmer,  Sx = x is a sailor
c:NF=is a farmer/isn’t a farmer;S=is a sailor/isn’t a sailor
c:a◇(∃x)(Fx ⋅ Sx)
c:o◇(∃x)(Fx⋅Sx),◇(∃x)(Sx⋅Fx),∼□∼(∃x)(Fx⋅Sx),∼□∼(∃x)(Sx⋅Fx),∼□(x)(Fx⊃∼Sx)
c:b(∃x)(Fx ⋅ ◇Sx)
c:c(◇(∃x)Fx ⋅ ◇(∃x)Sx)
c:d◇(x)(Fx ⊃ Sx)
c:h(∃x)(Fx⋅◇Sx),(∃x)(◇Sx⋅Fx)
c:EThat is de re, about an actual farmer.
c:i(◇(∃x)Fx⋅◇(∃x)Sx),◇(∃x)Fx⋅◇(∃x)Sx,(◇(∃x)Sx⋅◇(∃x)Fx),◇(∃x)Sx⋅◇(∃x)Fx
c:FThe farmer and the sailor must be the same one, in one world.
c:j◇(x)(Fx⊃Sx)
c:G“Some” is  (∃x)  with AND.
c:gDe dicto: the diamond covers “some farmer is a sailor”.
j:G
*qS c:xSome farmer has the possible property of being a sailor.
c:X
c:kµFx = x is a farmer,  Sx = x is a sailor
c:NF=is a farmer/isn’t a farmer;S=is a sailor/isn’t a sailor
c:a(∃x)(Fx ⋅ ◇Sx)
c:o(∃x)(Fx⋅◇Sx),(∃x)(◇Sx⋅Fx),∼(x)(Fx⊃∼◇Sx)
c:b◇(∃x)(Fx ⋅ Sx)
c:c(∃x)◇(Fx ⋅ Sx)
c:d(x)(Fx ⊃ ◇Sx)
c:h◇(∃x)(Fx⋅Sx),◇(∃x)(Sx⋅Fx)
c:EThat is de dicto; here an actual farmer has the possibility.
c:i(∃x)◇(Fx⋅Sx),(∃x)◇(Sx⋅Fx)
c:FHe is actually a farmer; only “sailor” is merely possible.
c:j(x)(Fx⊃◇Sx)
c:G“Some” is  (∃x)  with AND.
c:gDe re: (∃x)(Fx ⋅ ◇Sx).
j:G
*qT c:xNothing could be both a bird and a number.
c:X
c:kµBx = x is a bird,  Nx = x is a number
c:NB=is a bird/isn’t a bird;N=is a number/isn’t a number
c:a∼(∃x)◇(Bx ⋅ Nx)
c:o∼(∃x)◇(Bx⋅Nx),∼(∃x)◇(Nx⋅Bx),(x)∼◇(Bx⋅Nx),(x)∼◇(Nx⋅Bx),(x)□∼(Bx⋅Nx),(x)□∼(Nx⋅Bx),(x)□(Bx⊃∼Nx),∼◇(∃x)(Bx⋅Nx),∼◇(∃x)(Nx⋅Bx),□(x)(Bx⊃∼Nx),□∼(∃x)(Bx⋅Nx),□∼(∃x)(Nx⋅Bx)
c:b∼(∃x)(◇Bx ⋅ ◇Nx)
c:c(x)(◇Bx ⊃ ∼◇Nx)
c:d∼(∃x)(Bx ⋅ Nx)
c:h∼(∃x)(◇Bx⋅◇Nx),∼(∃x)(◇Nx⋅◇Bx)
c:EEach property might be possible apart; the point is both at once.
c:i(x)(◇Bx⊃∼◇Nx)
c:FThat makes “possibly a bird” exclude “possibly a number”.
c:j∼(∃x)(Bx⋅Nx),∼(∃x)(Nx⋅Bx)
c:GWith no modal sign you say there is none, not that none could be.
c:gNo thing has the possibility of being both:  ∼(∃x)◇(Bx ⋅ Nx).
j:G
