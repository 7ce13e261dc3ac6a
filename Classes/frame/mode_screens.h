#pragma once

#include "eng/layer.h"

// The game screens the frame opens. mode_screens.cpp is the one frame file that includes the games'
// headers; everything else in the frame reaches them through the mode table or these.
namespace mode_screens {

// The screen of each mode, by game: learning, time challenge, play, lightning.
eng::Ref<eng::Scene> shapesStage1();
eng::Ref<eng::Scene> shapesTimeChallenge();
eng::Ref<eng::Scene> shapesPlay();
eng::Ref<eng::Scene> shapesLightningChallenge();
eng::Ref<eng::Scene> pathStage1();
eng::Ref<eng::Scene> pathStage2();
eng::Ref<eng::Scene> pathStage3();
eng::Ref<eng::Scene> pathStage4();
eng::Ref<eng::Scene> subtractLearn();
eng::Ref<eng::Scene> subtractTimeChallenge();
eng::Ref<eng::Scene> subtractPlay();
eng::Ref<eng::Scene> subtractLightning();

// The help page of Which_HelpScreen_Selected, as a screen of its own or as a layer over another.
eng::Ref<eng::Scene> helpScene();
eng::Ref<eng::Layer> helpPage();
// The instruction popup of a learning side panel's help button.
eng::Ref<eng::Layer> instructionPopup();

}  // namespace mode_screens
