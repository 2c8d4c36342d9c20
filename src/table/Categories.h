#pragma once
// Category ids: the one numbering of score-card rows. The rule sets, the
// score card, the computer players and the table all speak of rows by
// these ids, and the saved game stores the point tables id by id, so the
// numbers are a file format: never renumber them.

// Returned wherever no category applies.
constexpr int categoryNone = 0;

// Five-dice game: ids 1 to 18.
constexpr int categoryOnes = 1;
constexpr int categoryTwos = 2;
constexpr int categoryThrees = 3;
constexpr int categoryFours = 4;
constexpr int categoryFives = 5;
constexpr int categorySixes = 6;
constexpr int categoryUpperSum = 7;
constexpr int categoryBonus = 8;
constexpr int categoryBlank = 9;
constexpr int categoryThreeOfAKind = 10;
constexpr int categoryFourOfAKind = 11;
constexpr int categoryFullHouse = 12;
constexpr int categorySmallStraight = 13;
constexpr int categoryLargeStraight = 14;
constexpr int categoryChance = 15;
constexpr int categoryYatzy = 16;
constexpr int categoryLowerSum = 17;
constexpr int categoryTotal = 18;
// Cells per seat in the five-dice point table (ids 0 to 18).
constexpr int numCategoriesNormal = 19;

// Six-dice game: ids 1 to 7 as above, then 18 to 35. Ids 8 to 17 have no
// row in it and are never written.
constexpr int categoryBrennoBonus = 18;
constexpr int categoryBrennoBlank = 19;
constexpr int categoryBrennoOnePair = 20;
constexpr int categoryBrennoTwoPairs = 21;
constexpr int categoryBrennoThreePairs = 22;
constexpr int categoryBrennoThreeOfAKind = 23;
constexpr int categoryBrennoFourOfAKind = 24;
constexpr int categoryBrennoFiveOfAKind = 25;
constexpr int categoryBrennoSmallStraight = 26;
constexpr int categoryBrennoLargeStraight = 27;
constexpr int categoryBrennoFullStraight = 28;
constexpr int categoryBrennoCabin = 29;
constexpr int categoryBrennoHouse = 30;
constexpr int categoryBrennoTower = 31;
constexpr int categoryBrennoChance = 32;
constexpr int categoryBrennoYatzy = 33;
constexpr int categoryBrennoLowerSum = 34;
constexpr int categoryBrennoTotal = 35;
// Cells per seat in the six-dice point table (ids 0 to 35).
constexpr int numCategoriesBrenno = 36;
