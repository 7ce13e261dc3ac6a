/*
 * Wraps the static scene() and create() calls of the game and help classes in plain functions, so
 * callers need none of those classes' headers. The mode table keeps the addresses of the mode
 * functions in its rows, and a screen is built only when one is called.
 */
#include "frame/mode_screens.h"

#include "help/help_screen.h"
#include "help/instruction_scene.h"
#include "path_sums/path_stage_1.h"
#include "path_sums/path_stage_2.h"
#include "path_sums/path_stage_3.h"
#include "path_sums/path_stage_4.h"
#include "puzzle_sums/subtract_learn.h"
#include "puzzle_sums/subtract_lightning.h"
#include "puzzle_sums/subtract_play.h"
#include "puzzle_sums/subtract_time_challenge.h"
#include "shape_board/shapes_play.h"
#include "shape_board/shapes_stage_1.h"
#include "shape_challenges/shapes_lightning_challenge.h"
#include "shape_challenges/shapes_time_challenge.h"

using eng::Layer;
using eng::Ref;
using eng::Scene;

namespace mode_screens {

// These match Row::scene, a pointer to a function without arguments, so the level to play has to
// be set in globals such as Pass_View_No before the call.
Ref<Scene> shapesStage1() { return Shapes_Stage_1::scene(); }
Ref<Scene> shapesTimeChallenge() { return Shapes_Time_Challenge::scene(); }
Ref<Scene> shapesPlay() { return Shapes_Play::scene(); }
Ref<Scene> shapesLightningChallenge() { return Shapes_Lightning_Challenge::scene(); }
Ref<Scene> pathStage1() { return Path_Stage_1::scene(); }
Ref<Scene> pathStage2() { return Path_Stage_2::scene(); }
Ref<Scene> pathStage3() { return Path_Stage_3::scene(); }
Ref<Scene> pathStage4() { return Path_Stage_4::scene(); }
Ref<Scene> subtractLearn() { return Subtract_Learn::scene(); }
Ref<Scene> subtractTimeChallenge() { return Subtract_TimeChallenge::scene(); }
Ref<Scene> subtractPlay() { return Subtract_Play::scene(); }
Ref<Scene> subtractLightning() { return Subtract_Lightning::scene(); }

Ref<Scene> helpScene() { return HelpScreen::scene(); }
// The pause popup adds this layer as its own child and checks it for null first.
Ref<Layer> helpPage() { return HelpScreen::create(); }
Ref<Layer> instructionPopup() { return Instruction_Scene::create(); }

}  // namespace mode_screens
