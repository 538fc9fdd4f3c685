 
µS¼e¼t¼ ¼I¼
 
µQ¾u¾a¾n¾t¾i¾f¾i¾c¾a¾t¾i¾o¾n¾a¾l¾ P¾r¾o¾o¾f¾s¾
 
µProve arguments with  all,  some,  identity and relations.  Assume
µthe opposite of the conclusion, drop  some  with a NEW letter and
µall  with the OLD letters, switch identicals, simplify and infer.
µIf nothing more follows and there is no contradiction, type REFUTE
µand the tutor shows a little world where the premises are true and
µthe conclusion is false.
 
µType  (x)  for EVERY X,  (!x)  for SOME X (the  !  shows as  ∃),
µ=  for IS,  ∼  for NOT,  &  for AND,  |  for OR,  >  for IF-THEN.
 
µUse the FILE menu to choose Easier, Harder, Mixed, Identity,
µRelations or Both, and Valid, Invalid or Combined arguments.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
c::Quantificational Proofs
c:;eBDEHMR.Both id-r.Identity.Easier.Harder.Mixed e-h.Relations
c:<fCIV.Combined v-i.Invalid.Valid
c:=gpy.Starring quiz{ on}.No starring quiz
C:g1
c:?-v3V&>1
c:@∼∨≡∨⋅⊃∃
c:_ :=ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()∼⋅∨⊃≡∃
k:oIRGD
q:
*nx k:oIRGD
C:\1
C:[0
m:þ
jy:S
C(e=0&f=0):y247
C(e=0&f=0):x65
C(e=0&f=1):y281
C(e=0&f=1):x31
C(e=0&f=2):y247
C(e=0&f=2):x34
C(e=1&f=0):y126
C(e=1&f=0):x60
C(e=1&f=1):y156
C(e=1&f=1):x30
C(e=1&f=2):y126
C(e=1&f=2):x30
C(e=2&f=0):y0
C(e=2&f=0):x61
C(e=2&f=1):y31
C(e=2&f=1):x30
C(e=2&f=2):y0
C(e=2&f=2):x31
C(e=3&f=0):y61
C(e=3&f=0):x65
C(e=3&f=1):y61
C(e=3&f=1):x32
C(e=3&f=2):y93
C(e=3&f=2):x33
C(e=4&f=0):y0
C(e=4&f=0):x126
C(e=4&f=1):y31
C(e=4&f=1):x62
C(e=4&f=2):y93
C(e=4&f=2):x64
C(e=5&f=0):y186
C(e=5&f=0):x61
C(e=5&f=1):y217
C(e=5&f=1):x30
C(e=5&f=2):y186
C(e=5&f=2):x31
Q:w
C:ww%x+y
k:w
*S D:
k:X
C:pw
C(e=4&w>125):pw-126
C:v1
C(p=241):v0
C(p=242):v0
C(p=243):v0
C(p=244):v0
C(p=245):v0
C(p=246):v0
C(p=310):v0
C(p=311):v0
C:hg=0
k:zh
C:|0
C:^52
*EV p(p=0):(x)(Fx ⊃ Gx).Fa.Ga.
p(p=1):(x)(Hx ⊃ ∼Kx).Kb.∼Hb.
p(p=2):(x)(Ax ⊃ Bx).(x)(Bx ⊃ Cx).(x)(Ax ⊃ Cx).
p(p=3):(x)(Fx ⊃ Gx).(∃x)Fx.(∃x)Gx.
p(p=4):(x)Fx.(x)Gx.(x)(Fx ⋅ Gx).
p(p=5):(∃x)(Fx ⋅ Gx).(∃x)Fx.
p(p=6):∼(∃x)Fx.(x)∼Fx.
p(p=7):∼(x)Fx.(∃x)∼Fx.
p(p=8):(x)(Mx ⊃ Px).∼(∃x)Px.∼(∃x)Mx.
p(p=9):(x)(Sx ∨ Tx).∼Sc.Tc.
p(p=10):(x)∼Px.∼Pb.
p(p=11):(x)(Fx ⊃ Gx).(x)(Gx ⊃ ∼Hx).Ha.∼Fa.
p(p=12):(∃x)Ax.(x)(Ax ⊃ Bx).(∃x)(Ax ⋅ Bx).
p(p=13):(x)(Cx ⋅ Kx).(x)Kx.
p(p=14):(x)(Fx ⊃ Gx).∼Ga.(∃x)∼Fx.
p(p=15):(x)(Jx ⊃ (Kx ⋅ Lx)).Jb.Lb.
p(p=16):(∃x)Fx.(∃x)(Fx ∨ Gx).
p(p=17):(x)(Px ⊃ Qx).(x)(Px ⊃ ∼Qx).(x)∼Px.
p(p=18):∼(∃x)(Fx ⋅ Gx).Fa.∼Ga.
p(p=19):(x)(Fx ≡ Gx).Ga.Fa.
p(p=20):(x)(Fx ⊃ Gx).(∃x)∼Gx.(∃x)∼Fx.
p(p=21):(x)(Hx ∨ Kx).(x)∼Hx.(x)Kx.
p(p=22):(∃x)(Fx ⋅ ∼Gx).∼(x)(Fx ⊃ Gx).
p(p=23):(x)(Fx ⊃ Gx).∼(∃x)(Fx ⋅ ∼Gx).
p(p=24):(x)(Ax ⊃ Bx).Aa.Ac.(Ba ⋅ Bc).
p(p=25):∼(∃x)Sx.∼Sb.
p(p=26):(x)((Fx ⋅ Gx) ⊃ Hx).Fa.Ga.Ha.
p(p=27):(∃x)(Px ⋅ Qx).(x)(Qx ⊃ Sx).(∃x)Sx.
p(p=28):(x)(Fx ⊃ Gx).(Fb ∨ Fc).(Gb ∨ Gc).
p(p=29):(x)Tx.(∃x)Tx.
p(p=30):∼(x)(Fx ∨ Gx).(∃x)∼Fx.
*EI p(p=31):(x)(Fx ⊃ Gx).Ga.Fa.
p(p=32):(x)(Fx ⊃ Gx).∼Fb.∼Gb.
p(p=33):(∃x)Fx.(∃x)Gx.(∃x)(Fx ⋅ Gx).
p(p=34):(∃x)Fx.(x)Fx.
p(p=35):(x)(Fx ⊃ Gx).(∃x)Gx.(∃x)Fx.
p(p=36):(x)(Ax ∨ Bx).(x)Ax.
p(p=37):∼(x)Fx.∼(∃x)Fx.
p(p=38):(∃x)(Fx ⋅ ∼Gx).(∃x)(Gx ⋅ ∼Fx).
p(p=39):(x)(Hx ⊃ Kx).(x)(Lx ⊃ Kx).(x)(Hx ⊃ Lx).
p(p=40):(∃x)Px.∼(∃x)Qx.(∃x)(Px ⋅ Qx).
p(p=41):(x)(Fx ⊃ Gx).(x)(Gx ⊃ Fx).
p(p=42):(∃x)∼Fx.∼(∃x)Fx.
p(p=43):(x)(Sx ⊃ Tx).∼(∃x)Sx.∼(∃x)Tx.
p(p=44):(x)(Fx ∨ Gx).Fa.∼Ga.
p(p=45):Fa.(x)Fx.
p(p=46):Fa.Ga.(x)(Fx ⊃ Gx).
p(p=47):∼Fa.∼(∃x)(Fx ⋅ Gx).
p(p=48):(∃x)(Fx ⋅ Gx).(∃x)(Gx ⋅ Hx).(∃x)(Fx ⋅ Hx).
p(p=49):(x)(Jx ⊃ ∼Kx).∼Ja.Ka.
p(p=50):(x)(Fx ⊃ (Gx ∨ Hx)).Fa.Ga.
p(p=51):(∃x)Ax.(∃x)Bx.(x)(Ax ∨ Bx).
p(p=52):(x)(Mx ⊃ Nx).Nb.(∃x)Mx.
p(p=53):∼(x)(Fx ⋅ Gx).∼(∃x)Fx.
p(p=54):(x)(Px ≡ Qx).∼Pa.Qa.
p(p=55):(∃x)(Fx ⊃ Gx).Fa.Ga.
p(p=56):(x)(Fx ⊃ Gx).(∃x)Fx.(x)Gx.
p(p=57):(x)∼(Fx ⋅ Gx).∼Fa.Ga.
p(p=58):(x)(Cx ⊃ Bx).∼Cb.(∃x)∼Bx.
p(p=59):(x)(Fx ∨ Gx).(∃x)Fx.(∃x)∼Gx.
p(p=60):(∃x)(Hx ⋅ Kx).Ha.Ka.
*HI p(p=61):(x)(Fx ∨ Gx).((x)Fx ∨ (x)Gx).
p(p=62):((∃x)Fx ⋅ (∃x)Gx).(∃x)(Fx ⋅ Gx).
p(p=63):((x)Fx ⊃ (x)Gx).(x)(Fx ⊃ Gx).
p(p=64):(x)(Fx ⊃ Gx).(x)(Gx ⊃ Hx).(∃x)Hx.(∃x)Fx.
p(p=65):(x)(Fx ⊃ (Gx ∨ Hx)).(∃x)Fx.(∃x)Gx.
p(p=66):∼(x)(Fx ⋅ Gx).(∼(x)Fx ⋅ ∼(x)Gx).
p(p=67):(∃x)(Fx ⊃ C).((∃x)Fx ⊃ C).
p(p=68):(x)(Fx ⊃ Gx).∼(x)Fx.∼(x)Gx.
p(p=69):(∃x)(Fx ⋅ ∼Gx).(∃x)(Gx ⋅ ∼Hx).(∃x)(Fx ⋅ ∼Hx).
p(p=70):(x)(Ax ⊃ (Bx ∨ Cx)).(x)(Bx ⊃ Cx).(x)(Ax ⊃ Bx).
p(p=71):((x)Fx ∨ (x)Gx).(x)(Fx ⋅ Gx).
p(p=72):(∃x)Fx.(∃x)Gx.(x)(Fx ⊃ ∼Gx).(∃x)(∼Fx ⋅ ∼Gx).
p(p=73):(x)(Fx ≡ Gx).(∃x)Fx.(x)Gx.
p(p=74):(x)(Fx ⊃ Gx).(x)(Hx ⊃ Gx).(∃x)Gx.(∃x)(Fx ∨ Hx).
p(p=75):((x)Fx ⊃ C).(x)(Fx ⊃ C).
p(p=76):(x)(Fx ⊃ Gx).(∃x)∼Fx.(∃x)∼Gx.
p(p=77):∼(∃x)(Fx ⋅ Gx).∼(∃x)(Gx ⋅ Hx).∼(∃x)(Fx ⋅ Hx).
p(p=78):(x)((Fx ∨ Gx) ⊃ Hx).(x)(Hx ⊃ Fx).
p(p=79):(∃x)Fx.(x)(Fx ⊃ (Gx ∨ Hx)).(∃x)(Fx ⋅ Gx).
p(p=80):(x)(Fx ⊃ ∼Gx).(x)(Gx ⊃ ∼Hx).(x)(Fx ⊃ ∼Hx).
p(p=81):((∃x)Fx ⊃ (∃x)Gx).(x)(Fx ⊃ Gx).
p(p=82):(x)(Fx ∨ ∼Gx).(∃x)Gx.(x)Fx.
p(p=83):∼(x)(Fx ⊃ Gx).∼(∃x)Gx.
p(p=84):(x)(Fx ⊃ (Gx ⋅ Hx)).(∃x)Gx.(∃x)(Fx ⋅ Hx).
p(p=85):((x)Fx ⊃ (x)Gx).(∃x)Fx.(∃x)Gx.
p(p=86):(∃x)(Fx ⋅ (Gx ∨ Hx)).(∃x)(Fx ⋅ Gx).
p(p=87):(x)(Fx ⊃ Gx).(x)(Fx ⊃ Hx).(x)(Gx ⊃ Hx).
p(p=88):((x)Fx ∨ (∃x)Gx).(x)(Fx ∨ Gx).
p(p=89):(x)((Fx ⋅ Gx) ⊃ Hx).(x)(Fx ⊃ Hx).
p(p=90):∼(∃x)(Fx ⋅ Gx).(∃x)Fx.(∃x)∼Fx.
p(p=91):((∃x)Fx ⊃ (x)Gx).(∃x)Gx.(∃x)Fx.
p(p=92):(x)(Fx ⊃ (Gx ∨ Hx)).(x)(Fx ⊃ Gx).
*HV p(p=93):(x)(Fx ⊃ (Gx ∨ Hx)).(x)∼Gx.(x)(Fx ⊃ Hx).
p(p=94):(x)((Fx ∨ Gx) ⊃ Hx).(∃x)∼Hx.(∃x)∼Fx.
p(p=95):((x)Fx ∨ (x)Gx).(x)(Fx ∨ Gx).
p(p=96):(∃x)(Fx ∨ Gx).((∃x)Fx ∨ (∃x)Gx).
p(p=97):((∃x)Fx ⊃ (x)Gx).(x)(Fx ⊃ Gx).
p(p=98):(x)(Fx ⊃ Gx).((x)Fx ⊃ (x)Gx).
p(p=99):∼(∃x)(Fx ⋅ ∼Gx).(x)(∼Gx ⊃ ∼Fx).
p(p=100):(x)(Fx ⊃ Gx).(x)(Hx ⊃ ∼Gx).∼(∃x)(Fx ⋅ Hx).
p(p=101):(x)(Fx ⊃ C).((∃x)Fx ⊃ C).
p(p=102):((∃x)Fx ⊃ C).(x)(Fx ⊃ C).
p(p=103):(C ⊃ (x)Fx).(x)(C ⊃ Fx).
p(p=104):(x)(Fx ⊃ Gx).(x)(Gx ⊃ Hx).(∃x)∼Hx.(∃x)∼Fx.
p(p=105):(x)(Fx ≡ ∼Gx).∼(∃x)(Fx ⋅ Gx).
p(p=106):(x)((Fx ⋅ Gx) ⊃ Hx).(x)Fx.(x)(Gx ⊃ Hx).
p(p=107):(x)(Fx ⊃ Gx).(x)(∼Gx ∨ Hx).∼(∃x)(Fx ⋅ ∼Hx).
p(p=108):((x)Fx ⋅ (∃x)Gx).(∃x)(Fx ⋅ Gx).
p(p=109):(x)(Ax ⊃ (Bx ⋅ Cx)).(∃x)∼Cx.∼(x)Ax.
p(p=110):∼(x)(Fx ⊃ Gx).((∃x)Fx ⋅ ∼(x)Gx).
p(p=111):(x)(Fx ⊃ (Gx ⊃ Hx)).(x)((Fx ⋅ Gx) ⊃ Hx).
p(p=112):(x)(Fx ∨ Gx).(x)(Fx ⊃ Hx).(x)(Gx ⊃ Hx).(x)Hx.
p(p=113):∼(∃x)(Fx ⋅ Gx).(x)(Hx ⊃ Gx).(x)(Fx ⊃ ∼Hx).
p(p=114):(x)(Fx ⊃ Gx).∼(x)Gx.∼(x)Fx.
p(p=115):((∃x)Fx ⊃ (∃x)Gx).(x)∼Gx.(x)∼Fx.
p(p=116):(x)(Fx ⊃ Gx).(x)∼Gx.(x)∼Fx.
p(p=117):((x)Fx ⋅ (x)Gx).(x)(Fx ⋅ Gx).
p(p=118):(∃x)(Fx ⋅ Gx).((∃x)Fx ⋅ (∃x)Gx).
p(p=119):(x)(Fx ⊃ ∼Gx).(∃x)Gx.(∃x)∼Fx.
p(p=120):∼(∃x)(Fx ∨ Gx).(x)∼Fx.
p(p=121):(x)(Fx ∨ Gx).∼(∃x)Fx.(x)Gx.
p(p=122):(x)((Fx ∨ Gx) ⊃ Hx).(x)(Fx ⊃ Hx).
p(p=123):(x)(Fx ⊃ Gx).(∃x)(Fx ⋅ Hx).(∃x)(Gx ⋅ Hx).
p(p=124):((x)Fx ⊃ C).∼C.(∃x)∼Fx.
p(p=125):(x)(Fx ⊃ (Gx ⋅ Hx)).(x)(Fx ⊃ Hx).
*DV p(p=126):a=b.Fa.Fb.
p(p=127):a=b.b=c.a=c.
p(p=128):a=b.b=a.
p(p=129):Fa.∼Fb.∼a=b.
p(p=130):(x)x=a.b=a.
p(p=131):(x)(Fx ⊃ x=a).Fb.b=a.
p(p=132):Fa.(x)(Fx ⊃ Gx).a=b.Gb.
p(p=133):(x)(y)x=y.Fa.Fb.
p(p=134):Fa.∼Fb.(∃x)(∃y)∼x=y.
p(p=135):a=b.∼Fb.∼Fa.
p(p=136):(x)(Fx ≡ x=a).Fa.
p(p=137):(x)(Fx ≡ x=a).Fb.b=a.
p(p=138):a=b.(Fa ⊃ Gb).Fb.Ga.
p(p=139):∼Ga.Gb.∼a=b.
p(p=140):(x)x=a.(x)(y)x=y.
p(p=141):(∃x)(y)y=x.(x)(y)x=y.
p(p=142):a=b.c=b.a=c.
p(p=143):Fa.(∃x)(Fx ⋅ x=a).
p(p=144):(x)(Fx ⊃ Gx).Fa.∼Gb.∼a=b.
p(p=145):(∃x)(Fx ⋅ ∼Gx).Ga.(∃x)∼x=a.
p(p=146):∼(∃x)∼x=a.Fb.Fa.
p(p=147):a=b.∼(∃x)(Fx ⋅ ∼Gx).Fa.Gb.
p(p=148):(x)(Fx ⊃ ∼x=a).∼Fa.
p(p=149):Fa.Fb.∼a=b.(∃x)(∃y)((Fx ⋅ Fy) ⋅ ∼x=y).
p(p=150):(∃x)((Fx ⋅ Gx) ⋅ (y)(Fy ⊃ y=x)).Fa.Ga.
p(p=151):a=b.b=c.Fc.Fa.
p(p=152):(x)(Fx ⊃ x=a).Fb.Gb.Ga.
p(p=153):a=b.Fa.Ga.(Fb ⋅ Gb).
p(p=154):(x)(Fx ⊃ Gx).a=b.Fb.Ga.
p(p=155):(∃x)(Fx ⋅ x=a).Fa.
*DI p(p=156):Fa.Fb.a=b.
p(p=157):∼a=b.∼b=c.∼a=c.
p(p=158):(x)(Fx ⊃ x=a).Fa.(x)Fx.
p(p=159):(∃x)Fx.(∃x)∼x=a.
p(p=160):a=b.Fa.Gb.
p(p=161):(x)(Fx ⊃ x=a).Fa.
p(p=162):Fa.∼Gb.∼a=b.
p(p=163):(∃x)(∃y)∼x=y.∼a=b.
p(p=164):a=b.(∃x)∼x=a.
p(p=165):(x)(Fx ⊃ x=a).(x)(Gx ⊃ x=a).(∃x)(Fx ⋅ Gx).
p(p=166):(x)(x=a ∨ x=b).∼a=b.
p(p=167):∼(∃x)(Fx ⋅ ∼x=a).Fa.
p(p=168):(∃x)x=a.(∃x)∼x=a.
p(p=169):a=b.(Fa ∨ Gb).Fb.
p(p=170):(x)(Fx ⊃ Gx).Ga.Gb.a=b.
p(p=171):∼a=b.Fa.∼Fb.
p(p=172):(x)(Fx ⊃ x=a).∼Fb.∼b=a.
p(p=173):(∃x)(Fx ⋅ ∼x=a).∼Fa.
p(p=174):(x)(Fx ⊃ x=a).(x)(Fx ⊃ Gx).Ga.Fa.
p(p=175):Fa.Gb.a=b.(∃x)(Fx ⋅ ∼Gx).
p(p=176):Fa.Ga.∼Fb.(∃x)(Gx ⋅ ∼x=a).
p(p=177):(x)(Fx ⊃ x=a).(x)(x=a ⊃ Fx).
p(p=178):(x)(y)x=y.(∃x)Fx.
p(p=179):∼a=b.Fa.(∃x)(∼Fx ⋅ ∼x=a).
p(p=180):(x)(Fx ⊃ Gx).∼a=b.Fa.∼Gb.
p(p=181):(x)(x=a ⊃ Fx).(x)Fx.
p(p=182):(∃x)(Fx ⋅ x=a).Gb.Ga.
p(p=183):∼Fa.∼a=b.Fb.
p(p=184):(x)(Fx ⊃ x=a).Gb.Fb.
p(p=185):(∃x)(Fx ⋅ ∼x=a).(∃x)(Fx ⋅ x=a).
*RV p(p=186):(x)(y)Lxy.Lab.
p(p=187):(x)Lxa.(∃x)Lxa.
p(p=188):(∃x)(y)Lxy.(y)(∃x)Lxy.
p(p=189):(x)(y)Lxy.(x)Lxx.
p(p=190):Lab.(∃x)(∃y)Lxy.
p(p=191):(x)(y)(Lxy ⊃ Lyx).Lab.Lba.
p(p=192):(x)(Fx ⊃ (y)Lxy).Fa.Lab.
p(p=193):(x)Lax.(∃x)Lxb.
p(p=194):(∃x)(y)Lyx.(x)(∃y)Lxy.
p(p=195):(x)(y)(Lxy ⊃ ∼Lyx).∼Laa.
p(p=196):∼(∃x)Lxa.∼Lba.
p(p=197):(x)(Fx ⊃ Lxa).Fb.(∃x)Lbx.
p(p=198):(x)(y)Lxy.(∃x)(∃y)(Lxy ⋅ Lyx).
p(p=199):∼(∃x)(∃y)Lxy.(x)∼Lxx.
p(p=200):(∃x)Fx.(x)(Fx ⊃ (∃y)Lxy).(∃x)(∃y)Lxy.
p(p=201):(x)(y)(Lxy ⊃ Mxy).Lab.Mab.
p(p=202):(∃x)(Fx ⋅ (y)Lxy).(∃x)Lxx.
p(p=203):(x)((∃y)Lyx ⊃ Gx).Lab.Gb.
p(p=204):∼(x)(∃y)Lxy.(∃x)(y)∼Lxy.
p(p=205):(x)∼Lxx.∼(∃x)(y)Lxy.
p(p=206):(x)(Fx ⊃ ∼Lax).Lab.∼Fb.
p(p=207):(∃x)(Fx ⋅ (y)(Gy ⊃ Lxy)).Ga.(∃x)(Fx ⋅ Lxa).
p(p=208):(x)(y)(Fx ⊃ Lxy).Fa.(x)Lax.
p(p=209):(x)(y)(Lxy ∨ Lyx).(x)Lxx.
p(p=210):(x)(Lxa ⊃ Lxb).Lca.(∃x)Lxb.
p(p=211):(x)Lxx.(∃x)Lxx.
p(p=212):Lab.(x)(y)(Lxy ⊃ Lyx).(∃x)Lxa.
p(p=213):(x)(y)(Lxy ⊃ Fx).Lab.Fa.
p(p=214):(∃x)Lxa.(x)(y)(Lxy ⊃ ∼Fy).∼Fa.
p(p=215):(x)∼Lxa.∼(∃x)Lxa.
p(p=216):(x)(Fx ⊃ Lxx).Fb.(∃x)Lxb.
*RI p(p=217):Lab.Lba.
p(p=218):(∃x)(∃y)Lxy.(∃x)Lxx.
p(p=219):(x)(y)(Lxy ⊃ Lyx).Lab.Laa.
p(p=220):(∃x)Lxa.(∃x)Lax.
p(p=221):(x)Lxx.(x)(y)Lxy.
p(p=222):(x)(y)(Lxy ⊃ Lyx).(x)(∃y)Lxy.
p(p=223):Lab.Lbc.Lac.
p(p=224):(∃x)(Fx ⋅ Lxa).Fa.
p(p=225):(x)∼Lxx.(x)(y)(Lxy ⊃ ∼Lyx).
p(p=226):∼(x)(y)Lxy.(x)∼Lxx.
p(p=227):(∃x)(y)Lyx.(x)(y)Lxy.
p(p=228):(x)(Fx ⊃ Lxa).Lba.Fb.
p(p=229):(x)(y)(Lxy ⊃ Mxy).Mab.Lab.
p(p=230):(∃x)Lax.(∃x)Lxa.
p(p=231):(∃x)(Fx ⋅ (∃y)Lxy).(∃x)(Fx ⋅ Lxx).
p(p=232):(x)Lxa.Lab.
p(p=233):∼(∃x)Lxx.∼(∃x)(∃y)Lxy.
p(p=234):(x)(y)(Lxy ∨ Lyx).Lab.
p(p=235):(x)(y)(Lxy ⊃ Lxx).Lab.Lbb.
p(p=236):(∃x)Lxx.(x)Lxx.
p(p=237):Lab.(x)Lxb.
p(p=238):(x)(y)(Lxy ⊃ Fx).Fa.Lab.
p(p=239):(x)(Lxa ⊃ Fx).Fb.Lba.
p(p=240):(x)(y)(Lxy ⊃ Lyx).Lab.Lbb.
p(p=241):(x)(∃y)Lxy.(∃y)(x)Lxy.
p(p=242):(x)(∃y)Lxy.(∃x)Lxx.
p(p=243):(x)(∃y)Lxy.(x)(∃y)Lyx.
p(p=244):(x)(∃y)Lyx.(∃x)(y)Lyx.
p(p=245):(x)(∃y)Lxy.Laa.
p(p=246):∼(∃x)(y)Lxy.(x)∼Lxx.
*BV p(p=247):(x)(y)(Lxy ⊃ x=y).Lab.a=b.
p(p=248):Lab.∼Lbb.∼a=b.
p(p=249):a=b.Lab.Laa.
p(p=250):(x)(Lxa ⊃ x=a).Lba.b=a.
p(p=251):(x)(y)(x=y ⊃ Lxy).(x)Lxx.
p(p=252):(x)(y)(∼x=y ⊃ Lxy).∼a=b.Lab.
p(p=253):Laa.∼Lab.∼a=b.
p(p=254):(x)(Lxa ≡ x=b).Lba.
p(p=255):(x)(y)(Lxy ⊃ ∼x=y).∼Laa.
p(p=256):a=b.Lca.Lcb.
p(p=257):(x)(Fx ⊃ Lxa).Fb.a=b.Laa.
p(p=258):Lab.(x)(y)(Lxy ⊃ ∼y=x).∼b=a.
p(p=259):(x)(y)x=y.Lab.Lba.
p(p=260):a=b.b=c.Lac.Lca.
p(p=261):(x)(Lxa ⊃ ∼x=b).∼Lba.
p(p=262):(∃x)(Lxa ⋅ ∼x=a).(∃x)∼x=a.
p(p=263):(x)(y)((Lxy ⋅ Lyx) ⊃ x=y).Lab.Lba.a=b.
p(p=264):Lab.∼Lcb.∼a=c.
p(p=265):(x)(y)(Fx ⊃ Lxy).Fa.a=b.Lbb.
p(p=266):(x)(y)(Lxy ≡ x=y).Laa.
p(p=267):(x)(y)(Lxy ≡ x=y).a=b.Lab.
p(p=268):(x)(Lax ⊃ x=b).Lac.c=b.
p(p=269):∼Lab.Lcb.∼a=c.
p(p=270):(x)(∃y)(Lxy ⋅ y=x).(x)Lxx.
p(p=271):(x)(y)(Lxy ⊃ Lyx).a=b.Lac.Lcb.
p(p=272):Lab.∼Lba.(∃x)∼x=a.
p(p=273):a=b.(x)Lxa.Lab.
p(p=274):Laa.a=b.Lbb.
p(p=275):∼Lba.Lbb.∼a=b.
p(p=276):(x)(Lxb ⊃ x=a).Lbb.a=b.
p(p=277):(x)(y)(Lxy ⊃ x=y).Lab.Lba.
p(p=278):∼Lab.Lba.∼a=b.
p(p=279):(x)(Lxa ⊃ ∼x=a).∼Laa.
p(p=280):Lab.a=c.Lcb.
*BI p(p=281):Lab.a=b.
p(p=282):Lab.Lba.a=b.
p(p=283):∼a=b.Lab.
p(p=284):(x)(y)(Lxy ⊃ x=y).Laa.Lab.
p(p=285):a=b.Lac.Lcb.
p(p=286):(x)(y)(∼x=y ⊃ Lxy).Laa.
p(p=287):(∃x)Lxa.(∃x)(Lxa ⋅ ∼x=a).
p(p=288):(x)Lxx.(x)(y)(Lxy ⊃ x=y).
p(p=289):(x)(Lxa ⊃ x=a).Lab.a=b.
p(p=290):Lab.Lba.(∃x)∼x=a.
p(p=291):a=b.∼Lab.∼Lcc.
p(p=292):(x)(Lxa ⊃ x=b).Lba.
p(p=293):∼(∃x)Lxa.∼a=b.
p(p=294):(x)(y)(Lxy ⊃ Lyx).a=b.Lab.
p(p=295):Laa.Lbb.a=b.
p(p=296):(x)(y)(x=y ⊃ Lxy).Lab.
p(p=297):(x)(Fx ⊃ Lxa).∼Fb.a=c.∼Lbc.
p(p=298):(∃x)(∃y)(Lxy ⋅ ∼x=y).(∃x)Lxx.
p(p=299):Lab.(x)(y)(Lxy ⊃ ∼x=y).Lba.
p(p=300):∼a=b.∼b=c.Lac.Lab.
p(p=301):(∃x)(Lxa ⋅ Lxb).a=b.
p(p=302):(x)(Lxa ≡ x=a).Lbb.
p(p=303):(x)(Lax ∨ x=a).Lba.
p(p=304):Lab.Lcb.a=c.
p(p=305):(x)(Lxa ⊃ x=a).Lbb.b=a.
p(p=306):Laa.(∃x)(Lxa ⋅ ∼x=a).
p(p=307):Lab.∼a=b.(∃x)Lxx.
p(p=308):Lab.Lbc.∼a=c.
p(p=309):(x)(Lxa ⊃ Lax).Lba.a=b.
p(p=310):(x)(∃y)Lxy.(∃x)(∃y)(Lxy ⋅ ∼x=y).
p(p=311):(x)(∃y)Lxy.(x)(∃y)(Lxy ⋅ ∼x=y).
t:The set has no problem number #w.
q:
j:nx
@include proof-driver.qbs
*H k:F
D:
d:2
t:µHow a quantificational proof goes
t: 
t:1. Assume the opposite of the conclusion, then simplify and infer as
t:   in propositional proofs.
t:2. Reverse squiggles:  ∼(x)Fx gives (∃x)∼Fx;  ∼(∃x)Fx gives (x)∼Fx.
t:3. Drop each  (∃x)  with a NEW letter, one not yet in the proof:
t:   (∃x)Fx gives Fa, or Fb when  a  is taken.  Never reuse an old one.
t:4. Then drop each  (x)  with every OLD letter:  (x)Fx gives Fa, Fb ...
t:   (use  a  only when the proof has no letter yet).
t:5. Identity:  from a=b and a line with  a , switch to  b  (and back);
t:   ∼a=a contradicts the self-identity a=a.
t:6. Stuck with nothing new?  Assume one side of an unbroken line.
t:7. No contradiction and nothing more to derive?  Type REFUTE:  the
t:   letters are the individuals of a little world, and the simple lines
t:   left say what is true of them, so the premises come out true and
t:   the conclusion false.
t:8. Some invalid arguments with  (x)(∃y)  make new letters forever.
t:   The tutor warns you of an endless loop:  then type REFUTE and find
t:   a small world on your own.
k:R
k:F1
q:
