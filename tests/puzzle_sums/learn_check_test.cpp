// The tick button, the check, the hint and the end of a solved learning level.
#include <gtest/gtest.h>

#include "frame/voice_tables.h"
#include "learn_fixture.h"
#include "voice_plays.h"

using namespace subtract_test;

namespace {

struct LearnCheck : LearnFixture {
  void SetUp() override {
    LearnFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(open(3));  // blanks 2, 4, 6, 10, 14
  }
  int wrongVoices() const { return test::playsFrom(h, voices::kWrong); }
  void requestHint() {
    h.tap(Sub_Learn_LeftPanel->Hint_Button);
    h.advanceTicks(2);
  }
};

}  // namespace

TEST_F(LearnCheck, TheTickComesAliveOnlyWhenEveryBlankHoldsATile) {
  const std::vector<int> blanks = screen()->puzzle()->blanks();
  for (size_t n = 0; n + 1 < blanks.size(); ++n) dropOn(blanks[n], blanks[n]);
  EXPECT_FALSE(screen()->tickMenu()->isEnabled());
  check();
  EXPECT_EQ(h.plays("button.mp3"), 0);
  dropOn(blanks.back(), blanks.back());
  EXPECT_TRUE(screen()->tickMenu()->isEnabled());
  EXPECT_EQ(screen()->tickButton()->opacity(), 255);
  EXPECT_EQ(screen()->tickButton()->normalImage()->image(), "button_correct_enabled.png");
  // Any pick makes it inert again, even a tile put straight back.
  h.host().touchDown(9, design(tileOf(screen(), blanks[0])));
  h.advanceTicks(1);
  EXPECT_FALSE(screen()->tickMenu()->isEnabled());
  EXPECT_EQ(screen()->tickButton()->opacity(), 150);
  h.host().touchUp(9, releaseOver(blanks[0]));
  settle();
  EXPECT_TRUE(screen()->tickMenu()->isEnabled());
}

TEST_F(LearnCheck, AWrongCheckMarksEveryWrongTileOnceAndOffersAHint) {
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());  // tiles 2 and 4 on each other's slots
  h.audio().clearCalls();
  check();
  EXPECT_EQ(h.plays("button.mp3"), 1);
  EXPECT_FLOAT_EQ(screen()->tickButton()->scaleX(), 0);
  EXPECT_TRUE(markOf(screen(), 2)->isVisible());
  EXPECT_TRUE(markOf(screen(), 4)->isVisible());
  for (int k : {6, 10, 14}) EXPECT_FALSE(markOf(screen(), k)->isVisible()) << k;
  EXPECT_EQ(screen()->wrongChecks(), 1);
  EXPECT_EQ(wrongVoices(), 1);
  EXPECT_EQ(Sub_Learn_LeftPanel->Hint_Active, 1);
  EXPECT_FALSE(screen()->isClosed());
  EXPECT_TRUE(screen()->isTouchEnabled());

  // One hint sends only the first wrong tile home; the other mark stays.
  requestHint();
  EXPECT_FALSE(h.settings().getBool(keys::kTimeChallengeHintOn));
  EXPECT_EQ(slotOfTile(screen(), 2), std::nullopt);
  EXPECT_FALSE(markOf(screen(), 2)->isVisible());
  EXPECT_EQ(slotOfTile(screen(), 4), 2);
  EXPECT_TRUE(markOf(screen(), 4)->isVisible());
  h.advance(0.3);
  expectAt(tileOf(screen(), 2), homeOfCell(screen(), 2));
  EXPECT_FLOAT_EQ(screen()->tickButton()->scaleX(), 0) << "the hint leaves the tick as the check left it";
  // The poll stopped: a later request is not served until another wrong check.
  h.settings().setBool(keys::kTimeChallengeHintOn, true);
  h.advanceTicks(3);
  EXPECT_TRUE(h.settings().getBool(keys::kTimeChallengeHintOn));
}

TEST_F(LearnCheck, AHintWhoseFirstWrongTileIsInTheTrayMovesNothingElse) {
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
  check();
  dropAt(2, {600, 300});  // the player takes tile 2 back to the tray first
  requestHint();
  EXPECT_EQ(slotOfTile(screen(), 4), 2) << "the hint was spent on tile 2";
}

TEST_F(LearnCheck, TheCheckJudgesTheRecordWhileATileIsStillMoving) {
  const std::vector<int> blanks = screen()->puzzle()->blanks();
  for (size_t n = 0; n + 1 < blanks.size(); ++n) dropOn(blanks[n], blanks[n]);
  // The last tile is released and the tick pressed before its 0.2-s move ends, inside the touch lock.
  h.drag(tileOf(screen(), blanks.back()), releaseOver(blanks.back(), {15, 15}), 0.2);
  ASSERT_NE(tileOf(screen(), blanks.back())->position(), slotOf(screen(), blanks.back())->position());
  ASSERT_TRUE(screen()->tickMenu()->isEnabled());
  check();
  EXPECT_TRUE(screen()->isClosed());
  EXPECT_EQ(screen()->wrongChecks(), 0);
  // A solved board takes no second check and its pending touch-on is cancelled.
  h.audio().clearCalls();
  screen()->Right_Action();
  EXPECT_EQ(h.plays("button.mp3"), 0);
  h.advance(0.5);
  EXPECT_FALSE(screen()->isTouchEnabled());
  h.drag(tileOf(screen(), blanks[0]), {600, 300}, 0.2);
  EXPECT_EQ(slotOfTile(screen(), blanks[0]), blanks[0]);
}

TEST_F(LearnCheck, ARightCheckEndsTheLevel) {
  h.advance(9.5);  // the puzzle counter at 0:10
  ASSERT_NO_FATAL_FAILURE(solve());
  const int seconds = screen()->stopwatchSeconds();
  ASSERT_LE(seconds, 20);
  check();
  SubtractBoard* b = screen();
  EXPECT_TRUE(b->isClosed());
  EXPECT_FALSE(b->isTouchEnabled());
  EXPECT_FALSE(b->tickMenu()->isEnabled());
  for (int k = 0; k < subtract_rules::kCells; ++k) {
    EXPECT_FALSE(slotOf(b, k)->isVisible());
    EXPECT_GT(tileOf(b, k)->numberOfRunningActions(), 0) << "tile " << k << " hops";
  }
  // The panel goes out of sight and the play area slides 60 to the left.
  EXPECT_GT(Sub_Learn_LeftPanel->position().x, 1024);
  h.advance(1.6);
  EXPECT_FLOAT_EQ(b->playArea()->position().x, -60);
  // The counter stopped with the solve; the popup shows its time and 3 stars.
  EXPECT_EQ(b->stopwatchSeconds(), seconds);
  CompleteScreen* popup = CS;
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Opened);
  EXPECT_EQ(popup->Stars, 3);
  EXPECT_EQ(Pass_Bunch_No, 9);
  EXPECT_EQ(Pass_View_No, 4);
  EXPECT_EQ(popup->Minutes_Label->string(), "0 :");
  EXPECT_EQ(popup->Seconds_Label->string(), (seconds <= 9 ? "0" : "") + std::to_string(seconds));
  EXPECT_EQ(bestStars(kLearning, 3), 3);
  EXPECT_TRUE(lockOpen(4));
  EXPECT_FALSE(h.settings().hasUnflushedChanges());
}

TEST_F(LearnCheck, WrongChecksCostStarsAndTheBestIsNeverLowered) {
  h.settings().setInt(keys::levelBestStars(kDoruduRedi, kLearning, 3), 3);
  ASSERT_NO_FATAL_FAILURE(solveButSwapFirstTwo());
  check();
  // Two wrong checks: the swapped tiles picked and put back each time.
  h.tap(tileOf(screen(), 6));
  settle();
  check();
  ASSERT_EQ(screen()->wrongChecks(), 2);
  dropOn(2, 2);
  dropOn(4, 4);
  check();
  ASSERT_TRUE(screen()->isClosed());
  EXPECT_EQ(CS->Stars, 1);
  EXPECT_EQ(bestStars(kLearning, 3), 3);
}
