/*
 * Ties touch registration to the time a layer is running: settings made earlier are remembered,
 * registered with the director's dispatcher in onEnter and withdrawn in onExit. Scenes are
 * design-sized roots that hold such layers.
 */
#include "eng/layer.h"

#include "eng/director.h"

namespace eng {

Ref<Layer> Layer::create() { return Ref<Layer>(new Layer()); }

Layer::Layer() {
  setContentSize(Director::kDesignSize);
  setIgnoreAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  auto& dispatcher = Director::instance().touchDispatcher();
  if (enabled)
    dispatcher.addStandard(this);
  else
    dispatcher.removeStandard(this);
}

void Layer::onEnter() {
  if (touchEnabled_) Director::instance().touchDispatcher().addStandard(this);
  // Node::onEnter enters the children, so this layer registers ahead of them.
  Node::onEnter();
}

void Layer::onExit() {
  // Done whatever touchEnabled_ says, so no registration outlives the running state.
  Director::instance().touchDispatcher().removeStandard(this);
  Node::onExit();
}

Ref<Scene> Scene::create() { return Ref<Scene>(new Scene()); }

Ref<Scene> Scene::holding(Ref<Node> screen) {
  // A null screen gives a null scene, which the director's runWithScene and replaceScene ignore.
  if (!screen) return nullptr;
  Ref<Scene> scene = create();
  scene->addChild(screen);
  return scene;
}

Scene::Scene() {
  setContentSize(Director::kDesignSize);
  setAnchorPoint({0, 0});
}

void TargetedLayer::setTargetedTouch(int priority, bool swallows) {
  priority_ = priority;
  swallows_ = swallows;
  registered_ = true;
  // A layer that is not running yet registers in onEnter from the stored values.
  if (isRunning()) Director::instance().touchDispatcher().addTargeted(this, priority_, swallows_);
}

void TargetedLayer::onEnter() {
  if (registered_) Director::instance().touchDispatcher().addTargeted(this, priority_, swallows_);
  Layer::onEnter();
}

void TargetedLayer::onExit() {
  Director::instance().touchDispatcher().removeTargeted(this);
  Layer::onExit();
}

}  // namespace eng
