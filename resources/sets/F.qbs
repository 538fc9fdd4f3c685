 
µS¼e¼t¼ ¼F¼
 
µI¾n¾f¾e¾r¾e¾n¾c¾e¾ R¾u¾l¾e¾s¾
 
µHere you practise the rules that proofs are built from.  You see one
µor two premises and say what a single rule lets you write next.
 
µS-rules simplify one line  (an AND, a NOT-EITHER, a FALSE IF-THEN).
µI-rules infer from two lines  (an IF-THEN, a NOT-BOTH or an OR,
µtogether with a part or the denial of a part).
 
µType  ∼  for NOT,  &  for AND,  |  for OR,  >  for IF-THEN,  #  for
µIF AND ONLY IF.  Put a comma between two lines;  0  means no rule.
 
µUse the FILE menu to choose the rules and Easier or Harder problems.
µINFO lists the rules, GETANS shows the answer, REPEAT gives the
µlast problem again and DOPROB works it out for you.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Inference Rules
c:;eCISTF.Combined s-i.I-rules.S-rules.Threebar & s-i.Forms
c:<fEH.Easier.Harder
c:?-v3V&>abcdefghijklmnopqrstuwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTUWXYZ
c:_ABCDEFGHIJKLMNOPQRSTUW()∼⋅∨⊃≡,0
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x40
C:y0
Q:w
C:ww%x+y
k:w
v:0VOI
v:8e
v:8f
v:8g
v:8h
Q:g
C(e=0):gg%9
C(e=1):gg%3+6
C(e=2):gg%6
C(e=3):gg%17
C(e=3&g>12):gg-4
C(e=4):gg%3+13
Q:h
C:hh%6
C(h>3):hh-4
Q:v
C(g<15):vv%6
C(g=15):vv%8
Q:j
Q:k
C(f=0):jj%6
C(f=0):kk%6
C(f=1):jj%8
C(f=1):kk%6+2
R(f=0):pj.$e.$e.$e.∼$e.∼$e.($e ⋅ $g)
R(f=0):qk.$f.$f.$f.∼$f.∼$f.($f ∨ $h)
R(f=1):pj.$e.∼$e.($e ⋅ $g).($e ∨ $g).($e ⊃ $g).∼($e ⋅ $g).∼($e ∨ $g).∼($e ⊃ $g).∼∼$e
R(f=1):qk.$f.∼$f.($f ∨ $h).∼($f ⋅ $h).($f ⊃ $h).($f ≡ $h).∼($f ∨ $h).∼($f ⊃ $h)
R(g>12&f=0):pj.$e.$e.$e.∼$e.∼$e.($e⋅$g)
R(g>12&f=0):qk.$f.$f.$f.∼$f.∼$f.($f∨$h)
R(g>12&f=1):pj.$e.∼$e.($e⋅$g).($e∨$g).($e⊃$g).∼($e⋅$g).∼($e∨$g).∼($e⊃$g)
R(g>12&f=1):qk.$f.∼$f.($f∨$h).∼($f⋅$h).($f⊃$h).($f≡$h).∼($f∨$h).∼($f⊃$h)
Q:j
C:jj%2
c(j=1):9$p
c(j=1):p$q
c(j=1):q$9
k:OPp
k:OQq
*S C:t0
C:u0
C:o0
C:d0
c:b
c:m
c:d-
c:y0
c:Y
C:}g+1
J:K0,K1,K2,K3,K4,K5,K6,K7,K8,K9,KA,KB,KC,KD,KE,KF
*A D:
d:2
c:xWhat does an S-rule give from this premise?
c(o=1):xWhat does an I-rule give from these two premises?
t:µ$x
c:x(Two lines:  put a comma between them.  Type 0 if no S-rule applies.)
c(o=1):x(Type the line it gives, or 0 if no I-rule applies.)
t:µ$x
d:5
t:µ$a
t:µ$b
d:9
T:Your answer:~
C:^40
k:Z$z
k:Y$y
a:9
*U C:\1
m:,
jy:W
c:c$9
k:r
m:$o
jy:Y
C:tt+1
j(t>1):V
d:11
b:11,21
m:0
jy(u=0):UZ
m:$X
jy:UY
m:$m
jy:UH
m:$d
jy:UN
m(d=1):$c
jy(d=1):UL
g:No, the rule doesn’t give that here.
C:i12
j:UT
*UY g:No.
d:12
t:$Y
C:i13
j:UT
*UZ g:No, something does follow here.
C:i12
j:UT
*UH g:That’s only half:  the rule gives two lines;  type both.
C:i12
j:UT
*UN g:No.  Drop a double  ∼ :  the contradictory of  ∼X  is  X.
C:i12
j:UT
*UL g:No.  The rule gives two lines here:  type both, separated by a comma.
C:i12
*UT k:-2*$s
d:i
t:$k
d:15
T:Try again:~
k:Z$z
k:Y$y
a:9
j:U
*V d:17
b:17,21
g:Still not right.
k:-$s
d:18
t:The answer is  $z
t(u=1):(0:  no rule gives a new line here.)
k:l
q:
j:P
*Y C:i11
C(t>0):i17
d:i
b:i,21
v:6r
t:µ$r  That’s right.
C:ii+1
d:i
t:$k
k(t=0):+25-2*$s
k(t>0):+3
k:l
q:
j:P
*W d:11
b:11,21
t:The answer is  $z
t(u=1):(0:  no rule gives a new line here.)
t:$k
k:l
q:
j:P
*K0 c:a($p ⋅ $q)
C:d1
c:m$p,$q
c:o$p$q,$q$p
c:z$p,  $q
c:y$p
c:X$p
c:YAn AND gives both of its parts:  type them with a comma between.
c:kAn AND gives both of its parts.
j:A
*K1 c:a∼($p ∨ $q)
C:d1
c:d∼$p∼$q,∼$p$Q,$P∼$q,∼$q∼$p,$Q∼$p,∼$q$P,∼$p,∼$q
c:m$P,$Q
c:o$P$Q,$Q$P
c:z$P,  $Q
c:y$p, $q
c:X$p$q
c:YThe ∼ denies the whole OR:  neither part is true.
c:kA NOT-EITHER gives the denials of both of its parts.
j:A
*K2 c:a∼($p ⊃ $q)
C:d1
c:d$p∼$q,∼$q$p,∼$q
c:m$p,$Q
c:o$p$Q,$Q$p
c:z$p,  $Q
c:y$P, $Q
c:X$P$Q
c:YAn IF-THEN is false only when its first part is true.
c:kA FALSE IF-THEN gives its first part and the denial of its second.
j:A
*K3 c:a($p ∨ $q)
C:u1
c:o0
c:z0
c:y$p, $q
c:X$p$q
c:YAn OR says one part or the other is true, not which one.
c:kNo S-rule simplifies an OR:  it doesn’t say which part is true.
j:A
*K4 c:a($p ⊃ $q)
C:u1
c:o0
c:z0
c:y$p, $q
c:X$p$q
c:YAn IF-THEN doesn’t claim that either part is true.
c:kNo S-rule simplifies an IF-THEN:  it claims neither part.
j:A
*K5 c:a∼($p ⋅ $q)
C:u1
c:o0
c:z0
c:y$P, $Q
c:X$P$Q
c:YThat would need a NOT-EITHER;  here one part may still be true.
c:kNo S-rule simplifies a NOT-BOTH:  one part may still be true.
j:A
*K6 c:a($p ⊃ $q)
R:bh.$p.$Q.$P.$q
R:zh.$q.$P.0.0
R:dh.-.∼$p.-.-
R:yh.0.0.$Q.$p
R:Xh.0.0.$Q.$p
c:Y
c(h=2):YThat’s denying the antecedent:  the second part is still open.
c(h=3):YThat’s affirming the consequent:  the first part is still open.
C(h>1):u1
c:o$z
c:kAn IF-THEN needs its first part true or its second part false.
C:o1
j:A
*K7 c:a∼($p ⋅ $q)
R:bh.$p.$q.$P.$Q
R:zh.$Q.$P.0.0
R:dh.∼$q.∼$p.-.-
R:yh.0.0.$q.$p
R:Xh.0.0.$q.$p
c:Y
c(h>1):YBoth parts of a NOT-BOTH may be false;  one false part settles nothing.
C(h>1):u1
c:o$z
c:kA NOT-BOTH needs one part true;  then the other part is false.
C:o1
j:A
*K8 c:a($p ∨ $q)
R:bh.$P.$Q.$p.$q
R:zh.$q.$p.0.0
R:yh.0.0.$Q.$P
R:Xh.0.0.$Q.$P
c:Y
c(h>1):YBoth parts of an OR may be true;  one true part settles nothing.
C(h>1):u1
c:o$z
c:kAn OR needs one part false;  then the other part is true.
C:o1
j:A
*K9 c:a($p ≡ $q)
C:d1
c:m($p⊃$q),($q⊃$p)
c:o($p⊃$q)($q⊃$p),($q⊃$p)($p⊃$q)
c:z($p ⊃ $q),  ($q ⊃ $p)
c:y$p, $q
c:X$p$q
c:YAn IF-AND-ONLY-IF doesn’t say its parts are true, only that they agree.
c:kAn IF-AND-ONLY-IF gives an IF-THEN each way.
j:A
*KA c:a∼($p ≡ $q)
C:d1
c:m($p∨$q),∼($p⋅$q)
c:o($p∨$q)∼($p⋅$q),∼($p⋅$q)($p∨$q)
c:z($p ∨ $q),  ∼($p ⋅ $q)
c:y$P, $Q
c:X$P$Q
c:YA FALSE IF-AND-ONLY-IF says the parts differ:  exactly one is true.
c:kA FALSE IF-AND-ONLY-IF gives  (P ∨ Q)  and  ∼(P ⋅ Q).
j:A
*KB c:a($p ≡ $q)
R:bh.$p.$Q.$q.$P
R:zh.$q.$P.$p.$Q
R:dh.-.∼$p.-.∼$q
c:y0
c:X0
c:o$z
c:kThe two parts of an IF-AND-ONLY-IF have the same truth value.
C:o1
j:A
*KC c:a∼($p ≡ $q)
R:bh.$p.$q.$P.$Q
R:zh.$Q.$P.$q.$p
R:dh.∼$q.∼$p.-.-
R:yh.$q.$p.$Q.$P
R:Xh.$q.$p.$Q.$P
c:YThat would follow without the  ∼  in front:  here the parts differ.
c:o$z
c:kThe two parts of a FALSE IF-AND-ONLY-IF have opposite truth values.
C:o1
j:A
*KD R:av.⋅pq
C:d1
c:m$p,$q
c:o$p$q,$q$p
c:z$p,  $q
R:yv.$p, $Q.$q, $P.0.0.$P, $Q.$Q, $P.0.0
R:Xv.$p$Q.$q$P.0.0.$P$Q.$Q$P.0.0
c:YThe rule gives the contradictory of a denied part:  drop its  ∼ .
c(v>1&v<4):YAn AND gives both of its parts:  type them with a comma between.
c:kIt is an AND in disguise:  one S-rule gives  $p  and  $q.
c(v>1&v<4):kAn AND gives both of its parts:  $p  and  $q.
j:A
*KE R:av.∨pq
R:bh.$P.$Q.$p.$q
R:zh.$q.$p.0.0
R:yh.0.0.$Q.$P
R:Xh.0.0.$Q.$P
c:Y
c(h>1):YIt works like  ($p ∨ $q):  both parts may be true.
C(h>1):u1
c:o$z
c:kIt works like  ($p ∨ $q):  one part false gives the other.
C:o1
j:A
*KF R:av.⊃pq
R:bh.$p.$Q.$P.$q
R:zh.$q.$P.0.0
R:dh.-.∼$p.-.-
R:yh.0.0.$Q.$p
R:Xh.0.0.$Q.$p
c:Y
c(h=2):YThat’s denying the antecedent:  it works like  ($p ⊃ $q).
c(h=3):YThat’s affirming the consequent:  it works like  ($p ⊃ $q).
C(h>1):u1
c:kIt works like  ($p ⊃ $q):  first part true or second false.
c(v>5):kIt works like  ($p ≡ $q):  its parts agree in truth value.
C(v>5):u0
R(v>5):zh.$q.$P.$Q.$p
R(v>5):dh.-.∼$p.∼$q.-
c(v>5):y0
c(v>5):X0
c:o$z
C:o1
j:A
*H k:F
D:
d:2
t:µThe rules
t: 
t:S-rules simplify one line into two:
t:   (P ⋅ Q)  gives  P, Q          ∼(P ∨ Q)  gives  ∼P, ∼Q
t:   ∼(P ⊃ Q)  gives  P, ∼Q       (P ≡ Q)  gives  (P ⊃ Q), (Q ⊃ P)
t:   ∼(P ≡ Q)  gives  (P ∨ Q), ∼(P ⋅ Q)
t:I-rules infer from a line and a part (or the denial of a part):
t:   (P ⊃ Q) with P gives Q,  with ∼Q gives ∼P
t:   ∼(P ⋅ Q) with P gives ∼Q,  with Q gives ∼P
t:   (P ∨ Q) with ∼P gives Q,  with ∼Q gives P
t:   (P ≡ Q) and ∼(P ≡ Q):  one part or its denial gives the other.
t: 
t:“The denial” of a formula means its contradictory:  add a  ∼  in
t:front, or take one away.  The denial of  ∼A  is  A,  not  ∼∼A.
t:Parts may be complex:  ((A ⋅ B) ⊃ C) with ∼C gives ∼(A ⋅ B).
t:Watch for the two fallacies:  from (P ⊃ Q) and ∼P nothing follows,
t:and from (P ⊃ Q) and Q nothing follows.  Type 0 when nothing does.
k:R
k:F1
q:
