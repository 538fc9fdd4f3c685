 
µS¼e¼t¼ ¼R¼
 
µI¾n¾f¾o¾r¾m¾a¾l¾ F¾a¾l¾l¾a¾c¾i¾e¾s¾
 
µEach problem is a short passage that goes wrong in one of eighteen
µways.  Find which one.
 
µThe eighteen fallacies are listed at the bottom of the page, each with
µa two-letter code.  Click the one you choose (or type its code) and
µhit Enter.
 
µINFO says what each fallacy is and how to tell it from the others.
µGETANS shows the answer, REPEAT gives the last passage again.
 
µHit the spacebar or click the button below to begin.
 
 
 
 
 
 
 
c::Informal Fallacies
c:?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz
c:@abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz
c:_
k:oIRGD
q:
*P k:oIRGD
C:\1
C:[1
m:þ
jy:S
C:x72
C:y0
Q:w
C:ww%x+y
k:w
*S D:
C:t0
d:1
t:µWhich fallacy does this passage commit?
d:3
t(w=0):   The famous tennis player in the advert says this cereal lowers
t(w=0):   your cholesterol, so it must be good for your heart.
c(w=0):kaa
C(w=0):f0
c(w=0):oac
c(w=0):eA tennis star is no expert on diet and cholesterol, yet her word is
c(w=0):ftaken as proof.
t(w=1):   My uncle is a brilliant engineer, and he told me that the new flu
t(w=1):   vaccine is useless.  That settles it for me.
c(w=1):kaa
C(w=1):f0
c(w=1):oge
c(w=1):eAn engineer has no special knowledge of vaccines, so his say-so proves
c(w=1):fnothing here.
t(w=2):   The senator's press officer says the senator's tax plan will
t(w=2):   create a million jobs, so we can count on those jobs.
c(w=2):kaa
C(w=2):f0
c(w=2):oac
c(w=2):eThe source is paid to praise the plan and isn't an independent
c(w=2):feconomic expert.
t(w=3):   Our history teacher says black holes can't exist, so the
t(w=3):   physicists who write about them must be wrong.
c(w=3):kaa
C(w=3):f0
c(w=3):oai
c(w=3):eA history teacher is not an authority on physics, and the experts
c(w=3):fdisagree with him.
t(w=4):   Nine out of ten shoppers in our town buy this washing powder.  It
t(w=4):   must clean better than the others.
c(w=4):kac
C(w=4):f1
c(w=4):oaa
c(w=4):eThat most people buy it is taken as proof that it's better; popularity
c(w=4):fisn't evidence.
t(w=5):   Everyone in my class thinks the exam will be easy, so I don't need
t(w=5):   to study much.
c(w=5):kac
C(w=5):f1
c(w=5):oae
c(w=5):eWhat the whole class believes is treated as if it settled how hard the
c(w=5):fexam is.
t(w=6):   Most voters in the poll say the death penalty deters crime, so it
t(w=6):   does deter crime.
c(w=6):kac
C(w=6):f1
c(w=6):oop
c(w=6):eA majority opinion is used as proof of a factual claim that needs
c(w=6):fevidence.
t(w=7):   All my friends have stopped eating bread, so bread must be bad for
t(w=7):   you.
c(w=7):kac
C(w=7):f1
c(w=7):ofs
c(w=7):eThe claim rests only on what the people around the speaker believe and
c(w=7):fdo.
t(w=8):   Picture the sad eyes of a puppy left alone in a cold shelter.  You
t(w=8):   simply have to vote for the new park budget.
c(w=8):kae
C(w=8):f2
c(w=8):oaf
c(w=8):ePity for the puppy is stirred up, but no reason is given that connects
c(w=8):fit to the budget.
t(w=9):   Real men drive trucks like ours.  Feel the power, feel the pride -
t(w=9):   buy one today!
c(w=9):kae
C(w=9):f2
c(w=9):oac
c(w=9):eThe advert works on pride and excitement instead of saying why the
c(w=9):ftruck is good.
t(w=10):   The school mustn't close early.  Just think of the little children
t(w=10):   crying at the gate!
c(w=10):kae
C(w=10):f2
c(w=10):oah
c(w=10):eSympathy for crying children replaces any reason about the school's
c(w=10):fhours.
t(w=11):   Our country has been insulted!  Every true patriot's blood should
t(w=11):   boil.  We must go to war.
c(w=11):kae
C(w=11):f2
c(w=11):oaf
c(w=11):eAnger and patriotic feeling are raised in place of reasons for going
c(w=11):fto war.
t(w=12):   The manager told the staff, "You'll agree the new rota is fair if
t(w=12):   you want to keep your jobs."
c(w=12):kaf
C(w=12):f3
c(w=12):oae
c(w=12):eThe threat to their jobs stands in for any reason why the rota is
c(w=12):ffair.
t(w=13):   Dad said, "Broccoli is delicious, and if you say otherwise you'll
t(w=13):   have no dessert for a week."
c(w=13):kaf
C(w=13):f3
c(w=13):oah
c(w=13):eA threatened punishment is offered in place of a reason about how
c(w=13):fbroccoli tastes.
t(w=14):   The gang leader told the shopkeeper that paying them was a wise
t(w=14):   business choice, given how easily windows break.
c(w=14):kaf
C(w=14):f3
c(w=14):oae
c(w=14):eA veiled threat of smashed windows is the only support given for the
c(w=14):fclaim.
t(w=15):   Accept that my theory is correct, or I'll make sure you fail this
t(w=15):   course, the professor told his student.
c(w=15):kaf
C(w=15):f3
c(w=15):ocq
c(w=15):eThe professor uses his power over the grade instead of evidence for
c(w=15):fthe theory.
t(w=16):   Don't listen to Sara's plan for the bus routes.  She failed her
t(w=16):   driving test twice.
c(w=16):kah
C(w=16):f4
c(w=16):oge
c(w=16):eSara is attacked instead of her plan; her driving test says nothing
c(w=16):fabout the routes.
t(w=17):   The mayor wants to raise parking fees, but the mayor is a liar who
t(w=17):   cheated on his taxes, so the idea is rubbish.
c(w=17):kah
C(w=17):f4
c(w=17):osm
c(w=17):eThe mayor's character is attacked, while his reasons for the fees go
c(w=17):funexamined.
t(w=18):   Of course the doctor says smoking is harmful - she's a boring
t(w=18):   person who never has any fun.
c(w=18):kah
C(w=18):f4
c(w=18):oop
c(w=18):eThe doctor is mocked as a person; her evidence about smoking is never
c(w=18):faddressed.
t(w=19):   Don't believe Tom's report on the science fair.  He's only
t(w=19):   fourteen and has terrible handwriting.
c(w=19):kah
C(w=19):f4
c(w=19):ofs
c(w=19):eTom's age and handwriting are attacked instead of what his report
c(w=19):fsays.
t(w=20):   No one has ever shown that ghosts don't exist, so there must be
t(w=20):   ghosts in that old house.
c(w=20):kai
C(w=20):f5
c(w=20):oaa
c(w=20):eLack of proof against ghosts is taken as proof for them.
c(w=20):f
t(w=21):   Nobody has proved that this herbal tea works, so it must be
t(w=21):   useless.
c(w=21):kai
C(w=21):f5
c(w=21):oph
c(w=21):eLack of proof that it works is taken as proof that it doesn't.
c(w=21):f
t(w=22):   The police found no evidence that Mr. Grant was at home that
t(w=22):   night.  So he was out committing the robbery.
c(w=22):kai
C(w=22):f5
c(w=22):oci
c(w=22):eMissing evidence that he was at home is taken as proof that he was
c(w=22):felsewhere.
t(w=23):   Scientists can't prove that the new phone signal is safe, so it's
t(w=23):   clearly dangerous to our kids.
c(w=23):kai
C(w=23):f5
c(w=23):obw
c(w=23):eA lack of proof of safety is turned into proof of danger.
c(w=23):f
t(w=24):   The sign says "fine for parking here", so it must be fine to park
t(w=24):   here.
c(w=24):kam
C(w=24):f6
c(w=24):opw
c(w=24):e"Fine" means a penalty on the sign but "all right" in the conclusion.
c(w=24):f
t(w=25):   A feather is light.  What is light can't be dark.  So a feather
t(w=25):   can't be dark.
c(w=25):kam
C(w=25):f6
c(w=25):oci
c(w=25):e"Light" first means not heavy, then means bright; the argument rides
c(w=25):fon the shift.
t(w=26):   Our team's new coach is a big fan of running.  So he'll be glad
t(w=26):   that the tap in the kitchen keeps running.
c(w=26):kam
C(w=26):f6
c(w=26):ofs
c(w=26):e"Running" means the sport in one place and flowing water in the other.
c(w=26):f
t(w=27):   Laws of nature can't be broken, and the law against speeding is a
t(w=27):   law, so no one can break the speed limit.
c(w=27):kam
C(w=27):f6
c(w=27):obp
c(w=27):e"Law" means a regularity of nature first, then a rule made by people.
c(w=27):f
t(w=28):   The question is whether this factory pollutes the river.  But the
t(w=28):   factory gives money to local charities and sponsors the football
t(w=28):   team.
c(w=28):kbp
C(w=28):f7
c(w=28):osm
c(w=28):eThe charity work is real but doesn't speak to the point at issue: the
c(w=28):fpollution.
t(w=29):   The question is whether the new road will cut traffic.  Its
t(w=29):   backers point out that the contract to build it went to a local
t(w=29):   firm.
c(w=29):kbp
C(w=29):f7
c(w=29):oae
c(w=29):eWho builds the road has nothing to do with whether it will cut
c(w=29):ftraffic.
t(w=30):   The lawyer argued that the defendant didn't steal the car, since
t(w=30):   car theft is a terrible crime that ruins lives.
c(w=30):kbp
C(w=30):f7
c(w=30):opc
c(w=30):eHow bad car theft is doesn't show whether this defendant did it.
c(w=30):f
t(w=31):   Asked whether the new stadium is worth its cost, the councillor
t(w=31):   spoke for ten minutes about how much she loves sport.
c(w=31):kbp
C(w=31):f7
c(w=31):oah
c(w=31):eHer love of sport is beside the point: the question was about the
c(w=31):fcost.
t(w=32):   Either we ban all cars from the town centre or we accept that our
t(w=32):   children will breathe poisoned air.
c(w=32):kbw
C(w=32):f8
c(w=32):opc
c(w=32):eThere are other choices, such as cleaner buses or limits at busy
c(w=32):fhours.
t(w=33):   You either support every part of this bill or you hate our
t(w=33):   country.
c(w=33):kbw
C(w=33):f8
c(w=33):oaf
c(w=33):eOne can love the country and still object to parts of the bill.
c(w=33):f
t(w=34):   Either you become a doctor like your sister, or you'll waste your
t(w=34):   life, Grandma told Ben.
c(w=34):kbw
C(w=34):f8
c(w=34):ocq
c(w=34):eMany careers other than medicine are worth having.
c(w=34):f
t(w=35):   Our shop must either double its prices or close its doors by
t(w=35):   summer.
c(w=35):kbw
C(w=35):f8
c(w=35):oph
c(w=35):eIt could also cut costs, find new customers, or raise prices a little.
c(w=35):f
t(w=36):   This newspaper always tells the truth, because it says so on its
t(w=36):   front page, and this newspaper always tells the truth.
c(w=36):kci
C(w=36):f9
c(w=36):oai
c(w=36):eThe paper's honesty is used to prove the paper's honesty.
c(w=36):f
t(w=37):   Lying is wrong because it's immoral to say what isn't true.
c(w=37):kci
C(w=37):f9
c(w=37):oaa
c(w=37):e"Immoral to say what isn't true" just repeats the conclusion in other
c(w=37):fwords.
t(w=38):   Mia is the best singer in the choir, since nobody in the choir
t(w=38):   sings better than she does.
c(w=38):kci
C(w=38):f9
c(w=38):oam
c(w=38):eThe premise is the conclusion said again; nothing independent supports
c(w=38):fit.
t(w=39):   We can trust Dr. Lin's claims, because Dr. Lin is trustworthy, and
t(w=39):   we know she's trustworthy because she told us so.
c(w=39):kci
C(w=39):f9
c(w=39):obp
c(w=39):eHer word is trusted to prove that her word can be trusted.
c(w=39):f
t(w=40):   Have you stopped copying your homework from your brother?
c(w=40):kcq
C(w=40):f10
c(w=40):obw
c(w=40):eEither answer admits that the student copied in the past.
c(w=40):f
t(w=41):   The reporter asked the minister, "Why did you waste so much public
t(w=41):   money on the bridge?"
c(w=41):kcq
C(w=41):f10
c(w=41):oae
c(w=41):eThe question assumes the money was wasted before that has been shown.
c(w=41):f
t(w=42):   Are you still lying to your parents about where you go at night?
c(w=42):kcq
C(w=42):f10
c(w=42):osm
c(w=42):eThe question takes for granted that you have been lying.
c(w=42):f
t(w=43):   The salesman asked, "Will you pay for the deluxe model in cash or
t(w=43):   by card?"
c(w=43):kcq
C(w=43):f10
c(w=43):oah
c(w=43):eThe question assumes you'll buy the deluxe model at all.
c(w=43):f
t(w=44):   She's a librarian, so she must be shy and quiet.
c(w=44):kfs
C(w=44):f11
c(w=44):opw
c(w=44):eLibrarians differ; the job says nothing about this woman's character.
c(w=44):f
t(w=45):   Don't hire Jake for the accounting job; he's an artist, and
t(w=45):   artists can't handle numbers.
c(w=45):kfs
C(w=45):f11
c(w=45):oac
c(w=45):eJake is judged by a picture of artists in general, not by his own
c(w=45):fskills.
t(w=46):   Old people can't learn to use computers, so my grandfather won't
t(w=46):   manage the new online bank.
c(w=46):kfs
C(w=46):f11
c(w=46):oge
c(w=46):eMany older people learn computers well; the grandfather himself isn't
c(w=46):fconsidered.
t(w=47):   The new neighbours are from the city.  They'll be rude and noisy,
t(w=47):   like all city folk.
c(w=47):kfs
C(w=47):f11
c(w=47):oah
c(w=47):eIt's assumed that everyone from the city is rude and noisy.
c(w=47):f
t(w=48):   The idea of the weekend came from labour unions, so it's just a
t(w=48):   trick to make people lazy.
c(w=48):kge
C(w=48):f12
c(w=48):oah
c(w=48):eWhere an idea came from doesn't show whether it's a good idea.
c(w=48):f
t(w=49):   You only believe in saving energy because your parents taught you
t(w=49):   to, so your belief is worthless.
c(w=49):kge
C(w=49):f12
c(w=49):oah
c(w=49):eA belief can be learnt from parents and still be well supported.
c(w=49):f
t(w=50):   That recipe for bread was first written down by a monk, so it's a
t(w=50):   religious thing and has no place in a modern kitchen.
c(w=50):kge
C(w=50):f12
c(w=50):oaa
c(w=50):eThe recipe's origin says nothing about how good the bread is now.
c(w=50):f
t(w=51):   The theory that germs cause disease was once laughed at by
t(w=51):   doctors, and it began with a lucky guess, so it can't be trusted.
c(w=51):kge
C(w=51):f12
c(w=51):ofs
c(w=51):eHow a theory began doesn't decide whether the evidence for it is good.
c(w=51):f
t(w=52):   The other party wants to build more bike lanes.  That's reason
t(w=52):   enough for us to be against them.
c(w=52):kop
C(w=52):f13
c(w=52):oah
c(w=52):eA view is rejected only because the rival party holds it.
c(w=52):f
t(w=53):   Our rival school voted for a longer lunch break, so it must be a
t(w=53):   bad idea.
c(w=53):kop
C(w=53):f13
c(w=53):oac
c(w=53):eThe idea is rejected because of who holds it, not on its merits.
c(w=53):f
t(w=54):   My ex-husband thinks the house needs a new roof.  He's never been
t(w=54):   right about anything, so the roof is fine.
c(w=54):kop
C(w=54):f13
c(w=54):oge
c(w=54):eThe roof is judged fine only because an opponent says otherwise.
c(w=54):f
t(w=55):   The competitor's company supports the new safety rules, so we
t(w=55):   should fight them in every way we can.
c(w=55):kop
C(w=55):f13
c(w=55):obw
c(w=55):eSupport from a competitor is no reason to think the rules are bad.
c(w=55):f
t(w=56):   We should buy the sports car:  it's fast, it looks great, and our
t(w=56):   friends will be jealous.
c(w=56):kpc
C(w=56):f14
c(w=56):obw
c(w=56):eOnly the good points are listed; cost, insurance and safety are left
c(w=56):fout.
t(w=57):   Moving to the coast is a great idea - the weather is warm and the
t(w=57):   beaches are lovely.
c(w=57):kpc
C(w=57):f14
c(w=57):obp
c(w=57):eThe passage weighs only the gains and says nothing of jobs, prices or
c(w=57):ffamily.
t(w=58):   Skipping school tomorrow makes sense.  I can sleep late, play
t(w=58):   games, and avoid the maths test.
c(w=58):kpc
C(w=58):f14
c(w=58):oae
c(w=58):eOnly the reasons for skipping are weighed; what is lost is ignored.
c(w=58):f
t(w=59):   The town should cut down the old oak tree because it drops leaves,
t(w=59):   blocks some light, and costs money to trim.
c(w=59):kpc
C(w=59):f14
c(w=59):oph
c(w=59):eOnly the costs of the tree are counted; its shade and beauty are never
c(w=59):fweighed.
t(w=60):   I wore my lucky socks and our team won, so the socks brought the
t(w=60):   win.
c(w=60):kph
C(w=60):f15
c(w=60):oai
c(w=60):eThe win came after the socks, but that alone doesn't show the socks
c(w=60):fcaused it.
t(w=61):   Crime dropped the year after the new mayor took office, so she
t(w=61):   must have cut crime.
c(w=61):kph
C(w=61):f15
c(w=61):opc
c(w=61):eCrime fell after she came, but other causes were not ruled out.
c(w=61):f
t(w=62):   Ever since we painted the kitchen yellow, the baby has slept
t(w=62):   badly.  The paint must be to blame.
c(w=62):kph
C(w=62):f15
c(w=62):opw
c(w=62):eThe bad nights followed the painting; the passage assumes that means
c(w=62):fthe paint caused them.
t(w=63):   Sam took the vitamin pills and his cold was gone a week later, so
t(w=63):   the pills cured it.
c(w=63):kph
C(w=63):f15
c(w=63):oac
c(w=63):eColds go away in about a week anyway; coming after the pills doesn't
c(w=63):fmake the pills the cause.
t(w=64):   Each player on our team is excellent, so our team must be
t(w=64):   excellent.
c(w=64):kpw
C(w=64):f16
c(w=64):ofs
c(w=64):eExcellent players can still make a poor team if they don't play well
c(w=64):ftogether.
t(w=65):   Every brick in this wall is light, so the wall is light too.
c(w=65):kpw
C(w=65):f16
c(w=65):oam
c(w=65):eWhat holds of each brick needn't hold of the whole wall.
c(w=65):f
t(w=66):   Each ingredient in this cake tastes good on its own, so the cake
t(w=66):   is sure to taste good.
c(w=66):kpw
C(w=66):f16
c(w=66):ofs
c(w=66):eGood ingredients can still make a bad cake when they don't go
c(w=66):ftogether.
t(w=67):   Every scene in the film is short, so the film must be short.
c(w=67):kpw
C(w=67):f16
c(w=67):oph
c(w=67):eMany short scenes can add up to a long film.
c(w=67):f
t(w=68):   Jo says we should eat less meat.  So she wants to ban every farm
t(w=68):   and force everyone to live on lettuce.  How silly!
c(w=68):ksm
C(w=68):f17
c(w=68):oah
c(w=68):eJo said "less meat", not a ban on farming; the twisted version is what
c(w=68):fgets attacked.
t(w=69):   My brother says the dog needs a walk.  He thinks the dog should
t(w=69):   run a marathon every day!  That's cruel.
c(w=69):ksm
C(w=69):f17
c(w=69):obp
c(w=69):eA walk isn't a marathon; the argument attacks a view he doesn't hold.
c(w=69):f
t(w=70):   The teachers want smaller classes, which means they just want to
t(w=70):   work less and get paid the same.
c(w=70):ksm
C(w=70):f17
c(w=70):oah
c(w=70):eTheir reasons for smaller classes are replaced by a made-up motive,
c(w=70):fwhich is then attacked.
t(w=71):   My opponent wants to review the army budget.  Clearly he wants to
t(w=71):   leave our country with no defence at all.
c(w=71):ksm
C(w=71):f17
c(w=71):obw
c(w=71):eReviewing a budget is turned into abolishing the army, an easy view to
c(w=71):fknock down.
R:Mf.appeal to authority.appeal to the crowd.appeal to emotion.appeal to force.against the person.appeal to ignorance.ambiguity.beside the point.black-and-white.circular.complex question.false stereotype.genetic fallacy.opposition.pro-con.post hoc.part-whole.straw man
R:Gf.trusting someone outside their expertise.believing a claim because most people do.stirring up feelings in place of giving reasons.using a threat in place of a reason.attacking the person instead of the argument.taking a lack of disproof as proof.letting a word change its meaning halfway through.arguing for a point other than the one at issue.pretending there are only two choices.assuming the very point that is to be proved.asking a question that slips in an assumption.assuming all members of a group are alike.judging a belief by where it came from.rejecting a view just because opponents hold it.weighing the points on one side and ignoring the other.thinking that since B came after A, A caused B.taking what holds of the parts to hold of the whole.attacking a twisted version of someone's view
R:Hf.one person's word.what many people think or do.the feelings it stirs up.what will happen to you if you disagree.what the person arguing is like.what hasn't been proved.one word used twice.a point that may not be the one at issue.a choice between two things.a reason that may just be the claim again.a question, and what it takes for granted.what a whole group is supposed to be like.where the idea came from.who else holds the view.the reasons on one side.one thing coming after another.what holds of the parts.a version of someone's view
d:16
t: aa appeal to authority     ª  am ambiguity           ª  ge genetic
t: ac appeal to the crowd     ª  bp beside the point    ª  op opposition
t: ae appeal to emotion       ª  bw black-and-white     ª  pc pro-con
t: af appeal to force         ª  ci circular            ª  ph post hoc
t: ah against the person      ª  cq complex question    ª  pw part-whole
t: ai appeal to ignorance     ª  fs false stereotype    ª  sm straw man
d:10
T:Click the fallacy in the list below, or type its code:~
*A C:^4
k:Z$k
k:Y$o
a:x
m:,
jy:W
m:$k
jy:Y
m:aa,ac,ae,af,ah,ai,am,bp,bw,ci,cq,fs,ge,op,pc,ph,pw,sm
jy:B
b:11,15
d:11
t:Type one of the two-letter codes in the list, such as  aa  or  sm.
d:12
T:Your code:~
j:A
*B C:j}-1
R:Nj.appeal to authority.appeal to the crowd.appeal to emotion.appeal to force.against the person.appeal to ignorance.ambiguity.beside the point.black-and-white.circular.complex question.false stereotype.genetic fallacy.opposition.pro-con.post hoc.part-whole.straw man
R:Dj.trusting someone outside their expertise.believing a claim because most people do.stirring up feelings in place of giving reasons.using a threat in place of a reason.attacking the person instead of the argument.taking a lack of disproof as proof.letting a word change its meaning halfway through.arguing for a point other than the one at issue.pretending there are only two choices.assuming the very point that is to be proved.asking a question that slips in an assumption.assuming all members of a group are alike.judging a belief by where it came from.rejecting a view just because opponents hold it.weighing the points on one side and ignoring the other.thinking that since B came after A, A caused B.taking what holds of the parts to hold of the whole.attacking a twisted version of someone's view
C:tt+1
b:11,15
d:11
g:No, it isn't $N.
d:12
k:CKN
t:$K means $D.
j(t>2):V
t(t=1):What this passage leans on:  $H.
t(t=2):Look for this:  $G.
k(t=1):-2*$s
d:15
T:Try again:~
j:A
*V k:-$s
t:This passage is $M ($k).
t:$e
t:$f
k:l
q:
j:P
*Y C(t=0):u11
C(t>0):u13
b:u,15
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
*W b:11,15
d:11
t:It's $M ($k).
t:$e
t:$f
k:l
q:
j:P
*H k:F
D:
d:1
t:µThe eighteen fallacies
d:3
t:aa  appeal to authority:  trusting someone outside their expertise.
t:ac  appeal to the crowd:  believing a claim because most people do.
t:ae  appeal to emotion:  stirring up feelings in place of giving reasons.
t:af  appeal to force:  using a threat in place of a reason.
t:ah  against the person:  attacking the person instead of the argument.
t:ai  appeal to ignorance:  taking a lack of disproof as proof.
t:am  ambiguity:  letting a word change its meaning halfway through.
t:bp  beside the point:  arguing for a point other than the one at issue.
t:bw  black-and-white:  pretending there are only two choices.
t:ci  circular:  assuming the very point that is to be proved.
t:cq  complex question:  asking a question that slips in an assumption.
t:fs  false stereotype:  assuming all members of a group are alike.
t:ge  genetic fallacy:  judging a belief by where it came from.
t:op  opposition:  rejecting a view just because opponents hold it.
t:pc  pro-con:  weighing the points on one side and ignoring the other.
t:ph  post hoc:  thinking that since B came after A, A caused B.
t:pw  part-whole:  taking what holds of the parts to hold of the whole.
t:sm  straw man:  attacking a twisted version of someone's view.
t: 
t:Ask what the passage offers as its reason, and what is wrong with it.
k:R
k:F1
q:
