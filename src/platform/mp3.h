#pragma once

#include <string_view>

namespace book {

// Throws when an MP3 file holds fewer frames than it declares: the decoder would play what is left, noise
// included, and call that a success. Files that declare nothing are left to the decoder.
void checkMp3(std::string_view bytes);

}  // namespace book
