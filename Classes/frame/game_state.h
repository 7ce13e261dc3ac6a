#pragma once

#include <array>

#include "frame/language.h"

// The screens hand each other their context through these program-wide variables. Each is listed once
// below with its type and its value at start-up; the list gives the declarations here, the definitions in
// game_state.cpp and game_state::reset(). All are used on the engine's thread only.
//
// Pointers are non-owning: the engine's reference counting keeps the node alive while its scene runs; a
// panel or popup clears the globals that point at it when it goes (game_state::forget), so a pointer is
// either the live object or null.

class LeftPanel;
class CompleteScreen;
class PageScrollLayer;

// Design-unit tray slots of a Zuza Viva screen, indexed [slot][0 = x, 1 = y]; slots 1..4 are used.
using TraySlots = std::array<std::array<int, 2>, 10>;
inline constexpr TraySlots kTraySlotsAtStart = {{{0, 0}, {914, 640}, {954, 520}, {914, 400}, {954, 280}}};

// Puzzle numbers drawn in a run; 0 marks a free entry.
using LightningHistory = std::array<int, 20>;
using TimeChallengeDraws = std::array<int, 3>;

// Shared by several screens. Numbers: game 1..3 (0 = title screen), mode 1..4, mode code 1..12.
#define GLIMBERY_SHARED_STATE(X)                                                     \
  X(int, sound_flag, 1)                   /* 1 sound on, 0 off */                    \
  X(int, LanguageID, language::kDefault)  /* language index 0..10 */                 \
  X(int, which_main_view, 0)              /* current game */                         \
  X(int, OpenSixOrFourTeenLevelScreen, 0) /* mode picked on the mode menu */         \
  X(int, Which_HelpScreen_Selected, 0)    /* mode code of that pick */               \
  X(int, Pass_View_No, 0)                 /* level index, per its class's rule */    \
  X(int, Pass_Bunch_No, 0)                /* game-and-series code of the result */   \
  X(int, InnerLevelNumber, 0)             /* level picked on the grid, animating */  \
  X(int, IsTimeChallengeFirstTime, 0)     /* 0 = the popup shows its intro page */   \
  X(int, IsLightingChallengeFirstTime, 0) /* the same for the lightning popup */     \
  X(bool, HelpScreen_FromPauseScreen, false)                                         \
  X(bool, Pause_Screen_Active, false)       /* the side panel's clock stays off */   \
  X(bool, Vocal_Flag, false)                /* a warning voice played < 2.5 s ago */ \
  X(bool, multi_lang_open, false)           /* a language popup is open */           \
  X(bool, LevelScreen_Scroll_Enable, false) /* the pager ignores drags */            \
  X(PageScrollLayer*, scroll, nullptr)      /* the game selection's pager */

// Star totals: per game (the sum of its four modes), and per game and mode as the game selection computes
// them and as the mode menu and the level grid compute them. game_state::gameStars() and friends find them
// by number.
#define GLIMBERY_STAR_TOTALS(X)                   \
  X(int, TotalStars_Bunch1, 0)                    \
  X(int, TotalStars_Bunch2, 0)                    \
  X(int, TotalStars_Bunch3, 0)                    \
  X(int, LevelScreen_Bunch1_Child1_TotalStars, 0) \
  X(int, LevelScreen_Bunch1_Child2_TotalStars, 0) \
  X(int, LevelScreen_Bunch1_Child3_TotalStars, 0) \
  X(int, LevelScreen_Bunch1_Child4_TotalStars, 0) \
  X(int, LevelScreen_Bunch2_Child1_TotalStars, 0) \
  X(int, LevelScreen_Bunch2_Child2_TotalStars, 0) \
  X(int, LevelScreen_Bunch2_Child3_TotalStars, 0) \
  X(int, LevelScreen_Bunch2_Child4_TotalStars, 0) \
  X(int, LevelScreen_Bunch3_Child1_TotalStars, 0) \
  X(int, LevelScreen_Bunch3_Child2_TotalStars, 0) \
  X(int, LevelScreen_Bunch3_Child3_TotalStars, 0) \
  X(int, LevelScreen_Bunch3_Child4_TotalStars, 0) \
  X(int, Bunch1_Child1_FinalTotalStars, 0)        \
  X(int, Bunch1_Child2_FinalTotalStars, 0)        \
  X(int, Bunch1_Child3_FinalTotalStars, 0)        \
  X(int, Bunch1_Child4_FinalTotalStars, 0)        \
  X(int, Bunch2_Child1_FinalTotalStars, 0)        \
  X(int, Bunch2_Child2_FinalTotalStars, 0)        \
  X(int, Bunch2_Child3_FinalTotalStars, 0)        \
  X(int, Bunch2_Child4_FinalTotalStars, 0)        \
  X(int, Bunch3_Child1_FinalTotalStars, 0)        \
  X(int, Bunch3_Child2_FinalTotalStars, 0)        \
  X(int, Bunch3_Child3_FinalTotalStars, 0)        \
  X(int, Bunch3_Child4_FinalTotalStars, 0)

// One side panel and at most one level result popup per puzzle scene class, written by its build.
#define GLIMBERY_SCENE_POINTERS(X)                                                \
  X(LeftPanel*, left_panel_shape_learn, nullptr)  /* Shape Sums learning stage */ \
  X(LeftPanel*, left_panel_shape_play, nullptr)   /* Shape Sums play series */    \
  X(LeftPanel*, left_panel, nullptr)              /* Shape Sums time challenge */ \
  X(LeftPanel*, left_panel_lives, nullptr)        /* Shape Sums lightning */      \
  X(LeftPanel*, Path_Stage_1_Left_Panel, nullptr) /* Zuza Viva, by mode */        \
  X(LeftPanel*, Path_Stage_2_Left_Panel, nullptr)                                 \
  X(LeftPanel*, Path_Stage_3_Left_Panel, nullptr)                                 \
  X(LeftPanel*, Path_Stage_4_Left_Panel, nullptr)                                 \
  X(LeftPanel*, Sub_Learn_LeftPanel, nullptr) /* Dorudu Redi, by mode */          \
  X(LeftPanel*, Sub_TimeChallenge_LeftPanel, nullptr)                             \
  X(LeftPanel*, Sub_Play_LeftPanel, nullptr)                                      \
  X(LeftPanel*, Sub_Lightning_LeftPanel, nullptr)                                 \
  X(CompleteScreen*, cs_screen, nullptr)      /* Shape Sums learning stage */     \
  X(CompleteScreen*, cs, nullptr)             /* Shape Sums play series */        \
  X(CompleteScreen*, cs_path_stage, nullptr)  /* Zuza Viva learning */            \
  X(CompleteScreen*, cs_path_stage3, nullptr) /* Zuza Viva play */                \
  X(CompleteScreen*, CS, nullptr)             /* Dorudu Redi learning */          \
  X(CompleteScreen*, CS_Play, nullptr)        /* Dorudu Redi play */

// Used by one game's scenes (and the few frame screens noted).
#define GLIMBERY_GAME_STATE_OF_GAMES(X)                                                          \
  X(int, shape_which_stage, 0)         /* Shape Sums stage; the instruction popup reads it */    \
  X(int, Total_Stars_Shape_Level_1, 0) /* Shape Sums stars of the last board or run, by mode */  \
  X(int, Total_Stars_Shape_Level_2, 0)                                                           \
  X(int, Total_Stars_Shape_Level_3, 0)                                                           \
  X(int, Total_Stars_Shape_Level_4, 0)                                                           \
  X(int, Shape_Time_Which_Level, 1)            /* Shape Sums time challenge level 1..3 */        \
  X(int, Shape_Lightining_Which_Level, 1)      /* 1 = the next lightning board starts a run */   \
  X(int, Path_Pattern, 1)                      /* Zuza Viva board: 1 two rows, 2 grid */         \
  X(TraySlots, array_point, kTraySlotsAtStart) /* Zuza Viva tray, one copy per mode */           \
  X(TraySlots, array_point_2, kTraySlotsAtStart)                                                 \
  X(TraySlots, array_point_3, kTraySlotsAtStart)                                                 \
  X(TraySlots, array_point_4, kTraySlotsAtStart)                                                 \
  X(LightningHistory, Path_TimeChallenge_View, {})  /* Zuza Viva lightning puzzles shown */      \
  X(int, Path_Stage_2_Completed, 0)                 /* Zuza Viva time challenge rounds played */ \
  X(TimeChallengeDraws, Path_Stage_2_Level, {})     /* and their puzzles */                      \
  X(LightningHistory, Sub_Lightning_View, {})       /* Dorudu Redi lightning puzzles played */   \
  X(TimeChallengeDraws, Sub_TimeChallenge_View, {}) /* Dorudu Redi time challenge puzzles */

#define GLIMBERY_GAME_STATE(X) \
  GLIMBERY_SHARED_STATE(X)     \
  GLIMBERY_STAR_TOTALS(X)      \
  GLIMBERY_SCENE_POINTERS(X)   \
  GLIMBERY_GAME_STATE_OF_GAMES(X)

#define GLIMBERY_DECLARE_GLOBAL(type, name, initial) extern type name;
GLIMBERY_GAME_STATE(GLIMBERY_DECLARE_GLOBAL)
#undef GLIMBERY_DECLARE_GLOBAL

namespace game_state {

// Every global back to its start-up value: a fresh launch in a running process, and tests.
void reset();

// Clears every global pointer that points at this object; its destructor calls it.
void forget(const void* gone);

// The star totals by number; null for a game outside 1..3 or a mode outside 1..4.
int* gameStars(int game);                 // TotalStars_Bunch<g>
int* selectionStars(int game, int mode);  // LevelScreen_Bunch<g>_Child<m>_TotalStars
int* finalStars(int game, int mode);      // Bunch<g>_Child<m>_FinalTotalStars

}  // namespace game_state
