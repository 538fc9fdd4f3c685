 
µS¼e¼t¼ ¼G¼
 
µP¾r¾o¾p¾o¾s¾i¾t¾i¾o¾n¾a¾l¾ P¾r¾o¾o¾f¾s¾
 
µHere you test arguments by proofs.  Assume the opposite of the
µconclusion, then simplify and infer.  If you reach a contradiction,
µthe argument is valid.  If nothing more can be derived and there is
µno contradiction, type REFUTE  and the tutor shows the values that
µmake the premises true and the conclusion false.
 
µType  ∼  for NOT,  &  for AND,  |  for OR,  >  for IF-THEN and  #  for
µIF AND ONLY IF.  An assumption starts with  asm  and a colon.
 
µUse the FILE menu to choose Easier, Harder or Mixed problems,
µValid, Invalid or Combined arguments, and the starring quiz.
µINFO sums up the rules, GETANS takes one step for you,
µDOPROB finishes the proof and REPEAT gives the last one again.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Propositional Proofs
c:;eEHM.Easier.Harder.Mixed e-h
c:<fCIV.Combined v-i.Invalid.Valid
c:=gpy.Starring quiz{ on}.No starring quiz
C:g1
c:?-v3V&>
c:@∼∨≡∨⋅⊃
c:_ :ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()∼⋅∨⊃≡
k:oIRGD
q:
*nx k:oIRGD
C:\1
C:[0
m:þ
jy:S
C(e=0&f=0):y0
C(e=0&f=0):x69
C(e=0&f=1):y37
C(e=0&f=1):x32
C(e=0&f=2):y0
C(e=0&f=2):x37
C(e=1&f=0):y69
C(e=1&f=0):x75
C(e=1&f=1):y69
C(e=1&f=1):x35
C(e=1&f=2):y104
C(e=1&f=2):x40
C(e=2&f=0):y0
C(e=2&f=0):x144
C(e=2&f=1):y37
C(e=2&f=1):x67
C(e=2&f=2):y104
C(e=2&f=2):x77
Q:w
C:ww%x+y
k:w
*S D:
C:pw%144
C:hg=0
k:zh
C:|0
C:^40
*EV p(p=0):(A ⊃ B).A.B.
p(p=1):(A ⊃ B).∼B.∼A.
p(p=2):(A ∨ B).∼A.B.
p(p=3):(A ⋅ B).A.
p(p=4):∼(A ⋅ B).A.∼B.
p(p=5):∼(A ∨ B).∼A.
p(p=6):(A ⊃ B).(B ⊃ C).(A ⊃ C).
p(p=7):(A ⋅ B).(B ⋅ A).
p(p=8):(A ⊃ B).(A ⊃ (A ⋅ B)).
p(p=9):(A ∨ B).(A ⊃ C).∼C.B.
p(p=10):∼(A ⊃ B).A.
p(p=11):∼(A ⊃ B).∼B.
p(p=12):(A ≡ B).A.B.
p(p=13):(A ≡ B).∼A.∼B.
p(p=14):(∼A ⊃ B).∼B.A.
p(p=15):(A ⊃ ∼B).B.∼A.
p(p=16):(A ⋅ ∼B).∼(A ⊃ B).
p(p=17):∼(A ∨ B).(∼A ⋅ ∼B).
p(p=18):(∼A ⋅ ∼B).∼(A ∨ B).
p(p=19):(A ⊃ B).(∼B ⊃ ∼A).
p(p=20):(A ∨ B).(∼A ⊃ B).
p(p=21):(A ⊃ B).A.(B ⊃ C).C.
p(p=22):(A ⋅ B).(B ⊃ C).C.
p(p=23):(A ⊃ (B ⋅ C)).A.C.
p(p=24):((A ∨ B) ⊃ C).A.C.
p(p=25):(A ⋅ B).(A ∨ C).
p(p=26):(E ⊃ F).(F ⊃ G).∼G.∼E.
p(p=27):(A ⊃ (B ⋅ C)).∼B.∼A.
p(p=28):(A ⊃ (B ⊃ C)).A.B.C.
p(p=29):((A ⋅ B) ⊃ C).A.B.C.
p(p=30):(A ≡ B).(B ⊃ C).A.C.
p(p=31):∼(A ≡ B).A.∼B.
p(p=32):(∼A ∨ B).A.B.
p(p=33):(A ⊃ ∼A).∼A.
p(p=34):(S ⋅ ∼T).(T ∨ U).U.
p(p=35):(∼P ∨ Q).∼Q.∼P.
p(p=36):(H ⊃ I).(∼H ⊃ I).I.
*EI p(p=37):(A ⊃ B).B.A.
p(p=38):(A ⊃ B).∼A.∼B.
p(p=39):(A ∨ B).A.∼B.
p(p=40):∼(A ⋅ B).∼A.B.
p(p=41):(A ⊃ B).(B ⊃ A).
p(p=42):A.(A ⋅ B).
p(p=43):(A ∨ B).A.
p(p=44):(A ⊃ B).(A ⋅ B).
p(p=45):∼(A ⋅ B).∼A.
p(p=46):(A ⊃ B).(B ⊃ C).(C ⊃ A).
p(p=47):(A ⊃ C).(B ⊃ C).C.(A ∨ B).
p(p=48):(A ∨ B).(A ⊃ C).C.
p(p=49):(A ≡ B).A.∼B.
p(p=50):∼(A ⊃ B).B.
p(p=51):(A ⊃ B).(C ⊃ B).(A ⊃ C).
p(p=52):(∼A ⊃ B).A.∼B.
p(p=53):(A ∨ B).(B ∨ C).(A ∨ C).
p(p=54):(A ⊃ (B ∨ C)).A.B.
p(p=55):((A ⋅ B) ⊃ C).A.C.
p(p=56):(A ∨ B).(A ⊃ C).(B ⊃ C).
p(p=57):(A ≡ B).(A ∨ B).
p(p=58):(A ⊃ B).(B ⊃ C).∼A.∼C.
p(p=59):(A ∨ B).∼C.(A ⋅ ∼C).
p(p=60):(A ⊃ ∼B).∼A.B.
p(p=61):(∼A ∨ ∼B).∼(A ∨ B).
p(p=62):∼(A ⋅ B).(∼A ⋅ ∼B).
p(p=63):(A ⊃ (B ⊃ C)).(A ⊃ C).
p(p=64):∼(E ⋅ F).(E ∨ G).∼F.
p(p=65):(S ∨ T).(S ⊃ U).(T ⋅ U).
p(p=66):(∼P ⊃ Q).(P ∨ ∼Q).
p(p=67):((A ∨ B) ⊃ C).C.A.
p(p=68):(A ⊃ B).∼(B ⋅ C).∼A.
*HI p(p=69):(A ⊃ B).(C ⊃ E).(A ∨ C).(B ⋅ E).
p(p=70):((A ⋅ B) ⊃ C).(A ⊃ C).
p(p=71):(A ⊃ (B ∨ C)).(A ⊃ B).
p(p=72):((A ∨ B) ⊃ C).(C ⊃ A).
p(p=73):(A ⊃ B).(C ⊃ E).(B ∨ E).(A ∨ C).
p(p=74):∼(A ⋅ B).∼(B ⋅ C).∼(A ⋅ C).
p(p=75):(A ∨ (B ⋅ C)).(A ⋅ B).
p(p=76):((A ⊃ B) ⊃ C).(A ⊃ C).
p(p=77):(A ≡ B).(A ∨ C).(B ⋅ C).
p(p=78):∼(A ≡ B).(A ⊃ B).∼B.
p(p=79):(A ⊃ B).(B ⊃ C).(C ⊃ A).A.
p(p=80):(A ∨ B).(C ∨ E).(A ∨ C).
p(p=81):(∼A ⊃ (B ⋅ C)).(∼B ∨ ∼C).∼A.
p(p=82):(A ⊃ B).(∼A ⊃ C).(B ⋅ C).
p(p=83):(A ≡ (B ∨ C)).∼B.∼A.
p(p=84):∼((A ⋅ B) ⊃ C).(C ∨ E).
p(p=85):(A ⊃ (B ⋅ C)).(C ⊃ E).(E ⊃ A).
p(p=86):((A ⊃ B) ⋅ (B ⊃ C)).(C ⊃ A).
p(p=87):(A ∨ B).(∼A ∨ C).C.
p(p=88):∼(A ⋅ ∼B).∼(B ⋅ ∼C).(C ⊃ A).
p(p=89):(A ≡ ∼B).(B ∨ C).(A ⋅ C).
p(p=90):(A ⊃ C).(B ⊃ C).((A ⋅ B) ∨ ∼C).
p(p=91):(A ⊃ (B ⊃ C)).(∼C ⊃ ∼A).
p(p=92):((A ∨ B) ≡ C).(C ⊃ A).
p(p=93):(A ⊃ B).(C ⊃ E).∼(B ⋅ E).∼(A ∨ C).
p(p=94):(E ⊃ (F ∨ G)).(F ⊃ H).(E ⊃ H).
p(p=95):((A ⋅ B) ⊃ C).(∼C ∨ E).(A ⊃ E).
p(p=96):((A ⊃ B) ∨ (C ⊃ E)).(A ⊃ E).
p(p=97):(A ⊃ (B ≡ C)).(B ∨ C).A.
p(p=98):(∼A ∨ B).(C ⊃ ∼B).(A ∨ C).
p(p=99):(A ⊃ (B ∨ C)).(∼B ⊃ ∼A).
p(p=100):((A ⊃ B) ⊃ C).(∼A ∨ C).
p(p=101):(A ≡ (B ⋅ C)).(B ⊃ A).
p(p=102):(A ∨ B).(B ⊃ C).(∼C ⊃ A).(A ⋅ C).
p(p=103):∼(A ≡ B).(A ∨ C).(B ∨ C).
*HV p(p=104):(A ⊃ B).(C ⊃ E).(A ∨ C).(B ∨ E).
p(p=105):(A ⊃ B).(A ⊃ C).(A ⊃ (B ⋅ C)).
p(p=106):((A ⊃ B) ⊃ C).(B ⊃ C).
p(p=107):(A ⊃ (B ∨ C)).(B ⊃ E).(C ⊃ E).(A ⊃ E).
p(p=108):((A ⋅ B) ∨ (C ⋅ E)).(∼A ⊃ C).
p(p=109):((A ∨ B) ⊃ (C ⋅ E)).(A ⊃ E).
p(p=110):(A ⊃ (B ⋅ C)).(∼A ⊃ (B ⋅ E)).B.
p(p=111):((A ⋅ B) ⊃ C).(A ⊃ (B ⊃ C)).
p(p=112):(A ⊃ (B ⊃ C)).((A ⋅ B) ⊃ C).
p(p=113):((A ⋅ ∼B) ∨ (C ⋅ ∼B)).∼B.
p(p=114):((A ⊃ B) ∨ (A ⊃ C)).(A ⋅ ∼B).C.
p(p=115):(A ⊃ (B ⋅ C)).(∼B ∨ E).(A ⊃ E).
p(p=116):((A ⊃ B) ⋅ (C ⊃ E)).(∼B ∨ ∼E).(∼A ∨ ∼C).
p(p=117):((A ∨ B) ⋅ (A ∨ C)).(A ∨ (B ⋅ C)).
p(p=118):(A ⋅ (B ∨ C)).((A ⋅ B) ∨ (A ⋅ C)).
p(p=119):(A ⊃ B).((C ⋅ A) ⊃ (C ⋅ B)).
p(p=120):((A ⊃ B) ∨ (C ⊃ B)).(A ⋅ C).B.
p(p=121):(A ⊃ (B ≡ C)).(A ⋅ B).C.
p(p=122):((A ⋅ B) ∨ (A ⋅ ∼B)).A.
p(p=123):(A ∨ B).(C ∨ E).(∼A ∨ ∼C).(B ∨ E).
p(p=124):((A ⊃ B) ⊃ C).(∼C ⊃ ∼B).
p(p=125):((A ⋅ B) ∨ (A ⋅ C)).A.
p(p=126):∼(A ⊃ (B ⊃ C)).(A ⋅ B).
p(p=127):((A ⋅ B) ∨ (C ⋅ E)).(A ∨ C).
p(p=128):(A ⊃ (B ⋅ C)).(A ∨ (B ⋅ E)).B.
p(p=129):((A ⋅ B) ∨ (C ⋅ ∼A)).(B ∨ C).
p(p=130):(A ⊃ (B ⊃ C)).(B ⊃ (A ⊃ C)).
p(p=131):(A ⊃ (B ⋅ C)).(∼A ⊃ (C ⋅ ∼B)).C.
p(p=132):(A ⊃ (B ⋅ C)).(C ⊃ (E ∨ ∼B)).(A ⊃ E).
p(p=133):((A ⋅ B) ⊃ C).(∼C ⊃ (∼A ∨ ∼B)).
p(p=134):((A ⊃ B) ∨ (A ⊃ C)).(∼B ⋅ ∼C).∼A.
p(p=135):(A ⊃ (B ⋅ C)).(∼C ⊃ ∼A).
p(p=136):((A ∨ B) ⊃ C).(∼C ⊃ ∼B).
p(p=137):(A ≡ B).(∼B ⊃ ∼A).
p(p=138):((A ⊃ B) ⋅ (B ⊃ C)).(A ⊃ (B ⋅ C)).
p(p=139):(A ⊃ (B ⊃ C)).(∼C ⊃ (A ⊃ ∼B)).
p(p=140):((A ⊃ B) ⋅ (A ⊃ C)).(A ⊃ (B ⋅ C)).
p(p=141):(A ≡ B).(A ⊃ (B ⋅ C)).(B ⊃ C).
p(p=142):(A ⋅ (B ≡ C)).(B ⊃ C).
p(p=143):(A ⊃ B).(B ⊃ (C ⋅ E)).(A ⊃ E).
t:The set has no problem number #w.
q:
j:nx
@include proof-driver.qbs
*H k:F
D:
d:2
t:µHow a proof goes
t: 
t:1. Assume the opposite of the conclusion (for  A  type  asm: ∼A).
t:2. Simplify:  (A ⋅ B) gives A and B;  ∼(A ∨ B) gives ∼A and ∼B;
t:   ∼(A ⊃ B) gives A and ∼B;  (A ≡ B) gives (A ⊃ B) and (B ⊃ A);
t:   ∼(A ≡ B) gives (A ∨ B) and ∼(A ⋅ B);  ∼∼A gives A.
t:3. Infer:  (A ⊃ B) with A gives B, and with ∼B gives ∼A;
t:   (A ∨ B) with ∼A gives B;  ∼(A ⋅ B) with A gives ∼B.
t:4. A line and its contradictory?  Derive the opposite of the last
t:   live assumption; the lines from that assumption on are blocked off.
t:5. Stuck, with a complex line that isn’t broken (neither side or its
t:   negation is there)?  Assume one side of it and go on.
t:6. Stuck, with every complex line broken and no contradiction?  Type
t:   REFUTE:  the simple lines left make the premises true and the
t:   conclusion false, so the argument is invalid.
t: 
t:A line you have used up gets starred; you can ignore starred lines.
t:Each right line earns points, a finished proof more; a wrong line costs.
k:R
k:F1
q:
