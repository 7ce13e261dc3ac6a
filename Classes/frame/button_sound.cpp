/*
 * Plays the frame's shared button click through the director's audio.
 */
#include "frame/button_sound.h"

#include "eng/director.h"

void playButtonSound() { eng::director().audio().playEffect(kButtonSound); }
