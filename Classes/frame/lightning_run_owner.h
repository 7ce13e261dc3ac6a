#pragma once

// The scene layer of a lightning run. The side panel it owns tells it, once, that the run is over (the
// clock reached 0:00 or the last heart went); the layer then closes the run and opens its result popup.
class LightningRunOwner {
 public:
  virtual ~LightningRunOwner() = default;
  virtual void TouchOff() = 0;
};
