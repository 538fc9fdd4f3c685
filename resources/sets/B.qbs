 
µS¼e¼t¼ ¼B¼
 
µS¾y¾l¾l¾o¾g¾i¾s¾t¾i¾c¾ A¾r¾g¾u¾m¾e¾n¾t¾s¾
 
µHere you test syllogisms, arguments built from the forms
µall A is B,  no A is B,  some A is B,  some A is not B,
µx is A  and  x is not A.
 
µCircles draw the premises as three overlapping circles;  the star test
µstars letters;  English and idiomatic arguments come in plain words.
µFind conclusion asks what follows, and Derive builds it step by step.
 
µThe box at the left is yours for working out stars.  Type the
µletters, and a digit after a letter makes a star.
 
µUse the FILE menu to choose the kind of problem.  INFO explains
µthe star test and the circles;  GETANS shows the answer, REPEAT gives
µthe last problem again and DOPROB works it out for you.
µHit the spacebar or click the button below to begin.
 
 
 
c::Syllogistic Arguments
c:;eCDEFHIS.Circles.Derive.English.Find conclusion.How to star.Idiomatic.Symbolic
c:?'
c:@’
c:_ ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
C:m4
C(e=1):m7
C(e=2):m2
C(e=3):m6
C(e=4):m5
C(e=5):m3
C(e=6):m1
C:km
C:t0
m:þ
jy:S
C:x52
C(e=0):x37
C(e=1):x34
C:y0
Q:w
C:ww%x+y
k:w
*S C:pw
C:v0
C:h1
j(e=1):D0
R(e=0):ww.0.2.3.5.6.7.8.10.11.14.15.16.19.24.25.26.27.28.29.30.31.32.34.36.37.39.40.42.43.44.45.46.47.48.49.50.51
k(e=0):kpw
R:pp.no L is B.some T is J.no S is D.some C is K.m is F.some F is M.some D is not T.no N is B.all W is V.some S is not L.all G is L.some R is not N.all U is G.g is N.all V is Y.all N is J.some E is N.some E is not C.all G is Y.all C is W.some D is not P.all A is C.some K is not B.some Q is not N.some R is Y.all B is P.some F is not D.all G is T.all Y is D.all P is K.all S is V.no S is Q.all V is K.no J is R.no G is J.no R is Y.no Y is L.some N is Q.all N is K.all R is Y.no C is L.some L is not M.no M is Y.all J is M.all E is A.no C is E.all S is F.all Q is F.no K is Q.some U is not W.some P is N.no T is F
R:qp.some L is V.g is J.some E is S.no K is B.m is D.all F is Y.all H is T.all T is N.all E is W.h is not L.all V is L.all R is F.k is U.g is not Q.some V is K.no J is K.no N is H.some U is E.t is not Y.some C is not A.a is D.some B is C.some B is Y.d is N.all Y is F.some K is not P.all R is D.no W is G.all D is Q.no K is A.some G is S.some F is S.no J is V.t is R.some G is F.a is R.all W is L.all Q is S.b is K.no G is Y.no F is L.some F is not L.some P is Y.some J is V.no P is A.some E is G.no S is Q.all Q is G.some Q is L.no G is U.no P is E.some T is not U
R:rp.some V is not B.g is T.all E is D.some B is C.some F is D.some Y is M.some H is D.no T is B.all E is V.h is not S.no V is G.some F is not N.k is G.some N is not Q.some K is Y.no K is N.all H is E.all U is C.t is not G.some A is not W.a is not P.no B is A.some Y is not K.d is Q.some F is not R.some K is not B.some R is not F.no W is T.all Q is Y.some A is P.some G is V.some F is not Q.all J is K.t is not J.no F is J.a is not Y.no W is Y.some S is N.b is N.some G is R.some F is C.no F is M.some P is not M.some V is not M.no P is E.some G is not C.no Q is F.no G is F.some L is K.some G is not W.some E is not N.some U is F
R:Pp.No logicians are bakers.Some teachers are jurors.No singers are dancers.Some careful people are kind.Mei is a farmer.Some farmers are musicians.Some dancers are not teachers.No nurses are bakers.All writers are voters.Some singers are not logicians.All gardeners are logicians.Some rich people are not nurses.All umpires are gardeners.Gina is a nurse.All voters are young.All nurses are jurors.Some engineers are nurses.Some engineers are not careful.All gardeners are young.All careful people are writers.Some dancers are not pilots.All athletes are careful.Some kind people are not bakers.Some quiet people are not nurses.Some rich people are young.All bakers are pilots.Some farmers are not dancers.All gardeners are teachers.All young people are dancers.All pilots are kind.All singers are voters.No singers are quiet.All voters are kind.No jurors are rich.No gardeners are jurors.No rich people are young.No young people are logicians.Some nurses are quiet.All nurses are kind.All rich people are young.No careful people are logicians.Some logicians are not musicians.No musicians are young.All jurors are musicians.All engineers are athletes.No careful people are engineers.All singers are farmers.All quiet people are farmers.No kind people are quiet.Some umpires are not writers.Some pilots are nurses.No teachers are farmers
R:Qp.Some logicians are voters.Gina is a juror.Some engineers are singers.No kind people are bakers.Mei is a dancer.All farmers are young.All happy people are teachers.All teachers are nurses.All engineers are writers.Hugo is not a logician.All voters are logicians.All rich people are farmers.Kofi is an umpire.Gina is not quiet.Some voters are kind.No jurors are kind.No nurses are happy.Some umpires are engineers.Tom is not young.Some careful people are not athletes.Ana is a dancer.Some bakers are careful.Some bakers are young.Dora is a nurse.All young people are farmers.Some kind people are not pilots.All rich people are dancers.No writers are gardeners.All dancers are quiet.No kind people are athletes.Some gardeners are singers.Some farmers are singers.No jurors are voters.Tom is rich.Some gardeners are farmers.Ana is rich.All writers are logicians.All quiet people are singers.Ben is kind.No gardeners are young.No farmers are logicians.Some farmers are not logicians.Some pilots are young.Some jurors are voters.No pilots are athletes.Some engineers are gardeners.No singers are quiet.All quiet people are gardeners.Some quiet people are logicians.No gardeners are umpires.No pilots are engineers.Some teachers are not umpires
R:Rp.Therefore, some voters are not bakers.Therefore, Gina is a teacher.Therefore, all engineers are dancers.Therefore, some bakers are careful.Therefore, some farmers are dancers.Therefore, some young people are musicians.Therefore, some happy people are dancers.Therefore, no teachers are bakers.Therefore, all engineers are voters.Therefore, Hugo is not a singer.Therefore, no voters are gardeners.Therefore, some farmers are not nurses.Therefore, Kofi is a gardener.Therefore, some nurses are not quiet.Therefore, some kind people are young.Therefore, no kind people are nurses.Therefore, all happy people are engineers.Therefore, all umpires are careful.Therefore, Tom is not a gardener.Therefore, some athletes are not writers.Therefore, Ana is not a pilot.Therefore, no bakers are athletes.Therefore, some young people are not kind.Therefore, Dora is quiet.Therefore, some farmers are not rich.Therefore, some kind people are not bakers.Therefore, some rich people are not farmers.Therefore, no writers are teachers.Therefore, all quiet people are young.Therefore, some athletes are pilots.Therefore, some gardeners are voters.Therefore, some farmers are not quiet.Therefore, all jurors are kind.Therefore, Tom is not a juror.Therefore, no farmers are jurors.Therefore, Ana is not young.Therefore, no writers are young.Therefore, some singers are nurses.Therefore, Ben is a nurse.Therefore, some gardeners are rich.Therefore, some farmers are careful.Therefore, no farmers are musicians.Therefore, some pilots are not musicians.Therefore, some voters are not musicians.Therefore, no pilots are engineers.Therefore, some gardeners are not careful.Therefore, no quiet people are farmers.Therefore, no gardeners are farmers.Therefore, some logicians are kind.Therefore, some gardeners are not writers.Therefore, some engineers are not nurses.Therefore, some umpires are farmers
R:Ip.Not a single logician is a baker.At least one teacher is a juror.Nobody who is a singer is a dancer.One or more careful people are kind.Mei is a farmer.One or more farmers are musicians.Not all dancers are teachers.Not a single nurse is a baker.None but voters are writers.There are singers who aren't logicians.Any gardener is a logician.There are rich people who aren't nurses.Any umpire is a gardener.Gina is a nurse.Whoever is a voter is young.None but jurors are nurses.There are engineers who are nurses.There are engineers who aren't careful.Every gardener is young.None but writers are careful.There are dancers who aren't pilots.Only careful people are athletes.Not all kind people are bakers.Not every quiet person is a nurse.There are rich people who are young.Only pilots are bakers.Not every farmer is a dancer.Whoever is a gardener is a teacher.Any young person is a dancer.Every pilot is kind.Only voters are singers.No singer is quiet.Whoever is a voter is kind.No juror is rich.Nobody who is a gardener is a juror.Nobody who is rich is young.Nobody who is young is a logician.One or more nurses are quiet.Every nurse is kind.Whoever is rich is young.Careful people are never logicians.Not every logician is a musician.Not a single musician is young.Any juror is a musician.Any engineer is an athlete.Careful people are never engineers.Whoever is a singer is a farmer.Whoever is quiet is a farmer.Nobody who is kind is quiet.Not every umpire is a writer.One or more pilots are nurses.No teacher is a farmer
R:Jp.There are logicians who are voters.Gina is a juror.One or more engineers are singers.No kind person is a baker.Mei is a dancer.Every farmer is young.Every happy person is a teacher.None but nurses are teachers.Only writers are engineers.Hugo is no logician.None but logicians are voters.Every rich person is a farmer.Kofi is an umpire.Gina isn't quiet.At least one voter is kind.No juror is kind.No nurse is happy.There are umpires who are engineers.Tom isn't young.There are careful people who aren't athletes.Ana is a dancer.There are bakers who are careful.At least one baker is young.Dora is a nurse.Every young person is a farmer.There are kind people who aren't pilots.Every rich person is a dancer.Not a single writer is a gardener.Only quiet people are dancers.Not a single kind person is an athlete.At least one gardener is a singer.At least one farmer is a singer.No juror is a voter.Tom is rich.There are gardeners who are farmers.Ana is rich.None but logicians are writers.Any quiet person is a singer.Ben is kind.No gardener is young.Not a single farmer is a logician.There are farmers who aren't logicians.There are pilots who are young.One or more jurors are voters.Pilots are never athletes.One or more engineers are gardeners.Nobody who is a singer is quiet.Every quiet person is a gardener.At least one quiet person is a logician.Gardeners are never umpires.Nobody who is a pilot is an engineer.Not every teacher is an umpire
R:Kp.It follows that there are voters who aren't bakers.Therefore Gina is a teacher.Therefore whoever is an engineer is a dancer.It follows that there are bakers who are careful.So one or more farmers are dancers.So one or more young people are musicians.It follows that there are happy people who are dancers.It follows that teachers are never bakers.Hence only voters are engineers.Hence Hugo is no singer.It follows that no voter is a gardener.So not all farmers are nurses.So Kofi is a gardener.Therefore there are nurses who aren't quiet.It follows that there are kind people who are young.Hence nobody who is kind is a nurse.It follows that every happy person is an engineer.It follows that every umpire is careful.It follows that Tom isn't a gardener.Hence there are athletes who aren't writers.It follows that Ana is no pilot.It follows that nobody who is a baker is an athlete.So not all young people are kind.Hence Dora is quiet.So not all farmers are rich.Hence not all kind people are bakers.So there are rich people who aren't farmers.Therefore nobody who is a writer is a teacher.Therefore whoever is quiet is young.It follows that at least one athlete is a pilot.It follows that at least one gardener is a voter.Hence not all farmers are quiet.Therefore any juror is kind.So Tom is no juror.Hence nobody who is a farmer is a juror.Therefore Ana is no young person.So nobody who is a writer is young.Hence one or more singers are nurses.So Ben is a nurse.Therefore at least one gardener is rich.It follows that one or more farmers are careful.It follows that nobody who is a farmer is a musician.It follows that not all pilots are musicians.It follows that not all voters are musicians.So not a single pilot is an engineer.Hence there are gardeners who aren't careful.Therefore nobody who is quiet is a farmer.Hence no gardener is a farmer.It follows that there are logicians who are kind.So there are gardeners who aren't writers.So not every engineer is a nurse.It follows that one or more umpires are farmers
R:Xp.L = logician,  B = baker,  V = voter.T = teacher,  J = juror,  g = Gina.S = singer,  D = dancer,  E = engineer.C = careful person,  K = kind person,  B = baker.m = Mei,  F = farmer,  D = dancer.F = farmer,  M = musician,  Y = young person.D = dancer,  T = teacher,  H = happy person.N = nurse,  B = baker,  T = teacher.W = writer,  V = voter,  E = engineer.S = singer,  L = logician,  h = Hugo.G = gardener,  L = logician,  V = voter.R = rich person,  N = nurse,  F = farmer.U = umpire,  G = gardener,  k = Kofi.g = Gina,  N = nurse,  Q = quiet person.V = voter,  Y = young person,  K = kind person.N = nurse,  J = juror,  K = kind person.E = engineer,  N = nurse,  H = happy person.E = engineer,  C = careful person,  U = umpire.G = gardener,  Y = young person,  t = Tom.C = careful person,  W = writer,  A = athlete.D = dancer,  P = pilot,  a = Ana.A = athlete,  C = careful person,  B = baker.K = kind person,  B = baker,  Y = young person.Q = quiet person,  N = nurse,  d = Dora.R = rich person,  Y = young person,  F = farmer.B = baker,  P = pilot,  K = kind person.F = farmer,  D = dancer,  R = rich person.G = gardener,  T = teacher,  W = writer.Y = young person,  D = dancer,  Q = quiet person.P = pilot,  K = kind person,  A = athlete.S = singer,  V = voter,  G = gardener.S = singer,  Q = quiet person,  F = farmer.V = voter,  K = kind person,  J = juror.J = juror,  R = rich person,  t = Tom.G = gardener,  J = juror,  F = farmer.R = rich person,  Y = young person,  a = Ana.Y = young person,  L = logician,  W = writer.N = nurse,  Q = quiet person,  S = singer.N = nurse,  K = kind person,  b = Ben.R = rich person,  Y = young person,  G = gardener.C = careful person,  L = logician,  F = farmer.L = logician,  M = musician,  F = farmer.M = musician,  Y = young person,  P = pilot.J = juror,  M = musician,  V = voter.E = engineer,  A = athlete,  P = pilot.C = careful person,  E = engineer,  G = gardener.S = singer,  F = farmer,  Q = quiet person.Q = quiet person,  F = farmer,  G = gardener.K = kind person,  Q = quiet person,  L = logician.U = umpire,  W = writer,  G = gardener.P = pilot,  N = nurse,  E = engineer.T = teacher,  F = farmer,  U = umpire
R:up.no L* is B*.some T is J.no S* is D*.some C is K.m is F.some F is M.some D is not T*.no N* is B*.all W* is V.some S is not L*.all G* is L.some R is not N*.all U* is G.g is N.all V* is Y.all N* is J.some E is N.some E is not C*.all G* is Y.all C* is W.some D is not P*.all A* is C.some K is not B*.some Q is not N*.some R is Y.all B* is P.some F is not D*.all G* is T.all Y* is D.all P* is K.all S* is V.no S* is Q*.all V* is K.no J* is R*.no G* is J*.no R* is Y*.no Y* is L*.some N is Q.all N* is K.all R* is Y.no C* is L*.some L is not M*.no M* is Y*.all J* is M.all E* is A.no C* is E*.all S* is F.all Q* is F.no K* is Q*.some U is not W*.some P is N.no T* is F*
R:vp.some L is V.g is J.some E is S.no K* is B*.m is D.all F* is Y.all H* is T.all T* is N.all E* is W.h is not L*.all V* is L.all R* is F.k is U.g is not Q*.some V is K.no J* is K*.no N* is H*.some U is E.t is not Y*.some C is not A*.a is D.some B is C.some B is Y.d is N.all Y* is F.some K is not P*.all R* is D.no W* is G*.all D* is Q.no K* is A*.some G is S.some F is S.no J* is V*.t is R.some G is F.a is R.all W* is L.all Q* is S.b is K.no G* is Y*.no F* is L*.some F is not L*.some P is Y.some J is V.no P* is A*.some E is G.no S* is Q*.all Q* is G.some Q is L.no G* is U*.no P* is E*.some T is not U*
R:zp.some V* is not B.g is T*.all E is D*.some B* is C*.some F* is D*.some Y* is M*.some H* is D*.no T is B.all E is V*.h is not S.no V is G.some F* is not N.k is G*.some N* is not Q.some K* is Y*.no K is N.all H is E*.all U is C*.t is not G.some A* is not W.a is not P.no B is A.some Y* is not K.d is Q*.some F* is not R.some K* is not B.some R* is not F.no W is T.all Q is Y*.some A* is P*.some G* is V*.some F* is not Q.all J is K*.t is not J.no F is J.a is not Y.no W is Y.some S* is N*.b is N*.some G* is R*.some F* is C*.no F is M.some P* is not M.some V* is not M.no P is E.some G* is not C.no Q is F.no G is F.some L* is K*.some G* is not W.some E* is not N.some U* is F*
R:Vp.V.I.I.I.V.V.I.V.V.I.I.V.V.V.V.V.I.I.V.I.I.I.I.I.I.V.I.I.I.I.V.V.I.V.I.V.V.V.I.I.I.I.V.I.V.V.I.I.I.I.I.I
R:Wp.valid.invalid.invalid.invalid.valid.valid.invalid.valid.valid.invalid.invalid.valid.valid.valid.valid.valid.invalid.invalid.valid.invalid.invalid.invalid.invalid.invalid.invalid.valid.invalid.invalid.invalid.invalid.valid.valid.invalid.valid.invalid.valid.valid.valid.invalid.invalid.invalid.invalid.valid.invalid.valid.valid.invalid.invalid.invalid.invalid.invalid.invalid
R:Yp.Each capital is starred once, and one right-hand letter is starred.J is never starred;  each capital needs exactly one star.D is starred twice;  each capital needs exactly one star.B is starred twice;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.H is starred twice;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.L is starred twice;  each capital needs exactly one star.L is never starred;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.Two right-hand letters are starred;  only one may be.C is starred twice;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.A is starred twice;  each capital needs exactly one star.D is never starred;  each capital needs exactly one star.B is never starred;  each capital needs exactly one star.K is never starred;  each capital needs exactly one star.Two right-hand letters are starred;  only one may be.R is never starred;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.R is starred twice;  each capital needs exactly one star.G is starred twice;  each capital needs exactly one star.Y is starred twice;  each capital needs exactly one star.A is starred twice;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.V is starred twice;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.F is never starred;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.N is starred twice;  each capital needs exactly one star.G is starred twice;  each capital needs exactly one star.C is starred twice;  each capital needs exactly one star.F is never starred;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.M is never starred;  each capital needs exactly one star.Each capital is starred once, and one right-hand letter is starred.Each capital is starred once, and one right-hand letter is starred.S is starred twice;  each capital needs exactly one star.Q is starred twice;  each capital needs exactly one star.K is starred twice;  each capital needs exactly one star.G is starred twice;  each capital needs exactly one star.E is starred twice;  each capital needs exactly one star.F is starred twice;  each capital needs exactly one star
R:Ep.no ¦ L_ ¦ is ¦ B_ ¦.some ¦ T_ ¦ is ¦ J_ ¦.no ¦ S_ ¦ is ¦ D_ ¦.some ¦ C_ ¦ is ¦ K_ ¦.¦ m_ ¦ is ¦ F_ ¦.some ¦ F_ ¦ is ¦ M_ ¦.some ¦ D_ ¦ is not ¦ T_ ¦.no ¦ N_ ¦ is ¦ B_ ¦.all ¦ W_ ¦ is ¦ V_ ¦.some ¦ S_ ¦ is not ¦ L_ ¦.all ¦ G_ ¦ is ¦ L_ ¦.some ¦ R_ ¦ is not ¦ N_ ¦.all ¦ U_ ¦ is ¦ G_ ¦.¦ g_ ¦ is ¦ N_ ¦.all ¦ V_ ¦ is ¦ Y_ ¦.all ¦ N_ ¦ is ¦ J_ ¦.some ¦ E_ ¦ is ¦ N_ ¦.some ¦ E_ ¦ is not ¦ C_ ¦.all ¦ G_ ¦ is ¦ Y_ ¦.all ¦ C_ ¦ is ¦ W_ ¦.some ¦ D_ ¦ is not ¦ P_ ¦.all ¦ A_ ¦ is ¦ C_ ¦.some ¦ K_ ¦ is not ¦ B_ ¦.some ¦ Q_ ¦ is not ¦ N_ ¦.some ¦ R_ ¦ is ¦ Y_ ¦.all ¦ B_ ¦ is ¦ P_ ¦.some ¦ F_ ¦ is not ¦ D_ ¦.all ¦ G_ ¦ is ¦ T_ ¦.all ¦ Y_ ¦ is ¦ D_ ¦.all ¦ P_ ¦ is ¦ K_ ¦.all ¦ S_ ¦ is ¦ V_ ¦.no ¦ S_ ¦ is ¦ Q_ ¦.all ¦ V_ ¦ is ¦ K_ ¦.no ¦ J_ ¦ is ¦ R_ ¦.no ¦ G_ ¦ is ¦ J_ ¦.no ¦ R_ ¦ is ¦ Y_ ¦.no ¦ Y_ ¦ is ¦ L_ ¦.some ¦ N_ ¦ is ¦ Q_ ¦.all ¦ N_ ¦ is ¦ K_ ¦.all ¦ R_ ¦ is ¦ Y_ ¦.no ¦ C_ ¦ is ¦ L_ ¦.some ¦ L_ ¦ is not ¦ M_ ¦.no ¦ M_ ¦ is ¦ Y_ ¦.all ¦ J_ ¦ is ¦ M_ ¦.all ¦ E_ ¦ is ¦ A_ ¦.no ¦ C_ ¦ is ¦ E_ ¦.all ¦ S_ ¦ is ¦ F_ ¦.all ¦ Q_ ¦ is ¦ F_ ¦.no ¦ K_ ¦ is ¦ Q_ ¦.some ¦ U_ ¦ is not ¦ W_ ¦.some ¦ P_ ¦ is ¦ N_ ¦.no ¦ T_ ¦ is ¦ F_ ¦
R:Fp.some ¦ L_ ¦ is ¦ V_ ¦.¦ g_ ¦ is ¦ J_ ¦.some ¦ E_ ¦ is ¦ S_ ¦.no ¦ K_ ¦ is ¦ B_ ¦.¦ m_ ¦ is ¦ D_ ¦.all ¦ F_ ¦ is ¦ Y_ ¦.all ¦ H_ ¦ is ¦ T_ ¦.all ¦ T_ ¦ is ¦ N_ ¦.all ¦ E_ ¦ is ¦ W_ ¦.¦ h_ ¦ is not ¦ L_ ¦.all ¦ V_ ¦ is ¦ L_ ¦.all ¦ R_ ¦ is ¦ F_ ¦.¦ k_ ¦ is ¦ U_ ¦.¦ g_ ¦ is not ¦ Q_ ¦.some ¦ V_ ¦ is ¦ K_ ¦.no ¦ J_ ¦ is ¦ K_ ¦.no ¦ N_ ¦ is ¦ H_ ¦.some ¦ U_ ¦ is ¦ E_ ¦.¦ t_ ¦ is not ¦ Y_ ¦.some ¦ C_ ¦ is not ¦ A_ ¦.¦ a_ ¦ is ¦ D_ ¦.some ¦ B_ ¦ is ¦ C_ ¦.some ¦ B_ ¦ is ¦ Y_ ¦.¦ d_ ¦ is ¦ N_ ¦.all ¦ Y_ ¦ is ¦ F_ ¦.some ¦ K_ ¦ is not ¦ P_ ¦.all ¦ R_ ¦ is ¦ D_ ¦.no ¦ W_ ¦ is ¦ G_ ¦.all ¦ D_ ¦ is ¦ Q_ ¦.no ¦ K_ ¦ is ¦ A_ ¦.some ¦ G_ ¦ is ¦ S_ ¦.some ¦ F_ ¦ is ¦ S_ ¦.no ¦ J_ ¦ is ¦ V_ ¦.¦ t_ ¦ is ¦ R_ ¦.some ¦ G_ ¦ is ¦ F_ ¦.¦ a_ ¦ is ¦ R_ ¦.all ¦ W_ ¦ is ¦ L_ ¦.all ¦ Q_ ¦ is ¦ S_ ¦.¦ b_ ¦ is ¦ K_ ¦.no ¦ G_ ¦ is ¦ Y_ ¦.no ¦ F_ ¦ is ¦ L_ ¦.some ¦ F_ ¦ is not ¦ L_ ¦.some ¦ P_ ¦ is ¦ Y_ ¦.some ¦ J_ ¦ is ¦ V_ ¦.no ¦ P_ ¦ is ¦ A_ ¦.some ¦ E_ ¦ is ¦ G_ ¦.no ¦ S_ ¦ is ¦ Q_ ¦.all ¦ Q_ ¦ is ¦ G_ ¦.some ¦ Q_ ¦ is ¦ L_ ¦.no ¦ G_ ¦ is ¦ U_ ¦.no ¦ P_ ¦ is ¦ E_ ¦.some ¦ T_ ¦ is not ¦ U_ ¦
R:Gp.some ¦ V_ ¦ is not ¦ B_ ¦.¦ g_ ¦ is ¦ T_ ¦.all ¦ E_ ¦ is ¦ D_ ¦.some ¦ B_ ¦ is ¦ C_ ¦.some ¦ F_ ¦ is ¦ D_ ¦.some ¦ Y_ ¦ is ¦ M_ ¦.some ¦ H_ ¦ is ¦ D_ ¦.no ¦ T_ ¦ is ¦ B_ ¦.all ¦ E_ ¦ is ¦ V_ ¦.¦ h_ ¦ is not ¦ S_ ¦.no ¦ V_ ¦ is ¦ G_ ¦.some ¦ F_ ¦ is not ¦ N_ ¦.¦ k_ ¦ is ¦ G_ ¦.some ¦ N_ ¦ is not ¦ Q_ ¦.some ¦ K_ ¦ is ¦ Y_ ¦.no ¦ K_ ¦ is ¦ N_ ¦.all ¦ H_ ¦ is ¦ E_ ¦.all ¦ U_ ¦ is ¦ C_ ¦.¦ t_ ¦ is not ¦ G_ ¦.some ¦ A_ ¦ is not ¦ W_ ¦.¦ a_ ¦ is not ¦ P_ ¦.no ¦ B_ ¦ is ¦ A_ ¦.some ¦ Y_ ¦ is not ¦ K_ ¦.¦ d_ ¦ is ¦ Q_ ¦.some ¦ F_ ¦ is not ¦ R_ ¦.some ¦ K_ ¦ is not ¦ B_ ¦.some ¦ R_ ¦ is not ¦ F_ ¦.no ¦ W_ ¦ is ¦ T_ ¦.all ¦ Q_ ¦ is ¦ Y_ ¦.some ¦ A_ ¦ is ¦ P_ ¦.some ¦ G_ ¦ is ¦ V_ ¦.some ¦ F_ ¦ is not ¦ Q_ ¦.all ¦ J_ ¦ is ¦ K_ ¦.¦ t_ ¦ is not ¦ J_ ¦.no ¦ F_ ¦ is ¦ J_ ¦.¦ a_ ¦ is not ¦ Y_ ¦.no ¦ W_ ¦ is ¦ Y_ ¦.some ¦ S_ ¦ is ¦ N_ ¦.¦ b_ ¦ is ¦ N_ ¦.some ¦ G_ ¦ is ¦ R_ ¦.some ¦ F_ ¦ is ¦ C_ ¦.no ¦ F_ ¦ is ¦ M_ ¦.some ¦ P_ ¦ is not ¦ M_ ¦.some ¦ V_ ¦ is not ¦ M_ ¦.no ¦ P_ ¦ is ¦ E_ ¦.some ¦ G_ ¦ is not ¦ C_ ¦.no ¦ Q_ ¦ is ¦ F_ ¦.no ¦ G_ ¦ is ¦ F_ ¦.some ¦ L_ ¦ is ¦ K_ ¦.some ¦ G_ ¦ is not ¦ W_ ¦.some ¦ E_ ¦ is not ¦ N_ ¦.some ¦ U_ ¦ is ¦ F_ ¦
R:hp.L.T.S.C.m.F.D.N.W.S.G.R.U.g.V.N.E.E.G.C.D.A.K.Q.R.B.F.G.Y.P.S.S.V.J.G.R.Y.N.N.R.C.L.M.J.E.C.S.Q.K.U.P.T
R:ip.L.g.E.K.m.F.H.T.E.h.V.R.k.g.V.J.N.U.t.C.a.B.B.d.Y.K.R.W.D.K.G.F.J.t.G.a.W.Q.b.G.F.F.P.J.P.E.S.Q.Q.G.P.T
R:jp.V.g.E.B.F.Y.H.T.E.h.V.F.k.N.K.K.H.U.t.A.a.B.Y.d.F.K.R.W.Q.A.G.F.J.t.F.a.W.S.b.G.F.F.P.V.P.G.Q.G.L.G.E.U
R:Hp.B.J.D.K.F.M.T.B.V.L.L.N.G.N.Y.J.N.C.Y.W.P.C.B.N.Y.P.D.T.D.K.V.Q.K.R.J.Y.L.Q.K.Y.L.M.Y.M.A.E.F.F.Q.W.N.F
R:Tp.V.J.S.B.D.Y.T.N.W.L.L.F.U.Q.K.K.H.E.Y.A.D.C.Y.N.F.P.D.G.Q.A.S.S.V.R.F.R.L.S.K.Y.L.L.Y.V.A.G.Q.G.L.U.E.U
R:Up.B.T.D.C.D.M.D.B.V.S.G.N.G.Q.Y.N.E.C.G.W.P.A.K.Q.R.B.F.T.Y.P.V.Q.K.J.J.Y.Y.N.N.R.C.M.M.M.E.C.F.F.K.W.N.F
R:Ap.3.4.3.4.4.4.2.3.1.2.1.2.1.4.1.1.4.2.1.1.2.1.2.2.4.1.2.1.1.1.1.3.1.3.3.3.3.4.1.1.3.2.3.1.1.3.1.1.3.2.4.3
R:Bp.4.4.4.3.4.1.1.1.1.2.1.1.4.2.4.3.3.4.2.2.4.4.4.4.1.2.1.3.1.3.4.4.3.4.4.4.1.1.4.3.3.2.4.4.3.4.3.1.4.3.3.2
R:Cp.1.2.2.3.3.3.3.4.2.4.4.1.2.1.3.4.2.2.4.1.4.4.1.2.1.1.1.4.2.3.3.1.2.4.4.4.4.3.2.3.3.4.1.1.4.1.4.4.3.1.1.3
R:ep.1.2.1.2.4.2.3.1.0.3.0.3.0.4.0.0.2.3.0.0.3.0.3.3.2.0.3.0.0.0.0.1.0.1.1.1.1.2.0.0.1.3.1.0.0.1.0.0.1.3.2.1
R:fp.2.4.2.1.4.0.0.0.0.5.0.0.4.5.2.1.1.2.5.3.4.2.2.4.0.3.0.1.0.1.2.2.1.4.2.4.0.0.4.1.1.3.2.2.1.2.1.0.2.1.1.3
R:op.3.4.0.2.2.2.2.1.0.5.1.3.4.3.2.1.0.0.5.3.5.1.3.4.3.3.3.1.0.2.2.3.0.5.1.5.1.2.4.2.2.1.3.3.1.3.1.1.2.3.3.2
R:mp.0X11000..0X11000.011X000..10X1000.000011X.0011110.1100110..0000111.1X01000...11X0000.0110011.011X000...110X000.....10X1000.0000X11.000011X.1110000.1001011.0110011.11X0000.0X11000.1110000..0X11000..0011110.10X1000..0110011.0111000..0X11000.11X0000.0110011.0X11000.1110000.1101000.0X11000.X110000.011X000.X011000
R:Mp.Premise 1, no L is B, shades regions 3 and 4..Premise 1, no S is D, shades regions 3 and 4.Premise 1, some C is K, puts an x in region 4, since 3 is shaded..Premise 1, some F is M, puts an x in region 3, since 4 is shaded.Premise 1, some D is not T, puts an x in region 7, since 6 is shaded.Premise 1, no N is B, shades regions 3 and 4.Premise 1, all W is V, shades regions 1 and 2..Premise 1, all G is L, shades regions 6 and 7.Premise 1, some R is not N, puts an x in region 2, since 1 is shaded...Premise 1, all V is Y, shades regions 1 and 2.Premise 1, all N is J, shades regions 6 and 7.Premise 1, some E is N, puts an x in region 4, since 3 is shaded...Premise 1, all C is W, shades regions 1 and 2.....Premise 1, some R is Y, puts an x in region 3, since 4 is shaded.Premise 1, all B is P, shades regions 6 and 7.Premise 1, some F is not D, puts an x in region 7, since 6 is shaded.Premise 1, all G is T, shades regions 1 and 2.Premise 1, all Y is D, shades regions 6 and 7.Premise 1, all P is K, shades regions 6 and 7.Premise 1, all S is V, shades regions 1 and 2.Premise 1, no S is Q, shades regions 3 and 4.Premise 1, all V is K, shades regions 1 and 2..Premise 1, no G is J, shades regions 3 and 4..Premise 1, no Y is L, shades regions 3 and 4.Premise 1, some N is Q, puts an x in region 3, since 4 is shaded..Premise 1, all R is Y, shades regions 6 and 7.Premise 1, no C is L, shades regions 3 and 4..Premise 1, no M is Y, shades regions 3 and 4.Premise 1, all J is M, shades regions 1 and 2.Premise 1, all E is A, shades regions 6 and 7.Premise 1, no C is E, shades regions 3 and 4.Premise 1, all S is F, shades regions 1 and 2.Premise 1, all Q is F, shades regions 1 and 2.Premise 1, no K is Q, shades regions 3 and 4.Premise 1, some U is not W, puts an x in region 1, since 2 is shaded.Premise 1, some P is N, puts an x in region 4, since 3 is shaded.Premise 1, no T is F, shades regions 3 and 4
R:Np.Premise 2, some L is V, puts an x in region 2, since 3 is shaded..Premise 2, some E is S, puts an x in region 2, since 3 is shaded.Premise 2, no K is B, shades regions 2 and 3..Premise 2, all F is Y, shades regions 1 and 4.Premise 2, all H is T, shades regions 5 and 6.Premise 2, all T is N, shades regions 5 and 6.Premise 2, all E is W, shades regions 5 and 6..Premise 2, all V is L, shades regions 5 and 6.Premise 2, all R is F, shades regions 1 and 4...Premise 2, some V is K, puts an x in region 3, since 2 is shaded.Premise 2, no J is K, shades regions 2 and 3.Premise 2, no N is H, shades regions 2 and 3...Premise 2, some C is not A, puts an x in region 4, since 1 is shaded.....Premise 2, all Y is F, shades regions 1 and 4.Premise 2, some K is not P, puts an x in region 5, since 6 is shaded.Premise 2, all R is D, shades regions 5 and 6.Premise 2, no W is G, shades regions 2 and 3.Premise 2, all D is Q, shades regions 1 and 4.Premise 2, no K is A, shades regions 2 and 3.Premise 2, some G is S, puts an x in region 3, since 2 is shaded.Premise 2, some F is S, puts an x in region 2, since 3 is shaded.Premise 2, no J is V, shades regions 2 and 3..Premise 2, some G is F, puts an x in region 2, since 3 is shaded..Premise 2, all W is L, shades regions 5 and 6.Premise 2, all Q is S, shades regions 1 and 4..Premise 2, no G is Y, shades regions 2 and 3.Premise 2, no F is L, shades regions 2 and 3..Premise 2, some P is Y, puts an x in region 2, since 3 is shaded.Premise 2, some J is V, puts an x in region 3, since 2 is shaded.Premise 2, no P is A, shades regions 2 and 3.Premise 2, some E is G, puts an x in region 2, since 3 is shaded.Premise 2, no S is Q, shades regions 2 and 3.Premise 2, all Q is G, shades regions 1 and 4.Premise 2, some Q is L, puts an x in region 2, since 3 is shaded.Premise 2, no G is U, shades regions 2 and 3.Premise 2, no P is E, shades regions 2 and 3.Premise 2, some T is not U, puts an x in region 1, since 4 is shaded
R:Zp.“some V is not B” needs an x in region 2 or 5, and there is one in 2..“all E is D” needs regions 2 and 5 shaded, but 2 and 5 is not shaded.“some B is C” needs an x in region 3 or 6, and there is none..“some Y is M” needs an x in region 3 or 6, and there is one in 3.“some H is D” needs an x in region 3 or 6, and there is none.“no T is B” needs regions 3 and 6 shaded, and the premises shade them.“all E is V” needs regions 2 and 5 shaded, and the premises shade them..“no V is G” needs regions 3 and 6 shaded, but 3 is not shaded.“some F is not N” needs an x in region 2 or 5, and there is one in 2...“some K is Y” needs an x in region 3 or 6, and there is one in 3.“no K is N” needs regions 3 and 6 shaded, and the premises shade them.“all H is E” needs regions 2 and 5 shaded, but 5 is not shaded...“some A is not W” needs an x in region 2 or 5, and there is none.....“some F is not R” needs an x in region 2 or 5, and there is none.“some K is not B” needs an x in region 2 or 5, and there is one in 5.“some R is not F” needs an x in region 2 or 5, and there is none.“no W is T” needs regions 3 and 6 shaded, but 6 is not shaded.“all Q is Y” needs regions 2 and 5 shaded, but 2 and 5 is not shaded.“some A is P” needs an x in region 3 or 6, and there is none.“some G is V” needs an x in region 3 or 6, and there is one in 3.“some F is not Q” needs an x in region 2 or 5, and there is one in 2.“all J is K” needs regions 2 and 5 shaded, but 5 is not shaded..“no F is J” needs regions 3 and 6 shaded, but 6 is not shaded..“no W is Y” needs regions 3 and 6 shaded, and the premises shade them.“some S is N” needs an x in region 3 or 6, and there is one in 3..“some G is R” needs an x in region 3 or 6, and there is none.“some F is C” needs an x in region 3 or 6, and there is none..“some P is not M” needs an x in region 2 or 5, and there is one in 2.“some V is not M” needs an x in region 2 or 5, and there is none.“no P is E” needs regions 3 and 6 shaded, and the premises shade them.“some G is not C” needs an x in region 2 or 5, and there is one in 2.“no Q is F” needs regions 3 and 6 shaded, but 6 is not shaded.“no G is F” needs regions 3 and 6 shaded, but 3 and 6 is not shaded.“some L is K” needs an x in region 3 or 6, and there is none.“some G is not W” needs an x in region 2 or 5, and there is none.“some E is not N” needs an x in region 2 or 5, and there is none.“some U is F” needs an x in region 3 or 6, and there is none
R:ap.L..S.K..F.T.N.W..L.R...V.J.N...C.....Y.P.D.G.D.K.S.S.V..G..L.Q..Y.L..Y.J.A.E.S.Q.Q.U.P.T
R:bp.V..E.B..Y.H.T.E..V.F...K.K.H...A.....F.K.R.W.Q.A.G.F.J..F..W.S..G.F..P.V.P.G.Q.G.L.G.E.U
R:cp.B..D.C..M.D.B.V..G.N...Y.N.E...W.....R.B.F.T.Y.P.V.Q.K..J..Y.N..R.C..M.M.E.C.F.F.K.W.N.F
R:tp.B.g.D.C.F.M.D.B.V.h.G.N.k.N.Y.N.E.C.t.W.a.A.K.d.R.B.F.T.Y.P.V.Q.K.t.J.a.Y.N.b.R.C.M.M.M.E.C.F.F.K.W.N.F
R:yp.V.T.E.B.D.Y.H.T.E.S.V.F.G.Q.K.K.H.U.G.A.P.B.Y.Q.F.K.R.W.Q.A.G.F.J.J.F.Y.W.S.N.G.F.F.P.V.P.G.Q.G.L.G.E.U
R:Dp.someVisnotB,someVarenotB,someVisn’tB,someVaren’tB..someEisnotD,someEarenotD,someEisn’tD,someEaren’tD.someCisnotB,someCarenotB,someCisn’tB,someCaren’tB.someFisD,someFareD,someDisF,someDareF.someMisY,someMareY,someYisM,someYareM.someDisnotH,someDarenotH,someDisn’tH,someDaren’tH.noBisT,noBareT,noTisB,noTareB.allEisV,allEareV...someFisnotN,someFarenotN,someFisn’tN,someFaren’tN.kisG.someNisnotQ,someNarenotQ,someNisn’tQ,someNaren’tQ.someYisK,someYareK,someKisY,someKareY.noNisK,noNareK,noKisN,noKareN.someEisnotH,someEarenotH,someEisn’tH,someEaren’tH..tisnotG,tisn’tG.someWisnotA,someWarenotA,someWisn’tA,someWaren’tA.....someRisF,someRareF,someFisR,someFareR.someKisnotB,someKarenotB,someKisn’tB,someKaren’tB.someFisnotR,someFarenotR,someFisn’tR,someFaren’tR..allYisQ,allYareQ.noPisA,noPareA,noAisP,noAareP.someVisG,someVareG,someGisV,someGareV.someFisnotQ,someFarenotQ,someFisn’tQ,someFaren’tQ..tisnotJ,tisn’tJ.someFisnotJ,someFarenotJ,someFisn’tJ,someFaren’tJ.aisnotY,aisn’tY.noYisW,noYareW,noWisY,noWareY.someNisS,someNareS,someSisN,someSareN..noRisG,noRareG,noGisR,noGareR...somePisnotM,someParenotM,somePisn’tM,someParen’tM.someMisV,someMareV,someVisM,someVareM.noEisP,noEareP,noPisE,noPareE.someGisnotC,someGarenotC,someGisn’tC,someGaren’tC...someLisnotK,someLarenotK,someLisn’tK,someLaren’tK..someNisnotE,someNarenotE,someNisn’tE,someNaren’tE.
R:Sp....................................................
R:Op....................................................
R:dp.some V is not B.no conclusion.some E is not D.some C is not B.some F is D.some M is Y.some D is not H.no B is T.all E is V.no conclusion.no conclusion.some F is not N.k is G.some N is not Q.some Y is K.no N is K.some E is not H.no conclusion.t is not G.some W is not A.no conclusion.no conclusion.no conclusion.no conclusion.some R is F.some K is not B.some F is not R.no conclusion.all Y is Q.no P is A.some V is G.some F is not Q.no conclusion.t is not J.some F is not J.a is not Y.no Y is W.some N is S.no conclusion.no R is G.no conclusion.no conclusion.some P is not M.some M is V.no E is P.some G is not C.no conclusion.no conclusion.some L is not K.no conclusion.some N is not E.no conclusion
R:kp.A “some A is not B” form about B and V follows.J, the middle letter, is never distributed.A “some A is not B” form about D and E follows.A “some A is not B” form about C and B follows.A “some” form about F and D follows.A “some” form about M and Y follows.A “some A is not B” form about D and H follows.A “no” form about B and T follows.An “all” form about V and E follows.Two negative premises can't link two letters.L, the middle letter, is never distributed.A “some A is not B” form about N and F follows.An “x is A” form about k and G follows.A “some A is not B” form about N and Q follows.A “some” form about Y and K follows.A “no” form about N and K follows.A “some A is not B” form about E and H follows.E, the middle letter, is never distributed.An “x is not A” form about t and G follows.A “some A is not B” form about W and A follows.D, the middle letter, is never distributed.C, the middle letter, is never distributed.No form about K and Y passes the star test.No form about d and Q passes the star test.A “some” form about R and F follows.A “some A is not B” form about B and K follows.A “some A is not B” form about F and R follows.No form about T and W passes the star test.An “all” form about Y and Q follows.A “no” form about P and A follows.A “some” form about V and G follows.A “some A is not B” form about Q and F follows.No form about K and J passes the star test.An “x is not A” form about t and J follows.A “some A is not B” form about J and F follows.An “x is not A” form about a and Y follows.A “no” form about Y and W follows.A “some” form about N and S follows.K, the middle letter, is never distributed.A “no” form about R and G follows.Two negative premises can't link two letters.Two negative premises can't link two letters.A “some A is not B” form about M and P follows.A “some” form about M and V follows.A “no” form about E and P follows.A “some A is not B” form about C and G follows.No form about F and Q passes the star test.No form about F and G passes the star test.A “some A is not B” form about K and L follows.Two negative premises can't link two letters.A “some A is not B” form about N and E follows.Two negative premises can't link two letters
R:Lp.1.0.1.1.1.1.1.1.1.0.0.1.1.1.1.1.1.0.1.1.0.0.0.0.1.1.1.0.1.1.1.1.0.1.1.1.1.1.0.1.0.0.1.1.1.1.0.0.1.0.1.0
R:xp.none.g is T.none.none.none.none.none.none.none.h is S.some G is V.none.none.none.none.none.none.some C is U.none.none.a is P.some A is B.some K is Y.d is Q.none.none.none.some T is W.none.none.none.none.some K is J.none.none.none.none.none.b is N.none.some C is F.some M is F.none.none.none.none.some F is Q.some F is G.none.some W is G.none.some F is U
k:kaA
k:kbB
k:kcC
k:kWe
k:kXf
k:kYo
k:kiL
j(e=0):Ci
j(e=3):Fc
j(e=4):St
j:Ev
*D0 C:hh
R:pw.all K is H.some T is not M.no M is E.all R is Y.all M is T.g is S.some G is Y.some H is J.some B is L.all E is S.all L is Q.some H is U.some M is H.l is K.some K is J.no T is Q.some K is not P.no M is N.t is K.no Q is K.all K is J.all P is J.all P is C.no D is A.all L is R.no H is P.all T is U.all V is Q.some F is U.some J is H.all U is Q.all U is J.no E is G.all A is D
R:qw.no P is Y.all D is N.all U is R.no Y is S.some Y is not T.all C is A.no R is H.all C is S.all L is Y.some R is E.some L is C.all H is L.all M is E.no Y is H.no K is M.all Y is T.all K is S.all E is N.all K is W.all R is Q.all J is W.some G is S.all C is B.some W is D.no R is F.all Y is H.some P is T.no Q is B.no U is V.all H is T.some A is W.all C is W.all F is U.all K is A
R:rw.all H is P.all T is D.some U is E.some S is F.all R is M.no S is A.all G is R.all H is C.no B is V.no S is J.all C is D.all L is F.no S is E.all K is H.all B is M.all P is Q.all D is P.all L is E.all W is L.all G is K.no T is W.all S is P.all B is G.all W is N.t is L.m is P.no D is U.all F is V.all W is V.all T is V.no Q is W.some U is C.some G is F.l is not D
R:fw.no K is Y.some N is not M.some R is not M.some F is not R.some Y is not R.g is not C.some Y is not H.some J is S.some Y is not V.some R is not J.some Q is D.some F is U.some H is not S.l is not Y.some J is not B.no Y is P.some S is not D.no M is L.t is L.no G is R.no K is T.some G is J.all P is G.some N is not A.t is not F.m is not Y.some P is not D.no B is F.some F is not W.some V is J.some A is not U.some W is J.some U is not E.l is not K
R:tw.K.N.M.R.Y.g.H.J.Y.J.Q.F.S.l.J.Y.D.M.t.G.K.G.G.A.t.m.P.B.W.V.A.W.U.l
R:yw.Y.M.R.F.R.C.Y.S.V.R.D.U.H.Y.B.P.S.L.L.R.T.J.P.N.F.Y.D.F.F.J.U.J.E.K
R:Dw.allKisP,allKareP,noHisY,noHareY,noYisH,noYareH.allTisN,allTareN,someDisnotM,someDarenotM,someDisn’tM,someDaren’tM.someUisnotM,someUarenotM,someUisn’tM,someUaren’tM,someEisR,someEareR.noRisS,noRareS,noSisR,noSareR,someFisnotY,someFarenotY,someFisn’tY.someYisnotM,someYarenotM,someYisn’tM,someYaren’tM,allRisT,allRareT.gisnotA,gisn’tA,noSisC,noSareC,noCisS,noCareS.noHisG,noHareG,noGisH,noGareH,someRisY,someRareY,someYisR,someYareR.someJisC,someJareC,someCisJ,someCareJ,allHisS,allHareS.someYisB,someYareB,someBisY,someBareY,someLisnotV,someLarenotV.noJisE,noJareE,noEisJ,noEareJ,someSisR,someSareR,someRisS,someRareS.someQisC,someQareC,someCisQ,someCareQ,someLisD,someLareD,someDisL.allHisF,allHareF,someLisU,someLareU,someUisL,someUareL.noSisM,noSareM,noMisS,noMareS,someEisH,someEareH,someHisE,someHareE.lisH,noKisY,noKareY,noYisK,noYareK.someJisnotM,someJarenotM,someJisn’tM,someJaren’tM,noKisB,noKareB.noYisQ,noYareQ,noQisY,noQareY,noTisP,noTareP,noPisT,noPareT.someKisnotD,someKarenotD,someKisn’tD,someKaren’tD,someSisnotP.noMisE,noMareE,noEisM,noEareM,allLisN,allLareN.tisW,allKisL,allKareL.noGisQ,noGareQ,noQisG,noQareG,noKisR,noKareR,noRisK,noRareK.allKisW,allKareW,noJisT,noJareT,noTisJ,noTareJ.someGisP,someGareP,somePisG,somePareG,allSisJ,allSareJ.allCisG,allCareG,allPisB,allPareB.someWisnotA,someWarenotA,someWisn’tA,someWaren’tA,someDisN,someDareN.tisR,noLisF,noLareF,noFisL,noFareL.misnotH,misn’tH,noPisY,noPareY,noYisP,noYareP.somePisU,somePareU,someUisP,someUareP,noTisD,noTareD,noDisT,noDareT.noBisV,noBareV,noVisB,noVareB,allFisQ,allFareQ.noWisU,noWareU,noUisW,noUareW,someFisnotV,someFarenotV,someFisn’tV.allHisV,allHareV,someTisJ,someTareJ,someJisT,someJareT.someAisnotQ,someAarenotQ,someAisn’tQ,someAaren’tQ,noWisU,noWareU.someWisU,someWareU,someUisW,someUareW,someCisJ,someCareJ,someJisC.someUisG,someUareG,someGisU,someGareU,someFisnotE,someFarenotE.lisnotA,lisn’tA,allKisD,allKareD
R:Gw...someRisE,someRareE.someFaren’tY.....someLisn’tV,someLaren’tV..someDareL....noBisK,noBareK..someSarenotP,someSisn’tP,someSaren’tP.......someNisD,someNareD.....someFaren’tV..noUisW,noUareW.someJareC.someFisn’tE,someFaren’tE.
R:Hw..................................
R:dw.all K is P.all T is N.some U is not M.no R is S.some Y is not M.g is not A.no H is G.some J is C.some Y is B.no J is E.some Q is C.all H is F.no S is M.l is H.some J is not M.no Y is Q.some K is not D.no M is E.t is W.no G is Q.all K is W.some G is P.all C is G.some W is not A.t is R.m is not H.some P is U.no B is V.no W is U.all H is V.some A is not Q.some W is U.some U is G.l is not A
R:ew.all P is K.all N is T.some M is not U.all R is S.some M is not Y.g is A.all H is G.all J is C.all Y is B.all J is E.all Q is C.all F is H.all S is M.l is not H.some M is not J.all Y is Q.some D is not K.all M is E.t is not W.all G is Q.all W is K.all G is P.all G is C.some A is not W.t is not R.m is H.all P is U.all B is V.all W is U.all V is H.some Q is not A.all W is U.all U is G.l is A
R:kw.combine 1 and 3, which share H.combine 2 and 3, which share D.combine 1 and 3, which share E.combine 1 and 2, which share Y.combine 1 and 2, which share T.combine 1 and 3, which share S.combine 2 and 3, which share R.combine 1 and 3, which share H.combine 1 and 2, which share L.combine 1 and 3, which share S.combine 1 and 2, which share L.combine 2 and 3, which share L.combine 2 and 3, which share E.combine 1 and 3, which share K.combine 1 and 2, which share K.combine 1 and 2, which share T.combine 1 and 3, which share P.combine 1 and 2, which share N.combine 1 and 2, which share K.combine 1 and 3, which share K.combine 1 and 2, which share J.combine 2 and 3, which share S.combine 2 and 3, which share B.combine 1 and 2, which share D.combine 1 and 3, which share L.combine 1 and 3, which share P.combine 1 and 2, which share T.combine 1 and 2, which share Q.combine 2 and 3, which share V.combine 2 and 3, which share T.combine 2 and 3, which share W.combine 2 and 3, which share C.combine 2 and 3, which share F.combine 1 and 3, which share D
R:Fw.noKisY,noKareY,noYisK,noYareK.someNisnotM,someNarenotM,someNisn’tM,someNaren’tM.someRisnotM,someRarenotM,someRisn’tM,someRaren’tM.someFisnotR,someFarenotR,someFisn’tR,someFaren’tR.someYisnotR,someYarenotR,someYisn’tR,someYaren’tR.gisnotC,gisn’tC.someYisnotH,someYarenotH,someYisn’tH,someYaren’tH.someJisS,someJareS,someSisJ,someSareJ.someYisnotV,someYarenotV,someYisn’tV,someYaren’tV.someRisnotJ,someRarenotJ,someRisn’tJ,someRaren’tJ.someQisD,someQareD,someDisQ,someDareQ.someFisU,someFareU,someUisF,someUareF.someHisnotS,someHarenotS,someHisn’tS,someHaren’tS.lisnotY,lisn’tY.someJisnotB,someJarenotB,someJisn’tB,someJaren’tB.noYisP,noYareP,noPisY,noPareY.someSisnotD,someSarenotD,someSisn’tD,someSaren’tD.noMisL,noMareL,noLisM,noLareM.tisL.noGisR,noGareR,noRisG,noRareG.noKisT,noKareT,noTisK,noTareK.someGisJ,someGareJ,someJisG,someJareG.allPisG,allPareG.someNisnotA,someNarenotA,someNisn’tA,someNaren’tA.tisnotF,tisn’tF.misnotY,misn’tY.somePisnotD,someParenotD,somePisn’tD,someParen’tD.noBisF,noBareF,noFisB,noFareB.someFisnotW,someFarenotW,someFisn’tW,someFaren’tW.someVisJ,someVareJ,someJisV,someJareV.someAisnotU,someAarenotU,someAisn’tU,someAaren’tU.someWisJ,someWareJ,someJisW,someJareW.someUisnotE,someUarenotE,someUisn’tE,someUaren’tE.lisnotK,lisn’tK
R:Iw..................................
R:Jw..................................
j:Dr
*Ev D:
d:1
t:µIs this argument valid?
d:3
t(e=6):µ$p
t(e=6):µ$q
t(e=6):µ∴ $r
t(e=2):µ$P.
t(e=2):µ$Q.
t(e=2):µ$R.
t(e=5):µ$I.
t(e=5):µ$J.
t(e=5):µ$K.
t(e<>6):µ($X)
d:9
t: 
t:   V  valid
t:   I  invalid
d:9
T:Valid or invalid (V or I)?~
c:^VI
c:`VI
c:?vi
c:@VI
C:`10
k:Z$V
k:Y.VI
A:
C:\1
m:,
jy:Ew
m:$V
jy:Ey
d:12
b:12,21
g:No, it’s $W.
k:-2*$s
d:13
j:Ex
*Ey d:12
b:12,21
v:6>
t:µ$>  Yes, it’s $W.
k:+25-2*$s
j:Ex
*Ew d:12
b:12,21
t:µIt’s $W.
*Ex t:µStars:    $u      $v      ∴ $z
t:µ$Y.
k:l
q:
j:P
*St D:
d:1
t:µThe star test
t:Premises:  star the letters after “all” and “not”, and both of “no”.
t:Conclusion:  star the letters that are not distributed.
*Sq d:4
b:4,9
t(h=1):   1.    $E
t(h>1):   1.    $u
t(h<2):   2.    $q
t(h=2):   2.    $F
t(h>2):   2.    $v
t(h<3):   ∴     $r
t(h=3):   ∴     $G
t(h>3):   ∴     $z
t(h<4):                ¦ b_o_t_h_ ¦          ¦ n_e_i_t_h_e_r_ ¦
t(h=4):                ¦ v_a_l_i_d_ ¦          ¦ i_n_v_a_l_i_d_ ¦
d:9
T(h<3):Which letters of premise #h get a star?  Click a letter, both or neither.~
T(h=3):Which conclusion letters get a star?  Click a letter, both or neither.~
T(h=4):Is the argument valid?  Click valid or invalid.~
c:^¦
c:`1234
c(h=4):`VI
c:?
c:@
c(h=1):t$h
c(h=1):y$H
c(h=2):t$i
c(h=2):y$T
c(h=3):t$j
c(h=3):y$U
C(h=1):ra
C(h=2):rb
C(h=3):rc
C(h=1):uW
C(h=2):uX
C(h=3):uY
k(h<4):Z#r
k(h<4):Y.1234
k(h=4):Z$V
k(h=4):Y.VI
A:
C:\1
m:,
jy:Sw
j(h=4):Sv
m:1,2,3,4
C:o}%4
C:rr%4
j(o=r):Sy
d:10
b:10,14
g:Not quite.
k:-2*$s
d:11
t(o%2=1&r%2=0):You starred $t, but $t gets no star here.
t(o%2=0&r%2=1):$t needs a star.
t(o/2=1&r/2=0):You starred $y, but $y gets no star here.
t(o/2=0&r/2=1):$y needs a star.
t(h<3&u=0):In a premise, “all” distributes only the letter right after it.
t(h<3&u=1):In a premise, “no” distributes both of its letters:  star both.
t(h<3&u=2):“Some A is B” distributes neither letter:  no star in this premise.
t(h<3&u=3):In a premise, “not” distributes the letter after it:  star that one.
t(h<3&u=4):“x is A” distributes neither letter;  small letters never get stars.
t(h<3&u=5):“x is not A” distributes the capital after “not”;  x gets no star.
t(h=3&u=0):In the conclusion star undistributed letters:  the second of “all”.
t(h=3&u=1):“No” distributes both letters, so a “no” conclusion gets no star.
t(h=3&u=2):“Some A is B” distributes neither letter:  in the conclusion star both.
t(h=3&u=3):In the conclusion star undistributed letters:  the one after “some”.
t(h=3&u=4):In “x is A” the capital is undistributed:  star it (never x).
t(h=3&u=5):“x is not A” distributes its capital, so this conclusion gets no star.
j:Sn
*Sy d:10
b:10,14
v:6>
t:$>  That’s right.
k:+25-2*$s
j:Sn
*Sw d:10
b:10,14
t(h<4):The stars of this line are shown now.
j(h=4):Sz
*Sn C:hh+1
j:Sq
*Sv m:$V
jy:SV
d:10
b:10,14
g:No, it’s $W.
k:-2*$s
d:11
t:$Y.
j:Sz
*SV d:10
b:10,14
v:6>
t:$>  Yes, it’s $W:
t:$Y.
k:+25-2*$s
*Sz k:l
q:
j:P
*Ci D:
d:1
t:Draw the premises:
t:  1.   $p
t:  2.   $q
t:  ∴    $r
t: 
t:Click a region once to
t:shade it, twice for an x,
t:three times to clear it
t:(or type its number).
t:Then click Done or hit D.
t:    Done
Q:z
c:9
k:v9
k:v
c:^Dd
c:`D
C:`11
c:?d
c:@D
k:ZD
A:
C:\1
m:,
k:vgm
jy:Cw
c:9@$g
c:8@$m
C:h1
C:o0
b:5,11
d:5
*Cr a:.9
C:\0
m:@0,@1,@X
C:i}
c:9@$]
a:.8
m:@0,@1,@X
C:j}
c:8@$]
t(i<>j&j=2):Region #h: shade it
t(i<>j&j=3):Region #h: put the x here
t(i<>j&j=1):Region #h: leave it blank
C(i<>j):oo+1
C:hh+1
j(h<8):Cr
C:\1
d:19
b:19,21
g(o>0):Not quite:  see the regions at the left.
k(o>0):-2*$s
v(o=0):6>
t(o=0):µ$>  That’s the diagram of the premises.
k(o=0):+25-2*$s
d:20
t:$M.
t:$N.
k:R
j:Cv
*Cw d:19
b:19,21
t:The diagram of the premises is shown small.
t:$M.
t:$N.
*Cv d:19
b:19,21
t: 
t:   V  valid
t:   I  invalid
d:19
T:Does the conclusion follow (V or I)?~
c:^VI
c:`
c:?vi
c:@VI
C:`0
k:Z$V
k:Y.VI
A:
C:\1
m:,
jy:CW
m:$V
jy:CY
d:19
b:19,21
g:No, it’s $W.
k:-2*$s
d:20
t:$Z.
j:CZ
*CY d:19
b:19,21
v:6>
t:µ$>  It’s $W.
k:+25-2*$s
t:$Z.
j:CZ
*CW d:19
b:19,21
t:It’s $W.
t:$Z.
*CZ k:l
q:
j:P
*Fc D:
d:1
t:µWhat follows from these premises?
d:3
t:µ$p
t:µ$q
d:6
t:µType the conclusion, or  none  when nothing follows.
C:v0
C:o0
*Fq C:o8+4*v
d:o
b:o,o
c:?'
c:@’
C:^30
T(v=1):Try again:~
T(v=0):Conclusion:~
k:Z$d
k:Y$x
a:none
a:9
C:\1
C:[1
m:,
jy:Fw
k:u
m:NONE,NOCONCLUSION,NOTHING,NOVALIDCONCLUSION,NOTHINGFOLLOWS
C:[0
C:o}
j(o>0&i=0):Fy
j(o>0):Fx
m:$D,$S,$O
jy:Fy
*Fx C:vv+1
j(v>1):FV
d:10
b:10,11
g:Not quite.
k:-2*$s
d:11
t(o>0):“None” isn’t right.  $k.
j(o>0):Fq
t(i=0):Nothing follows here.  $k.
j(i=0):Fq
C:\2
m:all━is━,all━are━,no━is━,no━are━,some━is━,some━are━,some━isnot━,some━arenot━,some━isn’t━,some━aren’t━,≠is━,≠isnot━,≠isn’t━
C:\1
tn:That isn’t one of the forms, such as  all A is B  or  x is not A.
jn:Fq
m:all$tis$y,all$tare$y,all$yis$t,all$yare$t,no$tis$y,no$tare$y,no$yis$t,no$yare$t,some$tis$y,some$tare$y,some$yis$t,some$yare$t,some$tisnot$y,some$tarenot$y,some$tisn’t$y,some$taren’t$y,some$yisnot$t,some$yarenot$t,some$yisn’t$t,some$yaren’t$t,$tis$y,$tisnot$y,$tisn’t$y
tn:A conclusion links $t and $y, the letters that are in only one premise.
ty:That doesn’t follow.  $k.
j:Fq
*FV k:q
d:14
b:14,21
g:Still not right.
k:-$s
d:15
t:The answer:  $d.
t:$k.
k:l
q:
j:P
*Fy k:q
C:o10+4*v
d:o
b:o,21
v:6>
t:µ$>  That’s right.
t(v>0):µ(You got it on the second try.)
t(i=1):µ$d  follows from the premises.
t(i=0):µ$k.
k(v=0):+25-2*$s
k(v>0):+3
k:l
q:
j:P
*Fw k:q
d:10
b:10,21
t:The answer:  $d.
t:$k.
k:l
q:
j:P
*Dr D:
d:1
t:µDerive what follows about $t and $y, in two steps.
d:3
t:   1.   $p
t:   2.   $q
t:   3.   $r
d:8
t:Line 4 follows from two premises;  line 5 from line 4 and the third.
C:h4
*Dq C:o10
C(h=5):o16
C:v0
*Dt C:ro+3*v
d:r
b:r,r
c:?'
c:@’
C:^30
T(v=0):   #h.~
T(v=1):   Try again:~
k(h=4):Z$d
k(h=4):Y$e
k(h=5):Z$f
k(h=5):Y$e
a:none
a:9
C:\1
C:[0
m:,
jy:Dw
k:u
j(h=5):D5
m:$D,$G,$H
jy:Dy
j:Dx
*D5 m:$F,$I,$J
jy:Dy
*Dx C:vv+1
j(v>1):DV
d:o+1
b:o+1,o+2
g:Not quite.
k:-2*$s
d:o+2
t(h=4):That doesn’t follow from two premises;  $k.
t(h=5):That doesn’t follow from line 4 and the premise it hasn’t used.
j:Dt
*DV d:o+4
b:o+4,o+5
g:Still not right.
k:-$s
d:o+5
t(h=4):Line 4 could be  $d.
t(h=5):The conclusion is  $f.
j:Dn
*Dy C:ro+1+3*v
d:r
b:r,r
v:6>
t:µ$>  That’s right.
k(v=0):+25-2*$s
k(v>0):+3
j:Dn
*Dw d:o+1
b:o+1,o+2
t(h=4):Line 4 could be  $d.
t(h=5):The conclusion is  $f.
*Dn C:hh+1
j(h<6):Dq
k:l
q:
j:P
*H k:F
D:
d:2
t:µSyllogisms
t: 
t:A syllogism has two premises and a conclusion; each capital letter
t:occurs twice.  The star test:  star the distributed letters of the
t:premises (the letter after “all”, both letters of “no”, the letter
t:after “not”) and the undistributed letters of the conclusion.  The
t:argument is valid when every capital is starred exactly once and
t:exactly one star stands on a right-hand letter.  Small letters
t:(individuals) never get stars.
t: 
t:Circles:  the top circle is the middle letter, the left one the first
t:letter of the conclusion, the right one its second.  An “all” or “no”
t:premise shades the part that must be empty;  a “some” premise puts
t:an x where something must be.  Draw the “all” and “no” premises first.
t:The argument is valid when drawing the premises draws the conclusion.
t: 
t:Find conclusion and Derive:  the conclusion links the two letters
t:that occur in only one premise;  when no form passes the star test,
t:answer  none.
k:R
k:F1
q:
