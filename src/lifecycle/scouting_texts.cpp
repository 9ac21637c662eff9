/*
 * Turns a player's record into one scouting sentence, picked from a fixed table by career stage,
 * reported grade and wording. His ID is hashed with the current month and season, and that hash
 * drives both the wording and the scouting error, so neither is stored or drawn at random: the
 * same inputs in the same month give the same report. The true grade is shifted by the error,
 * which grows with difficulty and shrinks with better scouting, before the table is read. The
 * sentence is then copied to the caller's buffer, where its tags in braces are replaced.
 */
#include "lifecycle/scouting_texts.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "lifecycle/news_strings.h"

#include <cstring>

// clang-format off
constexpr const char* const SCOUTING_TEXTS[CAREER_STAGES][POTENTIAL_GRADES][TEXT_VARIANTS] = {
// ---------------------------------------------------------------- young
{
    { // grade 0
        "{PLAYER LAST NAME} is just wasting the {TEAM NAME} resources. He should be released.",
        "I can't find one thing {PLAYER FIRST NAME} does well enough to keep him around. Cut him loose.",
        "{PLAYER LAST NAME} may only be {AGE} but he plays like he's fifty.",
        "Youth is the only thing {PLAYER LAST NAME} has going for him, and it won't be enough.",
        "{PLAYER FIRST NAME} will never be a {POSITION} in this league. Send him home.",
        "I've watched {PLAYER LAST NAME} for weeks and I still can't tell you why he was signed.",
        "There's no upside here. {PLAYER LAST NAME} is slow, small and lost out there.",
        "Somebody in {TEAM CITY} fell in love with {PLAYER LAST NAME}'s workout numbers. It wasn't me.",
    },
    { // grade 1
        "{PLAYER LAST NAME} is a long, long way from being ready, and I doubt he ever gets there.",
        "{PLAYER FIRST NAME} tries hard, but effort alone doesn't make a {POSITION}.",
        "I wouldn't waste a roster spot on {PLAYER LAST NAME}. The tools just aren't there.",
        "At {AGE}, {PLAYER LAST NAME} should be showing flashes by now. I haven't seen one.",
        "{PLAYER FIRST NAME} looks the part getting off the bus. After that, not so much.",
        "{PLAYER LAST NAME} is a practice body at best. Don't expect him to develop.",
        "I keep hoping {PLAYER FIRST NAME} will surprise me. He keeps not surprising me.",
        "{PLAYER LAST NAME} won't hurt you in practice, but he'll hurt you on Sundays.",
    },
    { // grade 2
        "{PLAYER LAST NAME} has a little raw ability, but I wouldn't count on him ever starting.",
        "{PLAYER FIRST NAME} is a project, and not a very promising one.",
        "Maybe {PLAYER LAST NAME} sticks on the practice squad. Maybe.",
        "{PLAYER FIRST NAME} has one or two tools, but a {POSITION} needs the whole box.",
        "The coaches like {PLAYER LAST NAME}'s attitude. His game is another story.",
        "{PLAYER LAST NAME} is the kind of kid who hangs around camp for a month and then disappears.",
        "He's only {AGE}, so there's time, but I don't see much growth in {PLAYER LAST NAME}.",
        "{PLAYER FIRST NAME} could scrape out a career as a backup if everything breaks right.",
    },
    { // grade 3
        "{PLAYER LAST NAME} has some tools, but he'll need a lot of coaching to be more than a backup.",
        "{PLAYER FIRST NAME} is raw. Give him a couple of years and he might be a decent reserve.",
        "I'd call {PLAYER LAST NAME} a long shot, but long shots do come in now and then.",
        "{PLAYER LAST NAME} has decent feet, but the game still moves too fast for him.",
        "{PLAYER FIRST NAME} is a developmental {POSITION}. Don't hold your breath.",
        "There's a backup in {PLAYER LAST NAME} somewhere. Whether he finds it is up to him.",
        "{PLAYER LAST NAME} works hard in the film room. The talent is only average, though.",
        "If the {TEAM NAME} are patient, {PLAYER LAST NAME} could turn into a useful depth player.",
    },
    { // grade 4
        "{PLAYER LAST NAME} should develop into a solid backup, and maybe a spot starter.",
        "{PLAYER FIRST NAME} has the size and the work ethic. It's the consistency he lacks.",
        "I like {PLAYER LAST NAME}'s motor. He's not there yet, but he's getting closer.",
        "{PLAYER FIRST NAME} is a bit of a sleeper. He could surprise some people.",
        "{PLAYER LAST NAME} will be a dependable reserve {POSITION} for a long time.",
        "Nothing flashy about {PLAYER FIRST NAME}, but he learns fast and rarely makes the same mistake twice.",
        "{PLAYER LAST NAME} is {AGE} and still filling out. Another year in the weight room will help.",
        "{PLAYER FIRST NAME} is the type of kid coaches love to have on the roster.",
    },
    { // grade 5
        "{PLAYER LAST NAME} has a chance to be a starting {POSITION} in this league.",
        "{PLAYER FIRST NAME} is coming along nicely. He could be starting within two years.",
        "{PLAYER LAST NAME} has good instincts for a kid his age. He just needs snaps.",
        "I see a solid, everyday starter in {PLAYER LAST NAME} if he stays healthy.",
        "{PLAYER FIRST NAME} is a little rough around the edges, but the ability is real.",
        "Don't be fooled by the numbers. {PLAYER LAST NAME} is a better player than he's shown so far.",
        "{PLAYER LAST NAME} is ahead of where I thought he'd be at {AGE}.",
        "The {TEAM NAME} have a good young {POSITION} in {PLAYER LAST NAME}. Be patient with him.",
    },
    { // grade 6
        "{PLAYER FIRST NAME} has had slumps but he's got a strong future.",
        "{PLAYER LAST NAME} is going to be a quality starter for years to come.",
        "I really like {PLAYER FIRST NAME}. Smart, tough, and getting better every week.",
        "{PLAYER LAST NAME} has the tools to be an above-average {POSITION} very soon.",
        "Give {PLAYER FIRST NAME} a full season of snaps and you won't want to take him off the field.",
        "{PLAYER LAST NAME} plays faster than his timed speed. That's a good sign in a young player.",
        "At {AGE}, {PLAYER LAST NAME} already understands the game better than most veterans.",
        "{PLAYER FIRST NAME} has a bright future. I wouldn't move him for anything less than a first-rounder.",
    },
    { // grade 7
        "{PLAYER LAST NAME} has Pro Bowl written all over him. He just needs a little more time.",
        "{PLAYER FIRST NAME} is the real deal. Build around him.",
        "{PLAYER LAST NAME} has a rare combination of size, speed and smarts for a {POSITION}.",
        "I'd be surprised if {PLAYER LAST NAME} isn't a star by the time he's twenty-six.",
        "Other teams are already asking about {PLAYER FIRST NAME}. Don't give him away.",
        "{PLAYER LAST NAME} makes the hard plays look easy. You can't teach that.",
        "Every time I watch {PLAYER FIRST NAME} he does something new. His ceiling is very high.",
        "The fans in {TEAM CITY} are going to love {PLAYER LAST NAME}. He's a special young player.",
    },
    { // grade 8
        "Mark my words: in a couple of years {PLAYER LAST NAME} will be one of the best at his position.",
        "{PLAYER FIRST NAME} has all the tools. He could be a perennial Pro Bowler.",
        "I haven't seen a young {POSITION} this polished in a long time.",
        "{PLAYER LAST NAME} has the talent to carry a team. Lock him up long-term.",
        "{PLAYER FIRST NAME} is {AGE} and already one of the toughest players on the field to handle.",
        "Franchise players don't come along often. {PLAYER LAST NAME} might be one.",
        "{PLAYER LAST NAME} will be the best player on the {TEAM NAME} before long.",
        "The sky's the limit for {PLAYER FIRST NAME}. Just keep him healthy.",
    },
    { // grade 9
        "This kid is a future Hall Of Famer. I'd bet my career on it.",
        "{PLAYER LAST NAME} is a once-in-a-generation talent. Don't let him out of your sight.",
        "I've never been so excited about a young player. {PLAYER FIRST NAME} can do it all.",
        "{PLAYER FIRST NAME} is the best {POSITION} prospect I've seen in ten years.",
        "{PLAYER LAST NAME} is only {AGE} and he's already the best player in the building.",
        "When they write the history of the {TEAM LEAGUE}, {PLAYER LAST NAME} will get a chapter.",
        "{PLAYER FIRST NAME} has everything: size, speed, brains and heart. He'll be a legend.",
        "Some kids have potential. {PLAYER LAST NAME} has greatness stamped all over him.",
    },
},
// ---------------------------------------------------------------- prime
{
    { // grade 0
        "Now that {PLAYER FIRST NAME} has reached his peak, all he can really do is detract from a team at this level.",
        "{PLAYER LAST NAME} is what he is, and what he is isn't good enough. Release him.",
        "Every snap {PLAYER LAST NAME} plays is a snap the {TEAM NAME} are giving away.",
        "I can't think of a single reason to keep {PLAYER FIRST NAME} on the roster.",
        "{PLAYER LAST NAME} is a liability at {POSITION}, and he won't get any better.",
        "{PLAYER FIRST NAME} has been given his chances. It's time to move on.",
        "Opponents game-plan to go after {PLAYER LAST NAME}. That tells you everything.",
        "{PLAYER LAST NAME} would struggle to make a college roster, never mind this one.",
    },
    { // grade 1
        "{PLAYER LAST NAME} is a marginal player at best. You can do better off the street.",
        "{PLAYER FIRST NAME} knows the playbook, but he doesn't have the ability to use it.",
        "I'd look for an upgrade over {PLAYER LAST NAME} as soon as possible.",
        "{PLAYER LAST NAME} hangs on because he's cheap, not because he's good.",
        "{PLAYER FIRST NAME} is a nice guy in the locker room. On the field he's a problem.",
        "{PLAYER LAST NAME} is {AGE} and this is as good as he'll ever be. That's not saying much.",
        "There's a reason {PLAYER LAST NAME} has bounced around. He just can't play.",
        "{PLAYER FIRST NAME} is a camp body. Don't count on him when it matters.",
    },
    { // grade 2
        "{PLAYER LAST NAME} is a fringe player. He can fill a roster spot and not much more.",
        "{PLAYER FIRST NAME} is a bottom-of-the-depth-chart {POSITION}. Keep looking.",
        "{PLAYER LAST NAME} gives you a body in practice, and that's about it.",
        "If {PLAYER LAST NAME} is playing on Sunday, something has gone badly wrong.",
        "{PLAYER FIRST NAME} can hang on for a season or two as an emergency backup.",
        "{PLAYER LAST NAME} is strictly a stopgap. Don't let him near the starting lineup.",
        "{PLAYER FIRST NAME} has the heart, but his feet won't cooperate at this level.",
        "The {TEAM NAME} could find another {PLAYER LAST NAME} on any waiver wire in the league.",
    },
    { // grade 3
        "{PLAYER LAST NAME} is a backup, and a below-average one at that.",
        "{PLAYER FIRST NAME} knows his assignments, but he's a step slow for this league.",
        "{PLAYER LAST NAME} can give you a few plays a game. Don't ask for more.",
        "I'd keep {PLAYER LAST NAME} around for depth, but I wouldn't pay him much.",
        "{PLAYER FIRST NAME} is steady enough as a reserve {POSITION}, but he'll never start for a winner.",
        "{PLAYER LAST NAME} does the little things right. Unfortunately the big things matter more.",
        "{PLAYER FIRST NAME} is a journeyman. Every team has a couple of guys like him.",
        "{PLAYER LAST NAME} has settled in as a backup. I don't see him climbing any higher.",
    },
    { // grade 4
        "{PLAYER LAST NAME} is a solid backup who can start in a pinch.",
        "{PLAYER FIRST NAME} won't win you many games, but he won't lose many either.",
        "{PLAYER LAST NAME} is a reliable reserve {POSITION}. Every contender needs one.",
        "{PLAYER FIRST NAME} is a good teammate and a dependable fill-in.",
        "{PLAYER LAST NAME} is smart and tough, just not quite talented enough to start full-time.",
        "When a starter goes down, {PLAYER LAST NAME} steps in and nobody panics.",
        "{PLAYER FIRST NAME} has carved out a nice career as a role player.",
        "{PLAYER LAST NAME} is worth keeping at the right price. Just don't overpay.",
    },
    { // grade 5
        "{PLAYER LAST NAME} is an average starter. You could do worse, and you could do better.",
        "{PLAYER FIRST NAME} is a serviceable {POSITION} who shows up every week.",
        "{PLAYER LAST NAME} is a middle-of-the-pack starter. Steady, but not special.",
        "You know what you're getting with {PLAYER FIRST NAME}: sixteen games of honest work.",
        "{PLAYER LAST NAME} is a competent starter, but I'd keep an eye out for an upgrade.",
        "{PLAYER FIRST NAME} has a good feel for the game. He just lacks that extra gear.",
        "{PLAYER LAST NAME} would start for most teams in the {TEAM LEAGUE}, and sit on the good ones.",
        "There's nothing wrong with {PLAYER LAST NAME}'s game. There's just nothing great about it.",
    },
    { // grade 6
        "{PLAYER LAST NAME} is a quality starter in his prime. Keep him.",
        "{PLAYER FIRST NAME} is a solid pro. You never have to worry about him.",
        "{PLAYER LAST NAME} is one of the most underrated players in the {TEAM LEAGUE}.",
        "{PLAYER FIRST NAME} doesn't get much attention, but the coaches know how valuable he is.",
        "{PLAYER LAST NAME} is a good, dependable starter at {POSITION}.",
        "{PLAYER FIRST NAME} plays with a lot of savvy. He's rarely out of position.",
        "{PLAYER LAST NAME} is at the top of his game right now. Enjoy it.",
        "The {TEAM NAME} would miss {PLAYER LAST NAME} more than most people realize.",
    },
    { // grade 7
        "{PLAYER LAST NAME} is one of the better players at his position. A real difference-maker.",
        "{PLAYER FIRST NAME} is a Pro Bowl-caliber {POSITION} in the prime of his career.",
        "Opposing coaches have to account for {PLAYER LAST NAME} on every play.",
        "{PLAYER LAST NAME} is as consistent as they come, and he's very, very good.",
        "{PLAYER FIRST NAME} is a big-game player. When it matters, he delivers.",
        "{PLAYER LAST NAME} makes everyone around him better. That's worth a lot.",
        "{PLAYER LAST NAME} is a cornerstone player. Pay him what he wants.",
        "{PLAYER FIRST NAME} is one of the main reasons people in {TEAM CITY} buy tickets.",
    },
    { // grade 8
        "{PLAYER LAST NAME} is a star. He should be in the Pro Bowl every year.",
        "{PLAYER FIRST NAME} is among the elite players in the {TEAM LEAGUE}.",
        "{PLAYER LAST NAME} is a nightmare to game-plan against. Opponents hate seeing him.",
        "At {AGE}, {PLAYER LAST NAME} is right in the heart of a great career.",
        "{PLAYER FIRST NAME} is the kind of {POSITION} you win championships with.",
        "{PLAYER LAST NAME} could start for any team in the league, and star for most of them.",
        "I've run out of superlatives for {PLAYER FIRST NAME}. He's simply outstanding.",
        "The {TEAM NAME} don't win nearly as many games without {PLAYER LAST NAME}.",
    },
    { // grade 9
        "{PLAYER LAST NAME} is the best {POSITION} in football, and it isn't close.",
        "{PLAYER FIRST NAME} is playing at a Hall Of Fame level. Appreciate it while it lasts.",
        "{PLAYER LAST NAME} is a franchise player. You build a team around a guy like this.",
        "There's {PLAYER LAST NAME}, and then there's everybody else.",
        "{PLAYER NAME} is the best player I've scouted in twenty years on the road.",
        "{PLAYER FIRST NAME} takes over games by himself. I've never seen anything like it.",
        "Whatever it costs to keep {PLAYER LAST NAME} in {TEAM CITY}, pay it.",
        "{PLAYER FIRST NAME} just might be the best player in the game today.",
    },
},
// ---------------------------------------------------------------- old
{
    { // grade 0
        "{PLAYER LAST NAME} is over the hill. All he can do now is hurt the {TEAM NAME}.",
        "{PLAYER FIRST NAME} should have retired two years ago. It's time.",
        "{PLAYER LAST NAME} is {AGE} and playing like it. Thank him and let him go.",
        "Whatever {PLAYER LAST NAME} once had is long gone. Release him.",
        "{PLAYER FIRST NAME} can't keep up anymore. It's painful to watch.",
        "The legs are gone, the quickness is gone, and {PLAYER LAST NAME} should be gone too.",
        "{PLAYER LAST NAME} has nothing left. Save the roster spot for a kid.",
        "{PLAYER FIRST NAME} would be doing everyone a favor by hanging up his cleats.",
    },
    { // grade 1
        "{PLAYER LAST NAME} is running on fumes. I wouldn't count on him for anything.",
        "{PLAYER FIRST NAME} was never great, and at {AGE} he's not even adequate.",
        "{PLAYER LAST NAME} still knows the game, but his body has quit on him.",
        "I'd be shocked if {PLAYER LAST NAME} makes it through training camp.",
        "{PLAYER FIRST NAME} is a warm body with a lot of miles on it.",
        "{PLAYER LAST NAME} is one bad hit from retirement, and he isn't good enough to risk it.",
        "Age has caught up with {PLAYER FIRST NAME}, and it wasn't a long chase.",
        "{PLAYER LAST NAME} is finished as a {POSITION} in this league.",
    },
    { // grade 2
        "{PLAYER LAST NAME} is hanging on by a thread. He's an emergency backup at best.",
        "{PLAYER FIRST NAME} can still teach the young guys a thing or two. Playing is another matter.",
        "{PLAYER LAST NAME} is slowing down fast. Don't give him more than a one-year deal.",
        "At {AGE}, {PLAYER LAST NAME} is more coach than player.",
        "{PLAYER FIRST NAME} gets by on guile, but there's less of that every week.",
        "{PLAYER LAST NAME} might give you a few snaps, but he's living on his reputation.",
        "The {TEAM NAME} can keep {PLAYER LAST NAME} for the locker room, not for the field.",
        "{PLAYER FIRST NAME} isn't fooling anyone anymore. The decline is obvious.",
    },
    { // grade 3
        "{PLAYER LAST NAME} is a veteran backup who's nearing the end of the line.",
        "{PLAYER FIRST NAME} still has a little left, but not much and not for long.",
        "{PLAYER LAST NAME} has lost a step, but he still knows where to be.",
        "I'd keep {PLAYER LAST NAME} as a mentor and spot player, nothing more.",
        "{PLAYER FIRST NAME} is a savvy old pro, but the tank is nearly empty.",
        "{PLAYER LAST NAME} can fill in for a game or two. Beyond that, I'd worry.",
        "At {AGE}, {PLAYER FIRST NAME} is in the twilight of an unremarkable career.",
        "{PLAYER LAST NAME} is a short-term answer, and not a very good one.",
    },
    { // grade 4
        "{PLAYER LAST NAME} is a useful veteran backup. He's seen it all.",
        "{PLAYER FIRST NAME} isn't what he used to be, but he's still a capable reserve.",
        "{PLAYER LAST NAME} makes up for lost speed with experience. Good to have around.",
        "{PLAYER FIRST NAME} is a steady hand off the bench for another season or so.",
        "I'd want {PLAYER LAST NAME} in the locker room of any young team.",
        "{PLAYER LAST NAME} can still play a little. Keep him on a short contract.",
        "{PLAYER FIRST NAME} won't make mistakes. He just can't make the big play anymore.",
        "The {TEAM NAME} could do worse than {PLAYER LAST NAME} as their veteran insurance.",
    },
    { // grade 5
        "{PLAYER LAST NAME} is still a serviceable starter, but the clock is ticking.",
        "{PLAYER FIRST NAME} has held up well for {AGE}. He can start another year.",
        "{PLAYER LAST NAME} gets the job done, though it takes a little more out of him every week.",
        "{PLAYER FIRST NAME} is a crafty veteran who still starts for a reason.",
        "{PLAYER LAST NAME} can hold down the job until you find his replacement.",
        "Experience counts for a lot, and {PLAYER LAST NAME} has plenty of it.",
        "{PLAYER FIRST NAME} is an average starter now. A few years ago he was better.",
        "{PLAYER LAST NAME} is a good bridge to the next young {POSITION}.",
    },
    { // grade 6
        "{PLAYER LAST NAME} still has plenty left in the tank. He's a quality starter.",
        "{PLAYER FIRST NAME} has aged gracefully. I'd keep him in the lineup.",
        "Don't let the birth certificate fool you. {PLAYER LAST NAME} can still play.",
        "{PLAYER LAST NAME} is a wily veteran who's still better than most starters.",
        "{PLAYER FIRST NAME} has a couple of good years left, maybe more.",
        "{PLAYER LAST NAME} is a steadying presence, and he still produces.",
        "At {AGE}, {PLAYER LAST NAME} is the smartest {POSITION} on the field every week.",
        "The {TEAM NAME} are lucky to have a veteran like {PLAYER LAST NAME}.",
    },
    { // grade 7
        "{PLAYER LAST NAME} is still one of the better players at his position. Remarkable at his age.",
        "{PLAYER FIRST NAME} just keeps going. Time hasn't slowed him down much.",
        "{PLAYER LAST NAME} is {AGE} going on twenty-eight. Amazing.",
        "{PLAYER LAST NAME} could still make the Pro Bowl. The young guys look up to him.",
        "{PLAYER FIRST NAME} has lost a little, but he had a lot to lose.",
        "Veterans like {PLAYER LAST NAME} win playoff games. Keep him around.",
        "{PLAYER LAST NAME} is still a very good {POSITION}, and he knows every trick in the book.",
        "{PLAYER FIRST NAME} is the heart and soul of the {TEAM NAME}.",
    },
    { // grade 8
        "{PLAYER LAST NAME} is a star even at {AGE}. He's defying the odds.",
        "{PLAYER FIRST NAME} is still a Pro Bowl player. I don't know how he does it.",
        "{PLAYER LAST NAME} has Hall Of Fame numbers and he's still adding to them.",
        "Nobody in the {TEAM LEAGUE} prepares like {PLAYER LAST NAME}. It shows on Sundays.",
        "{PLAYER FIRST NAME} is ageless. He's still one of the best in football.",
        "{PLAYER LAST NAME} is a legend who's still playing like one.",
        "Father Time is undefeated, but {PLAYER LAST NAME} is giving him a fight.",
        "{PLAYER FIRST NAME} will walk into the Hall Of Fame, but not just yet.",
    },
    { // grade 9
        "{PLAYER LAST NAME} is one of the all-time greats, and he's still going strong.",
        "{PLAYER FIRST NAME} is the best {POSITION} of his generation. Maybe of any generation.",
        "{PLAYER LAST NAME} is a first-ballot Hall Of Famer who's still at the top of his game.",
        "Every young {POSITION} in the league should study film of {PLAYER LAST NAME}.",
        "{PLAYER NAME} is a living legend. We'll never see another like him.",
        "{PLAYER FIRST NAME} keeps rewriting the record books. He's simply the best.",
        "{PLAYER LAST NAME} at {AGE} is still better than anybody else in his prime.",
        "{PLAYER LAST NAME} is a superstar. He's at just the right age to combine incredible talent with years of experience.",
    },
},
};
// clang-format on

int Career_Stage(int32_t age, int32_t peakAge, int32_t declineAge) {
    // Both tests must pass, so a player who peaks early leaves the young stage before 26: with a
    // peak age of 23 he is young at 23 and in his prime at 24. With a peak age of 28 he is young
    // at 25 and in his prime at 26, although his peak is still ahead.
    if (age <= peakAge && age <= 25) return STAGE_YOUNG;
    // Either test is enough, so a player counts as old only when he has reached both his decline
    // age and 35. With a decline age of 31 he stays in his prime through 34 and is old at 35; with
    // a decline age of 37 he stays in his prime through 36.
    if (age < declineAge || age < 35) return STAGE_PRIME;
    return STAGE_OLD;
}

// Mixes a number with the current month and season index. The same inputs give the same value, and
// a new month or season gives another sum, which is how reports change over time without any
// stored state. For x = 1234 in month 3 of season index 2, a is 123 and b is 4, so the sum is
// 1860867 + 640 + 9 + 4 = 1861520.
uint32_t Text_Hash(int32_t x) {
    // The sum wraps in 32 bits; its magnitude is taken as an unsigned number so
    // that even the most negative sum gives a proper remainder.
    uint32_t a = static_cast<uint32_t>(x / 10);
    // Division and remainder truncate towards zero, so a negative x gives parts that are zero or
    // negative. As unsigned numbers they wrap, and the cubes below still have the low 32 bits that
    // exact arithmetic would give.
    uint32_t b = static_cast<uint32_t>(x % 10);
    uint32_t m = static_cast<uint32_t>(Get_Month());
    uint32_t s = static_cast<uint32_t>(Get_Season_Index());
    // The cube leaves the signed range early: at x = 12910, a is 1291 and its cube is 2151685171,
    // above the int32_t limit of 2147483647. Signed overflow would be undefined behaviour, while
    // the unsigned sum simply wraps, so all four operands have to stay unsigned.
    uint32_t h = a * a * a + 10u * (b * b * b) + m * m + s * s;
    // A sum of 4294967286, for example, reads as -10 when signed and is returned as 10.
    return static_cast<int32_t>(h) < 0 ? 0u - h : h;
}

// The result runs from 1 to n, not from 0, so a caller that needs an array index subtracts 1. With
// the hash 1861520 and n = 8 the remainder is 0 and the pick is 1.
int Hash_Pick(int32_t x, int n) {
    // An n of 0 or less becomes a range of 1, which prevents a division by zero and makes the pick
    // 1.
    uint32_t range = static_cast<uint32_t>(Max(n, 1));
    // The remainder has to be taken before the conversion to int. A hash of 2147483648 converted
    // first would be negative, and with n = 10 the pick would be -7 instead of 9.
    return static_cast<int>(Text_Hash(x) % range) + 1;
}

// Works out a signed error from -14 to 14 instead of drawing one. Difficulty and the user's
// scouting quality set how large it can get, the player's hash divides that by 1 to 100, and the
// parity of the quotient decides the sign. Under the same scouting some players are therefore read
// almost exactly while others are far off, and asking repeatedly within a month does not average
// the error away.
int Get_Scouting_Error(int32_t nPlayerID) {
    // With this setting on, Reported_Grade receives no error and passes a grade from 0 to 9
    // through unchanged.
    if (Get_Setting(SETTING_COMMISSIONER)) return 0;
    int teams = Count_Teams();
    // Spreads the ranks over nearly 1000 points: with 32 teams a step is 1000 / 31 = 32, and 31
    // steps cover 992. Max keeps a league of one team, or of none, from dividing by zero.
    int32_t step = 1000 / Max(1, teams - 1);
    int user = Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
    // This value stands when the active team number is not a valid team. The error then depends on
    // difficulty and the player alone; at difficulty 2 the offset starts from (200 + 1500 - 1000)
    // / 4 = 175.
    int32_t quality = 1000;
    // The range is tested first, so Valid_Team and the financial look-ups are reached only with a
    // number below the team count.
    if (user >= 0 && user < teams && Valid_Team(user)) {
        // Each place further down the ranking costs one step. In a league of 32 teams, rank 5
        // gives 1500 - 5 times 32 = 1340.
        quality = 1500 - step * Rank_Team_Financial_Stat(user, FS_SCOUTING_QUALITY);
        int32_t own = Get_Team_Financial_Stat(user, FS_SCOUTING_QUALITY);
        // A rank only compares teams with each other, so a good rank could hide poor scouting in a
        // league where the others are worse. A value of its own below 500 therefore replaces the
        // ranked one: rank 5 with an own value of 300 counts as 300, not 1340.
        if (own < 500) quality = own;
    }
    // Each difficulty level adds 25 to the offset, and so does each 100 points by which quality
    // falls short of 1500. Difficulty 2 with quality 1340 gives 360 / 4 = 90; the same difficulty
    // with quality 300 gives 1400 / 4 = 350.
    int64_t offset = (100 * static_cast<int64_t>(Get_Difficulty()) + 1500 - quality) / 4;
    // Quality above 1500 plus 100 per difficulty level would make the offset negative. It counts
    // as no error at all, and the sign rule below relies on an offset of 0 or more.
    offset = offset < 0 ? 0 : offset;
    // The divisor lies between 1 and 100; the added 1 rules out a division by zero. With the hash
    // 1861520 it is 20 + 1 = 21, so an offset of 90 becomes 4 and one of 350 becomes 16.
    offset /= static_cast<int64_t>(Text_Hash(nPlayerID) % 100) + 1;
    // Odd values turn negative and even ones positive, at about half their size: 0, 1, 2, 3, 4
    // become 0, -1, 1, -2, 2. The sign thus needs no second hash. The 4 and 16 from the example
    // give errors of 2 and 8, while a 5 would give -3.
    int64_t error = offset % 2 != 0 ? -(offset + 1) / 2 : offset / 2;
    // The limit matters for small divisors: an offset of 90 divided by 1 gives 45, which is cut to
    // 14. Both comparisons are made on the 64-bit value, so the conversion to int cannot lose
    // anything.
    return static_cast<int>(error < -14 ? -14 : error > 14 ? 14 : error);
}

// Moves the grade by a quarter of the error and mirrors the result at both ends of the scale
// instead of cutting it off. With plain cutting, each overrated top player would still be reported
// at the top grade; mirrored, the error shows as a lower one.
int Reported_Grade(int grade, int error) {
    // The division drops the fraction towards zero, so errors from -3 to 3 leave the grade as it
    // is, 7 and -7 move it by one grade up or down, and the extreme of 14 moves it by three.
    int e = grade + error / 4;
    // Mirrors at the top grade of 9: grade 9 with a shift of 3 makes 12 and is reported as 18 - 12
    // = 6. Grade 8 with a shift of 2 makes 10 and comes back to 8, so a shifted grade can also end
    // up correct.
    if (e >= POTENTIAL_GRADES) e = 2 * (POTENTIAL_GRADES - 1) - e;
    // Mirrors at 0: grade 1 with a shift of -3 makes -2 and is reported as 2. This comes after the
    // upper mirror so that a value which that step pushed below 0 is folded back too.
    if (e < 0) e = -e;
    // For grades 0 to 9 and errors within 14 the mirrors already end inside the scale, the
    // extremes being 12 to 6 and -3 to 3. The clamp covers wider input: a sum of 30 turns into
    // -12, then 12, and is cut to 9. The caller uses the result as a table index without another
    // check.
    return Clamp(0, POTENTIAL_GRADES - 1, e);
}

// Leaves either a finished sentence or an empty string in the buffer. Callers must handle the
// empty string, which results from an empty slot and also from some sentences about players who
// are on no league team. The first two bytes at pSlot are the team and the player's slot, and the
// same pointer is passed on for replacing the tags.
void Choose_Scouting_Text(const int8_t* pSlot, char* text, std::size_t capacity) {
    // With a capacity of 0 there is no room even for the terminator, so the buffer must not be
    // touched.
    if (capacity == 0) return;
    // Ending the string first means that each return below leaves a valid empty text rather than
    // whatever the buffer held before.
    text[0] = '\0';
    // The bytes are signed, so team and slot numbers above 127 cannot be passed in this form.
    int nTeam = pSlot[0];
    int nPlayer = pSlot[1];
    // This has to come before the record is read, since the ID, ages and grade are meaningful only
    // for an occupied slot.
    if (!Player_Exists(nTeam, nPlayer)) return;
    int32_t id = Get_Vital_Stat(nTeam, nPlayer, VS_ID);
    int stage =
        Career_Stage(Get_Vital_Stat(nTeam, nPlayer, VS_AGE), Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE),
                     Get_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE));
    // Hash_Pick counts from 1 and the table from 0. The ID is hashed rather than the slot, so a
    // player keeps his variant for the month even when he moves to another slot or team.
    int variant = Hash_Pick(id, TEXT_VARIANTS) - 1;
    // The error reflects the scouting of the user's team, whichever team the player belongs to.
    // Continuing the example, an error of 8 moves a true grade of 5 by 8 / 4 = 2, and the sentence
    // comes from grade 7.
    int grade = Reported_Grade(Get_Potential_Grade(nTeam, nPlayer), Get_Scouting_Error(id));
    // The blocks of the table must stay in the order of the stage numbers. If TEXT_VARIANTS or
    // POTENTIAL_GRADES grows without new sentences, the added entries are null pointers, and the
    // search below would read through one.
    const char* sentence = SCOUTING_TEXTS[stage][grade][variant];
    // Searching for the opening of the tag catches the team's name, city and league at once, while
    // player tags do not match. No other variant is tried, so a free agent can have a report one
    // month and an empty one the next.
    if (nTeam >= FREE_AGENTS && std::strstr(sentence, "{TEAM")) return;
    // The table is constant, so the tags are replaced in this copy and not in the sentence itself.
    Copy_Fixed_String(text, capacity, sentence);
    // Works in place on the copied sentence, so it has to come last. A name can be longer than its
    // tag and make the text grow, which is why the capacity of the whole buffer is passed along.
    Substitute_News_Strings(pSlot, text, capacity);
}
