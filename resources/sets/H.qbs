 
µS¼e¼t¼ ¼H¼
 
µQ¾u¾a¾n¾t¾i¾f¾i¾c¾a¾t¾i¾o¾n¾a¾l¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences about all, some, none, the only one
µand who does what to whom into quantificational logic.
 
µType  (x)  for “for all x” and  (!x)  for “there is an x such that”
µ(the  !  shows as  ∃),  =  for IS THE SAME AS,  ∼  for NOT,  &  for
µAND,  |  for OR,  >  for IF-THEN,  #  for IF AND ONLY IF.  A capital
µis a property or relation, a small letter a name, as in  Lab  for
µ“a loves b”.
 
µUse the FILE menu to choose Easier, Harder, Identity or Relations,
µand Multiple choice or Type the answer.
µINFO sums up the forms, GETANS shows the answer,
µREPEAT gives the last problem again and DOPROB works it out.
 
µHit the spacebar or click the button below to begin.
 
 
 
c::Quantificational Translations
c:;eEHIR.Easier.Harder.Identity.Relations
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>1
c:@∼∨≡∨⋅⊃∃
c:_ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()=∼⋅∨⊃≡∃
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C(e=0):x31
C(e=0):y0
C(e=1):x30
C(e=1):y31
C(e=2):x31
C(e=2):y61
C(e=3):x31
C(e=3):y92
Q:w
C:ww%x+y
k:w
*S C:hw
c:o
C(w>30):hw-31
C(w>60):hw-61
C(w>91):hw-92
c:Jj:e
c(w>30):Jj:h
c(w>60):Jj:i
c(w>91):Jj:r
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
t: 
t:$k
j(f=1):T
k:U
d:9
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
C:`9
C:k15
A:
C:\1
m:,
jy:W
m:#a
jy:Y
d:15
b:15,21
g:No, that’s not it.
k:-2*$s
m:#b,#c,#d
d:16
t(}=1):$E
t(}=2):$F
t(}=3):$G
t: 
t:$g
t:µThe right answer is {#a}:  $a
k:l
q:
j:P
*T d:10
c:?-v3V&>1
c:@∼∨≡∨⋅⊃∃
c:_ABCDEFGHIJKLMNOPQRSTUWXYZabcdefghijklmnopqrstuwxyz()=∼⋅∨⊃≡∃
C:^52
C:k12
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
m:,
jy:W
C:t0
C:\4
m:$b
C(}>0):t1
m:$c
C(}>0&t=0):t2
m:$d
C(}>0&t=0):t3
c:7($9)
a:.7
m:$b
C(}>0&t=0):t1
m:$c
C(}>0&t=0):t2
m:$d
C(}>0&t=0):t3
a:.9
j(t>0):Uw
k:=$L
C:\9
m:$a,$o
jy:Y
*Uw C:\1
C:vv+1
j(v>1):V
d:12
b:12,21
k:M
gy:Your parentheses don’t balance.
jy:Ua
g:No, that isn’t right.
d:15
u:R
*Ua k:-2*$s
d:13
T:Try again:~
k:Z$a
k:Y$c
a:9
j:U
*V d:14
b:14,21
g:Still not right.
k:-$s
d:15
t:The answer is  $a
d:16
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
C:\9
m:$a,$o
k:!
jy:R9
t(v=1):That isn’t what the sentence says.  Check that every variable has its
t(v=1):quantifier, and what each quantifier covers.
t(v>1):$g
*R9 C:\1
e:
*Y C(v>0):k14
d:k
b:k,21
v:6r
t:µ$r  That’s right.
t(v>0):µ(You got it on the second try.)
C:\4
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
*e c(h=0):xAll dentists are patient.
c(h=0):kµDx = x is a dentist,  Px = x is patient
c(h=0):a(x)(Dx ⊃ Px)
c(h=0):b(x)(Dx ⋅ Px)
c(h=0):c(x)(Px ⊃ Dx)
c(h=0):d(∃x)(Dx ⋅ Px)
c(h=0):EThat says everything is a dentist and patient; “all” takes ⊃.
c(h=0):FThat is reversed: it says whatever is patient is a dentist.
c(h=0):GThat only says some are; “all” covers every one.
c(h=0):g“All F are G” is  (x)(Fx ⊃ Gx):  whatever is F is G.
c(h=0):LD=is a dentist/isn’t a dentist;P=is patient/isn’t patient
c(h=1):xSome pilots are nervous.
c(h=1):kµPx = x is a pilot,  Nx = x is nervous
c(h=1):a(∃x)(Px ⋅ Nx)
c(h=1):b(∃x)(Px ⊃ Nx)
c(h=1):c(x)(Px ⊃ Nx)
c(h=1):d(∃x)(Px ⋅ ∼Nx)
c(h=1):EWith ∃ use ⋅:  (∃x)(Px ⊃ Nx) is true if anything isn’t a pilot.
c(h=1):FThat says every one is nervous; “some” is the existential ∃.
c(h=1):GThat says some are NOT nervous.
c(h=1):g“Some F are G” is  (∃x)(Fx ⋅ Gx):  something is both F and G.
c(h=1):LP=is a pilot/isn’t a pilot;N=is nervous/isn’t nervous
c(h=2):xNo snakes are friendly.
c(h=2):kµSx = x is a snake,  Fx = x is friendly
c(h=2):a(x)(Sx ⊃ ∼Fx)
c(h=2):b∼(x)(Sx ⊃ Fx)
c(h=2):c(∃x)(Sx ⋅ ∼Fx)
c(h=2):d(x)∼(Sx ⊃ Fx)
c(h=2):EThat says NOT ALL are friendly, which lets some be friendly.
c(h=2):FThat says some are not friendly; the sentence says none is.
c(h=2):GThat says everything is a snake and not friendly.
c(h=2):g“No F is G” is  (x)(Fx ⊃ ∼Gx), or  ∼(∃x)(Fx ⋅ Gx).
c(h=2):LS=is a snake/isn’t a snake;F=is friendly/isn’t friendly
c(h=3):xSome cellists are not left-handed.
c(h=3):kµCx = x is a cellist,  Lx = x is left-handed
c(h=3):a(∃x)(Cx ⋅ ∼Lx)
c(h=3):b∼(∃x)(Cx ⋅ Lx)
c(h=3):c(x)(Cx ⊃ ∼Lx)
c(h=3):d(∃x)(Cx ⊃ ∼Lx)
c(h=3):EThat says no cellist is left-handed at all.
c(h=3):FThat says none is left-handed; the sentence claims only that one isn’t.
c(h=3):GWith ∃ use ⋅, not ⊃.
c(h=3):g“Some F are not G” is  (∃x)(Fx ⋅ ∼Gx).
c(h=3):LC=is a cellist/isn’t a cellist;L=is left-handed/isn’t left-handed
c(h=4):xNot all birds can fly.
c(h=4):kµBx = x is a bird,  Fx = x can fly
c(h=4):a∼(x)(Bx ⊃ Fx)
c(h=4):b(x)(Bx ⊃ ∼Fx)
c(h=4):c(x)∼(Bx ⊃ Fx)
c(h=4):d∼(∃x)(Bx ⋅ Fx)
c(h=4):EThat says no bird is able to fly; “not all” says at least one isn’t.
c(h=4):FThe ∼ must stand before the quantifier, not inside it.
c(h=4):GThat says none is able to fly; “not all” denies only “all”.
c(h=4):g“Not all F are G” is  ∼(x)(Fx ⊃ Gx), or  (∃x)(Fx ⋅ ∼Gx).
c(h=4):LB=is a bird/isn’t a bird;F=can fly/can’t fly
c(h=5):xOnly members are admitted.
c(h=5):kµMx = x is a member,  Ax = x is admitted
c(h=5):a(x)(Ax ⊃ Mx)
c(h=5):b(x)(Mx ⊃ Ax)
c(h=5):c(x)(Ax ⋅ Mx)
c(h=5):d(∃x)(Ax ⋅ Mx)
c(h=5):EReversed: that says every member is admitted.
c(h=5):FThat says everything is both; “only” needs ⊃.
c(h=5):GThat only says some are; “only” is a universal claim.
c(h=5):g“Only F are G” puts F after the ⊃:  (x)(Gx ⊃ Fx).
c(h=5):LM=is a member/isn’t a member;A=is admitted/isn’t admitted
c(h=6):xEverything is made of atoms.
c(h=6):kµAx = x is made of atoms
c(h=6):a(x)Ax
c(h=6):b(∃x)Ax
c(h=6):c(x)∼Ax
c(h=6):d∼(x)Ax
c(h=6):EThat says something is; “everything” is the universal (x).
c(h=6):FThat says nothing is made of atoms.
c(h=6):GThat says NOT everything is.
c(h=6):g“Everything is A” is simply  (x)Ax.
c(h=6):LA=is made of atoms/isn’t made of atoms
c(h=7):xNothing is perfect.
c(h=7):kµPx = x is perfect
c(h=7):a(x)∼Px
c(h=7):b∼(x)Px
c(h=7):c(∃x)∼Px
c(h=7):d∼Px
c(h=7):EThat says not everything is perfect, which lets some things be.
c(h=7):FThat says something isn’t perfect; the sentence says nothing is.
c(h=7):GThat leaves x unquantified; a formula needs its (x).
c(h=7):g“Nothing is P” is  (x)∼Px, or  ∼(∃x)Px.
c(h=7):LP=is perfect/isn’t perfect
c(h=8):xSomething is burning.
c(h=8):kµBx = x is burning
c(h=8):a(∃x)Bx
c(h=8):b(x)Bx
c(h=8):c∼(∃x)Bx
c(h=8):d(∃x)∼Bx
c(h=8):EThat says everything is burning.
c(h=8):FThat says nothing is burning.
c(h=8):GThat says something is NOT burning.
c(h=8):g“Something is B” is  (∃x)Bx.
c(h=8):LB=is burning/isn’t burning
c(h=9):xGina is a goalkeeper.
c(h=9):kµg = Gina,  Kx = x is a goalkeeper
c(h=9):aKg
c(h=9):b(∃x)Kx
c(h=9):c(x)Kx
c(h=9):dGk
c(h=9):EThat says someone is a goalkeeper, not that Gina is.
c(h=9):FThat says everyone is a goalkeeper.
c(h=9):GSwapped: the capital is the property, the small letter the name.
c(h=9):gA name is a small letter after the capital:  Kg.
c(h=9):Lg=Gina;K=is a goalkeeper/isn’t a goalkeeper
c(h=10):xKen is not a kind person.
c(h=10):kµk = Ken,  Kx = x is kind
c(h=10):a∼Kk
c(h=10):bKk
c(h=10):c(x)∼Kx
c(h=10):d∼(∃x)Kx
c(h=10):EThat says Ken IS kind.
c(h=10):FThat says nobody is kind; the sentence is about Ken alone.
c(h=10):GThat says nobody is kind; the sentence is about Ken alone.
c(h=10):g“k is not K” is  ∼Kk.
c(h=10):Lk=Ken;K=is kind/isn’t kind
c(h=11):xEvery student owns a laptop.
c(h=11):kµSx = x is a student,  Lx = x owns a laptop
c(h=11):a(x)(Sx ⊃ Lx)
c(h=11):b(x)(Sx ⋅ Lx)
c(h=11):c(x)(Lx ⊃ Sx)
c(h=11):d(∃x)(Sx ⋅ Lx)
c(h=11):EThat says everything is a student and a laptop owner; “all” takes ⊃.
c(h=11):FThat is reversed: it says whatever is a laptop owner is a student.
c(h=11):GThat only says some are; “every” covers every one.
c(h=11):g“Every” means “all”:  (x)(Sx ⊃ Lx).
c(h=11):LS=is a student/isn’t a student;L=owns a laptop/doesn’t own a laptop
c(h=12):xEach runner got a medal.
c(h=12):kµRx = x is a runner,  Mx = x got a medal
c(h=12):a(x)(Rx ⊃ Mx)
c(h=12):b(x)(Rx ⋅ Mx)
c(h=12):c(x)(Mx ⊃ Rx)
c(h=12):d(∃x)(Rx ⋅ Mx)
c(h=12):EThat says everything is a runner and a medal winner; “all” takes ⊃.
c(h=12):FThat is reversed: it says whatever is a medal winner is a runner.
c(h=12):GThat only says some are; “each” covers every one.
c(h=12):g“Each” means “all”:  (x)(Rx ⊃ Mx).
c(h=12):LR=is a runner/isn’t a runner;M=got a medal/didn’t get a medal
c(h=13):xThere are honest politicians.
c(h=13):kµPx = x is a politician,  Hx = x is honest
c(h=13):a(∃x)(Px ⋅ Hx)
c(h=13):b(∃x)(Px ⊃ Hx)
c(h=13):c(x)(Px ⊃ Hx)
c(h=13):d(∃x)(Px ⋅ ∼Hx)
c(h=13):EWith ∃ use ⋅:  (∃x)(Px ⊃ Hx) is true if anything isn’t a politician.
c(h=13):FThat says every one is honest; “some” is the existential ∃.
c(h=13):GThat says some are NOT honest.
c(h=13):g“There are F that are G” is “some”:  (∃x)(Fx ⋅ Gx).
c(h=13):LP=is a politician/isn’t a politician;H=is honest/isn’t honest
c(h=14):xNone of the tomatoes is ripe.
c(h=14):kµTx = x is a tomato,  Rx = x is ripe
c(h=14):a(x)(Tx ⊃ ∼Rx)
c(h=14):b∼(x)(Tx ⊃ Rx)
c(h=14):c(∃x)(Tx ⋅ ∼Rx)
c(h=14):d(x)∼(Tx ⊃ Rx)
c(h=14):EThat says NOT ALL are ripe, which lets some be ripe.
c(h=14):FThat says some are not ripe; the sentence says none is.
c(h=14):GThat says everything is a tomato and not ripe.
c(h=14):g“None of the tomatoes is ripe” is  (x)(Tx ⊃ ∼Rx).
c(h=14):LT=is a tomato/isn’t a tomato;R=is ripe/isn’t ripe
c(h=15):xA few lawyers are generous.
c(h=15):kµLx = x is a lawyer,  Gx = x is generous
c(h=15):a(∃x)(Lx ⋅ Gx)
c(h=15):b(∃x)(Lx ⊃ Gx)
c(h=15):c(x)(Lx ⊃ Gx)
c(h=15):d(∃x)(Lx ⋅ ∼Gx)
c(h=15):EWith ∃ use ⋅:  (∃x)(Lx ⊃ Gx) is true if anything isn’t a lawyer.
c(h=15):FThat says every one is generous; “some” is the existential ∃.
c(h=15):GThat says some are NOT generous.
c(h=15):g“A few” claims at least one:  (∃x)(Lx ⋅ Gx).
c(h=15):LL=is a lawyer/isn’t a lawyer;G=is generous/isn’t generous
c(h=16):xNot every song is catchy.
c(h=16):kµSx = x is a song,  Cx = x is catchy
c(h=16):a∼(x)(Sx ⊃ Cx)
c(h=16):b(x)(Sx ⊃ ∼Cx)
c(h=16):c(x)∼(Sx ⊃ Cx)
c(h=16):d∼(∃x)(Sx ⋅ Cx)
c(h=16):EThat says no song is catchy; “not all” says at least one isn’t.
c(h=16):FThe ∼ must stand before the quantifier, not inside it.
c(h=16):GThat says none is catchy; “not all” denies only “all”.
c(h=16):g“Not all F are G” is  ∼(x)(Fx ⊃ Gx), or  (∃x)(Fx ⋅ ∼Gx).
c(h=16):LS=is a song/isn’t a song;C=is catchy/isn’t catchy
c(h=17):xNo one but employees may park here.
c(h=17):kµEx = x is an employee,  Px = x may park here
c(h=17):a(x)(Px ⊃ Ex)
c(h=17):b(x)(Ex ⊃ Px)
c(h=17):c(x)(Px ⋅ Ex)
c(h=17):d(∃x)(Px ⋅ Ex)
c(h=17):EReversed: that says every employee is allowed to park.
c(h=17):FThat says everything is both; “only” needs ⊃.
c(h=17):GThat only says some are; “only” is a universal claim.
c(h=17):g“None but F are G” is “only F are G”:  (x)(Gx ⊃ Fx).
c(h=17):LE=is an employee/isn’t an employee;P=may park here/may not park here
c(h=18):xWhoever cheats gets caught.
c(h=18):kµCx = x cheats,  Gx = x gets caught
c(h=18):a(x)(Cx ⊃ Gx)
c(h=18):b(x)(Cx ⋅ Gx)
c(h=18):c(x)(Gx ⊃ Cx)
c(h=18):d(∃x)(Cx ⋅ Gx)
c(h=18):EThat says everything is a cheater and caught; “all” takes ⊃.
c(h=18):FThat is reversed: it says whatever is caught is a cheater.
c(h=18):GThat only says some are; “whoever” covers every one.
c(h=18):g“Whoever” means “all”:  (x)(Cx ⊃ Gx).
c(h=18):LC=cheats/doesn’t cheat;G=gets caught/doesn’t get caught
c(h=19):xSome doors are unlocked.
c(h=19):kµDx = x is a door,  Lx = x is locked
c(h=19):a(∃x)(Dx ⋅ ∼Lx)
c(h=19):b∼(∃x)(Dx ⋅ Lx)
c(h=19):c(x)(Dx ⊃ ∼Lx)
c(h=19):d(∃x)(Dx ⊃ ∼Lx)
c(h=19):EThat says no door is locked at all.
c(h=19):FThat says none is locked; the sentence claims only that one isn’t.
c(h=19):GWith ∃ use ⋅, not ⊃.
c(h=19):g“Unlocked” is “not locked”:  (∃x)(Dx ⋅ ∼Lx).
c(h=19):LD=is a door/isn’t a door;L=is locked/isn’t locked
c(h=20):xAll whales are mammals.
c(h=20):kµWx = x is a whale,  Mx = x is a mammal
c(h=20):a(x)(Wx ⊃ Mx)
c(h=20):b(x)(Wx ⋅ Mx)
c(h=20):c(x)(Mx ⊃ Wx)
c(h=20):d(∃x)(Wx ⋅ Mx)
c(h=20):EThat says everything is a whale and a mammal; “all” takes ⊃.
c(h=20):FThat is reversed: it says whatever is a mammal is a whale.
c(h=20):GThat only says some are; “all” covers every one.
c(h=20):g“All F are G” is  (x)(Fx ⊃ Gx):  whatever is F is G.
c(h=20):LW=is a whale/isn’t a whale;M=is a mammal/isn’t a mammal
c(h=21):xBob is a baker but not a butcher.
c(h=21):kµb = Bob,  Kx = x is a baker,  Ux = x is a butcher
c(h=21):a(Kb ⋅ ∼Ub)
c(h=21):b(Kb ⊃ ∼Ub)
c(h=21):c∼(Kb ⋅ Ub)
c(h=21):d(Kb ⋅ Ub)
c(h=21):E“But” is an AND, not an IF-THEN.
c(h=21):FThat only says he isn’t both; the sentence says he IS a baker.
c(h=21):GThat says he is a butcher too; the sentence denies it.
c(h=21):g“But” joins two claims about Bob with ⋅:  (Kb ⋅ ∼Ub).
c(h=21):Lb=Bob;K=is a baker/isn’t a baker;U=is a butcher/isn’t a butcher
c(h=22):xNobody in the choir sings off key.
c(h=22):kµCx = x is in the choir,  Sx = x sings off key
c(h=22):a(x)(Cx ⊃ ∼Sx)
c(h=22):b∼(x)(Cx ⊃ Sx)
c(h=22):c(∃x)(Cx ⋅ ∼Sx)
c(h=22):d(x)∼(Cx ⊃ Sx)
c(h=22):EThat says NOT ALL are off key, which lets some be off key.
c(h=22):FThat says some are not off key; the sentence says none is.
c(h=22):GThat says everything is a choir member and not off key.
c(h=22):g“Nobody in C is S” is  (x)(Cx ⊃ ∼Sx).
c(h=22):LC=is in the choir/isn’t in the choir;S=sings off key/doesn’t sing off key
c(h=23):xSome mushrooms are poisonous.
c(h=23):kµMx = x is a mushroom,  Px = x is poisonous
c(h=23):a(∃x)(Mx ⋅ Px)
c(h=23):b(∃x)(Mx ⊃ Px)
c(h=23):c(x)(Mx ⊃ Px)
c(h=23):d(∃x)(Mx ⋅ ∼Px)
c(h=23):EWith ∃ use ⋅:  (∃x)(Mx ⊃ Px) is true if anything isn’t a mushroom.
c(h=23):FThat says every one is poisonous; “some” is the existential ∃.
c(h=23):GThat says some are NOT poisonous.
c(h=23):g“Some F are G” is  (∃x)(Fx ⋅ Gx):  something is both F and G.
c(h=23):LM=is a mushroom/isn’t a mushroom;P=is poisonous/isn’t poisonous
c(h=24):xOnly the brave deserve the prize.
c(h=24):kµBx = x is brave,  Dx = x deserves the prize
c(h=24):a(x)(Dx ⊃ Bx)
c(h=24):b(x)(Bx ⊃ Dx)
c(h=24):c(x)(Dx ⋅ Bx)
c(h=24):d(∃x)(Dx ⋅ Bx)
c(h=24):EReversed: that says every brave person is deserving.
c(h=24):FThat says everything is both; “only” needs ⊃.
c(h=24):GThat only says some are; “only” is a universal claim.
c(h=24):g“Only F are G” puts F after the ⊃:  (x)(Gx ⊃ Fx).
c(h=24):LB=is brave/isn’t brave;D=deserves the prize/doesn’t deserve the prize
c(h=25):xEvery clock in the house is slow.
c(h=25):kµCx = x is a clock in the house,  Sx = x is slow
c(h=25):a(x)(Cx ⊃ Sx)
c(h=25):b(x)(Cx ⋅ Sx)
c(h=25):c(x)(Sx ⊃ Cx)
c(h=25):d(∃x)(Cx ⋅ Sx)
c(h=25):EThat says everything is a clock in the house and slow; “all” takes ⊃.
c(h=25):FThat is reversed: it says whatever is slow is a clock in the house.
c(h=25):GThat only says some are; “every” covers every one.
c(h=25):g“All F are G” is  (x)(Fx ⊃ Gx):  whatever is F is G.
c(h=25):LC=is a clock in the house/isn’t a clock in the house;S=is slow/isn’t slow
c(h=26):xNot everything is for sale.
c(h=26):kµSx = x is for sale
c(h=26):a∼(x)Sx
c(h=26):b(x)∼Sx
c(h=26):c∼(∃x)Sx
c(h=26):d(∃x)Sx
c(h=26):EThat says nothing is for sale; the sentence allows some things are.
c(h=26):FThat says nothing is for sale.
c(h=26):GThat says something IS for sale.
c(h=26):g“Not everything is S” is  ∼(x)Sx, or  (∃x)∼Sx.
c(h=26):LS=is for sale/isn’t for sale
c(h=27):xNothing is in the box.
c(h=27):kµBx = x is in the box
c(h=27):a(x)∼Bx
c(h=27):b(x)Bx
c(h=27):c∼(x)Bx
c(h=27):d(∃x)∼Bx
c(h=27):EThat says everything is in the box.
c(h=27):FThat says not everything is; some things might still be in it.
c(h=27):GThat says something is not in the box.
c(h=27):g“Nothing is B” is  (x)∼Bx, or  ∼(∃x)Bx.
c(h=27):LB=is in the box/isn’t in the box
c(h=28):xNo fish can climb trees.
c(h=28):kµFx = x is a fish,  Cx = x can climb trees
c(h=28):a(x)(Fx ⊃ ∼Cx)
c(h=28):b∼(x)(Fx ⊃ Cx)
c(h=28):c(∃x)(Fx ⋅ ∼Cx)
c(h=28):d(x)∼(Fx ⊃ Cx)
c(h=28):EThat says NOT ALL are a climber, which lets some be a climber.
c(h=28):FThat says some are not a climber; the sentence says none is.
c(h=28):GThat says everything is a fish and not a climber.
c(h=28):g“No F is G” is  (x)(Fx ⊃ ∼Gx), or  ∼(∃x)(Fx ⋅ Gx).
c(h=28):LF=is a fish/isn’t a fish;C=can climb trees/can’t climb trees
c(h=29):xSome apples are both sweet and crisp.
c(h=29):kµAx = x is an apple,  Sx = x is sweet,  Cx = x is crisp
c(h=29):a(∃x)(Ax ⋅ (Sx ⋅ Cx))
c(h=29):b(∃x)(Ax ⊃ (Sx ⋅ Cx))
c(h=29):c((∃x)(Ax ⋅ Sx) ⋅ (∃x)(Ax ⋅ Cx))
c(h=29):d(x)(Ax ⊃ (Sx ⋅ Cx))
c(h=29):EWith ∃ use ⋅, not ⊃.
c(h=29):FThat lets the sweet and the crisp apples be different.
c(h=29):GThat says every apple is; “some” is ∃.
c(h=29):gOne apple has all three:  (∃x)(Ax ⋅ (Sx ⋅ Cx)).
c(h=29):LA=is an apple/isn’t an apple;S=is sweet/isn’t sweet;C=is crisp/isn’t crisp
c(h=30):xEverything is either old or new.
c(h=30):kµOx = x is old,  Nx = x is new
c(h=30):a(x)(Ox ∨ Nx)
c(h=30):b((x)Ox ∨ (x)Nx)
c(h=30):c(∃x)(Ox ∨ Nx)
c(h=30):d(x)(Ox ⋅ Nx)
c(h=30):EThat says all things are old or all are new.
c(h=30):FThat says only something is; “everything” is (x).
c(h=30):GThat says everything is both old and new.
c(h=30):gEach thing is old or new:  (x)(Ox ∨ Nx).
c(h=30):LO=is old/isn’t old;N=is new/isn’t new
j:G
*h c(h=0):xIf anyone is late, the meeting will wait.
c(h=0):kµLx = x is late,  M = the meeting will wait
c(h=0):a((∃x)Lx ⊃ M)
c(h=0):b((x)Lx ⊃ M)
c(h=0):c(∃x)(Lx ⊃ M)
c(h=0):d(x)(Lx ⋅ M)
c(h=0):EThat says IF EVERYONE is late; “anyone” here means “someone”.
c(h=0):FThat is true as soon as someone isn’t late.
c(h=0):GThat says everyone is late and the meeting waits.
c(h=0):g“If anyone is L, then M” is  ((∃x)Lx ⊃ M), or  (x)(Lx ⊃ M).
c(h=0):LL=is late/isn’t late;M=the meeting will wait/the meeting won’t wait
c(h=1):xIf everyone is late, the meeting will wait.
c(h=1):kµLx = x is late,  M = the meeting will wait
c(h=1):a((x)Lx ⊃ M)
c(h=1):b((∃x)Lx ⊃ M)
c(h=1):c(x)(Lx ⊃ M)
c(h=1):d(x)Lx
c(h=1):EThat says if ANYONE is late; the sentence needs all.
c(h=1):FThat says if anyone is late; (x) must cover only “Lx”.
c(h=1):GThat drops the meeting; the sentence is an if-then.
c(h=1):g“If everyone is L, then M” puts (x) on Lx alone:  ((x)Lx ⊃ M).
c(h=1):LL=is late/isn’t late;M=the meeting will wait/the meeting won’t wait
c(h=2):xAny cat that is hungry is noisy.
c(h=2):kµCx = x is a cat,  Hx = x is hungry,  Nx = x is noisy
c(h=2):a(x)((Cx ⋅ Hx) ⊃ Nx)
c(h=2):b(x)((Cx ⋅ Hx) ⋅ Nx)
c(h=2):c(∃x)((Cx ⋅ Hx) ⋅ Nx)
c(h=2):d(x)(Cx ⊃ (Hx ⋅ Nx))
c(h=2):EThat says everything is a hungry, noisy cat.
c(h=2):F“Any” here is “all”, not “some”.
c(h=2):GThat says every cat is hungry and noisy.
c(h=2):g“Any F that is G is H” is  (x)((Fx ⋅ Gx) ⊃ Hx).
c(h=2):LC=is a cat/isn’t a cat;H=is hungry/isn’t hungry;N=is noisy/isn’t noisy
c(h=3):xAll dogs and cats are pets.
c(h=3):kµDx = x is a dog,  Cx = x is a cat,  Px = x is a pet
c(h=3):a(x)((Dx ∨ Cx) ⊃ Px)
c(h=3):b(x)((Dx ⋅ Cx) ⊃ Px)
c(h=3):c(x)(Px ⊃ (Dx ∨ Cx))
c(h=3):d(x)((Dx ∨ Cx) ⋅ Px)
c(h=3):EThat covers only what is a dog AND a cat, which is nothing.
c(h=3):FReversed: that says every pet is a dog or a cat.
c(h=3):GThat says everything is a dog or cat and a pet.
c(h=3):gEach dog and each cat is a pet:  (x)((Dx ∨ Cx) ⊃ Px).
c(h=3):LD=is a dog/isn’t a dog;C=is a cat/isn’t a cat;P=is a pet/isn’t a pet
c(h=4):xOnly students who paid can vote.
c(h=4):kµSx = x is a student,  Px = x paid,  Cx = x can vote
c(h=4):a(x)(Cx ⊃ (Sx ⋅ Px))
c(h=4):b(x)((Sx ⋅ Px) ⊃ Cx)
c(h=4):c(x)(Sx ⊃ (Px ⊃ Cx))
c(h=4):d(x)(Cx ⋅ (Sx ⋅ Px))
c(h=4):EReversed: “only” puts the students who paid after the ⊃.
c(h=4):FThat says paying lets a student vote; “only” says the reverse.
c(h=4):GThat says everything votes and paid.
c(h=4):g“Only F are G” is  (x)(Gx ⊃ Fx); here F is “student who paid”.
c(h=4):LS=is a student/isn’t a student;P=paid/didn’t pay;C=can vote/can’t vote
c(h=5):xNot all who wander are lost.
c(h=5):kµWx = x wanders,  Lx = x is lost
c(h=5):a∼(x)(Wx ⊃ Lx)
c(h=5):b(x)(Wx ⊃ ∼Lx)
c(h=5):c(x)∼(Wx ⊃ Lx)
c(h=5):d∼(∃x)(Wx ⋅ Lx)
c(h=5):EThat says no wanderer is lost; “not all” says at least one isn’t.
c(h=5):FThe ∼ must stand before the quantifier, not inside it.
c(h=5):GThat says none is lost; “not all” denies only “all”.
c(h=5):g“Not all F are G” is  ∼(x)(Fx ⊃ Gx), or  (∃x)(Fx ⋅ ∼Gx).
c(h=5):LW=wanders/doesn’t wander;L=is lost/isn’t lost
c(h=6):xSome red apples are sour.
c(h=6):kµRx = x is red,  Ax = x is an apple,  Sx = x is sour
c(h=6):a(∃x)((Rx ⋅ Ax) ⋅ Sx)
c(h=6):b(∃x)((Rx ⋅ Ax) ⊃ Sx)
c(h=6):c(x)((Rx ⋅ Ax) ⊃ Sx)
c(h=6):d(∃x)(Rx ⋅ (Ax ⊃ Sx))
c(h=6):EWith ∃ use ⋅, not ⊃.
c(h=6):FThat says all red apples are sour.
c(h=6):GThat says something red is sour if an apple; use ⋅ only.
c(h=6):gOne thing is red, an apple and sour:  (∃x)((Rx ⋅ Ax) ⋅ Sx).
c(h=6):LR=is red/isn’t red;A=is an apple/isn’t an apple;S=is sour/isn’t sour
c(h=7):xEveryone who plays chess or go enjoys puzzles.
c(h=7):kµCx = x plays chess,  Gx = x plays go,  Ex = x enjoys puzzles
c(h=7):a(x)((Cx ∨ Gx) ⊃ Ex)
c(h=7):b(x)((Cx ⋅ Gx) ⊃ Ex)
c(h=7):c((x)(Cx ∨ Gx) ⊃ (x)Ex)
c(h=7):d(x)(Ex ⊃ (Cx ∨ Gx))
c(h=7):EThat covers only those who play both games.
c(h=7):FThe (x) must cover the whole if-then.
c(h=7):GReversed: that says every puzzle fan plays chess or go.
c(h=7):g“Everyone who is F or G is H” is  (x)((Fx ∨ Gx) ⊃ Hx).
c(h=7):LC=plays chess/doesn’t play chess;G=plays go/doesn’t play go;E=enjoys puzzles/doesn’t enjoy puzzles
c(h=8):xIf there are ghosts, then some houses are haunted.
c(h=8):kµGx = x is a ghost,  Hx = x is a house,  Ax = x is haunted
c(h=8):a((∃x)Gx ⊃ (∃x)(Hx ⋅ Ax))
c(h=8):b(∃x)(Gx ⊃ (Hx ⋅ Ax))
c(h=8):c((x)Gx ⊃ (∃x)(Hx ⋅ Ax))
c(h=8):d((∃x)Gx ⋅ (∃x)(Hx ⋅ Ax))
c(h=8):EThat is one thing that is a haunted house if a ghost.
c(h=8):FThat says if EVERYTHING is a ghost.
c(h=8):GThat asserts ghosts exist; the sentence says only “if”.
c(h=8):gEach part gets its own quantifier:  ((∃x)Gx ⊃ (∃x)(Hx ⋅ Ax)).
c(h=8):LG=is a ghost/isn’t a ghost;H=is a house/isn’t a house;A=is haunted/isn’t haunted
c(h=9):xEvery dish is either spicy or sweet.
c(h=9):kµDx = x is a dish,  Sx = x is spicy,  Wx = x is sweet
c(h=9):a(x)(Dx ⊃ (Sx ∨ Wx))
c(h=9):b((x)(Dx ⊃ Sx) ∨ (x)(Dx ⊃ Wx))
c(h=9):c(x)((Dx ⋅ Sx) ∨ Wx)
c(h=9):d(x)(Dx ⋅ (Sx ∨ Wx))
c(h=9):EThat says all dishes are spicy or all are sweet.
c(h=9):FThat makes everything sweet that isn’t a spicy dish.
c(h=9):GThat says everything is a dish.
c(h=9):gEach dish is spicy or sweet:  (x)(Dx ⊃ (Sx ∨ Wx)).
c(h=9):LD=is a dish/isn’t a dish;S=is spicy/isn’t spicy;W=is sweet/isn’t sweet
c(h=10):xAll and only citizens may vote.
c(h=10):kµCx = x is a citizen,  Mx = x may vote
c(h=10):a(x)(Cx ≡ Mx)
c(h=10):b(x)(Cx ⊃ Mx)
c(h=10):c(x)(Mx ⊃ Cx)
c(h=10):d((x)Cx ≡ (x)Mx)
c(h=10):EThat is only “all citizens may vote”; “only” is missing.
c(h=10):FThat is only “only citizens may vote”; “all” is missing.
c(h=10):GThe (x) must cover the ≡ for each person.
c(h=10):g“All and only F are G” is  (x)(Fx ≡ Gx).
c(h=10):LC=is a citizen/isn’t a citizen;M=may vote/may not vote
c(h=11):xIf nothing is certain, then not everything is known.
c(h=11):kµCx = x is certain,  Kx = x is known
c(h=11):a((x)∼Cx ⊃ ∼(x)Kx)
c(h=11):b((x)∼Cx ⊃ (x)∼Kx)
c(h=11):c(∼(x)Cx ⊃ ∼(x)Kx)
c(h=11):d(x)(∼Cx ⊃ ∼Kx)
c(h=11):EThat says then NOTHING is known.
c(h=11):F“Nothing is certain” is (x)∼Cx, not ∼(x)Cx.
c(h=11):GThat says each uncertain thing is unknown.
c(h=11):gTwo quantified parts:  ((x)∼Cx ⊃ ∼(x)Kx).
c(h=11):LC=is certain/isn’t certain;K=is known/isn’t known
c(h=12):xNone of the players who trained were injured.
c(h=12):kµPx = x is a player,  Tx = x trained,  Ix = x was injured
c(h=12):a(x)((Px ⋅ Tx) ⊃ ∼Ix)
c(h=12):b(x)((Px ⋅ ∼Tx) ⊃ ∼Ix)
c(h=12):c∼(x)((Px ⋅ Tx) ⊃ Ix)
c(h=12):d(x)(Px ⊃ (Tx ⋅ ∼Ix))
c(h=12):EThat is about players who did NOT train.
c(h=12):FThat says not all were injured; “none” says not one was.
c(h=12):GThat says every player trained.
c(h=12):gNo player who trained was injured:  (x)((Px ⋅ Tx) ⊃ ∼Ix).
c(h=12):LP=is a player/isn’t a player;T=trained/didn’t train;I=was injured/wasn’t injured
c(h=13):xIf Ann passes, everyone passes.
c(h=13):kµa = Ann,  Px = x passes
c(h=13):a(Pa ⊃ (x)Px)
c(h=13):b((x)Px ⊃ Pa)
c(h=13):c(x)(Px ⊃ Pa)
c(h=13):d(Pa ⋅ (x)Px)
c(h=13):EReversed: that says if everyone passes, Ann does.
c(h=13):FThat says if anyone passes, Ann does.
c(h=13):GThat asserts that Ann passes; the sentence says only “if”.
c(h=13):gThe (x) goes on the second part only:  (Pa ⊃ (x)Px).
c(h=13):La=Ann;P=passes/doesn’t pass
c(h=14):xOnly those who are invited and sober may enter.
c(h=14):kµIx = x is invited,  Sx = x is sober,  Ex = x may enter
c(h=14):a(x)(Ex ⊃ (Ix ⋅ Sx))
c(h=14):b(x)((Ix ⋅ Sx) ⊃ Ex)
c(h=14):c(x)(Ex ⊃ (Ix ∨ Sx))
c(h=14):d(x)((Ex ⊃ Ix) ∨ Sx)
c(h=14):EReversed: “only” puts the invited and sober after the ⊃.
c(h=14):FThat lets in anyone invited OR sober.
c(h=14):GThe grouping is off: Ex must imply both.
c(h=14):g“Only F may G” is  (x)(Gx ⊃ Fx).
c(h=14):LI=is invited/isn’t invited;S=is sober/isn’t sober;E=may enter/may not enter
c(h=15):xNobody is both rich and happy.
c(h=15):kµRx = x is rich,  Hx = x is happy
c(h=15):a(x)∼(Rx ⋅ Hx)
c(h=15):b(x)(∼Rx ⋅ ∼Hx)
c(h=15):c∼(x)(Rx ⋅ Hx)
c(h=15):d(x)(∼Rx ∨ Hx)
c(h=15):EThat says everyone is poor and unhappy.
c(h=15):FThat says not everyone is both; some still might be.
c(h=15):GThat says every rich person is happy.
c(h=15):g“Nobody is both R and H” is  (x)∼(Rx ⋅ Hx).
c(h=15):LR=is rich/isn’t rich;H=is happy/isn’t happy
c(h=16):xSome students are neither lazy nor dull.
c(h=16):kµSx = x is a student,  Lx = x is lazy,  Dx = x is dull
c(h=16):a(∃x)(Sx ⋅ ∼(Lx ∨ Dx))
c(h=16):b(∃x)(Sx ⋅ ∼(Lx ⋅ Dx))
c(h=16):c(∃x)(Sx ⋅ (∼Lx ∨ ∼Dx))
c(h=16):d(x)(Sx ⊃ ∼(Lx ∨ Dx))
c(h=16):EThat says not both; “neither” denies each.
c(h=16):FThat says not both; “neither” denies each.
c(h=16):GThat says every student is; “some” is ∃.
c(h=16):g“Neither lazy nor dull” is  ∼(Lx ∨ Dx):  (∃x)(Sx ⋅ ∼(Lx ∨ Dx)).
c(h=16):LS=is a student/isn’t a student;L=is lazy/isn’t lazy;D=is dull/isn’t dull
c(h=17):xEither everything is mental or everything is physical.
c(h=17):kµMx = x is mental,  Px = x is physical
c(h=17):a((x)Mx ∨ (x)Px)
c(h=17):b(x)(Mx ∨ Px)
c(h=17):c(∃x)(Mx ∨ Px)
c(h=17):d((x)Mx ⋅ (x)Px)
c(h=17):EThat says each thing is one or the other, not all the same.
c(h=17):FThat is about one thing only.
c(h=17):GThat says both; “either ... or” is ∨.
c(h=17):gTwo universal parts joined by ∨:  ((x)Mx ∨ (x)Px).
c(h=17):LM=is mental/isn’t mental;P=is physical/isn’t physical
c(h=18):xThere are tall players and there are short players.
c(h=18):kµPx = x is a player,  Tx = x is tall,  Sx = x is short
c(h=18):a((∃x)(Px ⋅ Tx) ⋅ (∃x)(Px ⋅ Sx))
c(h=18):b(∃x)((Px ⋅ Tx) ⋅ Sx)
c(h=18):c((x)(Px ⊃ Tx) ⋅ (x)(Px ⊃ Sx))
c(h=18):d(∃x)(Px ⋅ (Tx ∨ Sx))
c(h=18):EThat puts one player both tall and short.
c(h=18):FThat says all players are tall and all are short.
c(h=18):GThat only needs one player who is tall or short.
c(h=18):gTwo separate existentials:  ((∃x)(Px ⋅ Tx) ⋅ (∃x)(Px ⋅ Sx)).
c(h=18):LP=is a player/isn’t a player;T=is tall/isn’t tall;S=is short/isn’t short
c(h=19):xNot a single ticket was sold.
c(h=19):kµTx = x is a ticket,  Sx = x was sold
c(h=19):a(x)(Tx ⊃ ∼Sx)
c(h=19):b∼(x)(Tx ⊃ Sx)
c(h=19):c(∃x)(Tx ⋅ ∼Sx)
c(h=19):d∼(∃x)(Tx ⊃ Sx)
c(h=19):EThat says not all were sold; some might have been.
c(h=19):FThat says one ticket wasn’t sold.
c(h=19):GWith ∃ use ⋅, not ⊃.
c(h=19):g“Not a single F is G” is “no F is G”:  (x)(Fx ⊃ ∼Gx).
c(h=19):LT=is a ticket/isn’t a ticket;S=was sold/wasn’t sold
c(h=20):xAmong the guests, only the musicians stayed late.
c(h=20):kµGx = x is a guest,  Mx = x is a musician,  Sx = x stayed late
c(h=20):a(x)((Gx ⋅ Sx) ⊃ Mx)
c(h=20):b(x)((Gx ⋅ Mx) ⊃ Sx)
c(h=20):c(x)(Sx ⊃ Mx)
c(h=20):d(∃x)((Gx ⋅ Mx) ⋅ Sx)
c(h=20):EReversed: that says every musician guest stayed late.
c(h=20):FThat leaves out “among the guests”.
c(h=20):GThat only says some musician stayed.
c(h=20):gOf the guests, whoever stayed is a musician:  (x)((Gx ⋅ Sx) ⊃ Mx).
c(h=20):LG=is a guest/isn’t a guest;M=is a musician/isn’t a musician;S=stayed late/didn’t stay late
c(h=21):xIf all the lights are off, nobody is home.
c(h=21):kµLx = x is a light,  Fx = x is off,  Hx = x is home
c(h=21):a((x)(Lx ⊃ Fx) ⊃ (x)∼Hx)
c(h=21):b((x)(Lx ⊃ Fx) ⊃ ∼(x)Hx)
c(h=21):c(x)((Lx ⊃ Fx) ⊃ ∼Hx)
c(h=21):d((x)(Lx ⋅ Fx) ⊃ (x)∼Hx)
c(h=21):EThat says then not everyone is home.
c(h=21):FThe two parts need their own quantifiers.
c(h=21):G“All the lights are off” needs ⊃, not ⋅.
c(h=21):g((x)(Lx ⊃ Fx) ⊃ (x)∼Hx):  an if-then of two quantified parts.
c(h=21):LL=is a light/isn’t a light;F=is off/isn’t off;H=is home/isn’t home
c(h=22):xEvery lawyer who lies is disbarred.
c(h=22):kµLx = x is a lawyer,  Ix = x lies,  Dx = x is disbarred
c(h=22):a(x)((Lx ⋅ Ix) ⊃ Dx)
c(h=22):b(x)(Lx ⊃ (Ix ⋅ Dx))
c(h=22):c(x)((Lx ∨ Ix) ⊃ Dx)
c(h=22):d(x)(Dx ⊃ (Lx ⋅ Ix))
c(h=22):EThat says every lawyer lies and is disbarred.
c(h=22):FThat disbars every liar, lawyer or not.
c(h=22):GReversed: that says only lying lawyers are disbarred.
c(h=22):g“Every F that is G is H” is  (x)((Fx ⋅ Gx) ⊃ Hx).
c(h=22):LL=is a lawyer/isn’t a lawyer;I=lies/doesn’t lie;D=is disbarred/isn’t disbarred
c(h=23):xIf any student can solve it, every student can.
c(h=23):kµSx = x is a student,  Cx = x can solve it
c(h=23):a((∃x)(Sx ⋅ Cx) ⊃ (x)(Sx ⊃ Cx))
c(h=23):b((x)(Sx ⊃ Cx) ⊃ (∃x)(Sx ⋅ Cx))
c(h=23):c(x)((Sx ⋅ Cx) ⊃ (Sx ⊃ Cx))
c(h=23):d((x)(Sx ⋅ Cx) ⊃ (x)(Sx ⊃ Cx))
c(h=23):EReversed: the “if” part is “any student can”.
c(h=23):FThat is true of everything; the parts need own quantifiers.
c(h=23):G“If any ... can” here is “if some ... can”.
c(h=23):g“If any F is G, every F is G”:  ((∃x)(Fx ⋅ Gx) ⊃ (x)(Fx ⊃ Gx)).
c(h=23):LS=is a student/isn’t a student;C=can solve it/can’t solve it
c(h=24):xNot one of the answers is both short and correct.
c(h=24):kµAx = x is an answer,  Sx = x is short,  Cx = x is correct
c(h=24):a(x)(Ax ⊃ ∼(Sx ⋅ Cx))
c(h=24):b(x)(Ax ⊃ (∼Sx ⋅ ∼Cx))
c(h=24):c∼(x)(Ax ⊃ (Sx ⋅ Cx))
c(h=24):d(∃x)(Ax ⋅ ∼(Sx ⋅ Cx))
c(h=24):EThat says every answer is long AND wrong.
c(h=24):FThat says not all are both; one might still be.
c(h=24):GThat only says one answer isn’t both.
c(h=24):gNo answer is both:  (x)(Ax ⊃ ∼(Sx ⋅ Cx)).
c(h=24):LA=is an answer/isn’t an answer;S=is short/isn’t short;C=is correct/isn’t correct
c(h=25):xSome games are fun, and some are not.
c(h=25):kµGx = x is a game,  Fx = x is fun
c(h=25):a((∃x)(Gx ⋅ Fx) ⋅ (∃x)(Gx ⋅ ∼Fx))
c(h=25):b(∃x)((Gx ⋅ Fx) ⋅ ∼Fx)
c(h=25):c(∃x)(Gx ⋅ (Fx ∨ ∼Fx))
c(h=25):d((∃x)(Gx ⋅ Fx) ⋅ ∼(∃x)(Gx ⋅ Fx))
c(h=25):EThat puts one game both fun and not fun.
c(h=25):FThat only says there is a game.
c(h=25):GThat contradicts itself.
c(h=25):gTwo existentials:  ((∃x)(Gx ⋅ Fx) ⋅ (∃x)(Gx ⋅ ∼Fx)).
c(h=25):LG=is a game/isn’t a game;F=is fun/isn’t fun
c(h=26):xOnly cats and dogs are allowed.
c(h=26):kµCx = x is a cat,  Dx = x is a dog,  Ax = x is allowed
c(h=26):a(x)(Ax ⊃ (Cx ∨ Dx))
c(h=26):b(x)(Ax ⊃ (Cx ⋅ Dx))
c(h=26):c(x)((Cx ∨ Dx) ⊃ Ax)
c(h=26):d((x)(Ax ⊃ Cx) ∨ (x)(Ax ⊃ Dx))
c(h=26):ENothing is a cat AND a dog; each allowed one is a cat OR dog.
c(h=26):FReversed: that says all cats and dogs are allowed.
c(h=26):GThat says only cats, or only dogs.
c(h=26):g“Only F and G are H”:  whatever is H is F or G,  (x)(Hx ⊃ (Fx ∨ Gx)).
c(h=26):LC=is a cat/isn’t a cat;D=is a dog/isn’t a dog;A=is allowed/isn’t allowed
c(h=27):xNothing is both a square and a circle.
c(h=27):kµSx = x is a square,  Cx = x is a circle
c(h=27):a(x)∼(Sx ⋅ Cx)
c(h=27):b∼(x)(Sx ⋅ Cx)
c(h=27):c(x)(∼Sx ⋅ ∼Cx)
c(h=27):d(∃x)∼(Sx ⋅ Cx)
c(h=27):EThat says not everything is both.
c(h=27):FThat says nothing is a square at all.
c(h=27):GThat says only of one thing that it isn’t both.
c(h=27):g(x)∼(Sx ⋅ Cx):  of each thing, not both.
c(h=27):LS=is a square/isn’t a square;C=is a circle/isn’t a circle
c(h=28):xIf anything is broken, Max fixes it.
c(h=28):kµm = Max,  Bx = x is broken,  Fxy = x fixes y
c(h=28):a(x)(Bx ⊃ Fmx)
c(h=28):b(∃x)(Bx ⊃ Fmx)
c(h=28):c(x)(Fmx ⊃ Bx)
c(h=28):d(x)(Bx ⋅ Fmx)
c(h=28):EThat is true as soon as one thing isn’t broken.
c(h=28):FReversed: that says whatever Max fixes is broken.
c(h=28):GThat says everything is broken.
c(h=28):g“It” points back to each broken thing:  (x)(Bx ⊃ Fmx).
c(h=28):Lm=Max;B=is broken/isn’t broken;F=fixes/doesn’t fix
c(h=29):xWhatever is cheap or free sells fast.
c(h=29):kµCx = x is cheap,  Fx = x is free,  Sx = x sells fast
c(h=29):a(x)((Cx ∨ Fx) ⊃ Sx)
c(h=29):b(x)((Cx ⋅ Fx) ⊃ Sx)
c(h=29):c(x)(Sx ⊃ (Cx ∨ Fx))
c(h=29):d((x)(Cx ∨ Fx) ⊃ (x)Sx)
c(h=29):EThat covers only what is both cheap and free.
c(h=29):FReversed: that says whatever sells fast is cheap or free.
c(h=29):GThe (x) must cover the whole if-then.
c(h=29):g(x)((Cx ∨ Fx) ⊃ Sx):  each cheap or free thing sells fast.
c(h=29):LC=is cheap/isn’t cheap;F=is free/isn’t free;S=sells fast/doesn’t sell fast
j:G
*i c(h=0):xLou is Dr. Wu.
c(h=0):kµl = Lou,  w = Dr. Wu
c(h=0):al=w
c(h=0):b∼l=w
c(h=0):c(∃x)x=w
c(h=0):d(x)x=l
c(h=0):EThat says Lou is NOT Dr. Wu.
c(h=0):FThat only says something is Dr. Wu.
c(h=0):GThat says everything is Lou.
c(h=0):g“l is w”, two names for one person:  l=w.
c(h=0):Ll=Lou;w=Dr. Wu
c(h=1):xLou is not Dr. Wu.
c(h=1):kµl = Lou,  w = Dr. Wu
c(h=1):a∼l=w
c(h=1):bl=w
c(h=1):c(x)∼x=w
c(h=1):d∼(∃x)x=l
c(h=1):EThat says they ARE the same person.
c(h=1):FThat says nothing is Dr. Wu, not even Dr. Wu.
c(h=1):GThat says nothing is Lou.
c(h=1):gTwo different people:  ∼l=w.
c(h=1):Ll=Lou;w=Dr. Wu
c(h=2):xSomeone other than Ann came.
c(h=2):kµa = Ann,  Cx = x came
c(h=2):a(∃x)(Cx ⋅ ∼x=a)
c(h=2):b(∃x)(Cx ⋅ x=a)
c(h=2):c(∃x)(Cx ⊃ ∼x=a)
c(h=2):d(Ca ⋅ (∃x)Cx)
c(h=2):EThat says Ann came; “other than” needs ∼x=a.
c(h=2):FWith ∃ use ⋅, not ⊃.
c(h=2):GThat says Ann came and someone came (maybe only Ann).
c(h=2):g“Someone other than a is C” is  (∃x)(Cx ⋅ ∼x=a).
c(h=2):La=Ann;C=came/didn’t come
c(h=3):xAnn is the only one who came.
c(h=3):kµa = Ann,  Cx = x came
c(h=3):a(Ca ⋅ (x)(Cx ⊃ x=a))
c(h=3):b(x)(Cx ⊃ x=a)
c(h=3):c(Ca ⋅ (x)(x=a ⊃ Cx))
c(h=3):d(Ca ⋅ (∃x)(Cx ⋅ ∼x=a))
c(h=3):EThat says at most Ann came; “Ann is the only one” says she came.
c(h=3):FReversed: it says whoever is Ann came, which adds nothing.
c(h=3):GThat says someone besides Ann came too.
c(h=3):gAnn came, and whoever came is Ann:  (Ca ⋅ (x)(Cx ⊃ x=a)).
c(h=3):La=Ann;C=came/didn’t come
c(h=4):xEveryone except Ann came.
c(h=4):kµa = Ann,  Cx = x came
c(h=4):a((x)(∼x=a ⊃ Cx) ⋅ ∼Ca)
c(h=4):b(x)(∼x=a ⊃ Cx)
c(h=4):c((x)Cx ⋅ ∼Ca)
c(h=4):d(∃x)(Cx ⋅ ∼x=a)
c(h=4):EThat leaves open whether Ann came; “except” says she didn’t.
c(h=4):FThat contradicts itself: if everyone came, so did Ann.
c(h=4):GThat says only that someone other than Ann came.
c(h=4):gAll others came, Ann did not:  ((x)(∼x=a ⊃ Cx) ⋅ ∼Ca).
c(h=4):La=Ann;C=came/didn’t come
c(h=5):xThere are at least two cats.
c(h=5):kµCx = x is a cat
c(h=5):a(∃x)(∃y)((Cx ⋅ Cy) ⋅ ∼x=y)
c(h=5):b(∃x)(∃y)(Cx ⋅ Cy)
c(h=5):c(∃x)(∃y)((Cx ⋅ Cy) ⋅ x=y)
c(h=5):d(x)(y)((Cx ⋅ Cy) ⊃ ∼x=y)
c(h=5):EWithout ∼x=y, x and y may be the same cat.
c(h=5):Fx=y makes them one cat.
c(h=5):GThat says no cat is itself; “at least two” is ∃∃.
c(h=5):gTwo cats that are different:  (∃x)(∃y)((Cx ⋅ Cy) ⋅ ∼x=y).
c(h=5):LC=is a cat/isn’t a cat
c(h=6):xThere is at most one king.
c(h=6):kµKx = x is a king
c(h=6):a(x)(y)((Kx ⋅ Ky) ⊃ x=y)
c(h=6):b(∃x)(Kx ⋅ (y)(Ky ⊃ y=x))
c(h=6):c(x)(y)((Kx ⋅ Ky) ⊃ ∼x=y)
c(h=6):d(∃x)(∃y)((Kx ⋅ Ky) ⋅ ∼x=y)
c(h=6):EThat says there is exactly one; “at most” allows none.
c(h=6):FThat says no king is itself, so there is none.
c(h=6):GThat says there are at least two.
c(h=6):gAny two kings are one:  (x)(y)((Kx ⋅ Ky) ⊃ x=y).
c(h=6):LK=is a king/isn’t a king
c(h=7):xThere is exactly one king.
c(h=7):kµKx = x is a king
c(h=7):a(∃x)(Kx ⋅ (y)(Ky ⊃ y=x))
c(h=7):b(∃x)Kx
c(h=7):c(x)(y)((Kx ⋅ Ky) ⊃ x=y)
c(h=7):d(∃x)(Kx ⋅ (y)(Ky ⊃ ∼y=x))
c(h=7):EThat says at least one; “exactly” also says no more.
c(h=7):FThat says at most one; it allows none.
c(h=7):GThat says the king is not himself.
c(h=7):gOne king, and every king is he:  (∃x)(Kx ⋅ (y)(Ky ⊃ y=x)).
c(h=7):LK=is a king/isn’t a king
c(h=8):xBea is taller than every other student.
c(h=8):kµb = Bea,  Sx = x is a student,  Txy = x is taller than y
c(h=8):a(x)((Sx ⋅ ∼x=b) ⊃ Tbx)
c(h=8):b(x)(Sx ⊃ Tbx)
c(h=8):c(x)((Sx ⋅ ∼x=b) ⊃ Txb)
c(h=8):d(∃x)((Sx ⋅ ∼x=b) ⋅ Tbx)
c(h=8):EThat makes Bea taller than herself; add “other”,  ∼x=b.
c(h=8):FReversed: that says every other student is taller than Bea.
c(h=8):GThat says only that she is taller than some student.
c(h=8):g“Every other” excludes Bea:  (x)((Sx ⋅ ∼x=b) ⊃ Tbx).
c(h=8):Lb=Bea;S=is a student/isn’t a student;T=is taller than/isn’t taller than
c(h=9):xDan is the only one who knows the code.
c(h=9):kµd = Dan,  Kx = x knows the code
c(h=9):a(Kd ⋅ (x)(∼x=d ⊃ ∼Kx))
c(h=9):b(Kd ⋅ (∃x)(Kx ⋅ ∼x=d))
c(h=9):c(x)(Kx ⊃ x=d)
c(h=9):d(Kd ⋅ (x)Kx)
c(h=9):EThat says someone else knows it too.
c(h=9):FThat leaves out that Dan knows it.
c(h=9):GThat says everyone knows it.
c(h=9):gDan knows it and nobody else does:  (Kd ⋅ (x)(Kx ⊃ x=d)).
c(h=9):Ld=Dan;K=knows the code/doesn’t know the code
c(h=10):xEvery guest except Eve left.
c(h=10):kµe = Eve,  Gx = x is a guest,  Lx = x left
c(h=10):a((x)((Gx ⋅ ∼x=e) ⊃ Lx) ⋅ ∼Le)
c(h=10):b(x)((Gx ⋅ ∼x=e) ⊃ Lx)
c(h=10):c(x)((Gx ⋅ Lx) ⊃ ∼x=e)
c(h=10):d((x)(Gx ⊃ Lx) ⋅ ∼Le)
c(h=10):EThat leaves open whether Eve left; “except” says she stayed.
c(h=10):FThat says no leaving guest is Eve, not that the others left.
c(h=10):GIf every guest left, Eve did too (if she is a guest).
c(h=10):gThe other guests left, Eve did not:  ((x)((Gx ⋅ ∼x=e) ⊃ Lx) ⋅ ∼Le).
c(h=10):Le=Eve;G=is a guest/isn’t a guest;L=left/didn’t leave
c(h=11):xAt least two people called.
c(h=11):kµPx = x is a person,  Cx = x called
c(h=11):a(∃x)(∃y)(((Px ⋅ Cx) ⋅ (Py ⋅ Cy)) ⋅ ∼x=y)
c(h=11):b(∃x)(∃y)((Px ⋅ Cx) ⋅ (Py ⋅ Cy))
c(h=11):c((∃x)(Px ⋅ Cx) ⋅ (∃y)(Py ⋅ Cy))
c(h=11):d(x)(y)(((Px ⋅ Cx) ⋅ (Py ⋅ Cy)) ⊃ ∼x=y)
c(h=11):EWithout ∼x=y the two callers may be one.
c(h=11):FThat is one caller said twice; it needs ∼x=y.
c(h=11):G“At least two” is ∃∃, not (x)(y).
c(h=11):gTwo different callers:  (∃x)(∃y)(((Px ⋅ Cx) ⋅ (Py ⋅ Cy)) ⋅ ∼x=y).
c(h=11):LP=is a person/isn’t a person;C=called/didn’t call
c(h=12):xFay loves someone else.
c(h=12):kµf = Fay,  Lxy = x loves y
c(h=12):a(∃x)(Lfx ⋅ ∼x=f)
c(h=12):b(∃x)Lfx
c(h=12):c(∃x)(Lxf ⋅ ∼x=f)
c(h=12):d(x)(∼x=f ⊃ Lfx)
c(h=12):EThat allows that Fay loves only herself.
c(h=12):FReversed: that says someone else loves Fay.
c(h=12):GThat says she loves everyone else.
c(h=12):g“Someone else” is  ∼x=f:  (∃x)(Lfx ⋅ ∼x=f).
c(h=12):Lf=Fay;L=loves/doesn’t love
c(h=13):xFay loves nobody but herself.
c(h=13):kµf = Fay,  Lxy = x loves y
c(h=13):a(x)(Lfx ⊃ x=f)
c(h=13):b(x)(x=f ⊃ Lfx)
c(h=13):c(x)(Lxf ⊃ x=f)
c(h=13):d(Lff ⋅ (∃x)Lfx)
c(h=13):EReversed: that only says she loves herself.
c(h=13):FReversed letters: that says nobody else loves Fay.
c(h=13):GThat leaves room for loving others.
c(h=13):gWhoever Fay loves is Fay:  (x)(Lfx ⊃ x=f).
c(h=13):Lf=Fay;L=loves/doesn’t love
c(h=14):xGus is the oldest member.
c(h=14):kµg = Gus,  Mx = x is a member,  Oxy = x is older than y
c(h=14):a(Mg ⋅ (x)((Mx ⋅ ∼x=g) ⊃ Ogx))
c(h=14):b(x)((Mx ⋅ ∼x=g) ⊃ Ogx)
c(h=14):c(Mg ⋅ (x)(Mx ⊃ Ogx))
c(h=14):d(Mg ⋅ (x)((Mx ⋅ ∼x=g) ⊃ Oxg))
c(h=14):EThat leaves out that Gus is a member.
c(h=14):FThat makes Gus older than himself.
c(h=14):GReversed: that makes Gus the youngest.
c(h=14):gA member older than every other member:  (Mg ⋅ (x)((Mx ⋅ ∼x=g) ⊃ Ogx)).
c(h=14):Lg=Gus;M=is a member/isn’t a member;O=is older than/isn’t older than
c(h=15):xNobody but Hal trusts Ida.
c(h=15):kµh = Hal,  i = Ida,  Txy = x trusts y
c(h=15):a(x)(Txi ⊃ x=h)
c(h=15):b(x)(Thx ⊃ x=i)
c(h=15):c(x)(x=h ⊃ Txi)
c(h=15):d(∃x)(Txi ⋅ ∼x=h)
c(h=15):EReversed: that says Hal trusts nobody but Ida.
c(h=15):FThat only says Hal trusts Ida.
c(h=15):GThat says someone other than Hal does trust her.
c(h=15):gWhoever trusts Ida is Hal:  (x)(Txi ⊃ x=h).
c(h=15):Lh=Hal;i=Ida;T=trusts/doesn’t trust
c(h=16):xAt most one of the guests is a spy.
c(h=16):kµGx = x is a guest,  Sx = x is a spy
c(h=16):a(x)(y)(((Gx ⋅ Sx) ⋅ (Gy ⋅ Sy)) ⊃ x=y)
c(h=16):b(∃x)((Gx ⋅ Sx) ⋅ (y)((Gy ⋅ Sy) ⊃ y=x))
c(h=16):c(x)(y)(((Gx ⋅ Sx) ⋅ (Gy ⋅ Sy)) ⊃ ∼x=y)
c(h=16):d(∃x)(∃y)(((Gx ⋅ Sx) ⋅ (Gy ⋅ Sy)) ⋅ ∼x=y)
c(h=16):EThat says exactly one; “at most” allows none.
c(h=16):FThat says no spy is himself, so there is none.
c(h=16):GThat says at least two guests are spies.
c(h=16):gAny two guests who are spies are one:  x=y.
c(h=16):LG=is a guest/isn’t a guest;S=is a spy/isn’t a spy
c(h=17):xEveryone admires someone other than himself.
c(h=17):kµAxy = x admires y
c(h=17):a(x)(∃y)(Axy ⋅ ∼y=x)
c(h=17):b(x)(∃y)Axy
c(h=17):c(∃y)(x)(Axy ⋅ ∼y=x)
c(h=17):d(x)(y)(∼y=x ⊃ Axy)
c(h=17):EThat lets each admire only himself.
c(h=17):FQuantifier order: that is one person admired by all.
c(h=17):GThat says each admires everyone else.
c(h=17):gFor each x, some y that isn’t x:  (x)(∃y)(Axy ⋅ ∼y=x).
c(h=17):LA=admires/doesn’t admire
c(h=18):xJo and Kim are different dancers.
c(h=18):kµj = Jo,  k = Kim,  Dx = x is a dancer
c(h=18):a((Dj ⋅ Dk) ⋅ ∼j=k)
c(h=18):b(Dj ⋅ Dk)
c(h=18):c((Dj ⋅ Dk) ⋅ j=k)
c(h=18):d(∃x)(∃y)((Dx ⋅ Dy) ⋅ ∼x=y)
c(h=18):EThat leaves open that Jo is Kim.
c(h=18):FThat says Jo IS Kim.
c(h=18):GThat speaks of some two dancers, not of Jo and Kim.
c(h=18):gBoth dance and they differ:  ((Dj ⋅ Dk) ⋅ ∼j=k).
c(h=18):Lj=Jo;k=Kim;D=is a dancer/isn’t a dancer
c(h=19):xLee is the winner.
c(h=19):kµl = Lee,  Wx = x won
c(h=19):a(∃x)((Wx ⋅ (y)(Wy ⊃ y=x)) ⋅ x=l)
c(h=19):bWl
c(h=19):c(∃x)(Wx ⋅ (y)(Wy ⊃ y=x))
c(h=19):d(Wl ⋅ (∃y)(Wy ⋅ ∼y=l))
c(h=19):EThat lets others win too; “the winner” says only one won.
c(h=19):FThat says there is one winner, not that it is Lee.
c(h=19):GThat says someone else won too.
c(h=19):gExactly one won, and that one is Lee.
c(h=19):Ll=Lee;W=won/didn’t win
c(h=20):xNo one other than Mo laughed.
c(h=20):kµm = Mo,  Lx = x laughed
c(h=20):a(x)(Lx ⊃ x=m)
c(h=20):b(x)(x=m ⊃ Lx)
c(h=20):c(∃x)(Lx ⋅ ∼x=m)
c(h=20):d(Lm ⋅ (∃x)Lx)
c(h=20):EThat only says Mo laughed.
c(h=20):FThat says someone else laughed.
c(h=20):GThat says Mo laughed and someone laughed.
c(h=20):gWhoever laughed is Mo:  (x)(Lx ⊃ x=m).
c(h=20):Lm=Mo;L=laughed/didn’t laugh
c(h=21):xNed is a friend of someone other than Oz.
c(h=21):kµn = Ned,  o = Oz,  Fxy = x is a friend of y
c(h=21):a(∃x)(Fnx ⋅ ∼x=o)
c(h=21):b(∃x)(Fnx ⋅ x=o)
c(h=21):c(∃x)(Fxn ⋅ ∼x=o)
c(h=21):d(Fno ⋅ (∃x)Fnx)
c(h=21):EThat says Ned is Oz’s friend; “other than” needs ∼.
c(h=21):FReversed: that says someone other than Oz is Ned’s friend.
c(h=21):GThat says Ned is Oz’s friend.
c(h=21):gSome y, not Oz, whom Ned befriends:  (∃x)(Fnx ⋅ ∼x=o).
c(h=21):Ln=Ned;o=Oz;F=is a friend of/isn’t a friend of
c(h=22):xSome painter is older than every other painter.
c(h=22):kµPx = x is a painter,  Oxy = x is older than y
c(h=22):a(∃x)(Px ⋅ (y)((Py ⋅ ∼y=x) ⊃ Oxy))
c(h=22):b(∃x)(Px ⋅ (y)(Py ⊃ Oxy))
c(h=22):c(x)(Px ⊃ (∃y)((Py ⋅ ∼y=x) ⋅ Oxy))
c(h=22):d(∃x)(Px ⋅ (y)((Py ⋅ ∼y=x) ⊃ Oyx))
c(h=22):EThat makes the painter older than herself.
c(h=22):FThat says each painter is older than some other.
c(h=22):GReversed: that is the youngest painter.
c(h=22):gThere is an oldest painter:  (∃x)(Px ⋅ (y)((Py ⋅ ∼y=x) ⊃ Oxy)).
c(h=22):LP=is a painter/isn’t a painter;O=is older than/isn’t older than
c(h=23):xOnly Pam and Quin passed.
c(h=23):kµp = Pam,  q = Quin,  Sx = x passed
c(h=23):a((Sp ⋅ Sq) ⋅ (x)(Sx ⊃ (x=p ∨ x=q)))
c(h=23):b(Sp ⋅ Sq)
c(h=23):c(x)(Sx ⊃ (x=p ∨ x=q))
c(h=23):d((Sp ⋅ Sq) ⋅ (x)(Sx ⊃ (x=p ⋅ x=q)))
c(h=23):EThat lets others pass too; “only” rules them out.
c(h=23):FThat leaves out that Pam and Quin passed.
c(h=23):GNobody is both Pam and Quin; use ∨.
c(h=23):gBoth passed, and whoever passed is one of them.
c(h=23):Lp=Pam;q=Quin;S=passed/didn’t pass
c(h=24):xRay voted for everyone but himself.
c(h=24):kµr = Ray,  Oxy = x voted for y
c(h=24):a((x)(∼x=r ⊃ Orx) ⋅ ∼Orr)
c(h=24):b(x)(∼x=r ⊃ Orx)
c(h=24):c((x)Orx ⋅ ∼Orr)
c(h=24):d((x)(∼x=r ⊃ Oxr) ⋅ ∼Orr)
c(h=24):EThat leaves open whether Ray voted for himself.
c(h=24):FThat contradicts itself.
c(h=24):GReversed: that says everyone else voted for Ray.
c(h=24):gAll others, but not himself:  ((x)(∼x=r ⊃ Orx) ⋅ ∼Orr).
c(h=24):Lr=Ray;O=voted for/didn’t vote for
c(h=25):xSid is the only one Tia trusts.
c(h=25):kµs = Sid,  t = Tia,  Txy = x trusts y
c(h=25):a(Tts ⋅ (x)(Ttx ⊃ x=s))
c(h=25):b(Tst ⋅ (x)(Txt ⊃ x=s))
c(h=25):c(x)(Ttx ⊃ x=s)
c(h=25):d(Tts ⋅ (∃x)(Ttx ⋅ ∼x=s))
c(h=25):EReversed: that says Sid is the only one who trusts Tia.
c(h=25):FThat leaves out that Tia trusts Sid.
c(h=25):GThat says she trusts someone else too.
c(h=25):gTia trusts Sid and nobody else:  (Tts ⋅ (x)(Ttx ⊃ x=s)).
c(h=25):Ls=Sid;t=Tia;T=trusts/doesn’t trust
c(h=26):xTwo different people sent the letters.
c(h=26):kµPx = x is a person,  Sx = x sent letters
c(h=26):a(∃x)(∃y)(((Px ⋅ Sx) ⋅ (Py ⋅ Sy)) ⋅ ∼x=y)
c(h=26):b(∃x)(∃y)((Px ⋅ Sx) ⋅ (Py ⋅ Sy))
c(h=26):c(∃x)((Px ⋅ Sx) ⋅ ∼x=x)
c(h=26):d(x)(y)(((Px ⋅ Sx) ⋅ (Py ⋅ Sy)) ⊃ ∼x=y)
c(h=26):EThe two may be one person without ∼x=y.
c(h=26):F∼x=x is never true.
c(h=26):GThat says no sender is himself.
c(h=26):gTwo senders, different:  add  ∼x=y  to two existentials.
c(h=26):LP=is a person/isn’t a person;S=sent letters/didn’t send letters
c(h=27):xUma is Bea’s only sister.
c(h=27):kµu = Uma,  b = Bea,  Sxy = x is a sister of y
c(h=27):a(Sub ⋅ (x)(Sxb ⊃ x=u))
c(h=27):bSub
c(h=27):c(Sbu ⋅ (x)(Sxu ⊃ x=b))
c(h=27):d(Sub ⋅ (x)(Sbx ⊃ x=u))
c(h=27):EThat lets Bea have other sisters.
c(h=27):FReversed: that makes Bea Uma’s only sister.
c(h=27):GReversed letters in the second part.
c(h=27):gUma is a sister of Bea, and every sister of Bea is Uma.
c(h=27):Lu=Uma;b=Bea;S=is a sister of/isn’t a sister of
c(h=28):xEveryone but Wes is awake.
c(h=28):kµw = Wes,  Ax = x is awake
c(h=28):a((x)(∼x=w ⊃ Ax) ⋅ ∼Aw)
c(h=28):b(x)(∼x=w ⊃ Ax)
c(h=28):c((x)Ax ⋅ ∼Aw)
c(h=28):d(∃x)(Ax ⋅ ∼x=w)
c(h=28):EThat leaves open whether Wes is awake; “but” says he isn’t.
c(h=28):FThat contradicts itself.
c(h=28):GThat says only someone other than Wes is awake.
c(h=28):gThe others are awake, Wes is not:  ((x)(∼x=w ⊃ Ax) ⋅ ∼Aw).
c(h=28):Lw=Wes;A=is awake/isn’t awake
c(h=29):xThere is exactly one thing that Al owns.
c(h=29):kµa = Al,  Oxy = x owns y
c(h=29):a(∃x)(Oax ⋅ (y)(Oay ⊃ y=x))
c(h=29):b(∃x)Oax
c(h=29):c(∃x)(Oxa ⋅ (y)(Oya ⊃ y=x))
c(h=29):d(x)(y)((Oax ⋅ Oay) ⊃ x=y)
c(h=29):EThat says at least one; “exactly” rules out a second.
c(h=29):FReversed: that says exactly one thing owns Al.
c(h=29):GThat says at most one; it allows none.
c(h=29):gOne thing Al owns, and whatever Al owns is it.
c(h=29):La=Al;O=owns/doesn’t own
c(h=30):xAt least two students like themselves.
c(h=30):kµSx = x is a student,  Lxy = x likes y
c(h=30):a(∃x)(∃y)(((Sx ⋅ Lxx) ⋅ (Sy ⋅ Lyy)) ⋅ ∼x=y)
c(h=30):b(∃x)(∃y)(((Sx ⋅ Lxy) ⋅ (Sy ⋅ Lyx)) ⋅ ∼x=y)
c(h=30):c(∃x)(∃y)((Sx ⋅ Lxx) ⋅ (Sy ⋅ Lyy))
c(h=30):d(∃x)(Sx ⋅ Lxx)
c(h=30):EThat is two students who like each other.
c(h=30):FWithout ∼x=y, one student would do.
c(h=30):GThat says at least one.
c(h=30):gTwo different self-likers:  ∃x ∃y with Lxx, Lyy and ∼x=y.
c(h=30):LS=is a student/isn’t a student;L=likes/doesn’t like
j:G
*r c(h=0):xEveryone loves someone.
c(h=0):kµLxy = x loves y
c(h=0):a(x)(∃y)Lxy
c(h=0):b(∃y)(x)Lxy
c(h=0):c(x)(∃y)Lyx
c(h=0):d(∃x)(∃y)Lxy
c(h=0):EQuantifier order: that is one person whom everyone loves.
c(h=0):FReversed: that says everyone is loved by someone.
c(h=0):GThat only says someone loves someone.
c(h=0):gFor each x there is a y that x loves:  (x)(∃y)Lxy.
c(h=0):LL=loves/doesn’t love
c(h=1):xSomeone loves everyone.
c(h=1):kµLxy = x loves y
c(h=1):a(∃x)(y)Lxy
c(h=1):b(y)(∃x)Lxy
c(h=1):c(∃x)(y)Lyx
c(h=1):d(x)(y)Lxy
c(h=1):EQuantifier order: that lets each be loved by a different person.
c(h=1):FReversed: that says someone is loved by everyone.
c(h=1):GThat says everyone loves everyone.
c(h=1):gOne x who loves every y:  (∃x)(y)Lxy.
c(h=1):LL=loves/doesn’t love
c(h=2):xEveryone is loved by someone.
c(h=2):kµLxy = x loves y
c(h=2):a(x)(∃y)Lyx
c(h=2):b(x)(∃y)Lxy
c(h=2):c(∃y)(x)Lyx
c(h=2):d(∃x)(∃y)Lyx
c(h=2):EReversed: that says everyone loves someone.
c(h=2):FQuantifier order: that is one person who loves all.
c(h=2):GThat only says someone is loved.
c(h=2):g“x is loved by y” is  Lyx:  (x)(∃y)Lyx.
c(h=2):LL=loves/doesn’t love
c(h=3):xSomeone is loved by everyone.
c(h=3):kµLxy = x loves y
c(h=3):a(∃x)(y)Lyx
c(h=3):b(y)(∃x)Lyx
c(h=3):c(∃x)(y)Lxy
c(h=3):d(x)(∃y)Lyx
c(h=3):EQuantifier order: that lets each love a different person.
c(h=3):FReversed: that says someone loves everyone.
c(h=3):GThat says everyone is loved by someone or other.
c(h=3):gOne x whom every y loves:  (∃x)(y)Lyx.
c(h=3):LL=loves/doesn’t love
c(h=4):xAnn admires everyone.
c(h=4):kµa = Ann,  Axy = x admires y
c(h=4):a(x)Aax
c(h=4):b(x)Axa
c(h=4):c(∃x)Aax
c(h=4):dAaa
c(h=4):EReversed: that says everyone admires Ann.
c(h=4):FThat says she admires someone.
c(h=4):GThat says she admires herself.
c(h=4):gAnn first, then whoever she admires:  (x)Aax.
c(h=4):La=Ann;A=admires/doesn’t admire
c(h=5):xEveryone admires Ann.
c(h=5):kµa = Ann,  Axy = x admires y
c(h=5):a(x)Axa
c(h=5):b(x)Aax
c(h=5):c(∃x)Axa
c(h=5):d∼(∃x)∼Aax
c(h=5):EReversed: that says Ann admires everyone.
c(h=5):FThat says someone admires Ann.
c(h=5):GThat says Ann admires everyone.
c(h=5):gThe admirer comes first:  (x)Axa.
c(h=5):La=Ann;A=admires/doesn’t admire
c(h=6):xNobody admires Bob.
c(h=6):kµb = Bob,  Axy = x admires y
c(h=6):a(x)∼Axb
c(h=6):b(x)∼Abx
c(h=6):c∼(x)Axb
c(h=6):d(∃x)∼Axb
c(h=6):EReversed: that says Bob admires nobody.
c(h=6):FThat says not everyone does; some still might.
c(h=6):GThat says someone doesn’t admire Bob.
c(h=6):g(x)∼Axb, or  ∼(∃x)Axb.
c(h=6):Lb=Bob;A=admires/doesn’t admire
c(h=7):xBob admires nobody.
c(h=7):kµb = Bob,  Axy = x admires y
c(h=7):a(x)∼Abx
c(h=7):b(x)∼Axb
c(h=7):c∼(x)Abx
c(h=7):d∼Abb
c(h=7):EReversed: that says nobody admires Bob.
c(h=7):FThat says he doesn’t admire everyone.
c(h=7):GThat only says he doesn’t admire himself.
c(h=7):g(x)∼Abx, or  ∼(∃x)Abx.
c(h=7):Lb=Bob;A=admires/doesn’t admire
c(h=8):xEveryone likes himself or herself.
c(h=8):kµLxy = x likes y
c(h=8):a(x)Lxx
c(h=8):b(x)(y)Lxy
c(h=8):c(∃x)Lxx
c(h=8):d(x)(∃y)Lxy
c(h=8):EThat says everyone likes everyone.
c(h=8):FThat says someone likes himself.
c(h=8):GThat says everyone likes someone, maybe another.
c(h=8):gEach x likes x:  (x)Lxx.
c(h=8):LL=likes/doesn’t like
c(h=9):xSome dog chased every cat.
c(h=9):kµDx = x is a dog,  Cx = x is a cat,  Hxy = x chased y
c(h=9):a(∃x)(Dx ⋅ (y)(Cy ⊃ Hxy))
c(h=9):b(x)(Cx ⊃ (∃y)(Dy ⋅ Hyx))
c(h=9):c(∃x)(Dx ⋅ (y)(Cy ⋅ Hxy))
c(h=9):d(∃x)(Dx ⊃ (y)(Cy ⊃ Hxy))
c(h=9):EThat lets a different dog chase each cat.
c(h=9):FThat says everything is a cat.
c(h=9):GWith ∃ use ⋅, not ⊃.
c(h=9):gOne dog x, and every cat y is chased by x.
c(h=9):LD=is a dog/isn’t a dog;C=is a cat/isn’t a cat;H=chased/didn’t chase
c(h=10):xEvery dog chased some cat.
c(h=10):kµDx = x is a dog,  Cx = x is a cat,  Hxy = x chased y
c(h=10):a(x)(Dx ⊃ (∃y)(Cy ⋅ Hxy))
c(h=10):b(∃y)(Cy ⋅ (x)(Dx ⊃ Hxy))
c(h=10):c(x)(Dx ⊃ (∃y)(Cy ⊃ Hxy))
c(h=10):d(x)(Dx ⊃ (∃y)(Cy ⋅ Hyx))
c(h=10):EThat is one cat chased by all the dogs.
c(h=10):FWith ∃ use ⋅, not ⊃.
c(h=10):GReversed: that says some cat chased each dog.
c(h=10):gEach dog x chased some cat y:  (x)(Dx ⊃ (∃y)(Cy ⋅ Hxy)).
c(h=10):LD=is a dog/isn’t a dog;C=is a cat/isn’t a cat;H=chased/didn’t chase
c(h=11):xNo student respects every teacher.
c(h=11):kµSx = x is a student,  Tx = x is a teacher,  Rxy = x respects y
c(h=11):a(x)(Sx ⊃ ∼(y)(Ty ⊃ Rxy))
c(h=11):b(x)(Sx ⊃ (y)(Ty ⊃ ∼Rxy))
c(h=11):c∼(x)(Sx ⊃ (y)(Ty ⊃ Rxy))
c(h=11):d(x)(Sx ⊃ ∼(∃y)(Ty ⋅ Rxy))
c(h=11):EThat says no student respects any teacher.
c(h=11):FThat says not every student respects all teachers.
c(h=11):GThat says no student respects even one teacher.
c(h=11):gNo student is such that he respects all:  (x)(Sx ⊃ ∼(y)(Ty ⊃ Rxy)).
c(h=11):LS=is a student/isn’t a student;T=is a teacher/isn’t a teacher;R=respects/doesn’t respect
c(h=12):xAnn respects every teacher who respects her.
c(h=12):kµa = Ann,  Tx = x is a teacher,  Rxy = x respects y
c(h=12):a(x)((Tx ⋅ Rxa) ⊃ Rax)
c(h=12):b(x)((Tx ⋅ Rax) ⊃ Rxa)
c(h=12):c(x)(Tx ⊃ (Rxa ⋅ Rax))
c(h=12):d(x)((Tx ⋅ Rxa) ⊃ Rxa)
c(h=12):EReversed: that says each teacher she respects respects her.
c(h=12):FThat says every teacher respects her.
c(h=12):GThat says nothing about Ann’s respect.
c(h=12):gTeachers who respect Ann get her respect:  (x)((Tx ⋅ Rxa) ⊃ Rax).
c(h=12):La=Ann;T=is a teacher/isn’t a teacher;R=respects/doesn’t respect
c(h=13):xIf anyone insults Bob, Bob gets angry.
c(h=13):kµb = Bob,  Ixy = x insults y,  Ax = x gets angry
c(h=13):a((∃x)Ixb ⊃ Ab)
c(h=13):b((x)Ixb ⊃ Ab)
c(h=13):c((∃x)Ibx ⊃ Ab)
c(h=13):d(∃x)(Ixb ⊃ Ab)
c(h=13):EThat says if EVERYONE insults him.
c(h=13):FReversed: that is if Bob insults anyone.
c(h=13):GThat is true once someone doesn’t insult Bob.
c(h=13):g“If anyone ...” is  ((∃x)Ixb ⊃ Ab), or  (x)(Ixb ⊃ Ab).
c(h=13):Lb=Bob;I=insults/doesn’t insult;A=gets angry/doesn’t get angry
c(h=14):xCal helps anyone who helps himself.
c(h=14):kµc = Cal,  Hxy = x helps y
c(h=14):a(x)(Hxx ⊃ Hcx)
c(h=14):b(x)(Hcx ⊃ Hxx)
c(h=14):c(x)(Hxx ⊃ Hxc)
c(h=14):d((∃x)Hxx ⊃ (x)Hcx)
c(h=14):EReversed: that says whoever Cal helps helps himself.
c(h=14):FThat says self-helpers help Cal.
c(h=14):GThat says if anyone helps himself, Cal helps everyone.
c(h=14):gFor each x, if x helps x then Cal helps x:  (x)(Hxx ⊃ Hcx).
c(h=14):Lc=Cal;H=helps/doesn’t help
c(h=15):xNobody trusts a liar.
c(h=15):kµLx = x is a liar,  Txy = x trusts y
c(h=15):a(x)(y)(Ly ⊃ ∼Txy)
c(h=15):b(x)(y)(Ly ⊃ ∼Tyx)
c(h=15):c(x)(∃y)(Ly ⋅ ∼Txy)
c(h=15):d∼(x)(y)(Ly ⊃ Txy)
c(h=15):EReversed: that says no liar trusts anyone.
c(h=15):FThat only says each distrusts some liar.
c(h=15):GThat says not everyone trusts every liar.
c(h=15):gFor every x and every liar y, x doesn’t trust y.
c(h=15):LL=is a liar/isn’t a liar;T=trusts/doesn’t trust
c(h=16):xEvery parent loves his or her children.
c(h=16):kµPxy = x is a parent of y,  Lxy = x loves y
c(h=16):a(x)(y)(Pxy ⊃ Lxy)
c(h=16):b(x)(y)(Pxy ⊃ Lyx)
c(h=16):c(x)(y)(Pxy ⋅ Lxy)
c(h=16):d(x)(∃y)(Pxy ⋅ Lxy)
c(h=16):EReversed: that says children love their parents.
c(h=16):FThat says everyone is everyone’s parent.
c(h=16):GThat says everyone is a parent who loves a child.
c(h=16):gFor all x and y, if x is a parent of y, x loves y.
c(h=16):LP=is a parent of/isn’t a parent of;L=loves/doesn’t love
c(h=17):xSomebody taught everyone in the class.
c(h=17):kµCx = x is in the class,  Txy = x taught y
c(h=17):a(∃x)(y)(Cy ⊃ Txy)
c(h=17):b(y)(Cy ⊃ (∃x)Txy)
c(h=17):c(∃x)(y)(Cy ⋅ Txy)
c(h=17):d(∃x)(y)(Cy ⊃ Tyx)
c(h=17):EThat lets each be taught by someone different.
c(h=17):FThat says everyone is in the class.
c(h=17):GReversed: that says the class taught somebody.
c(h=17):gOne teacher x, every class member y:  (∃x)(y)(Cy ⊃ Txy).
c(h=17):LC=is in the class/isn’t in the class;T=taught/didn’t teach
c(h=18):xDee owes money to someone who owes her money.
c(h=18):kµd = Dee,  Oxy = x owes money to y
c(h=18):a(∃x)(Odx ⋅ Oxd)
c(h=18):b(∃x)(Odx ⊃ Oxd)
c(h=18):c((∃x)Odx ⋅ (∃x)Oxd)
c(h=18):d(x)(Odx ⊃ Oxd)
c(h=18):EWith ∃ use ⋅, not ⊃.
c(h=18):FThat lets them be two different people.
c(h=18):GThat says everyone Dee owes owes her.
c(h=18):gOne person both ways:  (∃x)(Odx ⋅ Oxd).
c(h=18):Ld=Dee;O=owes money to/doesn’t owe money to
c(h=19):xEveryone who knows Eve likes her.
c(h=19):kµe = Eve,  Kxy = x knows y,  Lxy = x likes y
c(h=19):a(x)(Kxe ⊃ Lxe)
c(h=19):b(x)(Kxe ⊃ Lex)
c(h=19):c(x)(Kex ⊃ Lxe)
c(h=19):d(x)(Kxe ⋅ Lxe)
c(h=19):EReversed: that says Eve likes them.
c(h=19):FReversed: that is about whom Eve knows.
c(h=19):GThat says everyone knows and likes her.
c(h=19):g(x)(Kxe ⊃ Lxe):  the knower comes first in both.
c(h=19):Le=Eve;K=knows/doesn’t know;L=likes/doesn’t like
c(h=20):xEve likes everyone who knows her.
c(h=20):kµe = Eve,  Kxy = x knows y,  Lxy = x likes y
c(h=20):a(x)(Kxe ⊃ Lex)
c(h=20):b(x)(Kxe ⊃ Lxe)
c(h=20):c(x)(Lex ⊃ Kxe)
c(h=20):d(x)(Kex ⊃ Lex)
c(h=20):EReversed: that says they like Eve.
c(h=20):FReversed: that says whoever she likes knows her.
c(h=20):GThat is about whom Eve knows.
c(h=20):g(x)(Kxe ⊃ Lex):  if x knows Eve, Eve likes x.
c(h=20):Le=Eve;K=knows/doesn’t know;L=likes/doesn’t like
c(h=21):xNobody likes everybody.
c(h=21):kµLxy = x likes y
c(h=21):a(x)∼(y)Lxy
c(h=21):b(x)(y)∼Lxy
c(h=21):c∼(x)(y)Lxy
c(h=21):d(∃x)∼(y)Lxy
c(h=21):EThat says nobody likes anybody.
c(h=21):FThat says not everyone likes everyone.
c(h=21):GThat says someone doesn’t like everyone.
c(h=21):gNo x likes every y:  (x)∼(y)Lxy.
c(h=21):LL=likes/doesn’t like
c(h=22):xThere is a book that every student has read.
c(h=22):kµBx = x is a book,  Sx = x is a student,  Rxy = x has read y
c(h=22):a(∃x)(Bx ⋅ (y)(Sy ⊃ Ryx))
c(h=22):b(x)(Sx ⊃ (∃y)(By ⋅ Rxy))
c(h=22):c(∃x)(Bx ⋅ (y)(Sy ⊃ Rxy))
c(h=22):d(∃x)(Bx ⋅ (y)(Sy ⋅ Ryx))
c(h=22):EThat lets each student read a different book.
c(h=22):FReversed: that says the book read every student.
c(h=22):GThat says everything is a student.
c(h=22):gOne book x that every student y has read:  Ryx.
c(h=22):LB=is a book/isn’t a book;S=is a student/isn’t a student;R=has read/hasn’t read
c(h=23):xIf Fay beats everyone, she beats herself.
c(h=23):kµf = Fay,  Bxy = x beats y
c(h=23):a((x)Bfx ⊃ Bff)
c(h=23):b(x)(Bfx ⊃ Bff)
c(h=23):c(Bff ⊃ (x)Bfx)
c(h=23):d((∃x)Bfx ⊃ Bff)
c(h=23):EThat is “if she beats anyone”.
c(h=23):FReversed: that says if she beats herself, she beats all.
c(h=23):GThat is “if she beats someone”.
c(h=23):g((x)Bfx ⊃ Bff):  the (x) covers the “if” part.
c(h=23):Lf=Fay;B=beats/doesn’t beat
c(h=24):xAnyone who beats Fay beats everyone.
c(h=24):kµf = Fay,  Bxy = x beats y
c(h=24):a(x)(Bxf ⊃ (y)Bxy)
c(h=24):b(x)(Bfx ⊃ (y)Bxy)
c(h=24):c((x)Bxf ⊃ (y)(x)Bxy)
c(h=24):d(x)(Bxf ⊃ (y)Byx)
c(h=24):EReversed: that is anyone Fay beats.
c(h=24):FThat is “if everyone beats Fay”.
c(h=24):GReversed: that says everyone beats the winner.
c(h=24):gFor each x that beats Fay, x beats every y.
c(h=24):Lf=Fay;B=beats/doesn’t beat
c(h=25):xNo one is taller than himself.
c(h=25):kµTxy = x is taller than y
c(h=25):a(x)∼Txx
c(h=25):b(x)(y)∼Txy
c(h=25):c∼(x)Txx
c(h=25):d(∃x)∼Txx
c(h=25):EThat says nobody is taller than anybody.
c(h=25):FThat says not everyone is taller than himself.
c(h=25):GThat says only one person isn’t.
c(h=25):g(x)∼Txx:  the same letter in both places.
c(h=25):LT=is taller than/isn’t taller than
c(h=26):xWhoever is taller than Gil is taller than Hu.
c(h=26):kµg = Gil,  h = Hu,  Txy = x is taller than y
c(h=26):a(x)(Txg ⊃ Txh)
c(h=26):b(x)(Tgx ⊃ Thx)
c(h=26):c(x)(Txh ⊃ Txg)
c(h=26):d((∃x)Txg ⊃ (∃x)Txh)
c(h=26):EReversed: that is about whom Gil is taller than.
c(h=26):FReversed: that starts from Hu.
c(h=26):GThat loses the link: the same x must be in both.
c(h=26):g(x)(Txg ⊃ Txh):  the same x in both parts.
c(h=26):Lg=Gil;h=Hu;T=is taller than/isn’t taller than
c(h=27):xEach child has a friend older than the child.
c(h=27):kµCx = x is a child, Fxy = x is a friend of y, Oxy = x is older than y
c(h=27):a(x)(Cx ⊃ (∃y)(Fyx ⋅ Oyx))
c(h=27):b(∃y)(x)(Cx ⊃ (Fyx ⋅ Oyx))
c(h=27):c(x)(Cx ⊃ (∃y)(Fyx ⋅ Oxy))
c(h=27):d(x)(Cx ⊃ (y)(Fyx ⊃ Oyx))
c(h=27):EThat is one friend for all the children.
c(h=27):FReversed: that makes the child the older one.
c(h=27):GThat says all their friends are older.
c(h=27):gFor each child x, some y is x’s friend and older than x.
c(h=27):LC=is a child/isn’t a child;F=is a friend of/isn’t a friend of;O=is older than/isn’t older than
c(h=28):xSome cat chases no mouse.
c(h=28):kµCx = x is a cat,  Mx = x is a mouse,  Hxy = x chases y
c(h=28):a(∃x)(Cx ⋅ (y)(My ⊃ ∼Hxy))
c(h=28):b∼(∃x)(Cx ⋅ (∃y)(My ⋅ Hxy))
c(h=28):c(∃x)(Cx ⋅ (∃y)(My ⋅ ∼Hxy))
c(h=28):d(∃x)(Cx ⋅ (y)(My ⊃ ∼Hyx))
c(h=28):EThat says no cat chases a mouse.
c(h=28):FThat says some cat skips some mouse.
c(h=28):GReversed: that is a cat no mouse chases.
c(h=28):gOne cat x, and no mouse y is chased by x.
c(h=28):LC=is a cat/isn’t a cat;M=is a mouse/isn’t a mouse;H=chases/doesn’t chase
c(h=29):xEvery mouse is chased by some cat.
c(h=29):kµCx = x is a cat,  Mx = x is a mouse,  Hxy = x chases y
c(h=29):a(x)(Mx ⊃ (∃y)(Cy ⋅ Hyx))
c(h=29):b(x)(Mx ⊃ (∃y)(Cy ⋅ Hxy))
c(h=29):c(∃y)(Cy ⋅ (x)(Mx ⊃ Hyx))
c(h=29):d(x)(Mx ⊃ (y)(Cy ⊃ Hyx))
c(h=29):EReversed: that says each mouse chases a cat.
c(h=29):FThat is one cat chasing all mice.
c(h=29):GThat says every cat chases each mouse.
c(h=29):gFor each mouse x, some cat y chases x:  Hyx.
c(h=29):LC=is a cat/isn’t a cat;M=is a mouse/isn’t a mouse;H=chases/doesn’t chase
c(h=30):xEverybody who loves somebody is happy.
c(h=30):kµLxy = x loves y,  Hx = x is happy
c(h=30):a(x)((∃y)Lxy ⊃ Hx)
c(h=30):b(x)(∃y)(Lxy ⊃ Hx)
c(h=30):c((x)(∃y)Lxy ⊃ (x)Hx)
c(h=30):d(x)((∃y)Lyx ⊃ Hx)
c(h=30):EThat is true as soon as x fails to love someone.
c(h=30):FThat is “if everybody loves somebody”.
c(h=30):GReversed: that is about being loved.
c(h=30):gFor each x: if x loves somebody, x is happy.
c(h=30):LL=loves/doesn’t love;H=is happy/isn’t happy
j:G
*H k:F
D:
d:2
t:µHow to translate with quantifiers
t: 
t:“All F are G”  (x)(Fx ⊃ Gx);  “some F are G”  (∃x)(Fx ⋅ Gx).  With  (x)
t:the connective is usually ⊃, with  (∃x)  it is ⋅.
t:“No F is G”  (x)(Fx ⊃ ∼Gx), the same as  ∼(∃x)(Fx ⋅ Gx);  “not all F
t:are G”  ∼(x)(Fx ⊃ Gx), the same as  (∃x)(Fx ⋅ ∼Gx).  “Only F are G”
t:turns it round:  (x)(Gx ⊃ Fx).  Every, each, whoever mean all.
t:“If anyone is F, then A” is  ((∃x)Fx ⊃ A);  “if everyone is F” is
t:((x)Fx ⊃ A).  Give each part its own quantifier when they are separate.
t:Identity:  “someone other than a”  ∼x=a;  “at least two F”
t:(∃x)(∃y)((Fx ⋅ Fy) ⋅ ∼x=y);  “a is the only F”  (Fa ⋅ (x)(Fx ⊃ x=a)).
t:Relations:  the order of the small letters follows the sentence (Lab:
t:a loves b), and the order of quantifiers matters:  (x)(∃y)Lxy, each
t:loves someone;  (∃y)(x)Lxy, one is loved by all.
t:Any letters for the variables, either side of  ⋅ ∨ ≡ , and the forms
t:that say the same, such as  (x)∼  for  ∼(∃x) , are accepted.
k:R
k:F1
q:
