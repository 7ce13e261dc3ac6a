/*
 * Holds the file names of the spoken lines in four tables and draws one at random from the table
 * it is given. Each public table is a pointer to a static array plus its length, so the name
 * pick() returns stays valid for the whole run.
 */
#include "frame/voice_tables.h"

#include "eng/director.h"

namespace voices {

namespace {

// "keep it up.mp3" stands twice, so it comes twice as often as the others.
constexpr const char* kAppreciationLines[] = {
    "that's genius of you.mp3",
    "very clever.mp3",
    "very intelligent.mp3",
    "wonderful.mp3",
    "wow that's correct.mp3",
    "wow.mp3",
    "great going.mp3",
    "great job.mp3",
    "hats off to you.mp3",
    "keep it up.mp3",
    "so smart.mp3",
    "that's correct.mp3",
    "keep it up.mp3",
    "you're awesome.mp3",
    "you're very quick.mp3",
};

constexpr const char* kStartupLines[] = {
    "hey friends let's learn maths in this game.mp3",
    "let's go to higher level maths.mp3",
    "let's solve some difficult sums.mp3",
    "let's solve the most difficult level today.mp3",
    "place the number and get the total.mp3",
    "place the numbers in the missing places.mp3",
    "let's learn mathematics at eas.mp3",
};

constexpr const char* kWrongLines[] = {
    "a aw that's wrong.mp3",    "do it carefully.mp3",     "don't put the numbers in the wrong place.mp3",
    "i know you can do it.mp3", "no you did it wrong.mp3", "oops it's wrong.mp3",
};

constexpr const char* kHurryUpLines[] = {
    "you have limited time in this level so hurry up.mp3",
    "your running short of time.mp3",
    "hurry up the time is running off.mp3",
};

// The compiler takes N from the array, so a line added to or removed from an array changes the
// table's size with no other edit.
template <size_t N>
constexpr Table tableOf(const char* const (&lines)[N]) {
  return {lines, N};
}

}  // namespace

// A const at namespace scope is private to its file by default; the extern declarations in the
// header make these four visible elsewhere.
const Table kAppreciation = tableOf(kAppreciationLines);
const Table kStartup = tableOf(kStartupLines);
const Table kWrong = tableOf(kWrongLines);
const Table kHurryUp = tableOf(kHurryUpLines);

// The remainder keeps the row inside the table, which must not be empty. A draw of 17 from the 15
// praise lines takes row 2, "very intelligent.mp3".
const char* pick(const Table& table) { return table.lines[eng::director().random().next() % table.size]; }

}  // namespace voices
