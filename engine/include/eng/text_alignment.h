#pragma once

namespace eng {

// Where lines sit across a label's width.
enum class TextAlignment { Left, Center, Right };
// Where the block of lines sits in a label box that is taller than the text.
enum class VerticalAlignment { Top, Center, Bottom };

}  // namespace eng
