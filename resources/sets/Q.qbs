 
µS¼e¼t¼ ¼Q¼
 
µD¾e¾f¾i¾n¾i¾t¾i¾o¾n¾s¾
 
µEach problem gives a word and a proposed definition of it -- either
µhow the word is used (lexical) or a meaning set for one purpose
µ(stipulative).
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
C:x39
C:y0
Q:w
C:ww%x+y
k:w
*S D:
C:t0
d:1
t:µWhat, if anything, is wrong with this definition?
d:3
t(w=0):   “triangle” means a closed flat figure with exactly three straight
t(w=0):   sides.
c(w=0):kG
c(w=0):oN
c(w=0):Ttriangle
C(w=0):i0
c(w=0):eEvery triangle fits it, and nothing else does.
c(w=0):f
c(w=0):BAnything closed, flat and three-sided is a triangle; nothing else fits.
c(w=0):CEvery triangle, whatever its angles or size, fits it.
c(w=0):EIts defining words don't use “triangle” or a word made from it.
c(w=0):FIt says what a triangle is, not what it isn't.
c(w=0):GIts words are everyday words, no harder than “triangle”.
t(w=1):   “square” means a rectangle whose four sides are all the same
t(w=1):   length.
c(w=1):kG
c(w=1):oB
c(w=1):Tsquare
C(w=1):i0
c(w=1):eIt fits every square and nothing else.
c(w=1):f
c(w=1):BA rectangle with four equal sides is a square; nothing else fits.
c(w=1):CEvery square is a rectangle with four equal sides; none is left out.
c(w=1):EIts defining words don't use “square” or a word made from it.
c(w=1):FIt says what a square is, not what it isn't.
c(w=1):GIts words are everyday words, no harder than “square”.
t(w=2):   “widow” means a woman whose husband has died and who has not
t(w=2):   married again.
c(w=2):kG
c(w=2):oE
c(w=2):Twidow
C(w=2):i0
c(w=2):eIt fits every widow and nothing else.
c(w=2):f
c(w=2):BA woman whose husband died and who hasn't remarried is a widow.
c(w=2):CEvery widow fits it, young or old, with children or without.
c(w=2):EIts defining words don't use “widow” or a word made from it.
c(w=2):F“Not married again” is needed:  a widow who remarries is no longer one.
c(w=2):GIts words are everyday words, no harder than “widow”.
t(w=3):   “thermometer” means an instrument for measuring temperature.
c(w=3):kG
c(w=3):oB
c(w=3):Tthermometer
C(w=3):i0
c(w=3):eThat is what a thermometer is, in plain words, neither more nor less.
c(w=3):f
c(w=3):BWhatever instrument measures temperature is a thermometer.
c(w=3):CEvery thermometer, glass or digital, measures temperature.
c(w=3):EIts defining words don't use “thermometer” or a word made from it.
c(w=3):FIt says what a thermometer is, not what it isn't.
c(w=3):GIts words are everyday words, no harder than “thermometer”.
t(w=4):   “grandmother” means the mother of someone's father or mother.
c(w=4):kG
c(w=4):oN
c(w=4):Tgrandmother
C(w=4):i0
c(w=4):eIt fits every grandmother and nothing else.
c(w=4):f
c(w=4):BThe mother of someone's parent is that person's grandmother.
c(w=4):CEvery grandmother is the mother of someone's father or mother.
c(w=4):EIts defining words don't use “grandmother” or a word made from it.
c(w=4):FIt says what a grandmother is, not what it isn't.
c(w=4):GIts words are everyday words, no harder than “grandmother”.
t(w=5):   “century” means a period of a hundred years.
c(w=5):kG
c(w=5):oU
c(w=5):Tcentury
C(w=5):i0
c(w=5):eIt says plainly what a century is and fits nothing else.
c(w=5):f
c(w=5):BAny stretch of a hundred years is a century; nothing else fits.
c(w=5):CEvery century, counted from any year, is a hundred years long.
c(w=5):EIts defining words don't use “century” or a word made from it.
c(w=5):FIt says what a century is, not what it isn't.
c(w=5):GIts words are everyday words, no harder than “century”.
t(w=6):   For this survey, “large household” will mean a household of six or
t(w=6):   more people.
c(w=6):kG
c(w=6):oN
c(w=6):Tlarge household
C(w=6):i0
c(w=6):eA stipulation sets its own meaning; this one is clear, positive and
c(w=6):fnot circular.
c(w=6):BIt sets what “large household” will cover, so it can't cover too much.
c(w=6):CIt sets what “large household” will cover, so it can't leave any out.
c(w=6):EIt explains “large” by a count of people, not by the word itself.
c(w=6):FIt says what a large household is, not what it isn't.
c(w=6):GIts words are everyday words, no harder than “large household”.
t(w=7):   In these club rules, “senior member” will mean a member who has
t(w=7):   paid dues for five years or more.
c(w=7):kG
c(w=7):oB
c(w=7):Tsenior member
C(w=7):i0
c(w=7):eA stipulation sets its own meaning; this one is clear and exact.
c(w=7):f
c(w=7):BIt sets what “senior member” will cover, so it can't cover too much.
c(w=7):CIt sets what “senior member” will cover, so it can't leave any out.
c(w=7):EIt explains “senior” by years of dues, not by the word itself.
c(w=7):FIt says what a senior member is, not what it isn't.
c(w=7):GIts words are everyday words, no harder than “senior member”.
t(w=8):   In this weather report, “wet day” will mean a day with at least 1
t(w=8):   mm of rain.
c(w=8):kG
c(w=8):oU
c(w=8):Twet day
C(w=8):i0
c(w=8):eA stipulation sets its own meaning; anyone can tell from it which days
c(w=8):fcount.
c(w=8):BIt sets what “wet day” will cover, so it can't cover too much.
c(w=8):CIt sets what “wet day” will cover, so it can't leave any out.
c(w=8):EIt explains “wet” by millimetres of rain, not by the word itself.
c(w=8):FIt says what a wet day is, not what it isn't.
c(w=8):GIts words are everyday words, no harder than “wet day”.
t(w=9):   “dog” means a mammal that eats meat.
c(w=9):kB
c(w=9):oN
c(w=9):Tdog
C(w=9):i1
c(w=9):eCats, wolves and lions are meat-eating mammals too, and they aren't
c(w=9):fdogs.
c(w=9):AIs every mammal that eats meat a dog?
c(w=9):CEvery dog is a mammal that eats meat, so no dog is left out.
c(w=9):EIts defining words don't use “dog” or a word made from it.
c(w=9):FIt says what a dog is, not what it isn't.
c(w=9):GIts words are everyday words, no harder than “dog”.
t(w=10):   “chair” means something you can sit on.
c(w=10):kB
c(w=10):oG
c(w=10):Tchair
C(w=10):i1
c(w=10):eYou can sit on a bench, a wall or the floor, and none of them is a
c(w=10):fchair.
c(w=10):AIs everything you can sit on a chair?
c(w=10):CYou can sit on every chair, so no chair is left out.
c(w=10):EIts defining words don't use “chair” or a word made from it.
c(w=10):FIt says what a chair is, not what it isn't.
c(w=10):GIts words are everyday words, no harder than “chair”.
t(w=11):   “dentist” means a person who works with teeth.
c(w=11):kB
c(w=11):oN
c(w=11):Tdentist
C(w=11):i1
c(w=11):eDental nurses and the makers of false teeth work with teeth, and
c(w=11):faren't dentists.
c(w=11):AIs everyone whose work is with teeth a dentist?
c(w=11):CEvery dentist works with teeth, so none is left out.
c(w=11):EIts defining words don't use “dentist” or a word made from it.
c(w=11):FIt says what a dentist is, not what it isn't.
c(w=11):GIts words are everyday words, no harder than “dentist”.
t(w=12):   “knife” means a tool for cutting.
c(w=12):kB
c(w=12):oG
c(w=12):Tknife
C(w=12):i1
c(w=12):eScissors and saws are tools for cutting too, and they aren't knives.
c(w=12):f
c(w=12):AIs every tool for cutting a knife?
c(w=12):CEvery knife is a tool for cutting, so none is left out.
c(w=12):EIts defining words don't use “knife” or a word made from it.
c(w=12):FIt says what a knife is, not what it isn't.
c(w=12):GIts words are everyday words, no harder than “knife”.
t(w=13):   “novel” means a book that tells a story.
c(w=13):kB
c(w=13):oU
c(w=13):Tnovel
C(w=13):i1
c(w=13):eBiographies and picture books tell stories too, and they aren't
c(w=13):fnovels.
c(w=13):AIs every book that tells a story a novel?
c(w=13):CEvery novel is a book that tells a story, so none is left out.
c(w=13):EIts defining words don't use “novel” or a word made from it.
c(w=13):FIt says what a novel is, not what it isn't.
c(w=13):GIts words are everyday words, no harder than “novel”.
t(w=14):   “island” means a piece of land with water next to it.
c(w=14):kB
c(w=14):oN
c(w=14):Tisland
C(w=14):i1
c(w=14):eEvery coast has water next to it; a whole continent would count.
c(w=14):f
c(w=14):AIs every piece of land with water next to it an island?
c(w=14):CEvery island has water next to it, so none is left out.
c(w=14):EIts defining words don't use “island” or a word made from it.
c(w=14):FIt says what an island is, not what it isn't.
c(w=14):GIts words are everyday words, no harder than “island”.
t(w=15):   “vehicle” means a car.
c(w=15):kN
c(w=15):oB
c(w=15):Tvehicle
C(w=15):i2
c(w=15):eBuses, bicycles and lorries are vehicles too, and the definition
c(w=15):fleaves them out.
c(w=15):AIs every vehicle a car?
c(w=15):BEvery car is a vehicle, so nothing that isn't one gets in.
c(w=15):EIts defining words don't use “vehicle” or a word made from it.
c(w=15):FIt says what a vehicle is, not what it isn't.
c(w=15):GIts words are everyday words, no harder than “vehicle”.
t(w=16):   “musician” means a person who plays the piano for a living.
c(w=16):kN
c(w=16):oG
c(w=16):Tmusician
C(w=16):i2
c(w=16):eViolinists, drummers and singers are musicians who may never touch a
c(w=16):fpiano.
c(w=16):ADoes every musician play the piano?
c(w=16):BWhoever plays the piano for a living is a musician:  nothing else fits.
c(w=16):EIts defining words don't use “musician” or a word made from it.
c(w=16):FIt says what a musician is, not what it isn't.
c(w=16):GIts words are everyday words, no harder than “musician”.
t(w=17):   “book” means a printed novel with a hard cover.
c(w=17):kN
c(w=17):oB
c(w=17):Tbook
C(w=17):i2
c(w=17):ePaperbacks, dictionaries and cookbooks are books as well.
c(w=17):f
c(w=17):AIs every book a novel with a hard cover?
c(w=17):BEvery printed hardback novel is a book, so nothing else gets in.
c(w=17):EIts defining words don't use “book” or a word made from it.
c(w=17):FIt says what a book is, not what it isn't.
c(w=17):GIts words are everyday words, no harder than “book”.
t(w=18):   “teacher” means a person paid to teach children at a school.
c(w=18):kN
c(w=18):oG
c(w=18):Tteacher
C(w=18):i2
c(w=18):eUniversity lecturers and driving instructors teach adults, and they
c(w=18):fare teachers.
c(w=18):ADoes every teacher teach children at a school?
c(w=18):BWhoever is paid to teach children at a school is a teacher.
c(w=18):EIts defining words don't use “teacher” or a word made from it.
c(w=18):FIt says what a teacher is, not what it isn't.
c(w=18):GIts words are everyday words, no harder than “teacher”.
t(w=19):   “fruit” means a sweet red food that grows on trees.
c(w=19):kN
c(w=19):oB
c(w=19):Tfruit
C(w=19):i2
c(w=19):eBananas, grapes and lemons are fruit, but they aren't red or don't
c(w=19):fgrow on trees.
c(w=19):AIs every fruit red, sweet and from a tree?
c(w=19):BEvery sweet red food from a tree, a cherry or an apple, is a fruit.
c(w=19):EIts defining words don't use “fruit” or a word made from it.
c(w=19):FIt says what a fruit is, not what it isn't.
c(w=19):GIts words are everyday words, no harder than “fruit”.
t(w=20):   “sport” means a game played with a ball by two teams.
c(w=20):kN
c(w=20):oE
c(w=20):Tsport
C(w=20):i2
c(w=20):eSwimming, running and tennis singles are sports without two teams.
c(w=20):f
c(w=20):AIs every sport played with a ball by two teams?
c(w=20):BEvery ball game between two teams, such as football, is a sport.
c(w=20):EIts defining words don't use “sport” or a word made from it.
c(w=20):FIt says what a sport is, not what it isn't.
c(w=20):GIts words are everyday words, no harder than “sport”.
t(w=21):   “teaching” means what a teacher does when teaching.
c(w=21):kC
c(w=21):oG
c(w=21):Tteaching
C(w=21):i3
c(w=21):eYou need to know what teaching is to use it, and that is the very
c(w=21):fthing asked.
c(w=21):ACould someone who didn't know “teaching” learn it from this?
c(w=21):BNothing but teaching fits it:  look at its words instead.
c(w=21):CIt leaves no teaching out:  look at its words instead.
c(w=21):FIt says what teaching is, not what it isn't.
c(w=21):GIts words are everyday words, no harder than “teaching”.
t(w=22):   “freedom” means the state of being free.
c(w=22):kC
c(w=22):oU
c(w=22):Tfreedom
C(w=22):i3
c(w=22):e“Free” is the same idea as freedom; the definition goes round in a
c(w=22):fcircle.
c(w=22):ACould someone who didn't know “free” learn it from this?
c(w=22):BNothing but freedom fits it:  look at its words instead.
c(w=22):CIt leaves no freedom out:  look at its words instead.
c(w=22):FIt says what freedom is, not what it isn't.
c(w=22):GIts words are everyday words, no harder than “freedom”.
t(w=23):   “democracy” means a democratic form of government.
c(w=23):kC
c(w=23):oG
c(w=23):Tdemocracy
C(w=23):i3
c(w=23):e“Democratic” can't be understood without knowing what democracy is.
c(w=23):f
c(w=23):ACould someone who didn't know “democratic” learn it from this?
c(w=23):BNothing but democracy fits it:  look at its words instead.
c(w=23):CIt leaves no democracy out:  look at its words instead.
c(w=23):FIt says what democracy is, not what it isn't.
c(w=23):GIts words are everyday words, no harder than “democracy”.
t(w=24):   “kindness” means the quality of being kind.
c(w=24):kC
c(w=24):oB
c(w=24):Tkindness
C(w=24):i3
c(w=24):e“Kind” is the very idea to be explained; the definition only restates
c(w=24):fit.
c(w=24):ACould someone who didn't know “kind” learn it from this?
c(w=24):BNothing but kindness fits it:  look at its words instead.
c(w=24):CIt leaves no kindness out:  look at its words instead.
c(w=24):FIt says what kindness is, not what it isn't.
c(w=24):GIts words are everyday words, no harder than “kindness”.
t(w=25):   “cause” means whatever causes something to happen.
c(w=25):kC
c(w=25):oU
c(w=25):Tcause
C(w=25):i3
c(w=25):eTo know what causes are, you must already know what causing is.
c(w=25):f
c(w=25):ACould someone who didn't know “causes” learn it from this?
c(w=25):BNothing but a cause fits it:  look at its words instead.
c(w=25):CIt leaves no cause out:  look at its words instead.
c(w=25):FIt says what a cause is, not what it isn't.
c(w=25):GIts words are everyday words, no harder than “cause”.
t(w=26):   “expert” means a person with expertise.
c(w=26):kC
c(w=26):oN
c(w=26):Texpert
C(w=26):i3
c(w=26):e“Expertise” is what an expert has; the definition goes round in a
c(w=26):fcircle.
c(w=26):ACould someone who didn't know “expertise” learn it from this?
c(w=26):BNothing but an expert fits it:  look at its words instead.
c(w=26):CIt leaves no expert out:  look at its words instead.
c(w=26):FIt says what an expert is, not what it isn't.
c(w=26):GIts words are everyday words, no harder than “expert”.
t(w=27):   In these rules, “member in good standing” will mean a member who
t(w=27):   is in good standing.
c(w=27):kC
c(w=27):oG
c(w=27):Tmember in good standing
C(w=27):i3
c(w=27):eIt sets the meaning by the very words it is meant to explain.
c(w=27):f
c(w=27):ACould someone who didn't know “in good standing” learn it from this?
c(w=27):BIt sets what “good standing” means here, so it can't cover too much.
c(w=27):CIt sets what “good standing” means here, so it can't leave any out.
c(w=27):FIt says what a member in good standing is, not what it isn't.
c(w=27):GIts words are everyday words, no harder than “member in good standing”.
t(w=28):   “adult” means someone who is not a child.
c(w=28):kE
c(w=28):oG
c(w=28):Tadult
C(w=28):i4
c(w=28):eIt could say what an adult is (a fully grown person) instead of what
c(w=28):fone isn't.
c(w=28):ADoes it say what an adult is, or only what it isn't?
c(w=28):BEveryone who isn't a child is an adult, so nothing extra gets in.
c(w=28):CEvery adult is someone who isn't a child, so none is left out.
c(w=28):EIts defining words don't use “adult” or a word made from it.
c(w=28):GIts words are everyday words, no harder than “adult”.
t(w=29):   “odd number” means a whole number that is not even.
c(w=29):kE
c(w=29):oG
c(w=29):Todd number
C(w=29):i4
c(w=29):eIt could say what an odd number is:  one that leaves 1 when halved.
c(w=29):f
c(w=29):ADoes it say what an odd number is, or only what it isn't?
c(w=29):BEvery whole number that isn't even is odd, so nothing extra gets in.
c(w=29):CEvery odd number is a whole number that isn't even.
c(w=29):EIt explains “odd” by “not even”, without using “odd”.
c(w=29):GIts words are everyday words, no harder than “odd number”.
t(w=30):   “silence” means the absence of any sound.
c(w=30):kE
c(w=30):oU
c(w=30):Tsilence
C(w=30):i4
c(w=30):eIt says only what silence lacks; it could say what it is (stillness to
c(w=30):fthe ear).
c(w=30):ADoes it say what silence is, or only what it isn't?
c(w=30):BWherever there is no sound at all, there is silence.
c(w=30):CAll silence is an absence of sound, so none is left out.
c(w=30):EIts defining words don't use “silence” or a word made from it.
c(w=30):GIts words are everyday words, no harder than “silence”.
t(w=31):   “newcomer” means someone who has not been here long.
c(w=31):kE
c(w=31):oN
c(w=31):Tnewcomer
C(w=31):i4
c(w=31):eIt could say what a newcomer is:  someone who arrived recently.
c(w=31):f
c(w=31):ADoes it say what a newcomer is, or only what it isn't?
c(w=31):BEveryone who hasn't been here long is a newcomer.
c(w=31):CEvery newcomer is someone who hasn't been here long.
c(w=31):EIts defining words don't use “newcomer” or a word made from it.
c(w=31):GIts words are everyday words, no harder than “newcomer”.
t(w=32):   “love” means the ineffable resonance of souls in the cosmic dance.
c(w=32):kU
c(w=32):oG
c(w=32):Tlove
C(w=32):i5
c(w=32):eThese words are harder to understand than “love” itself.
c(w=32):f
c(w=32):AWould “ineffable resonance” help someone learning “love”?
c(w=32):BBefore asking what it fits, ask what “ineffable resonance” means.
c(w=32):CBefore asking what it fits, ask what “ineffable resonance” means.
c(w=32):EIts defining words don't use “love” or a word made from it.
c(w=32):FIt says what love is, not what it isn't.
t(w=33):   “spoon” means a concave implement for the conveyance of semi-
t(w=33):   liquid comestibles to the oral cavity.
c(w=33):kU
c(w=33):oB
c(w=33):Tspoon
C(w=33):i5
c(w=33):eThe definition is far harder to understand than the word “spoon”.
c(w=33):f
c(w=33):AWould “conveyance of comestibles” help someone learning “spoon”?
c(w=33):BBefore asking what it fits, ask what “conveyance of comestibles” means.
c(w=33):CBefore asking what it fits, ask what “conveyance of comestibles” means.
c(w=33):EIts defining words don't use “spoon” or a word made from it.
c(w=33):FIt says what a spoon is, not what it isn't.
t(w=34):   “window” means a glazed aperture in a mural partition admitting
t(w=34):   illumination.
c(w=34):kU
c(w=34):oC
c(w=34):Twindow
C(w=34):i5
c(w=34):ePlain words would do:  a pane of glass set in a wall to let light in.
c(w=34):f
c(w=34):AWould “mural partition” help someone learning “window”?
c(w=34):BBefore asking what it fits, ask what “mural partition” means.
c(w=34):CBefore asking what it fits, ask what “mural partition” means.
c(w=34):EIts defining words don't use “window” or a word made from it.
c(w=34):FIt says what a window is, not what it isn't.
t(w=35):   “happiness” means a vibration of the inner energy field.
c(w=35):kU
c(w=35):oE
c(w=35):Thappiness
C(w=35):i5
c(w=35):e“Inner energy field” is murkier than the word it is meant to explain.
c(w=35):f
c(w=35):AWould “inner energy field” help someone learning “happiness”?
c(w=35):BBefore asking what it fits, ask what “inner energy field” means.
c(w=35):CBefore asking what it fits, ask what “inner energy field” means.
c(w=35):EIts defining words don't use “happiness” or a word made from it.
c(w=35):FIt says what happiness is, not what it isn't.
t(w=36):   “kitchen” means the locus of domestic alimentary transformation.
c(w=36):kU
c(w=36):oG
c(w=36):Tkitchen
C(w=36):i5
c(w=36):ePlain words would do:  a room where food is prepared.
c(w=36):f
c(w=36):AWould “alimentary transformation” help someone learning “kitchen”?
c(w=36):BBefore asking what it fits, ask what “alimentary transformation” means.
c(w=36):CBefore asking what it fits, ask what “alimentary transformation” means.
c(w=36):EIts defining words don't use “kitchen” or a word made from it.
c(w=36):FIt says what a kitchen is, not what it isn't.
t(w=37):   For this study, “heavy reader” will mean someone who reads a
t(w=37):   substantial amount.
c(w=37):kU
c(w=37):oG
c(w=37):Theavy reader
C(w=37):i5
c(w=37):e“A substantial amount” is vague:  no one can tell who counts.
c(w=37):f
c(w=37):ACould two people agree, from “a substantial amount”, on what counts?
c(w=37):BIt sets what “heavy reader” will cover, so it can't cover too much.
c(w=37):CIt sets what “heavy reader” will cover, so it can't leave any out.
c(w=37):EIt explains “heavy” by an amount read, not by the word itself.
c(w=37):FIt says what a heavy reader is, not what it isn't.
t(w=38):   For this contest, “creative entry” will mean one with real
t(w=38):   artistic spark.
c(w=38):kU
c(w=38):oB
c(w=38):Tcreative entry
C(w=38):i5
c(w=38):e“Real artistic spark” is vague:  the judges can't tell which entries
c(w=38):fcount.
c(w=38):ACould two people agree, from “real artistic spark”, on what counts?
c(w=38):BIt sets what “creative entry” will cover, so it can't cover too much.
c(w=38):CIt sets what “creative entry” will cover, so it can't leave any out.
c(w=38):EIt explains “creative” by artistic spark, not by the word itself.
c(w=38):FIt says what a creative entry is, not what it isn't.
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
R:Dj.$A.$B.$C.$E.$F.$G
C:tt+1
b:14,21
d:14
g:No, it isn't $N.
d:15
t:$D
j(t>1):V
k:-2*$s
t:Look again, and pick another verdict.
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
t: 
t:A lexical definition reports how a word is already used, and is judged
t:by all six.  A stipulative one (“For this survey, X will mean ...”)
t:sets a meaning for one purpose:  it can't be too broad or too narrow,
t:only circular, negative or unclear.
k:R
k:F1
q:
