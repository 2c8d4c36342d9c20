// The two web pages shipped with the game: the getting-started page opened
// after the first game session, and the maker's home page. Both are single
// self-contained files (no scripts, no outside addresses) so they open from
// the data folder without a network.
#include <string>

#include "assetgen/AssetModule.h"

namespace assetgen {

namespace {

// Page puts this block in the head of both pages, so a change here restyles both. Nothing is
// fetched: the fonts are only named, with sans-serif as the last resort, so the look depends on
// what is installed. The raw string ends at the first closing bracket followed directly by a
// double quote, so neither the styles nor the page texts below may contain that pair.
const char* const kStyle = R"(<style>
body { margin: 0; background: #0f3d24; color: #f6eed8; font-family: Carlito, Calibri, "Segoe UI", sans-serif; }
main { max-width: 46em; margin: 2em auto; padding: 1.5em 2.5em; background: #17603a;
       border: 3px solid #c8963c; border-radius: 14px; box-shadow: 0 6px 24px rgba(0,0,0,.45); }
h1 { color: #f2c85a; font-size: 2.4em; margin: .2em 0 .4em; text-shadow: 0 2px 0 #4a2a08; }
h2 { color: #f2c85a; border-bottom: 1px solid #c8963c; padding-bottom: .2em; margin-top: 1.4em; }
a { color: #ffe7a0; }
table { border-collapse: collapse; width: 100%; margin: .5em 0; }
td, th { border-bottom: 1px solid rgba(246,238,216,.25); padding: .3em .5em; text-align: left; }
th { color: #f2c85a; }
.note { background: rgba(0,0,0,.2); border-left: 4px solid #c8963c; padding: .6em 1em; }
footer { text-align: center; font-size: .9em; opacity: .8; margin: 1em 0 2em; }
</style>
)";

// Wraps a body fragment in the frame both pages share. Title and body go in unescaped, so they
// must be ready HTML: an ampersand in a title has to be written as an entity. The body lands
// inside the main element, so it brings its own h1 but must not close main.
std::string Page(const std::string& title, const std::string& body) {
    // Joining the first literal to title yields a std::string, which lets the chain go on to add
    // the plain pointer kStyle; two pointers side by side would not compile. Because of the
    // charset tag, a character beyond ASCII must reach the page as UTF-8.
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
           "</title>\n" + kStyle + "</head>\n<body>\n<main>\n" + body +
           "</main>\n<footer>Zellomar Gold &middot; Quorvanel Games</footer>\n</body>\n</html>\n";
}

// The points and limits here repeat those in the score-card descriptions of gametext.txt, for
// example 35 points from 63 and 100 points from 84. Nothing ties the two together, so a changed
// rule has to be edited in both.
const char* const kGettingStarted = R"(<h1>Getting started with Zellomar Gold</h1>
<p>Thank you for playing! Here is everything you need for your first evening at the table.</p>

<h2>Your turn</h2>
<p>On each turn you may throw the dice up to three times. Press <b>Throw</b> (or the <b>T</b> key)
to roll. Click a die to put it aside in the hold row, and click it again to bring it back
into play: held dice are not thrown. After any throw you can write your points into one
open row of your column on the score card; after the third throw you must.</p>
<p>Move the pointer over the score card to see what your dice would score in each row
(the blue number) and what each row asks for. Every row is filled exactly once, so think
about where a poor throw does the least harm.</p>

<h2>The classic game (five dice)</h2>
<table>
<tr><th>Row</th><th>Scores</th></tr>
<tr><td>Ones to Sixes</td><td>the total of the dice showing that number</td></tr>
<tr><td>Bonus</td><td>35 points when Ones to Sixes add up to 63 or more</td></tr>
<tr><td>Three / Four of a Kind</td><td>the total of all dice, when three or four show the same</td></tr>
<tr><td>Full House</td><td>25 points for three of one number and two of another</td></tr>
<tr><td>Small / Large Straight</td><td>30 points for four in a row, 40 for five in a row</td></tr>
<tr><td>Chance</td><td>the total of all dice</td></tr>
<tr><td>Yatzy</td><td>50 points for five of a kind; each further Yatzy adds 100</td></tr>
</table>

<h2>Brenno (six dice)</h2>
<p>Brenno is played with six dice and twenty rows: pairs, two and three pairs, up to five
of a kind, three straights, Cabin, House, Tower, Chance and the Brenno Yatzy of six alike
for 100 points. The upper bonus is 100 points for 84 or more. Throws you do not use are
saved and can be taken on a later turn.</p>

<h2>Playing with others</h2>
<p>Up to four can sit at the table: friends taking turns at this computer, or computer
opponents in two strengths. Choose them after picking the game. Your game is saved each
time the turn comes back to you, so you can stop and carry on later.</p>

<p class="note">Keys: <b>P</b> pauses. <b>Escape</b> takes you a step back: it closes a question,
a menu or a panel, and on the other screens it leads back to the one before. At the table it
asks whether you want to leave the game; at the title it ends the game at once, without asking.
<b>Alt+Enter</b> switches between window and full screen.</p>
)";

// The link at the end is relative: it works only while both pages are written to the same folder
// and the guide keeps the file name used in WritePages.
const char* const kHome = R"(<h1>Zellomar Gold</h1>
<p>A warm, unhurried dice game from <b>Quorvanel Games</b>: roll, hold, think, and fill
your score card on a green felt table.</p>

<h2>Two games in one box</h2>
<p><b>Yatzy</b> is the classic five-dice game with thirteen rows and a bonus for a strong
upper section. <b>Brenno</b> brings a sixth die, twenty rows and throws saved from one turn to
the next, for players who like to plan ahead.</p>

<h2>Around the table</h2>
<p>Play alone against your own high score, pass the mouse between friends, or invite up to
three computer opponents. Profiles keep every player's saved game; the high-score lists
remember the best ten of each game.</p>

<h2>About Quorvanel Games</h2>
<p>We make small, friendly games to be enjoyed at your own pace. Thank you for playing
Zellomar Gold.</p>
<p>New to the game? Read the <a href="getting-started.html">getting-started guide</a>.</p>
)";

void WritePages(AssetContext& context) {
    // The title given here goes only into the title element; the heading on the page is the h1 in
    // the body, so a new wording takes two edits.
    context.Write("data/web/getting-started.html", Page("Getting started - Zellomar Gold", kGettingStarted));
    context.Write("data/web/home.html", Page("Zellomar Gold - Quorvanel Games", kHome));
}

}  // namespace

}  // namespace assetgen

// WritePages sits in an unnamed namespace. The assetgen prefix still reaches it, but only within
// this source file, so the registration has to stay here.
REGISTER_ASSET_MODULE("web", assetgen::WritePages);
