 
µS¼e¼t¼ ¼P¼
 
µP¾r¾o¾b¾a¾b¾i¾l¾i¾t¾y¾
 
µWork out probabilities, odds and expected values, decide on bets,
µand weigh inductive arguments and Mill's methods.
 
µType a probability as a fraction (3/8), a decimal (0.375) or a
µpercent (37.5%);  dollars as 5/2 or 2.50;  odds like 3 to 5.
µThe box under the problem is a calculator --
µclick it (or hit TAB), type 3*4 or 100*3/8, and ENTER puts the
µvalue into your answer.  It cuts off fractional remainders, so round
µa percent yourself, or type the fraction.
 
µINFO explains the rules;  GETANS shows the answer;  REPEAT gives
µthe last problem again.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
c::Probability
c:;eBCDGIMOPV.Both i-m.Complex.Decide.Gamble.Induction.Mill.Odds.Percent.Varied p-d
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[1
C:{0
m:þ
Cy:{1
jy:S
C(e=0):x52
C(e=0):y35
C(e=1):x8
C(e=1):y15
C(e=2):x6
C(e=2):y29
C(e=3):x6
C(e=3):y23
C(e=4):x12
C(e=4):y35
C(e=5):x40
C(e=5):y47
C(e=6):x6
C(e=6):y9
C(e=7):x9
C(e=7):y0
C(e=8):x35
C(e=8):y0
Q:w
C:ww%x+y
k:w
*S D:
C:t0
C:k1
c:E
c:F
C:W0
C:X0
C:Y0
C:Z0
d:1
j(w>34):SI
t:µWork it out (the calculator box below is your scratch pad):
d:3
j(w=0):T0
j(w=1):T1
j(w=2):T2
j(w=3):T3
j(w=4):T4
j(w=5):T5
j(w=6):T6
j(w=7):T7
j(w=8):T8
j(w=9):T9
j(w=10):TA
j(w=11):TB
j(w=12):TC
j(w=13):TD
j(w=14):TE
j(w=15):TF
j(w=16):TG
j(w=17):TH
j(w=18):TI
j(w=19):TJ
j(w=20):TK
j(w=21):TL
j(w=22):TM
j(w=23):TN
j(w=24):TO
j(w=25):TP
j(w=26):TQ
j(w=27):TR
j(w=28):TS
j(w=29):TT
j(w=30):TU
j(w=31):TV
j(w=32):TW
j(w=33):TX
j(w=34):TY
*T0 Q({=0):a
C({=0):aa%4+1
C:u6-a
C:v6
C:W7-a
C:X6
C:Ya
C:Z6
C:na+1
c:LYou counted #a itself;  “higher than #a” starts at #n.
c:MThat's the chance of #a or lower;  you want the other faces.
c:KCount the faces that win and divide by the 6 faces in all.
c:EThe faces higher than #a are #u of the 6, so the chance is #u/6.
c:F
t:You roll a fair six-sided die.  What is the probability that it
t:shows a number higher than #a?
C:k1
j:AN
*T1 Q({=0):a
C({=0):aa%8+2
Q({=0):b
C({=0):bb%9+1
Q({=0):c
C({=0):cc%8+2
C:ua+b+c
C:vb
C:Xa+c
C:Wb
C:Y1
C:Z3
C:ub
C:va+b+c
c:LYou divided by the other marbles only;  divide by all #v of them.
c:MThe three colours aren't equally likely;  count marbles, not colours.
c:KDivide the blue marbles by all the marbles in the bag.
c:EBlue marbles:  #b of the #v in the bag, so the chance is #b/#v.
c:F
t:A bag holds #a red, #b blue and #c green marbles.  You draw one
t:without looking.  What is the probability that it is blue?
C:k1
j:AN
*T2 Q({=0):a
C({=0):aa%19+1
C:aa*5
C:u100-a
C:v100
C:Wa
C:X100
C:Y0
C:Z0
c:LThat's the chance that it rains;  you were asked for no rain.
c:M
c:KThe chance that something doesn't happen is 1 minus the chance it does.
c:EThe chance of no rain is 100% - #a% = #u%.
c:F
t:The forecast puts the chance of rain tomorrow at #a%.  What is the
t:probability that it does not rain tomorrow?
C:k1
j:AN
*T3 Q({=0):r
C({=0):rr%8+0
R:Ar.heart.king.face card (jack, queen or king).red card.black queen.card below 5 (2, 3 or 4).spade.seven or eight
R:Br.13 hearts.4 kings.12 face cards.26 red cards.2 black queens.12 cards from 2 to 4.13 spades.8 sevens and eights
C:ur+1
C:u(r=0)*13+(r=1)*4+(r=2)*12+(r=3)*26+(r=4)*2+(r=5)*12+(r=6)*13+(r=7)*8
C:v52
C:W1
C:X52
C:Y1
C:Z#u
C(r=4):i4
C(r=4):m52
c(r=4):OThat counts all four queens;  only the two black ones win.
C(r=3):i13
C(r=3):m52
c(r=3):OThat's the hearts only;  the diamonds are red too.
C(r=2):i4
C(r=2):m52
c(r=2):OThat's one kind of face card;  jacks, queens and kings all count.
C(r=7):i4
C(r=7):m52
c(r=7):OThat's one of the two ranks;  sevens and eights both win.
C(r=5):i16
C(r=5):m52
c(r=5):OThat counts four ranks;  only the 2s, 3s and 4s are below 5.
c:LThere are #u such cards in the deck, not just one.
c:MThat's 1 out of the #u such cards;  divide by all 52 cards instead.
c:KCount the cards that qualify and divide by the 52 cards in the deck.
c:EThe deck has $B, so the chance is #u/52.
c:F
t:You draw one card from a well-shuffled deck of 52.  What is the
t:probability that it is a $A?
C:k1
j:AN
*T4 Q({=0):a
C({=0):aa%5+8
Q({=0):b
C({=0):bb%3+1
Q({=0):c
C({=0):cc%3+1
C:ub+c
C:va
C:Wb*c
C:Xa*a
C:Y1
C:Z2
c:LYou multiplied;  for “or” with outcomes that can't both happen, add.
c:MThe pointer is as likely to stop on any section, not on either colour.
c:KAdd the yellow and the white sections and divide by all #a sections.
c:EYellow or white covers #b + #c = #u of the #a sections:  #u/#a.
c:F
t:A spinner has #a equal sections:  #b yellow, #c white and the rest
t:black.  You spin it once.  What is the probability that it stops on
t:yellow or white?
C:k1
j:AN
*T5 Q({=0):a
C({=0):aa%5+2
C:u1
C:v1
C:n1
C(a>1):v2*2
C(a>2):v2*2*2
C(a>3):v2*2*2*2
C(a>4):v2*2*2*2*2
C(a>5):v2*2*2*2*2*2
C:W1
C:X2*a
C:Ya
C:Z2
c:LYou multiplied #a by 2;  multiply 1/2 by itself #a times instead.
c:MYou added 1/2 #a times;  for “and” with independent tosses, multiply.
c:KEach toss is heads with chance 1/2, and the tosses are independent.
c:EHeads on all #a tosses:  1/2 multiplied by itself #a times is 1/#v.
c:F
t:You toss a fair coin #a times.  What is the probability that it
t:lands heads every time?
C:k1
j:AN
*T6 Q({=0):a
C({=0):aa%11+2
C:ua-1
C(a>7):u13-a
C:v36
C:W1
C:X11
C:Y1
C:Z36
c:LThe 11 sums aren't equally likely;  count the 36 pairs of faces.
c:MThere is more than one pair of faces for most sums;  count them all.
c:KCount the pairs (first die, second die) that make #a, out of 36.
c:EPairs that make #a:  #u of the 36 equally likely pairs, so #u/36.
c:F
t:You roll two fair dice.  What is the probability that the two faces
t:add up to #a?
C:k1
j:AN
*T7 Q({=0):a
C({=0):aa%8+2
Q({=0):b
C({=0):bb%3+1
C:aa*10
C:bb*a/5
C:ua-b
C:va
C:Wb
C:Xa
C:Y1
C:Za-b
c:LThat's the chance of picking a chess player;  you want a non-player.
c:MDivide by all #a students, not count only one of them.
c:KCount the students who don't play and divide by all #a.
c:E#a - #b = #u students don't play chess, so the chance is #u/#a.
c:F
t:In a club of #a students, #b play chess and the others don't.
t:One student is picked at random to speak.  What is the probability
t:that the speaker doesn't play chess?
C:k1
j:AN
*T8 Q({=0):a
C({=0):aa%5+2
Q({=0):b
C({=0):bb%8+2
C:bb*50
C:ua
C:vb
C:W1
C:Xb
C:Y1
C:Za
c:LYou have #a tickets, and each one is a chance to win.
c:MThat counts your tickets only;  divide by all #b tickets sold.
c:KDivide your tickets by all the tickets in the draw.
c:EYou hold #a of the #b tickets, so the chance is #a/#b.
c:F
t:A school raffle sells #b tickets and draws one winner.  You bought
t:#a of them.  What is the probability that you win?
C:k1
j:AN
*T9 Q({=0):a
C({=0):aa%4+1
Q({=0):b
C({=0):bb%4+2
C:bb+a
C:ua
C:vb-a
C:Wa
C:Xb
C:Yb-a
C:Za
c:LOdds compare the chances for with the chances against, not with all.
c:MThat puts the chances against first;  odds in favour put “for” first.
c:KOut of #b equal chances:  #a for, and #v against.
c:EFor:  #a;  against:  #v;  so the odds in favour are #a to #v.
c:F
t:A weather service gives a #a in #b chance (a probability of #a/#b)
t:that the river floods this spring.  What are the odds in favour of
t:a flood?  (Type odds like “3 to 5”.)
C:k3
j:AN
*TA Q({=0):a
C({=0):aa%7+1
Q({=0):b
C({=0):bb%9+1
C(a=b):bb+1
C:ua
C:va+b
C:Wa
C:Xb
C:Yb
C:Za+b
c:LThat divides “for” by “against”;  divide “for” by the total #a + #b.
c:MThat's the chance that it doesn't snow.
c:KOdds of #a to #b:  #a for, out of #a + #b chances in all.
c:EOdds of #a to #b:  #a for, out of #v chances in all, so #a/#v.
c:F
t:The odds that it snows on New Year's Day in Hillford are #a to #b.
t:What is the probability that it snows there on New Year's Day?
C:k1
j:AN
*TB Q({=0):a
C({=0):aa%5+2
C:u7-a
C:va-1
C:Wa-1
C:X7-a
C:Y7-a
C:Z6
c:LThose are the odds in favour;  odds against put losing first.
c:MOdds compare losing with winning, not with all 6 faces.
c:KFaces below #a win;  count them, and the faces that lose.
c:EWinning faces:  #v;  losing faces:  #u;  odds against:  #u to #v.
c:F
t:You roll one fair die.  What are the odds against rolling a number
t:below #a?  (Type odds like “3 to 5”.)
C:k3
j:AN
*TC Q({=0):r
C({=0):rr%7+0
R:Ar.heart.spade.face card.queen.red ace.club or diamond.number card from 2 to 10
C:u(r=0)*13+(r=1)*13+(r=2)*12+(r=3)*4+(r=4)*2+(r=5)*26+(r=6)*36
C:v52-u
C:Wu
C:X52
C:Yv
C:Zu
c:LOdds set the winning cards against the losing ones, not against all 52.
c:MThose are the odds against;  in favour puts the winning cards first.
c:KCount the winning cards and the losing cards;  together they make 52.
c:E#u cards win and #v lose, so the odds in favour are #u to #v.
c:F
t:You draw one card from a full deck of 52.  What are the odds in
t:favour of drawing a $A?
t:(Type odds like “3 to 5”.)
C:k3
j:AN
*TD Q({=0):a
C({=0):aa%9+1
C:aa*10
C(a=50):a75
C:u100-a
C:va
C:Wa
C:X100-a
C:Y100-a
C:Z100
c:LThose are the odds in favour of rain;  odds against put “no rain” first.
c:MOdds compare the two chances with each other, not with the 100%.
c:KA #a% chance of rain leaves #u% for no rain;  compare the two.
c:ENo rain #u% against rain #a%:  the odds against rain are #u to #a.
c:F
t:The forecast puts the chance of rain tomorrow at #a%.  What are the
t:odds against rain?  (Type odds like “3 to 5”.)
C:k3
j:AN
*TE Q({=0):a
C({=0):aa%8+2
Q({=0):b
C({=0):bb%3+1
C(a=b):aa+1
C:ub
C:va+b
C:Wa
C:Xa+b
C:Yb
C:Za
c:LThat's the chance of losing:  odds against put losing first.
c:MA probability divides by all the chances:  #a + #b of them.
c:KOdds of #a to #b against:  #b to win, out of #a + #b chances.
c:EOdds #a to #b against:  #b to win, out of #v chances, so #b/#v.
c:F
t:A bookmaker offers odds of #a to #b against the Rovers winning
t:Saturday's match.  If those odds are fair, what is the probability
t:that the Rovers win?
C:k1
j:AN
*TF Q({=0):a
C({=0):aa%6+3
Q({=0):b
C({=0):bb%4+2
C:na+b
C:qa-1
C:ra+b-1
C:ua*q
C:vn*r
C:Wa*a
C:Xn*n
C:Ya*r+q*n
C:Zn*r
c:LThat's with the first bulb put back;  here it stays out.
c:MYou added the two chances;  for “both”, multiply them.
c:F
c:KFirst good:  #a/#n;  then, with one good bulb gone, #q of #r.
c:E#a/#n for the first, times #q/#r for the second:  #u/#v.
t:A box holds #a good light bulbs and #b dud ones.  You take two at
t:random, one after the other, without putting the first back.
t:What is the probability that both are good?
C:k1
j:AN
*TG Q({=0):a
C({=0):aa%3+2
C:n6*6
C(a>2):n6*6*6
C(a>3):n6*6*6*6
C:q5*5
C(a>2):q5*5*5
C(a>3):q5*5*5*5
C:un-q
C:vn
C:Wa
C:X6
C:Yq
C:Zn
c:LAdding 1/6 #a times counts the rolls with two sixes twice.
c:MThat's the chance of no six at all;  subtract it from 1.
c:KAt least one six = 1 minus the chance of no six in #a rolls.
c:ENo six:  #q/#n;  at least one:  1 - #q/#n = #u/#n.
c:F
t:You roll a fair die #a times.  What is the probability that you get
t:at least one six?
C:k1
j:AN
*TH Q({=0):r
C({=0):rr%5+0
R:Ar.king.face card.ace.seven.red card
R:Br.the king of hearts.the 3 heart face cards.the ace of hearts.the seven of hearts.all 13 hearts
R:Cr.a king.a face card.an ace.a seven.a red card
R:Dr.kings.face cards.aces.sevens.red cards
C:n(r=0)*4+(r=1)*12+(r=2)*4+(r=3)*4+(r=4)*26
C:q(r=0)*1+(r=1)*3+(r=2)*1+(r=3)*1+(r=4)*13
C:u13+n-q
C:v52
C:W13+n
C:X52
C:Y13*n
C:Z52*52
c:LYou counted $B twice;  subtract the overlap once.
c:MYou multiplied;  “or” adds (and subtracts what both count).
c:KHearts plus $D, minus the cards that are both.
c:E13 hearts + #n $D - #q counted twice = #u cards:  #u/52.
c:F
t:You draw one card from a full deck of 52.  What is the probability
t:that it is a heart or $C (or both)?
C:k1
j:AN
*TI Q({=0):a
C({=0):aa%5+2
Q({=0):b
C({=0):bb%4+2
Q({=0):c
C({=0):cc%8+2
C:aa*10
C:bb*a/10
C:qa-b
C:qq*c/10
C:cb*8/10
C:ub*8/10
C:vu+q
C:Wu
C:Xb
C:Yb
C:Za
c:LThat's the chance a smoker coughs, not that a cougher smokes.
c:MThat's the share of smokers in the whole group;  look at coughers only.
c:KLook only at the people who cough:  how many of them smoke?
c:E#u smokers and #q others cough:  #u of the #v coughers smoke.
c:F
t:Of #a people at an office, #b smoke.  #u of the smokers have a
t:cough, and #q of the non-smokers do too.  You meet one of the
t:office's coughers at random.  What is the probability that this
t:person smokes?
C:k1
j:AN
*TJ Q({=0):a
C({=0):aa%9+1
Q({=0):b
C({=0):bb%9+1
C:aa*5
C:bb*5
C:ua*b
C:v10000
C:Wa+b
C:X100
C:Ya
C:Z100
c:LYou added;  “both” needs the two chances multiplied.
c:MThat's the bus alone;  both must be late.
C:ib
C:m100
c:OThat's the train alone;  both must be late.
c:KMultiply the two chances:  #a/100 times #b/100.
c:E#a/100 times #b/100 = #u/10000.
c:F
t:Your bus is late #a% of the time and your train #b% of the time,
t:independently of each other.  What is the probability that both
t:are late tomorrow?
C:k1
j:AN
*TK Q({=0):a
C({=0):aa%9+1
Q({=0):b
C({=0):bb%9+1
C:aa*5
C:bb*5
C:n100-a
C:q100-b
C:u10000-n*q
C:v10000
C:Wa+b
C:X100
C:Ya*b
C:Z10000
c:LAdding counts the days both are late twice;  take the overlap off once.
c:MThat's both late;  “at least one” also counts one late alone.
C:in*q
C:m10000
c:OThat's the chance that neither is late;  take it from 1.
c:KAt least one late = 1 minus the chance that neither is late.
c:ENeither late:  #n/100 times #q/100;  1 minus that is #u/10000.
c:F
t:Your bus is late #a% of the time and your train #b% of the time,
t:independently of each other.  What is the probability that at least
t:one of them is late tomorrow?
C:k1
j:AN
*TL Q({=0):a
C({=0):aa%4+3
C:n2*2*2
C(a>3):n2*2*2*2
C(a>4):n2*2*2*2*2
C(a>5):n2*2*2*2*2*2
C:ua
C:vn
C:W1
C:Xn
C:Y1
C:Za
c:LThat's heads in one given place;  the single head can come on any toss.
c:MThat's the chance of picking the toss, not of the whole pattern.
c:KEach pattern has chance 1/#n;  count the patterns with one head.
c:EThe head can come on any of #a tosses:  #a patterns of 1/#n, #a/#n.
c:F
t:You toss a fair coin #a times.  What is the probability that you get
t:exactly one head?
C:k1
j:AN
*TM Q({=0):a
C({=0):aa%6+2
Q({=0):b
C({=0):bb%5+2
C:na+b
C:qa+b-1
C:u2*a*b
C:vn*q
C:Wa*b
C:Xn*q
C:Ya*b
C:Zn*n
c:LThat's red first and then blue;  blue first and then red counts too.
c:MThat's with the first sock put back;  here it stays out.
c:KRed then blue, plus blue then red;  the second pick has one sock fewer.
c:E#a/#n times #b/#q, twice (either order):  #u/#v.
c:F
t:A drawer holds #a red socks and #b blue socks.  In the dark you pull
t:out two, one after the other.  What is the probability that you get
t:one of each colour?
C:k1
j:AN
*TN Q({=0):a
C({=0):aa%10+1
Q({=0):b
C({=0):bb%8+2
C:aa*100
C:bb*50
C:ub
C:va
C:Wb
C:X1
C:Y1
C:Za
c:LYou forgot the chance:  the prize comes with probability 1/#a only.
c:MThat's the chance of winning;  multiply it by the œ$#b prize.
c:KExpected value = the prize times the chance of winning it.
c:Eœ$#b times 1/#a = œ$#b/#a.
c:F
t:A charity sells #a raffle tickets for one prize of œ$#b.  What is
t:the expected value of one ticket, in dollars?
C:k2
j:AN
*TO Q({=0):a
C({=0):aa%10+1
Q({=0):b
C({=0):bb%4+2
C:aa*3
C:ua*(7-b)
C:v6
C:Wa
C:X1
C:Ya
C:Z6
c:LYou forgot the chance:  the œ$#a comes only on #b or more.
C:n7-b
c:MThat's one face's share;  #n faces pay.
c:KExpected value = prize times the chance (#n faces of 6).
c:Eœ$#a times #n/6 = œ$#u/6.
c:F
t:A fair die is rolled.  You get œ$#a if it shows #b or more, and
t:nothing otherwise.  What is the expected value of this game?
C:k2
j:AN
*TP Q({=0):a
C({=0):aa%8+2
Q({=0):b
C({=0):bb%4+1
Q({=0):c
C({=0):cc%5+1
Q({=0):d
C({=0):dd%5+2
C:aa*10
C:bb*5
C:dd*5
C:ua*b+c*d
C:v100
C:Wa+c
C:X2
C:Ya+c
C:Z1
c:LAveraging the prizes ignores how likely each one is.
c:MYou added the prizes;  weigh each one by its chance.
C:ia
C(c>a):ic
C:m1
c:OThat's the top prize alone;  weigh each prize by its chance.
c:KMultiply each prize by its chance and add the results.
c:Eœ$#a x #b% + œ$#c x #d% = œ$#u/100.
c:F
t:A scratch card pays œ$#a with probability #b%, œ$#c with probability
t:#d%, and nothing otherwise.  What is the expected value of the card?
C:k2
j:AN
*TQ Q({=0):a
C({=0):aa%11+2
Q({=0):b
C({=0):bb%5+1
C:aa*2
C:ua+2*b
C:v4
C:Wa+b
C:X3
C:Ya+b
C:Z2
c:LThe outcomes aren't equally likely;  one head comes twice as often.
c:MYou averaged the prizes;  weigh each by its chance (1/4 and 2/4).
C:ia
C(b>a):ib
C:m1
c:OThat's the top prize alone;  weigh each prize by its chance.
c:KTwo heads:  1/4;  exactly one head:  2/4;  none:  1/4.
c:Eœ$#a x 1/4 + œ$#b x 2/4 = œ$#u/4.
c:F
t:You toss two fair coins.  You get œ$#a for two heads, œ$#b for
t:exactly one head, and nothing for two tails.  What is the expected
t:value of this game, in dollars?
C:k2
j:AN
*TR Q({=0):a
C({=0):aa%9+1
Q({=0):b
C({=0):bb%5+1
C:aa*10
C:ua*4+b*12
C:v52
C:Wa+b
C:X2
C:Ya+b
C:Z1
c:LAveraging the prizes ignores how many cards win each one.
c:MYou added the prizes;  weigh each by its chance (4/52 and 12/52).
C:ia
C(b>a):ib
C:m1
c:OThat's the top prize alone;  weigh each prize by its chance.
c:KAces:  4 of 52;  face cards:  12 of 52.
c:Eœ$#a x 4/52 + œ$#b x 12/52 = œ$#u/52.
c:F
t:You draw one card from a full deck.  An ace pays œ$#a, a face card
t:(jack, queen, king) pays œ$#b, and any other card pays nothing.
t:What is the expected value of the draw, in dollars?
C:k2
j:AN
*TS Q({=0):a
C({=0):aa%8+1
Q({=0):b
C({=0):bb%4+1
C:aa*100
C:bb*5
C:ua*b
C:v100
C:Wa*(100-b)
C:X100
C:Wa
C:X1
C:Ya*(100-b)
C:Z100
c:LThat's the bike's whole price;  weigh it by the #b% chance of theft.
c:MThat weighs the price by the chance it isn't stolen.
c:KExpected loss = the bike's value times the chance it is stolen.
c:Eœ$#a times #b/100 = œ$#u/100.
c:F
t:Your œ$#a bike has a #b% chance of being stolen this year.  What is
t:your expected loss from theft this year, in dollars?
C:k2
j:AN
*TT Q({=0):a
C({=0):aa%5+1
Q({=0):c
C({=0):cc%5+1
Q({=0):f
C({=0):ff%9+6
C(f>9):ff+1
c:kN
c(f>10):kY
c:oY
c(f>10):oN
c:`YN
C:aa*20
C:ba*c*f/10
C:ub
C:va
C:j(200*b+a)/(2*a)
c:UY  yes, buy a ticket
c:VN  no, don't buy one
u:MO
c:EA ticket is worth œ$#b/#a (about $J) on average;  it costs œ$#c.
c(f>10):FWorth more than its price, so buying wins in the long run.
c(f<10):FWorth less than its price, so buying loses in the long run.
t:A raffle sells #a tickets at œ$#c each.  There is one prize of œ$#b.
t:Going by expected value alone, should you buy a ticket?
j:K1
*TU Q({=0):c
C({=0):cc%4+1
Q({=0):f
C({=0):ff%9+6
C(f>9):ff+1
c:kN
c(f>10):kY
c:oY
c(f>10):oN
c:`YN
C:cc*5
C:a6*c*f/10
C:ua
C:v6
C:j(200*a+6)/12
c:UY  yes, play
c:VN  no, don't play
u:MO
c:EA game is worth œ$#a x 1/6 (about $J) on average.
c(f>10):FIt costs œ$#c, less than that:  playing wins in the long run.
c(f<10):FIt costs œ$#c, more than that:  playing loses in the long run.
t:A game costs œ$#c to play.  A fair die is rolled;  if it shows a six
t:you get œ$#a, and otherwise nothing.  Going by expected value alone,
t:should you play?
j:K1
*TV Q({=0):n
C({=0):nn%3+2
Q({=0):c
C({=0):cc%2+1
Q({=0):f
C({=0):ff%9+6
C(f>9):ff+1
c:kN
c(f>10):kY
c:oY
c(f>10):oN
c:`YN
C:cc*5
C:q4
C(n>2):q8
C(n>3):q16
C:aq*c*f/10
C:ua
C:vq
C:j(200*a+q)/(2*q)
c:UY  yes, play
c:VN  no, don't play
u:MO
c:EAll heads has chance 1/#q:  a game is worth œ$#a/#q (about $J).
c(f>10):FThat's more than the œ$#c it costs:  playing wins in the long run.
c(f<10):FThat's less than the œ$#c it costs:  playing loses in the long run.
t(n=2):A street game costs œ$#c.  You toss 2 fair coins;  if both land
t(n>2):A street game costs œ$#c.  You toss #n fair coins;  if all #n land
t:heads you get œ$#a, and otherwise nothing.  Going by expected value
t:alone, should you play?
j:K1
*TW Q({=0):a
C({=0):aa%5+1
Q({=0):b
C({=0):bb%4+1
Q({=0):f
C({=0):ff%9+6
C(f>9):ff+1
c:kY
c(f>10):kN
c:oN
c(f>10):oY
c:`YN
C:aa*200
C:bb*5
C:ca*b*f/1000
C:ua*b
C:v100
C:ja*b/100
c:UY  yes, buy the cover
c:VN  no, don't buy it
c:EThe expected loss is œ$#a x #b% = œ$#j a year;  the cover costs œ$#c.
c(f>10):FThe cover costs more than the loss it saves on average:  skip it.
c(f<10):FThe cover costs less than the loss it saves on average:  buy it.
t:Your œ$#a laptop has a #b% chance of being stolen or broken this
t:year.  Cover against both costs œ$#c a year.  Going by expected value
t:alone, should you buy the cover?
j:K1
*TX Q({=0):a
C({=0):aa%8+2
Q({=0):b
C({=0):bb%5+2
Q({=0):c
C({=0):cc%8+2
Q({=0):d
C({=0):dd%5+2
C:aa*10
C:cc*10
C(a*d=c*b):cc+5
C:ua
C:vb
c:kB
c(a*d>c*b):kA
c:oA
c(a*d>c*b):oB
c:`AB
c:UA  bet A
c:VB  bet B
C:j(200*a+b)/(2*b)
C:n(200*c+d)/(2*d)
u:MO
c:I$J
C:jn
u:MO
c:EOn average bet A is worth about $I, bet B about $J.
c:FThe one with the higher expected value wins more in the long run.
t:Bet A pays œ$#a with probability 1/#b.  Bet B pays œ$#c with
t:probability 1/#d.  Both cost the same.  Which has the higher
t:expected value?
j:K1
*TY Q({=0):c
C({=0):cc%9+1
Q({=0):f
C({=0):ff%9+6
C(f>9):ff+1
C:cc*10
C:a2*c*f/10
C:ua
C:v2
c:kS
c(f>10):kT
c:oT
c(f>10):oS
c:`ST
c:US  take the sure money
c:VT  toss the coin
C:ja/2
c:EThe toss is worth œ$#a x 1/2 = œ$#j on average;  the sure money œ$#c.
c:FGoing by expected value, take whichever is worth more.
t:A quiz show offers you a choice:  take œ$#c for sure, or toss a fair
t:coin and get œ$#a on heads and nothing on tails.  Going by expected
t:value alone, which should you choose?
j:K1
*AN u:GC
C:gu
C:hv
C:oW
C:pX
C:}0
u:CM
C(j=1):W0
C(j=1):X0
C:oY
C:pZ
u:CM
C(j=1):Y0
C(j=1):Z0
C:oi
C:pm
u:CM
C(j=1):i0
C(j=1):m0
c:a#u/#v
c(k=3):a#u to #v
c:b#W/#X
c(X=1):b#W
c(k=3):b#W to #X
C:qu+1
c(X=0):b#q/#v
c(k=3&X=0):b#q to #v
c(k=1):TProbability (like 3/8, 0.375 or 37.5%):
c(k=2):TExpected value in dollars (like 5/2 or 2.50):
c(k=3):TOdds (like 3 to 5):
C:q(2000*u+v)/(2*v)
C:jq/10
C:qq%10
C:}(1000*u)%v
c:H (#j.#q%)
c(}>0):H (about #j.#q%)
C:j(200*u+v)/(2*v)
u:MO
C:}(100*u)%v
c(k=2):H ($J)
c(k=2&}>0):H (about $J)
c(k=3!v=1):H
d:10
t: 
*AF d:11
T:$T~
*AW C:^14
a:0000
c:?TO
c:@to
c:_0123456789~/.%:œ$
k:Z$a
k:Y$b
a:9
C:\1
m:,
jy:W
C:f2
C:\0
m:œ$
c:8$9
cy:8$[$]
a:x8
c:Y
m:%
Cy:f4
cy:Y$]
cy:8$[
a:xY
m:,
Cn(f=4):f5
a:x8
m:to,:
Cy(f=2):f3
cy(f=3):X$[
cy(f=3):Y$]
a:x8
m:/
Cy(f=2):f1
cy(f=1):X$[
cy(f=1):Y$]
j(f=5):AU
j(f=2!f=4):A1
c:8$X
u:DN
C:og
C:ph
c:8$Y
u:DN
C(g=0):f5
j(f=5):AU
C:}o*h
C:hp*g
C:g}
j:A2
*A1 u:DN
*A2 C(g>999999!h>999999):f5
j(f=5):AU
C(f=4):hh*100
C(k=1&f=2&g>=h):hh*100
C(k=1&f=2&g>=h):f4
C:}0
C(k=1&(f=2!f=4)&h>99):}1
C(k=2&f=2&h>99):}1
j(k=1&f=3!k=2&f>2!k=3&f=4):AX
C:ou
C:pv
u:CM
j(j=1):Y
C:tt+1
b:12,17
d:12
g:No, $9 isn't right.
C:z0
d:13
t(k=1&g>h):A probability can't be more than 1 (100%).
C(k=1&g>h):z1
C:oW
C:pX
u:CM
t(z=0&j=1):$L
C(j=1):z1
C:oY
C:pZ
u:CM
t(z=0&j=1):$M
C(j=1):z1
C:oi
C:pm
u:CM
t(z=0&j=1):$O
C(j=1):z1
C:j0
C(}=1):j(g=h*u/v)&(g*v<>h*u)
t(z=0&j=1):That's cut off, not rounded;  the calculator cuts off, so round it.
C(j=1):z1
C:p0
C(k=2&f=2&h<100!k=1&(f=2!f=4)&h<100):pv
C:ou
C:}1
u:CM
t(z=0&j=1&k=1):That's rounded too far;  give a whole percent at least, or a fraction.
t(z=0&j=1&k=2):That's rounded too far;  give dollars and cents, or a fraction.
C(j=1):z1
C:}0
C:p0
C(k=1):ov-u
C(k=1):pv
u:CM
t(z=0&j=1):That's the chance of the opposite of what is asked.
C(j=1):z1
C:p0
C(k=1&u<v):ou
C(k=1&u<v):pv-u
u:CM
t(z=0&j=1):That divides the chances for by those against;  divide by all of them.
C(j=1):z1
C:p0
C(k=1&f=4):ou
C(k=1&f=4):p100*v
u:CM
t(z=0&j=1):A % sign counts hundredths:  with it, that is 100 times too small.
C(j=1):z1
C:p0
C(k=2):o100*u
C(k=2):pv
C(k=2&f=2&h=1):}1
u:CM
C:}0
t(z=0&j=1):That's the amount in cents;  give it in dollars.
C(j=1):z1
C:p0
C(k=3):ov
C(k=3):pu
u:CM
t(z=0&j=1):Those odds are the wrong way round:  which side comes first here?
C(j=1):z1
C:p0
C(k=3):ou
C(k=3):pu+v
u:CM
t(z=0&j=1):That divides by all the chances, as a probability does;  odds set
t(z=0&j=1):the chances on one side against those on the other.
C(j=1):z1
j(z>0):AR
C:}(g*v>h*u)
C:j(g*v<h*u)
t(}=1&k<3):That's too high.
t(j=1&k<3):That's too low.
t(}=1&k=3):The first number is too big for the second.
t(j=1&k=3):The first number is too small for the second.
*AR t:$K
j(t>1):V
k:-2*$s
d:15
T:Try again:~
j:AW
*AX C:p0
C(k=1):ou
C(k=1):pv-u
C:}0
u:CM
b:12,17
d:12
t(k=1&j=1):Those are the right odds, but the question asks for a probability:
t(k=1&j=1):the chances for out of all the chances.
t(k=1&j<>1):That's written as odds;  a probability is a fraction like 3/8,
t(k=1&j<>1):a decimal like 0.375 or a percent like 37.5%.
t(k=2&f=3):That's written as odds;  give an amount in dollars, like 5/2 or 2.50.
t(k=2&f=4):That's a percent;  give an amount in dollars, like 5/2 or 2.50.
t(k=3):That's a percent, which is a probability;  odds are two numbers
t(k=3):with “to” between them, like 3 to 5.
d:15
T:Your answer:~
j:AW
*AU b:12,17
d:12
t:I can't read “$9” as a number.  Type a fraction like 3/8, a decimal
t:like 0.375 (at most three places), or a percent like 37.5%.
t(k=3):Odds are two numbers with “to” between them, like 3 to 5.
d:15
T:Your answer:~
j:AW
*V k:-$s
k:q
b:16,21
d:16
t:The answer is $a$H.
t:$E
t:$F
k:l
q:
j:P
*Y k:q
C(t=0):n12
C(t>0):n16
b:n,21
d:n
v:6r
C:z0
C((f=1&k<3!f=3&k=3)&h=v&g=u):z1
t(z=1):$r
t(z=0):$r  That's $a$H.
t:$E
t:$F
k(t=0):+25-2*$s
k(t>0):+3
k:l
q:
j:P
*W k:q
b:12,21
d:12
t:The answer is $a$H.
t:$E
t:$F
k:l
q:
j:P
*MO C:]j/100
C:_j%100
c:Jœ$#].#_
c(_<10):Jœ$#].0#_
e:
*DN C:\0
a:x8
C:h1
m:.
cy:x0$[
cy:y1$]
cn:x0$8
cn:y1
C:g$x
C:}$y
C(}>9):h10
C(}>99):h100
C(}>999):h1000
C(}>9999!g>99999):f5
C(f<5):gg*h+}-h
e:
*CM C:j0
C(p>0&}=1):j(2*h*o+p)/(2*p)
C(p>0&}=1):j(j=g)&(g>0!o=0)
C(p>0&j<>1):jg*p=h*o
C(p=0):j0
e:
*GC C:gu
C:hv
*GL j(h=0):GD
C:jg%h
C:gh
C:hj
j:GL
*GD C(g>0):uu/g
C(g>0):vv/g
e:
*K1 d:10
t: 
t:   $U
t:   $V
C:`11
d:14
T:Hit the letter of your choice, or click it:~
c:^$`
c:?
c:@
*KW k:Z$k
k:Y$o
A:9
C:\1
m:,
jy:KG
m:$k
jy:KY
C:tt+1
b:15,17
d:15
g:No, not $9.
d:16
t:$E
t:$F
j(t>1):KV
k:-2*$s
d:14
j:KW
*KV k:-$s
k:q
b:15,21
d:15
t:No, not $9 either.  The answer is $k.
t:$E
t:$F
k:l
q:
j:P
*KY k:q
C(t=0):n15
C(t>0):n18
b:n,21
d:n
v:6r
t:$r
t(t=0):$E
t(t=0):$F
k(t=0):+25-2*$s
k(t>0):+3
k:l
q:
j:P
*KG k:q
b:15,21
d:15
t:The answer is $k.
t:$E
t:$F
k:l
q:
j:P
*SI k:q
j(w>46):MI
C:hw-35
Q({=0):r
C({=0):rr%10+0
Q({=0):b
C({=0):bb%8+2
Q({=0):p
C({=0):pp%4+6
C:bb*10
C:pp*10
C:ab*p/100
C:cb*10
C:db/10+1
R:Ar.voters in Bramley.apples in the orchard.trout in Cold Lake.customers of the bakery.students at Lakeside College.light bulbs from the factory.trains on the coast line.patients at the clinic.houses in Elm Park.bees in the valley
R:Br.for the new bridge.ripe.carrying the parasite.pleased with the service.working part-time.faulty.late.allergic to aspirin.damp in the cellar.carrying the mite
R:Cr.on a single street.from one tree.from one small bay.on one Monday morning.in the library one evening.from one box.on one stormy day.from one ward.on one street.from one hive
R:Dr.from every part of town.from trees all over the orchard.from all around the lake.on many different days and hours.in every faculty.from many batches.on days all through the year.from every ward.from all over the district.from hives across the valley
d:1
t:µHow does the change affect this inductive argument?
d:3
t:   Premise:     We checked #b $A.
t:                #a of them were $B.
t:   Conclusion:  So about #p% of all $A
t:                are $B.
t: 
t:Suppose that
t(h=0):   #c had been checked (not #b), with the same share found.
c(h=0):kS
c(h=0):oW
c(h=0):EA bigger sample with the same result leaves less room for a fluke.
c(h=0):Kstronger
c(h=0):QDoes checking more of them make a fluke result more or less likely?
t(h=1):   only #d had been checked (not #b), with about the same share.
c(h=1):kW
c(h=1):oS
c(h=1):EA smaller sample leaves more room for a fluke.
c(h=1):Kweaker
c(h=1):QDoes checking fewer of them make a fluke result more or less likely?
t(h=2):   all the ones we checked had been taken $C.
c(h=2):kW
c(h=2):oS
c(h=2):EA sample from one narrow spot may not be typical of the whole group.
c(h=2):Kweaker
c(h=2):QIs a sample taken $C typical of all of them?
t(h=3):   the ones we checked had been taken $D.
c(h=3):kS
c(h=3):oW
c(h=3):EA sample spread over the whole group is more likely to be typical.
c(h=3):Kstronger
c(h=3):QIs a spread-out sample more or less likely to be typical?
t(h=4):   the conclusion claimed that all of them are $B.
c(h=4):kW
c(h=4):oS
c(h=4):EThe conclusion now claims far more than the sample shows.
c(h=4):Kweaker
c(h=4):QIs “all” easier or harder to support than “about #p%”?
t(h=5):   the conclusion claimed only that most are $B.
c(h=5):kS
c(h=5):oW
c(h=5):EA more modest conclusion is easier to support.
c(h=5):Kstronger
c(h=5):QIs “most” easier or harder to support than “about #p%”?
t(h=6):   the person who counted them had worn a green hat that day.
c(h=6):kU
c(h=6):oW
c(h=6):EWhat the counter wore has no bearing on how typical the sample is.
c(h=6):Kunchanged
c(h=6):QCould the counter's hat change which ones were checked, or the count?
t(h=7):   the ones we checked had been chosen by drawing lots from a full list.
c(h=7):kS
c(h=7):oW
c(h=7):EA random choice is the best guard against a biased sample.
c(h=7):Kstronger
c(h=7):QDoes drawing lots make a biased sample more or less likely?
t(h=8):   another team's count the same week had found nearly the same share.
c(h=8):kS
c(h=8):oW
c(h=8):EA second, independent sample agreeing with the first adds support.
c(h=8):Kstronger
c(h=8):QDoes a second count that agrees add support or take it away?
t(h=9):   the results had been written in a blue notebook, not a red one.
c(h=9):kU
c(h=9):oW
c(h=9):EThe notebook's colour can't make the sample more or less typical.
c(h=9):Kunchanged
c(h=9):QCould the notebook's colour change what was found?
t(h=10):   the ones we checked had been those easiest for us to get at.
c(h=10):kW
c(h=10):oS
c(h=10):EThe easiest ones to reach may differ from the rest:  a biased sample.
c(h=10):Kweaker
c(h=10):QAre the easiest ones to reach sure to be typical of the rest?
t(h=11):   another team's count the same week had found a very different share.
c(h=11):kW
c(h=11):oS
c(h=11):EA clashing second sample taken at the same time casts doubt on ours.
c(h=11):Kweaker
c(h=11):QIf another team found a very different share, how sure is “#p%”?
d:12
t:   S  stronger
t:   W  weaker
t:   U  unchanged (neither stronger nor weaker)
C:`12
c:`SWU
c:^SWUswu
c:?swu
c:@SWU
d:16
T:Hit a letter, or click your answer:~
*IW k:Z$k
k:Y$o
A:9
C:\1
m:,
jy:IG
m:$k
jy:IY
m:S,W,U
R:N}..stronger.weaker.unchanged
C:tt+1
b:17,21
d:17
g:No, not $N.
d:18
t(t=1):$Q
j(t>1):IV
k:-2*$s
d:16
j:IW
*IV k:-$s
b:17,21
d:17
t:No, not $N either.  It makes the argument $K:
t:$E
k:l
q:
j:P
*IY C(t=0):u17
C(t>0):n20
b:n,21
d:n
v:6r
t:$r
t:$E
k(t=0):+25-2*$s
k(t>0):+3
k:l
q:
j:P
*IG b:17,21
d:17
t:The answer is:  $K.
t:$E
k:l
q:
j:P
*MI k:q
C:hw-47
d:1
t:µFind the likely cause, then the method that finds it:
d:3
t(h=0):   A = had the ice cream
t(h=0):   B = ate the chicken
t(h=0):   C = drank the lemonade
t(h=0):   D = ate the melon
t(h=0):Guest 1:  A  B  C  D    got sick:  yes
t(h=0):Guest 2:  A  -  C  D    got sick:  yes
t(h=0):Guest 3:  -  B  -  D    got sick:  yes
c(h=0):kD
c(h=0):oA
c(h=0):`ABCD
c(h=0):^ABCDabcd
C(h=0):g0
c(h=0):AA is missing in guest 3, yet the effect happened there.
c(h=0):BB is missing in guest 2, yet the effect happened there.
c(h=0):CC is missing in guest 3, yet the effect happened there.
t(h=1):   A = drove on the motorway
t(h=1):   B = ran the air conditioning
t(h=1):   C = used the cheap fuel
t(h=1):   D = drove in the rain
t(h=1):Trip 1:  A  -  C  D    the engine stalled:  yes
t(h=1):Trip 2:  -  B  -  D    the engine stalled:  yes
t(h=1):Trip 3:  A  B  C  D    the engine stalled:  yes
c(h=1):kD
c(h=1):oB
c(h=1):`ABCD
c(h=1):^ABCDabcd
C(h=1):g0
c(h=1):AA is missing in trip 2, yet the effect happened there.
c(h=1):BB is missing in trip 1, yet the effect happened there.
c(h=1):CC is missing in trip 2, yet the effect happened there.
t(h=2):   A = used recycled paper
t(h=2):   B = printed both sides
t(h=2):   C = printed photos
t(h=2):   D = printed over fifty pages
t(h=2):Job 1:  A  B  C  D    the printer jammed:  yes
t(h=2):Job 2:  A  B  C  -    the printer jammed:  yes
t(h=2):Job 3:  A  B  -  D    the printer jammed:  yes
t(h=2):Job 4:  A  -  C  D    the printer jammed:  yes
c(h=2):kA
c(h=2):oD
c(h=2):`ABCD
c(h=2):^ABCDabcd
C(h=2):g0
c(h=2):BB is missing in job 4, yet the effect happened there.
c(h=2):CC is missing in job 3, yet the effect happened there.
c(h=2):DD is missing in job 2, yet the effect happened there.
t(h=3):   A = the new soap was used
t(h=3):   B = the cat was in
t(h=3):   C = the rug was shaken
t(h=3):   D = flowers were on the table
t(h=3):Evening 1:  -  B  C  D    sneezed all evening:  yes
t(h=3):Evening 2:  A  B  C  -    sneezed all evening:  yes
t(h=3):Evening 3:  A  B  -  D    sneezed all evening:  yes
c(h=3):kB
c(h=3):oA
c(h=3):`ABCD
c(h=3):^ABCDabcd
C(h=3):g0
c(h=3):AA is missing in evening 1, yet the effect happened there.
c(h=3):CC is missing in evening 3, yet the effect happened there.
c(h=3):DD is missing in evening 2, yet the effect happened there.
t(h=4):   A = left the window open
t(h=4):   B = ran in the evening
t(h=4):   C = drank coffee after six
t(h=4):   D = read a screen in bed
t(h=4):Night 1:  A  B  C  D    slept badly:  yes
t(h=4):Night 2:  -  -  -  D    slept badly:  yes
c(h=4):kD
c(h=4):oB
c(h=4):`ABCD
c(h=4):^ABCDabcd
C(h=4):g0
c(h=4):AA is missing in night 2, yet the effect happened there.
c(h=4):BB is missing in night 2, yet the effect happened there.
c(h=4):CC is missing in night 2, yet the effect happened there.
t(h=5):   A = flowers were on the table
t(h=5):   B = the new soap was used
t(h=5):   C = the cat was in
t(h=5):   D = the window was open
t(h=5):Evening 1:  A  B  C  D    sneezed all evening:  yes
t(h=5):Evening 2:  A  -  -  -    sneezed all evening:  yes
c(h=5):kA
c(h=5):oD
c(h=5):`ABCD
c(h=5):^ABCDabcd
C(h=5):g0
c(h=5):BB is missing in evening 2, yet the effect happened there.
c(h=5):CC is missing in evening 2, yet the effect happened there.
c(h=5):DD is missing in evening 2, yet the effect happened there.
t(h=6):   A = ate a late supper
t(h=6):   B = read a screen in bed
t(h=6):   C = ran in the evening
t(h=6):   D = left the window open
t(h=6):Night 1:  A  B  C  D    slept badly:  yes
t(h=6):Night 2:  A  -  C  D    slept badly:  yes
t(h=6):Night 3:  -  B  C  D    slept badly:  yes
t(h=6):Night 4:  A  B  -  D    slept badly:  yes
c(h=6):kD
c(h=6):oA
c(h=6):`ABCD
c(h=6):^ABCDabcd
C(h=6):g0
c(h=6):AA is missing in night 3, yet the effect happened there.
c(h=6):BB is missing in night 2, yet the effect happened there.
c(h=6):CC is missing in night 4, yet the effect happened there.
t(h=7):   A = added salt early
t(h=7):   B = kneaded by machine
t(h=7):   C = used whole-wheat flour
t(h=7):   D = used the old yeast
t(h=7):Loaf 1:  A  B  C  D    the bread didn't rise:  yes
t(h=7):Loaf 2:  A  -  C  -    the bread didn't rise:  yes
t(h=7):Loaf 3:  A  B  -  D    the bread didn't rise:  yes
c(h=7):kA
c(h=7):oC
c(h=7):`ABCD
c(h=7):^ABCDabcd
C(h=7):g0
c(h=7):BB is missing in loaf 2, yet the effect happened there.
c(h=7):CC is missing in loaf 3, yet the effect happened there.
c(h=7):DD is missing in loaf 2, yet the effect happened there.
t(h=8):   A = ran in the evening
t(h=8):   B = drank coffee after six
t(h=8):   C = read a screen in bed
t(h=8):   D = ate a late supper
t(h=8):Night 1:  A  -  C  D    slept badly:  yes
t(h=8):Night 2:  -  -  C  D    slept badly:  no
c(h=8):kA
c(h=8):oD
c(h=8):`ABCD
c(h=8):^ABCDabcd
C(h=8):g1
c(h=8):BB is absent in both, so it can't make the difference.
c(h=8):CC is present in both, so it can't make the difference.
c(h=8):DD is present in both, so it can't make the difference.
t(h=9):   A = used the side tray
t(h=9):   B = used recycled paper
t(h=9):   C = printed photos
t(h=9):   D = printed both sides
t(h=9):Job 1:  A  -  C  -    the printer jammed:  yes
t(h=9):Job 2:  -  -  C  -    the printer jammed:  no
c(h=9):kA
c(h=9):oB
c(h=9):`ABCD
c(h=9):^ABCDabcd
C(h=9):g1
c(h=9):BB is absent in both, so it can't make the difference.
c(h=9):CC is present in both, so it can't make the difference.
c(h=9):DD is absent in both, so it can't make the difference.
t(h=10):   A = had the ice cream
t(h=10):   B = drank the lemonade
t(h=10):   C = ate the potato salad
t(h=10):   D = ate the chicken
t(h=10):Guest 1:  A  B  -  -    got sick:  no
t(h=10):Guest 2:  A  B  C  -    got sick:  yes
c(h=10):kC
c(h=10):oB
c(h=10):`ABCD
c(h=10):^ABCDabcd
C(h=10):g1
c(h=10):AA is present in both, so it can't make the difference.
c(h=10):BB is present in both, so it can't make the difference.
c(h=10):DD is absent in both, so it can't make the difference.
t(h=11):   A = read a screen in bed
t(h=11):   B = ate a late supper
t(h=11):   C = ran in the evening
t(h=11):   D = left the window open
t(h=11):Night 1:  -  B  -  D    slept badly:  yes
t(h=11):Night 2:  -  -  -  D    slept badly:  no
c(h=11):kB
c(h=11):oD
c(h=11):`ABCD
c(h=11):^ABCDabcd
C(h=11):g1
c(h=11):AA is absent in both, so it can't make the difference.
c(h=11):CC is absent in both, so it can't make the difference.
c(h=11):DD is present in both, so it can't make the difference.
t(h=12):   A = was watered once only
t(h=12):   B = was repotted
t(h=12):   C = got the new fertiliser
t(h=12):   D = sat in the south window
t(h=12):Week 1:  A  -  -  D    the plant wilted:  no
t(h=12):Week 2:  A  B  -  D    the plant wilted:  yes
c(h=12):kB
c(h=12):oA
c(h=12):`ABCD
c(h=12):^ABCDabcd
C(h=12):g1
c(h=12):AA is present in both, so it can't make the difference.
c(h=12):CC is absent in both, so it can't make the difference.
c(h=12):DD is present in both, so it can't make the difference.
t(h=13):   A = used the side tray
t(h=13):   B = printed photos
t(h=13):   C = printed over fifty pages
t(h=13):   D = printed both sides
t(h=13):Job 1:  A  B  -  -    the printer jammed:  no
t(h=13):Job 2:  A  B  C  -    the printer jammed:  yes
c(h=13):kC
c(h=13):oB
c(h=13):`ABCD
c(h=13):^ABCDabcd
C(h=13):g1
c(h=13):AA is present in both, so it can't make the difference.
c(h=13):BB is present in both, so it can't make the difference.
c(h=13):DD is absent in both, so it can't make the difference.
t(h=14):   A = was repotted
t(h=14):   B = stood by the heater
t(h=14):   C = was watered once only
t(h=14):   D = sat in the south window
t(h=14):Week 1:  A  B  -  -    the plant wilted:  no
t(h=14):Week 2:  A  B  C  -    the plant wilted:  yes
c(h=14):kC
c(h=14):oD
c(h=14):`ABCD
c(h=14):^ABCDabcd
C(h=14):g1
c(h=14):AA is present in both, so it can't make the difference.
c(h=14):BB is present in both, so it can't make the difference.
c(h=14):DD is absent in both, so it can't make the difference.
t(h=15):   A = printed over fifty pages
t(h=15):   B = printed photos
t(h=15):   C = used recycled paper
t(h=15):   D = used the side tray
t(h=15):Job 1:  A  B  C  -    the printer jammed:  no
t(h=15):Job 2:  A  B  C  D    the printer jammed:  yes
c(h=15):kD
c(h=15):oA
c(h=15):`ABCD
c(h=15):^ABCDabcd
C(h=15):g1
c(h=15):AA is present in both, so it can't make the difference.
c(h=15):BB is present in both, so it can't make the difference.
c(h=15):CC is present in both, so it can't make the difference.
t(h=16):   A = wore the new kit
t(h=16):   B = played away
t(h=16):   C = played in the evening
t(h=16):   D = the captain was out
t(h=16):Match 1:  -  B  -  D    the team lost:  no
t(h=16):Match 2:  -  -  C  -    the team lost:  no
t(h=16):Match 3:  A  B  C  D    the team lost:  yes
t(h=16):Match 4:  A  -  C  D    the team lost:  yes
c(h=16):kA
c(h=16):oC
c(h=16):`ABCD
c(h=16):^ABCDabcd
C(h=16):g2
c(h=16):BB is missing in match 4, yet the effect happened there.
c(h=16):CC is present in match 2, yet the effect didn't happen there.
c(h=16):DD is present in match 1, yet the effect didn't happen there.
t(h=17):   A = flowers were on the table
t(h=17):   B = the window was open
t(h=17):   C = the new soap was used
t(h=17):   D = the rug was shaken
t(h=17):Evening 1:  A  -  C  D    sneezed all evening:  yes
t(h=17):Evening 2:  -  B  C  D    sneezed all evening:  yes
t(h=17):Evening 3:  A  B  C  -    sneezed all evening:  no
c(h=17):kD
c(h=17):oC
c(h=17):`ABCD
c(h=17):^ABCDabcd
C(h=17):g2
c(h=17):AA is missing in evening 2, yet the effect happened there.
c(h=17):BB is missing in evening 1, yet the effect happened there.
c(h=17):CC is present in evening 3, yet the effect didn't happen there.
t(h=18):   A = played on grass
t(h=18):   B = the captain was out
t(h=18):   C = played in the evening
t(h=18):   D = played away
t(h=18):Match 1:  A  -  C  D    the team lost:  yes
t(h=18):Match 2:  A  B  -  D    the team lost:  yes
t(h=18):Match 3:  -  -  -  D    the team lost:  no
c(h=18):kA
c(h=18):oB
c(h=18):`ABCD
c(h=18):^ABCDabcd
C(h=18):g2
c(h=18):BB is missing in match 1, yet the effect happened there.
c(h=18):CC is missing in match 2, yet the effect happened there.
c(h=18):DD is present in match 3, yet the effect didn't happen there.
t(h=19):   A = sat in the south window
t(h=19):   B = was repotted
t(h=19):   C = was watered once only
t(h=19):   D = got the new fertiliser
t(h=19):Week 1:  -  B  -  D    the plant wilted:  no
t(h=19):Week 2:  -  B  C  -    the plant wilted:  yes
t(h=19):Week 3:  A  B  C  -    the plant wilted:  yes
c(h=19):kC
c(h=19):oB
c(h=19):`ABCD
c(h=19):^ABCDabcd
C(h=19):g2
c(h=19):AA is missing in week 2, yet the effect happened there.
c(h=19):BB is present in week 1, yet the effect didn't happen there.
c(h=19):DD is missing in week 2, yet the effect happened there.
t(h=20):   A = drank red wine
t(h=20):   B = skipped lunch
t(h=20):   C = worked four hours at a screen
t(h=20):   D = slept under six hours
t(h=20):Day 1:  A  B  C  D    had a headache:  yes
t(h=20):Day 2:  -  B  C  D    had a headache:  yes
t(h=20):Day 3:  -  B  -  -    had a headache:  no
t(h=20):Day 4:  -  -  -  D    had a headache:  no
c(h=20):kC
c(h=20):oD
c(h=20):`ABCD
c(h=20):^ABCDabcd
C(h=20):g2
c(h=20):AA is missing in day 2, yet the effect happened there.
c(h=20):BB is present in day 3, yet the effect didn't happen there.
c(h=20):DD is present in day 4, yet the effect didn't happen there.
t(h=21):   A = the rug was shaken
t(h=21):   B = the new soap was used
t(h=21):   C = the cat was in
t(h=21):   D = the window was open
t(h=21):Evening 1:  A  B  -  -    sneezed all evening:  no
t(h=21):Evening 2:  A  -  C  D    sneezed all evening:  yes
t(h=21):Evening 3:  -  B  -  -    sneezed all evening:  no
t(h=21):Evening 4:  A  -  C  -    sneezed all evening:  yes
c(h=21):kC
c(h=21):oA
c(h=21):`ABCD
c(h=21):^ABCDabcd
C(h=21):g2
c(h=21):AA is present in evening 1, yet the effect didn't happen there.
c(h=21):BB is missing in evening 2, yet the effect happened there.
c(h=21):DD is missing in evening 4, yet the effect happened there.
t(h=22):   A = printed over fifty pages
t(h=22):   B = used recycled paper
t(h=22):   C = used the side tray
t(h=22):   D = printed both sides
t(h=22):Job 1:  -  B  -  -    the printer jammed:  no
t(h=22):Job 2:  A  B  C  D    the printer jammed:  yes
t(h=22):Job 3:  -  B  -  D    the printer jammed:  no
t(h=22):Job 4:  -  -  C  D    the printer jammed:  yes
c(h=22):kC
c(h=22):oB
c(h=22):`ABCD
c(h=22):^ABCDabcd
C(h=22):g2
c(h=22):AA is missing in job 4, yet the effect happened there.
c(h=22):BB is missing in job 4, yet the effect happened there.
c(h=22):DD is present in job 3, yet the effect didn't happen there.
t(h=23):   A = the new soap was used
t(h=23):   B = flowers were on the table
t(h=23):   C = the rug was shaken
t(h=23):   D = the cat was in
t(h=23):Evening 1:  A  B  -  D    sneezed all evening:  no
t(h=23):Evening 2:  A  B  -  -    sneezed all evening:  no
t(h=23):Evening 3:  -  B  C  D    sneezed all evening:  yes
t(h=23):Evening 4:  A  -  C  D    sneezed all evening:  yes
c(h=23):kC
c(h=23):oD
c(h=23):`ABCD
c(h=23):^ABCDabcd
C(h=23):g2
c(h=23):AA is missing in evening 3, yet the effect happened there.
c(h=23):BB is missing in evening 4, yet the effect happened there.
c(h=23):DD is present in evening 1, yet the effect didn't happen there.
t(h=24):   A = salt
t(h=24):   B = cold in the kitchen
t(h=24):   C = age of the yeast
t(h=24):   D = kneading time
t(h=24):How much of each, and how little the bread rose (the effect):
t(h=24):Loaf 1:  A low     B low     C low     D medium  effect:  medium
t(h=24):Loaf 2:  A medium  B medium  C medium  D low     effect:  low
t(h=24):Loaf 3:  A high    B high    C high    D high    effect:  high
c(h=24):kD
c(h=24):oA
c(h=24):`ABCD
c(h=24):^ABCDabcd
C(h=24):g3
c(h=24):AA doesn't rise and fall in step while the effect goes up and down.
c(h=24):BB doesn't rise and fall in step while the effect goes up and down.
c(h=24):CC doesn't rise and fall in step while the effect goes up and down.
t(h=25):   A = kneading time
t(h=25):   B = whole-wheat flour
t(h=25):   C = cold in the kitchen
t(h=25):   D = age of the yeast
t(h=25):How much of each, and how little the bread rose (the effect):
t(h=25):Loaf 1:  A medium  B low     C medium  D medium  effect:  low
t(h=25):Loaf 2:  A medium  B medium  C medium  D medium  effect:  medium
t(h=25):Loaf 3:  A medium  B high    C medium  D medium  effect:  high
c(h=25):kB
c(h=25):oC
c(h=25):`ABCD
c(h=25):^ABCDabcd
C(h=25):g3
c(h=25):AA stays the same while the effect goes up and down.
c(h=25):CC stays the same while the effect goes up and down.
c(h=25):DD stays the same while the effect goes up and down.
t(h=26):   A = heat from the heater
t(h=26):   B = fertiliser
t(h=26):   C = water
t(h=26):   D = sun in the window
t(h=26):How much of each, and how much the plant wilted (the effect):
t(h=26):Week 1:  A medium  B medium  C high    D high    effect:  high
t(h=26):Week 2:  A high    B high    C medium  D low     effect:  medium
t(h=26):Week 3:  A low     B low     C low     D medium  effect:  low
c(h=26):kC
c(h=26):oD
c(h=26):`ABCD
c(h=26):^ABCDabcd
C(h=26):g3
c(h=26):AA doesn't rise and fall in step while the effect goes up and down.
c(h=26):BB doesn't rise and fall in step while the effect goes up and down.
c(h=26):DD doesn't rise and fall in step while the effect goes up and down.
t(h=27):   A = travel to matches
t(h=27):   B = new players
t(h=27):   C = injured players
t(h=27):   D = rain on match days
t(h=27):How much of each, and how many matches the team lost (the effect):
t(h=27):Month 1:  A low     B medium  C low     D low     effect:  low
t(h=27):Month 2:  A high    B medium  C medium  D medium  effect:  high
t(h=27):Month 3:  A medium  B medium  C high    D high    effect:  medium
c(h=27):kA
c(h=27):oB
c(h=27):`ABCD
c(h=27):^ABCDabcd
C(h=27):g3
c(h=27):BB stays the same while the effect goes up and down.
c(h=27):CC doesn't rise and fall in step while the effect goes up and down.
c(h=27):DD doesn't rise and fall in step while the effect goes up and down.
t(h=28):   A = hours at a screen
t(h=28):   B = red wine
t(h=28):   C = sleep lost
t(h=28):   D = time in bright sun
t(h=28):How much of each, and how bad the headache was (the effect):
t(h=28):Day 1:  A low     B low     C high    D medium  effect:  low
t(h=28):Day 2:  A medium  B high    C low     D medium  effect:  medium
t(h=28):Day 3:  A high    B medium  C medium  D medium  effect:  high
c(h=28):kA
c(h=28):oC
c(h=28):`ABCD
c(h=28):^ABCDabcd
C(h=28):g3
c(h=28):BB doesn't rise and fall in step while the effect goes up and down.
c(h=28):CC doesn't rise and fall in step while the effect goes up and down.
c(h=28):DD stays the same while the effect goes up and down.
t(h=29):   A = time in bright sun
t(h=29):   B = sleep lost
t(h=29):   C = red wine
t(h=29):   D = coffee
t(h=29):How much of each, and how bad the headache was (the effect):
t(h=29):Day 1:  A medium  B medium  C medium  D low     effect:  medium
t(h=29):Day 2:  A low     B medium  C medium  D medium  effect:  low
t(h=29):Day 3:  A high    B medium  C medium  D high    effect:  high
c(h=29):kA
c(h=29):oD
c(h=29):`ABCD
c(h=29):^ABCDabcd
C(h=29):g3
c(h=29):BB stays the same while the effect goes up and down.
c(h=29):CC stays the same while the effect goes up and down.
c(h=29):DD doesn't rise and fall in step while the effect goes up and down.
t(h=30):   A = water
t(h=30):   B = sun in the window
t(h=30):   C = draught from the door
t(h=30):   D = fertiliser
t(h=30):How much of each, and how much the plant wilted (the effect):
t(h=30):Week 1:  A medium  B low     C medium  D medium  effect:  medium
t(h=30):Week 2:  A medium  B medium  C medium  D high    effect:  high
t(h=30):Week 3:  A medium  B high    C medium  D low     effect:  low
c(h=30):kD
c(h=30):oA
c(h=30):`ABCD
c(h=30):^ABCDabcd
C(h=30):g3
c(h=30):AA stays the same while the effect goes up and down.
c(h=30):BB doesn't rise and fall in step while the effect goes up and down.
c(h=30):CC stays the same while the effect goes up and down.
t(h=31):   A = rain on match days
t(h=31):   B = training missed
t(h=31):   C = travel to matches
t(h=31):   D = new players
t(h=31):How much of each, and how many matches the team lost (the effect):
t(h=31):Month 1:  A low     B medium  C medium  D low     effect:  medium
t(h=31):Month 2:  A medium  B medium  C high    D medium  effect:  high
t(h=31):Month 3:  A high    B medium  C low     D high    effect:  low
c(h=31):kC
c(h=31):oB
c(h=31):`ABCD
c(h=31):^ABCDabcd
C(h=31):g3
c(h=31):AA doesn't rise and fall in step while the effect goes up and down.
c(h=31):BB stays the same while the effect goes up and down.
c(h=31):DD doesn't rise and fall in step while the effect goes up and down.
t(h=32):   A = the box
t(h=32):   B = the lamp
t(h=32):   C = the books
t(h=32):A parcel weighs 12 kg:  box, books and a heavy lamp.
t(h=32):It is known that A accounts for 2 kg, and B for 3 kg.
t(h=32):Which factor likely accounts for 7 kg?
c(h=32):kC
c(h=32):oA
c(h=32):`ABC
c(h=32):^ABCabc
C(h=32):g4
c(h=32):AA is already known to account for 2 kg.
c(h=32):BB is already known to account for 3 kg.
t(h=33):   A = the loose exhaust
t(h=33):   B = the worn tyre
t(h=33):   C = the brake pads
t(h=33):A car pulls left, squeals and rattles.
t(h=33):It is known that B accounts for the pull, and C for the squeal.
t(h=33):Which factor likely accounts for the rattle?
c(h=33):kA
c(h=33):oC
c(h=33):`ABC
c(h=33):^ABCabc
C(h=33):g4
c(h=33):BB is already known to account for the pull.
c(h=33):CC is already known to account for the squeal.
t(h=34):   A = the box
t(h=34):   B = the books
t(h=34):   C = the lamp
t(h=34):A parcel weighs 12 kg:  box, books and a heavy lamp.
t(h=34):It is known that A accounts for 2 kg, and C for 3 kg.
t(h=34):Which factor likely accounts for 7 kg?
c(h=34):kB
c(h=34):oA
c(h=34):`ABC
c(h=34):^ABCabc
C(h=34):g4
c(h=34):AA is already known to account for 2 kg.
c(h=34):CC is already known to account for 3 kg.
t(h=35):   A = paying late
t(h=35):   B = the cold winter
t(h=35):   C = the lease
t(h=35):Your bill has three charges:  rent, heating and a late fee.
t(h=35):It is known that A accounts for the fee, and B for the heating.
t(h=35):Which factor likely accounts for the rent?
c(h=35):kC
c(h=35):oB
c(h=35):`ABC
c(h=35):^ABCabc
C(h=35):g4
c(h=35):AA is already known to account for the fee.
c(h=35):BB is already known to account for the heating.
t(h=36):   A = the flu
t(h=36):   B = the smoke at work
t(h=36):   C = the new pills
t(h=36):A patient has a fever, a rash and a cough.
t(h=36):It is known that B accounts for the cough, and C for the rash.
t(h=36):Which factor likely accounts for the fever?
c(h=36):kA
c(h=36):oB
c(h=36):`ABC
c(h=36):^ABCabc
C(h=36):g4
c(h=36):BB is already known to account for the cough.
c(h=36):CC is already known to account for the rash.
t(h=37):   A = the smoke at work
t(h=37):   B = the new pills
t(h=37):   C = the flu
t(h=37):A patient has a fever, a rash and a cough.
t(h=37):It is known that A accounts for the cough, and C for the fever.
t(h=37):Which factor likely accounts for the rash?
c(h=37):kB
c(h=37):oC
c(h=37):`ABC
c(h=37):^ABCabc
C(h=37):g4
c(h=37):AA is already known to account for the cough.
c(h=37):CC is already known to account for the fever.
t(h=38):   A = the loose exhaust
t(h=38):   B = the brake pads
t(h=38):   C = the worn tyre
t(h=38):A car pulls left, squeals and rattles.
t(h=38):It is known that A accounts for the rattle, and B for the squeal.
t(h=38):Which factor likely accounts for the pull?
c(h=38):kC
c(h=38):oA
c(h=38):`ABC
c(h=38):^ABCabc
C(h=38):g4
c(h=38):AA is already known to account for the rattle.
c(h=38):BB is already known to account for the squeal.
t(h=39):   A = the new pills
t(h=39):   B = the smoke at work
t(h=39):   C = the flu
t(h=39):A patient has a fever, a rash and a cough.
t(h=39):It is known that B accounts for the cough, and C for the fever.
t(h=39):Which factor likely accounts for the rash?
c(h=39):kA
c(h=39):oC
c(h=39):`ABC
c(h=39):^ABCabc
C(h=39):g4
c(h=39):BB is already known to account for the cough.
c(h=39):CC is already known to account for the fever.
C:`3
c:?abcde
c:@ABCDE
d:11
T:Hit the letter of the likely cause, or click it:~
*M1 k:Z$k
k:Y$o
A:9
C:\1
m:,
jy:M3
m:$k
jy:M2
m:A,B,C,D,E
R:N}..$A.$B.$C.$D.$E
C:tt+1
b:12,13
d:12
g:No, not $9.
c:W$9
d:13
t:$N
j(t>1):M4
k:-$s
d:11
T:Hit the letter of the likely cause, or click it:~
j:M1
*M2 b:12,21
d:12
v:6r
t(t=0):$r  The cause is $k.
t(t>0):You first said $W;  then $k.  $r
k(t=0):+13-$s
k(t>0):+2
j:M5
*M4 k:-$s
b:12,21
d:12
t:No, not $9 either.  The likely cause is $k.
j:M5
*M3 b:12,21
d:12
t:The likely cause is $k.
*M5 C:t0
k:l
R:kg.A.D.J.V.R
c:oR
c(g=4):oA
R:Mg.agreement.difference.agreement and difference.variation.residues
R:Pg.The cases with the effect share only this factor.The two cases differ only in this factor and in the effect.It is present whenever the effect is, and absent whenever it isn't.It rises and falls with the effect.It is what is left once the known causes are taken away
d:13
t:Which of Mill's methods does that use?
t:   A  agreement
t:   D  difference
t:   J  agreement and difference
t:   V  variation
t:   R  residues
C:`14
c:`ADJVR
c:^ADJVRadjvr
c:?adjvr
c:@ADJVR
d:19
T:Hit a letter, or click the method:~
*M6 k:Z$k
k:Y$o
A:9
C:\1
m:,
jy:M9
m:$k
jy:M7
m:A,D,J,V,R
R:N}..agreement.difference.agreement and difference.variation.residues
R:Q}..Agreement needs several cases, all with the effect, sharing one factor.Difference needs two cases that differ in one factor and in the effect.That needs cases with the effect and cases without, several of them.Variation needs amounts of a factor that rise and fall with the effect.Residues needs causes already known for part of the effect
C:tt+1
b:20,21
d:20
g:No, not $N.
c:W$N
d:21
t:$Q.
j(t>1):M8
k:-$s
d:19
T:Hit a letter, or click the method:~
j:M6
*M7 b:20,21
d:20
v:6r
t(t=0):$r  It's $M:
t(t>0):Right the second time:  $M, not $W.
t:$P.
k(t=0):+13-$s
k(t>0):+2
k:l
q:
j:P
*M8 k:-$s
b:20,21
d:20
t:No, not $N either.  It's $M:
t:$P.
k:l
q:
j:P
*M9 b:20,21
d:20
t:It's $M:
t:$P.
k:l
q:
j:P
*H k:F
D:
d:1
t:µProbability and induction
d:3
t:Probability = winning cases / all cases, when all are equally likely.
t:Not A:  1 - P(A).   A or B (can't both happen):  P(A) + P(B).
t:A or B (can both happen):  P(A) + P(B) - P(A and B).
t:A and B (independent):  P(A) x P(B).   Dependent:  P(A) x P(B given A).
t:At least one:  1 - P(none).   Odds in favour:  for to against;
t:probability p gives odds p to (1 - p), and odds a to b give a/(a+b).
t:Expected value:  each payoff times its chance, added up.  A bet is
t:worth taking, by expected value, when that is more than its price.
t: 
t:An inductive generalisation is stronger with a bigger, more varied,
t:randomly chosen sample and a more modest conclusion.
t:Mill's methods:  agreement (the one factor all cases with the effect
t:share), difference (the one factor in which a case with the effect
t:differs from one without), both together, variation (the factor that
t:rises and falls with the effect), residues (what is left over).
k:R
k:F1
q:
