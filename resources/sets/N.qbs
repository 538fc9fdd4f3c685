 
µS¼e¼t¼ ¼N¼
 
µB¾e¾l¾i¾e¾f¾ T¾r¾a¾n¾s¾l¾a¾t¾i¾o¾n¾s¾
 
µHere you put sentences about believing and willing into symbols.
µA small  u  with a colon in front of a formula says that you believe it;
µwith an underscore after the  u  it is the command to believe it.  A
µcapital with an underscore, as  A_,  is an act;  you intend to do it
µwhen the  u  and colon stand before  A_.  O is “ought”, R “all right”.
 
µBelieving is not the same as being committed to believe;  what you
µbelieve is a fact about you; what consistency asks is a command.
 
µType  ∼ & | > #  for NOT, AND, OR, IF-THEN, IF AND ONLY IF,  [  <  for
µthe box and diamond, and  _  after a letter.
 
µUse the FILE menu to choose Believing, Rationality or Willing, and
µMultiple choice or Type the answer.  INFO explains the notation.
µHit the spacebar or click the button below to begin.
 
 
 
c::Belief Translations
c:;eBRW.Believing.Rationality.Willing
c:<fMT.Multiple choice.Type the answer
c:?-v3V&>abcdefghijklmnopqrstwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTWXYZ
c:_ABCFGHJLMNOPRSTu:()∼⋅∨⊃≡□◇_
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[0
m:þ
jy:S
C:x30
C:y0
C(e=1):x30
C(e=1):y30
C(e=2):x31
C(e=2):y60
Q:w
C:ww%x+y
k:w
*S C:hw
C(w>=30):hw-30
C(w>=60):hw-60
c:X
c:x
j(w<30):NB
j(w<60):NR
j:NW
*G D:
C:v0
d:3
t:µTranslate into logic:
t: 
t:µ$x
t:µ$X
t: 
t:$k
j(f=1):T
k:U
d:10
k:T
t: 
T:Your answer (1 to 4)?~
c:^1234
c:`1234
c:?
C:k16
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
k:-2*$s
m:#b,#c,#d
d:17
t(}=1):$E
t(}=2):$F
t(}=3):$G
t: 
t:$g
t:µThe right answer is {#a}:  $a
k:l
q:
j:P
*T d:11
c:?-v3V&>abcdefghijklmnopqrstwxyz
c:@∼∨≡∨⋅⊃ABCDEFGHIJKLMNOPQRSTWXYZ
c:_ABCFGHJLMNOPRSTu:()∼⋅∨⊃≡□◇_
C:^40
C:k13
T:Your translation:~
k:Z$a
k:Y$b
a:9
*U C:\1
m:,
jy:W
C:t0
C:\3
m:$h
C(}>0):t1
m:$i
C(}>0&t=0):t2
m:$j
C(}>0&t=0):t3
C:\1
j(t>0):Uw
k:=$K
C:\12
m:$o
jy:Y
*Uw C:\1
C:vv+1
j(v>1):V
d:13
b:13,21
k:M
gy:Your parentheses don’t balance.
jy:Ua
g:No, that isn’t right.
d:16
u:R
*Ua k:-2*$s
d:14
T:Try again:~
k:Z$a
k:Y$c
a:9
j:U
*V d:15
b:15,21
g:Still not right.
k:-$s
d:16
t:The answer is  $a
d:17
u:R
k:l
q:
j:P
*R t(t=1):$E
t(t=2):$F
t(t=3):$G
j(t>0):R9
C:\12
m:$o
k:!
jy:R9
t(v=1):That isn’t what the sentence says.  Check what each  u:,  u_:,  O  and
t(v=1):∼  covers, and which letters have the underscore.
t(v>1):$g
*R9 C:\1
e:
*Y C(v>0):k15
d:k
b:k,21
v:6r
t:µ$r  That’s right.
t(v>0):µ(You got it on the second try.)
C:\3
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
*H k:F
D:
d:2
t:µHow to translate belief sentences
t: 
t:u:A  “you believe A”, a fact about you.   ∼u:A  you don’t believe A
t:(you may have no view);   u:∼A  you believe that A is false.
t:u_:A  the command “believe A!”;   ∼u_:A  “don’t believe A”;
t:Ou_:A  you ought to believe A;   Ru_:A  it’s all right to believe A.
t:u:A_  you intend (will) to do A;   u_:A_  “intend to do A!”.
t: 
t:Keep apart what you believe and what you are committed to believe:
t:rationality gives commands (u_:), it doesn’t report beliefs (u:).
t:Consistency:  ∼(u_:A ⋅ u_:∼A).  Conscientiousness:  if  □(A ⊃ B),
t:then  ∼(u_:A ⋅ ∼u_:B).  Ends and means:  don’t intend the end
t:without intending what it needs:  ∼(u_:E_ ⋅ ∼u_:M_).
t:One belief in an AND,  u:(A ⋅ B),  is not two beliefs  (u:A ⋅ u:B).
t:Either side of  ⋅ ,  ∨  and  ≡  may come first.
k:R
k:F1
q:
*NB C:v0
c(h=0):xYou believe that the bus is late.
c(h=0):kµB = the bus is late
c(h=0):au:B
c(h=0):ou:B
c(h=0):bB
c(h=0):c∼u:B
c(h=0):du:∼B
c(h=0):hB
c(h=0):i∼u:B
c(h=0):ju:∼B
c(h=0):EThat says the bus IS late; the belief is yours:  u:  in front.
c(h=0):FThat says you DON’T believe it.
c(h=0):GThat says you believe the bus is NOT late.
c(h=0):g“You believe that ...” puts  u:  in front of what you believe.
c(h=0):KB=the bus is late/the bus isn’t late
c(h=1):xYou don’t believe that the bus is late.
c(h=1):kµB = the bus is late
c(h=1):a∼u:B
c(h=1):o∼u:B
c(h=1):bu:∼B
c(h=1):cu:B
c(h=1):d∼B
c(h=1):hu:∼B
c(h=1):iu:B
c(h=1):j∼B
c(h=1):EThat is believing it’s NOT late; you may simply have no view.
c(h=1):FThat says you DO believe it.
c(h=1):GThat says the bus isn’t late; the sentence is about your beliefs.
c(h=1):gNot believing is  ∼u:B:  the ∼ stands before the u.
c(h=1):KB=the bus is late/the bus isn’t late
c(h=2):xYou believe that the bus isn’t late.
c(h=2):kµB = the bus is late
c(h=2):au:∼B
c(h=2):ou:∼B
c(h=2):b∼u:B
c(h=2):c∼B
c(h=2):du:B
c(h=2):h∼u:B
c(h=2):i∼B
c(h=2):ju:B
c(h=2):EThat only says you lack the belief that it’s late.
c(h=2):FThat says the bus isn’t late; the sentence is about what you think.
c(h=2):GThat leaves out the NOT inside your belief.
c(h=2):gThe NOT is part of what you believe:  u:∼B.
c(h=2):KB=the bus is late/the bus isn’t late
c(h=3):xYou believe that the café is open and the film is sold out.
c(h=3):kµC = the café is open;  F = the film is sold out
c(h=3):au:(C ⋅ F)
c(h=3):ou:(C⋅F),u:(F⋅C)
c(h=3):b(u:C ⋅ F)
c(h=3):cu:(C ∨ F)
c(h=3):d∼u:(C ⋅ F)
c(h=3):h(u:C⋅F),(F⋅u:C)
c(h=3):iu:(C∨F),u:(F∨C)
c(h=3):j∼u:(C⋅F),∼u:(F⋅C)
c(h=3):EThe film being sold out is part of your belief; keep it inside.
c(h=3):F“And” is the dot, not the wedge.
c(h=3):GThat says you DON’T believe it.
c(h=3):gThe whole AND is what you believe:  u:( ... ⋅ ... ).
c(h=3):KC=the café is open/the café isn’t open;F=the film is sold out/the film isn’t sold out
c(h=4):xYou believe that either the café is open or the film is sold out.
c(h=4):kµC = the café is open;  F = the film is sold out
c(h=4):au:(C ∨ F)
c(h=4):ou:(C∨F),u:(F∨C)
c(h=4):b(u:C ∨ u:F)
c(h=4):cu:(C ⋅ F)
c(h=4):d(C ∨ u:F)
c(h=4):h(u:C∨u:F),(u:F∨u:C)
c(h=4):iu:(C⋅F),u:(F⋅C)
c(h=4):j(C∨u:F),(u:F∨C)
c(h=4):EThat is ONE of two beliefs; you may believe only the either-or.
c(h=4):F“Either ... or” is the wedge.
c(h=4):GThe café belongs inside the belief too.
c(h=4):gYou believe the whole either-or:  u:( ... ∨ ... ).
c(h=4):KC=the café is open/the café isn’t open;F=the film is sold out/the film isn’t sold out
c(h=5):xEither you believe the café is open or you believe the film is.
c(h=5):kµC = the café is open;  F = the film is sold out
c(h=5):a(u:C ∨ u:F)
c(h=5):o(u:C∨u:F),(u:F∨u:C)
c(h=5):bu:(C ∨ F)
c(h=5):c(u:C ⋅ u:F)
c(h=5):du:(C ⋅ F)
c(h=5):hu:(C∨F),u:(F∨C)
c(h=5):i(u:C⋅u:F),(u:F⋅u:C)
c(h=5):ju:(C⋅F),u:(F⋅C)
c(h=5):EThat is ONE belief in the either-or; here there are two beliefs.
c(h=5):F“Either ... or” is the wedge.
c(h=5):GThat is one belief in an AND.
c(h=5):gTwo separate beliefs joined by OR:  (u:C ∨ u:F).
c(h=5):KC=the café is open/the café isn’t open;F=the film is sold out/the film isn’t sold out
c(h=6):xYou believe that if the milk is fresh, then the café is open.
c(h=6):kµC = the café is open;  M = the milk is fresh
c(h=6):au:(M ⊃ C)
c(h=6):ou:(M⊃C)
c(h=6):b(M ⊃ u:C)
c(h=6):c(u:M ⊃ u:C)
c(h=6):du:(C ⊃ M)
c(h=6):h(M⊃u:C)
c(h=6):i(u:M⊃u:C)
c(h=6):ju:(C⊃M)
c(h=6):EThat makes a belief depend on the milk; here the if-then is believed.
c(h=6):FThat links two beliefs; here one belief holds the whole if-then.
c(h=6):GYou reversed the if-then.
c(h=6):gThe whole if-then is what you believe:  u:(M ⊃ C).
c(h=6):KC=the café is open/the café isn’t open;M=the milk is fresh/the milk isn’t fresh
c(h=7):xIf the milk is fresh, then you believe that the café is open.
c(h=7):kµC = the café is open;  M = the milk is fresh
c(h=7):a(M ⊃ u:C)
c(h=7):o(M⊃u:C)
c(h=7):bu:(M ⊃ C)
c(h=7):c(u:M ⊃ u:C)
c(h=7):d(u:C ⊃ M)
c(h=7):hu:(M⊃C)
c(h=7):i(u:M⊃u:C)
c(h=7):j(u:C⊃M)
c(h=7):EThat puts the if-then in your belief; only the then-part is believed.
c(h=7):FThe if-part is a fact, not a belief of yours.
c(h=7):GYou reversed the if-then.
c(h=7):gThe if-part is a plain fact; only the then-part is a belief.
c(h=7):KC=the café is open/the café isn’t open;M=the milk is fresh/the milk isn’t fresh
c(h=8):xIf you believe the milk is fresh, you believe the café is open.
c(h=8):kµC = the café is open;  M = the milk is fresh
c(h=8):a(u:M ⊃ u:C)
c(h=8):o(u:M⊃u:C)
c(h=8):bu:(M ⊃ C)
c(h=8):c(M ⊃ u:C)
c(h=8):d(u:C ⊃ u:M)
c(h=8):hu:(M⊃C)
c(h=8):i(M⊃u:C)
c(h=8):j(u:C⊃u:M)
c(h=8):EThat is one belief in an if-then; here two beliefs are linked.
c(h=8):FThe if-part is also a belief:  u:M.
c(h=8):GYou reversed the if-then.
c(h=8):gTwo beliefs linked by if-then:  (u:M ⊃ u:C).
c(h=8):KC=the café is open/the café isn’t open;M=the milk is fresh/the milk isn’t fresh
c(h=9):xYou believe neither that the alarm works nor that the bus is late.
c(h=9):kµA = the alarm works;  B = the bus is late
c(h=9):a(∼u:A ⋅ ∼u:B)
c(h=9):o(∼u:A⋅∼u:B),(∼u:B⋅∼u:A),∼(u:A∨u:B),∼(u:B∨u:A)
c(h=9):bu:(∼A ⋅ ∼B)
c(h=9):c(∼u:A ∨ ∼u:B)
c(h=9):d(u:∼A ⋅ u:∼B)
c(h=9):hu:(∼A⋅∼B),u:(∼B⋅∼A)
c(h=9):i(∼u:A∨∼u:B),(∼u:B∨∼u:A)
c(h=9):j(u:∼A⋅u:∼B),(u:∼B⋅u:∼A)
c(h=9):EThat is believing both are false; here you just lack both beliefs.
c(h=9):F“Neither ... nor” denies both, not just one of them.
c(h=9):GThat is two beliefs that things are false; you just lack beliefs.
c(h=9):gNeither belief is held:  (∼u:A ⋅ ∼u:B).
c(h=9):KA=the alarm works/the alarm doesn’t work;B=the bus is late/the bus isn’t late
c(h=10):xYou believe the alarm doesn’t work, but not that the bus is late.
c(h=10):kµA = the alarm works;  B = the bus is late
c(h=10):a(u:∼A ⋅ ∼u:B)
c(h=10):o(u:∼A⋅∼u:B),(∼u:B⋅u:∼A)
c(h=10):b(∼u:A ⋅ ∼u:B)
c(h=10):c(u:∼A ⋅ u:∼B)
c(h=10):du:(∼A ⋅ ∼B)
c(h=10):h(∼u:A⋅∼u:B),(∼u:B⋅∼u:A)
c(h=10):i(u:∼A⋅u:∼B),(u:∼B⋅u:∼A)
c(h=10):ju:(∼A⋅∼B),u:(∼B⋅∼A)
c(h=10):EThe first part is a belief that the alarm does NOT work:  u:∼A.
c(h=10):FFor the bus you just lack a belief:  ∼u:B.
c(h=10):GThese are two separate states, one belief and one lack of belief.
c(h=10):g“But” is AND; first a belief, then the lack of one.
c(h=10):KA=the alarm works/the alarm doesn’t work;B=the bus is late/the bus isn’t late
c(h=11):xYou believe that it’s possible that the house is haunted.
c(h=11):kµH = the house is haunted
c(h=11):au:◇H
c(h=11):ou:◇H
c(h=11):b◇u:H
c(h=11):cu:H
c(h=11):d∼u:∼H
c(h=11):h◇u:H
c(h=11):iu:H
c(h=11):j∼u:∼H
c(h=11):EThat says it’s possible that you believe it.
c(h=11):FYou believe only that it’s POSSIBLE:  ◇ inside the belief.
c(h=11):GThat only says you don’t believe it isn’t haunted.
c(h=11):gWhat you believe is  ◇H:  u:◇H.
c(h=11):KH=the house is haunted/the house isn’t haunted
c(h=12):xYou neither believe that the house is haunted nor believe it isn’t.
c(h=12):kµH = the house is haunted
c(h=12):a(∼u:H ⋅ ∼u:∼H)
c(h=12):o(∼u:H⋅∼u:∼H),(∼u:∼H⋅∼u:H),∼(u:H∨u:∼H),∼(u:∼H∨u:H)
c(h=12):b(u:H ⋅ u:∼H)
c(h=12):c(∼u:H ∨ ∼u:∼H)
c(h=12):d∼u:(H ∨ ∼H)
c(h=12):h(u:H⋅u:∼H),(u:∼H⋅u:H)
c(h=12):i(∼u:H∨∼u:∼H),(∼u:∼H∨∼u:H)
c(h=12):j∼u:(H∨∼H),∼u:(∼H∨H)
c(h=12):EThat is holding both beliefs; here you hold neither.
c(h=12):F“Neither ... nor” denies both.
c(h=12):GThat denies one belief in an either-or; here two beliefs are denied.
c(h=12):gYou suspend judgement: neither  u:H  nor  u:∼H.
c(h=12):KH=the house is haunted/the house isn’t haunted
c(h=13):xYou believe that Sam is honest if and only if the game was fair.
c(h=13):kµG = the game was fair;  S = Sam is honest
c(h=13):au:(S ≡ G)
c(h=13):ou:(S≡G),u:(G≡S)
c(h=13):b(u:S ≡ u:G)
c(h=13):c(u:S ≡ G)
c(h=13):du:(S ⊃ G)
c(h=13):h(u:S≡u:G),(u:G≡u:S)
c(h=13):i(u:S≡G),(G≡u:S)
c(h=13):ju:(S⊃G)
c(h=13):EThat links two beliefs; here one belief holds the whole ≡.
c(h=13):FThe game’s fairness is part of the belief too.
c(h=13):G“If and only if” is the triple bar.
c(h=13):gThe whole if-and-only-if is believed:  u:(S ≡ G).
c(h=13):KG=the game was fair/the game wasn’t fair;S=Sam is honest/Sam isn’t honest
c(h=14):xBelieve that the test is hard!
c(h=14):kµT = the test is hard
c(h=14):au_:T
c(h=14):ou_:T
c(h=14):bu:T
c(h=14):cu_:∼T
c(h=14):dOu_:T
c(h=14):hu:T
c(h=14):iu_:∼T
c(h=14):jOu_:T
c(h=14):EThat says you DO believe it; a command to believe is  u_:T.
c(h=14):FThat commands believing it is NOT hard.
c(h=14):GThat is “you ought to believe”; here it’s a bare command.
c(h=14):gA command to believe is  u_:  (u with an underscore).
c(h=14):KT=the test is hard/the test isn’t hard
c(h=15):xDon’t believe that the test is hard.
c(h=15):kµT = the test is hard
c(h=15):a∼u_:T
c(h=15):o∼u_:T
c(h=15):bu_:∼T
c(h=15):c∼u:T
c(h=15):du_:T
c(h=15):hu_:∼T
c(h=15):i∼u:T
c(h=15):ju_:T
c(h=15):EThat commands believing it’s NOT hard; here the belief is forbidden.
c(h=15):FThat says you don’t believe it; the command needs the underscore.
c(h=15):GThat commands believing it.
c(h=15):gForbidding a belief:  ∼u_:T.
c(h=15):KT=the test is hard/the test isn’t hard
c(h=16):xYou ought to believe that Sam is honest.
c(h=16):kµS = Sam is honest
c(h=16):aOu_:S
c(h=16):oOu_:S
c(h=16):bu:S
c(h=16):cOS
c(h=16):du_:S
c(h=16):hu:S
c(h=16):iOS
c(h=16):ju_:S
c(h=16):EThat says you DO believe it; “ought” needs O and the underscore.
c(h=16):FThat says Sam ought to be honest; the ought is about your believing.
c(h=16):GThat is the bare command; “ought” needs O in front.
c(h=16):g“You ought to believe” is O before the command to believe:  Ou_:S.
c(h=16):KS=Sam is honest/Sam isn’t honest
c(h=17):xYou ought not to believe that Sam is honest.
c(h=17):kµS = Sam is honest
c(h=17):aO∼u_:S
c(h=17):oO∼u_:S,∼Ru_:S
c(h=17):bOu_:∼S
c(h=17):c∼Ou_:S
c(h=17):d∼u:S
c(h=17):hOu_:∼S
c(h=17):i∼Ou_:S
c(h=17):j∼u:S
c(h=17):EThat says you ought to believe he is NOT honest, which is stronger.
c(h=17):FThat says you needn’t believe it; “ought not” puts ∼ after O.
c(h=17):GThat says you don’t believe it; there’s no ought in it.
c(h=17):g“Ought not” is O with ∼ inside:  O∼u_:S.
c(h=17):KS=Sam is honest/Sam isn’t honest
c(h=18):xYou needn’t believe that Sam is honest.
c(h=18):kµS = Sam is honest
c(h=18):a∼Ou_:S
c(h=18):o∼Ou_:S,R∼u_:S
c(h=18):bO∼u_:S
c(h=18):cOu_:∼S
c(h=18):d∼u:S
c(h=18):hO∼u_:S
c(h=18):iOu_:∼S
c(h=18):j∼u:S
c(h=18):EThat says you ought NOT to believe it, which is stronger.
c(h=18):FThat says you ought to believe he’s not honest.
c(h=18):GThat says you don’t believe it; “needn’t” denies an ought.
c(h=18):g“Needn’t” denies the ought:  ∼Ou_:S.
c(h=18):KS=Sam is honest/Sam isn’t honest
c(h=19):xYou ought to believe that the parcel came or the bus is late.
c(h=19):kµB = the bus is late;  P = the parcel came
c(h=19):aOu_:(P ∨ B)
c(h=19):oOu_:(P∨B),Ou_:(B∨P)
c(h=19):b(Ou_:P ∨ Ou_:B)
c(h=19):cOu_:(P ⋅ B)
c(h=19):du:(P ∨ B)
c(h=19):h(Ou_:P∨Ou_:B),(Ou_:B∨Ou_:P)
c(h=19):iOu_:(P⋅B),Ou_:(B⋅P)
c(h=19):ju:(P∨B),u:(B∨P)
c(h=19):EThat requires one of two beliefs; here one belief in the either-or.
c(h=19):F“Or” is the wedge.
c(h=19):GThat says you DO believe it; “ought” needs O and u_:.
c(h=19):gO and u_: before the whole either-or:  Ou_:(P ∨ B).
c(h=19):KB=the bus is late/the bus isn’t late;P=the parcel came/the parcel didn’t come
c(h=20):xYou ought not to believe the parcel came and also believe it didn’t.
c(h=20):kµP = the parcel came
c(h=20):aO∼(u_:P ⋅ u_:∼P)
c(h=20):oO∼(u_:P⋅u_:∼P),O∼(u_:∼P⋅u_:P)
c(h=20):bO∼u_:P
c(h=20):c∼(u:P ⋅ u:∼P)
c(h=20):dO(∼u_:P ⋅ ∼u_:∼P)
c(h=20):hO∼u_:P
c(h=20):i∼(u:P⋅u:∼P),∼(u:∼P⋅u:P)
c(h=20):jO(∼u_:P⋅∼u_:∼P),O(∼u_:∼P⋅∼u_:P)
c(h=20):EThat forbids believing the parcel came at all; only the pair is wrong.
c(h=20):FThat says you don’t combine them; “ought not” needs O and u_:.
c(h=20):GThat forbids each belief alone; you may hold one of them.
c(h=20):gYou ought not to COMBINE the two beliefs:  O∼(u_:P ⋅ u_:∼P).
c(h=20):KP=the parcel came/the parcel didn’t come
c(h=21):xIf the test is hard, then you ought to believe that it’s hard.
c(h=21):kµT = the test is hard
c(h=21):a(T ⊃ Ou_:T)
c(h=21):o(T⊃Ou_:T)
c(h=21):b(Ou_:T ⊃ T)
c(h=21):cOu_:T
c(h=21):d(T ⊃ u:T)
c(h=21):h(Ou_:T⊃T)
c(h=21):iOu_:T
c(h=21):j(T⊃u:T)
c(h=21):EYou reversed the if-then.
c(h=21):FThat leaves out the condition.
c(h=21):GThat says you DO believe it when it’s hard; “ought” needs O and u_:.
c(h=21):gThe fact is the if-part; the ought-to-believe is the then-part.
c(h=21):KT=the test is hard/the test isn’t hard
c(h=22):xYou believe that the alarm works, and it does work.
c(h=22):kµA = the alarm works
c(h=22):a(u:A ⋅ A)
c(h=22):o(u:A⋅A),(A⋅u:A)
c(h=22):bu:A
c(h=22):c(u:A ∨ A)
c(h=22):d(A ⊃ u:A)
c(h=22):hu:A
c(h=22):i(u:A∨A),(A∨u:A)
c(h=22):j(A⊃u:A)
c(h=22):EThat leaves out that the alarm really works.
c(h=22):F“And” is the dot.
c(h=22):GThat says IF it works, you believe it.
c(h=22):gYour belief and the fact, joined by AND:  (u:A ⋅ A).
c(h=22):KA=the alarm works/the alarm doesn’t work
c(h=23):xYou believe that the alarm works, but it doesn’t.
c(h=23):kµA = the alarm works
c(h=23):a(u:A ⋅ ∼A)
c(h=23):o(u:A⋅∼A),(∼A⋅u:A)
c(h=23):bu:(A ⋅ ∼A)
c(h=23):c(∼u:A ⋅ A)
c(h=23):d(u:∼A ⋅ A)
c(h=23):hu:(A⋅∼A),u:(∼A⋅A)
c(h=23):i(∼u:A⋅A),(A⋅∼u:A)
c(h=23):j(u:∼A⋅A),(A⋅u:∼A)
c(h=23):EThat is believing a contradiction; here your belief is simply false.
c(h=23):FYou reversed it: you believe it works; it doesn’t.
c(h=23):GYou believe it WORKS; the fact is that it doesn’t.
c(h=23):gA belief and a fact that conflict:  (u:A ⋅ ∼A).
c(h=23):KA=the alarm works/the alarm doesn’t work
c(h=24):xYou believe that you believe that the bus is late.
c(h=24):kµB = the bus is late
c(h=24):au:u:B
c(h=24):ou:u:B
c(h=24):bu:B
c(h=24):cu:∼u:B
c(h=24):d∼u:u:B
c(h=24):hu:B
c(h=24):iu:∼u:B
c(h=24):j∼u:u:B
c(h=24):EThat drops a level: you believe that you believe it.
c(h=24):FThat says you believe that you DON’T believe it.
c(h=24):GThat says you don’t believe that you believe it.
c(h=24):gA belief about your belief:  u:u:B.
c(h=24):KB=the bus is late/the bus isn’t late
c(h=25):xYou believe that it’s necessary that the test is hard.
c(h=25):kµT = the test is hard
c(h=25):au:□T
c(h=25):ou:□T
c(h=25):b□u:T
c(h=25):cu:T
c(h=25):du:◇T
c(h=25):h□u:T
c(h=25):iu:T
c(h=25):ju:◇T
c(h=25):EThat says you necessarily believe it.
c(h=25):FYou believe it’s NECESSARY:  □ inside the belief.
c(h=25):GThat is believing it’s possible.
c(h=25):gWhat you believe is  □T:  u:□T.
c(h=25):KT=the test is hard/the test isn’t hard
c(h=26):xUnless the café is open, you believe that the film is sold out.
c(h=26):kµC = the café is open;  F = the film is sold out
c(h=26):a(∼C ⊃ u:F)
c(h=26):o(∼C⊃u:F),(C∨u:F),(u:F∨C)
c(h=26):b(C ⊃ u:F)
c(h=26):cu:(∼C ⊃ F)
c(h=26):d(u:F ⊃ ∼C)
c(h=26):h(C⊃u:F)
c(h=26):iu:(∼C⊃F)
c(h=26):j(u:F⊃∼C)
c(h=26):E“Unless” is “if not”.
c(h=26):FThe unless-part is a fact, not part of what you believe.
c(h=26):GYou reversed the if-then.
c(h=26):g“Unless C” means “if not C”:  (∼C ⊃ u:F).
c(h=26):KC=the café is open/the café isn’t open;F=the film is sold out/the film isn’t sold out
c(h=27):xYou believe that the milk isn’t fresh only if it really isn’t.
c(h=27):kµM = the milk is fresh
c(h=27):a(u:∼M ⊃ ∼M)
c(h=27):o(u:∼M⊃∼M)
c(h=27):b(∼M ⊃ u:∼M)
c(h=27):cu:(∼M ⊃ ∼M)
c(h=27):d(u:M ⊃ M)
c(h=27):h(∼M⊃u:∼M)
c(h=27):iu:(∼M⊃∼M)
c(h=27):j(u:M⊃M)
c(h=27):E“Only if” puts what follows it second.
c(h=27):FThe fact is not part of your belief.
c(h=27):GYou left out the NOTs.
c(h=27):g“A only if B” is  (A ⊃ B); here A is your belief.
c(h=27):KM=the milk is fresh/the milk isn’t fresh
c(h=28):xYou don’t believe Sam is honest, yet you believe the game was fair.
c(h=28):kµG = the game was fair;  S = Sam is honest
c(h=28):a(∼u:S ⋅ u:G)
c(h=28):o(∼u:S⋅u:G),(u:G⋅∼u:S)
c(h=28):b(u:∼S ⋅ u:G)
c(h=28):c∼u:(S ⋅ G)
c(h=28):d(∼u:S ∨ u:G)
c(h=28):h(u:∼S⋅u:G),(u:G⋅u:∼S)
c(h=28):i∼u:(S⋅G),∼u:(G⋅S)
c(h=28):j(∼u:S∨u:G),(u:G∨∼u:S)
c(h=28):EYou just lack the belief that Sam is honest:  ∼u:S.
c(h=28):FThese are two separate states, not one belief.
c(h=28):G“Yet” is AND.
c(h=28):g“Yet” is AND; the first part lacks a belief, the second has one.
c(h=28):KG=the game was fair/the game wasn’t fair;S=Sam is honest/Sam isn’t honest
c(h=29):xYou believe that the café isn’t open and the film isn’t sold out.
c(h=29):kµC = the café is open;  F = the film is sold out
c(h=29):au:(∼C ⋅ ∼F)
c(h=29):ou:(∼C⋅∼F),u:(∼F⋅∼C)
c(h=29):b(u:∼C ⋅ u:∼F)
c(h=29):cu:∼(C ⋅ F)
c(h=29):d∼u:(C ⋅ F)
c(h=29):h(u:∼C⋅u:∼F),(u:∼F⋅u:∼C)
c(h=29):iu:∼(C⋅F),u:∼(F⋅C)
c(h=29):j∼u:(C⋅F),∼u:(F⋅C)
c(h=29):EThat is two beliefs; here you hold one belief in an AND.
c(h=29):FThat believes they’re not BOTH true; you believe each is false.
c(h=29):GThat says you don’t believe something; here you believe something.
c(h=29):gOne belief in the AND of two negations:  u:(∼C ⋅ ∼F).
c(h=29):KC=the café is open/the café isn’t open;F=the film is sold out/the film isn’t sold out
j:G
*NR C:v0
c(h=0):xDon’t combine believing A with believing not-A.
c(h=0):kµA stands for any statement
c(h=0):a∼(u_:A ⋅ u_:∼A)
c(h=0):o∼(u_:A⋅u_:∼A),∼(u_:∼A⋅u_:A),(u_:A⊃∼u_:∼A)
c(h=0):b∼(u_:A ⋅ ∼u_:∼A)
c(h=0):c(∼u_:A ⋅ ∼u_:∼A)
c(h=0):d∼(u:A ⋅ u:∼A)
c(h=0):h∼(u_:A⋅∼u_:∼A),∼(∼u_:∼A⋅u_:A)
c(h=0):i(∼u_:A⋅∼u_:∼A),(∼u_:∼A⋅∼u_:A)
c(h=0):j∼(u:A⋅u:∼A),∼(u:∼A⋅u:A)
c(h=0):EThat forbids believing A WITHOUT believing not-A, the reverse.
c(h=0):FThat forbids both beliefs; you may still hold one of them.
c(h=0):GThat says you don’t combine them; a command needs u_:.
c(h=0):gConsistency forbids the pair:  ∼(u_:A ⋅ u_:∼A).
c(h=0):KA=A is true/A is false
c(h=1):xYou ought not to combine believing A with believing not-A.
c(h=1):kµA stands for any statement
c(h=1):aO∼(u_:A ⋅ u_:∼A)
c(h=1):oO∼(u_:A⋅u_:∼A),O∼(u_:∼A⋅u_:A)
c(h=1):bO∼(u:A ⋅ u:∼A)
c(h=1):cO(∼u_:A ⋅ ∼u_:∼A)
c(h=1):d(u_:A ⊃ O∼u_:∼A)
c(h=1):hO∼(u:A⋅u:∼A),O∼(u:∼A⋅u:A)
c(h=1):iO(∼u_:A⋅∼u_:∼A),O(∼u_:∼A⋅∼u_:A)
c(h=1):j(u_:A⊃O∼u_:∼A)
c(h=1):EThat is about what you in fact believe; the ought is about  u_:.
c(h=1):FThat forbids each belief; you may hold one of them.
c(h=1):GThe ought must cover the whole pair, not just the second belief.
c(h=1):gO in front of the forbidden pair:  O∼(u_:A ⋅ u_:∼A).
c(h=1):KA=A is true/A is false
c(h=2):xIf A entails B, then don’t believe A without believing B.
c(h=2):kµA, B stand for any statements
c(h=2):a(□(A ⊃ B) ⊃ ∼(u_:A ⋅ ∼u_:B))
c(h=2):o(□(A⊃B)⊃∼(u_:A⋅∼u_:B)),(□(A⊃B)⊃∼(∼u_:B⋅u_:A)),(□(A⊃B)⊃(u_:A⊃u_:B))
c(h=2):b((A ⊃ B) ⊃ ∼(u_:A ⋅ ∼u_:B))
c(h=2):c(□(A ⊃ B) ⊃ ∼(u_:B ⋅ ∼u_:A))
c(h=2):d(□(A ⊃ B) ⊃ u_:B)
c(h=2):h((A⊃B)⊃∼(u_:A⋅∼u_:B)),((A⊃B)⊃∼(∼u_:B⋅u_:A))
c(h=2):i(□(A⊃B)⊃∼(u_:B⋅∼u_:A)),(□(A⊃B)⊃∼(∼u_:A⋅u_:B))
c(h=2):j(□(A⊃B)⊃u_:B)
c(h=2):E“Entails” needs the box:  □(A ⊃ B).
c(h=2):FYou reversed the beliefs: don’t believe A without B.
c(h=2):GThat commands believing B outright; only the mismatch is forbidden.
c(h=2):gConscientiousness: given  □(A ⊃ B), forbid  (u_:A ⋅ ∼u_:B).
c(h=2):KA=A is true/A is false;B=B is true/B is false
c(h=3):xIf A entails B, you ought not to believe A without believing B.
c(h=3):kµA, B stand for any statements
c(h=3):a(□(A ⊃ B) ⊃ O∼(u_:A ⋅ ∼u_:B))
c(h=3):o(□(A⊃B)⊃O∼(u_:A⋅∼u_:B)),(□(A⊃B)⊃O∼(∼u_:B⋅u_:A)),(□(A⊃B)⊃O(u_:A⊃u_:B))
c(h=3):b(□(A ⊃ B) ⊃ ∼(u:A ⋅ ∼u:B))
c(h=3):cO∼(□(A ⊃ B) ⋅ u_:A)
c(h=3):d(□(A ⊃ B) ⊃ O∼(u_:A ⋅ u_:B))
c(h=3):h(□(A⊃B)⊃∼(u:A⋅∼u:B)),(□(A⊃B)⊃∼(∼u:B⋅u:A))
c(h=3):iO∼(□(A⊃B)⋅u_:A),O∼(u_:A⋅□(A⊃B))
c(h=3):j(□(A⊃B)⊃O∼(u_:A⋅u_:B)),(□(A⊃B)⊃O∼(u_:B⋅u_:A))
c(h=3):EThat reports what you believe; “ought not” needs  O∼  and  u_:.
c(h=3):FThe entailment is a condition, not part of what is forbidden.
c(h=3):GBelieving B is fine; it’s NOT believing B that is forbidden.
c(h=3):gIf  □(A ⊃ B), then  O∼(u_:A ⋅ ∼u_:B).
c(h=3):KA=A is true/A is false;B=B is true/B is false
c(h=4):xIf A and B can’t both be true, don’t believe both.
c(h=4):kµA, B stand for any statements
c(h=4):a(∼◇(A ⋅ B) ⊃ ∼(u_:A ⋅ u_:B))
c(h=4):o(∼◇(A⋅B)⊃∼(u_:A⋅u_:B)),(∼◇(A⋅B)⊃∼(u_:B⋅u_:A)),(∼◇(B⋅A)⊃∼(u_:A⋅u_:B)),(∼◇(B⋅A)⊃∼(u_:B⋅u_:A))
c(h=4):b(∼(A ⋅ B) ⊃ ∼(u_:A ⋅ u_:B))
c(h=4):c(∼◇(A ⋅ B) ⊃ (∼u_:A ⋅ ∼u_:B))
c(h=4):d(∼◇(A ⋅ B) ⊃ ∼(u:A ⋅ u:B))
c(h=4):h(∼(A⋅B)⊃∼(u_:A⋅u_:B)),(∼(A⋅B)⊃∼(u_:B⋅u_:A)),(∼(B⋅A)⊃∼(u_:A⋅u_:B)),(∼(B⋅A)⊃∼(u_:B⋅u_:A))
c(h=4):i(∼◇(A⋅B)⊃(∼u_:A⋅∼u_:B)),(∼◇(A⋅B)⊃(∼u_:B⋅∼u_:A)),(∼◇(B⋅A)⊃(∼u_:A⋅∼u_:B)),(∼◇(B⋅A)⊃(∼u_:B⋅∼u_:A))
c(h=4):j(∼◇(A⋅B)⊃∼(u:A⋅u:B)),(∼◇(A⋅B)⊃∼(u:B⋅u:A)),(∼◇(B⋅A)⊃∼(u:A⋅u:B)),(∼◇(B⋅A)⊃∼(u:B⋅u:A))
c(h=4):E“Can’t both be true” is a matter of possibility:  ∼◇(A ⋅ B).
c(h=4):FThat forbids each belief; only the pair is forbidden.
c(h=4):GThat reports that you don’t; “don’t believe” is a command:  u_:.
c(h=4):gIf  ∼◇(A ⋅ B), forbid the pair  (u_:A ⋅ u_:B).
c(h=4):KA=A is true/A is false;B=B is true/B is false
c(h=5):xIf A is impossible, don’t believe A.
c(h=5):kµA stands for any statement
c(h=5):a(∼◇A ⊃ ∼u_:A)
c(h=5):o(∼◇A⊃∼u_:A),(◇A∨∼u_:A),(∼u_:A∨◇A)
c(h=5):b(∼◇A ⊃ ∼u_:∼A)
c(h=5):c(∼A ⊃ ∼u_:A)
c(h=5):d(∼◇A ⊃ ∼u:A)
c(h=5):h(∼◇A⊃∼u_:∼A)
c(h=5):i(∼A⊃∼u_:A)
c(h=5):j(∼◇A⊃∼u:A)
c(h=5):EIt’s believing A that is forbidden, not believing not-A.
c(h=5):F“Impossible” is  ∼◇A, not just false.
c(h=5):GThat says you don’t believe it; a command needs u_:.
c(h=5):g“Impossible” is  ∼◇A;  “don’t believe A” is  ∼u_:A.
c(h=5):KA=A is true/A is false
c(h=6):xIf A is necessary, don’t believe not-A.
c(h=6):kµA stands for any statement
c(h=6):a(□A ⊃ ∼u_:∼A)
c(h=6):o(□A⊃∼u_:∼A)
c(h=6):b(□A ⊃ ∼u:∼A)
c(h=6):c(A ⊃ ∼u_:∼A)
c(h=6):d(□A ⊃ ∼u_:A)
c(h=6):h(□A⊃∼u:∼A)
c(h=6):i(A⊃∼u_:∼A)
c(h=6):j(□A⊃∼u_:A)
c(h=6):EThat reports that you don’t; a command needs u_:.
c(h=6):F“Necessary” needs the box:  □A.
c(h=6):GIt’s believing NOT-A that is forbidden.
c(h=6):g□A  as the if-part,  ∼u_:∼A  as the then-part.
c(h=6):KA=A is true/A is false
c(h=7):xDon’t believe A without believing A-or-B.
c(h=7):kµA, B stand for any statements
c(h=7):a∼(u_:A ⋅ ∼u_:(A ∨ B))
c(h=7):o∼(u_:A⋅∼u_:(A∨B)),∼(∼u_:(A∨B)⋅u_:A),∼(u_:A⋅∼u_:(B∨A)),∼(∼u_:(B∨A)⋅u_:A),(u_:A⊃u_:(A∨B)),(u_:A⊃u_:(B∨A))
c(h=7):b∼(u:A ⋅ ∼u:(A ∨ B))
c(h=7):c∼(u_:(A ∨ B) ⋅ ∼u_:A)
c(h=7):d(∼u_:A ⋅ ∼u_:(A ∨ B))
c(h=7):h∼(u:A⋅∼u:(A∨B)),∼(∼u:(A∨B)⋅u:A),∼(u:A⋅∼u:(B∨A)),∼(∼u:(B∨A)⋅u:A)
c(h=7):i∼(u_:(A∨B)⋅∼u_:A),∼(∼u_:A⋅u_:(A∨B)),∼(u_:(B∨A)⋅∼u_:A),∼(∼u_:A⋅u_:(B∨A))
c(h=7):j(∼u_:A⋅∼u_:(A∨B)),(∼u_:(A∨B)⋅∼u_:A),(∼u_:A⋅∼u_:(B∨A)),(∼u_:(B∨A)⋅∼u_:A)
c(h=7):EThat reports your beliefs; the rule is a command:  u_:.
c(h=7):FYou reversed it: believing A without A-or-B is forbidden.
c(h=7):GThat forbids both beliefs; only the mismatch is forbidden.
c(h=7):gForbid believing A while not believing A-or-B.
c(h=7):KA=A is true/A is false;B=B is true/B is false
c(h=8):xDon’t believe A and believe B without believing A-and-B.
c(h=8):kµA, B stand for any statements
c(h=8):a∼((u_:A ⋅ u_:B) ⋅ ∼u_:(A ⋅ B))
c(h=8):o∼((u_:A⋅u_:B)⋅∼u_:(A⋅B)),∼(∼u_:(A⋅B)⋅(u_:A⋅u_:B)),∼((u_:A⋅u_:B)⋅∼u_:(B⋅A)),∼(∼u_:(B⋅A)⋅(u_:A⋅u_:B)),∼((u_:B⋅u_:A)⋅∼u_:(A⋅B)),∼(∼u_:(A⋅B)⋅(u_:B⋅u_:A)),∼((u_:B⋅u_:A)⋅∼u_:(B⋅A)),∼(∼u_:(B⋅A)⋅(u_:B⋅u_:A)),∼(u_:A⋅(u_:B⋅∼u_:(A⋅B))),∼((u_:B⋅∼u_:(A⋅B))⋅u_:A),∼(u_:A⋅(∼u_:(A⋅B)⋅u_:B)),∼((∼u_:(A⋅B)⋅u_:B)⋅u_:A),∼(u_:A⋅(u_:B⋅∼u_:(B⋅A))),∼((u_:B⋅∼u_:(B⋅A))⋅u_:A),∼(u_:A⋅(∼u_:(B⋅A)⋅u_:B)),∼((∼u_:(B⋅A)⋅u_:B)⋅u_:A)
c(h=8):b∼((u:A ⋅ u:B) ⋅ ∼u:(A ⋅ B))
c(h=8):c((u_:A ⋅ u_:B) ⊃ ∼u_:(A ⋅ B))
c(h=8):d∼((u_:A ⋅ u_:B) ⋅ u_:(A ⋅ B))
c(h=8):h∼((u:A⋅u:B)⋅∼u:(A⋅B)),∼(∼u:(A⋅B)⋅(u:A⋅u:B)),∼((u:A⋅u:B)⋅∼u:(B⋅A)),∼(∼u:(B⋅A)⋅(u:A⋅u:B)),∼((u:B⋅u:A)⋅∼u:(A⋅B)),∼(∼u:(A⋅B)⋅(u:B⋅u:A)),∼((u:B⋅u:A)⋅∼u:(B⋅A)),∼(∼u:(B⋅A)⋅(u:B⋅u:A))
c(h=8):i((u_:A⋅u_:B)⊃∼u_:(A⋅B)),((u_:A⋅u_:B)⊃∼u_:(B⋅A)),((u_:B⋅u_:A)⊃∼u_:(A⋅B)),((u_:B⋅u_:A)⊃∼u_:(B⋅A))
c(h=8):j∼((u_:A⋅u_:B)⋅u_:(A⋅B)),∼(u_:(A⋅B)⋅(u_:A⋅u_:B)),∼((u_:A⋅u_:B)⋅u_:(B⋅A)),∼(u_:(B⋅A)⋅(u_:A⋅u_:B)),∼((u_:B⋅u_:A)⋅u_:(A⋅B)),∼(u_:(A⋅B)⋅(u_:B⋅u_:A)),∼((u_:B⋅u_:A)⋅u_:(B⋅A)),∼(u_:(B⋅A)⋅(u_:B⋅u_:A))
c(h=8):EThat reports your beliefs; the rule is a command:  u_:.
c(h=8):FThat forbids believing A-and-B; NOT believing it is what’s wrong.
c(h=8):GIt’s NOT believing A-and-B that is forbidden.
c(h=8):gForbid  (u_:A ⋅ u_:B)  together with  ∼u_:(A ⋅ B).
c(h=8):KA=A is true/A is false;B=B is true/B is false
c(h=9):xYou believe A, but you don’t believe A-or-B.
c(h=9):kµA, B stand for any statements
c(h=9):a(u:A ⋅ ∼u:(A ∨ B))
c(h=9):o(u:A⋅∼u:(A∨B)),(∼u:(A∨B)⋅u:A),(u:A⋅∼u:(B∨A)),(∼u:(B∨A)⋅u:A)
c(h=9):b(u_:A ⋅ ∼u_:(A ∨ B))
c(h=9):c(u:A ⋅ u:∼(A ∨ B))
c(h=9):d∼(u:A ⋅ ∼u:(A ∨ B))
c(h=9):h(u_:A⋅∼u_:(A∨B)),(∼u_:(A∨B)⋅u_:A),(u_:A⋅∼u_:(B∨A)),(∼u_:(B∨A)⋅u_:A)
c(h=9):i(u:A⋅u:∼(A∨B)),(u:∼(A∨B)⋅u:A),(u:A⋅u:∼(B∨A)),(u:∼(B∨A)⋅u:A)
c(h=9):j∼(u:A⋅∼u:(A∨B)),∼(∼u:(A∨B)⋅u:A),∼(u:A⋅∼u:(B∨A)),∼(∼u:(B∨A)⋅u:A)
c(h=9):EThat is a pair of commands; this sentence reports your beliefs.
c(h=9):FYou just lack a belief:  ∼u:(A ∨ B).
c(h=9):GThat says you DON’T combine them; the sentence says you do.
c(h=9):gA report about you:  u:  without underscore.
c(h=9):KA=A is true/A is false;B=B is true/B is false
c(h=10):xIf A is necessary, believe A.
c(h=10):kµA stands for any statement
c(h=10):a(□A ⊃ u_:A)
c(h=10):o(□A⊃u_:A),(∼□A∨u_:A),(u_:A∨∼□A)
c(h=10):b(u_:A ⊃ □A)
c(h=10):c(□A ⊃ u:A)
c(h=10):du_:□A
c(h=10):h(u_:A⊃□A)
c(h=10):i(□A⊃u:A)
c(h=10):ju_:□A
c(h=10):EYou reversed the if-then.
c(h=10):FThat reports a belief; “believe A” is a command:  u_:A.
c(h=10):GThat commands believing  □A; here the necessity is the condition.
c(h=10):g□A  is the if-part,  u_:A  the then-part.
c(h=10):KA=A is true/A is false
c(h=11):xIf you believe A, then you ought to believe B.
c(h=11):kµA, B stand for any statements
c(h=11):a(u:A ⊃ Ou_:B)
c(h=11):o(u:A⊃Ou_:B)
c(h=11):bO(u_:A ⊃ u_:B)
c(h=11):c(u:A ⊃ u:B)
c(h=11):d(Ou_:B ⊃ u:A)
c(h=11):hO(u_:A⊃u_:B)
c(h=11):i(u:A⊃u:B)
c(h=11):j(Ou_:B⊃u:A)
c(h=11):EThat says you ought to see to it that if you believe A, you believe B.
c(h=11):FThat says you DO believe B; “ought” needs O and u_:.
c(h=11):GYou reversed the if-then.
c(h=11):gA fact about you as the if-part, an ought as the then-part.
c(h=11):KA=A is true/A is false;B=B is true/B is false
c(h=12):xYou ought not to believe A without believing B.
c(h=12):kµA, B stand for any statements
c(h=12):aO∼(u_:A ⋅ ∼u_:B)
c(h=12):oO∼(u_:A⋅∼u_:B),O∼(∼u_:B⋅u_:A),O(u_:A⊃u_:B)
c(h=12):b(u:A ⊃ Ou_:B)
c(h=12):cO∼(u_:A ⋅ u_:B)
c(h=12):d∼(u_:A ⋅ ∼u_:B)
c(h=12):h(u:A⊃Ou_:B)
c(h=12):iO∼(u_:A⋅u_:B),O∼(u_:B⋅u_:A)
c(h=12):j∼(u_:A⋅∼u_:B),∼(∼u_:B⋅u_:A)
c(h=12):EThat puts the ought on B alone; it covers the whole combination.
c(h=12):FIt’s NOT believing B that is forbidden with A.
c(h=12):GThat is the bare command; “ought” needs O.
c(h=12):gO over the forbidden combination:  O∼(u_:A ⋅ ∼u_:B).
c(h=12):KA=A is true/A is false;B=B is true/B is false
c(h=13):xIt’s all right for you to believe A.
c(h=13):kµA stands for any statement
c(h=13):aRu_:A
c(h=13):oRu_:A,∼O∼u_:A
c(h=13):bOu_:A
c(h=13):cR∼u_:A
c(h=13):du:A
c(h=13):hOu_:A
c(h=13):iR∼u_:A
c(h=13):ju:A
c(h=13):EThat says you OUGHT to believe A; “all right” only permits.
c(h=13):FThat permits NOT believing A.
c(h=13):GThat says you do believe it.
c(h=13):gPermission is R:  Ru_:A.
c(h=13):KA=A is true/A is false
c(h=14):xIt’s all right for you not to believe A.
c(h=14):kµA stands for any statement
c(h=14):aR∼u_:A
c(h=14):oR∼u_:A,∼Ou_:A
c(h=14):b∼Ru_:A
c(h=14):cO∼u_:A
c(h=14):dRu_:∼A
c(h=14):h∼Ru_:A
c(h=14):iO∼u_:A
c(h=14):jRu_:∼A
c(h=14):EThat says it’s NOT all right to believe A.
c(h=14):FThat says you ought not to believe A, which is stronger.
c(h=14):GThat permits believing not-A; here you may simply not believe A.
c(h=14):gThe NOT goes after R:  R∼u_:A.
c(h=14):KA=A is true/A is false
c(h=15):xYou ought either to believe A or to believe not-A.
c(h=15):kµA stands for any statement
c(h=15):aO(u_:A ∨ u_:∼A)
c(h=15):oO(u_:A∨u_:∼A),O(u_:∼A∨u_:A)
c(h=15):bOu_:(A ∨ ∼A)
c(h=15):c(Ou_:A ∨ Ou_:∼A)
c(h=15):dO∼(u_:A ⋅ u_:∼A)
c(h=15):hOu_:(A∨∼A),Ou_:(∼A∨A)
c(h=15):i(Ou_:A∨Ou_:∼A),(Ou_:∼A∨Ou_:A)
c(h=15):jO∼(u_:A⋅u_:∼A),O∼(u_:∼A⋅u_:A)
c(h=15):EThat is believing the either-or; here you are to take a side.
c(h=15):FThat requires one belief; here the either-or is what’s required.
c(h=15):GThat forbids holding both; here you are to hold one.
c(h=15):gO over the either-or of two beliefs.
c(h=15):KA=A is true/A is false
c(h=16):xIf you believe A and A entails B, then you ought to believe B.
c(h=16):kµA, B stand for any statements
c(h=16):a((u:A ⋅ □(A ⊃ B)) ⊃ Ou_:B)
c(h=16):o((u:A⋅□(A⊃B))⊃Ou_:B),((□(A⊃B)⋅u:A)⊃Ou_:B),(u:A⊃(□(A⊃B)⊃Ou_:B))
c(h=16):b((u:A ⋅ (A ⊃ B)) ⊃ Ou_:B)
c(h=16):c((u:A ⋅ □(A ⊃ B)) ⊃ u:B)
c(h=16):d(Ou_:B ⊃ (u:A ⋅ □(A ⊃ B)))
c(h=16):h((u:A⋅(A⊃B))⊃Ou_:B),(((A⊃B)⋅u:A)⊃Ou_:B)
c(h=16):i((u:A⋅□(A⊃B))⊃u:B),((□(A⊃B)⋅u:A)⊃u:B)
c(h=16):j(Ou_:B⊃(u:A⋅□(A⊃B))),(Ou_:B⊃(□(A⊃B)⋅u:A))
c(h=16):E“Entails” needs the box.
c(h=16):FThat says you DO believe B; “ought” needs O and u_:.
c(h=16):GYou reversed the if-then.
c(h=16):gTwo conditions joined by AND, then the ought.
c(h=16):KA=A is true/A is false;B=B is true/B is false
c(h=17):xIf A entails B, then if you ought to believe A you ought to believe B.
c(h=17):kµA, B stand for any statements
c(h=17):a(□(A ⊃ B) ⊃ (Ou_:A ⊃ Ou_:B))
c(h=17):o(□(A⊃B)⊃(Ou_:A⊃Ou_:B)),((□(A⊃B)⋅Ou_:A)⊃Ou_:B),((Ou_:A⋅□(A⊃B))⊃Ou_:B)
c(h=17):b(□(A ⊃ B) ⊃ (Ou_:B ⊃ Ou_:A))
c(h=17):c((A ⊃ B) ⊃ (Ou_:A ⊃ Ou_:B))
c(h=17):d(□(A ⊃ B) ⊃ (u:A ⊃ u:B))
c(h=17):h(□(A⊃B)⊃(Ou_:B⊃Ou_:A))
c(h=17):i((A⊃B)⊃(Ou_:A⊃Ou_:B))
c(h=17):j(□(A⊃B)⊃(u:A⊃u:B))
c(h=17):EYou reversed the inner if-then.
c(h=17):F“Entails” needs the box.
c(h=17):GThose are reports of belief; “ought” needs O and u_:.
c(h=17):g□(A ⊃ B)  as the condition, then  (Ou_:A ⊃ Ou_:B).
c(h=17):KA=A is true/A is false;B=B is true/B is false
c(h=18):xDon’t believe A while believing that A is impossible.
c(h=18):kµA stands for any statement
c(h=18):a∼(u_:A ⋅ u_:∼◇A)
c(h=18):o∼(u_:A⋅u_:∼◇A),∼(u_:∼◇A⋅u_:A),(u_:A⊃∼u_:∼◇A)
c(h=18):b∼(u:A ⋅ u:∼◇A)
c(h=18):c∼(u_:A ⋅ ∼A)
c(h=18):d(∼u_:A ⋅ ∼u_:∼◇A)
c(h=18):h∼(u:A⋅u:∼◇A),∼(u:∼◇A⋅u:A)
c(h=18):i∼(u_:A⋅∼A),∼(∼A⋅u_:A)
c(h=18):j(∼u_:A⋅∼u_:∼◇A),(∼u_:∼◇A⋅∼u_:A)
c(h=18):EThat reports your beliefs; the rule is a command:  u_:.
c(h=18):FThe impossibility is something you believe:  u_:∼◇A.
c(h=18):GThat forbids each belief; only the pair is forbidden.
c(h=18):gForbid the pair  u_:A  and  u_:∼◇A.
c(h=18):KA=A is true/A is false
c(h=19):xDon’t believe A-and-B without believing A.
c(h=19):kµA, B stand for any statements
c(h=19):a∼(u_:(A ⋅ B) ⋅ ∼u_:A)
c(h=19):o∼(u_:(A⋅B)⋅∼u_:A),∼(∼u_:A⋅u_:(A⋅B)),∼(u_:(B⋅A)⋅∼u_:A),∼(∼u_:A⋅u_:(B⋅A)),(u_:(A⋅B)⊃u_:A),(u_:(B⋅A)⊃u_:A)
c(h=19):b∼(u_:A ⋅ ∼u_:(A ⋅ B))
c(h=19):c∼(u_:(A ⋅ B) ⋅ u_:A)
c(h=19):d∼(u:(A ⋅ B) ⋅ ∼u:A)
c(h=19):h∼(u_:A⋅∼u_:(A⋅B)),∼(∼u_:(A⋅B)⋅u_:A),∼(u_:A⋅∼u_:(B⋅A)),∼(∼u_:(B⋅A)⋅u_:A)
c(h=19):i∼(u_:(A⋅B)⋅u_:A),∼(u_:A⋅u_:(A⋅B)),∼(u_:(B⋅A)⋅u_:A),∼(u_:A⋅u_:(B⋅A))
c(h=19):j∼(u:(A⋅B)⋅∼u:A),∼(∼u:A⋅u:(A⋅B)),∼(u:(B⋅A)⋅∼u:A),∼(∼u:A⋅u:(B⋅A))
c(h=19):EYou reversed it: believing the AND without A is forbidden.
c(h=19):FIt’s NOT believing A that is forbidden.
c(h=19):GThat reports you don’t; a command needs u_:.
c(h=19):gForbid  u_:(A ⋅ B)  together with  ∼u_:A.
c(h=19):KA=A is true/A is false;B=B is true/B is false
c(h=20):xIf A is impossible, you ought not to believe A.
c(h=20):kµA stands for any statement
c(h=20):a(∼◇A ⊃ O∼u_:A)
c(h=20):o(∼◇A⊃O∼u_:A)
c(h=20):b(∼◇A ⊃ O∼u_:∼A)
c(h=20):c(∼A ⊃ O∼u_:A)
c(h=20):d(∼◇A ⊃ O∼u:A)
c(h=20):h(∼◇A⊃O∼u_:∼A)
c(h=20):i(∼A⊃O∼u_:A)
c(h=20):j(∼◇A⊃O∼u:A)
c(h=20):EIt’s believing A that is forbidden, not believing not-A.
c(h=20):F“Impossible” is  ∼◇A.
c(h=20):GThat is about what you do believe; “ought not to believe” takes u_:.
c(h=20):g∼◇A  as the if-part,  O∼u_:A  as the then-part.
c(h=20):KA=A is true/A is false
c(h=21):xIf you don’t believe B and A entails B, then don’t believe A.
c(h=21):kµA, B stand for any statements
c(h=21):a((∼u:B ⋅ □(A ⊃ B)) ⊃ ∼u_:A)
c(h=21):o((∼u:B⋅□(A⊃B))⊃∼u_:A),((□(A⊃B)⋅∼u:B)⊃∼u_:A),(∼u:B⊃(□(A⊃B)⊃∼u_:A))
c(h=21):b((∼u:B ⋅ □(A ⊃ B)) ⊃ u_:∼A)
c(h=21):c((∼u:B ⋅ □(A ⊃ B)) ⊃ ∼u:A)
c(h=21):d((u:∼B ⋅ □(A ⊃ B)) ⊃ ∼u_:A)
c(h=21):h((∼u:B⋅□(A⊃B))⊃u_:∼A),((□(A⊃B)⋅∼u:B)⊃u_:∼A)
c(h=21):i((∼u:B⋅□(A⊃B))⊃∼u:A),((□(A⊃B)⋅∼u:B)⊃∼u:A)
c(h=21):j((u:∼B⋅□(A⊃B))⊃∼u_:A),((□(A⊃B)⋅u:∼B)⊃∼u_:A)
c(h=21):EThat commands believing not-A; only believing A is forbidden.
c(h=21):FThat reports you don’t; “don’t believe” is a command:  ∼u_:A.
c(h=21):GNot believing B is  ∼u:B, not believing not-B.
c(h=21):gTwo conditions, then the command  ∼u_:A.
c(h=21):KA=A is true/A is false;B=B is true/B is false
c(h=22):xYou don’t believe both A and not-A.
c(h=22):kµA stands for any statement
c(h=22):a∼(u:A ⋅ u:∼A)
c(h=22):o∼(u:A⋅u:∼A),∼(u:∼A⋅u:A),(u:A⊃∼u:∼A)
c(h=22):b∼u:(A ⋅ ∼A)
c(h=22):c∼(u_:A ⋅ u_:∼A)
c(h=22):d(∼u:A ⋅ ∼u:∼A)
c(h=22):h∼u:(A⋅∼A),∼u:(∼A⋅A)
c(h=22):i∼(u_:A⋅u_:∼A),∼(u_:∼A⋅u_:A)
c(h=22):j(∼u:A⋅∼u:∼A),(∼u:∼A⋅∼u:A)
c(h=22):EThat denies one belief in a contradiction; here two aren’t combined.
c(h=22):FThat is the command; this sentence reports a fact about you.
c(h=22):GThat says you hold neither; you might hold one.
c(h=22):gA report: you don’t hold the pair  (u:A ⋅ u:∼A).
c(h=22):KA=A is true/A is false
c(h=23):xYou believe A-or-B and not-A, but you don’t believe B.
c(h=23):kµA, B stand for any statements
c(h=23):a((u:(A ∨ B) ⋅ u:∼A) ⋅ ∼u:B)
c(h=23):o((u:(A∨B)⋅u:∼A)⋅∼u:B),(∼u:B⋅(u:(A∨B)⋅u:∼A)),((u:∼A⋅u:(A∨B))⋅∼u:B),(∼u:B⋅(u:∼A⋅u:(A∨B))),((u:(B∨A)⋅u:∼A)⋅∼u:B),(∼u:B⋅(u:(B∨A)⋅u:∼A)),((u:∼A⋅u:(B∨A))⋅∼u:B),(∼u:B⋅(u:∼A⋅u:(B∨A))),(u:(A∨B)⋅(u:∼A⋅∼u:B)),((u:∼A⋅∼u:B)⋅u:(A∨B)),(u:(A∨B)⋅(∼u:B⋅u:∼A)),((∼u:B⋅u:∼A)⋅u:(A∨B)),(u:(B∨A)⋅(u:∼A⋅∼u:B)),((u:∼A⋅∼u:B)⋅u:(B∨A)),(u:(B∨A)⋅(∼u:B⋅u:∼A)),((∼u:B⋅u:∼A)⋅u:(B∨A))
c(h=23):b((u:(A ∨ B) ⋅ u:∼A) ⋅ u:∼B)
c(h=23):c(u:((A ∨ B) ⋅ ∼A) ⋅ ∼u:B)
c(h=23):d(((u:A ∨ u:B) ⋅ u:∼A) ⋅ ∼u:B)
c(h=23):h((u:(A∨B)⋅u:∼A)⋅u:∼B),(u:∼B⋅(u:(A∨B)⋅u:∼A)),((u:∼A⋅u:(A∨B))⋅u:∼B),(u:∼B⋅(u:∼A⋅u:(A∨B))),((u:(B∨A)⋅u:∼A)⋅u:∼B),(u:∼B⋅(u:(B∨A)⋅u:∼A)),((u:∼A⋅u:(B∨A))⋅u:∼B),(u:∼B⋅(u:∼A⋅u:(B∨A)))
c(h=23):i(u:((A∨B)⋅∼A)⋅∼u:B),(∼u:B⋅u:((A∨B)⋅∼A)),(u:(∼A⋅(A∨B))⋅∼u:B),(∼u:B⋅u:(∼A⋅(A∨B))),(u:((B∨A)⋅∼A)⋅∼u:B),(∼u:B⋅u:((B∨A)⋅∼A)),(u:(∼A⋅(B∨A))⋅∼u:B),(∼u:B⋅u:(∼A⋅(B∨A)))
c(h=23):j(((u:A∨u:B)⋅u:∼A)⋅∼u:B),(∼u:B⋅((u:A∨u:B)⋅u:∼A)),((u:∼A⋅(u:A∨u:B))⋅∼u:B),(∼u:B⋅(u:∼A⋅(u:A∨u:B))),(((u:B∨u:A)⋅u:∼A)⋅∼u:B),(∼u:B⋅((u:B∨u:A)⋅u:∼A)),((u:∼A⋅(u:B∨u:A))⋅∼u:B),(∼u:B⋅(u:∼A⋅(u:B∨u:A)))
c(h=23):EYou lack the belief in B:  ∼u:B.
c(h=23):FThese are two separate beliefs.
c(h=23):GThe first is ONE belief in the either-or.
c(h=23):gThree states joined by AND; the last is the lack of a belief.
c(h=23):KA=A is true/A is false;B=B is true/B is false
c(h=24):xIf A is necessary, you ought not to believe not-A.
c(h=24):kµA stands for any statement
c(h=24):a(□A ⊃ O∼u_:∼A)
c(h=24):o(□A⊃O∼u_:∼A)
c(h=24):b(□A ⊃ O∼u_:A)
c(h=24):c(A ⊃ O∼u_:∼A)
c(h=24):d(□A ⊃ O∼u:∼A)
c(h=24):h(□A⊃O∼u_:A)
c(h=24):i(A⊃O∼u_:∼A)
c(h=24):j(□A⊃O∼u:∼A)
c(h=24):EIt’s believing NOT-A that is forbidden.
c(h=24):F“Necessary” needs the box.
c(h=24):GThat is about what you do believe; “ought not to believe” takes u_:.
c(h=24):g□A  as the if-part,  O∼u_:∼A  as the then-part.
c(h=24):KA=A is true/A is false
c(h=25):xIt’s wrong for you to believe A-and-not-A.
c(h=25):kµA stands for any statement
c(h=25):aO∼u_:(A ⋅ ∼A)
c(h=25):oO∼u_:(A⋅∼A),O∼u_:(∼A⋅A),∼Ru_:(A⋅∼A),∼Ru_:(∼A⋅A)
c(h=25):bO∼(u:A ⋅ u:∼A)
c(h=25):c∼u:(A ⋅ ∼A)
c(h=25):dO∼u_:A
c(h=25):hO∼(u:A⋅u:∼A),O∼(u:∼A⋅u:A)
c(h=25):i∼u:(A⋅∼A),∼u:(∼A⋅A)
c(h=25):jO∼u_:A
c(h=25):EThat is about what you do believe; “wrong to believe” takes u_:.
c(h=25):FThat says you don’t believe it;  “wrong” is  O∼  with a command:  u_:.
c(h=25):GThat forbids believing A; here one belief in A-and-not-A is wrong.
c(h=25):g“Wrong” is O∼:  O∼u_:(A ⋅ ∼A).
c(h=25):KA=A is true/A is false
c(h=26):xIf A is possible, it’s all right for you to believe A.
c(h=26):kµA stands for any statement
c(h=26):a(◇A ⊃ Ru_:A)
c(h=26):o(◇A⊃Ru_:A)
c(h=26):b(◇A ⊃ Ou_:A)
c(h=26):c(A ⊃ Ru_:A)
c(h=26):d(Ru_:A ⊃ ◇A)
c(h=26):h(◇A⊃Ou_:A)
c(h=26):i(A⊃Ru_:A)
c(h=26):j(Ru_:A⊃◇A)
c(h=26):E“All right” is R, not O.
c(h=26):F“Possible” is  ◇A.
c(h=26):GYou reversed the if-then.
c(h=26):g◇A  as the if-part,  Ru_:A  as the then-part.
c(h=26):KA=A is true/A is false
c(h=27):xDon’t believe that A entails B and believe A without believing B.
c(h=27):kµA, B stand for any statements
c(h=27):a∼((u_:□(A ⊃ B) ⋅ u_:A) ⋅ ∼u_:B)
c(h=27):o∼((u_:□(A⊃B)⋅u_:A)⋅∼u_:B),∼(∼u_:B⋅(u_:□(A⊃B)⋅u_:A)),∼((u_:A⋅u_:□(A⊃B))⋅∼u_:B),∼(∼u_:B⋅(u_:A⋅u_:□(A⊃B))),∼(u_:□(A⊃B)⋅(u_:A⋅∼u_:B)),∼((u_:A⋅∼u_:B)⋅u_:□(A⊃B)),∼(u_:□(A⊃B)⋅(∼u_:B⋅u_:A)),∼((∼u_:B⋅u_:A)⋅u_:□(A⊃B))
c(h=27):b∼((u:□(A ⊃ B) ⋅ u:A) ⋅ ∼u:B)
c(h=27):c∼((u_:□(A ⊃ B) ⋅ u_:B) ⋅ ∼u_:A)
c(h=27):d∼((u_:□(A ⊃ B) ⋅ u_:A) ⋅ u_:B)
c(h=27):h∼((u:□(A⊃B)⋅u:A)⋅∼u:B),∼(∼u:B⋅(u:□(A⊃B)⋅u:A)),∼((u:A⋅u:□(A⊃B))⋅∼u:B),∼(∼u:B⋅(u:A⋅u:□(A⊃B)))
c(h=27):i∼((u_:□(A⊃B)⋅u_:B)⋅∼u_:A),∼(∼u_:A⋅(u_:□(A⊃B)⋅u_:B)),∼((u_:B⋅u_:□(A⊃B))⋅∼u_:A),∼(∼u_:A⋅(u_:B⋅u_:□(A⊃B)))
c(h=27):j∼((u_:□(A⊃B)⋅u_:A)⋅u_:B),∼(u_:B⋅(u_:□(A⊃B)⋅u_:A)),∼((u_:A⋅u_:□(A⊃B))⋅u_:B),∼(u_:B⋅(u_:A⋅u_:□(A⊃B)))
c(h=27):EThat reports your beliefs; the rule is a command:  u_:.
c(h=27):FYou reversed it: believing A without believing B is forbidden.
c(h=27):GIt’s NOT believing B that is forbidden.
c(h=27):gForbid three together; the entailment is a belief.
c(h=27):KA=A is true/A is false;B=B is true/B is false
c(h=28):xYou ought to believe A if you ought to believe A-and-B.
c(h=28):kµA, B stand for any statements
c(h=28):a(Ou_:(A ⋅ B) ⊃ Ou_:A)
c(h=28):o(Ou_:(A⋅B)⊃Ou_:A),(Ou_:(B⋅A)⊃Ou_:A)
c(h=28):b(Ou_:A ⊃ Ou_:(A ⋅ B))
c(h=28):c(Ou_:(A ∨ B) ⊃ Ou_:A)
c(h=28):d(u:(A ⋅ B) ⊃ Ou_:A)
c(h=28):h(Ou_:A⊃Ou_:(A⋅B)),(Ou_:A⊃Ou_:(B⋅A))
c(h=28):i(Ou_:(A∨B)⊃Ou_:A),(Ou_:(B∨A)⊃Ou_:A)
c(h=28):j(u:(A⋅B)⊃Ou_:A),(u:(B⋅A)⊃Ou_:A)
c(h=28):E“A if B” is  (B ⊃ A); you reversed it.
c(h=28):FThe if-part is belief in A-AND-B:  the dot.
c(h=28):GThe if-part is an ought, not a report.
c(h=28):g“X if Y” is  (Y ⊃ X).
c(h=28):KA=A is true/A is false;B=B is true/B is false
c(h=29):xBelieve A only if A is possible.
c(h=29):kµA stands for any statement
c(h=29):a(u_:A ⊃ ◇A)
c(h=29):o(u_:A⊃◇A),(∼◇A⊃∼u_:A)
c(h=29):b(◇A ⊃ u_:A)
c(h=29):c(u_:A ⊃ A)
c(h=29):d(u:A ⊃ ◇A)
c(h=29):h(◇A⊃u_:A)
c(h=29):i(u_:A⊃A)
c(h=29):j(u:A⊃◇A)
c(h=29):E“Only if” puts what follows it second:  (u_:A ⊃ ◇A).
c(h=29):F“Possible” is  ◇A.
c(h=29):GThat reports a belief; “believe” here is a command:  u_:A.
c(h=29):g“X only if Y” is  (X ⊃ Y).
c(h=29):KA=A is true/A is false
j:G
*NW C:v0
c(h=0):xYou intend to apply.
c(h=0):kµA = apply  (underlined: the act)
c(h=0):au:A_
c(h=0):ou:A_
c(h=0):bu:A
c(h=0):cA_
c(h=0):du_:A_
c(h=0):hu:A
c(h=0):iA_
c(h=0):ju_:A_
c(h=0):EWithout the underscore that is a belief; intending is about  A_.
c(h=0):FThat is the command “Apply!”; the intention is yours:  u:A_.
c(h=0):GThat is the command “Intend to apply!”.
c(h=0):gIntending an act:  u:  before the act,  A_.
c(h=0):KA=you apply/you don’t apply
c(h=1):xYou don’t intend to apply.
c(h=1):kµA = apply  (underlined: the act)
c(h=1):a∼u:A_
c(h=1):o∼u:A_
c(h=1):bu:∼A_
c(h=1):c∼u:A
c(h=1):du:A_
c(h=1):hu:∼A_
c(h=1):i∼u:A
c(h=1):ju:A_
c(h=1):EThat is intending NOT to apply, more than lacking the intention.
c(h=1):FWithout the underscore that’s about believing, not intending.
c(h=1):GThat says you DO intend it.
c(h=1):gLacking an intention:  ∼u:A_.
c(h=1):KA=you apply/you don’t apply
c(h=2):xYou intend not to apply.
c(h=2):kµA = apply  (underlined: the act)
c(h=2):au:∼A_
c(h=2):ou:∼A_
c(h=2):b∼u:A_
c(h=2):c∼A_
c(h=2):du:A_
c(h=2):h∼u:A_
c(h=2):i∼A_
c(h=2):ju:A_
c(h=2):EThat only says you lack the intention to apply.
c(h=2):FThat is the command “Don’t apply!”.
c(h=2):GThat leaves out the NOT.
c(h=2):gThe NOT is part of what you intend:  u:∼A_.
c(h=2):KA=you apply/you don’t apply
c(h=3):xIntend to apply!
c(h=3):kµA = apply  (underlined: the act)
c(h=3):au_:A_
c(h=3):ou_:A_
c(h=3):bu:A_
c(h=3):cA_
c(h=3):dOu_:A_
c(h=3):hu:A_
c(h=3):iA_
c(h=3):jOu_:A_
c(h=3):EThat says you DO intend it; a command has the underscore after u.
c(h=3):FThat is “Apply!”; here you are told to INTEND to apply.
c(h=3):GThat is “you ought to intend”.
c(h=3):gA command to intend an act:  u_:A_.
c(h=3):KA=you apply/you don’t apply
c(h=4):xDon’t intend to apply.
c(h=4):kµA = apply  (underlined: the act)
c(h=4):a∼u_:A_
c(h=4):o∼u_:A_
c(h=4):bu_:∼A_
c(h=4):c∼u:A_
c(h=4):d∼A_
c(h=4):hu_:∼A_
c(h=4):i∼u:A_
c(h=4):j∼A_
c(h=4):EThat commands intending NOT to apply; here it’s only forbidden.
c(h=4):FThat reports that you don’t; a command needs u_:.
c(h=4):GThat forbids applying, not intending to.
c(h=4):gForbidding an intention:  ∼u_:A_.
c(h=4):KA=you apply/you don’t apply
c(h=5):xYou ought to intend to apply.
c(h=5):kµA = apply  (underlined: the act)
c(h=5):aOu_:A_
c(h=5):oOu_:A_
c(h=5):bOA_
c(h=5):cu:A_
c(h=5):dOu_:A
c(h=5):hOA_
c(h=5):iu:A_
c(h=5):jOu_:A
c(h=5):EThat says you ought to apply; here the ought is about intending.
c(h=5):FThat says you DO intend it.
c(h=5):GWithout the underscore on A that is believing you’ll apply.
c(h=5):gO before the command to intend:  Ou_:A_.
c(h=5):KA=you apply/you don’t apply
c(h=6):xYou intend to apply and to bake.
c(h=6):kµA = apply;  B = bake  (underlined: the act)
c(h=6):au:(A_ ⋅ B_)
c(h=6):ou:(A_⋅B_),u:(B_⋅A_)
c(h=6):b(u:A_ ⋅ u:B_)
c(h=6):cu:(A_ ∨ B_)
c(h=6):du:(A ⋅ B)
c(h=6):h(u:A_⋅u:B_),(u:B_⋅u:A_)
c(h=6):iu:(A_∨B_),u:(B_∨A_)
c(h=6):ju:(A⋅B),u:(B⋅A)
c(h=6):EThat is two intentions; here one intention covers both acts.
c(h=6):F“And” is the dot.
c(h=6):GWithout underscores that is a belief, not an intention.
c(h=6):gOne intention to do both:  u:(A_ ⋅ B_).
c(h=6):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=7):xYou intend either to apply or to bake.
c(h=7):kµA = apply;  B = bake  (underlined: the act)
c(h=7):au:(A_ ∨ B_)
c(h=7):ou:(A_∨B_),u:(B_∨A_)
c(h=7):b(u:A_ ∨ u:B_)
c(h=7):cu:(A_ ⋅ B_)
c(h=7):d(A_ ∨ u:B_)
c(h=7):h(u:A_∨u:B_),(u:B_∨u:A_)
c(h=7):iu:(A_⋅B_),u:(B_⋅A_)
c(h=7):j(A_∨u:B_),(u:B_∨A_)
c(h=7):EThat is ONE of two intentions; here you intend the either-or.
c(h=7):F“Either ... or” is the wedge.
c(h=7):GBoth acts are inside the intention.
c(h=7):gOne intention to do one or the other:  u:(A_ ∨ B_).
c(h=7):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=8):xIf you apply, then you intend to bake.
c(h=8):kµA = apply;  B = bake  (underlined: the act)
c(h=8):a(A ⊃ u:B_)
c(h=8):o(A⊃u:B_)
c(h=8):bu:(A ⊃ B_)
c(h=8):c(A_ ⊃ u:B_)
c(h=8):d(u:B_ ⊃ A)
c(h=8):hu:(A⊃B_)
c(h=8):i(A_⊃u:B_)
c(h=8):j(u:B_⊃A)
c(h=8):EThat intends the whole if-then; here the if-part is a plain fact.
c(h=8):FThe if-part is a fact:  A  without underscore.
c(h=8):GYou reversed the if-then.
c(h=8):gA fact as the if-part, an intention as the then-part.
c(h=8):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=9):xWhat you intend is to bake if you apply.
c(h=9):kµA = apply;  B = bake  (underlined: the act)
c(h=9):au:(A ⊃ B_)
c(h=9):ou:(A⊃B_)
c(h=9):b(A ⊃ u:B_)
c(h=9):cu:(B_ ⊃ A)
c(h=9):du:(A_ ⋅ B_)
c(h=9):h(A⊃u:B_)
c(h=9):iu:(B_⊃A)
c(h=9):ju:(A_⋅B_),u:(B_⋅A_)
c(h=9):EThat makes the intention depend on a fact; the if-then is intended.
c(h=9):F“B if A” puts A first:  (A ⊃ B_).
c(h=9):GThat intends both acts outright.
c(h=9):gA conditional intention:  u:(A ⊃ B_).
c(h=9):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=10):xYou believe that you’ll apply, but you don’t intend to.
c(h=10):kµA = apply  (underlined: the act)
c(h=10):a(u:A ⋅ ∼u:A_)
c(h=10):o(u:A⋅∼u:A_),(∼u:A_⋅u:A)
c(h=10):b(u:A_ ⋅ ∼u:A)
c(h=10):c(u:A ⋅ u:∼A_)
c(h=10):du:(A ⋅ ∼A_)
c(h=10):h(u:A_⋅∼u:A),(∼u:A⋅u:A_)
c(h=10):i(u:A⋅u:∼A_),(u:∼A_⋅u:A)
c(h=10):ju:(A⋅∼A_),u:(∼A_⋅A)
c(h=10):EYou swapped believing and intending.
c(h=10):FYou LACK the intention:  ∼u:A_.
c(h=10):GThese are two states, not one.
c(h=10):gBelieving uses  A;  intending uses  A_.
c(h=10):KA=you apply/you don’t apply
c(h=11):xYou intend to apply, though you don’t believe you’ll apply.
c(h=11):kµA = apply  (underlined: the act)
c(h=11):a(u:A_ ⋅ ∼u:A)
c(h=11):o(u:A_⋅∼u:A),(∼u:A⋅u:A_)
c(h=11):b(u:A ⋅ ∼u:A_)
c(h=11):c(u:A_ ⋅ u:∼A)
c(h=11):d(u:A_ ⊃ ∼u:A)
c(h=11):h(u:A⋅∼u:A_),(∼u:A_⋅u:A)
c(h=11):i(u:A_⋅u:∼A),(u:∼A⋅u:A_)
c(h=11):j(u:A_⊃∼u:A)
c(h=11):EYou swapped believing and intending.
c(h=11):FYou LACK the belief:  ∼u:A.
c(h=11):G“Though” is AND.
c(h=11):g“Though” is AND; the intention has A_, the belief A.
c(h=11):KA=you apply/you don’t apply
c(h=12):xDon’t intend to apply without intending to bake.
c(h=12):kµA = apply;  B = bake  (underlined: the act)
c(h=12):a∼(u_:A_ ⋅ ∼u_:B_)
c(h=12):o∼(u_:A_⋅∼u_:B_),∼(∼u_:B_⋅u_:A_),(u_:A_⊃u_:B_)
c(h=12):b∼(u_:B_ ⋅ ∼u_:A_)
c(h=12):c(∼u_:A_ ⋅ ∼u_:B_)
c(h=12):d∼(u:A_ ⋅ ∼u:B_)
c(h=12):h∼(u_:B_⋅∼u_:A_),∼(∼u_:A_⋅u_:B_)
c(h=12):i(∼u_:A_⋅∼u_:B_),(∼u_:B_⋅∼u_:A_)
c(h=12):j∼(u:A_⋅∼u:B_),∼(∼u:B_⋅u:A_)
c(h=12):EYou reversed it: intending to apply without baking is forbidden.
c(h=12):FThat forbids both intentions; only the mismatch is forbidden.
c(h=12):GThat reports you don’t; a command needs u_:.
c(h=12):gForbid  u_:A_  together with  ∼u_:B_.
c(h=12):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=13):xYou ought not to intend to apply without intending to bake.
c(h=13):kµA = apply;  B = bake  (underlined: the act)
c(h=13):aO∼(u_:A_ ⋅ ∼u_:B_)
c(h=13):oO∼(u_:A_⋅∼u_:B_),O∼(∼u_:B_⋅u_:A_),O(u_:A_⊃u_:B_)
c(h=13):b∼(u_:A_ ⋅ ∼u_:B_)
c(h=13):cO∼(u_:A_ ⋅ u_:B_)
c(h=13):d(u:A_ ⊃ Ou_:B_)
c(h=13):h∼(u_:A_⋅∼u_:B_),∼(∼u_:B_⋅u_:A_)
c(h=13):iO∼(u_:A_⋅u_:B_),O∼(u_:B_⋅u_:A_)
c(h=13):j(u:A_⊃Ou_:B_)
c(h=13):EThat is the bare command; “ought” needs O.
c(h=13):FIt’s NOT intending to bake that is forbidden with applying.
c(h=13):GThat puts the ought only on baking.
c(h=13):gO over the forbidden combination.
c(h=13):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=14):xDon’t combine intending to apply with intending not to apply.
c(h=14):kµA = apply  (underlined: the act)
c(h=14):a∼(u_:A_ ⋅ u_:∼A_)
c(h=14):o∼(u_:A_⋅u_:∼A_),∼(u_:∼A_⋅u_:A_),(u_:A_⊃∼u_:∼A_)
c(h=14):b∼(u_:A_ ⋅ ∼u_:∼A_)
c(h=14):c(∼u_:A_ ⋅ ∼u_:∼A_)
c(h=14):d∼(u:A_ ⋅ u:∼A_)
c(h=14):h∼(u_:A_⋅∼u_:∼A_),∼(∼u_:∼A_⋅u_:A_)
c(h=14):i(∼u_:A_⋅∼u_:∼A_),(∼u_:∼A_⋅∼u_:A_)
c(h=14):j∼(u:A_⋅u:∼A_),∼(u:∼A_⋅u:A_)
c(h=14):EThat forbids intending to apply WITHOUT intending not to.
c(h=14):FThat forbids both; you may hold one of them.
c(h=14):GThat reports you don’t; a command needs u_:.
c(h=14):gConsistency in intending:  ∼(u_:A_ ⋅ u_:∼A_).
c(h=14):KA=you apply/you don’t apply
c(h=15):xIf doing B is needed for doing A,
c(h=15):Xdon’t intend to do A without intending to do B.
c(h=15):kµA = apply;  B = bake  (underlined: the act)
c(h=15):a(□(∼B ⊃ ∼A) ⊃ ∼(u_:A_ ⋅ ∼u_:B_))
c(h=15):o(□(∼B⊃∼A)⊃∼(u_:A_⋅∼u_:B_)),(□(∼B⊃∼A)⊃∼(∼u_:B_⋅u_:A_)),(□(∼B⊃∼A)⊃(u_:A_⊃u_:B_))
c(h=15):b((∼B ⊃ ∼A) ⊃ ∼(u_:A_ ⋅ ∼u_:B_))
c(h=15):c(□(∼B ⊃ ∼A) ⊃ ∼(u_:B_ ⋅ ∼u_:A_))
c(h=15):d(□(∼B ⊃ ∼A) ⊃ u_:B_)
c(h=15):h((∼B⊃∼A)⊃∼(u_:A_⋅∼u_:B_)),((∼B⊃∼A)⊃∼(∼u_:B_⋅u_:A_))
c(h=15):i(□(∼B⊃∼A)⊃∼(u_:B_⋅∼u_:A_)),(□(∼B⊃∼A)⊃∼(∼u_:A_⋅u_:B_))
c(h=15):j(□(∼B⊃∼A)⊃u_:B_)
c(h=15):E“Needed” here is necessary:  □(∼B ⊃ ∼A).
c(h=15):FYou reversed the ends and means: A is the end.
c(h=15):GThat commands intending B outright; only the mismatch is forbidden.
c(h=15):gEnds and means: don’t intend the end without intending the means.
c(h=15):KA=you apply/you don’t apply;B=you bake/you don’t bake
c(h=16):xYou intend to help, but you ought not to.
c(h=16):kµH = help  (underlined: the act)
c(h=16):a(u:H_ ⋅ O∼u_:H_)
c(h=16):o(u:H_⋅O∼u_:H_),(O∼u_:H_⋅u:H_)
c(h=16):b(u:H_ ⋅ ∼Ou_:H_)
c(h=16):c(u:H_ ⋅ O∼H_)
c(h=16):dO∼(u_:H_ ⋅ u_:H_)
c(h=16):h(u:H_⋅∼Ou_:H_),(∼Ou_:H_⋅u:H_)
c(h=16):i(u:H_⋅O∼H_),(O∼H_⋅u:H_)
c(h=16):jO∼(u_:H_⋅u_:H_)
c(h=16):EThat says you needn’t intend it; “ought not” is O∼.
c(h=16):FThe ought is about intending:  O∼u_:H_.
c(h=16):GThe intention is a fact about you, not under the ought.
c(h=16):gA fact and an ought-not, joined by AND.
c(h=16):KH=you help/you don’t help
c(h=17):xYou ought to intend to help and to tip.
c(h=17):kµH = help;  T = tip  (underlined: the act)
c(h=17):aOu_:(H_ ⋅ T_)
c(h=17):oOu_:(H_⋅T_),Ou_:(T_⋅H_),(Ou_:H_⋅Ou_:T_),(Ou_:T_⋅Ou_:H_)
c(h=17):b(u:H_ ⋅ u:T_)
c(h=17):cOu_:(H_ ∨ T_)
c(h=17):dO(H_ ⋅ T_)
c(h=17):h(u:H_⋅u:T_),(u:T_⋅u:H_)
c(h=17):iOu_:(H_∨T_),Ou_:(T_∨H_)
c(h=17):jO(H_⋅T_),O(T_⋅H_)
c(h=17):EThat reports what you intend; “ought to intend” needs O and u_:.
c(h=17):F“And” is the dot.
c(h=17):GThat says you ought to DO both; here it’s about intending.
c(h=17):gO and u_: before the AND of the acts.
c(h=17):KH=you help/you don’t help;T=you tip/you don’t tip
c(h=18):xEither you ought to intend to help, or you ought to intend to tip.
c(h=18):kµH = help;  T = tip  (underlined: the act)
c(h=18):a(Ou_:H_ ∨ Ou_:T_)
c(h=18):o(Ou_:H_∨Ou_:T_),(Ou_:T_∨Ou_:H_)
c(h=18):bOu_:(H_ ∨ T_)
c(h=18):c(Ou_:H_ ⋅ Ou_:T_)
c(h=18):dO(u_:H_ ∨ u_:T_)
c(h=18):hOu_:(H_∨T_),Ou_:(T_∨H_)
c(h=18):i(Ou_:H_⋅Ou_:T_),(Ou_:T_⋅Ou_:H_)
c(h=18):jO(u_:H_∨u_:T_),O(u_:T_∨u_:H_)
c(h=18):EThat is one ought over an either-or; here there are two oughts.
c(h=18):F“Either ... or” is the wedge.
c(h=18):GThat is one ought over an either-or of intentions.
c(h=18):gTwo oughts joined by OR.
c(h=18):KH=you help/you don’t help;T=you tip/you don’t tip
c(h=19):xIt’s all right for you to intend to nap.
c(h=19):kµN = nap  (underlined: the act)
c(h=19):aRu_:N_
c(h=19):oRu_:N_,∼O∼u_:N_
c(h=19):bOu_:N_
c(h=19):cRN_
c(h=19):dR∼u_:N_
c(h=19):hOu_:N_
c(h=19):iRN_
c(h=19):jR∼u_:N_
c(h=19):EThat says you OUGHT to intend it.
c(h=19):FThat permits napping; here it’s intending to nap.
c(h=19):GThat permits NOT intending to nap.
c(h=19):gPermission to intend:  Ru_:N_.
c(h=19):KN=you nap/you don’t nap
c(h=20):xYou needn’t intend to nap.
c(h=20):kµN = nap  (underlined: the act)
c(h=20):a∼Ou_:N_
c(h=20):o∼Ou_:N_,R∼u_:N_
c(h=20):bO∼u_:N_
c(h=20):c∼ON_
c(h=20):d∼u:N_
c(h=20):hO∼u_:N_
c(h=20):i∼ON_
c(h=20):j∼u:N_
c(h=20):EThat says you ought NOT to intend it, which is stronger.
c(h=20):FThat says you needn’t nap; here it’s about intending.
c(h=20):GThat says you don’t intend it.
c(h=20):g“Needn’t” denies the ought:  ∼Ou_:N_.
c(h=20):KN=you nap/you don’t nap
c(h=21):xYou intend to jog if and only if you intend to sing.
c(h=21):kµJ = jog;  S = sing  (underlined: the act)
c(h=21):a(u:J_ ≡ u:S_)
c(h=21):o(u:J_≡u:S_),(u:S_≡u:J_)
c(h=21):bu:(J_ ≡ S_)
c(h=21):c(u:J_ ⊃ u:S_)
c(h=21):d(u:J ≡ u:S)
c(h=21):hu:(J_≡S_),u:(S_≡J_)
c(h=21):i(u:J_⊃u:S_)
c(h=21):j(u:J≡u:S),(u:S≡u:J)
c(h=21):EThat is one intention of an ≡; here two intentions are linked.
c(h=21):F“If and only if” is the triple bar.
c(h=21):GWithout underscores those are beliefs.
c(h=21):gTwo intentions linked by the triple bar.
c(h=21):KJ=you jog/you don’t jog;S=you sing/you don’t sing
c(h=22):xYou intend to jog only if you intend to sing.
c(h=22):kµJ = jog;  S = sing  (underlined: the act)
c(h=22):a(u:J_ ⊃ u:S_)
c(h=22):o(u:J_⊃u:S_)
c(h=22):b(u:S_ ⊃ u:J_)
c(h=22):cu:(J_ ⊃ S_)
c(h=22):d(u:J_ ≡ u:S_)
c(h=22):h(u:S_⊃u:J_)
c(h=22):iu:(J_⊃S_)
c(h=22):j(u:J_≡u:S_),(u:S_≡u:J_)
c(h=22):E“Only if” puts what follows it second.
c(h=22):FThat is one intention; here two intentions are linked.
c(h=22):G“Only if” is a one-way if-then.
c(h=22):g“X only if Y” is  (X ⊃ Y).
c(h=22):KJ=you jog/you don’t jog;S=you sing/you don’t sing
c(h=23):xYou intend to jog unless you intend to nap.
c(h=23):kµJ = jog;  N = nap  (underlined: the act)
c(h=23):a(∼u:N_ ⊃ u:J_)
c(h=23):o(∼u:N_⊃u:J_),(u:N_∨u:J_),(u:J_∨u:N_),(∼u:J_⊃u:N_)
c(h=23):b(u:N_ ⊃ u:J_)
c(h=23):c(∼u:N_ ⋅ u:J_)
c(h=23):du:(∼N_ ⊃ J_)
c(h=23):h(u:N_⊃u:J_)
c(h=23):i(∼u:N_⋅u:J_),(u:J_⋅∼u:N_)
c(h=23):ju:(∼N_⊃J_)
c(h=23):E“Unless” is “if not”.
c(h=23):F“Unless” is “if not”, not “and”.
c(h=23):GThat is one intention; here one intention depends on another.
c(h=23):g“X unless Y” is  (∼Y ⊃ X).
c(h=23):KJ=you jog/you don’t jog;N=you nap/you don’t nap
c(h=24):xIntend to pay, and don’t intend to leave.
c(h=24):kµL = leave;  P = pay  (underlined: the act)
c(h=24):a(u_:P_ ⋅ ∼u_:L_)
c(h=24):o(u_:P_⋅∼u_:L_),(∼u_:L_⋅u_:P_)
c(h=24):b(u_:P_ ⋅ u_:∼L_)
c(h=24):c(u:P_ ⋅ ∼u:L_)
c(h=24):du_:(P_ ⋅ ∼L_)
c(h=24):h(u_:P_⋅u_:∼L_),(u_:∼L_⋅u_:P_)
c(h=24):i(u:P_⋅∼u:L_),(∼u:L_⋅u:P_)
c(h=24):ju_:(P_⋅∼L_),u_:(∼L_⋅P_)
c(h=24):EThat commands intending NOT to leave; here it’s only forbidden.
c(h=24):FThose report what you intend; these are commands:  u_:.
c(h=24):GThese are two commands, not one.
c(h=24):gTwo commands joined by AND.
c(h=24):KL=you leave/you don’t leave;P=you pay/you don’t pay
c(h=25):xYou intend to pay, and you believe that paying is possible.
c(h=25):kµP = pay  (underlined: the act)
c(h=25):a(u:P_ ⋅ u:◇P)
c(h=25):o(u:P_⋅u:◇P),(u:◇P⋅u:P_)
c(h=25):b(u:P_ ⋅ ◇P)
c(h=25):c(u:P_ ⋅ u:P)
c(h=25):du:(P_ ⋅ ◇P)
c(h=25):h(u:P_⋅◇P),(◇P⋅u:P_)
c(h=25):i(u:P_⋅u:P),(u:P⋅u:P_)
c(h=25):ju:(P_⋅◇P),u:(◇P⋅P_)
c(h=25):EThe possibility is what you BELIEVE:  u:◇P.
c(h=25):FYou believe it’s POSSIBLE:  ◇P.
c(h=25):GThese are two states: an intention and a belief.
c(h=25):gAn intention and a belief, joined by AND.
c(h=25):KP=you pay/you don’t pay
c(h=26):xYou believe that you ought to pay.
c(h=26):kµP = pay  (underlined: the act)
c(h=26):au:OP_
c(h=26):ou:OP_
c(h=26):bOu_:P_
c(h=26):cu:P_
c(h=26):dOP_
c(h=26):hOu_:P_
c(h=26):iu:P_
c(h=26):jOP_
c(h=26):EThat says you ought to intend to pay; here you BELIEVE an ought.
c(h=26):FThat is intending to pay; the ought is missing.
c(h=26):GThat says you ought to pay; here it’s what you believe.
c(h=26):gThe ought is what you believe:  u:OP_.
c(h=26):KP=you pay/you don’t pay
c(h=27):xYou intend both to fish and not to fish.
c(h=27):kµF = fish  (underlined: the act)
c(h=27):au:(F_ ⋅ ∼F_)
c(h=27):ou:(F_⋅∼F_),u:(∼F_⋅F_)
c(h=27):b(u:F_ ⋅ u:∼F_)
c(h=27):c(u:F_ ⋅ ∼u:F_)
c(h=27):du:(F_ ∨ ∼F_)
c(h=27):h(u:F_⋅u:∼F_),(u:∼F_⋅u:F_)
c(h=27):i(u:F_⋅∼u:F_),(∼u:F_⋅u:F_)
c(h=27):ju:(F_∨∼F_),u:(∼F_∨F_)
c(h=27):EThat is two intentions; here one intention holds both.
c(h=27):FThat is an intention and its lack.
c(h=27):G“Both ... and” is the dot.
c(h=27):gOne inconsistent intention:  u:(F_ ⋅ ∼F_).
c(h=27):KF=you fish/you don’t fish
c(h=28):xYou neither intend to fish nor intend not to fish.
c(h=28):kµF = fish  (underlined: the act)
c(h=28):a(∼u:F_ ⋅ ∼u:∼F_)
c(h=28):o(∼u:F_⋅∼u:∼F_),(∼u:∼F_⋅∼u:F_),∼(u:F_∨u:∼F_),∼(u:∼F_∨u:F_)
c(h=28):b(u:F_ ⋅ u:∼F_)
c(h=28):c(∼u:F_ ∨ ∼u:∼F_)
c(h=28):d∼u:(F_ ∨ ∼F_)
c(h=28):h(u:F_⋅u:∼F_),(u:∼F_⋅u:F_)
c(h=28):i(∼u:F_∨∼u:∼F_),(∼u:∼F_∨∼u:F_)
c(h=28):j∼u:(F_∨∼F_),∼u:(∼F_∨F_)
c(h=28):EThat is holding both intentions; here you hold neither.
c(h=28):F“Neither ... nor” denies both.
c(h=28):GThat denies one intention; here two are denied.
c(h=28):gNeither intention is held.
c(h=28):KF=you fish/you don’t fish
c(h=29):xIntend to mow if you garden!
c(h=29):kµG = garden;  M = mow  (underlined: the act)
c(h=29):au_:(G ⊃ M_)
c(h=29):ou_:(G⊃M_)
c(h=29):b(G ⊃ u_:M_)
c(h=29):cu_:(M_ ⊃ G)
c(h=29):du:(G ⊃ M_)
c(h=29):h(G⊃u_:M_)
c(h=29):iu_:(M_⊃G)
c(h=29):ju:(G⊃M_)
c(h=29):EThat makes the command depend on a fact; the if-then is intended.
c(h=29):F“X if Y” puts Y first.
c(h=29):GThat reports an intention; this is a command:  u_:.
c(h=29):gA command to intend an if-then:  u_:(G ⊃ M_).
c(h=29):KG=you garden/you don’t garden;M=you mow/you don’t mow
c(h=30):xYou intend to garden, and you ought to intend to mow.
c(h=30):kµG = garden;  M = mow  (underlined: the act)
c(h=30):a(u:G_ ⋅ Ou_:M_)
c(h=30):o(u:G_⋅Ou_:M_),(Ou_:M_⋅u:G_)
c(h=30):bOu_:(G_ ⋅ M_)
c(h=30):c(u:G_ ⋅ OM_)
c(h=30):d(u:G_ ⋅ u:M_)
c(h=30):hOu_:(G_⋅M_),Ou_:(M_⋅G_)
c(h=30):i(u:G_⋅OM_),(OM_⋅u:G_)
c(h=30):j(u:G_⋅u:M_),(u:M_⋅u:G_)
c(h=30):EThe intention to garden is a fact, not under the ought.
c(h=30):FThe ought is about intending:  Ou_:M_.
c(h=30):GYou don’t intend to mow; you OUGHT to.
c(h=30):gA fact and an ought, joined by AND.
c(h=30):KG=you garden/you don’t garden;M=you mow/you don’t mow
j:G
