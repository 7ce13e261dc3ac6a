/*
 * Builds the run's frame first and gives its side panel to the board only when that succeeded.
 */
#include "shape_challenges/shape_challenge.h"

bool ShapeChallenge::Build_Panel() {
  if (!runFrame_.build(*this)) return false;
  setSidePanel(runFrame_.panel());
  return true;
}
