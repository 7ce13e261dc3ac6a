#pragma once

// The click every button of the frame makes.
inline constexpr char kButtonSound[] = "Other button.mp3";

void playButtonSound();
