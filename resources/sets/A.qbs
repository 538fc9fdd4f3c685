 
µS¼e¼t¼ ¼A¼
 
µS¾y¾l¾l¾o¾g¾i¾s¾t¾i¾c¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put English sentences into the forms of syllogistic logic.
µA capital letter stands for a general term (L = logician), a small
µletter for one individual (r = Ravi).  The forms are
 
µall A is B     no A is B     some A is B     some A is not B
µx is A     x is not A
 
µUse the FILE menu to choose Easier or Harder sentences,
µand Multiple choice or Type the answer.
µINFO explains the idioms, GETANS shows the answer,
µREPEAT gives the last sentence again and DOPROB answers it for you.
 
µHit the spacebar or click the button below to begin.
 
 
 
 

c::Syllogistic Translations
c:;eEH.Easier.Harder
c:<fMT.Multiple choice.Type the answer
c:?'
c:@’
c:_ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x34
C:y0
C(e=1):x37
C(e=1):y100
Q:w
C:ww%x+y
k:w
*S C:hw%100
R(e=0):xh.All logicians are careful.No dentists are careless.Some farmers are poets.Some pilots are not nervous.Ravi is a musician.Mia is not a smoker.All cats are mammals.No reptiles are warm-blooded.Some students are athletes.Some bankers are not rich.All violinists are patient.All voters are citizens.No judges are corrupt.Some senators are honest.Some senators are not honest.Paris is a big city.Lena is not a farmer.All bees are insects.No fish are birds.Some chefs are bakers.Some apples are not red.All nurses are kind.No cowards are heroes.Some teachers are not strict.Omar is a pilot.Kim is not a vegetarian.All squares are rectangles.Some rivers are polluted.No triangles are round.Some gardeners are not patient.All thieves are dishonest.Some doctors are musicians.All kittens are curious.Zora is a dancer
R(e=0):kh.L = logician,  C = careful.D = dentist,  C = careless.F = farmer,  P = poet.P = pilot,  N = nervous.r = Ravi,  M = musician.m = Mia,  S = smoker.C = cat,  M = mammal.R = reptile,  W = warm-blooded.S = student,  A = athlete.B = banker,  R = rich.V = violinist,  P = patient.V = voter,  C = citizen.J = judge,  C = corrupt.S = senator,  H = honest.S = senator,  H = honest.p = Paris,  B = big city.l = Lena,  F = farmer.B = bee,  I = insect.F = fish,  B = bird.C = chef,  B = baker.A = apple,  R = red.N = nurse,  K = kind.C = coward,  H = hero.T = teacher,  S = strict.o = Omar,  P = pilot.k = Kim,  V = vegetarian.S = square,  R = rectangle.R = river,  P = polluted.T = triangle,  R = round.G = gardener,  P = patient.T = thief,  D = dishonest.D = doctor,  M = musician.K = kitten,  C = curious.z = Zora,  D = dancer
R(e=0):ah.all L is C.no D is C.some F is P.some P is not N.r is M.m is not S.all C is M.no R is W.some S is A.some B is not R.all V is P.all V is C.no J is C.some S is H.some S is not H.p is B.l is not F.all B is I.no F is B.some C is B.some A is not R.all N is K.no C is H.some T is not S.o is P.k is not V.all S is R.some R is P.no T is R.some G is not P.all T is D.some D is M.all K is C.z is D
R(e=0):oh.allLisC,allLareC.noDisC,noDareC,noCisD,noCareD.someFisP,someFareP,somePisF,somePareF.somePisnotN,someParenotN,somePisn’tN,someParen’tN.risM.misnotS,misn’tS.allCisM,allCareM.noRisW,noRareW,noWisR,noWareR.someSisA,someSareA,someAisS,someAareS.someBisnotR,someBarenotR,someBisn’tR,someBaren’tR.allVisP,allVareP.allVisC,allVareC.noJisC,noJareC,noCisJ,noCareJ.someSisH,someSareH,someHisS,someHareS.someSisnotH,someSarenotH,someSisn’tH,someSaren’tH.pisB.lisnotF,lisn’tF.allBisI,allBareI.noFisB,noFareB,noBisF,noBareF.someCisB,someCareB,someBisC,someBareC.someAisnotR,someAarenotR,someAisn’tR,someAaren’tR.allNisK,allNareK.noCisH,noCareH,noHisC,noHareC.someTisnotS,someTarenotS,someTisn’tS,someTaren’tS.oisP.kisnotV,kisn’tV.allSisR,allSareR.someRisP,someRareP,somePisR,somePareR.noTisR,noTareR,noRisT,noRareT.someGisnotP,someGarenotP,someGisn’tP,someGaren’tP.allTisD,allTareD.someDisM,someDareM,someMisD,someMareD.allKisC,allKareC.zisD
R(e=0):Eh.every L is C.not a single D is C.at least one F is P.at least one P is not N.r is M.m is not S.every C is M.not a single R is W.at least one S is A.at least one B is not R.every V is P.every V is C.not a single J is C.at least one S is H.at least one S is not H.p is B.l is not F.every B is I.not a single F is B.at least one C is B.at least one A is not R.every N is K.not a single C is H.at least one T is not S.o is P.k is not V.every S is R.at least one R is P.not a single T is R.at least one G is not P.every T is D.at least one D is M.every K is C.z is D
R(e=0):Rh.An “all” sentence says that every L is C.A “no” sentence denies that any D is C.A “some” sentence needs only one F that is P.“Some are not” needs only one P that is not N.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence says that every C is M.A “no” sentence denies that any R is W.A “some” sentence needs only one S that is A.“Some are not” needs only one B that is not R.An “all” sentence says that every V is P.An “all” sentence says that every V is C.A “no” sentence denies that any J is C.A “some” sentence needs only one S that is H.“Some are not” needs only one S that is not H.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence says that every B is I.A “no” sentence denies that any F is B.A “some” sentence needs only one C that is B.“Some are not” needs only one A that is not R.An “all” sentence says that every N is K.A “no” sentence denies that any C is H.“Some are not” needs only one T that is not S.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence says that every S is R.A “some” sentence needs only one R that is P.A “no” sentence denies that any T is R.“Some are not” needs only one G that is not P.An “all” sentence says that every T is D.A “some” sentence needs only one D that is M.An “all” sentence says that every K is C.One individual takes a small letter, and the form is “x is A”
R(e=0):Nh.An “all” sentence speaks of every member of the first term.A “no” sentence denies the second term of every member of the first.A “some” sentence needs only one thing that has both terms.“Some are not” needs only one of the first term that lacks the second.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence speaks of every member of the first term.A “no” sentence denies the second term of every member of the first.A “some” sentence needs only one thing that has both terms.“Some are not” needs only one of the first term that lacks the second.An “all” sentence speaks of every member of the first term.An “all” sentence speaks of every member of the first term.A “no” sentence denies the second term of every member of the first.A “some” sentence needs only one thing that has both terms.“Some are not” needs only one of the first term that lacks the second.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence speaks of every member of the first term.A “no” sentence denies the second term of every member of the first.A “some” sentence needs only one thing that has both terms.“Some are not” needs only one of the first term that lacks the second.An “all” sentence speaks of every member of the first term.A “no” sentence denies the second term of every member of the first.“Some are not” needs only one of the first term that lacks the second.One individual takes a small letter, and the form is “x is A”.One individual takes a small letter, and “not” goes after “is”.An “all” sentence speaks of every member of the first term.A “some” sentence needs only one thing that has both terms.A “no” sentence denies the second term of every member of the first.“Some are not” needs only one of the first term that lacks the second.An “all” sentence speaks of every member of the first term.A “some” sentence needs only one thing that has both terms.An “all” sentence speaks of every member of the first term.One individual takes a small letter, and the form is “x is A”
R(e=0):Kh.L.D.F.P.r.m.C.R.S.B.V.V.J.S.S.p.l.B.F.C.A.N.C.T.o.k.S.R.T.G.T.D.K.z
R(e=0):Lh.C.C.P.N.M.S.M.W.A.R.P.C.C.H.H.B.F.I.B.B.R.K.H.S.P.V.R.P.R.P.D.M.C.D
R(e=0):bh.all C is L.some D is not C.all F is P.no P is N.r is not M.m is S.all M is C.some R is not W.all S is A.no B is R.all P is V.all C is V.some J is not C.all S is H.no S is H.p is not B.l is F.all I is B.some F is not B.all C is B.no A is R.all K is N.some C is not H.no T is S.o is not P.k is V.all R is S.all R is P.some T is not R.no G is P.all D is T.all D is M.all C is K.z is not D
R(e=0):ch.some L is C.all D is C.some F is not P.some N is not P.all R is M.no M is S.some C is M.all R is W.some S is not A.some R is not B.some V is P.some V is C.all J is C.some S is not H.some H is not S.all P is B.no L is F.some B is I.all F is B.some C is not B.some R is not A.some N is K.all C is H.some S is not T.all O is P.no K is V.some S is R.some R is not P.all T is R.some P is not G.some T is D.some D is not M.some K is C.all Z is D
R(e=0):dh.no L is C.some D is C.no F is P.some P is N.some M is R.some M is not S.no C is M.some R is W.no S is A.some B is R.no V is P.no V is C.some J is C.no S is H.some S is H.some B is P.some L is not F.no B is I.some F is B.no C is B.some A is R.no N is K.some C is H.some T is S.some P is O.some K is not V.no S is R.no R is P.some T is R.some G is P.no T is D.no D is M.no K is C.some D is Z
R(e=0):Fh.every C is L.at least one D is not C.every F is P.not a single P is N.r is not M.m is S.every M is C.at least one R is not W.every S is A.not a single B is R.every P is V.every C is V.at least one J is not C.every S is H.not a single S is H.p is not B.l is F.every I is B.at least one F is not B.every C is B.not a single A is R.every K is N.at least one C is not H.not a single T is S.o is not P.k is V.every R is S.every R is P.at least one T is not R.not a single G is P.every D is T.every D is M.every C is K.z is not D
R(e=0):Gh.at least one L is C.every D is C.at least one F is not P.at least one N is not P.every R is M.not a single M is S.at least one C is M.every R is W.at least one S is not A.at least one R is not B.at least one V is P.at least one V is C.every J is C.at least one S is not H.at least one H is not S.every P is B.not a single L is F.at least one B is I.every F is B.at least one C is not B.at least one R is not A.at least one N is K.every C is H.at least one S is not T.every O is P.not a single K is V.at least one S is R.at least one R is not P.every T is R.at least one P is not G.at least one T is D.at least one D is not M.at least one K is C.every Z is D
R(e=0):Hh.not a single L is C.at least one D is C.not a single F is P.at least one P is N.at least one M is R.at least one M is not S.not a single C is M.at least one R is W.not a single S is A.at least one B is R.not a single V is P.not a single V is C.at least one J is C.not a single S is H.at least one S is H.at least one B is P.at least one L is not F.not a single B is I.at least one F is B.not a single C is B.at least one A is R.not a single N is K.at least one C is H.at least one T is S.at least one P is O.at least one K is not V.not a single S is R.not a single R is P.at least one T is R.at least one G is P.not a single T is D.not a single D is M.not a single K is C.at least one D is Z
R(e=0):ph.allCisL,allCareL.someDisnotC,someDarenotC,someDisn’tC,someDaren’tC.allFisP,allFareP.noPisN,noPareN,noNisP,noNareP.risnotM,risn’tM.misS.allMisC,allMareC.someRisnotW,someRarenotW,someRisn’tW,someRaren’tW.allSisA,allSareA.noBisR,noBareR,noRisB,noRareB.allPisV,allPareV.allCisV,allCareV.someJisnotC,someJarenotC,someJisn’tC,someJaren’tC.allSisH,allSareH.noSisH,noSareH,noHisS,noHareS.pisnotB,pisn’tB.lisF.allIisB,allIareB.someFisnotB,someFarenotB,someFisn’tB,someFaren’tB.allCisB,allCareB.noAisR,noAareR,noRisA,noRareA.allKisN,allKareN.someCisnotH,someCarenotH,someCisn’tH,someCaren’tH.noTisS,noTareS,noSisT,noSareT.oisnotP,oisn’tP.kisV.allRisS,allRareS.allRisP,allRareP.someTisnotR,someTarenotR,someTisn’tR,someTaren’tR.noGisP,noGareP,noPisG,noPareG.allDisT,allDareT.allDisM,allDareM.allCisK,allCareK.zisnotD,zisn’tD
R(e=0):qh.someLisC,someLareC,someCisL,someCareL.allDisC,allDareC.someFisnotP,someFarenotP,someFisn’tP,someFaren’tP.someNisnotP,someNarenotP,someNisn’tP,someNaren’tP.allRisM,allRareM.noMisS,noMareS,noSisM,noSareM.someCisM,someCareM,someMisC,someMareC.allRisW,allRareW.someSisnotA,someSarenotA,someSisn’tA,someSaren’tA.someRisnotB,someRarenotB,someRisn’tB,someRaren’tB.someVisP,someVareP,somePisV,somePareV.someVisC,someVareC,someCisV,someCareV.allJisC,allJareC.someSisnotH,someSarenotH,someSisn’tH,someSaren’tH.someHisnotS,someHarenotS,someHisn’tS,someHaren’tS.allPisB,allPareB.noLisF,noLareF,noFisL,noFareL.someBisI,someBareI,someIisB,someIareB.allFisB,allFareB.someCisnotB,someCarenotB,someCisn’tB,someCaren’tB.someRisnotA,someRarenotA,someRisn’tA,someRaren’tA.someNisK,someNareK,someKisN,someKareN.allCisH,allCareH.someSisnotT,someSarenotT,someSisn’tT,someSaren’tT.allOisP,allOareP.noKisV,noKareV,noVisK,noVareK.someSisR,someSareR,someRisS,someRareS.someRisnotP,someRarenotP,someRisn’tP,someRaren’tP.allTisR,allTareR.somePisnotG,someParenotG,somePisn’tG,someParen’tG.someTisD,someTareD,someDisT,someDareT.someDisnotM,someDarenotM,someDisn’tM,someDaren’tM.someKisC,someKareC,someCisK,someCareK.allZisD,allZareD
R(e=0):rh.noLisC,noLareC,noCisL,noCareL.someDisC,someDareC,someCisD,someCareD.noFisP,noFareP,noPisF,noPareF.somePisN,somePareN,someNisP,someNareP.someMisR,someMareR,someRisM,someRareM.someMisnotS,someMarenotS,someMisn’tS,someMaren’tS.noCisM,noCareM,noMisC,noMareC.someRisW,someRareW,someWisR,someWareR.noSisA,noSareA,noAisS,noAareS.someBisR,someBareR,someRisB,someRareB.noVisP,noVareP,noPisV,noPareV.noVisC,noVareC,noCisV,noCareV.someJisC,someJareC,someCisJ,someCareJ.noSisH,noSareH,noHisS,noHareS.someSisH,someSareH,someHisS,someHareS.someBisP,someBareP,somePisB,somePareB.someLisnotF,someLarenotF,someLisn’tF,someLaren’tF.noBisI,noBareI,noIisB,noIareB.someFisB,someFareB,someBisF,someBareF.noCisB,noCareB,noBisC,noBareC.someAisR,someAareR,someRisA,someRareA.noNisK,noNareK,noKisN,noKareN.someCisH,someCareH,someHisC,someHareC.someTisS,someTareS,someSisT,someSareT.somePisO,somePareO,someOisP,someOareP.someKisnotV,someKarenotV,someKisn’tV,someKaren’tV.noSisR,noSareR,noRisS,noRareS.noRisP,noRareP,noPisR,noPareR.someTisR,someTareR,someRisT,someRareT.someGisP,someGareP,somePisG,somePareG.noTisD,noTareD,noDisT,noDareT.noDisM,noDareM,noMisD,noMareD.noKisC,noKareC,noCisK,noCareK.someDisZ,someDareZ,someZisD,someZareD
R(e=0):Ph.1.0.0.0.3.3.1.0.0.0.1.1.0.0.0.3.3.1.0.0.0.1.0.0.3.3.1.0.0.0.1.0.1.3
R(e=0):Qh.0.0.0.1.2.2.0.0.0.1.0.0.0.0.1.2.2.0.0.0.1.0.0.1.2.2.0.0.0.1.0.0.0.2
R(e=0):Vh.0.3.3.0.2.2.0.3.3.0.0.0.3.3.0.2.2.0.3.3.0.0.3.0.2.2.0.3.3.0.0.3.0.2
R(e=1):xh.Only logicians are careful.None but members are admitted.Not all birds can fly.Whoever cheats is dishonest.Anyone who sings is happy.There are dogs that swim.Not every politician is honest.No one who lies is trustworthy.A few runners are vegans.Only the brave deserve the prize.Nobody in the club is rich.If something is a whale, then it is a mammal.If anyone is a spy, then she or he is careful.Some who study hard fail.There are students who don't vote.All logicians are non-smokers.Some voters are non-citizens.No judge is a non-lawyer.None but doctors prescribe drugs.Everyone who trains wins.Whatever is alive breathes.Not all snakes are poisonous.It's false that all monks are quiet.It is false that some cats are dogs.It isn't true that no critics are fair.There is a poet who is rich.Any friend of Tom's is welcome here.Tom is someone who never cheats.Ana is no coward.Only paid members can vote.Cows are herbivores.An owl is a bird.Not one of the guests was late.Cheaters never prosper.Some who came didn't stay.Gina is one of the pilots here.Whoever is a senator is not a minor
R(e=1):kh.L = logician,  C = careful.M = member,  A = admitted.B = bird,  F = flier.C = cheater,  D = dishonest.S = singer,  H = happy.D = dog,  S = swimmer.P = politician,  H = honest.L = liar,  T = trustworthy.R = runner,  V = vegan.B = brave,  D = deserving.C = club member,  R = rich.W = whale,  M = mammal.S = spy,  C = careful.S = hard studier,  F = failing.S = student,  V = voter.L = logician,  S = smoker.V = voter,  C = citizen.J = judge,  L = lawyer.D = doctor,  P = prescriber.T = trainer,  W = winner.A = alive,  B = breather.S = snake,  P = poisonous.M = monk,  Q = quiet.C = cat,  D = dog.C = critic,  F = fair.P = poet,  R = rich.F = friend of Tom's,  W = welcome.t = Tom,  C = cheater.a = Ana,  C = coward.P = paid member,  V = voter.C = cow,  H = herbivore.O = owl,  B = bird.G = guest,  L = late.C = cheater,  P = prospering.C = one who came,  S = one who stayed.g = Gina,  P = pilot here.S = senator,  M = minor
R(e=1):ah.all C is L.all A is M.some B is not F.all C is D.all S is H.some D is S.some P is not H.no L is T.some R is V.all D is B.no C is R.all W is M.all S is C.some S is F.some S is not V.no L is S.some V is not C.all J is L.all P is D.all T is W.all A is B.some S is not P.some M is not Q.no C is D.some C is F.some P is R.all F is W.t is not C.a is not C.all V is P.all C is H.all O is B.no G is L.no C is P.some C is not S.g is P.no S is M
R(e=1):oh.allCisL,allCareL.allAisM,allAareM.someBisnotF,someBarenotF,someBisn’tF,someBaren’tF.allCisD,allCareD.allSisH,allSareH.someDisS,someDareS,someSisD,someSareD.somePisnotH,someParenotH,somePisn’tH,someParen’tH.noLisT,noLareT,noTisL,noTareL.someRisV,someRareV,someVisR,someVareR.allDisB,allDareB.noCisR,noCareR,noRisC,noRareC.allWisM,allWareM.allSisC,allSareC.someSisF,someSareF,someFisS,someFareS.someSisnotV,someSarenotV,someSisn’tV,someSaren’tV.noLisS,noLareS,noSisL,noSareL.someVisnotC,someVarenotC,someVisn’tC,someVaren’tC.allJisL,allJareL.allPisD,allPareD.allTisW,allTareW.allAisB,allAareB.someSisnotP,someSarenotP,someSisn’tP,someSaren’tP.someMisnotQ,someMarenotQ,someMisn’tQ,someMaren’tQ.noCisD,noCareD,noDisC,noDareC.someCisF,someCareF,someFisC,someFareC.somePisR,somePareR,someRisP,someRareP.allFisW,allFareW.tisnotC,tisn’tC.aisnotC,aisn’tC.allVisP,allVareP.allCisH,allCareH.allOisB,allOareB.noGisL,noGareL,noLisG,noLareG.noCisP,noCareP,noPisC,noPareC.someCisnotS,someCarenotS,someCisn’tS,someCaren’tS.gisP.noSisM,noSareM,noMisS,noMareS
R(e=1):Eh.every C is L.every A is M.at least one B is not F.every C is D.every S is H.at least one D is S.at least one P is not H.not a single L is T.at least one R is V.every D is B.not a single C is R.every W is M.every S is C.at least one S is F.at least one S is not V.not a single L is S.at least one V is not C.every J is L.every P is D.every T is W.every A is B.at least one S is not P.at least one M is not Q.not a single C is D.at least one C is F.at least one P is R.every F is W.t is not C.a is not C.every V is P.every C is H.every O is B.not a single G is L.not a single C is P.at least one C is not S.g is P.not a single S is M
R(e=1):Rh.“Only L's are C” says that whoever is C is L:  all C is L.“None but M's are A” means that only M's are A, so every A is M.“Not all B's are F” denies “all B is F”: some B is not F.“Whoever” speaks of everyone who cheats, so it is an “all” form.“Anyone who” speaks of everyone who sings:  all S is H.“There are D's that are S” says that at least one D is S.“Not every P is H” denies “all P is H”:  some P is not H.“No one who lies” denies it of every liar:  no L is T.“A few” claims only that there are some:  some R is V.“Only B's are D” says that every D is B:  all D is B.“Nobody in the club” speaks of every member:  no C is R.“If something is W, then it is M” says that every W is M.“If anyone is S, then that one is C” says it of every S:  all S is C.“Some who study hard” are only some of them:  some S is F.“There are S's who aren't V” needs only one:  some S is not V.A non-smoker is someone who is not a smoker, so no L is S.A non-citizen is not a citizen, so some V is not C.No judge fails to be a lawyer, so every judge is one:  all J is L.“None but D's are P” means that every P is D.“Everyone who trains” speaks of all who train:  all T is W.“Whatever” speaks of every living thing:  all A is B.“Not all S's are P” leaves room for poisonous ones:  some S is not P.Denying “all M is Q” needs only one M that isn't Q:  some M is not Q.Denying “some C is D” says that not even one C is D:  no C is D.Denying “no C is F” says that at least one C is F.“There is a P who is R” says that at least one P is R.“Any” here means “every”:  all F is W.“Someone who never cheats” is not a cheater:  t is not C.Ana is one person, so she gets the small letter a:  a is not C.“Only P's are V” says that every V is P.A plain plural speaks of the whole kind:  all C is H.“An owl” here means any owl at all, not one owl:  all O is B.“Not one” denies it of every guest:  no G is L.“Never” denies it of every cheater:  no C is P.“Some who came” needs only one who came and left:  some C is not S.“One of the pilots” puts one individual among them:  g is P.“Whoever is S is not M” denies it of every senator:  no S is M
R(e=1):Nh.“Only L's are C” says that whoever is C is L.“None but M's are A” means that only M's are A, so every A is M.“Not all B's are F” denies “all B is F”.“Whoever” speaks of everyone who cheats, so it is an “all” form.“Anyone who” speaks of everyone who sings.“There are D's that are S” says that at least one D is S.“Not every P is H” denies “all P is H”.“No one who lies” denies it of every liar.“A few” claims only that there are some.“Only B's are D” says that every D is B.“Nobody in the club” speaks of every member.“If something is W, then it is M” says that every W is M.“If anyone is S, then that one is C” says it of every S.“Some who study hard” are only some of them.“There are S's who aren't V” needs only one.A non-smoker is someone who is not a smoker.A non-citizen is not a citizen.No judge fails to be a lawyer, so every judge is one.“None but D's are P” means that every P is D.“Everyone who trains” speaks of all who train.“Whatever” speaks of every living thing.“Not all S's are P” leaves room for poisonous ones.Denying “all M is Q” needs only one M that isn't Q.Denying “some C is D” says that not even one C is D.Denying “no C is F” says that at least one C is F.“There is a P who is R” says that at least one P is R.“Any” here means “every”.“Someone who never cheats” is not a cheater.Ana is one person, so she gets the small letter a.“Only P's are V” says that every V is P.A plain plural speaks of the whole kind.“An owl” here means any owl at all, not one owl.“Not one” denies it of every guest.“Never” denies it of every cheater.“Some who came” needs only one who came and left.“One of the pilots” puts one individual among them.“Whoever is S is not M” denies it of every senator
R(e=1):Kh.L.M.B.C.S.D.P.L.R.B.C.W.S.S.S.L.V.J.D.T.A.S.M.C.C.P.F.t.a.P.C.O.G.C.C.g.S
R(e=1):Lh.C.A.F.D.H.S.H.T.V.D.R.M.C.F.V.S.C.L.P.W.B.P.Q.D.F.R.W.C.C.V.H.B.L.P.S.P.M
R(e=1):bh.all L is C.all M is A.no B is F.some C is D.some S is H.all D is S.no P is H.some L is not T.all R is V.all B is D.some C is not R.all M is W.some S is C.all S is F.no S is V.all L is S.some V is C.no J is L.all D is P.all W is T.some A is B.no S is P.no M is Q.some C is not D.some C is not F.all P is R.some F is W.t is C.no A is C.all P is V.some C is H.some O is B.some G is not L.some C is not P.no C is S.all G is P.some S is not M
R(e=1):ch.some C is L.some A is M.some F is not B.all D is C.all H is S.some D is not S.some H is not P.all L is T.some R is not V.some D is B.all C is R.some W is M.all C is S.some S is not F.some V is not S.some L is not S.no V is C.all L is J.some P is D.some T is W.all B is A.some P is not S.some Q is not M.all C is D.all C is F.some P is not R.all W is F.no T is C.a is C.some V is P.all H is C.all B is O.all G is L.all C is P.some S is not C.g is not P.all S is M
R(e=1):dh.no C is L.no A is M.some B is F.no C is D.no S is H.no D is S.some P is H.some L is T.no R is V.no D is B.some C is R.no W is M.no S is C.no S is F.some S is V.some L is S.some C is not V.some J is L.no P is D.no T is W.no A is B.some S is P.some M is Q.some C is D.no C is F.no P is R.no F is W.some T is not C.some A is not C.no V is P.no C is H.no O is B.some G is L.some C is P.some C is S.some P is G.some S is M
R(e=1):Fh.every L is C.every M is A.not a single B is F.at least one C is D.at least one S is H.every D is S.not a single P is H.at least one L is not T.every R is V.every B is D.at least one C is not R.every M is W.at least one S is C.every S is F.not a single S is V.every L is S.at least one V is C.not a single J is L.every D is P.every W is T.at least one A is B.not a single S is P.not a single M is Q.at least one C is not D.at least one C is not F.every P is R.at least one F is W.t is C.not a single A is C.every P is V.at least one C is H.at least one O is B.at least one G is not L.at least one C is not P.not a single C is S.every G is P.at least one S is not M
R(e=1):Gh.at least one C is L.at least one A is M.at least one F is not B.every D is C.every H is S.at least one D is not S.at least one H is not P.every L is T.at least one R is not V.at least one D is B.every C is R.at least one W is M.every C is S.at least one S is not F.at least one V is not S.at least one L is not S.not a single V is C.every L is J.at least one P is D.at least one T is W.every B is A.at least one P is not S.at least one Q is not M.every C is D.every C is F.at least one P is not R.every W is F.not a single T is C.a is C.at least one V is P.every H is C.every B is O.every G is L.every C is P.at least one S is not C.g is not P.every S is M
R(e=1):Hh.not a single C is L.not a single A is M.at least one B is F.not a single C is D.not a single S is H.not a single D is S.at least one P is H.at least one L is T.not a single R is V.not a single D is B.at least one C is R.not a single W is M.not a single S is C.not a single S is F.at least one S is V.at least one L is S.at least one C is not V.at least one J is L.not a single P is D.not a single T is W.not a single A is B.at least one S is P.at least one M is Q.at least one C is D.not a single C is F.not a single P is R.not a single F is W.at least one T is not C.at least one A is not C.not a single V is P.not a single C is H.not a single O is B.at least one G is L.at least one C is P.at least one C is S.at least one P is G.at least one S is M
R(e=1):ph.allLisC,allLareC.allMisA,allMareA.noBisF,noBareF,noFisB,noFareB.someCisD,someCareD,someDisC,someDareC.someSisH,someSareH,someHisS,someHareS.allDisS,allDareS.noPisH,noPareH,noHisP,noHareP.someLisnotT,someLarenotT,someLisn’tT,someLaren’tT.allRisV,allRareV.allBisD,allBareD.someCisnotR,someCarenotR,someCisn’tR,someCaren’tR.allMisW,allMareW.someSisC,someSareC,someCisS,someCareS.allSisF,allSareF.noSisV,noSareV,noVisS,noVareS.allLisS,allLareS.someVisC,someVareC,someCisV,someCareV.noJisL,noJareL,noLisJ,noLareJ.allDisP,allDareP.allWisT,allWareT.someAisB,someAareB,someBisA,someBareA.noSisP,noSareP,noPisS,noPareS.noMisQ,noMareQ,noQisM,noQareM.someCisnotD,someCarenotD,someCisn’tD,someCaren’tD.someCisnotF,someCarenotF,someCisn’tF,someCaren’tF.allPisR,allPareR.someFisW,someFareW,someWisF,someWareF.tisC.noAisC,noAareC,noCisA,noCareA.allPisV,allPareV.someCisH,someCareH,someHisC,someHareC.someOisB,someOareB,someBisO,someBareO.someGisnotL,someGarenotL,someGisn’tL,someGaren’tL.someCisnotP,someCarenotP,someCisn’tP,someCaren’tP.noCisS,noCareS,noSisC,noSareC.allGisP,allGareP.someSisnotM,someSarenotM,someSisn’tM,someSaren’tM
R(e=1):qh.someCisL,someCareL,someLisC,someLareC.someAisM,someAareM,someMisA,someMareA.someFisnotB,someFarenotB,someFisn’tB,someFaren’tB.allDisC,allDareC.allHisS,allHareS.someDisnotS,someDarenotS,someDisn’tS,someDaren’tS.someHisnotP,someHarenotP,someHisn’tP,someHaren’tP.allLisT,allLareT.someRisnotV,someRarenotV,someRisn’tV,someRaren’tV.someDisB,someDareB,someBisD,someBareD.allCisR,allCareR.someWisM,someWareM,someMisW,someMareW.allCisS,allCareS.someSisnotF,someSarenotF,someSisn’tF,someSaren’tF.someVisnotS,someVarenotS,someVisn’tS,someVaren’tS.someLisnotS,someLarenotS,someLisn’tS,someLaren’tS.noVisC,noVareC,noCisV,noCareV.allLisJ,allLareJ.somePisD,somePareD,someDisP,someDareP.someTisW,someTareW,someWisT,someWareT.allBisA,allBareA.somePisnotS,someParenotS,somePisn’tS,someParen’tS.someQisnotM,someQarenotM,someQisn’tM,someQaren’tM.allCisD,allCareD.allCisF,allCareF.somePisnotR,someParenotR,somePisn’tR,someParen’tR.allWisF,allWareF.noTisC,noTareC,noCisT,noCareT.aisC.someVisP,someVareP,somePisV,somePareV.allHisC,allHareC.allBisO,allBareO.allGisL,allGareL.allCisP,allCareP.someSisnotC,someSarenotC,someSisn’tC,someSaren’tC.gisnotP,gisn’tP.allSisM,allSareM
R(e=1):rh.noCisL,noCareL,noLisC,noLareC.noAisM,noAareM,noMisA,noMareA.someBisF,someBareF,someFisB,someFareB.noCisD,noCareD,noDisC,noDareC.noSisH,noSareH,noHisS,noHareS.noDisS,noDareS,noSisD,noSareD.somePisH,somePareH,someHisP,someHareP.someLisT,someLareT,someTisL,someTareL.noRisV,noRareV,noVisR,noVareR.noDisB,noDareB,noBisD,noBareD.someCisR,someCareR,someRisC,someRareC.noWisM,noWareM,noMisW,noMareW.noSisC,noSareC,noCisS,noCareS.noSisF,noSareF,noFisS,noFareS.someSisV,someSareV,someVisS,someVareS.someLisS,someLareS,someSisL,someSareL.someCisnotV,someCarenotV,someCisn’tV,someCaren’tV.someJisL,someJareL,someLisJ,someLareJ.noPisD,noPareD,noDisP,noDareP.noTisW,noTareW,noWisT,noWareT.noAisB,noAareB,noBisA,noBareA.someSisP,someSareP,somePisS,somePareS.someMisQ,someMareQ,someQisM,someQareM.someCisD,someCareD,someDisC,someDareC.noCisF,noCareF,noFisC,noFareC.noPisR,noPareR,noRisP,noRareP.noFisW,noFareW,noWisF,noWareF.someTisnotC,someTarenotC,someTisn’tC,someTaren’tC.someAisnotC,someAarenotC,someAisn’tC,someAaren’tC.noVisP,noVareP,noPisV,noPareV.noCisH,noCareH,noHisC,noHareC.noOisB,noOareB,noBisO,noBareO.someGisL,someGareL,someLisG,someLareG.someCisP,someCareP,somePisC,somePareC.someCisS,someCareS,someSisC,someSareC.somePisG,somePareG,someGisP,someGareP.someSisM,someSareM,someMisS,someMareS
R(e=1):Ph.1.1.0.0.0.0.0.0.0.1.0.1.0.0.0.0.0.0.1.1.0.0.0.0.0.0.0.3.2.1.0.0.0.0.0.2.0
R(e=1):Qh.0.0.1.1.1.0.1.0.0.0.0.0.1.0.1.0.0.1.0.0.1.1.1.0.0.0.1.2.3.0.1.1.0.0.1.3.0
R(e=1):Vh.0.0.0.0.0.3.0.3.3.0.3.0.0.3.0.3.1.0.0.0.0.0.0.3.3.3.0.2.2.0.0.0.3.3.0.2.3
k:kpP
k:kqQ
k:krV
j:G
*Fb t(p=1):“$b” has the terms the wrong way round:
t(p=2):“$b” uses a capital, the sign of a general term, for one
t(p=2):individual;  an individual takes a small letter, as in  x is A.
t(p=0):“$b” says that $F,
t(p=1&f=0):it says that $F,
t(p=1&f=1):it says that $F.
t(p<2&f=0):but the sentence says that $E.
t(p=0&f=1):which is not what the sentence says.
t(p=3):“$b” says that $F:
t(p=3):the opposite of what the sentence says.
e:
*Fc t(q=1):“$c” has the terms the wrong way round:
t(q=2):“$c” uses a capital, the sign of a general term, for one
t(q=2):individual;  an individual takes a small letter, as in  x is A.
t(q=0):“$c” says that $G,
t(q=1&f=0):it says that $G,
t(q=1&f=1):it says that $G.
t(q<2&f=0):but the sentence says that $E.
t(q=0&f=1):which is not what the sentence says.
t(q=3):“$c” says that $G:
t(q=3):the opposite of what the sentence says.
e:
*Fd t(r=1):“$d” has the terms the wrong way round:
t(r=2):“$d” uses a capital, the sign of a general term, for one
t(r=2):individual;  an individual takes a small letter, as in  x is A.
t(r=0):“$d” says that $H,
t(r=1&f=0):it says that $H,
t(r=1&f=1):it says that $H.
t(r<2&f=0):but the sentence says that $E.
t(r=0&f=1):which is not what the sentence says.
t(r=3):“$d” says that $H:
t(r=3):the opposite of what the sentence says.
e:
*G D:
C:v0
d:3
t:µTranslate into syllogistic form:
t: 
t:µ$x.
t: 
t:µ(use  $k)
j(f=1):T
k:U
d:10
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
c:@
C:`10
A:
C:\1
m:,
jy:W
m:#a
jy:Y
d:16
b:16,21
g:No, that’s not it.
d:17
m:#b
uy:Fb
m:#c
uy:Fc
m:#d
uy:Fd
t:$R.
k:-2*$s
t:µThe right answer is #a:  $a
k:l
q:
j:P
*T d:10
c:?'
c:@’
C:^30
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
C:[0
m:,
jy:W
k:u
m:$o
jy:Y
C:vv+1
j(v>1):V
d:13
b:13,21
g:Not quite.
d:14
m:$p
uy:Fb
ty:$N.
jy:Ft
m:$q
uy:Fc
ty:$N.
jy:Ft
m:$r
uy:Fd
ty:$N.
jy:Ft
m:all$Kis$L,all$Kare$L,all$Lis$K,all$Lare$K,no$Kis$L,no$Kare$L,no$Lis$K,no$Lare$K,some$Kis$L,some$Kare$L,some$Lis$K,some$Lare$K,some$Kisnot$L,some$Karenot$L,some$Kisn’t$L,some$Karen’t$L,some$Lisnot$K,some$Larenot$K,some$Lisn’t$K,some$Laren’t$K,$Kis$L,$Kisnot$L,$Kisn’t$L
jy:Fg
C:\2
m:all━is━,all━are━,no━is━,no━are━,some━is━,some━are━,some━isnot━,some━arenot━,some━isn’t━,some━aren’t━,≠is━,≠isnot━,≠isn’t━
C:\1
jy:Fl
t:That isn’t one of the forms.  Use  all A is B,  no A is B,
t:some A is B,  some A is not B,  or  x is A,  x is not A.
j:Ft
*Fl t:Those aren’t the letters of this sentence.
t:Use  $k.
j:Ft
*Fg t:That says something else.
t:$N.
*Ft k:-2*$s
d:18
T:Try again:~
k:Z$a
k:Y$c
a:none
a:9
j:U
*V d:19
b:19,21
g:Still not right.
k:-$s
d:20
t:$R.
t:The answer is  $a
k:l
q:
j:P
*Y C:k13
C(v>0):k19
C(f=0):k16
d:k
b:k,21
v:6>
t:µ$>  That’s right.
t(v>0):µ(You got it on the second try.)
C:\1
m:$a
tn(f=1&v=0):µThe usual way to write it:  $a
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*W d:16
b:16,21
t:µ$R.
t:µThe answer:  $a
k:l
q:
j:P
*H k:F
D:
d:2
t:µThe forms and the idioms
t: 
t:all A is B,  no A is B,  some A is B,  some A is not B:  capitals are
t:general terms.  x is A,  x is not A:  a small letter is one individual.
t: 
t:“Every”, “each”, “any”, “whoever”, “whatever” and a plain plural
t:(“cows are herbivores”) give “all”.  “Nobody”, “not one” and “never”
t:give “no”.  “There are”, “a few” and “at least one” give “some”.
t: 
t:“Only A's are B” and “none but A's are B” turn the order round:
t:all B is A.  “Not all A's are B” and “not every A is B” give
t:some A is not B.  “It's false that some A is B” gives  no A is B.
t: 
t:A negated term becomes a negated form:  “all A's are non-B's” is
t:no A is B,  and “some A's are non-B's” is  some A is not B.
t: 
t:Capitals or small letters in “all”, “no”, “some”, “is”, “are” and
t:“not” don’t matter, nor does spacing;  “are” may stand for “is”.
k:R
k:F1
q:
