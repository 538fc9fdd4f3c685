 
µS¼e¼t¼ ¼L¼
 
µD¾e¾o¾n¾t¾i¾c¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put sentences about what you ought to do, what is all right,
µwhat is wrong, and plain commands into the symbols of deontic logic.
 
µA capital letter stands for a fact, as  A = “you apologise”.  Put an
µunderscore after it for the ACT you are told or ought to do.  A_  is
µshown underlined and means “apologise!”.  O is “ought”, R “all right”.
 
µType  ∼  for NOT,  &  for AND,  |  for OR,  >  for IF-THEN,  #  for
µIF AND ONLY IF,  <  for “possible” and  _  after an act’s letter.
 
µUse the FILE menu to choose Deontic or Imperative sentences, and
µMultiple choice or Type the answer.  INFO explains the notation.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
c::Deontic Translations
c:;eDI.Deontic.Imperative
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>abcdefghijklmnopqrstuwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c:_ABCEFGHIJKLMNOPQRSTU()∼⋅∨⊃≡◇□_
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x30
C:y0
C(e=1):x30
C(e=1):y30
Q:w
C:ww%x+y
k:w
Q:j
C:jj%8
R:Pj.apologise.bake bread.call home.exercise.forgive him.give blood.help out.invest
Q:j
C:jj%8
R:Qj.jog.keep quiet.leave early.mow the lawn.nap.pay the bill.sing.tip well
k:CXP
k:CYQ
k:dKPu
k:dLQu
*S C:hw
C(w>29):hw-30
R:Zh0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ
c:Jj:d$Z
c(w>29):Jj:i$Z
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
c:kµ$K = you $P;   $L = you $Q   (underlined:  the act)
c(u=1):kµ$K = you $P   (underlined:  the act)
c:N$K=you $P/you don’t $P;$L=you $Q/you don’t $Q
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
c:?-v3V&>abcdefghijklmnopqrstuwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c:_ABCEFGHIJKLMNOPQRSTU()∼⋅∨⊃≡◇□_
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
C:\11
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
C:\11
m:$o
k:!
jy:R9
t(v=1):That isn’t what the sentence says.  Check what each  O,  R  and  ∼
t(v=1):covers, and which letters are acts (with the underscore).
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
t:µHow to translate deontic sentences
t: 
t:A plain capital states a fact:  A = “you apologise”.  The same letter
t:with an underscore,  A_,  is the ACT:  alone it is the command
t:“Apologise!”, and after  O  or  R  it is what you ought or may do.
t: 
t:“You ought to A”, “you must A”:  OA_.   “It’s all right to A”,
t:“you may A”:  RA_.   “It’s wrong to A”, “you ought not to A”:  O∼A_,
t:the same as  ∼RA_.   “You needn’t A”:  ∼OA_, the same as  R∼A_.
t: 
t:Ought-to-do and ought-to-be differ:  OA_  says what you are to do;
t:OA  (no underscore) says a fact ought to hold.  Facts in if-parts keep
t:no underscore:  “if you A, then you ought to B” is  (A ⊃ OB_),  but
t:“you ought to see to it that if you A, you B” is  O(A_ ⊃ B_).
t:“Don’t A unless B” is  (∼B ⊃ ∼A_);  “don’t both A and B” is  ∼(A_ ⋅ B_).
t:Either side of  ⋅ ,  ∨  and  ≡  may come first.
k:R
k:F1
q:
*d0 c:xYou ought to $P.
c:X
c:aO$K_
c:oO$K_
c:bO$K
c:c$K_
c:dR$K_
c:hO$K
c:ENot underlined, OK says a fact ought to be; “ought” is about acts.
c:i$K_
c:FThat’s the bare command “$X!”; “ought” needs O in front.
c:jR$K_
c:GR is “all right”; “ought” is the stronger O.
c:g“You ought to do it” puts O before the act:  O$K_.
C:u1
j:G
*d1 c:xIt’s all right for you to $P.
c:X
c:aR$K_
c:oR$K_,∼O∼$K_
c:bO$K_
c:cR∼$K_
c:d∼O$K_
c:hO$K_
c:EO says you OUGHT to; “all right” only permits:  R.
c:iR∼$K_
c:FThat says it’s all right NOT to $P.
c:j∼O$K_
c:G∼O$K_  says you needn’t $P, not that you may.
c:g“All right” is R before the act:  R$K_.
C:u1
j:G
*d2 c:xIt’s wrong for you to $P.
c:X
c:aO∼$K_
c:oO∼$K_,∼R$K_
c:b∼O$K_
c:cR∼$K_
c:d∼$K_
c:h∼O$K_
c:E∼O$K_  says you needn’t; “wrong” says you ought NOT to.
c:iR∼$K_
c:FThat says it’s all right not to $P, which is weaker.
c:j∼$K_
c:GThat’s the command “Don’t $P!”, with no ought in it.
c:g“Wrong” means you ought not:  O∼$K_, or  ∼R$K_.
C:u1
j:G
*d3 c:xYou ought not to $P.
c:X
c:aO∼$K_
c:oO∼$K_,∼R$K_
c:b∼O$K_
c:cO∼$K
c:dR∼$K_
c:h∼O$K_
c:EThe NOT goes inside:  you ought to not-$P, O∼$K_.
c:iO∼$K
c:FNot underlined, that is about a fact; you ought not to DO it.
c:jR∼$K_
c:GR is “all right”; “ought not” is O∼.
c:g“Ought not” is O with ∼ inside:  O∼$K_.
C:u1
j:G
*d4 c:xYou needn’t $P.
c:X
c:a∼O$K_
c:o∼O$K_,R∼$K_
c:bO∼$K_
c:c∼R$K_
c:dO∼$K
c:hO∼$K_
c:EThat says you ought NOT to; “needn’t” only denies the ought.
c:i∼R$K_
c:FThat says it’s wrong to $P.
c:jO∼$K
c:G“Needn’t” denies an ought:  ∼O$K_.
c:g“Needn’t” denies the ought:  ∼O$K_, or  R∼$K_.
C:u1
j:G
*d5 c:xIt’s all right for you not to $P.
c:X
c:aR∼$K_
c:oR∼$K_,∼O$K_
c:b∼R$K_
c:cO∼$K_
c:dR$K_
c:h∼R$K_
c:EThat says it’s NOT all right to $P.
c:iO∼$K_
c:FThat says you ought not to $P, which is stronger.
c:jR$K_
c:GThe “not” belongs to the act:  R∼$K_.
c:gAll right, applied to not doing it:  R∼$K_.
C:u1
j:G
*d6 c:xYou ought to $P and $Q.
c:X
c:aO($K_ ⋅ $L_)
c:oO($K_⋅$L_),O($L_⋅$K_),(O$K_⋅O$L_),(O$L_⋅O$K_)
c:bO($K_ ∨ $L_)
c:cR($K_ ⋅ $L_)
c:d(O$K_ ⋅ $L_)
c:hO($K_∨$L_),O($L_∨$K_)
c:E“And” is the dot, not the wedge.
c:iR($K_⋅$L_),R($L_⋅$K_)
c:FR is “all right”; “ought” is O.
c:j(O$K_⋅$L_),O$K_⋅$L_,($L_⋅O$K_),$L_⋅O$K_
c:GThe O covers both acts.
c:gO covers both acts:  O($K_ ⋅ $L_).
C:u2
j:G
*d7 c:xYou ought to either $P or $Q.
c:X
c:aO($K_ ∨ $L_)
c:oO($K_∨$L_),O($L_∨$K_)
c:b(O$K_ ∨ O$L_)
c:cO($K_ ⋅ $L_)
c:dR($K_ ∨ $L_)
c:h(O$K_∨O$L_),O$K_∨O$L_,(O$L_∨O$K_),O$L_∨O$K_
c:EThat says ONE of them is obligatory; you only must do one or other.
c:iO($K_⋅$L_),O($L_⋅$K_)
c:F“Either ... or” is the wedge.
c:jR($K_∨$L_),R($L_∨$K_)
c:GR is “all right”; “ought” is O.
c:gO covers the whole either-or:  O($K_ ∨ $L_).
C:u2
j:G
*d8 c:xEither you ought to $P, or you ought to $Q.
c:X
c:a(O$K_ ∨ O$L_)
c:o(O$K_∨O$L_),(O$L_∨O$K_)
c:bO($K_ ∨ $L_)
c:c(O$K_ ⋅ O$L_)
c:d(R$K_ ∨ R$L_)
c:hO($K_∨$L_),O($L_∨$K_)
c:EHere each part has its own ought:  (O$K_ ∨ O$L_).
c:i(O$K_⋅O$L_),O$K_⋅O$L_,(O$L_⋅O$K_),O$L_⋅O$K_
c:F“Either ... or” is the wedge.
c:j(R$K_∨R$L_),R$K_∨R$L_,(R$L_∨R$K_),R$L_∨R$K_
c:G“Ought” is O, not R.
c:gTwo ought claims joined by OR.
C:u2
j:G
*d9 c:xIf you $P, then you ought to $Q.
c:X
c:a($K ⊃ O$L_)
c:o($K⊃O$L_),O($K⊃$L_),(∼O$L_⊃∼$K),(∼$K∨O$L_),(O$L_∨∼$K)
c:bO($K_ ⊃ $L_)
c:c(O$K_ ⊃ O$L_)
c:d($K_ ⊃ O$L_)
c:hO($K_⊃$L_)
c:EThat says you ought to see to it that if $K, then $L.
c:i(O$K_⊃O$L_),O$K_⊃O$L_
c:FThe if-part is the plain fact that you $P, not an ought.
c:j($K_⊃O$L_),$K_⊃O$L_
c:GThe if-part is a fact:  $K, not underlined.
c:gIf the fact $K, then  O$L_:  ($K ⊃ O$L_).
C:u2
j:G
*dA c:xYou ought to see to it that if you $P, you $Q.
c:X
c:aO($K_ ⊃ $L_)
c:oO($K_⊃$L_),O(∼$L_⊃∼$K_),O(∼$K_∨$L_),O($L_∨∼$K_),∼R($K_⋅∼$L_),∼R(∼$L_⋅$K_)
c:b($K ⊃ O$L_)
c:c(O$K_ ⊃ O$L_)
c:dO($L_ ⊃ $K_)
c:h($K⊃O$L_),$K⊃O$L_
c:EThat says IF $K, THEN you ought to $Q: the O is inside.
c:i(O$K_⊃O$L_),O$K_⊃O$L_
c:FThe O covers the whole if-then.
c:jO($L_⊃$K_)
c:G“If you $P, you $Q”: $K_ is the if-part.
c:gThe O covers the whole if-then of acts:  O($K_ ⊃ $L_).
C:u2
j:G
*dB c:xIt’s wrong for you to $P and $Q together.
c:X
c:aO∼($K_ ⋅ $L_)
c:oO∼($K_⋅$L_),O∼($L_⋅$K_),∼R($K_⋅$L_),∼R($L_⋅$K_),O($K_⊃∼$L_),O(∼$K_∨∼$L_),O(∼$L_∨∼$K_)
c:b(O∼$K_ ⋅ O∼$L_)
c:c∼O($K_ ⋅ $L_)
c:dO(∼$K_ ⋅ ∼$L_)
c:h(O∼$K_⋅O∼$L_),O∼$K_⋅O∼$L_,(O∼$L_⋅O∼$K_),O∼$L_⋅O∼$K_
c:EThat makes each act wrong; only the combination is.
c:i∼O($K_⋅$L_),∼O($L_⋅$K_)
c:FThat says you needn’t do both, not that doing both is wrong.
c:jO(∼$K_⋅∼$L_),O(∼$L_⋅∼$K_)
c:GThat says you ought to do neither.
c:gThe combination is wrong:  O∼($K_ ⋅ $L_).
C:u2
j:G
*dC c:xIt’s all right for you to $P,
c:Xand it’s all right for you to $Q.
c:a(R$K_ ⋅ R$L_)
c:o(R$K_⋅R$L_),(R$L_⋅R$K_)
c:bR($K_ ⋅ $L_)
c:cR($K_ ∨ $L_)
c:d(O$K_ ⋅ O$L_)
c:hR($K_⋅$L_),R($L_⋅$K_)
c:EEach is all right alone; doing both together may not be.
c:iR($K_∨$L_),R($L_∨$K_)
c:FTwo permissions joined by AND.
c:j(O$K_⋅O$L_),O$K_⋅O$L_,(O$L_⋅O$K_),O$L_⋅O$K_
c:G“All right” is R, not O.
c:gTwo permissions joined by AND:  (R$K_ ⋅ R$L_).
C:u2
j:G
*dD c:xIt’s all right for you to $P and $Q together.
c:X
c:aR($K_ ⋅ $L_)
c:oR($K_⋅$L_),R($L_⋅$K_),∼O∼($K_⋅$L_),∼O∼($L_⋅$K_)
c:b(R$K_ ⋅ R$L_)
c:cR($K_ ∨ $L_)
c:dO($K_ ⋅ $L_)
c:h(R$K_⋅R$L_),R$K_⋅R$L_,(R$L_⋅R$K_),R$L_⋅R$K_
c:EThat permits each act alone; the sentence permits the pair.
c:iR($K_∨$L_),R($L_∨$K_)
c:F“And ... together” is the dot.
c:jO($K_⋅$L_),O($L_⋅$K_)
c:G“All right” is R, not O.
c:gR covers the pair:  R($K_ ⋅ $L_).
C:u2
j:G
*dE c:xYou $P, but you ought not to.
c:X
c:a($K ⋅ O∼$K_)
c:o($K⋅O∼$K_),(O∼$K_⋅$K)
c:b($K_ ⋅ O∼$K_)
c:c($K ⋅ O∼$K)
c:d($K ⋅ ∼O$K_)
c:h($K_⋅O∼$K_),$K_⋅O∼$K_,(O∼$K_⋅$K_),O∼$K_⋅$K_
c:E“You $P” is a fact:  $K not underlined.
c:i($K⋅O∼$K),$K⋅O∼$K,(O∼$K⋅$K),O∼$K⋅$K
c:FThe ought is about the act:  O∼$K_, underlined.
c:j($K⋅∼O$K_),$K⋅∼O$K_,(∼O$K_⋅$K),∼O$K_⋅$K
c:G“Ought not to” is O∼, not ∼O.
c:gThe fact $K, and O∼$K_.
C:u1
j:G
*dF c:xYou don’t $P, but you ought to.
c:X
c:a(∼$K ⋅ O$K_)
c:o(∼$K⋅O$K_),(O$K_⋅∼$K)
c:b(∼$K_ ⋅ O$K_)
c:c(∼$K ⋅ O$K)
c:d(∼$K ⋅ R$K_)
c:h(∼$K_⋅O$K_),∼$K_⋅O$K_,(O$K_⋅∼$K_),O$K_⋅∼$K_
c:E“You don’t” is a fact:  ∼$K not underlined.
c:i(∼$K⋅O$K),∼$K⋅O$K,(O$K⋅∼$K),O$K⋅∼$K
c:FThe ought is about the act:  O$K_, underlined.
c:j(∼$K⋅R$K_),∼$K⋅R$K_,(R$K_⋅∼$K),R$K_⋅∼$K
c:G“Ought” is O, not R.
c:gThe fact ∼$K, and O$K_.
C:u1
j:G
*dG c:xIf it’s wrong for you to $P,
c:Xthen you ought not to $Q.
c:a(O∼$K_ ⊃ O∼$L_)
c:o(O∼$K_⊃O∼$L_),(∼R$K_⊃∼R$L_),(R$L_⊃R$K_)
c:bO(∼$K_ ⊃ ∼$L_)
c:c(∼O$K_ ⊃ O∼$L_)
c:d(O∼$L_ ⊃ O∼$K_)
c:hO(∼$K_⊃∼$L_)
c:EEach part has its own ought; the O isn’t on the whole if-then.
c:i(∼O$K_⊃O∼$L_),∼O$K_⊃O∼$L_
c:F“Wrong” is O∼, not ∼O.
c:j(O∼$L_⊃O∼$K_),O∼$L_⊃O∼$K_
c:GYou swapped the if-part and the then-part.
c:gIf O∼$K_, then O∼$L_.
C:u2
j:G
*dH c:xYou ought to $P only if you can $P.
c:X
c:a(O$K_ ⊃ ◇$K)
c:o(O$K_⊃◇$K),(∼◇$K⊃∼O$K_),(∼O$K_∨◇$K),(◇$K∨∼O$K_)
c:b(◇$K ⊃ O$K_)
c:cO($K_ ⊃ ◇$K)
c:d(O$K_ ⊃ $K)
c:h(◇$K⊃O$K_),◇$K⊃O$K_
c:E“Only if” introduces the then-part:  O$K_ ⊃ ◇$K.
c:iO($K_⊃◇$K)
c:FThe O is on the first part only.
c:j(O$K_⊃$K),O$K_⊃$K
c:G“Can” is possibility:  ◇$K.
c:gOught implies can:  (O$K_ ⊃ ◇$K).
C:u1
j:G
*dI c:xIt’s permissible for you to $P.
c:X
c:aR$K_
c:oR$K_,∼O∼$K_
c:bO$K_
c:c$K_
c:dR∼$K_
c:hO$K_
c:E“Permissible” is all right: R, not O.
c:i$K_
c:FThat’s the command “$X!”, not a permission.
c:jR∼$K_
c:GThat permits NOT doing it.
c:g“Permissible” is R:  R$K_.
C:u1
j:G
*dJ c:xYou may $P, but you needn’t.
c:X
c:a(R$K_ ⋅ ∼O$K_)
c:o(R$K_⋅∼O$K_),(∼O$K_⋅R$K_),(R$K_⋅R∼$K_),(R∼$K_⋅R$K_)
c:b(R$K_ ⋅ O∼$K_)
c:cR($K_ ⋅ ∼$K_)
c:d(O$K_ ⋅ ∼O$K_)
c:h(R$K_⋅O∼$K_),R$K_⋅O∼$K_,(O∼$K_⋅R$K_),O∼$K_⋅R$K_
c:E“Needn’t” is ∼O, not O∼ (which says you ought not).
c:iR($K_⋅∼$K_),R(∼$K_⋅$K_)
c:FEach claim has its own operator.
c:j(O$K_⋅∼O$K_),O$K_⋅∼O$K_,(∼O$K_⋅O$K_),∼O$K_⋅O$K_
c:G“May” is R.
c:gPermitted, and not obligatory:  (R$K_ ⋅ ∼O$K_).
C:u1
j:G
*dK c:xYou must $P.
c:X
c:aO$K_
c:oO$K_,∼R∼$K_
c:bR$K_
c:c$K_
c:dO$K
c:hR$K_
c:E“Must” is ought:  O, not R.
c:i$K_
c:FThat’s the command “$X!”; “must” needs O.
c:jO$K
c:GNot underlined, that is about a fact, not an act you must do.
c:g“Must” is O before the act:  O$K_.
C:u1
j:G
*dL c:xIf you ought to $P,
c:Xthen it’s all right for you to $P.
c:a(O$K_ ⊃ R$K_)
c:o(O$K_⊃R$K_),(∼R$K_⊃∼O$K_),(∼O$K_∨R$K_),(R$K_∨∼O$K_)
c:b(R$K_ ⊃ O$K_)
c:c(O$K_ ⊃ R∼$K_)
c:d(O$K_ ⊃ $K_)
c:h(R$K_⊃O$K_),R$K_⊃O$K_
c:EYou swapped the if-part and the then-part.
c:i(O$K_⊃R∼$K_),O$K_⊃R∼$K_
c:FThe then-part permits doing it:  R$K_, not R∼$K_.
c:j(O$K_⊃$K_),O$K_⊃$K_
c:G“All right” needs R:  R$K_.
c:g(O$K_ ⊃ R$K_).
C:u1
j:G
*dM c:xIt isn’t all right for you to $P.
c:X
c:a∼R$K_
c:o∼R$K_,O∼$K_
c:bR∼$K_
c:c∼O$K_
c:d∼R∼$K_
c:hR∼$K_
c:EThe NOT belongs in front of R.
c:i∼O$K_
c:F“Not all right” is ∼R, not ∼O.
c:j∼R∼$K_
c:GThat says it isn’t all right NOT to $P.
c:gDeny the permission:  ∼R$K_, or  O∼$K_.
C:u1
j:G
*dN c:xIt’s wrong for you not to $P.
c:X
c:aO∼∼$K_
c:oO∼∼$K_,O$K_,∼R∼$K_
c:bO∼$K_
c:c∼O∼$K_
c:dR∼$K_
c:hO∼$K_
c:EWrong NOT to do it:  the act is ∼$K_, and wrong puts O∼ before it.
c:i∼O∼$K_
c:FThat says it’s all right to $P.
c:jR∼$K_
c:GThat says it’s all right not to $P.
c:gWrong not to:  O∼∼$K_, which is  O$K_.
C:u1
j:G
*dO c:xYou ought to $P, if you $Q.
c:X
c:a($L ⊃ O$K_)
c:o($L⊃O$K_),O($L⊃$K_),(∼O$K_⊃∼$L),(∼$L∨O$K_),(O$K_∨∼$L)
c:b($K ⊃ O$L_)
c:cO($L_ ⊃ $K_)
c:d(O$L_ ⊃ O$K_)
c:h($K⊃O$L_),$K⊃O$L_
c:EThe if-part comes after “if”:  you $Q.
c:iO($L_⊃$K_)
c:FThe if-part is a fact, and the O is on $K_.
c:j(O$L_⊃O$K_),O$L_⊃O$K_
c:GThe if-part is the fact $L, not an ought.
c:gIf the fact $L, then O$K_.
C:u2
j:G
*dP c:xIt’s all right for you to $P only if it’s all right to
c:X$Q.
c:a(R$K_ ⊃ R$L_)
c:o(R$K_⊃R$L_),(∼R$L_⊃∼R$K_),(∼R$K_∨R$L_),(R$L_∨∼R$K_)
c:bR($K_ ⊃ $L_)
c:c(R$L_ ⊃ R$K_)
c:d(O$K_ ⊃ O$L_)
c:hR($K_⊃$L_)
c:EEach part has its own R.
c:i(R$L_⊃R$K_),R$L_⊃R$K_
c:F“Only if” introduces the then-part.
c:j(O$K_⊃O$L_),O$K_⊃O$L_
c:G“All right” is R.
c:g(R$K_ ⊃ R$L_).
C:u2
j:G
*dQ c:xIf you ought to $P, then you ought to $Q.
c:X
c:a(O$K_ ⊃ O$L_)
c:o(O$K_⊃O$L_),(∼O$L_⊃∼O$K_),(∼O$K_∨O$L_),(O$L_∨∼O$K_),(R∼$L_⊃R∼$K_)
c:bO($K_ ⊃ $L_)
c:c($K ⊃ O$L_)
c:d(O$L_ ⊃ O$K_)
c:hO($K_⊃$L_)
c:EEach part has its own O; the O isn’t on the whole if-then.
c:i($K⊃O$L_),$K⊃O$L_
c:FThe if-part is an ought:  O$K_, not the fact $K.
c:j(O$L_⊃O$K_),O$L_⊃O$K_
c:GYou swapped the if-part and the then-part.
c:gIf O$K_, then O$L_.
C:u2
j:G
*dR c:xIt’s wrong for you to $P, but all right to $Q.
c:X
c:a(O∼$K_ ⋅ R$L_)
c:o(O∼$K_⋅R$L_),(R$L_⋅O∼$K_),(∼R$K_⋅R$L_),(R$L_⋅∼R$K_)
c:b(∼O$K_ ⋅ R$L_)
c:cO(∼$K_ ⋅ $L_)
c:d(O∼$K_ ⋅ O$L_)
c:h(∼O$K_⋅R$L_),∼O$K_⋅R$L_,(R$L_⋅∼O$K_),R$L_⋅∼O$K_
c:E“Wrong” is O∼, not ∼O.
c:iO(∼$K_⋅$L_),O($L_⋅∼$K_)
c:FEach part has its own operator.
c:j(O∼$K_⋅O$L_),O∼$K_⋅O$L_,(O$L_⋅O∼$K_),O$L_⋅O∼$K_
c:G“All right” is R.
c:g(O∼$K_ ⋅ R$L_).
C:u2
j:G
*dS c:xIf you don’t $P, it’s wrong for you to $Q.
c:X
c:a(∼$K ⊃ O∼$L_)
c:o(∼$K⊃O∼$L_),O(∼$K⊃∼$L_),(∼O∼$L_⊃$K),($K∨O∼$L_),(O∼$L_∨$K)
c:bO(∼$K_ ⊃ ∼$L_)
c:c(∼$K ⊃ ∼O$L_)
c:d(∼O$K_ ⊃ O∼$L_)
c:hO(∼$K_⊃∼$L_)
c:EThe if-part is a fact, and the O goes on ∼$L_.
c:i(∼$K⊃∼O$L_),∼$K⊃∼O$L_
c:F“Wrong” is O∼.
c:j(∼O$K_⊃O∼$L_),∼O$K_⊃O∼$L_
c:GThe if-part is the fact ∼$K.
c:gIf the fact ∼$K, then O∼$L_.
C:u2
j:G
*dT c:xYou ought to $P, and it’s wrong not to $Q.
c:X
c:a(O$K_ ⋅ O∼∼$L_)
c:o(O$K_⋅O∼∼$L_),(O∼∼$L_⋅O$K_),(O$K_⋅O$L_),(O$L_⋅O$K_),O($K_⋅$L_),O($L_⋅$K_),(O$K_⋅∼R∼$L_),(∼R∼$L_⋅O$K_)
c:b(O$K_ ⋅ O∼$L_)
c:c(O$K_ ⋅ ∼O$L_)
c:d(O$K_ ⋅ R∼$L_)
c:h(O$K_⋅O∼$L_),O$K_⋅O∼$L_,(O∼$L_⋅O$K_),O∼$L_⋅O$K_
c:EWrong NOT to $Q means you ought to $Q.
c:i(O$K_⋅∼O$L_),O$K_⋅∼O$L_,(∼O$L_⋅O$K_),∼O$L_⋅O$K_
c:FWrong not to is O∼∼$L_, not ∼O$L_.
c:j(O$K_⋅R∼$L_),O$K_⋅R∼$L_,(R∼$L_⋅O$K_),R∼$L_⋅O$K_
c:GThat permits not doing it.
c:gBoth are oughts:  (O$K_ ⋅ O∼∼$L_).
C:u2
j:G
*i0 c:x$X!
c:X
c:a$K_
c:o$K_
c:b$K
c:cO$K_
c:d∼$K_
c:h$K
c:ENot underlined, that describes a fact:  you $P.
c:iO$K_
c:FThat says you ought to; a command has no O.
c:j∼$K_
c:GThat’s “Don’t $P!”.
c:gA command is the act, underlined:  $K_.
C:u1
j:G
*i1 c:xDon’t $P!
c:X
c:a∼$K_
c:o∼$K_
c:b∼$K
c:cO∼$K_
c:d$K_
c:h∼$K
c:ENot underlined, that states the fact that you don’t $P.
c:iO∼$K_
c:FThat says you ought not; a command has no O.
c:j$K_
c:GThe command is negative:  ∼$K_.
c:g“Don’t” puts ∼ before the act:  ∼$K_.
C:u1
j:G
*i2 c:x$X and $Q!
c:X
c:a($K_ ⋅ $L_)
c:o($K_⋅$L_),($L_⋅$K_)
c:b($K ⋅ $L)
c:c($K_ ∨ $L_)
c:dO($K_ ⋅ $L_)
c:h($K⋅$L),$K⋅$L,($L⋅$K),$L⋅$K
c:ENot underlined, these are facts, not commands.
c:i($K_∨$L_),$K_∨$L_,($L_∨$K_),$L_∨$K_
c:F“And” is the dot.
c:jO($K_⋅$L_),O($L_⋅$K_)
c:GA command has no O.
c:gTwo commands joined by AND:  ($K_ ⋅ $L_).
C:u2
j:G
*i3 c:x$X or $Q!
c:X
c:a($K_ ∨ $L_)
c:o($K_∨$L_),($L_∨$K_)
c:b($K_ ⋅ $L_)
c:c($K ∨ $L)
c:d($K_ ⊃ $L_)
c:h($K_⋅$L_),$K_⋅$L_,($L_⋅$K_),$L_⋅$K_
c:E“Or” is the wedge.
c:i($K∨$L),$K∨$L,($L∨$K),$L∨$K
c:FNot underlined, these are facts.
c:j($K_⊃$L_),$K_⊃$L_
c:G“Or” is the wedge, not IF-THEN.
c:gOne or the other:  ($K_ ∨ $L_).
C:u2
j:G
*i4 c:xDon’t both $P and $Q!
c:X
c:a∼($K_ ⋅ $L_)
c:o∼($K_⋅$L_),∼($L_⋅$K_),(∼$K_∨∼$L_),(∼$L_∨∼$K_),($K_⊃∼$L_),($L_⊃∼$K_)
c:b(∼$K_ ⋅ ∼$L_)
c:c∼($K ⋅ $L)
c:d(∼$K_ ∨ $L_)
c:h(∼$K_⋅∼$L_),∼$K_⋅∼$L_,(∼$L_⋅∼$K_),∼$L_⋅∼$K_
c:EThat forbids each act; only doing both is forbidden.
c:i∼($K⋅$L),∼($L⋅$K)
c:FNot underlined, that denies a fact.
c:j(∼$K_∨$L_),∼$K_∨$L_,($L_∨∼$K_),$L_∨∼$K_
c:G“Not both” is  ∼($K_ ⋅ $L_).
c:gForbid the pair:  ∼($K_ ⋅ $L_).
C:u2
j:G
*i5 c:xDon’t $P, and don’t $Q!
c:X
c:a(∼$K_ ⋅ ∼$L_)
c:o(∼$K_⋅∼$L_),(∼$L_⋅∼$K_),∼($K_∨$L_),∼($L_∨$K_)
c:b∼($K_ ⋅ $L_)
c:c(∼$K ⋅ ∼$L)
c:d(∼$K_ ∨ ∼$L_)
c:h∼($K_⋅$L_),∼($L_⋅$K_)
c:EThat forbids only the pair; here each act is forbidden.
c:i(∼$K⋅∼$L),∼$K⋅∼$L,(∼$L⋅∼$K),∼$L⋅∼$K
c:FNot underlined, these are facts.
c:j(∼$K_∨∼$L_),∼$K_∨∼$L_,(∼$L_∨∼$K_),∼$L_∨∼$K_
c:G“And” is the dot.
c:gBoth negative commands:  (∼$K_ ⋅ ∼$L_).
C:u2
j:G
*i6 c:xIf you $P, then $Q!
c:X
c:a($K ⊃ $L_)
c:o($K⊃$L_),(∼$L_⊃∼$K),(∼$K∨$L_),($L_∨∼$K)
c:b($K_ ⊃ $L_)
c:c($L_ ⊃ $K)
c:d($K ⋅ $L_)
c:h($K_⊃$L_),$K_⊃$L_
c:EThe if-part is the fact that you $P:  $K not underlined.
c:i($L_⊃$K),$L_⊃$K
c:FYou swapped the parts:  the if-part is “you $P”.
c:j($K⋅$L_),$K⋅$L_,($L_⋅$K),$L_⋅$K
c:G“If ... then” is the horseshoe.
c:gIf the fact $K, then the command $L_.
C:u2
j:G
*i7 c:x$X, if you $Q.
c:X
c:a($L ⊃ $K_)
c:o($L⊃$K_),(∼$K_⊃∼$L),(∼$L∨$K_),($K_∨∼$L)
c:b($K_ ⊃ $L)
c:c($L_ ⊃ $K_)
c:d($L ⋅ $K_)
c:h($K_⊃$L),$K_⊃$L
c:EThe if-part follows “if”:  you $Q.
c:i($L_⊃$K_),$L_⊃$K_
c:FThe if-part is a fact:  $L not underlined.
c:j($L⋅$K_),$L⋅$K_,($K_⋅$L),$K_⋅$L
c:G“If” is the horseshoe.
c:gIf the fact $L, then the command $K_.
C:u2
j:G
*i8 c:xDon’t $P if you $Q!
c:X
c:a($L ⊃ ∼$K_)
c:o($L⊃∼$K_),($K_⊃∼$L),∼($L⋅$K_),∼($K_⋅$L),(∼$L∨∼$K_),(∼$K_∨∼$L)
c:b(∼$K_ ⊃ $L)
c:c($L_ ⊃ ∼$K_)
c:d∼($L ⊃ $K_)
c:h(∼$K_⊃$L),∼$K_⊃$L
c:EThe if-part is $L, the then-part ∼$K_.
c:i($L_⊃∼$K_),$L_⊃∼$K_
c:FThe if-part is a fact:  $L not underlined.
c:j∼($L⊃$K_)
c:G“Don’t” belongs to the then-part.
c:gIf the fact $L, then ∼$K_.
C:u2
j:G
*i9 c:x$X only if you $Q.
c:X
c:a($K_ ⊃ $L)
c:o($K_⊃$L),(∼$L⊃∼$K_),∼($K_⋅∼$L),∼(∼$L⋅$K_),(∼$K_∨$L),($L∨∼$K_)
c:b($L ⊃ $K_)
c:c($K_ ⊃ $L_)
c:d($K_ ≡ $L)
c:h($L⊃$K_),$L⊃$K_
c:E“Only if” introduces the then-part:  ($K_ ⊃ $L).
c:i($K_⊃$L_),$K_⊃$L_
c:F“You $Q” is a fact:  $L not underlined.
c:j($K_≡$L),$K_≡$L,($L≡$K_),$L≡$K_
c:G“Only if” is one way:  ⊃ .
c:g“Only if” introduces the then-part:  ($K_ ⊃ $L).
C:u2
j:G
*iA c:xDon’t $P unless you $Q.
c:X
c:a(∼$L ⊃ ∼$K_)
c:o(∼$L⊃∼$K_),($K_⊃$L),∼($K_⋅∼$L),∼(∼$L⋅$K_),($L∨∼$K_),(∼$K_∨$L)
c:b($L ⊃ ∼$K_)
c:c(∼$L_ ⊃ ∼$K_)
c:d(∼$L ⊃ $K_)
c:h($L⊃∼$K_),$L⊃∼$K_
c:E“Unless you $Q” means “if you DON’T $Q”.
c:i(∼$L_⊃∼$K_),∼$L_⊃∼$K_
c:F“You $Q” is a fact:  $L not underlined.
c:j(∼$L⊃$K_),∼$L⊃$K_
c:GThe command is negative:  ∼$K_.
c:g“Unless $L” is “if not $L”:  (∼$L ⊃ ∼$K_).
C:u2
j:G
*iB c:x$X unless you $Q.
c:X
c:a(∼$L ⊃ $K_)
c:o(∼$L⊃$K_),($L∨$K_),($K_∨$L),(∼$K_⊃$L)
c:b($L ⊃ $K_)
c:c(∼$L_ ⊃ $K_)
c:d(∼$L ⋅ $K_)
c:h($L⊃$K_),$L⊃$K_
c:E“Unless you $Q” means “if you DON’T $Q”.
c:i(∼$L_⊃$K_),∼$L_⊃$K_
c:F“You $Q” is a fact:  $L not underlined.
c:j(∼$L⋅$K_),∼$L⋅$K_,($K_⋅∼$L),$K_⋅∼$L
c:G“Unless” is a conditional, not AND.
c:g“Unless $L” is “if not $L”:  (∼$L ⊃ $K_).
C:u2
j:G
*iC c:xIf you don’t $P, then $Q!
c:X
c:a(∼$K ⊃ $L_)
c:o(∼$K⊃$L_),($K∨$L_),($L_∨$K),(∼$L_⊃$K)
c:b(∼$K_ ⊃ $L_)
c:c($K ⊃ $L_)
c:d∼($K ⊃ $L_)
c:h(∼$K_⊃$L_),∼$K_⊃$L_
c:E“You don’t $P” is a fact:  ∼$K not underlined.
c:i($K⊃$L_),$K⊃$L_
c:FThe if-part is negative:  ∼$K.
c:j∼($K⊃$L_)
c:GThe NOT belongs to the if-part only.
c:gIf the fact ∼$K, then $L_.
C:u2
j:G
*iD c:xEither $P or don’t $Q!
c:X
c:a($K_ ∨ ∼$L_)
c:o($K_∨∼$L_),(∼$L_∨$K_),($L_⊃$K_),(∼$K_⊃∼$L_)
c:b($K_ ∨ ∼$L)
c:c($K_ ⋅ ∼$L_)
c:d∼($K_ ∨ $L_)
c:h($K_∨∼$L),$K_∨∼$L,(∼$L∨$K_),∼$L∨$K_
c:E“Don’t $Q” is a command:  ∼$L_.
c:i($K_⋅∼$L_),$K_⋅∼$L_,(∼$L_⋅$K_),∼$L_⋅$K_
c:F“Either ... or” is the wedge.
c:j∼($K_∨$L_),∼($L_∨$K_)
c:GThe NOT belongs to $L_ only.
c:g($K_ ∨ ∼$L_).
C:u2
j:G
*iE c:x$X, and don’t $Q!
c:X
c:a($K_ ⋅ ∼$L_)
c:o($K_⋅∼$L_),(∼$L_⋅$K_)
c:b∼($K_ ⋅ $L_)
c:c($K_ ⋅ ∼$L)
c:d($K_ ⊃ ∼$L_)
c:h∼($K_⋅$L_),∼($L_⋅$K_)
c:EThat only forbids the pair; here $L_ is forbidden outright.
c:i($K_⋅∼$L),$K_⋅∼$L,(∼$L⋅$K_),∼$L⋅$K_
c:F“Don’t $Q” is a command:  ∼$L_.
c:j($K_⊃∼$L_),$K_⊃∼$L_
c:G“And” is the dot.
c:g($K_ ⋅ ∼$L_).
C:u2
j:G
*iF c:xDon’t $P, but $Q!
c:X
c:a(∼$K_ ⋅ $L_)
c:o(∼$K_⋅$L_),($L_⋅∼$K_)
c:b∼($K_ ⋅ $L_)
c:c(∼$K ⋅ $L_)
c:d(∼$K_ ∨ $L_)
c:h∼($K_⋅$L_),∼($L_⋅$K_)
c:EThat only forbids the pair; here $K_ is forbidden outright.
c:i(∼$K⋅$L_),∼$K⋅$L_,($L_⋅∼$K),$L_⋅∼$K
c:F“Don’t $P” is a command:  ∼$K_.
c:j(∼$K_∨$L_),∼$K_∨$L_,($L_∨∼$K_),$L_∨∼$K_
c:G“But” is AND.
c:g“But” is AND:  (∼$K_ ⋅ $L_).
C:u2
j:G
*iG c:xIf you $P, don’t $Q!
c:X
c:a($K ⊃ ∼$L_)
c:o($K⊃∼$L_),($L_⊃∼$K),∼($K⋅$L_),∼($L_⋅$K),(∼$K∨∼$L_),(∼$L_∨∼$K)
c:b($K_ ⊃ ∼$L_)
c:c∼($K ⊃ $L_)
c:d($K ⊃ ∼$L)
c:h($K_⊃∼$L_),$K_⊃∼$L_
c:EThe if-part is the fact $K, not underlined.
c:i∼($K⊃$L_)
c:F“Don’t” belongs to the then-part.
c:j($K⊃∼$L),$K⊃∼$L
c:G“Don’t $Q” is a command:  ∼$L_.
c:gIf the fact $K, then ∼$L_.
C:u2
j:G
*iH c:x$X if and only if you $Q.
c:X
c:a($K_ ≡ $L)
c:o($K_≡$L),($L≡$K_),(($K_⊃$L)⋅($L⊃$K_)),(($L⊃$K_)⋅($K_⊃$L))
c:b($K_ ⊃ $L)
c:c($K_ ≡ $L_)
c:d($L ⊃ $K_)
c:h($K_⊃$L),$K_⊃$L
c:E“If and only if” is the triple bar.
c:i($K_≡$L_),$K_≡$L_,($L_≡$K_),$L_≡$K_
c:F“You $Q” is a fact:  $L not underlined.
c:j($L⊃$K_),$L⊃$K_
c:GThat is only the “if” half.
c:g($K_ ≡ $L).
C:u2
j:G
*iI c:x$X only if you don’t $Q.
c:X
c:a($K_ ⊃ ∼$L)
c:o($K_⊃∼$L),($L⊃∼$K_),∼($K_⋅$L),∼($L⋅$K_),(∼$K_∨∼$L),(∼$L∨∼$K_)
c:b(∼$L ⊃ $K_)
c:c($K_ ⊃ ∼$L_)
c:d($K_ ⋅ ∼$L)
c:h(∼$L⊃$K_),∼$L⊃$K_
c:E“Only if” introduces the then-part.
c:i($K_⊃∼$L_),$K_⊃∼$L_
c:F“You don’t $Q” is a fact:  ∼$L.
c:j($K_⋅∼$L),$K_⋅∼$L,(∼$L⋅$K_),∼$L⋅$K_
c:G“Only if” is the horseshoe.
c:g($K_ ⊃ ∼$L).
C:u2
j:G
*iJ c:x$X, whether or not you $Q.
c:X
c:a(($L ⊃ $K_) ⋅ (∼$L ⊃ $K_))
c:o(($L⊃$K_)⋅(∼$L⊃$K_)),((∼$L⊃$K_)⋅($L⊃$K_)),$K_
c:b($L ⊃ $K_)
c:c($L ⋅ $K_)
c:d($K_ ≡ $L)
c:h($L⊃$K_),$L⊃$K_
c:EThat covers only the case where you $Q.
c:i($L⋅$K_),$L⋅$K_,($K_⋅$L),$K_⋅$L
c:F“Whether or not” doesn’t say whether you $Q.
c:j($K_≡$L),$K_≡$L,($L≡$K_),$L≡$K_
c:G$K_ holds either way, not only when $L.
c:gThe command holds either way:  $K_.
C:u2
j:G
*iK c:xNeither $P nor $Q!
c:X
c:a(∼$K_ ⋅ ∼$L_)
c:o(∼$K_⋅∼$L_),(∼$L_⋅∼$K_),∼($K_∨$L_),∼($L_∨$K_)
c:b∼($K_ ⋅ $L_)
c:c(∼$K_ ∨ ∼$L_)
c:d(∼$K ⋅ ∼$L)
c:h∼($K_⋅$L_),∼($L_⋅$K_)
c:E“Neither ... nor” forbids each act, not just the pair.
c:i(∼$K_∨∼$L_),∼$K_∨∼$L_,(∼$L_∨∼$K_),∼$L_∨∼$K_
c:F“Neither ... nor” is AND of two negations.
c:j(∼$K⋅∼$L),∼$K⋅∼$L,(∼$L⋅∼$K),∼$L⋅∼$K
c:GNot underlined, these are facts.
c:g(∼$K_ ⋅ ∼$L_).
C:u2
j:G
*iL c:xIf you don’t $P, then don’t $Q either!
c:X
c:a(∼$K ⊃ ∼$L_)
c:o(∼$K⊃∼$L_),($L_⊃$K),($K∨∼$L_),(∼$L_∨$K)
c:b(∼$K_ ⊃ ∼$L_)
c:c($K ⊃ ∼$L_)
c:d(∼$K ⊃ ∼$L)
c:h(∼$K_⊃∼$L_),∼$K_⊃∼$L_
c:EThe if-part is the fact ∼$K, not underlined.
c:i($K⊃∼$L_),$K⊃∼$L_
c:FThe if-part is negative:  ∼$K.
c:j(∼$K⊃∼$L),∼$K⊃∼$L
c:G“Don’t $Q” is a command:  ∼$L_.
c:gIf the fact ∼$K, then ∼$L_.
C:u2
j:G
*iM c:x$X, or else $Q!
c:X
c:a($K_ ∨ $L_)
c:o($K_∨$L_),($L_∨$K_),(∼$K_⊃$L_),(∼$L_⊃$K_)
c:b($K_ ⋅ $L_)
c:c($K ∨ $L_)
c:d(∼$K_ ⋅ $L_)
c:h($K_⋅$L_),$K_⋅$L_,($L_⋅$K_),$L_⋅$K_
c:E“Or else” is the wedge.
c:i($K∨$L_),$K∨$L_,($L_∨$K),$L_∨$K
c:F“$X” is a command:  $K_.
c:j(∼$K_⋅$L_),∼$K_⋅$L_,($L_⋅∼$K_),$L_⋅∼$K_
c:G“Or else” is the wedge.
c:g“Or else” is “or”:  ($K_ ∨ $L_).
C:u2
j:G
*iN c:xDon’t $P if you don’t $Q.
c:X
c:a(∼$L ⊃ ∼$K_)
c:o(∼$L⊃∼$K_),($K_⊃$L),∼(∼$L⋅$K_),∼($K_⋅∼$L),($L∨∼$K_),(∼$K_∨$L)
c:b($L ⊃ ∼$K_)
c:c(∼$L_ ⊃ ∼$K_)
c:d(∼$K_ ⊃ ∼$L)
c:h($L⊃∼$K_),$L⊃∼$K_
c:EThe if-part is negative:  ∼$L.
c:i(∼$L_⊃∼$K_),∼$L_⊃∼$K_
c:F“You don’t $Q” is a fact:  ∼$L.
c:j(∼$K_⊃∼$L),∼$K_⊃∼$L
c:GYou swapped the if-part and the then-part.
c:gIf the fact ∼$L, then ∼$K_.
C:u2
j:G
*iO c:xEither $P and $Q, or do neither!
c:X
c:a(($K_ ⋅ $L_) ∨ (∼$K_ ⋅ ∼$L_))
c:o(($K_⋅$L_)∨(∼$K_⋅∼$L_)),((∼$K_⋅∼$L_)∨($K_⋅$L_)),(($K_⋅$L_)∨(∼$L_⋅∼$K_)),((∼$L_⋅∼$K_)∨($K_⋅$L_)),(($L_⋅$K_)∨(∼$K_⋅∼$L_)),((∼$K_⋅∼$L_)∨($L_⋅$K_)),(($L_⋅$K_)∨(∼$L_⋅∼$K_)),((∼$L_⋅∼$K_)∨($L_⋅$K_)),($K_≡$L_),($L_≡$K_)
c:b(($K_ ⋅ $L_) ∨ ∼($K_ ⋅ $L_))
c:c(($K ⋅ $L) ∨ (∼$K ⋅ ∼$L))
c:d($K_ ⋅ $L_)
c:h(($K_⋅$L_)∨∼($K_⋅$L_)),($K_⋅$L_)∨∼($K_⋅$L_),(∼($K_⋅$L_)∨($K_⋅$L_)),∼($K_⋅$L_)∨($K_⋅$L_),(($K_⋅$L_)∨∼($L_⋅$K_)),($K_⋅$L_)∨∼($L_⋅$K_),(∼($L_⋅$K_)∨($K_⋅$L_)),∼($L_⋅$K_)∨($K_⋅$L_),(($L_⋅$K_)∨∼($K_⋅$L_)),($L_⋅$K_)∨∼($K_⋅$L_),(∼($K_⋅$L_)∨($L_⋅$K_)),∼($K_⋅$L_)∨($L_⋅$K_),(($L_⋅$K_)∨∼($L_⋅$K_)),($L_⋅$K_)∨∼($L_⋅$K_),(∼($L_⋅$K_)∨($L_⋅$K_)),∼($L_⋅$K_)∨($L_⋅$K_)
c:E“Do neither” forbids each act:  (∼$K_ ⋅ ∼$L_).
c:i(($K⋅$L)∨(∼$K⋅∼$L)),($K⋅$L)∨(∼$K⋅∼$L),((∼$K⋅∼$L)∨($K⋅$L)),(∼$K⋅∼$L)∨($K⋅$L),(($K⋅$L)∨(∼$L⋅∼$K)),($K⋅$L)∨(∼$L⋅∼$K),((∼$L⋅∼$K)∨($K⋅$L)),(∼$L⋅∼$K)∨($K⋅$L),(($L⋅$K)∨(∼$K⋅∼$L)),($L⋅$K)∨(∼$K⋅∼$L),((∼$K⋅∼$L)∨($L⋅$K)),(∼$K⋅∼$L)∨($L⋅$K),(($L⋅$K)∨(∼$L⋅∼$K)),($L⋅$K)∨(∼$L⋅∼$K),((∼$L⋅∼$K)∨($L⋅$K)),(∼$L⋅∼$K)∨($L⋅$K)
c:FNot underlined, these are facts.
c:j($K_⋅$L_),$K_⋅$L_,($L_⋅$K_),$L_⋅$K_
c:GYou left out “or do neither”.
c:gBoth or neither:  (($K_ ⋅ $L_) ∨ (∼$K_ ⋅ ∼$L_)).
C:u2
j:G
*iP c:xIf you $P, then stop, and $Q instead!
c:X
c:a($K ⊃ ($L_ ⋅ ∼$K_))
c:o($K⊃($L_⋅∼$K_)),($K⊃(∼$K_⋅$L_)),(($K⊃$L_)⋅($K⊃∼$K_)),(($K⊃∼$K_)⋅($K⊃$L_))
c:b($K_ ⊃ ($L_ ⋅ ∼$K_))
c:c(($K ⊃ $L_) ⋅ ∼$K_)
c:d($K ⊃ ($L_ ∨ ∼$K_))
c:h($K_⊃($L_⋅∼$K_)),$K_⊃($L_⋅∼$K_),($K_⊃(∼$K_⋅$L_)),$K_⊃(∼$K_⋅$L_)
c:EThe if-part is the fact $K, not underlined.
c:i(($K⊃$L_)⋅∼$K_),($K⊃$L_)⋅∼$K_,(∼$K_⋅($K⊃$L_)),∼$K_⋅($K⊃$L_)
c:FBoth commands depend on the if-part.
c:j($K⊃($L_∨∼$K_)),$K⊃($L_∨∼$K_),($K⊃(∼$K_∨$L_)),$K⊃(∼$K_∨$L_)
c:G“And” is the dot.
c:gIf the fact $K, then ($L_ ⋅ ∼$K_).
C:u2
j:G
*iQ c:xDon’t $P, or if you do, $Q!
c:X
c:a(∼$K_ ∨ ($K ⊃ $L_))
c:o(∼$K_∨($K⊃$L_)),(($K⊃$L_)∨∼$K_),($K_⊃($K⊃$L_))
c:b(∼$K_ ⋅ ($K ⊃ $L_))
c:c(∼$K ∨ ($K ⊃ $L_))
c:d(∼$K_ ∨ ($K_ ⊃ $L_))
c:h(∼$K_⋅($K⊃$L_)),∼$K_⋅($K⊃$L_),(($K⊃$L_)⋅∼$K_),($K⊃$L_)⋅∼$K_
c:E“Or” is the wedge.
c:i(∼$K∨($K⊃$L_)),∼$K∨($K⊃$L_),(($K⊃$L_)∨∼$K),($K⊃$L_)∨∼$K
c:F“Don’t $P” is a command:  ∼$K_.
c:j(∼$K_∨($K_⊃$L_)),∼$K_∨($K_⊃$L_),(($K_⊃$L_)∨∼$K_),($K_⊃$L_)∨∼$K_
c:G“If you do” is the fact $K.
c:g(∼$K_ ∨ ($K ⊃ $L_)).
C:u2
j:G
*iR c:x$Y, unless you $P.
c:X
c:a(∼$K ⊃ $L_)
c:o(∼$K⊃$L_),($K∨$L_),($L_∨$K),(∼$L_⊃$K)
c:b($K ⊃ $L_)
c:c(∼$K_ ⊃ $L_)
c:d(∼$K ⋅ $L_)
c:h($K⊃$L_),$K⊃$L_
c:E“Unless” means “if not”:  ∼$K.
c:i(∼$K_⊃$L_),∼$K_⊃$L_
c:F“You $P” is a fact:  $K not underlined.
c:j(∼$K⋅$L_),∼$K⋅$L_,($L_⋅∼$K),$L_⋅∼$K
c:G“Unless” is a conditional, not AND.
c:g“Unless $K” is “if not $K”:  (∼$K ⊃ $L_).
C:u2
j:G
*iS c:xIf you $Q, $P too!
c:X
c:a($L ⊃ $K_)
c:o($L⊃$K_),(∼$K_⊃∼$L),(∼$L∨$K_),($K_∨∼$L)
c:b($K_ ⊃ $L)
c:c($L_ ⊃ $K_)
c:d($L ⋅ $K_)
c:h($K_⊃$L),$K_⊃$L
c:EThe if-part is “you $Q”.
c:i($L_⊃$K_),$L_⊃$K_
c:FThe if-part is a fact:  $L not underlined.
c:j($L⋅$K_),$L⋅$K_,($K_⋅$L),$K_⋅$L
c:G“If” is the horseshoe.
c:gIf the fact $L, then $K_.
C:u2
j:G
*iT c:xDon’t $P while you $Q.
c:X
c:a∼($K_ ⋅ $L)
c:o∼($K_⋅$L),∼($L⋅$K_),($L⊃∼$K_),($K_⊃∼$L),(∼$K_∨∼$L),(∼$L∨∼$K_)
c:b∼($K_ ⋅ $L_)
c:c(∼$K_ ⋅ $L)
c:d($L ⊃ $K_)
c:h∼($K_⋅$L_),∼($L_⋅$K_)
c:E“While you $Q” is a fact:  $L not underlined.
c:i(∼$K_⋅$L),∼$K_⋅$L,($L⋅∼$K_),$L⋅∼$K_
c:FThat also says you DO $Q; the sentence doesn’t.
c:j($L⊃$K_),$L⊃$K_
c:GThe command is negative:  ∼$K_.
c:gForbid $K_ together with the fact $L:  ∼($K_ ⋅ $L).
C:u2
j:G
