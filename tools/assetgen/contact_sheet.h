// One PNG showing every picture of the table with its name and size, for looking at the whole
// set at once. Small pictures are enlarged (pixels kept sharp), the wide effect sheets reduced,
// and the cells the game reads are outlined.
#pragma once

#include <string>

#include "text_face.h"

namespace pelmira::assetgen {

bool WriteContactSheet(const TextFace& text, const std::string& path, unsigned threads, std::string* error);

}  // namespace pelmira::assetgen
