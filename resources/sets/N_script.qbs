 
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
C:x@COUNT_B
C:y0
C(e=1):x@COUNT_R
C(e=1):y@FIRST_R
C(e=2):x@COUNT_W
C(e=2):y@FIRST_W
Q:w
C:ww%x+y
k:w
*S C:hw
C(w>=@FIRST_R):hw-@FIRST_R
C(w>=@FIRST_W):hw-@FIRST_W
c:X
c:x
j(w<@FIRST_R):NB
j(w<@FIRST_W):NR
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
@PROBLEMS
