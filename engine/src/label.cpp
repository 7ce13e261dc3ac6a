/*
 * Shows text as a node by handing text and style to a TrueTypeText and copying the size it
 * measures into the node's content size. The setters go through apply, so text and size change
 * together.
 */
#include "eng/label.h"

#include "eng/renderer.h"
#include "true_type_text.h"

namespace eng {

Ref<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalAlignment::Top);
}

Ref<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                         TextAlignment hAlignment, VerticalAlignment vAlignment) {
  Ref<Label> label(new Label());
  TrueTypeText::Style style;
  style.fontName = fontName;
  style.fontSize = fontSize;
  style.box = dimensions;
  style.horizontal = hAlignment;
  style.vertical = vAlignment;
  label->text_->set(text, style);
  label->setContentSize(label->text_->size());
  return label;
}

Label::Label() : text_(std::make_unique<TrueTypeText>()) {}

// Defined here because the unique_ptr's deleter needs TrueTypeText to be a complete type.
Label::~Label() = default;

void Label::apply(const std::string& text, float fontSize) {
  // Starts from a copy of the current style, so the font name, box and alignments survive a change
  // of text or size.
  TrueTypeText::Style style = text_->style();
  style.fontSize = fontSize;
  text_->set(text, style);
  setContentSize(text_->size());
}

void Label::setString(const std::string& text) { apply(text, fontSize()); }

const std::string& Label::string() const { return text_->text(); }

// string() refers into text_ itself, so TrueTypeText::set receives its own stored text as the
// argument.
void Label::setFontSize(float size) { apply(string(), size); }

float Label::fontSize() const { return text_->style().fontSize; }

const std::string& Label::fontName() const { return text_->style().fontName; }

void Label::draw(Renderer& renderer, const Affine& toWorld) { text_->draw(renderer, toWorld, tintOf(*this)); }

}  // namespace eng
