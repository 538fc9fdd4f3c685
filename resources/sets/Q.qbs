 
µS¼e¼t¼ ¼Q¼
 
µD¾e¾f¾i¾n¾i¾t¾i¾o¾n¾s¾
 
µEach problem gives a word and a proposed definition of it.
µJudge the definition -- is it good, or is something wrong with it?
 
µA definition can be too broad (it fits too much), too narrow (it
µleaves some out), circular, negative where it needn't be, or unclear.
 
µHit the letter of your verdict or click it.  INFO explains each kind
µof fault;  GETANS shows the answer, REPEAT gives the last problem again.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
 
 
 
 
c::Definitions
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[1
m:þ
jy:S
C:x36
C:y0
Q:w
C:ww%x+y
k:w
*S D:
C:t0
d:1
t:µWhat, if anything, is wrong with this definition?
d:3
t(w=0):   “triangle” means a closed plane figure with exactly three straight
t(w=0):   sides.
c(w=0):kG
c(w=0):oN
c(w=0):Ttriangle
C(w=0):i0
c(w=0):eEvery triangle fits it, and nothing else does.
c(w=0):f
t(w=1):   “bachelor” means a man who has never been married.
c(w=1):kG
c(w=1):oB
c(w=1):Tbachelor
C(w=1):i0
c(w=1):eIt fits every bachelor and only bachelors (in the usual sense).
c(w=1):f
t(w=2):   “sister” means a female who has the same parents as someone else.
c(w=2):kG
c(w=2):oN
c(w=2):Tsister
C(w=2):i0
c(w=2):eIt picks out exactly the sisters (half-sisters aside).
c(w=2):f
t(w=3):   “thermometer” means an instrument for measuring temperature.
c(w=3):kG
c(w=3):oB
c(w=3):Tthermometer
C(w=3):i0
c(w=3):eThat is what a thermometer is, in plain words, neither more nor less.
c(w=3):f
t(w=4):   “widow” means a woman whose husband has died and who has not
t(w=4):   married again.
c(w=4):kG
c(w=4):oC
c(w=4):Twidow
C(w=4):i0
c(w=4):eIt fits every widow and nothing else.
c(w=4):f
t(w=5):   “calendar” means a chart that shows the days, weeks and months of
t(w=5):   a year.
c(w=5):kG
c(w=5):oU
c(w=5):Tcalendar
C(w=5):i0
c(w=5):eIt says plainly what a calendar is and fits nothing else.
c(w=5):f
t(w=6):   “dog” means an animal with four legs.
c(w=6):kB
c(w=6):oN
c(w=6):Tdog
C(w=6):i1
c(w=6):eCats and horses have four legs too, and they aren't dogs.
c(w=6):f
t(w=7):   “chair” means something you can sit on.
c(w=7):kB
c(w=7):oG
c(w=7):Tchair
C(w=7):i1
c(w=7):eYou can sit on a bench, a wall or the floor, and none of them is a
c(w=7):fchair.
t(w=8):   “doctor” means a person who works in a hospital.
c(w=8):kB
c(w=8):oN
c(w=8):Tdoctor
C(w=8):i1
c(w=8):eCooks, cleaners and porters work in hospitals without being doctors.
c(w=8):f
t(w=9):   “knife” means a tool used in the kitchen.
c(w=9):kB
c(w=9):oG
c(w=9):Tknife
C(w=9):i1
c(w=9):eSpoons and whisks are kitchen tools too; the definition lets them in.
c(w=9):f
t(w=10):   “poem” means a piece of writing.
c(w=10):kB
c(w=10):oU
c(w=10):Tpoem
C(w=10):i1
c(w=10):eLetters, shopping lists and reports are writing, and they aren't
c(w=10):fpoems.
t(w=11):   “island” means a piece of land with water next to it.
c(w=11):kB
c(w=11):oN
c(w=11):Tisland
C(w=11):i1
c(w=11):eEvery coast has water next to it; a whole continent would count.
c(w=11):f
t(w=12):   “vehicle” means a car.
c(w=12):kN
c(w=12):oB
c(w=12):Tvehicle
C(w=12):i2
c(w=12):eBuses, bicycles and lorries are vehicles too, and the definition
c(w=12):fleaves them out.
t(w=13):   “musician” means someone who plays the piano.
c(w=13):kN
c(w=13):oG
c(w=13):Tmusician
C(w=13):i2
c(w=13):eViolinists, drummers and singers are musicians who may never touch a
c(w=13):fpiano.
t(w=14):   “book” means a printed novel with a hard cover.
c(w=14):kN
c(w=14):oB
c(w=14):Tbook
C(w=14):i2
c(w=14):ePaperbacks, dictionaries and cookbooks are books as well.
c(w=14):f
t(w=15):   “teacher” means a person who teaches children at a school.
c(w=15):kN
c(w=15):oG
c(w=15):Tteacher
C(w=15):i2
c(w=15):eUniversity lecturers and driving instructors teach adults, and they
c(w=15):fare teachers.
t(w=16):   “fruit” means a sweet red food that grows on trees.
c(w=16):kN
c(w=16):oB
c(w=16):Tfruit
C(w=16):i2
c(w=16):eBananas, grapes and lemons are fruit, but they aren't red or don't
c(w=16):fgrow on trees.
t(w=17):   “sport” means a game played with a ball by two teams.
c(w=17):kN
c(w=17):oE
c(w=17):Tsport
C(w=17):i2
c(w=17):eSwimming, running and tennis singles are sports without two teams.
c(w=17):f
t(w=18):   “teacher” means someone who does teaching.
c(w=18):kC
c(w=18):oG
c(w=18):Tteacher
C(w=18):i3
c(w=18):eYou need to know what teaching is to use it, and that is the very
c(w=18):fthing asked.
t(w=19):   “freedom” means the state of being free.
c(w=19):kC
c(w=19):oU
c(w=19):Tfreedom
C(w=19):i3
c(w=19):e"Free" is the same idea as freedom; the definition goes round in a
c(w=19):fcircle.
t(w=20):   “democracy” means a democratic form of government.
c(w=20):kC
c(w=20):oG
c(w=20):Tdemocracy
C(w=20):i3
c(w=20):e"Democratic" can't be understood without knowing what democracy is.
c(w=20):f
t(w=21):   “runner” means a person who runs, or a person who is a runner.
c(w=21):kC
c(w=21):oB
c(w=21):Trunner
C(w=21):i3
c(w=21):eIt uses the word "runner" to define "runner".
c(w=21):f
t(w=22):   “cause” means whatever causes something to happen.
c(w=22):kC
c(w=22):oU
c(w=22):Tcause
C(w=22):i3
c(w=22):eTo know what causes are, you must already know what causing is.
c(w=22):f
t(w=23):   “owner” means a person who owns something.
c(w=23):kC
c(w=23):oN
c(w=23):Towner
C(w=23):i3
c(w=23):e"Owns" needs the idea of ownership, which is what an owner is defined
c(w=23):fby.
t(w=24):   “health” means not being ill.
c(w=24):kE
c(w=24):oG
c(w=24):Thealth
C(w=24):i4
c(w=24):eIt says only what health is not; it could say what a healthy body
c(w=24):fdoes.
t(w=25):   “courage” means the lack of cowardice.
c(w=25):kE
c(w=25):oC
c(w=25):Tcourage
C(w=25):i4
c(w=25):eIt defines by absence, where it could say what a brave person does:
c(w=25):ffaces danger.
t(w=26):   “adult” means someone who is not a child.
c(w=26):kE
c(w=26):oG
c(w=26):Tadult
C(w=26):i4
c(w=26):eIt could say what an adult is (a fully grown person) instead of what
c(w=26):fone isn't.
t(w=27):   “peace” means the absence of war.
c(w=27):kE
c(w=27):oN
c(w=27):Tpeace
C(w=27):i4
c(w=27):ePeace could be said positively: people living together in order and
c(w=27):ftrust.
t(w=28):   “honesty” means not telling lies.
c(w=28):kE
c(w=28):oN
c(w=28):Thonesty
C(w=28):i4
c(w=28):eIt lists only what honest people don't do; it could say they tell the
c(w=28):ftruth.
t(w=29):   “light” means the opposite of darkness.
c(w=29):kE
c(w=29):oC
c(w=29):Tlight
C(w=29):i4
c(w=29):eIt says what light is not; it could say what light does (lets us see).
c(w=29):f
t(w=30):   “love” means the ineffable resonance of souls in the cosmic dance.
c(w=30):kU
c(w=30):oG
c(w=30):Tlove
C(w=30):i5
c(w=30):eThese words are harder to understand than "love" itself.
c(w=30):f
t(w=31):   “net” means a reticulated fabric decussated at regular intervals.
c(w=31):kU
c(w=31):oB
c(w=31):Tnet
C(w=31):i5
c(w=31):eThe definition is far harder to understand than the word "net".
c(w=31):f
t(w=32):   “time” means the moving image of eternity.
c(w=32):kU
c(w=32):oC
c(w=32):Ttime
C(w=32):i5
c(w=32):eA fine phrase, but it doesn't tell anyone how to use the word.
c(w=32):f
t(w=33):   “art” means whatever touches the deepest part of us.
c(w=33):kU
c(w=33):oB
c(w=33):Tart
C(w=33):i5
c(w=33):e"The deepest part of us" is vaguer than "art"; no one can apply it.
c(w=33):f
t(w=34):   “happiness” means a vibration of the inner energy field.
c(w=34):kU
c(w=34):oE
c(w=34):Thappiness
C(w=34):i5
c(w=34):e"Inner energy field" is murkier than the word it is meant to explain.
c(w=34):f
t(w=35):   “kitchen” means the locus of domestic alimentary transformation.
c(w=35):kU
c(w=35):oG
c(w=35):Tkitchen
C(w=35):i5
c(w=35):ePlain words would do: a room where food is prepared.
c(w=35):f
R:Mi.good.too broad.too narrow.circular.negative.unclear
d:6
t:   G  good
t:   B  too broad
t:   N  too narrow
t:   C  circular
t:   E  negative
t:   U  unclear
d:13
T:Hit a letter, or click your verdict:~
*A k:Z$k
k:Y$o
c:^GBNCEUgbnceu
c:?gbnceu
c:@GBNCEU
c:`GBNCEU
C:`6
A:9
C:\1
m:,
jy:W
m:$k
jy:Y
m:G,B,N,C,E,U
C:j}-1
R:Nj.good.too broad.too narrow.circular.negative.unclear
R:Dj.Good would mean it fits all of them and nothing else, in plain words.Too broad would mean it also fits things that aren't one.Too narrow would mean it leaves out some that are.Circular would mean it uses the word, or one that needs the word.Negative would mean it says only what the thing is not.Unclear would mean its words are vaguer or harder than the word
C:tt+1
b:14,21
d:14
g:No, it isn't $N.
d:15
t:$D.
j(t>1):V
k:-2*$s
t:Think of what “$T” covers, and try again.
j:A
*V k:-$s
t:This definition is $M:
t:$e
t:$f
k:l
q:
j:P
*Y C(t=0):u14
C(t>0):u17
b:u,21
d:u
v:6r
t:$r  It's $M.
t:$e
t:$f
k(t=0):+25-2*$s
k(t>0):+3
k:l
q:
j:P
*W b:14,21
d:14
t:It's $M.
t:$e
t:$f
k:l
q:
j:P
*H k:F
D:
d:1
t:µJudging a definition
d:3
t:A good definition fits everything the word covers and nothing else,
t:in words that are clearer than the word itself.  Test it both ways:
t: 
t:Too broad:  it fits something the word doesn't cover.
t:    (“A dog is an animal with four legs”:  so is a cat.)
t:Too narrow:  something the word covers doesn't fit it.
t:    (“A vehicle is a car”:  a bus is a vehicle too.)
t:Circular:  it uses the word, or a word that needs it, to define it.
t:Negative:  it says only what the thing is not, where it could say
t:    what it is.
t:Unclear:  its words are vaguer or harder than the word defined.
k:R
k:F1
q:
