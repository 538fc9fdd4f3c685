 
µS¼e¼t¼ ¼D¼
µP¾r¾o¾p¾o¾s¾i¾t¾i¾o¾n¾a¾l¾ T¾r¾u¾t¾h¾ T¾a¾b¾l¾e¾s¾
 
µHere you work out truth values.  1 means true and 0 means false.
 
µTruth evaluations ask for the value of a formula when the letters
µhave given values.  Unknown evaluations leave some letters unknown (?),
µand you say whether the formula is true, false or unknown.
µFormula tables and argument tables take every row of values in turn;
µan argument is valid when no row makes the premises all true
µand the conclusion false.
 
µAnswer with the keys  1  and  0  (or T and F), and  ?  for unknown.
µThe box at the side is yours for working things out.
 
µUse the FILE menu to choose the kind of problem and how hard.
µThe INFO button sums up the rules of the connectives.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Propositional Truth Tables
c:;eAFTU.Argument tables.Formula tables.Truth evaluations.Unknown evaluations
c:<fEHM.Easier.Harder.Middle
c:?TtFfvi
c:@1100VI
c:_
k:oIRGD
q:
*P k:oIRGD
C:{0
C:\1
C:[0
v:0
m:þ
jy:S
C:x33
C(e=0):x32
C:y0
Q:w
C:ww%x+y
k:w
Q:a
C:aa%2
Q:b
C:bb%2
Q:c
C:cc%2
C(f=0):c0
j(e<3):S
Q:g
C:gg%3
C(f=0):gg%2
C(g=0):a2
C(g=1):b2
C(g=2):c2
Q:g
C:gg%3
C(f=1&g=0):a2
C(f=1&g=1):b2
*S R(f=0):Fw.(A ⊃ B).(A ⋅ ∼B).∼(A ∨ B).(∼A ∨ B).(A ≡ ∼B).∼(A ⋅ B).(∼A ⋅ ∼B).(A ∨ ∼B).(∼A ⊃ B).(B ⊃ ∼A).∼(A ⊃ B).(∼B ≡ A).((A ⋅ B) ⊃ A).(A ⊃ (A ∨ B)).∼(∼A ⋅ B).(∼A ⋅ B).∼(B ≡ A).((B ⊃ A) ⋅ A).(A ⊃ (A ⊃ B)).(B ∨ (B ⊃ A)).(A ⋅ (A ⊃ B)).(A ≡ B).(A ∨ B).(∼B ∨ A).(B ⊃ (A ≡ B)).((B ⊃ A) ∨ A).((A ∨ B) ≡ B).(A ⋅ B).∼(B ⊃ A).(B ≡ (B ⊃ A)).((A ⋅ B) ⋅ A).(B ∨ A).((A ≡ B) ⋅ B)
R(f=0):Ow...(A ∨ B)...(A ⋅ B).....(A ⊃ B)..(A ⋅ B).(A ∨ B).(∼A ⋅ B)..(B ≡ A).(B ⊃ A).(A ⊃ B).(B ⊃ A).(A ⊃ B)....(A ≡ B).(B ⊃ A).(A ∨ B)..(B ⊃ A).(B ⊃ A).(A ⋅ B)..(A ≡ B)
R(f=0):Pw.................................
R(f=0):Qw.................................
R(f=0):Sw.................................
R(f=0):Tw.0.0.1.0.0.1.0.0.0.0.1.0.1.1.1.0.1.1.1.1.1.0.0.0.1.1.1.0.1.1.1.0.1
R(f=1):Fw.(∼((C ⋅ A) ⊃ A) ⊃ B).((A ≡ C) ≡ ((B ⋅ A) ⋅ ∼C)).(∼(((B ∨ C) ≡ A) ∨ C) ⋅ B).((B ⊃ ∼(B ⋅ C)) ∨ ∼A).((B ≡ A) ∨ ((C ∨ ∼B) ⊃ C)).((∼C ≡ (C ⊃ A)) ≡ (B ∨ A)).(((B ∨ A) ∨ ∼C) ⊃ ∼A).(∼B ≡ ∼(C ⊃ A)).((C ⊃ ∼B) ⋅ (B ⊃ A)).((C ∨ ∼B) ∨ ∼A).((A ⊃ B) ∨ ((C ⋅ (B ⋅ A)) ⋅ C)).(∼B ∨ (B ≡ (A ⊃ ∼C))).∼((C ⋅ (C ≡ A)) ⊃ B).(((B ⊃ C) ∨ A) ⋅ ∼(B ⊃ C)).∼(∼(B ∨ C) ∨ (C ≡ A)).(∼C ⋅ ∼(∼A ⋅ B)).(∼(((B ⋅ A) ∨ C) ⋅ B) ∨ C).∼((∼A ⊃ B) ∨ C).((C ⋅ A) ⊃ (A ⊃ (B ⋅ C))).(A ⊃ (∼C ∨ (B ∨ A))).∼(A ⊃ (B ≡ ((B ∨ C) ⊃ C))).((∼(B ⊃ C) ⋅ A) ∨ A).((B ≡ C) ⋅ (A ⊃ (C ⋅ B))).(((A ∨ (C ⊃ B)) ⊃ (A ⊃ B)) ∨ C).∼(((C ∨ A) ⋅ (B ≡ C)) ⊃ A).(A ⋅ (∼C ≡ (B ∨ A))).((C ⋅ B) ≡ ((C ≡ A) ⊃ ∼A)).∼((C ∨ (B ⋅ A)) ⊃ (A ⊃ C)).(A ⊃ (C ⋅ (B ∨ ∼(A ⋅ B)))).∼((B ⊃ C) ≡ (B ⊃ A)).((B ≡ (A ∨ B)) ∨ ((C ∨ A) ⋅ C)).(∼A ⋅ ((B ⊃ C) ∨ C)).∼(B ≡ ((C ≡ B) ⊃ A))
R(f=1):Ow.(C ⋅ A).(A ≡ C).(B ∨ C).(B ⋅ C).(B ≡ A).(C ⊃ A).(B ∨ A).(C ⊃ A).(C ⊃ ∼B).(C ∨ ∼B).(A ⊃ B).(A ⊃ ∼C).(C ≡ A).(B ⊃ C).(B ∨ C).(∼A ⋅ B).(B ⋅ A).(∼A ⊃ B).(C ⋅ A).(B ∨ A).(B ∨ C).(B ⊃ C).(B ≡ C).(C ⊃ B).(C ∨ A).(B ∨ A).(C ⋅ B).(B ⋅ A).(A ⋅ B).(B ⊃ C).(A ∨ B).(B ⊃ C).(C ≡ B)
R(f=1):Pw.((C ⋅ A) ⊃ A).(B ⋅ A).((B ∨ C) ≡ A).∼(B ⋅ C).(C ∨ ∼B).(∼C ≡ (C ⊃ A)).((B ∨ A) ∨ ∼C).∼(C ⊃ A).(B ⊃ A)..(B ⋅ A).(B ≡ (A ⊃ ∼C)).(C ⋅ (C ≡ A)).((B ⊃ C) ∨ A).∼(B ∨ C).∼(∼A ⋅ B).((B ⋅ A) ∨ C).((∼A ⊃ B) ∨ C).(B ⋅ C).(∼C ∨ (B ∨ A)).((B ∨ C) ⊃ C).∼(B ⊃ C).(C ⋅ B).(A ∨ (C ⊃ B)).(B ≡ C).(∼C ≡ (B ∨ A)).(C ≡ A).(C ∨ (B ⋅ A)).∼(A ⋅ B).(B ⊃ A).(B ≡ (A ∨ B)).((B ⊃ C) ∨ C).((C ≡ B) ⊃ A)
R(f=1):Qw.∼((C ⋅ A) ⊃ A).((B ⋅ A) ⋅ ∼C).(((B ∨ C) ≡ A) ∨ C).(B ⊃ ∼(B ⋅ C)).((C ∨ ∼B) ⊃ C).(B ∨ A).....(C ⋅ (B ⋅ A))..((C ⋅ (C ≡ A)) ⊃ B).(B ⊃ C).(C ≡ A)..(((B ⋅ A) ∨ C) ⋅ B)..(A ⊃ (B ⋅ C))..(B ≡ ((B ∨ C) ⊃ C)).(∼(B ⊃ C) ⋅ A).(A ⊃ (C ⋅ B)).(A ⊃ B).((C ∨ A) ⋅ (B ≡ C))..((C ≡ A) ⊃ ∼A).(A ⊃ C).(B ∨ ∼(A ⋅ B)).((B ⊃ C) ≡ (B ⊃ A)).(C ∨ A)..(B ≡ ((C ≡ B) ⊃ A))
R(f=1):Sw...∼(((B ∨ C) ≡ A) ∨ C)........((C ⋅ (B ⋅ A)) ⋅ C)...∼(B ⊃ C).(∼(B ∨ C) ∨ (C ≡ A))..∼(((B ⋅ A) ∨ C) ⋅ B)....(A ⊃ (B ≡ ((B ∨ C) ⊃ C)))...((A ∨ (C ⊃ B)) ⊃ (A ⊃ B)).(((C ∨ A) ⋅ (B ≡ C)) ⊃ A)...((C ∨ (B ⋅ A)) ⊃ (A ⊃ C)).(C ⋅ (B ∨ ∼(A ⋅ B)))..((C ∨ A) ⋅ C)..
R(f=1):Tw.3.3.4.3.3.3.2.2.2.1.4.2.3.4.4.2.4.2.3.2.4.3.3.4.4.2.3.4.4.3.4.2.3
R(f=2):Fw.((C ⊃ B) ≡ A).∼((C ⋅ B) ⋅ A).(((C ⊃ B) ⊃ C) ⊃ A).((B ∨ C) ⊃ A).(A ∨ (∼C ⋅ B)).(C ⊃ ∼(B ⋅ A)).(B ≡ (C ⊃ A)).((B ⋅ (C ⋅ A)) ⊃ C).((A ⊃ C) ∨ B).((C ⊃ A) ⋅ B).(A ⋅ (C ∨ (C ≡ B))).((B ≡ C) ⋅ (A ⊃ C)).((C ⋅ ∼B) ⋅ A).((C ∨ A) ⋅ B).((C ∨ B) ⊃ (C ⊃ A)).(C ∨ (B ∨ A)).(A ⊃ (B ⋅ C)).((A ⊃ (C ⊃ A)) ≡ B).(((A ⋅ C) ⋅ B) ⊃ C).(C ⋅ ∼(B ⊃ A)).∼((B ⋅ A) ∨ C).(((C ⋅ A) ⊃ A) ⋅ B).(C ∨ (A ∨ ∼B)).(∼(B ⊃ A) ≡ C).(∼B ⋅ (C ∨ A)).((C ∨ B) ≡ A).((C ∨ A) ∨ B).(A ⊃ (C ⋅ (C ≡ B))).((A ⋅ B) ⋅ C).(A ⋅ (∼C ⊃ B)).(C ⊃ ((B ⊃ A) ∨ A)).((A ≡ C) ⊃ B).((B ∨ A) ⋅ (A ⊃ C))
R(f=2):Ow.(C ⊃ B).(C ⋅ B).(C ⊃ B).(B ∨ C).(∼C ⋅ B).(B ⋅ A).(C ⊃ A).(C ⋅ A).(A ⊃ C).(C ⊃ A).(C ≡ B).(B ≡ C).(C ⋅ ∼B).(C ∨ A).(C ∨ B).(B ∨ A).(B ⋅ C).(C ⊃ A).(A ⋅ C).(B ⊃ A).(B ⋅ A).(C ⋅ A).(A ∨ ∼B).(B ⊃ A).(C ∨ A).(C ∨ B).(C ∨ A).(C ≡ B).(A ⋅ B).(∼C ⊃ B).(B ⊃ A).(A ≡ C).(B ∨ A)
R(f=2):Pw..((C ⋅ B) ⋅ A).((C ⊃ B) ⊃ C)...∼(B ⋅ A)..(B ⋅ (C ⋅ A))...(C ∨ (C ≡ B)).(A ⊃ C)...(C ⊃ A)...(A ⊃ (C ⊃ A)).((A ⋅ C) ⋅ B).∼(B ⊃ A).((B ⋅ A) ∨ C).((C ⋅ A) ⊃ A)..∼(B ⊃ A)....(C ⋅ (C ≡ B))...((B ⊃ A) ∨ A)..(A ⊃ C)
R(f=2):Qw.................................
R(f=2):Sw.................................
R(f=2):Tw.1.2.2.1.1.2.1.2.1.1.2.2.1.1.2.1.1.2.2.2.2.2.1.2.1.1.1.2.1.1.2.1.2
R(f=0):9w.3.3.0.4.3.0.4.3.4.3.0.4.9.3.0.4.0.9.3.3.3.3.3.4.3.9.9.3.0.3.9.3.9
R(f=1):9w.16.9.22.16.9.16.16.4.10.10.9.4.0.15.0.4.22.0.9.3.0.16.9.27.0.3.9.0.3.0.15.4.0
R(f=2):9w.9.0.15.9.3.3.3.15.9.9.3.9.10.9.9.3.3.15.15.3.0.15.3.10.4.9.9.3.9.3.3.9.9
C:u4
C(f>0):u8
C:h0
C:j0
j(e=0):AA
j(e=1):FF
*TT D:
R:Ga.0.1.?
R:Hb.0.1.?
R:Jc.0.1.?
c:YA = $G,   B = $H,   C = $J
c(f=0):YA = $G,   B = $H
d:4
t(e=2):µSuppose that  $Y.
t(e=3):µSuppose that  $Y   (? = unknown).
t: 
t(e=2):µWhat is the truth value of this formula?
t(e=3):µIs this formula true (1), false (0), or unknown (?)?
t: 
t:µ$F
t: 
u:EV
k:Z$R
k:Y.10
k(e=3):Y.10?
c:^10
c(e=3):^10?
c:`
d:12
T(e=2):Your answer (1 or 0)?~
T(e=3):Your answer (1, 0 or ?)?~
A:8
k:q
C:\1
m:,
jy:TW
m:$R
jy:TY
d:14
b:14,21
g:No, it’s $R.
k:-2*$s
d:15
u:ST
m:?
ty(e=3):µIt comes out the same whatever values the unknown letters have.
k:l
q:
j:P
*TY d:14
b:14,21
v:6r
t:µ$r  That’s right.
k:+25-2*$s
k:l
q:
j:P
*TW d:14
b:14,21
u:ST
k:l
q:
j:P
*ST c:h$F
k:ex
t:µWith the values put in:  $h
j(e=3):SU
c:E$F
k:k{T
c({>0):F$O
u({>0):EV
t({>0):µ$O  is $K,
c({>1):F$P
u({>1):EV
t({>1):µ$P  is $K,
c({>2):F$Q
u({>2):EV
t({>2):µ$Q  is $K,
c({>3):F$S
u({>3):EV
t({>3):µ$S  is $K,
c:F$E
u:EV
t:µso the formula is $K.
e:
*SU C:m0
C(a=2):m1
C(b=2):mm+2
C(c=2):mm+4
C:q0
*SV j(q%2=1&m%2=0):SW
j(q/2%2=1&m/2%2=0):SW
j(q/4%2=1&m/4%2=0):SW
C(m%2=1):a1-q%2
C(m/2%2=1):b1-q/2%2
C(m/4%2=1):c1-q/4%2
c:h$F
k:ex
c:V$h
c:U
c(m%2=1):UA = #a
c(m/2%2=1&m%2=1):U$U,  B = #b
c(m/2%2=1&m%2=0):UB = #b
c(m/4%2=1&m>4):U$U,  C = #c
c(m=4):UC = #c
u:EV
t:µ$U  gives  $V,  which is $K;
*SW C:qq+1
j(q<8):SV
C(m%2=1):a2
C(m/2%2=1):b2
C(m/4%2=1):c2
u:EV
t:µso the formula is $K.
e:
*EV C:oa
C:pb
C:rc
C:k0
C:g0
C:j0
*EL C:ao
C:bp
C:cr
C(o=2):ak%2
C(p=2):bk/2%2
C(r=2):ck/4%2
c:f$F
k:e
k:kvh
C(v=1):g1
C(v=0):j1
C:kk+1
j(k<8):EL
C:ao
C:bp
C:cr
c:R0
c:Kfalse
c(g=1):R1
c(g=1):Ktrue
c(g&j):R?
c(g&j):Kunknown
e:
*FF D:
k:kW9
C:WW+16
C:z0
d:1
t:µFill in the truth table row by row, typing 1 (true) or 0 (false).
f:3,4
T:A  B
T(u=8):  C
f:3,16
T:$F
C:k0
*FR C:a1-k/4%2
C:b1-k/2%2
C:c1-k%2
C(u=4):a1-k/2%2
C(u=4):b1-k%2
C(u=4):c0
C:lk+5
f:l,4
T:#a  #b
T(u=8):  #c
f:l,13
T:│
c:f$F
k:e
c:R$h
k:Z$R
k:Y.10
c:^10
c:`
f:l,W
A:8
b({=1&k>=d):17,21
C({=1&k>=d):{0
C:\1
m:,
jy:FW
m:$R
jy:FN
k:-1+$s/5
C:hh+1
C:{1
b:17,21
f:17,28
C:dk+1
g:Row #d is $R, not $8.
u:RP
f:l,W
T:$R
j:FN
*FW C:jj+1
f:l,W
T:$R
*FN k:kvR
C:zz+v
C:kk+1
j(k<u):FR
k:q
d:17+{
b:17+{,21
c:Kcontingent:  true in some rows and false in others
c(z=u):Ka tautology:  true in every row
c(z=0):Kself-contradictory:  false in every row
t:µThe formula is $K.
v:6r
t(h=0&j=0):µ$r  Every row is right.
k(j=0):+25-2*$s
k:l
q:
j:P
*RP C:mk
C:tj
k:kqT
c:E$F
c:U$R
C:x18
c:X$O
u(q>0&q<4):RX
c:X$P
u(q>1):RX
c:X$Q
u(q>2):RX
c:X$S
u(q>3):RX
c:X$E
u:RX
c:F$E
c:R$U
C:km
C:jt
e:
*RX c:h$X
k:ex
c:V$h
c:F$X
u:EV
f:x,28
t:$V  is $R.
C:xx+1
e:
*AA R(f=0):pw.(A ⊃ B).(A ⊃ B).(A ⊃ B).(A ⊃ B).(A ∨ B).(A ∨ B).∼(A ⋅ B).∼(A ⋅ B).A.A.(A ∨ B).(A ∨ B).A.(B ∨ ∼A).B.(A ⋅ B).B.B.A.B.(A ≡ (B ⊃ A)).∼A.A.(B ⊃ A).B.B.∼(B ⊃ A).(B ⋅ A).(B ⋅ A).B.B.A
R(f=0):qw.A.B.∼B.∼A.∼A.A.A.∼A.B.B.(B ≡ A).(A ∨ (B ⊃ A)).(A ≡ B).(B ∨ (A ⋅ B)).∼A.(A ∨ B).A.∼(B ⊃ A).(B ⋅ A).(A ⋅ B).(B ∨ A).B.(B ∨ A).B.(∼A ∨ B).(B ≡ (B ∨ A)).(B ≡ A).∼A.∼B.A.((A ≡ B) ⋅ B).B
R(f=0):rw.B.A.∼A.∼B.B.∼B.∼B.B.(B ∨ (A ⊃ B))..B..B.∼B..∼(B ⊃ A).(A ∨ B)..B.......∼B.(∼A ∨ B)..A..((B ∨ A) ⋅ A).∼B
R(f=0):uw................................
R(f=0):ww.19.19.19.19.19.19.16.16.16.16.19.19.16.19.16.19.16.16.16.16.19.16.16.19.16.16.16.19.19.16.16.16
R(f=0):xw.28.28.28.28.28.28.29.29.22.24.31.33.25.32.24.31.22.24.25.27.39.25.27.30.28.25.32.30.28.24.31.22
R(f=0):yw.36.36.37.37.37.36.37.38.33.0.42.0.36.49.0.42.33.0.36.0.0.0.0.0.0.42.47.0.37.0.51.30
R(f=0):zw.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=0):Kw.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16
R(f=0):Lw.28.28.28.28.28.28.29.29.22.24.28.30.22.29.24.28.22.24.22.24.36.25.24.30.24.22.29.30.28.24.22.22
R(f=0):Mw.36.36.37.37.37.36.37.38.30.0.42.0.36.49.0.42.30.0.36.0.0.0.0.0.0.42.43.0.37.0.42.30
R(f=0):Nw.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=0):9w.3.3.3.3.3.3.3.3.3.2.3.2.3.3.2.3.3.2.3.2.2.2.2.2.2.3.3.2.3.2.3.3
R(f=0):Jw.34.34.35.35.35.34.35.36.28.22.40.28.34.47.22.40.28.22.34.22.34.23.22.28.22.40.41.28.35.22.40.28
R(f=1):pw.(A ⊃ (B ∨ C)).(A ≡ B).∼(A ⋅ B).((A ⊃ B) ⊃ C).(A ∨ (B ⋅ C)).(B ⊃ A).∼C.(B ∨ ∼C).((B ≡ (A ∨ B)) ⊃ C).(∼(A ⊃ B) ≡ B).((A ⊃ B) ⊃ B).(C ⊃ A).∼(C ∨ B).(A ⊃ ∼C).(C ≡ A).(A ∨ ∼B).(A ∨ (C ⋅ A)).(∼B ⋅ C).(B ∨ (B ∨ A)).(A ≡ C).(C ⊃ ∼A).∼C.(A ⋅ (B ⋅ A)).(C ⊃ ((B ⋅ A) ⊃ A)).(C ⋅ (∼C ⊃ B)).(∼(A ⊃ B) ≡ B).∼A.∼C.(B ⋅ C).∼B.∼B.∼C
R(f=1):qw.∼B.(B ≡ C).(B ∨ C).∼C.∼A.((C ≡ B) ∨ A).(C ⊃ (A ⊃ C)).(A ⋅ B).(A ⊃ C).(A ⊃ (B ∨ C)).∼((B ≡ C) ⋅ C).(A ≡ B).((B ⊃ C) ≡ C).(A ∨ B).(B ⊃ A).(∼(C ⋅ B) ∨ A).((B ⊃ C) ⊃ (B ≡ A)).(A ∨ B).(B ≡ (A ⋅ C)).(C ⋅ (C ≡ A)).(C ⋅ (A ≡ C)).∼B.(C ≡ B).(A ∨ ∼C).(C ⋅ B).∼C.((B ⊃ C) ⊃ B).∼(A ⊃ B).((B ⊃ ∼C) ⋅ A).(C ⊃ (A ⊃ C)).(B ≡ ∼A).∼A
R(f=1):rw.(A ⊃ C).(A ≡ C).(A ⊃ C).(A ⋅ ∼B).(B ≡ C).∼((C ∨ A) ⊃ B).(B ⋅ A).(∼(B ∨ C) ⋅ B).(B ∨ A).∼(A ∨ C).(C ⋅ (B ⊃ C)).(A ≡ C).(A ⊃ (C ⋅ (C ⊃ A))).((B ⋅ C) ∨ C).(∼C ∨ A).∼((B ∨ C) ⊃ B).(A ⊃ B).(C ⋅ ∼B).(∼(A ⋅ B) ⊃ B).(B ⊃ C).(B ∨ A).((C ∨ B) ∨ A).(∼(B ∨ A) ⋅ B).((C ≡ B) ⊃ B).(A ⊃ C).(B ≡ A).∼B.(B ∨ C).(B ⋅ A).∼(C ⊃ A).(∼C ⊃ A).(A ⊃ (C ⊃ B))
R(f=1):uw................................
R(f=1):ww.19.19.16.25.19.19.16.19.31.26.25.19.16.19.19.19.19.20.19.19.19.16.19.19.19.26.16.16.19.16.16.16
R(f=1):xw.34.31.32.34.34.37.26.32.43.38.34.31.38.32.31.39.43.32.37.31.32.23.37.43.38.35.32.23.38.26.26.23
R(f=1):yw.46.45.46.46.46.48.46.53.57.55.58.45.52.52.46.50.63.46.64.51.52.41.58.64.52.47.43.41.52.43.42.35
R(f=1):zw.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=1):Kw.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16
R(f=1):Lw.34.28.29.34.34.28.23.29.40.35.34.28.29.29.28.29.34.29.34.28.29.23.34.40.35.35.23.23.28.23.23.23
R(f=1):Mw.43.42.43.43.43.48.43.43.54.55.55.42.49.43.42.50.60.43.54.48.49.32.48.55.49.44.43.38.49.43.38.32
R(f=1):Nw.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=1):9w.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3.3
R(f=1):Jw.41.40.41.41.41.46.41.41.52.53.53.40.47.41.40.48.58.41.52.46.47.30.46.53.47.42.41.36.47.41.36.30
R(f=2):pw.(A ⊃ B).(A ⊃ B).(A ∨ B).(A ⊃ (B ⋅ C)).((A ⋅ B) ⊃ C).((A ∨ B) ⊃ C).∼(A ⋅ B).(C ⊃ (B ⋅ A)).(C ≡ A).(C ∨ A).∼A.((C ∨ B) ∨ C).(C ⊃ B).(B ⋅ C).((A ⋅ B) ⊃ C).(A ∨ B).((B ≡ C) ∨ C).(C ⋅ (A ⋅ C)).∼B.(A ⋅ C).((C ⊃ B) ≡ B).(C ∨ A).(A ⋅ B).(∼A ≡ B).(C ⊃ ∼B).(A ≡ C).∼C.(B ∨ C).(C ∨ A).∼A.((A ≡ B) ⋅ A).∼(A ∨ C)
R(f=2):qw.(B ⊃ C).(A ⊃ C).(A ⊃ C).∼C.A.C.(A ⋅ C).(A ⋅ (C ⊃ B)).(B ∨ A).(B ⊃ (B ≡ C)).(A ∨ ∼C).(B ⋅ (B ∨ A)).((A ≡ C) ∨ B).(B ∨ (B ⊃ A)).(A ∨ (A ⋅ C)).(B ∨ ∼C).(A ⋅ (A ∨ B)).∼B.(A ⋅ B).(B ≡ (A ⊃ C)).(C ⋅ B).(A ⋅ ∼C).∼B.∼(C ∨ B).(A ⊃ C).(C ∨ A).(A ≡ (B ⋅ C)).∼A.(∼B ⋅ A).(C ∨ (B ⋅ A)).(B ⋅ C).(A ⊃ (B ∨ A))
R(f=2):rw.(A ⊃ C).(B ⊃ C).(B ⊃ C).∼A.(B ⊃ C).(A ∨ B)..(A ⊃ ∼C)...(B ⊃ (A ⊃ C))..(A ⊃ B)..((C ∨ A) ⊃ A).((A ∨ B) ≡ C).∼C..(C ⋅ B)..(B ∨ A).(C ≡ (B ⋅ A)).((C ≡ A) ∨ C).∼C..((B ⋅ C) ∨ C)..(A ∨ (C ∨ A)).((A ⋅ B) ≡ B).(B ∨ C).(C ≡ (C ⊃ B)).∼A
R(f=2):uw...C.............................
R(f=2):ww.19.19.19.19.25.25.16.19.19.19.16.25.19.19.25.19.25.19.16.19.25.19.19.20.19.19.16.19.19.16.25.16
R(f=2):xw.31.31.31.34.34.34.34.37.33.33.26.39.37.33.37.31.37.36.26.33.37.31.28.29.34.31.28.28.32.26.37.32
R(f=2):yw.45.45.43.43.45.45.0.57.0.0.41.0.51.0.63.52.54.0.40.0.51.46.46.44.0.51.0.40.52.46.51.49
R(f=2):zw.0.0.54.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=2):Kw.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16.16
R(f=2):Lw.28.28.28.34.34.34.31.34.30.30.23.36.28.30.34.28.34.36.23.30.34.28.28.29.31.28.25.28.28.23.34.29
R(f=2):Mw.42.42.40.43.42.42.0.54.0.0.38.0.48.0.54.43.54.0.37.0.48.43.37.44.0.42.0.37.43.43.48.49
R(f=2):Nw.0.0.54.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0
R(f=2):9w.3.3.4.3.3.3.2.3.2.2.3.2.3.2.3.3.3.2.3.2.3.3.3.3.2.3.2.3.3.3.3.3
R(f=2):Jw.40.40.52.41.40.40.29.52.28.28.36.34.46.28.52.41.52.34.35.28.46.41.35.42.29.40.23.35.41.41.46.47
k:kt9
k:kWw
k:kXx
k:kYy
k:kZz
C:g0
D:
d:1
t:µFill in the truth table row by row; then say if the argument is valid.
f:3,4
T:A  B
T(u=8):  C
k:kiK
f:3,i
T:$p
k:kiL
f:3,i
T:$q
k:kiM
f(t>2):3,i
T(t>2):$r
k:kiN
f(t>3):3,i
T(t>3):$u
k:kiJ
f:3,i
T:∴
C:k0
C:q0
c:A
*AR C:a1-k/4%2
C:b1-k/2%2
C:c1-k%2
C(u=4):a1-k/2%2
C(u=4):b1-k%2
C(u=4):c0
C:lk+5
f:l,4
T:#a  #b
T(u=8):  #c
f:l,13
T:│
C:i1
C:o1
*AF c:f$p
c(i=2):f$q
c(i=3):f$r
c(i=4):f$u
C:nW
C(i=2):nX
C(i=3):nY
C(i=4):nZ
k:e
c:R$h
k:kvR
k:Z$R
k:Y.10
c:^10
c:`
f:l,n
A:8
b({=1&k>=d):17,21
C({=1&k>=d):{0
C:\1
m:,
jy:AW
m:$R
jy:AN
k:-1+$s/5
C:hh+1
C:{1
b:17,21
f:17,28
C:dk+1
g:Row #d:  that value is $R, not $8.
c:h$f
k:ex
f:18,28
t:With the values put in:
f:19,28
t:$h.
f:l,n
T:$R
j:AN
*AW C:jj+1
f:l,n
T:$R
*AN C(i<t&v=0):o0
C(i=t&o=1&v=0&g=0):gk+1
C:mk+1
c(i=t&o=1&v=0):A$A#m,
C(i=t&q=0&o=0):qk+1
C(i=t&q=0&v=1):qk+1
C:ii+1
j(i<=t):AF
C:kk+1
j(k<u):AR
k:q
d:17+{
b:17+{,21
T:Is the argument valid or invalid (V or I)?~
c:9V
c(g>0):9I
k:Z$9
k:Y.VI
c:^VI
c:`
A:8
C:\1
m:,
jy:AX
m:$9
jy:AY
d:18+{
g:No.
k:-2*$s
C:hh+1
j:AX
*AY d:18+{
v:6r
t(g=0):µ$r
j(g>0):AQ
*AX d:19+{
t(g=0):µNo row has all its premises true and its conclusion false,
t(g=0):µso the argument is valid.
t(g>0):µRow #g has all its premises true and its conclusion false,
t(g>0):µso the argument is invalid.
j:AZ
*AQ d:18+{
T:$r  Which row shows it?  Hit its number:~
k:Z#g
k:Y#q
c:^012345678
c:`
A:8
C:\1
m:,
jy:AV
m:$A
jy:AK
d:19+{
g:No:  that row doesn’t make the premises true and the conclusion false.
k:-$s
j:AV
*AK d:19+{
t:Yes:  it makes the premises true and the conclusion false.
j:AZ
*AV d:20+{
t:Row #g has all its premises true and its conclusion false.
*AZ k(j=0):+25-$s
k:l
q:
j:P
*H k:F
D:
d:2
t:µThe connectives
t: 
t:∼A is true when A is false, and false when A is true.
t:(A ⋅ B) is true only when both A and B are true.
t:(A ∨ B) is true when at least one of A and B is true.
t:(A ⊃ B) is false only when A is true and B is false.
t:(A ≡ B) is true when A and B have the same truth value.
t: 
t:Work from the inside out:  first the letters, then the smallest
t:parts, and last the main connective.
t: 
t:A letter whose value is unknown (?) may be true or false.  The
t:formula is unknown when trying both values gives different results.
t: 
t:A truth table takes every row of values.  An argument is valid
t:when no row makes all its premises true and its conclusion false.
k:R
k:F1
q:
