 
µS¼e¼t¼ ¼M¼
 
µD¾e¾o¾n¾t¾i¾c¾ P¾r¾o¾o¾f¾s¾
 
µHere you test arguments about what you ought to do, and arguments with
µcommands, by proofs.  Assume the opposite of the conclusion.  Drop an
µR (all right) into a NEW deontic world (D, DD, ...) and an O into the
µdeontic worlds you already have.  A contradiction means the argument
µis valid; if nothing more follows, type REFUTE.
 
µA letter with an underscore, as  A_,  is an act (a command); you may
µtype it with or without the underscore.  Type  ∼ & | > #  for NOT,
µAND, OR, IF-THEN, IF AND ONLY IF, and  [  <  for the box and diamond.
 
µUse the FILE menu to choose Deontic, Imperative or Mixed arguments.
µINFO sums up the rules, GETANS takes one step for you and DOPROB
µfinishes the proof.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Deontic Proofs
c:;eDIM.Deontic.Imperative.Mixed
c:=gpy.Starring quiz{ on}.No starring quiz
C:g1
C:Z1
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
C(e=0):x48
C(e=1):y48
C(e=1):x32
C(e=2):y0
C(e=2):x80
Q:w
C:ww%x+y
k:w
C(e=0&u=0):w9
C:u1
*S D:
C:pw%80
C:hg=0
k:zh
C:|0
C:^40
*DV p(p=0):OA_.RA_.
p(p=1):O(A_ ⋅ B_).OA_.
p(p=2):OA_.OB_.O(A_ ⋅ B_).
p(p=3):O∼A_.∼RA_.
p(p=4):∼RA_.O∼A_.
p(p=5):O(A_ ⊃ B_).OA_.OB_.
p(p=6):RA_.R(A_ ∨ B_).
p(p=7):R(A_ ⋅ B_).RA_.
p(p=8):O∼(A_ ⋅ B_).OA_.O∼B_.
p(p=9):OA_.◇A.
p(p=10):∼◇A.∼OA_.
p(p=11):(A ⊃ OB_).A.OB_.
p(p=12):O(A ⊃ B_).A.OB_.
p(p=13):O(A_ ⋅ B_).◇(A ⋅ B).
p(p=14):O(A_ ∨ B_).O∼A_.OB_.
p(p=15):RA_.O(A_ ⊃ B_).RB_.
p(p=16):O∼A_.O(A_ ⊃ B_).
p(p=17):OA_.O(A_ ∨ B_).
p(p=18):∼O(A_ ⋅ B_).OA_.∼OB_.
p(p=19):(OA_ ⊃ OB_).∼OB_.R∼A_.
p(p=20):O(A_ ≡ B_).OA_.OB_.
p(p=21):R∼A_.∼OA_.
p(p=22):O(A_ ⋅ ∼B_).∼RB_.
p(p=23):(A ⊃ O∼B_).(∼A ⊃ O∼B_).O∼B_.
p(p=24):OA_.A_.
p(p=25):O∼A_.∼A_.
p(p=26):(OA_ ⋅ O∼A_).B.
p(p=27):□(A ⊃ B).OA_.◇B.
p(p=28):O(A_ ⊃ B_).O∼B_.O∼A_.
p(p=29):(A ⊃ OB_).(∼A ⊃ OC_).O(B_ ∨ C_).
*DI p(p=30):RA_.OA_.
p(p=31):◇A.OA_.
p(p=32):∼OA_.O∼A_.
p(p=33):(A ⊃ OB_).OB_.A.
p(p=34):(A ⊃ OB_).∼A.∼OB_.
p(p=35):(A ⊃ OB_).B.A.
p(p=36):R∼A_.O∼A_.
p(p=37):O(A_ ∨ B_).RA_.
p(p=38):(OA_ ⊃ B).B.OA_.
p(p=39):A.OA_.
p(p=40):(A ⊃ RB_).A.OB_.
p(p=41):O(A ⊃ B_).OB_.
p(p=42):RA_.∼◇∼A.
p(p=43):OA_.(A_ ⋅ B).
p(p=44):∼OA_.∼RA_.
p(p=45):R(A_ ⋅ B_).O(A_ ∨ B_).
p(p=46):◇A.RA_.
p(p=47):RA_.◇A.
*IV p(p=48):(A ⊃ B_).A.B_.
p(p=49):(A_ ∨ B_).∼A_.B_.
p(p=50):∼(A_ ⋅ B_).A_.∼B_.
p(p=51):A_.B_.(A_ ⋅ B_).
p(p=52):(A ⊃ (B_ ⋅ C_)).A.C_.
p(p=53):((A ∨ B) ⊃ C_).A.C_.
p(p=54):(A ⊃ B_).(∼A ⊃ B_).B_.
p(p=55):∼(A_ ∨ B_).∼A_.
p(p=56):(A_ ⋅ B_).A_.
p(p=57):(A ⊃ B_).(A ⋅ C).(B_ ⋅ C).
p(p=58):(A ⊃ ∼B_).A.∼(B_ ⋅ C_).
p(p=59):((A ⋅ B) ⊃ C_).A.B.C_.
p(p=60):(A ⊃ (B ⊃ C_)).A.B.C_.
p(p=61):(A_ ⊃ B_).A_.B_.
p(p=62):(∼A ⊃ B_).∼B_.A.
p(p=63):(A_ ≡ B_).A_.B_.
p(p=64):(A ⊃ B_).(B ⊃ C_).(A ⋅ B).(B_ ⋅ C_).
p(p=65):(A ∨ B).(A ⊃ C_).(B ⊃ C_).C_.
p(p=66):(A ⊃ ∼B_).(∼A ⊃ ∼B_).∼B_.
p(p=67):∼(A_ ⋅ ∼B_).A_.B_.
*II p(p=68):(A ⊃ B_).B_.A.
p(p=69):(A ⊃ B_).∼A.∼B_.
p(p=70):(A_ ∨ B_).A_.
p(p=71):∼(A_ ⋅ B_).∼A_.
p(p=72):A_.(A_ ⋅ B_).
p(p=73):(A_ ∨ B_).A_.∼B_.
p(p=74):(A ⊃ B_).(C ⊃ B_).(A ∨ C_).
p(p=75):(A ⊃ B_).B.B_.
p(p=76):((A ⋅ B) ⊃ C_).A.C_.
p(p=77):(A ⊃ (B_ ∨ C_)).A.B_.
p(p=78):(A_ ⊃ B).A.
p(p=79):∼(A_ ⋅ B_).B.∼A_.
t:The set has no problem number #w.
q:
j:nx
*H k:F
D:
d:2
t:µHow a deontic proof goes
t: 
t:1. Assume the opposite of the conclusion.  Reverse squiggles:  ∼OA_
t:   becomes  R∼A_,  and  ∼RA_  becomes  O∼A_.
t:2. Drop each R into a NEW deontic world:  from  RA_  write  D A_.
t:3. Drop each O into every OLD deontic world:  from  OA_  write  D A_.
t:   With no deontic world at all, drop it into the actual world.
t:4. Kant’s law:  ought implies can, so from  OA_  you may write  ◇A.
t:5. Indicative transfer:  a line without underscores (a fact) goes
t:   from a deontic world to the actual world, and back.
t:6. Simplify and infer as usual, within one world; a contradiction
t:   shows the argument valid.  Nothing more?  Type REFUTE:  the worlds
t:   listed make the premises true and the conclusion false.
t: 
t:Imperatives follow the same rules as statements:  from  (A ⊃ B_)
t:and  A  you get  B_ (“if A, do B; A; so do B”).  An act letter is
t:underlined; in a proof you may type it with or without the underscore.
k:R
k:F1
q:
@include proof-driver.qbs
