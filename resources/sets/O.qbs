 
µS¼e¼t¼ ¼O¼
 
µB¾e¾l¾i¾e¾f¾ P¾r¾o¾o¾f¾s¾
 
µHere you test arguments about believing and willing by proofs.  Assume
µthe opposite of the conclusion.  “Don’t believe A” puts  ∼A  into a NEW
µbelief world of u (u, uu, ...);  “believe A” puts  A  into every belief
µworld of u that you already have.  A contradiction shows the argument
µvalid; if nothing more follows, type REFUTE and see the belief worlds.
 
µA small u with a colon before a formula says you believe it; with an
µunderscore after the u it says “believe it!”, what consistency asks.
µType  ∼ & | > #  for NOT, AND, OR, IF-THEN, IF AND ONLY IF,  [  <  for
µthe box and diamond, and  _  after a letter for an act or a command.
 
µUse the FILE menu to choose Believing, Mixed, Rationality or Willing.
µINFO sums up the rules, GETANS takes one step for you and DOPROB
µfinishes the proof.
µHit the spacebar or click the button below to begin.
 
 
 
c::Belief Proofs
c:;eBMRW.Believing.Mixed.Rationality.Willing
c:=gpy.Starring quiz{ on}.No starring quiz
C:g1
C:Z0
c:?-v3V&>
c:@∼∨≡∨⋅⊃
c:_ :ABCDEFGHIJKLMNOPQRSTUWabcdefghijklmnopqrstuwxyz()∼⋅∨⊃≡◇□_
k:oIRGD
q:
*nx k:oIRGD
C:\1
C:[0
m:þ
jy:S
C(e=0):y0
C(e=0):x34
C(e=1):y0
C(e=1):x111
C(e=2):y64
C(e=2):x36
C(e=3):y34
C(e=3):x30
Q:w
C:ww%x+y
k:w
*S D:
C:pw%111
C:hg=0
k:zh
C:|0
C:^40
c:Y
*BV p(p=0):u_:(A ⋅ B).u_:A.
p(p=1):u_:A.u_:B.u_:(A ⋅ B).
p(p=2):u_:A.∼u_:∼A.
p(p=3):u_:∼A.∼u_:A.
p(p=4):∼(u_:A ⋅ u_:∼A).
p(p=5):u_:(A ⊃ B).u_:A.u_:B.
p(p=6):u_:(A ∨ B).u_:∼A.u_:B.
p(p=7):u_:∼(A ⋅ B).u_:A.u_:∼B.
p(p=8):u_:(A ⋅ B).u_:(B ∨ C).
p(p=9):∼u_:A.∼u_:(A ⋅ B).
p(p=10):u_:A.u_:(A ∨ B).
p(p=11):u_:(A ≡ B).u_:∼B.u_:∼A.
p(p=12):(A ⊃ u_:B).A.u_:B.
p(p=13):u_:A.u_:∼A.u_:B.
p(p=14):u_:(A ⊃ B).u_:(B ⊃ C).u_:(A ⊃ C).
p(p=15):∼u_:B.u_:(A ⊃ B).∼u_:A.
p(p=16):u_:(A ⋅ ∼B).∼u_:(A ⊃ B).
p(p=17):u_:A.∼(u_:B ⋅ u_:∼(A ⋅ B)).
p(p=18):(u_:A ∨ u_:B).u_:(A ∨ B).
*BI p(p=19):u:A.u:(A ∨ B).
p(p=20):u:A.A.
p(p=21):A.u:A.
p(p=22):u_:A.A.
p(p=23):A.u_:A.
p(p=24):∼u_:A.u_:∼A.
p(p=25):u_:(A ∨ B).(u_:A ∨ u_:B).
p(p=26):u:(A ⋅ B).u:A.
p(p=27):∼u:A.u:∼A.
p(p=28):u_:(A ⊃ B).u_:(B ⊃ A).
p(p=29):u_:A.u:A.
p(p=30):u:A.u:∼A.u:B.
p(p=31):∼u_:A.∼u_:∼A.
p(p=32):u_:A.u_:(A ⋅ B).
p(p=33):∼u_:A.A.
*WV p(p=34):u_:(A_ ⋅ B_).u_:A_.
p(p=35):u_:A_.u_:B_.u_:(A_ ⋅ B_).
p(p=36):u_:A_.∼u_:∼A_.
p(p=37):∼(u_:A_ ⋅ u_:∼A_).
p(p=38):u_:(A ⊃ B_).u_:A.u_:B_.
p(p=39):u_:A_.u_:(A_ ⊃ B_).u_:B_.
p(p=40):u_:A_.u_:(∼B_ ⊃ ∼A_).u_:B_.
p(p=41):u_:(A_ ∨ B_).u_:∼A_.u_:B_.
p(p=42):∼u_:B_.u_:(A_ ⊃ B_).∼u_:A_.
p(p=43):u_:∼(A_ ⋅ B_).u_:A_.u_:∼B_.
p(p=44):u_:A_.u_:(A_ ∨ B_).
p(p=45):(A ⊃ u_:B_).A.u_:B_.
p(p=46):u_:(A ⋅ B_).u_:B_.
p(p=47):(u_:A_ ∨ u_:B_).u_:(A_ ∨ B_).
p(p=48):u_:(A_ ≡ B_).u_:A_.u_:B_.
p(p=49):∼u_:(A_ ∨ B_).∼u_:A_.
p(p=50):u_:(A_ ⊃ B_).u_:(B_ ⊃ C_).u_:A_.u_:C_.
p(p=51):u_:(A ⊃ B_).u_:(∼A ⊃ B_).u_:B_.
*WI p(p=52):u:A_.A.
p(p=53):u_:A_.A.
p(p=54):u_:(A_ ∨ B_).u_:A_.
p(p=55):u:(A_ ⋅ B_).u:A_.
p(p=56):u_:(A_ ⊃ B_).u_:B_.u_:A_.
p(p=57):∼u_:A_.u_:∼A_.
p(p=58):u_:A_.u_:(A_ ⋅ B_).
p(p=59):u_:(A_ ⊃ B_).∼u_:A_.∼u_:B_.
p(p=60):A.u_:A_.
p(p=61):u_:(A ⊃ B_).u_:B_.
p(p=62):u:A_.u:(A_ ⊃ B_).u:B_.
p(p=63):u_:(A_ ∨ B_).(u_:A_ ∨ u_:B_).
*RV p(p=64):□(A ⊃ B).∼(u_:A ⋅ ∼u_:B).
p(p=65):□(A ⊃ B).u_:A.u_:B.
p(p=66):□(A ⊃ B).∼u_:B.∼u_:A.
p(p=67):∼◇(A ⋅ B).∼(u_:A ⋅ u_:B).
p(p=68):□∼A.∼u_:A.
p(p=69):□A.∼u_:∼A.
p(p=70):∼◇A.∼u_:A.
p(p=71):□(A ⊃ B).O∼u_:B.O∼u_:A.
p(p=72):∼◇A.O∼u_:A.
p(p=73):□(A ⊃ B).O∼(u_:A ⋅ ∼u_:B).
p(p=74):□(A ≡ B).O∼u_:A.O∼u_:B.
p(p=75):□(A ⊃ B).∼(u_:A ⋅ u_:∼B).
p(p=76):O(u_:A ⊃ u_:B).O∼u_:B.O∼u_:A.
p(p=77):O∼(u_:A ⋅ u_:∼A).
p(p=78):□(A ≡ B).u_:A.u_:B.
p(p=79):□(A ⊃ B).□(B ⊃ C).u_:A.u_:C.
p(p=80):∼◇(A ⋅ B).O∼(u_:A ⋅ u_:B).
p(p=81):O∼u_:A.O∼u_:(A ⋅ B).
p(p=82):□(A ⊃ B).∼u_:B.∼u_:(A ⋅ C).
p(p=83):O∼(u_:A ⋅ ∼u_:B).O∼u_:B.O∼u_:A.
p(p=84):□(A ⊃ B).Ou_:A.Ou_:B.
p(p=85):O∼(u_:A ⋅ ∼u_:B).Ou_:A.Ou_:B.
p(p=86):Ou_:A.∼Ou_:∼A.
*RI p(p=87):□(A ⊃ B).u:A.u:B.
p(p=88):◇A.u_:A.
p(p=89):□(A ⊃ B).u_:B.u_:A.
p(p=90):O∼u_:A.∼u:A.
p(p=91):∼(u_:A ⋅ ∼u_:B).□(A ⊃ B).
p(p=92):□(A ⊃ B).∼(u:A ⋅ ∼u:B).
p(p=93):∼◇(A ⋅ B).∼(u:A ⋅ u:B).
p(p=94):O∼u_:A.∼A.
p(p=95):A.O∼u_:∼A.
p(p=96):□(A ⊃ B).∼u_:A.∼u_:B.
p(p=97):O∼u_:A.O∼u_:B.
p(p=98):Ou_:A.u:A.
p(p=99):Ou_:(A ∨ B).Ou_:A.
*MX p(p=100):O∼(u:A ⋅ ∼u:B).∼u:B.O∼u:A.
p(p=101):O∼u_:A_.O∼u_:(A_ ⋅ B_).
p(p=102):O∼(u_:A_ ⋅ ∼u_:B_).O∼u_:B_.O∼u_:A_.
p(p=103):(A ⊃ O∼u_:B_).∼O∼u_:B_.∼A.
p(p=104):□(A ⊃ B).u_:(B ⊃ C_).u_:A.u_:C_.
p(p=105):O∼u_:A_.∼u:A_.
p(p=106):u_:(A ⊃ B_).u_:(B_ ⊃ C_).u_:A.u_:C_.
p(p=107):u:A.∼u_:A.u_:B.
p(p=108):u_:(A ⋅ B_).u:A.u_:A.
p(p=109):Ou_:A_.∼Ou_:∼A_.
p(p=110):∼◇(A ⋅ B).Ou_:A.O∼u_:B.
t:The set has no problem number #w.
q:
j:nx
*H k:F
D:
d:2
t:µHow a belief proof goes
t: 
t:u:A  says you believe A:  a plain fact, with no rule of its own.
t:u_:A  says “believe A!” (what consistency asks of you);  Ou_:A  says
t:you ought to believe A.  u_:A_  is “will to do A!”.
t: 
t:1. Assume the opposite of the conclusion; reverse squiggles as usual.
t:2. B-:  drop each  ∼u_:A  into a NEW belief world of u as  u ∼A
t:   (the worlds are named u, uu, ...).
t:3. B+:  drop each  u_:A  into every OLD belief world of u as  u A.
t:   With no belief world of u at all, drop it into a new one.
t:4. In set O, drop a box only into belief worlds:  what must be true
t:   holds in every world you believe possible.
t:5. O, R, Kant’s law and indicative transfer work as in deontic proofs.
t:6. A contradiction shows the argument valid.  Nothing more?  Type
t:   REFUTE:  the worlds listed make the premises true, conclusion false.
k:R
k:F1
q:
@include proof-driver.qbs
