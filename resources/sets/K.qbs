 
µS¼e¼t¼ ¼K¼
 
µM¾o¾d¾a¾l¾ P¾r¾o¾o¾f¾s¾
 
µHere you test modal arguments by proofs.  Assume the opposite of the
µconclusion.  Drop a diamond into a NEW world (W, WW, ...) and a box
µinto the worlds you already have.  A contradiction in any world means
µthe argument is valid; if nothing more follows, type REFUTE and the
µtutor shows worlds that make the premises true and the conclusion false.
 
µType  [  for the box,  <  for the diamond,  ∼ & | > #  for NOT, AND, OR,
µIF-THEN and IF AND ONLY IF,  !  for “there is”.  A line in world W
µstarts with  W  and a blank, as in  W ∼A.
 
µUse the FILE menu to choose Valid, Invalid, Combined, Quantified or
µGalactic travel arguments.  INFO sums up the rules, GETANS takes one
µstep for you and DOPROB finishes the proof.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Modal Proofs
c:;eCGIQV.Combined v-i.Galactic travel.Invalid.Quantified.Valid
c:=gpy.Starring quiz{ on}.No starring quiz
C:g1
c:?-v3V&>
c:@∼∨≡∨⋅⊃
c:_ :ABCEFGHIJKLMNPQRSTUWabcdefghijklmnopqrstuwxyz()∼⋅∨⊃≡◇□∃
k:oIRGD
q:
*nx k:oIRGD
C:\1
C:[0
m:þ
jy:S
C(e=0):y0
C(e=0):x62
C(e=1):y96
C(e=1):x32
C(e=2):y32
C(e=2):x30
C(e=3):y62
C(e=3):x34
C(e=4):y0
C(e=4):x32
Q:w
C:ww%x+y
k:w
*S D:
C:pw%128
C:hg=0
k:zh
C:|0
C:^40
C:k0
c:K
C:tp-96
R(e=1):Gt11111111222222223333333444444444
c:Y
c(e=1):Yj(k>0):GT
*KV p(p=0):□(A ⊃ B).□A.□B.
p(p=1):□(A ⋅ B).□A.
p(p=2):◇(A ⋅ B).◇A.
p(p=3):□A.□B.□(A ⋅ B).
p(p=4):◇A.□(A ⊃ B).◇B.
p(p=5):∼◇A.□∼A.
p(p=6):∼□A.◇∼A.
p(p=7):□(A ⊃ B).∼◇B.∼◇A.
p(p=8):□A.◇B.◇(A ⋅ B).
p(p=9):□(A ∨ B).∼◇A.□B.
p(p=10):◇(A ∨ B).∼◇A.◇B.
p(p=11):□(A ⊃ B).□(B ⊃ C).□(A ⊃ C).
p(p=12):□A.(A ⊃ B).B.
p(p=13):∼◇(A ⋅ B).A.∼B.
p(p=14):(□A ∨ □B).□(A ∨ B).
p(p=15):◇(A ⊃ B).(□A ⊃ ◇B).
p(p=16):□(A ≡ B).◇A.◇B.
p(p=17):∼◇(A ∨ B).□∼A.
p(p=18):(◇A ⋅ □B).◇(A ⋅ B).
p(p=19):□(A ⊃ B).(◇A ⊃ ◇B).
p(p=20):□(A ⊃ B).(∼◇B ⊃ ∼◇A).
p(p=21):□(A ⊃ (B ⋅ C)).◇A.◇C.
p(p=22):◇A.□(A ⊃ B).□(B ⊃ C).◇C.
p(p=23):□((A ∨ B) ⊃ C).◇A.◇C.
p(p=24):□∼(A ⋅ B).□(C ⊃ A).□(C ⊃ ∼B).
p(p=25):∼◇(A ⋅ ∼B).□(A ⊃ B).
p(p=26):□(A ⊃ B).□(A ⊃ C).□(A ⊃ (B ⋅ C)).
p(p=27):(□A ⋅ ◇∼B).◇(A ⋅ ∼B).
p(p=28):◇(A ⋅ B).□(B ⊃ C).◇(A ⋅ C).
p(p=29):□(A ∨ B).□(A ⊃ C).□(B ⊃ C).□C.
p(p=30):◇∼(A ⊃ B).◇A.
p(p=31):□A.□(A ≡ B).□B.
*KI p(p=32):◇A.◇B.◇(A ⋅ B).
p(p=33):◇A.□A.
p(p=34):□(A ∨ B).(□A ∨ □B).
p(p=35):◇A.A.
p(p=36):A.□A.
p(p=37):□(A ⊃ B).A.□B.
p(p=38):(A ⊃ □B).□(A ⊃ B).
p(p=39):□(A ⊃ B).◇B.◇A.
p(p=40):□(A ⊃ B).∼◇A.∼◇B.
p(p=41):∼□A.∼◇A.
p(p=42):◇(A ⊃ B).◇A.◇B.
p(p=43):□(A ∨ B).∼A.□B.
p(p=44):◇(A ∨ B).◇A.
p(p=45):□A.(B ⊃ □(A ⋅ B)).
p(p=46):(◇A ⊃ ◇B).□(A ⊃ B).
p(p=47):□(A ⊃ B).□(B ⊃ A).
p(p=48):∼◇(A ⋅ B).∼◇A.
p(p=49):◇(A ⋅ B).□(A ⊃ B).
p(p=50):(□A ⊃ □B).□(A ⊃ B).
p(p=51):∼□(A ⋅ B).∼□A.
p(p=52):◇A.□(A ⊃ B).□B.
p(p=53):□(A ⊃ ◇B).□(A ⊃ B).
p(p=54):◇(A ⋅ ∼B).◇∼A.
p(p=55):□(A ≡ B).◇A.□B.
p(p=56):□(A ∨ B).◇∼A.◇∼B.
p(p=57):(□A ∨ ◇B).□(A ∨ B).
p(p=58):◇(A ⋅ B).◇(B ⋅ C).◇(A ⋅ C).
p(p=59):∼□A.∼□B.∼□(A ∨ B).
p(p=60):□(A ⊃ B).◇C.◇(B ⋅ C).
p(p=61):(A ⊃ ◇B).□(A ⊃ B).
*QV p(p=62):(x)□Fx.□(x)Fx.
p(p=63):□(x)Fx.(x)□Fx.
p(p=64):◇(∃x)Fx.(∃x)◇Fx.
p(p=65):(∃x)◇Fx.◇(∃x)Fx.
p(p=66):□(x)(Fx ⊃ Gx).□Fa.□Ga.
p(p=67):(x)□(Fx ⊃ Gx).◇Fa.◇Ga.
p(p=68):□(x)(Fx ⊃ Gx).◇(∃x)Fx.◇(∃x)Gx.
p(p=69):(x)(Fx ⊃ □Gx).Fa.□Ga.
p(p=70):□(∃x)(Fx ⋅ Gx).□(∃x)Fx.
p(p=71):(∃x)□Fx.□(∃x)Fx.
p(p=72):◇(x)Fx.(x)◇Fx.
p(p=73):∼◇(∃x)Fx.(x)□∼Fx.
p(p=74):□(x)(Fx ⊃ Gx).(x)(□Fx ⊃ □Gx).
p(p=75):(x)□(Fx ⊃ Gx).(x)(◇Fx ⊃ ◇Gx).
p(p=76):(x)(◇Fx ⊃ Gx).◇Fa.Ga.
p(p=77):(x)□Fx.(∃x)Gx.◇(∃x)(Fx ⋅ Gx).
p(p=78):∼(∃x)◇Fx.□∼Fa.
p(p=79):□(x)Fx.(∃x)Fx.
p(p=80):◇(Fa ⋅ Ga).◇(∃x)(Fx ⋅ Gx).
p(p=81):(x)□(Fx ⊃ Gx).□(x)Fx.□(x)Gx.
*QI p(p=82):◇(∃x)Fx.(∃x)Fx.
p(p=83):(∃x)◇Fx.(∃x)Fx.
p(p=84):□(x)(Fx ⊃ Gx).(x)(Fx ⊃ □Gx).
p(p=85):(∃x)◇Fx.◇Fa.
p(p=86):(x)(Fx ⊃ ◇Gx).(∃x)Fx.(∃x)Gx.
p(p=87):◇Fa.◇Ga.◇(Fa ⋅ Ga).
p(p=88):□(Fa ∨ Ga).(□Fa ∨ □Ga).
p(p=89):(x)◇Fx.(∃x)Fx.
p(p=90):□(∃x)Fx.□(∃x)Gx.□(∃x)(Fx ⋅ Gx).
p(p=91):◇(x)(Fx ⊃ Gx).◇Fa.◇Ga.
p(p=92):(∃x)Fx.◇(∃x)Gx.
p(p=93):(x)(Fx ⊃ ◇Gx).Fa.□Ga.
p(p=94):◇Fa.Fa.
p(p=95):□(x)(Fx ⊃ Gx).◇Ga.◇Fa.
*KG p(p=96):□A.A.
p(p=97):A.◇A.
p(p=98):□(A ⊃ B).□A.B.
p(p=99):∼◇A.∼A.
p(p=100):□A.(A ∨ B).
p(p=101):◇(A ⋅ B).□(B ⊃ C).◇C.
p(p=102):□(A ⊃ B).∼◇B.∼A.
p(p=103):∼◇A.∼(A ⋅ B).
p(p=104):A.□◇A.
p(p=105):◇□A.A.
p(p=106):◇□∼A.(A ⊃ B).
p(p=107):∼A.□◇∼A.
p(p=108):(A ⋅ B).□◇A.
p(p=109):◇□∼A.∼A.
p(p=110):◇□A.(A ∨ B).
p(p=111):□(A ⊃ □B).(◇A ⊃ B).
p(p=112):□A.□□A.
p(p=113):◇◇A.◇A.
p(p=114):□(A ⊃ B).□□(A ⊃ B).
p(p=115):□A.□(B ⊃ □A).
p(p=116):◇◇(A ⋅ B).◇A.
p(p=117):∼◇A.□∼◇A.
p(p=118):◇◇∼A.∼□A.
p(p=119):◇A.□◇A.
p(p=120):◇□A.□A.
p(p=121):∼□A.□∼□A.
p(p=122):◇□A.□□A.
p(p=123):◇(A ⋅ B).□◇A.
p(p=124):◇□A.□(A ∨ B).
p(p=125):◇∼A.□◇∼A.
p(p=126):∼□∼A.□◇A.
p(p=127):◇(A ∨ B).□◇(A ∨ B).
t:The set has no problem number #w.
q:
j:nx
*GT C:xl+2
C(x>15):x15
b:x,21
d:x
k:kuG
R:Su.-.T.B.S4.S5
R:Hu.-.T is enough:  the trip stays put or follows a ticket forward.B is needed:  the trip goes BACK along a ticket.S4 is needed:  the trip follows a chain of tickets.S5 is needed:  no chain of tickets links the two worlds
t:µ$K:  which system?
t:    ª{1} ªT:  stay in a world, or follow a ticket forward
t:    ª{2} ªB:  also go back along one ticket
t:    ª{3} ªS4:  also follow a chain of tickets
t:    ª{4} ªS5:  go from any world to any world
c:^1234
c:`1234
c:?
C:`x+1
k:Z$G
k:Y.1234
A:
C:\1
m:,
jy:GW
m:$G
jy:GY
m:1,2,3,4
C:v}
R:Pv.-.T.B.S4.S5
R:Dv.-.T lets you stay put or follow a ticket forward, no more.B adds going BACK along one ticket.S4 adds following a chain of two or more tickets.S5 allows any trip, but a weaker system is enough here
b:x+5,21
d:x+5
g:Not $P:  $D.
d:x+6
t:$H.
k:-$s
j:rq
*GY b:x+5,21
d:x+5
t:µRight:  $H.
k:+3
j:rq
*GW b:x+5,21
d:x+5
t:µ{$G} $S:  $H.
j:rq
*H k:F
D:
d:2
t:µHow a modal proof goes
t: 
t:1. Assume the opposite of the conclusion.  Turn  ∼□A  into  ◇∼A
t:   and  ∼◇A  into  □∼A  (reverse squiggle).
t:2. Drop each diamond into a NEW world:  from  ◇A  write  W A,  then
t:   WW B  for the next one.  Star the diamond line.
t:3. Drop each box into every OLD world:  from  □A  write  W A  and
t:   WW A.  Drop it into the actual world (no prefix) only if the
t:   premises or conclusion have a letter outside every box and diamond.
t:4. Simplify and infer as in propositional proofs, within one world.
t:5. A line and its contradictory in the same world?  Derive the
t:   opposite of the assumption:  the argument is valid.
t:6. Nothing more to derive?  Type REFUTE:  the worlds listed make the
t:   premises true and the conclusion false.
t: 
t:Galactic travel:  dropping a diamond gives a ticket from its world to
t:the new one.  T allows staying put or following a ticket; B also going
t:back; S4 also a chain of tickets; S5 any trip at all.
k:R
k:F1
q:
@include proof-driver.qbs
