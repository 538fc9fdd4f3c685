 
µS¼e¼t¼ ¼E¼
 
µP¾r¾o¾p¾o¾s¾i¾t¾i¾o¾n¾a¾l¾ A¾r¾g¾u¾m¾e¾n¾t¾s¾
 
µHere you test arguments.  An argument is valid when no row of
µvalues makes all its premises true and its conclusion false.
 
µEnglish and Idiomatic problems give an argument in words and a capital
µletter for each simple sentence;  Symbolic ones give it in symbols.
µAnswer V (valid) or I (invalid).  Find conclusion asks you to click
µthe one conclusion, of four, that follows from two premises.
 
µThe box at the side is yours for the shortcut test.  Type a letter
µand then 4 for “=1” (true) or 5 for “=0” (false).
 
µUse the FILE menu to choose the kind of problem.  INFO explains it,
µGETANS shows the answer, REPEAT gives the last problem again.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Propositional Arguments
c:;eEFIS.English.Find conclusion.Idiomatic.Symbolic
c:?vi
c:@VI
c:_
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x32
C:y0
Q:w
C:ww%x+y
k:w
*S C:m1
c:z.
C(e=1):m2
C(e=2):m3
C(e=3):m4
C:k0
C(e=1):k2
C:t0
u(e=0):DE
u(e=1):DF
u(e=2):DI
u(e=3):DS
j(e=1):F
k:kuU
k:knN
D:
d:2
t(e<3):µIs this argument valid or invalid?
t(e=3):µTest this argument with the shortcut method:  is it valid?
d:4
t(e<3):     $A
t(u>1&e<3):     $B
t(u>2&e<3):     $C
t(e<3):  ∴  $D
t(e=3):µ$A
d:8
t(e=3):µ$K
t(e=3):µWork in the box at the side:  type A4 for A=1 (true), A5 for A=0.
t(e<3):$K
t(e<3):$L
d:11
t:   V  valid
t:   I  invalid
d:10
T:Valid or invalid?  Hit V or I, or click one of them:~
k:Z$R
k:Y.VI
c:^VI
c:`VI
C:`11
A:9
C:\1
m:,
jy:GW
m:$R
jy:GY
k:q
d:13
b:13,21
m:V
gy:No, it’s invalid:  a row has the premises true, the conclusion false.
gn:No, it’s valid:  no row has the premises true, the conclusion false.
k:-2*$s
j:GX
*GY k:q
d:13
b:13,21
v:6r
t:µ$r  It’s $O.
k:+25-2*$s
j:GX
*GW k:q
d:13
b:13,21
t:The argument is $O.
*GX d:14
t(e<3):In symbols:   $S
t(n>0):$E
t(n>1):$F
t(n>2):$G
t(n>3):$H
t(n>4):$I
k:l
q:
j:P
*F k:q
D:
C:m2
k:U
d:1
t:µWhich conclusion follows from these two premises?
d:2
t:     $A
t:     $B
d:a+3
t:    ¦$a¦
d:b+3
t:    ¦$b¦
d:c+3
t:    ¦$c¦
d:d+3
t:    ¦$d¦
d:9
t:$K
t:$L
*FA d:11
T:Click the conclusion that follows (or spacebar, then Enter).~
k:Z#a
k:Y.#b#c#d
c:^¤
c:`1234
A:9
C:\1
m:,
jy:FW
m:#a
jy:FY
C:tt+1
C(t=1):i12
C(t>1):i16
d:i
b:i,21
c:9That one doesn’t follow.
m:#b
cy:9$E
m:#c
cy:9$F
m:#d
cy:9$G
g:No, that one doesn’t follow:
d:i+1
t:$9
j(t>1):FV
k:-2*$s
d:14
t:Try again:  click another one.
j:FA
*FV k:-$s
d:18
t:The one that follows is
t:    $a
t:$S
k:l
C:m1
q:
j:P
*FY C:i12
C(t>0):i16
d:i
b:i,21
v:6r
t:µ$r  That one follows.
t:In symbols:   $S
k(t=0):+25-2*$s
k(t>0):+3
k:l
C:m1
q:
j:P
*FW d:11
b:11,21
t:The one that follows is
t:    $a
t:In symbols:   $S
k:l
C:m1
q:
j:P
@include E_data.qbs
*H k:F
D:
d:2
t(e=0):µArguments in English
t(e=1):µFinding the conclusion
t(e=2):µIdiomatic arguments
t(e=3):µThe shortcut test
t: 
t(e<3):Put each premise and the conclusion into symbols, using the letters
t(e<3):given.  Then test:  try to make the premises all true and the
t(e<3):conclusion false.  If you can, the argument is invalid;  if every
t(e<3):try clashes, it is valid.
t(e=1):Two premises and four candidate conclusions:  exactly one follows.
t(e=1):For each candidate, ask whether some row makes both premises true
t(e=1):and the candidate false.  If one does, the candidate doesn’t follow.
t(e=1):The one that no row can make false (with the premises true) follows.
t(e=3):Don’t write out the whole truth table.  Make the conclusion false,
t(e=3):and then each premise true, writing down the values each step forces.
t(e=3):If the values are forced to clash, no row refutes the argument:  it
t(e=3):is valid.  If you reach a row without a clash, it is invalid.
t: 
t(e=2):“X unless Y” is  (X ∨ Y).  “X only if Y” is  (X ⊃ Y),  and “X if Y”
t(e=2):is  (Y ⊃ X).  “X, provided that Y” is  (Y ⊃ X).  “Not X unless Y”
t(e=2):is  (X ⊃ Y).  “But” is an AND.  “X just in case Y” is  (X ≡ Y):
t(e=2):here it means “X exactly when Y”, not “X as a precaution against Y”.
t(e=2): 
t:Forms to know:  from  (A ⊃ B)  and  A,  B follows;  from  (A ⊃ B)  and
t:∼B,  ∼A follows.  But from  (A ⊃ B)  and  B  nothing follows about A
t:(affirming the consequent), and from  (A ⊃ B)  and  ∼A  nothing
t:follows about B (denying the antecedent).
t(e<>1): 
t(e<>1):The box at the side is for your working:  “A4” gives  A=1  and
t(e<>1):“A5” gives  A=0;  v, &, > and # give the connectives.
k:R
k:F1
q:
