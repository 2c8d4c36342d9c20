// The overlays that follow the pointer over the score card: the description
// of the category whose name it is over, and the name of the seat whose
// total it is over (the columns carry only numbers).
#include <memory>

#include "core/Globals.h"
#include "core/QVMouse.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "resources/Globals.h"
#include "resources/TGameText.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TScoreCard.h"

namespace {

struct Description {
    int category;
    const char16_t* key;
};

// Ones to Sixes read the same in both variants; every other described row
// has an id of its own.
constexpr Description descriptions[] = {
    {categoryOnes, u"Description Ones"},
    {categoryTwos, u"Description Twos"},
    {categoryThrees, u"Description Threes"},
    {categoryFours, u"Description Fours"},
    {categoryFives, u"Description Fives"},
    {categorySixes, u"Description Sixes"},
    {categoryBonus, u"Description Bonus"},
    {categoryThreeOfAKind, u"Description Three of a Kind"},
    {categoryFourOfAKind, u"Description Four of a Kind"},
    {categoryFullHouse, u"Description Full House"},
    {categorySmallStraight, u"Description Small Straight"},
    {categoryLargeStraight, u"Description Large Straight"},
    {categoryChance, u"Description Chance"},
    {categoryYatzy, u"Description Yatzy"},
    {categoryBrennoBonus, u"Description Brenno Bonus"},
    {categoryBrennoOnePair, u"Description Brenno One Pair"},
    {categoryBrennoTwoPairs, u"Description Brenno Two Pairs"},
    {categoryBrennoThreePairs, u"Description Brenno Three Pairs"},
    {categoryBrennoThreeOfAKind, u"Description Brenno Three of a Kind"},
    {categoryBrennoFourOfAKind, u"Description Brenno Four of a Kind"},
    {categoryBrennoFiveOfAKind, u"Description Brenno Five of a Kind"},
    {categoryBrennoSmallStraight, u"Description Brenno Small Straight"},
    {categoryBrennoLargeStraight, u"Description Brenno Large Straight"},
    {categoryBrennoFullStraight, u"Description Brenno Full Straight"},
    {categoryBrennoCabin, u"Description Brenno Cabin"},
    {categoryBrennoHouse, u"Description Brenno House"},
    {categoryBrennoTower, u"Description Brenno Tower"},
    {categoryBrennoChance, u"Description Brenno Chance"},
    {categoryBrennoYatzy, u"Description Brenno Yatzy"},
};

// The name columns of the total row, left and right bound from posx (both
// exclusive), and the seats that must play for the name to show. The last
// reaches the card's edge.
struct NameColumn {
    int left, right, minSeats;
};
constexpr NameColumn nameColumns[numSeats] = {
    {155, 187, 2},
    {187, 219, 2},
    {219, 251, 3},
    {251, TScoreCard::scoreAreaRight, 4},
};

// Where the overlays sit against the pointer.
constexpr int descriptionPlateX = 22, descriptionPlateY = -16;
constexpr int descriptionTextX = 188, descriptionTextY = 7;
// Texts that take two lines are lifted to stay centred on the plate.
constexpr std::size_t descriptionOneLineLength = 55;
constexpr int descriptionLift = 11;
constexpr int namePlateY = -20, nameTextY = -33;

// The plate shows every frame the pointer rests on a row, so its text is
// looked up once for the row rather than once a frame. A new game-text
// table (the old one gone) is a reason to look again.
const String& DescriptionText(int category) {
    static thread_local int cachedCategory = 0;
    static thread_local std::weak_ptr<TGameText> cachedTable;
    static thread_local String text;
    if (category != cachedCategory || cachedTable.lock() != GameText) {
        cachedCategory = category;
        cachedTable = GameText;
        const String key = TScoreCard::DescriptionKey(category);
        text = key.empty() ? String() : ccGameText(key);
    }
    return text;
}

}  // namespace

String TScoreCard::DescriptionKey(int category) {
    for (const Description& d : descriptions)
        if (d.category == category) return d.key;
    return String();
}

int TScoreCard::NameTooltipSeat(int x, int y) const {
    const int top = posy + (gameplay.IsBrenno() ? nameBandTopBrenno : nameBandTopNormal);
    if (!(y > top && y < top + nameBandHeight)) return -1;
    if (!(x > posx + nameColumns[0].left && x < posx + nameColumns[numSeats - 1].right)) return -1;
    for (int seat = 0; seat < numSeats; ++seat) {
        const NameColumn& column = nameColumns[seat];
        if (x > posx + column.left && x < posx + column.right && gameplay.numPlayers >= column.minSeats)
            return seat;
    }
    return -1;
}

int TScoreCard::DrawTooltips() const {
    if (showdescription > 0) DrawDescription();
    if (!zmouse) return 0;
    const int x = zmouse->x, y = zmouse->y;
    const int seat = NameTooltipSeat(x, y);
    if (seat < 0 || !gameplay.players[seat]) return 0;
    if (auto plate = images->Find(u"usernameback"))
        plate->Draw(static_cast<float>(x), static_cast<float>(y + namePlateY));
    vqDrawBitmapText(gameplay.players[seat]->name, static_cast<float>(x), static_cast<float>(y + nameTextY),
                     BitMapFont20, 0, 0, 0, 1);
    return 0;
}

int TScoreCard::DrawDescription() const {
    if (!zmouse) return 0;
    const String& text = DescriptionText(showdescription);
    if (text.empty()) return 0;
    const int lift = text.size() > descriptionOneLineLength ? descriptionLift : 0;
    const int x = zmouse->x, y = zmouse->y;
    if (auto plate = imagesGameplay->Find(u"descriptionback"))
        plate->Draw(static_cast<float>(x + descriptionPlateX), static_cast<float>(y + descriptionPlateY));
    vqDrawMultiLineTextBitmapFont(text, static_cast<float>(x + descriptionTextX),
                                  static_cast<float>(y + descriptionTextY - lift), BitMapFont20, 0, 0, 1, 1, 0);
    return 0;
}
