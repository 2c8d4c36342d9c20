// The game's wording (data/text/gametext.txt) and the framework settings'
// defaults (data/default.ini).
//
// gametext.txt is a list of blocks: a "[TEXT]" line, a key line, then the
// text's lines. The game looks texts up by the key phrase, so add a text by
// adding a row to kGameText. Lines are plain ASCII (the game reads one
// character per byte) and end in CR LF.
#include <string>
#include <vector>

#include "assetgen/AssetModule.h"

namespace assetgen {

namespace {

struct GameTextEntry {
    const char* key;
    std::vector<const char*> lines;
};

// Score-card descriptions show in a small panel beside the pointer: one line,
// or two lines of more than 55 characters in all (the panel lifts those).
const GameTextEntry kGameText[] = {
    // Start-up and file errors.
    {"Data Pak Error", {"The game's data file data.pak is missing. Please reinstall Zellomar Gold."}},
    {"Failed Save File", {"Failed to save the file "}},
    {"Failed Read Directory", {"Cannot read the folder '"}},
    {"Could Not Create File", {"Could not create the file '"}},
    // The three below are followed by a path, then "'." or "': " and the
    // system's reason.
    {"Corrupt Save Game", {"Your saved game could not be read, so a new game will take its place.",
                           "A copy of the damaged file has been kept as '"}},
    {"Corrupt Save Game Not Kept", {"Your saved game could not be read, and your next save will replace it.",
                                    "No copy of it could be kept as '"}},
    {"Unreadable Save Game", {"Your saved game could not be read from '"}},
    // After "Unreadable Save Game" and its reason, on a line of their own:
    // what became of a file that could not be read. A path follows, then
    // "'." or "': " and the system's reason.
    {"Unreadable Save Game Moved", {"A new game will take its place; the file itself has been moved to '"}},
    {"Unreadable Save Game Not Moved", {"Your next save will replace it, as it could not be moved to '"}},
    // What stands at a profile's place when it is no file, as the reason
    // after "Unreadable Save Game"; a link's target follows the last two,
    // then "'" or "': " and the system's reason.
    {"Save Game Is A Pipe", {"it is a named pipe, not a file"}},
    {"Save Game Is A Socket", {"it is a socket, not a file"}},
    {"Save Game Is A Device", {"it is a device, not a file"}},
    {"Save Game Link To Nothing", {"it is a link to a file that does not exist, '"}},
    {"Save Game Link", {"it is a link that cannot be followed, to '"}},
    {"Save Game Not A File Replaced", {"Your next save will put a new profile file in its place."}},

    // Title screen, players and profiles.
    {"Welcome Message", {"Welcome, "}},
    {"Version", {"Version "}},
    {"Continue Game", {"You have a saved game.", "Would you like to continue it?"}},
    {"Choose Player", {"Choose Player"}},
    {"Player No More", {"You cannot create any more players!"}},
    {"Player One Player", {"The list must contain at least one player!"}},
    {"Player Delete Player", {"Are you sure you want to delete this player?"}},
    {"Enter Name", {"Please enter your name:"}},
    {"Enter Player Name", {"Enter the new player's name:"}},
    {"Name Error", {"A player with that name already exists!"}},
    {"Name Invalid", {"That name cannot be used. Please choose another."}},

    // Variant and opponents screens.
    {"Yatzy Information", {"The classic game with five dice and 13 categories.",
                           "Score 63 or more in the upper section",
                           "for a bonus of 35 points."}},
    {"Brenno Yatzy Information", {"Brenno: six dice and 20 categories.",
                                  "Score 84 or more in the upper section for 100 points,",
                                  "and throws you do not use are saved for later."}},
    {"Solitaire Information", {"Play on your own", "and chase a place in the high scores."}},
    {"Opponents Information", {"Play against friends at this computer", "or against computer opponents."}},
    {"Opponents Message 1", {"There are no other players yet.", "Add a player, or press OK",
                             "to choose computer opponents."}},
    {"Opponents Message 2", {"Tick the players who join you:"}},
    // AAA is the number of seats still free, 1 to 3: the sentence must read
    // right for one as for several.
    {"Opponents Message 3", {"Computer opponents (up to AAA):"}},
    {"Opponent 1", {"Magnus"}},
    {"Opponent 2", {"Ilsa"}},
    {"Opponent 3", {"Rufus"}},
    {"Opponent 4", {"Kwame"}},
    {"Opponent 5", {"Lena"}},
    {"Opponent 6", {"Tomas"}},
    {"Opponent 7", {"Amara"}},
    {"Opponent 8", {"Felix"}},
    {"Hard", {"Hard"}},
    {"Normal", {"Normal"}},

    // The table.
    {"Current Player Field", {"Player: "}},
    {"Score Field", {"Score: "}},
    {"Throws Left Field", {"Throws left: "}},
    {"Next Player", {"Next player: "}},
    {"Starting Player", {"Starting player: "}},
    {"Computer Playing", {"Computer is playing..."}},
    {"Exit Message 1", {"Do you really want to leave this game?"}},
    // The game is kept as it stood when the turn last came back to the
    // first seat, and given up when it ends: a game left in its first
    // round is not kept. One line under the caption, inside the panel.
    {"Exit Message 2", {"An unfinished game past its first round resumes at this round's start."}},
    {"Restart Game", {"Do you really want to start this game again?"}},

    // Score-card descriptions.
    {"Description Ones", {"Add up all the ones."}},
    {"Description Twos", {"Add up all the twos."}},
    {"Description Threes", {"Add up all the threes."}},
    {"Description Fours", {"Add up all the fours."}},
    {"Description Fives", {"Add up all the fives."}},
    {"Description Sixes", {"Add up all the sixes."}},
    {"Description Bonus", {"35 points when Ones to Sixes", "add up to 63 points or more."}},
    {"Description Three of a Kind", {"Three dice showing the same:", "score the total of all five dice."}},
    {"Description Four of a Kind", {"Four dice showing the same:", "score the total of all five dice."}},
    {"Description Full House", {"Three of one number and two of", "another number: 25 points."}},
    {"Description Small Straight", {"Four numbers in a row, such as", "2, 3, 4 and 5: 30 points."}},
    {"Description Large Straight", {"Five numbers in a row, such as", "1, 2, 3, 4 and 5: 40 points."}},
    {"Description Chance", {"Any dice, whatever they show:", "score the total of all five dice."}},
    {"Description Yatzy", {"All five dice the same: 50 points.", "Every further Yatzy adds 100."}},
    {"Description Brenno Bonus", {"100 points when Ones to Sixes", "add up to 84 points or more."}},
    {"Description Brenno One Pair", {"Two dice showing the same:", "score the highest such pair."}},
    {"Description Brenno Two Pairs", {"Two pairs of different numbers:", "score the two highest pairs."}},
    {"Description Brenno Three Pairs", {"Three pairs of different numbers:", "score the total of all six dice."}},
    {"Description Brenno Three of a Kind", {"Three dice of the same number:", "score the sum of those three."}},
    {"Description Brenno Four of a Kind", {"Four dice of the same number:", "score the sum of those four."}},
    {"Description Brenno Five of a Kind", {"Five dice of the same number:", "score the sum of those five."}},
    {"Description Brenno Small Straight", {"The numbers 1, 2, 3, 4 and 5 all", "showing at once: 15 points."}},
    {"Description Brenno Large Straight", {"The numbers 2, 3, 4, 5 and 6 all", "showing at once: 20 points."}},
    {"Description Brenno Full Straight", {"All six numbers from 1 to 6", "showing at once: 21 points."}},
    {"Description Brenno Cabin", {"Three of one number and two", "of another number: 25 points."}},
    {"Description Brenno House", {"Two different numbers showing", "three times each: 33 points."}},
    {"Description Brenno Tower", {"Four of one number and two", "of another number: 34 points."}},
    {"Description Brenno Chance", {"Any dice, whatever they show:", "score the total of all six dice."}},
    {"Description Brenno Yatzy", {"All six dice the same: 100 points.", "Every further one adds 50."}},

    // High scores.
    {"Name", {"Name"}},
    {"Score", {"Score"}},
    {"Clear Highscore", {"Do you really want to clear this high-score list?"}},
    // Names of their own: none of the computer opponents', so that a
    // default entry is never read as a computer's result.
    {"Highscore Name 1", {"Henrik"}},
    {"Highscore Name 2", {"Sofia"}},
    {"Highscore Name 3", {"Pavel"}},
    {"Highscore Name 4", {"Ingrid"}},
    {"Highscore Name 5", {"Mateo"}},
    {"Highscore Name 6", {"Yara"}},
    {"Highscore Name 7", {"Bruno"}},
    {"Highscore Name 8", {"Elif"}},
    {"Highscore Name 9", {"Jonas"}},
    {"Highscore Name 10", {"Nadia"}},
};

// The framework settings with their defaults, in the order the game writes
// them; the game copies this file on its first start and restores it after
// a crash that followed a settings change, keeping the PROFILE NAME line.
const char* const kDefaultIni[][2] = {
    {"VERSION NO", "0.1"},
    {"FULL SCREEN", "1"},
    {"SOUND", "1"},
    {"MUSIC", "1"},
    {"SPEECH", "1"},
    {"SOUND VOLUME", "50"},
    {"MUSIC VOLUME", "50"},
    {"SPEECH VOLUME", "100"},
    {"FADE", "1"},
    {"PARTICLES", "80"},
    {"PORTAL SPLASH", "0"},
    {"PORTAL SPLASH2", "0"},
    {"INTRO", "0"},
    {"VSYNC", "1"},
    {"DRIVER", "0"},
    {"SOUND DRIVER", "Kettlemix"},
    {"FULL SCREEN PROCESS PRIORITY", "0"},
    {"FULL SCREEN THREAD PRIORITY", "0"},
    {"WINDOWED PROCESS PRIORITY", "0"},
    {"WINDOWED THREAD PRIORITY", "0"},
    {"PROFILE NAME", ""},
    {"REGION", "0"},
    {"SUB-REGION", "0"},
};

void WriteTexts(AssetContext& context) {
    std::string text;
    for (const GameTextEntry& entry : kGameText) {
        text += "[TEXT]\r\n";
        text += entry.key;
        text += "\r\n";
        for (const char* line : entry.lines) {
            text += line;
            text += "\r\n";
        }
    }
    context.Write("data/text/gametext.txt", text);

    std::string ini;
    for (const auto& [name, value] : kDefaultIni) {
        ini += std::string(name) + "=" + value + "\r\n";
    }
    context.Write("data/default.ini", ini);
}

}  // namespace

}  // namespace assetgen

REGISTER_ASSET_MODULE("text", assetgen::WriteTexts);
