#!/usr/bin/python3
"""Writes R.qbs (Informal Fallacies) from the tables below.

Run: python3 resources/sets/R_generate.py
Every passage is problem number w; its lines are conditional on w (t(w=N):...), so the set
needs no label per passage.  tests/sets/checks/PQR_fallacies.py checks the written set.
"""
from script_text import (title_page, numbered_problem_loop, problem_text, two_lines, judged_endings,
                         info_section, write_set)

# The grid's 18 codes in grid order, each with its name and what it means.
FALLACIES = [
    ("aa", "appeal to authority", "trusting someone outside their expertise"),
    ("ac", "appeal to the crowd", "believing a claim because most people do"),
    ("ae", "appeal to emotion", "stirring up feelings in place of giving reasons"),
    ("af", "appeal to force", "using a threat in place of a reason"),
    ("ah", "against the person", "attacking the person instead of the argument"),
    ("ai", "appeal to ignorance", "taking a lack of disproof as proof"),
    ("am", "ambiguity", "letting a word change its meaning halfway through"),
    ("bp", "beside the point", "arguing for a point other than the one at issue"),
    ("bw", "black-and-white", "pretending there are only two choices"),
    ("ci", "circular", "assuming the very point that is to be proved"),
    ("cq", "complex question", "asking a question that slips in an assumption"),
    ("fs", "false stereotype", "assuming all members of a group are alike"),
    ("ge", "genetic fallacy", "judging a belief by where it came from"),
    ("op", "opposition", "rejecting a view just because opponents hold it"),
    ("pc", "pro-con", "weighing the points on one side and ignoring the other"),
    ("ph", "post hoc", "thinking that since B came after A, A caused B"),
    ("pw", "part-whole", "taking what holds of the parts to hold of the whole"),
    ("sm", "straw man", "attacking a twisted version of someone's view"),
]
CODES = [f[0] for f in FALLACIES]
# What a passage of each fallacy leans on, said without naming the fault: the first wrong pick
# gets it beside what the picked fallacy means, so the student can tell the two apart.
LEANS_ON = {
    "aa": "one person's word", "ac": "what many people think or do",
    "ae": "the feelings it stirs up", "af": "what will happen to you if you disagree",
    "ah": "what the person arguing is like", "ai": "what hasn't been proved",
    "am": "one word used twice", "bp": "a point that may not be the one at issue",
    "bw": "a choice between two things", "ci": "a reason that may just be the claim again",
    "cq": "a question, and what it takes for granted",
    "fs": "what a whole group is supposed to be like", "ge": "where the idea came from",
    "op": "who else holds the view", "pc": "the reasons on one side",
    "ph": "one thing coming after another", "pw": "what holds of the parts",
    "sm": "a version of someone's view",
}
# Shorter names where the grid's last block has no room.
GRID_NAMES = {"ge": "genetic"}

# Passages: (key, prepared wrong pick, passage, why it is that fallacy).
PASSAGES = [
    # aa
    ("aa", "ac", "The famous tennis player in the advert says this cereal lowers your "
     "cholesterol, so it must be good for your heart.",
     "A tennis star is no expert on diet and cholesterol, yet her word is taken as proof."),
    ("aa", "ge", "My uncle is a brilliant engineer, and he told me that the new flu vaccine "
     "is useless.  That settles it for me.",
     "An engineer has no special knowledge of vaccines, so his say-so proves nothing here."),
    ("aa", "ac", "The senator's press officer says the senator's tax plan will create a "
     "million jobs, so we can count on those jobs.",
     "The source is paid to praise the plan and isn't an independent economic expert."),
    ("aa", "ai", "Our history teacher says black holes can't exist, so the physicists "
     "who write about them must be wrong.",
     "A history teacher is not an authority on physics, and the experts disagree with him."),
    # ac
    ("ac", "aa", "Nine out of ten shoppers in our town buy this washing powder.  It must "
     "clean better than the others.",
     "That most people buy it is taken as proof that it's better; popularity isn't evidence."),
    ("ac", "ae", "Everyone in my class thinks the exam will be easy, so I don't need to "
     "study much.",
     "What the whole class believes is treated as if it settled how hard the exam is."),
    ("ac", "op", "Most voters in the poll say the death penalty deters crime, so it does "
     "deter crime.",
     "A majority opinion is used as proof of a factual claim that needs evidence."),
    ("ac", "fs", "All my friends have stopped eating bread, so bread must be bad for you.",
     "The claim rests only on what the people around the speaker believe and do."),
    # ae
    ("ae", "af", "Picture the sad eyes of a puppy left alone in a cold shelter.  You "
     "simply have to vote for the new park budget.",
     "Pity for the puppy is stirred up, but no reason is given that connects it to the budget."),
    ("ae", "ac", "Real men drive trucks like ours.  Feel the power, feel the pride - buy "
     "one today!",
     "The advert works on pride and excitement instead of saying why the truck is good."),
    ("ae", "ah", "The school mustn't close early.  Just think of the little children crying "
     "at the gate!",
     "Sympathy for crying children replaces any reason about the school's hours."),
    ("ae", "af", "Our country has been insulted!  Every true patriot's blood should boil.  "
     "We must go to war.",
     "Anger and patriotic feeling are raised in place of reasons for going to war."),
    # af
    ("af", "ae", "The manager told the staff, \"You'll agree the new rota is fair if you want "
     "to keep your jobs.\"",
     "The threat to their jobs stands in for any reason why the rota is fair."),
    ("af", "ah", "Dad said, \"Broccoli is delicious, and if you say otherwise you'll have no "
     "dessert for a week.\"",
     "A threatened punishment is offered in place of a reason about how broccoli tastes."),
    ("af", "ae", "The gang leader told the shopkeeper that paying them was a wise business "
     "choice, given how easily windows break.",
     "A veiled threat of smashed windows is the only support given for the claim."),
    ("af", "cq", "Accept that my theory is correct, or I'll make sure you fail this course, "
     "the professor told his student.",
     "The professor uses his power over the grade instead of evidence for the theory."),
    # ah
    ("ah", "ge", "Don't listen to Sara's plan for the bus routes.  She failed her driving "
     "test twice.",
     "Sara is attacked instead of her plan; her driving test says nothing about the routes."),
    ("ah", "sm", "The mayor wants to raise parking fees, but the mayor is a liar who "
     "cheated on his taxes, so the idea is rubbish.",
     "The mayor's character is attacked, while his reasons for the fees go unexamined."),
    ("ah", "op", "Of course the doctor says smoking is harmful - she's a boring person who "
     "never has any fun.",
     "The doctor is mocked as a person; her evidence about smoking is never addressed."),
    ("ah", "fs", "Don't believe Tom's report on the science fair.  He's only fourteen and "
     "has terrible handwriting.",
     "Tom's age and handwriting are attacked instead of what his report says."),
    # ai
    ("ai", "aa", "No one has ever shown that ghosts don't exist, so there must be ghosts in "
     "that old house.",
     "Lack of proof against ghosts is taken as proof for them."),
    ("ai", "ph", "Nobody has proved that this herbal tea works, so it must be useless.",
     "Lack of proof that it works is taken as proof that it doesn't."),
    ("ai", "ci", "The police found no evidence that Mr. Grant was at home that night.  So he "
     "was out committing the robbery.",
     "Missing evidence that he was at home is taken as proof that he was elsewhere."),
    ("ai", "bw", "Scientists can't prove that the new phone signal is safe, so it's clearly "
     "dangerous to our kids.",
     "A lack of proof of safety is turned into proof of danger."),
    # am
    ("am", "pw", "The sign says \"fine for parking here\", so it must be fine to park here.",
     "\"Fine\" means a penalty on the sign but \"all right\" in the conclusion."),
    ("am", "ci", "A feather is light.  What is light can't be dark.  So a feather can't be "
     "dark.",
     "\"Light\" first means not heavy, then means bright; the argument rides on the shift."),
    ("am", "fs", "Our team's new coach is a big fan of running.  So he'll be glad that the "
     "tap in the kitchen keeps running.",
     "\"Running\" means the sport in one place and flowing water in the other."),
    ("am", "bp", "Laws of nature can't be broken, and the law against speeding is a law, so "
     "no one can break the speed limit.",
     "\"Law\" means a regularity of nature first, then a rule made by people."),
    # bp
    ("bp", "sm", "The question is whether this factory pollutes the river.  But the factory "
     "gives money to local charities and sponsors the football team.",
     "The charity work is real but doesn't speak to the point at issue: the pollution."),
    ("bp", "ae", "The question is whether the new road will cut traffic.  Its backers point out "
     "that the contract to build it went to a local firm.",
     "Who builds the road has nothing to do with whether it will cut traffic."),
    ("bp", "pc", "The lawyer argued that the defendant didn't steal the car, since car "
     "theft is a terrible crime that ruins lives.",
     "How bad car theft is doesn't show whether this defendant did it."),
    ("bp", "ah", "Asked whether the new stadium is worth its cost, the councillor spoke for "
     "ten minutes about how much she loves sport.",
     "Her love of sport is beside the point: the question was about the cost."),
    # bw
    ("bw", "pc", "Either we ban all cars from the town centre or we accept that our "
     "children will breathe poisoned air.",
     "There are other choices, such as cleaner buses or limits at busy hours."),
    ("bw", "af", "You either support every part of this bill or you hate our country.",
     "One can love the country and still object to parts of the bill."),
    ("bw", "cq", "Either you become a doctor like your sister, or you'll waste your life, "
     "Grandma told Ben.",
     "Many careers other than medicine are worth having."),
    ("bw", "ph", "Our shop must either double its prices or close its doors by summer.",
     "It could also cut costs, find new customers, or raise prices a little."),
    # ci
    ("ci", "ai", "This newspaper always tells the truth, because it says so on its front "
     "page, and this newspaper always tells the truth.",
     "The paper's honesty is used to prove the paper's honesty."),
    ("ci", "aa", "Lying is wrong because it's immoral to say what isn't true.",
     "\"Immoral to say what isn't true\" just repeats the conclusion in other words."),
    ("ci", "am", "Mia is the best singer in the choir, since nobody in the choir sings "
     "better than she does.",
     "The premise is the conclusion said again; nothing independent supports it."),
    ("ci", "bp", "We can trust Dr. Lin's claims, because Dr. Lin is trustworthy, and we know "
     "she's trustworthy because she told us so.",
     "Her word is trusted to prove that her word can be trusted."),
    # cq
    ("cq", "bw", "Have you stopped copying your homework from your brother?",
     "Either answer admits that the student copied in the past."),
    ("cq", "ae", "The reporter asked the minister, \"Why did you waste so much public money "
     "on the bridge?\"",
     "The question assumes the money was wasted before that has been shown."),
    ("cq", "sm", "Are you still lying to your parents about where you go at night?",
     "The question takes for granted that you have been lying."),
    ("cq", "ah", "The salesman asked, \"Will you pay for the deluxe model in cash or by "
     "card?\"",
     "The question assumes you'll buy the deluxe model at all."),
    # fs
    ("fs", "pw", "She's a librarian, so she must be shy and quiet.",
     "Librarians differ; the job says nothing about this woman's character."),
    ("fs", "ac", "Don't hire Jake for the accounting job; he's an artist, and artists can't "
     "handle numbers.",
     "Jake is judged by a picture of artists in general, not by his own skills."),
    ("fs", "ge", "Old people can't learn to use computers, so my grandfather won't manage the "
     "new online bank.",
     "Many older people learn computers well; the grandfather himself isn't considered."),
    ("fs", "ah", "The new neighbours are from the city.  They'll be rude and noisy, like all "
     "city folk.",
     "It's assumed that everyone from the city is rude and noisy."),
    # ge
    ("ge", "ah", "The idea of the weekend came from labour unions, so it's just a trick "
     "to make people lazy.",
     "Where an idea came from doesn't show whether it's a good idea."),
    ("ge", "ah", "You only believe in saving energy because your parents taught you to, so "
     "your belief is worthless.",
     "A belief can be learnt from parents and still be well supported."),
    ("ge", "aa", "That recipe for bread was first written down by a monk, so it's a "
     "religious thing and has no place in a modern kitchen.",
     "The recipe's origin says nothing about how good the bread is now."),
    ("ge", "fs", "The theory that germs cause disease was once laughed at by doctors, and it "
     "began with a lucky guess, so it can't be trusted.",
     "How a theory began doesn't decide whether the evidence for it is good."),
    # op
    ("op", "ah", "The other party wants to build more bike lanes.  That's reason enough for "
     "us to be against them.",
     "A view is rejected only because the rival party holds it."),
    ("op", "ac", "Our rival school voted for a longer lunch break, so it must be a bad idea.",
     "The idea is rejected because of who holds it, not on its merits."),
    ("op", "ge", "My ex-husband thinks the house needs a new roof.  He's never been right "
     "about anything, so the roof is fine.",
     "The roof is judged fine only because an opponent says otherwise."),
    ("op", "bw", "The competitor's company supports the new safety rules, so we should "
     "fight them in every way we can.",
     "Support from a competitor is no reason to think the rules are bad."),
    # pc
    ("pc", "bw", "We should buy the sports car:  it's fast, it looks great, and our friends "
     "will be jealous.",
     "Only the good points are listed; cost, insurance and safety are left out."),
    ("pc", "bp", "Moving to the coast is a great idea - the weather is warm and the beaches "
     "are lovely.",
     "The passage weighs only the gains and says nothing of jobs, prices or family."),
    ("pc", "ae", "Skipping school tomorrow makes sense.  I can sleep late, play games, and "
     "avoid the maths test.",
     "Only the reasons for skipping are weighed; what is lost is ignored."),
    ("pc", "ph", "The town should cut down the old oak tree because it drops leaves, blocks "
     "some light, and costs money to trim.",
     "Only the costs of the tree are counted; its shade and beauty are never weighed."),
    # ph
    ("ph", "ai", "I wore my lucky socks and our team won, so the socks brought the win.",
     "The win came after the socks, but that alone doesn't show the socks caused it."),
    ("ph", "pc", "Crime dropped the year after the new mayor took office, so she must have "
     "cut crime.",
     "Crime fell after she came, but other causes were not ruled out."),
    ("ph", "pw", "Ever since we painted the kitchen yellow, the baby has slept badly.  The "
     "paint must be to blame.",
     "The bad nights followed the painting; the passage assumes that means the paint caused them."),
    ("ph", "ac", "Sam took the vitamin pills and his cold was gone a week later, so the pills "
     "cured it.",
     "Colds go away in about a week anyway; coming after the pills doesn't make the pills the cause."),
    # pw
    ("pw", "fs", "Each player on our team is excellent, so our team must be excellent.",
     "Excellent players can still make a poor team if they don't play well together."),
    ("pw", "am", "Every brick in this wall is light, so the wall is light too.",
     "What holds of each brick needn't hold of the whole wall."),
    ("pw", "fs", "Each ingredient in this cake tastes good on its own, so the cake is sure to "
     "taste good.",
     "Good ingredients can still make a bad cake when they don't go together."),
    ("pw", "ph", "Every scene in the film is short, so the film must be short.",
     "Many short scenes can add up to a long film."),
    # sm
    ("sm", "ah", "Jo says we should eat less meat.  So she wants to ban every farm and force "
     "everyone to live on lettuce.  How silly!",
     "Jo said \"less meat\", not a ban on farming; the twisted version is what gets attacked."),
    ("sm", "bp", "My brother says the dog needs a walk.  He thinks the dog should run a "
     "marathon every day!  That's cruel.",
     "A walk isn't a marathon; the argument attacks a view he doesn't hold."),
    ("sm", "ah", "The teachers want smaller classes, which means they just want to work "
     "less and get paid the same.",
     "Their reasons for smaller classes are replaced by a made-up motive, which is then attacked."),
    ("sm", "bw", "My opponent wants to review the army budget.  Clearly he wants to leave our "
     "country with no defence at all.",
     "Reviewing a budget is turned into abolishing the army, an easy view to knock down."),
]

TITLE = [
    " ",
    "µS¼e¼t¼ ¼R¼",
    " ",
    "µI¾n¾f¾o¾r¾m¾a¾l¾ F¾a¾l¾l¾a¾c¾i¾e¾s¾",
    " ",
    "µEach problem is a short passage that goes wrong in one of eighteen",
    "µways.  Find which one.",
    " ",
    "µThe eighteen fallacies are listed at the bottom of the page, each with",
    "µa two-letter code.  Click the one you choose (or type its code) and",
    "µhit Enter.",
    " ",
    "µINFO says what each fallacy is and how to tell it from the others.",
    "µGETANS shows the answer, REPEAT gives the last passage again.",
    " ",
    "µHit the spacebar or click the button below to begin.",
]


def grid_lines():
    lines = []
    for row in range(6):
        parts = []
        for block in range(3):
            code, name, _ = FALLACIES[block * 6 + row]
            name = GRID_NAMES.get(code, name)
            parts.append((" " if block == 0 else "  ") + "%s %s" % (code, name))
        # Each block starts on the window's fixed columns (the grid mark before it), where
        # the click test looks: blocks from columns 0, 29 and 55.
        line = parts[0].ljust(28) + "ª" + parts[1].ljust(25) + "ª" + parts[2]
        assert len(line) <= 71, line
        lines.append(line)
    return lines


def main():
    out = title_page(TITLE)
    out += [
        "c::Informal Fallacies",
        "c:?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "c:@abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
        "c:_",
        "k:oIRGD",
        "q:",
    ]
    out += numbered_problem_loop(len(PASSAGES), "Which fallacy does this passage commit?")
    for n, (key, wrong, text, why) in enumerate(PASSAGES):
        assert key in CODES and wrong in CODES and wrong != key, n
        assert "§" not in text
        out += problem_text(n, text, 5)
        out.append("c(w=%d):k%s" % (n, key))
        out.append("C(w=%d):f%d" % (n, CODES.index(key)))
        out.append("c(w=%d):o%s" % (n, wrong))
        out += two_lines(n, "e", "f", why)
    out.append("R:Mf." + ".".join(f[1] for f in FALLACIES))
    out.append("R:Gf." + ".".join(f[2] for f in FALLACIES))
    out.append("R:Hf." + ".".join(LEANS_ON[c] for c in CODES))
    out.append("d:16")
    for gl in grid_lines():
        out.append("t:" + gl)
    out += [
        "d:10",
        "T:Click the fallacy in the list below, or type its code:~",
        "*A C:^4",
        "k:Z$k",
        "k:Y$o",
        "a:x",
        "m:,",
        "jy:W",
        "m:$k",
        "jy:Y",
        "m:" + ",".join(CODES),
        "jy:B",
        "b:11,15",
        "d:11",
        "t:Type one of the two-letter codes in the list, such as  aa  or  sm.",
        "d:12",
        "T:Your code:~",
        "j:A",
        "*B C:j}-1",
        "R:Nj." + ".".join(f[1] for f in FALLACIES),
        "R:Dj." + ".".join(f[2] for f in FALLACIES),
        # the first miss: what the pick means beside what this passage leans on; the second:
        # what goes wrong here, unnamed; the third: the answer
        "C:tt+1",
        "b:11,15",
        "d:11",
        "g:No, it isn't $N.",
        "d:12",
        "k:CKN",
        "t:$K means $D.",
        "j(t>2):V",
        "t(t=1):What this passage leans on:  $H.",
        "t(t=2):Look for this:  $G.",
        "k(t=1):-2*$s",
        "d:15",
        "T:Try again:~",
        "j:A",
    ]
    out += judged_endings(11, 13, 15, "This passage is $M ($k).", "It's $M ($k).")
    info = []
    for code, name, desc in FALLACIES:
        assert len(name) + len(desc) + 8 <= 72, (name, desc)
        line = "%s  %s:  %s." % (code, name, desc)
        assert len(line) <= 78, line
        info.append(line)
    info += [" ", "Ask what the passage offers as its reason, and what is wrong with it."]
    out += info_section("The eighteen fallacies", info)
    write_set("R.qbs", out)


if __name__ == "__main__":
    main()
